#include "pages/homepage/homePage.h"
#include "uiRig.h"
#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/dialogHost.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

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

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
