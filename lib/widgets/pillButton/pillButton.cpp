/*
 * Paints the button itself: a margin of kShadowReach around the pill, with kShadowDrop more below,
 * holds its shadow. sizeHint adds that margin and the padding to the text, _pill takes the margin
 * back off, and paintEvent draws the shadow, face, text and ring from that pill.
 */
#include "widgets/pillButton/pillButton.h"

#include "widgets/focus/focusRing.h"
#include "widgets/theme/colours.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kPaddingX = 40;
constexpr int kPaddingY = 12;
constexpr int kShadowReach = 10; // the shadow's room around the pill, more of it below
constexpr int kShadowDrop = 4;
constexpr int kShadowSteps = 8;

void paintShadow(QPainter &painter, const QRectF &pill)
{
    painter.setPen(Qt::NoPen);
    const QRectF dropped = pill.translated(0, kShadowDrop);
    for (int step = kShadowSteps; step >= 1; --step) {
        // Eight rounded rects are drawn from widest to narrowest, each of alpha 11 (110 / 10); the
        // spread runs from 10 down to 1.25, so the layers overlap most near the pill and darken it
        // there.
        const qreal spread = kShadowReach * step / qreal(kShadowSteps);
        const QRectF ring = dropped.adjusted(-spread, -spread, spread, spread);
        painter.setBrush(QColor(0, 0, 0, 110 / (kShadowSteps + 2)));
        painter.drawRoundedRect(ring, ring.height() / 2, ring.height() / 2);
    }
}

} // namespace

PillButton::PillButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_TranslucentBackground);
    setProperty("ownFocusMark", true); // around the pill, not around its shadow's room
    setCursor(Qt::PointingHandCursor);
    QFont bold = font();
    bold.setWeight(QFont::DemiBold);
    setFont(bold);
}

QSize PillButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    const QSize text(metrics.horizontalAdvance(this->text()), metrics.height());
    // A 60 x 17 text gives 60 + 100 = 160 wide by 17 + 44 + 4 = 65 high.
    return text +
           QSize(2 * (kPaddingX + kShadowReach), 2 * (kPaddingY + kShadowReach) + kShadowDrop);
}

QRectF PillButton::_pill() const
{
    return QRectF(rect()).adjusted(kShadowReach, kShadowReach, -kShadowReach,
                                   -kShadowReach - kShadowDrop);
}

void PillButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pill = _pill();
    const qreal radius = pill.height() / 2;
    paintShadow(painter, pill);
    // Pressed wins over hover.
    const QColor face =
        isDown() ? Colours::kPressedTint : (underMouse() ? Colours::kHoverTint : QColor(Qt::white));
    painter.setBrush(face);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(pill, radius, radius);
    painter.setPen(Colours::kInk);
    painter.drawText(pill, Qt::AlignCenter, text());
    if (hasFocus())
        paintFocusRing(painter, pill.adjusted(-4, -4, 4, 4), radius + 4);
}
