#include "cli/cliSteps.h"

#include <mutex>

namespace {

std::mutex stepsMutex;
std::ostream *stepsStream = nullptr; // guarded by stepsMutex

void say(const std::string &line)
{
    const std::lock_guard lock(stepsMutex);
    if (stepsStream)
        *stepsStream << "ostrevan-cli: " << line << "\n" << std::flush;
}

bool saying()
{
    const std::lock_guard lock(stepsMutex);
    return stepsStream != nullptr;
}

} // namespace

CliSteps::Scope::Scope(std::ostream *errors)
{
    const std::lock_guard lock(stepsMutex);
    stepsStream = errors;
}

CliSteps::Scope::~Scope()
{
    const std::lock_guard lock(stepsMutex);
    stepsStream = nullptr;
}

void CliSteps::portsLookedAt(const std::vector<ListedPort> &ports)
{
    if (!saying())
        return;
    std::string names;
    for (const ListedPort &port : ports)
        names += (names.empty() ? "" : ", ") + port.name +
                 (port.isAltimeter() ? "" : " (not an altimeter)");
    say("serial ports looked at: " + (names.empty() ? std::string("none") : names));
}

void CliSteps::handshake(const std::string &port, const std::optional<DeviceSettings> &device,
                         const std::string &failure)
{
    if (device)
        say(port + ": altimeter " + std::to_string(device->serialNumber) +
            " answered the handshake; its port is locked");
    else
        say(port + ": no answer to the handshake: " + failure);
}

void CliSteps::backedUp(const std::string &port, const std::filesystem::path &backup)
{
    say(port + ": what it holds now is backed up in " + backup.string());
}

void CliSteps::sent(const std::string &port)
{
    say(port + ": the new settings were sent");
}

void CliSteps::readBack(const std::string &port, const ReadBack &readBack)
{
    switch (readBack.outcome) {
    case ReadBack::Outcome::Equal:
        say(port + ": the read-back holds what was sent");
        return;
    case ReadBack::Outcome::Different:
        say(port + ": the read-back holds other settings than were sent");
        return;
    case ReadBack::Outcome::Unanswered:
        say(port + ": the read-back got no answer: " + readBack.reason);
        return;
    }
}
