#pragma once

#include "providers/alarmProvider/alarm.h"

#include <string>
#include <vector>

// What the alarm dialog takes. The settings image holds more (altitude and duration to 16 bits,
// tone and volume to 8), and an altimeter or a plan file may hold such values: the dialog
// refuses them, the window's plan preview names them before Apply, and ostrevan-cli writes them
// only when told to.
namespace AlarmLimits {

constexpr int kMaxAltitudeMetres = 8000;
constexpr double kMaxDurationSeconds = 10;
constexpr int kMaxTone = 7;

// 0 to 8000 m, both included.
bool altitudeWithin(double metres);
// Above 0, at most 10 s.
bool durationWithin(double seconds);
// 0 to 7, as the dialog's list offers.
bool toneWithin(int tone);

// One value of an alarm that the dialog would refuse, said for the user: "alarm 2 (9000 m):
// altitude 9000 m is outside 0 to 8000 m, the alarm dialog's range". `alarm` counts from 1.
struct Breach
{
    std::size_t alarm = 0;
    std::string field; // "altitude", "tone", "duration"
    std::string text;
};

// Every value of `alarms` that the dialog would refuse, alarm by alarm, in the units of the
// plan (metres or feet).
std::vector<Breach> breaches(const AlarmList &alarms, bool metricUnits);

} // namespace AlarmLimits
