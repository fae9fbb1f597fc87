#pragma once

#include "providers/alarmProvider/settingsImage.h"

#include <cstdint>
#include <string>

// Where the window stands with the altimeters, as one value that only its transitions change.
//
//   NotConnected  nothing held: before the first Connect, or after disconnect
//   Holding       a port is held, and its altimeter is the one whose settings the window shows
//   Away          the window's altimeter was held, and its port has gone; nothing is held
//   HoldingOther  a port is held whose altimeter is not the window's: the user is asked which
//                 settings to keep, and nothing is written to it until the answer
//
// The held altimeter's own image (less its tag) is kept with the port: what it last reported,
// or what it was seen to hold after an upload. Every image written is stamped with its serial
// number, firmware id and jump count, never with the window's. Each transition that changes
// the kind, the port or the altimeter counts one more generation, so that a question asked in
// one state can tell that the state has gone. Transitions that do not apply in the present
// state change nothing and answer false.
class ConnectionState
{
public:
    enum class Kind { NotConnected, Holding, Away, HoldingOther };

    Kind kind() const { return _kind; }
    bool holdsPort() const { return _kind == Kind::Holding || _kind == Kind::HoldingOther; }
    // The held port's name; empty when none is held.
    const std::string &portName() const { return _portName; }
    // The held altimeter's image (less its tag); empty when none is held.
    const ByteString &heldImage() const { return _heldImage; }
    // Of the held altimeter, or -1 when none is held.
    int heldSerialNumber() const;
    // Of the altimeter whose settings the window shows, or -1 before the first connection.
    int windowSerialNumber() const { return _windowSerialNumber; }
    std::uint64_t generation() const { return _generation; }

    // Connect accepted the altimeter on `port`: the window now shows its settings. From any
    // state; the port held before, if any, has been let go.
    bool connect(const std::string &port, const ByteString &image);
    // The held port is gone: Holding or HoldingOther become Away. The window's altimeter stays
    // the one it was.
    bool lose();
    // While away, an altimeter answered on `port`: Holding when it is the window's (same serial
    // number), else HoldingOther. While another is held (HoldingOther), only the window's own
    // counts: it is Holding on `port`, the other let go.
    bool find(const std::string &port, const ByteString &image);
    // The user answered the question about the held altimeter: from now on the window's
    // settings are that altimeter's. HoldingOther becomes Holding.
    bool settle();
    // The held altimeter was read again (after an upload): its image is now `image`. The
    // generation stays; the serial number must be the held one.
    bool reread(const ByteString &image);
    // Every port is let go: NotConnected, from any state.
    void disconnect();

    static int serialNumberOf(const ByteString &image);

private:
    void _next(Kind kind, std::string port, ByteString image);

    Kind _kind = Kind::NotConnected;
    std::string _portName;
    ByteString _heldImage;
    int _windowSerialNumber = -1;
    std::uint64_t _generation = 0;
};
