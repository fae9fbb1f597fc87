#pragma once

#include "cli/altimeterSession.h"
#include "cli/folderLocks.h"
#include "providers/alarmProvider/planChanges.h"
#include "providers/alarmProvider/planFile.h"
#include "providers/alarmProvider/settingsImage.h"

#include <filesystem>
#include <memory>
#include <string>

// The write of a plan to one altimeter, in two steps that may each run on a thread of its
// own (one after the other, never at once): prepare (the handshake and the preview), then
// write (the backup, the write, the read-back).
class AltimeterWrite
{
public:
    enum class Outcome {
        Failed,      // not connected, not backed up, or a write that failed
        Previewed,   // connected, its preview made, nothing written (yet)
        AlreadyHeld, // it holds this plan already: not written, no backup
        Checked,     // written, and the read-back holds what was sent
        Differs,     // every byte went out, and the read-back found other settings
        Unanswered,  // every byte went out, and the read-back got no answer
    };

    explicit AltimeterWrite(std::unique_ptr<AltimeterSession> session);

    void prepare(const AlarmPlan &plan);
    // The writes of one run share `folderLocks`: two altimeters may share a serial number, and
    // so a backup folder.
    void write(const AlarmPlan &plan, const std::filesystem::path &backupRoot,
               FolderLocks &folderLocks);

    // Another program held the port's lock at the handshake.
    bool heldElsewhere() const { return _session->heldElsewhere(); }
    // Nothing is written to this one: the run stops before its writes. The port is let go.
    void forgo(const std::string &reason);

    const std::string &portName() const { return _session->portName(); }
    const AltimeterSession &session() const { return *_session; }
    // What the altimeter held when it was connected; none when it did not answer.
    const std::optional<DeviceSettings> &device() const { return _session->device(); }
    Outcome outcome() const { return _outcome; }
    const std::string &reason() const { return _reason; }
    const PlanChanges &changes() const { return _changes; }
    // The serial number the plan was saved from (known once prepared).
    int plannedSerialNumber() const { return _plannedSerialNumber; }
    // Differs: what the altimeter holds against what was sent, as the window lists it.
    const std::vector<std::string> &differences() const { return _differences; }
    const std::filesystem::path &backup() const { return _backup; }
    // The settings went out whole (checked or not).
    bool written() const { return _written; }

private:
    std::string _backUp(const std::filesystem::path &backupRoot, FolderLocks &folderLocks);
    void _send(const ByteString &message);

    std::unique_ptr<AltimeterSession> _session;
    Outcome _outcome = Outcome::Failed;
    std::string _reason;
    PlanChanges _changes;
    int _plannedSerialNumber = 0;
    std::vector<std::string> _differences;
    std::filesystem::path _backup;
    bool _written = false;
};
