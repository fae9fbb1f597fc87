/*
 * Checks planChanges, which compares an alarm plan with the settings shown in the window and sorts
 * the differences into switch, changed, removed, added, reordered, other-altimeter and
 * outside-limits rows. Each data row gives the shown alarms and units, the plan's alarms, its
 * switches as a bit mask and its serial number, then the expected preview rows in order and
 * whether none() should hold. The test slot builds a DeviceSettings for altimeter 2718 and an
 * AlarmPlan from those columns, calls planChanges once, and flattens the result through rowsOf, so
 * one QCOMPARE covers both text and order. The expected rows also fix the formatting: altitudes in
 * the window's units, and durations in seconds with one decimal unless that would hide a
 * difference.
 */
#include "providers/alarmProvider/planChanges.h"

#include <QtTest>

// Registering AlarmList as a metatype lets QTest carry it in data columns and read it back through
// QFETCH.
Q_DECLARE_METATYPE(AlarmList)

namespace {

// Three alarms at distinct altitudes, each given as altitude, tone, volume and duration in ms, as
// the expected rows show. For example kLow reads "1000 m, tone 2, volume 128, 1.3 s", so 1250 ms
// rounds up to 1.3 s.
const Alarm kHigh{3000, 1, 200, 1500};
const Alarm kMiddle{2000, 3, 255, 250};
const Alarm kLow{1000, 2, 128, 1250};

struct Shown
{
    bool metric = true;
    bool climb = false;
    bool high = false;
    int serialNumber = 2718;
};

// Every row of the preview, each behind its kind, in the order the dialog lists them.
QStringList rowsOf(const PlanChanges &changes)
{
    QStringList rows;
    // Each text gets its kind as a prefix, so a row in the wrong section fails the comparison even
    // when its words match.
    const auto add = [&rows](const QString &kind, const std::vector<std::string> &texts) {
        for (const std::string &text : texts)
            rows << kind + ": " + QString::fromStdString(text);
    };
    add("switch", changes.switches);
    add("changed", changes.changed);
    add("removed", changes.removed);
    add("added", changes.added);
    // The reorder flag and the other-altimeter note add at most one row each, placed between the
    // added rows and the limit rows.
    if (changes.reordered)
        rows << "reordered";
    if (!changes.otherAltimeter.empty())
        rows << "note: " + QString::fromStdString(changes.otherAltimeter);
    add("outside", changes.outsideLimits);
    return rows;
}

// Twenty alarms at 4000, 3900 and so on down to 2100 m, with the same tone, volume and duration,
// so only altitude tells them apart.
AlarmList twenty()
{
    AlarmList alarms;
    for (int i = 0; i < 20; ++i)
        alarms.push_back({4000 - 100 * i, 1, 200, 1000});
    return alarms;
}

} // namespace

class TestPlanChanges : public QObject
{
    Q_OBJECT

private slots:
    void previewRows_data();
    void previewRows();
};

void TestPlanChanges::previewRows_data()
{
    QTest::addColumn<AlarmList>("shown");
    QTest::addColumn<bool>("shownMetric");
    QTest::addColumn<AlarmList>("planned");
    QTest::addColumn<int>("planSwitches"); // bits: 1 metric, 2 climb beeps, 4 High
    QTest::addColumn<int>("planSerial");
    QTest::addColumn<QStringList>("rows");
    // none is the expected PlanChanges::none(). The other-altimeter row shows that it can stay
    // true while a row is listed.
    QTest::addColumn<bool>("none");
    const AlarmList three{kHigh, kLow, kMiddle};

    // planSwitches 1 means metric on, climb beeps off and Low. This matches the window, whose
    // climb beeps and speed are left at their defaults, so identical alarms give no rows.
    QTest::newRow("the same plan: nothing")
        << three << true << three << 1 << 2718 << QStringList{} << true;
    // 6 sets climb beeps (2) and High (4) but not metric (1), so all three switches differ from
    // the metric window. Each row reads from the window's value to the plan's.
    QTest::newRow("each switch that differs, and only those")
        << three << true << three << 6 << 2718
        << QStringList{"switch: Metric Units: from on to off",
                       "switch: Climb Beeps: from off to on",
                       "switch: Hard Deck Speed: from Low to High"}
        << false;
    // Both sides are in feet (shownMetric false, switches 0), so there is no switch row. kLow is
    // gone and a 450 m alarm is new, both shown at 3.28 ft per metre: 1000 m gives 3280 ft and 450
    // m gives 1476 ft. kMiddle moves from third to second, but the shared alarms keep their order,
    // so no reordered row appears.
    QTest::newRow("one added, one removed, in the window's feet")
        << three << false << AlarmList{kHigh, kMiddle, {450, 0, 128, 2500}} << 0 << 2718
        << QStringList{"removed: 3280 ft, tone 2, volume 128, 1.3 s",
                       "added: 1476 ft, tone 0, volume 128, 2.5 s"}
        << false;
    // Alarms are paired by altitude. The 3000 m alarm differs only in volume, so it appears once
    // as changed, naming only the field that differs.
    QTest::newRow("same altitude, other volume: that alarm changed")
        << three << true << AlarmList{{3000, 1, 180, 1500}, kLow, kMiddle} << 1 << 2718
        << QStringList{"changed: 3000 m: volume from 200 to 180"} << false;
    // Here the 3000 m alarm also moves from first to last, yet the expected rows hold only the
    // changed row. Its fields are listed in tone, volume, duration order.
    QTest::newRow("tone, volume and duration at once")
        << three << true << AlarmList{kLow, kMiddle, {3000, 2, 180, 2000}} << 1 << 2718
        << QStringList{"changed: 3000 m: tone from 1 to 2, volume from 200 to 180, duration "
                       "from 1.5 s to 2.0 s"}
        << false;
    // 1500 and 1520 ms both round to 1.5 s, so the change is written in milliseconds to stay
    // visible.
    QTest::newRow("durations that show alike: in milliseconds")
        << AlarmList{kHigh} << true << AlarmList{{3000, 1, 200, 1520}} << 1 << 2718
        << QStringList{"changed: 3000 m: duration from 1500 ms to 1520 ms"} << false;
    // A different altitude breaks the pairing, so 300 m and 3000 m count as one removed and one
    // added, not as a change.
    QTest::newRow("a typo in an altitude: removed and added")
        << AlarmList{{300, 1, 200, 1500}} << true << AlarmList{kHigh} << 1 << 2718
        << QStringList{"removed: 300 m, tone 1, volume 200, 1.5 s",
                       "added: 3000 m, tone 1, volume 200, 1.5 s"}
        << false;
    // The same three alarms, none changed, in a new sequence give only the reordered row.
    QTest::newRow("the same alarms in another order")
        << three << true << AlarmList{kLow, kMiddle, kHigh} << 1 << 2718 << QStringList{"reordered"}
        << false;
    // Duplicates are counted one by one: two equal alarms against one leave a single removed row.
    QTest::newRow("one of two twins removed")
        << AlarmList{kLow, kLow} << true << AlarmList{kLow} << 1 << 2718
        << QStringList{"removed: 1000 m, tone 2, volume 128, 1.3 s"} << false;
    // A twenty-first alarm is appended to the twenty, and only it shows up as added.
    AlarmList twentyOne = twenty();
    twentyOne.push_back({300, 7, 255, 5000});
    QTest::newRow("a 21st alarm counts like any other")
        << twenty() << true << twentyOne << 1 << 2718
        << QStringList{"added: 300 m, tone 7, volume 255, 5.0 s"} << false;
    // Each removed alarm gets its own row, in the shown order.
    QTest::newRow("an empty plan removes every alarm")
        << AlarmList{kHigh, kLow} << true << AlarmList{} << 1 << 2718
        << QStringList{"removed: 3000 m, tone 1, volume 200, 1.5 s",
                       "removed: 1000 m, tone 2, volume 128, 1.3 s"}
        << false;
    // Only the serial differs. The note row appears, but none() still holds, so the note alone is
    // not a change.
    QTest::newRow("from another altimeter: a note, no change")
        << three << true << three << 1 << 4660
        << QStringList{"note: This plan was saved from altimeter 4660; this one is 2718"} << true;
    // The alarm dialog's limits: at the edges, values pass; past them, each is named with its
    // alarm, field and range, whether the alarm changes or not.
    const AlarmList edges{{8000, 7, 0, 10000}, {0, 0, 255, 1}};
    // Altitude 0 and 8000 m, tone 0 and 7, volume 0 and 255, and duration 1 and 10000 ms all pass.
    QTest::newRow("the dialog's edges pass")
        << edges << true << edges << 1 << 2718 << QStringList{} << true;
    // The 9000 m alarm is in both lists and unchanged, yet its out-of-range values are still
    // named. Alarms are numbered from 1 in the plan's order, with altitude, tone and duration
    // faults in that order. 10001 ms stays in milliseconds because 10.0 s would look inside the
    // range, while 0 ms shows as 0.0 s.
    QTest::newRow("past the dialog's limits, in metres")
        << AlarmList{{9000, 9, 128, 30000}} << true
        << AlarmList{{9000, 9, 128, 30000}, {8001, 8, 128, 0}, {1000, 1, 1, 10001}} << 1 << 2718
        << QStringList{"added: 8001 m, tone 8, volume 128, 0.0 s",
                       "added: 1000 m, tone 1, volume 1, 10.0 s",
                       "outside: alarm 1 (9000 m): altitude 9000 m is outside 0 to 8000 m, the "
                       "alarm dialog's range",
                       "outside: alarm 1 (9000 m): tone 9 is outside 0 to 7, the alarm dialog's "
                       "range",
                       "outside: alarm 1 (9000 m): duration 30.0 s is outside more than 0 s, up "
                       "to 10 s, the alarm dialog's range",
                       "outside: alarm 2 (8001 m): altitude 8001 m is outside 0 to 8000 m, the "
                       "alarm dialog's range",
                       "outside: alarm 2 (8001 m): tone 8 is outside 0 to 7, the alarm dialog's "
                       "range",
                       "outside: alarm 2 (8001 m): duration 0.0 s is outside more than 0 s, up "
                       "to 10 s, the alarm dialog's range",
                       "outside: alarm 3 (1000 m): duration 10001 ms is outside more than 0 s, "
                       "up to 10 s, the alarm dialog's range"}
        << false;
    // A window in feet converts both the alarm and the limit: 8001 m becomes 26243 ft against the
    // 8000 m top, which becomes 26240 ft.
    QTest::newRow("past the dialog's limits, in the window's feet")
        << AlarmList{} << false << AlarmList{{8001, 0, 128, 1000}} << 0 << 2718
        << QStringList{"added: 26243 ft, tone 0, volume 128, 1.0 s",
                       "outside: alarm 1 (26243 ft): altitude 26243 ft is outside 0 to 26240 "
                       "ft, the alarm dialog's range"}
        << false;
}

void TestPlanChanges::previewRows()
{
    QFETCH(AlarmList, shown);
    QFETCH(bool, shownMetric);
    QFETCH(AlarmList, planned);
    QFETCH(int, planSwitches);
    QFETCH(int, planSerial);
    QFETCH(QStringList, rows);
    QFETCH(bool, none);

    // The window's serial is fixed at 2718, so any other plan serial, 4660 here, brings the
    // other-altimeter note.
    DeviceSettings window;
    window.serialNumber = 2718;
    window.metricUnits = shownMetric;
    window.alarms = std::make_shared<AlarmList>(shown);
    AlarmPlan plan;
    // Each switch is one bit of planSwitches; the int converts to bool, so 6 & 4 gives true.
    plan.metricUnits = planSwitches & 1;
    plan.climbBeeps = planSwitches & 2;
    plan.hardDeckSpeedHigh = planSwitches & 4;
    plan.alarms = planned;
    plan.serialNumber = planSerial;
    // planChanges is called once, and both the rows and none() are checked on that same result.
    const PlanChanges changes = planChanges(plan, window);
    QCOMPARE(rowsOf(changes), rows);
    QCOMPARE(changes.none(), none);
}

QTEST_GUILESS_MAIN(TestPlanChanges)
#include "tst_planchanges.moc"
