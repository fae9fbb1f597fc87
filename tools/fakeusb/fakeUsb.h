#pragma once

#include "demo/deviceSimulator.h"
#include "usbGadget.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Simulated USB serial ports for end-to-end runs of the real libserialport (Linux, test only).
// Inside a private mount namespace it binds a small fake sysfs tree over /sys/class/tty, puts a
// tmpfs over /dev (binding the old entries back) and binds a pseudo-terminal's slave over each
// /dev/<name>; a server thread plays the device on the master side. Processes that open the
// ports need the ioctl shim preloaded (a pty has no modem-control lines).
// On a real kernel with dummy_hcd (the VM tier), it plays one device on a USB gadget instead
// (`OnGadget`): the server serves the gadget's /dev/ttyGS<n>, a pull unbinds the gadget from its
// controller and a plug binds it again; the names are the host kernel's.
class FakeUsb
{
public:
    struct OnGadget
    {};

    struct PortSpec
    {
        std::string name;                        // e.g. "ttyACM0"
        std::optional<std::string> manufacturer; // none: no manufacturer file at all
        DeviceSimulator::Behaviour behaviour = DeviceSimulator::Behaviour::Normal;
        ByteString image = DeviceSimulator::defaultImage();
        ByteString fixedReply; // the answer under Behaviour::FixedReply
        // Under Behaviour::LateReply: the reply goes out this long after the command, far
        // beyond the tool's 200 ms read, so that a loaded machine cannot bring it back in.
        std::chrono::milliseconds lateReplyDelay{1500};
        // And not before every process has let go of the port: the reply then comes after
        // the read window however late the tool runs, and reaches a closed port.
        bool lateReplyAfterRelease = false;
        // A late reply that comes while nobody holds the port waits for the next open, as on a
        // real USB serial device (the host reads nothing from the device while the port is
        // closed, and reads what it has queued at the next open). Off: it is dropped, as a pty
        // alone would.
        bool lateReplyKeptForTheNextOpen = true;
    };

    // Gives this process private mounts (as root, or in a new user namespace otherwise). Call it
    // before any thread starts. Throws std::runtime_error saying why it cannot be done.
    static void enterPrivateMountNamespace();

    // `onEvent` gets one line per command the device takes, from the server thread.
    explicit FakeUsb(std::vector<PortSpec> ports,
                     std::function<void(const std::string &)> onEvent = {});
    // The one device `port` on a USB gadget (as root, on a kernel with dummy_hcd, libcomposite
    // and usb_f_acm), plugged in; its name is the one the host's cdc-acm driver gives it.
    FakeUsb(OnGadget, PortSpec port, std::function<void(const std::string &)> onEvent = {});
    FakeUsb(const FakeUsb &) = delete;
    FakeUsb &operator=(const FakeUsb &) = delete;
    ~FakeUsb();

    // The ports' names now, in the order they were given.
    std::vector<std::string> portNames() const;
    std::vector<DeviceSimulator::Event> events(const std::string &name) const;
    ByteString received(const std::string &name) const;
    // Waits (on a condition, bounded) until the device has taken `count` bytes in all.
    bool waitForReceived(const std::string &name, std::size_t count,
                         std::chrono::milliseconds limit = std::chrono::seconds(5)) const;
    // How many descriptors of this process have /dev/<name> open.
    static int openDescriptors(const std::string &name);

    // Waits (bounded) until a late reply that is due has been sent or dropped: the pause of a
    // user who reads the error before pressing Connect again.
    bool waitForLateReply(const std::string &name,
                          std::chrono::milliseconds limit = std::chrono::seconds(5)) const;
    // The device changes its ways from its next command on.
    void setBehaviour(const std::string &name, DeviceSimulator::Behaviour behaviour);
    // The device is pulled out: its port is no longer listed, its node is gone, and whoever
    // still holds it open gets errors (the pty's master side is closed; on a gadget, it is
    // unbound from its controller and the host's port has gone). Returns once done;
    // throws std::invalid_argument when it is out already.
    void vanish(const std::string &name);
    // The vanished device of port `name` is plugged in again: a fresh pseudo-terminal, its node
    // and its sysfs entry, as at the start, with the same simulator and image. `jumpCount` (0 to
    // 65535), when given, is written into the image first, as if the device had been used
    // meanwhile. Its new name is the one Linux's cdc-acm gives (`newName` empty): the lowest
    // ttyACMn that no plugged port has and no process still holds open (so the same name once
    // the old port is closed, another while it is held); or `newName` when given (which may be
    // `name`), on a pseudo-terminal only. Returns the name; from then on the port has it.
    // Throws std::invalid_argument when the device is plugged in or `newName` is taken.
    std::string plug(const std::string &name, const std::string &newName = {},
                     std::optional<int> jumpCount = std::nullopt);
    // The device takes uploads and forgets them, from its next command on.
    void dropUploads(const std::string &name);

private:
    struct Port;

    void _openTerminal(Port &port);
    static void _giveKernelDefaults(int terminal);
    void _makeSysfsEntry(const PortSpec &portSpec, int index);
    void _serve();
    void _serveReadable(Port &port);
    void _sendDueReplies();
    void _closeVanishing();
    void _wake(char why);
    Port &_port(const std::string &name);
    std::string _kernelName() const;
    bool _held(const Port &port) const;

    std::vector<std::unique_ptr<Port>> _ports;
    std::function<void(const std::string &)> _onEvent;
    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    int _wakeup[2] = {-1, -1};
    std::thread _server;
};

std::string describeEvent(const std::string &port, const DeviceSimulator::Event &event);
