/*
 * Tests the alarm details dialog over a connected rig. It covers the checks on altitude and
 * duration text, the defaults and units shown, the conversion of saved values to metres and
 * milliseconds, keyboard order, and the trial-alarm writes. The Dialog helper connects first,
 * opens the dialog through the shell's dialog host and records each alarm that is saved. A test
 * can then type, press buttons by name and compare saved with an expected vector. In the data
 * rows, an empty message means the text passes and an empty payload means nothing is written.
 */
#include "uiRig.h"
#include "widgets/alarmDetails/alarmDetails.h"
#include "widgets/dialogHost/dialogHost.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QtTest>

Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

const QString kInvalid = "Please enter a valid number";
const QString kMetres = "Altitude must be between 0 and 8000 meters";
const QString kFeet = "Altitude must be between 0 and 26240 feet";
const QString kDuration = "Duration must be between 0 and 10 seconds";

// One dialog over a connected device, and whatever it saved.
struct Dialog
{
    // Declared first, so the rig exists before the constructor opens the dialog over it.
    UiRig rig{{UiRig::device()}};
    std::vector<Alarm> saved;
    AlarmDetails *dialog = nullptr;

    // The default alarm is 0 m, tone 0, volume 128 and 1000 ms; the rows elsewhere bear out this
    // field order of altitude, tone, volume and milliseconds.
    explicit Dialog(Alarm alarm = Alarm{0, 0, 128, 1000}, bool metric = true)
    {
        QVERIFY(rig.connectThroughScreen());
        // The host owns the dialog and dialog is only a handle. The save callback captures this,
        // so a Dialog must stay where it was built.
        dialog = static_cast<AlarmDetails *>(rig.app->dialogs().open(std::make_unique<AlarmDetails>(
            alarm, metric, [this](const Alarm &a) { saved.push_back(a); }, rig.app->registry())));
    }
    QLineEdit *altitude() const { return dialog->findChild<QLineEdit *>("altitudeField"); }
    QLineEdit *duration() const { return dialog->findChild<QLineEdit *>("durationField"); }
    QString altitudeMessage() const
    {
        return dialog->findChild<QLabel *>("altitudeMessage")->text();
    }
    QString durationMessage() const
    {
        return dialog->findChild<QLabel *>("durationMessage")->text();
    }
    QSlider *slider() const { return dialog->findChild<QSlider *>("volumeSlider"); }
    QComboBox *tones() const { return dialog->findChild<QComboBox *>("toneList"); }
    QString readout() const { return dialog->findChild<QLabel *>("volumeReadout")->text(); }
    void press(const char *button) const
    {
        rig.click(dialog->findChild<QPushButton *>(QString(button) + "Button"));
    }
    void type(QLineEdit *field, const QString &text) const
    {
        // Selecting all first makes the typed keys replace the whole text.
        field->selectAll();
        QTest::keyClicks(field, text);
        // keyClicks with an empty string types nothing, so Backspace clears the selection, leaving
        // the field empty through a real keystroke.
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
    }
    // False when another dialog, such as a failure dialog, is stacked over this one.
    bool isOpen() const { return rig.topDialog() == dialog; }
    std::vector<std::string> trialWrites() const
    {
        return rig.library->callsNamed({"blocking_write"});
    }
};

} // namespace

class TestAlarmDetails : public QObject
{
    Q_OBJECT

private slots:
    void altitudeCheck_data();
    void altitudeCheck();
    void durationCheck_data();
    void durationCheck();
    void newAlarmOpensWithItsDefaults();
    void layoutTextsAndUnits();
    void savedValuesAreConverted_data();
    void savedValuesAreConverted();
    void failingFieldBlocksSave();
    void messagesShowAtOpeningAndAfterASliderMove();
    void sliderEndAndUnusualTone();
    void cancelCallsNothing();
    void enterInAFieldIsSave();
    void keyboardOrderAndEnter();
    void unchangedSaveKeepsTheMetres_data();
    void unchangedSaveKeepsTheMetres();
    void testSendsTheEnteredAlarm_data();
    void testSendsTheEnteredAlarm();
    void testSendsTheChosenToneAndVolume();
    void testFailureIsShownOverTheDialog_data();
    void testFailureIsShownOverTheDialog();
};

void TestAlarmDetails::altitudeCheck_data()
{
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // empty: passes
    QTest::newRow("m: 8000 passes") << true << "8000"
                                    << "";
    QTest::newRow("m: 0 passes") << true << "0"
                                 << "";
    QTest::newRow("m: 0x1F4 is 500") << true << "0x1F4"
                                     << "";
    QTest::newRow("m: 8001") << true << "8001" << kMetres;
    QTest::newRow("m: -1") << true << "-1" << kMetres;
    QTest::newRow("m: 12.5") << true << "12.5" << kInvalid;
    QTest::newRow("m: 1e3") << true << "1e3" << kInvalid;
    QTest::newRow("m: empty") << true << "" << kInvalid;
    QTest::newRow("m: abc") << true << "abc" << kInvalid;
    // Too large to parse as 64 bits, so it counts as invalid, whereas the most negative 64-bit
    // value parses and is only out of range.
    QTest::newRow("m: beyond 64 bits") << true << "99999999999999999999" << kInvalid;
    QTest::newRow("m: most negative") << true << "-9223372036854775808" << kMetres;
    // With 1000 m shown as 3280 ft, these rows expect feet to be divided by 3.28 and rounded
    // before the range check. 26241 gives about 8000.3, which rounds to 8000 and passes; 26242
    // gives about 8000.6, which rounds to 8001 and fails; -1 gives 0, but -2 gives -1.
    QTest::newRow("ft: 26241 is 8000 m") << false << "26241"
                                         << "";
    QTest::newRow("ft: -1 is 0 m") << false << "-1"
                                   << "";
    QTest::newRow("ft: 26242") << false << "26242" << kFeet;
    QTest::newRow("ft: -2") << false << "-2" << kFeet;
    QTest::newRow("ft: largest hex") << false << "0x7FFFFFFFFFFFFFFF" << kFeet;
}

void TestAlarmDetails::altitudeCheck()
{
    QFETCH(bool, metric);
    QFETCH(QString, text);
    QFETCH(QString, message);
    Dialog d(Alarm{0, 0, 128, 1000}, metric);
    // value_or turns no message into an empty string, matching the empty message column.
    QCOMPARE(d.dialog->_validateAltitude(text).value_or(QString()), message);
}

void TestAlarmDetails::durationCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // Zero fails while 10 passes, so the lower bound is exclusive and the upper one inclusive;
    // 0.0004 passes even though it saves as 0 ms.
    QTest::newRow("0") << "0" << kDuration;
    QTest::newRow("10 passes") << "10"
                               << "";
    QTest::newRow("10.01") << "10.01" << kDuration;
    QTest::newRow("0.0004 passes") << "0.0004"
                                   << "";
    // Exponent form is accepted for duration but not for altitude, and a comma is not read as a
    // decimal point.
    QTest::newRow("1e1 passes") << "1e1"
                                << "";
    QTest::newRow("negative") << "-1" << kDuration;
    QTest::newRow("Infinity") << "Infinity" << kDuration;
    QTest::newRow("-Infinity") << "-Infinity" << kDuration;
    QTest::newRow("NaN") << "NaN" << kDuration;
    QTest::newRow("2,5") << "2,5" << kInvalid;
    QTest::newRow("empty") << "" << kInvalid;
}

void TestAlarmDetails::durationCheck()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    Dialog d;
    QCOMPARE(d.dialog->_validateDuration(text).value_or(QString()), message);
}

void TestAlarmDetails::newAlarmOpensWithItsDefaults()
{
    Dialog d;
    QCOMPARE(d.altitude()->text(), QString("0"));
    // 1000 ms shows as 1.0, with one decimal place.
    QCOMPARE(d.duration()->text(), QString("1.0"));
    QCOMPARE(d.tones()->currentText(), QString("0"));
    QCOMPARE(d.readout(), QString("128"));
    QVERIFY(d.altitudeMessage().isEmpty());
    QVERIFY(d.durationMessage().isEmpty());
    d.press("save");
    QCOMPARE(d.saved, (std::vector<Alarm>{{0, 0, 128, 1000}}));
    QVERIFY(!d.rig.topDialog());
}

void TestAlarmDetails::layoutTextsAndUnits()
{
    Dialog metres;
    QCOMPARE(metres.dialog->windowTitle(), QString("Alarm Details"));
    QCOMPARE(metres.dialog->findChild<QLabel *>("altitudeUnit")->text(), QString("meters"));
    QCOMPARE(metres.dialog->findChild<QLabel *>("durationUnit")->text(), QString("seconds"));
    QCOMPARE(metres.tones()->count(), 8);
    QCOMPARE(metres.slider()->minimum(), 0);
    QCOMPARE(metres.slider()->maximum(), 255);
    QCOMPARE(metres.slider()->accessibleName(), QString("Volume"));
    QStringList buttons;
    for (QPushButton *b : metres.dialog->findChildren<QPushButton *>())
        buttons << b->text() + ":" + b->property("kind").toString();
    QCOMPARE(buttons, (QStringList{"Test:emphasized", "Cancel:plain", "Save:emphasized"}));

    Dialog feet(Alarm{1000, 2, 50, 1250}, false);
    QCOMPARE(feet.dialog->findChild<QLabel *>("altitudeUnit")->text(), QString("feet"));
    QCOMPARE(feet.altitude()->text(), QString("3280"));
    // 1250 ms shows as 1.3. Save reads the field text back, so an untouched save writes 1300 ms,
    // not 1250.
    QCOMPARE(feet.duration()->text(), QString("1.3"));
    feet.press("save");
    QCOMPARE(feet.saved, (std::vector<Alarm>{{1000, 2, 50, 1300}}));
}

void TestAlarmDetails::savedValuesAreConverted_data()
{
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("altitude");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<int>("metres");
    QTest::addColumn<int>("milliseconds");
    QTest::newRow("10 s") << true << "100"
                          << "10" << 100 << 10000;
    QTest::newRow("2.5 s") << true << "100"
                           << "2.5" << 100 << 2500;
    // 1.2345 s is 1234.5 ms, which the row expects to round up to 1235.
    QTest::newRow("1.2345 s rounds to 1235 ms") << true << "100"
                                                << "1.2345" << 100 << 1235;
    QTest::newRow("0.0004 s becomes 0 ms") << true << "100"
                                           << "0.0004" << 100 << 0;
    QTest::newRow("26241 ft is 8000 m") << false << "26241"
                                        << "1" << 8000 << 1000;
    QTest::newRow("-1 ft is 0 m") << false << "-1"
                                  << "1" << 0 << 1000;
    // Spaces around a hex altitude are accepted: 0x1F4 is 500.
    QTest::newRow("hex metres") << true << " 0x1F4 "
                                << "1" << 500 << 1000;
}

void TestAlarmDetails::savedValuesAreConverted()
{
    QFETCH(bool, metric);
    QFETCH(QString, altitude);
    QFETCH(QString, duration);
    QFETCH(int, metres);
    QFETCH(int, milliseconds);
    // Tone 3 and volume 77 are never touched, so they must come back unchanged in the saved alarm.
    Dialog d(Alarm{0, 3, 77, 1000}, metric);
    d.type(d.altitude(), altitude);
    d.type(d.duration(), duration);
    d.press("save");
    QCOMPARE(d.saved, (std::vector<Alarm>{{metres, 3, 77, milliseconds}}));
}

void TestAlarmDetails::failingFieldBlocksSave()
{
    Dialog d;
    d.type(d.duration(), "11");
    d.press("save");
    QVERIFY(d.saved.empty());
    QVERIFY(d.isOpen());
    QCOMPARE(d.durationMessage(), kDuration);
    QVERIFY(d.altitudeMessage().isEmpty());
    // A refused save keeps the typed text so it can be corrected.
    QCOMPARE(d.duration()->text(), QString("11")); // kept as typed
    d.type(d.duration(), "3");
    d.press("save");
    QCOMPARE(d.saved.size(), std::size_t(1));
}

void TestAlarmDetails::messagesShowAtOpeningAndAfterASliderMove()
{
    // 9000 m is above 8000 and 0 ms is not above zero, so both messages show as the dialog opens
    // and Save is refused.
    Dialog fromDevice(Alarm{9000, 1, 100, 0});
    QCOMPARE(fromDevice.durationMessage(), kDuration);
    QCOMPARE(fromDevice.altitudeMessage(), kMetres);
    fromDevice.press("save");
    QVERIFY(fromDevice.saved.empty());

    Dialog d;
    // setText is not a keystroke, so the check has not run; the slider move forces a redraw that
    // does run it.
    d.altitude()->setText("abc"); // set without a keystroke: no check ran yet
    QVERIFY(d.altitudeMessage().isEmpty());
    d.slider()->setValue(40);
    QCOMPARE(d.altitudeMessage(), kInvalid);
    QCOMPARE(d.altitude()->text(), QString("abc")); // the redraw keeps what was typed

    Dialog tone; // a change of tone redraws as well
    tone.duration()->setText("0");
    QVERIFY(tone.durationMessage().isEmpty());
    tone.tones()->setFocus();
    QTest::keyClick(tone.tones(), Qt::Key_Down);
    QCOMPARE(tone.durationMessage(), kDuration);
}

void TestAlarmDetails::sliderEndAndUnusualTone()
{
    // The list holds tones 0 to 7, yet tone 12 from the device is still shown and saved when the
    // user leaves it alone.
    Dialog d(Alarm{100, 12, 3, 1000});
    QCOMPARE(d.tones()->currentText(), QString("12")); // a device tone outside 0 to 7
    d.slider()->setFocus();
    QTest::keyClick(d.slider(), Qt::Key_End);
    QCOMPARE(d.readout(), QString("255"));
    d.press("save");
    QCOMPARE(d.saved, (std::vector<Alarm>{{100, 12, 255, 1000}}));

    Dialog chosen(Alarm{100, 12, 3, 1000});
    // Emitting activated stands for a user picking entry 5; the saved tone of 5 shows that the
    // entry index is the tone for 0 to 7.
    emit chosen.tones()->activated(5);
    chosen.press("save");
    QCOMPARE(chosen.saved[0].tone, 5);
}

void TestAlarmDetails::cancelCallsNothing()
{
    Dialog d;
    // A copy is taken so that Cancel can be shown to leave the store's alarms untouched.
    const auto before = d.rig.store().alarms();
    d.type(d.altitude(), "1234");
    d.slider()->setValue(3);
    d.press("cancel");
    QVERIFY(d.saved.empty());
    QVERIFY(!d.rig.topDialog());
    QCOMPARE(d.rig.store().alarms(), before);
}

void TestAlarmDetails::enterInAFieldIsSave()
{
    Dialog d;
    d.type(d.altitude(), "700");
    QTest::keyClick(d.altitude(), Qt::Key_Return);
    QCOMPARE(d.saved, (std::vector<Alarm>{{700, 0, 128, 1000}}));
}

void TestAlarmDetails::keyboardOrderAndEnter()
{
    Dialog d;
    QCOMPARE(QApplication::focusWidget(), d.altitude());
    QStringList order;
    // Seven Tabs visit the seven controls once each, and the seventh brings the focus back to the
    // altitude field.
    for (int i = 0; i < 7; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, (QStringList{"altitudeField", "durationField", "toneList", "volumeSlider",
                                 "testButton", "cancelButton", "saveButton"}));
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("altitudeField")); // wraps round

    // Enter presses the focused button, here Cancel: nothing is saved.
    d.dialog->findChild<QPushButton *>("cancelButton")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(d.saved.empty());
    QVERIFY(!d.rig.topDialog());
}

void TestAlarmDetails::unchangedSaveKeepsTheMetres_data()
{
    QTest::addColumn<bool>("metric");
    QTest::newRow("metres") << true;
    QTest::newRow("feet") << false;
}

// Through the dialog itself, for a spread of altitudes across the whole range.
void TestAlarmDetails::unchangedSaveKeepsTheMetres()
{
    QFETCH(bool, metric);
    UiRig rig({});
    // Steps by 1 from 0 to 19 and by 97 after that.
    for (int metres = 0; metres <= 8000; metres += metres < 20 || metres > 7980 ? 1 : 97) {
        std::optional<Alarm> saved;
        // Built directly rather than through the host, over a rig with no ports. In feet, an
        // untouched save turns metres into the feet text and back, so this checks that the round
        // trip returns the exact metres.
        AlarmDetails dialog(
            Alarm{metres, 1, 2, 3000}, metric, [&saved](const Alarm &a) { saved = a; },
            rig.app->registry());
        dialog.findChild<QPushButton *>("saveButton")->click();
        QVERIFY(saved);
        QCOMPARE(saved->altitude, metres);
    }
}

void TestAlarmDetails::testSendsTheEnteredAlarm_data()
{
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("data"); // empty: nothing sent
    // The payload is tone, duration in milliseconds as two bytes high first, then volume: tone 05,
    // 1500 = 0x05DC, volume 200 = 0xC8. Twenty seconds is 20000 = 0x4E20.
    QTest::newRow("tone 5, 1.5 s, volume 200") << "1.5"
                                               << "0505DCC8";
    QTest::newRow("20 s, which Save refuses") << "20"
                                              << "054E20C8";
    QTest::newRow("abc: nothing") << "abc"
                                  << "";
    QTest::newRow("Infinity: nothing") << "Infinity"
                                       << "";
    QTest::newRow("NaN: nothing") << "NaN"
                                  << "";
    // 1e16 s is 1e19 ms, which is beyond the signed 64-bit maximum of about 9.22e18, so nothing is
    // sent.
    QTest::newRow("milliseconds beyond 64 bits: nothing") << "1e16"
                                                          << "";
    // 9e15 s is 9e18 ms, which fits in 64 bits. It is divisible by 2^18, so its low 16 bits are
    // 0000.
    QTest::newRow("just inside 64 bits: low 16 bits") << "9e15"
                                                      << "05"
                                                         "0000"
                                                         "C8";
}

void TestAlarmDetails::testSendsTheEnteredAlarm()
{
    QFETCH(QString, duration);
    QFETCH(QString, data);
    Dialog d(Alarm{100, 5, 200, 1000});
    d.type(d.duration(), duration);
    d.rig.library->clearCalls();
    // Pressed twice to show that each press sends its own pair of writes and that the dialog stays
    // open.
    d.press("test");
    d.press("test");
    QVERIFY(d.isOpen());
    const auto writes = d.trialWrites();
    if (data.isEmpty()) {
        QVERIFY(writes.empty());
        return;
    }
    const std::string payload = "blocking_write ttyACM0 " + data.toStdString() + " timeout=2000";
    // Each press writes the command first and then the four-byte payload, at a timeout of 2000.
    QCOMPARE(writes, (std::vector<std::string>{"blocking_write ttyACM0 32 timeout=2000", payload,
                                               "blocking_write ttyACM0 32 timeout=2000", payload}));
}

// The tone and volume that go out are the ones the user chose, not the alarm's own.
void TestAlarmDetails::testSendsTheChosenToneAndVolume()
{
    Dialog d(Alarm{100, 5, 200, 1000});
    d.tones()->setFocus();
    // Down moves the tone from 5 to 6. Home puts the volume at 0, and three Right presses of one
    // step each bring it to 3. The payload is therefore 06, then 1000 ms = 0x03E8, then 03.
    QTest::keyClick(d.tones(), Qt::Key_Down); // 5 -> 6
    d.slider()->setFocus();
    QTest::keyClick(d.slider(), Qt::Key_Home); // 0
    for (int step = 0; step < 3; ++step)
        QTest::keyClick(d.slider(), Qt::Key_Right); // 3
    QCOMPARE(d.readout(), QString("3"));
    d.rig.library->clearCalls();
    d.press("test");
    QCOMPARE(d.trialWrites(),
             (std::vector<std::string>{"blocking_write ttyACM0 32 timeout=2000",
                                       "blocking_write ttyACM0 0603E803 timeout=2000"}));
}

void TestAlarmDetails::testFailureIsShownOverTheDialog_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("passFirst");
    QTest::addColumn<QString>("reason");
    // The first row fails the command write itself with code 5. In the second, passFirst lets the
    // command through, and the four-byte payload write then returns only 3.
    QTest::newRow("serial error on the command") << -2 << 5 << 0 << "Reason: Input/output error.";
    QTest::newRow("3 of its 4 bytes")
        << 3 << 0 << 1 << "Reason: only 3 of 4 bytes went out before the write gave up.";
}

// The failure is told over the alarm dialog, which stays open with what was typed, and gives
// the focus back to Test (a screen reader says where the user is).
void TestAlarmDetails::testFailureIsShownOverTheDialog()
{
    QFETCH(int, result);
    QFETCH(int, code);
    QFETCH(int, passFirst);
    QFETCH(QString, reason);
    Dialog d(Alarm{100, 5, 200, 1000});
    d.type(d.altitude(), "1234");
    d.rig.library->failNext("blocking_write", {result, code, "Input/output error", passFirst});
    auto *test = d.dialog->findChild<QPushButton *>("testButton");
    // The focus is set where a key press would leave it, so the test can check that it comes back
    // to Test.
    test->setFocus(); // as a key press reaches it
    d.press("test");
    DialogFrame *failure = d.rig.topDialog();
    QVERIFY(failure && failure != d.dialog);
    QCOMPARE(failure->objectName(), QString("trialAlarmFailedDialog"));
    QCOMPARE(failure->windowTitle(), QString("Trial alarm failed"));
    const QString text = textsIn(failure);
    QVERIFY2(text.contains("The altimeter did not sound the trial alarm."), qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    // Escape closes only the failure dialog; the alarm dialog below keeps its typed altitude and
    // has saved nothing.
    QTest::keyClick(failure, Qt::Key_Escape);
    QVERIFY(d.isOpen());
    QCOMPARE(QApplication::focusWidget(), test);
    QCOMPARE(d.altitude()->text(), QString("1234"));
    QVERIFY(d.saved.empty());
}

QTEST_MAIN(TestAlarmDetails)
#include "tst_alarmdetails.moc"
