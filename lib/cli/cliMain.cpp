// ostrevan-cli: the altimeters on the USB ports, from a terminal or a script.
#include "cli/cliLanguage.h"
#include "cli/cliOptions.h"
#include "cli/cliProgram.h"
#include "providers/alarmProvider/planBackupStore.h"

#include <algorithm>
#include <unistd.h>

int main(int argc, char **argv)
{
    // runCli lets no exception out; what could come before it (no home folder's path, no
    // memory) ends the program with a line and status 1, not with an abort.
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        // A --json run is a script's: its records and its messages stay English on every
        // machine. Any other speaks the user's language.
        bool json = false;
        try {
            json = parseCliOptions(arguments).json;
        } catch (const CliUsageError &) {
            json = std::find(arguments.begin(), arguments.end(), "--json") != arguments.end();
        }
        if (!json)
            CliLanguage::install(CliLanguage::catalogueFolder());
        CliConsole console{std::cout, std::cerr, std::cin, ::isatty(STDIN_FILENO) == 1,
                           PlanBackupStore::defaultRoot()};
        return runCli(arguments, makeLibSerialPort(), console);
    } catch (const std::exception &error) {
        std::cerr << "ostrevan-cli: " << error.what() << "\n";
    }
    return 1;
}
