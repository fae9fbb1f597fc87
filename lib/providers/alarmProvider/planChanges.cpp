#include "providers/alarmProvider/planChanges.h"

#include "providers/alarmProvider/alarmDisplay.h"
#include "providers/alarmProvider/alarmLimits.h"
#include "providers/coreTexts.h"

#include <algorithm>

namespace {

using CoreTexts::fill;

std::string onOff(bool on)
{
    return on ? OSTREVAN_TEXT("PlanChanges", "on") : OSTREVAN_TEXT("PlanChanges", "off");
}

std::string lowHigh(bool high)
{
    //: The hard-deck speed, as its list on the home screen says it.
    return high ? OSTREVAN_TEXT("PlanChanges", "High") : OSTREVAN_TEXT("PlanChanges", "Low");
}

// "Metric Units: from on to off", "tone from 1 to 2".
std::string fromTo(const std::string &what, const std::string &from, const std::string &to)
{
    //: %1 is what changes (a switch's name and a colon, or "tone"), %2 its value now, %3 the new
    //: one.
    return fill(OSTREVAN_TEXT("PlanChanges", "%1 from %2 to %3"), {what, from, to});
}

void compareSwitch(std::vector<std::string> &rows, const std::string &label, bool shown,
                   bool planned, std::string (*says)(bool))
{
    if (shown != planned)
        //: %1 is a switch's name, as on the home screen.
        rows.push_back(
            fromTo(fill(OSTREVAN_TEXT("PlanChanges", "%1:"), {label}), says(shown), says(planned)));
}

std::string altitudeText(int metres, bool metric)
{
    const std::string value = std::to_string(AlarmDisplay::displayAltitude(metres, metric));
    return fill(metric ? OSTREVAN_TEXT("PlanChanges", "%1 m")
                       : OSTREVAN_TEXT("PlanChanges", "%1 ft"),
                {value});
}

std::string durationText(int durationMs)
{
    //: A duration in seconds, one digit after the point: "1.5 s".
    return fill(OSTREVAN_TEXT("PlanChanges", "%1 s"), {AlarmDisplay::formatDuration(durationMs)});
}

std::string describe(const Alarm &alarm, bool metric)
{
    //: One alarm: %1 its altitude ("3000 m"), %2 its tone number, %3 its volume (0 to 255),
    //: %4 its duration ("1.5 s").
    return fill(OSTREVAN_TEXT("PlanChanges", "%1, tone %2, volume %3, %4"),
                {altitudeText(alarm.altitude, metric), std::to_string(alarm.tone),
                 std::to_string(alarm.volume), durationText(alarm.duration)});
}

// Durations that differ yet show alike in seconds are told in milliseconds.
std::string durationChange(int from, int to)
{
    const std::string duration = OSTREVAN_TEXT("PlanChanges", "duration");
    if (durationText(from) != durationText(to))
        return fromTo(duration, durationText(from), durationText(to));
    const auto ms = [](int value) {
        return fill(OSTREVAN_TEXT("PlanChanges", "%1 ms"), {std::to_string(value)});
    };
    return fromTo(duration, ms(from), ms(to));
}

std::string describeChange(const Alarm &from, const Alarm &to, bool metric)
{
    std::vector<std::string> parts;
    if (from.tone != to.tone)
        parts.push_back(fromTo(OSTREVAN_TEXT("PlanChanges", "tone"), std::to_string(from.tone),
                               std::to_string(to.tone)));
    if (from.volume != to.volume)
        parts.push_back(fromTo(OSTREVAN_TEXT("PlanChanges", "volume"), std::to_string(from.volume),
                               std::to_string(to.volume)));
    if (from.duration != to.duration)
        parts.push_back(durationChange(from.duration, to.duration));
    std::string changes;
    for (std::size_t i = 0; i < parts.size(); ++i)
        //: Between two changes of one alarm: "tone from 1 to 2, volume from 200 to 180".
        changes += (i == 0 ? "" : OSTREVAN_TEXT("PlanChanges", ", ")) + parts[i];
    //: One alarm's changes: %1 its altitude ("3000 m"), %2 what changes.
    return fill(OSTREVAN_TEXT("PlanChanges", "%1: %2"),
                {altitudeText(from.altitude, metric), changes});
}

// Takes out of `left` the first alarm that `matches`; true when there was one.
template<class Match> bool takeFirst(AlarmList &left, Match matches, Alarm *taken = nullptr)
{
    const auto found = std::find_if(left.begin(), left.end(), matches);
    if (found == left.end())
        return false;
    if (taken)
        *taken = *found;
    left.erase(found);
    return true;
}

void compareAlarms(PlanChanges &changes, const AlarmList &planned, const AlarmList &shown,
                   bool metric)
{
    AlarmList windowLeft = shown;
    AlarmList planLeft;
    for (const Alarm &alarm : planned) {
        if (!takeFirst(windowLeft, [&](const Alarm &a) { return a == alarm; }))
            planLeft.push_back(alarm);
    }
    for (const Alarm &alarm : planLeft) {
        Alarm before;
        if (takeFirst(
                windowLeft, [&](const Alarm &a) { return a.altitude == alarm.altitude; }, &before))
            changes.changed.push_back(describeChange(before, alarm, metric));
        else
            changes.added.push_back(describe(alarm, metric));
    }
    for (const Alarm &alarm : windowLeft)
        changes.removed.push_back(describe(alarm, metric));
    changes.reordered = changes.changed.empty() && changes.added.empty() &&
                        changes.removed.empty() && planned != shown;
}

} // namespace

bool PlanChanges::none() const
{
    return switches.empty() && changed.empty() && removed.empty() && added.empty() && !reordered;
}

PlanChanges planChanges(const AlarmPlan &plan, const DeviceSettings &shown)
{
    return planChanges(plan, shown, shown.metricUnits);
}

PlanChanges planChanges(const AlarmPlan &plan, const DeviceSettings &shown, bool metricUnits)
{
    PlanChanges changes;
    compareSwitch(changes.switches, OSTREVAN_TEXT("PlanChanges", "Metric Units"), shown.metricUnits,
                  plan.metricUnits, onOff);
    compareSwitch(changes.switches, OSTREVAN_TEXT("PlanChanges", "Climb Beeps"), shown.climbBeeps,
                  plan.climbBeeps, onOff);
    compareSwitch(changes.switches, OSTREVAN_TEXT("PlanChanges", "Hard Deck Speed"),
                  shown.hardDeckSpeedHigh, plan.hardDeckSpeedHigh, lowHigh);
    compareAlarms(changes, plan.alarms, shown.alarms ? *shown.alarms : AlarmList{}, metricUnits);
    if (plan.serialNumber != shown.serialNumber)
        changes.otherAltimeter =
            //: %1 is the serial number in the plan file, %2 that of the altimeter connected.
            fill(OSTREVAN_TEXT("PlanChanges",
                               "This plan was saved from altimeter %1; this one is %2"),
                 {std::to_string(plan.serialNumber), std::to_string(shown.serialNumber)});
    for (const AlarmLimits::Breach &breach : AlarmLimits::breaches(plan.alarms, metricUnits))
        changes.outsideLimits.push_back(breach.text);
    return changes;
}

std::string describeAlarm(const Alarm &alarm, bool metricUnits)
{
    return describe(alarm, metricUnits);
}
