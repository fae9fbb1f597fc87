#pragma once

#include "cli/cliOptions.h"

#include <string>

// The texts of --help (the program's, or one command's) and of --version, each ending in a
// newline.
namespace CliHelp {

std::string usage(CliOptions::Command command);
std::string version();

} // namespace CliHelp
