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
    void hideEvent(QHideEvent *event) override;

private:
    void _connect();
    void _showError();
    void _loadCover();

    UiContext &_context;
    std::function<void()> _onConnected;
    // The cover picture, decoded when first painted and dropped while the screen is hidden
    // (under the home screen for good); and its full size.
    QPixmap _cover;
    QSize _coverSize;
    QPushButton *_connectButton;
    bool _attemptRunning = false;
};
