/*
 * Drives the main window's plan commands end to end: saving the window's settings to a plan file,
 * opening a file into a preview of what would change, applying or cancelling it, restoring from
 * backups, and the backup written before each upload. Most tests build a Window, which wraps a
 * UiRig over one simulated altimeter on ttyACM0, connects through the screen and counts store
 * notifications. File dialogs are answered through rig.files. Its answer is the path returned,
 * with empty meaning the user cancelled, and it records the suggested path and how many saves and
 * opens were asked. Dialogs are checked by object name as the top dialog, and device traffic
 * through the library's recorded calls.
 */
#include "main/myApp.h"
#include "uiRig.h"
#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/dialogHost.h"
#include "widgets/fileChooser/fileChooser.h"
#include "widgets/planFiles/planBackups.h"
#include "widgets/planFiles/planFileAccess.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimeZone>
#include <QtTest>

namespace {

// Serial 4660 in metres, climb beeps off, Low: 3000 m (1, 200, 1500) and 1000 m (2, 128, 1250).
ByteString twoAlarms()
{
    return DeviceSimulator::image(4660, 0x01, 12, {{3000, 1, 200, 1500}, {1000, 2, 128, 1250}});
}

// A plan saved from altimeter 2718: climb beeps on, the 3000 m alarm quieter, 1000 m gone,
// 1500 m new.
AlarmPlan otherAltimetersPlan()
{
    // Every identity field differs from the device's. This lets tests show that Apply takes only
    // switches and alarms, keeping serial 4660 and jump count 12.
    AlarmPlan plan;
    plan.climbBeeps = true;
    plan.alarms = {{3000, 1, 180, 1500}, {1500, 0, 128, 2500}};
    plan.serialNumber = 2718;
    plan.firmwareId = {9, 9, 9, 9};
    plan.jumpCount = 999;
    plan.savedAt = "2024-05-01T12:34:56Z";
    plan.programName = "Ostrevan Classic 2.0.0";
    return plan;
}

// The window over a connected device, with the folder the test writes its files to.
struct Window
{
    UiRig rig;
    QTemporaryDir files;
    // Incremented on each store listener call. Tests reset it after any setup step that itself
    // notifies.
    int notifications = 0;

    explicit Window(ByteString image = twoAlarms())
        : rig({UiRig::device("ttyACM0", std::move(image))})
    {
        // The window is activated and waited for because the Ctrl shortcuts sent by press() reach
        // only the active window.
        QVERIFY(rig.connectThroughScreen());
        rig.app->window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&rig.app->window()));
        // The listener is added after connecting, so the reads done while connecting are not
        // counted.
        rig.store().addListener([this] { ++notifications; });
    }

    QString path(const QString &name) const { return files.path() + "/" + name; }
    QString written(const AlarmPlan &plan, const QString &name = "plan.altplan") const
    {
        const QString where = path(name);
        // writePlanFile returns an empty string on success. On failure the returned text names no
        // file, so the later open fails and carries the reason into the test's output.
        const QString failure = writePlanFile(where, plan);
        return failure.isEmpty() ? where : "(not written: " + failure + ")";
    }
    void press(Qt::Key key) { QTest::keyClick(&rig.app->window(), key, Qt::ControlModifier); }
    DialogFrame *dialog(const QString &objectName) const
    {
        // Null unless a dialog is on top and it is the named one, so a check on a name fails while
        // another dialog covers it.
        DialogFrame *top = rig.topDialog();
        return top && top->objectName() == objectName ? top : nullptr;
    }
    QStringList rowsOf(const QString &dialogName, const QString &listName) const
    {
        QStringList rows;
        const DialogFrame *top = dialog(dialogName);
        // A missing dialog or list gives no rows.
        const auto *list = top ? top->findChild<QListWidget *>(listName) : nullptr;
        for (int i = 0; list && i < list->count(); ++i)
            rows << list->item(i)->text();
        return rows;
    }
    void clickIn(const QString &dialogName, const QString &button) const
    {
        DialogFrame *top = dialog(dialogName);
        QVERIFY2(top, qPrintable("no dialog " + dialogName));
        rig.click(buttonLabelled(top, button));
    }
    std::size_t uploads() const
    {
        std::size_t count = 0;
        for (const std::string &call : rig.library->callsNamed({"blocking_write"}))
            count += call.rfind("blocking_write ttyACM0 33 ", 0) == 0;
        return count;
    }
};

QString shown(const QDateTime &utc)
{
    // Timestamps appear in the local zone, so expected text is built the same way and holds in any
    // machine's time zone.
    return utc.toLocalTime().toString("yyyy-MM-dd HH:mm:ss");
}

} // namespace

class TestPlanCommands : public QObject
{
    Q_OBJECT

private slots:
    void thePlanCommandsOnTheTopBar();
    void saveWritesTheWindowsPlan();
    void saveSuggestsAFolderThatIsThere_data();
    void saveSuggestsAFolderThatIsThere();
    void theFileDialogShowsTheSuggestedFolderAndName();
    void aSaveThatFailsSaysWhyAndKeepsTheOldFile();
    void openShowsWhatWouldChange_data();
    void openShowsWhatWouldChange();
    void openNamesValuesTheAlarmDialogRefuses();
    void applyPutsThePlanIntoTheWindowNotOnTheDevice();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void aBadFileChangesNothingAndSaysWhy();
    void aFilesTextIsShownAsItIs();
    void aPlanGivenBeforeConnectWaitsForTheDevice();
    void theBackupIsThereBeforeTheFirstByte();
    void noBackupAsksFirst_data();
    void noBackupAsksFirst();
    void restoreListsTheBackupsNewestFirst();
    void restoreWithoutBackups();
};

// Reached by Tab after the body's buttons, named as they read, and by their shortcuts.
void TestPlanCommands::thePlanCommandsOnTheTopBar()
{
    Window window;
    QWidget *topBar = window.rig.find("topBar");
    // Undo and Redo first (tst_planhistory), disabled with nothing to do: Tab passes them by.
    QCOMPARE(buttonTexts(topBar),
             (QStringList{"Undo", "Redo", "Save plan…", "Open plan…", "Restore backup…"}));
    for (QPushButton *button : topBar->findChildren<QPushButton *>()) {
        // Each button's accessible name equals its visible text, so a screen reader says what is
        // drawn.
        QCOMPARE(button->accessibleName(), button->text());
        QVERIFY(button->focusPolicy() & Qt::TabFocus);
    }
    QCOMPARE(window.rig.find<QPushButton>("savePlanButton")->shortcut(),
             QKeySequence(QKeySequence::Save));
    QCOMPARE(window.rig.find<QPushButton>("openPlanButton")->shortcut(),
             QKeySequence(QKeySequence::Open));
    // Tabbing starts after aboutButton: four presses must land on the three plan buttons and then
    // the alarm table.
    window.rig.find("aboutButton")->setFocus(Qt::TabFocusReason);
    QStringList tabbed;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        tabbed << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(tabbed, (QStringList{"savePlanButton", "openPlanButton", "restoreBackupButton",
                                  "alarmTable"}));
}

void TestPlanCommands::saveWritesTheWindowsPlan()
{
    Window window;
    // Turning climb beeps on shows that the saved file holds the window's edited state, not what
    // the device sent.
    window.rig.click("climbBeepsSwitch");
    window.rig.files->answer = window.path("saved.altplan");
    window.press(Qt::Key_S);
    QTRY_COMPARE(window.rig.files->saves, 1);
    // The suggested name is built from the serial number, 4660 here.
    QVERIFY(window.rig.files->suggested.endsWith("/altimeter-4660.altplan"));
    const PlanFileReading saved = readPlanFile(window.path("saved.altplan"));
    QVERIFY2(saved.plan, qPrintable(saved.failure));
    QVERIFY(saved.plan->climbBeeps && saved.plan->metricUnits);
    QCOMPARE(saved.plan->alarms, window.rig.store().alarms());
    QCOMPARE(saved.plan->serialNumber, 4660);
    // Serial and jump count come from the connected device's image.
    QCOMPARE(saved.plan->jumpCount, 12);
    // A successful save opens no dialog.
    QVERIFY(!window.rig.topDialog());

    window.rig.files->answer.clear(); // the user cancels the file dialog: nothing happens
    window.rig.click("savePlanButton");
    QCOMPARE(window.rig.files->saves, 2);
    QVERIFY(!window.rig.topDialog());
}

void TestPlanCommands::saveSuggestsAFolderThatIsThere_data()
{
    QTest::addColumn<bool>("documents"); // whether the account has a Documents folder
    QTest::newRow("Documents there: in it") << true;
    QTest::newRow("no Documents: the home folder") << false;
}

// An account without a Documents folder (root on a server, a fresh user) is offered its home
// folder, as a whole absolute path.
void TestPlanCommands::saveSuggestsAFolderThatIsThere()
{
    QFETCH(bool, documents);
    Window window;
    // The Window is built first, with the real HOME, so only the suggestion made at the click sees
    // the temporary one.
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit()); // no user-dirs.dirs
    if (documents)
        QVERIFY(QDir(home.path()).mkdir("Documents"));
    window.rig.files->answer.clear();
    window.rig.click("savePlanButton");
    // The environment is restored before the comparison. A failing QCOMPARE returns at once and
    // would otherwise leave HOME pointing at a deleted folder.
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
    // qputenv with an empty value leaves the variable set but empty; unsetting it restores its
    // absence.
    if (oldConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(window.rig.files->suggested,
             home.path() + (documents ? "/Documents" : "") + "/altimeter-4660.altplan");
}

void TestPlanCommands::theFileDialogShowsTheSuggestedFolderAndName()
{
    QTemporaryDir folder;
    QWidget window;
    // Here the real DialogFileChooser is used, not rig.files, with a bare widget as parent. This
    // lets the QFileDialog it opens be found among the parent's children.
    DialogFileChooser chooser;
    QString chosen = "(none)";
    chooser.chooseToSave(&window, folder.path() + "/altimeter-2718.altplan",
                         [&chosen](const QString &path) { chosen = path; });
    auto *dialog = window.findChild<QFileDialog *>("savePlanFileDialog");
    QVERIFY(dialog);
    QCOMPARE(dialog->directory().absolutePath(), QDir(folder.path()).absolutePath());
    // fileNameEdit is the line edit of Qt's widget-based file dialog, so finding it shows the
    // dialog is not a native one.
    auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
    QVERIFY(name);
    QCOMPARE(name->text(), QString("altimeter-2718.altplan"));
    QCOMPARE(dialog->selectedFiles(),
             QStringList{QDir(folder.path()).absoluteFilePath("altimeter-2718.altplan")});
    // Rejecting the dialog calls back with an empty path, which overwrites the "(none)"
    // placeholder.
    dialog->reject();
    QCOMPARE(chosen, QString());
}

void TestPlanCommands::aSaveThatFailsSaysWhyAndKeepsTheOldFile()
{
    Window window;
    const QString path = window.path(QString(251, 'p')); // no room for the part's name
    // The old file is first created under that name, so the name fits on its own. The save must
    // still fail and leave the file's contents as they were.
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the old file\n");
    old.close();
    window.rig.files->answer = path;
    window.rig.click("savePlanButton");
    QVERIFY(window.dialog("planNotSavedDialog"));
    const QString said = textsIn(window.rig.topDialog());
    // The reason given is the system's text for an over-long file name.
    QVERIFY2(said.contains("Reason: File name too long."), qPrintable(said));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the old file\n"));
    window.clickIn("planNotSavedDialog", "OK");
    QVERIFY(!window.rig.topDialog());
}

// Each switch that differs, the alarms changed, removed and added, and the other altimeter.
void TestPlanCommands::openShowsWhatWouldChange_data()
{
    QTest::addColumn<bool>("windowInFeet");
    QTest::addColumn<QStringList>("rows");
    // The device image is in metres, so a window in metres gets no unit row. Toggled to feet, the
    // plan's metric units differ, and altitudes convert at 3.28 ft per metre, so 3000 m shows as
    // 9840 ft.
    QTest::newRow("in metres") << false
                               << QStringList{"Climb Beeps: from off to on",
                                              "Changed: 3000 m: volume from 200 to 180",
                                              "Removed: 1000 m, tone 2, volume 128, 1.3 s",
                                              "Added: 1500 m, tone 0, volume 128, 2.5 s"};
    // The alarms in the window's units, not in the plan's.
    QTest::newRow("in feet, the plan in metres")
        << true
        << QStringList{"Metric Units: from off to on", "Climb Beeps: from off to on",
                       "Changed: 9840 ft: volume from 200 to 180",
                       "Removed: 3280 ft, tone 2, volume 128, 1.3 s",
                       "Added: 4920 ft, tone 0, volume 128, 2.5 s"};
}

void TestPlanCommands::openShowsWhatWouldChange()
{
    QFETCH(bool, windowInFeet);
    QFETCH(QStringList, rows);
    Window window;
    if (windowInFeet)
        window.rig.store().toggleUnits();
    window.notifications = 0;
    window.rig.files->answer.clear(); // the user cancels the file dialog: nothing happens
    window.rig.click("openPlanButton");
    QCOMPARE(window.rig.files->opens, 1);
    QVERIFY(!window.rig.topDialog());
    // written() saves the plan in the temporary folder and hands its path to the next file dialog.
    window.rig.files->answer = window.written(otherAltimetersPlan(), "team.altplan");
    window.press(Qt::Key_O);
    QTRY_VERIFY(window.dialog("planPreviewDialog"));
    QCOMPARE(window.rig.files->opens, 2);
    QCOMPARE(window.rowsOf("planPreviewDialog", "changesList"), rows);
    const QString said = textsIn(window.rig.topDialog());
    const QDateTime saved(QDate(2024, 5, 1), QTime(12, 34, 56), QTimeZone::utc());
    QVERIFY2(said.contains("From team.altplan, saved " + shown(saved) + "."), qPrintable(said));
    // The serials differ, so the preview carries the other-altimeter note.
    QVERIFY(said.contains("This plan was saved from altimeter 2718; this one is 4660"));
    QCOMPARE(buttonTexts(window.rig.topDialog()), (QStringList{"Cancel", "Apply"}));
    // Focus starts on the changes list, so keys such as Escape reach the dialog.
    QCOMPARE(QApplication::focusWidget(), window.rig.topDialog()->findChild<QListWidget *>());
    // Showing a preview changes nothing in the store.
    QCOMPARE(window.notifications, 0);
}

// A plan file may hold what the alarm dialog refuses: each such value is named before Apply.
void TestPlanCommands::openNamesValuesTheAlarmDialogRefuses()
{
    Window window;
    AlarmPlan plan = otherAltimetersPlan();
    // A third alarm with altitude, tone and duration past the dialog's limits. Its volume 128 is
    // in range, so exactly three rows appear, all for alarm 3.
    plan.alarms.push_back({9000, 9, 128, 30000});
    window.rig.files->answer = window.written(plan, "team.altplan");
    window.press(Qt::Key_O);
    QTRY_VERIFY(window.dialog("planPreviewDialog"));
    QCOMPARE(window.rowsOf("planPreviewDialog", "outsideLimitsList"),
             (QStringList{"alarm 3 (9000 m): altitude 9000 m is outside 0 to 8000 m, the alarm "
                          "dialog's range",
                          "alarm 3 (9000 m): tone 9 is outside 0 to 7, the alarm dialog's range",
                          "alarm 3 (9000 m): duration 30.0 s is outside more than 0 s, up to 10 "
                          "s, the alarm dialog's range"}));
    QVERIFY(textsIn(window.rig.topDialog()).contains("Values outside what the alarm dialog takes"));
    QCOMPARE(buttonTexts(window.rig.topDialog()), (QStringList{"Cancel", "Apply"}));
}

void TestPlanCommands::applyPutsThePlanIntoTheWindowNotOnTheDevice()
{
    Window window;
    // Calls made while connecting are cleared, so any write seen later would come from Apply.
    window.rig.library->clearCalls();
    window.rig.files->answer = window.written(otherAltimetersPlan());
    window.rig.click("openPlanButton");
    window.clickIn("planPreviewDialog", "Apply");
    QVERIFY(!window.rig.topDialog());
    // Apply notifies the store exactly once.
    QCOMPARE(window.notifications, 1);
    const DeviceSettings &settings = *window.rig.store().settings();
    QVERIFY(settings.climbBeeps);
    QCOMPARE(window.rig.store().alarms(), otherAltimetersPlan().alarms);
    // Serial and jump count stay the device's, not the plan's 2718 and 999.
    QCOMPARE(settings.serialNumber, 4660);
    QCOMPARE(settings.jumpCount, 12);
    // Column 1 of the table lists the plan's altitudes in order.
    QCOMPARE(tableColumn(window.rig.find("alarmTable"), 1), (QStringList{"3000", "1500"}));
    QVERIFY(window.rig.store().hasUnsentChanges()); // the close question will ask
    // No write of either kind is made: the plan stays in the window until an upload.
    QVERIFY(window.rig.library->callsNamed({"blocking_write", "nonblocking_write"}).empty());
}

void TestPlanCommands::cancelChangesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("Escape") << "Escape";
}

void TestPlanCommands::cancelChangesNothing()
{
    QFETCH(QString, how);
    Window window;
    const AlarmList before = window.rig.store().alarms();
    window.rig.files->answer = window.written(otherAltimetersPlan());
    window.rig.click("openPlanButton");
    if (how == "Escape")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else
        window.clickIn("planPreviewDialog", how);
    QVERIFY(!window.rig.topDialog());
    QCOMPARE(window.notifications, 0);
    QCOMPARE(window.rig.store().alarms(), before);
    QVERIFY(!window.rig.store().hasUnsentChanges());
}

void TestPlanCommands::aBadFileChangesNothingAndSaysWhy()
{
    Window window;
    QFile bad(window.path("loud.altplan"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    std::string text = PlanFile::write(otherAltimetersPlan());
    // The first "volume": 128 in the written text belongs to the second alarm, since the first has
    // 180. 13 is the length of that key and value, which is replaced by 300, past a byte.
    text.replace(text.find("\"volume\": 128"), 13, "\"volume\": 300");
    bad.write(text.data(), qint64(text.size()));
    bad.close();
    window.rig.files->answer = bad.fileName();
    window.rig.click("openPlanButton");
    QVERIFY(window.dialog("planNotOpenedDialog"));
    // The whole dialog text is compared: the title, the file name with its reason, and that
    // nothing changed.
    QCOMPARE(textsIn(window.rig.topDialog()),
             QString("Plan not opened\nloud.altplan could not be opened: alarm 2: volume 300 is "
                     "more than 255.\nNothing in the window has changed."));
    window.clickIn("planNotOpenedDialog", "OK");
    QCOMPARE(window.notifications, 0);
    QVERIFY(!window.rig.store().hasUnsentChanges());
}

// A file's name and its words are shown and said as they are, never as markup.
void TestPlanCommands::aFilesTextIsShownAsItIs()
{
    Window window;
    // The file name itself holds a tag, as well as the field name.
    QFile bad(window.path("<u>team.altplan"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    std::string text = PlanFile::write(otherAltimetersPlan());
    // Renaming the key to "<b>volume</b>" makes the read fail on an unknown field whose name holds
    // a tag.
    text.replace(text.find("\"volume\": 128"), 13, "\"<b>volume</b>\": 1");
    bad.write(text.data(), qint64(text.size()));
    bad.close();
    window.rig.files->answer = bad.fileName();
    window.rig.click("openPlanButton");
    QVERIFY(window.dialog("planNotOpenedDialog"));
    const QString shown = "<u>team.altplan could not be opened: alarm 2: unknown field "
                          "\"<b>volume</b>\".";
    QVERIFY2(textsIn(window.rig.topDialog()).contains(shown),
             qPrintable(textsIn(window.rig.topDialog())));
    QStringList heard;
    // Each label's accessible name is collected, so the check covers what a screen reader says as
    // well as what is drawn.
    for (QLabel *label : window.rig.topDialog()->findChildren<QLabel *>())
        heard << QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
    QVERIFY2(heard.contains(shown), qPrintable(heard.join("\n")));
}

// As from the command line: read at once, a bad file said at once; the preview once the
// device has been read.
void TestPlanCommands::aPlanGivenBeforeConnectWaitsForTheDevice()
{
    // There is no Window here: the rig starts unconnected, so openPlanFile runs before any device
    // has been read.
    UiRig rig({UiRig::device("ttyACM0", twoAlarms())});
    QTemporaryDir files;
    rig.app->openPlanFile(files.path() + "/gone.altplan");
    // A missing file is reported at once, without waiting for a device.
    QVERIFY(rig.topDialog() && rig.topDialog()->objectName() == "planNotOpenedDialog");
    rig.click(buttonLabelled(rig.topDialog(), "OK"));

    QCOMPARE(writePlanFile(files.path() + "/team.altplan", otherAltimetersPlan()), QString());
    rig.app->openPlanFile(files.path() + "/team.altplan");
    // A readable plan shows nothing yet; the preview appears only once connecting finishes.
    QVERIFY(!rig.topDialog());
    QVERIFY(rig.connectThroughScreen());
    QVERIFY(rig.topDialog() && rig.topDialog()->objectName() == "planPreviewDialog");
    rig.click(buttonLabelled(rig.topDialog(), "Apply"));
    QCOMPARE(rig.store().alarms(), otherAltimetersPlan().alarms);
    // The applied plan keeps the serial of the connected device.
    QCOMPARE(rig.store().settings()->serialNumber, 4660);
}

// At every write the seam records, the test looks into the backup folder: the upload's first
// byte finds the backup there already, with what the device held, not the edit.
void TestPlanCommands::theBackupIsThereBeforeTheFirstByte()
{
    Window window;
    const PlanBackups backups(window.rig.backupFolder());
    // Pairs of the latest recorded call and the number of backups for serial 4660 at that moment.
    std::vector<std::pair<std::string, std::size_t>> seen; // write call, backups then
    // duringWrite runs inside each write on the simulated port, so the count shows the backup
    // folder as the device receives bytes.
    window.rig.library->port("ttyACM0").duringWrite = [&] {
        seen.emplace_back(window.rig.library->calls().back(), backups.list(4660).size());
    };
    window.rig.click("climbBeepsSwitch");
    window.rig.click("uploadButton");
    QCOMPARE(seen.size(), std::size_t(3)); // the command, the image, the read-back's command
    QVERIFY(seen[0].first.rfind("blocking_write ttyACM0 33 ", 0) == 0);
    // One backup already exists at the first write.
    QCOMPARE(seen[0].second, std::size_t(1));
    // front() is the newest backup; here it is the only one, holding climb beeps off as the device
    // had them.
    const AlarmPlan backup = backups.list(4660).front().plan;
    QVERIFY(!backup.climbBeeps);
    QCOMPARE(backup.alarms, (AlarmList{{3000, 1, 200, 1500}, {1000, 2, 128, 1250}}));

    window.rig.click("uploadButton"); // the device holds the edit now: its own backup
    QCOMPARE(backups.list(4660).size(), std::size_t(2));
    QVERIFY(backups.list(4660).front().plan.climbBeeps);
    window.rig.click("uploadButton"); // the same again: not saved twice
    QCOMPARE(backups.list(4660).size(), std::size_t(2));
    // Three uploads ran, though only two backups were kept.
    QCOMPARE(window.uploads(), std::size_t(3));
}

void TestPlanCommands::noBackupAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<std::size_t>("uploads");
    QTest::newRow("Cancel") << "Cancel" << std::size_t(0);
    QTest::newRow("Upload anyway") << "Upload anyway" << std::size_t(1);
}

void TestPlanCommands::noBackupAsksFirst()
{
    QFETCH(QString, answer);
    QFETCH(std::size_t, uploads);
    Window window;
    // Opening a QFile for writing creates an ordinary file. A backup folder below it cannot be
    // made, so the system reports Not a directory.
    QFile occupied(window.path("occupied"));
    QVERIFY(occupied.open(QIODevice::WriteOnly));
    window.rig.app->services().backupFolder = window.path("occupied/backups");
    window.rig.click("uploadButton");
    // The question comes before any upload write.
    QVERIFY(window.dialog("noBackupDialog"));
    const QString said = textsIn(window.rig.topDialog());
    QVERIFY2(said.contains("No backup could be saved: cannot make the folder " +
                           window.path("occupied/backups/4660") + ": Not a directory."),
             qPrintable(said));
    QCOMPARE(buttonTexts(window.rig.topDialog()), (QStringList{"Cancel", "Upload anyway"}));
    QCOMPARE(window.uploads(), std::size_t(0));
    window.clickIn("noBackupDialog", answer);
    QCOMPARE(window.uploads(), uploads);
    // The sent note shows only when the upload went ahead.
    QCOMPARE(window.rig.find("sentNote")->isVisible(), uploads == 1);
}

void TestPlanCommands::restoreListsTheBackupsNewestFirst()
{
    Window window;
    const PlanBackups backups(window.rig.backupFolder());
    const QDateTime first(QDate(2024, 5, 1), QTime(9, 0, 0), QTimeZone::utc());
    // Altitudes and alarms like altimeter 2718's plan, but under serial 4660 and in feet. "one"
    // keeps only the first alarm, in metres, saved a day later.
    AlarmPlan feet = otherAltimetersPlan();
    feet.serialNumber = 4660;
    feet.metricUnits = false;
    AlarmPlan one = feet;
    one.metricUnits = true;
    one.alarms.resize(1);
    backups.save(feet, first);
    backups.save(one, first.addDays(1));
    backups.save(otherAltimetersPlan(), first); // altimeter 2718's: not listed
    window.rig.click("restoreBackupButton");
    // Rows are newest first, each with its time, alarm count and units.
    QCOMPARE(window.rowsOf("backupListDialog", "backupsList"),
             (QStringList{shown(first.addDays(1)) + ", 1 alarm, metres",
                          shown(first) + ", 2 alarms, feet"}));
    auto *list = window.rig.topDialog()->findChild<QListWidget *>();
    // The newest row starts selected; Down then Return opens the older backup, the one in feet.
    QCOMPARE(list->currentRow(), 0);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(window.dialog("planPreviewDialog"));
    const QString said = textsIn(window.rig.topDialog());
    QVERIFY2(said.contains("The backup of " + shown(first) + "."), qPrintable(said));
    // A backup of this same altimeter gets no other-altimeter note.
    QVERIFY(!said.contains("saved from altimeter"));
    QCOMPARE(window.notifications, 0);
    window.clickIn("planPreviewDialog", "Apply");
    QCOMPARE(window.rig.store().alarms(), feet.alarms);
    // Apply takes the backup's units too, leaving the window in feet.
    QVERIFY(!window.rig.store().settings()->metricUnits);
}

void TestPlanCommands::restoreWithoutBackups()
{
    Window window;
    window.rig.click("restoreBackupButton");
    QVERIFY(window.dialog("noBackupsDialog"));
    // The text names the per-serial subfolder of the backup folder, where backups of 4660 go.
    QVERIFY(textsIn(window.rig.topDialog())
                .contains("There is no backup of altimeter 4660 yet. One is saved before every "
                          "upload, in " +
                          window.rig.backupFolder() + "/4660."));
}

QTEST_MAIN(TestPlanCommands)
#include "tst_plancommands.moc"
