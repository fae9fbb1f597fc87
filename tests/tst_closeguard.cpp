#include "pages/homepage/homePage.h"
#include "uiRig.h"
#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/dialogHost.h"

#include <QPushButton>
#include <QtTest>

namespace {

ByteString twoAlarms(std::uint8_t flags = 0x01)
{
    return DeviceSimulator::image(4660, flags, 12, {{3000, 1, 200, 1500}, {1000, 2, 128, 1250}});
}

// The window over a connected device, and whether a close request got through.
struct Shell
{
    UiRig rig;

    explicit Shell(ByteString image = twoAlarms())
        : rig({UiRig::device("ttyACM0", std::move(image))})
    {
        QVERIFY(rig.connectThroughScreen());
    }

    // A close request as the window manager sends it; true when the window went.
    bool requestClose() { return rig.app->window().close(); }
    DialogFrame *question() const
    {
        DialogFrame *top = rig.topDialog();
        return top && top->objectName() == "closeQuestionDialog" ? top : nullptr;
    }
    std::size_t writes() const { return rig.library->callsNamed({"blocking_write"}).size(); }
};

} // namespace

class TestCloseGuard : public QObject
{
    Q_OBJECT

private slots:
    void closesWithoutAQuestion_data();
    void closesWithoutAQuestion();
    void unsentEditsAsk();
    void keepingTheWindow_data();
    void keepingTheWindow();
    void closeWithoutUploading();
    void uploadThenClose();
    void failedUploadKeepsTheWindow();
    void anUncheckedUploadKeepsTheWindow_data();
    void anUncheckedUploadKeepsTheWindow();
    void uploadThroughTheSlotsQuestion();
};

void TestCloseGuard::closesWithoutAQuestion_data()
{
    QTest::addColumn<ByteString>("image");
    QTest::addColumn<QString>("edit");
    ByteString stale = twoAlarms(0x81); // an unknown flag bit and a stale unused slot
    stale[9 + 7 * 5] = 0x09;
    QTest::newRow("just connected") << twoAlarms() << "";
    QTest::newRow("just connected, stale bits and slots") << stale << "";
    QTest::newRow("a row selected") << twoAlarms() << "select";
    QTest::newRow("a switch flipped and back") << twoAlarms() << "twice";
}

void TestCloseGuard::closesWithoutAQuestion()
{
    QFETCH(ByteString, image);
    QFETCH(QString, edit);
    Shell shell(image);
    if (edit == "select")
        shell.rig.store().selectAlarm(1);
    if (edit == "twice") {
        shell.rig.click("climbBeepsSwitch");
        shell.rig.click("climbBeepsSwitch");
    }
    QVERIFY(shell.requestClose());
    QVERIFY(!shell.rig.topDialog());
}

void TestCloseGuard::unsentEditsAsk()
{
    Shell shell;
    shell.rig.click("climbBeepsSwitch");
    QVERIFY(!shell.requestClose());
    DialogFrame *question = shell.question();
    QVERIFY(question);
    QCOMPARE(question->windowTitle(), QString("Upload your changes?"));
    QVERIFY(textsIn(question).contains("your changes are lost"));
    QStringList buttons;
    for (QPushButton *button : question->findChildren<QPushButton *>())
        buttons << button->text();
    QCOMPARE(buttons, (QStringList{"Cancel", "Close without uploading", "Upload"}));
    QVERIFY(!shell.requestClose()); // a second request does not stack a second question
    QCOMPARE(shell.rig.app->dialogs().findChildren<DialogFrame *>().size(), 1);
    QCOMPARE(shell.writes(), std::size_t(0));
}

void TestCloseGuard::keepingTheWindow_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("a click on the backdrop") << "backdrop";
}

void TestCloseGuard::keepingTheWindow()
{
    QFETCH(QString, answer);
    Shell shell;
    shell.rig.click("metricUnitsSwitch");
    QVERIFY(!shell.requestClose());
    if (answer == "Escape")
        QTest::keyClick(shell.question(), Qt::Key_Escape);
    else if (answer == "backdrop")
        QTest::mouseClick(&shell.rig.app->dialogs(), Qt::LeftButton, {}, QPoint(4, 4));
    else
        shell.rig.click(buttonLabelled(shell.question(), answer));
    QVERIFY(!shell.rig.topDialog());
    QVERIFY(shell.rig.app->window().isVisible());
    QVERIFY(!shell.rig.store().settings()->metricUnits); // the edit is kept
    QCOMPARE(shell.writes(), std::size_t(0));
}

void TestCloseGuard::closeWithoutUploading()
{
    Shell shell;
    shell.rig.click("climbBeepsSwitch");
    QVERIFY(!shell.requestClose());
    shell.rig.click(buttonLabelled(shell.question(), "Close without uploading"));
    QVERIFY(!shell.rig.app->window().isVisible());
    QCOMPARE(shell.writes(), std::size_t(0));
}

void TestCloseGuard::uploadThenClose()
{
    Shell shell;
    shell.rig.click("climbBeepsSwitch");
    const ByteString expected = shell.rig.store().createMessageFromSettings();
    QVERIFY(!shell.requestClose());
    shell.rig.click(buttonLabelled(shell.question(), "Upload"));
    QVERIFY(!shell.rig.app->window().isVisible());
    const auto &events = shell.rig.library->port("ttyACM0").device->events();
    QCOMPARE(events[events.size() - 2].data, expected); // then the read-back's command
}

void TestCloseGuard::failedUploadKeepsTheWindow()
{
    Shell shell;
    shell.rig.click("climbBeepsSwitch");
    QVERIFY(!shell.requestClose());
    shell.rig.library->failNext("blocking_write", {-2, 5, "Input/output error"});
    shell.rig.click(buttonLabelled(shell.question(), "Upload"));
    QVERIFY(shell.rig.app->window().isVisible());
    QCOMPARE(shell.rig.topDialog()->objectName(), QString("uploadFailedDialog"));
    QVERIFY(shell.rig.store().hasUnsentChanges());
}

// The question's Upload follows the Upload button's rule for alarms beyond the last slot.
void TestCloseGuard::uploadThroughTheSlotsQuestion()
{
    std::vector<std::vector<int>> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back({4000 - 100 * i, 1, 128, 1000});
    Shell shell(DeviceSimulator::image(1, 0x01, 1, twenty));
    // A new alarm among the first 20 pushes the lowest one past the last slot.
    shell.rig.store().addAlarm(Alarm{3950, 0, 128, 1000});
    shell.rig.home()->_sort([](const Alarm &alarm) { return alarm.altitude; }, false);
    QVERIFY(!shell.requestClose());
    shell.rig.click(buttonLabelled(shell.question(), "Upload"));
    DialogFrame *slotQuestion = shell.rig.topDialog();
    QCOMPARE(slotQuestion->objectName(), QString("tooManyAlarmsDialog"));
    QCOMPARE(shell.writes(), std::size_t(0));
    shell.rig.click(buttonLabelled(slotQuestion, "Upload the first 20"));
    QCOMPARE(shell.writes(), std::size_t(2));
    QVERIFY(!shell.rig.app->window().isVisible());
}

void TestCloseGuard::anUncheckedUploadKeepsTheWindow_data()
{
    QTest::addColumn<bool>("silent"); // or the upload is dropped
    QTest::addColumn<QString>("dialog");
    QTest::newRow("no answer to the check") << true << "uncheckedDialog";
    QTest::newRow("settings that differ") << false << "mismatchDialog";
}

// The question's Upload closes only once the altimeter is seen to hold the settings.
void TestCloseGuard::anUncheckedUploadKeepsTheWindow()
{
    QFETCH(bool, silent);
    QFETCH(QString, dialog);
    Shell shell;
    shell.rig.click("climbBeepsSwitch");
    auto device = shell.rig.library->port("ttyACM0").device;
    if (silent)
        device->behaviour = DeviceSimulator::Behaviour::Silent;
    else
        device->dropsUploads = true;
    QVERIFY(!shell.requestClose());
    shell.rig.click(buttonLabelled(shell.question(), "Upload"));
    QCOMPARE(shell.writes(), std::size_t(2));
    QVERIFY(shell.rig.app->window().isVisible());
    QVERIFY(shell.rig.topDialog());
    QCOMPARE(shell.rig.topDialog()->objectName(), dialog);
    QVERIFY(shell.rig.store().hasUnsentChanges());
}

QTEST_MAIN(TestCloseGuard)
#include "tst_closeguard.moc"
