/*
 * Picks the altimeter ports a command works on and connects the one it needs. chooseAltimeters
 * surveys the ports through the shared library and makes one unconnected session for the named
 * port, or for each port of the altimeter's manufacturer. connectOneAltimeter connects all of
 * those sessions at once, keeps the ones that answered with a wanted serial number and closes the
 * rest. It then returns the single one, or a status and a text saying why there is none.
 * whichAltimeter and serialAndPort build the texts that name altimeters, and both read device(),
 * so they need sessions that answered.
 */
#include "cli/altimeterChoice.h"

#include "cli/eachAtOnce.h"
#include "providers/coreTexts.h"
#include "providers/serialPortProvider/serialError.h"
#include "providers/serialPortProvider/serialPortProvider.h"

#include <algorithm>

namespace {

// Joins the names with ", " in the survey's order, for example ttyACM0 and ttyUSB1 give "ttyACM0,
// ttyUSB1". An empty list gives the translated "none", so the failure texts never end in empty
// parentheses.
std::string namesOf(const std::vector<ListedPort> &ports)
{
    std::string names;
    for (const ListedPort &port : ports)
        names += (names.empty() ? "" : ", ") + port.name;
    return names.empty() ? OSTREVAN_TEXT("AltimeterChoice", "none") : names;
}

AltimeterChoice noAltimeter(std::string why)
{
    // An empty session list marks the failure: callers test sessions.empty(), not the status, to
    // see that nothing was chosen.
    return {{}, CliStatus::NoAltimeter, std::move(why)};
}

// The --port case can fail in two ways, each with its own text. The port may not be among the
// listed ones, and then the text lists those there are. Or the port may not be of the altimeter's
// manufacturer, and then the text names the manufacturer it has, or says it has none.
AltimeterChoice theNamedPort(const std::shared_ptr<SerialLibrary> &library,
                             const std::vector<ListedPort> &ports, const std::string &given)
{
    const std::optional<ListedPort> port = findPort(ports, given);
    if (!port)
        return noAltimeter(CoreTexts::fill(
            OSTREVAN_TEXT("AltimeterChoice", "there is no port %1 (the ports listed: %2)"),
            {given, namesOf(ports)}));
    if (!port->isAltimeter())
        return noAltimeter(
            port->manufacturer
                ? CoreTexts::fill(
                      OSTREVAN_TEXT("AltimeterChoice",
                                    "%1 is not an altimeter: its USB manufacturer is "
                                    "\"%2\", not \"%3\""),
                      {port->name, *port->manufacturer, SerialPortProvider::kManufacturer})
                : CoreTexts::fill(OSTREVAN_TEXT("AltimeterChoice",
                                                "%1 is not an altimeter: it has no USB "
                                                "manufacturer, not \"%2\""),
                                  {port->name, SerialPortProvider::kManufacturer}));
    AltimeterChoice choice;
    // The session is made but not connected; connecting is left to the caller.
    choice.sessions.push_back(std::make_unique<AltimeterSession>(library, port->name));
    return choice;
}

} // namespace

AltimeterChoice chooseAltimeters(const std::shared_ptr<SerialLibrary> &library,
                                 const std::optional<std::string> &port)
{
    std::vector<ListedPort> ports;
    try {
        // A SerialError from the survey becomes status NoAltimeter with its text rather than an
        // exception for the caller; other exception types are not caught here.
        ports = surveyPorts(*library);
    } catch (const SerialError &error) {
        return noAltimeter(CoreTexts::fill(
            OSTREVAN_TEXT("AltimeterChoice", "the serial ports could not be listed: %1"),
            {error.what()}));
    }
    // A named port bypasses the manufacturer scan below, and no other port gets a session.
    if (port)
        return theNamedPort(library, ports, *port);
    AltimeterChoice choice;
    // One session per altimeter port, in the survey's order, so later lists and failure texts
    // follow that order.
    for (const ListedPort &listed : ports) {
        if (listed.isAltimeter())
            choice.sessions.push_back(std::make_unique<AltimeterSession>(library, listed.name));
    }
    // The text lists every port surveyed, so the user sees what was plugged in even though none
    // matched the manufacturer.
    if (choice.sessions.empty())
        return noAltimeter(CoreTexts::fill(
            OSTREVAN_TEXT("AltimeterChoice", "no altimeter is plugged in: no serial port's USB "
                                             "manufacturer is \"%1\" (the ports listed: %2)"),
            {SerialPortProvider::kManufacturer, namesOf(ports)}));
    return choice;
}

std::string serialAndPort(const AltimeterSession &session)
{
    // Dereferences device(), so the session must have connected: "4660 on /dev/ttyACM0".
    return CoreTexts::fill(OSTREVAN_TEXT("AltimeterChoice", "%1 on %2"),
                           {std::to_string(session.device()->serialNumber), session.portName()});
}

std::string whichAltimeter(const std::vector<const AltimeterSession *> &answering,
                           const std::string &command)
{
    // The count picks the singular or plural text. Write is the only command offered --all and a
    // repeatable --serial, since only write may serve several altimeters.
    std::string text = CoreTexts::fill(
        OSTREVAN_COUNTED("AltimeterChoice", "%n altimeters answer; say which with %1 (see \"%2\"):",
                         "%n altimeter answers; say which with %1 (see \"%2\"):", answering.size()),
        {command == "write"
             ? OSTREVAN_TEXT("AltimeterChoice", "--port PORT, --serial N (repeatable) or --all")
             : OSTREVAN_TEXT("AltimeterChoice", "--port PORT or --serial N"),
         "ostrevan-cli " + command + " --help"});
    // One indented line per answering altimeter; device() is dereferenced, so each session must
    // have answered.
    for (const AltimeterSession *session : answering)
        text += "\n  " + session->portName() + ": " + describeAltimeter(*session->device());
    return text;
}

ConnectedAltimeter connectOneAltimeter(const std::shared_ptr<SerialLibrary> &library,
                                       const CliOptions &options)
{
    AltimeterChoice choice = chooseAltimeters(library, options.port);
    // A failed choice passes through with its own status and text, and nothing is connected.
    if (choice.sessions.empty())
        return {nullptr, choice.status, choice.failure};
    // The loop below reads each session's device() and failure(), so it relies on every connect
    // having finished when eachAtOnce returns.
    eachAtOnce(choice.sessions,
               [](std::unique_ptr<AltimeterSession> &session) { session->connect(); });
    std::string failures;
    std::vector<std::unique_ptr<AltimeterSession>> answering;
    for (std::unique_ptr<AltimeterSession> &session : choice.sessions) {
        // No device means no answer. Its port and reason join the failures, separated by "; ", for
        // example "ttyACM0: no settings in its reply within N ms; ttyACM1: ...".
        if (!session->device()) {
            failures +=
                (failures.empty() ? "" : "; ") + session->portName() + ": " + session->failure();
            continue;
        }
        const auto &wanted = options.serialNumbers;
        // No --serial means any answering altimeter is wanted; otherwise its serial number must be
        // among those given. Sessions not wanted are closed at once so their ports are let go.
        if (wanted.empty() || std::find(wanted.begin(), wanted.end(),
                                        session->device()->serialNumber) != wanted.end())
            answering.push_back(std::move(session));
        else
            session->close();
    }
    // Exactly one answered: it is returned still connected, with status Done.
    if (answering.size() == 1)
        return {std::move(answering.front()), CliStatus::Done, {}};
    // Several answered and none was singled out: nothing is chosen, and status Usage carries the
    // list. The sessions in answering are destroyed on return, and their destructors close them.
    if (answering.size() > 1) {
        std::vector<const AltimeterSession *> named;
        for (const auto &session : answering)
            named.push_back(session.get());
        return {nullptr, CliStatus::Usage, whichAltimeter(named, commandName(options.command))};
    }
    // Only the first serial number given is named in the text: with --serial 4660 --serial 17 and
    // no answer, the text says 4660. The port failures are added in parentheses when there are
    // any.
    if (!options.serialNumbers.empty())
        return {nullptr, CliStatus::NoAltimeter,
                failures.empty()
                    ? CoreTexts::fill(OSTREVAN_TEXT("AltimeterChoice",
                                                    "no altimeter answered with serial number %1"),
                                      {std::to_string(options.serialNumbers.front())})
                    : CoreTexts::fill(OSTREVAN_TEXT("AltimeterChoice",
                                                    "no altimeter answered with serial number %1 "
                                                    "(%2)"),
                                      {std::to_string(options.serialNumbers.front()), failures})};
    // Reached only when no --serial was given and nothing answered. chooseAltimeters returned at
    // least one session, so failures names each port tried with its reason.
    return {nullptr, CliStatus::NoAltimeter,
            CoreTexts::fill(OSTREVAN_TEXT("AltimeterChoice", "no altimeter answered (%1)"),
                            {failures})};
}
