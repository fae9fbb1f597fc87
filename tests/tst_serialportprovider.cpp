/*
 * Drives SerialPortProvider against a ScriptedSerialLibrary whose ports hold DeviceSimulator
 * altimeters, and checks the exact sequence of library calls, log lines, notifications and store
 * contents for each step. Each test builds a Rig: the rig owns the scripted library, the captured
 * log and error streams, and a ModelRegistry made over them. Through the rig a test reaches the
 * connection and the alarm store. A test scripts the ports (plugging, unplugging, failing the next
 * call, silent or late replies, hooks run during writes), then calls connect, watch, reconnect,
 * upload, testAlarm or disconnect in that order and compares the recorded calls. The `_data` slots
 * feed rows to the Qt test of the same name.
 */
#include "demo/deviceSimulator.h"
#include "demo/scriptedSerialLibrary.h"
#include "providers/alarmProvider/alarmProvider.h"
#include "providers/models.h"
#include "providers/serialPortProvider/serialPortProvider.h"

#include <QtTest>

#include <fcntl.h>
#include <sstream>

using Calls = std::vector<std::string>;
using Port = ScriptedSerialLibrary::Port;

namespace {

// Builds a plugged-in port whose USB manufacturer is exactly the string the provider accepts, so
// the handshake reaches the device; the behaviour picks how its simulator replies.
Port devicePort(const std::string &name,
                DeviceSimulator::Behaviour behaviour = DeviceSimulator::Behaviour::Normal)
{
    // The manufacturer is wrapped in an optional; manufacturerMustMatchExactly builds ports with
    // std::nullopt to model a port reporting none at all.
    Port port{name, std::string("KYR7")};
    port.device->behaviour = behaviour;
    return port;
}

// The registry, the scripted seam and a connection over it, with the log lines captured.
struct Rig
{
    // Shared so that a second registry can be made over the same ports, as
    // aSecondConnectionFindsThePortBusy does.
    std::shared_ptr<ScriptedSerialLibrary> library;
    // The log and error streams are declared before the registry, so they are built before
    // makeModels gets them and destroyed after it.
    std::ostringstream log;
    std::ostringstream errors;
    // Declared last, so it is destroyed first, while the library and the streams it writes to are
    // still alive.
    std::unique_ptr<ModelRegistry> registry;
    // Counts every notification of the connection since construction; a successful connect adds
    // one, a disconnect or vanish one more.
    int connectionNotifications = 0;
    // Stays zero until watchStore is called, so a test counts only the store changes after that
    // point.
    int storeNotifications = 0;

    // The ports are moved into the library; an empty vector gives a machine with no serial ports
    // at all.
    explicit Rig(std::vector<Port> ports)
        : library(std::make_shared<ScriptedSerialLibrary>(std::move(ports)))
        , registry(makeModels(library, log, errors))
    {
        // Registered here rather than per test, so connect, disconnect and dispose notifications
        // are all counted.
        connection().addListener([this] { ++connectionNotifications; });
    }

    // Both lookups go through the registry; the store may not be made until a reply is decoded, so
    // tests check isMade before calling store() where that matters.
    SerialPortProvider &connection() { return registry->lookup<SerialPortProvider>(); }
    AlarmProvider &store() { return registry->lookup<AlarmProvider>(); }
    // Connect searches the listed ports and returns whether one was kept.
    bool connect() { return connection().connectToDevice(*registry); }
    // The error of the one port Connect tried and failed on.
    SerialError onlyError()
    {
        // The attempts list holds one entry per port tried in the last search, in the order tried.
        const std::vector<PortAttempt> &attempts = connection().attempts();
        // A port rejected without an error, for example by its manufacturer, still counts as an
        // attempt, so this check fails when any other port was tried.
        if (attempts.size() != 1 || !attempts.front().error)
            throw std::logic_error("not one port that failed with an error");
        return *attempts.front().error;
    }
    // Call this just before the step under test, so the store changes made by the earlier connect
    // are not counted.
    void watchStore()
    {
        store().addListener([this] { ++storeNotifications; });
    }
};

// Configuring an open port again: the first connect's config1 record is reused, with no new_config
// and no get_config. The port is set twice, once after the baud rate and once after the remaining
// fields.
const Calls kLaterConfiguration{"set_config_baudrate config1 57600", "set_config ttyACM0 config1",
                                "set_config_bits config1 8", "set_config_stopbits config1 1",
                                "set_config_xon_xoff config1 0",
                                "set_config ttyACM0 config1"};

// Joins the call lists in the order given, so an expected trace can be written as its handshake,
// configuration and read parts.
Calls concat(std::initializer_list<Calls> parts)
{
    Calls all;
    for (const Calls &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The configuration made during a handshake: a new record is read from the port, then set as in
// kLaterConfiguration.
Calls configurationFor(const std::string &port, int config)
{
    // Records are numbered in the order the library makes them: the first port tried gets config1,
    // and configurationFor("ttyACM1", 2) describes the second port's record in
    // wrongTagThenRightTag.
    const std::string record = "config" + std::to_string(config);
    return {"new_config",
            "get_config " + port + " " + record,
            "set_config_baudrate " + record + " 57600",
            "set_config " + port + " " + record,
            "set_config_bits " + record + " 8",
            "set_config_stopbits " + record + " 1",
            "set_config_xon_xoff " + record + " 0",
            "set_config " + port + " " + record};
}

} // namespace

// Each private slot is one Qt test. A slot with a `_data` twin runs once per row that the twin
// adds.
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
    void watchingListsAndNoticesAVanish();
    void watchingDoesNothingBeforeAConnection();
    void theAltimeterComesBack_data();
    void theAltimeterComesBack();
    void anotherAltimeterWaitsForTheUser();
    void aPortListedAllAlongIsTriedOnlyByReconnect();
    void noListingDuringAWrite();
    void aFailedWriteOnAGonePortGoesAway();
    void uploadReadsTheSettingsBack_data();
    void uploadReadsTheSettingsBack();
    void aSecondConnectionFindsThePortBusy();
    void aPortThatDidNotAnswerIsTriedAgain();
    void aLateReplyIsNeverTakenForTheNext();
    void thePortIsNotHandedToChildPrograms();
    void uploadCarriesTheHeldAltimetersOwnFields();
    void nothingIsWrittenToAnAltimeterNotYetChosen();
    void anAnswerCountsOnlyInTheStateItWasAskedIn();
    void aReturnWithNothingUnsentIsARefresh();
    void theReadBackComparesSettingsNotBytes_data();
    void theReadBackComparesSettingsNotBytes();
};

// With nothing listed, the search only lists and frees the list, reports no connection and never
// makes the store.
void TestSerialPortProvider::noPortsAnswersNoAtOnce()
{
    Rig rig({});
    QVERIFY(!rig.connect());
    QCOMPARE(rig.library->calls(), (Calls{"list_ports", "free_port_list"}));
    QCOMPARE(rig.connectionNotifications, 0);
    QVERIFY(!rig.registry->isMade<AlarmProvider>());
}

// The first four rows give a manufacturer that differs from the accepted one by case, a trailing
// blank, a truncation or emptiness; the last gives none.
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
    // Starts with no manufacturer; only rows with hasManufacturer set one.
    Port port{"ttyUSB3", std::nullopt};
    if (hasManufacturer)
        port.manufacturer = manufacturer.toStdString();
    Rig rig({port});

    // The port is looked up and its manufacturer read, but it is never opened, nothing reaches the
    // device, and its record is freed.
    QVERIFY(!rig.connect());
    QCOMPARE(
        rig.library->calls(),
        (Calls{"list_ports", "get_port_name ttyUSB3", "free_port_list", "get_port_by_name ttyUSB3",
               "get_port_usb_manufacturer ttyUSB3", "free_port ttyUSB3"}));
    QVERIFY(rig.library->port("ttyUSB3").device->received().empty());
    QCOMPARE(rig.library->liveRecords(), 0);
}

// The first port replies with a bad tag, so it is closed and freed; the search then takes the
// second port.
void TestSerialPortProvider::wrongTagThenRightTag()
{
    // ttyACM0 answers with a bad tag and ttyACM1 answers normally, so the search gets as far as
    // the second port.
    Rig rig({devicePort("ttyACM0", DeviceSimulator::Behaviour::WrongTag), devicePort("ttyACM1")});
    rig.watchStore();

    QVERIFY(rig.connect());
    // The trace shows that a port is opened, locked, configured, flushed, sent the command byte 31
    // without waiting, and read once for up to 164 bytes within 200 ms. A failed port releases its
    // handle, configuration and record before the next port is looked up.
    const Calls expected =
        concat({{"list_ports", "get_port_name ttyACM0", "get_port_name ttyACM1", "free_port_list",
                 "get_port_by_name ttyACM0", "get_port_usb_manufacturer ttyACM0", "open ttyACM0 3",
                 "get_port_handle ttyACM0"},
                configurationFor("ttyACM0", 1),
                {"flush ttyACM0 1", "nonblocking_write ttyACM0 31",
                 "blocking_read ttyACM0 164 timeout=200", "close ttyACM0", "free_config config1",
                 "free_port ttyACM0", "get_port_by_name ttyACM1",
                 "get_port_usb_manufacturer ttyACM1", "open ttyACM1 3", "get_port_handle ttyACM1"},
                configurationFor("ttyACM1", 2),
                {"flush ttyACM1 1", "nonblocking_write ttyACM1 31",
                 "blocking_read ttyACM1 164 timeout=200"}});
    QCOMPARE(rig.library->calls(), expected);
    QVERIFY(rig.connection().hasPort());
    QCOMPARE(rig.connectionNotifications, 1);
    QCOMPARE(rig.storeNotifications, 4);     // two per decoded reply, the rejected one included
    QCOMPARE(rig.library->liveRecords(), 2); // the kept port's record and configuration
}

// A reply with a bad tag is still decoded into the store before it is rejected, so the store shows
// what the device sent while no port is held.
void TestSerialPortProvider::rejectedReplyStaysInTheStore()
{
    Port port = devicePort("ttyACM0", DeviceSimulator::Behaviour::WrongTag);
    // The image gives serial number 777, no flag bits, a jump count of 5 and one alarm; the store
    // checks below read these values back.
    port.device->setImage(DeviceSimulator::image(777, 0x00, 5, {{1234, 1, 2, 3}}));
    Rig rig({port});

    QVERIFY(!rig.connect());
    QCOMPARE(rig.library->calls().back(), std::string("free_port ttyACM0"));
    QVERIFY(!rig.connection().hasPort());
    QCOMPARE(rig.connectionNotifications, 0);
    QCOMPARE(rig.store().settings()->serialNumber, 777);
    QCOMPARE(rig.store().alarms(), (AlarmList{{1234, 1, 2, 3}}));
}

// Each length is the image length. The reply adds 8 tag bytes and a header is 9 bytes: 8 bytes
// gives a 16-byte reply, one short of the 17 needed for header and tag, and 156 gives 164 bytes,
// the most one read asks for.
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
    // A negative length stands for no reply at all, so the device is made silent instead of given
    // an image.
    if (imageLength < 0) {
        port.device->behaviour = DeviceSimulator::Behaviour::Silent;
    } else {
        ByteString image = DeviceSimulator::defaultImage();
        // Shortening or padding the default image with 0xEE bytes changes only the length; the
        // simulator still tags it correctly.
        image.resize(static_cast<std::size_t>(imageLength), 0xEE);
        port.device->setImage(image);
    }
    Rig rig({port});

    // A device that tags whatever it holds is accepted whenever the reply is long enough.
    QCOMPARE(rig.connect(), handedToStore);
    QCOMPARE(rig.registry->isMade<AlarmProvider>(), handedToStore);
    if (handedToStore) {
        // The store keeps the image without its tag, so its size equals the image length, e.g. 149
        // for a 157-byte reply.
        QCOMPARE(int(rig.store().receivedMessage()->size()), imageLength);
    } else {
        // A refused reply ends the trace with the read, then the close and the two frees of the
        // failed handshake.
        const Calls tail(rig.library->calls().end() - 4, rig.library->calls().end());
        QCOMPARE(tail, (Calls{"blocking_read ttyACM0 164 timeout=200", "close ttyACM0",
                              "free_config config1", "free_port ttyACM0"}));
    }
}

// After the handshake, each upload and trial alarm reconfigures the port from the kept config1
// record without reading the port's configuration again.
void TestSerialPortProvider::laterConfigurationsReadNothing()
{
    Rig rig({devicePort("ttyACM0")});
    QVERIFY(rig.connect());
    rig.library->clearCalls();
    // Here the reply to the upload's read-back is not checked; only the configuration calls are
    // collected.
    rig.connection().uploadAlarms(ByteString(157, 0));
    rig.connection().testAlarm(1, 2, 3);
    const Calls configuration =
        rig.library->callsNamed({"new_config", "get_config", "set_config_baudrate", "set_config",
                                 "set_config_bits", "set_config_stopbits",
                                 "set_config_xon_xoff"});
    QCOMPARE(configuration, concat({kLaterConfiguration, kLaterConfiguration}));
}

// An upload writes the command byte 33, then the whole message, each as a blocking write with a
// 2000 ms timeout, and logs the count of each write.
void TestSerialPortProvider::uploadWritesCommandThenMessage()
{
    Rig rig({devicePort("ttyACM0")});
    QVERIFY(rig.connect());
    // Adding an alarm makes the message differ from the device's image, so reading it back after
    // reconnecting shows that the upload was kept.
    rig.store().addAlarm(Alarm{4000, 7, 99, 3000});
    const ByteString message = rig.store().createMessageFromSettings();
    rig.library->clearCalls();

    rig.connection().uploadAlarms(message);
    QCOMPARE(rig.library->callsNamed({"blocking_write"}),
             (Calls{"blocking_write ttyACM0 33 timeout=2000",
                    "blocking_write ttyACM0 " + toHexString(message) + " timeout=2000"}));
    QCOMPARE(rig.log.str(), std::string("bytes written: 1\nbytes written: 157\n"));
    // Then the read-back asks for the settings.
    const auto &events = rig.library->port("ttyACM0").device->events();
    // The read-back asks for the settings after the upload, so the last event is the read and the
    // upload is the one before it.
    QCOMPARE(events.back().kind, DeviceSimulator::Event::Kind::ReadSettings);
    const auto &upload = events[events.size() - 2];
    QCOMPARE(upload.kind, DeviceSimulator::Event::Kind::Upload);
    QVERIFY(upload.tagValid);
    QCOMPARE(upload.data, message);

    // The device keeps what was uploaded: the next connection reads it back.
    rig.connection().disconnect();
    QVERIFY(rig.connect());
    QCOMPARE(rig.store().alarms().size(), std::size_t(4));
    QCOMPARE(rig.store().createMessageFromSettings(), message);
}

// The four data bytes are tone, duration high and low, and volume, each cut to its low bits. For
// example tone 3, 1500 ms (0x05DC) and volume 200 (0xC8) give 0305DCC8, and 0x12345 keeps 0x2345.
void TestSerialPortProvider::testAlarmWritesItsFourBytes_data()
{
    QTest::addColumn<qint64>("tone");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<qint64>("volume");
    QTest::addColumn<QString>("data");
    QTest::newRow("tone 3, 1500 ms, volume 200") << 3ll << 1500ll << 200ll << "0305DCC8";
    // Tone 260 is 0x104, whose low byte is 04; volume 255 is FF.
    QTest::newRow("duration wider than 16 bits, tone 260")
        << 260ll << 0x12345ll << 255ll << "042345FF";
    // 20000 ms is 0x4E20, which still fits in the two duration bytes.
    QTest::newRow("20 s from a text that Save refuses") << 0ll << 20000ll << 0ll << "004E2000";
    // A duration of -1 becomes FFFF, and volume 256 keeps only its low byte, 00.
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

// Before any connect neither send touches the library or writes a log line.
void TestSerialPortProvider::nothingIsSentWithoutAPort()
{
    Rig rig({devicePort("ttyACM0")});
    rig.connection().uploadAlarms(ByteString(157, 0));
    rig.connection().testAlarm(1, 1000, 100);
    QVERIFY(rig.library->calls().empty());
    QVERIFY(rig.log.str().empty());
}

// Each row fails one handshake call on the first port; next is the call that must follow it, which
// shows the failure was noticed at once.
void TestSerialPortProvider::handshakeErrorClosesThePort_data()
{
    QTest::addColumn<QString>("failingCall");
    QTest::addColumn<QString>("next"); // the call right after the failing one
    // Its result is not looked at: the lock finds no descriptor to lock, the configuration
    // follows and fails in its place.
    QTest::newRow("open") << "open"
                          << "get_port_handle";
    QTest::newRow("get_port_handle") << "get_port_handle"
                                     << "last_error_code";
    QTest::newRow("new_config") << "new_config"
                                << "last_error_code";
    QTest::newRow("get_config") << "get_config"
                                << "last_error_code";
    QTest::newRow("set_config") << "set_config"
                                << "last_error_code";
    QTest::newRow("flush") << "flush"
                           << "last_error_code";
    QTest::newRow("nonblocking_write") << "nonblocking_write"
                                       << "last_error_code";
    QTest::newRow("blocking_read") << "blocking_read"
                                   << "last_error_code";
}

// The failure is scripted as a result of -2, errno 16 and its message.
void TestSerialPortProvider::handshakeErrorClosesThePort()
{
    QFETCH(QString, failingCall);
    QFETCH(QString, next);
    Rig rig({devicePort("ttyACM0"), devicePort("ttyACM1")});
    rig.library->failNext(failingCall.toStdString(), {-2, 16, "Device or resource busy"});

    // The search goes on: the altimeter on the next port is taken, the failed one named.
    QVERIFY(rig.connect());
    // The second port is held even though the first failed, and the failure is kept as the single
    // attempt with an error.
    QCOMPARE(rig.connection().state().portName(), std::string("ttyACM1"));
    const SerialError error = rig.onlyError();
    QCOMPARE(std::string(error.what()), std::string("Device or resource busy"));
    QCOMPARE(error.code(), 16);
    QCOMPARE(error.portName(), std::string("ttyACM0"));
    // The error stream gets one line with the message and the code.
    QCOMPARE(rig.errors.str(), std::string("serial error: Device or resource busy (code 16)\n"));
    QVERIFY(!rig.library->isOpen("ttyACM0"));
    const Calls &calls = rig.library->calls();
    // The failing call is matched by its name alone or by its name followed by a blank, so that
    // "set_config" does not match "set_config_bits".
    const auto failing = std::find_if(calls.begin(), calls.end(), [&](const std::string &call) {
        return call.rfind(failingCall.toStdString() + " ", 0) == 0 ||
               call == failingCall.toStdString();
    });
    QVERIFY(failing != calls.end() && failing + 1 != calls.end());
    QCOMPARE(QString::fromStdString(*(failing + 1)).section(' ', 0, 0), next);
    // A failure is read as code, then message, then the message is freed and the port closed, in
    // that order.
    const auto failure = std::find(calls.begin(), calls.end(), "last_error_code");
    QVERIFY(calls.end() - failure >= 4);
    QCOMPARE(Calls(failure, failure + 4), (Calls{"last_error_code", "last_error_message",
                                                 "free_error_message", "close ttyACM0"}));
    QCOMPARE(rig.library->callsNamed({"get_port_by_name"}),
             (Calls{"get_port_by_name ttyACM0", "get_port_by_name ttyACM1"}));
    QCOMPARE(rig.library->liveRecords(), 2); // the held port's record and configuration
}

// A failure after connecting throws to the caller but keeps the port, unlike a handshake failure.
void TestSerialPortProvider::errorDuringUploadKeepsThePort()
{
    Rig rig({devicePort("ttyACM0")});
    QVERIFY(rig.connect());
    rig.library->failNext("blocking_write", {-2, 5, "Input/output error"});
    QVERIFY_THROWS_EXCEPTION(SerialError, rig.connection().uploadAlarms(ByteString(157, 0)));
    QVERIFY(rig.connection().hasPort());
    // The log line comes after a write succeeds, so a throwing write adds none.
    QVERIFY(rig.log.str().empty()); // the failing write logs nothing
    QVERIFY(rig.library->callsNamed({"close"}).empty());

    // Reconfiguring before the trial alarm fails too, and the exception leaves the port held.
    rig.library->failNext("set_config", {-2, 5, "Input/output error"});
    QVERIFY_THROWS_EXCEPTION(SerialError, rig.connection().testAlarm(1, 2, 3));
    QVERIFY(rig.connection().hasPort());
}

// A negative result with error code 0 is not raised as an error: the configuration goes on, and
// connect still succeeds.
void TestSerialPortProvider::errorCodeZeroLetsTheResultStand()
{
    Rig rig({devicePort("ttyACM0")});
    rig.library->failNext("set_config_bits", {-1, 0, ""});
    QVERIFY(rig.connect());
    // The command write returns -2 with code 0, which is logged as its result instead of raising
    // an error.
    rig.library->failNext("blocking_write", {-2, 0, ""});
    rig.connection().uploadAlarms(ByteString(157, 0));
    // The command byte did not go out: its data is not written after it.
    QCOMPARE(rig.log.str(), std::string("bytes written: -2\n"));
    QVERIFY(rig.errors.str().empty());
}

// Each row fails at most one of the two blocking writes with the given result and code 0, and
// states what the report must show.
void TestSerialPortProvider::sendReportSaysWhetherEveryByteWentOut_data()
{
    QTest::addColumn<bool>("upload");
    QTest::addColumn<int>("failingWrite"); // 0: none, 1: the command byte, 2: its data
    QTest::addColumn<int>("result");       // what that write returns, with error code 0
    QTest::addColumn<bool>("sent");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("writes"); // blocking writes made: a cut-short command has no data
    QTest::newRow("upload, every byte") << true << 0 << 0 << true << 0 << 0 << 2;
    // A time-out after 100 of the 157 bytes is a short write: written is 100, given is 157, and
    // both writes were made.
    QTest::newRow("upload, 100 of 157 (time-out)") << true << 2 << 100 << false << 100 << 157 << 2;
    // A command byte that did not go out withholds the data, so only one blocking write is made.
    QTest::newRow("upload, 0 of the command byte") << true << 1 << 0 << false << 0 << 1 << 1;
    QTest::newRow("upload, command byte fails without a code")
        << true << 1 << -1 << false << -1 << 1 << 1;
    QTest::newRow("upload, failure without a code") << true << 2 << -1 << false << -1 << 157 << 2;
    QTest::newRow("trial alarm, every byte") << false << 0 << 0 << true << 0 << 0 << 2;
    QTest::newRow("trial alarm, 0 of the command byte") << false << 1 << 0 << false << 0 << 1 << 1;
    QTest::newRow("trial alarm, 3 of 4") << false << 2 << 3 << false << 3 << 4 << 2;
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
    QFETCH(int, writes);
    Rig rig({devicePort("ttyACM0")});
    QVERIFY(rig.connect());
    const auto send = [&] {
        return upload ? rig.connection().uploadAlarms(rig.store().createMessageFromSettings())
                      : rig.connection().testAlarm(1, 1000, 100);
    };
    // The fourth field is how many matching calls pass first: 0 fails the command byte and 1 fails
    // its data write.
    if (failingWrite > 0)
        rig.library->failNext("blocking_write", {result, 0, "", failingWrite - 1});
    // The calls are cleared after connect, so the counts below cover only this send.
    rig.library->clearCalls();
    const SendReport report = send();
    QCOMPARE(report.sent(), sent);
    QCOMPARE(report.outcome, sent ? SendReport::Outcome::Sent : SendReport::Outcome::CutShort);
    if (!sent) {
        QCOMPARE(report.written, written);
        QCOMPARE(report.given, std::size_t(given));
        QCOMPARE(report.dataWithheld, writes == 1);
        QVERIFY(!report.readBack); // nothing to check when not all went out
    }
    QCOMPARE(rig.library->callsNamed({"blocking_write"}).size(), std::size_t(writes));
    // Only a complete upload reads the settings back; trial alarms and short writes never read.
    QCOMPARE(rig.library->callsNamed({"blocking_read"}).size(), std::size_t(upload && sent));
    QVERIFY(rig.errors.str().empty());

    // Once disconnected, either send reports NotConnected without touching the port.
    rig.connection().disconnect();
    QCOMPARE(send().outcome, SendReport::Outcome::NotConnected);
}

// The user is told which port failed; a failed listing has none to name.
void TestSerialPortProvider::connectErrorNamesItsPort()
{
    // ttyUSB0 has another manufacturer, but the failure of its lookup happens before that is read,
    // so it is still recorded, with the port's name.
    Rig second({Port("ttyUSB0", std::string("other")), devicePort("ttyACM1")});
    second.library->failNext("get_port_by_name"); // on ttyUSB0, before anything is known of it
    QVERIFY(second.connect());
    QCOMPARE(second.onlyError().portName(), std::string("ttyUSB0"));
    // This time ttyUSB0 is rejected without an error, and the read on ttyACM1 fails with errno 13,
    // so connect fails and that port is named.
    Rig reading({Port("ttyUSB0", std::string("other")), devicePort("ttyACM1")});
    reading.library->failNext("blocking_read", {-2, 13, "Permission denied"});
    QVERIFY(!reading.connect());
    QCOMPARE(reading.onlyError().portName(), std::string("ttyACM1"));
    QCOMPARE(reading.onlyError().code(), 13);
    Rig listing({devicePort("ttyACM0")});
    // A listing failure with a non-zero code is thrown out of connect, with no port name.
    listing.library->failNext("list_ports", {-2, 12, "Cannot allocate memory"});
    try {
        listing.connect();
        QFAIL("no serial error");
    } catch (const SerialError &error) {
        QCOMPARE(error.portName(), std::string());
    }
}

// With error code 0, a failed listing ends the search quietly, and a failed read still fails the
// handshake and frees everything.
void TestSerialPortProvider::failedListingAndFailedReadWithoutCode()
{
    Rig listing({devicePort("ttyACM0")});
    listing.library->failNext("list_ports", {-2, 0, ""});
    QVERIFY(!listing.connect());
    // With code 0, no message is fetched after the code.
    QCOMPARE(listing.library->calls(), (Calls{"list_ports", "last_error_code"}));

    Rig reading({devicePort("ttyACM0")});
    reading.library->failNext("blocking_read", {-2, 0, ""});
    QVERIFY(!reading.connect());
    QCOMPARE(reading.onlyError().code(), 0);
    QVERIFY(!reading.connection().hasPort());
    QCOMPARE(reading.library->liveRecords(), 0);
}

// Connecting while a port is held releases the held handle, configuration and record before the
// new ones are kept, so two live records remain.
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

// Disconnect notifies even with no port; disposeAll releases a held port, notifies again and
// removes the listeners.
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
    // The three notifications come from the disconnect, the connect and the release made by
    // disposeAll.
    QCOMPARE(rig.connectionNotifications, 3);
    QCOMPARE(rig.connection().listenerCount(), std::size_t(0));
    QCOMPARE(rig.library->liveRecords(), 0);
}

// While the port is held a look is one listing, and opens nothing; a port no longer listed is
// closed, its records freed, and the connection is away: sends do nothing and say so.
void TestSerialPortProvider::watchingListsAndNoticesAVanish()
{
    // While the port is held, a look costs one listing and opens nothing; a look that no longer
    // finds the port releases it and marks the connection away.
    Rig rig({devicePort("ttyACM0")});
    QVERIFY(rig.connect());
    rig.library->clearCalls();
    QCOMPARE(rig.connection().watch(*rig.registry).change, WatchReport::Change::None);
    QCOMPARE(rig.library->calls(),
             (Calls{"list_ports", "get_port_name ttyACM0", "free_port_list"}));

    rig.library->unplug("ttyACM0");
    rig.library->clearCalls();
    const WatchReport report = rig.connection().watch(*rig.registry);
    QCOMPARE(report.change, WatchReport::Change::Vanished);
    QCOMPARE(report.portName, std::string("ttyACM0"));
    // The listing is freed before the held port is closed and its records are freed.
    QCOMPARE(rig.library->calls(), (Calls{"list_ports", "free_port_list", "close ttyACM0",
                                          "free_config config1", "free_port ttyACM0"}));
    QVERIFY(rig.connection().isAway());
    QVERIFY(!rig.connection().hasPort());
    QCOMPARE(rig.connectionNotifications, 2);
    QCOMPARE(rig.library->liveRecords(), 0);

    rig.library->clearCalls();
    // A send while away reports Away, and neither writes nor logs.
    QCOMPARE(rig.connection().uploadAlarms(ByteString(157, 0)).outcome, SendReport::Outcome::Away);
    QCOMPARE(rig.connection().testAlarm(1, 2, 3).outcome, SendReport::Outcome::Away);
    QVERIFY(rig.library->calls().empty());
    QVERIFY(rig.log.str().empty());
}

// Before any connect, watch and reconnect make no library calls.
void TestSerialPortProvider::watchingDoesNothingBeforeAConnection()
{
    Rig rig({devicePort("ttyACM0")});
    QCOMPARE(rig.connection().watch(*rig.registry).change, WatchReport::Change::None);
    QCOMPARE(rig.connection().reconnect(*rig.registry).change, WatchReport::Change::None);
    QVERIFY(rig.library->calls().empty());
}

// newName empty means the port comes back under its old name; lookBetween adds a look that finds
// nothing.
void TestSerialPortProvider::theAltimeterComesBack_data()
{
    QTest::addColumn<QString>("newName");
    QTest::addColumn<bool>("lookBetween"); // a look finds it gone before it comes back
    QTest::newRow("under the same name") << "" << true;
    QTest::newRow("under another name") << "ttyACM1" << true;
    // The usual replug on Linux: once the vanished port is closed, the kernel gives its name
    // again, by the very next look.
    QTest::newRow("under the same name, at the next look") << "" << false;
    QTest::newRow("under another name, at the next look") << "ttyACM1" << false;
}

// Back with its jump count grown: the device's fields come fresh, the edits stay unsent, and
// the next upload goes to the port it came back on.
void TestSerialPortProvider::theAltimeterComesBack()
{
    // The window toggles the units and adds an alarm before the port is unplugged, so the store
    // has unsent edits when the device returns.
    QFETCH(QString, newName);
    QFETCH(bool, lookBetween);
    Rig rig({devicePort("ttyACM0")});
    QVERIFY(rig.connect());
    rig.store().toggleUnits();
    rig.store().addAlarm(Alarm{3500, 4, 90, 2000});
    const ByteString edited = rig.store().createMessageFromSettings();
    rig.library->unplug("ttyACM0");
    QCOMPARE(rig.connection().watch(*rig.registry).change, WatchReport::Change::Vanished);
    if (lookBetween)
        QCOMPARE(rig.connection().watch(*rig.registry).change, WatchReport::Change::None);

    const std::string name = newName.isEmpty() ? "ttyACM0" : newName.toStdString();
    auto device = rig.library->port("ttyACM0").device;
    // The device returns with the held serial number, the metric bit set and a jump count of 400.
    device->setImage(DeviceSimulator::image(0x1234, SettingsImage::kMetricUnitsBit, 400, {}));
    rig.library->plug("ttyACM0", newName.toStdString());
    rig.watchStore();
    const WatchReport report = rig.connection().watch(*rig.registry);
    QCOMPARE(report.change, WatchReport::Change::Returned);
    QCOMPARE(report.portName, name);
    QVERIFY(rig.connection().hasPort() && !rig.connection().isAway());
    // The return changes the store once.
    QCOMPARE(rig.storeNotifications, 1);
    // The jump count comes from the device, while metricUnits stays as the window set it, even
    // though the returned image has the metric bit, and the added alarm is kept.
    QCOMPARE(rig.store().settings()->jumpCount, 400);
    QVERIFY(!rig.store().settings()->metricUnits);
    QCOMPARE(rig.store().alarms().size(), std::size_t(4));
    QVERIFY(rig.store().hasUnsentChanges());

    rig.library->clearCalls();
    const ByteString message = rig.store().createMessageFromSettings();
    // Bytes 9 up to the 8-byte tag hold the switches and alarms, so this compares the window's
    // part of the two messages.
    QCOMPARE(ByteString(message.begin() + 9, message.end() - 8),
             ByteString(edited.begin() + 9, edited.end() - 8)); // the same alarms
    const SendReport sent = rig.connection().uploadAlarms(message);
    QVERIFY(sent.sent());
    QCOMPARE(sent.readBack->outcome, ReadBack::Outcome::Equal);
    // The upload goes to the name the port came back under.
    QCOMPARE(rig.library->callsNamed({"blocking_write"}).front(),
             "blocking_write " + name + " 33 timeout=2000");
}

// Another serial number: the port is held, the store is not touched until the user chooses.
void TestSerialPortProvider::anotherAltimeterWaitsForTheUser()
{
    // The second altimeter starts unplugged, so connect takes ttyACM0 without trying it.
    Port other = devicePort("ttyACM1");
    other.device->setImage(DeviceSimulator::image(2718, 0x00, 12, {{500, 1, 1, 1000}}));
    other.plugged = false;
    Rig rig({devicePort("ttyACM0"), other});
    QVERIFY(rig.connect());
    rig.store().addAlarm(Alarm{3500, 4, 90, 2000});
    rig.library->unplug("ttyACM0");
    QCOMPARE(rig.connection().watch(*rig.registry).change, WatchReport::Change::Vanished);

    rig.library->plug("ttyACM1");
    rig.watchStore();
    const WatchReport report = rig.connection().watch(*rig.registry);
    QCOMPARE(report.change, WatchReport::Change::ReturnedOther);
    QCOMPARE(report.portName, std::string("ttyACM1"));
    // The report carries the other altimeter's image for the user to decide on, while the store
    // still holds the first altimeter (0x1234) and its four alarms.
    QCOMPARE(report.image, DeviceSimulator::image(2718, 0x00, 12, {{500, 1, 1, 1000}}));
    QVERIFY(rig.connection().hasPort());
    QCOMPARE(rig.storeNotifications, 0);
    QCOMPARE(rig.store().settings()->serialNumber, 0x1234);
    QCOMPARE(rig.store().alarms().size(), std::size_t(4));
}

// While a port is held nothing else is tried. Once it is gone every port gets a handshake at
// the next look, another altimeter plugged in all along too; one that fails waits a growing
// pause (a wrong-tag device costs a 200 ms read then, not every second). Reconnect tries every
// listed port at once.
void TestSerialPortProvider::aPortListedAllAlongIsTriedOnlyByReconnect()
{
    // ttyACM1 answers with a bad tag, so after ttyACM0 goes, each handshake on it fails.
    Rig rig({devicePort("ttyACM0"), devicePort("ttyACM1", DeviceSimulator::Behaviour::WrongTag)});
    QVERIFY(rig.connect());
    rig.library->clearCalls();
    QCOMPARE(rig.connection().watch(*rig.registry).change, WatchReport::Change::None);
    QVERIFY(rig.library->callsNamed({"open"}).empty());
    rig.library->unplug("ttyACM0");
    QCOMPARE(rig.connection().watch(*rig.registry).change, WatchReport::Change::Vanished);
    rig.library->clearCalls();
    // The first failed handshake reports Unanswered; later failures report None.
    QCOMPARE(rig.connection().watch(*rig.registry).change, WatchReport::Change::Unanswered);
    QCOMPARE(rig.library->callsNamed({"open"}), (Calls{"open ttyACM1 3"}));
    rig.library->clearCalls();
    QCOMPARE(rig.connection().watch(*rig.registry).change, WatchReport::Change::None); // again
    QCOMPARE(rig.library->callsNamed({"open"}), (Calls{"open ttyACM1 3"}));
    rig.library->clearCalls();
    // This look makes no handshake: the pause after two failures has grown past one look.
    QCOMPARE(rig.connection().watch(*rig.registry).change, WatchReport::Change::None); // a pause
    QVERIFY(rig.library->callsNamed({"open"}).empty());

    // Reconnect ignores the pause and hands the now-normal device straight back.
    rig.library->port("ttyACM1").device->behaviour = DeviceSimulator::Behaviour::Normal;
    rig.library->clearCalls();
    QCOMPARE(rig.connection().reconnect(*rig.registry).change, WatchReport::Change::Returned);
    QCOMPARE(rig.library->callsNamed({"open"}), (Calls{"open ttyACM1 3"}));
}

// A watch called from inside a write returns None and lists nothing, so a look cannot release the
// port while a send is using it.
void TestSerialPortProvider::noListingDuringAWrite()
{
    Rig rig({devicePort("ttyACM0")});
    QVERIFY(rig.connect());
    std::vector<WatchReport::Change> seen;
    // The hook runs during each write on the port and reenters the provider.
    rig.library->port("ttyACM0").duringWrite = [&] {
        seen.push_back(rig.connection().watch(*rig.registry).change);
    };
    rig.library->clearCalls();
    rig.connection().uploadAlarms(rig.store().createMessageFromSettings());
    // The command, the image, and the read-back's command.
    QCOMPARE(seen, std::vector<WatchReport::Change>(3, WatchReport::Change::None));
    QVERIFY(rig.library->callsNamed({"list_ports"}).empty());
}

// A failed write whose port is no longer listed: the error goes on, and the connection is away.
// One still listed keeps the port, as before.
void TestSerialPortProvider::aFailedWriteOnAGonePortGoesAway()
{
    // Once unplugged, the write of the trial alarm fails with the scripted library's I/O error.
    // The listing no longer shows the port, so the connection goes away and notifies a second
    // time.
    Rig rig({devicePort("ttyACM0")});
    QVERIFY(rig.connect());
    rig.library->unplug("ttyACM0");
    QVERIFY_THROWS_EXCEPTION(SerialError, rig.connection().testAlarm(1, 2, 3));
    QVERIFY(rig.connection().isAway());
    QCOMPARE(rig.connectionNotifications, 2);
    QCOMPARE(rig.errors.str(), std::string("serial error: Input/output error (code 5)\n"));
}

// Behaviour and outcome are passed as ints, since Qt test columns take registered types.
void TestSerialPortProvider::uploadReadsTheSettingsBack_data()
{
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<bool>("dropsUploads");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("reason");
    using B = DeviceSimulator::Behaviour;
    using O = ReadBack::Outcome;
    QTest::newRow("equal") << int(B::Normal) << false << int(O::Equal) << "";
    QTest::newRow("dropped: different") << int(B::Normal) << true << int(O::Different) << "";
    // A silent device, a bad tag or a short reply each give Unanswered with a reason; a device
    // that drops uploads returns its old image, which differs.
    QTest::newRow("silent") << int(B::Silent) << false << int(O::Unanswered)
                            << "no reply within 200 ms";
    QTest::newRow("wrong tag") << int(B::WrongTag) << false << int(O::Unanswered)
                               << "the reply's tag is wrong";
    QTest::newRow("10 bytes") << int(B::ShortReply) << false << int(O::Unanswered)
                              << "a reply of 10 bytes, too short to hold the settings";
}

// After the two writes, as the handshake reads: 0x31 without waiting, one read of up to 164
// bytes within 200 ms. The log keeps its two lines.
void TestSerialPortProvider::uploadReadsTheSettingsBack()
{
    QFETCH(int, behaviour);
    QFETCH(bool, dropsUploads);
    QFETCH(int, outcome);
    QFETCH(QString, reason);
    // The device's behaviour is changed only after connect, so the handshake itself succeeds.
    Rig rig({devicePort("ttyACM0")});
    QVERIFY(rig.connect());
    auto device = rig.library->port("ttyACM0").device;
    device->behaviour = DeviceSimulator::Behaviour(behaviour);
    device->dropsUploads = dropsUploads;
    // Saved so that the dropped-upload row can check the read-back returned the unchanged image.
    const ByteString held = device->image();
    rig.store().addAlarm(Alarm{4000, 7, 99, 3000});
    const ByteString message = rig.store().createMessageFromSettings();
    rig.library->clearCalls();

    const SendReport report = rig.connection().uploadAlarms(message);
    QVERIFY(report.sent());
    QCOMPARE(int(report.readBack->outcome), outcome);
    QCOMPARE(QString::fromStdString(report.readBack->reason), reason);
    if (dropsUploads)
        QCOMPARE(report.readBack->image, held);
    QCOMPARE(rig.library->callsNamed({"blocking_write", "nonblocking_write", "blocking_read"}),
             (Calls{"blocking_write ttyACM0 33 timeout=2000",
                    "blocking_write ttyACM0 " + toHexString(message) + " timeout=2000",
                    "nonblocking_write ttyACM0 31", "blocking_read ttyACM0 164 timeout=200"}));
    // The read-back's own command byte is not logged: the log still has one line per blocking
    // write.
    QCOMPARE(rig.log.str(), std::string("bytes written: 1\nbytes written: 157\n"));
    QVERIFY(rig.connection().hasPort());
}

// Two connections over one port, as two copies of the program: the second finds it locked and
// takes the busy road; once the first lets go, it connects.
void TestSerialPortProvider::aSecondConnectionFindsThePortBusy()
{
    // Both registries use one scripted library, so its lock on ttyACM0 is seen by both.
    Rig first({devicePort("ttyACM0")});
    QVERIFY(first.connect());
    std::ostringstream log, errors;
    const auto second = makeModels(first.library, log, errors);
    QVERIFY(!second->lookup<SerialPortProvider>().connectToDevice(*second));
    const std::vector<PortAttempt> &attempts = second->lookup<SerialPortProvider>().attempts();
    QCOMPARE(attempts.size(), std::size_t(1));
    QVERIFY(attempts.front().error);
    // The busy port is closed again after the failed lock, and the first connection can still
    // send.
    QCOMPARE(attempts.front().error->code(), EBUSY);
    QCOMPARE(attempts.front().reason, std::string("Device or resource busy"));
    QCOMPARE(attempts.front().portName, std::string("ttyACM0"));
    QVERIFY(!second->lookup<SerialPortProvider>().hasPort());
    QCOMPARE(first.library->callsNamed({"close"}), (Calls{"close ttyACM0"}));
    QVERIFY(first.connection().uploadAlarms(first.store().createMessageFromSettings()).sent());

    first.connection().disconnect();
    // After the first disconnect, the lock is gone and the second connects.
    QVERIFY(second->lookup<SerialPortProvider>().connectToDevice(*second));
    // Releases the second registry's port before the scripted library it shares is destroyed.
    second->disposeAll();
}

// Still starting, probed by another program, or its permission not there yet: the port gets
// the handshake again after a pause, and the first failure says so.
void TestSerialPortProvider::aPortThatDidNotAnswerIsTriedAgain()
{
    // The port comes back with two reads that get no reply, so the first two handshakes fail and
    // the third succeeds.
    Rig rig({devicePort("ttyACM0")});
    QVERIFY(rig.connect());
    rig.library->unplug("ttyACM0");
    rig.connection().watch(*rig.registry);
    rig.library->plug("ttyACM0");
    rig.library->port("ttyACM0").silentReads = 2;
    std::vector<WatchReport::Change> changes;
    for (int look = 0; look < 4; ++look)
        changes.push_back(rig.connection().watch(*rig.registry).change);
    using Change = WatchReport::Change;
    // Tried at once, after 1 look, then after 2.
    QCOMPARE(changes,
             (std::vector{Change::Unanswered, Change::None, Change::None, Change::Returned}));
    // One read from the first connect, then three handshakes: at the first look, at the second,
    // and after a skipped look.
    QCOMPARE(rig.library->callsNamed({"blocking_read"}).size(), std::size_t(1 + 3));
    QVERIFY(rig.connection().hasPort());
}

// A reply that comes after the 200 ms waits in the input; the next command's read must not
// take it for its own.
void TestSerialPortProvider::aLateReplyIsNeverTakenForTheNext()
{
    // lateReads makes the reply to one read arrive after its 200 ms, so the upload's read-back
    // gets nothing.
    Rig rig({devicePort("ttyACM0")});
    QVERIFY(rig.connect());
    // Toggling the climb beeps makes this upload differ from the device's image.
    rig.store().toggleClimbBeeps();
    rig.library->port("ttyACM0").lateReads = 1;
    const SendReport late = rig.connection().uploadAlarms(rig.store().createMessageFromSettings());
    QCOMPARE(late.readBack->outcome, ReadBack::Outcome::Unanswered);
    QCOMPARE(late.readBack->reason, std::string("no reply within 200 ms"));
    rig.store().toggleUnits();
    rig.library->clearCalls();
    // The read-back of this second upload is Equal only because the flush throws away the late
    // reply before the command is sent.
    const SendReport next = rig.connection().uploadAlarms(rig.store().createMessageFromSettings());
    QCOMPARE(next.readBack->outcome, ReadBack::Outcome::Equal);
    QCOMPARE(rig.library->callsNamed({"flush", "nonblocking_write", "blocking_read"}),
             (Calls{"flush ttyACM0 1", "nonblocking_write ttyACM0 31",
                    "blocking_read ttyACM0 164 timeout=200"}));
}

// The descriptor of the held port carries FD_CLOEXEC, so it is closed in any program started by
// exec.
void TestSerialPortProvider::thePortIsNotHandedToChildPrograms()
{
    Rig rig({devicePort("ttyACM0")});
    QVERIFY(rig.connect());
    const int descriptor = rig.library->openDescriptor("ttyACM0");
    QVERIFY(descriptor >= 0);
    QVERIFY(::fcntl(descriptor, F_GETFD) & FD_CLOEXEC);
}

// Whatever the window's store says, the serial number, firmware id and jump count written are
// those the altimeter on the port reported, and the tag fits them.
void TestSerialPortProvider::uploadCarriesTheHeldAltimetersOwnFields()
{
    // The message comes from settings decoded from another device's image, with a different serial
    // number, jump count, flags, alarms and firmware id.
    Rig rig({devicePort("ttyACM0")});
    QVERIFY(rig.connect());
    const ByteString own = rig.library->port("ttyACM0").device->image();
    DeviceSettings other = AlarmProvider::decodeImage(
        DeviceSimulator::image(2718, SettingsImage::kClimbBeepsBit, 12, {{500, 1, 1, 1000}}));
    other.firmwareId = {9, 9, 9, 9};
    const ByteString foreign = AlarmProvider::encodeMessage(other);
    const SendReport report = rig.connection().uploadAlarms(foreign);
    QCOMPARE(report.readBack->outcome, ReadBack::Outcome::Equal);
    const auto &events = rig.library->port("ttyACM0").device->events();
    const auto upload = std::find_if(events.rbegin(), events.rend(), [](const auto &event) {
        return event.kind == DeviceSimulator::Event::Kind::Upload;
    });
    QVERIFY(upload != events.rend());
    const ByteString written = upload->data;
    QVERIFY(upload->tagValid);
    // The bytes written are those the report gives back as its message.
    QCOMPARE(written, report.message);
    // Bytes 0 to 5 and 7 to 8 come from the held altimeter's image, while byte 6, which carries
    // the switches, comes from the window's message.
    QCOMPARE(ByteString(written.begin(), written.begin() + 6),
             ByteString(own.begin(), own.begin() + 6));
    QCOMPARE(ByteString(written.begin() + 7, written.begin() + 9),
             ByteString(own.begin() + 7, own.begin() + 9));
    // The window's part goes as it was: the switches and the alarms.
    QCOMPARE(ByteString(written.begin() + 9, written.end() - 8),
             ByteString(foreign.begin() + 9, foreign.end() - 8));
    QCOMPARE(written[6], foreign[6]);
}

// An altimeter with serial number 2718 that starts unplugged, so it can be plugged in after the
// held one leaves.
ScriptedSerialLibrary::Port otherAltimeterOn(const std::string &name)
{
    Port other = devicePort(name);
    other.device->setImage(DeviceSimulator::image(2718, 0x00, 12, {{500, 1, 1, 1000}}));
    other.plugged = false;
    return other;
}

// While the user has not chosen between the window's settings and the new altimeter's, an upload
// reports Undecided and makes no call.
void TestSerialPortProvider::nothingIsWrittenToAnAltimeterNotYetChosen()
{
    Rig rig({devicePort("ttyACM0"), otherAltimeterOn("ttyACM1")});
    QVERIFY(rig.connect());
    rig.library->unplug("ttyACM0");
    rig.connection().watch(*rig.registry);
    rig.library->plug("ttyACM1");
    QCOMPARE(rig.connection().watch(*rig.registry).change, WatchReport::Change::ReturnedOther);
    rig.library->clearCalls();
    const SendReport report =
        rig.connection().uploadAlarms(rig.store().createMessageFromSettings());
    QCOMPARE(report.outcome, SendReport::Outcome::Undecided);
    QVERIFY(rig.library->calls().empty());
    QVERIFY(rig.log.str().empty());
}

// The question about 2718 is still open when 2718 goes and 4660 comes back: its answer is
// about a state that has gone, and changes nothing.
void TestSerialPortProvider::anAnswerCountsOnlyInTheStateItWasAskedIn()
{
    // The question is asked when 2718 appears; its generation is saved before 2718 goes and the
    // first altimeter returns.
    Rig rig({devicePort("ttyACM0"), otherAltimeterOn("ttyACM1")});
    QVERIFY(rig.connect());
    rig.store().addAlarm(Alarm{3500, 4, 90, 2000});
    rig.library->unplug("ttyACM0");
    rig.connection().watch(*rig.registry);
    rig.library->plug("ttyACM1");
    rig.connection().watch(*rig.registry);
    const std::uint64_t asked = rig.connection().state().generation();
    rig.library->unplug("ttyACM1");
    rig.connection().watch(*rig.registry);
    rig.library->plug("ttyACM0");
    QCOMPARE(rig.connection().watch(*rig.registry).change, WatchReport::Change::Returned);
    const ByteString before = rig.store().createMessageFromSettings();
    // An answer carrying an old generation is refused, leaves the store as it was and keeps the
    // state Holding.
    QVERIFY(!rig.connection().keepWindowSettings(*rig.registry, asked));
    QVERIFY(!rig.connection().showHeldSettings(*rig.registry, asked));
    QCOMPARE(rig.store().createMessageFromSettings(), before);
    QCOMPARE(rig.store().settings()->serialNumber, 4660);
    QCOMPARE(rig.connection().state().kind(), ConnectionState::Kind::Holding);

    // Asked in the state it is answered in, it counts.
    rig.library->unplug("ttyACM0");
    rig.connection().watch(*rig.registry);
    rig.library->plug("ttyACM1");
    rig.connection().watch(*rig.registry);
    // The answer carries the generation of the state it is given in, so it counts: the store takes
    // the held altimeter's serial number and keeps the window's alarms.
    QVERIFY(
        rig.connection().keepWindowSettings(*rig.registry, rig.connection().state().generation()));
    QCOMPARE(rig.store().settings()->serialNumber, 2718);
    QCOMPARE(rig.store().alarms().size(), std::size_t(4));
}

// Its settings changed elsewhere meanwhile: with nothing unsent the window takes them, so that
// an Upload would not undo that change; with edits it keeps them and says the device changed.
void TestSerialPortProvider::aReturnWithNothingUnsentIsARefresh()
{
    // A changed image of the held altimeter, with the metric bit set, a jump count of 330 and a
    // single alarm.
    const ByteString changed =
        DeviceSimulator::image(0x1234, SettingsImage::kMetricUnitsBit, 330, {{900, 5, 60, 500}});
    // Run once with the store unedited and once with an edit made before the device leaves.
    for (const bool edited : {false, true}) {
        Rig rig({devicePort("ttyACM0")});
        QVERIFY(rig.connect());
        if (edited)
            rig.store().toggleClimbBeeps();
        rig.library->unplug("ttyACM0");
        rig.connection().watch(*rig.registry);
        rig.library->port("ttyACM0").device->setImage(changed);
        rig.library->plug("ttyACM0");
        const WatchReport report = rig.connection().watch(*rig.registry);
        QCOMPARE(report.change, WatchReport::Change::Returned);
        // Unedited, the store takes the device's settings and alarms; edited, it keeps its alarms
        // and unsent changes. Either way the jump count is taken and the device is reported
        // changed.
        QCOMPARE(report.refreshed, !edited);
        QVERIFY(report.deviceChanged);
        QCOMPARE(rig.store().settings()->jumpCount, 330);
        QCOMPARE(rig.store().alarms() == (AlarmList{{900, 5, 60, 500}}), !edited);
        QCOMPARE(rig.store().hasUnsentChanges(), edited);
    }
}

// Extra flag bits the window does not hold and filler after the image still read back Equal; only
// a changed alarm reads back Different.
void TestSerialPortProvider::theReadBackComparesSettingsNotBytes_data()
{
    QTest::addColumn<int>("extraFlags");
    QTest::addColumn<int>("trailingBytes");
    QTest::addColumn<bool>("otherAlarm");
    QTest::addColumn<int>("outcome");
    QTest::newRow("the same bytes") << 0 << 0 << false << int(ReadBack::Outcome::Equal);
    QTest::newRow("a flag bit the window does not hold")
        << 0x80 << 0 << false << int(ReadBack::Outcome::Equal);
    QTest::newRow("3 bytes after the image") << 0 << 3 << false << int(ReadBack::Outcome::Equal);
    QTest::newRow("another alarm") << 0 << 0 << true << int(ReadBack::Outcome::Different);
}

// The device keeps what it was sent, in its own way: what counts is what the window can show.
void TestSerialPortProvider::theReadBackComparesSettingsNotBytes()
{
    QFETCH(int, extraFlags);
    QFETCH(int, trailingBytes);
    QFETCH(bool, otherAlarm);
    QFETCH(int, outcome);
    Rig rig({devicePort("ttyACM0")});
    QVERIFY(rig.connect());
    auto device = rig.library->port("ttyACM0").device;
    // The hook changes the device's held image while the writes go on: flag bits ORed into byte 6,
    // one alarm byte flipped, or filler appended. An image whose length is not kLength is left
    // alone.
    rig.library->port("ttyACM0").duringWrite = [device, extraFlags, trailingBytes, otherAlarm] {
        ByteString image = device->image();
        if (image.size() != SettingsImage::kLength)
            return;
        image[6] |= static_cast<std::uint8_t>(extraFlags);
        if (otherAlarm)
            image[SettingsImage::kHeaderLength + 2] ^= 0x01;
        image.insert(image.end(), static_cast<std::size_t>(trailingBytes), 0xEE);
        device->setImage(image);
    };
    // The toggle makes the upload differ from the device's image before the upload changes it.
    rig.store().toggleClimbBeeps();
    const SendReport report =
        rig.connection().uploadAlarms(rig.store().createMessageFromSettings());
    QCOMPARE(int(report.readBack->outcome), outcome);
}

// Runs the tests without a GUI application; the moc include is needed because the test class is
// declared in this file.
QTEST_GUILESS_MAIN(TestSerialPortProvider)
#include "tst_serialportprovider.moc"
