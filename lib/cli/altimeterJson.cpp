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

void AltimeterJson::print(std::ostream &out, const nlohmann::json &object)
{
    out << object.dump() << std::endl;
}
