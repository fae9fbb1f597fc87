/*
 * Tests AlarmProvider, the store that decodes a settings image read from the altimeter, holds the
 * alarm list and selection, notifies listeners, and encodes the settings back into a tagged
 * message. An image is a 9-byte header (serial, firmware id, flags, jump count) followed by up to
 * 20 slots of 7 bytes. The tests build images with DeviceSimulator and check decode, encode,
 * notification counts, the copy-on-change settings record that shares the store's alarm list,
 * selection rules, the unsent-changes comparison, and the plan and reconnect operations that keep
 * the device's own fields. Each test makes its own store.
 */
#include "demo/deviceSimulator.h"
#include "providers/alarmProvider/alarmProvider.h"
#include "siphash/messageTag.h"

#include <QtTest>

#include <stdexcept>

// Lets ByteString be a column type in QTest data tables.
Q_DECLARE_METATYPE(ByteString)

namespace {

using namespace SettingsImage;

// A store that counts its notifications.
struct CountedStore
{
    AlarmProvider store;
    int notifications = 0;
    // Counts every listener call; tests set notifications back to 0 right before the operation
    // they measure.
    CountedStore()
    {
        store.addListener([this] { ++notifications; });
    }
};

// Serial 0x1234 in bytes 0–1 high byte first, firmware id in bytes 2–5, flags in byte 6, jump
// count 0x0141 = 321 in bytes 7–8: the header withSlots also writes.
ByteString headerOnly(std::uint8_t flags = 0x01)
{
    return {0x12, 0x34, 0x01, 0xAB, 0x00, 0xFF, flags, 0x01, 0x41};
}

// Serial 0x1234 and 321 jumps as in headerOnly; each alarm is altitude, tone, volume and duration.
ByteString withSlots(const std::vector<std::vector<int>> &alarms, std::uint8_t flags = 0x01)
{
    return DeviceSimulator::image(0x1234, flags, 321, alarms);
}

void loadImage(AlarmProvider &store, const ByteString &image)
{
    // Keeps the bytes and decodes them; a good image gives two notifications.
    store.updateReceivedMessage(image);
}

ByteString imageOf(const ByteString &message)
{
    // The first kLength bytes of an encoded message, without the message tag that follows them.
    return ByteString(message.begin(), message.begin() + static_cast<std::ptrdiff_t>(kLength));
}

} // namespace

class TestAlarmProvider : public QObject
{
    Q_OBJECT

private slots:
    void decodesHeaderAndFlags_data();
    void decodesHeaderAndFlags();
    void decodesImagesOfEveryLength_data();
    void decodesImagesOfEveryLength();
    void shortImageIsAnErrorThatChangesNothingElse();
    void inUseByteMustBeExactlyOne();
    void encodeWithoutSettingsIsEmpty();
    void encodePacksAlarmsFromSlotZero();
    void encodeRoundTripsACleanImage();
    void encodeCutsWideValues();
    void encodesAtMostTwentyAlarms();
    void notificationCounts_data();
    void notificationCounts();
    void oneSharedListAndCopyOnChange();
    void everyOtherFieldIsCarriedOver_data();
    void everyOtherFieldIsCarriedOver();
    void deleteWithoutSettingsChangesNothing();
    void modifySortsDescendingAndKeepsSelection();
    void selectionOutsideTheListChangesNothing();
    void addAndDeleteMoveTheSelection();
    void unsentChangesCompareEncodedBytes_data();
    void unsentChangesCompareEncodedBytes();
    void applyingAPlanKeepsTheDevicesOwnFields();
    void applyingBeforeAReadDoesNothing();
    void restoringAPlanPutsBackItsSelection();
    void aReconnectTakesOnlyTheDevicesOwnFields();
};

void TestAlarmProvider::decodesHeaderAndFlags_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<bool>("climb");
    QTest::addColumn<bool>("high");
    QTest::addColumn<int>("writtenBack");
    // Only bits 0 to 2 carry meaning, metric, climb beeps and hard deck High; the encoder writes
    // those three back and clears the rest, so 0xFF comes out as 0x07.
    QTest::newRow("0xFF: all three on, bits 3 to 7 dropped")
        << 0xFF << true << true << true << 0x07;
    QTest::newRow("0x05: metric, no climb beeps, High") << 0x05 << true << false << true << 0x05;
    QTest::newRow("0xF8: only ignored bits") << 0xF8 << false << false << false << 0x00;
    QTest::newRow("0x02: climb beeps alone") << 0x02 << false << true << false << 0x02;
}

void TestAlarmProvider::decodesHeaderAndFlags()
{
    QFETCH(int, flags);
    QFETCH(bool, metric);
    QFETCH(bool, climb);
    QFETCH(bool, high);
    QFETCH(int, writtenBack);

    AlarmProvider store;
    loadImage(store, withSlots({}, static_cast<std::uint8_t>(flags)));
    const DeviceSettings &s = *store.settings();
    // Serial from bytes 0–1, firmware bytes copied in order, jumps from bytes 7–8.
    QCOMPARE(s.serialNumber, 0x1234);
    QCOMPARE(s.firmwareId, (std::array<std::uint8_t, 4>{0x01, 0xAB, 0x00, 0xFF}));
    QCOMPARE(s.jumpCount, 321);
    QCOMPARE(s.metricUnits, metric);
    QCOMPARE(s.climbBeeps, climb);
    QCOMPARE(s.hardDeckSpeedHigh, high);
    // Byte 6 of the encoded message is the flags byte.
    QCOMPARE(int(store.createMessageFromSettings()[6]), writtenBack);
}

void TestAlarmProvider::decodesImagesOfEveryLength_data()
{
    QTest::addColumn<ByteString>("image");
    QTest::addColumn<int>("alarmCount");

    // 9 bytes is the shortest image that decodes; anything shorter throws, as the short-image test
    // shows.
    QTest::newRow("9 bytes: header alone, no alarms") << headerOnly() << 0;
    ByteString fifteen = headerOnly();
    // A slot is 7 bytes: altitude high and low, tone, volume, in-use, duration high and low; 15
    // bytes leave slot 0 one byte short, so it is not read.
    fifteen.insert(fifteen.end(), {0x00, 0x64, 0x01, 0x02, 0x01, 0x03});
    QTest::newRow("15 bytes: slot 0 incomplete") << fifteen << 0;
    ByteString sixteen = headerOnly();
    sixteen.insert(sixteen.end(), {0x00, 0x64, 0x01, 0x02, 0x01, 0x03, 0xE8});
    // Byte 13 = 9 + 4 is slot 0's in-use byte; the slot decodes to 0x0064 = 100 m, tone 1, volume
    // 2, 0x03E8 = 1000 ms.
    QTest::newRow("16 bytes, byte 13 is 1: one alarm") << sixteen << 1;
    ByteString partial = withSlots({{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}});
    // 9 + 7 × 2 + 3 = 26 bytes: two whole slots and three bytes of the third.
    partial.resize(9 + 7 * 2 + 3);
    QTest::newRow("last slot cut short is ignored") << partial << 2;
    std::vector<std::vector<int>> twenty(20, {500, 1, 2, 300});
    QTest::newRow("149 bytes, 20 slots in use") << withSlots(twenty) << 20;
    ByteString longer = withSlots(twenty);
    longer.insert(longer.end(), {0x00, 0x10, 0x01, 0x01, 0x01, 0x00, 0x10});
    // A seven-byte tail shaped like a used slot 20 is not read; decoding stops at 149 bytes.
    QTest::newRow("bytes after 149 are not read") << longer << 20;
}

void TestAlarmProvider::decodesImagesOfEveryLength()
{
    QFETCH(ByteString, image);
    QFETCH(int, alarmCount);

    CountedStore counted;
    loadImage(counted.store, image);
    QCOMPARE(int(counted.store.alarms().size()), alarmCount);
    // Every row, even one with no alarms, gives two notifications and keeps the image exactly as
    // received, tail included.
    QCOMPARE(counted.notifications, 2);
    QCOMPARE(*counted.store.receivedMessage(), image);
    if (alarmCount == 1)
        QCOMPARE(counted.store.alarms()[0], (Alarm{100, 1, 2, 1000}));
}

void TestAlarmProvider::shortImageIsAnErrorThatChangesNothingElse()
{
    CountedStore counted;
    loadImage(counted.store, withSlots({{700, 1, 2, 3}}));
    counted.store.selectAlarm(0);
    counted.notifications = 0;
    // 8 bytes, one short of the header.
    const ByteString shortImage(8, 0x77);

    // The throw leaves the store as it was except for the received bytes: settings, list and
    // selection keep the earlier decode and no listener is called.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, counted.store.updateReceivedMessage(shortImage));
    QCOMPARE(*counted.store.receivedMessage(), shortImage);
    QCOMPARE(counted.store.settings()->serialNumber, 0x1234);
    QCOMPARE(counted.store.alarms().size(), std::size_t(1));
    QCOMPARE(counted.store.selectedIndex(), std::optional<std::size_t>(0));
    QCOMPARE(counted.notifications, 0);

    AlarmProvider fresh;
    fresh.parseReceivedMessage(); // nothing received yet: nothing happens
    QVERIFY(!fresh.settings());
}

void TestAlarmProvider::inUseByteMustBeExactlyOne()
{
    ByteString image = withSlots({{100, 1, 1, 100}, {200, 2, 2, 200}, {300, 3, 3, 300}});
    // Offset 9 + 7 × 1 + 4 is slot 1's in-use byte; 2 is not 1, so slot 1 counts as empty and is
    // skipped rather than ending the list.
    image[9 + 7 * 1 + 4] = 0x02; // slot 1: not 1, so empty
    image[9 + 7 * 2 + 4] = 0x01;
    AlarmProvider store;
    loadImage(store, image);
    QCOMPARE(store.alarms(), (AlarmList{{100, 1, 1, 100}, {300, 3, 3, 300}}));
}

void TestAlarmProvider::encodeWithoutSettingsIsEmpty()
{
    AlarmProvider store;
    // Encoding needs decoded settings; alarms alone give an empty message.
    store.addAlarm(store.createNewAlarm());
    QVERIFY(store.createMessageFromSettings().empty());
}

void TestAlarmProvider::encodePacksAlarmsFromSlotZero()
{
    ByteString image = withSlots({{8000, 1, 2, 1500}, {0, 0, 0, 0}, {1000, 3, 4, 250}});
    // 9 + 7 + 4 is slot 1's in-use byte.
    image[9 + 7 + 4] = 0; // slot 1 empty: its bytes are gone after the encode
    AlarmProvider store;
    loadImage(store, image);
    // createNewAlarm gives {0, 0, 128, 1000}, appended after the two decoded alarms.
    store.addAlarm(store.createNewAlarm());

    const ByteString message = store.createMessageFromSettings();
    // The message is the image plus its tag, kTaggedLength bytes in all.
    QCOMPARE(message.size(), kTaggedLength);
    const auto slot = [&](int i) {
        return ByteString(message.begin() + 9 + 7 * i, message.begin() + 16 + 7 * i);
    };
    // Slots are written in list order with no gaps: 8000 = 0x1F40 and 1500 = 0x05DC with in-use 1,
    // and the 1000 m alarm from slot 2 moves up into slot 1.
    QCOMPARE(slot(0), (ByteString{0x1F, 0x40, 0x01, 0x02, 0x01, 0x05, 0xDC}));
    QCOMPARE(slot(1), (ByteString{0x03, 0xE8, 0x03, 0x04, 0x01, 0x00, 0xFA}));
    // The new alarm: altitude 0, tone 0, volume 0x80 = 128, duration 0x03E8 = 1000.
    QCOMPARE(slot(2), (ByteString{0x00, 0x00, 0x00, 0x80, 0x01, 0x03, 0xE8}));
    for (int i = 3; i < 20; ++i)
        QCOMPARE(slot(i), ByteString(7, 0));
    // The tag is computed over the first kLength bytes and appended after them.
    const MessageTag tag = computeMessageTag(imageOf(message));
    QCOMPARE(ByteString(message.begin() + kLength, message.end()),
             ByteString(tag.begin(), tag.end()));
}

void TestAlarmProvider::encodeRoundTripsACleanImage()
{
    const ByteString image = withSlots({{3000, 1, 200, 1500}, {1000, 2, 128, 1250}}, 0x07);
    AlarmProvider store;
    loadImage(store, image);
    // A full-length image using only the known flag bits and no leftover bytes encodes back byte
    // for byte.
    QCOMPARE(imageOf(store.createMessageFromSettings()), image);

    AlarmProvider empty;
    loadImage(empty, withSlots({}));
    const ByteString message = empty.createMessageFromSettings();
    // With no alarms the header is kept and all 140 slot bytes, 20 × 7, are zero.
    QCOMPARE(ByteString(message.begin(), message.begin() + 9), headerOnly());
    QCOMPARE(ByteString(message.begin() + 9, message.begin() + 149), ByteString(140, 0));
}

void TestAlarmProvider::encodeCutsWideValues()
{
    AlarmProvider store;
    loadImage(store, withSlots({}));
    // Each value is cut to its field: 0x12345 keeps its low 16 bits, 0x2345; tone 0x1FF keeps
    // 0xFF; volume 0x180 keeps 0x80; duration 0x10064 keeps 0x0064.
    store.addAlarm(Alarm{0x12345, 0x1FF, 0x180, 0x10064});
    const ByteString message = store.createMessageFromSettings();
    QCOMPARE(ByteString(message.begin() + 9, message.begin() + 16),
             (ByteString{0x23, 0x45, 0xFF, 0x80, 0x01, 0x00, 0x64}));
}

void TestAlarmProvider::encodesAtMostTwentyAlarms()
{
    AlarmProvider store;
    loadImage(store, withSlots({}));
    // Altitudes 1 to 21, so each slot's altitude tells which alarm landed there.
    for (int i = 0; i < 21; ++i)
        store.addAlarm(Alarm{i + 1, 0, 0, 0});
    const ByteString message = store.createMessageFromSettings();
    QCOMPARE(message.size(), kTaggedLength);
    // Offset 9 + 7 × 19 + 1 is the low altitude byte of slot 19, the last slot: it holds 20, so
    // the 21st alarm is left out.
    QCOMPARE(int(message[9 + 7 * 19 + 1]), 20);
    // The store keeps all 21; only the encode drops one.
    QCOMPARE(store.alarms().size(), std::size_t(21));
}

void TestAlarmProvider::notificationCounts_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("withSettings");
    QTest::addColumn<int>("notifications");

    const auto row = [](const char *name, const char *op, bool settings, int count) {
        QTest::newRow(name) << QString(op) << settings << count;
    };
    row("decode of a good image: two", "decode", true, 2);
    row("select: one", "select", true, 1);
    // Selecting the row that is already selected still notifies once.
    row("select the selected row again: one", "reselect", true, 1);
    row("add: one", "add", true, 1);
    row("modify: one", "modify", true, 1);
    row("modify with nothing selected: none", "modifyNone", true, 0);
    row("delete: one", "delete", true, 1);
    row("delete with nothing selected: none", "deleteNone", true, 0);
    row("delete without settings: none", "delete", false, 0);
    row("toggle units: one", "units", true, 1);
    row("toggle units without settings: none", "units", false, 0);
    row("toggle climb beeps: one", "climb", true, 1);
    row("toggle climb beeps without settings: none", "climb", false, 0);
    // Flags 0x05 already have High on, so this sets the same value and still notifies.
    row("hard deck High on High: one", "high", true, 1);
    row("hard deck without settings: none", "high", false, 0);
    // Encoding and making a new alarm only read the store and notify no one.
    row("encode: none", "encode", true, 0);
    row("new alarm: none", "newAlarm", true, 0);
}

void TestAlarmProvider::notificationCounts()
{
    QFETCH(QString, operation);
    QFETCH(bool, withSettings);
    QFETCH(int, notifications);

    CountedStore counted;
    AlarmProvider &store = counted.store;
    const ByteString image = withSlots({{100, 0, 0, 100}, {200, 0, 0, 200}}, 0x05);
    // Without this load the store has no settings, which the without-settings rows rely on.
    if (withSettings)
        loadImage(store, image);
    // Every operation but the two ending in None starts with row 0 selected; reselect selects it
    // once more before the count is reset.
    if (operation != "modifyNone" && operation != "deleteNone")
        store.selectAlarm(0);
    if (operation == "reselect")
        store.selectAlarm(0);
    // Only notifications from the operation under test are counted.
    counted.notifications = 0;

    if (operation == "decode")
        store.updateReceivedMessage(image);
    else if (operation == "select" || operation == "reselect")
        store.selectAlarm(0);
    else if (operation == "add")
        store.addAlarm(store.createNewAlarm());
    else if (operation.startsWith("modify"))
        store.modifySelectedAlarm(Alarm{50, 1, 1, 1});
    else if (operation.startsWith("delete"))
        store.deleteSelectedAlarm();
    else if (operation == "units")
        store.toggleUnits();
    else if (operation == "climb")
        store.toggleClimbBeeps();
    else if (operation == "high")
        store.toggleHardDeckSpeed(true);
    else if (operation == "encode")
        store.createMessageFromSettings();
    else if (operation == "newAlarm")
        QCOMPARE(store.createNewAlarm(), (Alarm{0, 0, 128, 1000}));
    QCOMPARE(counted.notifications, notifications);
}

void TestAlarmProvider::oneSharedListAndCopyOnChange()
{
    AlarmProvider store;
    loadImage(store, withSlots({{100, 0, 0, 100}}, 0x01));
    // The settings record holds no separate copy: its alarms pointer is the store's own list.
    QCOMPARE(store.settings()->alarms.get(), &store.alarms());

    // A value copy of the record shares that list pointer.
    const DeviceSettings before = *store.settings();
    QVERIFY(before.metricUnits); // the image's flag: the toggle below has something to flip
    store.toggleUnits();
    QVERIFY(!store.settings()->metricUnits);
    QCOMPARE(store.settings()->serialNumber, before.serialNumber);
    // toggleUnits builds a new record but keeps the same list, so the list's address does not
    // change.
    QCOMPARE(store.settings()->alarms.get(), before.alarms.get());

    store.toggleClimbBeeps();
    // false asks for Low: with flags 0x01 High was already off, while climb beeps go from off to
    // on.
    store.toggleHardDeckSpeed(false);
    QVERIFY(store.settings()->climbBeeps);
    QVERIFY(!store.settings()->hardDeckSpeedHigh);

    // An in-place sort of the list is what the next encode writes.
    store.addAlarm(Alarm{900, 0, 0, 100});
    // Sorting through alarms() changes the list the record points to, with no notification, and
    // the encode sees it.
    std::sort(store.alarms().begin(), store.alarms().end(),
              [](const Alarm &a, const Alarm &b) { return a.altitude > b.altitude; });
    // Byte 10 is the low altitude byte of slot 0; after the descending sort it holds 900 & 0xFF =
    // 0x84.
    QCOMPARE(int(store.createMessageFromSettings()[10]), 900 & 0xFF);

    // A new decode brings a new list, and the record follows it.
    const AlarmList *old = &store.alarms();
    // A decode makes a new list and a new record pointing to it.
    loadImage(store, withSlots({}));
    QVERIFY(store.settings()->alarms.get() == &store.alarms());
    QCOMPARE(old->size(), std::size_t(2)); // the old list still lives in `before`
}

void TestAlarmProvider::everyOtherFieldIsCarriedOver_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("changes"); // the one field that may differ afterwards
    QTest::newRow("toggleUnits") << "units"
                                 << "metricUnits";
    QTest::newRow("toggleClimbBeeps") << "climb"
                                      << "climbBeeps";
    QTest::newRow("toggleHardDeckSpeed(false)") << "low"
                                                << "hardDeckSpeedHigh";
    // The image has High on already, so asking for High changes no field.
    QTest::newRow("toggleHardDeckSpeed(true), as it was") << "high"
                                                          << "";
    QTest::newRow("addAlarm") << "add"
                              << "alarms";
    QTest::newRow("modifySelectedAlarm") << "modify"
                                         << "alarms";
    QTest::newRow("deleteSelectedAlarm") << "delete"
                                         << "alarms";
}

// Copy-on-change: each operation builds the new record from the current one with its one
// change; every other field comes over, and the record holds the store's own list.
void TestAlarmProvider::everyOtherFieldIsCarriedOver()
{
    QFETCH(QString, operation);
    QFETCH(QString, changes);
    AlarmProvider store;
    // Serial 0x1234, firmware 01 AB 00 FF, 321 jumps; metric, climb beeps and High all on.
    loadImage(store, withSlots({{3000, 1, 200, 1500}, {1000, 2, 128, 1250}}, 0x07));
    // Row 1 is selected, so modify and delete act on the 1000 m alarm.
    store.selectAlarm(1);
    const DeviceSettings before = *store.settings();
    // A value copy, so later changes to the store's list do not reach it.
    const AlarmList alarmsBefore = store.alarms();
    if (operation == "units")
        store.toggleUnits();
    else if (operation == "climb")
        store.toggleClimbBeeps();
    else if (operation == "low")
        store.toggleHardDeckSpeed(false);
    else if (operation == "high")
        store.toggleHardDeckSpeed(true);
    else if (operation == "add")
        store.addAlarm(Alarm{500, 3, 30, 300});
    else if (operation == "modify")
        store.modifySelectedAlarm(Alarm{500, 3, 30, 300});
    else if (operation == "delete")
        store.deleteSelectedAlarm();
    const DeviceSettings &after = *store.settings();
    QCOMPARE(after.serialNumber, before.serialNumber);
    QCOMPARE(after.firmwareId, before.firmwareId);
    QCOMPARE(after.jumpCount, before.jumpCount);
    QCOMPARE(after.metricUnits,
             changes == "metricUnits" ? !before.metricUnits : before.metricUnits);
    QCOMPARE(after.climbBeeps, changes == "climbBeeps" ? !before.climbBeeps : before.climbBeeps);
    QCOMPARE(after.hardDeckSpeedHigh,
             changes == "hardDeckSpeedHigh" ? !before.hardDeckSpeedHigh : before.hardDeckSpeedHigh);
    QCOMPARE(after.alarms.get(), &store.alarms());
    // Only the alarm operations change the list's contents; the others leave it equal.
    QCOMPARE(store.alarms() != alarmsBefore, changes == "alarms");
}

// Alarms can be added before any settings were read; delete then leaves them alone.
void TestAlarmProvider::deleteWithoutSettingsChangesNothing()
{
    CountedStore counted;
    // Adding without settings still appends and selects the new alarm at index 0.
    counted.store.addAlarm(Alarm{500, 0, 128, 1000});
    QCOMPARE(counted.store.selectedIndex(), std::optional<std::size_t>(0));
    counted.notifications = 0;
    // Delete needs settings: list, selection and listeners are left alone.
    counted.store.deleteSelectedAlarm();
    QCOMPARE(counted.store.alarms().size(), std::size_t(1));
    QCOMPARE(counted.store.selectedIndex(), std::optional<std::size_t>(0));
    QCOMPARE(counted.notifications, 0);
    QVERIFY(!counted.store.settings());
}

void TestAlarmProvider::modifySortsDescendingAndKeepsSelection()
{
    AlarmProvider store;
    loadImage(store, withSlots({{100, 1, 0, 0}, {300, 2, 0, 0}, {200, 3, 0, 0}, {200, 4, 0, 0}}));
    store.selectAlarm(0);
    // The edited alarm {150, 9} goes in and the list is sorted by altitude, highest first; the two
    // 200 m alarms keep their order, tone 3 before tone 4. The selection stays at index 0, now the
    // 300 m alarm, not the edited one.
    store.modifySelectedAlarm(Alarm{150, 9, 0, 0});
    QCOMPARE(store.alarms(),
             (AlarmList{{300, 2, 0, 0}, {200, 3, 0, 0}, {200, 4, 0, 0}, {150, 9, 0, 0}}));
    QCOMPARE(store.selectedIndex(), std::optional<std::size_t>(0));
}

void TestAlarmProvider::selectionOutsideTheListChangesNothing()
{
    CountedStore counted;
    AlarmProvider &store = counted.store;
    loadImage(store, withSlots({{100, 0, 0, 0}, {200, 0, 0, 0}, {300, 0, 0, 0}}));
    store.selectAlarm(2);
    // Another list: the selection was a row of the old one, and goes with it.
    loadImage(store, withSlots({{100, 0, 0, 0}, {200, 0, 0, 0}}));
    QCOMPARE(store.selectedIndex(), std::nullopt);
    store.selectAlarm(2); // a position past the list's end
    counted.notifications = 0;
    // With index 2 past a two-alarm list, modify and delete do nothing and notify no one, and the
    // index itself is kept.
    store.modifySelectedAlarm(Alarm{5, 0, 0, 0});
    store.deleteSelectedAlarm();
    QCOMPARE(counted.notifications, 0);
    QCOMPARE(store.alarms().size(), std::size_t(2));
    QCOMPARE(store.selectedIndex(), std::optional<std::size_t>(2));
}

void TestAlarmProvider::addAndDeleteMoveTheSelection()
{
    AlarmProvider store;
    loadImage(store, withSlots({{100, 0, 0, 0}, {200, 0, 0, 0}, {300, 0, 0, 0}}));
    // addAlarm appends without sorting and selects the new last row, index 3.
    store.addAlarm(Alarm{50, 0, 0, 0});
    QCOMPARE(store.selectedIndex(), std::optional<std::size_t>(3));
    store.selectAlarm(1);
    // Deleting row 1 removes the 200 m alarm, keeps the order of the rest and clears the
    // selection.
    store.deleteSelectedAlarm();
    QCOMPARE(store.alarms(), (AlarmList{{100, 0, 0, 0}, {300, 0, 0, 0}, {50, 0, 0, 0}}));
    QVERIFY(!store.selectedIndex());
}

void TestAlarmProvider::unsentChangesCompareEncodedBytes_data()
{
    QTest::addColumn<ByteString>("image");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("unsent");
    const ByteString clean = withSlots({{3000, 1, 200, 1500}, {1000, 2, 128, 1250}});
    // Bits and slots that the encoder drops: unknown flags, a stale unused slot, a tail.
    ByteString stale = withSlots({{3000, 1, 200, 1500}}, 0x81);
    // kHeaderLength + kSlotLength is slot 1's first byte: nonzero in a slot the image does not
    // mark in use.
    stale[kHeaderLength + kSlotLength + 0] = 0x07; // slot 1 unused, yet not blank
    // A byte past kLength, which the decoder never reads.
    stale.push_back(0xEE);
    QTest::newRow("just read") << clean << "" << false;
    // Both sides are compared as encoded bytes, so what the encoder drops from the read image
    // makes no difference.
    QTest::newRow("just read, stale bits and slots") << stale << "" << false;
    QTest::newRow("climb beeps flipped") << clean << "climb" << true;
    QTest::newRow("climb beeps flipped twice") << clean << "climb climb" << false;
    QTest::newRow("units flipped") << clean << "units" << true;
    // Flags 0x01 have High off, so choosing Low changes nothing.
    QTest::newRow("hard deck chosen as it was") << clean << "low" << false;
    QTest::newRow("alarm added") << clean << "add" << true;
    // The added alarm is selected, so the delete removes exactly it.
    QTest::newRow("alarm added, then deleted") << clean << "add delete" << false;
    QTest::newRow("only selected") << clean << "select" << false;
    // Order counts: reversing the list in place moves alarms between slots.
    QTest::newRow("reordered in place") << clean << "reverse" << true;
    // noteSent makes the sent message the new reference, so edits before it are no longer unsent.
    QTest::newRow("edited, then sent") << clean << "climb sent" << false;
    QTest::newRow("sent, then edited") << clean << "sent climb" << true;
    std::vector<std::vector<int>> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back({4000 - 100 * i, 1, 128, 1000});
    // The 20th alarm's duration low byte is at 9 + 7 × 19 + 6 = 148, the last byte of a 149-byte
    // image; a change there must still count.
    QTest::newRow("full: the 20th alarm 1 ms longer, the image's last byte")
        << withSlots(twenty) << "last" << true;
}

void TestAlarmProvider::unsentChangesCompareEncodedBytes()
{
    QFETCH(ByteString, image);
    QFETCH(QString, edit);
    QFETCH(bool, unsent);
    AlarmProvider store;
    QVERIFY(!store.hasUnsentChanges()); // nothing read, nothing to lose
    loadImage(store, image);
    // Steps run left to right.
    for (const QString &step : edit.split(' ', Qt::SkipEmptyParts)) {
        if (step == "climb")
            store.toggleClimbBeeps();
        else if (step == "units")
            store.toggleUnits();
        else if (step == "low")
            store.toggleHardDeckSpeed(false);
        else if (step == "add")
            store.addAlarm(Alarm{500, 0, 128, 1000});
        else if (step == "delete")
            store.deleteSelectedAlarm();
        else if (step == "select")
            store.selectAlarm(1);
        else if (step == "reverse")
            std::reverse(store.alarms().begin(), store.alarms().end());
        else if (step == "sent")
            store.noteSent(store.createMessageFromSettings());
        else if (step == "last") {
            // The 20th alarm is the lowest, 4000 − 100 × 19 = 2100, and one more ms keeps it last
            // after modify's descending sort.
            const Alarm last = store.alarms().back();
            store.selectAlarm(store.alarms().size() - 1);
            store.modifySelectedAlarm(
                Alarm{last.altitude, last.tone, last.volume, last.duration + 1});
        }
    }
    QCOMPARE(store.hasUnsentChanges(), unsent);
}

// A plan brings the switches and the alarms, all of them and in its order; serial number,
// firmware id and jump count stay the device's. The device still holds what it was read from
// until an upload, and its own plan applied back leaves nothing to send.
void TestAlarmProvider::applyingAPlanKeepsTheDevicesOwnFields()
{
    CountedStore counted;
    AlarmProvider &store = counted.store;
    const AlarmList read{{3000, 1, 200, 1500}, {1000, 2, 128, 1250}};
    loadImage(store, withSlots({{3000, 1, 200, 1500}, {1000, 2, 128, 1250}}));
    store.selectAlarm(1);
    AlarmPlan plan;
    plan.metricUnits = false;
    plan.climbBeeps = true;
    plan.hardDeckSpeedHigh = true;
    // 21 alarms, one more than the slots; tone i % 8, volume 255 and duration 65535 all fit their
    // fields.
    for (int i = 0; i < 21; ++i)
        plan.alarms.push_back({300 + 100 * i, i % 8, 255, 65535});
    // The plan's serial, firmware id and jump count are set only to show that applyPlan ignores
    // them.
    plan.serialNumber = 9;
    plan.firmwareId = {9, 9, 9, 9};
    plan.jumpCount = 9;
    counted.notifications = 0;

    store.applyPlan(plan);
    // One notification for the whole plan.
    QCOMPARE(counted.notifications, 1);
    const DeviceSettings &now = *store.settings();
    QCOMPARE(now.serialNumber, 0x1234);
    QCOMPARE(now.firmwareId, (std::array<std::uint8_t, 4>{0x01, 0xAB, 0x00, 0xFF}));
    QCOMPARE(now.jumpCount, 321);
    QVERIFY(!now.metricUnits && now.climbBeeps && now.hardDeckSpeedHigh);
    // All 21 alarms in the plan's order, though only 20 can be encoded.
    QCOMPARE(store.alarms(), plan.alarms);
    QCOMPARE(now.alarms.get(), &store.alarms()); // still the one shared list
    // The old selection does not carry over to the new list.
    QVERIFY(!store.selectedIndex());
    QVERIFY(store.hasUnsentChanges());
    // deviceSettings still holds what was read, so the plan counts as unsent against it.
    QCOMPARE(*store.deviceSettings()->alarms, read);

    // planOf turns the device's record back into a plan; applying it makes the encoded bytes match
    // again.
    store.applyPlan(PlanFile::planOf(*store.deviceSettings()));
    QVERIFY(!store.hasUnsentChanges());
    store.applyPlan(plan);
    // After noteSent the device record matches the sent message: the plan's switches and only the
    // 20 alarms that fit.
    store.noteSent(store.createMessageFromSettings());
    QVERIFY(store.deviceSettings()->climbBeeps);
    QCOMPARE(store.deviceSettings()->alarms->size(), kSlotCount); // what went out: 20
}

void TestAlarmProvider::applyingBeforeAReadDoesNothing()
{
    CountedStore counted;
    AlarmPlan plan;
    plan.alarms = {{3000, 1, 200, 1500}};
    // Without a decoded read, neither plan call changes anything or notifies.
    counted.store.applyPlan(plan);
    counted.store.restorePlan(plan, 0);
    QCOMPARE(counted.notifications, 0);
    QVERIFY(counted.store.alarms().empty());
    QVERIFY(!counted.store.settings());
    QVERIFY(!counted.store.deviceSettings());
}

// The history's way back: the switches, the alarms and the selection as they were, the
// device's own fields as they are, one notification; back at the device's own plan nothing is
// unsent.
void TestAlarmProvider::restoringAPlanPutsBackItsSelection()
{
    CountedStore counted;
    AlarmProvider &store = counted.store;
    loadImage(store, withSlots({{3000, 1, 200, 1500}, {1000, 2, 128, 1250}}));
    // A plan taken from the record just read: both alarms and metric units.
    const AlarmPlan before = PlanFile::planOf(*store.settings());
    store.selectAlarm(1);
    store.deleteSelectedAlarm();
    store.toggleUnits();
    // The device is read again with the same image, so its record matches the first read.
    store.takeDeviceFields(withSlots({{3000, 1, 200, 1500}, {1000, 2, 128, 1250}}, 0x01));
    counted.notifications = 0;

    // The plan's alarms and switches come back together with selection 1, while the device fields
    // stay as taken.
    store.restorePlan(before, 1);
    QCOMPARE(counted.notifications, 1);
    QCOMPARE(store.alarms(), before.alarms);
    QCOMPARE(store.selectedIndex(), std::optional<std::size_t>(1));
    QVERIFY(store.settings()->metricUnits);
    QCOMPARE(store.settings()->serialNumber, 0x1234);
    QCOMPARE(store.settings()->alarms.get(), &store.alarms());
    // Back at exactly what the device holds, nothing is unsent.
    QVERIFY(!store.hasUnsentChanges());

    AlarmPlan fewer = before;
    fewer.alarms.pop_back();
    // nullopt leaves no selection after restoring.
    store.restorePlan(fewer, std::nullopt);
    QCOMPARE(counted.notifications, 2);
    QVERIFY(!store.selectedIndex());
    QCOMPARE(store.alarms().size(), std::size_t(1));
    // One alarm short of the device's two, so unsent again.
    QVERIFY(store.hasUnsentChanges());
}

// The altimeter read again after its cable was out: serial number, firmware and jump count
// come from it, everything the user sees and edits stays, and edits made before stay unsent
// against what the device now holds.
void TestAlarmProvider::aReconnectTakesOnlyTheDevicesOwnFields()
{
    AlarmProvider store;
    // The simulator's default image is read, then edited: climb beeps flipped, one alarm added,
    // row 1 selected.
    store.updateReceivedMessage(DeviceSimulator::defaultImage());
    store.toggleClimbBeeps();
    store.addAlarm(Alarm{3500, 4, 90, 2000});
    store.selectAlarm(1);
    const AlarmList edited = store.alarms();
    int notifications = 0;
    // The listener is added after the edits, so only the reconnect is counted.
    store.addListener([&] { ++notifications; });

    // Every switch of the device's image is the other way round from the window's.
    ByteString back =
        DeviceSimulator::image(0x1234, kHardDeckSpeedHighBit, 400, {{3000, 1, 200, 1500}});
    // Byte 5 is the last firmware id byte.
    back[5] = 0x07; // a firmware updated meanwhile
    // Serial, firmware and jump count come into the record and the device record is replaced,
    // while switches, list and selection stay.
    store.takeDeviceFields(back);
    QCOMPARE(notifications, 1);
    QCOMPARE(store.settings()->jumpCount, 400);
    QCOMPARE(store.settings()->firmwareId, (std::array<std::uint8_t, 4>{0x01, 0xAB, 0x00, 0x07}));
    QVERIFY(store.settings()->metricUnits);
    QVERIFY(store.settings()->climbBeeps);
    QVERIFY(!store.settings()->hardDeckSpeedHigh);
    QCOMPARE(store.alarms(), edited);
    QCOMPARE(store.selectedIndex(), std::optional<std::size_t>(1));
    // The edits are compared with the device's new image, which holds one alarm, so they are
    // unsent.
    QVERIFY(store.hasUnsentChanges());
    QCOMPARE(store.deviceSettings()->jumpCount, 400);
    QCOMPARE(store.deviceSettings()->alarms->size(), std::size_t(1));

    // What the device holds now counts: the same settings as on it are nothing unsent.
    AlarmProvider same;
    same.updateReceivedMessage(DeviceSimulator::defaultImage());
    // Taking the fields from the image that was read leaves nothing to send.
    same.takeDeviceFields(DeviceSimulator::defaultImage());
    QVERIFY(!same.hasUnsentChanges());
    // An 8-byte image throws out_of_range, as a short decode does, and the serial stays as read.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, same.takeDeviceFields(ByteString(8, 0)));
    QCOMPARE(same.settings()->serialNumber, 0x1234);
}

// The store needs no widgets, so the test runs without a GUI; the moc include builds the test
// class.
QTEST_GUILESS_MAIN(TestAlarmProvider)
#include "tst_alarmprovider.moc"
