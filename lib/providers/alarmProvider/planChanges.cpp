#include "providers/alarmProvider/planChanges.h"

#include "providers/alarmProvider/alarmDisplay.h"

#include <algorithm>

namespace {

std::string onOff(bool on)
{
    return on ? "on" : "off";
}

std::string fromTo(const std::string &what, const std::string &from, const std::string &to)
{
    return what + " from " + from + " to " + to;
}

void compareSwitch(std::vector<std::string> &rows, const char *label, bool shown, bool planned,
                   std::string (*says)(bool))
{
    if (shown != planned)
        rows.push_back(fromTo(std::string(label) + ":", says(shown), says(planned)));
}

std::string altitudeText(int metres, bool metric)
{
    return std::to_string(AlarmDisplay::displayAltitude(metres, metric)) + (metric ? " m" : " ft");
}

std::string durationText(int durationMs)
{
    return AlarmDisplay::formatDuration(durationMs) + " s";
}

std::string describe(const Alarm &alarm, bool metric)
{
    return altitudeText(alarm.altitude, metric) + ", tone " + std::to_string(alarm.tone) +
           ", volume " + std::to_string(alarm.volume) + ", " + durationText(alarm.duration);
}

// Durations that differ yet show alike in seconds are told in milliseconds.
std::string durationChange(int from, int to)
{
    if (durationText(from) != durationText(to))
        return fromTo("duration", durationText(from), durationText(to));
    return fromTo("duration", std::to_string(from) + " ms", std::to_string(to) + " ms");
}

std::string describeChange(const Alarm &from, const Alarm &to, bool metric)
{
    std::vector<std::string> parts;
    if (from.tone != to.tone)
        parts.push_back(fromTo("tone", std::to_string(from.tone), std::to_string(to.tone)));
    if (from.volume != to.volume)
        parts.push_back(fromTo("volume", std::to_string(from.volume), std::to_string(to.volume)));
    if (from.duration != to.duration)
        parts.push_back(durationChange(from.duration, to.duration));
    std::string text = altitudeText(from.altitude, metric) + ":";
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? " " : ", ") + parts[i];
    return text;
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
    PlanChanges changes;
    compareSwitch(changes.switches, "Metric Units", shown.metricUnits, plan.metricUnits, onOff);
    compareSwitch(changes.switches, "Climb Beeps", shown.climbBeeps, plan.climbBeeps, onOff);
    compareSwitch(changes.switches, "Hard Deck Speed", shown.hardDeckSpeedHigh,
                  plan.hardDeckSpeedHigh,
                  [](bool high) { return std::string(high ? "High" : "Low"); });
    compareAlarms(changes, plan.alarms, shown.alarms ? *shown.alarms : AlarmList{},
                  shown.metricUnits);
    if (plan.serialNumber != shown.serialNumber)
        changes.otherAltimeter = "This plan was saved from altimeter " +
                                 std::to_string(plan.serialNumber) + "; this one is " +
                                 std::to_string(shown.serialNumber);
    return changes;
}
