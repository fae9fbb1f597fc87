#include "pages/homepage/history/knownPlanFiles.h"

#include <QFileInfo>
#include <algorithm>

// The path with every link resolved, so that two names of one file are one entry. Not the
// device and inode: a save writes a new file and renames it over the old, so the inode of a
// file changes with every save while its resolved path stays. A file that is not there (gone
// since) keeps its absolute path.
QString KnownPlanFiles::fileBehind(const QString &path)
{
    const QFileInfo file(path);
    const QString resolved = file.canonicalFilePath();
    return resolved.isEmpty() ? file.absoluteFilePath() : resolved;
}

void KnownPlanFiles::note(const QString &path, const AlarmPlan &plan)
{
    _alarms[fileBehind(path)] = plan.alarms;
}

bool KnownPlanFiles::holds(const AlarmList &alarms) const
{
    return std::any_of(_alarms.begin(), _alarms.end(),
                       [&alarms](const auto &file) { return file.second == alarms; });
}
