#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// The window's language: the first of the locale's user-interface languages (LANGUAGE=de, the
// desktop's choice) that the program speaks (one of lib/translations), or English, the source
// texts, which also stands for any language it does not know. Qt's own texts (the file
// chooser, the command line's --help) come in the same language. Numbers keep one form in
// every language: the program formats them itself.
class Translations
{
public:
    // The languages with a translation built in, as their files are named ("de", "pt_BR").
    static QStringList available();
    // The language chosen for a locale's user-interface languages, in the user's order
    // (QLocale::uiLanguages(): "de-DE", "en-US", ...): one of available(), or "en".
    static QString choose(const QStringList &uiLanguages);
    // Loads the chosen language's translators into `application` (nothing for English) and
    // gives the language. The translators live as long as the application.
    static QString install(QCoreApplication &application, const QLocale &locale);
};
