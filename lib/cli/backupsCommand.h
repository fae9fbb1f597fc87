#pragma once

#include "cli/cliConsole.h"
#include "cli/cliOptions.h"

// ostrevan-cli backups [--serial N]: the backups of each altimeter (or of altimeter N), newest
// first, from the folder the window keeps them in. Opens no port.
CliStatus runBackupsCommand(const CliOptions &options, CliConsole &console);
