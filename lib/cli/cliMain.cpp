// ostrevan-cli: the altimeters on the USB ports, from a terminal or a script.
#include "cli/cliProgram.h"
#include "providers/alarmProvider/planBackupStore.h"

#include <unistd.h>

int main(int argc, char **argv)
{
    // runCli lets no exception out; what could come before it (no home folder's path, no
    // memory) ends the program with a line and status 1, not with an abort.
    try {
        CliConsole console{std::cout, std::cerr, std::cin, ::isatty(STDIN_FILENO) == 1,
                           PlanBackupStore::defaultRoot()};
        return runCli(std::vector<std::string>(argv + 1, argv + argc), makeLibSerialPort(),
                      console);
    } catch (const std::exception &error) {
        std::cerr << "ostrevan-cli: " << error.what() << "\n";
    }
    return 1;
}
