#include "pages/homepage/history/knownPlanFiles.h"

#include <algorithm>

void KnownPlanFiles::note(const QString &path, const AlarmPlan &plan)
{
    _alarms[path] = plan.alarms;
}

bool KnownPlanFiles::holds(const AlarmList &alarms) const
{
    return std::any_of(_alarms.begin(), _alarms.end(),
                       [&alarms](const auto &file) { return file.second == alarms; });
}
