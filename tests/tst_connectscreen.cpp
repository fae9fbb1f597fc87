#include "main/coverPicture.h"
#include "main/myApp.h"
#include "pages/homepage/screen/homePage.h"
#include "providers/models.h"
#include "uiRig.h"
#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/dialogHost.h"

#include <QAccessible>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSize>
#include <QTimer>
#include <QtTest>
#include <qpa/qplatformscreen.h>
#include <qpa/qwindowsysteminterface.h>

namespace {

// A screen whose panels or dock leave less than the whole of it: the offscreen platform's own
// screen has none.
class PanelledScreen : public QPlatformScreen
{
public:
    PanelledScreen(QRect whole, QRect available)
        : _whole(whole)
        , _available(available)
    {}
    QRect geometry() const override { return _whole; }
    QRect availableGeometry() const override { return _available; }
    int depth() const override { return 32; }
    QImage::Format format() const override { return QImage::Format_RGB32; }

private:
    QRect _whole;
    QRect _available;
};

// The primary screen while it lives.
struct PrimaryScreen
{
    PanelledScreen *screen; // owned by the window system once added
    PrimaryScreen(QRect whole, QRect available)
        : screen(new PanelledScreen(whole, available))
    {
        QWindowSystemInterface::handleScreenAdded(screen, true);
    }
    ~PrimaryScreen() { QWindowSystemInterface::handleScreenRemoved(screen); }
};

// A click that reaches the window the next time the event loop runs, as input that the window
// system queued while the thread was held would.
void queueClick(QWidget &window, QPoint position)
{
    QTimer::singleShot(0, &window, [&window, position] {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, position);
    });
}

int attempts(const UiRig &rig)
{
    return static_cast<int>(rig.library->callsNamed({"list_ports"}).size());
}

} // namespace

class TestConnectScreen : public QObject
{
    Q_OBJECT

private slots:
    void theLineSaysWhatIsPluggedIn();
    void windowAndConnectScreen();
    void coverFillsTheScreen_data();
    void coverFillsTheScreen();
    void theCoverDecodedFromTheStartIsTheSame();
    void noPortShowsTheErrorDialog();
    void everyPortIsTriedAndNamed();
    void errorDialogCloses_data();
    void errorDialogCloses();
    void wrongTagThenAgain();
    void rightTagShowsTheHomeScreen();
    void inputDuringTheAttemptIsDropped();
    void doublePressStartsOneAttempt();
    void serialErrorShowsThePortDialog_data();
    void serialErrorShowsThePortDialog();
    void escapeDoesNotLeaveTheHomeScreen();
    void teardownClosesThePort();
    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
    void windowOpensWithinThePrimaryScreensPanels_data();
    void windowOpensWithinThePrimaryScreensPanels();
    void everyButtonInsideASmallWindow_data();
    void everyButtonInsideASmallWindow();
};

void TestConnectScreen::windowAndConnectScreen()
{
    UiRig rig({});
    QCOMPARE(rig.app->window().windowTitle(), QString("Ostrevan Classic"));
    QCOMPARE(QApplication::applicationName(), QString("Ostrevan Classic"));
    QCOMPARE(rig.currentScreen()->objectName(), QString("connectScreen"));
    auto *button = rig.find<QPushButton>("connectButton");
    QVERIFY(button->isEnabled());
    QCOMPARE(button->font().pixelSize(), 20);
    QCOMPARE(button->text(), QString("Connect"));
    QVERIFY(!rig.app->registry().isMade<SerialPortProvider>()); // made at the first press
    // The light look, whatever the desktop says.
    QVERIFY(QApplication::palette().color(QPalette::Window).lightness() > 200);
}

void TestConnectScreen::coverFillsTheScreen_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::newRow("default size") << QSize(1024, 640);
    QTest::newRow("wider than the picture") << QSize(1700, 640);
    QTest::newRow("taller than the picture") << QSize(940, 1000);
}

// Whatever the window's proportions, the picture reaches every edge (none of the plain
// colour beneath it shows). Dropped while the screen is hidden, it comes back the same.
void TestConnectScreen::coverFillsTheScreen()
{
    QFETCH(QSize, windowSize);
    UiRig rig({UiRig::device()});
    rig.app->window().resize(windowSize);
    QWidget *screen = rig.currentScreen();
    const QImage shown = screen->grab().toImage();
    QCOMPARE(shown.size(), windowSize); // the screen is the whole window
    const QRgb plain = QColor(0x6f, 0xb7, 0xf0).rgb();
    const int w = shown.width() - 1;
    const int h = shown.height() - 1;
    for (const QPoint edge :
         {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h), QPoint(w / 2, 0),
          QPoint(w / 2, h), QPoint(0, h / 2), QPoint(w, h / 2)}) {
        QVERIFY2(shown.pixel(edge) != plain,
                 qPrintable(QString("plain colour at %1,%2").arg(edge.x()).arg(edge.y())));
    }

    QVERIFY(rig.connectThroughScreen());
    QVERIFY(screen->isHidden());
    const QImage again = screen->grab().toImage(); // painted anew, it decodes the picture again
    QCOMPARE(again.pixel(0, 0), shown.pixel(0, 0));
}

// Decoded on a thread from the top of main: the first frame shows the picture, or until it is
// decoded the sky gradient it lies on, and then the very picture the UI thread would decode.
void TestConnectScreen::theCoverDecodedFromTheStartIsTheSame()
{
    QImage decodedHere;
    {
        UiRig rig({UiRig::device()});
        decodedHere = rig.currentScreen()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage sky(decodedHere.size(), QImage::Format_RGB32);
    {
        QPainter painter(&sky);
        QLinearGradient gradient(0, 0, 0, sky.height());
        gradient.setColorAt(0, QColor(0x0b, 0x2a, 0x5b));
        gradient.setColorAt(1, QColor(0x6f, 0xb7, 0xf0));
        painter.fillRect(sky.rect(), gradient);
    }
    CoverPicture::startDecoding();
    UiRig rig({UiRig::device()});
    QWidget *screen = rig.currentScreen();
    const auto frame = [&] {
        return screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // The controls lie on whichever is painted beneath them; the top line is the picture's
    // or the gradient's alone.
    const auto topLine = [](const QImage &image) { return image.copy(0, 0, image.width(), 1); };
    const QImage first = frame();
    QVERIFY(first == decodedHere || topLine(first) == topLine(sky));
    QTRY_VERIFY(frame() == decodedHere);
}

void TestConnectScreen::noPortShowsTheErrorDialog()
{
    UiRig rig({});
    QWidget *button = rig.find("connectButton");
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return); // Enter presses Connect as a click would
    DialogFrame *dialog = rig.topDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("Error"));
    QVERIFY(dialog->findChild<QLabel *>()->text().isEmpty() == false);
    QStringList texts;
    for (QLabel *label : dialog->findChildren<QLabel *>())
        texts << label->text();
    QVERIFY(texts.contains("Device not found or connection failed"));
    QCOMPARE(buttonTexts(dialog), QStringList{"OK"});
    QVERIFY(!rig.currentScreen()->isEnabled()); // nothing beneath takes input
}

// A second copy of the program holds ttyACM0: the altimeter on ttyACM1 is still found. When
// none answers, each port tried is named with its reason.
void TestConnectScreen::everyPortIsTriedAndNamed()
{
    UiRig found({UiRig::device("ttyACM0"), UiRig::device("ttyACM1")});
    found.library->holdElsewhere("ttyACM0", true);
    QVERIFY(found.connectThroughScreen());
    QCOMPARE(found.connection().state().portName(), std::string("ttyACM1"));

    ScriptedSerialLibrary::Port wrongTag = UiRig::device("ttyACM1");
    wrongTag.device->behaviour = DeviceSimulator::Behaviour::WrongTag;
    UiRig none({UiRig::device("ttyACM0"), wrongTag});
    none.library->holdElsewhere("ttyACM0", true);
    QVERIFY(!none.connectThroughScreen());
    DialogFrame *dialog = none.topDialog();
    QCOMPARE(dialog->objectName(), QString("errorDialog"));
    QCOMPARE(textsIn(dialog), QString("Error\nDevice not found or connection failed\n"
                                      "ttyACM0: Device or resource busy\n"
                                      "ttyACM1: the reply's tag is wrong"));
}

void TestConnectScreen::errorDialogCloses_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "ok";
    QTest::newRow("backdrop click") << "backdrop";
    QTest::newRow("Escape") << "escape";
}

void TestConnectScreen::errorDialogCloses()
{
    QFETCH(QString, how);
    UiRig rig({});
    rig.connectThroughScreen();
    DialogFrame *dialog = rig.topDialog();
    QVERIFY(dialog);
    if (how == "ok")
        rig.click(dialog->findChild<QPushButton *>("okButton"));
    else if (how == "backdrop")
        QTest::mouseClick(&rig.app->dialogs(), Qt::LeftButton, {}, QPoint(5, 5));
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!rig.topDialog());
    QVERIFY(!rig.app->dialogs().isVisible());
    QVERIFY(rig.currentScreen()->isEnabled());
    QCOMPARE(rig.currentScreen()->objectName(), QString("connectScreen"));
    QCOMPARE(attempts(rig), 1); // closing started nothing
}

void TestConnectScreen::wrongTagThenAgain()
{
    ScriptedSerialLibrary::Port port = UiRig::device();
    port.device->behaviour = DeviceSimulator::Behaviour::WrongTag;
    UiRig rig({port});
    QVERIFY(!rig.connectThroughScreen());
    QCOMPARE(rig.topDialog()->windowTitle(), QString("Error"));
    rig.click(rig.topDialog()->findChild<QPushButton *>("okButton"));

    rig.library->port("ttyACM0").device->behaviour = DeviceSimulator::Behaviour::Normal;
    QVERIFY(rig.connectThroughScreen());
    QCOMPARE(attempts(rig), 2);
    QCOMPARE(rig.library->callsNamed({"open"}).size(), std::size_t(2));
}

void TestConnectScreen::rightTagShowsTheHomeScreen()
{
    UiRig rig({UiRig::device("ttyACM0", DeviceSimulator::image(4660, 0x01, 1234, {}))});
    QVERIFY(rig.connectThroughScreen());
    QVERIFY(!rig.topDialog());
    QCOMPARE(rig.find<QLabel>("serialNumberLine")->text(), QString("Serial Number: 4660"));
    QCOMPARE(rig.find<QLabel>("firmwareIdLine")->text(), QString("Firmware ID: 01AB00FF"));
    QCOMPARE(rig.find<QLabel>("jumpCountLine")->text(), QString("Jump Count: 1234"));
}

void TestConnectScreen::inputDuringTheAttemptIsDropped()
{
    UiRig rig({UiRig::device()});
    QWidget &window = rig.app->window();
    const QPoint aboutSpot(window.width() - 100, window.height() - 34);
    // A click queued while the read holds the thread, as the window system would queue it.
    rig.library->port("ttyACM0").duringRead = [&] { queueClick(window, aboutSpot); };
    QVERIFY(rig.connectThroughScreen());
    QCoreApplication::processEvents();

    // Had the click gone through, it would have opened the About dialog.
    QWidget *underSpot = window.childAt(aboutSpot);
    QVERIFY(underSpot);
    QCOMPARE(underSpot->objectName(), QString("aboutButton"));
    QVERIFY(!rig.topDialog());
    QCOMPARE(attempts(rig), 1);
}

void TestConnectScreen::doublePressStartsOneAttempt()
{
    UiRig rig({UiRig::device()});
    QWidget &window = rig.app->window();
    QWidget *button = rig.find("connectButton");
    const QPoint buttonSpot = button->mapTo(&window, button->rect().center());
    // The second press at once (a nested event loop would deliver it so), queued, and as
    // assistive technology presses it: a click() that is no input event, so only the guard
    // against a second attempt stops it.
    bool pressedAgain = false;
    rig.library->port("ttyACM0").duringRead = [&] {
        if (std::exchange(pressedAgain, true))
            return;
        QTest::mouseClick(button, Qt::LeftButton);
        queueClick(window, buttonSpot);
        static_cast<QPushButton *>(button)->click();
    };
    QVERIFY(rig.connectThroughScreen());
    QCoreApplication::processEvents();
    QCOMPARE(attempts(rig), 1);
    QVERIFY(!rig.topDialog());
    QCOMPARE(rig.currentScreen()->objectName(), QString("homePage"));
}

void TestConnectScreen::serialErrorShowsThePortDialog_data()
{
    QTest::addColumn<QString>("failingCall");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("advice");
    // The open's result is not looked at: the configuration after it fails with its errno.
    QTest::newRow("refused open (EACCES)") << "open" << 13 << "Permission denied"
                                           << "dialout group";
    QTest::newRow("refused open (EPERM)") << "open" << 1 << "Operation not permitted"
                                          << "udev rule gives you access";
    QTest::newRow("busy port (EBUSY)") << "open" << 16 << "Device or resource busy"
                                       << "Another program holds the port";
    QTest::newRow("failed read (EIO)") << "blocking_read" << 5 << "Input/output error"
                                       << "Unplug the altimeter, plug it in again";
}

// Not the "Device not found" dialog: a serial error names the port, the system's reason and
// what to do. The error stream keeps its line.
void TestConnectScreen::serialErrorShowsThePortDialog()
{
    QFETCH(QString, failingCall);
    QFETCH(int, code);
    QFETCH(QString, reason);
    QFETCH(QString, advice);
    UiRig rig({UiRig::device("/dev/ttyACM0")});
    rig.library->failNext(failingCall.toStdString(), {-2, code, reason.toStdString()});
    QVERIFY(!rig.connectThroughScreen());
    DialogFrame *dialog = rig.topDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->objectName(), QString("portErrorDialog"));
    QCOMPARE(dialog->windowTitle(), QString("Cannot use the altimeter's port"));
    const QString text = textsIn(dialog);
    QVERIFY2(text.contains("could not use the port /dev/ttyACM0: " + reason + "."),
             qPrintable(text));
    QVERIFY2(text.contains(advice), qPrintable(text));
    QVERIFY(!text.contains("Device not found"));
    QCOMPARE(rig.errors.str(),
             "serial error: " + reason.toStdString() + " (code " + std::to_string(code) + ")\n");

    QTest::keyClick(dialog, Qt::Key_Escape); // closes like OK, and Connect works again
    QCoreApplication::processEvents();
    QVERIFY(!rig.topDialog());
    QCOMPARE(rig.currentScreen()->objectName(), QString("connectScreen"));
    QVERIFY(rig.connectThroughScreen());
}

void TestConnectScreen::escapeDoesNotLeaveTheHomeScreen()
{
    UiRig rig({UiRig::device()});
    QVERIFY(rig.connectThroughScreen());
    QTest::keyClick(&rig.app->window(), Qt::Key_Escape);
    QTest::keyClick(rig.find("newButton"), Qt::Key_Escape);
    QCOMPARE(rig.currentScreen()->objectName(), QString("homePage"));
}

void TestConnectScreen::teardownClosesThePort()
{
    UiRig rig({UiRig::device()});
    QVERIFY(rig.connectThroughScreen());
    rig.library->clearCalls();
    rig.app.reset();
    QCOMPARE(rig.library->callsNamed({"close"}), (std::vector<std::string>{"close ttyACM0"}));
    QCOMPARE(rig.library->liveRecords(), 0);
}

void TestConnectScreen::windowFitsTheScreen_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("least");
    QTest::newRow("a large screen: the default size")
        << QSize(1920, 1050) << QSize(1024, 640) << QSize(940, 480);
    QTest::newRow("1366 x 768 at 125%, less panels")
        << QSize(1092, 560) << QSize(1024, 560) << QSize(940, 480);
    QTest::newRow("1024 x 540: never larger")
        << QSize(1024, 540) << QSize(1024, 540) << QSize(940, 480);
    QTest::newRow("smaller still: the least bows too")
        << QSize(900, 400) << QSize(900, 400) << QSize(900, 400);
}

void TestConnectScreen::windowFitsTheScreen()
{
    QFETCH(QSize, available);
    QFETCH(QSize, size);
    QFETCH(QSize, least);
    QCOMPARE(MyApp::windowSizeFor(available), size);
    QCOMPARE(MyApp::minimumWindowSizeFor(available), least);
}

void TestConnectScreen::windowOpensWithinThePrimaryScreensPanels_data()
{
    QTest::addColumn<QRect>("whole");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("least");
    QTest::newRow("a large screen: the default size, not the least")
        << QRect(0, 0, 1920, 1080) << QRect(0, 30, 1920, 1050) << QSize(1024, 640)
        << QSize(940, 480);
    QTest::newRow("1366 x 768 at 125%: 560 of its 614 px high left by the panels")
        << QRect(0, 0, 1092, 614) << QRect(0, 27, 1092, 560) << QSize(1024, 560) << QSize(940, 480);
    QTest::newRow("a dock at the side: narrower than the default")
        << QRect(0, 0, 1024, 768) << QRect(64, 0, 960, 768) << QSize(960, 640) << QSize(940, 480);
}

// The window is sized from what the primary screen's panels and docks leave of it.
void TestConnectScreen::windowOpensWithinThePrimaryScreensPanels()
{
    QFETCH(QRect, whole);
    QFETCH(QRect, available);
    QFETCH(QSize, size);
    QFETCH(QSize, least);
    PrimaryScreen screen(whole, available);
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), available);
    std::ostringstream log;
    std::ostringstream errors;
    MyApp app(makeModels(std::make_shared<ScriptedSerialLibrary>(
                             std::vector<ScriptedSerialLibrary::Port>{}),
                         log, errors),
              std::make_unique<ScriptedWebPageOpener>());
    QCOMPARE(app.window().size(), size);
    QCOMPARE(app.window().minimumSize(), least);
}

void TestConnectScreen::everyButtonInsideASmallWindow_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1024 x 540") << QSize(1024, 540);
    QTest::newRow("the least, 940 x 480") << MyApp::minimumWindowSizeFor(QSize(1024, 540));
}

// Down to the least size every button of the home screen shows whole inside the window.
void TestConnectScreen::everyButtonInsideASmallWindow()
{
    QFETCH(QSize, size);
    std::vector<std::vector<int>> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back({4000 - 100 * i, 1, 128, 1000});
    UiRig rig({UiRig::device("ttyACM0", DeviceSimulator::image(1, 0x01, 1, twenty))});
    rig.app->window().resize(size);
    QVERIFY(rig.connectThroughScreen());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(rig.app->window().size(), size);
    const QRect window = rig.app->window().rect();
    QList<QPushButton *> buttons = rig.currentScreen()->findChildren<QPushButton *>();
    // Reconnect shows only while the altimeter is away; the body's six and the top bar's Undo,
    // Redo and three plan commands are always there.
    buttons.removeIf([](QPushButton *button) { return button->isHidden(); });
    QCOMPARE(buttons.size(), 11);
    for (QPushButton *button : buttons) {
        const QRect area(button->mapTo(&rig.app->window(), QPoint(0, 0)), button->size());
        QVERIFY2(window.contains(area), qPrintable(button->text()));
    }
}

// From the listing alone, at each look of the watch timer: no port is opened before Connect.
void TestConnectScreen::theLineSaysWhatIsPluggedIn()
{
    ScriptedSerialLibrary::Port other("ttyUSB0", std::string("other"));
    UiRig rig({other, UiRig::device("ttyACM3")});
    auto *line = rig.find<QLabel>("foundNote");
    rig.app->watchPorts();
    QCOMPARE(line->text(), QString("Altimeter found on ttyACM3."));
    QVERIFY(!line->isHidden());
    QCOMPARE(QAccessible::queryAccessibleInterface(line)->role(), QAccessible::Notification);
    rig.library->unplug("ttyACM3");
    rig.app->watchPorts();
    QCOMPARE(line->text(), QString("Plug in the altimeter by USB."));
    rig.library->plug("ttyACM3", "ttyACM4");
    rig.app->watchPorts();
    QCOMPARE(line->text(), QString("Altimeter found on ttyACM4."));
    QVERIFY(rig.library->callsNamed({"open"}).empty());
    QVERIFY(rig.connectThroughScreen()); // Connect works as before
}

QTEST_MAIN(TestConnectScreen)
#include "tst_connectscreen.moc"
