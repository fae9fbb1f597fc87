/*
 * Takes one altimeter through a plan write. prepare connects the session and works out what the
 * plan would change against what the altimeter reported; when nothing changes it stops at
 * AlreadyHeld and lets the port go. write acts only after a preview: it checks for an
 * interruption, saves a backup of what the altimeter held, applies the plan to the session's own
 * store, sends the message built from it and closes the port. _send turns the send report and its
 * read-back into the outcome, reason and differences callers read. forgo lets the port go without
 * writing.
 */
#include "cli/altimeterWrite.h"

#include "cli/cliSteps.h"
#include "cli/interruption.h"
#include "providers/alarmProvider/alarmProvider.h"
#include "providers/alarmProvider/planBackupStore.h"
#include "providers/alarmProvider/readBackDifferences.h"
#include "providers/coreTexts.h"
#include "providers/serialPortProvider/serialError.h"
#include "providers/serialPortProvider/serialPortProvider.h"

AltimeterWrite::AltimeterWrite(std::unique_ptr<AltimeterSession> session)
    : _session(std::move(session))
{}

void AltimeterWrite::prepare(const AlarmPlan &plan)
{
    // A failed handshake leaves the outcome at its initial Failed, with the session's reason.
    if (!_session->connect()) {
        _reason = _session->failure();
        return;
    }
    // In the plan's own units, whatever the altimeter's: a plan made in feet previews in feet.
    _changes = planChanges(plan, *_session->device(), plan.metricUnits);
    // Kept so callers can compare the plan's serial number with the one the altimeter reported.
    _plannedSerialNumber = plan.serialNumber;
    _outcome = Outcome::Previewed;
    // The image would be the one it holds: its own header, the same switches and alarms.
    if (_changes.none()) {
        _outcome = Outcome::AlreadyHeld;
        _reason = OSTREVAN_TEXT("AltimeterWrite", "already holds this plan; not written");
        _session->close();
    }
}

// The image is built in this altimeter's own store, filled from its own reply: its serial
// number, firmware ID and jump count, the plan's switches and alarms.
void AltimeterWrite::write(const AlarmPlan &plan, const std::filesystem::path &backupRoot,
                           FolderLocks &folderLocks)
{
    // Only a previewed write goes on. Failed and AlreadyHeld stop here, and so does a second call,
    // since the first leaves another outcome.
    if (_outcome != Outcome::Previewed)
        return;
    // Ctrl+C or SIGTERM came: no write starts after it (one in flight finishes).
    if (Interruption::requested()) {
        _reason = OSTREVAN_TEXT("AltimeterWrite",
                                "not written: the run was interrupted before its write");
        return;
    }
    // The backup comes before anything is sent; when it cannot be saved, nothing goes out and the
    // outcome is Failed.
    if (const std::string failure = _backUp(backupRoot, folderLocks); !failure.empty()) {
        _outcome = Outcome::Failed;
        _reason = CoreTexts::fill(OSTREVAN_TEXT("AltimeterWrite", "no backup could be saved, so "
                                                                  "nothing was written: %1"),
                                  {failure});
        return;
    }
    AlarmProvider &store = _session->store();
    // The plan is applied to a store that holds this altimeter's own reply, so the message keeps
    // its serial number, firmware ID and jump count.
    store.applyPlan(plan);
    _send(store.createMessageFromSettings());
    // The port is let go after the send whatever its outcome.
    _session->close();
}

void AltimeterWrite::forgo(const std::string &reason)
{
    // The outcome is left as it was; a previewed write stays Previewed with the given reason.
    _session->close();
    _reason = reason;
}

std::string AltimeterWrite::_backUp(const std::filesystem::path &backupRoot,
                                    FolderLocks &folderLocks)
{
    const DeviceSettings &device = *_session->device();
    // The lock is held through the save and the listing, so two altimeters sharing a serial number
    // do not interleave in one folder.
    const std::lock_guard lock(folderLocks.of(device.serialNumber));
    const PlanBackupStore backups(backupRoot);
    // What is saved is the altimeter's settings as connected, not the plan about to be written.
    if (std::string failure = backups.save(PlanFile::planOf(device)); !failure.empty())
        return failure;
    // The listing comes newest first, so the first entry is taken to be the backup just saved.
    const auto saved = backups.list(device.serialNumber);
    if (!saved.empty()) {
        _backup = saved.front().path;
        CliSteps::backedUp(portName(), _backup);
    }
    return {};
}

void AltimeterWrite::_send(const ByteString &message)
{
    // Set first, so every early return below leaves Failed.
    _outcome = Outcome::Failed;
    SendReport report;
    try {
        report = _session->connection().uploadAlarms(message);
    } catch (const SerialError &error) {
        _reason = error.what();
        return;
    }
    if (report.outcome == SendReport::Outcome::CutShort) {
        _reason = CoreTexts::fill(
            OSTREVAN_TEXT("AltimeterWrite", "only %1 of %2 bytes went out"),
            {std::to_string(std::max(report.written, 0)), std::to_string(report.given)});
        return;
    }
    // Away means the altimeter was unplugged; any other unsent outcome is reported as not
    // connected.
    if (!report.sent()) {
        _reason =
            report.outcome == SendReport::Outcome::Away
                ? OSTREVAN_TEXT("AltimeterWrite", "the altimeter was unplugged; nothing was sent")
                : OSTREVAN_TEXT("AltimeterWrite",
                                "the altimeter is not connected; nothing was sent");
        return;
    }
    // Set once the whole message went out, even when the read-back then differs or gets no answer.
    _written = true;
    CliSteps::sent(portName());
    const ReadBack readBack = report.readBack.value_or(ReadBack{});
    CliSteps::readBack(portName(), readBack);
    switch (readBack.outcome) {
    case ReadBack::Outcome::Equal:
        _outcome = Outcome::Checked;
        break;
    case ReadBack::Outcome::Different:
        _outcome = Outcome::Differs;
        _reason = OSTREVAN_TEXT("AltimeterWrite",
                                "the altimeter answered the check with other settings than were "
                                "sent");
        // Lists what the read-back image holds against the message that was sent.
        _differences = readBackDifferences(message, readBack.image);
        break;
    case ReadBack::Outcome::Unanswered:
        _outcome = Outcome::Unanswered;
        _reason = CoreTexts::fill(
            OSTREVAN_TEXT("AltimeterWrite", "the altimeter did not answer the check: %1"),
            {readBack.reason});
        break;
    }
}
