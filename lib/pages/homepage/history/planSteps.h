#pragma once

#include "providers/alarmProvider/alarm.h"

#include <QString>

// The names of the window's history steps, in the window's language and, for an altitude, in
// the units the window shows when the step is taken: "delete the alarm at 1000 m". A name
// starts in lower case, to follow "Undo: " and "Undone: ".
namespace PlanSteps {

QString addAlarm(const Alarm &alarm, bool metricUnits);
// "change the alarm at 1000 m", or "... at 1000 m to 1200 m" when its altitude changed.
QString changeAlarm(const Alarm &before, const Alarm &after, bool metricUnits);
QString deleteAlarm(const Alarm &alarm, bool metricUnits);
QString sortByAltitude(bool ascending);
// `name` is the switch's (list's) own translated name: "Metric Units", "High".
QString turnSwitch(const QString &name, bool on);
QString chooseEntry(const QString &listName, const QString &entry);
QString applyPlanFile(const QString &fileName);
// `saved` as the list of backups shows it: "2024-05-01 14:34:56".
QString restoreBackup(const QString &saved);
QString showAltimeter(int serialNumber);

// "Undo: delete the alarm at 1000 m" (the Undo button's tooltip), and the others alike.
QString undoLabel(const QString &step);
QString redoLabel(const QString &step);
// "Undone: delete the alarm at 1000 m." (the note after an undo), and after a redo.
QString undoneNote(const QString &step);
QString redoneNote(const QString &step);

} // namespace PlanSteps
