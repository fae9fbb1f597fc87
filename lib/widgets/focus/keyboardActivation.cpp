#include "widgets/focus/keyboardActivation.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

KeyboardActivation::KeyboardActivation(QWidget &window)
    : QObject(&window)
    , _window(window)
{
    // The keys come to the window's handle, which the window has once it is shown.
    window.installEventFilter(this);
    _watchHandle();
}

void KeyboardActivation::_watchHandle()
{
    QWindow *handle = _window.windowHandle();
    if (!handle || handle == _handle)
        return;
    if (_handle)
        _handle->removeEventFilter(this);
    _handle = handle;
    handle->installEventFilter(this);
}

bool KeyboardActivation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &_window) {
        if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange)
            _watchHandle();
    } else if (watched == _handle &&
               (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
               _window.isVisible() && !QApplication::activeWindow() &&
               !QApplication::activePopupWidget()) {
        // A key let go counts as one pressed: the key that answered a file dialog is let go in
        // the window the keyboard went back to. The key then goes on to the control with the
        // focus, now told of it.
        QApplication::setActiveWindow(&_window);
    }
    return QObject::eventFilter(watched, event);
}
