#pragma once

#include "providers/alarmProvider/planFile.h"

#include <QString>
#include <map>

// What the window knows the plan files hold: for each file saved to or opened from since the
// program started, the alarms last written there or read from there. A file is known by what
// is behind its name (symbolic links resolved), so a save through any name of it replaces what
// was known of it. The close question asks
// whether a file holds the window's alarms, when some of them are past the last slot and so
// can never be on the altimeter. A file changed by another program meanwhile is not seen.
// UI thread.
class KnownPlanFiles
{
public:
    void note(const QString &path, const AlarmPlan &plan);
    // True when a file holds exactly these alarms, in this order. The switches do not count:
    // the altimeter keeps them.
    bool holds(const AlarmList &alarms) const;
    // The name a file is known by: its path with every link resolved.
    static QString fileBehind(const QString &path);

private:
    std::map<QString, AlarmList> _alarms;
};
