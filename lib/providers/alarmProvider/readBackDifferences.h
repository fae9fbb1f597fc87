#pragma once

#include "providers/alarmProvider/settingsImage.h"

#include <string>
#include <vector>

// What an altimeter holds against what was sent to it, a line for each difference, in the units
// of what was sent: a switch or an alarm "from" what was sent "to" what the device holds, an
// alarm sent but not held, one held but not sent, another order, another serial number. `sent`
// is the message that went out (image and tag), `held` the image the read-back found. Never
// empty: a difference in bytes nothing shows says so.
std::vector<std::string> readBackDifferences(const ByteString &sent, const ByteString &held);
