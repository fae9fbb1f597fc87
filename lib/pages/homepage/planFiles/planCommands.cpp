#include "pages/homepage/planFiles/planCommands.h"

#include "pages/homepage/history/knownPlanFiles.h"
#include "pages/homepage/history/planHistory.h"
#include "pages/homepage/history/planSteps.h"
#include "pages/windowServices.h"
#include "providers/alarmProvider/alarmProvider.h"
#include "providers/alarmProvider/planChanges.h"
#include "providers/modelRegistry.h"
#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/dialogHost.h"
#include "widgets/dialogHost/messageDialog.h"
#include "widgets/fileChooser/fileChooser.h"
#include "widgets/planDialogs/backupListDialog.h"
#include "widgets/planDialogs/planPreviewDialog.h"
#include "widgets/planFiles/planBackups.h"
#include "widgets/planFiles/planFileAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace PlanCommands {

namespace {

const QString kShownTime = "yyyy-MM-dd HH:mm:ss";

AlarmProvider &storeOf(WindowServices &services)
{
    return services.models.lookup<AlarmProvider>();
}

// Documents where the account has that folder, else the home folder: the file dialog offers a
// path in a folder that is not there as a name relative to the one it shows.
QString suggestedPath(int serialNumber)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QString("%1/altimeter-%2.%3")
        .arg(QDir(folder).absolutePath())
        .arg(serialNumber)
        .arg(PlanFile::kExtension);
}

void save(WindowServices &services, const QString &path, const std::function<void()> &onSaved)
{
    const auto &settings = storeOf(services).settings();
    if (path.isEmpty() || !settings)
        return;
    const AlarmPlan plan = PlanFile::planOf(*settings);
    const QString failure = writePlanFile(path, plan);
    if (failure.isEmpty()) {
        services.planFiles.note(path, plan);
        if (onSaved)
            onSaved();
        return;
    }
    services.dialogs.open(makeMessageDialog(
        "planNotSavedDialog", QCoreApplication::translate("PlanCommands", "Plan not saved"),
        {//: %1 is the file's path.
         QCoreApplication::translate("PlanCommands", "The plan could not be saved to %1.")
             .arg(QDir::toNativeSeparators(path)),
         //: %1 is the system's reason ("Permission denied").
         QCoreApplication::translate("PlanCommands", "Reason: %1.").arg(failure),
         QCoreApplication::translate("PlanCommands",
                                     "A file that was there before is unchanged.")}));
}

// One alarm has a text of its own; other counts (none too) take the plural form.
QString alarmCount(int count)
{
    if (count == 1)
        return QCoreApplication::translate("PlanCommands", "1 alarm");
    //: How many alarms a backup holds (0, or 2 or more).
    return QCoreApplication::translate("PlanCommands", "%n alarms", nullptr, count);
}

QString backupRow(const PlanBackups::Backup &backup)
{
    QString units;
    if (backup.plan.metricUnits)
        //: A backup's units, at the end of its row in the list of backups.
        units = QCoreApplication::translate("PlanCommands", "metres");
    else
        //: A backup's units, at the end of its row in the list of backups.
        units = QCoreApplication::translate("PlanCommands", "feet");
    //: A row of the list of backups: %1 is when it was saved ("2024-05-01 14:34:56"), %2 how
    //: many alarms it holds ("6 alarms"), %3 its units ("feet").
    return QCoreApplication::translate("PlanCommands", "%1, %2, %3")
        .arg(backup.saved.toLocalTime().toString(kShownTime),
             alarmCount(static_cast<int>(backup.plan.alarms.size())), units);
}

void showNoBackups(WindowServices &services, int serialNumber)
{
    services.dialogs.open(makeMessageDialog(
        "noBackupsDialog", QCoreApplication::translate("PlanCommands", "No backups yet"),
        {//: %1 is the altimeter's serial number, %2 the folder its backups go to.
         QCoreApplication::translate("PlanCommands",
                                     "There is no backup of altimeter %1 yet. One is saved "
                                     "before every upload, in %2.")
             .arg(serialNumber)
             .arg(QDir::toNativeSeparators(
                 PlanBackups(services.backupFolder).folderOf(serialNumber)))}));
}

} // namespace

void savePlan(WindowServices &services, std::function<void()> onSaved)
{
    const auto &settings = storeOf(services).settings();
    if (!settings)
        return;
    services.fileChooser.chooseToSave(
        services.dialogs.window(), suggestedPath(settings->serialNumber),
        [&services, onSaved](const QString &path) { save(services, path, onSaved); });
}

void openPlan(WindowServices &services)
{
    if (!storeOf(services).settings())
        return;
    services.fileChooser.chooseToOpen(services.dialogs.window(), [&services](const QString &path) {
        if (path.isEmpty())
            return;
        if (const auto plan = readShowingFailure(services, path))
            preview(services, *plan, fileSource(path, *plan), fileStep(path));
    });
}

void restoreBackup(WindowServices &services)
{
    const auto &settings = storeOf(services).settings();
    if (!settings)
        return;
    const int serialNumber = settings->serialNumber;
    auto backups = std::make_shared<std::vector<PlanBackups::Backup>>(
        PlanBackups(services.backupFolder).list(serialNumber));
    if (backups->empty())
        return showNoBackups(services, serialNumber);
    QStringList rows;
    for (const PlanBackups::Backup &backup : *backups)
        rows << backupRow(backup);
    services.dialogs.open(makeBackupListDialog(serialNumber, rows, [&services, backups](int row) {
        const PlanBackups::Backup &chosen = (*backups)[static_cast<std::size_t>(row)];
        const QString saved = chosen.saved.toLocalTime().toString(kShownTime);
        //: The preview's first line for a backup; %1 is when it was saved
        //: ("2024-05-01 14:34:56").
        preview(services, chosen.plan,
                QCoreApplication::translate("PlanCommands", "The backup of %1.").arg(saved),
                PlanSteps::restoreBackup(saved));
    }));
}

std::optional<AlarmPlan> readShowingFailure(WindowServices &services, const QString &path)
{
    PlanFileReading reading = readPlanFile(path);
    if (reading.plan) {
        services.planFiles.note(path, *reading.plan);
        return std::move(reading.plan);
    }
    services.dialogs.open(makeMessageDialog(
        "planNotOpenedDialog", QCoreApplication::translate("PlanCommands", "Plan not opened"),
        {//: %1 is the file's name ("team.altplan"), %2 why, starting in lower case ("alarm 3:
         //: volume 300 is more than 255").
         QCoreApplication::translate("PlanCommands", "%1 could not be opened: %2.")
             .arg(QFileInfo(path).fileName(), reading.failure),
         QCoreApplication::translate("PlanCommands", "Nothing in the window has changed.")}));
    return std::nullopt;
}

void preview(WindowServices &services, const AlarmPlan &plan, const QString &source,
             const QString &stepName)
{
    AlarmProvider &store = storeOf(services);
    if (!store.settings())
        return;
    services.dialogs.open(makePlanPreviewDialog(
        source, planChanges(plan, *store.settings()), [&services, &store, plan, stepName] {
            services.history.record(stepName, [&store, &plan] { store.applyPlan(plan); });
        }));
}

QString fileSource(const QString &path, const AlarmPlan &plan)
{
    const QDateTime saved =
        QDateTime::fromString(QString::fromStdString(plan.savedAt), Qt::ISODate);
    //: The preview's first line for a plan file; %1 is the file's name ("team.altplan"), %2
    //: when it was saved ("2024-05-01 14:34:56").
    return QCoreApplication::translate("PlanCommands", "From %1, saved %2.")
        .arg(QFileInfo(path).fileName(), saved.toLocalTime().toString(kShownTime));
}

QString fileStep(const QString &path)
{
    return PlanSteps::applyPlanFile(QFileInfo(path).fileName());
}

} // namespace PlanCommands
