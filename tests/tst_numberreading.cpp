/*
 * Checks the two text readers used for alarm values. Whole numbers accept a sign, blanks around
 * the text and a 0x prefix, and must fit in 64 bits. Decimals accept point and exponent forms plus
 * Infinity and NaN, but never a comma or hex. Each data function fills a table of text, whether it
 * reads and the expected value, and the matching test runs the reader on every row. Two more tests
 * show that decimal reading ignores a German numeric locale, and that every metre altitude
 * survives being shown in feet and typed back.
 */
#include "providers/alarmProvider/alarmDisplay.h"
#include "providers/alarmProvider/numberReading.h"

#include <QtTest>

#include <clocale>
#include <cstdlib>
#include <cmath>
#include <limits>

using NumberReading::readDecimalNumber;
using NumberReading::readWholeNumber;

class TestNumberReading : public QObject
{
    Q_OBJECT

private slots:
    void wholeNumbers_data();
    void wholeNumbers();
    void decimalNumbers_data();
    void decimalNumbers();
    void decimalsIgnoreTheLocale();
    void altitudeRoundTripInFeet();
};

void TestNumberReading::wholeNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<qint64>("value");
    // Rows that read carry their value; failing rows carry 0, which the test never compares.
    const auto ok = [](const char *name, const char *text, qint64 value) {
        QTest::newRow(name) << QString(text) << true << value;
    };
    const auto fails = [](const char *name, const char *text) {
        QTest::newRow(name) << QString(text) << false << qint64(0);
    };
    ok("plain", "42", 42);
    ok("plus sign", "+42", 42);
    ok("hex", "0x2A", 42);
    ok("hex, capital X and digits", "0X2a", 42);
    ok("blanks around", " \t42\n ", 42);
    ok("negative", "-1", -1);
    ok("negative hex", "-0x10", -16);
    ok("leading zeros", "007", 7);
    ok("largest", "9223372036854775807", std::numeric_limits<qint64>::max());
    ok("smallest", "-9223372036854775808", std::numeric_limits<qint64>::min());
    // Hex that uses all 64 bits reads as the two's-complement value rather than being refused, so
    // all ones is -1 and the top bit alone is the smallest qint64.
    ok("hex using all 64 bits", "0xFFFFFFFFFFFFFFFF", -1);
    ok("hex top bit", "0x8000000000000000", std::numeric_limits<qint64>::min());
    // Negating 0x8000000000000000 lands exactly on the smallest value; one more, as in the row
    // below, falls past it and fails.
    ok("negative hex at the limit", "-0x8000000000000000", std::numeric_limits<qint64>::min());
    fails("one past the largest", "9223372036854775808");
    fails("one below the smallest", "-9223372036854775809");
    fails("hex wider than 64 bits", "0x10000000000000000");
    fails("negative hex past the limit", "-0x8000000000000001");
    fails("empty", "");
    fails("blanks only", "   ");
    fails("sign alone", "-");
    fails("two signs", "--1");
    fails("decimal point", "12.5");
    fails("exponent", "1e3");
    fails("space between digits", "1 000");
    fails("prefix without digits", "0x");
    fails("hex digit in decimal", "12a");
    fails("word", "abc");
    fails("hex float", "0x1p3");
    fails("blank after sign", "- 5");
}

void TestNumberReading::wholeNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, reads);
    QFETCH(qint64, value);
    const auto result = readWholeNumber(text.toStdString());
    QCOMPARE(result.has_value(), reads);
    // The value is compared only on rows that read, because a failing row holds none.
    if (reads)
        QCOMPARE(*result, value);
}

void TestNumberReading::decimalNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<double>("value");
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto ok = [](const char *name, const char *text, double value) {
        QTest::newRow(name) << QString(text) << true << value;
    };
    const auto fails = [](const char *name, const char *text) {
        QTest::newRow(name) << QString(text) << false << 0.0;
    };
    ok("2.5", "2.5", 2.5);
    ok("point last", "2.", 2.0);
    ok("point first", ".5", 0.5);
    ok("exponent", "25e-1", 2.5);
    ok("capital exponent with plus", "1E+1", 10);
    ok("signs and blanks", "  -1.5 ", -1.5);
    ok("plus", "+3", 3);
    ok("Infinity", "Infinity", inf);
    ok("minus Infinity", "-Infinity", -inf);
    ok("NaN", "NaN", nan);
    // Overflow and underflow are not failures: 1e400 reads as infinity and 1e-400 as zero.
    ok("too large reads as infinity", "1e400", inf);
    ok("too small reads as zero", "1e-400", 0);
    fails("comma", "2,5");
    fails("empty", "");
    fails("point alone", ".");
    fails("two points", "1.2.3");
    fails("exponent without digits", "1e");
    fails("exponent alone", "e5");
    // Only the spellings Infinity and NaN are taken; the lower-case inf and nan fail.
    fails("inf", "inf");
    fails("lower-case nan", "nan");
    fails("hex float", "0x1p3");
    fails("hex", "0x10");
    fails("word", "abc");
    fails("blank inside", "1 .5");
    fails("two signs", "+-1");
}

void TestNumberReading::decimalNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, reads);
    QFETCH(double, value);
    const auto result = readDecimalNumber(text.toStdString());
    QCOMPARE(result.has_value(), reads);
    if (!reads)
        return;
    // NaN never equals itself, so a NaN row only checks that the result is NaN.
    if (std::isnan(value))
        QVERIFY(std::isnan(*result));
    else
        QCOMPARE(*result, value);
}

void TestNumberReading::decimalsIgnoreTheLocale()
{
    // A null argument only asks for the current setting, and the text is copied because the next
    // setlocale call may overwrite the returned string.
    const char *before = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = before ? before : "C";
    // tools/packages.sh install test makes this locale; without it the test proves nothing.
    QVERIFY2(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"),
             "no de_DE.UTF-8 locale: run tools/packages.sh install test");
    // A reader that follows the locale would take the comma and stop at the point.
    char *end = nullptr;
    const char *comma = "2,5";
    // With the German locale in force, strtod takes the comma and consumes all three characters,
    // which shows the locale really applies to the C library here.
    QCOMPARE(std::strtod(comma, &end), 2.5);
    QCOMPARE(end, comma + 3);
    QCOMPARE(readDecimalNumber("2.5"), std::optional<double>(2.5));
    QVERIFY(!readDecimalNumber("2,5"));
    QCOMPARE(readDecimalNumber("1e1"), std::optional<double>(10));
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// Every altitude the device may hold comes back as the same metres after it is shown in feet
// and read again.
void TestNumberReading::altitudeRoundTripInFeet()
{
    // Covers 0 to 8000 metres inclusive, one metre at a time.
    for (int metres = 0; metres <= 8000; ++metres) {
        // The feet figure is turned into text the way a user would type it.
        const auto shown = std::to_string(AlarmDisplay::displayAltitude(metres, false));
        const auto typed = readWholeNumber(shown);
        QVERIFY(typed);
        const double back = AlarmDisplay::metresFromFeet(static_cast<double>(*typed));
        // The comparison is exact: the round trip must land on the same whole metre, not merely
        // near it.
        if (back != metres)
            QFAIL(qPrintable(QString("%1 m shows %2 ft and reads back as %3 m")
                                 .arg(metres)
                                 .arg(QString::fromStdString(shown))
                                 .arg(back)));
    }
    // At the edges, -1 ft gives -0.0 and 26241 ft gives exactly 8000 m. One foot more gives 8001
    // m, so metresFromFeet does not clamp to the range.
    QCOMPARE(AlarmDisplay::metresFromFeet(-1), -0.0);
    QCOMPARE(AlarmDisplay::metresFromFeet(26241), 8000.0);
    QCOMPARE(AlarmDisplay::metresFromFeet(26242), 8001.0);
}

QTEST_GUILESS_MAIN(TestNumberReading)
#include "tst_numberreading.moc"
