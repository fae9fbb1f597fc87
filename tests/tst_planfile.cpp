/*
 * Checks PlanFile, which reads and writes alarm plan files as JSON. A good three-alarm file is the
 * base of a rejection table. Each row alters one part of it, by a JSON pointer edit or a text
 * edit, and expects read to throw a PlanFileError whose message starts with a given text. Other
 * tests cover how long tokens are quoted in messages and which decimal spellings count as whole
 * numbers. They also check that write then read gives back the same plan, the exact written text,
 * the cutting of values too wide for their image fields, and how planOf builds a plan and its UTC
 * time from device settings.
 */
#include "providers/alarmProvider/planFile.h"

#include <QtTest>

#include <functional>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

// Lets QTest columns hold raw file text as std::string.
Q_DECLARE_METATYPE(std::string)

namespace {

// A plan of 21 alarms whose values lie on the bounds of their image fields.
AlarmPlan boundsPlan()
{
    AlarmPlan plan;
    plan.metricUnits = false;
    plan.climbBeeps = true;
    plan.hardDeckSpeedHigh = true;
    // Zeros, then the maximums of 16-bit altitude and duration and of 8-bit tone and volume, then
    // 18 more alarms to make 21, with tones cycling 0 to 7 by i % 8.
    plan.alarms = {{0, 0, 0, 0}, {65535, 255, 255, 65535}, {3000, 7, 128, 1500}};
    for (int i = 0; i < 18; ++i)
        plan.alarms.push_back({300 + i, i % 8, 200, 1000});
    plan.serialNumber = 65535;
    plan.firmwareId = {0x01, 0xAB, 0x00, 0xFF};
    plan.jumpCount = 0;
    plan.savedAt = "2024-05-01T12:34:56Z";
    plan.programName = "Ostrevan Classic 2.0.0";
    return plan;
}

// The good file of the rejection table: three alarms; each row breaks one thing in it.
Json goodFile()
{
    // firmwareId is lower case here, while write produces upper case, so reading takes either.
    return Json::parse(R"({
  "format": "ostrevan-alarm-plan",
  "version": 1,
  "saved": "2024-05-01T12:34:56Z",
  "program": "Ostrevan Classic 2.0.0",
  "altimeter": { "serialNumber": 4660, "firmwareId": "01ab00ff", "jumpCount": 321 },
  "switches": { "metricUnits": true, "climbBeeps": false, "hardDeckSpeed": "High" },
  "alarms": [
    { "altitudeMetres": 3000, "tone": 1, "volume": 200, "durationMs": 1500 },
    { "altitudeMetres": 1000, "tone": 2, "volume": 128, "durationMs": 1250 },
    { "altitudeMetres": 2000, "tone": 3, "volume": 255, "durationMs": 250 }
  ]
})");
}

std::string changed(const std::function<void(Json &)> &change)
{
    // Each call starts from a fresh good file, applies one change and dumps with two-space
    // indentation, the layout that line numbers in messages refer to.
    Json file = goodFile();
    change(file);
    return file.dump(2);
}

std::string refusal(std::string_view text)
{
    // A text read without error gives "(read)", so a row that should have been refused fails with
    // that in its message.
    try {
        PlanFile::read(text);
    } catch (const PlanFileError &error) {
        return error.what();
    }
    return "(read)";
}

} // namespace

class TestPlanFile : public QObject
{
    Q_OBJECT

private slots:
    void readsTheGoodFile();
    void refusesWhatItCannotTakeWhole_data();
    void refusesWhatItCannotTakeWhole();
    void quotesALongTokenCutShort_data();
    void quotesALongTokenCutShort();
    void takesWholeNumbersWrittenAsDecimals_data();
    void takesWholeNumbersWrittenAsDecimals();
    void saveThenOpenGivesTheSamePlan();
    void writesTheDocumentedForm();
    void cutsValuesToTheImageAsItWrites();
    void planOfSettingsAndItsTime();
};

void TestPlanFile::readsTheGoodFile()
{
    const AlarmPlan plan = PlanFile::read(goodFile().dump(2));
    QCOMPARE(plan.serialNumber, 4660);
    QCOMPARE(plan.firmwareId, (std::array<std::uint8_t, 4>{0x01, 0xAB, 0x00, 0xFF}));
    QCOMPARE(plan.jumpCount, 321);
    QVERIFY(plan.metricUnits && !plan.climbBeeps && plan.hardDeckSpeedHigh);
    QCOMPARE(plan.alarms,
             (AlarmList{{3000, 1, 200, 1500}, {1000, 2, 128, 1250}, {2000, 3, 255, 250}}));
    QCOMPARE(plan.savedAt, std::string("2024-05-01T12:34:56Z"));
    QCOMPARE(plan.programName, std::string("Ostrevan Classic 2.0.0"));
}

void TestPlanFile::refusesWhatItCannotTakeWhole_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<QString>("message");
    // row passes text and message into the current QTest row. set replaces the value at a JSON
    // pointer, and drop erases a key from the object at a pointer, with "" meaning the root.
    const auto row = [](const char *name, std::string text, const char *message) {
        QTest::newRow(name) << text << QString(message);
    };
    const auto set = [](const char *pointer, Json value) {
        return changed([=](Json &file) { file[Json::json_pointer(pointer)] = value; });
    };
    const auto drop = [](const char *pointer, const char *key) {
        return changed([=](Json &file) { file[Json::json_pointer(pointer)].erase(key); });
    };

    std::string noComma = goodFile().dump(2);
    noComma.erase(noComma.find(",\n  \"saved\""), 1); // after "version": 1, on line 3
    row("not JSON: the comma at the end of line 3 missing", noComma,
        "line 4: syntax error while parsing object");
    // The first 40 characters end on the third line, partway into a key.
    row("not JSON: cut short", goodFile().dump(2).substr(0, 40), "line 3: syntax error");
    // JSON has no comments, so the very first line fails.
    row("not JSON: a comment", "// plan\n" + goodFile().dump(), "line 1: syntax error");
    // Whitespace alone counts as empty and gets its own message, not a syntax error.
    row("empty", " \n", "the file is empty");
    row("a list, not an object", "[1, 2]", "not an alarm plan");
    row("another format", set("/format", "ostrevan-alarm-list"), "not an alarm plan");
    row("no format", drop("", "format"), "not an alarm plan");
    row("a newer version", set("/version", 2), "made by a newer version (format 2)");
    row("version 0", set("/version", 0), "format 0 is not known");
    row("version as text", set("/version", "1"), "version must be a whole number");
    row("volume one past its byte", set("/alarms/2/volume", 300),
        "alarm 3: volume 300 is more than 255");
    row("altitude one past its word", set("/alarms/0/altitudeMetres", 65536),
        "alarm 1: altitudeMetres 65536 is more than 65535");
    row("duration one past its word", set("/alarms/1/durationMs", 65536),
        "alarm 2: durationMs 65536 is more than 65535");
    row("tone one past its byte", set("/alarms/1/tone", 256), "alarm 2: tone 256 is more than 255");
    row("a negative tone", set("/alarms/1/tone", -1), "alarm 2: tone -1 is less than 0");
    // Written with a point, so the check is on the decimal's value (else Upload writes 254).
    row("a negative tone as a decimal", set("/alarms/1/tone", -2.0),
        "alarm 2: tone -2.0 is less than 0");
    row("a negative altitude as a decimal", set("/alarms/0/altitudeMetres", -1.0),
        "alarm 1: altitudeMetres -1.0 is less than 0");
    row("a fraction", set("/alarms/0/durationMs", 2.5),
        "alarm 1: durationMs 2.5 is not a whole number");
    // 1e20 is past any 64-bit integer, yet it gets the same range message, with the number printed
    // as the parser prints a double.
    row("beyond 64 bits", set("/alarms/0/volume", 1e20), "alarm 1: volume 1e+20 is more than 255");
    // 1e400 does not fit a double, so the parser itself refuses it.
    row("too large for a double", R"({"format": "ostrevan-alarm-plan", "version": 1e400})",
        "number overflow parsing '1e400'");
    row("a volume missing", drop("/alarms/0", "volume"), "alarm 1: volume is missing");
    row("a volume as text", set("/alarms/0/volume", "200"),
        "alarm 1: volume must be a whole number");
    row("a volume as a list", set("/alarms/0/volume", Json::array({200})),
        "alarm 1: volume must be a whole number");
    row("an alarm that is a number", set("/alarms/1", 5), "alarm 2: must be an object");
    row("a field misspelt", changed([](Json &f) { f["alarms"][0]["volumne"] = 1; }),
        "alarm 1: unknown field \"volumne\"");
    row("a field of its own at the top", set("/comment", "mine"), "unknown field \"comment\"");
    std::string twice = goodFile().dump();
    // The compact dump has no spaces, so inserting before "volume":200 gives the first alarm a
    // second volume key.
    twice.insert(twice.find("\"volume\":200"), "\"volume\":10,");
    row("a field given twice", twice, "field \"volume\" is given twice");
    row("no alarm list", drop("", "alarms"), "alarms is missing");
    row("alarms not a list", set("/alarms", Json::object()), "alarms must be a list");
    row("no switches", drop("", "switches"), "switches is missing");
    row("a switch as 1", set("/switches/metricUnits", 1),
        "switches: metricUnits must be true or false");
    row("a switch missing", drop("/switches", "climbBeeps"), "switches: climbBeeps is missing");
    row("hard deck speed Medium", set("/switches/hardDeckSpeed", "Medium"),
        "switches: hardDeckSpeed must be \"Low\" or \"High\"");
    row("serial number one past its word", set("/altimeter/serialNumber", 65536),
        "altimeter: serialNumber 65536 is more than 65535");
    row("firmware id of 7 digits", set("/altimeter/firmwareId", "01AB00F"),
        "altimeter: firmwareId must be 8 hex digits");
    row("firmware id not hex", set("/altimeter/firmwareId", "01AB00FG"),
        "altimeter: firmwareId must be 8 hex digits");
    row("no altimeter", drop("", "altimeter"), "altimeter is missing");
    row("saved in local time", set("/saved", "2024-05-01T14:34:56+02:00"),
        "saved must be a UTC time such as 2024-05-01T12:34:56Z");
    row("no program", drop("", "program"), "program is missing");
    // Forty nested arrays in place of a volume are refused for their depth rather than for their
    // type.
    row("nested far too deep", changed([](Json &f) {
            Json deep = 1;
            for (int i = 0; i < 40; ++i)
                deep = Json::array({deep});
            f["alarms"][0]["volume"] = deep;
        }),
        "not an alarm plan: nested too deep");
    // Spaces go before the closing brace, and the text is cut to one byte over kMaxFileBytes. The
    // result is not complete JSON, so the expected message shows the size is checked before
    // parsing.
    std::string large = goodFile().dump(2);
    large.insert(large.size() - 1, std::string(PlanFile::kMaxFileBytes, ' '));
    row("one byte over 1 MiB", large.substr(0, PlanFile::kMaxFileBytes + 1),
        "the file is larger than 1 MiB");
}

void TestPlanFile::refusesWhatItCannotTakeWhole()
{
    QFETCH(std::string, text);
    QFETCH(QString, message);
    const QString said = QString::fromStdString(refusal(text));
    // startsWith lets a message carry further detail after the expected text.
    QVERIFY2(said.startsWith(message), qPrintable(said));
}

void TestPlanFile::quotesALongTokenCutShort_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<QString>("message");
    // Tokens up to 60 characters are quoted whole; longer ones are cut to 60 and followed by an
    // ellipsis.
    const std::string sixty(60, 'k');
    const auto withKey = [](const std::string &key) {
        return changed([&](Json &file) { file[key] = 1; });
    };
    QTest::newRow("a key of 60 characters: whole")
        << withKey(sixty) << QString("unknown field \"%1\"").arg(QString::fromStdString(sixty));
    QTest::newRow("a key of 900 KB: 60 characters and an ellipsis")
        << withKey(std::string(900'000, 'k'))
        << QString("unknown field \"%1…\"").arg(QString::fromStdString(sixty));
    // U+00E9 takes two bytes in UTF-8, so the cut must fall after 60 characters, not after 60
    // bytes.
    QTest::newRow("61 two-byte characters: cut between characters")
        << withKey(QString(61, QChar(0xE9)).toStdString())
        << QString("unknown field \"%1…\"").arg(QString(60, QChar(0xE9)));
    std::string twice = goodFile().dump();
    // Two equal 5000-character keys go right after the opening brace. The duplicate, not the
    // unknown field, is what gets reported.
    twice.insert(1, "\"" + std::string(5000, 'k') + "\":1,\"" + std::string(5000, 'k') + "\":2,");
    QTest::newRow("a long key given twice")
        << twice << QString("field \"%1…\" is given twice").arg(QString::fromStdString(sixty));
    // The parser's last-read text starts with the opening quote, so 59 more characters make up the
    // 60 before the ellipsis.
    QTest::newRow("a string that never ends")
        << "{\"format\": \"" + std::string(900'000, 's')
        << QString("line 1: syntax error while parsing value - invalid string: missing closing "
                   "quote; last read: '\"%1…'")
               .arg(QString(59, 's'));
    QTest::newRow("a key that never ends")
        << "{\"" + std::string(900'000, 's')
        << QString("line 1: syntax error while parsing object key - invalid string: missing "
                   "closing quote; last read: '\"%1…'; expected string literal")
               .arg(QString(59, 's'));
    // The quoted number is the 1 and 59 zeros, again 60 characters.
    QTest::newRow("a number beyond a double, 5000 digits long")
        << "{\"format\": 1" + std::string(5000, '0') + "}"
        << QString("number overflow parsing '1%1…'").arg(QString(59, '0'));
}

void TestPlanFile::quotesALongTokenCutShort()
{
    QFETCH(std::string, text);
    QFETCH(QString, message);
    // The comparison here is exact, unlike in the rejection table, so the cut and ellipsis are
    // checked to the character.
    QCOMPARE(QString::fromStdString(refusal(text)), message);
}

void TestPlanFile::takesWholeNumbersWrittenAsDecimals_data()
{
    QTest::addColumn<QString>("volume");
    QTest::addColumn<int>("read");
    // 200.0 and 2e2 read as 200, and -0.0 and -0 read as 0, since each is a whole value.
    QTest::newRow("200.0") << "200.0" << 200;
    QTest::newRow("2e2") << "2e2" << 200;
    QTest::newRow("-0.0") << "-0.0" << 0;
    QTest::newRow("-0, a zero with a sign") << "-0" << 0;
    QTest::newRow("255.0, the top") << "255.0" << 255;
}

void TestPlanFile::takesWholeNumbersWrittenAsDecimals()
{
    QFETCH(QString, volume);
    QFETCH(int, read);
    std::string text = goodFile().dump();
    // 12 is the length of "volume":200 in the compact dump, so only the first alarm's volume is
    // replaced.
    text.replace(text.find("\"volume\":200"), 12, "\"volume\":" + volume.toStdString());
    QCOMPARE(PlanFile::read(text).alarms[0].volume, read);
}

// Every value the image can hold, and every alarm, the 21st too, come back as they went.
void TestPlanFile::saveThenOpenGivesTheSamePlan()
{
    const AlarmPlan plan = boundsPlan();
    // The plans must compare equal field by field after a round trip.
    QCOMPARE(PlanFile::read(PlanFile::write(plan)), plan);
    AlarmPlan none = plan;
    // An empty alarm list survives the round trip as well.
    none.alarms.clear();
    QCOMPARE(PlanFile::read(PlanFile::write(none)), none);
}

// The form docs/plan-format.md shows, key for key, in this order.
void TestPlanFile::writesTheDocumentedForm()
{
    // The switches are left at their defaults, which the expected text shows as metric on, climb
    // beeps off and Low.
    AlarmPlan plan;
    plan.alarms = {{3000, 1, 200, 1500}};
    plan.serialNumber = 4660;
    plan.firmwareId = {0x01, 0xAB, 0x00, 0xFF};
    plan.jumpCount = 321;
    plan.savedAt = "2024-05-01T12:34:56Z";
    plan.programName = "Ostrevan Classic 2.0.0";
    // The firmware id is written in upper-case hex, and the text ends with a newline.
    const std::string expected = R"({
  "format": "ostrevan-alarm-plan",
  "version": 1,
  "saved": "2024-05-01T12:34:56Z",
  "program": "Ostrevan Classic 2.0.0",
  "altimeter": {
    "serialNumber": 4660,
    "firmwareId": "01AB00FF",
    "jumpCount": 321
  },
  "switches": {
    "metricUnits": true,
    "climbBeeps": false,
    "hardDeckSpeed": "Low"
  },
  "alarms": [
    {
      "altitudeMetres": 3000,
      "tone": 1,
      "volume": 200,
      "durationMs": 1500
    }
  ]
}
)";
    QCOMPARE(QString::fromStdString(PlanFile::write(plan)), QString::fromStdString(expected));
}

// As the encoder does: a value wider than its image field is written with its low bits, so a
// saved plan always opens again.
void TestPlanFile::cutsValuesToTheImageAsItWrites()
{
    AlarmPlan plan = boundsPlan();
    plan.alarms = {{65536 + 300, 256 + 7, 511, 65536 + 1000}};
    // Only the low bits are kept: 65536+300 becomes 300, 256+7 becomes 7, 511 becomes 255, and
    // 65536+1000 becomes 1000.
    QCOMPARE(PlanFile::read(PlanFile::write(plan)).alarms, (AlarmList{{300, 7, 255, 1000}}));
}

void TestPlanFile::planOfSettingsAndItsTime()
{
    DeviceSettings settings;
    settings.serialNumber = 2718;
    settings.firmwareId = {1, 2, 3, 4};
    settings.jumpCount = 487;
    settings.metricUnits = false;
    settings.hardDeckSpeedHigh = true;
    settings.alarms = std::make_shared<AlarmList>(AlarmList{{1220, 1, 230, 2000}});
    // 34 minutes plus 56999 ms is 34:56.999. savedAt shows :56, so fractions of a second are
    // dropped, not rounded.
    const auto when = std::chrono::sys_days{std::chrono::year{2024} / 5 / 1} +
                      std::chrono::hours{12} + std::chrono::minutes{34} +
                      std::chrono::milliseconds{56999};
    const AlarmPlan plan = PlanFile::planOf(settings, when);
    QCOMPARE(plan.savedAt, std::string("2024-05-01T12:34:56Z"));
    QVERIFY(QString::fromStdString(plan.programName).startsWith("Ostrevan Classic 2."));
    QCOMPARE(plan.alarms, *settings.alarms);
    // climbBeeps was never set in settings and comes through false.
    QVERIFY(!plan.metricUnits && !plan.climbBeeps && plan.hardDeckSpeedHigh);
    QCOMPARE(plan.serialNumber, 2718);
    QCOMPARE(plan.jumpCount, 487);
    // A default time_point is the system clock's epoch, written in the same UTC form.
    QCOMPARE(PlanFile::utcTimestamp(std::chrono::system_clock::time_point{}),
             std::string("1970-01-01T00:00:00Z"));
}

QTEST_GUILESS_MAIN(TestPlanFile)
#include "tst_planfile.moc"
