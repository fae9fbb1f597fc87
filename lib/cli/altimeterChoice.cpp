#include "cli/altimeterChoice.h"

#include "cli/eachAtOnce.h"
#include "providers/serialPortProvider/serialError.h"
#include "providers/serialPortProvider/serialPortProvider.h"

#include <algorithm>

namespace {

std::string namesOf(const std::vector<ListedPort> &ports)
{
    std::string names;
    for (const ListedPort &port : ports)
        names += (names.empty() ? "" : ", ") + port.name;
    return names.empty() ? "none" : names;
}

AltimeterChoice noAltimeter(std::string why)
{
    return {{}, CliStatus::NoAltimeter, std::move(why)};
}

AltimeterChoice theNamedPort(const std::shared_ptr<SerialLibrary> &library,
                             const std::vector<ListedPort> &ports, const std::string &given)
{
    const std::optional<ListedPort> port = findPort(ports, given);
    if (!port)
        return noAltimeter("there is no port " + given + " (the ports listed: " + namesOf(ports) +
                           ")");
    if (!port->isAltimeter())
        return noAltimeter(port->name + " is not an altimeter: " +
                           (port->manufacturer
                                ? "its USB manufacturer is \"" + *port->manufacturer + "\""
                                : std::string("it has no USB manufacturer")) +
                           ", not \"" + SerialPortProvider::kManufacturer + "\"");
    AltimeterChoice choice;
    choice.sessions.push_back(std::make_unique<AltimeterSession>(library, port->name));
    return choice;
}

} // namespace

AltimeterChoice chooseAltimeters(const std::shared_ptr<SerialLibrary> &library,
                                 const std::optional<std::string> &port)
{
    std::vector<ListedPort> ports;
    try {
        ports = surveyPorts(*library);
    } catch (const SerialError &error) {
        return noAltimeter(std::string("the serial ports could not be listed: ") + error.what());
    }
    if (port)
        return theNamedPort(library, ports, *port);
    AltimeterChoice choice;
    for (const ListedPort &listed : ports) {
        if (listed.isAltimeter())
            choice.sessions.push_back(std::make_unique<AltimeterSession>(library, listed.name));
    }
    if (choice.sessions.empty())
        return noAltimeter(std::string("no altimeter is plugged in: no serial port's USB "
                                       "manufacturer is \"") +
                           SerialPortProvider::kManufacturer +
                           "\" (the ports listed: " + namesOf(ports) + ")");
    return choice;
}

std::string serialAndPort(const AltimeterSession &session)
{
    return std::to_string(session.device()->serialNumber) + " on " + session.portName();
}

std::string whichAltimeter(const std::vector<const AltimeterSession *> &answering,
                           const std::string &command)
{
    std::string text = std::to_string(answering.size()) + " altimeters answer; say which with " +
                       (command == "write" ? "--port PORT, --serial N (repeatable) or --all"
                                           : "--port PORT or --serial N") +
                       " (see \"ostrevan-cli " + command + " --help\"):";
    for (const AltimeterSession *session : answering)
        text += "\n  " + session->portName() + ": " + describeAltimeter(*session->device());
    return text;
}

ConnectedAltimeter connectOneAltimeter(const std::shared_ptr<SerialLibrary> &library,
                                       const CliOptions &options)
{
    AltimeterChoice choice = chooseAltimeters(library, options.port);
    if (choice.sessions.empty())
        return {nullptr, choice.status, choice.failure};
    eachAtOnce(choice.sessions,
               [](std::unique_ptr<AltimeterSession> &session) { session->connect(); });
    std::string failures;
    std::vector<std::unique_ptr<AltimeterSession>> answering;
    for (std::unique_ptr<AltimeterSession> &session : choice.sessions) {
        if (!session->device()) {
            failures +=
                (failures.empty() ? "" : "; ") + session->portName() + ": " + session->failure();
            continue;
        }
        const auto &wanted = options.serialNumbers;
        if (wanted.empty() || std::find(wanted.begin(), wanted.end(),
                                        session->device()->serialNumber) != wanted.end())
            answering.push_back(std::move(session));
        else
            session->close();
    }
    if (answering.size() == 1)
        return {std::move(answering.front()), CliStatus::Done, {}};
    if (answering.size() > 1) {
        std::vector<const AltimeterSession *> named;
        for (const auto &session : answering)
            named.push_back(session.get());
        return {nullptr, CliStatus::Usage, whichAltimeter(named, commandName(options.command))};
    }
    if (!options.serialNumbers.empty())
        return {nullptr, CliStatus::NoAltimeter,
                "no altimeter answered with serial number " +
                    std::to_string(options.serialNumbers.front()) +
                    (failures.empty() ? "" : " (" + failures + ")")};
    return {nullptr, CliStatus::NoAltimeter, "no altimeter answered (" + failures + ")"};
}
