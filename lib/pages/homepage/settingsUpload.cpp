#include "pages/homepage/settingsUpload.h"

#include "pages/windowServices.h"
#include "providers/alarmProvider/alarmDisplay.h"
#include "providers/alarmProvider/alarmProvider.h"
#include "providers/modelRegistry.h"
#include "providers/serialPortProvider/serialPortProvider.h"
#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/dialogHost.h"
#include "widgets/dialogHost/messageDialog.h"
#include "widgets/planFiles/planBackups.h"
#include "widgets/sendFailure/sendFailure.h"

#include <QStringList>

namespace {

const SendFailureTexts kUploadFailure{
    "uploadFailedDialog", "Upload failed",
    "The altimeter did not get the settings. Your changes are still here, not on the device.",
    "Check that the altimeter is plugged in and switched on, then press Upload again. If it was "
    "unplugged, it will not answer on this connection until Ostrevan Classic is started again: "
    "note your alarms first."};

// The altitudes of the alarms after the device's last slot, in the table's units: "300 m".
QString alarmsBeyondDevice(ModelRegistry &models)
{
    auto &store = models.lookup<AlarmProvider>();
    const bool metric = !store.settings() || store.settings()->metricUnits;
    QStringList altitudes;
    const AlarmList &alarms = store.alarms();
    for (std::size_t i = SettingsImage::kSlotCount; i < alarms.size(); ++i)
        altitudes << QString("%1 %2")
                         .arg(AlarmDisplay::displayAltitude(alarms[i].altitude, metric))
                         .arg(metric ? "m" : "ft");
    return altitudes.join(", ");
}

void send(ModelRegistry &models, DialogHost &dialogs, const std::function<void()> &onSent)
{
    auto &store = models.lookup<AlarmProvider>();
    const ByteString message = store.createMessageFromSettings();
    const bool sent = sendShowingFailure(&dialogs, kUploadFailure, [&] {
        return models.lookup<SerialPortProvider>().uploadAlarms(message);
    });
    if (!sent)
        return;
    store.noteSent(message);
    if (onSent)
        onSent();
}

// What the device holds, as a backup; empty when it was saved (or the same was already
// there, or nothing was ever read), else the reason it was not.
QString backUpDevice(WindowServices &services)
{
    const auto device = services.models.lookup<AlarmProvider>().deviceSettings();
    if (!device)
        return QString();
    return PlanBackups(services.backupFolder).save(PlanFile::planOf(*device));
}

void askToUploadWithoutBackup(WindowServices &services, const QString &reason,
                              std::function<void()> onSent)
{
    auto question = std::make_unique<DialogFrame>("Upload without a backup?");
    question->setObjectName("noBackupDialog");
    addParagraph(*question, "No backup could be saved: " + reason + ".");
    addParagraph(*question, "If you upload anyway, what the altimeter holds now cannot be "
                            "restored from this computer.");
    DialogFrame *frame = question.get();
    question->addButton("Cancel", DialogFrame::ButtonKind::Plain, [frame] { frame->reject(); });
    question->addButton("Upload anyway", DialogFrame::ButtonKind::Emphasized,
                        [frame, &services, onSent = std::move(onSent)] {
                            frame->accept();
                            send(services.models, services.dialogs, onSent);
                        });
    services.dialogs.open(std::move(question));
}

void backUpThenSend(WindowServices &services, std::function<void()> onSent)
{
    const QString failure = backUpDevice(services);
    if (failure.isEmpty())
        send(services.models, services.dialogs, onSent);
    else
        askToUploadWithoutBackup(services, failure, std::move(onSent));
}

void askBeforeDropping(WindowServices &services, std::function<void()> onSent)
{
    ModelRegistry &models = services.models;
    const std::size_t beyond =
        models.lookup<AlarmProvider>().alarms().size() - SettingsImage::kSlotCount;
    auto question = std::make_unique<DialogFrame>("Upload the first 20 alarms?");
    question->setObjectName("tooManyAlarmsDialog");
    addParagraph(*question, QString("The altimeter has room for %1 alarms. %2 not be written: %3.")
                                .arg(SettingsImage::kSlotCount)
                                .arg(beyond == 1 ? QString("This one will")
                                                 : QString("These %1 will").arg(beyond))
                                .arg(alarmsBeyondDevice(models)));
    DialogFrame *frame = question.get();
    question->addButton("Cancel", DialogFrame::ButtonKind::Plain, [frame] { frame->reject(); });
    question->addButton("Upload the first 20", DialogFrame::ButtonKind::Emphasized,
                        [frame, &services, onSent = std::move(onSent)] {
                            // The host deletes the question later, not under this call.
                            frame->accept();
                            backUpThenSend(services, onSent);
                        });
    services.dialogs.open(std::move(question));
}

} // namespace

void uploadSettings(WindowServices &services, std::function<void()> onSent)
{
    if (services.models.lookup<AlarmProvider>().alarms().size() > SettingsImage::kSlotCount)
        askBeforeDropping(services, std::move(onSent));
    else
        backUpThenSend(services, std::move(onSent));
}
