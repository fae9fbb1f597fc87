/*
 * Carries out an upload from the alarm store to the altimeter as a chain of steps, each of which
 * may pause on a dialog and continue from its button. uploadSettings asks about alarms beyond the
 * device's slots, backUpThenSend saves what the device holds and asks before going on without that
 * backup, and send transmits the store's message and reads the answer. A failed send shows
 * kUploadFailure; a read-back that differs lists the differences. The callback is moved along the
 * chain and runs only once the message has gone out.
 */
#include "pages/homepage/settingsUpload.h"

#include "pages/windowServices.h"
#include "providers/alarmProvider/alarmDisplay.h"
#include "providers/alarmProvider/alarmProvider.h"
#include "providers/alarmProvider/planChanges.h"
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
    "unplugged, plug it in again: the window reconnects by itself and keeps your changes."};

// The altitudes of the alarms after the device's last slot, in the table's units: "300 m".
QString alarmsBeyondDevice(ModelRegistry &models)
{
    auto &store = models.lookup<AlarmProvider>();
    // Without settings read from the device, the altitudes are shown in metres.
    const bool metric = !store.settings() || store.settings()->metricUnits;
    QStringList altitudes;
    const AlarmList &alarms = store.alarms();
    // Starts at the first index past the device's slots; with no more alarms than slots, the loop
    // does nothing and the result is empty.
    for (std::size_t i = SettingsImage::kSlotCount; i < alarms.size(); ++i)
        altitudes << QString("%1 %2")
                         .arg(AlarmDisplay::displayAltitude(alarms[i].altitude, metric))
                         .arg(metric ? "m" : "ft");
    return altitudes.join(", ");
}

using OnSent = std::function<void(const ReadBack &)>;

// What the altimeter holds against what was sent, a line for each difference, in the window's
// units: a switch or an alarm "from" what was sent "to" what the device holds.
QStringList differences(const ByteString &sent, const ByteString &held)
{
    // The sent message is the image followed by a tag of kTagLength bytes; the tag is cut off so
    // that both sides decode as plain images.
    const ByteString sentImage(sent.begin(), sent.end() - SettingsImage::kTagLength);
    const PlanChanges changes = planChanges(PlanFile::planOf(AlarmProvider::decodeImage(held)),
                                            AlarmProvider::decodeImage(sentImage));
    QStringList lines;
    const auto add = [&lines](const std::vector<std::string> &rows, const QString &prefix) {
        for (const std::string &row : rows)
            lines << prefix + QString::fromStdString(row);
    };
    add(changes.switches, QString());
    add(changes.changed, QString());
    add(changes.removed, "Sent, not on the altimeter: ");
    add(changes.added, "On the altimeter, not sent: ");
    if (changes.reordered)
        lines << "The alarms are in another order.";
    // The first two bytes are read as a big-endian serial number: bytes 1 and 44 give 1 * 256 + 44
    // = 300.
    if (held.size() >= 2 && sentImage.size() >= 2 &&
        (held[0] != sentImage[0] || held[1] != sentImage[1]))
        lines << QString("Serial number: from %1 to %2")
                     .arg(sentImage[0] * 256 + sentImage[1])
                     .arg(held[0] * 256 + held[1]);
    // Bytes can differ without any decoded switch, alarm, order or serial changing; an empty list
    // would leave the dialog with nothing between its first and last paragraphs.
    if (lines.isEmpty())
        lines << "The difference is in bytes the window does not show.";
    return lines;
}

void showMismatch(DialogHost &dialogs, const ByteString &sent, const ByteString &held)
{
    auto dialog = std::make_unique<DialogFrame>("The altimeter does not hold the new settings");
    dialog->setObjectName("mismatchDialog");
    addParagraph(*dialog, "The settings went out, but the altimeter answered the check with "
                          "others. Each line says what was sent, then what it holds:");
    for (const QString &line : differences(sent, held))
        addParagraph(*dialog, line);
    addParagraph(*dialog, "Your changes are still here, not on the device. Press Upload again; if "
                          "this comes back, the altimeter may need service.");
    DialogFrame *frame = dialog.get();
    // The frame pointer stays valid for the button because the host owns the dialog after open.
    dialog->addButton("OK", DialogFrame::ButtonKind::Plain, [frame] { frame->reject(); });
    dialogs.open(std::move(dialog));
}

void send(ModelRegistry &models, DialogHost &dialogs, const OnSent &onSent)
{
    auto &store = models.lookup<AlarmProvider>();
    const ByteString message = store.createMessageFromSettings();
    // On failure sendShowingFailure shows the dialog itself, and the store is left as it was.
    const std::optional<SendReport> report = sendShowingFailure(&dialogs, kUploadFailure, [&] {
        return models.lookup<SerialPortProvider>().uploadAlarms(message);
    });
    // Neither a failed send nor one that stopped partway runs onSent.
    if (!report || !report->sent())
        return;
    // A report without a read-back is treated as a default ReadBack, which onSent still receives.
    const ReadBack readBack = report->readBack.value_or(ReadBack{});
    // Only a matching read-back makes the store take the message as the device's; a different one
    // shows the mismatch, and any other outcome does neither.
    if (readBack.outcome == ReadBack::Outcome::Equal)
        store.noteSent(message);
    else if (readBack.outcome == ReadBack::Outcome::Different)
        showMismatch(dialogs, message, readBack.image);
    if (onSent)
        onSent(readBack);
}

// What the device holds, as a backup; empty when it was saved (or the same was already
// there, or nothing was ever read), else the reason it was not.
QString backUpDevice(WindowServices &services)
{
    const auto device = services.models.lookup<AlarmProvider>().deviceSettings();
    if (!device)
        return QString();
    // Returns whatever PlanBackups::save returns, so its empty string for success passes straight
    // through to backUpThenSend.
    return PlanBackups(services.backupFolder).save(PlanFile::planOf(*device));
}

void askToUploadWithoutBackup(WindowServices &services, const QString &reason,
                              OnSent onSent)
{
    auto question = std::make_unique<DialogFrame>("Upload without a backup?");
    question->setObjectName("noBackupDialog");
    addParagraph(*question, "No backup could be saved: " + reason + ".");
    addParagraph(*question, "If you upload anyway, what the altimeter holds now cannot be "
                            "restored from this computer.");
    DialogFrame *frame = question.get();
    question->addButton("Cancel", DialogFrame::ButtonKind::Plain, [frame] { frame->reject(); });
    // The callback is moved into the button, so it runs only if Upload anyway is pressed; Cancel
    // drops it.
    question->addButton("Upload anyway", DialogFrame::ButtonKind::Emphasized,
                        [frame, &services, onSent = std::move(onSent)] {
                            frame->accept();
                            send(services.models, services.dialogs, onSent);
                        });
    services.dialogs.open(std::move(question));
}

void backUpThenSend(WindowServices &services, OnSent onSent)
{
    // The backup is taken before anything is sent, so a failed or mismatched upload still leaves
    // the earlier settings saved.
    const QString failure = backUpDevice(services);
    if (failure.isEmpty())
        send(services.models, services.dialogs, onSent);
    else
        askToUploadWithoutBackup(services, failure, std::move(onSent));
}

void askBeforeDropping(WindowServices &services, OnSent onSent)
{
    ModelRegistry &models = services.models;
    // Reached only when there are more alarms than slots, so this unsigned subtraction does not
    // wrap: 23 alarms leave 3, and the text reads "These 3 will".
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

void uploadSettings(WindowServices &services, OnSent onSent)
{
    // At exactly kSlotCount alarms nothing is dropped, so no question is asked.
    if (services.models.lookup<AlarmProvider>().alarms().size() > SettingsImage::kSlotCount)
        askBeforeDropping(services, std::move(onSent));
    else
        backUpThenSend(services, std::move(onSent));
}
