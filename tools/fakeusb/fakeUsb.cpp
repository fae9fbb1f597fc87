#include "fakeUsb.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sched.h>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr char kStop = 'x';
constexpr char kLook = 'l'; // something changed: build the poll set anew

[[noreturn]] void fail(const std::string &what)
{
    throw std::runtime_error("fake USB: " + what + ": " + std::strerror(errno));
}

void mountOrFail(const std::string &source, const std::string &target, const char *type,
                 unsigned long flags)
{
    if (::mount(source.c_str(), target.c_str(), type, flags, nullptr) != 0)
        fail("mount " + source + " on " + target);
}

void writeFile(const fs::path &path, const std::string &text)
{
    std::ofstream(path) << text << '\n';
}

// The tree every FakeUsb shares within this process: made once, left until the process ends.
struct Stage
{
    fs::path root;
    fs::path classTty;
    fs::path devices;

    static Stage &get()
    {
        static Stage stage = make();
        static const Remover remover{stage.root};
        return stage;
    }

    // At process exit, the stage's folder outside the namespace goes: once the tmpfs on it is
    // detached here it is an empty folder again (the binds made from it keep the tmpfs alive).
    struct Remover
    {
        fs::path root;
        ~Remover()
        {
            ::umount2(root.c_str(), MNT_DETACH);
            ::rmdir(root.c_str());
        }
    };

    static Stage make()
    {
        char pattern[] = "/tmp/ostrevan-fakeusb-XXXXXX";
        if (!::mkdtemp(pattern))
            fail("mkdtemp");
        Stage stage{pattern, fs::path(pattern) / "class_tty", fs::path(pattern) / "devices"};
        mountOrFail("fakeusb", stage.root, "tmpfs", 0);
        fs::create_directories(stage.classTty);
        fs::create_directories(stage.devices);
        mountOrFail(stage.classTty, "/sys/class/tty", nullptr, MS_BIND);
        replaceDev(stage.root / "olddev");
        return stage;
    }

    // A tmpfs over /dev with every old entry bound back, so that new entries stay private.
    static void replaceDev(const fs::path &oldDev)
    {
        fs::create_directories(oldDev);
        mountOrFail("/dev", oldDev, nullptr, MS_BIND | MS_REC);
        mountOrFail("fakedev", "/dev", "tmpfs", 0);
        for (const auto &entry : fs::directory_iterator(oldDev)) {
            const fs::path target = fs::path("/dev") / entry.path().filename();
            if (entry.path().filename() == "ptmx") {
                // The multiplexer finds its devpts through the path it is opened by.
                fs::create_symlink("pts/ptmx", target);
            } else if (entry.is_symlink()) {
                fs::create_symlink(fs::read_symlink(entry.path()), target);
            } else if (entry.is_directory()) {
                fs::create_directory(target);
                mountOrFail(entry.path(), target, nullptr, MS_BIND | MS_REC);
            } else {
                std::ofstream{target};
                mountOrFail(entry.path(), target, nullptr, MS_BIND);
            }
        }
    }
};

// How many descriptors in the fd folder `fds` (/proc/<pid>/fd) have `path` open.
int descriptorsOf(const fs::path &fds, const fs::path &path)
{
    int count = 0;
    std::error_code unreadable; // another user's process, or one that has just ended
    for (const auto &entry : fs::directory_iterator(fds, unreadable)) {
        std::error_code gone;
        if (fs::read_symlink(entry.path(), gone) == path)
            ++count;
    }
    return count;
}

// Whether any process has the pty slave `rdev` open, other than through this process's own
// descriptor `ownSlave`. A port that nobody holds drops a late reply, unless the port keeps it
// for the next open as a real USB serial device does. Compared by device number, not by path: a
// test in another mount namespace has a /dev/ttyACM0 of its own, and its holders must not count
// here.
bool anyoneHolds(dev_t rdev, int ownSlave)
{
    const std::string self = std::to_string(::getpid());
    std::error_code error;
    for (const auto &process : fs::directory_iterator("/proc", error)) {
        const std::string pid = process.path().filename();
        if (pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::error_code unreadable; // another user's process, or one that has just ended
        for (const auto &entry : fs::directory_iterator(process.path() / "fd", unreadable)) {
            struct stat status = {};
            if (pid == self && entry.path().filename() == std::to_string(ownSlave))
                continue;
            if (::stat(entry.path().c_str(), &status) == 0 && S_ISCHR(status.st_mode) &&
                status.st_rdev == rdev)
                return true;
        }
    }
    return false;
}

void writeIdMap(const char *file, const std::string &map)
{
    std::ofstream out(file);
    out << map;
    if (!out)
        fail(std::string("write ") + file);
}

} // namespace

struct FakeUsb::Port
{
    PortSpec portSpec;
    DeviceSimulator device;
    int master = -1;
    int slave = -1; // held open so that the master never sees a hang-up between users
    fs::path devPath;
    fs::path sysPath;
    ByteString lateReply;
    Clock::time_point lateReplyDue;
    bool vanishing = false;            // the server closes the master side, then clears this
    std::unique_ptr<UsbGadget> gadget; // on a real kernel: `master` is its /dev/ttyGS<n>
};

void FakeUsb::enterPrivateMountNamespace()
{
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWNS) != 0) {
        if (errno != EPERM || ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            fail("cannot make a private mount namespace (run as root, or allow user namespaces)");
        writeIdMap("/proc/self/setgroups", "deny");
        writeIdMap("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
        writeIdMap("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    }
    mountOrFail("none", "/", nullptr, MS_REC | MS_PRIVATE);
}

FakeUsb::FakeUsb(std::vector<PortSpec> ports, std::function<void(const std::string &)> onEvent)
    : _onEvent(std::move(onEvent))
{
    Stage::get();
    for (PortSpec &portSpec : ports) {
        auto port = std::make_unique<Port>();
        port->device.setImage(portSpec.image);
        port->device.behaviour = portSpec.behaviour;
        port->device.fixedReply = portSpec.fixedReply;
        port->portSpec = std::move(portSpec);
        _openTerminal(*port);
        _ports.push_back(std::move(port));
    }
    // tmpfs lists the newest entry first: made last to first, the ports list in the given order.
    for (int index = static_cast<int>(_ports.size()) - 1; index >= 0; --index)
        _makeSysfsEntry(_ports[static_cast<std::size_t>(index)]->portSpec, index);
    if (::pipe2(_wakeup, O_CLOEXEC) != 0)
        fail("pipe");
    _server = std::thread([this] { _serve(); });
}

FakeUsb::FakeUsb(OnGadget, PortSpec portSpec, std::function<void(const std::string &)> onEvent)
    : _onEvent(std::move(onEvent))
{
    auto port = std::make_unique<Port>();
    port->device.setImage(portSpec.image);
    port->device.behaviour = portSpec.behaviour;
    port->device.fixedReply = portSpec.fixedReply;
    port->gadget = std::make_unique<UsbGadget>(portSpec.manufacturer);
    port->portSpec = std::move(portSpec);
    _openTerminal(*port);
    port->portSpec.name = port->gadget->bind();
    _ports.push_back(std::move(port));
    if (::pipe2(_wakeup, O_CLOEXEC) != 0)
        fail("pipe");
    _server = std::thread([this] { _serve(); });
}

FakeUsb::~FakeUsb()
{
    _wake(kStop);
    _server.join();
    ::close(_wakeup[0]);
    ::close(_wakeup[1]);
    for (const auto &port : _ports) {
        if (port->gadget) {
            if (port->master >= 0)
                ::close(port->master);
            port->gadget.reset();
            continue;
        }
        ::umount2(port->devPath.c_str(), MNT_DETACH);
        std::error_code gone; // a vanished port has none of these any more
        fs::remove(port->devPath, gone);
        fs::remove(Stage::get().classTty / port->portSpec.name, gone);
        fs::remove_all(port->sysPath);
        ::close(port->slave);
        if (port->master >= 0)
            ::close(port->master);
    }
}

// The line settings of a new /dev/ttyACM<n> as the kernel makes it (its tty_std_termios:
// icrnl ixon opost onlcr isig icanon echo, 38400 baud), so that whatever the program leaves
// unset is what a user's machine has, software flow control included. A pty's slave starts
// close to this already; setting it whole keeps the harness from depending on that.
void FakeUsb::_giveKernelDefaults(int terminal)
{
    termios settings{};
    ::tcgetattr(terminal, &settings);
    settings.c_iflag = ICRNL | IXON;
    settings.c_oflag = OPOST | ONLCR;
    settings.c_cflag = CS8 | CREAD | HUPCL;
    settings.c_lflag = ISIG | ICANON | ECHO | ECHOE | ECHOK | ECHOCTL | ECHOKE | IEXTEN;
    ::cfsetispeed(&settings, B38400);
    ::cfsetospeed(&settings, B38400);
    ::tcsetattr(terminal, TCSANOW, &settings);
}

// A pseudo-terminal whose slave, with the kernel's default line settings, is bound over
// /dev/<name>; on a gadget, its device side, raw at once (that side is the altimeter's, and a
// tty echoes what comes in until it is told not to).
void FakeUsb::_openTerminal(Port &port)
{
    if (port.gadget) {
        const fs::path side = port.gadget->deviceSide();
        port.master = ::open(side.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (port.master < 0)
            fail("open " + side.string());
        termios raw{};
        ::tcgetattr(port.master, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(port.master, TCSANOW, &raw);
        return;
    }
    port.master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (port.master < 0 || ::grantpt(port.master) != 0 || ::unlockpt(port.master) != 0)
        fail("posix_openpt");
    const std::string slavePath = ::ptsname(port.master);
    port.slave = ::open(slavePath.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (port.slave < 0)
        fail("open " + slavePath);
    _giveKernelDefaults(port.slave);
    port.devPath = fs::path("/dev") / port.portSpec.name;
    std::ofstream{port.devPath};
    mountOrFail(slavePath, port.devPath, nullptr, MS_BIND);
}

// /sys/class/tty/<name> -> .../usbN/N-1/N-1:1.0/tty/<name>, whose `device` is the interface
// directory; the USB device directory above it holds the descriptor files.
void FakeUsb::_makeSysfsEntry(const PortSpec &portSpec, int index)
{
    const std::string bus = std::to_string(index + 1);
    const fs::path usbDevice = Stage::get().devices / "pci0000:00" / ("usb" + bus) / (bus + "-1");
    const fs::path interface = usbDevice / (bus + "-1:1.0");
    const fs::path ttyDir = interface / "tty" / portSpec.name;
    fs::create_directories(ttyDir);
    fs::create_directory_symlink(interface, ttyDir / "device");
    writeFile(usbDevice / "busnum", bus);
    writeFile(usbDevice / "devnum", "2");
    writeFile(usbDevice / "idVendor", "1209");
    writeFile(usbDevice / "idProduct", "7a71");
    writeFile(usbDevice / "product", "Audible altimeter");
    writeFile(usbDevice / "serial", "SIM" + bus);
    if (portSpec.manufacturer)
        writeFile(usbDevice / "manufacturer", *portSpec.manufacturer);
    fs::create_directory_symlink(ttyDir, Stage::get().classTty / portSpec.name);
    _ports[static_cast<std::size_t>(index)]->sysPath =
        Stage::get().devices / "pci0000:00" / ("usb" + bus);
    if (portSpec.behaviour == DeviceSimulator::Behaviour::Vanished) {
        // Listed, with its manufacturer, but its device node leads nowhere.
        ::umount2((fs::path("/dev") / portSpec.name).c_str(), MNT_DETACH);
        fs::remove(fs::path("/dev") / portSpec.name);
    }
}

void FakeUsb::_serve()
{
    for (;;) {
        std::vector<pollfd> fds{{_wakeup[0], POLLIN, 0}};
        int timeoutMs = -1;
        {
            const std::lock_guard lock(_mutex);
            for (const auto &port : _ports) {
                const bool reading =
                    port->portSpec.behaviour != DeviceSimulator::Behaviour::NotReading;
                fds.push_back({port->master, static_cast<short>(reading ? POLLIN : 0), 0});
                if (port->lateReply.empty())
                    continue;
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    port->lateReplyDue - Clock::now());
                // Waiting for the port to be let go: look again every 10 ms.
                const int ms = static_cast<int>(std::max<long long>(
                    port->portSpec.lateReplyAfterRelease ? 10 : 0, left.count()));
                timeoutMs = timeoutMs < 0 ? ms : std::min(timeoutMs, ms);
            }
        }
        if (::poll(fds.data(), fds.size(), timeoutMs) < 0 && errno != EINTR)
            return;
        if (fds[0].revents & POLLIN) {
            char why = kStop;
            if (::read(_wakeup[0], &why, 1) != 1 || why == kStop)
                return;
            _closeVanishing();
            continue;
        }
        for (std::size_t i = 0; i < _ports.size(); ++i) {
            if (fds[i + 1].revents & POLLIN)
                _serveReadable(*_ports[i]);
        }
        _sendDueReplies();
    }
}

void FakeUsb::_closeVanishing()
{
    {
        const std::lock_guard lock(_mutex);
        for (const auto &port : _ports) {
            if (!port->vanishing)
                continue;
            ::close(port->master);
            port->master = -1;
            port->lateReply.clear();
            port->vanishing = false;
        }
    }
    _changed.notify_all();
}

void FakeUsb::_wake(char why)
{
    [[maybe_unused]] const auto written = ::write(_wakeup[1], &why, 1);
}

FakeUsb::Port &FakeUsb::_port(const std::string &name)
{
    for (const auto &port : _ports) {
        if (port->portSpec.name == name)
            return *port;
    }
    throw std::invalid_argument("fake USB: no port " + name);
}

void FakeUsb::setBehaviour(const std::string &name, DeviceSimulator::Behaviour behaviour)
{
    {
        const std::lock_guard lock(_mutex);
        Port &port = _port(name);
        port.portSpec.behaviour = behaviour;
        port.device.behaviour = behaviour;
    }
    _wake(kLook);
}

void FakeUsb::vanish(const std::string &name)
{
    std::unique_lock lock(_mutex);
    Port &port = _port(name);
    if (port.master < 0)
        throw std::invalid_argument("fake USB: " + name + " is not plugged in");
    if (port.gadget) {
        port.gadget->unbind();
        port.vanishing = true;
        _wake(kLook);
        _changed.wait(lock, [&] { return port.master < 0; });
        return;
    }
    fs::remove(Stage::get().classTty / name);
    ::umount2(port.devPath.c_str(), MNT_DETACH);
    fs::remove(port.devPath);
    port.vanishing = true;
    _wake(kLook);
    _changed.wait(lock, [&] { return port.master < 0; });
}

std::string FakeUsb::plug(const std::string &name, const std::string &wantedName,
                          std::optional<int> jumpCount)
{
    if (jumpCount && (*jumpCount < 0 || *jumpCount > 0xFFFF))
        throw std::invalid_argument("fake USB: a jump count is 0 to 65535, not " +
                                    std::to_string(*jumpCount));
    const std::lock_guard lock(_mutex);
    Port &port = _port(name);
    if (port.master >= 0)
        throw std::invalid_argument("fake USB: " + name + " is plugged in");
    if (port.gadget && !wantedName.empty())
        throw std::invalid_argument("fake USB: on a gadget the kernel names the port");
    if (jumpCount) {
        ByteString image = port.device.image();
        image.at(7) = static_cast<std::uint8_t>(*jumpCount >> 8);
        image.at(8) = static_cast<std::uint8_t>(*jumpCount);
        port.device.setImage(std::move(image));
    }
    if (port.gadget) {
        _openTerminal(port);
        port.portSpec.name = port.gadget->bind();
        _wake(kLook);
        return port.portSpec.name;
    }
    const std::string newName = wantedName.empty() ? _kernelName() : wantedName;
    if (newName != name && std::any_of(_ports.begin(), _ports.end(), [&](const auto &other) {
            return other->portSpec.name == newName;
        }))
        throw std::invalid_argument("fake USB: there is a port " + newName + " already");
    // The old pseudo-terminal goes with its last holder; the device comes back on a new one.
    ::close(port.slave);
    fs::remove_all(port.sysPath);
    port.portSpec.name = newName;
    _openTerminal(port);
    const auto index = std::find_if(_ports.begin(), _ports.end(),
                                    [&](const auto &each) { return each.get() == &port; });
    _makeSysfsEntry(port.portSpec, static_cast<int>(index - _ports.begin()));
    _wake(kLook);
    return newName;
}

// cdc-acm gives a new device the lowest free minor; a minor stays taken until the last holder
// of its old tty has closed it, though the node and the sysfs entry went at the unplug.
std::string FakeUsb::_kernelName() const
{
    for (int minor = 0;; ++minor) {
        const std::string name = "ttyACM" + std::to_string(minor);
        const bool taken = std::any_of(_ports.begin(), _ports.end(), [&](const auto &port) {
            return port->portSpec.name == name && (port->master >= 0 || _held(*port));
        });
        if (!taken)
            return name;
    }
}

bool FakeUsb::_held(const Port &port) const
{
    struct stat slave = {};
    return port.slave >= 0 && ::fstat(port.slave, &slave) == 0 &&
           anyoneHolds(slave.st_rdev, port.slave);
}

void FakeUsb::dropUploads(const std::string &name)
{
    const std::lock_guard lock(_mutex);
    _port(name).device.dropsUploads = true;
}

void FakeUsb::_serveReadable(Port &port)
{
    std::uint8_t buffer[512];
    const ssize_t count = ::read(port.master, buffer, sizeof buffer);
    if (count <= 0)
        return;
    ByteString reply;
    std::vector<std::string> lines;
    {
        const std::lock_guard lock(_mutex);
        const std::size_t before = port.device.events().size();
        reply = port.device.receive(ByteString(buffer, buffer + count));
        for (std::size_t i = before; i < port.device.events().size(); ++i)
            lines.push_back(describeEvent(port.portSpec.name, port.device.events()[i]));
        if (port.portSpec.behaviour == DeviceSimulator::Behaviour::LateReply && !reply.empty()) {
            port.lateReply = std::move(reply);
            port.lateReplyDue = Clock::now() + port.portSpec.lateReplyDelay;
            reply.clear();
        }
    }
    if (!reply.empty()) [[maybe_unused]]
        const auto written = ::write(port.master, reply.data(), reply.size());
    if (_onEvent) {
        for (const std::string &line : lines)
            _onEvent(line);
    }
    _changed.notify_all();
}

bool FakeUsb::waitForLateReply(const std::string &name, std::chrono::milliseconds limit) const
{
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, limit, [&] {
        for (const auto &port : _ports) {
            if (port->portSpec.name == name)
                return port->lateReply.empty();
        }
        return true;
    });
}

void FakeUsb::_sendDueReplies()
{
    std::vector<std::string> lines;
    {
        const std::lock_guard lock(_mutex);
        for (const auto &port : _ports) {
            if (port->lateReply.empty() || Clock::now() < port->lateReplyDue)
                continue;
            // On a gadget the reply goes out whoever holds the host's port: what becomes of
            // it there is the kernel's business.
            const bool held = port->gadget || _held(*port);
            if (held && port->portSpec.lateReplyAfterRelease)
                continue; // looked at again on the next turn
            // Written into the pty while nobody has it open, the reply stays in its buffer (this
            // process holds the slave) until the next open reads it.
            if (held || port->portSpec.lateReplyKeptForTheNextOpen) {
                [[maybe_unused]] const auto written =
                    ::write(port->master, port->lateReply.data(), port->lateReply.size());
            }
            lines.push_back(port->portSpec.name +
                            (held                                         ? " late-reply sent"
                             : port->portSpec.lateReplyKeptForTheNextOpen ? " late-reply kept"
                                                                          : " late-reply dropped"));
            port->lateReply.clear();
            _changed.notify_all();
        }
    }
    if (_onEvent) {
        for (const std::string &line : lines)
            _onEvent(line);
    }
}

std::vector<std::string> FakeUsb::portNames() const
{
    const std::lock_guard lock(_mutex);
    std::vector<std::string> names;
    for (const auto &port : _ports)
        names.push_back(port->portSpec.name);
    return names;
}

std::vector<DeviceSimulator::Event> FakeUsb::events(const std::string &name) const
{
    const std::lock_guard lock(_mutex);
    for (const auto &port : _ports) {
        if (port->portSpec.name == name)
            return port->device.events();
    }
    return {};
}

ByteString FakeUsb::received(const std::string &name) const
{
    const std::lock_guard lock(_mutex);
    for (const auto &port : _ports) {
        if (port->portSpec.name == name)
            return port->device.received();
    }
    return {};
}

bool FakeUsb::waitForReceived(const std::string &name, std::size_t count,
                              std::chrono::milliseconds limit) const
{
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, limit, [&] {
        for (const auto &port : _ports) {
            if (port->portSpec.name == name)
                return port->device.received().size() >= count;
        }
        return false;
    });
}

int FakeUsb::openDescriptors(const std::string &name)
{
    return descriptorsOf("/proc/self/fd", fs::path("/dev") / name);
}

std::string describeEvent(const std::string &port, const DeviceSimulator::Event &event)
{
    using Kind = DeviceSimulator::Event::Kind;
    switch (event.kind) {
    case Kind::ReadSettings:
        return port + " read-settings";
    case Kind::Upload:
        return port + " upload " + toHexString(event.data) +
               (event.tagValid ? " tag-valid" : " tag-invalid");
    case Kind::TrialAlarm:
        return port + " trial-alarm " + toHexString(event.data);
    case Kind::Unknown:
        break;
    }
    return port + " unknown " + toHexString(event.data);
}
