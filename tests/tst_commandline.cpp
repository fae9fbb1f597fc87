/*
 * Tests readCommandLine as a table: each row gives the arguments after the program path, and the
 * check compares the exit status it sets, the plan file it keeps, what it prints and what it
 * reports as errors. Rows with status -1 leave exitStatus empty so the program goes on to run;
 * help and version stop with 0, and refused input stops with 2 and a hint to try --help.
 */
#include "main/commandLine.h"

#include <QtTest>
#include <sstream>

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatItTakesAndRefusesTheRest_data();
    void readsWhatItTakesAndRefusesTheRest();
};

void TestCommandLine::readsWhatItTakesAndRefusesTheRest_data()
{
    // The arguments exclude the program path, which the test function adds in front.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status"); // -1: the program runs
    QTest::addColumn<QString>("plan");
    // Only a prefix of standard output is checked, so help and version text may grow without
    // breaking these rows.
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("errors");
    const QString tryHelp = "Try 'ostrevan-classic --help'.\n";
    QTest::newRow("nothing: the window") << QStringList{} << -1 << ""
                                         << ""
                                         << "";
    QTest::newRow("a plan file") << QStringList{"team.altplan"} << -1 << "team.altplan"
                                 << ""
                                 << "";
    QTest::newRow("a plan whose name starts with a dash, after --")
        << QStringList{"--", "-odd.altplan"} << -1 << "-odd.altplan"
        << ""
        << "";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << ""
                            << "Usage: ostrevan-classic [options] [plan]"
                            << "";
    // Help wins over a plan given beside it: the status is 0 and no plan is kept.
    QTest::newRow("-h, and a plan beside it") << QStringList{"-h", "team.altplan"} << 0 << ""
                                              << "Usage: ostrevan-classic"
                                              << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << ""
                               << "ostrevan-classic 2."
                               << "";
    QTest::newRow("an unknown option") << QStringList{"--bogus"} << 2 << ""
                                       << ""
                                       << "ostrevan-classic: Unknown option 'bogus'.\n" + tryHelp;
    // Toolkit options reach readCommandLine and are refused like any unknown option.
    QTest::newRow("a toolkit option is not taken")
        << QStringList{"-platform", "offscreen"} << 2 << ""
        << ""
        << "ostrevan-classic: Unknown option 'platform'.\n" + tryHelp;
    QTest::newRow("two plans") << QStringList{"a.altplan", "b.altplan"} << 2 << ""
                               << ""
                               << "ostrevan-classic: one plan file at a time, not 2\n" + tryHelp;
}

void TestCommandLine::readsWhatItTakesAndRefusesTheRest()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, plan);
    QFETCH(QString, out);
    QFETCH(QString, errors);
    std::ostringstream printed;
    std::ostringstream said;
    // The path and the bare program name are passed separately; the messages in the table use the
    // bare name.
    const CommandLine read = readCommandLine(QStringList{"/usr/bin/ostrevan-classic"} + arguments,
                                             "ostrevan-classic", printed, said);
    // An empty exitStatus becomes -1 here, matching the rows where the program runs.
    QCOMPARE(read.exitStatus.value_or(-1), status);
    QCOMPARE(read.planFile, plan);
    // On a mismatch, the second argument shows the whole printed text.
    QVERIFY2(QString::fromStdString(printed.str()).startsWith(out), printed.str().c_str());
    QCOMPARE(QString::fromStdString(said.str()), errors);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
