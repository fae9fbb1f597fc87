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

#include <fcntl.h>
#include <unistd.h>

namespace {

std::string namespaceProblem;

FakeUsb::PortSpec altimeter(const std::string &name, int serialNumber, std::uint8_t firmwareLast,
                            int jumpCount)
{
    FakeUsb::PortSpec portSpec;
    portSpec.name = name;
    portSpec.manufacturer = "KYR7";
    portSpec.image = DeviceSimulator::image(serialNumber, 0x01, jumpCount,
                                            {{3000, 1, 200, 1500}, {1000, 2, 128, 1250}});
    portSpec.image[5] = firmwareLast;
    return portSpec;
}

std::vector<FakeUsb::PortSpec> threeAltimeters()
{
    return {altimeter("ttyACM0", 4660, 0x01, 321), altimeter("ttyACM1", 2718, 0x02, 12),
            altimeter("ttyACM2", 3141, 0x03, 7)};
}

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
    DeviceSettings settings = AlarmProvider::decodeImage(own);
    settings.metricUnits = false;
    settings.climbBeeps = false;
    settings.hardDeckSpeedHigh = false;
    settings.alarms = std::make_shared<AlarmList>(teamPlan().alarms);
    ByteString message = AlarmProvider::encodeMessage(settings);
    message.resize(SettingsImage::kLength);
    return message;
}

// The last upload an altimeter took, less its tag; empty when none.
ByteString lastUpload(const FakeUsb &fake, const std::string &name)
{
    const auto events = fake.events(name);
    for (auto event = events.rbegin(); event != events.rend(); ++event) {
        if (event->kind == DeviceSimulator::Event::Kind::Upload)
            return ByteString(event->data.begin(), event->data.begin() + SettingsImage::kLength);
    }
    return {};
}

// ostrevan-cli with its own data folder.
struct Program
{
    QTemporaryDir data;
    QProcess process;

    Program()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", data.path());
        process.setProcessEnvironment(environment);
    }
    std::string planFile()
    {
        const std::string path = data.path().toStdString() + "/team.altplan";
        if (!PlanFileDisk::store(path, teamPlan()).empty())
            qFatal("the plan file could not be written");
        return path;
    }
    void start(const QStringList &arguments) { process.start(OSTREVAN_CLI, arguments); }
    int finish()
    {
        if (!process.waitForFinished(60000))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    std::vector<PlanBackupStore::Backup> backups(int serialNumber) const
    {
        return PlanBackupStore(data.path().toStdString() + "/Ostrevan Classic/backups")
            .list(serialNumber);
    }
};

} // namespace

class TestEndToEndCli : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void writeAllGivesEachAltimeterItsOwnIdentity();
    void aDroppedUploadAndAPulledCableAreNamed();
    void listAnswersForEveryPort();
    void repliesWithFlowControlBytesAreReadWrittenAndChecked();
};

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
    program.start({"write", QString::fromStdString(program.planFile()), "--all", "--yes"});
    QCOMPARE(program.finish(), 0);
    const QString out = program.process.readAllStandardOutput();
    for (const FakeUsb::PortSpec &spec : threeAltimeters()) {
        QCOMPARE(lastUpload(fake, spec.name), afterThePlan(spec.image));
        const int serialNumber = spec.image[0] * 256 + spec.image[1];
        QCOMPARE(program.backups(serialNumber).size(), std::size_t(1));
        QVERIFY2(out.contains(QString("/dev/%1 (altimeter %2): written and checked")
                                  .arg(QString::fromStdString(spec.name))
                                  .arg(serialNumber)),
                 qPrintable(out));
        QCOMPARE(FakeUsb::openDescriptors(spec.name), 0);
    }
}

// On a terminal the program asks once, after every handshake and preview. Then one altimeter
// is pulled out, and one has taken to dropping uploads: the third is written and checked, and
// the status names the two. Each had its backup before the first byte.
void TestEndToEndCli::aDroppedUploadAndAPulledCableAreNamed()
{
    FakeUsb fake(threeAltimeters());
    fake.dropUploads("ttyACM0");
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    QVERIFY(terminal >= 0 && ::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0);
    Program program;
    program.process.setStandardInputFile(::ptsname(terminal));
    program.start({"write", QString::fromStdString(program.planFile()), "--all"});
    program.process.setReadChannel(QProcess::StandardError);
    QByteArray said;
    while (!said.contains("Write this plan to 3 altimeters? [y/N] ") &&
           program.process.waitForReadyRead(30000))
        said += program.process.readAllStandardError();
    QVERIFY2(said.contains("[y/N] "), said.constData());
    fake.vanish("ttyACM2");
    QCOMPARE(::write(terminal, "y\n", 2), ssize_t(2));
    QCOMPARE(program.finish(), 1);
    ::close(terminal);
    said += program.process.readAllStandardError();

    QCOMPARE(lastUpload(fake, "ttyACM1"), afterThePlan(threeAltimeters()[1].image));
    QCOMPARE(lastUpload(fake, "ttyACM0"),
             afterThePlan(threeAltimeters()[0].image)); // taken, dropped
    QVERIFY(lastUpload(fake, "ttyACM2").empty());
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
    ports[1].behaviour = DeviceSimulator::Behaviour::WrongTag;
    ports[2].manufacturer = std::nullopt;
    FakeUsb fake(ports);
    Program program;
    program.start({"list"});
    QCOMPARE(program.finish(), 1);
    QCOMPARE(QString(program.process.readAllStandardOutput()),
             QString("/dev/ttyACM0 (\"KYR7\"): altimeter 4660, firmware 01AB0001, 321 jumps, 2 "
                     "alarms\n"
                     "/dev/ttyACM1 (\"KYR7\"): did not answer: its reply's tag is wrong (not this "
                     "program's altimeter, or another key)\n"
                     "/dev/ttyACM2 (no USB manufacturer): not an altimeter\n"));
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
    int serialNumber = 5000;
    for (;; ++serialNumber) {
        const ByteString own = altimeter("ttyACM3", serialNumber, 0x04, 99).image;
        const MessageTag tag = computeMessageTag(afterThePlan(own));
        if (std::find(tag.begin(), tag.end(), 0x13) != tag.end())
            break;
    }
    ports.push_back(altimeter("ttyACM3", serialNumber, 0x04, 99));
    FakeUsb fake(ports);

    Program list;
    list.start({"list"});
    QCOMPARE(list.finish(), 0);
    const QString listed = list.process.readAllStandardOutput();
    for (const FakeUsb::PortSpec &spec : ports) {
        const int serial = spec.image[0] * 256 + spec.image[1];
        QVERIFY2(listed.contains(QString("/dev/%1 (\"KYR7\"): altimeter %2,")
                                     .arg(QString::fromStdString(spec.name))
                                     .arg(serial)),
                 qPrintable(listed));
    }

    Program read;
    read.start({"read", "--port", "/dev/ttyACM1"});
    QCOMPARE(read.finish(), 0);
    QVERIFY(read.process.readAllStandardOutput().contains("\"volume\": 19"));

    Program write;
    write.process.setStandardInputFile(QProcess::nullDevice());
    write.start({"write", QString::fromStdString(write.planFile()), "--all", "--yes"});
    QCOMPARE(write.finish(), 0);
    const QString out = write.process.readAllStandardOutput();
    for (const FakeUsb::PortSpec &spec : ports) {
        QCOMPARE(lastUpload(fake, spec.name), afterThePlan(spec.image));
        QVERIFY2(out.contains(QString("/dev/%1 (altimeter %2): written and checked")
                                  .arg(QString::fromStdString(spec.name))
                                  .arg(spec.image[0] * 256 + spec.image[1])),
                 qPrintable(out));
    }
}

int main(int argc, char **argv)
{
    try {
        FakeUsb::enterPrivateMountNamespace();
    } catch (const std::exception &error) {
        namespaceProblem = error.what();
    }
    QCoreApplication app(argc, argv);
    TestEndToEndCli test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_cli.moc"
