#include "main/commandLine.h"

#include "buildSettings.h"
#include "main/translations.h"
#include "providers/alarmProvider/planFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <sstream>

namespace {

void describe(QCommandLineParser &parser)
{
    // "-platform" is one unknown option, not eight unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Reads, edits and writes the settings of an Ostrevan audible altimeter on a USB serial "
        "port. A plan file given is shown with its changes once the altimeter is connected."));
    parser.addOption(QCommandLineOption(
        {"h", "help"}, QCoreApplication::translate("CommandLine", "Shows this help and ends.")));
    parser.addOption(QCommandLineOption(
        {"v", "version"},
        QCoreApplication::translate("CommandLine", "Shows the version and ends.")));
    // The argument's name and syntax stay as they are: they are the help's own notation.
    parser.addPositionalArgument(
        "plan",
        //: %1 is the plan files' extension, altplan.
        QCoreApplication::translate("CommandLine", "An alarm plan file (.%1) to open.")
            .arg(PlanFile::kExtension),
        "[plan]");
}

CommandLine mistake(std::ostream &errors, const QString &programName, const QString &what)
{
    //: %1 is the program's name; "--help" is the option as it is typed.
    const QString tryHelp =
        QCoreApplication::translate("CommandLine", "Try '%1 --help'.").arg(programName);
    errors << programName.toStdString() << ": " << what.toStdString() << "\n"
           << tryHelp.toStdString() << std::endl;
    return {2, QString()};
}

} // namespace

CommandLine readCommandLine(const QStringList &arguments, const QString &programName,
                            std::ostream &out, std::ostream &errors)
{
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(arguments))
        return mistake(errors, programName, parser.errorText());
    if (parser.isSet("help")) {
        // The parser names the program by the path it was started as, or <executable_name>
        // before there is an application; the help names it as it is installed.
        const QString help = parser.helpText();
        const QString named = QCoreApplication::instance()
                                  ? QCoreApplication::arguments().value(0)
                                  : QStringLiteral("<executable_name>");
        const qsizetype after = help.indexOf(named) + named.size();
        //: The start of the help; %1 is the program's name and all that follows it:
        //: "ostrevan-classic [options] [plan]", then the description and the options.
        out << QCoreApplication::translate("CommandLine", "Usage: %1")
                   .arg(programName + help.mid(after))
                   .toStdString();
        return {0, QString()};
    }
    if (parser.isSet("version")) {
        out << programName.toStdString() << " " << OstrevanBuild::kVersion << std::endl;
        return {0, QString()};
    }
    const QStringList plans = parser.positionalArguments();
    if (plans.size() > 1)
        return mistake(errors, programName,
                       //: Said after the program's name when more than one plan is given; %1
                       //: is how many were.
                       QCoreApplication::translate("CommandLine", "one plan file at a time, not %1")
                           .arg(plans.size()));
    return {std::nullopt, plans.value(0)};
}

// Translators need an application, and the window's is made only once --help and --version
// have not ended the program. Only a line that ends it (help, version, a mistake) is read again
// with an application of its own, to say it in the user's language: a program that goes on to
// its window never makes a second application.
CommandLine readCommandLineInLanguage(int &argc, char **argv, const QString &programName)
{
    std::ostringstream unsaid;
    const CommandLine asked = readCommandLine(argumentsOf(argc, argv), programName, unsaid, unsaid);
    if (!asked.exitStatus)
        return asked;
    QCoreApplication saying(argc, argv);
    Translations::install(saying, QLocale::system());
    return readCommandLine(argumentsOf(argc, argv), programName);
}

QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}
