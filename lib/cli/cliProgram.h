#pragma once

#include "cli/cliConsole.h"
#include "providers/serialPortProvider/serialLibrary.h"

#include <memory>
#include <string>
#include <vector>

// ostrevan-cli: `arguments` without the program's name, the ports through `library` (which
// must take calls from several threads, each thread on ports of its own, as libserialport
// does). Returns the exit status.
int runCli(const std::vector<std::string> &arguments, const std::shared_ptr<SerialLibrary> &library,
           CliConsole &console);
