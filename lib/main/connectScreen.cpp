#include "main/connectScreen.h"

#include "main/coverPicture.h"

#include "pages/windowServices.h"
#include "providers/modelRegistry.h"
#include "providers/serialPortProvider/serialPortProvider.h"
#include "widgets/announcedNote/announcedNote.h"
#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/dialogHost.h"
#include "widgets/dialogHost/messageDialog.h"
#include "widgets/inputDropper/inputDropper.h"
#include "widgets/pillButton/pillButton.h"
#include "widgets/portError/portErrorDialog.h"
#include "widgets/theme/colours.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

ConnectScreen::ConnectScreen(WindowServices &services, std::function<void()> onConnected,
                             QWidget *parent)
    : QWidget(parent)
    , _services(services)
    , _onConnected(std::move(onConnected))
{
    setObjectName("connectScreen");
    _connectButton = new PillButton(tr("Connect"), this);
    _connectButton->setObjectName("connectButton");
    _connectButton->setAccessibleName(_connectButton->text());
    _connectButton->setAutoDefault(true); // Enter presses it too, not only Space
    QFont font = _connectButton->font();
    font.setPixelSize(20);
    _connectButton->setFont(font);
    connect(_connectButton, &QPushButton::clicked, this, &ConnectScreen::_connect);

    _foundNote = new AnnouncedNote(this);
    _foundNote->setObjectName("foundNote");
    _foundNote->setAlignment(Qt::AlignCenter);
    _foundNote->setWordWrap(false); // one line, as wide as it needs
    _foundNote->setStyleSheet("color: white; font-size: 15px; background: rgba(11,42,91,170);"
                              " border-radius: 12px; padding: 6px 14px;");

    auto *layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(_connectButton, 0, Qt::AlignCenter);
    layout->addSpacing(14);
    layout->addWidget(_foundNote, 0, Qt::AlignCenter);
    layout->addStretch(1);
}

void ConnectScreen::showFoundPort(const QString &portName)
{
    QString text;
    if (portName.isEmpty())
        text = tr("Plug in the altimeter by USB.");
    else
        //: %1 is the serial port's name, such as /dev/ttyACM0 or COM3.
        text = tr("Altimeter found on %1.").arg(portName);
    if (_foundNote->text() != text || _foundNote->isHidden())
        _foundNote->announce(text);
}

void ConnectScreen::_connect()
{
    if (_attemptRunning)
        return;
    _attemptRunning = true;
    const InputDropper dropper;
    try {
        auto &connection = _services.models.lookup<SerialPortProvider>();
        if (connection.connectToDevice(_services.models)) {
            // The picture is not seen again: its memory goes before the home screen is built.
            _cover = QImage();
            _onConnected();
        } else
            _showError(connection.attempts());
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

// One port that could not be used has the port dialog, with what to do about its reason; more
// ports are each named with their reason.
void ConnectScreen::_showError(const std::vector<PortAttempt> &attempts)
{
    if (attempts.size() == 1 && attempts.front().error)
        return _showPortError(*attempts.front().error);
    QStringList paragraphs{tr("Device not found or connection failed")};
    for (const PortAttempt &attempt : attempts)
        //: A port tried and its reason: "/dev/ttyACM0: Device or resource busy".
        paragraphs << tr("%1: %2").arg(QString::fromStdString(attempt.portName),
                                       QString::fromStdString(attempt.reason));
    _services.dialogs.open(makeMessageDialog("errorDialog", tr("Error"), paragraphs));
}

void ConnectScreen::_showPortError(const SerialError &error)
{
    _services.dialogs.open(makePortErrorDialog(error));
}

void ConnectScreen::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    _loadCover();
    if (_cover.isNull()) {
        // The sky the picture shows, until it is there: no flash of another colour.
        QLinearGradient sky(0, 0, 0, height());
        sky.setColorAt(0, Colours::kGradientTop);
        sky.setColorAt(1, Colours::kGradientBottom);
        painter.fillRect(rect(), sky);
        return;
    }
    painter.fillRect(rect(), Colours::kGradientBottom);
    // Cover the screen: scaled with its proportions kept until both sides are filled, centred,
    // the overflow falling outside.
    const QSize covering = _coverSize.scaled(size(), Qt::KeepAspectRatioByExpanding);
    const QRect target(QPoint((width() - covering.width()) / 2, (height() - covering.height()) / 2),
                       covering);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, _cover);
}

void ConnectScreen::hideEvent(QHideEvent *event)
{
    _cover = QImage();
    QWidget::hideEvent(event);
}

// The picture comes as cover_photo.jpg at the window's default size and, for 2x screens and
// larger windows, as cover_photo@2x.jpg at twice that. The smaller file that holds the device
// pixels the window shows is decoded, scaled down as it decodes where the window is smaller,
// so the picture is never enlarged: sharp at either scale, decoded again only when the window
// outgrows it. At the default size on a 1x screen it is the small file, unscaled.
void ConnectScreen::_loadCover()
{
    if (!_coverSize.isValid())
        _coverSize = CoverPicture::size();
    if (!_coverSize.isValid())
        return;
    const QSize shown = _coverSize.scaled(size(), Qt::KeepAspectRatioByExpanding);
    const QSize needed = (QSizeF(shown) * devicePixelRatioF()).toSize();
    if (!_cover.isNull() && _cover.width() >= needed.width() && _cover.height() >= needed.height())
        return;
    const bool smallHolds =
        needed.width() <= _coverSize.width() && needed.height() <= _coverSize.height();
    // At its own size, the picture decoded from the start of the program, if it was; until it
    // is, the screen shows the colour the picture lies on, and is painted again once it is.
    if (smallHolds && needed == _coverSize) {
        const auto taken = CoverPicture::take(_cover, [screen = QPointer<QWidget>(this)] {
            if (screen)
                screen->update();
        });
        if (taken != CoverPicture::Taken::NotStarted)
            return;
    }
    QImageReader decoder(smallHolds ? QString::fromLatin1(CoverPicture::kFile)
                                    : QStringLiteral(":/lib/images/cover_photo@2x.jpg"));
    const QSize file = decoder.size();
    if (needed.width() < file.width() || needed.height() < file.height())
        decoder.setScaledSize(needed.boundedTo(file));
    _cover = decoder.read();
}
