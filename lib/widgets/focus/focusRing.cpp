/*
 * Keeps a painted focus mark on the focused control of one window. Each focus change runs _follow:
 * it removes the filters from the old control's chain, picks the new target, filters it and its
 * ancestors below the window, then places the ring. A move, resize, show or hide in that chain
 * places it again, fitting a lazily made overlay around the target or hiding it.
 */
#include "widgets/focus/focusRing.h"

#include "widgets/theme/colours.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace {

constexpr int kReach = 4; // how far the ring stands outside the control

// Paints the ring over its whole area and lets every input through.
class RingOverlay : public QWidget
{
public:
    explicit RingOverlay(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName("focusRing");
        // Clicks pass through and the overlay never takes focus, so it can never become the target
        // itself.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

    qreal radius = 6;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        paintFocusRing(painter, QRectF(rect()).adjusted(1, 1, -1, -1), radius);
    }
};

} // namespace

void paintFocusRing(QPainter &painter, const QRectF &area, qreal radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawRoundedRect(area, radius, radius);
    painter.setPen(QPen(Colours::kInk, 1.5));
    // The radius less 2, floored at 0, keeps the inner line concentric: 6 becomes 4.
    painter.drawRoundedRect(area.adjusted(2, 2, -2, -2), std::max<qreal>(0, radius - 2),
                            std::max<qreal>(0, radius - 2));
    painter.restore();
}

FocusRing::FocusRing(QWidget &window)
    : QObject(&window)
    , _window(window)
{
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { _follow(now); });
}

void FocusRing::_follow(QWidget *focused)
{
    _watch(false);
    // There is no ring for focus in another window, on the window itself, or on a control that
    // sets ownFocusMark.
    const bool marked = focused && focused != &_window && focused->window() == &_window &&
                        !focused->property("ownFocusMark").toBool();
    _target = marked ? focused : nullptr;
    _watch(true);
    _place();
}

void FocusRing::_watch(bool on)
{
    if (!on) {
        for (const QPointer<QWidget> &widget : std::as_const(_watched)) {
            if (widget)
                widget->removeEventFilter(this);
        }
        _watched.clear();
        return;
    }
    // Ancestors are filtered too: moving one shifts the target within the window without a Move
    // event on the target.
    for (QWidget *widget = _target; widget && widget != &_window; widget = widget->parentWidget()) {
        widget->installEventFilter(this);
        _watched.append(widget);
    }
}

bool FocusRing::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        _place();
        break;
    default:
        break;
    }
    return false;
}

void FocusRing::_place()
{
    if (!_target || !_target->isVisible()) {
        if (_overlay)
            _overlay->hide();
        return;
    }
    if (!_overlay)
        _overlay = new RingOverlay(&_window);
    // The ring reaches kReach past each side: a control at (100, 50), 80 x 30 in the window, gets
    // a ring at (96, 46), 88 x 38.
    const QRect area = QRect(_target->mapTo(&_window, QPoint(0, 0)), _target->size())
                           .adjusted(-kReach, -kReach, kReach, kReach);
    // The radius is half the height, capped at 18: a ring 38 high gets 18, and one 20 high gets
    // 10, a full pill.
    static_cast<RingOverlay *>(_overlay.data())->radius = std::min(area.height() / 2.0, 18.0);
    _overlay->setGeometry(area);
    _overlay->show();
    _overlay->raise();
}
