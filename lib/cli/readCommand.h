#pragma once

#include "cli/cliConsole.h"
#include "cli/cliOptions.h"
#include "providers/serialPortProvider/serialLibrary.h"

#include <memory>

// ostrevan-cli read [--port PORT] [-o FILE]: the altimeter's plan as a plan file, written to
// FILE (whole or not at all) or on standard output.
CliStatus runReadCommand(const CliOptions &options, const std::shared_ptr<SerialLibrary> &library,
                         CliConsole &console);
