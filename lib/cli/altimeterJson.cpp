#include "cli/altimeterJson.h"

#include "cli/altimeterSession.h"

nlohmann::json AltimeterJson::identity(const std::string &port, const DeviceSettings &device)
{
    nlohmann::json object = AltimeterJson::port(port);
    object["serialNumber"] = device.serialNumber;
    object["firmwareId"] = formatFirmwareId(device.firmwareId);
    object["jumpCount"] = device.jumpCount;
    return object;
}

nlohmann::json AltimeterJson::port(const std::string &port)
{
    return nlohmann::json{{"port", port}};
}

// A text that is not UTF-8 (a folder's name, a device's string) has its bad bytes replaced by
// U+FFFD rather than stopping the run after the altimeters were written.
void AltimeterJson::print(std::ostream &out, const nlohmann::json &object)
{
    out << object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
}
