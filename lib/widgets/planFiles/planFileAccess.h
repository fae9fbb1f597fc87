#pragma once

#include "providers/alarmProvider/planFile.h"

#include <QString>
#include <optional>

// A plan read from disk, or why not: the system's reason ("No such file or directory") or the
// reader's ("alarm 3: volume 300 is more than 255").
struct PlanFileReading
{
    std::optional<AlarmPlan> plan;
    QString failure;
};

// The window's door to PlanFileDisk, which reads and writes plan files for the window, for
// ostrevan-cli and for the backups alike (its rules: planFileDisk.h).
PlanFileReading readPlanFile(const QString &path);
QString writePlanFile(const QString &path, const AlarmPlan &plan);
