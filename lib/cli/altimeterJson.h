#pragma once

#include "providers/alarmProvider/alarm.h"

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

// The fields of the JSON objects that every command prints, one object per altimeter, each on
// a line of its own.
namespace AltimeterJson {

// {"port": ..., "serialNumber": 4660, "firmwareId": "01AB00FF", "jumpCount": 321}
nlohmann::json identity(const std::string &port, const DeviceSettings &device);
// {"port": ...}
nlohmann::json port(const std::string &port);
// The object on a line of its own, flushed: a script reading the lines sees each at once.
void print(std::ostream &out, const nlohmann::json &object);

} // namespace AltimeterJson
