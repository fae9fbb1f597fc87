#include "main/connectScreen.h"

#include "main/inputDropper.h"
#include "pages/windowServices.h"
#include "providers/modelRegistry.h"
#include "providers/serialPortProvider/serialPortProvider.h"
#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/dialogHost.h"
#include "widgets/dialogHost/messageDialog.h"
#include "widgets/theme/colours.h"

#include <QCoreApplication>
#include <QGraphicsDropShadowEffect>
#include <QImageReader>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cerrno>

ConnectScreen::ConnectScreen(WindowServices &services, std::function<void()> onConnected, QWidget *parent)
    : QWidget(parent)
    , _services(services)
    , _onConnected(std::move(onConnected))
{
    setObjectName("connectScreen");
    _connectButton = new QPushButton("Connect", this);
    _connectButton->setObjectName("connectButton");
    _connectButton->setAccessibleName("Connect");
    _connectButton->setCursor(Qt::PointingHandCursor);
    _connectButton->setAutoDefault(true); // Enter presses it too, not only Space
    QFont font = _connectButton->font();
    font.setPixelSize(20);
    _connectButton->setFont(font);
    using Colours::css;
    _connectButton->setStyleSheet(
        QString("QPushButton { background: white; color: %1; border: none; border-radius: 24px;"
                " padding: 12px 40px; font-weight: 600; }"
                "QPushButton:hover { background: %2; }"
                "QPushButton:pressed { background: %3; }"
                "QPushButton:focus { border: 2px solid %1; }")
            .arg(css(Colours::kInk), css(Colours::kHoverTint), css(Colours::kPressedTint)));
    auto *shadow = new QGraphicsDropShadowEffect(_connectButton);
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 4);
    shadow->setColor(QColor(0, 0, 0, 110));
    _connectButton->setGraphicsEffect(shadow);
    connect(_connectButton, &QPushButton::clicked, this, &ConnectScreen::_connect);

    auto *layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(_connectButton, 0, Qt::AlignCenter);
    layout->addStretch(1);
}

void ConnectScreen::_connect()
{
    if (_attemptRunning)
        return;
    _attemptRunning = true;
    const InputDropper dropper;
    try {
        auto &connection = _services.models.lookup<SerialPortProvider>();
        if (connection.connectToDevice(_services.models))
            _onConnected();
        else
            _showError();
    } catch (const SerialError &error) {
        // Already on the error stream, which someone who started the tool from the desktop
        // menu never sees: the window says it too.
        _showPortError(error);
    }
    // Lay out and draw what comes next, then let the input that arrived during the attempt go
    // nowhere.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QWidget *top = window())
        top->repaint();
    InputDropper::drainPendingInput();
    _attemptRunning = false;
}

void ConnectScreen::_showError()
{
    _services.dialogs.open(
        makeMessageDialog("errorDialog", "Error", {"Device not found or connection failed"}, "OK"));
}

void ConnectScreen::_showPortError(const SerialError &error)
{
    _services.dialogs.open(makeMessageDialog("portErrorDialog", "Cannot use the altimeter's port",
                                            portErrorParagraphs(error), "OK"));
}

QStringList ConnectScreen::portErrorParagraphs(const SerialError &error)
{
    const QString reason = QString::fromStdString(error.what());
    const QString port = QString::fromStdString(error.portName());
    const QString what =
        port.isEmpty() ? "Ostrevan Classic could not list the serial ports: " + reason + "."
                       : "Ostrevan Classic could not use the port " + port + ": " + reason + ".";
    switch (error.code()) {
    case EACCES:
    case EPERM:
        return {what,
                "You may not open this port yet. Install the ostrevan-classic package, "
                "whose udev rule gives you access, then unplug the altimeter and plug it "
                "in again. Or join the dialout group (sudo usermod -aG dialout $USER) and "
                "log out and in again.",
                "Then press Connect again."};
    case EBUSY:
        return {what, "Another program holds the port, such as a serial terminal or another copy "
                      "of this tool. Close it, then press Connect again."};
    default:
        return {what, "Unplug the altimeter, plug it in again and press Connect."};
    }
}

void ConnectScreen::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Colours::kGradientBottom);
    _loadCover();
    if (_cover.isNull())
        return;
    // Cover the screen: scaled with its proportions kept until both sides are filled, centred,
    // the overflow falling outside.
    const QSize covering = _coverSize.scaled(size(), Qt::KeepAspectRatioByExpanding);
    const QRect target(QPoint((width() - covering.width()) / 2, (height() - covering.height()) / 2),
                       covering);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, _cover);
}

void ConnectScreen::hideEvent(QHideEvent *event)
{
    _cover = QPixmap();
    QWidget::hideEvent(event);
}

// The picture is decoded at half its size, which the decoder does for little more than the
// cost of reading it, and the painter's smooth scaling brings it up as it draws. The full-size
// picture would be 2.5 MB of fresh memory, the most expensive part of starting up.
void ConnectScreen::_loadCover()
{
    if (!_cover.isNull())
        return;
    QImageReader decoder(QStringLiteral(":/lib/images/cover_photo.jpg"));
    _coverSize = decoder.size();
    if (!_coverSize.isValid())
        return;
    decoder.setScaledSize(_coverSize / 2);
    _cover = QPixmap::fromImage(decoder.read());
}
