#include "main/commandLine.h"

#include "buildSettings.h"
#include "providers/alarmProvider/planFile.h"

#include <QCommandLineParser>

namespace {

void describe(QCommandLineParser &parser)
{
    // "-platform" is one unknown option, not eight unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        "Reads, edits and writes the settings of an Ostrevan audible altimeter on a USB serial "
        "port. A plan file given is shown with its changes once the altimeter is connected.");
    parser.addOption(QCommandLineOption({"h", "help"}, "Shows this help and ends."));
    parser.addOption(QCommandLineOption({"v", "version"}, "Shows the version and ends."));
    parser.addPositionalArgument(
        "plan", QString("An alarm plan file (.%1) to open.").arg(PlanFile::kExtension), "[plan]");
}

CommandLine mistake(std::ostream &errors, const QString &programName, const QString &what)
{
    errors << programName.toStdString() << ": " << what.toStdString() << "\n"
           << "Try '" << programName.toStdString() << " --help'." << std::endl;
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
        out << ("Usage: " + programName + help.mid(help.indexOf(" [options]"))).toStdString();
        return {0, QString()};
    }
    if (parser.isSet("version")) {
        out << programName.toStdString() << " " << OstrevanBuild::kVersion << std::endl;
        return {0, QString()};
    }
    const QStringList plans = parser.positionalArguments();
    if (plans.size() > 1)
        return mistake(errors, programName,
                       QString("one plan file at a time, not %1").arg(plans.size()));
    return {std::nullopt, plans.value(0)};
}

QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}
