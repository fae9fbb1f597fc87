#pragma once

#include "cli/portSurvey.h"
#include "providers/alarmProvider/alarm.h"
#include "providers/serialPortProvider/serialPortProvider.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// What ostrevan-cli -v says of each step it takes, one line each on the error stream, so that
// standard output (a plan, JSON, the result lines) stays as it is without -v. Every text of
// these steps is here. Outside a Scope nothing is said. The steps of a run's threads (one per
// altimeter) may come in any order, each line whole.
namespace CliSteps {

// For as long as it lives, the steps are said on `errors`; with none given, not at all. One
// run at a time.
class Scope
{
public:
    explicit Scope(std::ostream *errors);
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;
};

// The serial ports listed, those of another manufacturer marked so.
void portsLookedAt(const std::vector<ListedPort> &ports);
// A handshake: the altimeter that answered (its port is then locked for this program), or why
// none did.
void handshake(const std::string &port, const std::optional<DeviceSettings> &device,
               const std::string &failure);
// What the altimeter held before its write is in `backup`.
void backedUp(const std::string &port, const std::filesystem::path &backup);
// Every byte of the new settings went out.
void sent(const std::string &port);
// What the read-back after the write found.
void readBack(const std::string &port, const ReadBack &readBack);

} // namespace CliSteps
