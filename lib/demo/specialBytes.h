#pragma once

#include "providers/alarmProvider/settingsImage.h"

#include <array>
#include <cstdint>

// Settings images that carry the byte values a tty may treat specially, for trying that every
// byte value crosses the port whole. A tty with its default settings would take these as
// control: NUL, the interrupt, end-of-file, newline and carriage return, XON and XOFF, the line
// kill, the literal next, the word erase, the suspend, the quit, the erase, and 0xFF (which a
// tty marking parity errors doubles).
inline constexpr std::array<std::uint8_t, 14> kTtySpecialBytes{
    0x00, 0x03, 0x04, 0x0A, 0x0D, 0x11, 0x13, 0x15, 0x16, 0x17, 0x1A, 0x1C, 0x7F, 0xFF};

bool isTtySpecial(std::uint8_t value);

// A plausible image (metric, two alarms) whose first alarm's volume is `value`, whose other
// bytes hold none of kTtySpecialBytes but the 0x00 and 0xFF that every image has, and whose tag
// holds none of them: the byte is in the image alone.
ByteString imageHoldingByte(std::uint8_t value);

// A plausible image whose tag holds `value` and whose own bytes hold none of kTtySpecialBytes
// but the 0x00 and 0xFF that every image has: the byte is in the tag alone. The serial number
// is the first from 1000 on that gives such a tag.
ByteString imageWhoseTagHolds(std::uint8_t value);
