#include "demo/deviceSimulator.h"
#include "pages/homepage/screen/homePage.h"
#include "providers/alarmProvider/planFile.h"
#include "uiRig.h"
#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/dialogHost.h"
#include "widgets/dialogHost/messageDialog.h"
#include "widgets/focus/keyboardActivation.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qwindowsysteminterface.h>

namespace {

QStringList texts(QWidget *dialog)
{
    QStringList all;
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            all << label->text();
    }
    return all;
}

QString kindOf(QPushButton *button)
{
    return button->property("kind").toString();
}

struct Connected
{
    UiRig rig{{UiRig::device()}};
    Connected() { QVERIFY(rig.connectThroughScreen()); }
    DialogFrame *open(const QString &button)
    {
        rig.click(button);
        return rig.topDialog();
    }
};

// Twenty alarms from `altitudeMetres` down, 100 m apart.
std::vector<std::vector<int>> twentyAlarmsFrom(int altitudeMetres)
{
    std::vector<std::vector<int>> alarms;
    for (int i = 0; i < 20; ++i)
        alarms.push_back({altitudeMetres - 100 * i, 1 + i % 8, 128, 1000});
    return alarms;
}

// Every name the accessibility tree gives beneath `root`, as a screen reader walks it.
QStringList accessibleNamesBeneath(QAccessibleInterface *root)
{
    QStringList names;
    for (int i = 0; root && i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        names << child->text(QAccessible::Name) << accessibleNamesBeneath(child);
    }
    return names;
}

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void aboutShowsItsLinesInOrder();
    void upgradeShowsThePictureAndItsButtons();
    void visitWebsite_data();
    void visitWebsite();
    void launchGoesOnAfterTheDialogCloses();
    void screenBeneathTakesNoInput();
    void focusRingShowsOverTheDialogAndFollowsIt();
    void dialogsCloseAsTheirClosingButton_data();
    void dialogsCloseAsTheirClosingButton();
    void fortyDifferencesScrollWithinTheWindow();
    void focusGoesBackWhileTheWindowIsNotActive();
    void aKeyToAWindowTakenForInactiveMakesItsDialogHeard_data();
    void aKeyToAWindowTakenForInactiveMakesItsDialogHeard();
    void shortParagraphsAreHeardWithTheirNeighbour_data();
    void shortParagraphsAreHeardWithTheirNeighbour();
};

void TestDialogs::aboutShowsItsLinesInOrder()
{
    Connected home;
    DialogFrame *about = home.open("aboutButton");
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), QString("About the app"));
    const QStringList lines = texts(about);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QString("About the app"));
    QCOMPARE(lines[1], QString("Version: 2.0.0"));
    QVERIFY(lines[2].contains("2026") && lines[2].contains("Ostrevan"));
    QCOMPARE(lines[3], QString("Ostrevan Classic Desktop is a configuration tool for Ostrevan "
                               "audible altimeters."));
    QCOMPARE(buttonTexts(about), QStringList{"Close"});
    auto *close = about->findChild<QPushButton *>("closeButton");
    QCOMPARE(kindOf(close), QString("plain"));
    const int calls = int(home.rig.library->calls().size());
    home.rig.click(close);
    QVERIFY(!home.rig.topDialog());
    QCOMPARE(int(home.rig.library->calls().size()), calls);
}

void TestDialogs::upgradeShowsThePictureAndItsButtons()
{
    Connected home;
    DialogFrame *upgrade = home.open("upgradeButton");
    QCOMPARE(upgrade->windowTitle(), QString("Upgrade to Wireless"));
    auto *picture = upgrade->findChild<QLabel *>("upgradePicture");
    QVERIFY(!picture->pixmap().isNull());
    QVERIFY(picture->pixmap().width() <= upgrade->width());
    QCOMPARE(buttonTexts(upgrade), (QStringList{"Visit Website", "Close"}));
    QCOMPARE(kindOf(upgrade->findChild<QPushButton *>("visitwebsiteButton")), QString("plain"));
    QCOMPARE(kindOf(upgrade->findChild<QPushButton *>("closeButton")), QString("emphasized"));
}

void TestDialogs::visitWebsite_data()
{
    QTest::addColumn<bool>("handlerExists");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("opened");
    QTest::newRow("no handler: nothing happens") << false << 1 << 0;
    QTest::newRow("one press, one page") << true << 1 << 1;
    QTest::newRow("twice pressed: opened twice") << true << 2 << 2;
}

void TestDialogs::visitWebsite()
{
    QFETCH(bool, handlerExists);
    QFETCH(int, presses);
    QFETCH(int, opened);
    Connected home;
    home.rig.opener->handlerExists = handlerExists;
    DialogFrame *upgrade = home.open("upgradeButton");
    for (int i = 0; i < presses; ++i)
        home.rig.click(upgrade->findChild<QPushButton *>("visitwebsiteButton"));
    QVERIFY(home.rig.opener->opened.empty()); // nothing is answered at once
    home.rig.opener->answerAll();
    QCOMPARE(home.rig.opener->canOpenRequests, presses);
    QCOMPARE(int(home.rig.opener->opened.size()), opened);
    for (const QUrl &address : home.rig.opener->opened)
        QCOMPARE(address, QUrl("https://ostrevan.example/products/ostrevan-wireless"));
    QCOMPARE(home.rig.topDialog(), upgrade); // the dialog stays, no message
    QCOMPARE(texts(upgrade).size(), 1);
}

void TestDialogs::launchGoesOnAfterTheDialogCloses()
{
    Connected home;
    DialogFrame *upgrade = home.open("upgradeButton");
    home.rig.click(upgrade->findChild<QPushButton *>("visitwebsiteButton"));
    home.rig.click(upgrade->findChild<QPushButton *>("closeButton"));
    QVERIFY(!home.rig.topDialog());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the dialog is gone
    home.rig.opener->answerAll();
    QCOMPARE(home.rig.opener->opened.size(), std::size_t(1));
}

void TestDialogs::screenBeneathTakesNoInput()
{
    Connected home;
    home.open("aboutButton");
    QWidget *screen = home.rig.currentScreen();
    QVERIFY(!screen->isEnabled());
    home.rig.click("newButton"); // beneath: no second dialog
    QCOMPARE(home.rig.topDialog()->windowTitle(), QString("About the app"));
    // Tab stays within the dialog.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(home.rig.topDialog()->isAncestorOf(QApplication::focusWidget()));
    }
}

// The focus mark of a dialog's control is drawn over the dimmed backdrop, not under it, and
// stays around the control when the dialog moves (the window shrinks, the host re-centres it).
void TestDialogs::focusRingShowsOverTheDialogAndFollowsIt()
{
    Connected home;
    QWidget &window = home.rig.app->window();
    DialogFrame *about = home.open("aboutButton");
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(about->isAncestorOf(focused));
    auto *ring = window.findChild<QWidget *>("focusRing");
    QVERIFY(ring && ring->isVisible());
    const auto around = [&] {
        return QRect(focused->mapTo(&window, QPoint(0, 0)), focused->size()).adjusted(-4, -4, 4, 4);
    };
    QCOMPARE(ring->geometry(), around());

    const QImage withRing = window.grab(ring->geometry()).toImage();
    ring->hide();
    const QImage withoutRing = window.grab(ring->geometry()).toImage();
    ring->show();
    int changed = 0;
    for (int y = 0; y < withRing.height(); ++y)
        for (int x = 0; x < withRing.width(); ++x)
            changed += withRing.pixel(x, y) != withoutRing.pixel(x, y);
    QVERIFY2(changed > 2 * ring->width(), qPrintable(QString("%1 pixels").arg(changed)));

    const QPoint before = about->pos();
    window.resize(window.size() - QSize(120, 80));
    QVERIFY(about->pos() != before);
    QCOMPARE(ring->geometry(), around());
}

void TestDialogs::dialogsCloseAsTheirClosingButton_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("how");
    for (const char *opener : {"aboutButton", "upgradeButton", "newButton"}) {
        QTest::addRow("%s: backdrop", opener) << opener << "backdrop";
        QTest::addRow("%s: Escape", opener) << opener << "escape";
    }
}

void TestDialogs::dialogsCloseAsTheirClosingButton()
{
    QFETCH(QString, opener);
    QFETCH(QString, how);
    Connected home;
    const auto alarmsBefore = home.rig.store().alarms();
    QVERIFY(home.open(opener));
    if (how == "backdrop")
        QTest::mouseClick(&home.rig.app->dialogs(), Qt::LeftButton, {}, QPoint(4, 4));
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!home.rig.topDialog());
    QVERIFY(home.rig.currentScreen()->isEnabled());
    QCOMPARE(home.rig.store().alarms(), alarmsBefore);
    QVERIFY(home.rig.opener->canOpenRequests == 0);
}

// The altimeter keeps 20 other alarms than the 20 sent: a line for each alarm sent and each
// held, in a window of 1024 x 540. Each line keeps its text's height, the dialog and its OK stay
// within the window, Tab walks every line into view, and the screen reader finds every one.
void TestDialogs::fortyDifferencesScrollWithinTheWindow()
{
    UiRig rig{{UiRig::device("ttyACM0",
                             DeviceSimulator::image(0x1234, 0x01, 3, twentyAlarmsFrom(4000)))}};
    rig.app->window().resize(1024, 540);
    rig.app->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.app->window()));
    QVERIFY(rig.connectThroughScreen());
    rig.library->port("ttyACM0").device->dropsUploads = true;
    AlarmPlan plan = PlanFile::planOf(*rig.store().settings());
    plan.alarms.clear();
    for (const auto &alarm : twentyAlarmsFrom(2050))
        plan.alarms.push_back({alarm[0], alarm[1], alarm[2], alarm[3]});
    rig.store().applyPlan(plan);
    rig.click("uploadButton");
    DialogFrame *dialog = rig.topDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->objectName(), QString("mismatchDialog"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    QList<QLabel *> lines = dialog->findChildren<QLabel *>();
    lines.removeOne(dialog->findChild<QLabel *>("dialogTitle"));
    QVERIFY2(lines.size() >= 42, qPrintable(QString::number(lines.size()))); // 40 and two more
    for (const QLabel *line : lines)
        QVERIFY2(line->height() >= line->heightForWidth(line->width()), qPrintable(line->text()));
    const QRect window = rig.app->window().rect();
    QVERIFY(window.contains(QRect(dialog->mapTo(&rig.app->window(), QPoint()), dialog->size())));
    auto *ok = dialog->findChild<QPushButton *>("okButton");
    QVERIFY(dialog->rect().contains(QRect(ok->mapTo(dialog, QPoint()), ok->size())));
    QCOMPARE(ok->height(), ok->sizeHint().height());

    // The keyboard: the text is a Tab stop beside OK, and the keys that scroll bring each line
    // into view.
    auto *area = dialog->findChild<QScrollArea *>();
    QVERIFY(area);
    const auto inView = [area](const QLabel *line) {
        return area->viewport()->rect().contains(
            QRect(line->mapTo(area->viewport(), QPoint()), line->size()));
    };
    QSet<const QLabel *> seen;
    if (!area->hasFocus())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), area);
    for (int press = 0; press < 2 * lines.size(); ++press) {
        for (const QLabel *line : lines)
            if (inView(line))
                seen.insert(line);
        QTest::keyClick(area, press % 2 ? Qt::Key_PageDown : Qt::Key_Down);
    }
    for (const QLabel *line : lines)
        QVERIFY2(seen.contains(line), qPrintable(line->text()));
    QTest::keyClick(area, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ok);

    // The screen reader finds every line in the dialog.
    const QStringList heard = accessibleNamesBeneath(QAccessible::queryAccessibleInterface(dialog));
    for (const QLabel *line : lines)
        QVERIFY2(heard.contains(line->text()), qPrintable(line->text()));
}

// A dialog opened while the window is not the active one (a file dialog has just closed, the
// window manager has not yet given the window back) gives the focus back, as it closes, to the
// control that had it in the window: the application's focus was none, and the focus went
// nowhere, unheard.
void TestDialogs::focusGoesBackWhileTheWindowIsNotActive()
{
    QWidget window;
    auto *screens = new QWidget(&window);
    auto *openPlan = new QPushButton("Open plan…", screens);
    auto *host = new DialogHost(&window, screens);
    window.resize(800, 600);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    openPlan->setFocus();
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    DialogFrame *dialog =
        host->open(makeMessageDialog("planNotOpenedDialog", "Plan not opened",
                                     {"broken.altplan could not be opened: line 1: a syntax "
                                      "error."}));
    dialog->reject();
    QCOMPARE(window.focusWidget(), openPlan);
}

// What assistive technology is told of the focus, as a screen reader hears it.
std::vector<QObject *> focusEvents;

void recordFocusEvents(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus)
        focusEvents.push_back(event->object());
}

// The toolkit can take the window for inactive while its keys still come to it, the window
// manager taking it for the active one (a file dialog closed under openbox): a dialog opened
// then is told of its focus, and so is assistive technology, once a key reaches the window.
void TestDialogs::aKeyToAWindowTakenForInactiveMakesItsDialogHeard_data()
{
    QTest::addColumn<bool>("pressed");
    QTest::newRow("a key pressed and let go") << true;
    // The key that answered the file dialog, pressed there.
    QTest::newRow("a key let go alone") << false;
}

void TestDialogs::aKeyToAWindowTakenForInactiveMakesItsDialogHeard()
{
    QFETCH(bool, pressed);
    QWidget window;
    auto *screens = new QWidget(&window);
    auto *openPlan = new QPushButton("Open plan…", screens);
    auto *host = new DialogHost(&window, screens);
    new KeyboardActivation(window);
    window.resize(800, 600);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    openPlan->setFocus();
    QAccessible::installUpdateHandler(recordFocusEvents);
    // Assistive technology listening, as the platform has it when a screen reader runs.
    QPlatformAccessibility *accessibility =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(accessibility);
    accessibility->setActive(true);
    const auto stopListening = qScopeGuard([accessibility] {
        QAccessible::installUpdateHandler(nullptr);
        accessibility->setActive(false);
    });
    focusEvents.clear();
    // The toolkit told that no window of its own has the keyboard.
    QWindowSystemInterface::handleWindowActivated(nullptr);
    QWindowSystemInterface::flushWindowSystemEvents();
    QVERIFY(!window.isActiveWindow());
    DialogFrame *dialog =
        host->open(makeMessageDialog("planNotOpenedDialog", "Plan not opened",
                                     {"broken.altplan could not be opened: line 1: a syntax "
                                      "error."}));
    auto *ok = dialog->findChild<QPushButton *>("okButton");
    QVERIFY(ok);
    QVERIFY(focusEvents.empty()); // silent, as it opens
    // A key as the keyboard gives it to the window, one that does nothing of its own.
    if (pressed)
        QWindowSystemInterface::handleKeyEvent(window.windowHandle(), QEvent::KeyPress,
                                               Qt::Key_Shift, Qt::ShiftModifier);
    QWindowSystemInterface::handleKeyEvent(window.windowHandle(), QEvent::KeyRelease, Qt::Key_Shift,
                                           Qt::NoModifier);
    QWindowSystemInterface::flushWindowSystemEvents();
    QVERIFY(window.isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), ok);
    QCOMPARE(focusEvents, std::vector<QObject *>{ok});
    QVERIFY(dialog->isVisible()); // the key itself did nothing
}

// A screen reader reads the texts of a dialog that have three words or more. A shorter
// paragraph (a reason in German) is in the accessible name of the one before it, or of the one
// after it when it comes first; alone, it is the dialog's description. What is spoken is each
// label's accessible name, or its text where it has none.
void TestDialogs::shortParagraphsAreHeardWithTheirNeighbour_data()
{
    QTest::addColumn<QStringList>("paragraphs");
    QTest::addColumn<QStringList>("spoken");
    QTest::addColumn<QString>("description");
    const QString what = "Der Höhenmesser hat die Einstellungen nicht erhalten.";
    const QString reason = "Grund: Eingabe-/Ausgabefehler.";
    const QString next = "Prüfen Sie, ob der Höhenmesser angeschlossen ist.";
    QTest::newRow("a reason in the middle")
        << QStringList{what, reason, next} << QStringList{what + " " + reason, reason, next}
        << QString();
    QTest::newRow("a reason first")
        << QStringList{reason, what} << QStringList{reason, reason + " " + what} << QString();
    QTest::newRow("alone") << QStringList{reason} << QStringList{reason} << reason;
    QTest::newRow("three words, as they are")
        << QStringList{what, "Reason: Input/output error."}
        << QStringList{what, "Reason: Input/output error."} << QString();
}

void TestDialogs::shortParagraphsAreHeardWithTheirNeighbour()
{
    QFETCH(QStringList, paragraphs);
    QFETCH(QStringList, spoken);
    QFETCH(QString, description);
    const auto dialog = makeMessageDialog("messageDialog", "Hochladen fehlgeschlagen", paragraphs);
    QStringList said;
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->objectName() != "dialogTitle")
            said << (label->accessibleName().isEmpty() ? label->text() : label->accessibleName());
    }
    QCOMPARE(said, spoken);
    QCOMPARE(dialog->accessibleDescription(), description);
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
