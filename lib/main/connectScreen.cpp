#include "connectScreen.h"

#include "inputDropper.h"
#include "providers/modelRegistry.h"
#include "providers/serialPortProvider/serialPortProvider.h"
#include "uiContext.h"
#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/dialogHost.h"

#include <QCoreApplication>
#include <QGraphicsDropShadowEffect>
#include <QImageReader>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

ConnectScreen::ConnectScreen(UiContext &context, std::function<void()> onConnected, QWidget *parent)
    : QWidget(parent)
    , _context(context)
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
    _connectButton->setStyleSheet(
        "QPushButton { background: white; color: #0b2a5b; border: none; border-radius: 24px;"
        " padding: 12px 40px; font-weight: 600; }"
        "QPushButton:hover { background: #e8f0fb; }"
        "QPushButton:pressed { background: #d3e3f8; }"
        "QPushButton:focus { border: 2px solid #0b2a5b; }");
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
    enum class Outcome { Accepted, Rejected, Failed } outcome = Outcome::Failed;
    try {
        auto &connection = _context.registry.lookup<SerialPortProvider>();
        outcome =
            connection.connectToDevice(_context.registry) ? Outcome::Accepted : Outcome::Rejected;
    } catch (const SerialError &) {
        // Already reported on the error stream; the press ends with nothing shown.
    }
    if (outcome == Outcome::Accepted)
        _onConnected();
    else if (outcome == Outcome::Rejected)
        _showError();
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
    auto dialog = std::make_unique<DialogFrame>("Error");
    dialog->setObjectName("errorDialog");
    dialog->addText("Device not found or connection failed");
    DialogFrame *frame = dialog.get();
    dialog->addButton("OK", DialogFrame::ButtonKind::Plain, [frame] { frame->closeDialog(); });
    _context.dialogs.open(std::move(dialog));
}

void ConnectScreen::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x6f, 0xb7, 0xf0));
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
