#pragma once

#include "cli/cliConsole.h"
#include "cli/cliOptions.h"
#include "providers/serialPortProvider/serialLibrary.h"

#include <memory>

// ostrevan-cli test-alarm --tone N --seconds S --volume V [--port PORT]: the trial alarm on
// the altimeter; 0 when every byte of it went out.
CliStatus runTestAlarmCommand(const CliOptions &options,
                              const std::shared_ptr<SerialLibrary> &library, CliConsole &console);
