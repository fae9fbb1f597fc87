#pragma once

#include <QObject>

class QWidget;
struct WindowServices;

// Stands between the window's close request (the close box, Alt+F4) and the edits: while the
// settings shown differ from what the device was last read from or sent, it asks first.
// "Upload" uploads as the Upload button does and closes once every byte went out, "Close
// without uploading" closes, "Cancel" (Escape, a click on the backdrop) keeps the window.
// SIGINT and SIGTERM do not pass here: the shell leaves the event loop directly.
class CloseGuard : public QObject
{
    Q_OBJECT

public:
    CloseGuard(QWidget &window, WindowServices &services);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool _mayClose() const;
    void _ask();
    void _closeAnyway();

    QWidget &_window;
    WindowServices &_services;
    bool _closing = false;
};
