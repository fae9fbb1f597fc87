#pragma once

#include "providers/alarmProvider/settingsImage.h"
#include "providers/modelRegistry.h"
#include "providers/observableModel.h"
#include "providers/serialPortProvider/portSession.h"
#include "providers/serialPortProvider/serialError.h"
#include "providers/serialPortProvider/serialLibrary.h"

#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the settings read after an upload showed. Equal: the device holds the image that was
// sent. Different: it answered, with a right tag, other settings (`image`, less its tag).
// Unanswered: no reply, one too short, a wrong tag or a failed read (`reason` says which).
struct ReadBack
{
    enum class Outcome { Equal, Different, Unanswered };

    Outcome outcome = Outcome::Unanswered;
    ByteString image{};
    std::string reason{};
};

// What became of a command and its data on the port. CutShort: a write took fewer bytes than
// it was given (cut short by the write time-out, or failed without an error code); the count it
// returned and the count it was given are kept for the first such write, and when that was the
// command byte its data was not written (`dataWithheld`). Away: the altimeter is unplugged,
// nothing was sent. An upload whose bytes all went out carries what the read-back found.
struct SendReport
{
    enum class Outcome { Sent, NotConnected, CutShort, Away };

    Outcome outcome = Outcome::Sent;
    int written = 0;
    std::size_t given = 0;
    bool dataWithheld = false;
    std::optional<ReadBack> readBack{};

    bool sent() const { return outcome == Outcome::Sent; }
};

// What one look at the ports found. Vanished: the held port is no longer listed (or failed
// and is gone), it has been closed and the connection is away. Returned: the altimeter of the
// window's settings answered again on `portName`; the store took its own fields. ReturnedOther:
// another altimeter answered (`image`, less its tag, not yet in the store): the caller asks the
// user, then hands it to the store. Failed: an attempt on a returning port raised `error`.
struct WatchReport
{
    enum class Change { None, Vanished, Returned, ReturnedOther, Failed };

    Change change = Change::None;
    std::string portName{};
    ByteString image{};
    std::optional<SerialError> error{};
};

class SerialPortProvider : public ObservableModel
{
public:
    static constexpr std::uint8_t kReadSettingsCommand = 0x31;
    static constexpr std::uint8_t kTestAlarmCommand = 0x32;
    static constexpr std::uint8_t kWriteSettingsCommand = 0x33;
    static constexpr const char *kManufacturer = "KYR7";
    static constexpr int kBaudRate = 57600;
    static constexpr int kDataBits = 8;
    static constexpr int kStopBits = 1;
    static constexpr std::size_t kReplyCapacity = 164;
    static constexpr unsigned int kReplyTimeoutMs = 200;
    static constexpr unsigned int kWriteTimeoutMs = 2000;
    static constexpr std::size_t kShortestReply =
        SettingsImage::kHeaderLength + SettingsImage::kTagLength; // 17

    // `log` takes the "bytes written" lines, `errors` one line per serial error.
    explicit SerialPortProvider(std::shared_ptr<SerialLibrary> library,
                                std::ostream &log = std::cout, std::ostream &errors = std::cerr);
    ~SerialPortProvider() override;

    // True when a port with the device's manufacturer passed the handshake; it is then held.
    bool connectToDevice(ModelRegistry &context);
    // The handshake of connectToDevice on the port `name` alone: true when it is listed with
    // the altimeter's manufacturer and answered with the right tag; it is then held. False for
    // no answer, a bad one or another manufacturer (a reply, even a rejected one, is in the
    // store). A SerialError with the system's reason, naming the port, otherwise.
    bool connectToPort(const std::string &name, ModelRegistry &context);
    // The command byte, then (when it went out whole) the message; then, when every byte went
    // out, the settings are read back as the handshake reads them and compared with the
    // message's image. The report says whether every byte went out and what the read found.
    SendReport uploadAlarms(const ByteString &message);
    // Tone and volume are cut to 8 bits, the duration (ms) to 16.
    SendReport testAlarm(std::int64_t tone, std::int64_t duration, std::int64_t volume);
    // One look at the ports (a listing opens none): while a port is held, whether it is still
    // listed; while away, a handshake on each port of the altimeter's manufacturer that has
    // appeared since the last look. Nothing at all before the first connection, or while a
    // write is under way. A serial error of an attempt comes back in the report.
    // `beforeHandshake` runs right before each handshake, which holds the thread for up to
    // 200 ms (a listing does not): the caller may then drop the input that comes meanwhile.
    WatchReport watch(ModelRegistry &context, const std::function<void()> &beforeHandshake = {});
    // While away, the handshake on every port of the altimeter's manufacturer now listed.
    WatchReport reconnect(ModelRegistry &context);
    void disconnect();
    void dispose() override;

    bool hasPort() const { return _port != nullptr; }
    // Held once and lost since: the altimeter is unplugged, the window keeps its settings.
    bool isAway() const { return _away; }
    // The name of the first listed port with the altimeter's manufacturer, or empty; opens
    // nothing. For the connect screen's line.
    std::string findDevicePort();

private:
    struct SettingsReply
    {
        ByteString image; // the reply less its tag
        bool tagValid = false;
    };

    bool _connect(ModelRegistry &context);
    bool _handleSerialPort(PortSession &port, ModelRegistry &context);
    std::optional<SettingsReply> _openAndAsk(PortSession &port);
    std::optional<SettingsReply> _askForSettings(PortSession &port, int *count = nullptr);
    void _lock(PortSession &port);
    ReadBack _readBack(const ByteString &message);
    WatchReport _lookForReturn(ModelRegistry &context, bool everyPort,
                               const std::function<void()> &beforeHandshake);
    WatchReport _tryReturning(const std::string &name, ModelRegistry &context,
                              const std::function<void()> &beforeHandshake);
    WatchReport _hold(std::unique_ptr<PortSession> port, const std::string &name,
                      const ByteString &image, ModelRegistry &context);
    void _goAwayIfUnlisted();
    void _goAway();
    std::vector<std::string> _listPortNames();
    std::unique_ptr<PortSession> _portByName(const std::string &name);
    bool _isDevice(const PortSession &port);
    void _configure(PortSession &port);
    bool _tryPort(const std::string &name, ModelRegistry &context);
    SendReport _sendCommand(std::uint8_t command, const std::uint8_t *data, std::size_t count);
    SendReport _writeCommand(std::uint8_t command, const std::uint8_t *data, std::size_t count);
    int _writeLogged(const std::uint8_t *bytes, std::size_t count);
    int _check(int result);
    template<class Operation> auto _reportingErrors(Operation operation);

    std::shared_ptr<SerialLibrary> _library;
    std::ostream &_log;
    std::ostream &_errors;
    std::unique_ptr<PortSession> _port;
    std::string _portName;
    bool _away = false;
    bool _writing = false;
    std::vector<std::string> _lastListing; // of the last look; while away only newcomers are tried
};
