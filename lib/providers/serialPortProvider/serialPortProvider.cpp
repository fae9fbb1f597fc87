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
#include <fcntl.h>
#include <sys/file.h>
#endif

namespace {

struct PortListFree
{
    SerialLibrary *library;
    void operator()(sp_port **list) const { library->freePortList(list); }
};

} // namespace

void SerialPortProvider::_logError(const SerialError &error)
{
    _errors << "serial error: " << error.what() << " (code " << error.code() << ")" << std::endl;
}

SerialPortProvider::SerialPortProvider(std::shared_ptr<SerialLibrary> library, std::ostream &log,
                                       std::ostream &errors)
    : _library(std::move(library))
    , _log(log)
    , _errors(errors)
{}

SerialPortProvider::~SerialPortProvider() = default;

bool SerialPortProvider::connectToDevice(ModelRegistry &context)
{
    return _reportingErrors([&] { return _connect(context); });
}

bool SerialPortProvider::connectToPort(const std::string &name, ModelRegistry &context)
{
    _attempts.clear();
    return _reportingErrors([&] { return _tryPort(name, context); });
}

// A port that fails is one of several that may be plugged in (a second copy of the program
// may hold another altimeter): the search goes on, and the port is named with its reason.
bool SerialPortProvider::_connect(ModelRegistry &context)
{
    _attempts.clear();
    for (const std::string &name : _listPortNames()) {
        try {
            if (_tryPort(name, context))
                return true;
        } catch (const SerialError &error) {
            _logError(error);
            _attempts.push_back(
                {name, error.what(), SerialError(error.what(), error.code(), name)});
        }
    }
    return false;
}

// An error on the way names the port, so that the user can be told which one failed.
bool SerialPortProvider::_tryPort(const std::string &name, ModelRegistry &context)
{
    ByteString image;
    std::string fault;
    try {
        std::unique_ptr<PortSession> port = _portByName(name);
        if (!port || !_isDevice(*port))
            return false;
        if (!_handleSerialPort(*port, context, image, &fault)) {
            _attempts.push_back({name, fault});
            return false;
        }
        _take(std::move(port), name);
    } catch (const SerialError &error) {
        throw SerialError(error.what(), error.code(), name);
    }
    _watch.forgetFailures();
    _state.connect(name, image);
    notifyListeners();
    return true;
}

// A port still held from before is let go rather than left locked; when it was this same
// port, the new record takes the lock over.
void SerialPortProvider::_take(std::unique_ptr<PortSession> port, const std::string &name)
{
    const bool samePort = _port && _port->name() == name;
    if (_port)
        _port->close();
    _port = std::move(port);
    if (samePort)
        _lock(*_port);
}

std::vector<std::string> SerialPortProvider::_listPortNames()
{
    _latestListing.reset();
    sp_port **list = nullptr;
    if (_check(_library->listPorts(&list)) < 0 || !list)
        return {};
    const std::unique_ptr<sp_port *, PortListFree> owned(list, PortListFree{_library.get()});
    std::vector<std::string> names;
    for (sp_port **entry = list; *entry; ++entry) {
        if (const char *name = _library->portName(*entry))
            names.emplace_back(name);
    }
    _latestListing = names;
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

bool SerialPortProvider::_handleSerialPort(PortSession &port, ModelRegistry &context,
                                           ByteString &image, std::string *fault)
{
    const SettingsReply reply = _openAndAsk(port);
    if (reply.holdsImage()) {
        // Handed over before the tag counts: the store keeps even a rejected reply.
        context.lookup<AlarmProvider>().updateReceivedMessage(reply.image);
        if (reply.tagValid) {
            image = reply.image;
            return true;
        }
    }
    if (fault)
        *fault = reply.fault();
    port.close();
    return false;
}

// Open, lock, configure and ask: the handshake up to what the reply holds. The port is left
// open; an error closes it before it goes on, or the port would stay locked for the next
// attempt.
SerialPortProvider::SettingsReply SerialPortProvider::_openAndAsk(PortSession &port)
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

// The port for this program alone. The programs the window starts (the browser for the
// upgrade page) must not inherit it: they would hold it, and its lock, after the window has
// ended, and libserialport opens it without close-on-exec. And it is locked as serial tools
// lock a port: an advisory lock on the open descriptor, which the kernel lets go with the
// descriptor, also when the program dies. (TIOCEXCL would be passed by root.) A port that did
// not open has no descriptor; its configuration then fails as it always did. The held port
// is already locked by this program.
void SerialPortProvider::_lock(PortSession &port)
{
#if defined(__unix__)
    int descriptor = -1;
    _check(_library->portHandle(port.record(), &descriptor));
    if (descriptor < 0)
        return;
    if (const int flags = ::fcntl(descriptor, F_GETFD); flags >= 0)
        ::fcntl(descriptor, F_SETFD, flags | FD_CLOEXEC);
    if (_port && _port.get() != &port && _port->name() == port.name())
        return;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return;
    const int code = errno == EWOULDBLOCK ? EBUSY : errno;
    throw SerialError(std::strerror(code), code);
#else
    (void)port;
#endif
}

// The read-settings command and its reply, split into image and tag when it is long enough to
// hold a tag and the header. The input is emptied first: a reply that came after an earlier
// read gave up must not be taken for this one.
SerialPortProvider::SettingsReply SerialPortProvider::_askForSettings(PortSession &port)
{
    _check(_library->flush(port.record(), kSerialInputBuffer));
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
    if (static_cast<std::size_t>(read) < kShortestReply)
        return SettingsReply{{}, false, read};
    const std::span<const std::uint8_t> reply(buffer.data(), static_cast<std::size_t>(read));
    const auto image = reply.first(reply.size() - SettingsImage::kTagLength);
    const auto receivedTag = reply.last(SettingsImage::kTagLength);
    return SettingsReply{ByteString(image.begin(), image.end()),
                         tagsEqual(receivedTag, computeMessageTag(image)), read};
}

// Why a reply was not taken: none came, it was too short, or its tag is wrong.
std::string SerialPortProvider::SettingsReply::fault() const
{
    if (count == 0)
        return CoreTexts::fill(OSTREVAN_TEXT("SerialPortProvider", "no reply within %1 ms"),
                               {std::to_string(kReplyTimeoutMs)});
    if (!holdsImage())
        return CoreTexts::fill(OSTREVAN_TEXT("SerialPortProvider",
                                             "a reply of %1 bytes, too short to hold the settings"),
                               {std::to_string(count)});
    if (!tagValid)
        return OSTREVAN_TEXT("SerialPortProvider", "the reply's tag is wrong");
    return {};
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
    // Every byte value must pass both ways: a new tty has software flow control on.
    _check(_library->setConfigXonXoff(config, kSerialXonXoffDisabled));
    _check(_library->setConfig(port.record(), config));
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

void SerialPortProvider::disconnect()
{
    if (_port) {
        _port->close();
        _port.reset();
    }
    _state.disconnect();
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
