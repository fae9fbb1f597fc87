#include "main/translations.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

// The translations in lib/translations: each language has a finished translation for every
// text of the window, with the same placeholders, and the files hold exactly the texts the
// sources have now, so a text added, changed or removed in English shows here first.
namespace {

struct Message
{
    QString context;
    QString source;
    QStringList translations; // one, or one per plural form
    QString type;             // "", "unfinished", "vanished", "obsolete"
    bool numerus = false;
};

QList<Message> readTs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message") {
            Message message;
            message.context = context;
            message.numerus = xml.attributes().value("numerus") == u"yes";
            messages << message;
        } else if (xml.name() == u"source" && !messages.isEmpty())
            messages.last().source = xml.readElementText();
        else if (xml.name() == u"translation" && !messages.isEmpty()) {
            messages.last().type = xml.attributes().value("type").toString();
            if (!messages.last().numerus)
                messages.last().translations << xml.readElementText();
        } else if (xml.name() == u"numerusform" && !messages.isEmpty())
            messages.last().translations << xml.readElementText();
    }
    return messages;
}

// %1 to %9 and %n, as a sorted set: a translation may move them, not drop or add one.
QStringList placeholders(const QString &text)
{
    QStringList found;
    auto it = QRegularExpression("%[1-9n]").globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

// The languages besides English, one a line, in alphabetical order.
// clang-format off
const char *const kLanguages[] = {
    "cs",
    "de",
    "es",
    "fr",
    "it",
    "nl",
    "pl",
    "pt_BR",
};
// clang-format on

QString tsPath(const QString &language)
{
    return QStringLiteral(OSTREVAN_SOURCE_DIR "/lib/translations/ostrevan_%1.ts").arg(language);
}

// Texts that a language writes as English does; any other that is the same as its source is
// English left behind. Units (ft, ms) and texts of placeholders and punctuation alone are
// the same everywhere.
bool sameInLanguage(const QString &language, const QString &source)
{
    static const QMap<QString, QSet<QString>> kWords{
        {"de", {"OK", "Version: %1", "Upgrade"}},
        {"fr", {"OK", "Altitude", "altitude", "Altitude (m)", "Altitude (ft)", "Volume", "volume"}},
        {"es", {"Error"}},
        {"cs", {"OK", "1 alarm", "alarm %1", "%1 (demo)"}},
        {"it", {"OK", "Volume", "Volume: ", "volume", "%1 (demo)", "(backup %1)"}},
        {"nl", {"OK", "Volume", "Volume: ", "volume", "%1 (demo)", "1 alarm", "alarm %1"}},
        {"pt_BR", {"OK", "Volume", "Volume: ", "volume", "Upgrade", "Backups", "(backup %1)"}},
        {"pl", {"OK", "1 alarm", "alarm %1", "%1 (demo)"}},
    };
    QString words = source;
    words.remove(QRegularExpression("%[1-9n]|\\b(ft|ms|m|s)\\b"));
    return !words.contains(QRegularExpression("[A-Za-z]{2,}")) ||
           kWords.value(language).contains(source);
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void theFilesHoldTheTextsOfTheSources();
    void theLanguageFollowsTheSystem_data();
    void theLanguageFollowsTheSystem();
    void pluralFormsFollowTheLanguage_data();
    void pluralFormsFollowTheLanguage();
};

void TestTranslations::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : kLanguages)
        QTest::newRow(language) << QString(language);
}

void TestTranslations::everyTextIsTranslated()
{
    QFETCH(QString, language);
    const QList<Message> messages = readTs(tsPath(language));
    QVERIFY2(!messages.isEmpty(), qPrintable(tsPath(language)));
    QStringList faults;
    for (const Message &message : messages) {
        const QString where = message.context + ": \"" + message.source + "\"";
        if (!message.type.isEmpty())
            faults << where + " is " + message.type;
        if (message.translations.isEmpty() || message.translations.contains(QString()))
            faults << where + " has no translation";
        for (const QString &translation : message.translations) {
            if (placeholders(translation) != placeholders(message.source))
                faults << where + ": other placeholders in \"" + translation + "\"";
            if (translation == message.source && !sameInLanguage(language, message.source))
                faults << where + " is left in English";
        }
        if (message.numerus && message.translations.size() < 2 && language != "ja")
            faults << where + " has too few plural forms";
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    // And it is built in.
    QVERIFY(Translations::available().contains(language));
    QTranslator translator;
    QVERIFY(translator.load("ostrevan_" + language, ":/i18n"));
}

// lupdate over today's sources finds exactly the messages of the committed files: a text that
// changed in English is a new message there, to be translated, and the old one is gone.
void TestTranslations::theFilesHoldTheTextsOfTheSources()
{
    QTemporaryDir folder;
    const QString fresh = folder.filePath("fresh_de.ts");
    QProcess lupdate;
    lupdate.start(OSTREVAN_LUPDATE,
                  {"-silent", "-no-obsolete", "-locations", "none", "-tr-function-alias",
                   "QT_TRANSLATE_NOOP+=OSTREVAN_TEXT,QT_TRANSLATE_NOOP+=OSTREVAN_TEXT_NOOP,QT_"
                   "TRANSLATE_N_NOOP+=OSTREVAN_COUNTED",
                   "-I", OSTREVAN_SOURCE_DIR "/lib", OSTREVAN_SOURCE_DIR "/lib/main",
                   OSTREVAN_SOURCE_DIR "/lib/pages", OSTREVAN_SOURCE_DIR "/lib/widgets",
                   OSTREVAN_SOURCE_DIR "/lib/providers", OSTREVAN_SOURCE_DIR "/lib/cli", "-ts",
                   fresh});
    QVERIFY(lupdate.waitForFinished(60000));
    QCOMPARE(lupdate.exitCode(), 0);
    const auto keys = [](const QList<Message> &messages) {
        QStringList all;
        for (const Message &message : messages)
            all << message.context + " | " + message.source;
        all.sort();
        return all;
    };
    const QStringList now = keys(readTs(fresh));
    QVERIFY(now.size() > 100);
    for (const char *language : kLanguages)
        QCOMPARE(keys(readTs(tsPath(language))), now);
}

void TestTranslations::theLanguageFollowsTheSystem_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German") << QStringList{"de-DE"} << "de";
    QTest::newRow("Austrian German") << QStringList{"de-AT", "en-US"} << "de";
    QTest::newRow("French") << QStringList{"fr"} << "fr";
    QTest::newRow("Spanish of Argentina") << QStringList{"es-AR"} << "es";
    QTest::newRow("Italian") << QStringList{"it-IT"} << "it";
    QTest::newRow("Italian of Switzerland") << QStringList{"it-CH", "de-CH"} << "it";
    QTest::newRow("Dutch") << QStringList{"nl-NL"} << "nl";
    QTest::newRow("Flemish") << QStringList{"nl-BE", "fr-BE"} << "nl";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("Brazilian Portuguese, as LANGUAGE writes it") << QStringList{"pt_BR"} << "pt_BR";
    QTest::newRow("Brazilian Portuguese with its script") << QStringList{"pt-Latn-BR"} << "pt_BR";
    QTest::newRow("Portuguese of Portugal") << QStringList{"pt-PT", "en-GB"} << "pt_BR";
    QTest::newRow("Portuguese alone") << QStringList{"pt"} << "pt_BR";
    QTest::newRow("English first") << QStringList{"en-GB", "de-DE"} << "en";
    QTest::newRow("Polish") << QStringList{"pl-PL"} << "pl";
    QTest::newRow("Czech") << QStringList{"cs-CZ", "en-US"} << "cs";
    QTest::newRow("Czech before Polish") << QStringList{"cs", "pl"} << "cs";
    QTest::newRow("unknown, then Polish") << QStringList{"sk-SK", "pl-PL"} << "pl";
    QTest::newRow("unknown, then French") << QStringList{"fi-FI", "fr-FR"} << "fr";
    QTest::newRow("unknown only") << QStringList{"ja-JP"} << "en";
    QTest::newRow("none") << QStringList{} << "en";
}

// QLocale::uiLanguages() is the locale's own list; a locale made from a name gives one
// language, so the rows give the whole list through a locale of their own.
void TestTranslations::theLanguageFollowsTheSystem()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(Translations::choose(uiLanguages), chosen);
}

// Polish and Czech count in three forms: one, a few (2 to 4; in Polish also 22 to 24, 32 to
// 34, ...) and many (5 to 21, 25 to 31, ...; in Czech also 22 and on). Each plural message has
// its three forms, and the built translation picks the right one for the number.
void TestTranslations::pluralFormsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *language, const char *context, const char *source, int count,
                        const char *expected) {
        QTest::addRow("%s %s %d", language, context, count)
            << QString(language) << QString(context) << QString(source) << count
            << QString::fromUtf8(expected);
    };
    const char *alarms = "%n alarms";
    row("pl", "PlanCommands", alarms, 1, "1 alarm");
    row("pl", "PlanCommands", alarms, 2, "2 alarmy");
    row("pl", "PlanCommands", alarms, 5, "5 alarmów");
    row("pl", "PlanCommands", alarms, 22, "22 alarmy");
    row("pl", "PlanCommands", alarms, 12, "12 alarmów");
    row("pl", "PlanCommands", alarms, 0, "0 alarmów");
    row("cs", "PlanCommands", alarms, 1, "1 alarm");
    row("cs", "PlanCommands", alarms, 2, "2 alarmy");
    row("cs", "PlanCommands", alarms, 5, "5 alarmů");
    row("cs", "PlanCommands", alarms, 22, "22 alarmů");
    row("cs", "PlanCommands", alarms, 0, "0 alarmů");
    // The verb agrees with the number too: "zostaną" for a few, "zostanie" for many.
    const char *beyond = "The altimeter has room for %1 alarms. These %n will not be written: %2.";
    row("pl", "SettingsUpload", beyond, 2,
        "Wysokościomierz ma miejsce na %1 alarmów. Te 2 nie zostaną zapisane: %2.");
    row("pl", "SettingsUpload", beyond, 5,
        "Wysokościomierz ma miejsce na %1 alarmów. Tych 5 nie zostanie zapisanych: %2.");
    row("pl", "SettingsUpload", beyond, 22,
        "Wysokościomierz ma miejsce na %1 alarmów. Te 22 nie zostaną zapisane: %2.");
    row("cs", "SettingsUpload", beyond, 2,
        "Do výškoměru se vejde %1 alarmů. Tyto 2 se nezapíšou: %2.");
    row("cs", "SettingsUpload", beyond, 5,
        "Do výškoměru se vejde %1 alarmů. Těchto 5 se nezapíše: %2.");
    row("cs", "SettingsUpload", beyond, 22,
        "Do výškoměru se vejde %1 alarmů. Těchto 22 se nezapíše: %2.");
}

void TestTranslations::pluralFormsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(int, count);
    QFETCH(QString, expected);
    int forms = 0;
    for (const Message &message : readTs(tsPath(language)))
        if (message.numerus) {
            QVERIFY2(message.translations.size() == 3 &&
                         QSet<QString>(message.translations.begin(), message.translations.end())
                                 .size() == 3,
                     qPrintable(message.source));
            ++forms;
        }
    QVERIFY(forms > 0);
    QTranslator translator;
    QVERIFY(translator.load("ostrevan_" + language, ":/i18n"));
    QCoreApplication::installTranslator(&translator);
    const QString said =
        QCoreApplication::translate(qPrintable(context), qPrintable(source), nullptr, count);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(said, expected);
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
