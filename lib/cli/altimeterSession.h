#pragma once

#include "providers/alarmProvider/alarm.h"
#include "providers/modelRegistry.h"
#include "providers/serialPortProvider/serialLibrary.h"

#include <memory>
#include <optional>
#include <sstream>
#include <string>

class AlarmProvider;
class SerialPortProvider;

// One altimeter on one port, on a connection of its own: its own registry, store and
// connection, so that what is written to it is built from its own reply alone. Used by one
// thread at a time; the library it shares must take calls from several threads for
// different ports (libserialport does: its error is the thread's errno). The connection's
// "bytes written" and error lines stay in the session.
class AltimeterSession
{
public:
    AltimeterSession(std::shared_ptr<SerialLibrary> library, std::string portName);
    AltimeterSession(const AltimeterSession &) = delete;
    AltimeterSession &operator=(const AltimeterSession &) = delete;
    ~AltimeterSession();

    // The handshake on the port. True when it answered with the right tag: the port is held
    // and the store holds its settings. Else failure() says why.
    bool connect();
    // Lets the port go.
    void close();

    const std::string &portName() const { return _portName; }
    const std::string &failure() const { return _failure; }
    // The handshake failed because another program (a run, a window) holds the port's lock.
    bool heldElsewhere() const { return _heldElsewhere; }
    // What the altimeter held when it was connected (a list of its own); none before.
    const std::optional<DeviceSettings> &device() const { return _device; }

    ModelRegistry &registry() { return *_registry; }
    AlarmProvider &store();
    SerialPortProvider &connection();

private:
    bool _handshake();

    std::string _portName;
    std::ostringstream _log;
    std::ostringstream _errors;
    std::unique_ptr<ModelRegistry> _registry;
    std::optional<DeviceSettings> _device;
    std::string _failure;
    bool _heldElsewhere = false;
};

// 01AB00FF, as the window shows it.
std::string formatFirmwareId(const std::array<std::uint8_t, 4> &bytes);
// "altimeter 4660, firmware 01AB00FF, 321 jumps"
std::string describeAltimeter(const DeviceSettings &device);
