// ostrevan-cli over the scripted seam: every command, the exit statuses, --json, the question
// with and without a terminal, and --all with one thread per altimeter.
#include "cli/cliLanguage.h"
#include "cli/cliProgram.h"
#include "cli/interruption.h"
#include "demo/scriptedSerialLibrary.h"
#include "demo/serializedSerialLibrary.h"
#include "providers/alarmProvider/alarmProvider.h"
#include "providers/alarmProvider/planBackupStore.h"
#include "providers/alarmProvider/planFileDisk.h"
#include "providers/coreTexts.h"
#include "providers/models.h"
#include "providers/serialPortProvider/serialPortProvider.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <clocale>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <unistd.h>

// Registers Alarm with Qt's meta-type system, which QTest::addColumn<Alarm> and QFETCH(Alarm, ...)
// need to carry an Alarm through a data row of valuesTheDialogRefusesNeedForce.
Q_DECLARE_METATYPE(Alarm)

using Port = ScriptedSerialLibrary::Port;
using Kind = DeviceSimulator::Event::Kind;
using Lines = std::vector<std::string>;

namespace {

// An altimeter of its own: serial number, firmware ID (its last byte), jump count, and the
// three alarms of the simulator's default image.
ByteString imageOf(int serialNumber, std::uint8_t firmwareLast, int jumpCount)
{
    // Starts from the simulator's image for this serial number and jump count, with 0x01 as the
    // firmware argument. The next line then overwrites byte 5 so that the three altimeters of
    // threeAltimeters() differ in firmware ID as well: 01AB0001, 01AB0002 and 01AB0003 in the
    // expected output.
    ByteString image =
        DeviceSimulator::image(serialNumber, 0x01, jumpCount,
                               {{3000, 1, 200, 1500}, {1000, 2, 128, 1250}, {2000, 3, 255, 250}});
    // Byte 5 is the firmware ID's last byte. With firmwareLast 0x02 the altimeter reports firmware
    // 01AB0002, as the read and list expectations show.
    image[5] = firmwareLast;
    return image;
}

// Every scripted altimeter reports the manufacturer "KYR7", the exact spelling the program takes
// for an altimeter. A port named with "kyr7" or with no manufacturer is listed as "not an
// altimeter".
Port altimeter(const std::string &name, ByteString image)
{
    Port port{name, std::string("KYR7")};
    port.device->setImage(std::move(image));
    return port;
}

// The team's plan: feet, climb beeps, two alarms; saved from altimeter 1111.
AlarmPlan teamPlan()
{
    AlarmPlan plan;
    plan.metricUnits = false;
    plan.climbBeeps = true;
    // Two alarms against the image's three. Against the default image the preview shows one
    // Changed line (volume 200 to 180 at 3000), two Removed lines and one Added line (1200, tone
    // 4).
    plan.alarms = {{3000, 1, 180, 1500}, {1200, 4, 90, 2000}};
    // 1111 matches none of the scripted altimeters, so a write of this plan prints the "saved from
    // altimeter 1111; not from ..." line.
    plan.serialNumber = 1111;
    plan.savedAt = "2026-12-01T10:00:00Z";
    plan.programName = "Ostrevan Classic 2.0.0";
    return plan;
}

// What an altimeter holds after the team's plan: its own header fields, the plan's switches
// and alarms.
ByteString expectedImage(const ByteString &own)
{
    // Keeps the altimeter's own header fields (serial number, firmware, jump count) from the
    // decoded image and overlays only the plan's switches and alarms. Two altimeters given the
    // same plan therefore hold different images.
    DeviceSettings settings = AlarmProvider::decodeImage(own);
    settings.metricUnits = false;
    settings.climbBeeps = true;
    // The plan has no hard-deck speed switch, so the image after a write is expected to hold it
    // off.
    settings.hardDeckSpeedHigh = false;
    settings.alarms = std::make_shared<AlarmList>(teamPlan().alarms);
    ByteString message = AlarmProvider::encodeMessage(settings);
    // The encoded message can be longer than the settings image. It is cut to
    // SettingsImage::kLength so it compares byte for byte with what the scripted device holds.
    message.resize(SettingsImage::kLength);
    return message;
}

// Splits on '\n' with getline. A trailing newline does not add an empty last element, so "a\nb\n"
// yields two lines.
Lines linesOf(const std::string &text)
{
    Lines lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// --json output is one JSON object per line. Each line is parsed on its own, and a line that is
// not JSON makes nlohmann::json::parse throw, which fails the test.
std::vector<nlohmann::json> objectsOf(const std::string &text)
{
    std::vector<nlohmann::json> objects;
    for (const std::string &line : linesOf(text))
        objects.push_back(nlohmann::json::parse(line));
    return objects;
}

bool contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

// The program over scripted ports, with its streams and its backup folder captured.
struct CliRig
{
    // Shared by every run of this rig. Each run() wraps it in a new SerializedSerialLibrary, so
    // device images, events and calls build up across the runs of one test.
    std::shared_ptr<ScriptedSerialLibrary> library;
    // A fresh temporary folder per rig. It holds the plan files and the backup root and is removed
    // with the rig.
    QTemporaryDir data;
    std::ostringstream out;
    std::ostringstream errors;
    // Standard input for the confirmation question. run() refills it with each run's answer.
    std::istringstream in;
    // Stands for whether standard input is a terminal. Without one, write refuses to ask and needs
    // --yes.
    bool terminal = false;
    // -1 until run() has been called, then the exit status of the last run.
    int status = -1;
    // A relative name joined under data by backupRoot() on each call. A test may change it between
    // runs, for example to a name with a space or with bytes that are not UTF-8.
    std::string backupFolder = "backups"; // under data

    explicit CliRig(std::vector<Port> ports)
        : library(std::make_shared<ScriptedSerialLibrary>(std::move(ports)))
    {}

    std::filesystem::path backupRoot() const
    {
        // Computed on each call rather than stored, so a change to backupFolder takes effect in
        // the next run and in backups().
        return std::filesystem::path(data.path().toStdString()) / backupFolder;
    }
    std::string planFile(const AlarmPlan &plan = teamPlan())
    {
        // Always the same path, so a second call overwrites the first plan file. Tests that
        // compare two runs depend on this.
        const std::string path = data.path().toStdString() + "/team.altplan";
        // PlanFileDisk::store reports failure as a non-empty message. A rig that cannot write its
        // plan aborts the whole test binary with qFatal.
        if (!PlanFileDisk::store(path, plan).empty())
            qFatal("the plan file could not be written");
        return path;
    }
    int run(const Lines &arguments, const std::string &answer = {})
    {
        // Replaces the previous answer. The stream's read state is not cleared here, so a run that
        // hit end of input leaves it flagged for the next run.
        in.str(answer);
        // Interruption is requested through static calls, so it is shared by all runs. Clearing it
        // first keeps a request left by an earlier run from stopping this one.
        Interruption::clear();
        // The console carries the captured streams, the terminal flag and the backup root. The
        // program writes its backups there instead of to a user folder.
        CliConsole console{out, errors, in, terminal, backupRoot()};
        status = runCli(arguments, std::make_shared<SerializedSerialLibrary>(library), console);
        return status;
    }
    // What the scripted device holds now, which is the image after any upload that took.
    ByteString held(const std::string &port) { return library->port(port).device->image(); }
    // Counts Upload events on that port since the rig was made. The bool from the comparison adds
    // 0 or 1 to the count.
    std::size_t uploads(const std::string &port)
    {
        std::size_t count = 0;
        for (const auto &event : library->port(port).device->events())
            count += event.kind == Kind::Upload;
        return count;
    }
    std::vector<PlanBackupStore::Backup> backups(int serialNumber) const
    {
        // Lists through the same PlanBackupStore the program uses, under the rig's current
        // backupRoot().
        return PlanBackupStore(backupRoot()).list(serialNumber);
    }
};

// Three altimeters that differ in serial number, firmware ID and jump count but hold the same
// three alarms. That is why their previews share one block of changes.
std::vector<Port> threeAltimeters()
{
    std::vector<Port> ports;
    ports.push_back(altimeter("ttyACM0", imageOf(4660, 0x01, 321)));
    ports.push_back(altimeter("ttyACM1", imageOf(2718, 0x02, 12)));
    ports.push_back(altimeter("ttyACM2", imageOf(3141, 0x03, 7)));
    return ports;
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void helpAndVersion_data();
    void helpAndVersion();
    void usageMistakesEndWithTwoAndOpenNothing_data();
    void usageMistakesEndWithTwoAndOpenNothing();
    void listShowsEveryPortAndWhyNot();
    void listInJson();
    void noAltimeterEndsWithThree_data();
    void noAltimeterEndsWithThree();
    void readGivesThePlanOfTheAltimeterAsked();
    void readIntoAFileKeepsTheFileAsItWas();
    void writeAllGivesEachAltimeterItsOwnIdentity();
    void writeAllNamesEachFailureAndTheOthersGoOn();
    void anInterruptionIsAnsweredWithAReport_data();
    void anInterruptionIsAnsweredWithAReport();
    void aPortHeldElsewhereStopsTheWholeWrite_data();
    void aPortHeldElsewhereStopsTheWholeWrite();
    void theQuestion_data();
    void theQuestion();
    void dryRunShowsThePreviewsAndWritesNothing();
    void thePreviewIsInThePlansOwnUnits_data();
    void thePreviewIsInThePlansOwnUnits();
    void eachOutcomeIsSaidApart();
    void noBackupNoWrite();
    void whichAltimeterIsAlwaysSaid_data();
    void whichAltimeterIsAlwaysSaid();
    void aBadPlanFileChangesNothing_data();
    void aBadPlanFileChangesNothing();
    void valuesTheDialogRefusesNeedForce_data();
    void valuesTheDialogRefusesNeedForce();
    void testAlarmSendsItsFourBytes();
    void backupsNewestFirst();
    void restoreWritesTheNewestBackupBack();
    void theDemoHubServesEveryCommand();
    void jsonTakesNamesThatAreNotUtf8();
    void aFailedStandardOutputIsAFailure();
    void controlCharactersFromADeviceAreShownEscaped();
    void verboseSaysEachStepOnTheErrorStreamAlone_data();
    void verboseSaysEachStepOnTheErrorStreamAlone();
    void theQuestionCountsInTheLanguage_data();
    void theQuestionCountsInTheLanguage();
};

// A stream on a full disk: every write fails, as the system says.
class FullBuffer : public std::streambuf
{
protected:
    // With no put area set on this streambuf, every character written goes through overflow. Each
    // write sets errno to ENOSPC and returns eof, so the ostream over it fails at once. The
    // program's error text comes from errno ("No space left on device").
    int_type overflow(int_type) override
    {
        errno = ENOSPC;
        return traits_type::eof();
    }
};

void TestCli::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("starts");
    // Each row gives the text standard output must begin with. The full help is not compared, only
    // its first words.
    QTest::newRow("--help") << QStringList{"--help"} << "Usage: ostrevan-cli [--json] COMMAND";
    QTest::newRow("-h") << QStringList{"-h"} << "Usage: ostrevan-cli [--json] COMMAND";
    QTest::newRow("list --help") << QStringList{"list", "--help"} << "Usage: ostrevan-cli list";
    QTest::newRow("read --help") << QStringList{"read", "--help"} << "Usage: ostrevan-cli read";
    // --help takes effect even when the command's required file is missing, so it is checked
    // before the usage mistakes.
    QTest::newRow("write --help, even without its file")
        << QStringList{"write", "--help"} << "Usage: ostrevan-cli write FILE";
    QTest::newRow("test-alarm --help")
        << QStringList{"test-alarm", "--help"} << "Usage: ostrevan-cli test-alarm";
    QTest::newRow("backups --help")
        << QStringList{"backups", "--help"} << "Usage: ostrevan-cli backups";
    // For --version the whole first line is checked, including its newline.
    QTest::newRow("--version") << QStringList{"--version"} << "ostrevan-cli 2.0.0\n";
}

void TestCli::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, starts);
    // One altimeter is plugged in, so any port access would show in calls(). The test checks that
    // help and version never touch a port.
    CliRig rig({altimeter("ttyACM0", imageOf(4660, 1, 1))});
    Lines words;
    for (const QString &argument : arguments)
        words.push_back(argument.toStdString());
    QCOMPARE(rig.run(words), 0);
    // rfind(starts, 0) == 0 is a starts-with test: it only matches at position 0. The output is
    // the failure message.
    QVERIFY2(rig.out.str().rfind(starts.toStdString(), 0) == 0, rig.out.str().c_str());
    QVERIFY(rig.errors.str().empty());
    QVERIFY(rig.library->calls().empty());
}

void TestCli::usageMistakesEndWithTwoAndOpenNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    // Usage mistakes all end with status 2. Each row gives the message after "ostrevan-cli: " on
    // the error stream.
    QTest::newRow("no command") << QStringList{} << "a command is needed";
    QTest::newRow("unknown command") << QStringList{"erase"} << "there is no command \"erase\"";
    QTest::newRow("unknown option") << QStringList{"--force"} << "unknown option --force";
    QTest::newRow("an option of another command")
        << QStringList{"list", "--all"} << "list takes no option --all";
    QTest::newRow("write without a file")
        << QStringList{"write", "--all"} << "write needs a plan file";
    QTest::newRow("a second file")
        << QStringList{"write", "a.altplan", "b.altplan"} << "write takes no \"b.altplan\"";
    // --port, --serial and --all are mutually exclusive for write; --serial alone may repeat (see
    // whichAltimeterIsAlwaysSaid).
    QTest::newRow("--port and --all")
        << QStringList{"write", "a.altplan", "--all", "--port", "ttyACM0"}
        << "write takes one of --port, --serial and --all";
    QTest::newRow("--serial and --all")
        << QStringList{"write", "a.altplan", "--serial", "4660", "--all"}
        << "write takes one of --port, --serial and --all";
    // read serves one altimeter, so a second --serial is refused even in its --serial=VALUE form.
    QTest::newRow("read, two --serial") << QStringList{"read", "--serial", "4660", "--serial=2718"}
                                        << "read serves one altimeter: one --serial";
    // A short option is reported under its long name: -y becomes --yes.
    QTest::newRow("a short option of another command")
        << QStringList{"read", "-y"} << "read takes no option --yes";
    // After "--" every word is a file, so "-team.altplan" becomes write's file and "--all" is an
    // extra file.
    QTest::newRow("after --, a file, not an option")
        << QStringList{"write", "--", "-team.altplan", "--all"} << "write takes no \"--all\"";
    QTest::newRow("--port without its value")
        << QStringList{"read", "--port"} << "--port needs a value";
    QTest::newRow("a value for a switch")
        << QStringList{"write", "a.altplan", "--yes=1"} << "--yes takes no value";
    QTest::newRow("test-alarm without its volume")
        << QStringList{"test-alarm", "--tone", "1", "--seconds", "1"}
        << "test-alarm needs --tone, --seconds and --volume";
    // Tone is one byte, 0 to 255.
    QTest::newRow("tone 256") << QStringList{"test-alarm", "--tone=256", "--seconds=1",
                                             "--volume=1"}
                              << "--tone takes a whole number from 0 to 255, not \"256\"";
    // Seconds go from 0.001 to 65.535, which is 1 to 65535 milliseconds. Both 0 and 65.536 fall
    // outside.
    QTest::newRow("0 seconds") << QStringList{"test-alarm", "--tone=1", "--seconds=0", "--volume=1"}
                               << "--seconds takes a number of seconds from 0.001 to 65.535";
    QTest::newRow("65.536 seconds")
        << QStringList{"test-alarm", "--tone=1", "--seconds=65.536", "--volume=1"}
        << "--seconds takes a number of seconds";
    // Serial numbers are 0 to 65535.
    QTest::newRow("serial 65536") << QStringList{"backups", "--serial", "65536"}
                                  << "--serial takes a whole number from 0 to 65535";
    QTest::newRow("-q and -v") << QStringList{"list", "-q", "--verbose"}
                               << "--quiet and --verbose do not go together";
}

void TestCli::usageMistakesEndWithTwoAndOpenNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    CliRig rig({altimeter("ttyACM0", imageOf(4660, 1, 1))});
    Lines words;
    for (const QString &argument : arguments)
        words.push_back(argument.toStdString());
    // 2 is the usage-mistake status, and it comes before any port is opened or any output is
    // written.
    QCOMPARE(rig.run(words), 2);
    QVERIFY2(contains(rig.errors.str(), "ostrevan-cli: " + said.toStdString()),
             rig.errors.str().c_str());
    // The command's own help, once the command is known.
    const std::string command =
        arguments.isEmpty() || arguments[0].startsWith("-") || arguments[0] == "erase"
            ? std::string()
            : arguments[0].toStdString() + " ";
    // Help is pointed to per command once a known command is the first word. With no words, an
    // option first, or the unknown "erase", the general "--help" is suggested.
    QVERIFY2(contains(rig.errors.str(), "Try \"ostrevan-cli " + command + "--help\"."),
             rig.errors.str().c_str());
    QVERIFY(rig.out.str().empty());
    QVERIFY(rig.library->calls().empty());
}

// The port held by another program, the altimeter's manufacturer in other letters, one without
// any, a wrong tag: each is named with its reason, and the status says not all answered.
void TestCli::listShowsEveryPortAndWhyNot()
{
    // ttyACM1 answers with a wrong tag. Two ports that are not altimeters are added: one without a
    // USB manufacturer, and one whose manufacturer differs only in letter case.
    std::vector<Port> ports = threeAltimeters();
    ports[1].device->behaviour = DeviceSimulator::Behaviour::WrongTag;
    ports.push_back(Port{"ttyS0", std::nullopt});
    ports.push_back(Port{"ttyUSB0", std::string("kyr7")});
    CliRig rig(std::move(ports));
    std::ostringstream log, errors;
    // A separate set of models opens ttyACM2 and keeps it for the whole test. The run then finds
    // the port busy, as if another program held it.
    const auto holder = makeModels(rig.library, log, errors);
    QVERIFY(holder->lookup<SerialPortProvider>().connectToPort("ttyACM2", *holder));

    // Status 1 because some altimeters did not answer. A listing in which all answer ends with 0.
    QCOMPARE(rig.run({"list"}), 1);
    QCOMPARE(linesOf(rig.out.str()),
             (Lines{"ttyACM0 (\"KYR7\"): altimeter 4660, firmware 01AB0001, 321 jumps, 3 alarms",
                    "ttyACM1 (\"KYR7\"): did not answer: its reply's tag is wrong (not this "
                    "program's altimeter, or another key)",
                    "ttyACM2 (\"KYR7\"): did not answer: Device or resource busy",
                    "ttyS0 (no USB manufacturer): not an altimeter",
                    "ttyUSB0 (\"kyr7\"): not an altimeter"}));
    // Only the altimeter's ports were opened, and each was let go.
    for (const char *name : {"ttyS0", "ttyUSB0"})
        QVERIFY(rig.library->written(name).empty());
    // ttyACM2 is not checked here, because the holder above keeps it open.
    QVERIFY(!rig.library->isOpen("ttyACM0"));
    QVERIFY(!rig.library->isOpen("ttyACM1"));
    // list only reads; it never uploads.
    QCOMPARE(rig.uploads("ttyACM0"), std::size_t(0));
}

void TestCli::listInJson()
{
    std::vector<Port> ports = threeAltimeters();
    // ttyACM2 stays silent, giving a record with answered false and a reason.
    ports[2].device->behaviour = DeviceSimulator::Behaviour::Silent;
    ports.push_back(Port{"ttyS0", std::nullopt});
    CliRig rig(std::move(ports));
    QCOMPARE(rig.run({"--json", "list"}), 1);
    const auto objects = objectsOf(rig.out.str());
    // One record per port, in port order: three altimeters plus ttyS0.
    QCOMPARE(objects.size(), std::size_t(4));
    // An answering altimeter's record carries its identity and alarm count. An unanswered one
    // carries only the reason, and a port that is not an altimeter has neither (see below).
    QCOMPARE(objects[0], nlohmann::json::parse(R"({"port": "ttyACM0", "manufacturer": "KYR7",
                 "altimeter": true, "answered": true, "serialNumber": 4660,
                 "firmwareId": "01AB0001", "jumpCount": 321, "alarms": 3})"));
    QCOMPARE(objects[1]["serialNumber"], 2718);
    QCOMPARE(objects[1]["jumpCount"], 12);
    QCOMPARE(objects[2], nlohmann::json::parse(R"({"port": "ttyACM2", "manufacturer": "KYR7",
                 "altimeter": true, "answered": false,
                 "reason": "no settings in its reply within 200 ms"})"));
    // A port without a USB manufacturer gets JSON null, not an empty string.
    QCOMPARE(objects[3], nlohmann::json::parse(R"({"port": "ttyS0", "manufacturer": null,
                 "altimeter": false, "answered": false})"));
}

void TestCli::noAltimeterEndsWithThree_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    // No altimeter at all ends with status 3. Only ttyS0, which is not an altimeter, is plugged
    // in.
    QTest::newRow("list") << QStringList{"list"} << "no altimeter is plugged in";
    QTest::newRow("read") << QStringList{"read"} << "no altimeter is plugged in: no serial port's";
    QTest::newRow("write --all") << QStringList{"write", "PLAN", "--all", "--yes"}
                                 << "no altimeter is plugged in";
    QTest::newRow("write --port, not an altimeter")
        << QStringList{"write", "PLAN", "--port", "ttyS0", "--yes"}
        << "ttyS0 is not an altimeter: it has no USB manufacturer, not \"KYR7\"";
    // A /dev/ path is accepted for --port. An unknown port is named together with the ports that
    // were listed.
    QTest::newRow("read --port, no such port")
        << QStringList{"read", "--port", "/dev/ttyACM7"}
        << "there is no port /dev/ttyACM7 (the ports listed: ttyS0)";
    QTest::newRow("test-alarm") << QStringList{"test-alarm", "--tone=1", "--seconds=1",
                                               "--volume=1"}
                                << "no altimeter is plugged in";
}

void TestCli::noAltimeterEndsWithThree()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    // The plan file is written first so a write fails on the missing altimeter, not on the file.
    // "PLAN" in a row is replaced by its path.
    CliRig rig({Port{"ttyS0", std::nullopt}});
    const std::string plan = rig.planFile();
    Lines words;
    for (const QString &argument : arguments)
        words.push_back(argument == "PLAN" ? plan : argument.toStdString());
    QCOMPARE(rig.run(words), 3);
    QVERIFY2(contains(rig.errors.str(), said.toStdString()), rig.errors.str().c_str());
    // The port that is not an altimeter is never written to.
    QVERIFY(rig.library->written("ttyS0").empty());
}

void TestCli::readGivesThePlanOfTheAltimeterAsked()
{
    CliRig rig(threeAltimeters());
    const std::string file = rig.data.path().toStdString() + "/read.altplan";
    // "/dev/ttyACM1" and "ttyACM1" name the same port, and the reply names it by its short form.
    QCOMPARE(rig.run({"read", "--port", "/dev/ttyACM1", "-o", file}), 0);
    QCOMPARE(
        linesOf(rig.out.str()),
        Lines{"ttyACM1: altimeter 2718, firmware 01AB0002, 12 jumps: plan written to " + file});
    const PlanFileLoad load = PlanFileDisk::load(file);
    QVERIFY(load.plan);
    // The file holds the settings decoded from that altimeter's own image.
    QVERIFY(PlanFile::sameSettings(
        *load.plan, PlanFile::planOf(AlarmProvider::decodeImage(imageOf(2718, 0x02, 12)))));

    // Without a file: the plan file's text itself, or in JSON with the altimeter.
    rig.out.str("");
    // Without -o the plan file's text goes to standard output, and PlanFile::read parses it back.
    QCOMPARE(rig.run({"read", "--serial", "4660"}), 0);
    QCOMPARE(PlanFile::read(rig.out.str()).serialNumber, 4660);
    rig.out.str("");
    QCOMPARE(rig.run({"read", "-s", "4660", "-o", "-"}), 0); // "-": standard output
    QCOMPARE(PlanFile::read(rig.out.str()).serialNumber, 4660);
    // "-" means standard output, not a file named "-" in the working folder.
    QVERIFY(!std::filesystem::exists("-"));
    rig.out.str("");
    // In JSON the altimeter's identity and its plan go into one object. The plan is the same JSON
    // a plan file holds, so PlanFile::read can parse its dump.
    QCOMPARE(rig.run({"read", "--json", "--port=ttyACM2"}), 0);
    const auto objects = objectsOf(rig.out.str());
    QCOMPARE(objects.size(), std::size_t(1));
    QCOMPARE(objects[0]["serialNumber"], 3141);
    QCOMPARE(objects[0]["plan"]["alarms"].size(), std::size_t(3));
    QCOMPARE(PlanFile::read(objects[0]["plan"].dump()).jumpCount, 7);
    // Reading never uploads to any altimeter.
    for (const char *name : {"ttyACM0", "ttyACM1", "ttyACM2"})
        QCOMPARE(rig.uploads(name), std::size_t(0));
}

// Each image is built from that altimeter's own reply: its serial number, firmware ID and
// jump count, whatever altimeter the plan was saved from; each has its own backup.
// read -o writes plan files as the window's Save plan does: through a link to its target (the
// link stays), with the old file's rights, leaving someone's <name>.part alone; a file the user
// may not write is refused, though its folder would allow the rename.
void TestCli::readIntoAFileKeepsTheFileAsItWas()
{
    // The rights are set to 0600, a symlink is made to the target, and a stranger's
    // "team.altplan.part" is placed next to the target. Each of these must survive the write.
    CliRig rig({altimeter("ttyACM0", imageOf(4660, 0x01, 321))});
    const std::filesystem::path folder = rig.data.path().toStdString();
    std::filesystem::create_directory(folder / "shared");
    const std::filesystem::path target = folder / "shared" / "team.altplan";
    QCOMPARE(PlanFileDisk::store(target, teamPlan()), std::string());
    std::filesystem::permissions(target, std::filesystem::perms(0600));
    std::filesystem::create_symlink("shared/team.altplan", folder / "team.altplan");
    {
        std::ofstream part(target.string() + ".part");
        part << "someone's part\n";
    }
    // The link is written through, so the new content lands in shared/team.altplan.
    QCOMPARE(rig.run({"read", "-o", (folder / "team.altplan").string()}), 0);
    QVERIFY(std::filesystem::is_symlink(folder / "team.altplan"));
    QCOMPARE(PlanFileDisk::load(target).plan->serialNumber, 4660);
    // The file keeps its old rights instead of taking the default ones a new file would get.
    QCOMPARE(std::filesystem::status(target).permissions(), std::filesystem::perms(0600));
    std::ifstream part(target.string() + ".part");
    std::string kept;
    std::getline(part, kept);
    QCOMPARE(kept, std::string("someone's part"));
    // The shared folder holds only the target and the stranger's part file. Any temporary file of
    // the program's own must be gone.
    QCOMPARE(std::distance(std::filesystem::directory_iterator(folder / "shared"),
                           std::filesystem::directory_iterator()),
             std::ptrdiff_t(2)); // no part of its own left behind

    // Read-only to this user (root writes anything: the check is of the effective user's rights).
    if (::geteuid() != 0) {
        // The file becomes read-only for its owner while the folder stays writable. A rename would
        // succeed, so the refusal must come from checking the file's own rights.
        std::filesystem::permissions(target, std::filesystem::perms(0400));
        rig.errors.str("");
        QCOMPARE(rig.run({"read", "-o", target.string()}), 1);
        QVERIFY2(contains(rig.errors.str(), "could not be written: Permission denied"),
                 rig.errors.str().c_str());
    }
}

void TestCli::writeAllGivesEachAltimeterItsOwnIdentity()
{
    CliRig rig(threeAltimeters());
    // --yes skips the question and --all selects all three altimeters.
    QCOMPARE(rig.run({"write", rig.planFile(), "--all", "--yes"}), 0);
    const std::vector<std::pair<std::string, ByteString>> altimeters{
        {"ttyACM0", imageOf(4660, 0x01, 321)},
        {"ttyACM1", imageOf(2718, 0x02, 12)},
        {"ttyACM2", imageOf(3141, 0x03, 7)}};
    for (const auto &[name, own] : altimeters) {
        QCOMPARE(rig.uploads(name), std::size_t(1));
        QCOMPARE(rig.held(name), expectedImage(own));
        // The serial number is big-endian in bytes 0 and 1. For example 4660 is 0x1234, so 0x12 *
        // 256 + 0x34 = 18 * 256 + 52 = 4660.
        const int serialNumber = own[0] * 256 + own[1];
        // One backup per altimeter, kept under its own serial number. It holds what the altimeter
        // held before the write, not the team plan.
        const auto backups = rig.backups(serialNumber);
        QCOMPARE(backups.size(), std::size_t(1));
        QVERIFY(PlanFile::sameSettings(backups[0].plan,
                                       PlanFile::planOf(AlarmProvider::decodeImage(own))));
        QVERIFY2(contains(rig.out.str(), name + " (altimeter " + std::to_string(serialNumber) +
                                             "): written and checked (backup " +
                                             backups[0].path.string() + ")"),
                 rig.out.str().c_str());
        // Each port is released after its write.
        QVERIFY(!rig.library->isOpen(name));
    }
    // The three hold the same alarms: one block of changes under the three of them.
    QVERIFY2(contains(rig.out.str(), "ttyACM0: altimeter 4660, firmware 01AB0001, 321 jumps\n"
                                     "ttyACM1: altimeter 2718, firmware 01AB0002, 12 jumps\n"
                                     "ttyACM2: altimeter 3141, firmware 01AB0003, 7 jumps\n"
                                     "  This plan was saved from altimeter 1111; not from 4660, "
                                     "2718, 3141\n"
                                     "  Metric Units: from on to off\n"),
             rig.out.str().c_str());
    const std::string said = rig.out.str();
    // 13 lines: three identity lines, one "saved from" line, six change lines (Metric Units, Climb
    // Beeps, one Changed, two Removed, one Added) and three result lines.
    QCOMPARE(std::count(said.begin(), said.end(), '\n'), std::ptrdiff_t(3 + 1 + 6 + 3));
    QVERIFY(rig.errors.str().empty());
    // No handshake or port record is left alive after the run.
    QCOMPARE(rig.library->liveRecords(), 0);
}

// One drops the upload, one is pulled out during its write: both are named with their
// reasons, the third is written and checked all the same.
void TestCli::writeAllNamesEachFailureAndTheOthersGoOn()
{
    std::vector<Port> ports = threeAltimeters();
    // ttyACM0 accepts the upload but keeps its old image, so its read-back differs.
    ports[0].device->dropsUploads = true;
    CliRig rig(std::move(ports));
    // The handshake's command is the first write, the upload's command byte the second.
    rig.library->port("ttyACM2").duringWrite = [&rig, writes = 0]() mutable {
        if (++writes == 2)
            rig.library->unplug("ttyACM2");
    };
    // Status 1 because at least one altimeter was not both written and checked.
    QCOMPARE(rig.run({"--json", "write", rig.planFile(), "--all", "--yes"}), 1);
    const auto objects = objectsOf(rig.out.str());
    QCOMPARE(objects.size(), std::size_t(3));
    // "differs" is reported with written true: the bytes went out, but the read-back did not
    // match.
    QCOMPARE(objects[0]["outcome"], "differs");
    QCOMPARE(objects[0]["written"], true);
    QCOMPARE(objects[0]["reason"],
             "the altimeter answered the check with other settings than were sent");
    // What it holds against what was sent, as the window's dialog lists it.
    QCOMPARE(objects[0]["differences"][0], "Metric Units: from off to on");
    QCOMPARE(objects[0]["differences"][1], "Climb Beeps: from on to off");
    QCOMPARE(objects[1]["differences"], nullptr);
    QCOMPARE(objects[2]["differences"], nullptr);
    // The same keys in every record, whatever its outcome.
    for (const auto &object : objects) {
        std::vector<std::string> keys;
        for (const auto &[key, value] : object.items())
            keys.push_back(key);
        QCOMPARE(keys, (std::vector<std::string>{"backup", "changes", "differences", "firmwareId",
                                                 "jumpCount", "outcome", "port", "reason",
                                                 "serialNumber", "written"}));
    }
    QCOMPARE(objects[1]["reason"], nullptr);
    QCOMPARE(objects[1]["outcome"], "checked");
    QCOMPARE(objects[1]["serialNumber"], 2718);
    QCOMPARE(objects[2]["outcome"], "failed");
    QCOMPARE(objects[2]["written"], false);
    QCOMPARE(objects[2]["reason"], "Input/output error");
    // The failed altimeter still lists its preview lines, since they were computed before the
    // upload.
    QCOMPARE(objects[2]["changes"].size(), std::size_t(7));
    // All three records name an existing backup, including the failed one. The backup is saved
    // before the upload begins.
    for (const auto &object : objects)
        QVERIFY(std::filesystem::exists(object["backup"].get<std::string>()));
    // The altimeter that dropped the upload still holds its own image, and ttyACM1 holds the plan.
    QCOMPARE(rig.held("ttyACM0"), imageOf(4660, 0x01, 321));
    QCOMPARE(rig.held("ttyACM1"), expectedImage(imageOf(2718, 0x02, 12)));
    // The summary names only the failures, each with its port, serial number and reason, on one
    // line of the error stream.
    QCOMPARE(rig.errors.str(),
             "ostrevan-cli: 2 of 3 altimeters were not written and checked: ttyACM0 (altimeter "
             "4660): the altimeter answered the check with other settings than were sent; "
             "ttyACM2 (altimeter 3141): Input/output error\n");
}

// Ctrl+C or SIGTERM during a write: what is in flight finishes, no write starts after, and every
// altimeter is named with what it holds. 130, or 1 where a write failed.
void TestCli::anInterruptionIsAnsweredWithAReport_data()
{
    QTest::addColumn<QString>("port"); // whose call brings the signal
    QTest::addColumn<int>("call");     // its nth write: 1 the handshake, 2 the upload
    QTest::addColumn<bool>("drops");   // that altimeter forgets the upload
    QTest::addColumn<int>("status");
    // Handshakes come before the question, so an interruption during ttyACM1's handshake stops the
    // run before any upload.
    QTest::newRow("during a handshake") << "ttyACM1" << 1 << false << 130;
    // The upload that is in flight finishes. The altimeters after it are not started and are
    // reported as not written.
    QTest::newRow("during an upload") << "ttyACM0" << 2 << false << 130;
    // The interrupted upload fails its check, so the status is 1 rather than 130.
    QTest::newRow("during an upload that fails its check") << "ttyACM2" << 2 << true << 1;
}

void TestCli::anInterruptionIsAnsweredWithAReport()
{
    QFETCH(QString, port);
    QFETCH(int, call);
    QFETCH(bool, drops);
    QFETCH(int, status);
    std::vector<Port> ports = threeAltimeters();
    CliRig rig(std::move(ports));
    const std::string name = port.toStdString();
    rig.library->port(name).device->dropsUploads = drops;
    // The interruption is raised inside the scripted write, exactly as a signal handler would
    // raise it in the middle of a device call.
    rig.library->port(name).duringWrite = [call, writes = 0]() mutable {
        if (++writes == call)
            Interruption::request();
    };
    QCOMPARE(rig.run({"write", rig.planFile(), "--all", "--yes"}), status);
    const Lines out = linesOf(rig.out.str());
    const std::vector<std::pair<std::string, int>> altimeters{
        {"ttyACM0", 4660}, {"ttyACM1", 2718}, {"ttyACM2", 3141}};
    for (const auto &[each, serialNumber] : altimeters) {
        const std::size_t uploads = rig.uploads(each);
        // The port whose upload was interrupted finished that upload.
        if (each == name && call == 2)
            QCOMPARE(uploads, std::size_t(1)); // in flight: finished
        // An interruption during a handshake leaves every altimeter without an upload.
        if (call == 1)
            QCOMPARE(uploads, std::size_t(0)); // before the question: nothing
        const std::string start = each + " (altimeter " + std::to_string(serialNumber) + "): ";
        const auto line = std::find_if(out.begin(), out.end(), [&start](const std::string &l) {
            return l.rfind(start, 0) == 0;
        });
        QVERIFY2(line != out.end(), rig.out.str().c_str());
        // An altimeter that took the upload is reported either as checked or as "written, but ..."
        // with what its read-back found. Every other altimeter gets the fixed not-written line.
        if (uploads == 1)
            QVERIFY2(contains(*line, "written and checked") || contains(*line, "written, but "),
                     line->c_str());
        else
            QCOMPARE(*line, start + "not written: the run was interrupted before its write");
        // A backup exists only for the altimeters whose write began: one backup per upload.
        QCOMPARE(rig.backups(serialNumber).size(), uploads);
        QVERIFY(!rig.library->isOpen(each));
    }
    QVERIFY2(contains(rig.errors.str(), "ostrevan-cli: interrupted; each altimeter is named above "
                                        "with what it holds\n"),
             rig.errors.str().c_str());
}

// Another run or a window holds one port: no byte of a write, and no backup, reaches any
// altimeter of the run, and each port is let go again.
void TestCli::aPortHeldElsewhereStopsTheWholeWrite_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("held");
    QTest::newRow("--all, the middle one") << QStringList{"--all"} << "ttyACM1";
    QTest::newRow("--all, the last one") << QStringList{"--all"} << "ttyACM2";
    QTest::newRow("the first, no --all") << QStringList{} << "ttyACM0";
    QTest::newRow("--port") << QStringList{"--port", "ttyACM1"} << "ttyACM1";
}

void TestCli::aPortHeldElsewhereStopsTheWholeWrite()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, held);
    CliRig rig(threeAltimeters());
    // The port is marked as held by another program, so opening it fails with "Device or resource
    // busy".
    rig.library->holdElsewhere(held.toStdString(), true);
    Lines command{"--json", "write", rig.planFile(), "--yes"};
    for (const QString &argument : arguments)
        command.push_back(argument.toStdString());
    // One busy port stops the write for all selected altimeters, since ports are claimed before
    // any upload.
    QCOMPARE(rig.run(command), 1);
    for (const std::string name : {"ttyACM0", "ttyACM1", "ttyACM2"}) {
        QCOMPARE(rig.uploads(name), std::size_t(0));
        QVERIFY(!rig.library->isOpen(name));
    }
    // Not even the backup folder is created, so the check for busy ports comes before any backup.
    QVERIFY(!std::filesystem::exists(rig.backupRoot()));
    QVERIFY2(contains(rig.errors.str(),
                      "ostrevan-cli: nothing was written, to any altimeter: " + held.toStdString() +
                          " is held by another program (Device or resource "
                          "busy)\n"),
             rig.errors.str().c_str());
    for (const auto &object : objectsOf(rig.out.str())) {
        QCOMPARE(object["written"], false);
        // In JSON the busy port is "failed" and every other selected altimeter is "not-written".
        QCOMPARE(object["outcome"],
                 object["port"] == held.toStdString() ? "failed" : "not-written");
    }
}

void TestCli::theQuestion_data()
{
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("status");
    // Only "y" or "yes" on its own, in any letter case and with surrounding spaces trimmed, counts
    // as yes. Enter alone, "yes please" and end of input all decline with status 4.
    QTest::newRow("terminal, y") << true << false << "y\n" << true << 0;
    QTest::newRow("terminal, Yes") << true << false << " Yes \n" << true << 0;
    QTest::newRow("terminal, n") << true << false << "n\n" << true << 4;
    QTest::newRow("terminal, Enter alone") << true << false << "\n" << true << 4;
    QTest::newRow("terminal, yes please") << true << false << "yes please\n" << true << 4;
    QTest::newRow("terminal, end of input") << true << false << "" << true << 4;
    // --yes skips the question even on a terminal.
    QTest::newRow("terminal, --yes") << true << true << "" << false << 0;
    QTest::newRow("no terminal, --yes") << false << true << "" << false << 0;
    // Without a terminal there is no one to ask. Without --yes the answer "y" is never read, and
    // the run ends as a usage mistake with status 2.
    QTest::newRow("no terminal, no --yes") << false << false << "y\n" << false << 2;
}

void TestCli::theQuestion()
{
    QFETCH(bool, terminal);
    QFETCH(bool, yes);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    QFETCH(int, status);
    std::vector<Port> ports = threeAltimeters();
    // A manufacturer other than "KYR7" makes ttyACM2 not an altimeter, so the question counts two.
    ports[2].manufacturer = "other";
    CliRig rig(std::move(ports));
    rig.terminal = terminal;
    Lines arguments{"write", rig.planFile(), "--all"};
    if (yes)
        arguments.push_back("--yes");
    QCOMPARE(rig.run(arguments, answer.toStdString()), status);
    const std::string question =
        "Write this plan to 2 altimeters (4660 on ttyACM0, 2718 on ttyACM1)? [y/N] ";
    // The question goes to the error stream, leaving standard output for results.
    QCOMPARE(contains(rig.errors.str(), question), asked);
    // Both selected altimeters are written only on status 0. A decline or a refusal writes
    // nothing.
    const std::size_t uploads = status == 0 ? 1 : 0;
    QCOMPARE(rig.uploads("ttyACM0"), uploads);
    QCOMPARE(rig.uploads("ttyACM1"), uploads);
    QCOMPARE(rig.backups(4660).size(), uploads);
    if (status == 4)
        QVERIFY(contains(rig.errors.str(), "ostrevan-cli: nothing was written\n"));
    if (status == 2) {
        QVERIFY(contains(rig.errors.str(), "without a terminal, write needs --yes"));
        // A refusal for lack of a terminal comes before any port is touched.
        QVERIFY(rig.library->calls().empty());
    }
}

// Checked, differs (with the differences), unanswered and already holding the plan are four
// outcomes; the one that holds the plan is not written and gets no backup. A silent altimeter
// alone is no altimeter found.
void TestCli::eachOutcomeIsSaidApart()
{
    std::vector<Port> ports = threeAltimeters();
    ports[0].device->dropsUploads = true;
    // ttyACM2 already holds exactly what the team plan would give it.
    ports[2].device->setImage(expectedImage(imageOf(3141, 0x03, 7)));
    CliRig rig(std::move(ports));
    // The read-back's command goes unanswered: the altimeter has fallen silent after the upload.
    rig.library->port("ttyACM1").duringWrite = [&rig, writes = 0]() mutable {
        if (++writes == 2)
            rig.library->port("ttyACM1").device->behaviour = DeviceSimulator::Behaviour::Silent;
    };
    // Status 1: one altimeter differs and one did not answer its check.
    QCOMPARE(rig.run({"write", rig.planFile(), "--all", "--yes"}), 1);
    const Lines out = linesOf(rig.out.str());
    const auto lineOf = [&out](const std::string &start) {
        const auto found = std::find_if(out.begin(), out.end(), [&start](const std::string &l) {
            return l.rfind(start, 0) == 0;
        });
        return found == out.end() ? std::string("(none)") : *found;
    };
    QVERIFY2(contains(lineOf("ttyACM0 (altimeter 4660): "),
                      "written, but it DIFFERS: the altimeter answered the check with other "
                      "settings than were sent (backup "),
             rig.out.str().c_str());
    QVERIFY(contains(rig.out.str(), "\n  Metric Units: from off to on\n"));
    QVERIFY2(contains(lineOf("ttyACM1 (altimeter 2718): "),
                      "written, but UNANSWERED: the altimeter did not answer the check"),
             rig.out.str().c_str());
    QCOMPARE(lineOf("ttyACM2 (altimeter 3141): "),
             std::string("ttyACM2 (altimeter 3141): already holds this plan; not written"));
    // An altimeter that already holds the plan is not uploaded to and gets no backup.
    QCOMPARE(rig.uploads("ttyACM2"), std::size_t(0));
    QCOMPARE(rig.backups(3141).size(), std::size_t(0));

    // Alone, it is written nowhere and says so with 0; a silent one alone is 3.
    CliRig same({altimeter("ttyACM0", expectedImage(imageOf(4660, 0x01, 321)))});
    // A run in which all altimeters already hold the plan ends with 0: nothing needed writing.
    QCOMPARE(same.run({"--json", "write", same.planFile(), "--yes"}), 0);
    QCOMPARE(objectsOf(same.out.str()).at(0)["outcome"], "already-held");
    QCOMPARE(same.uploads("ttyACM0"), std::size_t(0));
    QVERIFY(same.backups(4660).empty());
    std::vector<Port> silent{altimeter("ttyACM0", imageOf(4660, 0x01, 321))};
    silent[0].device->behaviour = DeviceSimulator::Behaviour::Silent;
    CliRig quiet(std::move(silent));
    // A silent altimeter does not count as found, so read and write both end with status 3 as if
    // no altimeter were plugged in.
    QCOMPARE(quiet.run({"read"}), 3);
    QCOMPARE(quiet.run({"write", quiet.planFile(), "--yes"}), 3);
}

// A backup that cannot be saved stops that altimeter's write, and the run says so with 1.
void TestCli::noBackupNoWrite()
{
    CliRig rig(threeAltimeters());
    {
        // A regular file at the backup root blocks the folder from being created, so every backup
        // save fails.
        std::ofstream inTheWay(rig.backupRoot()); // a file where the folder would be
    }
    // Each altimeter's write stops without its backup, and the run ends with 1.
    QCOMPARE(rig.run({"write", rig.planFile(), "--all", "--yes"}), 1);
    for (const std::string name : {"ttyACM0", "ttyACM1", "ttyACM2"})
        QCOMPARE(rig.uploads(name), std::size_t(0));
    QVERIFY2(contains(rig.out.str(),
                      "ttyACM0 (altimeter 4660): FAILED: no backup could be saved, so nothing was "
                      "written: "),
             rig.out.str().c_str());
}

// The preview's lines are the window's; nothing is written, no backup either.
void TestCli::dryRunShowsThePreviewsAndWritesNothing()
{
    CliRig rig({altimeter("ttyACM0", imageOf(4660, 0x01, 321))});
    AlarmPlan plan = teamPlan();
    // Taking the plan as saved from this very altimeter drops the "saved from" line, and metric on
    // matches the altimeter, so only the five alarm and beep changes remain.
    plan.serialNumber = 4660;
    plan.metricUnits = true;
    QCOMPARE(rig.run({"write", rig.planFile(plan), "--dry-run"}), 0);
    QCOMPARE(rig.out.str(), std::string("ttyACM0: altimeter 4660, firmware 01AB0001, 321 jumps\n"
                                        "  Climb Beeps: from off to on\n"
                                        "  Changed: 3000 m: volume from 200 to 180\n"
                                        "  Removed: 1000 m, tone 2, volume 128, 1.3 s\n"
                                        "  Removed: 2000 m, tone 3, volume 255, 0.3 s\n"
                                        "  Added: 1200 m, tone 4, volume 90, 2.0 s\n"
                                        "dry run: nothing was written\n"));
    QCOMPARE(rig.uploads("ttyACM0"), std::size_t(0));
    // A dry run creates no backup folder.
    QVERIFY(!std::filesystem::exists(rig.backupRoot()));

    rig.out.str("");

    QCOMPARE(rig.run({"write", rig.planFile(plan), "--dry-run", "--json"}), 0);
    const auto objects = objectsOf(rig.out.str());
    QCOMPARE(objects.size(), std::size_t(1));
    QCOMPARE(objects[0]["outcome"], "dry-run");
    // Index 1 because Climb Beeps is the first change and the alarm change the second.
    QCOMPARE(objects[0]["changes"][1], "Changed: 3000 m: volume from 200 to 180");

    // -q: only the result line. Then a dry run finds it holds the plan: nothing to do, 0.
    rig.out.str("");
    // -q keeps only the result line, and this run writes the plan for real.
    QCOMPARE(rig.run({"-q", "write", rig.planFile(plan), "--yes"}), 0);
    QCOMPARE(rig.out.str(), std::string("ttyACM0 (altimeter 4660): written and checked (backup " +
                                        rig.backups(4660).at(0).path.string() + ")\n"));
    rig.out.str("");
    // Once the plan is held, a dry run previews no change and still ends with 0.
    QCOMPARE(rig.run({"write", rig.planFile(plan), "--dry-run"}), 0);
    QVERIFY2(contains(rig.out.str(), "Nothing changes"), rig.out.str().c_str());
}

// The preview says altitudes in the plan's own units, whatever the altimeter's: a plan made in
// feet previews in feet, one made in metres in metres, in text and in JSON.
void TestCli::thePreviewIsInThePlansOwnUnits_data()
{
    QTest::addColumn<bool>("planMetric");
    QTest::addColumn<bool>("altimeterMetric");
    QTest::addColumn<QStringList>("lines");
    // A feet plan shows altitudes at 3.28 feet per metre: 3000 m as 9840 ft, 1000 as 3280, 2000 as
    // 6560 and 1200 as 3936.
    QTest::newRow("a feet plan, a metric altimeter")
        << false << true
        << QStringList{"Metric Units: from on to off",
                       "Climb Beeps: from off to on",
                       "Changed: 9840 ft: volume from 200 to 180",
                       "Removed: 3280 ft, tone 2, volume 128, 1.3 s",
                       "Removed: 6560 ft, tone 3, volume 255, 0.3 s",
                       "Added: 3936 ft, tone 4, volume 90, 2.0 s"};
    QTest::newRow("a metres plan, a feet altimeter")
        << true << false
        << QStringList{"Metric Units: from off to on",
                       "Climb Beeps: from off to on",
                       "Changed: 3000 m: volume from 200 to 180",
                       "Removed: 1000 m, tone 2, volume 128, 1.3 s",
                       "Removed: 2000 m, tone 3, volume 255, 0.3 s",
                       "Added: 1200 m, tone 4, volume 90, 2.0 s"};
    // When both plan and altimeter use feet, no Metric Units line appears; only the other five
    // changes remain.
    QTest::newRow("a feet plan, a feet altimeter")
        << false << false
        << QStringList{"Climb Beeps: from off to on", "Changed: 9840 ft: volume from 200 to 180",
                       "Removed: 3280 ft, tone 2, volume 128, 1.3 s",
                       "Removed: 6560 ft, tone 3, volume 255, 0.3 s",
                       "Added: 3936 ft, tone 4, volume 90, 2.0 s"};
}

void TestCli::thePreviewIsInThePlansOwnUnits()
{
    QFETCH(bool, planMetric);
    QFETCH(bool, altimeterMetric);
    QFETCH(QStringList, lines);
    ByteString image = imageOf(4660, 0x01, 321);
    // Only this byte is changed, so the altimeter's units can be set apart from the rest of its
    // image.
    image[6] = altimeterMetric ? 0x01 : 0x00; // the switches' byte: metric units alone
    CliRig rig({altimeter("ttyACM0", image)});
    AlarmPlan plan = teamPlan();
    // Matching serial number, so no "saved from" line comes before the changes.
    plan.serialNumber = 4660;
    plan.metricUnits = planMetric;
    const std::string file = rig.planFile(plan);
    Lines changes;
    Lines expected{"ttyACM0: altimeter 4660, firmware 01AB0001, 321 jumps"};
    for (const QString &line : lines) {
        changes.push_back(line.toStdString());
        expected.push_back("  " + changes.back());
    }
    expected.push_back("dry run: nothing was written");

    QCOMPARE(rig.run({"write", file, "--dry-run"}), 0);
    QCOMPARE(linesOf(rig.out.str()), expected);
    rig.out.str("");
    QCOMPARE(rig.run({"--json", "write", file, "--dry-run"}), 0);
    // The JSON "changes" array holds the same lines as the text, without the two-space indent.
    QCOMPARE(objectsOf(rig.out.str()).at(0)["changes"].get<Lines>(), changes);
}

// With several altimeters answering, --port, --serial (repeatable) or --all says which; without
// any of them write, read and test-alarm do nothing, status 2, and list what answered. One
// alone that answers is the one, whatever else is plugged in.
void TestCli::whichAltimeterIsAlwaysSaid_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the command (and write's file)
    QTest::addColumn<bool>("firstAnswers");     // else ttyACM0's tag is wrong
    QTest::addColumn<QString>("written");       // the ports that took the plan or the trial
    QTest::addColumn<int>("status");
    // Each of the three commands that acts on an altimeter gets the same five cases. test-alarm
    // also needs its three required options.
    for (const QString command : {"write", "read", "test-alarm"}) {
        const QStringList base = command == "test-alarm"
                                     ? QStringList{"--tone=1", "--seconds=1", "--volume=9"}
                                     : QStringList{};
        // Three altimeters answer and none is named: status 2, and nothing is done.
        QTest::addRow("%s: three answer, none said", qPrintable(command))
            << (QStringList{command} + base) << true << "" << 2;
        // With ttyACM0 answering a wrong tag, two altimeters answer, and that is still more than
        // one.
        QTest::addRow("%s: two answer, none said", qPrintable(command))
            << (QStringList{command} + base) << false << "" << 2;
        QTest::addRow("%s: --serial 2718", qPrintable(command))
            << (QStringList{command, "--serial", "2718"} + base) << true << "ttyACM1" << 0;
        // A serial number that no altimeter answers with gives status 3.
        QTest::addRow("%s: --serial of none", qPrintable(command))
            << (QStringList{command, "--serial", "9999"} + base) << true << "" << 3;
        QTest::addRow("%s: --port", qPrintable(command))
            << (QStringList{command, "--port", "ttyACM2"} + base) << true << "ttyACM2" << 0;
    }
    // --serial may repeat for write, and each serial selects its altimeter.
    QTest::newRow("write: two --serial")
        << QStringList{"write", "--serial", "3141", "--serial=4660"} << true << "ttyACM0 ttyACM2"
        << 0;
    // One missing serial stops the whole write, even though 3141 answers.
    QTest::newRow("write: one --serial of two missing")
        << QStringList{"write", "--serial", "3141", "--serial=9999"} << true << "" << 3;
    // For list, --serial filters the lines instead of selecting a target.
    QTest::newRow("list: --serial") << QStringList{"list", "--serial", "2718"} << true << "" << 0;
}

void TestCli::whichAltimeterIsAlwaysSaid()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, firstAnswers);
    QFETCH(QString, written);
    QFETCH(int, status);
    std::vector<Port> ports = threeAltimeters();
    if (!firstAnswers)
        ports[0].device->behaviour = DeviceSimulator::Behaviour::WrongTag;
    CliRig rig(std::move(ports));
    const std::string command = arguments.takeFirst().toStdString();
    Lines line{command};
    if (command == "write")
        line.push_back(rig.planFile());
    for (const QString &argument : arguments)
        line.push_back(argument.toStdString());
    // --yes is kept only for write, because read and test-alarm refuse it as an option of another
    // command.
    line.push_back("--yes");
    if (command != "write")
        line.pop_back();
    QCOMPARE(rig.run(line), status);
    for (const std::string name : {"ttyACM0", "ttyACM1", "ttyACM2"}) {
        // The expected string lists the ports that should act, separated by spaces, so a substring
        // test picks them out.
        const bool took = written.contains(QString::fromStdString(name));
        if (command == "write")
            QCOMPARE(rig.uploads(name), std::size_t(took ? 1 : 0));
        if (command == "test-alarm")
            QCOMPARE(contains(rig.out.str(), name + ": altimeter"), took);
        // Every port is released, whatever the outcome.
        QVERIFY(!rig.library->isOpen(name));
    }
    if (command == "read" && status == 0)
        QCOMPARE(PlanFile::read(rig.out.str()).serialNumber, written == "ttyACM1" ? 2718 : 3141);
    if (command == "list")
        QCOMPARE(
            linesOf(rig.out.str()),
            Lines{"ttyACM1 (\"KYR7\"): altimeter 2718, firmware 01AB0002, 12 jumps, 3 alarms"});
    if (status == 2) {
        // The refusal counts the altimeters that answered and lists each one. ttyACM0 is listed
        // only when it answered.
        const std::string listed =
            std::string(firstAnswers ? "3" : "2") + " altimeters answer; say which with ";
        QVERIFY2(contains(rig.errors.str(), listed), rig.errors.str().c_str());
        QVERIFY(
            contains(rig.errors.str(), "\n  ttyACM2: altimeter 3141, firmware 01AB0003, 7 jumps"));
        QCOMPARE(contains(rig.errors.str(), "\n  ttyACM0: altimeter 4660"), firstAnswers);
    }
    if (status == 3)
        QVERIFY2(contains(rig.errors.str(), "no altimeter answered with serial number 9999"),
                 rig.errors.str().c_str());
}

void TestCli::aBadPlanFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("said");
    // An empty content means the file is never created, which gives the "No such file or
    // directory" case.
    QTest::newRow("not there") << QByteArray() << "could not be read: No such file or directory";
    QTest::newRow("not a plan") << QByteArray("{}") << "could not be read: not an alarm plan";
    AlarmPlan full = teamPlan();
    // 21 alarms, one more than the 20 an altimeter has room for.
    full.alarms.assign(21, Alarm{1000, 1, 100, 1000});
    QTest::newRow("21 alarms") << QByteArray::fromStdString(PlanFile::write(full))
                               << "holds 21 alarms, and an altimeter has room for 20";
}

void TestCli::aBadPlanFileChangesNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, said);
    CliRig rig(threeAltimeters());
    const std::string path = rig.data.path().toStdString() + "/bad.altplan";
    if (!content.isEmpty()) {
        QFile file(QString::fromStdString(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // A bad plan file is a usage mistake with status 2, reported before any port is touched and
    // with nothing on standard output.
    QCOMPARE(rig.run({"write", path, "--all", "--yes"}), 2);
    QCOMPARE(rig.errors.str(),
             "ostrevan-cli: " + path + " " + said.toStdString() + "; nothing was written\n");
    QVERIFY(rig.library->calls().empty());
    QVERIFY(rig.out.str().empty());
}

// The window's alarm dialog's limits hold for a plan file too: past them, the run refuses
// before any port is opened, naming the alarm, the field and the range; --force writes it.
void TestCli::valuesTheDialogRefusesNeedForce_data()
{
    QTest::addColumn<Alarm>("alarm");
    QTest::addColumn<QString>("refusal"); // empty: written without --force
    // Rows with an empty refusal are written without --force. These mark the inclusive edges: 8000
    // m, tone 7, 10000 ms, and a shortest duration of 1 ms.
    QTest::newRow("the edges: 8000 m, tone 7, 10 s") << Alarm{8000, 7, 255, 10000} << QString();
    QTest::newRow("the shortest: 1 ms") << Alarm{0, 0, 0, 1} << QString();
    // The plan is in feet, so the refusal is given in feet. 8001 m shows as 26243 ft against a
    // limit of 8000 m, which is 26240 ft.
    QTest::newRow("8001 m") << Alarm{8001, 1, 128, 1000}
                            << "alarm 2 (26243 ft): altitude 26243 ft is outside 0 to 26240 ft";
    QTest::newRow("tone 8") << Alarm{1000, 8, 128, 1000}
                            << "alarm 2 (3280 ft): tone 8 is outside 0 to 7";
    // Duration 0 is refused: the range is more than 0 s, up to 10 s.
    QTest::newRow("0 s") << Alarm{1000, 1, 128, 0}
                         << "alarm 2 (3280 ft): duration 0.0 s is outside more than 0 s, up to "
                            "10 s";
    QTest::newRow("30 s") << Alarm{1000, 1, 128, 30000}
                          << "alarm 2 (3280 ft): duration 30.0 s is outside more than 0 s, up to "
                             "10 s";
}

void TestCli::valuesTheDialogRefusesNeedForce()
{
    QFETCH(Alarm, alarm);
    QFETCH(QString, refusal);
    CliRig rig({altimeter("ttyACM0", imageOf(4660, 0x01, 321))});
    AlarmPlan plan = teamPlan();
    // The tested alarm is placed second, which is why every refusal names "alarm 2".
    plan.alarms = {plan.alarms[0], alarm};
    const std::string file = rig.planFile(plan);
    const int refused = refusal.isEmpty() ? 0 : 2;
    QCOMPARE(rig.run({"write", file, "--yes"}), refused);
    if (refused) {
        QVERIFY2(contains(rig.errors.str(), "ostrevan-cli: " + file + ": " + refusal.toStdString() +
                                                ", the alarm dialog's range (--force writes it "
                                                "all the same); nothing was written\n"),
                 rig.errors.str().c_str());
        // The refusal comes before any port is opened. Because of that the upload count below is 1
        // whether or not --force was needed.
        QVERIFY(rig.library->calls().empty());
        // --force writes the refused values and still shows them in the preview as a Note.
        QCOMPARE(rig.run({"write", file, "--yes", "--force"}), 0);
        // The preview says it in the altimeter's units.
        QVERIFY2(contains(rig.out.str(), "  Note: alarm 2 ("), rig.out.str().c_str());
    }
    QCOMPARE(rig.uploads("ttyACM0"), std::size_t(1));
    const DeviceSettings held = AlarmProvider::decodeImage(rig.held("ttyACM0"));
    // The altimeter holds the alarm exactly as the plan gave it, with no value clamped.
    QCOMPARE(held.alarms->at(1), alarm);
}

void TestCli::testAlarmSendsItsFourBytes()
{
    CliRig rig(threeAltimeters());
    QCOMPARE(rig.run({"test-alarm", "--port", "ttyACM1", "--tone", "3", "--seconds", "1.5",
                      "--volume", "200", "--json"}),
             0);
    const auto events = rig.library->port("ttyACM1").device->events();
    QCOMPARE(events.back().kind, Kind::TrialAlarm);
    // Tone 3, then 1.5 s as 1500 ms in two big-endian bytes (0x05 * 256 + 0xDC = 1500), then
    // volume 200, which is 0xC8.
    QCOMPARE(events.back().data, (ByteString{0x03, 0x05, 0xDC, 0xC8}));
    QCOMPARE(objectsOf(rig.out.str()).at(0),
             nlohmann::json::parse(R"({"port": "ttyACM1", "serialNumber": 2718,
                 "firmwareId": "01AB0002", "jumpCount": 12, "sent": true})"));

    // Pulled out before the trial: status 1, with the reason.
    rig.out.str("");
    // Write 1 is the handshake and write 2 is the trial alarm, so the device is pulled out just as
    // the trial is sent.
    rig.library->port("ttyACM0").duringWrite = [&rig, writes = 0]() mutable {
        if (++writes == 2)
            rig.library->unplug("ttyACM0");
    };
    QCOMPARE(rig.run({"test-alarm", "--tone=1", "--seconds=0.25", "--volume=9", "--serial=4660"}),
             1);
    // A failed trial is status 1, reported on the error stream with the port and the system's
    // reason.
    QCOMPARE(rig.errors.str(), std::string("ostrevan-cli: ttyACM0: the trial alarm was not sent: "
                                           "Input/output error\n"));
}

void TestCli::backupsNewestFirst()
{
    // No ports at all: listing backups never opens a port.
    CliRig rig({});
    const PlanBackupStore store(rig.backupRoot());
    AlarmPlan plan = teamPlan();
    // Times are set minutes after midnight UTC on a fixed day, so the file names and "saved"
    // stamps below can be predicted.
    const auto at = [](int minutes) {
        return PlanBackupStore::Clock::time_point(
                   std::chrono::sys_days(std::chrono::year(2026) / 12 / 17)) +
               std::chrono::minutes(minutes);
    };
    plan.serialNumber = 4660;
    QCOMPARE(store.save(plan, at(0)), std::string());
    // The second backup of 4660 has one alarm fewer, so the two can be told apart by their alarm
    // counts.
    plan.alarms.pop_back();
    QCOMPARE(store.save(plan, at(30)), std::string());
    plan.serialNumber = 2718;
    QCOMPARE(store.save(plan, at(10)), std::string());
    const std::string folder = rig.backupRoot().string();

    QCOMPARE(rig.run({"backups"}), 0);
    // Altimeters come in ascending serial order, and each one's backups newest first. The file
    // names are their UTC save times.
    QCOMPARE(linesOf(rig.out.str()),
             (Lines{"altimeter 2718 (" + folder + "/2718):",
                    "  2026-12-17T00:10:00.000Z  1 alarm, feet, 0 jumps  " + folder +
                        "/2718/20261217T001000.000Z.altplan",
                    "altimeter 4660 (" + folder + "/4660):",
                    "  2026-12-17T00:30:00.000Z  1 alarm, feet, 0 jumps  " + folder +
                        "/4660/20261217T003000.000Z.altplan",
                    "  2026-12-17T00:00:00.000Z  2 alarms, feet, 0 jumps  " + folder +
                        "/4660/20261217T000000.000Z.altplan"}));
    rig.out.str("");
    QCOMPARE(rig.run({"backups", "--serial", "4660", "--json"}), 0);
    const auto objects = objectsOf(rig.out.str());
    QCOMPARE(objects.size(), std::size_t(1));
    QCOMPARE(objects[0]["serialNumber"], 4660);
    QCOMPARE(objects[0]["backups"][0]["saved"], "2026-12-17T00:30:00.000Z");
    QCOMPARE(objects[0]["backups"][1]["alarms"], 2);
    rig.out.str("");
    QCOMPARE(rig.run({"backups", "--serial", "1"}), 0);
    // An altimeter without backups is still reported, with the folder its backups would go in, and
    // the status is 0.
    QCOMPARE(rig.out.str(), "altimeter 1 (" + folder + "/1): no backups yet\n");

    // A folder with a space (as "Ostrevan Classic" has) is quoted for the shell.
    rig.backupFolder = "my backups";
    // The plan still carries serial number 2718, so this root holds a single backup, listed on the
    // second line under its heading.
    QCOMPARE(PlanBackupStore(rig.backupRoot()).save(plan, at(40)), std::string());
    rig.out.str("");
    QCOMPARE(rig.run({"backups"}), 0);
    QCOMPARE(linesOf(rig.out.str()).at(1), "  2026-12-17T00:40:00.000Z  1 alarm, feet, 0 jumps  '" +
                                               rig.backupRoot().string() +
                                               "/2718/20261217T004000.000Z.altplan'");
}

// restore puts back what an altimeter held before a write, even values the alarm dialog refuses
// (devices hold such values), after a backup of what it holds now.
void TestCli::restoreWritesTheNewestBackupBack()
{
    std::vector<Port> ports = threeAltimeters();
    ByteString odd = DeviceSimulator::image(2718, 0x01, 12, {{9000, 9, 128, 30000}});
    odd[5] = 0x02;
    ports[1].device->setImage(odd);
    CliRig rig(std::move(ports));
    // restore with nothing to restore is status 2.
    QCOMPARE(rig.run({"restore", "--serial", "2718", "--yes"}), 2);
    QVERIFY(contains(rig.errors.str(), "there is no backup of altimeter 2718"));
    // This write backs up the odd image first, so that image becomes the backup restore later
    // finds.
    QCOMPARE(rig.run({"write", rig.planFile(), "--serial", "2718", "--yes"}), 0);
    QCOMPARE(rig.held("ttyACM1"), expectedImage(odd));
    rig.out.str("");
    QCOMPARE(rig.run({"restore", "-s", "2718", "-y"}), 0);
    // The values the dialog would refuse (9000, tone 9, 30000 ms) are written back exactly as they
    // were.
    QCOMPARE(rig.held("ttyACM1"), odd);
    QVERIFY2(contains(rig.out.str(), "ttyACM1 (altimeter 2718): written and checked"),
             rig.out.str().c_str());
    // One backup before the write and one before the restore, which backed up the team plan the
    // altimeter then held.
    QCOMPARE(rig.backups(2718).size(), std::size_t(2)); // what it held before each write
    QCOMPARE(rig.uploads("ttyACM0"), std::size_t(0));
    // Without --port or --serial, restore refuses like the other commands when three altimeters
    // answer.
    QCOMPARE(rig.run({"restore", "--yes"}), 2); // which altimeter is always said
}

// --demo[=N]: simulated altimeters, each its own, in place of the ports (none is asked); their
// backups in a folder of their own.
void TestCli::theDemoHubServesEveryCommand()
{
    CliRig rig(threeAltimeters());
    // --demo=5 replaces the three scripted ports with five simulated altimeters, all answering, so
    // the status is 0.
    QCOMPARE(rig.run({"--demo=5", "list", "--json"}), 0);
    const auto objects = objectsOf(rig.out.str());
    QCOMPARE(objects.size(), std::size_t(5));
    std::set<int> serialNumbers;
    std::set<std::string> firmwareIds;
    std::set<int> jumpCounts;
    for (const auto &object : objects) {
        QCOMPARE(object["answered"], true);
        serialNumbers.insert(object["serialNumber"].get<int>());
        firmwareIds.insert(object["firmwareId"].get<std::string>());
        jumpCounts.insert(object["jumpCount"].get<int>());
    }
    QCOMPARE(serialNumbers.size(), std::size_t(5));
    QCOMPARE(firmwareIds.size(), std::size_t(5));
    QCOMPARE(jumpCounts.size(), std::size_t(5));
    // The scripted library is never called in demo mode.
    QVERIFY(rig.library->calls().empty());

    rig.out.str("");
    QCOMPARE(rig.run({"--demo", "write", rig.planFile(), "--all", "--yes"}), 0);
    QVERIFY(contains(rig.out.str(), "ttyACM2 (altimeter 4940): written and checked"));
    // Demo backups go to the backup root plus "-demo", leaving the real backup folder untouched.
    QVERIFY(!std::filesystem::exists(rig.backupRoot()));
    QCOMPARE(PlanBackupStore(rig.backupRoot().string() + "-demo").list(4940).size(),
             std::size_t(1));
    // Zero simulated altimeters is a usage mistake.
    QCOMPARE(rig.run({"--demo=0", "list"}), 2);
}

// A backup folder whose name is not UTF-8: the altimeters are written, and every record is
// JSON all the same, the bad bytes replaced.
void TestCli::jsonTakesNamesThatAreNotUtf8()
{
    CliRig rig(threeAltimeters());
    // The two bytes here are not valid UTF-8, so every backup path holds bytes that JSON strings
    // cannot carry as they are.
    rig.backupFolder = "backups-\xff\xfe";
    QCOMPARE(rig.run({"write", rig.planFile(), "--all", "--yes", "--json"}), 0);
    const auto objects = objectsOf(rig.out.str());
    QCOMPARE(objects.size(), std::size_t(3));
    for (const auto &object : objects) {
        QCOMPARE(object["outcome"], "checked");
        // Each invalid byte is replaced by U+FFFD, whose UTF-8 form is EF BF BD, while the rest of
        // the path is kept.
        QVERIFY(contains(object["backup"].get<std::string>(), "backups-\xEF\xBF\xBD\xEF\xBF\xBD/"));
    }
    rig.out.str("");
    QCOMPARE(rig.run({"backups", "--serial", "4660", "--json"}), 0);
    // The listing finds the backup under the folder's real name, not its replaced form.
    QCOMPARE(objectsOf(rig.out.str()).at(0)["backups"].size(), std::size_t(1));
}

void TestCli::aFailedStandardOutputIsAFailure()
{
    CliRig rig({altimeter("ttyACM0", imageOf(4660, 0x01, 321))});
    FullBuffer full;
    std::ostream out(&full);
    // Standard output is the always-failing stream, while errors are captured as usual.
    CliConsole console{out, rig.errors, rig.in, false, rig.backupRoot()};
    const auto library = std::make_shared<SerializedSerialLibrary>(rig.library);
    // Even a read whose work succeeded ends with 1 when its output could not be written, and the
    // reason comes from errno.
    QCOMPARE(runCli({"read", "--port", "ttyACM0"}, library, console), 1);
    QCOMPARE(rig.errors.str(),
             std::string("ostrevan-cli: standard output could not be written: No space left on "
                         "device\n"));
    rig.errors.str("");
    // Clears the stream's failure flags so that this second run starts from a good stream and
    // fails on its own writes.
    out.clear();
    QCOMPARE(runCli({"list", "--json"}, library, console), 1);
    QVERIFY(contains(rig.errors.str(), "No space left on device"));
    // A failed standard error leaves only the status to say it.
    std::ostream errors(&full);
    CliConsole silent{rig.out, errors, rig.in, false, rig.backupRoot()};
    // With standard error failing, a missing port still ends with 1, and no message can be seen.
    QCOMPARE(runCli({"read", "--port", "ttyACM9"}, library, silent), 1);
    errors.clear();
    // A list in which every altimeter answers writes nothing to the error stream, so its failure
    // goes unnoticed and the status stays 0.
    QCOMPARE(runCli({"list"}, library, silent), 0); // nothing to say, nothing failed
}

// A manufacturer string that would set the terminal's title and clear its screen, and a C1
// control in UTF-8, are printed escaped; JSON escapes them its own way.
void TestCli::controlCharactersFromADeviceAreShownEscaped()
{
    CliRig rig({Port{"ttyUSB0", std::string("\x1b]0;owned\x07\x1b[2J\xc2\x9b"
                                            "1m\x7f caf\xc3\xa9")}});
    // Status 3 because the only port is not an altimeter.
    QCOMPARE(rig.run({"list"}), 3);
    QCOMPARE(rig.out.str(),
             std::string("ttyUSB0 (\"\\u001b]0;owned\\u0007\\u001b[2J\\u009b1m\\u007f "
                         "caf\xc3\xa9\"): not an altimeter\n"));
    rig.out.str("");
    QCOMPARE(rig.run({"list", "--json"}), 3);
    // In JSON the manufacturer parses back to the exact original bytes.
    QCOMPARE(objectsOf(rig.out.str()).at(0)["manufacturer"], "\x1b]0;owned\x07\x1b[2J\xc2\x9b"
                                                             "1m\x7f caf\xc3\xa9");
    // No raw escape byte reaches standard output in JSON.
    QVERIFY(!contains(rig.out.str(), "\x1b"));
}

// -v says each step on the error stream: the ports looked at, each handshake and its lock, each
// backup with its path, the write and what its read-back found. What standard output says is
// the same with -v as without, in text, in JSON and as a plan file; without -v no step is said.
void TestCli::verboseSaysEachStepOnTheErrorStreamAlone_data()
{
    QTest::addColumn<QStringList>("arguments"); // "PLAN" stands for the plan file
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("steps"); // "BACKUP 4660" stands for that backup's path
    // ttyS0 is named among the ports looked at, marked as not an altimeter.
    const QString looked = "serial ports looked at: ttyACM0, ttyACM1, ttyACM2, ttyS0 (not an "
                           "altimeter)";
    const auto answered = [](const QString &port, int serialNumber) {
        return QString("%1: altimeter %2 answered the handshake; its port is locked")
            .arg(port)
            .arg(serialNumber);
    };
    // The silent ttyACM2 is reported as its handshake failing, with the same reason list gives.
    const QString silent = "ttyACM2: no answer to the handshake: no settings in its reply within "
                           "200 ms";
    // ttyACM2 stays silent in every row, so list ends with 1.
    QTest::newRow("list") << QStringList{"list"} << 1
                          << QStringList{looked, answered("ttyACM0", 4660),
                                         answered("ttyACM1", 2718), silent};
    QTest::newRow("read -o -") << QStringList{"read", "-s", "2718", "-o", "-"} << 0
                               << QStringList{looked, answered("ttyACM0", 4660),
                                              answered("ttyACM1", 2718), silent};
    QTest::newRow("read --json") << QStringList{"--json", "read", "-p", "ttyACM0"} << 0
                                 << QStringList{looked, answered("ttyACM0", 4660)};
    // Each step is reported in turn for both altimeters that answer: their backups, then the
    // sends, then the read-backs. ttyACM0 drops its upload, so its read-back differs.
    const QStringList written{looked,
                              answered("ttyACM0", 4660),
                              answered("ttyACM1", 2718),
                              silent,
                              "ttyACM0: what it holds now is backed up in BACKUP 4660",
                              "ttyACM1: what it holds now is backed up in BACKUP 2718",
                              "ttyACM0: the new settings were sent",
                              "ttyACM1: the new settings were sent",
                              "ttyACM0: the read-back holds other settings than were sent",
                              "ttyACM1: the read-back holds what was sent"};
    QTest::newRow("write --all") << QStringList{"write", "PLAN", "--all", "--yes"} << 1 << written;
    QTest::newRow("write --all --json")
        << QStringList{"--json", "write", "PLAN", "--all", "--yes"} << 1 << written;
    // A dry run reports only the handshakes: no backup, send or read-back step.
    QTest::newRow("write --dry-run: handshakes only")
        << QStringList{"write", "PLAN", "--all", "--dry-run"} << 1
        << QStringList{looked, answered("ttyACM0", 4660), answered("ttyACM1", 2718), silent};
}

void TestCli::verboseSaysEachStepOnTheErrorStreamAlone()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, steps);
    // Each rig gets a fresh set of ports built the same way, because a run changes its devices.
    const auto hub = [] {
        std::vector<Port> ports = threeAltimeters();
        ports[0].device->dropsUploads = true;
        ports[2].device->behaviour = DeviceSimulator::Behaviour::Silent;
        ports.push_back(Port{"ttyS0", std::nullopt});
        return ports;
    };
    // Each run on a hub of its own, so that both find the same altimeters.
    CliRig plain(hub());
    CliRig verbose(hub());
    const auto words = [&arguments](CliRig &rig, bool steps) {
        Lines line;
        for (const QString &argument : arguments)
            line.push_back(argument == "PLAN" ? rig.planFile() : argument.toStdString());
        if (steps)
            line.insert(line.begin(), "-v");
        return line;
    };
    QCOMPARE(plain.run(words(plain, false)), status);
    QCOMPARE(verbose.run(words(verbose, true)), status);

    // The backups' paths differ by the time of each run, and the plan file's by its folder.
    const auto own = [](CliRig &rig, std::string text) {
        const auto replace = [&text](const std::string &from, const std::string &to) {
            // Without the empty check, an empty pattern would be found at position 0 forever and
            // the loop would never end.
            for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string::npos;)
                text.replace(at, from.size(), to);
        };
        for (const int serialNumber : {4660, 2718, 3141}) {
            for (const auto &backup : rig.backups(serialNumber))
                replace(backup.path.string(), "BACKUP " + std::to_string(serialNumber));
        }
        replace(rig.data.path().toStdString(), "DATA");
        // Each read stamps its own time into the plan.
        return std::regex_replace(text, std::regex("\"saved\": ?\"[^\"]*\""), "SAVED");
    };
    // Standard output must be identical with and without -v once these differences are taken out.
    QCOMPARE(own(verbose, verbose.out.str()), own(plain, plain.out.str()));

    const std::string said = own(verbose, verbose.errors.str());
    Lines expected;
    for (const QString &step : steps) {
        expected.push_back("ostrevan-cli: " + step.toStdString());
        // Each expected step appears as a complete line of its own on the error stream.
        QVERIFY2(contains(said, expected.back() + "\n"), said.c_str());
    }
    // Less its steps, the error stream says what it says without -v.
    Lines others;
    for (const std::string &line : linesOf(said)) {
        if (std::find(expected.begin(), expected.end(), line) == expected.end())
            others.push_back(line);
    }
    // Every other line on the error stream is the same as in the run without -v.
    QCOMPARE(others, linesOf(own(plain, plain.errors.str())));
}

// The question counts the altimeters in the user's language with the build's catalogues, found
// as the program finds them: Polish and Czech have three forms (1 wysokościomierz,
// 2 wysokościomierze, 5 wysokościomierzy, and 22 wysokościomierze in Polish but výškoměrů in
// Czech); English its two.
void TestCli::theQuestionCountsInTheLanguage_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *variable, const char *value, int count, const char *expected) {
        QTest::addRow("%s=%s %d", variable, value, count)
            << QByteArray(variable) << QByteArray(value) << count << QString::fromUtf8(expected);
    };
    // Polish uses the genitive plural for 5 but the few-form for 22.
    row("LANGUAGE", "pl", 1, "Zapisać ten plan na 1 wysokościomierz (1000 na ttyACM0)? [y/N] ");
    row("LANGUAGE", "pl", 2, "Zapisać ten plan na 2 wysokościomierze (1000 na ttyACM0, ");
    row("LANGUAGE", "pl", 5, "Zapisać ten plan na 5 wysokościomierzy (1000 na ttyACM0, ");
    row("LANGUAGE", "pl", 22, "Zapisać ten plan na 22 wysokościomierze (1000 na ttyACM0, ");
    // Czech uses the few-form only from 2 to 4, so 22 takes the many-form "výškoměrů".
    row("LC_ALL", "cs_CZ.UTF-8", 1, "Zapsat tento plán (1 výškoměr: 1000 na ttyACM0)? [y/N] ");
    row("LC_ALL", "cs_CZ.UTF-8", 2, "Zapsat tento plán (2 výškoměry: 1000 na ttyACM0, ");
    row("LC_ALL", "cs_CZ.UTF-8", 5, "Zapsat tento plán (5 výškoměrů: 1000 na ttyACM0, ");
    row("LC_ALL", "cs_CZ.UTF-8", 22, "Zapsat tento plán (22 výškoměrů: 1000 na ttyACM0, ");
    row("LANGUAGE", "de", 2, "Diesen Plan auf 2 Höhenmesser schreiben (1000 an ttyACM0, ");
    // The C locale gives English: singular for 1 and plural for everything else.
    row("LC_ALL", "C", 1, "Write this plan to 1 altimeter (1000 on ttyACM0)? [y/N] ");
    row("LC_ALL", "C", 22, "Write this plan to 22 altimeters (1000 on ttyACM0, ");
}

void TestCli::theQuestionCountsInTheLanguage()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);
    QFETCH(int, count);
    QFETCH(QString, expected);
    // The rest of the tests read English: the translators go, and so does the messages' locale
    // (the system's own texts, strerror's), however this row ends.
    struct English
    {
        // Runs however the row ends, even when a failed QCOMPARE returns early. The translators,
        // the messages' locale and the three variables are reset, so later tests read English.
        ~English()
        {
            CoreTexts::setTranslator({});
            CoreTexts::setCountedTranslator({});
            std::setlocale(LC_MESSAGES, "C");
            for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
                qunsetenv(name);
        }
    } english;
    // Any of these variables left from the environment is cleared, so only this row's variable
    // picks the language.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        qunsetenv(name);
    qputenv(variable.constData(), value);
    // OSTREVAN_CLI_CATALOGUES is a path set for the build. install reads the environment set just
    // above.
    CliLanguage::install(OSTREVAN_CLI_CATALOGUES);
    std::vector<Port> ports;
    for (int i = 0; i < count; ++i)
        ports.push_back(altimeter("ttyACM" + std::to_string(i),
                                  imageOf(1000 + i, static_cast<std::uint8_t>(i), 10)));
    CliRig rig(std::move(ports));
    rig.terminal = true;
    // The answer "n" declines, so the status is 4, but the question has already been asked on the
    // error stream.
    QCOMPARE(rig.run({"write", rig.planFile(), "--all"}, "n"), 4);
    QVERIFY2(contains(rig.errors.str(), expected.toStdString()), rig.errors.str().c_str());
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
