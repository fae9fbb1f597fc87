// ostrevan-fakeusb: runs a command with simulated altimeters on fake USB serial ports.
//
//   ostrevan-fakeusb --preload SHIM.so [--events FILE] --port NAME:MANUFACTURER:BEHAVIOUR ...
//                    -- COMMAND [ARGS...]
//
// MANUFACTURER "-" means none; BEHAVIOUR is normal, wrong-tag, silent, short, garbage, late or
// vanished. Each command the devices take is appended to FILE as one line, flushed at once;
// FILE may be a named pipe, opened at the first event.
#include "fakeUsb.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace {

DeviceSimulator::Behaviour behaviourNamed(const std::string &name)
{
    using B = DeviceSimulator::Behaviour;
    static const std::map<std::string, B> kNames{
        {"normal", B::Normal},    {"wrong-tag", B::WrongTag},   {"silent", B::Silent},
        {"short", B::ShortReply}, {"garbage", B::GarbageReply}, {"late", B::LateReply},
        {"vanished", B::Vanished}};
    const auto found = kNames.find(name);
    if (found == kNames.end())
        throw std::invalid_argument("unknown behaviour " + name);
    return found->second;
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
    portSpec.behaviour = behaviourNamed(text.substr(second + 1));
    return portSpec;
}

int runChild(char **command, const std::string &preload)
{
    const pid_t child = ::fork();
    if (child == 0) {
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

} // namespace

int main(int argc, char **argv)
{
    std::vector<FakeUsb::PortSpec> ports;
    std::string preload;
    std::string eventsFile;
    int i = 1;
    try {
        for (; i < argc && std::string(argv[i]) != "--"; ++i) {
            const std::string option = argv[i];
            if (i + 1 >= argc)
                throw std::invalid_argument(option + " wants a value");
            if (option == "--port")
                ports.push_back(portSpec(argv[++i]));
            else if (option == "--preload")
                preload = argv[++i];
            else if (option == "--events")
                eventsFile = argv[++i];
            else
                throw std::invalid_argument("unknown option " + option);
        }
        if (i + 1 >= argc || preload.empty())
            throw std::invalid_argument("usage: ostrevan-fakeusb --preload SHIM [--events FILE] "
                                        "--port NAME:MANUFACTURER:BEHAVIOUR ... -- COMMAND...");
        FakeUsb::enterPrivateMountNamespace();
        // Opened at the first event, so that a named pipe's reader may come after this start.
        std::ofstream events;
        FakeUsb fake(std::move(ports), [&events, &eventsFile](const std::string &line) {
            if (eventsFile.empty())
                return;
            if (!events.is_open())
                events.open(eventsFile, std::ios::app);
            events << line << std::endl;
        });
        return runChild(argv + i + 1, preload);
    } catch (const std::exception &error) {
        std::cerr << "ostrevan-fakeusb: " << error.what() << std::endl;
        return 125;
    }
}
