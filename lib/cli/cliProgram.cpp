#include "cli/cliProgram.h"

#include "cli/backupsCommand.h"
#include "cli/cliHelp.h"
#include "cli/cliOptions.h"
#include "cli/listCommand.h"
#include "cli/readCommand.h"
#include "cli/testAlarmCommand.h"
#include "cli/writeCommand.h"

namespace {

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
    case CliOptions::Command::None:
        break;
    }
    return CliStatus::Usage;
}

} // namespace

int runCli(const std::vector<std::string> &arguments, const std::shared_ptr<SerialLibrary> &library,
           CliConsole &console)
{
    CliOptions options;
    try {
        options = parseCliOptions(arguments);
    } catch (const CliUsageError &error) {
        console.errors << "ostrevan-cli: " << error.what() << "\n"
                       << "Try \"ostrevan-cli --help\".\n";
        return static_cast<int>(CliStatus::Usage);
    }
    if (options.help) {
        console.out << CliHelp::usage(options.command);
        return static_cast<int>(CliStatus::Done);
    }
    if (options.version) {
        console.out << CliHelp::version();
        return static_cast<int>(CliStatus::Done);
    }
    return static_cast<int>(runCommand(options, library, console));
}
