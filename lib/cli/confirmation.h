#pragma once

#include "cli/cliConsole.h"

#include <string>

// Whether to go on with a write. On a terminal the user is asked once, with `question`
// ("Write this plan to 3 altimeters? [y/N] "), and only y or yes (any case) is a yes.
// Without a terminal nobody can answer: --yes alone says yes.
enum class Confirmation { Given, Refused, NeedsYes };

Confirmation confirm(CliConsole &console, bool yes, const std::string &question);
