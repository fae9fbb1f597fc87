#pragma once

#include "cli/cliConsole.h"
#include "cli/cliOptions.h"
#include "providers/serialPortProvider/serialLibrary.h"

#include <memory>

// ostrevan-cli list: every port with its USB manufacturer; each of the altimeter's is asked at
// once, on a thread of its own, and shows what it answered or why not. 0 when every one
// answered, 1 when one did not, 3 when there is none.
CliStatus runListCommand(const CliOptions &options, const std::shared_ptr<SerialLibrary> &library,
                         CliConsole &console);
