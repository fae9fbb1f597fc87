/*
 * Holds the altimeter's settings and alarm list and converts them to and from the settings image:
 * a 9-byte header, fixed 7-byte slots and a message tag computed over both. _settings is a record
 * replaced on each change, and it holds the one shared list _alarms, which the edit methods change
 * in place. _deviceMessage encodes what the device is known to hold; it is set from a received
 * image or by noteSent(). hasUnsentChanges() compares the current encoding against it, and each
 * public change ends by notifying listeners.
 */
#include "providers/alarmProvider/alarmProvider.h"

#include "siphash/messageTag.h"

#include <algorithm>
#include <stdexcept>

using namespace SettingsImage;

namespace {

int readWord(const ByteString &bytes, std::size_t offset)
{
    // Big-endian: bytes 0x12, 0x34 give 0x1234, which is 4660.
    return bytes[offset] * 256 + bytes[offset + 1];
}

void appendWord(ByteString &bytes, int value)
{
    // Only the low 16 bits are kept: 70000 is written as 0x11, 0x70 and reads back as 4464, and -1
    // reads back as 65535.
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

void appendByte(ByteString &bytes, int value)
{
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

DeviceSettings decodeHeader(const ByteString &image)
{
    // Header bytes: serial 0-1, firmware id 2-5, flags 6, jump count 7-8. An image too short for
    // them throws instead of being read past its end.
    if (image.size() < kHeaderLength)
        throw std::out_of_range("settings image of " + std::to_string(image.size()) +
                                " bytes is shorter than its 9-byte header");
    DeviceSettings settings;
    settings.serialNumber = readWord(image, 0);
    std::copy_n(image.begin() + 2, settings.firmwareId.size(), settings.firmwareId.begin());
    const std::uint8_t flags = image[6];
    settings.metricUnits = flags & kMetricUnitsBit;
    settings.climbBeeps = flags & kClimbBeepsBit;
    settings.hardDeckSpeedHigh = flags & kHardDeckSpeedHighBit;
    settings.jumpCount = readWord(image, 7);
    return settings;
}

// Only slots whose 7 bytes are all present are read; the first incomplete one ends the list.
AlarmList decodeSlots(const ByteString &image)
{
    AlarmList alarms;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        const std::size_t base = kHeaderLength + kSlotLength * slot;
        if (base + kSlotLength > image.size())
            break;
        // A slot not marked in use is skipped without ending the list, so used slots after a free
        // one are still read.
        if (image[base + 4] != kSlotInUse)
            continue;
        // Slot bytes: altitude 0-1, tone 2, volume 3, in-use mark 4, duration 5-6.
        alarms.push_back(Alarm{readWord(image, base), image[base + 2], image[base + 3],
                               readWord(image, base + 5)});
    }
    return alarms;
}

void encodeHeader(ByteString &image, const DeviceSettings &settings)
{
    appendWord(image, settings.serialNumber);
    image.insert(image.end(), settings.firmwareId.begin(), settings.firmwareId.end());
    image.push_back(static_cast<std::uint8_t>(
        (settings.metricUnits ? kMetricUnitsBit : 0) | (settings.climbBeeps ? kClimbBeepsBit : 0) |
        (settings.hardDeckSpeedHigh ? kHardDeckSpeedHighBit : 0)));
    appendWord(image, settings.jumpCount);
}

void encodeSlot(ByteString &image, const Alarm &alarm)
{
    appendWord(image, alarm.altitude);
    appendByte(image, alarm.tone);
    appendByte(image, alarm.volume);
    image.push_back(kSlotInUse);
    appendWord(image, alarm.duration);
}

} // namespace

AlarmProvider::AlarmProvider()
    : _alarms(std::make_shared<AlarmList>())
{}

void AlarmProvider::updateReceivedMessage(const ByteString &image)
{
    _receivedMessage = image;
    parseReceivedMessage();
    notifyListeners();
}

void AlarmProvider::parseReceivedMessage()
{
    if (!_receivedMessage)
        return;
    DeviceSettings settings = decodeHeader(*_receivedMessage);
    // A new list object rather than the old one refilled, so records handed out earlier keep their
    // list. The selection is cleared and the generation count raised, since old indexes no longer
    // name the same alarms.
    _alarms = std::make_shared<AlarmList>(decodeSlots(*_receivedMessage));
    _selectedIndex.reset();
    ++_listGeneration;
    settings.alarms = _alarms;
    _settings = std::move(settings);
    // The baseline is the decoded settings encoded again, not the raw image, so hasUnsentChanges()
    // is false right after a receive even where the image's free slots or tag differ from what
    // encoding writes.
    _deviceMessage = createMessageFromSettings();
    notifyListeners();
}

DeviceSettings AlarmProvider::decodeImage(const ByteString &image)
{
    DeviceSettings settings = decodeHeader(image);
    settings.alarms = std::make_shared<AlarmList>(decodeSlots(image));
    return settings;
}

void AlarmProvider::takeDeviceFields(const ByteString &image)
{
    // With nothing held yet, the image is taken whole.
    if (!_settings) {
        updateReceivedMessage(image);
        return;
    }
    const DeviceSettings device = decodeImage(image);
    _receivedMessage = image;
    // Only serial number, firmware id and jump count come from the device. The user's flags and
    // alarms stay, while the baseline becomes the device's own contents, so edits not yet sent
    // still count as unsent.
    _deviceMessage = encodeMessage(device);
    DeviceSettings next = *_settings;
    next.serialNumber = device.serialNumber;
    next.firmwareId = device.firmwareId;
    next.jumpCount = device.jumpCount;
    _storeSettings(std::move(next));
    notifyListeners();
}

void AlarmProvider::noteSent(const ByteString &message)
{
    // The sent message becomes the baseline for hasUnsentChanges().
    _deviceMessage = message;
}

bool AlarmProvider::hasUnsentChanges() const
{
    return createMessageFromSettings() != _deviceMessage;
}

std::optional<DeviceSettings> AlarmProvider::deviceSettings() const
{
    // Empty before any image arrives, so there is nothing to decode.
    if (_deviceMessage.empty())
        return std::nullopt;
    DeviceSettings settings = decodeHeader(_deviceMessage);
    settings.alarms = std::make_shared<AlarmList>(decodeSlots(_deviceMessage));
    return settings;
}

void AlarmProvider::applyPlan(const AlarmPlan &plan)
{
    restorePlan(plan, std::nullopt);
}

void AlarmProvider::restorePlan(const AlarmPlan &plan, std::optional<std::size_t> selectedIndex)
{
    // A plan needs settings to land in; without them it is dropped.
    if (!_settings)
        return;
    DeviceSettings next = *_settings;
    next.metricUnits = plan.metricUnits;
    next.climbBeeps = plan.climbBeeps;
    next.hardDeckSpeedHigh = plan.hardDeckSpeedHigh;
    *_alarms = plan.alarms;
    _selectedIndex = selectedIndex;
    ++_listGeneration;
    _storeSettings(std::move(next));
    notifyListeners();
}

ByteString AlarmProvider::createMessageFromSettings() const
{
    if (!_settings)
        return {};
    return encodeMessage(*_settings);
}

ByteString AlarmProvider::encodeMessage(const DeviceSettings &settings)
{
    ByteString message;
    message.reserve(kTaggedLength);
    encodeHeader(message, settings);
    const AlarmList &alarms = *settings.alarms;
    // Exactly kSlotCount slots are written: alarms past that count are left out, and slots with no
    // alarm are filled with zero bytes.
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (slot < alarms.size())
            encodeSlot(message, alarms[slot]);
        else
            message.insert(message.end(), kSlotLength, 0);
    }
    // The tag is computed over header and slots and appended after them.
    const MessageTag tag = computeMessageTag(message);
    message.insert(message.end(), tag.begin(), tag.end());
    return message;
}

Alarm AlarmProvider::createNewAlarm() const
{
    // A new alarm: 0 m, tone 0, volume 128, 1000 ms.
    return Alarm{0, 0, 128, 1000};
}

void AlarmProvider::addAlarm(const Alarm &alarm)
{
    _alarms->push_back(alarm);
    // The added alarm becomes the selection. Without settings the list still grows, but no record
    // is stored.
    _selectedIndex = _alarms->size() - 1;
    if (_settings)
        _storeSettings(*_settings);
    notifyListeners();
}

void AlarmProvider::modifySelectedAlarm(const Alarm &alarm)
{
    // The edit goes to the selected position, then the list is sorted highest altitude first. The
    // selection keeps its position, not its alarm: with 3000, 2000, 1000 and index 2 changed to
    // 2500, the list becomes 3000, 2500, 2000 and index 2 holds 2000.
    if (!_selectionInList())
        return;
    (*_alarms)[*_selectedIndex] = alarm;
    // Stable, so alarms of equal altitude keep the order they had.
    std::stable_sort(_alarms->begin(), _alarms->end(),
                     [](const Alarm &a, const Alarm &b) { return a.altitude > b.altitude; });
    // Storing a copy again hands listeners a new record around the same list.
    if (_settings)
        _storeSettings(*_settings);
    notifyListeners();
}

void AlarmProvider::deleteSelectedAlarm()
{
    // Unlike addAlarm and modifySelectedAlarm, deleting needs settings.
    if (!_settings || !_selectionInList())
        return;
    _alarms->erase(_alarms->begin() + static_cast<std::ptrdiff_t>(*_selectedIndex));
    _storeSettings(*_settings);
    // The selection is cleared rather than moved to a neighbouring alarm.
    _selectedIndex.reset();
    notifyListeners();
}

void AlarmProvider::selectAlarm(std::size_t index)
{
    // No range check: an index past the list counts as no selection in _selectionInList() and in
    // the table's check state.
    _selectedIndex = index;
    notifyListeners();
}

void AlarmProvider::toggleUnits()
{
    if (!_settings)
        return;
    DeviceSettings next = *_settings;
    next.metricUnits = !next.metricUnits;
    _storeSettings(std::move(next));
    notifyListeners();
}

void AlarmProvider::toggleClimbBeeps()
{
    if (!_settings)
        return;
    DeviceSettings next = *_settings;
    next.climbBeeps = !next.climbBeeps;
    _storeSettings(std::move(next));
    notifyListeners();
}

void AlarmProvider::toggleHardDeckSpeed(bool high)
{
    if (!_settings)
        return;
    DeviceSettings next = *_settings;
    next.hardDeckSpeedHigh = high;
    _storeSettings(std::move(next));
    notifyListeners();
}

bool AlarmProvider::_selectionInList() const
{
    return _selectedIndex && *_selectedIndex < _alarms->size();
}

// Copy-on-change: a new record with every field carried over and the shared list inside it.
void AlarmProvider::_storeSettings(DeviceSettings settings)
{
    // The shared list is put into each stored record, so _settings->alarms names the list the
    // edits change.
    settings.alarms = _alarms;
    _settings = std::move(settings);
}
