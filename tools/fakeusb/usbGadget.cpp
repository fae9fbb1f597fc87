/*
 * Builds a USB serial gadget under configfs with one ACM function, then simulates plugging it in
 * by binding it to a device controller and pulling it out by unbinding it, waiting each time for
 * the host's side to follow. The constructor writes the descriptor files and links the function
 * into configuration c.1. bind and unbind write the UDC file and poll /sys/class/tty through
 * waitUntil until a new host port appears or the host ports are gone. They also keep _bound, which
 * the destructor reads to decide whether to unbind before it removes the folders in reverse order
 * of creation.
 */
#include "usbGadget.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The constructor refuses to run unless this folder exists.
const fs::path kGadgets = "/sys/kernel/config/usb_gadget";
// How often the host's side is looked at while a plug or a pull takes effect.
constexpr auto kLookEvery = std::chrono::milliseconds(20);

// Throws std::runtime_error when the stream fails. The explicit flush makes a refused write show
// in the stream's state before the check; otherwise the bytes would only go out when the file
// closes, where a failure is silent.
void writeConfig(const fs::path &path, const std::string &value)
{
    // One write with its newline: configfs takes each write whole (an empty UDC unbinds).
    std::ofstream file(path);
    file << value << '\n' << std::flush;
    if (!file)
        throw std::runtime_error("USB gadget: cannot write " + value + " to " + path.string() +
                                 ": " + std::strerror(errno));
}

// Returns the first line without its newline, or an empty string when the file cannot be opened.
std::string readValue(const fs::path &path)
{
    std::ifstream file(path);
    std::string value;
    std::getline(file, value);
    return value;
}

// Calls done at least once even with a zero limit, then once per kLookEvery until it holds (true)
// or the limit has passed (false); 20 s at 20 ms is about 1000 looks.
template<typename Done> bool waitUntil(std::chrono::milliseconds limit, Done done)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(kLookEvery);
    }
    return true;
}

} // namespace

UsbGadget::UsbGadget(std::optional<std::string> manufacturer, std::string controller)
    : _root(kGadgets / "ostrevan")
    , _controller(std::move(controller))
{
    if (!fs::is_directory(kGadgets))
        throw std::runtime_error("USB gadget: no " + kGadgets.string() +
                                 " (configfs and libcomposite are needed)");
    if (!fs::exists(fs::path("/sys/class/udc") / _controller))
        throw std::runtime_error("USB gadget: no device controller " + _controller +
                                 " (dummy_hcd is needed)");
    // create_directory only reports an existing folder, so a gadget left from an earlier run is
    // reused.
    fs::create_directory(_root);
    writeConfig(_root / "idVendor", "0x1209");
    writeConfig(_root / "idProduct", "0x7a71");
    fs::create_directories(_root / "strings/0x409");
    if (manufacturer)
        writeConfig(_root / "strings/0x409/manufacturer", *manufacturer);
    writeConfig(_root / "strings/0x409/product", "Audible altimeter");
    writeConfig(_root / "strings/0x409/serialnumber", "GADGET1");
    fs::create_directories(_root / "configs/c.1/strings/0x409");
    writeConfig(_root / "configs/c.1/strings/0x409/configuration", "ACM");
    fs::create_directory(_root / "functions/acm.usb0");
    // create_directory_symlink throws if the link already exists, so the check keeps reuse
    // working.
    if (!fs::exists(_root / "configs/c.1/acm.usb0"))
        fs::create_directory_symlink(_root / "functions/acm.usb0", _root / "configs/c.1/acm.usb0");
}

UsbGadget::~UsbGadget()
{
    try {
        // Unbinding first lets the host's port go before the configuration is removed.
        if (_bound)
            unbind();
    } catch (const std::exception &) {
        // Taken apart all the same; the kernel unbinds a gadget whose configuration goes.
    }
    // configfs takes its folders apart one by one, the links first.
    std::error_code ignored;
    // configfs removes only empty folders, so the link comes first and the root last; each error
    // is ignored so one failed step does not stop the rest.
    fs::remove(_root / "configs/c.1/acm.usb0", ignored);
    fs::remove(_root / "configs/c.1/strings/0x409", ignored);
    fs::remove(_root / "configs/c.1", ignored);
    fs::remove(_root / "functions/acm.usb0", ignored);
    fs::remove(_root / "strings/0x409", ignored);
    fs::remove(_root, ignored);
}

fs::path UsbGadget::deviceSide() const
{
    // port_num is filled in by the kernel for the ACM function, so "0" gives /dev/ttyGS0.
    return "/dev/ttyGS" + readValue(_root / "functions/acm.usb0/port_num");
}

std::vector<std::string> UsbGadget::hostPorts()
{
    std::vector<std::string> names;
    std::error_code none;
    // If /sys/class/tty cannot be read, the iterator is empty and so is the result.
    for (const auto &entry : fs::directory_iterator("/sys/class/tty", none)) {
        const std::string name = entry.path().filename();
        std::error_code unreadable;
        // The symlink is resolved to its device path, which names dummy_hcd only for ports on the
        // dummy host; an unresolvable entry leaves target empty and is skipped.
        const std::string target = fs::canonical(entry.path(), unreadable).string();
        if (name.rfind("ttyACM", 0) == 0 && target.find("/dummy_hcd.") != std::string::npos)
            names.push_back(name);
    }
    // Sorted so that callers see the same order on every call.
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

// Each host port with the number its USB device got when it was enumerated ("ttyACM0@5"): a
// port that comes back under its old name is told from the old one by that number.
std::vector<std::string> enumeratedHostPorts()
{
    std::vector<std::string> ports;
    for (const std::string &name : UsbGadget::hostPorts()) {
        std::error_code gone;
        const fs::path interface =
            fs::canonical(fs::path("/sys/class/tty") / name / "device", gone);
        // A port that vanished between the listing and this lookup is skipped; the interface's
        // parent is the USB device holding devnum.
        if (!gone)
            ports.push_back(name + "@" + readValue(interface.parent_path() / "devnum"));
    }
    return ports;
}

} // namespace

std::string UsbGadget::bind(std::chrono::milliseconds limit)
{
    // Taken before binding so that ports already present are not taken for the new one.
    const std::vector<std::string> before = enumeratedHostPorts();
    writeConfig(_root / "UDC", _controller);
    // Set before the wait so the destructor still unbinds if bind throws.
    _bound = true;
    std::string name;
    const bool found = waitUntil(limit, [&] {
        for (const std::string &port : enumeratedHostPorts()) {
            const std::string portName = port.substr(0, port.find('@'));
            // New means an unseen name@devnum whose /dev node exists, since the sysfs entry can
            // appear before the node; with before {"ttyACM0@5"}, a rebound "ttyACM0@6" counts.
            if (std::find(before.begin(), before.end(), port) == before.end() &&
                ::access(("/dev/" + portName).c_str(), F_OK) == 0) {
                name = portName;
                return true;
            }
        }
        return false;
    });
    if (!found)
        throw std::runtime_error("USB gadget: bound to " + _controller +
                                 ", but the host shows no new ttyACM port");
    return name;
}

void UsbGadget::unbind(std::chrono::milliseconds limit)
{
    // An empty UDC value detaches the gadget from the controller.
    writeConfig(_root / "UDC", "");
    _bound = false;
    // Waits until no dummy-host ACM port is listed at all.
    if (!waitUntil(limit, [] { return hostPorts().empty(); }))
        throw std::runtime_error("USB gadget: unbound, but the host's port is still listed");
}
