#pragma once

#include "providers/alarmProvider/settingsImage.h"
#include "providers/modelRegistry.h"
#include "providers/observableModel.h"
#include "providers/serialPortProvider/portSession.h"
#include "providers/serialPortProvider/serialError.h"
#include "providers/serialPortProvider/serialLibrary.h"

#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

// What became of a command and its data on the port. CutShort: a write took fewer bytes than
// it was given (cut short by the write time-out, or failed without an error code); the count it
// returned and the count it was given are kept for the first such write.
struct SendReport
{
    enum class Outcome { Sent, NotConnected, CutShort };

    Outcome outcome = Outcome::Sent;
    int written = 0;
    std::size_t given = 0;

    bool sent() const { return outcome == Outcome::Sent; }
};

// The device connection: finds the altimeter by its USB manufacturer string, runs the
// read-settings handshake, keeps the accepted port and sends uploads and trial alarms on it.
// Every library call goes through the SerialLibrary seam. A failing checked call raises
// SerialError (after one line on the error stream), naming the port it was raised on; nothing
// is retried. UI thread only; each
// call blocks for bounded times (a 200 ms read per matching port, 2000 ms per write).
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
    // Both writes are made whatever the first one returned; the report says whether every
    // byte went out.
    SendReport uploadAlarms(const ByteString &message);
    // Tone and volume are cut to 8 bits, the duration (ms) to 16.
    SendReport testAlarm(std::int64_t tone, std::int64_t duration, std::int64_t volume);
    void disconnect();
    void dispose() override;

    bool hasPort() const { return _port != nullptr; }

private:
    bool _connect(ModelRegistry &context);
    bool _handleSerialPort(PortSession &port, ModelRegistry &context);
    bool _readAndCheckReply(PortSession &port, ModelRegistry &context);
    std::vector<std::string> _listPortNames();
    std::unique_ptr<PortSession> _portByName(const std::string &name);
    bool _isDevice(const PortSession &port);
    void _configure(PortSession &port);
    bool _tryPort(const std::string &name, ModelRegistry &context);
    SendReport _sendCommand(std::uint8_t command, const std::uint8_t *data, std::size_t count);
    int _writeLogged(const std::uint8_t *bytes, std::size_t count);
    int _check(int result);
    template<class Operation> auto _reportingErrors(Operation operation);

    std::shared_ptr<SerialLibrary> _library;
    std::ostream &_log;
    std::ostream &_errors;
    std::unique_ptr<PortSession> _port;
};
