#pragma once

#include <string>
#include <vector>

// What the system says of its serial ports as it happens, so that a cable is seen when it goes
// in or out rather than at the next look. On Linux: inotify on the device folder (/dev). A
// port's node appearing (the kernel's devtmpfs, or whoever makes it) is Appeared, its going
// Went, and a change of its mode, owner or access list (udev giving the logged-in user the
// port) is Changed. Events say only that something happened to a name: what the ports are is
// still the listing's to say, and an event may come before the listing shows it (the node
// goes a moment before the kernel's class entry does). Where no events can be had, `fd()` is
// -1 and `whyNot()` says why; the caller looks at the ports on a timer instead.
// No toolkit here: a window hooks `fd()` into its own event loop.
class PortEvents
{
public:
    struct Event
    {
        enum class Kind { Appeared, Went, Changed };

        Kind kind;
        std::string path; // "/dev/ttyACM0", as the serial library names it

        friend bool operator==(const Event &, const Event &) = default;
    };

    explicit PortEvents(std::string folder = "/dev");
    ~PortEvents();
    PortEvents(const PortEvents &) = delete;
    PortEvents &operator=(const PortEvents &) = delete;

    // Readable when events have come; non-blocking. -1 when there are none to be had.
    int fd() const { return _fd; }
    const std::string &whyNot() const { return _whyNot; }
    // What has come since the last take, in order, without waiting; only names a serial port
    // may have (tty..., rfcomm...). Empty when nothing has.
    std::vector<Event> take();
    // Whether a name in the device folder may be a serial port's.
    static bool mayBePort(const std::string &name);

private:
    std::string _folder;
    int _fd = -1;
    std::string _whyNot;
};
