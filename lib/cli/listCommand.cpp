/*
 * Lists every serial port and asks each port that carries the altimeter's manufacturer string for
 * its settings, all at once, then prints one line or one JSON object per port. runListCommand
 * builds a PortLine for each listed port, with a session only for the altimeter's ports. ask fills
 * answered and alarms on each line's own thread, and the printers read those fields only after
 * every thread has joined. The status follows the lines: no altimeter, one that did not answer, or
 * all answered.
 */
#include "cli/listCommand.h"

#include "cli/altimeterJson.h"
#include "cli/altimeterSession.h"
#include "cli/eachAtOnce.h"
#include "cli/portSurvey.h"
#include "providers/coreTexts.h"
#include "providers/serialPortProvider/serialError.h"

#include <algorithm>

namespace {

// One port's row; each thread writes only its own row.
struct PortLine
{
    ListedPort port;
    std::unique_ptr<AltimeterSession> session; // for the altimeter's ports only
    bool answered = false;
    std::size_t alarms = 0;
};

// Runs on the row's own thread; a port without a session is left unopened, and a session is closed
// as soon as its answer is read.
void ask(PortLine &line)
{
    if (!line.session)
        return;
    line.answered = line.session->connect();
    if (line.answered)
        line.alarms = line.session->device()->alarms->size();
    line.session->close();
}

std::string manufacturerOf(const ListedPort &port)
{
    // The manufacturer is quoted, so an empty manufacturer string still shows, as "".
    return port.manufacturer ? "\"" + *port.manufacturer + "\""
                             : OSTREVAN_TEXT("ListCommand", "no USB manufacturer");
}

void printText(std::ostream &out, const PortLine &line)
{
    out << line.port.name << " (" << manufacturerOf(line.port) << "): ";
    if (!line.session)
        out << OSTREVAN_TEXT("ListCommand", "not an altimeter");
    else if (line.answered)
        out << describeAltimeter(*line.session->device()) << ", "
            << OSTREVAN_COUNTED("ListCommand", "%n alarms", "%n alarm", line.alarms);
    else
        out << CoreTexts::fill(OSTREVAN_TEXT("ListCommand", "did not answer: %1"),
                               {line.session->failure()});
    out << "\n";
}

void printJson(std::ostream &out, const PortLine &line)
{
    // A port that did not answer has no device to describe, so only its name goes into the object.
    nlohmann::json object = line.answered
                                ? AltimeterJson::identity(line.port.name, *line.session->device())
                                : AltimeterJson::port(line.port.name);
    object["manufacturer"] =
        line.port.manufacturer ? nlohmann::json(*line.port.manufacturer) : nlohmann::json(nullptr);
    // "altimeter" tells whether the manufacturer matched, "answered" whether the handshake came
    // back; a reason is given only for an altimeter that did not answer.
    object["altimeter"] = line.session != nullptr;
    object["answered"] = line.answered;
    if (line.answered)
        object["alarms"] = line.alarms;
    else if (line.session)
        object["reason"] = line.session->failure();
    AltimeterJson::print(out, object);
}

} // namespace

CliStatus runListCommand(const CliOptions &options, const std::shared_ptr<SerialLibrary> &library,
                         CliConsole &console)
{
    std::vector<PortLine> lines;
    try {
        for (ListedPort &port : surveyPorts(*library)) {
            auto session = port.isAltimeter()
                               ? std::make_unique<AltimeterSession>(library, port.name)
                               : nullptr;
            lines.push_back({std::move(port), std::move(session)});
        }
    } catch (const SerialError &error) {
        console.errors << "ostrevan-cli: "
                       << CoreTexts::fill(OSTREVAN_TEXT("ListCommand",
                                                        "the serial ports could not be listed: %1"),
                                          {error.what()})
                       << "\n";
        return CliStatus::NoAltimeter;
    }
    // eachAtOnce returns only after every thread is done, so the rows can be read from here on.
    eachAtOnce(lines, ask);
    // With --serial, only the altimeters of those serial numbers that answered.
    if (!options.serialNumbers.empty()) {
        // A row that did not answer is dropped before its device is read, since the || stops
        // there; the other manufacturers' rows never answered and go too.
        std::erase_if(lines, [&options](const PortLine &line) {
            const auto &wanted = options.serialNumbers;
            return !line.answered ||
                   std::find(wanted.begin(), wanted.end(), line.session->device()->serialNumber) ==
                       wanted.end();
        });
        if (lines.empty()) {
            console.errors << "ostrevan-cli: "
                           << OSTREVAN_TEXT("ListCommand",
                                            "no altimeter of that serial number answered")
                           << "\n";
            return CliStatus::NoAltimeter;
        }
    }
    bool anyAltimeter = false;
    bool allAnswered = true;
    for (const PortLine &line : lines) {
        options.json ? printJson(console.out, line) : printText(console.out, line);
        // An altimeter that did not answer still counts as one: status Failed, not NoAltimeter.
        anyAltimeter = anyAltimeter || line.session;
        allAnswered = allAnswered && (!line.session || line.answered);
    }
    if (!anyAltimeter) {
        console.errors << "ostrevan-cli: "
                       << OSTREVAN_TEXT("ListCommand", "no altimeter is plugged in") << "\n";
        return CliStatus::NoAltimeter;
    }
    // Two altimeters, one of which did not answer: Failed, even though the other printed its
    // alarms.
    return allAnswered ? CliStatus::Done : CliStatus::Failed;
}
