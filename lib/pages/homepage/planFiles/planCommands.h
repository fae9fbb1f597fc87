#pragma once

#include "providers/alarmProvider/planFile.h"

#include <QString>
#include <functional>
#include <optional>

struct WindowServices;

// The plan commands of the home screen, and the one road by which a plan reaches the store:
// read whole (a failure is said in a dialog and changes nothing), previewed against the
// window, and put into the store only by the preview's Apply. Each needs settings read from a
// device; without them it does nothing.
namespace PlanCommands {

// Save plan...: the window's plan to a file the user chooses; a failed write says why. `onSaved`
// runs once the file holds the plan (not when the user cancels or the write fails).
void savePlan(WindowServices &services, std::function<void()> onSaved = {});
// Open plan...: a file the user chooses, through the preview.
void openPlan(WindowServices &services);
// Restore backup...: the connected altimeter's backups, newest first, each with its date, its
// number of alarms and its units; the chosen one through the preview.
void restoreBackup(WindowServices &services);

// The plan in the file; when it cannot be taken whole a dialog says what is wrong and where,
// and there is none. A plan read is noted in services.planFiles.
std::optional<AlarmPlan> readShowingFailure(WindowServices &services, const QString &path);
// The plan's preview against the window's settings, `source` as its first line. Its Apply is
// the history's step `stepName`.
void preview(WindowServices &services, const AlarmPlan &plan, const QString &source,
             const QString &stepName);
// "From team.altplan, saved 2024-05-01 14:34:56." (local time).
QString fileSource(const QString &path, const AlarmPlan &plan);
// The history's name for the Apply of the plan in that file: "apply the plan team.altplan".
QString fileStep(const QString &path);

} // namespace PlanCommands
