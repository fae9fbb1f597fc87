// A plan file's text, and the plan of an altimeter's settings: the writing side of plan files
// (planFileReading.cpp reads them).
#include "providers/alarmProvider/planFile.h"

#include "buildSettings.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace PlanFile {

namespace {

using OrderedJson = nlohmann::ordered_json;

// Writing

std::string hexOf(const std::array<std::uint8_t, 4> &bytes)
{
    char text[9];
    // Upper-case hex, two characters per byte; the buffer holds the eight characters and the
    // terminating null.
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", bytes[0], bytes[1], bytes[2], bytes[3]);
    return text;
}

OrderedJson alarmJson(const Alarm &alarm)
{
    // Each value is masked with kWordMax or kByteMax, so the file holds only the bits those masks
    // keep.
    return {{"altitudeMetres", alarm.altitude & kWordMax},
            {"tone", alarm.tone & kByteMax},
            {"volume", alarm.volume & kByteMax},
            {"durationMs", alarm.duration & kWordMax}};
}

OrderedJson planJson(const AlarmPlan &plan)
{
    OrderedJson alarms = OrderedJson::array();
    for (const Alarm &alarm : plan.alarms)
        alarms.push_back(alarmJson(alarm));
    // ordered_json keeps the keys in the order written here, so every saved file lays its fields
    // out alike.
    return {{"format", kFormatName},
            {"version", kFormatVersion},
            {"saved", plan.savedAt},
            {"program", plan.programName},
            {"altimeter",
             {{"serialNumber", plan.serialNumber & kWordMax},
              {"firmwareId", hexOf(plan.firmwareId)},
              {"jumpCount", plan.jumpCount & kWordMax}}},
            {"switches",
             {{"metricUnits", plan.metricUnits},
              {"climbBeeps", plan.climbBeeps},
              {"hardDeckSpeed", plan.hardDeckSpeedHigh ? "High" : "Low"}}},
            {"alarms", alarms}};
}

} // namespace

std::string write(const AlarmPlan &plan)
{
    // Indented by two spaces, with a final newline.
    return planJson(plan).dump(2) + "\n";
}

std::string utcTimestamp(std::chrono::system_clock::time_point when)
{
    using namespace std::chrono;
    // Flooring drops the sub-second part, so 12:34:56.789 is written as 12:34:56; flooring to days
    // keeps a time before the epoch on its own date.
    const auto seconds = floor<std::chrono::seconds>(when);
    const auto day = floor<days>(seconds);
    const year_month_day date(day);
    const hh_mm_ss time(seconds - day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(time.hours().count()),
                  int(time.minutes().count()), int(time.seconds().count()));
    return text;
}

AlarmPlan planOf(const DeviceSettings &settings, std::chrono::system_clock::time_point when)
{
    AlarmPlan plan;
    plan.metricUnits = settings.metricUnits;
    plan.climbBeeps = settings.climbBeeps;
    plan.hardDeckSpeedHigh = settings.hardDeckSpeedHigh;
    // Settings without a list give a plan with no alarms.
    if (settings.alarms)
        plan.alarms = *settings.alarms;
    plan.serialNumber = settings.serialNumber;
    plan.firmwareId = settings.firmwareId;
    plan.jumpCount = settings.jumpCount;
    // savedAt and programName are the only fields not taken from the settings, and the only two
    // that sameSettings ignores.
    plan.savedAt = utcTimestamp(when);
    plan.programName = std::string("Ostrevan Classic ") + OstrevanBuild::kVersion;
    return plan;
}

AlarmPlan planOf(const DeviceSettings &settings)
{
    return planOf(settings, std::chrono::system_clock::now());
}

bool sameSettings(const AlarmPlan &a, const AlarmPlan &b)
{
    // Copies b with a's two stamp fields, so == compares everything else: the switches, the alarms
    // and the altimeter's fields.
    AlarmPlan bWithAsStamp = b;
    bWithAsStamp.savedAt = a.savedAt;
    bWithAsStamp.programName = a.programName;
    return a == bWithAsStamp;
}

} // namespace PlanFile
