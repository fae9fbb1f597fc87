#include "providers/serialPortProvider/serialPortProvider.h"

#include "providers/alarmProvider/alarmProvider.h"
#include "providers/coreTexts.h"
#include "siphash/messageTag.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <span>
#if defined(__unix__)
#include <sys/file.h>
#endif

namespace {

struct PortListFree
{
    SerialLibrary *library;
    void operator()(sp_port **list) const { library->freePortList(list); }
};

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

bool contains(const std::vector<std::string> &names, const std::string &name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

int serialNumberOf(const ByteString &image)
{
    return image.size() < 2 ? -1 : image[0] * 256 + image[1];
}

} // namespace

SerialPortProvider::SerialPortProvider(std::shared_ptr<SerialLibrary> library, std::ostream &log,
                                       std::ostream &errors)
    : _library(std::move(library))
    , _log(log)
    , _errors(errors)
{}

SerialPortProvider::~SerialPortProvider() = default;

// Every public operation reports a serial error once on the error stream before it goes on.
template<class Operation> auto SerialPortProvider::_reportingErrors(Operation operation)
{
    try {
        return operation();
    } catch (const SerialError &error) {
        _errors << "serial error: " << error.what() << " (code " << error.code() << ")"
                << std::endl;
        throw;
    }
}

bool SerialPortProvider::connectToDevice(ModelRegistry &context)
{
    return _reportingErrors([&] { return _connect(context); });
}

bool SerialPortProvider::connectToPort(const std::string &name, ModelRegistry &context)
{
    return _reportingErrors([&] { return _tryPort(name, context); });
}

bool SerialPortProvider::_connect(ModelRegistry &context)
{
    for (const std::string &name : _listPortNames()) {
        if (_tryPort(name, context))
            return true;
    }
    return false;
}

// An error on the way names the port, so that the user can be told which one failed.
bool SerialPortProvider::_tryPort(const std::string &name, ModelRegistry &context)
{
    try {
        std::unique_ptr<PortSession> port = _portByName(name);
        if (!port || !_isDevice(*port) || !_handleSerialPort(*port, context))
            return false;
        // A port still held from before is let go rather than left locked; when it was this
        // same port, the new record takes the lock over.
        const bool samePort = _port && _port->name() == name;
        if (_port)
            _port->close();
        _port = std::move(port);
        _portName = name;
        _away = false;
        if (samePort)
            _lock(*_port);
    } catch (const SerialError &error) {
        throw SerialError(error.what(), error.code(), name);
    }
    notifyListeners();
    return true;
}

std::vector<std::string> SerialPortProvider::_listPortNames()
{
    sp_port **list = nullptr;
    if (_check(_library->listPorts(&list)) < 0 || !list)
        return {};
    const std::unique_ptr<sp_port *, PortListFree> owned(list, PortListFree{_library.get()});
    std::vector<std::string> names;
    for (sp_port **entry = list; *entry; ++entry) {
        if (const char *name = _library->portName(*entry))
            names.emplace_back(name);
    }
    return names;
}

std::unique_ptr<PortSession> SerialPortProvider::_portByName(const std::string &name)
{
    sp_port *record = nullptr;
    _check(_library->portByName(name.c_str(), &record));
    if (!record)
        return nullptr;
    return std::make_unique<PortSession>(*_library, record, name);
}

bool SerialPortProvider::_isDevice(const PortSession &port)
{
    const char *manufacturer = _library->usbManufacturer(port.record());
    return manufacturer && std::strcmp(manufacturer, kManufacturer) == 0;
}

bool SerialPortProvider::_handleSerialPort(PortSession &port, ModelRegistry &context)
{
    const std::optional<SettingsReply> reply = _openAndAsk(port);
    if (reply) {
        // Handed over before the tag counts: the store keeps even a rejected reply.
        context.lookup<AlarmProvider>().updateReceivedMessage(reply->image);
        if (reply->tagValid)
            return true;
    }
    port.close();
    return false;
}

// Open, lock, configure and ask: the handshake up to what the reply holds. The port is left
// open; an error closes it before it goes on, or the port would stay locked for the next
// attempt.
std::optional<SerialPortProvider::SettingsReply> SerialPortProvider::_openAndAsk(PortSession &port)
{
    port.open();
    try {
        _lock(port);
        _configure(port);
        return _askForSettings(port);
    } catch (...) {
        port.close();
        throw;
    }
}

// The port for this program alone, as serial tools take it: an advisory lock on the open
// descriptor, which the kernel lets go with the descriptor, also when the program dies.
// (TIOCEXCL would be passed by root.) A port that did not open has no descriptor; its
// configuration then fails as it always did. The held port is already ours.
void SerialPortProvider::_lock(PortSession &port)
{
#if defined(__unix__)
    if (_port && _port.get() != &port && _port->name() == port.name())
        return;
    int descriptor = -1;
    _check(_library->portHandle(port.record(), &descriptor));
    if (descriptor < 0 || ::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return;
    const int code = errno == EWOULDBLOCK ? EBUSY : errno;
    throw SerialError(std::strerror(code), code);
#else
    (void)port;
#endif
}

// The read-settings command and its reply: the reply split into image and tag, or nothing
// when it is too short to hold a tag and the header. `count` gets the bytes read.
std::optional<SerialPortProvider::SettingsReply>
SerialPortProvider::_askForSettings(PortSession &port, int *count)
{
    _check(_library->nonblockingWrite(port.record(), &kReadSettingsCommand, 1));
    std::array<std::uint8_t, kReplyCapacity> buffer{};
    const int read = _check(
        _library->blockingRead(port.record(), buffer.data(), buffer.size(), kReplyTimeoutMs));
    if (read < 0)
        throw SerialError(
            CoreTexts::fill(OSTREVAN_TEXT("SerialPortProvider",
                                          "the settings reply could not be read (result %1)"),
                            {std::to_string(read)}),
            0);
    if (count)
        *count = read;
    if (static_cast<std::size_t>(read) < kShortestReply)
        return std::nullopt;
    const std::span<const std::uint8_t> reply(buffer.data(), static_cast<std::size_t>(read));
    const auto image = reply.first(reply.size() - SettingsImage::kTagLength);
    const auto receivedTag = reply.last(SettingsImage::kTagLength);
    return SettingsReply{ByteString(image.begin(), image.end()),
                         tagsEqual(receivedTag, computeMessageTag(image))};
}

void SerialPortProvider::_configure(PortSession &port)
{
    if (!port.hasConfig()) {
        sp_port_config *config = nullptr;
        _check(_library->newConfig(&config));
        port.adoptConfig(config);
        _check(_library->getConfig(port.record(), config));
    }
    sp_port_config *config = port.config();
    _check(_library->setConfigBaudrate(config, kBaudRate));
    _check(_library->setConfig(port.record(), config));
    _check(_library->setConfigBits(config, kDataBits));
    _check(_library->setConfigStopbits(config, kStopBits));
    _check(_library->setConfig(port.record(), config));
}

SendReport SerialPortProvider::uploadAlarms(const ByteString &message)
{
    SendReport report = _sendCommand(kWriteSettingsCommand, message.data(), message.size());
    if (report.sent())
        report.readBack = _readBack(message);
    return report;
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
    if (_away)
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
        return {.outcome = SendReport::Outcome::CutShort, .written = written, .given = 1,
                .dataWithheld = true};
    if (const int written = _writeLogged(data, count);
        written < 0 || static_cast<std::size_t>(written) < count)
        return {.outcome = SendReport::Outcome::CutShort, .written = written, .given = count};
    return {};
}

// As the handshake reads: the command, one read of up to 164 bytes within 200 ms, the tag.
ReadBack SerialPortProvider::_readBack(const ByteString &message)
{
    int count = 0;
    std::optional<SettingsReply> reply;
    try {
        const WritingFlag writing(_writing);
        reply = _reportingErrors([&] { return _askForSettings(*_port, &count); });
    } catch (const SerialError &error) {
        _goAwayIfUnlisted();
        return {.outcome = ReadBack::Outcome::Unanswered, .reason = error.what()};
    }
    if (!reply && count == 0)
        return {.outcome = ReadBack::Outcome::Unanswered,
                .reason = CoreTexts::fill(OSTREVAN_TEXT("SerialPortProvider", "no reply within %1 ms"),
                                          {std::to_string(kReplyTimeoutMs)})};
    if (!reply)
        return {.outcome = ReadBack::Outcome::Unanswered,
                .reason = CoreTexts::fill(
                    OSTREVAN_TEXT("SerialPortProvider",
                                  "a reply of %1 bytes, too short to hold the settings"),
                    {std::to_string(count)})};
    if (!reply->tagValid)
        return {.outcome = ReadBack::Outcome::Unanswered,
                .reason = OSTREVAN_TEXT("SerialPortProvider", "the reply's tag is wrong")};
    const std::size_t imageLength = message.size() >= SettingsImage::kTagLength
                                        ? message.size() - SettingsImage::kTagLength
                                        : message.size();
    if (reply->image == ByteString(message.begin(), message.begin() + imageLength))
        return {.outcome = ReadBack::Outcome::Equal};
    return {.outcome = ReadBack::Outcome::Different, .image = reply->image};
}

WatchReport SerialPortProvider::watch(ModelRegistry &context,
                                      const std::function<void()> &beforeHandshake)
{
    if (_writing || (!_port && !_away))
        return {};
    try {
        return _reportingErrors([&]() -> WatchReport {
            if (!_port)
                return _lookForReturn(context, false, beforeHandshake);
            const std::vector<std::string> names = _listPortNames();
            if (contains(names, _portName)) {
                _lastListing = names;
                return {};
            }
            // The listing before this one stays the last: a port that appeared in this one
            // (the altimeter back under another name) is a newcomer at the next look.
            _goAway();
            return {.change = WatchReport::Change::Vanished, .portName = _portName};
        });
    } catch (const SerialError &error) {
        return {.change = WatchReport::Change::Failed, .portName = error.portName(), .error = error};
    }
}

WatchReport SerialPortProvider::reconnect(ModelRegistry &context)
{
    if (!_away)
        return {};
    try {
        return _reportingErrors([&] { return _lookForReturn(context, true, {}); });
    } catch (const SerialError &error) {
        return {.change = WatchReport::Change::Failed, .portName = error.portName(), .error = error};
    }
}

WatchReport SerialPortProvider::_lookForReturn(ModelRegistry &context, bool everyPort,
                                               const std::function<void()> &beforeHandshake)
{
    const std::vector<std::string> names = _listPortNames();
    std::vector<std::string> candidates;
    for (const std::string &name : names) {
        if (everyPort || !contains(_lastListing, name))
            candidates.push_back(name);
    }
    _lastListing = names;
    for (const std::string &name : candidates) {
        if (WatchReport report = _tryReturning(name, context, beforeHandshake);
            report.change != WatchReport::Change::None)
            return report;
    }
    return {};
}

WatchReport SerialPortProvider::_tryReturning(const std::string &name, ModelRegistry &context,
                                              const std::function<void()> &beforeHandshake)
{
    try {
        std::unique_ptr<PortSession> port = _portByName(name);
        if (!port || !_isDevice(*port))
            return {};
        if (beforeHandshake)
            beforeHandshake();
        const std::optional<SettingsReply> reply = _openAndAsk(*port);
        if (!reply || !reply->tagValid) {
            port->close();
            return {};
        }
        return _hold(std::move(port), name, reply->image, context);
    } catch (const SerialError &error) {
        throw SerialError(error.what(), error.code(), name);
    }
}

// The altimeter of the window's settings takes its own fields into the store; another one
// waits for the user's answer.
WatchReport SerialPortProvider::_hold(std::unique_ptr<PortSession> port, const std::string &name,
                                      const ByteString &image, ModelRegistry &context)
{
    auto &store = context.lookup<AlarmProvider>();
    const bool same = store.settings() && serialNumberOf(image) == store.settings()->serialNumber;
    _port = std::move(port);
    _portName = name;
    _away = false;
    if (same)
        store.takeDeviceFields(image);
    notifyListeners();
    if (same)
        return {.change = WatchReport::Change::Returned, .portName = name};
    return {.change = WatchReport::Change::ReturnedOther, .portName = name, .image = image};
}

// After a failed write or read: when the port is no longer listed, it is gone. A listing that
// fails too says nothing, and the first error is the one that goes on.
void SerialPortProvider::_goAwayIfUnlisted()
{
    if (!_port)
        return;
    try {
        if (!contains(_listPortNames(), _portName))
            _goAway();
    } catch (const SerialError &) {
    }
}

void SerialPortProvider::_goAway()
{
    _port->close();
    _port.reset();
    _away = true;
    notifyListeners();
}

std::string SerialPortProvider::findDevicePort()
{
    try {
        for (const std::string &name : _listPortNames()) {
            const std::unique_ptr<PortSession> port = _portByName(name);
            if (port && _isDevice(*port))
                return name;
        }
    } catch (const SerialError &) {
        // Only a line on the connect screen: Connect says what is wrong.
    }
    return {};
}

int SerialPortProvider::_writeLogged(const std::uint8_t *bytes, std::size_t count)
{
    const int written =
        _check(_library->blockingWrite(_port->record(), bytes, count, kWriteTimeoutMs));
    _log << "bytes written: " << written << std::endl;
    return written;
}

void SerialPortProvider::disconnect()
{
    if (_port) {
        _port->close();
        _port.reset();
    }
    _away = false;
    notifyListeners();
}

void SerialPortProvider::dispose()
{
    disconnect();
    ObservableModel::dispose();
}

int SerialPortProvider::_check(int result)
{
    if (result >= 0)
        return result;
    const int code = _library->lastErrorCode();
    if (code == 0)
        return result;
    char *message = _library->lastErrorMessage();
    const std::string text = message ? message : "";
    _library->freeErrorMessage(message);
    throw SerialError(text, code);
}
