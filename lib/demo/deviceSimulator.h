#pragma once

#include "providers/alarmProvider/settingsImage.h"
#include "siphash/messageTag.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A model of the altimeter's firmware, fed the bytes the tool writes and giving back the bytes
// the device would answer. It keeps a settings image, answers the read-settings command with
// the image and its tag, takes an upload of 157 bytes (keeping the image when the tag is
// right) and the 4 bytes of a trial alarm. Not thread-safe; the pty server locks around it.
class DeviceSimulator
{
public:
    enum class Behaviour {
        Normal,
        WrongTag,     // replies with a tag that is off by one bit
        Silent,       // never replies
        ShortReply,   // replies with 10 bytes
        GarbageReply, // replies with 157 bytes of noise
        LateReply,    // replies only after the tool's 200 ms window: the reply waits in the input
        StalledRead,  // the scripted seam's read fails as a stalled device would
        Vanished,     // the port is gone: every call on it fails
        FixedReply,   // answers the read command with `fixedReply`, whatever it is
        NotReading,   // reads nothing more from the port (pty server only)
    };

    struct Event
    {
        enum class Kind { ReadSettings, Upload, TrialAlarm, Unknown };
        Kind kind;
        ByteString data; // upload: the 157 bytes; trial alarm: its 4 bytes; unknown: the byte
        bool tagValid = false;
    };

    explicit DeviceSimulator(ByteString image = defaultImage(), TagKey key = buildTagKey());

    // Bytes written by the tool; returns what the device sends back (may be empty).
    ByteString receive(const ByteString &bytes);

    Behaviour behaviour = Behaviour::Normal;
    ByteString fixedReply; // the answer under Behaviour::FixedReply
    // Takes uploads and forgets them: it keeps the image it had, as a device whose write to
    // its memory failed.
    bool dropsUploads = false;

    const ByteString &image() const { return _image; }
    void setImage(ByteString image) { _image = std::move(image); }
    const std::vector<Event> &events() const { return _events; }
    // Everything the tool ever wrote, in order.
    const ByteString &received() const { return _received; }

    // The reply to the read-settings command as this device would give it now.
    ByteString settingsReply() const;

    // Serial 4660 (0x1234), firmware 01 AB 00 FF, metric, climb beeps off, Low, 321 jumps,
    // three alarms: 3000 m (tone 1, volume 200, 1500 ms), 1000 m (2, 128, 1250 ms) and
    // 2000 m (3, 255, 250 ms) in slots 0 to 2.
    static ByteString defaultImage();
    static ByteString image(int serialNumber, std::uint8_t flags, int jumpCount,
                            const std::vector<std::vector<int>> &alarms);

private:
    void _parse(ByteString &reply);
    std::size_t _pendingLength() const;

    ByteString _image;
    TagKey _key;
    ByteString _received;
    ByteString _pending; // an unfinished command and its data
    std::vector<Event> _events;
};

std::string toHexString(const ByteString &bytes);
