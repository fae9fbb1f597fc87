// The connection's device commands on the held port: the upload with its read-back, and the
// trial alarm. Each write is logged; the watching never lists during them.
#include "providers/alarmProvider/alarmProvider.h"
#include "providers/serialPortProvider/serialPortProvider.h"
#include "siphash/messageTag.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

// Set for as long as it lives: the writes of a command and the read-back after an upload.
class WritingFlag
{
public:
    explicit WritingFlag(bool &flag)
        : _flag(flag)
    {
        _flag = true;
    }
    WritingFlag(const WritingFlag &) = delete;
    WritingFlag &operator=(const WritingFlag &) = delete;
    ~WritingFlag() { _flag = false; }

private:
    bool &_flag;
};

// Two images hold the same settings when they encode alike: the header fields and the 20
// slots, as the unsent check compares them. Trailing bytes and flag bits that the window does
// not hold do not count.
bool sameSettings(const ByteString &a, const ByteString &b)
{
    return AlarmProvider::encodeMessage(AlarmProvider::decodeImage(a)) ==
           AlarmProvider::encodeMessage(AlarmProvider::decodeImage(b));
}

} // namespace

SendReport SerialPortProvider::uploadAlarms(const ByteString &message)
{
    if (_state.kind() == ConnectionState::Kind::HoldingOther)
        return {.outcome = SendReport::Outcome::Undecided};
    const ByteString stamped = _stamped(message);
    SendReport report = _sendCommand(kWriteSettingsCommand, stamped.data(), stamped.size());
    report.message = stamped;
    if (report.sent())
        report.readBack = _readBack(stamped);
    return report;
}

// The message with the held altimeter's own serial number, firmware id and jump count, and a
// tag made anew; as it was when nothing is held or it is too short to hold a header.
ByteString SerialPortProvider::_stamped(const ByteString &message) const
{
    const ByteString &held = _state.heldImage();
    constexpr std::size_t kFlagsOffset = 6;
    if (held.size() < SettingsImage::kHeaderLength ||
        message.size() < SettingsImage::kHeaderLength + SettingsImage::kTagLength)
        return message;
    ByteString stamped = message;
    for (std::size_t i = 0; i < SettingsImage::kHeaderLength; ++i) {
        if (i != kFlagsOffset)
            stamped[i] = held[i];
    }
    const std::span<const std::uint8_t> image(stamped.data(),
                                              stamped.size() - SettingsImage::kTagLength);
    const MessageTag tag = computeMessageTag(image);
    std::copy(tag.begin(), tag.end(), stamped.end() - SettingsImage::kTagLength);
    return stamped;
}

SendReport SerialPortProvider::testAlarm(std::int64_t tone, std::int64_t duration,
                                         std::int64_t volume)
{
    const auto durationBits = static_cast<std::uint64_t>(duration);
    const std::array<std::uint8_t, 4> data{
        static_cast<std::uint8_t>(static_cast<std::uint64_t>(tone) & 0xFF),
        static_cast<std::uint8_t>((durationBits >> 8) & 0xFF),
        static_cast<std::uint8_t>(durationBits & 0xFF),
        static_cast<std::uint8_t>(static_cast<std::uint64_t>(volume) & 0xFF)};
    return _sendCommand(kTestAlarmCommand, data.data(), data.size());
}

SendReport SerialPortProvider::_sendCommand(std::uint8_t command, const std::uint8_t *data,
                                            std::size_t count)
{
    if (isAway())
        return {.outcome = SendReport::Outcome::Away};
    if (!_port)
        return {.outcome = SendReport::Outcome::NotConnected};
    return _reportingErrors([&] {
        try {
            return _writeCommand(command, data, count);
        } catch (const SerialError &) {
            _goAwayIfUnlisted();
            throw;
        }
    });
}

// A command byte that did not go out whole is not followed by its data: the device would read
// the data as commands (0x31 to 0x33 occur inside images).
SendReport SerialPortProvider::_writeCommand(std::uint8_t command, const std::uint8_t *data,
                                             std::size_t count)
{
    const WritingFlag writing(_writing);
    _configure(*_port);
    if (const int written = _writeLogged(&command, 1); written < 1)
        return {.outcome = SendReport::Outcome::CutShort,
                .written = written,
                .given = 1,
                .dataWithheld = true};
    if (const int written = _writeLogged(data, count);
        written < 0 || static_cast<std::size_t>(written) < count)
        return {.outcome = SendReport::Outcome::CutShort, .written = written, .given = count};
    return {};
}

// As the handshake reads: the command, one read of up to 164 bytes within 200 ms, the tag.
// The settings are compared, not the bytes: what the device answered is what it holds now.
ReadBack SerialPortProvider::_readBack(const ByteString &message)
{
    SettingsReply reply;
    try {
        const WritingFlag writing(_writing);
        reply = _reportingErrors([&] { return _askForSettings(*_port); });
    } catch (const SerialError &error) {
        _goAwayIfUnlisted();
        return {.outcome = ReadBack::Outcome::Unanswered, .reason = error.what()};
    }
    if (!reply.holdsImage() || !reply.tagValid)
        return {.outcome = ReadBack::Outcome::Unanswered, .reason = reply.fault()};
    _state.reread(reply.image);
    if (message.size() < SettingsImage::kHeaderLength + SettingsImage::kTagLength)
        return {.outcome = ReadBack::Outcome::Different, .image = reply.image};
    const ByteString sent(message.begin(), message.end() - SettingsImage::kTagLength);
    if (sameSettings(reply.image, sent))
        return {.outcome = ReadBack::Outcome::Equal};
    return {.outcome = ReadBack::Outcome::Different, .image = reply.image};
}

int SerialPortProvider::_writeLogged(const std::uint8_t *bytes, std::size_t count)
{
    const int written =
        _check(_library->blockingWrite(_port->record(), bytes, count, kWriteTimeoutMs));
    _log << "bytes written: " << written << std::endl;
    return written;
}
