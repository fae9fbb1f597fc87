#include "providers/serialPortProvider/serialPortProvider.h"

#include "providers/alarmProvider/alarmProvider.h"
#include "siphash/messageTag.h"

#include <array>
#include <cstring>
#include <span>

namespace {

struct PortListFree
{
    SerialLibrary *library;
    void operator()(sp_port **list) const { library->freePortList(list); }
};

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
        // A port still held from before is let go rather than left locked.
        if (_port)
            _port->close();
        _port = std::move(port);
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
    return std::make_unique<PortSession>(*_library, record);
}

bool SerialPortProvider::_isDevice(const PortSession &port)
{
    const char *manufacturer = _library->usbManufacturer(port.record());
    return manufacturer && std::strcmp(manufacturer, kManufacturer) == 0;
}

bool SerialPortProvider::_handleSerialPort(PortSession &port, ModelRegistry &context)
{
    port.open();
    try {
        _configure(port);
        _check(_library->nonblockingWrite(port.record(), &kReadSettingsCommand, 1));
        if (_readAndCheckReply(port, context))
            return true;
    } catch (...) {
        // Closed before the error goes on, or the port would stay locked for the next attempt.
        port.close();
        throw;
    }
    port.close();
    return false;
}

bool SerialPortProvider::_readAndCheckReply(PortSession &port, ModelRegistry &context)
{
    std::array<std::uint8_t, kReplyCapacity> buffer{};
    const int count = _check(
        _library->blockingRead(port.record(), buffer.data(), buffer.size(), kReplyTimeoutMs));
    if (count < 0)
        throw SerialError(
            "the settings reply could not be read (result " + std::to_string(count) + ")", 0);
    // Too short to hold a tag and the header: no answer from this port, nothing to decode.
    if (static_cast<std::size_t>(count) < kShortestReply)
        return false;
    const std::span<const std::uint8_t> reply(buffer.data(), static_cast<std::size_t>(count));
    const auto image = reply.first(reply.size() - SettingsImage::kTagLength);
    const auto receivedTag = reply.last(SettingsImage::kTagLength);
    // Handed over before the tag is compared: the store keeps even a rejected reply.
    context.lookup<AlarmProvider>().updateReceivedMessage(ByteString(image.begin(), image.end()));
    return tagsEqual(receivedTag, computeMessageTag(image));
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
    return _sendCommand(kWriteSettingsCommand, message.data(), message.size());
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
    if (!_port)
        return {SendReport::Outcome::NotConnected};
    return _reportingErrors([&] {
        _configure(*_port);
        SendReport report;
        const auto note = [&report](int written, std::size_t given) {
            if (report.sent() && (written < 0 || static_cast<std::size_t>(written) < given))
                report = {SendReport::Outcome::CutShort, written, given};
        };
        note(_writeLogged(&command, 1), 1);
        note(_writeLogged(data, count), count);
        return report;
    });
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
