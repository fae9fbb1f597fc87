#include "cli/altimeterChoice.h"

#include "providers/serialPortProvider/serialError.h"
#include "providers/serialPortProvider/serialPortProvider.h"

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

ConnectedAltimeter connectOneAltimeter(const std::shared_ptr<SerialLibrary> &library,
                                       const std::optional<std::string> &port)
{
    AltimeterChoice choice = chooseAltimeters(library, port);
    if (choice.sessions.empty())
        return {nullptr, choice.status, choice.failure};
    std::string failures;
    for (std::unique_ptr<AltimeterSession> &session : choice.sessions) {
        if (session->connect())
            return {std::move(session), CliStatus::Done, {}};
        failures +=
            (failures.empty() ? "" : "; ") + session->portName() + ": " + session->failure();
    }
    return {nullptr, CliStatus::Failed, "no altimeter answered (" + failures + ")"};
}
