// The device connection with the production seam and the real libserialport, against simulated
// devices on fake USB serial ports. Needs a private mount namespace, made at start; when it
// cannot be made the test fails and says why.
#include "demo/specialBytes.h"
#include "fakeUsb.h"
#include "providers/alarmProvider/alarmProvider.h"
#include "providers/models.h"
#include "providers/serialPortProvider/serialError.h"
#include "providers/serialPortProvider/serialPortProvider.h"

#include <QtTest>

#include <sstream>

Q_DECLARE_METATYPE(ByteString)

using Behaviour = DeviceSimulator::Behaviour;
using Kind = DeviceSimulator::Event::Kind;

namespace {

std::string namespaceProblem;

FakeUsb::PortSpec device(const std::string &name, Behaviour behaviour = Behaviour::Normal,
                         std::optional<std::string> manufacturer = std::string("KYR7"))
{
    FakeUsb::PortSpec portSpec;
    portSpec.name = name;
    portSpec.manufacturer = std::move(manufacturer);
    portSpec.behaviour = behaviour;
    return portSpec;
}

struct Connection
{
    std::ostringstream log;
    std::ostringstream errors;
    std::unique_ptr<ModelRegistry> registry = makeModels(makeLibSerialPort(), log, errors);

    SerialPortProvider &provider() { return registry->lookup<SerialPortProvider>(); }
    AlarmProvider &store() { return registry->lookup<AlarmProvider>(); }
    bool connect() { return provider().connectToDevice(*registry); }
};

std::string attemptsText(const SerialPortProvider &provider)
{
    std::string text;
    for (const PortAttempt &attempt : provider.attempts())
        text += attempt.portName + ": " + attempt.reason + "; ";
    return text;
}

// The settings the store would upload, changed so that the message holds `value`: in its
// image (a new alarm's volume), or in its tag (a new alarm whose altitude gives such a tag).
ByteString uploadHolding(AlarmProvider &store, std::uint8_t value, bool inTag)
{
    if (!inTag) {
        store.addAlarm(Alarm{2500, 4, value, 2000});
        return store.createMessageFromSettings();
    }
    for (int altitude = 2500; altitude < 8000; ++altitude) {
        store.addAlarm(Alarm{altitude, 4, 90, 2000});
        ByteString message = store.createMessageFromSettings();
        if (std::find(message.end() - 8, message.end(), value) != message.end())
            return message;
        store.selectAlarm(store.alarms().size() - 1);
        store.deleteSelectedAlarm();
    }
    throw std::logic_error("no altitude gives a tag that holds the byte");
}

// The library's own listing, to be sure which port it tries first.
std::vector<std::string> listedPortNames()
{
    const auto library = makeLibSerialPort();
    sp_port **list = nullptr;
    std::vector<std::string> names;
    if (library->listPorts(&list) < 0)
        return names;
    for (sp_port **entry = list; *entry; ++entry)
        names.emplace_back(library->portName(*entry));
    library->freePortList(list);
    return names;
}

} // namespace

class TestEndToEndConnection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void acceptsTheRightTag();
    void rejectsAWrongTagAndClosesThePort();
    void wrongTagThenRightTag();
    void otherManufacturerIsNeverOpened();
    void uploadArrivesByteForByte();
    void trialAlarmArrives();
    void badRepliesAnswerNoAndTheNextConnectWorks_data();
    void badRepliesAnswerNoAndTheNextConnectWorks();
    void replyJustAfterTheReadWindow();
    void lateReplyKeptForTheNextOpen();
    void vanishedDeviceFailsUploadAndTrialAlarm();
    void pulledPortReadsNothingAndComesBackUnderTheKernelsName();
    void deviceThatStopsReadingCutsWritesShort();
    void aSecondConnectionFindsThePortBusy();
    void everyByteValueCrossesThePort_data();
    void everyByteValueCrossesThePort();
};

void TestEndToEndConnection::init()
{
    if (!namespaceProblem.empty())
        QFAIL(namespaceProblem.c_str());
}

void TestEndToEndConnection::acceptsTheRightTag()
{
    FakeUsb fake({device("ttyACM0")});
    Connection c;
    QVERIFY(c.connect());
    QCOMPARE(c.store().settings()->serialNumber, 0x1234);
    QCOMPARE(c.store().alarms().size(), std::size_t(3));
    QCOMPARE(FakeUsb::openDescriptors("ttyACM0"), 1);
    c.registry->disposeAll();
    QCOMPARE(FakeUsb::openDescriptors("ttyACM0"), 0);
}

void TestEndToEndConnection::rejectsAWrongTagAndClosesThePort()
{
    FakeUsb::PortSpec portSpec = device("ttyACM0", Behaviour::WrongTag);
    portSpec.image = DeviceSimulator::image(999, 0x00, 7, {{1500, 2, 100, 500}});
    FakeUsb fake({portSpec});
    Connection c;
    QVERIFY(!c.connect());
    QCOMPARE(FakeUsb::openDescriptors("ttyACM0"), 0);
    QCOMPARE(c.store().settings()->serialNumber, 999);
    QCOMPARE(c.store().alarms(), (AlarmList{{1500, 2, 100, 500}}));
    QVERIFY(!c.provider().hasPort());
}

void TestEndToEndConnection::wrongTagThenRightTag()
{
    FakeUsb fake({device("ttyACM0", Behaviour::WrongTag), device("ttyACM1")});
    QCOMPARE(listedPortNames(), (std::vector<std::string>{"/dev/ttyACM0", "/dev/ttyACM1"}));
    Connection c;
    QVERIFY(c.connect());
    QCOMPARE(FakeUsb::openDescriptors("ttyACM0"), 0);
    QCOMPARE(FakeUsb::openDescriptors("ttyACM1"), 1);
    QCOMPARE(fake.events("ttyACM0").size(), std::size_t(1));
    QCOMPARE(fake.events("ttyACM1").size(), std::size_t(1));
}

void TestEndToEndConnection::otherManufacturerIsNeverOpened()
{
    FakeUsb fake({device("ttyACM0", Behaviour::Normal, std::string("kyr7")),
                  device("ttyACM1", Behaviour::Normal, std::nullopt)});
    Connection c;
    QVERIFY(!c.connect());
    QVERIFY(fake.received("ttyACM0").empty());
    QVERIFY(fake.received("ttyACM1").empty());
    QVERIFY(!c.registry->isMade<AlarmProvider>());
}

void TestEndToEndConnection::uploadArrivesByteForByte()
{
    FakeUsb fake({device("ttyACM0")});
    Connection c;
    QVERIFY(c.connect());
    c.store().addAlarm(Alarm{2500, 4, 90, 2000});
    const ByteString message = c.store().createMessageFromSettings();
    const SendReport report = c.provider().uploadAlarms(message);
    // The handshake's command, the upload, and the read-back's command.
    QVERIFY(fake.waitForReceived("ttyACM0", 1 + 1 + message.size() + 1));
    const auto events = fake.events("ttyACM0");
    QCOMPARE(events.back().kind, Kind::ReadSettings);
    const auto &upload = events[events.size() - 2];
    QCOMPARE(upload.kind, Kind::Upload);
    QCOMPARE(upload.data, message);
    QVERIFY(upload.tagValid);
    QCOMPARE(report.readBack->outcome, ReadBack::Outcome::Equal);
    QCOMPARE(c.log.str(), std::string("bytes written: 1\nbytes written: 157\n"));
}

void TestEndToEndConnection::trialAlarmArrives()
{
    FakeUsb fake({device("ttyACM0")});
    Connection c;
    QVERIFY(c.connect());
    c.provider().testAlarm(3, 1500, 200);
    QVERIFY(fake.waitForReceived("ttyACM0", 1 + 1 + 4));
    QCOMPARE(fake.events("ttyACM0").back().kind, Kind::TrialAlarm);
    QCOMPARE(fake.events("ttyACM0").back().data, (ByteString{0x03, 0x05, 0xDC, 0xC8}));
    QCOMPARE(c.log.str(), std::string("bytes written: 1\nbytes written: 4\n"));
}

void TestEndToEndConnection::badRepliesAnswerNoAndTheNextConnectWorks_data()
{
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<int>("replyLength"); // for a fixed reply
    QTest::newRow("silent") << int(Behaviour::Silent) << 0;
    QTest::newRow("1-byte reply") << int(Behaviour::FixedReply) << 1;
    QTest::newRow("8-byte reply") << int(Behaviour::FixedReply) << 8;
    QTest::newRow("16-byte reply") << int(Behaviour::FixedReply) << 16;
    QTest::newRow("10-byte reply") << int(Behaviour::ShortReply) << 0;
    QTest::newRow("157 bytes of garbage") << int(Behaviour::GarbageReply) << 0;
    QTest::newRow("wrong tag") << int(Behaviour::WrongTag) << 0;
    QTest::newRow("reply 1500 ms late") << int(Behaviour::LateReply) << 0;
}

void TestEndToEndConnection::badRepliesAnswerNoAndTheNextConnectWorks()
{
    QFETCH(int, behaviour);
    QFETCH(int, replyLength);
    FakeUsb::PortSpec portSpec = device("ttyACM0", Behaviour(behaviour));
    portSpec.fixedReply = ByteString(portSpec.image.begin(), portSpec.image.begin() + replyLength);
    FakeUsb fake({portSpec});
    Connection c;
    QVERIFY(!c.connect());
    QCOMPARE(FakeUsb::openDescriptors("ttyACM0"), 0);
    QVERIFY(!c.provider().hasPort());
    QVERIFY(c.errors.str().empty());

    // The device behaves again: the next Connect finds it. First the device must have read
    // the command (a loaded machine may run its thread late), then let its late reply go.
    QVERIFY(fake.waitForReceived("ttyACM0", 1));
    QVERIFY(fake.waitForLateReply("ttyACM0"));
    fake.setBehaviour("ttyACM0", Behaviour::Normal);
    QVERIFY(c.connect());
    QCOMPARE(FakeUsb::openDescriptors("ttyACM0"), 1);
    QCOMPARE(c.store().settings()->serialNumber, 0x1234);
}

void TestEndToEndConnection::replyJustAfterTheReadWindow()
{
    // 250 ms, and only once the tool has let go of the port: after the 200 ms read has ended
    // with nothing (its length is checked over the scripted seam), so the answer is no; here
    // the reply reaches a closed port and is dropped, whatever the machine's load. (A real USB
    // device keeps it for the next open, as the harness does by default:
    // lateReplyKeptForTheNextOpen.)
    FakeUsb::PortSpec portSpec = device("ttyACM0", Behaviour::LateReply);
    portSpec.lateReplyDelay = std::chrono::milliseconds(250);
    portSpec.lateReplyAfterRelease = true;
    portSpec.lateReplyKeptForTheNextOpen = false;
    FakeUsb fake({portSpec});
    Connection c;
    QVERIFY(!c.connect());
    QCOMPARE(FakeUsb::openDescriptors("ttyACM0"), 0);
    QVERIFY(!c.registry->isMade<AlarmProvider>()); // nothing was received
    QVERIFY(fake.waitForReceived("ttyACM0", 1));
    QVERIFY(fake.waitForLateReply("ttyACM0"));
    fake.setBehaviour("ttyACM0", Behaviour::Normal);
    QVERIFY(c.connect());
}

// On a real USB serial device a reply that comes after the port was closed is not lost: the
// device keeps it until the host reads again, at the next open (measured in the VM tier's
// kernel-facts). The next Connect must not take it for the answer to its own command.
void TestEndToEndConnection::lateReplyKeptForTheNextOpen()
{
    FakeUsb::PortSpec portSpec = device("ttyACM0", Behaviour::LateReply);
    portSpec.lateReplyDelay = std::chrono::milliseconds(250);
    portSpec.lateReplyAfterRelease = true;
    FakeUsb fake({portSpec});
    Connection c;
    QVERIFY(!c.connect());
    QVERIFY(fake.waitForLateReply("ttyACM0"));
    fake.setBehaviour("ttyACM0", Behaviour::Normal);
    QVERIFY(c.connect());
    QCOMPARE(c.store().settings()->serialNumber, 0x1234);
}

void TestEndToEndConnection::vanishedDeviceFailsUploadAndTrialAlarm()
{
    FakeUsb fake({device("ttyACM0")});
    Connection c;
    QVERIFY(c.connect());
    const ByteString message = c.store().createMessageFromSettings();
    fake.vanish("ttyACM0");

    // The failed write finds the port no longer listed: the connection is away, and what
    // follows sends nothing and says so, again and again without a crash.
    QVERIFY_THROWS_EXCEPTION(SerialError, c.provider().uploadAlarms(message));
    QVERIFY(c.provider().isAway());
    for (int attempt = 0; attempt < 2; ++attempt) {
        QCOMPARE(c.provider().uploadAlarms(message).outcome, SendReport::Outcome::Away);
        QCOMPARE(c.provider().testAlarm(1, 1000, 100).outcome, SendReport::Outcome::Away);
    }
    QCOMPARE(FakeUsb::openDescriptors("ttyACM0"), 0); // closed as it went
    const std::string errors = c.errors.str();
    QCOMPARE(std::count(errors.begin(), errors.end(), '\n'), 1);
    QVERIFY2(errors.rfind("serial error: ", 0) == 0, errors.c_str());
    QVERIFY(c.log.str().empty()); // nothing was written

    // It is no longer listed: a new Connect answers no.
    QVERIFY(!c.connect());
    c.registry->disposeAll();
    QCOMPARE(FakeUsb::openDescriptors("ttyACM0"), 0);
}

// What a pulled cable does to a port that is still open, and the name the device comes back
// under, as Linux's cdc-acm does it (the VM tier measures it on the real kernel): a blocking
// read gives 0 bytes and no error, a write fails; plugged back while the old port is held, it
// gets the next name, and the released name once nobody holds it.
void TestEndToEndConnection::pulledPortReadsNothingAndComesBackUnderTheKernelsName()
{
    FakeUsb fake({device("ttyACM0")});
    const auto library = makeLibSerialPort();
    sp_port *port = nullptr;
    QCOMPARE(library->portByName("/dev/ttyACM0", &port), 0);
    QCOMPARE(library->open(port, kSerialModeReadWrite), 0);
    fake.vanish("ttyACM0");

    std::uint8_t reply[16] = {};
    QCOMPARE(library->blockingRead(port, reply, sizeof reply, 100), 0);
    const std::uint8_t command = 0x01;
    QVERIFY(library->blockingWrite(port, &command, 1, 100) < 0);
    QCOMPARE(fake.plug("ttyACM0"), std::string("ttyACM1"));

    QCOMPARE(library->close(port), 0);
    library->freePort(port);
    fake.vanish("ttyACM1");
    QCOMPARE(fake.plug("ttyACM1"), std::string("ttyACM0"));
    QCOMPARE(listedPortNames(), std::vector<std::string>{"/dev/ttyACM0"});
}

void TestEndToEndConnection::deviceThatStopsReadingCutsWritesShort()
{
    FakeUsb fake({device("ttyACM0")});
    Connection c;
    QVERIFY(c.connect());
    const ByteString message = c.store().createMessageFromSettings();
    fake.setBehaviour("ttyACM0", Behaviour::NotReading);

    // Trial alarms fill the port's buffers until a write ends at its bound with less than it
    // had. (Not uploads: each waits for its read-back, 200 ms when nothing answers.)
    bool cutShort = false;
    int trials = 0;
    QElapsedTimer lastTrial;
    while (!cutShort && trials < 50000) {
        c.log.str("");
        lastTrial.start();
        c.provider().testAlarm(1, 1000, 100);
        ++trials;
        cutShort = c.log.str() != "bytes written: 1\nbytes written: 4\n";
    }
    QVERIFY2(cutShort, "the writes never filled the port");
    qInfo("trial alarm %d was cut short after %lld ms: %s", trials,
          static_cast<long long>(lastTrial.elapsed()),
          qPrintable(QString::fromStdString(c.log.str())));
    QVERIFY(c.errors.str().empty());

    // Reading again, the device drains the port, and a whole upload goes through.
    fake.setBehaviour("ttyACM0", Behaviour::Normal);
    c.log.str("");
    c.provider().uploadAlarms(message);
    QCOMPARE(c.log.str(), std::string("bytes written: 1\nbytes written: 157\n"));
}

// The lock through the real library: the second opens the port, finds it taken, closes it.
void TestEndToEndConnection::aSecondConnectionFindsThePortBusy()
{
    FakeUsb fake({device("ttyACM0")});
    Connection first;
    QVERIFY(first.connect());
    Connection second;
    QVERIFY(!second.connect());
    const std::vector<PortAttempt> &attempts = second.provider().attempts();
    QCOMPARE(attempts.size(), std::size_t(1));
    QVERIFY(attempts.front().error);
    QCOMPARE(attempts.front().error->code(), EBUSY);
    QCOMPARE(attempts.front().portName, std::string("/dev/ttyACM0"));
    QCOMPARE(FakeUsb::openDescriptors("ttyACM0"), 1);
    first.registry->disposeAll();
    QVERIFY(second.connect());
}

void TestEndToEndConnection::everyByteValueCrossesThePort_data()
{
    QTest::addColumn<ByteString>("image");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("inTag");
    for (const std::uint8_t value : kTtySpecialBytes) {
        const QByteArray hex = "0x" + QByteArray::number(value, 16).rightJustified(2, '0');
        QTest::newRow(hex + " in the image") << imageHoldingByte(value) << int(value) << false;
        QTest::newRow(hex + " in the tag") << imageWhoseTagHolds(value) << int(value) << true;
    }
}

// The ports start as the kernel makes a tty (software flow control, line editing, newline
// translation on): whatever the connection does not set, these rows meet as a user's machine
// has it. Connect reads the image whole, an upload that holds the byte is checked by its
// read-back, and a trial alarm after replies that held it still goes out whole (an XOFF taken
// from a reply would stop every later write).
void TestEndToEndConnection::everyByteValueCrossesThePort()
{
    QFETCH(ByteString, image);
    QFETCH(int, value);
    QFETCH(bool, inTag);
    FakeUsb::PortSpec portSpec = device("ttyACM0");
    portSpec.image = image;
    FakeUsb fake({portSpec});
    Connection c;

    QVERIFY2(c.connect(), attemptsText(c.provider()).c_str());
    QCOMPARE(c.store().createMessageFromSettings(), DeviceSimulator(image).settingsReply());

    const ByteString message = uploadHolding(c.store(), std::uint8_t(value), inTag);
    c.log.str("");
    const SendReport report = c.provider().uploadAlarms(message);
    QVERIFY(report.sent());
    QVERIFY(report.readBack);
    QCOMPARE(report.readBack->outcome, ReadBack::Outcome::Equal);
    QVERIFY(fake.waitForReceived("ttyACM0", 1 + 1 + message.size() + 1));
    QVERIFY(fake.events("ttyACM0")[1].tagValid);
    QCOMPARE(fake.events("ttyACM0")[1].data, message);

    c.provider().testAlarm(1, 1000, value);
    QVERIFY(fake.waitForReceived("ttyACM0", 1 + 1 + message.size() + 1 + 1 + 4));
    QCOMPARE(fake.events("ttyACM0").back().data,
             (ByteString{0x01, 0x03, 0xE8, std::uint8_t(value)}));
    QCOMPARE(c.log.str(), std::string("bytes written: 1\nbytes written: 157\n"
                                      "bytes written: 1\nbytes written: 4\n"));

    // And an upload after all of that is checked too.
    const ByteString second = uploadHolding(c.store(), std::uint8_t(value), inTag);
    const SendReport secondReport = c.provider().uploadAlarms(second);
    QVERIFY(secondReport.readBack);
    QCOMPARE(secondReport.readBack->outcome, ReadBack::Outcome::Equal);
    QCOMPARE(fake.events("ttyACM0")[4].data, second);
}

int main(int argc, char **argv)
{
    try {
        FakeUsb::enterPrivateMountNamespace();
    } catch (const std::exception &error) {
        namespaceProblem = error.what();
    }
    QCoreApplication app(argc, argv);
    TestEndToEndConnection test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_connection.moc"
