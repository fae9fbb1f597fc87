#pragma once

#include <QIcon>

// The button icons, drawn in code so they scale to any device pixel ratio.
namespace Icons {
QIcon plus(const QColor &colour);
QIcon pencil(const QColor &colour);
QIcon wasteBin(const QColor &colour);
QIcon uploadArrow(const QColor &colour); // an upward arrow onto a line
QIcon info(const QColor &colour);        // the letter i in a circle
} // namespace Icons
