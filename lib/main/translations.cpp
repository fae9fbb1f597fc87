#include "main/translations.h"

#include "providers/coreTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <utility>

namespace {

constexpr const char *kFolder = ":/i18n";

// "de-DE", "de_AT", "de" -> "de". (No regular expression: PCRE's JIT code at every start
// is what valgrind cannot see into.)
QString languageOf(const QString &uiLanguage)
{
    qsizetype end = 0;
    while (end < uiLanguage.size() && uiLanguage[end] != '-' && uiLanguage[end] != '_')
        ++end;
    return uiLanguage.left(end).toLower();
}

void addTranslator(QCoreApplication &application, const QString &file, const QString &folder)
{
    auto *translator = new QTranslator(&application);
    if (translator->load(file, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

QStringList Translations::available()
{
    QStringList languages;
    for (const QString &file : QDir(kFolder).entryList({"ostrevan_*.qm"}, QDir::Files))
        languages << file.mid(int(qstrlen("ostrevan_"))).chopped(3);
    return languages;
}

// In the order the user gave: English before German means English, even though German is
// there, and an unknown language is passed over for the next one. A translation made for one
// country ("pt_BR") is its language's, for every country: "pt-BR", and "pt-PT" too, reads
// Brazilian Portuguese rather than English.
QString Translations::choose(const QStringList &uiLanguages)
{
    // Listed only when asked for something else than English, which most starts are not.
    QStringList known;
    bool listed = false;
    for (const QString &uiLanguage : uiLanguages) {
        const QString language = languageOf(uiLanguage);
        if (language == "en" || language == "c")
            return "en";
        if (!std::exchange(listed, true))
            known = available();
        if (known.contains(language))
            return language;
        for (const QString &translation : known)
            if (translation.startsWith(language + '_'))
                return translation;
    }
    return "en";
}

QString Translations::install(QCoreApplication &application, const QLocale &locale)
{
    const QString language = choose(locale.uiLanguages());
    if (language == "en")
        return language;
    addTranslator(application, "qtbase_" + language,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    addTranslator(application, "ostrevan_" + language, kFolder);
    CoreTexts::setTranslator([](const char *context, const char *source) {
        return QCoreApplication::translate(context, source).toStdString();
    });
    // lupdate keeps a counted text's English for 1 as its comment; Qt fills in %n itself.
    CoreTexts::setCountedTranslator([](const char *context, const char *many, const char *one,
                                       unsigned long count) {
        return std::optional<std::string>(
            QCoreApplication::translate(context, many, one, static_cast<int>(count)).toStdString());
    });
    return language;
}
