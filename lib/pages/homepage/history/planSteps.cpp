#include "pages/homepage/history/planSteps.h"

#include "providers/alarmProvider/alarmDisplay.h"

#include <QCoreApplication>

namespace PlanSteps {

namespace {

QString altitude(int metres, bool metricUnits)
{
    const qint64 shown = AlarmDisplay::displayAltitude(metres, metricUnits);
    if (metricUnits)
        //: An altitude in a step's name.
        return QCoreApplication::translate("PlanSteps", "%1 m").arg(shown);
    //: An altitude in a step's name.
    return QCoreApplication::translate("PlanSteps", "%1 ft").arg(shown);
}

} // namespace

QString addAlarm(const Alarm &alarm, bool metricUnits)
{
    //: A step of the history: %1 is the new alarm's altitude ("1000 m").
    return QCoreApplication::translate("PlanSteps", "add the alarm at %1")
        .arg(altitude(alarm.altitude, metricUnits));
}

QString changeAlarm(const Alarm &before, const Alarm &after, bool metricUnits)
{
    if (before.altitude == after.altitude)
        //: A step of the history: %1 is the altitude of the alarm edited ("1000 m").
        return QCoreApplication::translate("PlanSteps", "change the alarm at %1")
            .arg(altitude(before.altitude, metricUnits));
    //: A step of the history: the alarm edited, from its old altitude (%1) to its new one (%2).
    return QCoreApplication::translate("PlanSteps", "change the alarm at %1 to %2")
        .arg(altitude(before.altitude, metricUnits), altitude(after.altitude, metricUnits));
}

QString deleteAlarm(const Alarm &alarm, bool metricUnits)
{
    //: A step of the history: %1 is the deleted alarm's altitude ("1000 m").
    return QCoreApplication::translate("PlanSteps", "delete the alarm at %1")
        .arg(altitude(alarm.altitude, metricUnits));
}

QString sortByAltitude(bool ascending)
{
    if (ascending)
        //: A step of the history: a click on the Altitude header.
        return QCoreApplication::translate("PlanSteps", "sort by altitude, lowest first");
    //: A step of the history: a click on the Altitude header.
    return QCoreApplication::translate("PlanSteps", "sort by altitude, highest first");
}

QString turnSwitch(const QString &name, bool on)
{
    if (on)
        //: A step of the history: %1 is a switch's name ("Metric Units").
        return QCoreApplication::translate("PlanSteps", "turn %1 on").arg(name);
    //: A step of the history: %1 is a switch's name ("Metric Units").
    return QCoreApplication::translate("PlanSteps", "turn %1 off").arg(name);
}

QString chooseEntry(const QString &listName, const QString &entry)
{
    //: A step of the history: %1 is a list's name ("Hard Deck Speed"), %2 the entry chosen
    //: ("High").
    return QCoreApplication::translate("PlanSteps", "set %1 to %2").arg(listName, entry);
}

QString applyPlanFile(const QString &fileName)
{
    //: A step of the history: Apply in the preview of a plan file; %1 is its name
    //: ("team.altplan").
    return QCoreApplication::translate("PlanSteps", "apply the plan %1").arg(fileName);
}

QString restoreBackup(const QString &saved)
{
    //: A step of the history: Apply in the preview of a backup; %1 is when it was saved
    //: ("2024-05-01 14:34:56").
    return QCoreApplication::translate("PlanSteps", "restore the backup of %1").arg(saved);
}

QString showAltimeter(int serialNumber)
{
    //: A step of the history: the settings of another altimeter plugged in taken into the
    //: window; %1 is its serial number.
    return QCoreApplication::translate("PlanSteps", "show altimeter %1's settings")
        .arg(serialNumber);
}

QString undoLabel(const QString &step)
{
    //: The Undo button's tooltip; %1 is the step ("delete the alarm at 1000 m").
    return QCoreApplication::translate("PlanSteps", "Undo: %1").arg(step);
}

QString redoLabel(const QString &step)
{
    //: The Redo button's tooltip; %1 is the step ("delete the alarm at 1000 m").
    return QCoreApplication::translate("PlanSteps", "Redo: %1").arg(step);
}

QString undoneNote(const QString &step)
{
    //: Said after an undo; %1 is the step ("delete the alarm at 1000 m").
    return QCoreApplication::translate("PlanSteps", "Undone: %1.").arg(step);
}

QString redoneNote(const QString &step)
{
    //: Said after a redo; %1 is the step ("delete the alarm at 1000 m").
    return QCoreApplication::translate("PlanSteps", "Redone: %1.").arg(step);
}

} // namespace PlanSteps
