#pragma once

#include "providers/alarmProvider/alarm.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// An alarm plan: the user's part of the settings (the three switches and every alarm, in table
// order, the 21st and later too), with the altimeter it was saved from and when, for
// information. The altimeter's serial number, firmware id and jump count are never put into
// the store from a plan: they belong to the connected device.
struct AlarmPlan
{
    bool metricUnits = true;
    bool climbBeeps = false;
    bool hardDeckSpeedHigh = false;
    AlarmList alarms;

    int serialNumber = 0; // 0 to 65535
    std::array<std::uint8_t, 4> firmwareId{};
    int jumpCount = 0;       // 0 to 65535
    std::string savedAt;     // UTC, as 2024-05-01T12:34:56Z
    std::string programName; // "Ostrevan Classic 2.0.0"

    friend bool operator==(const AlarmPlan &, const AlarmPlan &) = default;
};

// Why a plan file was refused, said for the user: "alarm 3: volume 300 is more than 255",
// "not an alarm plan", "made by a newer version (format 2)", "line 4: ...".
class PlanFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The plan file: JSON text, read strictly and whole (docs/plan-format.md).
namespace PlanFile {

constexpr const char *kFormatName = "ostrevan-alarm-plan";
constexpr int kFormatVersion = 1;
constexpr const char *kExtension = "altplan"; // without the dot
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;
// The widest values of the settings image's fields, two bytes and one: what a file may hold, and
// what is written.
constexpr long long kWordMax = 65535;
constexpr long long kByteMax = 255;

// The text of a plan file, ending in a newline. Values are written as the settings image
// holds them (altitude and duration to 16 bits, tone and volume to 8), so that what is saved
// always reads back.
std::string write(const AlarmPlan &plan);

// The plan in `text`, or PlanFileError when any part of it is not a plan this program can
// take whole: not JSON, not this format, a newer format version, a missing, unknown, doubled
// or wrongly typed field, a number that does not fit its field in the settings image, more
// than kMaxFileBytes.
AlarmPlan read(std::string_view text);

// The plan of `settings`, saved now (or at `when`) by this program.
AlarmPlan planOf(const DeviceSettings &settings);
AlarmPlan planOf(const DeviceSettings &settings, std::chrono::system_clock::time_point when);

// 2024-05-01T12:34:56Z: the UTC time to the second.
std::string utcTimestamp(std::chrono::system_clock::time_point when);

// The parts of two plans that would reach the store and the device, the switches and the
// alarms and the altimeter they came from; when and by what they were saved do not count.
bool sameSettings(const AlarmPlan &a, const AlarmPlan &b);

} // namespace PlanFile
