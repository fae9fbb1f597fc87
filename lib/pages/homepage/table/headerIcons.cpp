/*
 * Renders the header's icons into transparent 16 px pixmaps: the tick box through the painter the
 * rows use, so both look alike, and a filled white triangle for the sort direction.
 */
#include "pages/homepage/table/headerIcons.h"

#include "pages/homepage/table/checkBoxDelegate.h"

#include <QPainter>
#include <QPainterPath>

namespace HeaderIcons {

namespace {
constexpr int kIconSize = 16; // the header's small icon size
}

QIcon checkBox(Qt::CheckState state)
{
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    CheckBoxPainter::paint(painter, pixmap.rect(), state);
    return QIcon(pixmap);
}

QIcon sortArrow(bool ascending)
{
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF c(kIconSize / 2.0, kIconSize / 2.0);
    QPainterPath arrow;
    // y grows downward, so ascending puts the tip 5 px above the centre and the base 3 px below
    // it, at (8, 3), (13, 11) and (3, 11); descending mirrors this about the centre.
    const qreal tipY = ascending ? -5 : 5;
    arrow.moveTo(c + QPointF(0, tipY));
    arrow.lineTo(c + QPointF(5, -tipY * 0.6));
    arrow.lineTo(c + QPointF(-5, -tipY * 0.6));
    arrow.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(arrow);
    return QIcon(pixmap);
}

} // namespace HeaderIcons
