#include "demo/deviceSimulator.h"
#include "demo/scriptedSerialLibrary.h"
#include "main/myApp.h"
#include "pages/homepage/history/planHistory.h"
#include "pages/homepage/screen/homePage.h"
#include "providers/serialPortProvider/portEvents.h"
#include "uiRig.h"
#include "widgets/dialogHost/dialogFrame.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>
#include <sstream>

// The home screen while the cable goes out and comes back: the window looks at the ports as
// its watch timer does (MyApp::watchPorts), so no test waits for the timer.
namespace {

const char *const kAway = "Altimeter disconnected. Plug it in again: your changes are kept.";

struct Cable
{
    UiRig rig;

    explicit Cable(std::vector<ScriptedSerialLibrary::Port> ports = {UiRig::device()})
        : rig(std::move(ports))
    {
        QVERIFY(rig.connectThroughScreen());
    }

    QLabel *note() const { return rig.find<QLabel>("connectionNote"); }
    QPushButton *reconnect() const { return rig.find<QPushButton>("reconnectButton"); }
    QString jumpCount() const { return rig.find<QLabel>("jumpCountLine")->text(); }
    void look() { rig.app->watchPorts(); }
    void pullOut()
    {
        rig.library->unplug("ttyACM0");
        look();
    }
    void closeDialog(const QString &name)
    {
        DialogFrame *dialog = rig.topDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), name);
        dialog->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Counts the key presses that reach the widget it watches.
class KeyCounter : public QObject
{
public:
    int presses = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        presses += event->type() == QEvent::KeyPress;
        return false;
    }
};

void postKey(QWidget *target)
{
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
}

ScriptedSerialLibrary::Port otherAltimeter()
{
    ScriptedSerialLibrary::Port port =
        UiRig::device("ttyACM1", DeviceSimulator::image(2718, 0x00, 12, {{500, 1, 1, 1000}}));
    port.plugged = false;
    return port;
}

// 20 alarms, 4000 m down to 2100 m, as the device holds them.
std::vector<std::vector<int>> twentyAlarms()
{
    std::vector<std::vector<int>> alarms;
    for (int i = 0; i < 20; ++i)
        alarms.push_back({4000 - 100 * i, 1, 128, 1000});
    return alarms;
}

ByteString twentyOn(int serialNumber, std::uint8_t flags = 0x01)
{
    return DeviceSimulator::image(serialNumber, flags, 321, twentyAlarms());
}

ScriptedSerialLibrary::Port unplugged(ScriptedSerialLibrary::Port port)
{
    port.plugged = false;
    return port;
}

} // namespace

class TestReconnect : public QObject
{
    Q_OBJECT

private slots:
    void awayAndBackWithTheEditsKept();
    void anotherAltimeterAsks_data();
    void anotherAltimeterAsks();
    void reconnectWithNothingThereSaysSo();
    void aFailedAttemptShowsThePortDialog();
    void inputGoesOnDuringALookAndIsDroppedDuringAHandshake();
    void aQuickReplugIsFound();
    void aReturnWithNothingUnsentShowsTheAltimetersSettings();
    void theQuestionClosesWhenItsAltimeterGoes();
    void theQuestionIsAskedAgainAboutTheAltimeterPluggedIn();
    void closingWithTheQuestionOpenWritesNothing();
    void anOpenAlarmDialogWritesNothingIntoAnotherList();
    void aLateReplyDoesNotSpoilTheNextCheck();
    void cablesTheSystemTellsOfAreSeenAtOnce();
    void aWordBeforeTheListingIsLookedAtAgainShortly();
    void aPortWhosePermissionComesLaterIsTriedWhenItComes();
    void aCableThatChangesWhileTheWindowLooksIsSeenAtTheNextLook_data();
    void aCableThatChangesWhileTheWindowLooksIsSeenAtTheNextLook();
    void aFailedReconnectPlansTheNextTurnAfresh();
    void withoutEventsTheWindowLooksEverySecondAndSaysSoOnce();
    void aReplugUnderTheSameNameIsTriedWhenTheSystemTellsOfIt_data();
    void aReplugUnderTheSameNameIsTriedWhenTheSystemTellsOfIt();
    void alarmsPastTheLastSlotStayOverAReturn_data();
    void alarmsPastTheLastSlotStayOverAReturn();
    void theHistoryGoesOnlyWithNothingOfTheUsersInIt_data();
    void theHistoryGoesOnlyWithNothingOfTheUsersInIt();
    void anAltimeterSittingOnTheHubIsNotANewcomer();
    void theWindowsOwnIsTakenWhenSeveralAnswer();
    void theWindowsOwnBackClosesTheQuestionAboutAnother();
    void twoPortsFailingInOneLookAreBothTriedAgain();
};

namespace {

using Kind = PortEvents::Event::Kind;

// An open the system refuses, as before udev has given the user the port.
const ScriptedSerialLibrary::Failure kRefused{
    .result = -2, .code = 13, .message = "Permission denied"};

// A window that hears a folder of its own; its words come from the test.
struct HeardCable : Cable
{
    QTemporaryDir devices;
    std::ostringstream said;

    explicit HeardCable(std::vector<ScriptedSerialLibrary::Port> ports = {UiRig::device()})
        : Cable(std::move(ports))
    {
        QVERIFY(rig.app->hearPortsIn(devices.path().toStdString(), said));
        QVERIFY(said.str().empty());
    }
    void tell(Kind kind, const std::string &name) { rig.app->hear({{kind, name}}); }
    // ttyACM0 pulled and plugged in again, as the system tells, and its open refused at the
    // plug and at its next two turns (the first refusal's dialog closed): the next turn is
    // then 4 s away.
    void refusedThreeTimes()
    {
        rig.library->unplug("ttyACM0");
        tell(Kind::Went, "ttyACM0");
        rig.library->plug("ttyACM0");
        rig.library->failNext("open", kRefused);
        tell(Kind::Appeared, "ttyACM0");
        QCOMPARE(rig.app->pendingLookMs(), MyApp::kWatchIntervalMs);
        closeDialog("portErrorDialog");
        for (int turn = 0; turn < 2; ++turn) {
            rig.library->failNext("open", kRefused);
            rig.app->takePendingLook();
        }
        QCOMPARE(rig.app->pendingLookMs(), 4 * MyApp::kWatchIntervalMs);
    }
};

} // namespace

// A pull and a plug are seen when the system tells of them, without a look of the window's
// own; nothing is left to wake for while the altimeter is held, or while it is away.
void TestReconnect::cablesTheSystemTellsOfAreSeenAtOnce()
{
    HeardCable cable;
    QCOMPARE(cable.rig.app->pendingLookMs(), -1);
    cable.rig.library->unplug("ttyACM0");
    cable.tell(Kind::Went, "ttyACM0");
    QCOMPARE(cable.note()->text(), QString(kAway));
    QCOMPARE(cable.rig.app->pendingLookMs(), -1);

    cable.rig.library->plug("ttyACM0", "ttyACM1");
    cable.tell(Kind::Appeared, "ttyACM1");
    QVERIFY(cable.note()->text().startsWith("Reconnected to altimeter 4660."));
    QCOMPARE(cable.rig.connection().state().portName(), std::string("ttyACM1"));
    QCOMPARE(cable.rig.app->pendingLookMs(), -1);
    QVERIFY(cable.said.str().empty());
}

// The node comes a moment before the listing shows the port (and goes a moment before it drops
// it): the window looks again after a few ms, and finds it then. A word the listing never
// agrees with ends after a few such looks, with nothing left due.
void TestReconnect::aWordBeforeTheListingIsLookedAtAgainShortly()
{
    HeardCable cable;
    cable.tell(Kind::Went, "ttyACM0");
    QVERIFY(cable.note()->isHidden());
    QCOMPARE(cable.rig.app->pendingLookMs(), MyApp::kFirstSettleMs);
    cable.rig.library->unplug("ttyACM0");
    cable.rig.app->takePendingLook();
    QCOMPARE(cable.note()->text(), QString(kAway));
    QCOMPARE(cable.rig.app->pendingLookMs(), -1);

    cable.tell(Kind::Appeared, "ttyACM0");
    QCOMPARE(cable.rig.app->pendingLookMs(), MyApp::kFirstSettleMs);
    cable.rig.app->takePendingLook();
    QCOMPARE(cable.rig.app->pendingLookMs(), 2 * MyApp::kFirstSettleMs);
    cable.rig.library->plug("ttyACM0");
    cable.rig.app->takePendingLook();
    QVERIFY(cable.note()->text().startsWith("Reconnected to altimeter 4660."));
    QCOMPARE(cable.rig.app->pendingLookMs(), -1);

    cable.tell(Kind::Appeared, "ttyS4"); // never listed
    int looks = 0;
    for (; cable.rig.app->pendingLookMs() >= 0 && looks < 20; ++looks) {
        QVERIFY(cable.rig.app->pendingLookMs() <= MyApp::kLastSettleMs);
        cable.rig.app->takePendingLook();
    }
    QCOMPARE(looks, 8); // 5 ms to 640 ms
}

// Before udev gives the user the port, its open fails; the permission's word tries it at once,
// not at the failed port's next turn (after three failures, 4 s later: all that is due).
void TestReconnect::aPortWhosePermissionComesLaterIsTriedWhenItComes()
{
    HeardCable cable;
    cable.refusedThreeTimes();
    QCOMPARE(cable.rig.connection().state().kind(), ConnectionState::Kind::Away);
    cable.tell(Kind::Changed, "ttyACM0");
    QVERIFY(cable.note()->text().startsWith("Reconnected to altimeter 4660."));
    QCOMPARE(cable.rig.app->pendingLookMs(), -1);
}

void TestReconnect::aCableThatChangesWhileTheWindowLooksIsSeenAtTheNextLook_data()
{
    QTest::addColumn<bool>("plugging");
    QTest::newRow("plugged in: the node is made, its listing follows") << true;
    QTest::newRow("pulled out: the node goes, its listing follows") << false;
}

// The system's word comes with the node; the port's listing changes while the window's look
// is under way, after that look has listed the ports. What the look saw decides whether the
// word is settled: the window looks again shortly and acts then, rather than judge the word by
// a later listing that no look acted on (and then wait for a word that never comes).
void TestReconnect::aCableThatChangesWhileTheWindowLooksIsSeenAtTheNextLook()
{
    QFETCH(bool, plugging);
    HeardCable cable;
    auto &library = *cable.rig.library;
    if (plugging) {
        library.unplug("ttyACM0");
        cable.tell(Kind::Went, "ttyACM0");
        QCOMPARE(cable.note()->text(), QString(kAway));
        library.afterNextListing([&library] { library.plug("ttyACM0"); });
        cable.tell(Kind::Appeared, "ttyACM0");
    } else {
        library.afterNextListing([&library] { library.unplug("ttyACM0"); });
        cable.tell(Kind::Went, "ttyACM0");
        QVERIFY(cable.note()->isHidden());
    }
    QCOMPARE(cable.rig.app->pendingLookMs(), MyApp::kFirstSettleMs);
    cable.rig.app->takePendingLook();
    if (plugging)
        QVERIFY(cable.note()->text().startsWith("Reconnected to altimeter 4660."));
    else
        QCOMPARE(cable.note()->text(), QString(kAway));
    QCOMPARE(cable.rig.app->pendingLookMs(), -1);
}

void TestReconnect::aReplugUnderTheSameNameIsTriedWhenTheSystemTellsOfIt_data()
{
    QTest::addColumn<bool>("goingWordEarly");
    QTest::newRow("both words at once, the window busy meanwhile") << false;
    QTest::newRow("the going word before the listing drops it") << true;
}

// Altimeter 3054 sits on the hub while the window's own is away. It is pulled and plugged in
// again under its name, and the listing before and after is the same: only the system's words
// tell that the port is another one now. It is then plugged in again, and asked about.
void TestReconnect::aReplugUnderTheSameNameIsTriedWhenTheSystemTellsOfIt()
{
    QFETCH(bool, goingWordEarly);
    HeardCable cable({unplugged(UiRig::device("ttyACM1", twentyOn(3054))), UiRig::device()});
    cable.rig.library->plug("ttyACM1");
    cable.tell(Kind::Appeared, "ttyACM1");
    cable.rig.library->unplug("ttyACM0");
    cable.tell(Kind::Went, "ttyACM0");
    QVERIFY(cable.rig.connection().isAway());
    QVERIFY(!cable.rig.topDialog());

    if (goingWordEarly)
        cable.tell(Kind::Went, "ttyACM1");
    cable.rig.library->unplug("ttyACM1");
    cable.rig.library->plug("ttyACM1");
    if (goingWordEarly)
        cable.tell(Kind::Appeared, "ttyACM1");
    else
        cable.rig.app->hear({{Kind::Went, "ttyACM1"}, {Kind::Appeared, "ttyACM1"}});
    QVERIFY(cable.rig.topDialog());
    QCOMPARE(cable.rig.topDialog()->windowTitle(), QString("This is altimeter 3054, not 4660."));
}

// Reconnect forgets the failures and tries again; when that fails too, the failed port's turn
// comes after one pause, as after a first failure, not when the pause it had ends (or never,
// where nothing else would wake the window).
void TestReconnect::aFailedReconnectPlansTheNextTurnAfresh()
{
    HeardCable cable;
    cable.refusedThreeTimes();
    cable.rig.library->failNext("open", kRefused);
    cable.rig.click(cable.reconnect());
    QCOMPARE(cable.rig.connection().state().kind(), ConnectionState::Kind::Away);
    QCOMPARE(cable.rig.app->pendingLookMs(), MyApp::kWatchIntervalMs);
    cable.rig.app->takePendingLook();
    QVERIFY(cable.note()->text().startsWith("Reconnected to altimeter 4660."));
}

void TestReconnect::withoutEventsTheWindowLooksEverySecondAndSaysSoOnce()
{
    Cable cable;
    std::ostringstream said;
    QVERIFY(!cable.rig.app->hearPortsIn("/nonexistent-device-folder", said));
    QCOMPARE(said.str(), std::string("Ports are looked at once a second, as the system does not "
                                     "tell of them (inotify on /nonexistent-device-folder: No "
                                     "such file or directory).\n"));
    QCOMPARE(cable.rig.app->pendingLookMs(), -1);
    cable.rig.app->hear({{Kind::Went, "ttyACM0"}}); // no events: nothing to hear
    cable.rig.library->unplug("ttyACM0");
    QVERIFY(cable.note()->isHidden());
    cable.look();
    QCOMPARE(cable.note()->text(), QString(kAway));
}

// Away: the panel says so, Reconnect shows, Upload and Test say so in a dialog and send nothing,
// and the table stays. Back under another name with more jumps: the jump count is fresh, the
// edits are still there and unsent, and Upload reaches the device on its new port.
void TestReconnect::awayAndBackWithTheEditsKept()
{
    Cable cable;
    cable.rig.click("metricUnitsSwitch");
    cable.rig.store().addAlarm(Alarm{3500, 4, 90, 2000});
    const AlarmList edited = cable.rig.store().alarms();
    cable.look();
    QVERIFY(cable.note()->isHidden());

    cable.pullOut();
    QVERIFY(cable.note()->isVisible());
    QCOMPARE(cable.note()->text(), QString(kAway));
    QVERIFY(cable.reconnect()->isVisible());
    cable.rig.library->clearCalls();
    cable.rig.click("uploadButton");
    QCOMPARE(textsIn(cable.rig.topDialog()), "Altimeter disconnected\n" + QString(kAway));
    cable.closeDialog("disconnectedDialog");
    QVERIFY(cable.rig.library->calls().empty());
    QVERIFY(cable.rig.log.str().find("bytes written") == std::string::npos);
    QCOMPARE(cable.rig.store().alarms(), edited);

    auto device = cable.rig.library->port("ttyACM0").device;
    device->setImage(DeviceSimulator::image(0x1234, SettingsImage::kMetricUnitsBit, 400,
                                            {{3000, 1, 200, 1500}}));
    cable.rig.library->plug("ttyACM0", "ttyACM1");
    cable.look();
    QCOMPARE(cable.note()->text(),
             QString("Reconnected to altimeter 4660. Your changes are kept; they are not on the "
                     "device yet. Its own settings changed meanwhile; yours are kept, and Upload "
                     "would replace them."));
    QVERIFY(cable.reconnect()->isHidden());
    QCOMPARE(cable.jumpCount(), QString("Jump Count: 400"));
    QCOMPARE(cable.rig.store().alarms(), edited);
    QVERIFY(!cable.rig.store().settings()->metricUnits);
    QVERIFY(cable.rig.store().hasUnsentChanges());

    const ByteString message = cable.rig.store().createMessageFromSettings();
    cable.rig.click("uploadButton");
    QCOMPARE(device->image(), ByteString(message.begin(), message.end() - 8));
    QVERIFY(!cable.rig.store().hasUnsentChanges());
    QVERIFY(cable.note()->isHidden()); // the sent note says the rest
    QVERIFY(cable.rig.find<QLabel>("sentNote")->text().startsWith("Settings sent and checked at"));
}

void TestReconnect::anotherAltimeterAsks_data()
{
    QTest::addColumn<QString>("answer"); // a button's text, or "Escape"
    QTest::addColumn<bool>("keeps");
    QTest::newRow("keep my changes") << "Keep my changes for this altimeter" << true;
    QTest::newRow("Escape keeps them too") << "Escape" << true;
    QTest::newRow("show its settings") << "Show this altimeter's settings" << false;
}

void TestReconnect::anotherAltimeterAsks()
{
    QFETCH(QString, answer);
    QFETCH(bool, keeps);
    Cable cable({UiRig::device(), otherAltimeter()});
    cable.rig.store().addAlarm(Alarm{3500, 4, 90, 2000});
    const AlarmList edited = cable.rig.store().alarms();
    cable.pullOut();
    cable.rig.library->plug("ttyACM1");
    cable.look();

    DialogFrame *question = cable.rig.topDialog();
    QVERIFY(question);
    QCOMPARE(question->objectName(), QString("otherAltimeterDialog"));
    QCOMPARE(question->windowTitle(), QString("This is altimeter 2718, not 4660."));
    QCOMPARE(cable.rig.store().settings()->serialNumber, 4660); // nothing taken before the answer
    if (answer == "Escape")
        QTest::keyClick(question, Qt::Key_Escape);
    else
        cable.rig.click(buttonLabelled(question, answer));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!cable.rig.topDialog());

    QCOMPARE(cable.rig.store().settings()->serialNumber, 2718);
    QCOMPARE(cable.rig.store().settings()->jumpCount, 12);
    if (keeps) {
        QCOMPARE(cable.rig.store().alarms(), edited);
        QCOMPARE(cable.note()->text(),
                 QString("Connected to altimeter 2718. Your changes are kept; "
                         "they are not on the device yet."));
    } else {
        QCOMPARE(cable.rig.store().alarms(), (AlarmList{{500, 1, 1, 1000}}));
        QCOMPARE(cable.note()->text(), QString("Connected to altimeter 2718."));
    }
    QCOMPARE(cable.rig.store().hasUnsentChanges(), keeps);
}

void TestReconnect::reconnectWithNothingThereSaysSo()
{
    Cable cable;
    cable.pullOut();
    cable.rig.click(cable.reconnect());
    QCOMPARE(cable.rig.topDialog()->objectName(), QString("notReconnectedDialog"));
    cable.closeDialog("notReconnectedDialog");
    QVERIFY(cable.reconnect()->isVisible());

    cable.rig.library->plug("ttyACM0");
    cable.rig.click(cable.reconnect());
    QVERIFY(!cable.rig.topDialog());
    QCOMPARE(cable.note()->text(), QString("Reconnected to altimeter 4660."));
    QVERIFY(cable.reconnect()->isHidden());
}

// The altimeter comes back but its port cannot be used: the window says why, and stays away.
void TestReconnect::aFailedAttemptShowsThePortDialog()
{
    Cable cable;
    cable.pullOut();
    cable.rig.library->plug("ttyACM0");
    cable.rig.library->failNext("blocking_read", {-2, 13, "Permission denied"});
    cable.look();
    DialogFrame *dialog = cable.rig.topDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->objectName(), QString("portErrorDialog"));
    QVERIFY2(textsIn(dialog).contains("could not use the port ttyACM0: Permission denied."),
             qPrintable(textsIn(dialog)));
    QVERIFY(cable.rig.connection().isAway());
    QCOMPARE(cable.note()->text(), QString(kAway));
}

// While away, a look that only lists the ports must not eat a key typed meanwhile; a key that
// comes during a handshake (200 ms on the thread) is dropped, as after Connect.
void TestReconnect::inputGoesOnDuringALookAndIsDroppedDuringAHandshake()
{
    Cable cable;
    cable.pullOut();
    QWidget *table = cable.rig.find("alarmTable");
    KeyCounter counter;
    table->installEventFilter(&counter);
    postKey(table);
    cable.look();
    QCoreApplication::processEvents();
    QCOMPARE(counter.presses, 1);

    cable.rig.library->plug("ttyACM0");
    cable.rig.library->port("ttyACM0").duringRead = [table] { postKey(table); };
    cable.look();
    QCoreApplication::processEvents();
    QVERIFY(!cable.rig.connection().isAway());
    QCOMPARE(counter.presses, 1);
}

// Pulled out and plugged in again within a second: the kernel gives the same name back.
void TestReconnect::aQuickReplugIsFound()
{
    Cable cable;
    cable.pullOut();
    cable.rig.library->plug("ttyACM0");
    cable.look();
    QVERIFY(!cable.rig.connection().isAway());
    QCOMPARE(cable.note()->text(), QString("Reconnected to altimeter 4660."));
}

// Its settings changed on another computer meanwhile, and the window had nothing unsent: it
// shows what the altimeter holds now, and an Upload would not undo that change.
void TestReconnect::aReturnWithNothingUnsentShowsTheAltimetersSettings()
{
    Cable cable;
    cable.pullOut();
    const ByteString changed =
        DeviceSimulator::image(0x1234, 0x00, 330, {{900, 5, 60, 500}, {400, 1, 2, 600}});
    cable.rig.library->port("ttyACM0").device->setImage(changed);
    cable.rig.library->plug("ttyACM0");
    cable.look();
    QCOMPARE(cable.note()->text(), QString("Reconnected to altimeter 4660."));
    QCOMPARE(cable.rig.store().alarms(), (AlarmList{{900, 5, 60, 500}, {400, 1, 2, 600}}));
    QVERIFY(!cable.rig.store().settings()->metricUnits);
    QVERIFY(!cable.rig.store().hasUnsentChanges());
    QCOMPARE(cable.jumpCount(), QString("Jump Count: 330"));
}

// The question about 2718 is left open; 2718 is pulled out and 4660 plugged back. The question
// goes without an answer, and Upload writes 4660's own identity into 4660, after 4660's backup.
void TestReconnect::theQuestionClosesWhenItsAltimeterGoes()
{
    Cable cable({UiRig::device(), otherAltimeter()});
    cable.rig.click("metricUnitsSwitch");
    cable.pullOut();
    cable.rig.library->plug("ttyACM1");
    cable.look();
    QCOMPARE(cable.rig.topDialog()->objectName(), QString("otherAltimeterDialog"));

    cable.rig.library->unplug("ttyACM1");
    cable.look();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!cable.rig.topDialog());
    QCOMPARE(cable.note()->text(), QString(kAway));
    QCOMPARE(cable.rig.store().settings()->serialNumber, 4660);

    cable.rig.library->plug("ttyACM0");
    cable.look();
    QVERIFY(!cable.rig.topDialog());
    QCOMPARE(cable.rig.connection().state().kind(), ConnectionState::Kind::Holding);
    cable.rig.click("uploadButton");
    const auto ours = cable.rig.library->port("ttyACM0").device;
    const auto &events = ours->events();
    QCOMPARE(events.end()[-2].kind, DeviceSimulator::Event::Kind::Upload); // then the read-back
    const ByteString written = events.end()[-2].data;
    QCOMPARE(written[0] * 256 + written[1], 4660);
    QCOMPARE(written[7] * 256 + written[8], 321);
    const auto theirs = cable.rig.library->port("ttyACM1").device;
    QVERIFY(std::none_of(theirs->events().begin(), theirs->events().end(), [](const auto &event) {
        return event.kind == DeviceSimulator::Event::Kind::Upload;
    }));
    QVERIFY(!QDir(cable.rig.backupFolder() + "/4660").isEmpty());
    QVERIFY(!QDir(cable.rig.backupFolder() + "/2718").exists());
}

void TestReconnect::theQuestionIsAskedAgainAboutTheAltimeterPluggedIn()
{
    ScriptedSerialLibrary::Port third =
        UiRig::device("ttyACM2", DeviceSimulator::image(999, 0x00, 5, {}));
    third.plugged = false;
    Cable cable({UiRig::device(), otherAltimeter(), third});
    cable.pullOut();
    cable.rig.library->plug("ttyACM1");
    cable.look();
    cable.rig.library->unplug("ttyACM1");
    cable.rig.library->plug("ttyACM2");
    cable.look(); // 2718 gone: the question about it closes
    cable.look(); // 999 answers
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DialogFrame *question = cable.rig.topDialog();
    QVERIFY(question);
    QCOMPARE(question->windowTitle(), QString("This is altimeter 999, not 4660."));
    QCOMPARE(cable.rig.app->window().findChildren<DialogFrame *>().size(), 1);
}

// Closing the window while the question is open, and choosing Upload there: nothing is written
// until the user has said whose settings go to 2718.
void TestReconnect::closingWithTheQuestionOpenWritesNothing()
{
    Cable cable({UiRig::device(), otherAltimeter()});
    cable.rig.click("metricUnitsSwitch");
    cable.pullOut();
    cable.rig.library->plug("ttyACM1");
    cable.look();
    cable.rig.app->window().close();
    DialogFrame *close = cable.rig.topDialog();
    QCOMPARE(close->objectName(), QString("closeQuestionDialog"));
    cable.rig.click(buttonLabelled(close, "Upload"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(cable.rig.topDialog()->objectName(), QString("undecidedDialog"));
    QVERIFY(textsIn(cable.rig.topDialog()).contains("Altimeter 2718 is plugged in"));
    QVERIFY(cable.rig.library->written("ttyACM1") == ByteString{0x31});
    QVERIFY(cable.rig.log.str().find("bytes written") == std::string::npos);
    QVERIFY(!QDir(cable.rig.backupFolder() + "/2718").exists());
}

// Edit is open on the third alarm when another altimeter's settings are shown: Save writes
// nothing into its list, says so, and offers to add the typed alarm.
void TestReconnect::anOpenAlarmDialogWritesNothingIntoAnotherList()
{
    Cable cable({UiRig::device(), otherAltimeter()});
    cable.rig.store().selectAlarm(2);
    cable.rig.click("editButton");
    auto *field = cable.rig.topDialog()->findChild<QLineEdit *>("altitudeField");
    field->setText("1234");
    cable.pullOut();
    cable.rig.library->plug("ttyACM1");
    cable.look();
    DialogFrame *question = cable.rig.topDialog();
    QCOMPARE(question->objectName(), QString("otherAltimeterDialog"));
    cable.rig.click(buttonLabelled(question, "Show this altimeter's settings"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(cable.rig.store().alarms(), (AlarmList{{500, 1, 1, 1000}}));
    QCOMPARE(cable.rig.store().selectedIndex(), std::nullopt);
    QVERIFY(!cable.rig.find<QPushButton>("editButton")->isEnabled());
    QVERIFY(!cable.rig.find<QPushButton>("deleteButton")->isEnabled());

    cable.rig.click(cable.rig.topDialog()->findChild<QPushButton *>("saveButton"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(cable.rig.store().alarms(), (AlarmList{{500, 1, 1, 1000}}));
    DialogFrame *replaced = cable.rig.topDialog();
    QCOMPARE(replaced->objectName(), QString("listReplacedDialog"));
    // In the units of the list it now shows: 2718 is set up in feet.
    QVERIFY2(textsIn(replaced).contains("You typed: 4048 ft, tone 3, volume 255, 0.3 s."),
             qPrintable(textsIn(replaced)));
    cable.rig.click(buttonLabelled(replaced, "Add as a new alarm"));
    // The duration as the dialog showed it, to a tenth of a second.
    QCOMPARE(cable.rig.store().alarms(), (AlarmList{{1234, 3, 255, 300}, {500, 1, 1, 1000}}));
}

// A reply that came too late for one check must not be read as the answer to the next.
void TestReconnect::aLateReplyDoesNotSpoilTheNextCheck()
{
    Cable cable;
    QLabel *sent = cable.rig.find<QLabel>("sentNote");
    cable.rig.click("metricUnitsSwitch");
    cable.rig.library->port("ttyACM0").lateReads = 1;
    cable.rig.click("uploadButton");
    QVERIFY2(sent->text().contains("did not answer the check"), qPrintable(sent->text()));
    cable.rig.click("climbBeepsSwitch");
    cable.rig.click("uploadButton");
    QVERIFY2(sent->text().startsWith("Settings sent and checked at"), qPrintable(sent->text()));
}

void TestReconnect::alarmsPastTheLastSlotStayOverAReturn_data()
{
    QTest::addColumn<int>("past");        // alarms the window holds past the 20th
    QTest::addColumn<bool>("saved");      // to a plan file before the pull
    QTest::addColumn<int>("deviceFlags"); // what the device holds when it comes back
    QTest::addColumn<QString>("note");
    const QString back = "Reconnected to altimeter 4011.";
    const QString unsent = " Your changes are kept; they are not on the device yet.";
    const QString changed = " Its own settings changed meanwhile; yours are kept, and Upload "
                            "would replace them.";
    QTest::newRow("a 21st, the device unchanged")
        << 1 << false << 0x01
        << back + " The 1 alarm past the 20th is kept here; it is in no file.";
    QTest::newRow("five past the 20th")
        << 5 << false << 0x01
        << back + " The 5 alarms past the 20th are kept here; they are in "
                  "no file.";
    QTest::newRow("a 21st saved to a file")
        << 1 << true << 0x01 << back + " The 1 alarm past the 20th is kept here.";
    QTest::newRow("a 21st, and Hard Deck Speed alone changed on the device")
        << 1 << false << 0x05
        << back + unsent + " The 1 alarm past the 20th is kept here; it is in no file." + changed;
}

// A device with 20 alarms, a 21st added in the window, the cable pulled and plugged back: the
// 21st is the user's work, so the return is no refresh; the note says it is kept, and closing
// asks for it.
void TestReconnect::alarmsPastTheLastSlotStayOverAReturn()
{
    QFETCH(int, past);
    QFETCH(bool, saved);
    QFETCH(int, deviceFlags);
    QFETCH(QString, note);
    Cable cable({UiRig::device("ttyACM0", twentyOn(4011))});
    PlanHistory &history = cable.rig.app->services().history;
    for (int i = 0; i < past; ++i)
        history.record("add", [&] { cable.rig.store().addAlarm(Alarm{100 + 10 * i, 2, 64, 500}); });
    const AlarmList edited = cable.rig.store().alarms();
    if (saved) {
        QTemporaryDir folder;
        cable.rig.files->answer = folder.filePath("kept.altplan");
        cable.rig.click("savePlanButton");
        QVERIFY(!cable.rig.topDialog());
    }
    cable.pullOut();
    cable.rig.library->port("ttyACM0").device->setImage(
        twentyOn(4011, static_cast<std::uint8_t>(deviceFlags)));
    cable.rig.library->plug("ttyACM0");
    cable.look();
    QCOMPARE(cable.rig.connection().state().kind(), ConnectionState::Kind::Holding);
    QCOMPARE(cable.note()->text(), note);
    QCOMPARE(cable.rig.store().alarms(), edited);
    QCOMPARE(history.undoableSteps(), past);
    QCOMPARE(cable.rig.app->window().close(), saved && deviceFlags == 0x01);
    if (!saved || deviceFlags != 0x01)
        QCOMPARE(cable.rig.topDialog()->objectName(), QString("closeQuestionDialog"));
}

void TestReconnect::theHistoryGoesOnlyWithNothingOfTheUsersInIt_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("deviceFlags"); // what the device holds when it comes back
    QTest::addColumn<int>("kept");        // undoable steps after the return
    QTest::newRow("a switch there and back, the device unchanged: the steps stay")
        << "switch" << 0x01 << 2;
    QTest::newRow("a switch there and back, Hard Deck Speed changed on the device: forgotten")
        << "switch" << 0x05 << 0;
    QTest::newRow("a 21st added and deleted, the device changed: kept, Undo brings it back")
        << "21st" << 0x05 << 2;
}

// Nothing unsent when the altimeter comes back, so it is read afresh. With its own settings
// changed meanwhile the steps are about settings it no longer holds, and go; unless a step
// holds alarms past the 20th that no file holds, which forgetting it would lose.
void TestReconnect::theHistoryGoesOnlyWithNothingOfTheUsersInIt()
{
    QFETCH(QString, steps);
    QFETCH(int, deviceFlags);
    QFETCH(int, kept);
    Cable cable({UiRig::device("ttyACM0", twentyOn(4011))});
    AlarmProvider &store = cable.rig.store();
    PlanHistory &history = cable.rig.app->services().history;
    if (steps == "switch") {
        history.record("on", [&] { store.toggleClimbBeeps(); });
        history.record("off", [&] { store.toggleClimbBeeps(); });
    } else {
        history.record("add", [&] { store.addAlarm(Alarm{100, 2, 64, 500}); });
        history.record("delete", [&] { store.deleteSelectedAlarm(); });
    }
    QVERIFY(!store.hasUnsentChanges());
    cable.pullOut();
    cable.rig.library->port("ttyACM0").device->setImage(
        twentyOn(4011, static_cast<std::uint8_t>(deviceFlags)));
    cable.rig.library->plug("ttyACM0");
    cable.look();
    QCOMPARE(cable.note()->text(), QString("Reconnected to altimeter 4011."));
    QCOMPARE(store.settings()->hardDeckSpeedHigh, deviceFlags == 0x05);
    QCOMPARE(history.undoableSteps(), kept);
    QCOMPARE(cable.rig.find<QPushButton>("undoButton")->isEnabled(), kept > 0);
    if (steps == "21st") {
        history.undo();
        QCOMPARE(store.alarms().size(), std::size_t(21));
    }
}

// 4660 is held on ttyACM1; 3054 is plugged in beside it on ttyACM0. 4660 is pulled: nothing is
// asked about 3054, which sat there all along; 4660 back under a higher number is held again.
// Reconnect, or 3054 pulled and plugged again, asks about it.
void TestReconnect::anAltimeterSittingOnTheHubIsNotANewcomer()
{
    Cable cable({unplugged(UiRig::device("ttyACM0", twentyOn(3054))), UiRig::device("ttyACM1")});
    cable.rig.store().addAlarm(Alarm{3500, 4, 90, 2000});
    const AlarmList edited = cable.rig.store().alarms();
    cable.rig.library->plug("ttyACM0");
    cable.look();
    cable.rig.library->unplug("ttyACM1");
    cable.look();
    QVERIFY(cable.rig.connection().isAway());
    cable.look();
    cable.look();
    QVERIFY(!cable.rig.topDialog());
    QVERIFY(cable.rig.connection().isAway());

    cable.rig.library->plug("ttyACM1", "ttyACM2");
    cable.look();
    QVERIFY(!cable.rig.topDialog());
    QCOMPARE(cable.rig.connection().state().kind(), ConnectionState::Kind::Holding);
    QCOMPARE(cable.rig.connection().state().portName(), std::string("ttyACM2"));
    QCOMPARE(cable.rig.store().alarms(), edited);

    cable.rig.library->unplug("ttyACM2");
    cable.look();
    cable.rig.click(cable.reconnect());
    QCOMPARE(cable.rig.topDialog()->windowTitle(), QString("This is altimeter 3054, not 4660."));
    cable.closeDialog("otherAltimeterDialog");
    QCOMPARE(cable.rig.store().alarms(), edited);
}

// 4660 and 3054 both come in at one look, 3054 first in the listing (as the library lists
// them): 4660 is held, and 3054
// is let go without a question.
void TestReconnect::theWindowsOwnIsTakenWhenSeveralAnswer()
{
    Cable cable({unplugged(UiRig::device("ttyACM0", twentyOn(3054))), UiRig::device("ttyACM1")});
    cable.rig.library->unplug("ttyACM1");
    cable.look();
    cable.rig.library->plug("ttyACM0");
    cable.rig.library->plug("ttyACM1", "ttyACM2");
    cable.look();
    QVERIFY(!cable.rig.topDialog());
    QCOMPARE(cable.rig.connection().state().kind(), ConnectionState::Kind::Holding);
    QCOMPARE(cable.rig.connection().state().portName(), std::string("ttyACM2"));
    QCOMPARE(cable.note()->text(), QString("Reconnected to altimeter 4660."));
    QCOMPARE(cable.rig.library->openDescriptor("ttyACM0"), -1);
}

// The question about 3054 is open when 4660 comes back: it closes unanswered, 4660 is held,
// and the window's changes stay its own.
void TestReconnect::theWindowsOwnBackClosesTheQuestionAboutAnother()
{
    Cable cable({unplugged(UiRig::device("ttyACM0", twentyOn(3054))), UiRig::device("ttyACM1")});
    cable.rig.click("metricUnitsSwitch");
    const AlarmList alarms = cable.rig.store().alarms();
    cable.rig.library->unplug("ttyACM1");
    cable.look();
    cable.rig.library->plug("ttyACM0");
    cable.look();
    QCOMPARE(cable.rig.topDialog()->objectName(), QString("otherAltimeterDialog"));

    cable.rig.library->plug("ttyACM1", "ttyACM2");
    cable.look();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!cable.rig.topDialog());
    QCOMPARE(cable.rig.connection().state().kind(), ConnectionState::Kind::Holding);
    QCOMPARE(cable.rig.connection().state().heldSerialNumber(), 4660);
    QCOMPARE(cable.rig.store().settings()->serialNumber, 4660);
    QVERIFY(!cable.rig.store().settings()->metricUnits);
    QCOMPARE(cable.rig.store().alarms(), alarms);
    QCOMPARE(cable.rig.library->openDescriptor("ttyACM0"), -1);
    QVERIFY(cable.note()->text().startsWith("Reconnected to altimeter 4660."));
}

// Both ports fail at one look (still starting): each is tried again, and the window's own is
// held once it answers.
void TestReconnect::twoPortsFailingInOneLookAreBothTriedAgain()
{
    Cable cable({unplugged(UiRig::device("ttyACM0", twentyOn(3054))), UiRig::device("ttyACM1")});
    cable.rig.library->unplug("ttyACM1");
    cable.look();
    cable.rig.library->plug("ttyACM0");
    cable.rig.library->plug("ttyACM1", "ttyACM2");
    cable.rig.library->port("ttyACM0").device->behaviour = DeviceSimulator::Behaviour::Silent;
    cable.rig.library->port("ttyACM2").device->behaviour = DeviceSimulator::Behaviour::Silent;
    cable.look();
    QVERIFY(cable.rig.connection().isAway());
    cable.rig.library->port("ttyACM2").device->behaviour = DeviceSimulator::Behaviour::Normal;
    for (int look = 0; look < 3 && cable.rig.connection().isAway(); ++look)
        cable.look();
    QCOMPARE(cable.rig.connection().state().kind(), ConnectionState::Kind::Holding);
    QCOMPARE(cable.rig.connection().state().portName(), std::string("ttyACM2"));
}

QTEST_MAIN(TestReconnect)
#include "tst_reconnect.moc"
