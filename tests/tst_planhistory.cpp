#include "pages/homepage/history/planHistory.h"
#include "pages/homepage/screen/homePage.h"
#include "uiRig.h"
#include "widgets/alarmDetails/alarmDetails.h"
#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/dialogHost.h"
#include "widgets/planFiles/planBackups.h"
#include "widgets/planFiles/planFileAccess.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

// Undo and Redo of each change to the window's plan, through the window as a user works it:
// the store's plan, selection and unsent state after each, and what the buttons, the keys and
// the note say.
namespace {

// What the history puts back: the switches, the alarms in table order, the selection.
struct PlanState
{
    bool metricUnits = false;
    bool climbBeeps = false;
    bool hardDeckSpeedHigh = false;
    AlarmList alarms;
    std::optional<std::size_t> selectedIndex;
    bool unsent = false;

    friend bool operator==(const PlanState &, const PlanState &) = default;
};

QString describe(const PlanState &state)
{
    QStringList alarms;
    for (const Alarm &alarm : state.alarms)
        alarms << QString::number(alarm.altitude);
    return QString("metric %1, climb %2, high %3, alarms [%4], selected %5, unsent %6")
        .arg(state.metricUnits)
        .arg(state.climbBeeps)
        .arg(state.hardDeckSpeedHigh)
        .arg(alarms.join(" "))
        .arg(state.selectedIndex ? int(*state.selectedIndex) : -1)
        .arg(state.unsent);
}

ByteString threeAlarms(std::uint8_t flags = 0x01)
{
    return DeviceSimulator::image(4660, flags, 12,
                                  {{1000, 1, 10, 1000}, {1, 2, 20, 1250}, {2, 3, 30, 250}});
}

struct Window
{
    UiRig rig;
    QTemporaryDir files;
    int notifications = 0;

    explicit Window(ByteString image = threeAlarms())
        : rig({UiRig::device("ttyACM0", std::move(image))})
    {
        QVERIFY(rig.connectThroughScreen());
        rig.app->window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&rig.app->window()));
        rig.store().addListener([this] { ++notifications; });
    }

    PlanHistory &history() { return rig.app->services().history; }
    QPushButton *undoButton() const { return rig.find<QPushButton>("undoButton"); }
    QPushButton *redoButton() const { return rig.find<QPushButton>("redoButton"); }
    QString note() const
    {
        const auto *note = rig.find<QLabel>("historyNote");
        return note->isVisible() ? note->text() : QString();
    }
    PlanState state()
    {
        const DeviceSettings &settings = *rig.store().settings();
        return PlanState{settings.metricUnits,        settings.climbBeeps,
                         settings.hardDeckSpeedHigh,  rig.store().alarms(),
                         rig.store().selectedIndex(), rig.store().hasUnsentChanges()};
    }
    void select(int row) { rig.store().selectAlarm(std::size_t(row)); }
    void saveThroughDialog(const QString &button, const QString &altitude, const QString &duration)
    {
        rig.click(button);
        auto *dialog = qobject_cast<AlarmDetails *>(rig.topDialog());
        QVERIFY(dialog);
        dialog->findChild<QLineEdit *>("altitudeField")->setText(altitude);
        dialog->findChild<QLineEdit *>("durationField")->setText(duration);
        rig.click(dialog->findChild<QPushButton *>("saveButton"));
        QVERIFY(!rig.topDialog());
    }
    void clickAltitudeHeader() const
    {
        auto *header = rig.find<QTableView>("alarmTable")->horizontalHeader();
        const int x = header->sectionViewportPosition(1) + header->sectionSize(1) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }
    void applyThroughPreview()
    {
        QVERIFY(rig.topDialog());
        QCOMPARE(rig.topDialog()->objectName(), QString("planPreviewDialog"));
        rig.click(buttonLabelled(rig.topDialog(), "Apply"));
    }
    void openPlan(const AlarmPlan &plan, const QString &name)
    {
        rig.files->answer = files.path() + "/" + name;
        QCOMPARE(writePlanFile(rig.files->answer, plan), QString());
        rig.click("openPlanButton");
        applyThroughPreview();
    }
    void restoreBackup(const AlarmPlan &plan)
    {
        PlanBackups(rig.backupFolder())
            .save(plan, QDateTime(QDate(2024, 5, 1), QTime(9, 0, 0), QTimeZone::utc()));
        rig.click("restoreBackupButton");
        auto *list = rig.topDialog()->findChild<QListWidget *>();
        QTest::keyClick(list, Qt::Key_Return);
        applyThroughPreview();
    }
    // Another altimeter plugged in under the same port, and its settings taken.
    void showOtherAltimeter()
    {
        rig.library->unplug("ttyACM0");
        rig.app->watchPorts();
        rig.library->port("ttyACM0").device->setImage(
            DeviceSimulator::image(2718, 0x00, 5, {{2500, 4, 40, 3000}}));
        rig.library->plug("ttyACM0");
        rig.app->watchPorts();
        QVERIFY(rig.topDialog());
        rig.click(buttonLabelled(rig.topDialog(), "Show this altimeter's settings"));
    }
};

AlarmPlan twoAlarmPlan()
{
    AlarmPlan plan;
    plan.metricUnits = false;
    plan.alarms = {{3000, 1, 180, 1500}, {1500, 0, 128, 2500}};
    plan.serialNumber = 4660;
    plan.savedAt = "2024-05-01T09:00:00Z";
    return plan;
}

// What the tooltip that `widget` shows on hovering reads on screen: a text that looks like markup
// is drawn as markup, as a QLabel draws it.
QString shownToolTip(QWidget *widget)
{
    QHelpEvent hover(QEvent::ToolTip, QPoint(4, 4), widget->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(widget, &hover);
    const QLabel *tip = nullptr;
    for (const QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == "qtooltip_label" && top->isVisible())
            tip = static_cast<const QLabel *>(top);
    if (!tip)
        return QString();
    const QString text = tip->text();
    QToolTip::hideText();
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument drawn;
    drawn.setHtml(text);
    return drawn.toPlainText();
}

QString shownTime()
{
    return QDateTime(QDate(2024, 5, 1), QTime(9, 0, 0), QTimeZone::utc())
        .toLocalTime()
        .toString("yyyy-MM-dd HH:mm:ss");
}

} // namespace

class TestPlanHistory : public QObject
{
    Q_OBJECT

private slots:
    void eachChangeIsUndoneAndRedone_data();
    void eachChangeIsUndoneAndRedone();
    void whatChangesNoPlanIsNoStep();
    void aNewStepDropsTheStepsUndone();
    void aHistoryOf101StepsDropsTheOldest();
    void theButtonsNameTheirSteps();
    void aPlanFilesNameShowsAsItIsWritten();
    void theKeysTakeTheSteps();
    void theHistoryGoesOnAcrossUploadAndReconnect();
};

void TestPlanHistory::eachChangeIsUndoneAndRedone_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("flags"); // the device's switches: 0x01 metric
    QTest::addColumn<QString>("step");
    QTest::newRow("Metric Units off") << "metric" << 0x01 << "turn Metric Units off";
    QTest::newRow("Climb Beeps on") << "climb" << 0x01 << "turn Climb Beeps on";
    QTest::newRow("Hard Deck Speed High") << "high" << 0x01 << "set Hard Deck Speed to High";
    QTest::newRow("New: sorted, the last row selected")
        << "new" << 0x01 << "add the alarm at 1500 m";
    QTest::newRow("New in feet: named in feet") << "new" << 0x00 << "add the alarm at 4920 ft";
    QTest::newRow("Edit of the altitude")
        << "edit" << 0x01 << "change the alarm at 1000 m to 1200 m";
    QTest::newRow("Edit of the duration alone")
        << "edit duration" << 0x01 << "change the alarm at 1000 m";
    QTest::newRow("Delete: the selection back on undo")
        << "delete" << 0x01 << "delete the alarm at 1000 m";
    QTest::newRow("Delete in feet") << "delete" << 0x00 << "delete the alarm at 3280 ft";
    QTest::newRow("a sort by the Altitude header")
        << "sort" << 0x01 << "sort by altitude, lowest first";
    QTest::newRow("Apply of a plan file") << "plan" << 0x01 << "apply the plan team.altplan";
    QTest::newRow("Apply of a backup")
        << "backup" << 0x01 << "restore the backup of " + shownTime();
    QTest::newRow("Show this altimeter's settings: undone, the window's plan is unsent")
        << "other" << 0x01 << "show altimeter 2718's settings";
}

void TestPlanHistory::eachChangeIsUndoneAndRedone()
{
    QFETCH(QString, change);
    QFETCH(int, flags);
    QFETCH(QString, step);
    Window window(threeAlarms(std::uint8_t(flags)));
    if (change.startsWith("edit") || change == "delete")
        window.select(0);
    if (change == "other")
        window.rig.click("climbBeepsSwitch"); // the window's own edit, unsent
    const PlanState before = window.state();
    const int stepsBefore = window.history().undoableSteps();

    if (change == "metric")
        window.rig.click("metricUnitsSwitch");
    else if (change == "climb")
        window.rig.click("climbBeepsSwitch");
    else if (change == "high")
        emit window.rig.find<QComboBox>("hardDeckSpeedList")->activated(1);
    else if (change == "new")
        window.saveThroughDialog("newButton", flags ? "1500" : "4920", "2.5");
    else if (change == "edit")
        window.saveThroughDialog("editButton", "1200", "1.0");
    else if (change == "edit duration")
        window.saveThroughDialog("editButton", "1000", "3.0");
    else if (change == "delete")
        window.rig.click("deleteButton");
    else if (change == "sort")
        window.clickAltitudeHeader();
    else if (change == "plan")
        window.openPlan(twoAlarmPlan(), "team.altplan");
    else if (change == "backup")
        window.restoreBackup(twoAlarmPlan());
    else if (change == "other")
        window.showOtherAltimeter();
    const PlanState after = window.state();
    QVERIFY2(after != before, qPrintable(describe(after)));
    QCOMPARE(window.history().undoableSteps(), stepsBefore + 1);
    QCOMPARE(window.undoButton()->toolTip(), "Undo: " + step);

    window.notifications = 0;
    window.rig.click(window.undoButton());
    QVERIFY2(window.state() == before,
             qPrintable(describe(window.state()) + "\nnot\n" + describe(before)));
    QCOMPARE(window.notifications, 1);
    QCOMPARE(window.note(), "Undone: " + step + ".");
    QCOMPARE(window.redoButton()->toolTip(), "Redo: " + step);

    window.notifications = 0;
    window.rig.click(window.redoButton());
    QVERIFY2(window.state() == after,
             qPrintable(describe(window.state()) + "\nnot\n" + describe(after)));
    QCOMPARE(window.notifications, 1);
    QCOMPARE(window.note(), "Redone: " + step + ".");
    QCOMPARE(window.rig.store().settings()->serialNumber, change == "other" ? 2718 : 4660);
    if (change == "other")
        QVERIFY(before.unsent && !after.unsent); // the other altimeter's own plan
    else
        QVERIFY(!before.unsent && after.unsent);
}

// A selection, an Edit saved unchanged, the entry the list shows chosen again: no plan
// changes, and Undo stays as it was.
void TestPlanHistory::whatChangesNoPlanIsNoStep()
{
    Window window;
    window.clickAltitudeHeader(); // lowest first: 1, 2, 1000
    QCOMPARE(window.history().undoableSteps(), 1);
    window.select(2);
    window.saveThroughDialog("editButton", "1000", "1.0"); // both sorts leave the order
    emit window.rig.find<QComboBox>("hardDeckSpeedList")->activated(0); // "Low" while Low
    window.select(2);
    QCOMPARE(window.history().undoableSteps(), 1);
    QCOMPARE(window.history().undoStepName(), QString("sort by altitude, lowest first"));
}

void TestPlanHistory::aNewStepDropsTheStepsUndone()
{
    Window window;
    window.rig.click("climbBeepsSwitch");
    window.rig.click("metricUnitsSwitch");
    window.rig.click(window.undoButton());
    QVERIFY(window.redoButton()->isEnabled());
    QVERIFY(!window.note().isEmpty());
    window.select(0);
    window.rig.click("deleteButton");
    QVERIFY(!window.redoButton()->isEnabled());
    QVERIFY(window.note().isEmpty()); // the note of the undo goes with the next step
    QCOMPARE(window.history().undoableSteps(), 2);
    QCOMPARE(window.undoButton()->toolTip(), QString("Undo: delete the alarm at 1000 m"));
}

// 101 flips of the climb-beeps switch: the first is dropped, so undoing all that can be undone
// leaves the switch as the first flip left it.
void TestPlanHistory::aHistoryOf101StepsDropsTheOldest()
{
    Window window;
    for (int i = 0; i < PlanHistory::kMaxSteps + 1; ++i)
        window.rig.click("climbBeepsSwitch");
    QCOMPARE(window.history().undoableSteps(), PlanHistory::kMaxSteps);
    int undone = 0;
    while (window.undoButton()->isEnabled()) {
        window.rig.click(window.undoButton());
        ++undone;
    }
    QCOMPARE(undone, PlanHistory::kMaxSteps);
    QVERIFY(window.rig.store().settings()->climbBeeps); // as after the first flip
    QVERIFY(window.rig.store().hasUnsentChanges());
}

void TestPlanHistory::theButtonsNameTheirSteps()
{
    Window window;
    QPushButton *undo = window.undoButton();
    QPushButton *redo = window.redoButton();
    QCOMPARE(undo->text(), QString("Undo"));
    QCOMPARE(undo->accessibleName(), QString("Undo"));
    QCOMPARE(redo->accessibleName(), QString("Redo"));
    QVERIFY(!undo->isEnabled() && !redo->isEnabled());
    QCOMPARE(undo->toolTip(), QString("Nothing to undo"));
    QCOMPARE(redo->accessibleDescription(), QString("Nothing to redo"));
    QCOMPARE(buttonTexts(window.rig.find("topBar")),
             (QStringList{"Undo", "Redo", "Save plan…", "Open plan…", "Restore backup…"}));

    window.select(0);
    window.rig.click("deleteButton");
    QVERIFY(undo->isEnabled() && !redo->isEnabled());
    QCOMPARE(undo->toolTip(), QString("Undo: delete the alarm at 1000 m"));
    QCOMPARE(undo->accessibleDescription(), QString("Undo: delete the alarm at 1000 m"));
    window.rig.click(undo);
    QVERIFY(!undo->isEnabled() && redo->isEnabled());
    QCOMPARE(redo->toolTip(), QString("Redo: delete the alarm at 1000 m"));
    QCOMPARE(redo->accessibleDescription(), QString("Redo: delete the alarm at 1000 m"));
    QCOMPARE(undo->accessibleDescription(), QString("Nothing to undo"));
    // After About, Tab comes to the one that can be pressed, then to the plan commands.
    window.rig.find("aboutButton")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), redo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("savePlanButton"));

    // Redo: the step can be taken back again, by the button and by Ctrl+Z.
    window.rig.click(redo);
    QVERIFY(undo->isEnabled() && !redo->isEnabled());
    QCOMPARE(undo->toolTip(), QString("Undo: delete the alarm at 1000 m"));
    QTest::keyClick(&window.rig.app->window(), Qt::Key_Z, Qt::ControlModifier);
    QTRY_VERIFY(!undo->isEnabled() && redo->isEnabled()); // a shortcut clicks a moment later
    QCOMPARE(window.rig.store().alarms().size(), std::size_t(3));
}

// A file's name is the user's own text: the tooltips and the note show it as it is written, never
// as markup (a heading, here).
void TestPlanHistory::aPlanFilesNameShowsAsItIsWritten()
{
    Window window;
    window.openPlan(twoAlarmPlan(), "<h1>TEAM.altplan");
    const QString step = "apply the plan <h1>TEAM.altplan";
    QCOMPARE(shownToolTip(window.undoButton()), "Undo: " + step);
    window.rig.click(window.undoButton());
    QCOMPARE(shownToolTip(window.redoButton()), "Redo: " + step);
    QCOMPARE(window.rig.find<QLabel>("historyNote")->textFormat(), Qt::PlainText);
    QCOMPARE(window.note(), "Undone: " + step + ".");
    // A tooltip without anything like markup is given as it is.
    window.rig.click(window.redoButton());
    window.rig.click("metricUnitsSwitch");
    QCOMPARE(shownToolTip(window.undoButton()), QString("Undo: turn Metric Units on"));
}

// Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y, wherever the focus is on the home screen; not while a dialog
// is over it.
void TestPlanHistory::theKeysTakeTheSteps()
{
    Window window;
    QWidget &shell = window.rig.app->window();
    const auto &settings = [&window] { return *window.rig.store().settings(); };
    window.rig.click("climbBeepsSwitch");
    window.rig.click("metricUnitsSwitch");
    window.rig.find("alarmTable")->setFocus();
    // A button's shortcut presses it as a click shown on screen, a moment later.
    QTest::keyClick(&shell, Qt::Key_Z, Qt::ControlModifier);
    QTRY_VERIFY(settings().metricUnits);
    QTest::keyClick(&shell, Qt::Key_Z, Qt::ControlModifier);
    QTRY_VERIFY(!settings().climbBeeps);
    QVERIFY(!window.rig.store().hasUnsentChanges());
    QTest::keyClick(&shell, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(settings().climbBeeps);
    QTest::keyClick(&shell, Qt::Key_Y, Qt::ControlModifier);
    QTRY_VERIFY(!settings().metricUnits);
    QCOMPARE(window.note(), QString("Redone: turn Metric Units off."));

    window.rig.click("aboutButton");
    QVERIFY(window.rig.topDialog());
    window.history().undo(); // so that both keys have a step to take
    QTest::keyClick(&shell, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&shell, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&shell, Qt::Key_Y, Qt::ControlModifier);
    // A shortcut taken would have pressed its button down at once.
    QVERIFY(!window.undoButton()->isDown() && !window.redoButton()->isDown());
    QVERIFY(settings().metricUnits);
    QCOMPARE(window.history().undoableSteps(), 1);
}

// Upload and a reconnect of the same altimeter change no plan: the history goes on across
// them, and what is unsent follows the plan, not the history.
void TestPlanHistory::theHistoryGoesOnAcrossUploadAndReconnect()
{
    Window window;
    window.select(0);
    window.rig.click("deleteButton");
    window.rig.click("uploadButton");
    QVERIFY(!window.rig.store().hasUnsentChanges());
    QVERIFY(window.rig.find("sentNote")->isVisible());
    window.rig.library->unplug("ttyACM0");
    window.rig.app->watchPorts();
    window.rig.library->plug("ttyACM0");
    window.rig.app->watchPorts();
    QCOMPARE(window.history().undoableSteps(), 1);
    window.rig.click(window.undoButton());
    QCOMPARE(window.rig.store().alarms().size(), std::size_t(3));
    QVERIFY(window.rig.store().hasUnsentChanges()); // the altimeter holds two now
    QVERIFY(!window.rig.find("sentNote")->isVisible());
    window.rig.click(window.redoButton());
    QVERIFY(!window.rig.store().hasUnsentChanges());
}

QTEST_MAIN(TestPlanHistory)
#include "tst_planhistory.moc"
