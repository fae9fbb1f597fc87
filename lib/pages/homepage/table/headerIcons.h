#pragma once

#include <QIcon>

// The header's pictures, shown as its sections' icons: the check box in the first section and
// the sort arrow (up for ascending) of the altitude section.
namespace HeaderIcons {
QIcon checkBox(Qt::CheckState state);
QIcon sortArrow(bool ascending);
} // namespace HeaderIcons
