#include "widgets/planFiles/planBackups.h"

#include "widgets/planFiles/planFileAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTimeZone>
#include <filesystem>
#include <system_error>

namespace {

const QString kTimeFormat = "yyyyMMdd'T'HHmmss.zzz'Z'";

QString nameOf(const QDateTime &time)
{
    return time.toUTC().toString(kTimeFormat) + "." + PlanFile::kExtension;
}

// Read as UTC field by field: a time that the local zone skips is still a time.
QDateTime timeOf(const QString &name)
{
    const QDate date = QDate::fromString(name.left(8), "yyyyMMdd");
    const QTime time = QTime::fromString(name.mid(9, 10), "HHmmss.zzz");
    return QDateTime(date, time, QTimeZone::utc());
}

// The folder and its parents; the system's reason when they cannot be made.
QString makeFolder(const QString &folder)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(folder.toStdU16String()), error);
    if (!error)
        return QString();
    //: A reason, said after "No backup could be saved: "; %1 is the folder, %2 the system's
    //: reason.
    return QCoreApplication::translate("PlanBackups", "cannot make the folder %1: %2")
        .arg(QDir::toNativeSeparators(folder), QString::fromStdString(error.message()));
}

} // namespace

PlanBackups::PlanBackups(QString root)
    : _root(std::move(root))
{}

QString PlanBackups::folderOf(int serialNumber) const
{
    return _root + "/" + QString::number(serialNumber);
}

QString PlanBackups::save(const AlarmPlan &plan, QDateTime now) const
{
    if (_root.isEmpty())
        //: A reason, said after "No backup could be saved: ".
        return QCoreApplication::translate("PlanBackups",
                                           "the system names no folder for this user's data");
    const QString folder = folderOf(plan.serialNumber);
    if (const QString failure = makeFolder(folder); !failure.isEmpty())
        return failure;
    if (_newestHolds(folder, plan))
        return QString();
    const QString path = folder + "/" + _nameAfterNewest(folder, now);
    if (const QString failure = writePlanFile(path, plan); !failure.isEmpty())
        //: A reason, said after "No backup could be saved: "; %1 is the file, %2 the system's
        //: reason.
        return QCoreApplication::translate("PlanBackups", "cannot write %1: %2")
            .arg(QDir::toNativeSeparators(path), failure);
    _trim(folder);
    return QString();
}

std::vector<PlanBackups::Backup> PlanBackups::list(int serialNumber) const
{
    const QString folder = folderOf(serialNumber);
    const QStringList names = _names(folder);
    std::vector<Backup> backups;
    for (auto name = names.crbegin(); name != names.crend(); ++name) {
        const QString path = folder + "/" + *name;
        if (PlanFileReading reading = readPlanFile(path); reading.plan)
            backups.push_back({path, timeOf(*name), std::move(*reading.plan)});
    }
    return backups;
}

QStringList PlanBackups::_names(const QString &folder) const
{
    static const QRegularExpression kName(
        QString("^\\d{8}T\\d{6}\\.\\d{3}Z\\.%1$").arg(PlanFile::kExtension));
    QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    return names.filter(kName);
}

// Two uploads within one millisecond, or a clock set back: the new backup takes the
// millisecond after the newest, so the names still sort as the uploads came.
QString PlanBackups::_nameAfterNewest(const QString &folder, QDateTime time) const
{
    const QStringList names = _names(folder);
    if (!names.isEmpty() && time <= timeOf(names.last()))
        time = timeOf(names.last()).addMSecs(1);
    return nameOf(time);
}

bool PlanBackups::_newestHolds(const QString &folder, const AlarmPlan &plan) const
{
    const QStringList names = _names(folder);
    if (names.isEmpty())
        return false;
    const PlanFileReading newest = readPlanFile(folder + "/" + names.last());
    return newest.plan && PlanFile::sameSettings(*newest.plan, plan);
}

void PlanBackups::_trim(const QString &folder) const
{
    const QStringList names = _names(folder);
    for (qsizetype i = 0; i < names.size() - kKept; ++i)
        QFile::remove(folder + "/" + names[i]);
}
