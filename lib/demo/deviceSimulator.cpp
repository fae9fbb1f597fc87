/*
 * Simulates the altimeter's side of the serial link. receive buffers the tool's bytes and, once a
 * command is complete, _parse answers a read with settingsReply, records trial alarms, and checks
 * an upload's tag before taking its image. The behaviour field bends the read reply into the
 * faulty forms a test needs, and dropsUploads keeps the old image after a valid upload.
 */
#include "demo/deviceSimulator.h"

#include "providers/serialPortProvider/serialPortProvider.h"

#include <cstdio>

using namespace SettingsImage;

DeviceSimulator::DeviceSimulator(ByteString image, TagKey key)
    : _image(std::move(image))
    , _key(key)
{}

ByteString DeviceSimulator::defaultImage()
{
    return image(0x1234, kMetricUnitsBit, 321,
                 {{3000, 1, 200, 1500}, {1000, 2, 128, 1250}, {2000, 3, 255, 250}});
}

// Layout: serial (high, low), four fixed bytes, flags, jump count (high, low), then kSlotCount
// slots. Example: serial 0x1234 gives 0x12 0x34; 321 jumps gives 0x01 0x41; alarm {3000, 1, 200,
// 1500} gives 0x0B 0xB8, 1, 200, kSlotInUse, 0x05 0xDC.
ByteString DeviceSimulator::image(int serialNumber, std::uint8_t flags, int jumpCount,
                                  const std::vector<std::vector<int>> &alarms)
{
    ByteString bytes{static_cast<std::uint8_t>(serialNumber >> 8),
                     static_cast<std::uint8_t>(serialNumber),
                     0x01,
                     0xAB,
                     0x00,
                     0xFF,
                     flags,
                     static_cast<std::uint8_t>(jumpCount >> 8),
                     static_cast<std::uint8_t>(jumpCount)};
    // Slots beyond the given alarms are zero-filled, and alarms beyond kSlotCount are ignored.
    // Each alarm needs four values: altitude, tone, volume and duration.
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (slot >= alarms.size()) {
            bytes.insert(bytes.end(), kSlotLength, 0);
            continue;
        }
        const auto &a = alarms[slot];
        bytes.insert(bytes.end(),
                     {static_cast<std::uint8_t>(a[0] >> 8), static_cast<std::uint8_t>(a[0]),
                      static_cast<std::uint8_t>(a[1]), static_cast<std::uint8_t>(a[2]), kSlotInUse,
                      static_cast<std::uint8_t>(a[3] >> 8), static_cast<std::uint8_t>(a[3])});
    }
    return bytes;
}

ByteString DeviceSimulator::settingsReply() const
{
    switch (behaviour) {
    case Behaviour::Silent:
    case Behaviour::Vanished:
    case Behaviour::StalledRead:
        return {};
    case Behaviour::FixedReply:
        return fixedReply;
    case Behaviour::ShortReply:
        // The first ten bytes of the image, without a tag.
        return ByteString(_image.begin(), _image.begin() + 10);
    case Behaviour::GarbageReply: {
        ByteString noise(kTaggedLength);
        // A fixed pattern, so every call gives the same noise.
        for (std::size_t i = 0; i < noise.size(); ++i)
            noise[i] = static_cast<std::uint8_t>(i * 37 + 11);
        return noise;
    }
    default:
        break;
    }
    // Normal, WrongTag and every behaviour the switch does not name reach this point: the image
    // followed by its tag.
    ByteString reply = _image;
    MessageTag tag = computeMessageTag(_image, _key);
    if (behaviour == Behaviour::WrongTag)
        tag[7] ^= 0x01;
    reply.insert(reply.end(), tag.begin(), tag.end());
    return reply;
}

ByteString DeviceSimulator::receive(const ByteString &bytes)
{
    _received.insert(_received.end(), bytes.begin(), bytes.end());
    ByteString reply;
    // Each byte is fed into the parser on its own, so a command split across calls, or several
    // commands in one call, are handled alike; the replies are joined in order.
    for (const std::uint8_t byte : bytes) {
        _pending.push_back(byte);
        _parse(reply);
    }
    return reply;
}

// Called only after a byte was pushed, so _pending is never empty here. A command byte with no
// data, read-settings among them, completes at one byte.
std::size_t DeviceSimulator::_pendingLength() const
{
    switch (_pending.front()) {
    case SerialPortProvider::kTestAlarmCommand:
        return 1 + 4;
    case SerialPortProvider::kWriteSettingsCommand:
        return 1 + kTaggedLength;
    default:
        return 1;
    }
}

void DeviceSimulator::_parse(ByteString &reply)
{
    if (_pending.size() < _pendingLength())
        return;
    const std::uint8_t command = _pending.front();
    const ByteString data(_pending.begin() + 1, _pending.end());
    // Cleared before handling, so the next byte starts a new command.
    _pending.clear();
    switch (command) {
    case SerialPortProvider::kReadSettingsCommand: {
        _events.push_back({Event::Kind::ReadSettings, {}, false});
        const ByteString answer = settingsReply();
        reply.insert(reply.end(), answer.begin(), answer.end());
        break;
    }
    case SerialPortProvider::kTestAlarmCommand:
        _events.push_back({Event::Kind::TrialAlarm, data, false});
        break;
    case SerialPortProvider::kWriteSettingsCommand: {
        const std::span<const std::uint8_t> all(data);
        // The tag must match the one computed over the first kLength bytes; a bad tag is still
        // recorded as an event, with tagValid false.
        const bool valid =
            tagsEqual(all.last(kTagLength), computeMessageTag(all.first(kLength), _key));
        _events.push_back({Event::Kind::Upload, data, valid});
        // Only the first kLength bytes become the image; the tag is not kept.
        if (valid && !dropsUploads)
            _image.assign(data.begin(), data.begin() + kLength);
        break;
    }
    default:
        _events.push_back({Event::Kind::Unknown, {command}, false});
        break;
    }
}

// Two uppercase hex digits per byte, so {0x01, 0xAB} gives "01AB"; three chars leave room for the
// terminator.
std::string toHexString(const ByteString &bytes)
{
    std::string text;
    char digits[3];
    for (const std::uint8_t byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", byte);
        text += digits;
    }
    return text;
}
