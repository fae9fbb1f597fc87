#pragma once

#include "providers/alarmProvider/planBackupStore.h"
#include "providers/alarmProvider/planFile.h"

#include <QDateTime>
#include <QString>
#include <vector>

// The window's view of the backups (PlanBackupStore, which the command-line program shares):
// <root>/<serial number>/, one plan file per upload named by its UTC time, the newest kKept
// of each altimeter kept.
class PlanBackups
{
public:
    static constexpr int kKept = PlanBackupStore::kKept;

    struct Backup
    {
        QString path;
        QDateTime saved; // UTC, from the name
        AlarmPlan plan;
    };

    // An empty root stands for a data folder the system could not name.
    explicit PlanBackups(QString root);

    // Saves the plan as the newest backup of its altimeter, unless the newest one holds the
    // same settings, then removes the oldest beyond kKept. Empty when that went well, else
    // the reason ("cannot make the folder ...: Not a directory").
    QString save(const AlarmPlan &plan, QDateTime now = QDateTime::currentDateTimeUtc()) const;

    // The backups of one altimeter, newest first; a file that does not read is left out.
    std::vector<Backup> list(int serialNumber) const;

    QString folderOf(int serialNumber) const;

private:
    PlanBackupStore _store;
};
