#pragma once

#include <QColor>
#include <QString>

// The colours the screens and dialogs share; style sheets take them through css().
namespace Colours {
inline const QColor kGradientTop{0x0b, 0x2a, 0x5b};    // dark blue, top of the body
inline const QColor kGradientBottom{0x6f, 0xb7, 0xf0}; // light blue, its bottom
inline const QColor kInk = kGradientTop;               // text and focus marks on white
inline const QColor kTopBar{0x08, 0x1f, 0x45};
inline const QColor kAccent{0x1c, 0x5d, 0xa8};      // ticks, switches, dialog buttons
inline const QColor kAccentHover{0x2a, 0x6f, 0xc0}; // an emphasized button under the pointer
inline const QColor kHoverTint{0xe8, 0xf0, 0xfb};   // a white button under the pointer
inline const QColor kPressedTint{0xd3, 0xe3, 0xf8}; // a white button held down
inline const QColor kSwitchKnobOff{0xe8, 0xee, 0xf6};
inline const QColor kDialogText{0x1b, 0x1b, 0x1f};
inline const QColor kError{0xc6, 0x28, 0x28}; // a field's message line

inline QString css(const QColor &colour)
{
    return colour.name();
}
} // namespace Colours
