#pragma once

#include "providers/alarmProvider/planFile.h"

#include <QDateTime>
#include <QString>
#include <vector>

// The backups of the altimeters' settings, one plan file per upload, in
// <root>/<serial number>/ and named by the UTC time to the millisecond
// (20240501T123456.789Z.altplan), so that their names sort as their times do. The newest
// kKept of each altimeter are kept.
class PlanBackups
{
public:
    static constexpr int kKept = 100;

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
    QStringList _names(const QString &folder) const; // oldest first
    QString _nameAfterNewest(const QString &folder, QDateTime time) const;
    bool _newestHolds(const QString &folder, const AlarmPlan &plan) const;
    void _trim(const QString &folder) const;

    QString _root;
};
