#pragma once

#include <QString>
#include <QStringList>
#include <iostream>
#include <optional>

// What the program was asked on its command line: --help, --version, and at most one plan
// file to open. Read before the application exists, so that --help and --version need no
// display; the toolkit's own options are not taken.
struct CommandLine
{
    // Set when the program is to end at once with this status: 0 after --help or --version
    // (printed on `out`), 2 after anything else it does not take (said on `errors`).
    std::optional<int> exitStatus;
    QString planFile; // empty when none was given
};

// `arguments` as main() got them, the program's name first.
CommandLine readCommandLine(const QStringList &arguments, const QString &programName,
                            std::ostream &out = std::cout, std::ostream &errors = std::cerr);

// The same, said in the user's language (Translations) when it ends the program: an
// application of its own exists while that is said, and is gone when this returns.
CommandLine readCommandLineInLanguage(int &argc, char **argv, const QString &programName);

QStringList argumentsOf(int argc, char **argv);
