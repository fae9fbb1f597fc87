/*
 * Wraps PlanBackupStore for Qt: paths cross through the file-name encoding, and times cross as
 * milliseconds since the epoch, with listed times given in UTC.
 */
#include "widgets/planFiles/planBackups.h"

#include <QFile>
#include <QTimeZone>

namespace {

std::filesystem::path pathOf(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString textOf(const std::filesystem::path &path)
{
    return QFile::decodeName(path.c_str());
}

} // namespace

PlanBackups::PlanBackups(QString root)
    : _store(root.isEmpty() ? std::filesystem::path() : pathOf(root))
{}

QString PlanBackups::folderOf(int serialNumber) const
{
    return textOf(_store.folderOf(serialNumber));
}

QString PlanBackups::save(const AlarmPlan &plan, QDateTime now) const
{
    // Milliseconds since the epoch become a time point of the store's clock.
    const auto time =
        PlanBackupStore::Clock::time_point(std::chrono::milliseconds(now.toMSecsSinceEpoch()));
    return QString::fromStdString(_store.save(plan, time));
}

std::vector<PlanBackups::Backup> PlanBackups::list(int serialNumber) const
{
    std::vector<Backup> backups;
    // Each backup is taken by reference so that its plan is moved, not copied, into the result.
    for (PlanBackupStore::Backup &backup : _store.list(serialNumber))
        backups.push_back({textOf(backup.path),
                           QDateTime::fromMSecsSinceEpoch(backup.saved.time_since_epoch().count(),
                                                          QTimeZone::utc()),
                           std::move(backup.plan)});
    return backups;
}
