#include "widgets/planFiles/planFileAccess.h"

#include "providers/alarmProvider/planFileDisk.h"

#include <QFile>

// The core reads and writes plan files (PlanFileDisk); the window only hands it the paths that
// its file dialogs give, in the system's encoding of file names.
namespace {

std::filesystem::path pathOf(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

PlanFileReading readPlanFile(const QString &path)
{
    PlanFileLoad load = PlanFileDisk::load(pathOf(path));
    return {std::move(load.plan), QString::fromStdString(load.failure)};
}

QString writePlanFile(const QString &path, const AlarmPlan &plan)
{
    return QString::fromStdString(PlanFileDisk::store(pathOf(path), plan));
}
