/*
 * Draws each button icon as 6 px round-capped strokes on a transparent 64 x 64 pixmap. Each public
 * function hands its strokes as a lambda to drawn, which runs it twice: once in the given colour
 * for the Normal mode, and once with alpha 110 for the Disabled one.
 */
#include "widgets/icons/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace {

// Every coordinate in the shapes below is on this grid; the icon engine scales the pixmap to the
// size asked for.
constexpr int kSize = 64; // drawn on a 64 x 64 grid, scaled by the icon engine

QIcon drawn(const QColor &colour, const std::function<void(QPainter &)> &draw)
{
    QIcon icon;
    // The faded copy keeps the colour's red, green and blue and sets its alpha to 110 of 255,
    // about 43%.
    for (const QColor &c : {colour, QColor(colour.red(), colour.green(), colour.blue(), 110)}) {
        QPixmap pixmap(kSize, kSize);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(c, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        draw(painter);
        painter.end();
        icon.addPixmap(pixmap, c == colour ? QIcon::Normal : QIcon::Disabled);
    }
    return icon;
}

} // namespace

namespace Icons {

QIcon plus(const QColor &colour)
{
    return drawn(colour, [](QPainter &p) {
        p.drawLine(32, 10, 32, 54);
        p.drawLine(10, 32, 54, 32);
    });
}

QIcon pencil(const QColor &colour)
{
    return drawn(colour, [](QPainter &p) {
        QPainterPath body;
        body.moveTo(14, 50);
        body.lineTo(18, 36);
        body.lineTo(44, 10);
        body.lineTo(54, 20);
        body.lineTo(28, 46);
        body.closeSubpath();
        p.drawPath(body);
        p.drawLine(38, 16, 48, 26);
        p.drawLine(10, 56, 54, 56);
    });
}

QIcon wasteBin(const QColor &colour)
{
    // A lid line from 12 to 52, a handle above it, a can narrowing from 30 wide at the top to 22
    // at the bottom, and two slats inside it.
    return drawn(colour, [](QPainter &p) {
        p.drawLine(12, 16, 52, 16);
        p.drawLine(26, 16, 28, 9);
        p.drawLine(28, 9, 36, 9);
        p.drawLine(36, 9, 38, 16);
        QPainterPath can;
        can.moveTo(17, 16);
        can.lineTo(21, 56);
        can.lineTo(43, 56);
        can.lineTo(47, 16);
        p.drawPath(can);
        p.drawLine(28, 26, 28, 46);
        p.drawLine(36, 26, 36, 46);
    });
}

QIcon uploadArrow(const QColor &colour)
{
    return drawn(colour, [](QPainter &p) {
        p.drawLine(32, 44, 32, 10);
        p.drawLine(32, 10, 18, 24);
        p.drawLine(32, 10, 46, 24);
        p.drawLine(12, 54, 52, 54);
    });
}

QIcon info(const QColor &colour)
{
    return drawn(colour, [colour](QPainter &p) {
        p.drawEllipse(QPointF(32, 32), 24, 24);
        p.drawLine(32, 29, 32, 45);
        // The dot is filled rather than stroked, so the pen is turned off.
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(QPointF(32, 20), 4, 4);
    });
}

} // namespace Icons
