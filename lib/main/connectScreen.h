#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

class AnnouncedNote;
class QPushButton;
class SerialError;
struct PortAttempt;
struct WindowServices;

// The first screen: the cover picture over the whole window and one Connect button. Connect
// runs a connection attempt on the UI thread; a yes calls onConnected, a no shows the error
// dialog, and a serial error shows its own dialog naming the port, the system's reason and
// what to do about it.
class ConnectScreen : public QWidget
{
    Q_OBJECT

public:
    ConnectScreen(WindowServices &services, std::function<void()> onConnected,
                  QWidget *parent = nullptr);

    // The line under Connect: "Altimeter found on /dev/ttyACM0." for a port name, "Plug in the
    // altimeter by USB." for none. Said by a screen reader when it changes.
    void showFoundPort(const QString &portName);

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void _connect();
    void _showError(const std::vector<PortAttempt> &attempts);
    void _showPortError(const SerialError &error);
    void _loadCover();

    WindowServices &_services;
    std::function<void()> _onConnected;
    // The cover picture, decoded when first painted at the size it is drawn in device pixels,
    // again only when the window outgrows it, and dropped while the screen is hidden (under
    // the home screen for good); and the size of its 1x file.
    QImage _cover;
    QSize _coverSize;
    QPushButton *_connectButton;
    AnnouncedNote *_foundNote;
    bool _attemptRunning = false;
};
