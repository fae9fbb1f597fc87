// The window and ostrevan-cli find the same backup folder, whatever the environment says, and
// each lists what the other saved.
#include "cli/cliProgram.h"
#include "demo/scriptedSerialLibrary.h"
#include "demo/serializedSerialLibrary.h"
#include "main/myApp.h"
#include "providers/alarmProvider/planBackupStore.h"
#include "providers/alarmProvider/planFileDisk.h"
#include "providers/models.h"
#include "uiRig.h"
#include "widgets/planFiles/planBackups.h"

#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>
#include <sstream>

namespace {

// The environment variable as the row gives it: a value, or unset for "(unset)".
void setVariable(const char *name, const QString &value)
{
    if (value == "(unset)")
        qunsetenv(name);
    else
        qputenv(name, value.toLocal8Bit());
}

// The folder the window saves its backups to, as it is made at its start.
QString windowBackupFolder()
{
    // A whole shell is built and dropped only to read the folder it worked out at construction, so
    // HOME and XDG_DATA_HOME must already be set when this runs.
    std::ostringstream log, errors;
    MyApp shell(makeModels(std::make_shared<ScriptedSerialLibrary>(), log, errors),
                std::make_unique<ScriptedWebPageOpener>());
    return shell.services().backupFolder;
}

// The serial number picks the folder a backup is listed under; the tests read it back with
// list(serialNumber) and in the listing's serialNumber field.
AlarmPlan planOfAltimeter(int serialNumber, int volume)
{
    AlarmPlan plan;
    plan.alarms = {{3000, 1, volume, 1500}};
    plan.serialNumber = serialNumber;
    plan.savedAt = "2026-12-17T12:00:00Z";
    plan.programName = "Ostrevan Classic 2.0.0";
    return plan;
}

} // namespace

class TestSharedBackups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void theSameFolderAsTheWindow_data();
    void theSameFolderAsTheWindow();
    void eachListsWhatTheOtherSaved();

private:
    // Used as HOME by every row; being a member, it lasts until all rows have run.
    QTemporaryDir _home;
    QByteArray _oldHome;
    QByteArray _oldDataHome;
    bool _hadDataHome = false;
};

// Whether XDG_DATA_HOME was set is kept apart from its value, because qgetenv gives an empty array
// both when it is unset and when it is empty.
void TestSharedBackups::initTestCase()
{
    _oldHome = qgetenv("HOME");
    _hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    _oldDataHome = qgetenv("XDG_DATA_HOME");
}

// Puts back the variables the rows changed, so later tests in the same process see the environment
// they started with.
void TestSharedBackups::cleanupTestCase()
{
    qputenv("HOME", _oldHome);
    if (_hadDataHome)
        qputenv("XDG_DATA_HOME", _oldDataHome);
    else
        qunsetenv("XDG_DATA_HOME");
}

// An empty or unset XDG_DATA_HOME falls back to HOME plus .local/share. The last two rows expect a
// normalised path, so a home of "/tmp/h/" gives "/tmp/h/.local/share/..." with no doubled slash,
// and "//inner/.." is folded away.
void TestSharedBackups::theSameFolderAsTheWindow_data()
{
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("expected");
    const QString home = _home.path();
    QTest::newRow("XDG_DATA_HOME set") << home << "/srv/data"
                                       << "/srv/data/Ostrevan Classic/backups";
    QTest::newRow("XDG_DATA_HOME unset")
        << home << "(unset)" << home + "/.local/share/Ostrevan Classic/backups";
    QTest::newRow("XDG_DATA_HOME empty")
        << home << "" << home + "/.local/share/Ostrevan Classic/backups";
    QTest::newRow("a home with a slash at its end")
        << home + "/"
        << "(unset)" << home + "/.local/share/Ostrevan Classic/backups";
    QTest::newRow("a home with a doubled slash")
        << home + "//inner/.."
        << "(unset)" << home + "/.local/share/Ostrevan Classic/backups";
}

void TestSharedBackups::theSameFolderAsTheWindow()
{
    QFETCH(QString, home);
    QFETCH(QString, dataHome);
    QFETCH(QString, expected);
    setVariable("HOME", home);
    setVariable("XDG_DATA_HOME", dataHome);
    const QString window = windowBackupFolder();
    QCOMPARE(window, expected);
    // The command-line side's default root must match the window's folder as an exact string, not
    // merely point to the same place.
    QCOMPARE(QString::fromStdString(PlanBackupStore::defaultRoot().string()), window);
}

void TestSharedBackups::eachListsWhatTheOtherSaved()
{
    QTemporaryDir data;
    // A fresh data home keeps the saves of this test away from any real backups, and both sides
    // take their folder from it.
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    const QString folder = windowBackupFolder();
    const PlanBackups window(folder);

    // The window's Upload saves; ostrevan-cli lists it.
    QCOMPARE(window.save(planOfAltimeter(4660, 10)), QString());
    std::ostringstream out, errors;
    std::istringstream in;
    // The console is given the same default root, so the command-line program lists and saves in
    // the window's folder.
    CliConsole console{out, errors, in, false, PlanBackupStore::defaultRoot()};
    const auto library = std::make_shared<ScriptedSerialLibrary>();
    QCOMPARE(runCli({"backups", "--json"}, library, console), 0);
    const auto listed = nlohmann::json::parse(out.str());
    QCOMPARE(listed["serialNumber"], 4660);
    QCOMPARE(listed["backups"].size(), std::size_t(1));
    // Both listings give the same path string for the single backup.
    QCOMPARE(QString::fromStdString(listed["backups"][0]["path"].get<std::string>()),
             window.list(4660).front().path);

    // ostrevan-cli's write saves what the altimeter held; the window's Restore backup lists it
    // first.
    ScriptedSerialLibrary::Port port("ttyACM0", std::string("KYR7"));
    // The simulated altimeter holds serial 2718, one alarm and a jump count of 12, all different
    // from the plan file, so the checks below show the backup holds the device's data.
    port.device->setImage(DeviceSimulator::image(2718, 0x01, 12, {{1500, 2, 100, 500}}));
    const auto altimeter =
        std::make_shared<ScriptedSerialLibrary>(std::vector<ScriptedSerialLibrary::Port>{port});
    const std::string plan = data.path().toStdString() + "/team.altplan";
    // The plan file carries serial 1111 and volume 50; none of it should reach the backup listed
    // under 2718.
    QCOMPARE(PlanFileDisk::store(plan, planOfAltimeter(1111, 50)), std::string());
    QCOMPARE(runCli({"write", plan, "--all", "--yes"},
                    std::make_shared<SerializedSerialLibrary>(altimeter), console),
             0);
    const auto restorable = window.list(2718);
    QCOMPARE(restorable.size(), std::size_t(1));
    QCOMPARE(restorable.front().plan.alarms, (AlarmList{{1500, 2, 100, 500}}));
    QCOMPARE(restorable.front().plan.jumpCount, 12);
    // Backups are kept in a subfolder named after the serial number.
    QVERIFY(restorable.front().path.startsWith(folder + "/2718/"));
}

QTEST_MAIN(TestSharedBackups)
#include "tst_sharedbackups.moc"
