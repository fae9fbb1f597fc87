// ostrevan-cli itself, through the real libserialport, against simulated altimeters on fake USB
// ports. Needs a private mount namespace, made at start; when it cannot be made the test fails
// and says why. The program runs as a child, inside the namespace, with the ioctl shim.
#include "demo/specialBytes.h"
#include "fakeUsb.h"
#include "providers/alarmProvider/alarmProvider.h"
#include "providers/alarmProvider/planBackupStore.h"
#include "providers/alarmProvider/planFileDisk.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <set>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Holds the reason entering the private mount namespace failed; main sets it before any test runs,
// and init fails every test with this text. When it is empty, the namespace was made.
std::string namespaceProblem;

// Builds one simulated altimeter port. Every altimeter gets the same two alarms, so they differ
// only in serial number, jump count and byte 5 of the image.
FakeUsb::PortSpec altimeter(const std::string &name, int serialNumber, std::uint8_t firmwareLast,
                            int jumpCount)
{
    FakeUsb::PortSpec portSpec;
    portSpec.name = name;
    portSpec.manufacturer = "KYR7";
    portSpec.image = DeviceSimulator::image(serialNumber, 0x01, jumpCount,
                                            {{3000, 1, 200, 1500}, {1000, 2, 128, 1250}});
    // Byte 5 is set only after DeviceSimulator::image has built the image, so the value given here
    // replaces whatever the simulator put there.
    portSpec.image[5] = firmwareLast;
    return portSpec;
}

// The tests call this again, after the fake is made, to get the expected names, serials and
// images. That works only because each call builds equal specs.
std::vector<FakeUsb::PortSpec> threeAltimeters()
{
    return {altimeter("ttyACM0", 4660, 0x01, 321), altimeter("ttyACM1", 2718, 0x02, 12),
            altimeter("ttyACM2", 3141, 0x03, 7)};
}

// The plan's serial 1111 belongs to none of the simulated altimeters. Its two alarms are what the
// race test uses to tell this plan from the one-alarm plan there.
AlarmPlan teamPlan()
{
    AlarmPlan plan;
    plan.metricUnits = false;
    plan.alarms = {{3500, 4, 90, 2000}, {1200, 1, 255, 1000}};
    plan.serialNumber = 1111;
    plan.savedAt = "2026-12-01T10:00:00Z";
    plan.programName = "Ostrevan Classic 2.0.0";
    return plan;
}

// What an altimeter holds after the team's plan: its own header, the plan's switches and
// alarms; less the tag.
ByteString afterThePlan(const ByteString &own)
{
    // The altimeter's current image is decoded first so its own header (its serial among it) is
    // kept. Only the switches and alarms below are overwritten.
    DeviceSettings settings = AlarmProvider::decodeImage(own);
    settings.metricUnits = false;
    settings.climbBeeps = false;
    settings.hardDeckSpeedHigh = false;
    // The alarms always come from teamPlan(), so this describes the default plan only. A run with
    // another plan must be checked by decoding its upload instead.
    settings.alarms = std::make_shared<AlarmList>(teamPlan().alarms);
    ByteString message = AlarmProvider::encodeMessage(settings);
    // Cutting the encoded message to kLength drops the tag. lastUpload cuts at the same length, so
    // the two compare byte for byte.
    message.resize(SettingsImage::kLength);
    return message;
}

// The last upload an altimeter took, less its tag; empty when none.
ByteString lastUpload(const FakeUsb &fake, const std::string &name)
{
    const auto events = fake.events(name);
    // The events are walked from the newest back, so only the latest Upload counts. Earlier
    // uploads to the same port are ignored.
    for (auto event = events.rbegin(); event != events.rend(); ++event) {
        if (event->kind == DeviceSimulator::Event::Kind::Upload)
            return ByteString(event->data.begin(), event->data.begin() + SettingsImage::kLength);
    }
    return {};
}

// ostrevan-cli with its own data folder.
struct Program
{
    // Each Program has its own temporary folder, removed with it. Two programs in one test
    // therefore keep separate plan files and backups.
    QTemporaryDir data;
    QProcess process;

    Program()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Pointing XDG_DATA_HOME at the temporary folder puts the program's backups where
        // backups() looks for them.
        environment.insert("XDG_DATA_HOME", data.path());
        // The texts checked here are English, whatever the machine speaks.
        environment.insert("LC_ALL", "C.UTF-8");
        environment.insert("LANGUAGE", "en");
        process.setProcessEnvironment(environment);
    }
    std::string planFile(const AlarmPlan &plan = teamPlan())
    {
        // The plan file lives in this Program's own folder. If the store returns an error text,
        // qFatal stops the whole test binary, not just this test.
        const std::string path = data.path().toStdString() + "/team.altplan";
        if (!PlanFileDisk::store(path, plan).empty())
            qFatal("the plan file could not be written");
        return path;
    }
    // The program's path comes from the OSTREVAN_CLI macro that the build defines.
    void start(const QStringList &arguments) { process.start(OSTREVAN_CLI, arguments); }
    int finish()
    {
        // After 60 s without an exit this returns -1, so a hung run fails the caller's status
        // check instead of stalling it.
        if (!process.waitForFinished(60000))
            return -1;
        // A crash also gives -1, which no test expects. So a crash is never mistaken for exit code
        // 0, 1 or 130.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    std::vector<PlanBackupStore::Backup> backups(int serialNumber) const
    {
        // Lists the backups kept for one serial number under this Program's data folder.
        return PlanBackupStore(data.path().toStdString() + "/Ostrevan Classic/backups")
            .list(serialNumber);
    }
};

} // namespace

class TestEndToEndCli : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before every test function, so every test fails when the namespace could
    // not be made.
    void init();
    void writeAllGivesEachAltimeterItsOwnIdentity();
    void aDroppedUploadAndAPulledCableAreNamed();
    void listAnswersForEveryPort();
    void repliesWithFlowControlBytesAreReadWrittenAndChecked();
    void aHeldPortNamesItsHolderAndNothingIsWritten();
    void twoRunsAtOnceNeverSplitTheHub();
    void aFullDiskBehindStandardOutputIsAFailure();
    void aSignalIsAnsweredWithAReport_data();
    void aSignalIsAnsweredWithAReport();
    void verboseSaysEachStepOnTheErrorStream();
};

// Through the real library: -v says each step on standard error, the ports as the library names
// them; standard output is what it is without -v.
void TestEndToEndCli::verboseSaysEachStepOnTheErrorStream()
{
    FakeUsb fake(threeAltimeters());
    Program verbose;
    // Standard input is the null device, so the program has no terminal. --yes lets it write
    // without asking.
    verbose.process.setStandardInputFile(QProcess::nullDevice());
    verbose.start({"-v", "write", QString::fromStdString(verbose.planFile()), "--all", "--yes"});
    QCOMPARE(verbose.finish(), 0);
    const QString said = verbose.process.readAllStandardError();
    QVERIFY2(said.contains("ostrevan-cli: serial ports looked at: /dev/ttyACM0, /dev/ttyACM1, "
                           "/dev/ttyACM2\n"),
             qPrintable(said));
    for (const FakeUsb::PortSpec &altimeterPort : threeAltimeters()) {
        const QString port = "ostrevan-cli: /dev/" + QString::fromStdString(altimeterPort.name);
        // The test reads the serial from the first two image bytes, high byte first. For 4660 that
        // is 18 * 256 + 52.
        const int serialNumber = altimeterPort.image[0] * 256 + altimeterPort.image[1];
        QVERIFY2(said.contains(
                     port + QString(": altimeter %1 answered the handshake; its port is locked\n")
                                .arg(serialNumber)),
                 qPrintable(said));
        // at(0) needs the run to have made a backup. The path the program prints must be the one
        // the backup store lists.
        QVERIFY2(said.contains(
                     port + ": what it holds now is backed up in " +
                     QString::fromStdString(verbose.backups(serialNumber).at(0).path.string()) +
                     "\n"),
                 qPrintable(said));
        QVERIFY2(said.contains(port + ": the new settings were sent\n"), qPrintable(said));
        QVERIFY2(said.contains(port + ": the read-back holds what was sent\n"), qPrintable(said));
    }

    // Each read stamps its own time into the plan.
    const QRegularExpression saved("\"saved\": \"[^\"]*\"");
    // The array is indexed by the bool below: plans[0] holds the run without -v and plans[1] the
    // run with it.
    QString plans[2];
    for (const bool steps : {false, true}) {
        Program read;
        // "-o -" sends the plan to standard output, where it can be compared.
        read.start(steps ? QStringList{"-v", "read", "-p", "ttyACM1", "-o", "-"}
                         : QStringList{"read", "-p", "ttyACM1", "-o", "-"});
        QCOMPARE(read.finish(), 0);
        // The saved time is replaced with the same text in both outputs; without this the two
        // reads would always differ.
        plans[steps] = QString(read.process.readAllStandardOutput()).replace(saved, "SAVED");
        const QString errors = read.process.readAllStandardError();
        // The handshake line must appear on standard error exactly when -v is given.
        QCOMPARE(errors.contains("answered the handshake"), steps);
    }
    QVERIFY2(plans[0].contains("\"serialNumber\": 2718"), qPrintable(plans[0]));
    // The two outputs must be identical, so -v adds nothing to standard output.
    QCOMPARE(plans[1], plans[0]);
}

void TestEndToEndCli::init()
{
    if (!namespaceProblem.empty())
        QFAIL(namespaceProblem.c_str());
}

void TestEndToEndCli::writeAllGivesEachAltimeterItsOwnIdentity()
{
    FakeUsb fake(threeAltimeters());
    Program program;
    program.process.setStandardInputFile(QProcess::nullDevice());
    // Both --all and --yes are given, so the program writes every port without asking.
    program.start({"write", QString::fromStdString(program.planFile()), "--all", "--yes"});
    QCOMPARE(program.finish(), 0);
    const QString out = program.process.readAllStandardOutput();
    for (const FakeUsb::PortSpec &altimeterPort : threeAltimeters()) {
        QCOMPARE(lastUpload(fake, altimeterPort.name), afterThePlan(altimeterPort.image));
        const int serialNumber = altimeterPort.image[0] * 256 + altimeterPort.image[1];
        // Exactly one backup per altimeter, taken by this single run.
        QCOMPARE(program.backups(serialNumber).size(), std::size_t(1));
        QVERIFY2(out.contains(QString("/dev/%1 (altimeter %2): written and checked")
                                  .arg(QString::fromStdString(altimeterPort.name))
                                  .arg(serialNumber)),
                 qPrintable(out));
        // Zero means the program left no descriptor open on any port once it had finished.
        QCOMPARE(FakeUsb::openDescriptors(altimeterPort.name), 0);
    }
}

// On a terminal the program asks once, after every handshake and preview. Then one altimeter
// is pulled out, and one has taken to dropping uploads: the third is written and checked, and
// the status names the two. Each had its backup before the first byte.
void TestEndToEndCli::aDroppedUploadAndAPulledCableAreNamed()
{
    FakeUsb fake(threeAltimeters());
    fake.dropUploads("ttyACM0");
    // A pseudo-terminal gives the child a terminal on standard input, so it asks before writing.
    // O_NOCTTY keeps it from becoming this process's controlling terminal.
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    QVERIFY(terminal >= 0 && ::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0);
    Program program;
    program.process.setStandardInputFile(::ptsname(terminal));
    program.start({"write", QString::fromStdString(program.planFile()), "--all"});
    // The question comes on standard error, so waitForReadyRead must watch that channel.
    program.process.setReadChannel(QProcess::StandardError);
    QByteArray said;
    // Reading goes on until the whole question has arrived, or until 30 s pass without data, or
    // the child exits; the check below then tells these apart.
    while (!said.contains("Write this plan to 3 altimeters (4660 on /dev/ttyACM0, 2718 on "
                          "/dev/ttyACM1, 3141 on /dev/ttyACM2)? [y/N] ") &&
           program.process.waitForReadyRead(30000))
        said += program.process.readAllStandardError();
    QVERIFY2(said.contains("[y/N] "), said.constData());
    // The port vanishes only after the question, so the handshake saw ttyACM2 but its write cannot
    // reach it.
    fake.vanish("ttyACM2");
    QCOMPARE(::write(terminal, "y\n", 2), ssize_t(2));
    // Status 1: some altimeters were written and checked, but not all.
    QCOMPARE(program.finish(), 1);
    ::close(terminal);
    said += program.process.readAllStandardError();

    QCOMPARE(lastUpload(fake, "ttyACM1"), afterThePlan(threeAltimeters()[1].image));
    // ttyACM0 took the upload, yet the check failed, because it drops uploads.
    QCOMPARE(lastUpload(fake, "ttyACM0"),
             afterThePlan(threeAltimeters()[0].image)); // taken, dropped
    QVERIFY(lastUpload(fake, "ttyACM2").empty());
    // Every altimeter has a backup, the vanished one too, because backups were taken before any
    // write began.
    for (const int serialNumber : {4660, 2718, 3141})
        QCOMPARE(program.backups(serialNumber).size(), std::size_t(1));
    QVERIFY2(said.contains("ostrevan-cli: 2 of 3 altimeters were not written and checked: "
                           "/dev/ttyACM0 (altimeter 4660): the altimeter answered the check "
                           "with other settings than were sent; /dev/ttyACM2 (altimeter 3141): "),
             said.constData());
    const QString out = program.process.readAllStandardOutput();
    QVERIFY2(out.contains("/dev/ttyACM1 (altimeter 2718): written and checked"), qPrintable(out));
}

void TestEndToEndCli::listAnswersForEveryPort()
{
    std::vector<FakeUsb::PortSpec> ports = threeAltimeters();
    // WrongTag makes ttyACM1 answer with a tag this program rejects.
    ports[1].behaviour = DeviceSimulator::Behaviour::WrongTag;
    // With no USB manufacturer, the program must report the port as not an altimeter.
    ports[2].manufacturer = std::nullopt;
    FakeUsb fake(ports);
    Program program;
    program.start({"list"});
    // Status 1 because not every port held an altimeter that answered, even though the list is
    // printed in full.
    QCOMPARE(program.finish(), 1);
    QCOMPARE(QString(program.process.readAllStandardOutput()),
             QString("/dev/ttyACM0 (\"KYR7\"): altimeter 4660, firmware 01AB0001, 321 jumps, 2 "
                     "alarms\n"
                     "/dev/ttyACM1 (\"KYR7\"): did not answer: its reply's tag is wrong (not this "
                     "program's altimeter, or another key)\n"
                     "/dev/ttyACM2 (no USB manufacturer): not an altimeter\n"));
    // Nothing was sent to the port without a manufacturer: the program never started a handshake
    // there.
    QVERIFY(fake.received("ttyACM2").empty());
}

// The hub's ports start with the kernel's line settings (software flow control on). Replies that
// hold XON (0x11) or XOFF (0x13), in the image or in the tag, are listed and read, and each
// altimeter is written and checked; the fourth's settings after the plan give a tag with an
// XOFF, so its read-back holds one.
void TestEndToEndCli::repliesWithFlowControlBytesAreReadWrittenAndChecked()
{
    std::vector<FakeUsb::PortSpec> ports = threeAltimeters();
    ports[0].image = imageWhoseTagHolds(0x11);
    ports[1].image = imageHoldingByte(0x13);
    ports[2].image = imageWhoseTagHolds(0x13);
    // The serial is raised from 5000 until the tag of the image after the plan holds the byte
    // 0x13. The tag depends on the whole image, so only the serial is varied.
    int serialNumber = 5000;
    for (;; ++serialNumber) {
        const ByteString own = altimeter("ttyACM3", serialNumber, 0x04, 99).image;
        const MessageTag tag = computeMessageTag(afterThePlan(own));
        if (std::find(tag.begin(), tag.end(), 0x13) != tag.end())
            break;
    }
    // The fourth port is built again from the serial found, giving the same image the loop tested.
    ports.push_back(altimeter("ttyACM3", serialNumber, 0x04, 99));
    FakeUsb fake(ports);

    Program list;
    list.start({"list"});
    QCOMPARE(list.finish(), 0);
    const QString listed = list.process.readAllStandardOutput();
    for (const FakeUsb::PortSpec &altimeterPort : ports) {
        const int serial = altimeterPort.image[0] * 256 + altimeterPort.image[1];
        QVERIFY2(listed.contains(QString("/dev/%1 (\"KYR7\"): altimeter %2,")
                                     .arg(QString::fromStdString(altimeterPort.name))
                                     .arg(serial)),
                 qPrintable(listed));
    }

    Program read;
    // --port is given here as the full /dev path; the other tests give the bare name.
    read.start({"read", "--port", "/dev/ttyACM1"});
    QCOMPARE(read.finish(), 0);
    QVERIFY(read.process.readAllStandardOutput().contains("\"volume\": 19"));

    Program write;
    write.process.setStandardInputFile(QProcess::nullDevice());
    write.start({"write", QString::fromStdString(write.planFile()), "--all", "--yes"});
    QCOMPARE(write.finish(), 0);
    const QString out = write.process.readAllStandardOutput();
    for (const FakeUsb::PortSpec &altimeterPort : ports) {
        QCOMPARE(lastUpload(fake, altimeterPort.name), afterThePlan(altimeterPort.image));
        QVERIFY2(out.contains(QString("/dev/%1 (altimeter %2): written and checked")
                                  .arg(QString::fromStdString(altimeterPort.name))
                                  .arg(altimeterPort.image[0] * 256 + altimeterPort.image[1])),
                 qPrintable(out));
    }
}

// The lock as another program takes it: an advisory lock on an open descriptor of the port.
void TestEndToEndCli::aHeldPortNamesItsHolderAndNothingIsWritten()
{
    FakeUsb fake(threeAltimeters());
    // This test process holds the port: it opens ttyACM1 and takes an exclusive, non-blocking
    // flock on it.
    const int held = ::open("/dev/ttyACM1", O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(held >= 0);
    QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
    Program program;
    program.process.setStandardInputFile(QProcess::nullDevice());
    program.start({"write", QString::fromStdString(program.planFile()), "--all", "--yes"});
    QCOMPARE(program.finish(), 1);
    ::close(held);
    const QString said = program.process.readAllStandardError();
    // The holder is named by this test binary's name and process id.
    QVERIFY2(said.contains(QString("nothing was written, to any altimeter: /dev/ttyACM1 is held "
                                   "by tst_e2e_cli, process %1\n")
                               .arg(QCoreApplication::applicationPid())),
             qPrintable(said));
    // No altimeter got an upload or a backup, not even the free ones.
    for (const FakeUsb::PortSpec &altimeterPort : threeAltimeters()) {
        QVERIFY(lastUpload(fake, altimeterPort.name).empty());
        QCOMPARE(program.backups(altimeterPort.image[0] * 256 + altimeterPort.image[1]).size(),
                 std::size_t(0));
    }
}

// Two runs with different plans, started together on six altimeters: whichever way their
// handshakes interleave, the hub ends with one plan on every altimeter (the first run's, the
// second's, or the one it held), never a mix. OSTREVAN_RACE_TRIES sets the number of tries.
void TestEndToEndCli::twoRunsAtOnceNeverSplitTheHub()
{
    std::vector<FakeUsb::PortSpec> six = threeAltimeters();
    six.push_back(altimeter("ttyACM3", 1001, 0x04, 1));
    six.push_back(altimeter("ttyACM4", 1002, 0x05, 2));
    six.push_back(altimeter("ttyACM5", 1003, 0x06, 3));
    // The other plan has one alarm where the team plan has two. That count is all the check below
    // uses to tell them apart.
    AlarmPlan other = teamPlan();
    other.alarms = {{2500, 2, 40, 3000}};
    // By default there are 10 tries; a set OSTREVAN_RACE_TRIES replaces that number.
    const int tries = qEnvironmentVariableIsSet("OSTREVAN_RACE_TRIES")
                          ? qEnvironmentVariableIntValue("OSTREVAN_RACE_TRIES")
                          : 10;
    // Counts how many tries ended each way, keyed by the plan held and both exit statuses.
    std::map<std::string, int> endings;
    for (int attempt = 0; attempt < tries; ++attempt) {
        // Each try gets a new fake, so the last uploads seen come from this try only.
        FakeUsb fake(six);
        Program first;
        Program second;
        for (Program *program : {&first, &second})
            program->process.setStandardInputFile(QProcess::nullDevice());
        first.start({"write", QString::fromStdString(first.planFile()), "--all", "--yes"});
        second.start({"write", QString::fromStdString(second.planFile(other)), "--all", "--yes"});
        // Both runs were started before either is waited on, so they run at the same time whatever
        // order they are waited in.
        const int firstStatus = first.finish();
        const int secondStatus = second.finish();
        QVERIFY(firstStatus == 0 || firstStatus == 1);
        QVERIFY(secondStatus == 0 || secondStatus == 1);
        // Each altimeter's last upload names the plan it ends with.
        std::set<std::string> holds;
        for (const FakeUsb::PortSpec &altimeterPort : six) {
            const ByteString last = lastUpload(fake, altimeterPort.name);
            // No upload at all means the altimeter still holds the image it started with.
            if (last.empty()) {
                holds.insert("its own");
                continue;
            }
            const DeviceSettings settings = AlarmProvider::decodeImage(last);
            holds.insert(settings.alarms->size() == 1 ? "the second's" : "the first's");
        }
        // Every altimeter must hold the same plan, so the set must have exactly one entry.
        QVERIFY2(
            holds.size() == 1,
            qPrintable(
                QString("try %1: a hub split between %2 plans").arg(attempt).arg(holds.size())));
        // A key looks like "the first's (statuses 0, 1)".
        ++endings[*holds.begin() + " (statuses " + std::to_string(firstStatus) + ", " +
                  std::to_string(secondStatus) + ")"];
    }
    for (const auto &[ending, count] : endings)
        qInfo("%d of %d tries: every altimeter holds %s", count, tries, ending.c_str());
}

// A script that saves a plan with "read > FILE" on a full disk is told so.
void TestEndToEndCli::aFullDiskBehindStandardOutputIsAFailure()
{
    FakeUsb fake(threeAltimeters());
    Program program;
    // Writing to /dev/full fails with ENOSPC, which the program must report with status 1.
    program.process.setStandardOutputFile("/dev/full");
    program.start({"read", "--port", "ttyACM0"});
    QCOMPARE(program.finish(), 1);
    QCOMPARE(QString(program.process.readAllStandardError()),
             QString("ostrevan-cli: standard output could not be written: No space left on "
                     "device\n"));
}

// Ctrl+C (SIGINT) or SIGTERM at the question, or when the first upload reaches its altimeter:
// a write in flight finishes, none starts after, and every altimeter is named; status 130.
void TestEndToEndCli::aSignalIsAnsweredWithAReport_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("atTheQuestion"); // else at the first upload
    QTest::newRow("Ctrl+C at the question") << int(SIGINT) << true;
    QTest::newRow("SIGTERM at the question") << int(SIGTERM) << true;
    QTest::newRow("Ctrl+C at the first upload") << int(SIGINT) << false;
}

void TestEndToEndCli::aSignalIsAnsweredWithAReport()
{
    QFETCH(int, signal);
    QFETCH(bool, atTheQuestion);
    // These are shared with the FakeUsb event callback. child stays 0 until the program has
    // started, and sent makes sure only one signal is sent.
    std::atomic<qint64> child{0};
    std::atomic<bool> sent{false};
    // When the signal goes at the first upload, the callback fires on the first event text holding
    // " upload " once the pid is known; sent.exchange stops any later event from sending it again.
    FakeUsb fake(threeAltimeters(), [&](const std::string &event) {
        if (!atTheQuestion && event.find(" upload ") != std::string::npos && child != 0 &&
            !sent.exchange(true))
            ::kill(static_cast<pid_t>(child.load()), signal);
    });
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    QVERIFY(terminal >= 0 && ::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0);
    Program program;
    program.process.setStandardInputFile(::ptsname(terminal));
    program.start({"write", QString::fromStdString(program.planFile()), "--all"});
    // The pid is stored only after start. Until then the callback sees 0 and sends nothing.
    child = program.process.processId();
    program.process.setReadChannel(QProcess::StandardError);
    QByteArray said;
    while (!said.contains("[y/N] ") && program.process.waitForReadyRead(30000))
        said += program.process.readAllStandardError();
    QVERIFY2(said.contains("[y/N] "), said.constData());
    // The signal is sent while the program waits at the question, before any upload.
    if (atTheQuestion)
        ::kill(static_cast<pid_t>(child.load()), signal);
    else
        QCOMPARE(::write(terminal, "y\n", 2), ssize_t(2));
    // Status 130 is expected for both SIGINT and SIGTERM.
    QCOMPARE(program.finish(), 130);
    ::close(terminal);
    said += program.process.readAllStandardError();
    QVERIFY2(said.contains("ostrevan-cli: interrupted; each altimeter is named above with what it "
                           "holds\n"),
             said.constData());
    const QString out = program.process.readAllStandardOutput();
    std::size_t uploaded = 0;
    for (const FakeUsb::PortSpec &altimeterPort : threeAltimeters()) {
        const int serialNumber = altimeterPort.image[0] * 256 + altimeterPort.image[1];
        const QString start = QString("/dev/%1 (altimeter %2): ")
                                  .arg(QString::fromStdString(altimeterPort.name))
                                  .arg(serialNumber);
        // Whether an altimeter took an upload decides the line expected for it and whether it has
        // one backup or none.
        const bool took = !lastUpload(fake, altimeterPort.name).empty();
        uploaded += took;
        QVERIFY2(out.contains(start + (took ? "written and checked"
                                            : "not written: the run was interrupted before its "
                                              "write")),
                 qPrintable(out));
        QCOMPARE(program.backups(serialNumber).size(), std::size_t(took ? 1 : 0));
    }
    // Some altimeter was uploaded exactly when the signal came at the first upload, not at the
    // question.
    QCOMPARE(uploaded > 0, !atTheQuestion);
}

int main(int argc, char **argv)
{
    try {
        // The namespace is entered before QCoreApplication and before any test. A failure is
        // stored rather than ended on, so each test reports it through init.
        FakeUsb::enterPrivateMountNamespace();
    } catch (const std::exception &error) {
        namespaceProblem = error.what();
    }
    QCoreApplication app(argc, argv);
    TestEndToEndCli test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_cli.moc"
