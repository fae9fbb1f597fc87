#include "deviceSimulator.h"
#include "providers/alarmProvider/alarmProvider.h"
#include "providers/models.h"
#include "providers/serialPortProvider/serialPortProvider.h"
#include "scriptedSerialLibrary.h"

#include <QtTest>

#include <sstream>

using Calls = std::vector<std::string>;
using Port = ScriptedSerialLibrary::Port;

namespace {

Port devicePort(const std::string &name,
                DeviceSimulator::Behaviour behaviour = DeviceSimulator::Behaviour::Normal)
{
    Port port{name, std::string("KYR7")};
    port.device->behaviour = behaviour;
    return port;
}

// The registry, the scripted seam and a connection over it, with the log lines captured.
struct Rig
{
    std::shared_ptr<ScriptedSerialLibrary> library;
    std::ostringstream log;
    std::ostringstream errors;
    std::unique_ptr<ModelRegistry> registry;
    int connectionNotifications = 0;
    int storeNotifications = 0;

    explicit Rig(std::vector<Port> ports)
        : library(std::make_shared<ScriptedSerialLibrary>(std::move(ports)))
        , registry(makeModels(library, log, errors))
    {
        connection().addListener([this] { ++connectionNotifications; });
    }

    SerialPortProvider &connection() { return registry->lookup<SerialPortProvider>(); }
    AlarmProvider &store() { return registry->lookup<AlarmProvider>(); }
    bool connect() { return connection().connectToDevice(*registry); }
    void watchStore()
    {
        store().addListener([this] { ++storeNotifications; });
    }
};

const Calls kLaterConfiguration{"set_config_baudrate config1 57600", "set_config ttyACM0 config1",
                                "set_config_bits config1 8", "set_config_stopbits config1 1",
                                "set_config ttyACM0 config1"};

Calls concat(std::initializer_list<Calls> parts)
{
    Calls all;
    for (const Calls &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Calls configurationFor(const std::string &port, int config)
{
    const std::string record = "config" + std::to_string(config);
    return {"new_config",
            "get_config " + port + " " + record,
            "set_config_baudrate " + record + " 57600",
            "set_config " + port + " " + record,
            "set_config_bits " + record + " 8",
            "set_config_stopbits " + record + " 1",
            "set_config " + port + " " + record};
}

} // namespace

class TestSerialPortProvider : public QObject
{
    Q_OBJECT

private slots:
    void noPortsAnswersNoAtOnce();
    void manufacturerMustMatchExactly_data();
    void manufacturerMustMatchExactly();
    void wrongTagThenRightTag();
    void rejectedReplyStaysInTheStore();
    void replyLengths_data();
    void replyLengths();
    void laterConfigurationsReadNothing();
    void uploadWritesCommandThenMessage();
    void testAlarmWritesItsFourBytes_data();
    void testAlarmWritesItsFourBytes();
    void nothingIsSentWithoutAPort();
    void handshakeErrorClosesThePort_data();
    void handshakeErrorClosesThePort();
    void errorDuringUploadKeepsThePort();
    void errorCodeZeroLetsTheResultStand();
    void sendReportSaysWhetherEveryByteWentOut_data();
    void sendReportSaysWhetherEveryByteWentOut();
    void connectErrorNamesItsPort();
    void failedListingAndFailedReadWithoutCode();
    void aNewPortReplacesTheHeldOne();
    void disconnectAlwaysNotifiesAndReleasesRecords();
};

void TestSerialPortProvider::noPortsAnswersNoAtOnce()
{
    Rig rig({});
    QVERIFY(!rig.connect());
    QCOMPARE(rig.library->calls(), (Calls{"list_ports", "free_port_list"}));
    QCOMPARE(rig.connectionNotifications, 0);
    QVERIFY(!rig.registry->isMade<AlarmProvider>());
}

void TestSerialPortProvider::manufacturerMustMatchExactly_data()
{
    QTest::addColumn<bool>("hasManufacturer");
    QTest::addColumn<QString>("manufacturer");
    QTest::newRow("lower case") << true << "kyr7";
    QTest::newRow("trailing blank") << true << "KYR7 ";
    QTest::newRow("leading part only") << true << "KYR";
    QTest::newRow("empty") << true << "";
    QTest::newRow("none at all") << false << "";
}

void TestSerialPortProvider::manufacturerMustMatchExactly()
{
    QFETCH(bool, hasManufacturer);
    QFETCH(QString, manufacturer);
    Port port{"ttyUSB3", std::nullopt};
    if (hasManufacturer)
        port.manufacturer = manufacturer.toStdString();
    Rig rig({port});

    QVERIFY(!rig.connect());
    QCOMPARE(
        rig.library->calls(),
        (Calls{"list_ports", "get_port_name ttyUSB3", "free_port_list", "get_port_by_name ttyUSB3",
               "get_port_usb_manufacturer ttyUSB3", "free_port ttyUSB3"}));
    QVERIFY(rig.library->port("ttyUSB3").device->received().empty());
    QCOMPARE(rig.library->liveRecords(), 0);
}

void TestSerialPortProvider::wrongTagThenRightTag()
{
    Rig rig({devicePort("ttyACM0", DeviceSimulator::Behaviour::WrongTag), devicePort("ttyACM1")});
    rig.watchStore();

    QVERIFY(rig.connect());
    const Calls expected =
        concat({{"list_ports", "get_port_name ttyACM0", "get_port_name ttyACM1", "free_port_list",
                 "get_port_by_name ttyACM0", "get_port_usb_manufacturer ttyACM0", "open ttyACM0 3"},
                configurationFor("ttyACM0", 1),
                {"nonblocking_write ttyACM0 31", "blocking_read ttyACM0 164 timeout=200",
                 "close ttyACM0", "free_config config1", "free_port ttyACM0",
                 "get_port_by_name ttyACM1", "get_port_usb_manufacturer ttyACM1", "open ttyACM1 3"},
                configurationFor("ttyACM1", 2),
                {"nonblocking_write ttyACM1 31", "blocking_read ttyACM1 164 timeout=200"}});
    QCOMPARE(rig.library->calls(), expected);
    QVERIFY(rig.connection().hasPort());
    QCOMPARE(rig.connectionNotifications, 1);
    QCOMPARE(rig.storeNotifications, 4);     // two per decoded reply, the rejected one included
    QCOMPARE(rig.library->liveRecords(), 2); // the kept port's record and configuration
}

void TestSerialPortProvider::rejectedReplyStaysInTheStore()
{
    Port port = devicePort("ttyACM0", DeviceSimulator::Behaviour::WrongTag);
    port.device->setImage(DeviceSimulator::image(777, 0x00, 5, {{1234, 1, 2, 3}}));
    Rig rig({port});

    QVERIFY(!rig.connect());
    QCOMPARE(rig.library->calls().back(), std::string("free_port ttyACM0"));
    QVERIFY(!rig.connection().hasPort());
    QCOMPARE(rig.connectionNotifications, 0);
    QCOMPARE(rig.store().settings()->serialNumber, 777);
    QCOMPARE(rig.store().alarms(), (AlarmList{{1234, 1, 2, 3}}));
}

void TestSerialPortProvider::replyLengths_data()
{
    QTest::addColumn<int>("imageLength");
    QTest::addColumn<bool>("handedToStore");
    QTest::newRow("no reply at all") << -8 << false;
    QTest::newRow("16 bytes: one short of a tag and header") << 8 << false;
    QTest::newRow("17 bytes: tag and header") << 9 << true;
    QTest::newRow("157 bytes: image and tag") << 149 << true;
    QTest::newRow("164 bytes: a 156-byte image") << 156 << true;
}

void TestSerialPortProvider::replyLengths()
{
    QFETCH(int, imageLength);
    QFETCH(bool, handedToStore);

    Port port = devicePort("ttyACM0");
    if (imageLength < 0) {
        port.device->behaviour = DeviceSimulator::Behaviour::Silent;
    } else {
        ByteString image = DeviceSimulator::defaultImage();
        image.resize(static_cast<std::size_t>(imageLength), 0xEE);
        port.device->setImage(image);
    }
    Rig rig({port});

    // A device that tags whatever it holds is accepted whenever the reply is long enough.
    QCOMPARE(rig.connect(), handedToStore);
    QCOMPARE(rig.registry->isMade<AlarmProvider>(), handedToStore);
    if (handedToStore) {
        QCOMPARE(int(rig.store().receivedMessage()->size()), imageLength);
    } else {
        const Calls tail(rig.library->calls().end() - 4, rig.library->calls().end());
        QCOMPARE(tail, (Calls{"blocking_read ttyACM0 164 timeout=200", "close ttyACM0",
                              "free_config config1", "free_port ttyACM0"}));
    }
}

void TestSerialPortProvider::laterConfigurationsReadNothing()
{
    Rig rig({devicePort("ttyACM0")});
    QVERIFY(rig.connect());
    rig.library->clearCalls();
    rig.connection().uploadAlarms(ByteString(157, 0));
    rig.connection().testAlarm(1, 2, 3);
    const Calls configuration =
        rig.library->callsNamed({"new_config", "get_config", "set_config_baudrate", "set_config",
                                 "set_config_bits", "set_config_stopbits"});
    QCOMPARE(configuration, concat({kLaterConfiguration, kLaterConfiguration}));
}

void TestSerialPortProvider::uploadWritesCommandThenMessage()
{
    Rig rig({devicePort("ttyACM0")});
    QVERIFY(rig.connect());
    rig.store().addAlarm(Alarm{4000, 7, 99, 3000});
    const ByteString message = rig.store().createMessageFromSettings();
    rig.library->clearCalls();

    rig.connection().uploadAlarms(message);
    QCOMPARE(rig.library->callsNamed({"blocking_write"}),
             (Calls{"blocking_write ttyACM0 33 timeout=2000",
                    "blocking_write ttyACM0 " + toHexString(message) + " timeout=2000"}));
    QCOMPARE(rig.log.str(), std::string("bytes written: 1\nbytes written: 157\n"));
    const auto &events = rig.library->port("ttyACM0").device->events();
    QCOMPARE(events.back().kind, DeviceSimulator::Event::Kind::Upload);
    QVERIFY(events.back().tagValid);
    QCOMPARE(events.back().data, message);

    // The device keeps what was uploaded: the next connection reads it back.
    rig.connection().disconnect();
    QVERIFY(rig.connect());
    QCOMPARE(rig.store().alarms().size(), std::size_t(4));
    QCOMPARE(rig.store().createMessageFromSettings(), message);
}

void TestSerialPortProvider::testAlarmWritesItsFourBytes_data()
{
    QTest::addColumn<qint64>("tone");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<qint64>("volume");
    QTest::addColumn<QString>("data");
    QTest::newRow("tone 3, 1500 ms, volume 200") << 3ll << 1500ll << 200ll << "0305DCC8";
    QTest::newRow("duration wider than 16 bits, tone 260")
        << 260ll << 0x12345ll << 255ll << "042345FF";
    QTest::newRow("20 s from a text that Save refuses") << 0ll << 20000ll << 0ll << "004E2000";
    QTest::newRow("negative duration: its low bits") << 1ll << -1ll << 256ll << "01FFFF00";
}

void TestSerialPortProvider::testAlarmWritesItsFourBytes()
{
    QFETCH(qint64, tone);
    QFETCH(qint64, duration);
    QFETCH(qint64, volume);
    QFETCH(QString, data);

    Rig rig({devicePort("ttyACM0")});
    QVERIFY(rig.connect());
    rig.library->clearCalls();
    rig.connection().testAlarm(tone, duration, volume);
    const QString hex = data;
    QCOMPARE(rig.library->callsNamed({"blocking_write"}),
             (Calls{"blocking_write ttyACM0 32 timeout=2000",
                    "blocking_write ttyACM0 " + hex.toStdString() + " timeout=2000"}));
    QCOMPARE(rig.log.str(), std::string("bytes written: 1\nbytes written: 4\n"));
    QCOMPARE(rig.library->port("ttyACM0").device->events().back().kind,
             DeviceSimulator::Event::Kind::TrialAlarm);
}

void TestSerialPortProvider::nothingIsSentWithoutAPort()
{
    Rig rig({devicePort("ttyACM0")});
    rig.connection().uploadAlarms(ByteString(157, 0));
    rig.connection().testAlarm(1, 1000, 100);
    QVERIFY(rig.library->calls().empty());
    QVERIFY(rig.log.str().empty());
}

void TestSerialPortProvider::handshakeErrorClosesThePort_data()
{
    QTest::addColumn<QString>("failingCall");
    QTest::addColumn<QString>("next"); // the call right after the failing one
    // Its result is not looked at: the configuration follows, and fails in its place.
    QTest::newRow("open") << "open"
                          << "new_config";
    QTest::newRow("new_config") << "new_config"
                                << "last_error_code";
    QTest::newRow("get_config") << "get_config"
                                << "last_error_code";
    QTest::newRow("set_config") << "set_config"
                                << "last_error_code";
    QTest::newRow("nonblocking_write") << "nonblocking_write"
                                       << "last_error_code";
    QTest::newRow("blocking_read") << "blocking_read"
                                   << "last_error_code";
}

void TestSerialPortProvider::handshakeErrorClosesThePort()
{
    QFETCH(QString, failingCall);
    QFETCH(QString, next);
    Rig rig({devicePort("ttyACM0"), devicePort("ttyACM1")});
    rig.library->failNext(failingCall.toStdString(), {-2, 16, "Device or resource busy"});

    try {
        rig.connect();
        QFAIL("no serial error");
    } catch (const SerialError &error) {
        QCOMPARE(std::string(error.what()), std::string("Device or resource busy"));
        QCOMPARE(error.code(), 16);
        QCOMPARE(error.portName(), std::string("ttyACM0"));
    }
    const Calls &calls = rig.library->calls();
    const auto failing = std::find_if(calls.begin(), calls.end(), [&](const std::string &call) {
        return call.rfind(failingCall.toStdString() + " ", 0) == 0 ||
               call == failingCall.toStdString();
    });
    QVERIFY(failing != calls.end() && failing + 1 != calls.end());
    QCOMPARE(QString::fromStdString(*(failing + 1)).section(' ', 0, 0), next);
    const auto failure = std::find(calls.begin(), calls.end(), "last_error_code");
    QVERIFY(calls.end() - failure >= 4);
    QCOMPARE(Calls(failure, failure + 4), (Calls{"last_error_code", "last_error_message",
                                                 "free_error_message", "close ttyACM0"}));
    QVERIFY(rig.library->callsNamed({"get_port_by_name"}).size() == 1); // ttyACM1 never tried
    QVERIFY(!rig.connection().hasPort());
    QCOMPARE(rig.library->liveRecords(), 0);
    QCOMPARE(rig.errors.str(), std::string("serial error: Device or resource busy (code 16)\n"));
}

void TestSerialPortProvider::errorDuringUploadKeepsThePort()
{
    Rig rig({devicePort("ttyACM0")});
    QVERIFY(rig.connect());
    rig.library->failNext("blocking_write", {-2, 5, "Input/output error"});
    QVERIFY_THROWS_EXCEPTION(SerialError, rig.connection().uploadAlarms(ByteString(157, 0)));
    QVERIFY(rig.connection().hasPort());
    QVERIFY(rig.log.str().empty()); // the failing write logs nothing
    QVERIFY(rig.library->callsNamed({"close"}).empty());

    rig.library->failNext("set_config", {-2, 5, "Input/output error"});
    QVERIFY_THROWS_EXCEPTION(SerialError, rig.connection().testAlarm(1, 2, 3));
    QVERIFY(rig.connection().hasPort());
}

void TestSerialPortProvider::errorCodeZeroLetsTheResultStand()
{
    Rig rig({devicePort("ttyACM0")});
    rig.library->failNext("set_config_bits", {-1, 0, ""});
    QVERIFY(rig.connect());
    rig.library->failNext("blocking_write", {-2, 0, ""});
    rig.connection().uploadAlarms(ByteString(157, 0));
    QCOMPARE(rig.log.str(), std::string("bytes written: -2\nbytes written: 157\n"));
    QVERIFY(rig.errors.str().empty());
}

void TestSerialPortProvider::sendReportSaysWhetherEveryByteWentOut_data()
{
    QTest::addColumn<bool>("upload");
    QTest::addColumn<int>("failingWrite"); // 0: none, 1: the command byte, 2: its data
    QTest::addColumn<int>("result");       // what that write returns, with error code 0
    QTest::addColumn<bool>("sent");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("given");
    QTest::newRow("upload, every byte") << true << 0 << 0 << true << 0 << 0;
    QTest::newRow("upload, 100 of 157 (time-out)") << true << 2 << 100 << false << 100 << 157;
    QTest::newRow("upload, 0 of the command byte") << true << 1 << 0 << false << 0 << 1;
    QTest::newRow("upload, failure without a code") << true << 2 << -1 << false << -1 << 157;
    QTest::newRow("trial alarm, every byte") << false << 0 << 0 << true << 0 << 0;
    QTest::newRow("trial alarm, 3 of 4") << false << 2 << 3 << false << 3 << 4;
}

// A short write is a failure, though no error is raised and both writes are still made.
void TestSerialPortProvider::sendReportSaysWhetherEveryByteWentOut()
{
    QFETCH(bool, upload);
    QFETCH(int, failingWrite);
    QFETCH(int, result);
    QFETCH(bool, sent);
    QFETCH(int, written);
    QFETCH(int, given);
    Rig rig({devicePort("ttyACM0")});
    QVERIFY(rig.connect());
    const auto send = [&] {
        return upload ? rig.connection().uploadAlarms(rig.store().createMessageFromSettings())
                      : rig.connection().testAlarm(1, 1000, 100);
    };
    if (failingWrite > 0)
        rig.library->failNext("blocking_write", {result, 0, "", failingWrite - 1});
    rig.library->clearCalls();
    const SendReport report = send();
    QCOMPARE(report.sent(), sent);
    QCOMPARE(report.outcome, sent ? SendReport::Outcome::Sent : SendReport::Outcome::CutShort);
    if (!sent) {
        QCOMPARE(report.written, written);
        QCOMPARE(report.given, std::size_t(given));
    }
    QCOMPARE(rig.library->callsNamed({"blocking_write"}).size(), std::size_t(2));
    QVERIFY(rig.errors.str().empty());

    rig.connection().disconnect();
    QCOMPARE(send().outcome, SendReport::Outcome::NotConnected);
}

// The user is told which port failed; a failed listing has none to name.
void TestSerialPortProvider::connectErrorNamesItsPort()
{
    Rig second({Port("ttyUSB0", std::string("other")), devicePort("ttyACM1")});
    second.library->failNext("get_port_by_name"); // on ttyUSB0, before anything is known of it
    try {
        second.connect();
        QFAIL("no serial error");
    } catch (const SerialError &error) {
        QCOMPARE(error.portName(), std::string("ttyUSB0"));
    }
    Rig reading({Port("ttyUSB0", std::string("other")), devicePort("ttyACM1")});
    reading.library->failNext("blocking_read", {-2, 13, "Permission denied"});
    try {
        reading.connect();
        QFAIL("no serial error");
    } catch (const SerialError &error) {
        QCOMPARE(error.portName(), std::string("ttyACM1"));
        QCOMPARE(error.code(), 13);
    }
    Rig listing({devicePort("ttyACM0")});
    listing.library->failNext("list_ports", {-2, 12, "Cannot allocate memory"});
    try {
        listing.connect();
        QFAIL("no serial error");
    } catch (const SerialError &error) {
        QCOMPARE(error.portName(), std::string());
    }
}

void TestSerialPortProvider::failedListingAndFailedReadWithoutCode()
{
    Rig listing({devicePort("ttyACM0")});
    listing.library->failNext("list_ports", {-2, 0, ""});
    QVERIFY(!listing.connect());
    QCOMPARE(listing.library->calls(), (Calls{"list_ports", "last_error_code"}));

    Rig reading({devicePort("ttyACM0")});
    reading.library->failNext("blocking_read", {-2, 0, ""});
    QVERIFY_THROWS_EXCEPTION(SerialError, reading.connect());
    QVERIFY(!reading.connection().hasPort());
    QCOMPARE(reading.library->liveRecords(), 0);
}

void TestSerialPortProvider::aNewPortReplacesTheHeldOne()
{
    Rig rig({devicePort("ttyACM0")});
    QVERIFY(rig.connect());
    rig.library->clearCalls();
    QVERIFY(rig.connect());
    const Calls closes = rig.library->callsNamed({"close", "free_port", "free_config"});
    QCOMPARE(closes, (Calls{"close ttyACM0", "free_config config1", "free_port ttyACM0"}));
    QCOMPARE(rig.library->liveRecords(), 2);
}

void TestSerialPortProvider::disconnectAlwaysNotifiesAndReleasesRecords()
{
    Rig rig({devicePort("ttyACM0")});
    rig.connection().disconnect();
    QCOMPARE(rig.connectionNotifications, 1);
    QVERIFY(rig.library->calls().empty());

    QVERIFY(rig.connect());
    rig.library->clearCalls();
    rig.registry->disposeAll();
    QCOMPARE(rig.library->calls(),
             (Calls{"close ttyACM0", "free_config config1", "free_port ttyACM0"}));
    QCOMPARE(rig.connectionNotifications, 3);
    QCOMPARE(rig.connection().listenerCount(), std::size_t(0));
    QCOMPARE(rig.library->liveRecords(), 0);
}

QTEST_GUILESS_MAIN(TestSerialPortProvider)
#include "tst_serialportprovider.moc"
