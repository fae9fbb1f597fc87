#pragma once

#include "cli/cliConsole.h"
#include "cli/cliOptions.h"
#include "providers/serialPortProvider/serialLibrary.h"

#include <memory>

// ostrevan-cli write FILE [--port PORT | --all] [--dry-run] [--yes]. For each altimeter, on a
// connection and a thread of its own: its handshake and what the plan changes on it (as the
// window's preview says it); then, once the user agreed (or --yes): a backup of what it
// holds, the write of an image built from its own reply and the plan, and the read-back.
// 0 when every altimeter was written and checked, 1 when one was not (each named, with its
// reason), 2 for a plan file that does not read, 3 when there is no altimeter.
CliStatus runWriteCommand(const CliOptions &options, const std::shared_ptr<SerialLibrary> &library,
                          CliConsole &console);

// ostrevan-cli restore --serial N [FILE] [--dry-run] [--yes]: writes back to altimeter N its
// newest backup, or FILE, as write does (a backup of what it holds first). What an altimeter
// held may lie beyond the alarm dialog's limits, and goes back all the same. 2 when there is
// no backup of N (or FILE does not read), 3 when N does not answer.
CliStatus runRestoreCommand(const CliOptions &options,
                            const std::shared_ptr<SerialLibrary> &library, CliConsole &console);
