#include "pages/homepage/planFiles/settingsUpload.h"

#include "pages/windowServices.h"
#include "providers/alarmProvider/alarmDisplay.h"
#include "providers/alarmProvider/alarmProvider.h"
#include "providers/alarmProvider/planChanges.h"
#include "providers/alarmProvider/readBackDifferences.h"
#include "providers/modelRegistry.h"
#include "providers/serialPortProvider/serialPortProvider.h"
#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/dialogHost.h"
#include "widgets/dialogHost/messageDialog.h"
#include "widgets/planFiles/planBackups.h"
#include "widgets/portError/portErrorDialog.h"
#include "widgets/sendFailure/sendFailure.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Made at each use, not once before main(): the texts come in the language loaded by then.
SendFailureTexts uploadFailure()
{
    return {"uploadFailedDialog", QCoreApplication::translate("SettingsUpload", "Upload failed"),
            QCoreApplication::translate("SettingsUpload",
                                        "The altimeter did not get the settings. Your changes are "
                                        "still here, not on the device."),
            QCoreApplication::translate(
                "SettingsUpload",
                "Check that the altimeter is plugged in and switched on, then press Upload again. "
                "If it was unplugged, plug it in again: the window reconnects by itself and keeps "
                "your changes.")};
}

// The altitudes of the alarms after the device's last slot, in the table's units: "300 m".
QString alarmsBeyondDevice(ModelRegistry &models)
{
    auto &store = models.lookup<AlarmProvider>();
    const bool metric = !store.settings() || store.settings()->metricUnits;
    QStringList altitudes;
    const AlarmList &alarms = store.alarms();
    for (std::size_t i = SettingsImage::kSlotCount; i < alarms.size(); ++i) {
        const auto altitude = AlarmDisplay::displayAltitude(alarms[i].altitude, metric);
        if (metric)
            //: An altitude in metres.
            altitudes << QCoreApplication::translate("SettingsUpload", "%1 m").arg(altitude);
        else
            //: An altitude in feet.
            altitudes << QCoreApplication::translate("SettingsUpload", "%1 ft").arg(altitude);
    }
    return altitudes.join(", ");
}

using OnSent = std::function<void(const ReadBack &)>;

// What the altimeter holds against what was sent, a line for each difference (the core's
// readBackDifferences, shared with ostrevan-cli).
QStringList differences(const ByteString &sent, const ByteString &held)
{
    QStringList lines;
    for (const std::string &line : readBackDifferences(sent, held))
        lines << QString::fromStdString(line);
    return lines;
}

void showMismatch(DialogHost &dialogs, const ByteString &sent, const ByteString &held)
{
    QStringList paragraphs{QCoreApplication::translate(
        "SettingsUpload", "The settings went out, but the altimeter answered the check with "
                          "others. Each line says what was sent, then what it holds:")};
    paragraphs << differences(sent, held)
               << QCoreApplication::translate(
                      "SettingsUpload", "Your changes are still here, not on the device. Press "
                                        "Upload again; if this comes back, the altimeter may "
                                        "need service.");
    dialogs.open(
        makeMessageDialog("mismatchDialog",
                          QCoreApplication::translate(
                              "SettingsUpload", "The altimeter does not hold the new settings"),
                          paragraphs));
}

// The connection stamps the message with the held altimeter's own fields; what went out is
// what the device holds when the read-back says so.
void send(ModelRegistry &models, DialogHost &dialogs, const OnSent &onSent)
{
    auto &store = models.lookup<AlarmProvider>();
    const ByteString message = store.createMessageFromSettings();
    const std::optional<SendReport> report = sendShowingFailure(&dialogs, uploadFailure(), [&] {
        return models.lookup<SerialPortProvider>().uploadAlarms(message);
    });
    if (!report || !report->sent())
        return;
    const ReadBack readBack = report->readBack.value_or(ReadBack{});
    if (readBack.outcome == ReadBack::Outcome::Equal)
        store.noteSent(report->message);
    else if (readBack.outcome == ReadBack::Outcome::Different)
        showMismatch(dialogs, report->message, readBack.image);
    if (onSent)
        onSent(readBack);
}

// What the altimeter about to be written holds, as last read from its own port (or seen there
// after an upload), saved as its backup in its own folder; empty when it was saved (or the
// same was already there), else the reason it was not.
QString backUpDevice(WindowServices &services)
{
    const ByteString &held = services.models.lookup<SerialPortProvider>().state().heldImage();
    if (held.size() < SettingsImage::kHeaderLength)
        return QString();
    return PlanBackups(services.backupFolder)
        .save(PlanFile::planOf(AlarmProvider::decodeImage(held)));
}

// Nothing is backed up or written while the altimeter is away, or while the one plugged in
// is not the window's and the question about it is open.
bool mayWrite(WindowServices &services)
{
    const ConnectionState &state = services.models.lookup<SerialPortProvider>().state();
    if (state.kind() == ConnectionState::Kind::Away) {
        services.dialogs.open(makeDisconnectedDialog());
        return false;
    }
    if (state.kind() != ConnectionState::Kind::HoldingOther)
        return true;
    services.dialogs.open(makeMessageDialog(
        "undecidedDialog", QCoreApplication::translate("SettingsUpload", "Not uploaded"),
        //: %1 is the serial number of the altimeter plugged in, %2 that of the one the
        //: window's settings are from.
        {QCoreApplication::translate(
             "SettingsUpload",
             "Altimeter %1 is plugged in, and the window's settings are from altimeter %2. "
             "Answer the question about altimeter %1 first: keep your changes for it, or show "
             "its settings.")
             .arg(state.heldSerialNumber())
             .arg(state.windowSerialNumber())}));
    return false;
}

void backUpThenSend(WindowServices &services, OnSent onSent);

// The question is about the altimeter held as it was asked: when another is held by the
// answer, its own backup is tried first.
void askToUploadWithoutBackup(WindowServices &services, const QString &reason, OnSent onSent)
{
    const std::uint64_t askedIn = services.models.lookup<SerialPortProvider>().state().generation();
    auto question = std::make_unique<DialogFrame>(
        QCoreApplication::translate("SettingsUpload", "Upload without a backup?"));
    question->setObjectName("noBackupDialog");
    //: %1 is why, starting in lower case ("cannot make the folder /home/ann/...: Permission
    //: denied").
    addParagraph(
        *question,
        QCoreApplication::translate("SettingsUpload", "No backup could be saved: %1.").arg(reason));
    addParagraph(*question, QCoreApplication::translate(
                                "SettingsUpload",
                                "If you upload anyway, what the altimeter holds now cannot be "
                                "restored from this computer."));
    DialogFrame *frame = question.get();
    question->addButton("cancelButton", QCoreApplication::translate("SettingsUpload", "Cancel"),
                        DialogFrame::ButtonKind::Plain, [frame] { frame->reject(); });
    question->addButton(
        "uploadanywayButton", QCoreApplication::translate("SettingsUpload", "Upload anyway"),
        DialogFrame::ButtonKind::Emphasized,
        [frame, &services, askedIn, onSent = std::move(onSent)] {
            frame->accept();
            if (services.models.lookup<SerialPortProvider>().state().generation() != askedIn)
                backUpThenSend(services, onSent);
            else if (mayWrite(services))
                send(services.models, services.dialogs, onSent);
        });
    services.dialogs.open(std::move(question));
}

void backUpThenSend(WindowServices &services, OnSent onSent)
{
    if (!mayWrite(services))
        return;
    const QString failure = backUpDevice(services);
    if (failure.isEmpty())
        send(services.models, services.dialogs, onSent);
    else
        askToUploadWithoutBackup(services, failure, std::move(onSent));
}

// The question's sentence, with %1 left for the slots and %2 for the altitudes. One alarm
// beyond the slots has a sentence of its own; more take the plural form.
QString roomLeft(int beyond)
{
    if (beyond == 1)
        //: %1 is the device's number of alarm slots (20), %2 the altitude of the one alarm
        //: beyond them ("300 m").
        return QCoreApplication::translate("SettingsUpload",
                                           "The altimeter has room for %1 alarms. This one will "
                                           "not be written: %2.");
    //: %n is how many alarms are beyond the device's slots (2 or more), %1 the number of
    //: slots (20), %2 their altitudes ("300 m, 200 m").
    return QCoreApplication::translate("SettingsUpload",
                                       "The altimeter has room for %1 alarms. These %n will not "
                                       "be written: %2.",
                                       nullptr, beyond);
}

void askBeforeDropping(WindowServices &services, OnSent onSent)
{
    ModelRegistry &models = services.models;
    const int beyond = static_cast<int>(models.lookup<AlarmProvider>().alarms().size() -
                                        SettingsImage::kSlotCount);
    auto question = std::make_unique<DialogFrame>(
        QCoreApplication::translate("SettingsUpload", "Upload the first 20 alarms?"));
    question->setObjectName("tooManyAlarmsDialog");
    addParagraph(*question, roomLeft(beyond).arg(QString::number(SettingsImage::kSlotCount),
                                                 alarmsBeyondDevice(models)));
    DialogFrame *frame = question.get();
    question->addButton("cancelButton", QCoreApplication::translate("SettingsUpload", "Cancel"),
                        DialogFrame::ButtonKind::Plain, [frame] { frame->reject(); });
    question->addButton("uploadthefirst20Button",
                        QCoreApplication::translate("SettingsUpload", "Upload the first 20"),
                        DialogFrame::ButtonKind::Emphasized,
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
    if (services.models.lookup<AlarmProvider>().alarms().size() > SettingsImage::kSlotCount)
        askBeforeDropping(services, std::move(onSent));
    else
        backUpThenSend(services, std::move(onSent));
}
