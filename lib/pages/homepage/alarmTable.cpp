/*
 * Paints the alarm table's check boxes and its header. CheckBoxPainter draws one 18-pixel white
 * rounded box centred in a rectangle, filled white for any state but Unchecked and marked with a
 * blue tick or dash. CheckBoxDelegate paints each check cell with it after filling the model's
 * background. AlarmTableHeader paints the same box in section 0, in the state setBoxState gives,
 * and in section 1 a sort arrow whose direction setAscending gives. The header keeps both states
 * only for painting, so each setter repaints its viewport.
 */
#include "alarmTable.h"

#include "widgets/theme/colours.h"

#include <QPainter>
#include <QPainterPath>

namespace CheckBoxPainter {

void paint(QPainter &painter, const QRect &area, Qt::CheckState state)
{
    constexpr int kBox = 18;
    // For a 40×30 cell at the origin, QRect::center rounds down to (19, 14), so the box spans 10.5
    // to 28.5 across and 5.5 to 23.5 down.
    const QRectF box(area.center().x() - kBox / 2.0 + 0.5, area.center().y() - kBox / 2.0 + 0.5,
                     kBox, kBox);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2));
    // The white fill for checked and partly checked is what the blue tick or dash, drawn next with
    // the background colour, stands out against.
    painter.setBrush(state == Qt::Unchecked ? QBrush(Qt::NoBrush) : QBrush(Qt::white));
    painter.drawRoundedRect(box, 3, 3);
    painter.setPen(QPen(Colours::kBackgroundBlue, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (state == Qt::Checked) {
        QPainterPath tick;
        // A tick of three points: from the left middle down near the bottom, then up to the top
        // right, 4 to 4.5 pixels inside the box.
        tick.moveTo(box.left() + 4, box.center().y());
        tick.lineTo(box.left() + 7.5, box.bottom() - 4.5);
        tick.lineTo(box.right() - 3.5, box.top() + 4.5);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    } else if (state == Qt::PartiallyChecked) {
        painter.drawLine(QPointF(box.left() + 4.5, box.center().y()),
                         QPointF(box.right() - 4.5, box.center().y()));
    }
    // Restoring puts back the caller's antialiasing, pen and brush, which the delegate's and
    // header's own painting go on with.
    painter.restore();
}

} // namespace CheckBoxPainter

void CheckBoxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    // A cell with no check-state value reads 0, which is Qt::Unchecked.
    const auto state = static_cast<Qt::CheckState>(index.data(Qt::CheckStateRole).toInt());
    const QVariant background = index.data(Qt::BackgroundRole);
    // Without a background from the model the cell gets no fill here, only the box.
    if (background.canConvert<QBrush>())
        painter->fillRect(option.rect, background.value<QBrush>());
    CheckBoxPainter::paint(*painter, option.rect, state);
}

AlarmTableHeader::AlarmTableHeader(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void AlarmTableHeader::setBoxState(Qt::CheckState state)
{
    _boxState = state;
    viewport()->update();
}

void AlarmTableHeader::setAscending(bool ascending)
{
    _ascending = ascending;
    viewport()->update();
}

void AlarmTableHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // The default section first, its background and text, so that the box or arrow lies over them.
    QHeaderView::paintSection(painter, rect, logicalIndex);
    if (logicalIndex == 0) {
        CheckBoxPainter::paint(*painter, rect, _boxState);
        return;
    }
    if (logicalIndex != 1)
        return;
    // The sort arrow, behind the header text: up for ascending, down for descending.
    const QString text = model()->headerData(logicalIndex, Qt::Horizontal).toString();
    QFont bold = font();
    bold.setPixelSize(15);
    bold.setWeight(QFont::DemiBold);
    const int textWidth = QFontMetrics(bold).horizontalAdvance(text);
    // With the section at 100 to 300 and the text 60 pixels wide, the tip sits at 100 + 8 + 60 +
    // 12 = 180; only a narrow section caps it at right − 8. The width is measured in a 15-pixel
    // demibold font, not the header's own.
    const qreal x = std::min<qreal>(rect.left() + 8 + textWidth + 12, rect.right() - 8);
    const QPointF tip(x, rect.center().y());
    QPainterPath arrow;
    // The tip is 5 pixels from the middle and the base 3 pixels on the other side, 10 pixels wide,
    // so the triangle is 8 pixels tall.
    if (_ascending) {
        arrow.moveTo(tip + QPointF(0, -5));
        arrow.lineTo(tip + QPointF(5, 3));
        arrow.lineTo(tip + QPointF(-5, 3));
    } else {
        arrow.moveTo(tip + QPointF(0, 5));
        arrow.lineTo(tip + QPointF(5, -3));
        arrow.lineTo(tip + QPointF(-5, -3));
    }
    arrow.closeSubpath();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::white);
    painter->drawPath(arrow);
    painter->restore();
}
