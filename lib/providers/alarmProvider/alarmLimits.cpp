#include "providers/alarmProvider/alarmLimits.h"

#include "providers/alarmProvider/alarmDisplay.h"
#include "providers/coreTexts.h"

namespace AlarmLimits {

namespace {

using CoreTexts::fill;

std::string altitudeText(std::int64_t metres, bool metric)
{
    const std::string value = std::to_string(AlarmDisplay::displayAltitude(metres, metric));
    return fill(metric ? OSTREVAN_TEXT("AlarmLimits", "%1 m")
                       : OSTREVAN_TEXT("AlarmLimits", "%1 ft"),
                {value});
}

// In seconds, one digit after the point; in milliseconds where that would show 10.0 s.
std::string durationText(int durationMs)
{
    const std::string seconds = AlarmDisplay::formatDuration(durationMs);
    if (durationMs > 0 && seconds == "10.0")
        return fill(OSTREVAN_TEXT("AlarmLimits", "%1 ms"), {std::to_string(durationMs)});
    //: %1 is a duration in seconds, one digit after the point.
    return fill(OSTREVAN_TEXT("AlarmLimits", "%1 s"), {seconds});
}

} // namespace

bool altitudeWithin(double metres)
{
    return metres >= 0 && metres <= kMaxAltitudeMetres;
}

bool durationWithin(double seconds)
{
    return seconds > 0 && seconds <= kMaxDurationSeconds;
}

bool toneWithin(int tone)
{
    return tone >= 0 && tone <= kMaxTone;
}

std::vector<Breach> breaches(const AlarmList &alarms, bool metricUnits)
{
    std::vector<Breach> found;
    for (std::size_t i = 0; i < alarms.size(); ++i) {
        const Alarm &alarm = alarms[i];
        const auto add = [&](const std::string &field, const std::string &label,
                             const std::string &value, const std::string &range) {
            //: A value of a plan's alarm that the alarm dialog would refuse: %1 the alarm's
            //: number (from 1), %2 its altitude ("9000 m"), %3 the field ("altitude", "tone",
            //: "duration"), %4 its value, %5 the range the dialog takes ("0 to 8000 m").
            found.push_back(
                {i + 1, field,
                 fill(OSTREVAN_TEXT("AlarmLimits", "alarm %1 (%2): %3 %4 is outside %5, the alarm "
                                                   "dialog's range"),
                      {std::to_string(i + 1), altitudeText(alarm.altitude, metricUnits), label,
                       value, range})});
        };
        if (!altitudeWithin(alarm.altitude))
            add("altitude", OSTREVAN_TEXT("AlarmLimits", "altitude"),
                altitudeText(alarm.altitude, metricUnits),
                fill(OSTREVAN_TEXT("AlarmLimits", "0 to %1"),
                     {altitudeText(kMaxAltitudeMetres, metricUnits)}));
        if (!toneWithin(alarm.tone))
            add("tone", OSTREVAN_TEXT("AlarmLimits", "tone"), std::to_string(alarm.tone),
                fill(OSTREVAN_TEXT("AlarmLimits", "0 to %1"), {std::to_string(kMaxTone)}));
        if (!durationWithin(alarm.duration / 1000.0))
            add("duration", OSTREVAN_TEXT("AlarmLimits", "duration"), durationText(alarm.duration),
                OSTREVAN_TEXT("AlarmLimits", "more than 0 s, up to 10 s"));
    }
    return found;
}

} // namespace AlarmLimits
