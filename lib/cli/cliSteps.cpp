/*
 * Prints verbose progress lines on the error stream, but only while a Scope has set a stream. One
 * process-wide stream pointer, guarded by a mutex, is shared by every report, so several threads
 * can report; each line is written and flushed under the lock, so lines do not interleave. An
 * inner Scope's destructor clears the pointer for the outer one as well.
 */
#include "cli/cliSteps.h"

#include "providers/coreTexts.h"

#include <mutex>

namespace {

std::mutex stepsMutex;
std::ostream *stepsStream = nullptr; // guarded by stepsMutex

// Written and flushed under the lock, so the line is out even if the run stops right after it.
void say(const std::string &line)
{
    const std::lock_guard lock(stepsMutex);
    if (stepsStream)
        *stepsStream << "ostrevan-cli: " << line << "\n" << std::flush;
}

// Lets a report skip building its text when nobody listens; say checks the pointer again under the
// lock.
bool saying()
{
    const std::lock_guard lock(stepsMutex);
    return stepsStream != nullptr;
}

} // namespace

// Replaces the stream without keeping the previous one; nullptr silences the steps.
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

// With ttyUSB0 an altimeter and ttyS0 not, this says "serial ports looked at: ttyUSB0, ttyS0 (not
// an altimeter)".
void CliSteps::portsLookedAt(const std::vector<ListedPort> &ports)
{
    if (!saying())
        return;
    const std::string notAnAltimeter = OSTREVAN_TEXT("CliSteps", "%1 (not an altimeter)");
    std::string names;
    for (const ListedPort &port : ports)
        names += (names.empty() ? "" : ", ") +
                 (port.isAltimeter() ? port.name : CoreTexts::fill(notAnAltimeter, {port.name}));
    say(names.empty()
            ? OSTREVAN_TEXT("CliSteps", "serial ports looked at: none")
            : CoreTexts::fill(OSTREVAN_TEXT("CliSteps", "serial ports looked at: %1"), {names}));
}

// A device means the handshake succeeded and gives its serial number; otherwise `failure` is the
// reason shown.
void CliSteps::handshake(const std::string &port, const std::optional<DeviceSettings> &device,
                         const std::string &failure)
{
    if (device)
        //: %1 is the port, %2 the altimeter's serial number.
        say(CoreTexts::fill(
            OSTREVAN_TEXT("CliSteps",
                          "%1: altimeter %2 answered the handshake; its port is locked"),
            {port, std::to_string(device->serialNumber)}));
    else
        //: %1 is the port, %2 the reason.
        say(CoreTexts::fill(OSTREVAN_TEXT("CliSteps", "%1: no answer to the handshake: %2"),
                            {port, failure}));
}

void CliSteps::backedUp(const std::string &port, const std::filesystem::path &backup)
{
    //: %1 is the port, %2 the backup file's path.
    say(CoreTexts::fill(OSTREVAN_TEXT("CliSteps", "%1: what it holds now is backed up in %2"),
                        {port, backup.string()}));
}

void CliSteps::sent(const std::string &port)
{
    say(CoreTexts::fill(OSTREVAN_TEXT("CliSteps", "%1: the new settings were sent"), {port}));
}

// One line for each outcome; only Unanswered adds the reason.
void CliSteps::readBack(const std::string &port, const ReadBack &readBack)
{
    switch (readBack.outcome) {
    case ReadBack::Outcome::Equal:
        say(CoreTexts::fill(OSTREVAN_TEXT("CliSteps", "%1: the read-back holds what was sent"),
                            {port}));
        return;
    case ReadBack::Outcome::Different:
        say(CoreTexts::fill(
            OSTREVAN_TEXT("CliSteps", "%1: the read-back holds other settings than were sent"),
            {port}));
        return;
    case ReadBack::Outcome::Unanswered:
        //: %1 is the port, %2 the reason.
        say(CoreTexts::fill(OSTREVAN_TEXT("CliSteps", "%1: the read-back got no answer: %2"),
                            {port, readBack.reason}));
        return;
    }
}
