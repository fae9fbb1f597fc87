/*
 * Checks the alarm plan widget on the home page and the scale arithmetic behind it. LadderScale's
 * pure functions are tested with data rows: the tick step and top for a highest altitude, the y of
 * an altitude between a top and a bottom pixel, and the spreading of labels that would overlap.
 * The widget tests build a UiRig with one simulated device, connect it through the screen and find
 * the widget by object name. What the widget paints is read back as text by rendering it into
 * TextRecorder, whose engine drops every shape and keeps only the drawn strings.
 */
#include "pages/homepage/ladder/alarmLadder.h"
#include "pages/homepage/screen/homePage.h"
#include "pages/homepage/ladder/ladderScale.h"
#include "uiRig.h"

#include <QPaintEngine>
#include <QtTest>

namespace {

// Six alarms in one image. The arguments are the serial number, the flags byte (bit 0 set for
// metres), the jump count, and the slots as altitude, tone, volume and duration in ms. Altitudes
// are stored in metres: with flags 0 the 1220 is shown as 4002 ft.
ByteString sixAlarms(std::uint8_t flags)
{
    return DeviceSimulator::image(2718, flags, 487,
                                  {{1220, 1, 230, 2000},
                                   {1067, 2, 200, 1500},
                                   {915, 3, 255, 1500},
                                   {762, 4, 180, 1000},
                                   {610, 5, 255, 3000},
                                   {305, 7, 255, 5000}});
}

// A home page with one connected device; each widget test builds its own, so no selection or edit
// carries over between tests.
struct Ladder
{
    UiRig rig;
    explicit Ladder(ByteString image)
        : rig({UiRig::device("ttyACM0", std::move(image))})
    {
        QVERIFY(rig.connectThroughScreen());
    }
    AlarmLadder *ladder() const { return rig.find<AlarmLadder>("alarmLadder"); }
    // The accessible description is the text several tests compare instead of pixels.
    QString description() const { return ladder()->accessibleDescription(); }
};

// A paint device that keeps the texts drawn on it, in the order they were drawn; a text drawn
// in a translucent colour is marked "(faint)".
class TextRecorder : public QPaintDevice
{
public:
    explicit TextRecorder(QSize size)
        : _size(size)
    {}
    ~TextRecorder() override = default;

    QStringList texts() const { return _engine.texts; }
    QPaintEngine *paintEngine() const override { return &_engine; }

protected:
    // Answers QPainter's questions about the device: the size given to the constructor, a pixel
    // ratio of 1, and 96 for every dots-per-inch query, so text is laid out as on an ordinary
    // screen.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return _size.width();
        case PdmHeight:
            return _size.height();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmWidthMM:
            // Millimetres from pixels at 96 dpi: px / 96 inch × 25.4 mm = px × 254 / 960, so 960
            // px gives 254 mm.
            return _size.width() * 254 / 960;
        case PdmHeightMM:
            return _size.height() * 254 / 960;
        default:
            return 96; // the dots per inch
        }
    }

private:
    struct Engine : QPaintEngine
    {
        // AllFeatures tells QPainter the engine handles everything itself, so it does not fall
        // back to emulation and passes each text run to drawTextItem.
        Engine()
            : QPaintEngine(AllFeatures)
        {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        // Only a pen change updates faint, so the flag holds for all text drawn until the next pen
        // is set.
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & DirtyPen)
                faint = state.pen().color().alpha() < 255;
        }
        // Pixmaps, paths and polygons are dropped: only the texts matter to the tests.
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPath(const QPainterPath &) override {}
        using QPaintEngine::drawPolygon;
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        // One entry per text item, marked with the faintness of the pen in force when it was
        // drawn.
        void drawTextItem(const QPointF &, const QTextItem &item) override
        {
            texts << item.text() + (faint ? " (faint)" : "");
        }
        Type type() const override { return User; }
        QStringList texts;
        bool faint = false;
    };

    QSize _size;
    // mutable because paintEngine() is const yet must hand out an engine that records into texts.
    mutable Engine _engine;
};

// What the alarm plan draws as text: the scale from the ground up, then each alarm's label.
QStringList textsDrawnBy(QWidget *widget)
{
    // The recorder takes the widget's size so the layout matches the one on screen.
    TextRecorder recorder(widget->size());
    // DrawChildren alone leaves out the window background, so only the widget's own painting and
    // its children reach the engine.
    widget->render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
    return recorder.texts();
}

} // namespace

class TestAlarmLadder : public QObject
{
    Q_OBJECT

private slots:
    void topOfTheScale_data();
    void topOfTheScale();
    void heightOfAMark_data();
    void heightOfAMark();
    void labelsOfCloseAlarmsAreSpread_data();
    void labelsOfCloseAlarmsAreSpread();
    void drawnInTheTableUnits_data();
    void drawnInTheTableUnits();
    void aCrowdedPlanLabelsTheSelectedAlarmAlone();
    void aClickOnAMarkSelectsItsAlarm();
    void descriptionFollowsTheStore();
    void noAlarms();
};

void TestAlarmLadder::topOfTheScale_data()
{
    QTest::addColumn<qint64>("highest");
    QTest::addColumn<qint64>("step");
    QTest::addColumn<qint64>("top");
    // top is the next multiple of step strictly above the highest altitude, as every row shows:
    // 3000, already on a tick, goes up to 4000.
    QTest::newRow("m: 3000, on a tick: the next") << 3000ll << 1000ll << 4000ll;
    QTest::newRow("m: 3001") << 3001ll << 1000ll << 4000ll;
    QTest::newRow("m: 4000, five steps: still 1000") << 4000ll << 1000ll << 5000ll;
    QTest::newRow("m: 5000, six would be too many: 2000") << 5000ll << 2000ll << 6000ll;
    QTest::newRow("m: 8000, the highest allowed") << 8000ll << 2000ll << 10000ll;
    QTest::newRow("m: 300, a hard deck alone") << 300ll << 100ll << 400ll;
    // With nothing above the ground the step is 1 and the top 1, so the scale still has a height
    // above zero.
    QTest::newRow("m: 0, on the ground") << 0ll << 1ll << 1ll;
    QTest::newRow("ft: 4002 (1220 m)") << 4002ll << 1000ll << 5000ll;
    QTest::newRow("ft: 9840 (3000 m)") << 9840ll << 2000ll << 10000ll;
    QTest::newRow("ft: 26240 (8000 m)") << 26240ll << 10000ll << 30000ll;
    QTest::newRow("ft: 3000 typed for 300 shows up high") << 9843ll << 2000ll << 10000ll;
}

void TestAlarmLadder::topOfTheScale()
{
    QFETCH(qint64, highest);
    QFETCH(qint64, step);
    QFETCH(qint64, top);
    QCOMPARE(LadderScale::tickStep(highest), step);
    QCOMPARE(LadderScale::topOf(highest), top);
    // Holds for every row: the highest mark never sits on the top edge.
    QVERIFY(LadderScale::topOf(highest) > highest);
}

void TestAlarmLadder::heightOfAMark_data()
{
    QTest::addColumn<qint64>("altitude");
    QTest::addColumn<qint64>("top");
    QTest::addColumn<double>("y");
    // Drawn from y 20 (the top of the scale) down to y 220 (the ground).
    QTest::newRow("the ground at the bottom") << 0ll << 4000ll << 220.0;
    QTest::newRow("the top at the top") << 4000ll << 4000ll << 20.0;
    // y = 220 − altitude / top × 200: 3000 of 4000 is 150 px above 220, so 70; 9840 of 10000 gives
    // 220 − 196.8 = 23.2.
    QTest::newRow("m: 3000 of 4000") << 3000ll << 4000ll << 70.0;
    QTest::newRow("ft: 9840 of 10000") << 9840ll << 10000ll << 23.2;
    QTest::newRow("m: 300 of 4000") << 300ll << 4000ll << 205.0;
}

void TestAlarmLadder::heightOfAMark()
{
    QFETCH(qint64, altitude);
    QFETCH(qint64, top);
    QFETCH(double, y);
    // QCOMPARE on doubles is a fuzzy compare, so 23.2 matches despite rounding in the division.
    QCOMPARE(LadderScale::yFor(altitude, top, 20, 220), y);
}

void TestAlarmLadder::labelsOfCloseAlarmsAreSpread_data()
{
    QTest::addColumn<QList<double>>("marks");
    QTest::addColumn<QList<double>>("labels");
    // Two alarms 10 m apart on a 4000 m scale 200 px high are half a pixel apart.
    QTest::newRow("10 m apart: pushed apart, the higher stays")
        << QList<double>{100.0, 100.5} << QList<double>{100.0, 118.0};
    // Labels come back in input order, not sorted: the mark with the smaller y keeps its place and
    // the other moves 18 px below it.
    QTest::newRow("in table order, lower first")
        << QList<double>{100.5, 100.0} << QList<double>{118.0, 100.0};
    QTest::newRow("far apart: each at its mark")
        << QList<double>{50.0, 150.0} << QList<double>{50.0, 150.0};
    // Pushing 220 further down would leave the range 20 to 220, so that label stays at 220 and the
    // other is pushed up by 18 to 202.
    QTest::newRow("at the ground: pushed up, not off the bottom")
        << QList<double>{219.0, 220.0} << QList<double>{202.0, 220.0};
    // Each label is placed relative to the one above it: 60, then 60 + 18 = 78, then 78 + 18 = 96.
    QTest::newRow("three at once")
        << QList<double>{60.0, 61.0, 62.0} << QList<double>{60.0, 78.0, 96.0};
}

void TestAlarmLadder::labelsOfCloseAlarmsAreSpread()
{
    QFETCH(QList<double>, marks);
    QFETCH(QList<double>, labels);
    // 18 is the gap between neighbouring labels, and 20 and 220 bound them, the same drawing range
    // as in heightOfAMark.
    const std::vector<double> placed =
        LadderScale::spreadLabels(std::vector<double>(marks.begin(), marks.end()), 18, 20, 220);
    QCOMPARE(QList<double>(placed.begin(), placed.end()), labels);
}

void TestAlarmLadder::drawnInTheTableUnits_data()
{
    QTest::addColumn<std::uint8_t>("flags");
    QTest::addColumn<QString>("drawn");
    QTest::newRow("a device in feet: the scale and the labels in feet")
        << std::uint8_t(0x00)
        << "0 ft; 1000 ft; 2000 ft; 3000 ft; 4000 ft; 5000 ft; 4002 ft, tone 1, 2.0 s; "
           "3500 ft, tone 2, 1.5 s; 3001 ft, tone 3, 1.5 s; 2499 ft, tone 4, 1.0 s; "
           "2001 ft, tone 5, 3.0 s; 1000 ft, tone 7, 5.0 s";
    // In metres the highest alarm is 1220, so the scale runs 0 to 1500 in steps of 500; in feet
    // 4002 gets 0 to 5000 in steps of 1000, as in topOfTheScale.
    QTest::newRow("a device in metres: in metres")
        << std::uint8_t(0x01)
        << "0 m; 500 m; 1000 m; 1500 m; 1220 m, tone 1, 2.0 s; 1067 m, tone 2, 1.5 s; "
           "915 m, tone 3, 1.5 s; 762 m, tone 4, 1.0 s; 610 m, tone 5, 3.0 s; "
           "305 m, tone 7, 5.0 s";
}

// The numbers on the picture are the table's: a scale in metres under labels in feet would
// put every alarm three times too high.
void TestAlarmLadder::drawnInTheTableUnits()
{
    QFETCH(std::uint8_t, flags);
    QFETCH(QString, drawn);
    Ladder home(sixAlarms(flags));
    // Texts come in drawing order, scale values from the ground up, then labels highest first,
    // joined with "; " for one readable comparison.
    QCOMPARE(textsDrawnBy(home.ladder()).join("; "), drawn);
}

// More alarms than readable labels: the scale, and the selected alarm's label alone, faint
// when it lies past the 20th.
void TestAlarmLadder::aCrowdedPlanLabelsTheSelectedAlarmAlone()
{
    // Twenty alarms 50 m apart, 2000 down to 1050, fill every slot and are too close for all
    // labels.
    std::vector<std::vector<int>> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back({2000 - 50 * i, 1, 128, 1000});
    Ladder home(DeviceSimulator::image(1, 0x01, 1, twenty));
    home.rig.store().addAlarm(Alarm{900, 2, 128, 1500}); // the 21st, selected
    // The highest is 2000, so the scale reaches 2500 in steps of 500.
    const QStringList scale{"0 m", "500 m", "1000 m", "1500 m", "2000 m", "2500 m"};
    QCOMPARE(textsDrawnBy(home.ladder()), scale + QStringList{"900 m, tone 2, 1.5 s (faint)"});
    // Index 19 is the last of the twenty, 2000 − 50 × 19 = 1050, within the slots, so its label is
    // drawn at full opacity.
    home.rig.store().selectAlarm(19);
    QCOMPARE(textsDrawnBy(home.ladder()), scale + QStringList{"1050 m, tone 1, 1.0 s"});
}

// The mark as drawn: a click on it is a click on its row.
void TestAlarmLadder::aClickOnAMarkSelectsItsAlarm()
{
    Ladder home(sixAlarms(0x01));
    AlarmLadder *ladder = home.ladder();
    // Marks only have usable positions once the widget is shown and laid out with room for them.
    QVERIFY(ladder->isVisible() && ladder->height() > 100);
    for (const std::size_t position : {std::size_t(4), std::size_t(0), std::size_t(5)}) {
        // Clicks land on the point the widget itself reports for each mark, in an order that is
        // neither ascending nor descending.
        QTest::mouseClick(ladder, Qt::LeftButton, {}, ladder->markAt(position).toPoint());
        // The selection is read from the store, the state the table shares.
        QCOMPARE(home.rig.store().selectedIndex(), std::optional<std::size_t>(position));
    }
    QCOMPARE(ladder->focusPolicy(), Qt::NoFocus); // the table is the keyboard's way
}

void TestAlarmLadder::descriptionFollowsTheStore()
{
    Ladder home(sixAlarms(0x01));
    const QString metres = "1220 m, tone 1, 2.0 s; 1067 m, tone 2, 1.5 s; 915 m, tone 3, 1.5 s; "
                           "762 m, tone 4, 1.0 s; 610 m, tone 5, 3.0 s; 305 m, tone 7, 5.0 s";
    QCOMPARE(home.description(), metres);
    QCOMPARE(home.ladder()->accessibleName(), QString("Alarm plan"));
    home.rig.home()->_sort([](const Alarm &alarm) { return alarm.altitude; }, true);
    QCOMPARE(home.description(), metres); // highest first, whatever the table's order
    home.rig.click("metricUnitsSwitch");
    QVERIFY2(home.description().startsWith("4002 ft, tone 1, 2.0 s; 3500 ft"),
             qPrintable(home.description()));
    home.rig.store().selectAlarm(0);
    // Row 0 of the sorted table is the 305 m (1000 ft) alarm; it becomes 2000 m, shown as 6560 ft.
    home.rig.store().modifySelectedAlarm(Alarm{2000, 6, 100, 2500});
    QVERIFY2(home.description().startsWith("6560 ft, tone 6, 2.5 s; 4002 ft") &&
                 !home.description().contains("1000 ft"), // the lowest, now first, was edited
             qPrintable(home.description()));
    // Fifteen more make 21 alarms; 100 m shows as 328 ft.
    for (int i = 0; i < 15; ++i)
        home.rig.store().addAlarm(Alarm{100, 0, 128, 1000});
    QVERIFY(home.description().endsWith("328 ft, tone 0, 1.0 s (not uploaded)"));
    QCOMPARE(home.description().count("not uploaded"), 1); // the 21st alone
}

void TestAlarmLadder::noAlarms()
{
    Ladder home(DeviceSimulator::image(1, 0x01, 1, {}));
    QCOMPARE(home.description(), QString("No alarms"));
    // grab() paints with the background into a pixmap, unlike textsDrawnBy, so the words can be
    // checked as pixels.
    const QImage drawn = home.ladder()->grab().toImage();
    int white = 0;
    // Counts pixels that are both light (gray above 200) and nearly opaque.
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            white += qGray(drawn.pixel(x, y)) > 200 && qAlpha(drawn.pixel(x, y)) > 200;
    QVERIFY(white > 20); // the words are drawn
}

// QTEST_MAIN creates the application object widgets need; the moc include builds the Q_OBJECT
// class declared in this file.
QTEST_MAIN(TestAlarmLadder)
#include "tst_alarmladder.moc"
