// ostrevan-cli: the altimeters on the USB ports, from a terminal or a script.
#include "cli/cliProgram.h"
#include "providers/alarmProvider/planBackupStore.h"

#include <unistd.h>

int main(int argc, char **argv)
{
    CliConsole console{std::cout, std::cerr, std::cin, ::isatty(STDIN_FILENO) == 1,
                       PlanBackupStore::defaultRoot()};
    return runCli(std::vector<std::string>(argv + 1, argv + argc), makeLibSerialPort(), console);
}
