#pragma once

#include "providers/alarmProvider/alarm.h"
#include "providers/alarmProvider/planFile.h"
#include "providers/alarmProvider/settingsImage.h"
#include "providers/observableModel.h"

#include <cstdint>
#include <optional>

// The alarm store: the settings last decoded from the device, the alarm list the home screen
// shows and the selection. Every change builds a new DeviceSettings around the one shared list
// and notifies once. UI thread only.
class AlarmProvider : public ObservableModel
{
public:
    AlarmProvider();

    // The image the connection received, less its tag. Decodes it; notifies twice when it
    // decodes. The list is replaced: the selection is cleared and the list's generation grows. An
    // image shorter than the 9-byte header throws std::out_of_range after receivedMessage is stored
    // and before anything else changes.
    void updateReceivedMessage(const ByteString &image);
    void parseReceivedMessage();

    // The same altimeter read again after a reconnect (the image less its tag): the device's
    // own fields (serial number, firmware id, jump count) come from it, the switches, the
    // alarms and the selection stay as the window has them, and what the device holds is now
    // this image, so edits not sent before stay unsent. Notifies once. Before any settings it
    // is updateReceivedMessage. Throws std::out_of_range, changing nothing, for an image
    // shorter than the header.
    void takeDeviceFields(const ByteString &image);

    // The 149-byte image of `settings` followed by its tag; empty without settings.
    ByteString createMessageFromSettings() const;
    static ByteString encodeMessage(const DeviceSettings &settings);
    // An image (less its tag) decoded as the store decodes a reply, with an alarm list of its
    // own. Throws std::out_of_range for one shorter than the header.
    static DeviceSettings decodeImage(const ByteString &image);

    // The device holds what it was last read from or sent: a message that went out whole.
    void noteSent(const ByteString &message);
    // True when an upload now would send other bytes than the device was last read from or
    // sent. Encoded against encoded, so an edit undone by hand is no change, and bits or stale
    // slots of the device's own image that the encoder drops do not count either. A sort
    // counts: it reorders the slots.
    bool hasUnsentChanges() const;
    // What the device holds, as it was last read from it or sent to it (an alarm list of its
    // own); none before the first read.
    std::optional<DeviceSettings> deviceSettings() const;

    // Puts the plan's switches and its alarms, in the plan's order, into the current
    // settings; the device's own fields (serial number, firmware id, jump count) stay. The
    // selection is cleared. Notifies once. Does nothing before the first read.
    void applyPlan(const AlarmPlan &plan);
    // Puts back a plan the window held before, as applyPlan does, with its selection (none,
    // or a position in the plan's list): the way back and forth of the window's history.
    // Notifies once. Does nothing before the first read.
    void restorePlan(const AlarmPlan &plan, std::optional<std::size_t> selectedIndex);

    Alarm createNewAlarm() const;
    void addAlarm(const Alarm &alarm);
    void modifySelectedAlarm(const Alarm &alarm);
    void deleteSelectedAlarm();
    void selectAlarm(std::size_t index);

    void toggleUnits();
    void toggleClimbBeeps();
    void toggleHardDeckSpeed(bool high);

    const std::optional<ByteString> &receivedMessage() const { return _receivedMessage; }
    const std::optional<DeviceSettings> &settings() const { return _settings; }
    // Mutable on purpose: the home screen sorts this list in place, unnotified.
    AlarmList &alarms() { return *_alarms; }
    const AlarmList &alarms() const { return *_alarms; }
    std::optional<std::size_t> selectedIndex() const { return _selectedIndex; }
    // Grows each time the list is replaced by another (a read from the device, a plan
    // applied): a dialog opened on an alarm of the list can tell that it is gone.
    std::uint64_t listGeneration() const { return _listGeneration; }

private:
    bool _selectionInList() const;
    void _storeSettings(DeviceSettings settings);

    std::optional<ByteString> _receivedMessage;
    std::optional<DeviceSettings> _settings;
    std::shared_ptr<AlarmList> _alarms;
    std::optional<std::size_t> _selectedIndex;
    ByteString _deviceMessage; // the encoded form of what the device holds; empty: nothing read
    std::uint64_t _listGeneration = 0;
};
