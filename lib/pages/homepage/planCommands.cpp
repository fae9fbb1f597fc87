/*
 * Runs the top bar's plan commands against the alarm store: save the current settings to a plan
 * file, open a plan file, or restore one of the device's backups. Each command does nothing while
 * the store has no settings. Opening and restoring both end in preview, which shows a dialog with
 * how the plan differs from the current settings and passes it a callback that applies the plan to
 * the store. Failures to read or write are reported in message dialogs rather than returned.
 */
#include "pages/homepage/planCommands.h"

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

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace PlanCommands {

namespace {

// The one format used for every time shown to the user, from backups and from file save stamps.
const QString kShownTime = "yyyy-MM-dd HH:mm:ss";

AlarmProvider &storeOf(WindowServices &services)
{
    return services.models.lookup<AlarmProvider>();
}

// Serial 1234 gives "<Documents>/altimeter-1234.<extension>". The home folder is used when the
// platform has no documents folder.
QString suggestedPath(int serialNumber)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QString("%1/altimeter-%2.%3").arg(folder).arg(serialNumber).arg(PlanFile::kExtension);
}

void save(WindowServices &services, const QString &path)
{
    const auto &settings = storeOf(services).settings();
    // An empty path means nothing was chosen. The settings are checked again because they may
    // change while the chooser is open.
    if (path.isEmpty() || !settings)
        return;
    // writePlanFile returns an empty string on success and a reason on failure.
    const QString failure = writePlanFile(path, PlanFile::planOf(*settings));
    if (failure.isEmpty())
        return;
    services.dialogs.open(makeMessageDialog(
        "planNotSavedDialog", "Plan not saved",
        {"The plan could not be saved to " + QDir::toNativeSeparators(path) + ".",
         "Reason: " + failure + ".", "A file that was there before is unchanged."},
        "OK"));
}

QString alarmCount(std::size_t count)
{
    // 1 gives "1 alarm", and 3 gives "3 alarms".
    return count == 1 ? QString("1 alarm") : QString("%1 alarms").arg(count);
}

QString backupRow(const PlanBackups::Backup &backup)
{
    return QString("%1, %2, %3")
        .arg(backup.saved.toLocalTime().toString(kShownTime), alarmCount(backup.plan.alarms.size()),
             backup.plan.metricUnits ? "metres" : "feet");
}

void showNoBackups(WindowServices &services, int serialNumber)
{
    services.dialogs.open(makeMessageDialog(
        "noBackupsDialog", "No backups yet",
        {QString("There is no backup of altimeter %1 yet. One is saved before every upload, in "
                 "%2.")
             .arg(serialNumber)
             .arg(QDir::toNativeSeparators(
                 PlanBackups(services.backupFolder).folderOf(serialNumber)))},
        "OK"));
}

} // namespace

void savePlan(WindowServices &services)
{
    const auto &settings = storeOf(services).settings();
    if (!settings)
        return;
    services.fileChooser.chooseToSave(services.dialogs.window(),
                                      suggestedPath(settings->serialNumber),
                                      [&services](const QString &path) { save(services, path); });
}

void openPlan(WindowServices &services)
{
    if (!storeOf(services).settings())
        return;
    services.fileChooser.chooseToOpen(services.dialogs.window(), [&services](const QString &path) {
        if (path.isEmpty())
            return;
        if (const auto plan = readShowingFailure(services, path))
            preview(services, *plan, fileSource(path, *plan));
    });
}

void restoreBackup(WindowServices &services)
{
    const auto &settings = storeOf(services).settings();
    if (!settings)
        return;
    const int serialNumber = settings->serialNumber;
    // The list is shared so that the dialog's callback can still reach it after this function
    // returns. Rows are built from it in the same order, so a row index picks the same backup.
    auto backups = std::make_shared<std::vector<PlanBackups::Backup>>(
        PlanBackups(services.backupFolder).list(serialNumber));
    if (backups->empty())
        return showNoBackups(services, serialNumber);
    QStringList rows;
    for (const PlanBackups::Backup &backup : *backups)
        rows << backupRow(backup);
    services.dialogs.open(makeBackupListDialog(serialNumber, rows, [&services, backups](int row) {
        // The row index is used as it arrives from the dialog.
        const PlanBackups::Backup &chosen = (*backups)[static_cast<std::size_t>(row)];
        preview(services, chosen.plan,
                "The backup of " + chosen.saved.toLocalTime().toString(kShownTime) + ".");
    }));
}

std::optional<AlarmPlan> readShowingFailure(WindowServices &services, const QString &path)
{
    PlanFileReading reading = readPlanFile(path);
    // A reading either has a plan, or has a failure text that the message dialog quotes.
    if (reading.plan)
        return std::move(reading.plan);
    services.dialogs.open(makeMessageDialog(
        "planNotOpenedDialog", "Plan not opened",
        {QFileInfo(path).fileName() + " could not be opened: " + reading.failure + ".",
         "Nothing in the window has changed."},
        "OK"));
    return std::nullopt;
}

void preview(WindowServices &services, const AlarmPlan &plan, const QString &source)
{
    AlarmProvider &store = storeOf(services);
    if (!store.settings())
        return;
    // The lambda copies the plan, so it stays valid until the user applies it. The store is held
    // by reference.
    services.dialogs.open(makePlanPreviewDialog(source, planChanges(plan, *store.settings()),
                                                [&store, plan] { store.applyPlan(plan); }));
}

QString fileSource(const QString &path, const AlarmPlan &plan)
{
    // The saved time is parsed from ISO text stored in the plan and shown in local time.
    const QDateTime saved =
        QDateTime::fromString(QString::fromStdString(plan.savedAt), Qt::ISODate);
    return QString("From %1, saved %2.")
        .arg(QFileInfo(path).fileName(), saved.toLocalTime().toString(kShownTime));
}

} // namespace PlanCommands
