// ostrevan-fakeusb: runs a command with simulated altimeters on fake USB serial ports.
//
//   ostrevan-fakeusb --preload SHIM.so [--events FILE] [--control FIFO]
//                    [--refuse-open NAME:EACCES|EPERM|EBUSY]
//                    --port NAME:MANUFACTURER:BEHAVIOUR[:IMAGE] ... -- COMMAND [ARGS...]
//   ostrevan-fakeusb --gadget [--events FILE] [--control FIFO]
//                    --port NAME:MANUFACTURER:BEHAVIOUR[:IMAGE] -- COMMAND [ARGS...]
//
// --gadget, on a real kernel with dummy_hcd (the VM tier, as root): the one device is a USB
// gadget bound to dummy_udc.0, seen by the host's cdc-acm driver; no namespace and no shim.
// The events name the port as the kernel does (standard error says so at the start; NAME is
// only what it is called there).
//
// MANUFACTURER "-" means none; BEHAVIOUR is normal, wrong-tag, silent, short, garbage, late,
// vanished or not-reading. IMAGE: "full" gives the device 20 alarms (4000 m down to 2100 m) in
// place of its usual three; "image-byte-XX" an image that holds the byte 0xXX (an alarm's
// volume) and a tag free of the bytes a tty treats specially; "tag-byte-XX" an image whose tag
// holds 0xXX (its serial number chosen for it). --refuse-open has the shim make the command's opens of /dev/NAME fail
// with that errno. Each command the devices take (and each late reply, "NAME late-reply sent",
// or "kept" when nobody held the port: it waits for the next open, as on a real USB serial
// device) is appended to FILE as one line,
// flushed at once; FILE may be a named pipe, opened at the first event. Lines written to the
// named pipe FIFO change the devices while the command runs:
//   vanish NAME             the device is pulled out; "NAME vanished" follows in FILE
//   behave NAME BEHAVIOUR   the device changes its ways; "NAME behaves BEHAVIOUR" follows
//   plug NAME [NEWNAME [JUMPS]]
//                           the vanished device is plugged in again, as port NEWNAME ("-" or
//                           none: the name Linux's cdc-acm would give, which is NAME again once
//                           no process holds the old port, and on a gadget the name it gave),
//                           with what it held; JUMPS sets its jump count first, as if it had
//                           been used meanwhile. "NAME plugged as NEWNAME" follows, and from
//                           then on the port is NEWNAME
//   drops-upload NAME       the device takes uploads from now on and forgets them (it keeps
//                           its settings); "NAME drops uploads" follows
// A line that cannot be carried out is said on standard error, and nothing follows in FILE.
#include "demo/specialBytes.h"
#include "fakeUsb.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

DeviceSimulator::Behaviour behaviourNamed(const std::string &name)
{
    using B = DeviceSimulator::Behaviour;
    static const std::map<std::string, B> kNames{
        {"normal", B::Normal},     {"wrong-tag", B::WrongTag},    {"silent", B::Silent},
        {"short", B::ShortReply},  {"garbage", B::GarbageReply},  {"late", B::LateReply},
        {"vanished", B::Vanished}, {"not-reading", B::NotReading}};
    const auto found = kNames.find(name);
    if (found == kNames.end())
        throw std::invalid_argument("unknown behaviour " + name);
    return found->second;
}

// The byte XX of "image-byte-XX" or "tag-byte-XX" after `prefix`.
std::optional<std::uint8_t> byteAfter(const std::string &text, const std::string &prefix)
{
    if (text.rfind(prefix, 0) != 0 || text.size() != prefix.size() + 2)
        return std::nullopt;
    std::size_t used = 0;
    const unsigned long value = std::stoul(text.substr(prefix.size()), &used, 16);
    if (used != 2)
        return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

ByteString imageNamed(const std::string &name)
{
    if (name == "full") {
        std::vector<std::vector<int>> alarms;
        for (int slot = 0; slot < 20; ++slot)
            alarms.push_back({4000 - 100 * slot, 1, 128, 1000});
        return DeviceSimulator::image(0x1234, 0x01, 321, alarms);
    }
    if (const auto value = byteAfter(name, "image-byte-"))
        return imageHoldingByte(*value);
    if (const auto value = byteAfter(name, "tag-byte-"))
        return imageWhoseTagHolds(*value);
    throw std::invalid_argument("the image of --port is full, image-byte-XX or tag-byte-XX, not " +
                                name);
}

FakeUsb::PortSpec portSpec(const std::string &text)
{
    const auto first = text.find(':');
    const auto second = text.find(':', first + 1);
    if (first == std::string::npos || second == std::string::npos)
        throw std::invalid_argument("--port wants NAME:MANUFACTURER:BEHAVIOUR, not " + text);
    FakeUsb::PortSpec portSpec;
    portSpec.name = text.substr(0, first);
    const std::string manufacturer = text.substr(first + 1, second - first - 1);
    if (manufacturer != "-")
        portSpec.manufacturer = manufacturer;
    const auto third = text.find(':', second + 1);
    portSpec.behaviour = behaviourNamed(text.substr(second + 1, third - second - 1));
    if (third != std::string::npos)
        portSpec.image = imageNamed(text.substr(third + 1));
    return portSpec;
}

// The JUMPS of a plug line: none when empty, else a whole decimal number.
std::optional<int> jumpCount(const std::string &text)
{
    if (text.empty())
        return std::nullopt;
    std::size_t used = 0;
    const int count = std::stoi(text, &used);
    if (used != text.size())
        throw std::invalid_argument("a jump count is a number, not " + text);
    return count;
}

// "ttyACM0:EACCES" -> "/dev/ttyACM0:13", as the shim reads it.
std::string refusalRule(const std::string &text)
{
    static const std::map<std::string, int> kErrnos{
        {"EACCES", EACCES}, {"EPERM", EPERM}, {"EBUSY", EBUSY}};
    const auto colon = text.find(':');
    const auto found =
        colon == std::string::npos ? kErrnos.end() : kErrnos.find(text.substr(colon + 1));
    if (found == kErrnos.end())
        throw std::invalid_argument("--refuse-open wants NAME:EACCES|EPERM|EBUSY, not " + text);
    return "/dev/" + text.substr(0, colon) + ":" + std::to_string(found->second);
}

int runChild(char **command, const std::string &preload)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (!preload.empty())
            ::setenv("LD_PRELOAD", preload.c_str(), 1);
        const char *asan = std::getenv("ASAN_OPTIONS");
        const std::string options =
            std::string(asan ? asan : "") + (asan ? ":" : "") + "verify_asan_link_order=0";
        ::setenv("ASAN_OPTIONS", options.c_str(), 1);
        ::execvp(command[0], command);
        std::perror(command[0]);
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Carries out the control lines until `stop` becomes readable.
class Controller
{
public:
    Controller(FakeUsb &fake, const std::string &fifo, std::function<void(const std::string &)> say)
        : _fake(fake)
        , _say(std::move(say))
    {
        // Read-write, so that a writer closing its end is not the end of the commands.
        _fifo = ::open(fifo.c_str(), O_RDWR | O_CLOEXEC);
        if (_fifo < 0 || ::pipe2(_stop, O_CLOEXEC) != 0)
            throw std::runtime_error("cannot open the control pipe " + fifo);
        _thread = std::thread([this] { _run(); });
    }
    ~Controller()
    {
        [[maybe_unused]] const auto written = ::write(_stop[1], "x", 1);
        _thread.join();
        ::close(_fifo);
        ::close(_stop[0]);
        ::close(_stop[1]);
    }

private:
    void _run()
    {
        std::string pending;
        for (;;) {
            pollfd fds[2] = {{_fifo, POLLIN, 0}, {_stop[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0 && errno != EINTR)
                return;
            if (fds[1].revents)
                return;
            char buffer[256];
            const ssize_t count = ::read(_fifo, buffer, sizeof buffer);
            if (count <= 0)
                continue;
            pending.append(buffer, static_cast<std::size_t>(count));
            for (auto end = pending.find('\n'); end != std::string::npos;
                 end = pending.find('\n')) {
                _carryOut(pending.substr(0, end));
                pending.erase(0, end + 1);
            }
        }
    }

    void _carryOut(const std::string &line)
    {
        std::istringstream words(line);
        std::string verb, name, argument, jumps;
        words >> verb >> name >> argument >> jumps;
        try {
            if (verb == "vanish") {
                _fake.vanish(name);
                _say(name + " vanished");
            } else if (verb == "behave") {
                _fake.setBehaviour(name, behaviourNamed(argument));
                _say(name + " behaves " + argument);
            } else if (verb == "plug") {
                const std::string wanted = argument == "-" ? std::string() : argument;
                _say(name + " plugged as " + _fake.plug(name, wanted, jumpCount(jumps)));
            } else if (verb == "drops-upload") {
                _fake.dropUploads(name);
                _say(name + " drops uploads");
            } else {
                std::cerr << "ostrevan-fakeusb: unknown control line: " << line << std::endl;
            }
        } catch (const std::exception &error) {
            std::cerr << "ostrevan-fakeusb: " << line << ": " << error.what() << std::endl;
        }
    }

    FakeUsb &_fake;
    std::function<void(const std::string &)> _say;
    int _fifo = -1;
    int _stop[2] = {-1, -1};
    std::thread _thread;
};

} // namespace

int main(int argc, char **argv)
{
    std::vector<FakeUsb::PortSpec> ports;
    std::string preload;
    std::string eventsFile;
    std::string controlFifo;
    bool onGadget = false;
    int i = 1;
    try {
        for (; i < argc && std::string(argv[i]) != "--"; ++i) {
            const std::string option = argv[i];
            if (option == "--gadget") {
                onGadget = true;
                continue;
            }
            if (i + 1 >= argc)
                throw std::invalid_argument(option + " wants a value");
            if (option == "--port")
                ports.push_back(portSpec(argv[++i]));
            else if (option == "--preload")
                preload = argv[++i];
            else if (option == "--events")
                eventsFile = argv[++i];
            else if (option == "--control")
                controlFifo = argv[++i];
            else if (option == "--refuse-open")
                ::setenv("OSTREVAN_FAKEUSB_REFUSE_OPEN", refusalRule(argv[++i]).c_str(), 1);
            else
                throw std::invalid_argument("unknown option " + option);
        }
        if (i + 1 >= argc || (preload.empty() && !onGadget) ||
            (onGadget && (ports.size() != 1 || !preload.empty())))
            throw std::invalid_argument("usage: ostrevan-fakeusb --preload SHIM [--events FILE] "
                                        "[--control FIFO] --port NAME:MANUFACTURER:BEHAVIOUR ... "
                                        "-- COMMAND...\n       ostrevan-fakeusb --gadget "
                                        "[--events FILE] [--control FIFO] --port "
                                        "NAME:MANUFACTURER:BEHAVIOUR -- COMMAND...");
        if (!onGadget)
            FakeUsb::enterPrivateMountNamespace();
        // Opened at the first event, so that a named pipe's reader may come after this start.
        std::ofstream events;
        std::mutex eventsMutex; // lines come from the server and the controller
        const auto say = [&](const std::string &line) {
            if (eventsFile.empty())
                return;
            const std::lock_guard lock(eventsMutex);
            if (!events.is_open())
                events.open(eventsFile, std::ios::app);
            events << line << std::endl;
        };
        const std::string firstName = ports.front().name;
        std::optional<FakeUsb> fake;
        if (onGadget) {
            fake.emplace(FakeUsb::OnGadget{}, std::move(ports.front()), say);
            std::cerr << "ostrevan-fakeusb: " << firstName << " is the gadget's "
                      << fake->portNames().front() << std::endl;
        } else {
            fake.emplace(std::move(ports), say);
        }
        std::optional<Controller> controller;
        if (!controlFifo.empty())
            controller.emplace(*fake, controlFifo, say);
        return runChild(argv + i + 1, preload);
    } catch (const std::exception &error) {
        std::cerr << "ostrevan-fakeusb: " << error.what() << std::endl;
        return 125;
    }
}
