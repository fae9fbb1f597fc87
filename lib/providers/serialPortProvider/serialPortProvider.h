#pragma once

#include "providers/alarmProvider/settingsImage.h"
#include "providers/modelRegistry.h"
#include "providers/observableModel.h"
#include "providers/serialPortProvider/connectionState.h"
#include "providers/serialPortProvider/portSession.h"
#include "providers/serialPortProvider/portWatch.h"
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
// nothing was sent. Undecided: the altimeter plugged in is not the window's and the user has not
// said which settings to keep; nothing was sent. An upload carries the message as it went out,
// stamped with the held altimeter's own serial number, firmware id and jump count, and when
// all of it went out, what the read-back found.
struct SendReport
{
    enum class Outcome { Sent, NotConnected, CutShort, Away, Undecided };

    Outcome outcome = Outcome::Sent;
    int written = 0;
    std::size_t given = 0;
    bool dataWithheld = false;
    std::optional<ReadBack> readBack{};
    ByteString message{};

    bool sent() const { return outcome == Outcome::Sent; }
};

// What one look at the ports found. Vanished: the held port is no longer listed (or failed
// and is gone), it has been closed and the connection is away. Returned: the altimeter of the
// window's settings answered again on `portName` (also in place of another one held): when the
// window held nothing the device lacks (nothing unsent, and the whole alarm list the device's,
// those past the last slot too) the store took its settings whole (`refreshed`), else only its
// own fields, and `deviceChanged` says whether its
// switches or alarms had changed meanwhile. ReturnedOther: another altimeter answered (`image`,
// less its tag, not yet in the store): the connection is HoldingOther until the user's answer.
// Failed: the first attempt on a port raised `error` (later ones on it are not reported).
// Unanswered: a port of the altimeter's manufacturer gave no right answer for the first time;
// it is tried again.
struct WatchReport
{
    enum class Change { None, Vanished, Returned, ReturnedOther, Failed, Unanswered };

    Change change = Change::None;
    std::string portName{};
    ByteString image{};
    std::optional<SerialError> error{};
    bool refreshed = false;
    bool deviceChanged = false;
};

// One port that Connect tried without holding it, and why: "no reply within 200 ms", the
// system's reason for an error.
struct PortAttempt
{
    std::string portName;
    std::string reason;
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
    // Every such port is tried in list order until one passes: an error on one does not end
    // the search. `attempts()` then names each port tried and not held, with its reason.
    bool connectToDevice(ModelRegistry &context);
    const std::vector<PortAttempt> &attempts() const { return _attempts; }
    // The handshake of connectToDevice on the port `name` alone: true when it is listed with
    // the altimeter's manufacturer and answered with the right tag; it is then held. False for
    // no answer, a bad one or another manufacturer (a reply, even a rejected one, is in the
    // store). A SerialError with the system's reason, naming the port, otherwise.
    bool connectToPort(const std::string &name, ModelRegistry &context);
    // The message's serial number, firmware id and jump count are replaced by the held
    // altimeter's own and its tag made anew; then the command byte, then (when it went out
    // whole) the message; then, when every byte went out, the settings are read back as the
    // handshake reads them and compared with the message's. The report says whether every
    // byte went out, what went out and what the read found. Nothing is sent while the held
    // altimeter is not the window's (Undecided).
    SendReport uploadAlarms(const ByteString &message);
    // Tone and volume are cut to 8 bits, the duration (ms) to 16.
    SendReport testAlarm(std::int64_t tone, std::int64_t duration, std::int64_t volume);
    // One look at the ports (a listing opens none): while a port is held, whether it is still
    // listed; while away, a handshake on each port of the altimeter's manufacturer that has
    // appeared since the last look (a port listed all along while the window's altimeter was
    // held is not new), the window's own altimeter taken before any other that answers at the
    // same look; while another is held, the same for the window's own alone, which replaces it.
    // Nothing at all before the first connection, or while a write is under way. A serial error of
    // an attempt comes back in the report. `beforeHandshake` runs right before each handshake,
    // which holds the thread for up to 200 ms (a listing does not): the caller may then drop the
    // input that comes meanwhile.
    WatchReport watch(ModelRegistry &context, const std::function<void()> &beforeHandshake = {});
    // While away, the handshake on every port of the altimeter's manufacturer now listed.
    WatchReport reconnect(ModelRegistry &context);
    // Where the system tells of ports as they come and go, looks come when it does, and not
    // on a timer. The system says `name` changed (its permission came, say): a port that failed
    // is tried at the next look; an empty name, every such port. While away, the looks until
    // a failed port is due again (0 for none), and those looks passed with nothing to do.
    void portChanged(const std::string &name) { _watch.retryNow(name); }
    // The system says the port `name` went and came again, though the listings may not show a
    // gap: the next look tries it as one plugged in again.
    void portReplaced(const std::string &name) { _watch.replaced(name); }
    int looksUntilRetry() const { return isAway() ? _watch.looksUntilRetry() : 0; }
    void passLooks(int looks) { _watch.pass(looks); }
    // Whether `name` was in the latest listing, which is the last look's: what the window
    // decides after a look agrees with what that look saw, though a cable may have come or
    // gone since. Lists afresh where the latest listing failed, or none was made yet (false
    // when that fails too); opens nothing.
    bool wasListed(const std::string &name);
    // The user's answer to the question about the altimeter held in HoldingOther, asked in
    // the state of `generation`: keep the window's switches and alarms for it (the store takes
    // its own fields), or show its settings (the store takes them whole). False, and nothing
    // changes, when that state has gone.
    bool keepWindowSettings(ModelRegistry &context, std::uint64_t generation);
    bool showHeldSettings(ModelRegistry &context, std::uint64_t generation);
    void disconnect();
    void dispose() override;

    const ConnectionState &state() const { return _state; }
    bool hasPort() const { return _port != nullptr; }
    // Held once and lost since: the altimeter is unplugged, the window keeps its settings.
    bool isAway() const { return _state.kind() == ConnectionState::Kind::Away; }
    // The name of the first listed port with the altimeter's manufacturer, or empty; opens
    // nothing. For the connect screen's line.
    std::string findDevicePort();

private:
    struct SettingsReply
    {
        ByteString image{}; // the reply less its tag; empty when too short for tag and header
        bool tagValid = false;
        int count = 0; // the bytes read

        bool holdsImage() const { return !image.empty(); }
        // Why it was not taken ("the reply's tag is wrong"); empty for a good reply.
        std::string fault() const;
    };

    bool _connect(ModelRegistry &context);
    // The handshake: true with the image (less its tag) of a reply whose tag is right; else
    // the port is closed and `fault` says why.
    bool _handleSerialPort(PortSession &port, ModelRegistry &context, ByteString &image,
                           std::string *fault = nullptr);
    SettingsReply _openAndAsk(PortSession &port);
    SettingsReply _askForSettings(PortSession &port);
    void _logError(const SerialError &error);
    void _lock(PortSession &port);
    ReadBack _readBack(const ByteString &message);
    WatchReport _lookAtHeldPort(const std::vector<std::string> &names);
    WatchReport _lookAtOtherHeld(const std::vector<std::string> &names, ModelRegistry &context,
                                 const std::function<void()> &beforeHandshake);
    WatchReport _lookForReturn(const std::vector<std::string> &names, ModelRegistry &context,
                               const std::function<void()> &beforeHandshake, bool ownOnly = false);
    // A port that answered with the right tag while a return was looked for, still open.
    struct Answer
    {
        std::unique_ptr<PortSession> port;
        ByteString image;
    };
    std::optional<Answer> _askReturning(const std::string &name,
                                        const std::function<void()> &beforeHandshake,
                                        WatchReport &first);
    WatchReport _hold(std::unique_ptr<PortSession> port, const std::string &name,
                      const ByteString &image, ModelRegistry &context);
    void _goAwayIfUnlisted();
    // `names`: the listing that found the held port gone.
    void _goAway(const std::vector<std::string> &names);
    std::vector<std::string> _listPortNames();
    std::unique_ptr<PortSession> _portByName(const std::string &name);
    bool _isDevice(const PortSession &port);
    void _configure(PortSession &port);
    bool _tryPort(const std::string &name, ModelRegistry &context);
    void _take(std::unique_ptr<PortSession> port, const std::string &name);
    ByteString _stamped(const ByteString &message) const;
    SendReport _sendCommand(std::uint8_t command, const std::uint8_t *data, std::size_t count);
    SendReport _writeCommand(std::uint8_t command, const std::uint8_t *data, std::size_t count);
    int _writeLogged(const std::uint8_t *bytes, std::size_t count);
    int _check(int result);
    // Every public operation reports a serial error once on the error stream before it goes on.
    template<class Operation> auto _reportingErrors(Operation operation)
    {
        try {
            return operation();
        } catch (const SerialError &error) {
            _logError(error);
            throw;
        }
    }

    std::shared_ptr<SerialLibrary> _library;
    std::ostream &_log;
    std::ostream &_errors;
    std::unique_ptr<PortSession> _port; // held in Holding and HoldingOther, and only then
    ConnectionState _state;
    PortWatch _watch;
    std::optional<std::vector<std::string>> _latestListing; // none when it failed
    std::vector<PortAttempt> _attempts; // of the last Connect
    bool _writing = false;
};
