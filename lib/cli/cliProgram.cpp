/*
 * Runs one invocation: parse the arguments, answer --help or --version, or else dispatch the
 * command with either the given serial library or a simulated hub. runCli wraps the console's
 * streams in EscapingStreams first, so everything a command writes passes through them. It catches
 * every exception and afterwards checks that the output was really written, turning a write
 * failure into a Failed status.
 */
#include "cli/cliProgram.h"

#include "cli/backupsCommand.h"
#include "cli/cliHelp.h"
#include "cli/cliOptions.h"
#include "cli/cliSteps.h"
#include "cli/demoHub.h"
#include "cli/escapingStream.h"
#include "cli/listCommand.h"
#include "cli/readCommand.h"
#include "cli/testAlarmCommand.h"
#include "cli/writeCommand.h"
#include "providers/coreTexts.h"

#include <cstring>

namespace {

// Backups gets no library, only the console. None gives Usage, although parsing returns None only
// with --help or --version, which are answered before this is called.
CliStatus runCommand(const CliOptions &options, const std::shared_ptr<SerialLibrary> &library,
                     CliConsole &console)
{
    switch (options.command) {
    case CliOptions::Command::List:
        return runListCommand(options, library, console);
    case CliOptions::Command::Read:
        return runReadCommand(options, library, console);
    case CliOptions::Command::Write:
        return runWriteCommand(options, library, console);
    case CliOptions::Command::TestAlarm:
        return runTestAlarmCommand(options, library, console);
    case CliOptions::Command::Backups:
        return runBackupsCommand(options, console);
    case CliOptions::Command::Restore:
        return runRestoreCommand(options, library, console);
    case CliOptions::Command::None:
        break;
    }
    return CliStatus::Usage;
}

CliStatus runOptions(const std::vector<std::string> &arguments,
                     const std::shared_ptr<SerialLibrary> &library, CliConsole &console)
{
    CliOptions options;
    try {
        options = parseCliOptions(arguments);
    } catch (const CliUsageError &error) {
        // The hint names the command read before the mistake: "write --bogus" gives "Try
        // "ostrevan-cli write --help"."; a mistake before any command gives "ostrevan-cli --help".
        const std::string command = commandName(error.command());
        console.errors << "ostrevan-cli: " << error.what() << "\n"
                       << CoreTexts::fill(
                              OSTREVAN_TEXT("CliProgram", "Try \"%1\"."),
                              {"ostrevan-cli " + (command.empty() ? "" : command + " ") + "--help"})
                       << "\n";
        return CliStatus::Usage;
    }
    // Help is checked first, so --help --version prints the help.
    if (options.help) {
        console.out << CliHelp::usage(options.command);
        return CliStatus::Done;
    }
    if (options.version) {
        console.out << CliHelp::version();
        return CliStatus::Done;
    }
    // Verbose steps go to the escaping error stream for as long as this run lasts; the Scope
    // clears them when runOptions returns or throws.
    const CliSteps::Scope steps(options.verbose ? &console.errors : nullptr);
    if (options.demo) {
        // The same streams, but with the backup folder that DemoHub::backupRoot derives from the
        // real one; the given library is not used.
        CliConsole demo{console.out, console.errors, console.in, console.terminal,
                        DemoHub::backupRoot(console.backupRoot)};
        return runCommand(options, DemoHub::make(*options.demo), demo);
    }
    return runCommand(options, library, console);
}

// Whatever went out must have gone out: a full disk behind standard output is a failure, with
// the system's reason. When standard error fails too, only the status can say it.
CliStatus checkOutput(CliStatus status, EscapingStream &out, EscapingStream &errors)
{
    // Flushed first, so a failure still held in the buffer shows in failure() before it is read.
    out.flush();
    if (out.failure() != 0) {
        errors << "ostrevan-cli: "
               << CoreTexts::fill(
                      OSTREVAN_TEXT("CliProgram", "standard output could not be written: %1"),
                      {std::strerror(out.failure())})
               << "\n";
        status = CliStatus::Failed;
    }
    // Flushed after the message about standard output has been written to it, so a failure of that
    // message counts too.
    errors.flush();
    if (errors.failure() != 0)
        status = CliStatus::Failed;
    return status;
}

} // namespace

// The streams escape the control characters that a device or a file put into the texts, and
// no exception leaves: one that comes ends the run with status 1 and says what it was.
int runCli(const std::vector<std::string> &arguments, const std::shared_ptr<SerialLibrary> &library,
           CliConsole &console)
{
    EscapingStream out(console.out);
    EscapingStream errors(console.errors);
    // Commands see only the escaping wrappers, never console's own streams.
    CliConsole shown{out, errors, console.in, console.terminal, console.backupRoot};
    // Stays Failed when an exception ends the run.
    CliStatus status = CliStatus::Failed;
    try {
        status = runOptions(arguments, library, shown);
    } catch (const std::exception &error) {
        errors << "ostrevan-cli: "
               << CoreTexts::fill(
                      OSTREVAN_TEXT("CliProgram", "the run stopped on an unexpected fault: %1"),
                      {error.what()})
               << "\n";
    } catch (...) {
        errors << "ostrevan-cli: "
               << OSTREVAN_TEXT("CliProgram", "the run stopped on an unexpected fault") << "\n";
    }
    // Runs on every path, after an exception too.
    return static_cast<int>(checkOutput(status, out, errors));
}
