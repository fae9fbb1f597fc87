#pragma once

#include <QObject>

class QWidget;
struct WindowServices;

// Stands between the window's close request (the close box, Alt+F4) and the user's work. It
// asks first while the settings shown differ from what the device was last read from or sent,
// and while the window holds alarms past the last slot (which the altimeter can never hold)
// that no plan file holds as they are (KnownPlanFiles: the alarms last saved to or opened from
// each file since the program started). "Upload" uploads as the Upload button does, "Save
// plan…" saves as the top bar's command does; once either has done its work the window tries
// to close again, so what is still at stake is asked about anew and nothing is lost without a
// choice. "Close without uploading" ("Close without saving") closes, "Cancel" (Escape, a click
// on the backdrop) keeps the window. SIGINT and SIGTERM do not pass here: the shell leaves the
// event loop directly.
class CloseGuard : public QObject
{
    Q_OBJECT

public:
    CloseGuard(QWidget &window, WindowServices &services);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool _mayClose() const;
    bool _unsent() const;
    // How many alarms are past the last slot with no file holding them; 0 when none.
    int _alarmsOnlyHere() const;
    void _ask();
    void _upload();
    void _closeAnyway();
    void _closeAgain();

    QWidget &_window;
    WindowServices &_services;
    bool _closing = false;
};
