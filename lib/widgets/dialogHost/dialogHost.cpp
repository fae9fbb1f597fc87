#include "widgets/dialogHost/dialogHost.h"

#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/focus/focusFirst.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

DialogHost::DialogHost(QWidget *window, QWidget *screens)
    : QWidget(window)
    , _screens(screens)
{
    setObjectName("dialogHost");
    // Never in the focus chain itself: Tab runs through the dialog's controls only.
    setFocusPolicy(Qt::NoFocus);
    hide();
    window->installEventFilter(this);
}

DialogFrame *DialogHost::open(std::unique_ptr<DialogFrame> dialog)
{
    // The window's own focus, also while it is not the active window (a file dialog has just
    // closed, the window manager has not given it back yet): the application's is then none,
    // or in another window, and the focus would go nowhere as the dialog closes.
    _focusBefore.emplace_back(window()->focusWidget());
    DialogFrame *frame = dialog.release();
    frame->setParent(this);
    connect(frame, &QDialog::finished, this, [this, frame] { _remove(frame); });
    if (!_dialogs.empty())
        _dialogs.back()->setEnabled(false);
    _dialogs.emplace_back(frame);
    _screens->setEnabled(false);
    setGeometry(parentWidget()->rect());
    show();
    raise();
    frame->show();
    _place();
    // A text that changes while it is open (a message under a field) may need another line.
    frame->installEventFilter(this);
    focusFirstControl(frame);
    return frame;
}

void DialogHost::_remove(DialogFrame *dialog)
{
    const auto found = std::find(_dialogs.begin(), _dialogs.end(), dialog);
    if (found == _dialogs.end())
        return;
    const auto position = found - _dialogs.begin();
    const QPointer<QWidget> focusBefore = _focusBefore[position];
    _dialogs.erase(found);
    _focusBefore.erase(_focusBefore.begin() + position);
    // Finishing may come from one of the dialog's own buttons: delete it once that returns.
    dialog->deleteLater();
    if (!_dialogs.empty()) {
        // Back to the control of the dialog beneath that opened this one (Test under its
        // failure), not to the dialog itself, where a screen reader would only say its title.
        DialogFrame *beneath = _dialogs.back();
        beneath->setEnabled(true);
        if (focusBefore && beneath->isAncestorOf(focusBefore))
            focusBefore->setFocus(Qt::OtherFocusReason);
        else
            focusFirstControl(beneath);
    } else {
        hide();
        _screens->setEnabled(true);
        if (focusBefore)
            focusBefore->setFocus(Qt::OtherFocusReason);
    }
}

DialogFrame *DialogHost::topmost() const
{
    return _dialogs.empty() ? nullptr : _dialogs.back().data();
}

void DialogHost::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 140));
}

void DialogHost::mousePressEvent(QMouseEvent *event)
{
    DialogFrame *dialog = topmost();
    if (dialog && !dialog->geometry().contains(event->position().toPoint()))
        dialog->reject();
    event->accept();
}

// The dialog answers Escape and Enter itself; what it leaves stops here, so no key reaches the
// screens beneath.
void DialogHost::keyPressEvent(QKeyEvent *event)
{
    event->accept();
}

bool DialogHost::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        _place();
    } else if (watched != parentWidget() && event->type() == QEvent::LayoutRequest) {
        _place();
    }
    return QWidget::eventFilter(watched, event);
}

void DialogHost::_place()
{
    for (const auto &dialog : _dialogs) {
        if (!dialog)
            continue;
        const QSize available = size() - QSize(48, 48);
        QSize wanted = dialog->sizeHint().expandedTo(dialog->minimumSizeHint());
        wanted.setWidth(
            std::clamp(wanted.width(), std::min(420, available.width()), available.width()));
        wanted.setHeight(std::min(wanted.height(), available.height()));
        dialog->resize(wanted);
        dialog->move((width() - wanted.width()) / 2, (height() - wanted.height()) / 2);
    }
}
