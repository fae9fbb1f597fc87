#pragma once

#include <string>

// Who holds a port's lock, as serial tools lock a port (an advisory lock on an open descriptor,
// listed by the kernel in /proc/locks): "ostrevan-cli, process 1234". Empty when that cannot be
// told: not Linux, a port with no file of that name, or a holder that left meanwhile.
std::string portHolder(const std::string &portPath);
