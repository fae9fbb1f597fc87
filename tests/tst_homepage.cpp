/*
 * Checks the home page against a simulated altimeter, the way a user works it with mouse and
 * keyboard. Each test builds a Home, which connects a UiRig holding one device on ttyACM0 and then
 * counts every store notification. The tests act on widgets by object name and check the results
 * in three places: the table model's roles, the store's state and the calls the fake serial
 * library recorded. Some checks use pixels instead: the sort arrow's drawn shape and the
 * brightness of painted cells. Data-driven cases pair an X_data slot, which adds QTest columns and
 * rows, with slot X, which QFETCHes them in the same order.
 */
#include "pages/homepage/history/planHistory.h"
#include "pages/homepage/ladder/alarmLadder.h"
#include "pages/homepage/screen/homePage.h"
#include "uiRig.h"
#include "widgets/alarmDetails/alarmDetails.h"
#include "widgets/dialogHost/dialogFrame.h"
#include "widgets/dialogHost/dialogHost.h"
#include "widgets/switch/toggleSwitch.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

namespace {

// Section indexes of the alarm table's model, in column order; header_texts shows the first, the
// check box column, has an empty title.
enum Column { CheckColumn, AltitudeColumn, DurationColumn, ToneColumn, VolumeColumn };

// Fixture for one connected home page; the state it checks lives in the rig's store and widgets,
// and only the notification count is kept here.
struct Home
{
    // Owns the application, the fake serial library and the store; every helper below reaches the
    // page through it.
    UiRig rig;
    // Counts store notifications from the end of construction on; tests set it to 0 to count only
    // what follows.
    int notifications = 0;

    // Connecting comes before the listener is added, so whatever the connection and the image read
    // notify is left out of the count.
    explicit Home(ByteString image)
        : rig({UiRig::device("ttyACM0", std::move(image))})
    {
        QVERIFY(rig.connectThroughScreen());
        rig.store().addListener([this] { ++notifications; });
    }

    // Looked up by object name on each call rather than cached.
    QTableView *table() const { return rig.find<QTableView>("alarmTable"); }
    // Reads a role straight from the model, so the value is the data the view is given, not what
    // it painted.
    QVariant cell(int row, int column, int role = Qt::DisplayRole) const
    {
        return table()->model()->index(row, column).data(role);
    }
    int rows() const { return table()->model()->rowCount(); }
    QHeaderView *header() const { return table()->horizontalHeader(); }
    HomePageState &state() const { return *rig.home(); }
    // The Altitude column's texts from the top row down, in whichever unit the page shows.
    QStringList altitudes() const { return tableColumn(table(), AltitudeColumn); }
    // Asks the model for every column, the check column included, so the list starts with that
    // column's empty title even while the column is hidden.
    QStringList header_texts() const
    {
        QStringList texts;
        for (int c = 0; c < table()->model()->columnCount(); ++c)
            texts << table()->model()->headerData(c, Qt::Horizontal).toString();
        return texts;
    }
    // Aims at the section's centre in viewport coordinates, which sectionViewportPosition gives
    // even when the header is scrolled; y is half the header's height.
    void clickHeader(int section) const
    {
        const int x =
            header()->sectionViewportPosition(section) + header()->sectionSize(section) / 2;
        QTest::mouseClick(header()->viewport(), Qt::LeftButton, {},
                          QPoint(x, header()->height() / 2));
    }
    // Clicks the centre of the cell's visual rect; Duration is the default column, and callers
    // pass CheckColumn or ToneColumn to show that those cells select the row too.
    void clickRow(int row, int column = DurationColumn) const
    {
        const QRect area = table()->visualRect(table()->model()->index(row, column));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, area.center());
    }
    // CheckStateRole arrives as a QVariant holding an int and is cast back to the enum; the
    // selected row reads Checked.
    Qt::CheckState box(int row) const
    {
        return static_cast<Qt::CheckState>(cell(row, CheckColumn, Qt::CheckStateRole).toInt());
    }
    // Unchecked with no selection, PartiallyChecked with one row of several selected, and Checked
    // when the only row is selected, as selectionByHeaderBox checks.
    Qt::CheckState headerBox() const
    {
        return static_cast<Qt::CheckState>(
            table()->model()->headerData(CheckColumn, Qt::Horizontal, Qt::CheckStateRole).toInt());
    }
    // Opens New or Edit, types the values and saves.
    void saveThroughDialog(const QString &button, const QString &altitude, const QString &duration)
    {
        // The button must open an AlarmDetails as the top dialog; the fields are filled with
        // setText, not typed key by key, and Save is clicked.
        rig.click(button);
        auto *dialog = qobject_cast<AlarmDetails *>(rig.topDialog());
        QVERIFY(dialog);
        auto *altitudeField = dialog->findChild<QLineEdit *>("altitudeField");
        auto *durationField = dialog->findChild<QLineEdit *>("durationField");
        altitudeField->setText(altitude);
        durationField->setText(duration);
        rig.click(dialog->findChild<QPushButton *>("saveButton"));
        // Save must have closed the dialog, so no dialog is left on top.
        QVERIFY(!rig.topDialog());
    }
};

// Whether the altitude header's arrow, as drawn, points up: narrower near its top than near its
// bottom.
bool arrowPointsUp(const QAbstractItemModel *model)
{
    // Draws the DecorationRole icon at 16×16 and counts pixels with alpha above 128 in rows 6 and
    // 10. An upward triangle has less ink near its top, e.g. 3 against 9, which gives true.
    const auto icon =
        model->headerData(AltitudeColumn, Qt::Horizontal, Qt::DecorationRole).value<QIcon>();
    const QImage image = icon.pixmap(16, 16).toImage();
    const auto inkIn = [&](int y) {
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 128;
        return count;
    };
    // Equal counts, as for an icon with no ink, give false, so a missing arrow reads as not up.
    return inkIn(6) < inkIn(10);
}

// The brightest pixel painted inside a cell.
int brightestIn(QTableView *table, int row, int column)
{
    // Grabs the viewport as painted, then takes the highest qGray over every pixel in the cell,
    // bounds included. The rect is in viewport coordinates, so the cell must be scrolled into view
    // to be measured.
    const QImage shot = table->viewport()->grab().toImage();
    const QRect cell = table->visualRect(table->model()->index(row, column));
    int brightest = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            brightest = std::max(brightest, qGray(shot.pixel(x, y)));
    return brightest;
}

// Each alarm is {altitude in metres, tone, volume, duration in ms}, as tableInMetresAndFeet shows.
// The slot order 1000, 1, 2 m is neither ascending nor descending, and the durations 1000, 1250
// and 250 ms show as 1.0, 1.3 and 0.3. The flags are passed through: 0x00 starts the page in feet
// and 0x01 in metres.
ByteString threeAlarms(std::uint8_t flags = 0x01)
{
    return DeviceSimulator::image(4660, flags, 12,
                                  {{1000, 1, 10, 1000}, {1, 2, 20, 1250}, {2, 3, 30, 250}});
}

} // namespace

// Each private slot is one QtTest case, and an X_data slot supplies the rows for slot X.
class TestHomePage : public QObject
{
    Q_OBJECT

private slots:
    void formatDuration_data();
    void formatDuration();
    void displayAltitudeAndFirmwareId();
    void tableInMetresAndFeet();
    void devicePanelWithoutSettings();
    void headerArrowAndSortOrder();
    void theArrowTellsTheOrderShown_data();
    void theArrowTellsTheOrderShown();
    void selectionByRow();
    void quickPairsAreTwoClicks_data();
    void quickPairsAreTwoClicks();
    void selectionByHeaderBox();
    void headerBoxSelectsTheRowsThatWereNotSelected_data();
    void headerBoxSelectsTheRowsThatWereNotSelected();
    void switchesAndDropDownCallTheStore();
    void deleteClearsTheSelection();
    void deletingTheLastAlarmLeavesTheHeaderAlone();
    void uploadPutsTheImageOnTheWire();
    void uploadSaysWhatTheCheckFound_data();
    void uploadSaysWhatTheCheckFound();
    void uploadFailureIsShownAndEditsStay_data();
    void uploadFailureIsShownAndEditsStay();
    void uploadAsksOnlyPastTheLastSlot_data();
    void uploadAsksOnlyPastTheLastSlot();
    void newSortsDescendingAndSelectsTheLastRow();
    void editKeepsTheDirectionAndThePosition();
    void editOutsideTheListDoesNothing();
    void alarmsBeyondTheDeviceAreDimmed();
    void buttonsAndAccessibleNames();
    void keyboardWorksTheScreen();
    void tableIsOneTabStopWalkedByRows();
    void selectionIsShadedAcrossAndScrolledIntoView();
};

void TestHomePage::formatDuration_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("shown");
    QTest::newRow("1000: 1.0") << 1000ll << "1.0";
    QTest::newRow("0: 0.0") << 0ll << "0.0";
    QTest::newRow("1500: 1.5") << 1500ll << "1.5";
    QTest::newRow("exact tie 250: the larger, 0.3") << 250ll << "0.3";
    QTest::newRow("exact tie 1250: 1.3, not even 1.2") << 1250ll << "1.3";
    QTest::newRow("150: the double lies below the tie, 0.1") << 150ll << "0.1";
    QTest::newRow("65535: 65.5") << 65535ll << "65.5";
    QTest::newRow("1234: 1.2") << 1234ll << "1.2";
    QTest::newRow("9950: the double lies below the tie, 9.9") << 9950ll << "9.9";
    // 9.96 rounds up to 10.0, so the carry reaches the units digit.
    QTest::newRow("9960: carries into the units, 10.0") << 9960ll << "10.0";
    QTest::newRow("negative tie -250: the larger, -0.2") << -250ll << "-0.2";
}

void TestHomePage::formatDuration()
{
    QFETCH(qint64, milliseconds);
    QFETCH(QString, shown);
    // _formatDuration is static, so these rows need no page or device.
    QCOMPARE(HomePageState::_formatDuration(milliseconds), shown);
}

void TestHomePage::displayAltitudeAndFirmwareId()
{
    // The expectations match rounding metres × 3.28: 1 m gives 3.28, shown as 3, 2 m gives 6.56,
    // shown as 7, and 8000 m gives 26240. With true, the metres pass through unchanged.
    QCOMPARE(HomePageState::_getDisplayAltitude(1000, false), 3280);
    QCOMPARE(HomePageState::_getDisplayAltitude(1, false), 3);
    QCOMPARE(HomePageState::_getDisplayAltitude(2, false), 7);
    QCOMPARE(HomePageState::_getDisplayAltitude(8000, false), 26240);
    QCOMPARE(HomePageState::_getDisplayAltitude(8000, true), 8000);
    // Each byte becomes two upper-case hex digits with its leading zero kept, in the order given.
    QCOMPARE(HomePageState::_formatFirmwareId({0x0A, 0x1B, 0x00, 0xFF}), QString("0A1B00FF"));
    QCOMPARE(HomePageState::_formatFirmwareId({0x01, 0xAB, 0x00, 0xFF}), QString("01AB00FF"));
}

void TestHomePage::tableInMetresAndFeet()
{
    // Flags 0x00 start the page in feet, so the header reads ft and 1000 m shows as 3280.
    Home home(threeAlarms(0x00));
    QCOMPARE(home.header_texts(), (QStringList{"", "Altitude (ft)", "Duration", "Tone", "Volume"}));
    QCOMPARE(home.altitudes(), (QStringList{"3280", "3", "7"}));
    QCOMPARE(tableColumn(home.table(), DurationColumn), (QStringList{"1.0", "1.3", "0.3"}));
    QCOMPARE(tableColumn(home.table(), ToneColumn), (QStringList{"1", "2", "3"}));
    QCOMPARE(tableColumn(home.table(), VolumeColumn), (QStringList{"10", "20", "30"}));
    // Only the horizontal bits are compared, so any vertical alignment in the same role does not
    // matter.
    QCOMPARE(home.cell(0, AltitudeColumn, Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
             int(Qt::AlignLeft));

    // The switch changes only what is shown: the header and texts turn to metres, while the store
    // still holds 1000.
    home.rig.click("metricUnitsSwitch");
    QCOMPARE(home.table()->model()->headerData(AltitudeColumn, Qt::Horizontal).toString(),
             QString("Altitude (m)"));
    QCOMPARE(home.altitudes(), (QStringList{"1000", "1", "2"}));
    QCOMPARE(home.rig.store().alarms()[0].altitude, 1000); // stored metres unchanged
}

void TestHomePage::devicePanelWithoutSettings()
{
    // A rig with no device, and a page built straight from the services with no connection. Each
    // device line falls back to N/A, and the switches and list show their defaults.
    UiRig rig({});
    HomePage page(rig.app->services());
    QCOMPARE(page.findChild<QLabel *>("serialNumberLine")->text(), QString("Serial Number: N/A"));
    QCOMPARE(page.findChild<QLabel *>("firmwareIdLine")->text(), QString("Firmware ID: N/A"));
    QCOMPARE(page.findChild<QLabel *>("jumpCountLine")->text(), QString("Jump Count: N/A"));
    QVERIFY(page.findChild<ToggleSwitch *>("metricUnitsSwitch")->isChecked());
    QVERIFY(!page.findChild<ToggleSwitch *>("climbBeepsSwitch")->isChecked());
    QCOMPARE(page.findChild<QComboBox *>("hardDeckSpeedList")->currentText(), QString("Low"));
    // The check column is hidden when there are no rows, as it is again after the last delete.
    QVERIFY(page.findChild<QTableView *>("alarmTable")->isColumnHidden(CheckColumn));
}

void TestHomePage::headerArrowAndSortOrder()
{
    // The store starts descending, yet the rows keep slot order until a header click, and the
    // arrow shows the store's direction.
    Home home(threeAlarms());             // slot order: 1000, 1, 2, in neither order
    QVERIFY(!home.state().sortAscending); // the store's own direction, highest first
    QVERIFY(!arrowPointsUp(home.table()->model()));
    QCOMPARE(home.altitudes(), (QStringList{"1000", "1", "2"}));
    // The first Altitude click sorts ascending and flips the arrow.
    home.clickHeader(AltitudeColumn);
    QVERIFY(home.state().sortAscending);
    QVERIFY(arrowPointsUp(home.table()->model()));
    QCOMPARE(home.altitudes(), (QStringList{"1", "2", "1000"}));
    QCOMPARE(home.notifications, 0); // the in-place sort is not the store's
    home.clickHeader(AltitudeColumn);
    QVERIFY(!home.state().sortAscending);
    QCOMPARE(home.altitudes(), (QStringList{"1000", "2", "1"}));
    // Altitude turns the order back to ascending; the Duration and Tone clicks change neither the
    // direction nor the order.
    home.clickHeader(AltitudeColumn);
    home.clickHeader(DurationColumn);
    home.clickHeader(ToneColumn);
    QVERIFY(home.state().sortAscending);
    QCOMPARE(home.altitudes(), (QStringList{"1", "2", "1000"}));
    // The next upload writes the sorted order into the slots.
    const ByteString message = home.rig.store().createMessageFromSettings();
    QCOMPARE(int(message[10]), 1);
}

void TestHomePage::theArrowTellsTheOrderShown_data()
{
    // road names how the list reached its order; before and arrowUp are checked before the click,
    // and after and steps after it.
    QTest::addColumn<QString>("road");
    QTest::addColumn<QStringList>("before"); // the altitudes shown before the click
    QTest::addColumn<bool>("arrowUp");       // before the click
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("steps"); // undoable steps after the click
    const QStringList down{"3000", "2000", "1000"};
    const QStringList up{"1000", "2000", "3000"};
    // Here the device's own order decides the arrow: alarms read lowest first show it up, with no
    // click yet.
    QTest::newRow("highest first at the start: the arrow down, a click sorts lowest first")
        << "read highest first" << down << false << up << 1;
    QTest::newRow("lowest first on the device: the arrow up, a click sorts highest first")
        << "read lowest first" << up << true << down << 1;
    // Each sort click is one undoable step. Undo leaves 0 steps and the click then makes 1; undo
    // and redo leave 1, so the redone road ends with 2.
    QTest::newRow("a sort undone: the arrow goes back with the order")
        << "sorted and undone" << down << false << up << 1;
    QTest::newRow("a sort undone and redone: the arrow comes again")
        << "sorted, undone, redone" << up << true << down << 2;
    // One alarm or none: the click changes no order and records no step.
    QTest::newRow("one alarm: the click is harmless and no step")
        << "one alarm" << QStringList{"2000"} << false << QStringList{"2000"} << 0;
    QTest::newRow("no alarm: the click is harmless and no step")
        << "no alarm" << QStringList{} << false << QStringList{} << 0;
}

// Whatever put the list in its order, the arrow says that order, and a click on the header
// changes the order shown.
void TestHomePage::theArrowTellsTheOrderShown()
{
    QFETCH(QString, road);
    QFETCH(QStringList, before);
    QFETCH(bool, arrowUp);
    QFETCH(QStringList, after);
    QFETCH(int, steps);
    // Three alarms stored highest first; the roads reverse, shorten or empty the list before the
    // image is built.
    std::vector<std::vector<int>> alarms{
        {3000, 1, 10, 1000}, {2000, 2, 20, 1250}, {1000, 3, 30, 250}};
    if (road == "read lowest first")
        std::reverse(alarms.begin(), alarms.end());
    if (road == "one alarm")
        alarms = {{2000, 2, 20, 1250}};
    if (road == "no alarm")
        alarms.clear();
    Home home(DeviceSimulator::image(4660, 0x01, 12, alarms));
    PlanHistory &history = home.rig.app->services().history;
    // Both sorted roads click and then undo; the undo must bring back the order and the arrow with
    // it.
    if (road.startsWith("sorted")) {
        home.clickHeader(AltitudeColumn);
        history.undo();
    }
    if (road == "sorted, undone, redone")
        history.redo();
    // before, arrowUp and the arrow's pixels are checked before the click.
    QCOMPARE(home.altitudes(), before);
    QCOMPARE(home.state().sortAscending, arrowUp);
    QCOMPARE(arrowPointsUp(home.table()->model()), arrowUp);
    home.clickHeader(AltitudeColumn);
    QCOMPARE(home.altitudes(), after);
    QCOMPARE(history.undoableSteps(), steps);
    // The arrow's flip is checked only where a click can change the order, with two rows or more.
    if (after.size() > 1)
        QCOMPARE(arrowPointsUp(home.table()->model()), !arrowUp);
}

void TestHomePage::selectionByRow()
{
    Home home(threeAlarms());
    // Duration, the default column: a click on any cell of row 1 selects store index 1 and ticks
    // its box.
    home.clickRow(1);
    QCOMPARE(home.rig.store().selectedIndex(), std::optional<std::size_t>(1));
    QCOMPARE(home.box(1), Qt::Checked);
    QCOMPARE(home.box(0), Qt::Unchecked);
    home.clickRow(1, CheckColumn); // the selected row again: still selected, notified again
    QCOMPARE(home.rig.store().selectedIndex(), std::optional<std::size_t>(1));
    QCOMPARE(home.notifications, 2);
    home.clickRow(2, ToneColumn);
    QCOMPARE(home.rig.store().selectedIndex(), std::optional<std::size_t>(2));
    // With a row selected, Edit is enabled.
    QVERIFY(home.rig.find<QPushButton>("editButton")->isEnabled());
}

void TestHomePage::quickPairsAreTwoClicks_data()
{
    // first and second go to the locator chosen for the surface; selected -1 means no alarm is
    // selected.
    QTest::addColumn<QString>("target"); // "header", "row" or "mark"
    QTest::addColumn<int>("first");      // a header section, a row or an alarm's position
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("altitudes");
    QTest::addColumn<int>("notifications");
    QTest::addColumn<int>("selected"); // -1: none
    const QStringList slotOrder{"1000", "1", "2"};
    QTest::newRow("Altitude header: sorted twice, descending again")
        << "header" << int(AltitudeColumn) << int(AltitudeColumn) << false
        << QStringList{"1000", "2", "1"} << 0 << -1;
    // With nothing selected, the first box click selects rows 0, 1 and 2, which is 3 notifications
    // ending on row 2. The box then shows a dash, and the second click selects the rows not
    // selected, 0 and 1. That makes 5 notifications, with row 1 selected.
    QTest::newRow("header box: empty selects all three, then the dash the first two")
        << "header" << int(CheckColumn) << int(CheckColumn) << false << slotOrder << 5 << 1;
    QTest::newRow("Duration header: nothing, twice")
        << "header" << int(DurationColumn) << int(DurationColumn) << false << slotOrder << 0 << -1;
    // Each click of the pair selects row 1 and notifies, which is 2 notifications.
    QTest::newRow("the same cell: selected once per click")
        << "row" << 1 << 1 << false << slotOrder << 2 << 1;
    QTest::newRow("another row: the second click selects it")
        << "row" << 1 << 2 << false << slotOrder << 2 << 2;
    // The ladder's mark for position 0 selects store index 0 on each click.
    QTest::newRow("a mark of the plan: selected once per click")
        << "mark" << 0 << 0 << false << slotOrder << 2 << 0;
}

// Two quick clicks arrive as Qt delivers them to a widget: press, release, double click,
// release. Each is a click: the second sorts, selects or ticks as the first did.
void TestHomePage::quickPairsAreTwoClicks()
{
    QFETCH(QString, target);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, ascending);
    QFETCH(QStringList, altitudes);
    QFETCH(int, notifications);
    QFETCH(int, selected);
    Home home(threeAlarms());
    // By default the surface is the table's viewport, and the locator maps a row to the centre of
    // its Duration cell.
    QWidget *surface = home.table()->viewport();
    std::function<QPoint(int)> at = [&](int row) {
        return home.table()->visualRect(home.table()->model()->index(row, DurationColumn)).center();
    };
    if (target == "header") {
        surface = home.header()->viewport();
        // For the header, the locator maps a section to its centre, as clickHeader does.
        at = [&](int section) {
            return QPoint(home.header()->sectionViewportPosition(section) +
                              home.header()->sectionSize(section) / 2,
                          home.header()->height() / 2);
        };
    } else if (target == "mark") {
        // For the ladder, AlarmLadder::markAt gives the point for an alarm position in the
        // ladder's own coordinates.
        auto *ladder = home.rig.find("alarmLadder");
        surface = ladder;
        at = [ladder](int position) {
            return static_cast<AlarmLadder *>(ladder)->markAt(std::size_t(position)).toPoint();
        };
    }
    // Both halves of the pair hit the same surface, the first click at first and the double click
    // at second.
    QTest::mousePress(surface, Qt::LeftButton, {}, at(first));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, at(first));
    QTest::mouseDClick(surface, Qt::LeftButton, {}, at(second));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, at(second));
    QCOMPARE(home.state().sortAscending, ascending);
    QCOMPARE(home.altitudes(), altitudes);
    QCOMPARE(home.notifications, notifications);
    // value_or(99) turns no selection into 99, the same value a selected of -1 is mapped to.
    QCOMPARE(home.rig.store().selectedIndex().value_or(std::size_t(99)),
             selected < 0 ? std::size_t(99) : std::size_t(selected));
}

void TestHomePage::selectionByHeaderBox()
{
    Home home(threeAlarms());
    // No selection: the box is empty.
    QCOMPARE(home.headerBox(), Qt::Unchecked);
    // One row of three selected: the box shows a dash.
    home.clickRow(0);
    QCOMPARE(home.headerBox(), Qt::PartiallyChecked);
    home.notifications = 0;
    // The count is zeroed first, so only the calls made by the box are counted.
    home.clickHeader(CheckColumn); // dash: the second, then the third
    QCOMPARE(home.notifications, 2);
    QCOMPARE(home.rig.store().selectedIndex(), std::optional<std::size_t>(2));

    // A one-row list, where the box can only be empty or ticked.
    Home single(DeviceSimulator::image(1, 0x01, 1, {{500, 0, 0, 100}}));
    single.clickHeader(CheckColumn); // empty: selects the one row
    QCOMPARE(single.rig.store().selectedIndex(), std::optional<std::size_t>(0));
    QCOMPARE(single.headerBox(), Qt::Checked);
    single.notifications = 0;
    single.clickHeader(CheckColumn); // ticked: the selected row again
    QCOMPARE(single.notifications, 1);
    QCOMPARE(single.rig.store().selectedIndex(), std::optional<std::size_t>(0));
    single.rig.store().selectAlarm(1); // a row that is not there: no row is selected
    QCOMPARE(single.headerBox(), Qt::Unchecked);
}

void TestHomePage::headerBoxSelectsTheRowsThatWereNotSelected_data()
{
    // calls lists the selection seen at each notification, in order. The box selects each row that
    // was not selected, from the top down, so the last row listed ends selected. For example, 3
    // rows with row 2 selected give 0 and then 1, and row 1 ends selected.
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("selected"); // -1: none
    QTest::addColumn<QList<int>>("calls");
    QTest::newRow("3 rows, none: 0, 1, 2") << 3 << -1 << QList<int>{0, 1, 2};
    QTest::newRow("3 rows, the first: 1, 2") << 3 << 0 << QList<int>{1, 2};
    QTest::newRow("3 rows, the middle: 0, 2") << 3 << 1 << QList<int>{0, 2};
    QTest::newRow("3 rows, the last: 0, 1; the second ends selected") << 3 << 2 << QList<int>{0, 1};
    QTest::newRow("1 row, ticked: it again") << 1 << 0 << QList<int>{0};
    QTest::newRow("1 row, none: it") << 1 << -1 << QList<int>{0};
}

// One selectAlarm per row that was not selected when the box was clicked, top to bottom: each
// call notifies once, and the selection at each notification is the row of that call.
void TestHomePage::headerBoxSelectsTheRowsThatWereNotSelected()
{
    QFETCH(int, rows);
    QFETCH(int, selected);
    QFETCH(QList<int>, calls);
    std::vector<std::vector<int>> alarms;
    // Altitudes 3000, 2000 and 1000 m are stored highest first, so a table row and a store index
    // name the same alarm.
    for (int row = 0; row < rows; ++row)
        alarms.push_back({3000 - 1000 * row, 1, 1, 1000});
    Home home(DeviceSimulator::image(1, 0x01, 1, alarms));
    if (selected >= 0)
        home.rig.store().selectAlarm(static_cast<std::size_t>(selected));
    QList<int> seen;
    // Added after the preselection, so only the box's notifications are recorded; 99 stands for no
    // selection.
    home.rig.store().addListener(
        [&] { seen << static_cast<int>(home.rig.store().selectedIndex().value_or(99)); });
    home.clickHeader(CheckColumn);
    QCOMPARE(seen, calls);
    // The last row the box selected is the one ticked.
    QCOMPARE(home.box(calls.back()), Qt::Checked);
}

void TestHomePage::switchesAndDropDownCallTheStore()
{
    Home home(threeAlarms(0x05)); // metric, no climb beeps, High
    auto *climb = home.rig.find<ToggleSwitch>("climbBeepsSwitch");
    auto *list = home.rig.find<QComboBox>("hardDeckSpeedList");
    QCOMPARE(list->currentText(), QString("High"));
    // A click sets the store's setting, the switch follows it, and the store notifies once.
    home.rig.click(climb);
    QVERIFY(home.rig.store().settings()->climbBeeps);
    QVERIFY(climb->isChecked());
    QCOMPARE(home.notifications, 1);

    emit list->activated(1); // "High" chosen while "High" is shown
    // Choosing the entry already shown still calls the store and notifies.
    QCOMPARE(home.notifications, 2);
    QVERIFY(home.rig.store().settings()->hardDeckSpeedHigh);
    emit list->activated(0);
    QVERIFY(!home.rig.store().settings()->hardDeckSpeedHigh);
    QCOMPARE(list->currentText(), QString("Low"));
    list->showPopup();
    list->hidePopup(); // closed without choosing
    // Index 0 made the third notification; a popup opened and closed with no choice adds none, so
    // the count stays 3.
    QCOMPARE(home.notifications, 3);
}

void TestHomePage::deleteClearsTheSelection()
{
    Home home(threeAlarms());
    home.clickRow(1);
    // Delete removes the selected alarm, 1 m, and clears the selection, so Edit and Delete turn
    // off.
    home.rig.click("deleteButton");
    QCOMPARE(home.altitudes(), (QStringList{"1000", "2"}));
    QVERIFY(!home.rig.store().selectedIndex());
    QVERIFY(!home.rig.find<QPushButton>("editButton")->isEnabled());
    QVERIFY(!home.rig.find<QPushButton>("deleteButton")->isEnabled());
}

void TestHomePage::deletingTheLastAlarmLeavesTheHeaderAlone()
{
    Home home(DeviceSimulator::image(1, 0x01, 1, {{500, 0, 0, 100}}));
    // With one alarm the check column shows.
    QVERIFY(!home.table()->isColumnHidden(CheckColumn));
    home.clickRow(0);
    home.rig.click("deleteButton");
    QCOMPARE(home.rows(), 0);
    // Deleting the only row hides the check column again, while the header stays visible.
    QVERIFY(home.table()->isColumnHidden(CheckColumn));
    QVERIFY(home.header()->isVisible());
}

void TestHomePage::uploadPutsTheImageOnTheWire()
{
    Home home(threeAlarms());
    // Built before the click from the same store, so it is the image the upload must send.
    const ByteString expected = home.rig.store().createMessageFromSettings();
    // Clears earlier calls, so only the upload's writes are counted.
    home.rig.library->clearCalls();
    home.rig.click("uploadButton");
    const auto writes = home.rig.library->callsNamed({"blocking_write"});
    // Two writes to ttyACM0, each with a 2000 ms timeout: first a one-byte command, then the
    // 157-byte image, matching the log's 1 and 157 bytes written.
    QCOMPARE(writes.size(), std::size_t(2));
    QCOMPARE(writes[0], std::string("blocking_write ttyACM0 33 timeout=2000"));
    QCOMPARE(writes[1], "blocking_write ttyACM0 " + toHexString(expected) + " timeout=2000");
    QCOMPARE(expected.size(), std::size_t(157));
    // The simulator's last two events are an Upload with a valid tag and then a ReadSettings, so
    // the page reads the settings back after writing.
    const auto &events = home.rig.library->port("ttyACM0").device->events();
    QCOMPARE(events[events.size() - 2].kind, DeviceSimulator::Event::Kind::Upload);
    QVERIFY(events[events.size() - 2].tagValid);
    QCOMPARE(events.back().kind, DeviceSimulator::Event::Kind::ReadSettings); // the check
    QCOMPARE(home.rig.log.str(), std::string("bytes written: 1\nbytes written: 157\n"));

    // A read-back that matches raises no dialog.
    QVERIFY(!home.rig.topDialog());

    // A note, not a dialog: the device answered the check with what was sent.
    auto *note = home.rig.find<QLabel>("sentNote");
    QVERIFY(note->isVisible());
    QVERIFY2(QRegularExpression("^Settings sent and checked at \\d\\d:\\d\\d:\\d\\d\\.$")
                 .match(note->text())
                 .hasMatch(),
             qPrintable(note->text()));
    // Assistive technology gets the note as a Notification whose name is its text.
    QAccessibleInterface *said = QAccessible::queryAccessibleInterface(note);
    QCOMPARE(said->role(), QAccessible::Notification);
    QCOMPARE(said->text(QAccessible::Name), note->text());
    home.clickRow(1); // a selection changes nothing that is sent
    QVERIFY(note->isVisible());
    home.rig.click("climbBeepsSwitch"); // an edit does
    QVERIFY(!note->isVisible());
    QVERIFY(note->accessibleName().isEmpty());
    home.rig.click("climbBeepsSwitch"); // undone by hand: the device holds this again
    QVERIFY(!home.rig.store().hasUnsentChanges());
}

void TestHomePage::uploadSaysWhatTheCheckFound_data()
{
    // behaviour and dropsUploads set up the simulator. note is a pattern for sentNote's text,
    // dialog is the object name expected on top, and unsent tells whether the store still reports
    // unsent changes.
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<bool>("dropsUploads");
    QTest::addColumn<QString>("note"); // a pattern; empty: no note
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("unsent");
    using B = DeviceSimulator::Behaviour;
    QTest::newRow("holds what was sent")
        << int(B::Normal) << false << "^Settings sent and checked at \\d\\d:\\d\\d:\\d\\d\\.$"
        << "" << false;
    // The device drops the upload, so the read-back differs: the mismatch dialog shows, there is
    // no note, and the edit stays unsent.
    QTest::newRow("dropped the upload") << int(B::Normal) << true << ""
                                        << "mismatchDialog" << true;
    // A silent device: the note says it was sent but not checked, gives the 200 ms reason, and the
    // edit stays unsent.
    QTest::newRow("no answer")
        << int(B::Silent) << false
        << "^Settings sent at \\d\\d:\\d\\d:\\d\\d, but the altimeter did not answer the "
           "check\\. Reason: no reply within 200 ms\\.$"
        << "" << true;
    // A reply with a wrong tag also leaves a note and unsent edits, not a dialog.
    QTest::newRow("a wrong tag") << int(B::WrongTag) << false
                                 << "did not answer the check\\. Reason: the reply's tag is wrong"
                                 << "" << true;
}

// "Checked" only when the device answers with what was sent; otherwise the edits stay unsent.
void TestHomePage::uploadSaysWhatTheCheckFound()
{
    QFETCH(int, behaviour);
    QFETCH(bool, dropsUploads);
    QFETCH(QString, note);
    QFETCH(QString, dialog);
    QFETCH(bool, unsent);
    Home home(threeAlarms());
    auto device = home.rig.library->port("ttyACM0").device;
    device->behaviour = DeviceSimulator::Behaviour(behaviour);
    device->dropsUploads = dropsUploads;
    // The click turns climb beeps on. When the upload is dropped, the device still holds off, and
    // the dialog reports this as 'from on to off'.
    home.rig.click("climbBeepsSwitch");
    home.rig.click("uploadButton");
    // Both writes go out in every row; only the read-back differs.
    QCOMPARE(home.rig.log.str(), std::string("bytes written: 1\nbytes written: 157\n"));
    auto *sent = home.rig.find<QLabel>("sentNote");
    QCOMPARE(sent->isVisible(), !note.isEmpty());
    if (!note.isEmpty())
        QVERIFY2(QRegularExpression(note).match(sent->text()).hasMatch(), qPrintable(sent->text()));
    DialogFrame *shown = home.rig.topDialog();
    // An empty name when no dialog is open, to match the empty dialog column.
    QCOMPARE(shown ? shown->objectName() : QString(), dialog);
    if (shown) {
        const QString text = textsIn(shown);
        QVERIFY2(text.contains("The altimeter does not hold the new settings"), qPrintable(text));
        QVERIFY2(text.contains("Climb Beeps: from on to off"), qPrintable(text));
        QVERIFY2(text.contains("Your changes are still here"), qPrintable(text));
    }
    QCOMPARE(home.rig.store().hasUnsentChanges(), unsent);
}

void TestHomePage::uploadFailureIsShownAndEditsStay_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");
    // failNext hands back -2 with code 5 and the message, and the reason shows that message.
    QTest::newRow("serial error") << -2 << 5 << "Reason: Input/output error.";
    // 0 of the 1 command byte is reported as a short write, so the image is never sent.
    QTest::newRow("cut short: 0 of 1 byte")
        << 0 << 0
        << "Reason: only 0 of 1 bytes went out before the write gave up (the command byte), so "
           "its data was not sent.";
    // -1 with code 0 is reported as a failure without a reason and names the result.
    QTest::newRow("failure without a code")
        << -1 << 0 << "Reason: the serial library reported a failure without a reason (result -1).";
}

void TestHomePage::uploadFailureIsShownAndEditsStay()
{
    QFETCH(int, result);
    QFETCH(int, code);
    QFETCH(QString, reason);
    Home home(threeAlarms());
    home.rig.click("climbBeepsSwitch");
    // Only the next blocking_write fails, and it is the command byte, so the upload stops before
    // the image.
    home.rig.library->failNext("blocking_write", {result, code, "Input/output error"});
    home.rig.click("uploadButton");

    DialogFrame *dialog = home.rig.topDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->objectName(), QString("uploadFailedDialog"));
    QCOMPARE(dialog->windowTitle(), QString("Upload failed"));
    const QString text = textsIn(dialog);
    QVERIFY2(text.contains("The altimeter did not get the settings."), qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    QVERIFY2(text.contains("press Upload again"), qPrintable(text));
    QVERIFY(!home.rig.find<QLabel>("sentNote")->isVisible());

    // After OK the edit is still in the store, still unsent, and the rows keep their slot order.
    home.rig.click(buttonLabelled(dialog, "OK"));
    QVERIFY(!home.rig.topDialog());
    QVERIFY(home.rig.store().settings()->climbBeeps); // the edit is still there, and unsent
    QVERIFY(home.rig.store().hasUnsentChanges());
    QCOMPARE(home.altitudes(), (QStringList{"1000", "1", "2"}));
}

void TestHomePage::uploadAsksOnlyPastTheLastSlot_data()
{
    // alarms is the count after adding through New; answer says how the question is closed.
    QTest::addColumn<int>("alarms");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("answer"); // a button, "Escape" or "backdrop"; none for no question
    QTest::addColumn<QString>("named");
    // Exactly 20 fills the device, so there is no question.
    QTest::newRow("exactly 20: sent at once, no question") << 20 << true << ""
                                                           << "";
    QTest::newRow("Cancel writes nothing") << 21 << true << "Cancel"
                                           << "This one will not be written: 300 m.";
    QTest::newRow("Escape acts as Cancel") << 21 << true << "Escape"
                                           << "300 m";
    QTest::newRow("a backdrop click acts as Cancel") << 21 << true << "backdrop"
                                                     << "300 m";
    QTest::newRow("in feet, named in feet") << 21 << false << "Cancel"
                                            << "will not be written: 984 ft.";
    QTest::newRow("Upload the first 20 writes them") << 21 << true << "Upload the first 20"
                                                     << "300 m";
    // Each alarm past the 20th is listed by its altitude.
    QTest::newRow("two past the last slot: both named")
        << 22 << true << "Cancel"
        << "These 2 will not be written: 300 m, 300 m.";
}

// A full device and a 21st alarm: the user is told which alarm will not reach the device.
// With the device full and nothing past it there is nothing to tell.
void TestHomePage::uploadAsksOnlyPastTheLastSlot()
{
    QFETCH(int, alarms);
    QFETCH(bool, metric);
    QFETCH(QString, answer);
    QFETCH(QString, named);
    std::vector<std::vector<int>> twenty;
    // Twenty alarms from 4000 down to 2100 m in steps of 100, each with tone 1, volume 128 and
    // 1000 ms.
    for (int i = 0; i < 20; ++i)
        twenty.push_back({4000 - 100 * i, 1, 128, 1000});
    Home home(DeviceSimulator::image(1, metric ? 0x01 : 0x00, 1, twenty));
    // Each extra is added through New at 300 m, or at 984 ft in feet (300 × 3.28 = 984, rounded),
    // so it comes out lowest and last.
    for (int added = 20; added < alarms; ++added)
        home.saveThroughDialog("newButton", metric ? "300" : "984", "1.0");
    if (alarms == 20)
        home.rig.click("climbBeepsSwitch"); // something to send
    home.rig.library->clearCalls();
    home.rig.click("uploadButton");

    const bool asks = !answer.isEmpty();
    if (asks) {
        DialogFrame *question = home.rig.topDialog();
        QVERIFY(question);
        QCOMPARE(question->objectName(), QString("tooManyAlarmsDialog"));
        QCOMPARE(question->windowTitle(), QString("Upload the first 20 alarms?"));
        QVERIFY2(textsIn(question).contains(named), qPrintable(textsIn(question)));
        QVERIFY(home.rig.library->calls().empty()); // nothing before the answer
        // Escape goes to the dialog; the backdrop is a click at (4, 4) on the dialog host;
        // otherwise the button with that label is clicked.
        if (answer == "Escape")
            QTest::keyClick(question, Qt::Key_Escape);
        else if (answer == "backdrop")
            QTest::mouseClick(&home.rig.app->dialogs(), Qt::LeftButton, {}, QPoint(4, 4));
        else
            home.rig.click(buttonLabelled(question, answer));
    }
    QVERIFY(!home.rig.topDialog());

    const auto writes = home.rig.library->callsNamed({"blocking_write"});
    // Only no question or 'Upload the first 20' sends, and then the two writes happen and the note
    // shows.
    const bool uploads = !asks || answer == "Upload the first 20";
    QCOMPARE(writes.size(), std::size_t(uploads ? 2 : 0));
    QCOMPARE(home.rig.find<QLabel>("sentNote")->isVisible(), uploads);
    QCOMPARE(home.rows(), alarms); // the window keeps those past the 20th either way
    if (uploads)
        QVERIFY(!home.rig.store().hasUnsentChanges()); // as much as fits was sent
}

void TestHomePage::newSortsDescendingAndSelectsTheLastRow()
{
    Home home(threeAlarms());
    home.clickHeader(AltitudeColumn); // ascending: 1, 2, 1000
    QVERIFY(home.state().sortAscending);
    // The new 1500 m, 2.5 s alarm turns the sort back to descending and goes first in the store.
    // The selection is index 3, the last row, which holds 1 m.
    home.saveThroughDialog("newButton", "1500", "2.5");
    QVERIFY(!home.state().sortAscending);
    QCOMPARE(home.altitudes(), (QStringList{"1500", "1000", "2", "1"}));
    QCOMPARE(home.rig.store().selectedIndex(), std::optional<std::size_t>(3));
    QCOMPARE(home.box(3), Qt::Checked);
    // New stores tone 0 and volume 128, and 2.5 s becomes 2500 ms.
    QCOMPARE(home.rig.store().alarms()[0], (Alarm{1500, 0, 128, 2500}));

    // Cancel changes nothing, the direction included.
    home.rig.click("newButton");
    // Cancel on a New dialog leaves the rows and the direction as they were.
    home.rig.click(home.rig.topDialog()->findChild<QPushButton *>("cancelButton"));
    QCOMPARE(home.altitudes(), (QStringList{"1500", "1000", "2", "1"}));
    QVERIFY(!home.state().sortAscending);
}

void TestHomePage::editKeepsTheDirectionAndThePosition()
{
    Home home(threeAlarms());
    home.clickHeader(AltitudeColumn); // ascending: 1, 2, 1000
    home.clickRow(0);
    // Row 0, which holds 1 m in the ascending view, is saved as 3000 m.
    home.saveThroughDialog("editButton", "3000", "1.0");
    // The store sorts descending, the screen back to ascending; position 0 stays selected.
    QCOMPARE(home.altitudes(), (QStringList{"2", "1000", "3000"}));
    QVERIFY(home.state().sortAscending);
    QCOMPARE(home.rig.store().selectedIndex(), std::optional<std::size_t>(0));

    // An Edit saved unchanged in feet gives back the same metres.
    home.rig.click("metricUnitsSwitch");
    // In the ascending view of 2, 1000 and 3000 m, row 1 holds 1000 m, shown here in feet.
    home.clickRow(1);
    home.rig.click("editButton");
    auto *dialog = qobject_cast<AlarmDetails *>(home.rig.topDialog());
    QCOMPARE(dialog->findChild<QLineEdit *>("altitudeField")->text(), QString("3280"));
    home.rig.click(dialog->findChild<QPushButton *>("saveButton"));
    QCOMPARE(home.rig.store().alarms()[1].altitude, 1000);
}

void TestHomePage::editOutsideTheListDoesNothing()
{
    Home home(threeAlarms());
    // Row 2 is selected before the store gets a new one-alarm image.
    home.clickRow(2);
    // A new image with a shorter list: the row the user chose is gone, and so is the choice.
    home.rig.store().updateReceivedMessage(DeviceSimulator::image(1, 0x01, 1, {{700, 0, 0, 100}}));
    QVERIFY(!home.rig.find<QPushButton>("editButton")->isEnabled());
    QVERIFY(!home.rig.find<QPushButton>("deleteButton")->isEnabled());
    // With Edit disabled, a click opens nothing.
    home.rig.click("editButton");
    QVERIFY(!home.rig.topDialog());
    // A position past the list's end, as a stale index would be: Edit opens nothing.
    home.rig.store().selectAlarm(5);
    // Whether or not Edit is enabled for index 5, no dialog opens.
    home.rig.click("editButton");
    QVERIFY(!home.rig.topDialog());
}

void TestHomePage::alarmsBeyondTheDeviceAreDimmed()
{
    Home home(threeAlarms());
    // Eighteen added to the three make 21 rows, so row 20, the 21st, lies past the 20 the device
    // holds.
    for (int i = 0; i < 18; ++i)
        home.rig.store().addAlarm(Alarm{100 + i, 0, 0, 100});
    QCOMPARE(home.rows(), 21);
    // Row 19, the 20th, has no tooltip; row 20's tooltip names the first 20 alarms.
    QVERIFY(home.cell(19, AltitudeColumn, Qt::ToolTipRole).toString().isEmpty());
    QVERIFY(home.cell(20, AltitudeColumn, Qt::ToolTipRole).toString().contains("first 20 alarms"));
    // The 21st row's text colour is partly transparent.
    QVERIFY(home.cell(20, AltitudeColumn, Qt::ForegroundRole).value<QColor>().alpha() < 255);
    // What assistive technology hears of a cell: its column, and from the 21st row on that it
    // is not uploaded.
    QCOMPARE(home.cell(19, AltitudeColumn, Qt::AccessibleDescriptionRole).toString(),
             QString("Altitude (m)"));
    QCOMPARE(home.cell(20, AltitudeColumn, Qt::AccessibleDescriptionRole).toString(),
             QString("Altitude (m). Not uploaded: Only the first 20 alarms fit on the device; "
                     "this one is not uploaded."));
    // And so it is painted: the 21st row's text is fainter than the 20th's (neither selected,
    // nor ringed as the current row of a focused table).
    home.rig.store().selectAlarm(0);
    home.rig.find("newButton")->setFocus();
    // Scrolling to the bottom puts rows 19 and 20 in the viewport, where brightestIn can measure
    // them.
    home.table()->scrollToBottom();
    // The 21st row's brightest pixel must be more than 40 grey levels below the 20th's; the
    // message prints both.
    QVERIFY2(brightestIn(home.table(), 20, AltitudeColumn) <
                 brightestIn(home.table(), 19, AltitudeColumn) - 40,
             qPrintable(QString("%1 against %2")
                            .arg(brightestIn(home.table(), 20, AltitudeColumn))
                            .arg(brightestIn(home.table(), 19, AltitudeColumn))));
    // New stays enabled with 21 alarms.
    QVERIFY(home.rig.find<QPushButton>("newButton")->isEnabled());
}

void TestHomePage::buttonsAndAccessibleNames()
{
    Home home(threeAlarms());
    for (const char *text : {"new", "edit", "delete", "upload", "upgrade", "about"}) {
        const QString name(text);
        auto *button = home.rig.find<QPushButton>(name + "Button");
        QVERIFY2(button, qPrintable(name));
        // Each of the six buttons is 135 wide, has an icon, and has an accessible name equal to
        // its text.
        QCOMPARE(button->width(), 135);
        QVERIFY(!button->icon().isNull());
        QCOMPARE(button->accessibleName(), button->text());
    }
    // The order includes Reconnect, which is present but hidden.
    QCOMPARE(buttonTexts(&home.state()),
             (QStringList{"Reconnect", "New", "Edit", "Delete", "Upload", "Upgrade", "About"}));
    QVERIFY(home.rig.find<QPushButton>("reconnectButton")->isHidden()); // only while away
    QCOMPARE(home.rig.find<ToggleSwitch>("metricUnitsSwitch")->accessibleName(),
             QString("Metric Units"));
    QCOMPARE(home.rig.find<ToggleSwitch>("climbBeepsSwitch")->accessibleName(),
             QString("Climb Beeps"));
    QCOMPARE(home.rig.find<QComboBox>("hardDeckSpeedList")->accessibleName(),
             QString("Hard Deck Speed"));
    // The logo's pixmap is 50 pixels high.
    QCOMPARE(home.rig.find<QLabel>("logo")->pixmap().height(), 50);
}

void TestHomePage::keyboardWorksTheScreen()
{
    Home home(threeAlarms());
    auto *climb = home.rig.find<ToggleSwitch>("climbBeepsSwitch");
    // Space and Return each toggle the focused switch: on, then off again.
    climb->setFocus();
    QTest::keyClick(climb, Qt::Key_Space);
    QVERIFY(home.rig.store().settings()->climbBeeps);
    QTest::keyClick(climb, Qt::Key_Return);
    QVERIFY(!home.rig.store().settings()->climbBeeps);

    home.table()->setFocus();
    // With the current index on row 2, Space selects store index 2.
    home.table()->setCurrentIndex(home.table()->model()->index(2, AltitudeColumn));
    QTest::keyClick(home.table(), Qt::Key_Space);
    QCOMPARE(home.rig.store().selectedIndex(), std::optional<std::size_t>(2));

    auto *about = home.rig.find<QPushButton>("aboutButton");
    about->setFocus();
    // Return on the focused About button opens a dialog.
    QTest::keyClick(about, Qt::Key_Return);
    QVERIFY(home.rig.topDialog());
}

// Tab and Ctrl+Tab leave the table, Shift+Tab comes back; the keys that move go by rows.
void TestHomePage::tableIsOneTabStopWalkedByRows()
{
    std::vector<std::vector<int>> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back({100 * (i + 1), 1, 1, 1000});
    // Twenty alarms of 100 to 2000 m in the image.
    Home home(DeviceSimulator::image(1, 0x01, 1, twenty));
    // Ten more added through the store make 30 rows, 100 to 3000 m.
    for (int i = 20; i < 30; ++i)
        home.rig.store().addAlarm(Alarm{100 * (i + 1), 1, 1, 1000});
    QTableView *table = home.table();
    table->setFocus();
    const auto currentRow = [&] { return table->currentIndex().row(); };
    QTest::keyClick(table, Qt::Key_Home);
    QCOMPARE(currentRow(), 0);
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(currentRow(), 1);
    QTest::keyClick(table, Qt::Key_Right); // no walking along the row
    // Home puts the current index on the Altitude column, and Right leaves it there.
    QCOMPARE(table->currentIndex().column(), int(AltitudeColumn));
    QTest::keyClick(table, Qt::Key_PageDown);
    // page is how far PageDown moved from row 1. For example, a move to row 11 gives 10, and
    // PageUp from 29 must then land on 19.
    const int page = currentRow() - 1;
    QVERIFY(page > 1);
    QTest::keyClick(table, Qt::Key_End);
    QCOMPARE(currentRow(), 29);
    QTest::keyClick(table, Qt::Key_PageUp); // back a page, as far as a page down goes
    QCOMPARE(currentRow(), 29 - page);
    QTest::keyClick(table, Qt::Key_End);
    QTest::keyClick(table, Qt::Key_Space);
    QCOMPARE(home.rig.store().selectedIndex(), std::optional<std::size_t>(29));

    // The window's ring marks the switch; the table rings its own row instead.
    QTest::keyClick(table, Qt::Key_Tab);
    // Tab leaves the table for the metric switch, and the window's focus ring shows.
    QCOMPARE(QApplication::focusWidget(), home.rig.find("metricUnitsSwitch"));
    auto *ring = home.rig.find("focusRing");
    QVERIFY(ring && ring->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), table);
    // Backtab returns to the table, and the window's ring hides.
    QVERIFY(!ring->isVisible());
    QTest::keyClick(table, Qt::Key_Tab, Qt::ControlModifier);
    // Ctrl+Tab also moves focus out of the table.
    QVERIFY(QApplication::focusWidget() != table);

    // Back by the mouse, scrolled far from the row the keyboard left: the click's row.
    table->scrollToTop();
    home.clickRow(1);
    QCOMPARE(QApplication::focusWidget(), table);
    QCOMPARE(home.rig.store().selectedIndex(), std::optional<std::size_t>(1));
}

// The selected row is shaded in every cell, not only in its box, and a selection that moves
// (New on a full device lands at the bottom) is brought into view.
void TestHomePage::selectionIsShadedAcrossAndScrolledIntoView()
{
    std::vector<std::vector<int>> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back({4000 - 100 * i, 1, 1, 1000});
    Home home(DeviceSimulator::image(1, 0x01, 1, twenty));
    home.rig.find("newButton")->setFocus(); // no focus ring in the table's pixels
    home.rig.store().selectAlarm(1);        // and no pointer over the rows
    // Samples one pixel 3 pixels inside the right edge of a row's Volume cell, at its vertical
    // centre, so the box column plays no part.
    const auto shade = [&](int row) {
        const QImage shot = home.table()->viewport()->grab().toImage();
        const QRect cell =
            home.table()->visualRect(home.table()->model()->index(row, VolumeColumn));
        return qGray(shot.pixel(cell.right() - 3, cell.center().y()));
    };
    // The selected row 1 must be more than 10 grey levels lighter than row 2; the message prints
    // both.
    QVERIFY2(shade(1) > shade(2) + 10,
             qPrintable(QString("%1 against %2").arg(shade(1)).arg(shade(2))));

    // The new 300 m alarm is the lowest, so it goes to row 20 and is selected.
    home.saveThroughDialog("newButton", "300", "1.0");
    const QModelIndex added = home.table()->model()->index(20, AltitudeColumn);
    QCOMPARE(home.rig.store().selectedIndex(), std::optional<std::size_t>(20));
    // The whole rect of the new row must lie inside the viewport, so it was scrolled into view.
    QVERIFY(home.table()->viewport()->rect().contains(home.table()->visualRect(added)));
    // Focus given as if by Tab puts the current index on the selected row, 20.
    home.table()->setFocus(Qt::TabFocusReason); // the keyboard goes on from the new row
    QCOMPARE(home.table()->currentIndex().row(), 20);
}

// QTEST_MAIN builds the QApplication and runs every slot, and the moc include supplies the
// meta-object for the Q_OBJECT class declared in this file.
QTEST_MAIN(TestHomePage)
#include "tst_homepage.moc"
