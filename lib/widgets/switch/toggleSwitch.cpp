/*
 * Draws a checkable QAbstractButton as a track with a knob, both painted from isChecked(). The
 * constructor makes it checkable and focusable. The whole widget rectangle counts as a hit, and
 * Enter or Return toggles it like Space.
 */
#include "widgets/switch/toggleSwitch.h"

#include "widgets/theme/colours.h"

#include <QKeyEvent>
#include <QPainter>

ToggleSwitch::ToggleSwitch(const QString &accessibleName, QWidget *parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(accessibleName);
}

QSize ToggleSwitch::sizeHint() const
{
    return {52, 30};
}

bool ToggleSwitch::hitButton(const QPoint &position) const
{
    // The whole rectangle is the hit area, so a click on the margin around the track also toggles
    // the switch.
    return rect().contains(position);
}

void ToggleSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The track is inset 3 px at the sides and 6 px at the top and bottom. At the 52×30 hint that
    // gives 46×18 with radius 9, a pill shape.
    const QRectF track = QRectF(rect()).adjusted(3, 6, -3, -6);
    const qreal radius = track.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? QColor(0xff, 0xff, 0xff, 230) : QColor(0xff, 0xff, 0xff, 90));
    painter.drawRoundedRect(track, radius, radius);

    // The knob keeps a 3 px margin: at height 30 its diameter is 24, so x is 3 when off and
    // 52−24−3 = 25 when on.
    const qreal knobDiameter = height() - 6;
    const qreal x = isChecked() ? width() - knobDiameter - 3 : 3.0;
    const QRectF knob(x, 3, knobDiameter, knobDiameter);
    painter.setBrush(isChecked() ? Colours::kAccent : Colours::kSwitchKnobOff);
    painter.setPen(QPen(QColor(0, 0, 0, 60), 1));
    painter.drawEllipse(knob);
}

void ToggleSwitch::keyPressEvent(QKeyEvent *event)
{
    // Space flips it as any button; Enter does too.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() toggles the checked state and emits clicked, as a mouse click would.
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
