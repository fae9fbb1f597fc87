/*
 * Draws the alarm table's tick boxes and row shading. CheckBoxPainter::paint draws one box in a
 * given state and is shared with the header's icon. The two delegates first fill the cell with the
 * model's BackgroundRole, then draw their own content over it.
 */
#include "pages/homepage/table/checkBoxDelegate.h"

#include "widgets/theme/colours.h"

#include <QPainter>
#include <QPainterPath>

namespace CheckBoxPainter {

void paint(QPainter &painter, const QRect &area, Qt::CheckState state)
{
    // The 2 px pen straddles the edge, so a side of kBoxSize minus 2 plus half the pen on each
    // side fills kBoxSize: in a 16 px area the box runs from 1 to 15 and its stroke from 0 to 16.
    const qreal side = kBoxSize - 2; // inside the pen
    const QRectF box(area.left() + (area.width() - side) / 2.0,
                     area.top() + (area.height() - side) / 2.0, side, side);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2));
    // Unchecked boxes are outlines only; checked and partly checked ones are filled white beneath
    // the accent-coloured mark.
    painter.setBrush(state == Qt::Unchecked ? QBrush(Qt::NoBrush) : QBrush(Qt::white));
    painter.drawRoundedRect(box, 3, 3);
    painter.setPen(QPen(Colours::kAccent, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (state == Qt::Checked) {
        QPainterPath tick;
        tick.moveTo(box.left() + 3, box.center().y());
        tick.lineTo(box.left() + 6, box.bottom() - 3.5);
        tick.lineTo(box.right() - 3, box.top() + 3.5);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    } else if (state == Qt::PartiallyChecked) {
        painter.drawLine(QPointF(box.left() + 3.5, box.center().y()),
                         QPointF(box.right() - 3.5, box.center().y()));
    }
    // Puts back the caller's pen, brush and render hints, since the same painter goes on to draw
    // other cells.
    painter.restore();
}

} // namespace CheckBoxPainter

namespace {

void paintShade(QPainter *painter, const QRect &area, const QModelIndex &index)
{
    const QVariant background = index.data(Qt::BackgroundRole);
    // Unselected rows return an empty value, which does not convert to a brush, so nothing is
    // filled.
    if (background.canConvert<QBrush>())
        painter->fillRect(area, background.value<QBrush>());
}

} // namespace

void RowShadingDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    paintShade(painter, option.rect, index);
    // The table rings its current row itself; the style's mark on one cell would be a second.
    QStyleOptionViewItem plain(option);
    plain.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, plain, index);
}

void CheckBoxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    // An absent check state converts to 0, which is Qt::Unchecked.
    const auto state = static_cast<Qt::CheckState>(index.data(Qt::CheckStateRole).toInt());
    paintShade(painter, option.rect, index);
    // Lined up with the header's box, which stands after the section's 8 px padding.
    const QRect area(option.rect.left() + 8, option.rect.top(), CheckBoxPainter::kBoxSize,
                     option.rect.height());
    // The base paint is not called, so this column shows only the shade and the box, with no text
    // and no focus mark.
    CheckBoxPainter::paint(*painter, area, state);
}
