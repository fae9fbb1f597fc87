/*
 * Drives one ConnectionState value through connect, lose, find, settle, reread and disconnect,
 * starting from each of its four kinds, and checks the kind, the port, the held and window serial
 * numbers, the held image and the generation. A helper reaches each starting kind in the order use
 * would: connect for Holding, then lose for Away, then a find of a different altimeter for
 * HoldingOther. The data-driven slots pair a starting kind with whether the transition applies.
 * When it does not apply, the call returns false and the state keeps its kind and generation. Each
 * applied transition raises the generation by one, except reread, which keeps it.
 */
#include "demo/deviceSimulator.h"
#include "providers/serialPortProvider/connectionState.h"

#include <QtTest>

// The connection's one state: each transition from each state, what it keeps and what it
// counts as a new generation.
namespace {

using Kind = ConnectionState::Kind;

// The simulated images differ only in serial number, so every check that tells two altimeters
// apart rests on that number alone.
ByteString altimeter(int serialNumber)
{
    return DeviceSimulator::image(serialNumber, 0, 10, {});
}

// A state of the given kind, reached by the road a user takes: 4660 is the window's.
ConnectionState stateOf(Kind kind)
{
    // A default-constructed state is NotConnected with generation 0, as disconnectLetsEverythingGo
    // checks at its end.
    ConnectionState state;
    if (kind == Kind::NotConnected)
        return state;
    state.connect("ttyACM0", altimeter(4660));
    if (kind == Kind::Holding)
        return state;
    // Losing the port keeps 4660 as the window's altimeter, so a later find can compare against
    // it.
    state.lose();
    if (kind == Kind::HoldingOther)
        state.find("ttyACM1", altimeter(2718));
    return state;
}

} // namespace

// QTest::addColumn and QFETCH need Kind registered as a metatype.
Q_DECLARE_METATYPE(ConnectionState::Kind)

class TestConnectionState : public QObject
{
    Q_OBJECT

private slots:
    void connectTakesTheAltimeterFromAnyState_data();
    void connectTakesTheAltimeterFromAnyState();
    void loseLeavesOnlyAHeldPort_data();
    void loseLeavesOnlyAHeldPort();
    void findTellsTheWindowsAltimeterFromAnother_data();
    void findTellsTheWindowsAltimeterFromAnother();
    void settleMakesTheHeldAltimeterTheWindows_data();
    void settleMakesTheHeldAltimeterTheWindows();
    void rereadKeepsTheGenerationAndTheAltimeter();
    void disconnectLetsEverythingGo();
};

void TestConnectionState::connectTakesTheAltimeterFromAnyState_data()
{
    QTest::addColumn<Kind>("from");
    QTest::newRow("not connected") << Kind::NotConnected;
    QTest::newRow("holding") << Kind::Holding;
    QTest::newRow("away") << Kind::Away;
    QTest::newRow("holding another") << Kind::HoldingOther;
}

void TestConnectionState::connectTakesTheAltimeterFromAnyState()
{
    QFETCH(Kind, from);
    ConnectionState state = stateOf(from);
    // Connect counts as a new generation even from Holding, so the previous value is taken from
    // whichever start state the row built.
    const auto before = state.generation();
    QVERIFY(state.connect("ttyACM2", altimeter(999)));
    QCOMPARE(state.kind(), Kind::Holding);
    QCOMPARE(state.portName(), std::string("ttyACM2"));
    QCOMPARE(state.heldSerialNumber(), 999);
    QCOMPARE(state.windowSerialNumber(), 999);
    QCOMPARE(state.generation(), before + 1);
    // An empty image holds no altimeter, so connect is refused and the port stays the one just
    // connected.
    QVERIFY(!state.connect("ttyACM0", {})); // no image, no altimeter
    QCOMPARE(state.portName(), std::string("ttyACM2"));
}

void TestConnectionState::loseLeavesOnlyAHeldPort_data()
{
    QTest::addColumn<Kind>("from");
    QTest::addColumn<bool>("applies");
    QTest::newRow("not connected") << Kind::NotConnected << false;
    QTest::newRow("holding") << Kind::Holding << true;
    QTest::newRow("away") << Kind::Away << false;
    QTest::newRow("holding another") << Kind::HoldingOther << true;
}

// The window's altimeter stays the one it was, also when another was held.
void TestConnectionState::loseLeavesOnlyAHeldPort()
{
    QFETCH(Kind, from);
    QFETCH(bool, applies);
    ConnectionState state = stateOf(from);
    const auto before = state.generation();
    // From HoldingOther, the window's altimeter is 4660 while the held one is 2718, and lose must
    // keep the former.
    const int windowAltimeter = state.windowSerialNumber();
    QCOMPARE(state.lose(), applies);
    QCOMPARE(state.kind(), applies ? Kind::Away : from);
    QCOMPARE(state.generation(), before + (applies ? 1 : 0));
    QCOMPARE(state.windowSerialNumber(), windowAltimeter);
    if (applies) {
        QVERIFY(!state.holdsPort());
        QVERIFY(state.portName().empty());
        QVERIFY(state.heldImage().empty());
        // -1 stands for no held altimeter once the port is gone.
        QCOMPARE(state.heldSerialNumber(), -1);
    }
}

void TestConnectionState::findTellsTheWindowsAltimeterFromAnother_data()
{
    QTest::addColumn<Kind>("from");
    QTest::addColumn<int>("serialNumber");
    // find never leads to NotConnected, so that value in this column can mark a row where find is
    // refused.
    QTest::addColumn<Kind>("to"); // NotConnected: does not apply
    QTest::newRow("away, the same altimeter") << Kind::Away << 4660 << Kind::Holding;
    QTest::newRow("away, another") << Kind::Away << 2718 << Kind::HoldingOther;
    QTest::newRow("not connected") << Kind::NotConnected << 4660 << Kind::NotConnected;
    QTest::newRow("holding") << Kind::Holding << 2718 << Kind::NotConnected;
    // Finding the window's own altimeter again brings HoldingOther back to Holding.
    QTest::newRow("holding another, the window's own back")
        << Kind::HoldingOther << 4660 << Kind::Holding;
    QTest::newRow("holding another, yet another")
        << Kind::HoldingOther << 999 << Kind::NotConnected;
}

void TestConnectionState::findTellsTheWindowsAltimeterFromAnother()
{
    QFETCH(Kind, from);
    QFETCH(int, serialNumber);
    QFETCH(Kind, to);
    ConnectionState state = stateOf(from);
    // A full copy lets a refused find be checked against the untouched kind, generation and image.
    const ConnectionState before = state;
    const bool applies = to != Kind::NotConnected;
    QCOMPARE(state.find("ttyACM0", altimeter(serialNumber)), applies);
    if (!applies) {
        QCOMPARE(state.kind(), before.kind());
        QCOMPARE(state.generation(), before.generation());
        QCOMPARE(state.heldImage(), before.heldImage());
        return;
    }
    QCOMPARE(state.kind(), to);
    QCOMPARE(state.heldSerialNumber(), serialNumber);
    // find never changes the window's altimeter; only settle does.
    QCOMPARE(state.windowSerialNumber(), 4660);
    QCOMPARE(state.generation(), before.generation() + 1);
}

void TestConnectionState::settleMakesTheHeldAltimeterTheWindows_data()
{
    QTest::addColumn<Kind>("from");
    QTest::addColumn<bool>("applies");
    QTest::newRow("holding another") << Kind::HoldingOther << true;
    QTest::newRow("holding") << Kind::Holding << false;
    QTest::newRow("away") << Kind::Away << false;
    QTest::newRow("not connected") << Kind::NotConnected << false;
}

// A question answered after the state moved on must not count: the generation tells.
void TestConnectionState::settleMakesTheHeldAltimeterTheWindows()
{
    QFETCH(Kind, from);
    QFETCH(bool, applies);
    ConnectionState state = stateOf(from);
    const ConnectionState before = state;
    // Only HoldingOther can settle: the held 2718 becomes the window's altimeter and the kind
    // becomes Holding.
    QCOMPARE(state.settle(), applies);
    QCOMPARE(state.kind(), applies ? Kind::Holding : from);
    QCOMPARE(state.generation(), before.generation() + (applies ? 1 : 0));
    QCOMPARE(state.windowSerialNumber(), applies ? 2718 : before.windowSerialNumber());
    QCOMPARE(state.portName(), before.portName());
}

void TestConnectionState::rereadKeepsTheGenerationAndTheAltimeter()
{
    ConnectionState state = stateOf(Kind::Holding);
    const auto before = state.generation();
    // Same serial number 4660, different contents, so reread accepts it as the same altimeter.
    const ByteString uploaded = DeviceSimulator::image(4660, 1, 11, {{100, 1, 1, 100}});
    QVERIFY(state.reread(uploaded));
    QCOMPARE(state.heldImage(), uploaded);
    QCOMPARE(state.generation(), before);
    QVERIFY(!state.reread(altimeter(2718))); // another serial number is not this altimeter
    QCOMPARE(state.heldImage(), uploaded);
    ConnectionState away = stateOf(Kind::Away);
    QVERIFY(!away.reread(uploaded));
    QVERIFY(away.heldImage().empty());
}

void TestConnectionState::disconnectLetsEverythingGo()
{
    // Each kind that was ever connected counts its disconnect as a new generation.
    for (const Kind kind : {Kind::Holding, Kind::Away, Kind::HoldingOther}) {
        ConnectionState state = stateOf(kind);
        const auto before = state.generation();
        state.disconnect();
        QCOMPARE(state.kind(), Kind::NotConnected);
        QVERIFY(state.portName().empty());
        QCOMPARE(state.generation(), before + 1);
    }
    ConnectionState idle;
    idle.disconnect();
    // Disconnecting a state that never connected is no transition, so the generation stays 0.
    QCOMPARE(idle.generation(), std::uint64_t(0));
}

// ConnectionState needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestConnectionState)
#include "tst_connectionstate.moc"
