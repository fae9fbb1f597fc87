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
    if (_target)
        _target->removeEventFilter(this);
    _target = focused;
    const bool marked = focused && focused->window() == &_window && focused->parentWidget() &&
                        !focused->property("ownFocusMark").toBool();
    if (!marked) {
        if (_overlay)
            _overlay->hide();
        _target = nullptr;
        return;
    }
    focused->installEventFilter(this);
    _place();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _target && (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                               event->type() == QEvent::Hide || event->type() == QEvent::Show))
        _place();
    return QObject::eventFilter(watched, event);
}

void FocusRing::_place()
{
    if (!_target || !_target->isVisible()) {
        if (_overlay)
            _overlay->hide();
        return;
    }
    QWidget *parent = _target->parentWidget();
    if (!_overlay || _overlay->parentWidget() != parent) {
        delete _overlay;
        _overlay = new RingOverlay(parent);
    }
    const QRect area = _target->geometry().adjusted(-kReach, -kReach, kReach, kReach);
    static_cast<RingOverlay *>(_overlay.data())->radius = std::min(area.height() / 2.0, 18.0);
    _overlay->setGeometry(area);
    _overlay->show();
    _overlay->raise();
}
