/*
 * Drives the main window over a simulated altimeter and checks when a close request is let through
 * and when it is held for a question. Each test builds a Shell, whose UiRig connects one simulated
 * device on ttyACM0, then edits through the store or clicked controls, calls requestClose and
 * answers the question by button, key or backdrop click. Outcomes are read from the window's
 * visibility, the top dialog's object name, title, text and buttons, and the number of
 * blocking_write calls the simulated library records. Each _data slot feeds rows that its twin
 * slot reads with QFETCH.
 */
#include "pages/homepage/history/planHistory.h"
#include "pages/homepage/screen/homePage.h"
#include "uiRig.h"
#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/dialogHost.h"

#include <QPushButton>
#include <QtTest>

namespace {

// Device image holding two alarms, the default image for a Shell; closesWithoutAQuestion passes
// 0x81 for a flag bit its comment calls unknown.
ByteString twoAlarms(std::uint8_t flags = 0x01)
{
    return DeviceSimulator::image(4660, flags, 12, {{3000, 1, 200, 1500}, {1000, 2, 128, 1250}});
}

// The window over a connected device, and whether a close request got through.
struct Shell
{
    // Holds the simulated library, file-dialog answers, data folder and application that every
    // helper below goes through.
    UiRig rig;

    explicit Shell(ByteString image = twoAlarms())
        : rig({UiRig::device("ttyACM0", std::move(image))})
    {
        // The constructor verifies the connection, so every test starts with the device's settings
        // loaded into the window.
        QVERIFY(rig.connectThroughScreen());
    }

    // A close request as the window manager sends it; true when the window went.
    bool requestClose() { return rig.app->window().close(); }
    // Returns the close question only when it is the top dialog, and null otherwise, so tests can
    // assert it is present or absent.
    DialogFrame *question() const
    {
        DialogFrame *top = rig.topDialog();
        return top && top->objectName() == "closeQuestionDialog" ? top : nullptr;
    }
    // Counts blocking_write calls recorded by the simulated library; an upload with its read-back
    // shows as 2, as the upload tests expect.
    std::size_t writes() const { return rig.library->callsNamed({"blocking_write"}).size(); }
    // Button texts in findChildren order; it dereferences question(), so it may be called only
    // while the close question is on top.
    QStringList questionButtons() const
    {
        QStringList buttons;
        for (QPushButton *button : question()->findChildren<QPushButton *>())
            buttons << button->text();
        return buttons;
    }
    // The plan of `alarms` applied over the window, as the preview's Apply puts it there.
    void apply(const AlarmList &alarms)
    {
        // Starts from the plan of the current settings so that only the alarms differ from what
        // the window already holds.
        AlarmPlan plan = PlanFile::planOf(*rig.store().settings());
        plan.alarms = alarms;
        rig.store().applyPlan(plan);
    }
    void saveThroughTopBar(const QString &name)
    {
        // The rig's file dialog returns this path, so the Save button writes into the test's data
        // folder without any user input.
        rig.files->answer = rig.dataFolder.filePath(name);
        rig.click("savePlanButton");
        // No dialog may remain, which shows the save went through without asking anything.
        QVERIFY(!rig.topDialog());
    }
};

// A device with 20 alarms, and those 20 with `more` after them.
std::vector<std::vector<int>> twentyOnDevice()
{
    std::vector<std::vector<int>> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back({4000 - 100 * i, 1, 128, 1000});
    return twenty;
}

AlarmList twentyAnd(int more)
{
    AlarmList alarms;
    for (const auto &alarm : twentyOnDevice())
        alarms.push_back(Alarm{alarm[0], alarm[1], alarm[2], alarm[3]});
    for (int i = 0; i < more; ++i)
        alarms.push_back(Alarm{500 - 100 * i, 2, 64, 2000});
    return alarms;
}

} // namespace

// Qt Test runs each private slot as a test; a slot's _data twin adds rows whose columns QFETCH
// reads by name.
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
    void alarmsPastTheLastSlotAsk_data();
    void alarmsPastTheLastSlotAsk();
    void savePlanInTheQuestion_data();
    void savePlanInTheQuestion();
};

void TestCloseGuard::closesWithoutAQuestion_data()
{
    QTest::addColumn<ByteString>("image");
    QTest::addColumn<QString>("edit");
    ByteString stale = twoAlarms(0x81); // an unknown flag bit and a stale unused slot
    // The row still expects a silent close despite these extra bits in the image, so bits the
    // window does not edit must not count as unsent changes.
    stale[9 + 7 * 5] = 0x09;
    QTest::newRow("just connected") << twoAlarms() << "";
    QTest::newRow("just connected, stale bits and slots") << stale << "";
    QTest::newRow("a row selected") << twoAlarms() << "select";
    // Two clicks on one switch leave the settings as the device holds them, so nothing counts as
    // unsent.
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
    // A true return means the window accepted the close, and no dialog may be left behind.
    QVERIFY(shell.requestClose());
    QVERIFY(!shell.rig.topDialog());
}

void TestCloseGuard::unsentEditsAsk()
{
    Shell shell;
    shell.rig.click("climbBeepsSwitch");
    // One flipped switch is an unsent change, so the close is refused and the question takes its
    // place.
    QVERIFY(!shell.requestClose());
    DialogFrame *question = shell.question();
    QVERIFY(question);
    QCOMPARE(question->windowTitle(), QString("Upload your changes?"));
    QVERIFY(textsIn(question).contains("your changes are lost"));
    QStringList buttons;
    for (QPushButton *button : question->findChildren<QPushButton *>())
        buttons << button->text();
    // The order is that of findChildren, which the test pins down exactly.
    QCOMPARE(buttons, (QStringList{"Cancel", "Close without uploading", "Upload"}));
    QVERIFY(!shell.requestClose()); // a second request does not stack a second question
    // The dialog host keeps a single frame, proving the second request reused the open question.
    QCOMPARE(shell.rig.app->dialogs().findChildren<DialogFrame *>().size(), 1);
    // Asking must never write to the device.
    QCOMPARE(shell.writes(), std::size_t(0));
}

void TestCloseGuard::keepingTheWindow_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("Escape") << "Escape";
    // Each row dismisses the question a different way; all of them must leave the window open.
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
    // The single click on the metric switch left metricUnits false, and dismissing the question
    // must not undo it.
    QVERIFY(!shell.rig.store().settings()->metricUnits); // the edit is kept
    QCOMPARE(shell.writes(), std::size_t(0));
}

void TestCloseGuard::closeWithoutUploading()
{
    Shell shell;
    shell.rig.click("climbBeepsSwitch");
    QVERIFY(!shell.requestClose());
    shell.rig.click(buttonLabelled(shell.question(), "Close without uploading"));
    // The window hides at once and, as the button says, nothing is written to the device.
    QVERIFY(!shell.rig.app->window().isVisible());
    QCOMPARE(shell.writes(), std::size_t(0));
}

void TestCloseGuard::uploadThenClose()
{
    Shell shell;
    shell.rig.click("climbBeepsSwitch");
    // The expected message is built before closing, from the settings with the edit, so the
    // comparison checks that the upload carried it.
    const ByteString expected = shell.rig.store().createMessageFromSettings();
    QVERIFY(!shell.requestClose());
    shell.rig.click(buttonLabelled(shell.question(), "Upload"));
    QVERIFY(!shell.rig.app->window().isVisible());
    const auto &events = shell.rig.library->port("ttyACM0").device->events();
    // The last device event is the read-back's command, so the upload itself is the one before it;
    // this needs at least two events.
    QCOMPARE(events[events.size() - 2].data, expected); // then the read-back's command
}

void TestCloseGuard::failedUploadKeepsTheWindow()
{
    Shell shell;
    shell.rig.click("climbBeepsSwitch");
    QVERIFY(!shell.requestClose());
    // Makes the next blocking_write fail with the given code and message, so the Upload answer
    // meets an I/O error.
    shell.rig.library->failNext("blocking_write", {-2, 5, "Input/output error"});
    shell.rig.click(buttonLabelled(shell.question(), "Upload"));
    QVERIFY(shell.rig.app->window().isVisible());
    QCOMPARE(shell.rig.topDialog()->objectName(), QString("uploadFailedDialog"));
    // A failed upload must keep the edit marked as unsent, so a later close still asks.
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
    // After the sort the altitudes run 4000, 3950, 3900 down to 2100, leaving the 2100 alarm as
    // the 21st.
    shell.rig.home()->_sort([](const Alarm &alarm) { return alarm.altitude; }, false);
    QVERIFY(!shell.requestClose());
    shell.rig.click(buttonLabelled(shell.question(), "Upload"));
    DialogFrame *slotQuestion = shell.rig.topDialog();
    QCOMPARE(slotQuestion->objectName(), QString("tooManyAlarmsDialog"));
    // The slots question comes before any write, so choosing Cancel there would leave the device
    // untouched.
    QCOMPARE(shell.writes(), std::size_t(0));
    shell.rig.click(buttonLabelled(slotQuestion, "Upload the first 20"));
    // Two writes: the upload of the first 20 and the read-back's command.
    QCOMPARE(shell.writes(), std::size_t(2));
    // The device holds the first 20 now; the 21st is in no file, so the question comes back
    // for it alone.
    QVERIFY(shell.rig.app->window().isVisible());
    QVERIFY(shell.question());
    QCOMPARE(shell.question()->windowTitle(), QString("Save the alarms past the 20th?"));
    shell.rig.click(buttonLabelled(shell.question(), "Close without saving"));
    QVERIFY(!shell.rig.app->window().isVisible());
}

void TestCloseGuard::alarmsPastTheLastSlotAsk_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("title"); // empty: the window closes at once
    QTest::addColumn<QString>("paragraph");
    QTest::addColumn<QStringList>("buttons");
    const QStringList both{"Cancel", "Close without uploading", "Upload", "Save plan…"};
    const QStringList saveOnly{"Cancel", "Close without saving", "Save plan…"};
    // Text the rows with one alarm past the 20th expect; longer counts are matched by prefix only.
    const QString one = "1 alarm will not be on the altimeter, which has room for 20, and no "
                        "plan file holds the window's alarms as they are.";
    QTest::newRow("a 21st alarm after the 20: nothing unsent, it alone asked")
        << "add"
        << "Save the alarms past the 20th?" << one
        << QStringList{"Cancel", "Close without saving", "Save plan…"};
    QTest::newRow("a 21st alarm and a switch unsent: both asked in one question")
        << "add and switch"
        << "Upload your changes?" << one << both;
    QTest::newRow("a plan of 25 whose first 20 the device holds: nothing unsent, 5 asked")
        << "plan of 25"
        << "Save the alarms past the 20th?"
        << "5 alarms will not be on" << saveOnly;
    // An empty title and no buttons mean the close must succeed with no dialog at all.
    QTest::newRow("the plan of 25 saved to a file: no question") << "plan saved"
                                                                 << ""
                                                                 << "" << QStringList();
    QTest::newRow("the plan of 25 opened from a file: no question") << "plan opened"
                                                                    << ""
                                                                    << "" << QStringList();
    QTest::newRow("saved, then another alarm changed: asked") << "saved, then changed"
                                                              << "Save the alarms past the 20th?"
                                                              << "4 alarms" << saveOnly;
    QTest::newRow("saved, changed and undone to the saved alarms: no question")
        << "saved, changed, undone"
        << ""
        << "" << QStringList();
    QTest::newRow("another plan saved over the same file: asked")
        << "overwritten"
        << "Save the alarms past the 20th?"
        << "5 alarms" << saveOnly;
    QTest::newRow("another plan saved through a link to the same file: asked")
        << "overwritten through a link"
        << "Save the alarms past the 20th?"
        << "5 alarms" << saveOnly;
    QTest::newRow("the plan saved through a link: no question") << "saved through a link"
                                                                << ""
                                                                << "" << QStringList();
    // With exactly 20 alarms nothing lies past the last slot, so only the upload question appears
    // and its text must not mention the slots.
    QTest::newRow("exactly 20: only the unsent edit asked")
        << "twenty"
        << "Upload your changes?"
        << "" << QStringList{"Cancel", "Close without uploading", "Upload"};
}

// The window's alarms past the last slot are the user's work that the altimeter cannot hold;
// closing asks for them unless a file holds them as they are.
void TestCloseGuard::alarmsPastTheLastSlotAsk()
{
    // The road column picks which of the setup steps below run; several roads share steps by
    // prefix, so the conditions must be read together.
    QFETCH(QString, road);
    QFETCH(QString, title);
    QFETCH(QString, paragraph);
    QFETCH(QStringList, buttons);
    Shell shell(DeviceSimulator::image(1, 0x01, 1, twentyOnDevice()));
    AlarmProvider &store = shell.rig.store();
    if (road.startsWith("add"))
        store.addAlarm(Alarm{300, 0, 128, 1000});
    if (road == "twenty" || road == "add and switch")
        store.toggleClimbBeeps();
    if (road.startsWith("plan") || road.startsWith("saved") || road == "overwritten")
        shell.apply(twentyAnd(5));
    if (road.startsWith("saved") || road == "plan saved" || road == "overwritten")
        shell.saveThroughTopBar("kept.altplan");
    if (road == "plan opened") {
        shell.saveThroughTopBar("kept.altplan");
        // Back to the device's 20 alarms, so the count of 25 after Apply can only come from the
        // opened file.
        shell.apply(twentyAnd(0));
        shell.rig.click("openPlanButton"); // the same file again, through the preview
        shell.rig.click(buttonLabelled(shell.rig.topDialog(), "Apply"));
        QCOMPARE(store.alarms().size(), std::size_t(25));
    }
    if (road == "overwritten") {
        // Saving a plan of 21 over kept.altplan leaves no file holding the 25 reapplied next.
        shell.apply(twentyAnd(1));
        shell.saveThroughTopBar("kept.altplan");
        shell.apply(twentyAnd(5));
    }
    if (road.endsWith("through a link")) {
        // Two names, one file: the save through the link replaces what the first save wrote.
        QVERIFY(QFile::link(shell.rig.dataFolder.filePath("kept.altplan"),
                            shell.rig.dataFolder.filePath("link.altplan")));
        AlarmList other = twentyAnd(5);
        // Differs from the plan of 25 only in its last altitude, 150 instead of 100, so the two
        // saves hold different plans.
        other.back().altitude = 150;
        shell.apply(twentyAnd(5));
        shell.saveThroughTopBar("kept.altplan");
        shell.apply(other);
        shell.saveThroughTopBar("link.altplan");
        if (road.startsWith("overwritten"))
            shell.apply(twentyAnd(5)); // the first plan again, which no file holds now
    }
    if (road.startsWith("saved, ")) {
        // Deleting index 22 turns 25 alarms into 24, leaving 4 past the 20th as the row's
        // paragraph expects.
        store.selectAlarm(22);
        shell.rig.click("deleteButton"); // a step of the history
        QCOMPARE(store.alarms().size(), std::size_t(24));
    }
    if (road == "saved, changed, undone")
        shell.rig.app->services().history.undo();
    // A close must succeed exactly when the row expects no question.
    QCOMPARE(shell.requestClose(), title.isEmpty());
    if (title.isEmpty()) {
        QVERIFY(!shell.rig.topDialog());
        return;
    }
    QVERIFY(shell.question());
    QCOMPARE(shell.question()->windowTitle(), title);
    if (!paragraph.isEmpty())
        QVERIFY2(textsIn(shell.question()).contains(paragraph),
                 qPrintable(textsIn(shell.question())));
    else
        QVERIFY(!textsIn(shell.question()).contains("will not be on the altimeter"));
    QCOMPARE(shell.questionButtons(), buttons);
}

void TestCloseGuard::savePlanInTheQuestion_data()
{
    QTest::addColumn<bool>("unsent");
    QTest::addColumn<bool>("cancelled"); // the file dialog
    QTest::newRow("saved, nothing unsent: the window closes") << false << false;
    QTest::newRow("saved, an edit unsent: the upload question follows") << true << false;
    QTest::newRow("the file dialog cancelled: the window stays") << false << true;
}

void TestCloseGuard::savePlanInTheQuestion()
{
    QFETCH(bool, unsent);
    QFETCH(bool, cancelled);
    Shell shell(DeviceSimulator::image(1, 0x01, 1, twentyOnDevice()));
    // Applies 22 alarms whose first 20 match the device, so the 2 past the 20th make the close
    // ask.
    shell.apply(twentyAnd(2));
    if (unsent)
        shell.rig.store().toggleClimbBeeps();
    QVERIFY(!shell.requestClose());
    const QString path = shell.rig.dataFolder.filePath("closing.altplan");
    // An empty answer stands for the user cancelling the file dialog, so no file is written.
    shell.rig.files->answer = cancelled ? QString() : path;
    shell.rig.click(buttonLabelled(shell.question(), "Save plan…"));
    QCOMPARE(QFile::exists(path), !cancelled);
    // The window stays if the dialog was cancelled or if an edit is still unsent; a saved plan
    // with nothing unsent lets it close.
    QCOMPARE(shell.rig.app->window().isVisible(), cancelled || unsent);
    if (cancelled) {
        QVERIFY(!shell.rig.topDialog());
        return;
    }
    if (unsent) {
        QCOMPARE(shell.question()->windowTitle(), QString("Upload your changes?"));
        // With the alarms now in a file only the upload remains to ask about, so Save plan is no
        // longer offered.
        QCOMPARE(shell.questionButtons(),
                 (QStringList{"Cancel", "Close without uploading", "Upload"}));
    }
    QCOMPARE(shell.writes(), std::size_t(0));
}

void TestCloseGuard::anUncheckedUploadKeepsTheWindow_data()
{
    // True makes the device give no answer to the check; false makes it drop the upload so the
    // read-back shows other settings.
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
    // Both writes happen, so the window stays because of what the read-back showed, not because
    // nothing was sent.
    QCOMPARE(shell.writes(), std::size_t(2));
    QVERIFY(shell.rig.app->window().isVisible());
    QVERIFY(shell.rig.topDialog());
    QCOMPARE(shell.rig.topDialog()->objectName(), dialog);
    // An upload the device was not seen to take keeps the edit unsent.
    QVERIFY(shell.rig.store().hasUnsentChanges());
}

// Builds the application object and runs every slot; the moc include supplies the meta-object code
// Q_OBJECT needs for a class declared in a .cpp file.
QTEST_MAIN(TestCloseGuard)
#include "tst_closeguard.moc"
