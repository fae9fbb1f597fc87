#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

class QPushButton;
struct UiContext;

// The first screen: the cover picture over the whole window and one Connect button. Connect
// runs a connection attempt on the UI thread; a yes calls onConnected, a no shows the error
// dialog, and a serial error ends the press with nothing shown.
class ConnectScreen : public QWidget
{
    Q_OBJECT

public:
    ConnectScreen(UiContext &context, std::function<void()> onConnected, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void _connect();
    void _showError();

    UiContext &_context;
    std::function<void()> _onConnected;
    QPixmap _cover;
    QPushButton *_connectButton;
    bool _attemptRunning = false;
};
