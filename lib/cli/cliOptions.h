#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// What ostrevan-cli was asked on its command line, checked whole before any port is opened.
struct CliOptions
{
    enum class Command { None, List, Read, Write, TestAlarm, Backups, Restore };

    Command command = Command::None;
    bool help = false;       // --help: of the command when one is given, else of the program
    bool version = false;    // --version
    bool json = false;       // one JSON object per altimeter (per line) on standard output
    bool quiet = false;      // -q: only the result lines (write: no previews)
    bool verbose = false;    // -v: each step, on the error stream
    std::optional<int> demo; // --demo[=N]: N simulated altimeters (1 to 20) in place of the ports

    std::optional<std::string> port;       // --port PORT
    bool all = false;                      // write --all
    bool dryRun = false;                   // write --dry-run
    bool yes = false;                      // write --yes
    bool force = false;                    // write --force: values the alarm dialog refuses
    std::string planFile;                  // write FILE, restore [FILE]
    std::optional<std::string> outputFile; // read -o FILE; "-" is standard output

    // test-alarm: --tone 0 to 255, --seconds above 0 to 65.535 (as milliseconds), --volume 0
    // to 255
    int tone = -1;
    int durationMs = -1;
    int volume = -1;

    // --serial 0 to 65535, repeatable: the altimeters of these serial numbers (read and
    // test-alarm take one), or backups of these altimeters
    std::vector<int> serialNumbers;
};

// A command line the program does not take; the message says what is wrong, for the user.
class CliUsageError : public std::runtime_error
{
public:
    explicit CliUsageError(const std::string &message,
                           CliOptions::Command command = CliOptions::Command::None)
        : std::runtime_error(message)
        , _command(command)
    {}

    // The command read before the mistake, whose own help it points to; None before one.
    CliOptions::Command command() const { return _command; }

private:
    CliOptions::Command _command;
};

// `arguments` without the program's name. Throws CliUsageError.
CliOptions parseCliOptions(const std::vector<std::string> &arguments);

// The command's name as typed ("test-alarm"), or empty for none.
std::string commandName(CliOptions::Command command);
