#pragma once

#include <QObject>

class QWidget;

// Keeps a window active to the toolkit while its keys come to it. The window manager gives a
// window the keyboard and tells the toolkit; at times the toolkit misses it (as a file dialog
// closes under openbox) and takes the window for inactive while the keys still come to it, and
// the window manager, which takes it for the active one, ignores the window's request to be
// activated. A control given the focus in a window that is not active is not told so, and
// neither is a screen reader: a dialog opened then is silent, title, text and button. A key
// pressed or let go in the window while no window of the application is active makes it the
// active one before the key is handled: the control with the focus is told, and a screen reader
// says it, with the dialog it is in, as on any activation.
class KeyboardActivation : public QObject
{
public:
    explicit KeyboardActivation(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _watchHandle();

    QWidget &_window;
    QObject *_handle = nullptr;
};
