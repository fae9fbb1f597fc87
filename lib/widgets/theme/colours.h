#pragma once

#include <QColor>

// The few colours the screens share.
namespace Colours {
inline const QColor kGradientTop{0x0b, 0x2a, 0x5b};    // dark blue
inline const QColor kGradientBottom{0x6f, 0xb7, 0xf0}; // light blue
inline const QColor kBackgroundBlue{0x1c, 0x5d, 0xa8}; // the tick inside a selected box
inline const QColor kTopBar{0x08, 0x1f, 0x45};
inline const QColor kAccent{0x1c, 0x5d, 0xa8};
inline const QColor kError{0xc6, 0x28, 0x28};
} // namespace Colours
