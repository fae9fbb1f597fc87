#pragma once

#include "providers/alarmProvider/alarm.h"
#include "providers/alarmProvider/planFile.h"

#include <string>
#include <vector>

// What a plan would change against the settings the window shows, its altitudes said in the
// window's units or in those asked for (the display rules of AlarmDisplay): the switches that
// differ, and the alarms added, removed and changed. An alarm of the plan that the window holds
// the same is no change; one at the altitude of a window's alarm that differs in tone, volume or
// duration is a change of that alarm; the rest are added (from the plan) and removed (from the
// window).
struct PlanChanges
{
    std::vector<std::string> switches; // "Metric Units: from on to off"
    std::vector<std::string> changed;  // "3000 m: volume from 200 to 180"
    std::vector<std::string> removed;  // "1000 m, tone 2, volume 128, 1.3 s"
    std::vector<std::string> added;    // in the plan's order; removed in the window's
    bool reordered = false;            // nothing else about the alarms, but their order differs
    // "This plan was saved from altimeter 4660; this one is 2718", or empty for the same one.
    std::string otherAltimeter;
    // The plan's values that the alarm dialog would refuse (AlarmLimits); not changes.
    std::vector<std::string> outsideLimits;

    bool none() const;
};

// In the units of `shown`, as the window's table shows them.
PlanChanges planChanges(const AlarmPlan &plan, const DeviceSettings &shown);
// In metres when `metricUnits`, else in feet: ostrevan-cli says a plan in its own units.
PlanChanges planChanges(const AlarmPlan &plan, const DeviceSettings &shown, bool metricUnits);

// One alarm as the change lines say it: "1000 m, tone 2, volume 128, 1.3 s".
std::string describeAlarm(const Alarm &alarm, bool metricUnits);
