/*
 * Tests plan backups and the writing and reading of plan files. Backups go under one folder per
 * serial number, and each file is named by its UTC save time to the millisecond, so name order is
 * save order. The tests check that list returns newest first, that a save matching the newest is
 * skipped, that only kKept files stay, and that a clock set back still gets a later name.
 * writePlanFile must leave the old file whole on failure, keep mode, owner and links, and leave no
 * .part file behind. readPlanFile must report why it fails. Helpers in the anonymous namespace
 * build fixed plans and times, inspect files and drop root rights.
 */
#include "widgets/planFiles/planBackups.h"
#include "widgets/planFiles/planFileAccess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The serial number picks the backup folder. savedAt and programName are fixed, so two plans built
// here compare equal when volume and serial match.
AlarmPlan planWithVolume(int volume, int serialNumber = 4660)
{
    AlarmPlan plan;
    plan.alarms = {{3000, 1, volume, 1500}, {1000, 2, 128, 1250}};
    plan.serialNumber = serialNumber;
    plan.savedAt = "2024-05-01T12:34:56Z";
    plan.programName = "Ostrevan Classic 2.0.0";
    return plan;
}

// Gives a fixed UTC noon plus the given minutes and milliseconds; at(90) is 13:30:00.000, which a
// backup names ...T133000.000Z.
QDateTime at(int minutes, int milliseconds = 0)
{
    return QDateTime(QDate(2024, 5, 1), QTime(12, 0), QTimeZone::utc())
        .addSecs(60 * minutes)
        .addMSecs(milliseconds);
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // An unreadable file yields a marker text rather than empty bytes, so a content check fails
    // visibly.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed QVERIFY here returns only from this helper, though the failure is still recorded.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

struct stat statOf(const QString &path)
{
    // Zero-initialised so that a stat call that fails, whose result is not checked, leaves all
    // fields zero.
    struct stat status
    {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status;
}

// Root may write any file, so a test of what a user may not write asks as "nobody", whose
// rights the effective-user check then uses; the root it ran as comes back at the end of scope.
class AsNobody
{
public:
    AsNobody()
        : _wasRoot(::geteuid() == 0)
    {
        // Only the effective uid changes; the real uid stays root, which is what lets the
        // destructor switch back. Run as a normal user, nothing changes.
        if (_wasRoot && ::seteuid(kNobody) != 0)
            qFatal("cannot become nobody");
    }
    ~AsNobody()
    {
        if (_wasRoot && ::seteuid(0) != 0)
            qFatal("cannot become root again");
    }
    // A copy would switch back to root a second time.
    AsNobody(const AsNobody &) = delete;
    AsNobody &operator=(const AsNobody &) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    bool _wasRoot;
};

} // namespace

class TestPlanBackups : public QObject
{
    Q_OBJECT

private slots:
    void namedByUtcTimeListedNewestFirst();
    void theSameContentIsNotSavedTwice();
    void keepsTheNewestHundred();
    void aClockSetBackStillSortsLast();
    void aFolderThatCannotBeMadeSaysWhy();
    void aFailedWriteKeepsTheOldFile_data();
    void aFailedWriteKeepsTheOldFile();
    void aSaveKeepsTheFileAsItWas_data();
    void aSaveKeepsTheFileAsItWas();
    void aFileTheUserMayNotWriteIsRefused();
    void readingSaysWhyNot_data();
    void readingSaysWhyNot();
};

void TestPlanBackups::namedByUtcTimeListedNewestFirst()
{
    QTemporaryDir data;
    const PlanBackups backups(data.path() + "/backups");
    // An empty string means success; the 5 ms offset shows that milliseconds appear in the name.
    QCOMPARE(backups.save(planWithVolume(10), at(0, 5)), QString());
    QCOMPARE(backups.save(planWithVolume(20), at(90)), QString());
    // Serial 2718 gets its own folder, so folder 4660 holds only two files.
    QCOMPARE(backups.save(planWithVolume(30, 2718), at(30)), QString());
    QCOMPARE(filesIn(data.path() + "/backups/4660"),
             (QStringList{"20240501T120000.005Z.altplan", "20240501T133000.000Z.altplan"}));
    // Newest first: volume 20 at 13:30, then volume 10 at 12:00:00.005.
    const auto listed = backups.list(4660);
    QCOMPARE(listed.size(), std::size_t(2));
    QCOMPARE(listed[0].saved, at(90));
    QCOMPARE(listed[0].plan, planWithVolume(20));
    QCOMPARE(listed[1].saved, at(0, 5));
    QCOMPARE(listed[1].plan.alarms[0].volume, 10);
    QCOMPARE(backups.list(2718).size(), std::size_t(1));
    // A serial with no folder lists as empty rather than failing.
    QVERIFY(backups.list(1).empty());
}

// Against the newest only: a plan the device held before comes back when it holds it again.
void TestPlanBackups::theSameContentIsNotSavedTwice()
{
    QTemporaryDir data;
    const PlanBackups backups(data.path());
    backups.save(planWithVolume(10), at(0));
    AlarmPlan sameLater = planWithVolume(10);
    sameLater.savedAt = "2024-05-01T13:00:00Z";
    // Only savedAt differs from the newest backup, so nothing is written and the result is still
    // empty.
    QCOMPARE(backups.save(sameLater, at(1)), QString());
    QCOMPARE(filesIn(backups.folderOf(4660)).size(), 1);
    backups.save(planWithVolume(20), at(2));
    // Volume 10 matches an older backup but not the newest (volume 20), so it is written and the
    // folder holds three files.
    backups.save(planWithVolume(10), at(3));
    QCOMPARE(filesIn(backups.folderOf(4660)).size(), 3);
}

void TestPlanBackups::keepsTheNewestHundred()
{
    QTemporaryDir data;
    const PlanBackups backups(data.path());
    // The folder is made in advance with a file that is not a backup, to show pruning touches only
    // backup names.
    QDir().mkpath(backups.folderOf(4660));
    writeFile(backups.folderOf(4660) + "/notes.txt", "mine");
    // kKept + 1 saves, volumes 0 to kKept at minutes 0 to kKept: one more than is kept.
    for (int i = 0; i <= PlanBackups::kKept; ++i)
        QCOMPARE(backups.save(planWithVolume(i), at(i)), QString());
    const QStringList files = filesIn(backups.folderOf(4660));
    QCOMPARE(files.size(), PlanBackups::kKept + 1); // and the file that is not a backup
    QVERIFY(files.contains("notes.txt"));
    QVERIFY(!files.contains("20240501T120000.000Z.altplan")); // the oldest went
    QVERIFY(files.contains("20240501T120100.000Z.altplan"));
    const auto listed = backups.list(4660);
    QCOMPARE(int(listed.size()), PlanBackups::kKept);
    // The newest holds volume kKept and the oldest left holds volume 1, since volume 0 was pruned.
    QCOMPARE(listed.front().plan.alarms[0].volume, PlanBackups::kKept);
    QCOMPARE(listed.back().plan.alarms[0].volume, 1);
}

void TestPlanBackups::aClockSetBackStillSortsLast()
{
    QTemporaryDir data;
    const PlanBackups backups(data.path());
    backups.save(planWithVolume(10), at(60));
    // This save's own time is an hour before the newest name, yet it is named one millisecond
    // after that name. The next save repeats the first time and gets .002.
    backups.save(planWithVolume(20), at(0));
    backups.save(planWithVolume(30), at(60)); // the same millisecond as the first
    QCOMPARE(filesIn(backups.folderOf(4660)),
             (QStringList{"20240501T130000.000Z.altplan", "20240501T130000.001Z.altplan",
                          "20240501T130000.002Z.altplan"}));
    // The newest by name is the last save, volume 30, whatever time it was given.
    QCOMPARE(backups.list(4660).front().plan.alarms[0].volume, 30);
}

void TestPlanBackups::aFolderThatCannotBeMadeSaysWhy()
{
    QTemporaryDir data;
    // A plain file where the folder would go makes folder creation fail with "Not a directory",
    // and the message names the full folder path.
    writeFile(data.path() + "/occupied", "a file where the folder would be");
    const QString said = PlanBackups(data.path() + "/occupied/backups").save(planWithVolume(1));
    QVERIFY2(said.startsWith("cannot make the folder " + data.path() + "/occupied/backups/4660: "),
             qPrintable(said));
    QVERIFY2(said.endsWith("Not a directory"), qPrintable(said));
    // An empty base folder gets a message of its own.
    QVERIFY(
        PlanBackups(QString()).save(planWithVolume(1)).startsWith("the system names no folder"));
}

// Made to fail as any user, root too: a name so long that the part beside it cannot be
// made, a folder where the file would go, a folder that is not there.
void TestPlanBackups::aFailedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("inTheWay"); // "file", "folder" or nothing
    QTest::addColumn<QString>("reason");
    // 251 characters still fit as a name and can hold an old file. The name plus ".part" is 256
    // characters, one past the usual 255-byte limit, so only the part cannot be made.
    QTest::newRow("no room for the part's name") << QString(251, 'p') << "file"
                                                 << "File name too long";
    QTest::newRow("a folder in the way") << "plan.altplan"
                                         << "folder"
                                         << "Is a directory";
    QTest::newRow("no such folder") << "missing/plan.altplan"
                                    << ""
                                    << "No such file or directory";
}

void TestPlanBackups::aFailedWriteKeepsTheOldFile()
{
    QFETCH(QString, name);
    QFETCH(QString, inTheWay);
    QFETCH(QString, reason);
    QTemporaryDir data;
    const QString path = data.path() + "/" + name;
    // When a folder is in the way, the old content lives inside it, at path/inside.
    const QString old = inTheWay == "folder" ? path + "/inside" : path;
    if (inTheWay == "folder")
        QDir().mkpath(path);
    if (!inTheWay.isEmpty())
        writeFile(old, "the old plan, whole\n");
    const QString said = writePlanFile(path, planWithVolume(10));
    QCOMPARE(said, reason);
    if (!inTheWay.isEmpty())
        QCOMPARE(contentOf(old), QByteArray("the old plan, whole\n"));
    // Only the entry the test made is left, or nothing when the folder is missing.
    QCOMPARE(QDir(data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             inTheWay.isEmpty() ? QStringList{} : QStringList{name}); // no part left behind
    // Written where it can be: whole, in place of an old file, and no part beside it.
    writeFile(data.path() + "/ok.altplan", "the old plan\n");
    // As a control, the same call succeeds on an ordinary path and replaces the old content.
    QCOMPARE(writePlanFile(data.path() + "/ok.altplan", planWithVolume(10)), QString());
    QCOMPARE(readPlanFile(data.path() + "/ok.altplan").plan, planWithVolume(10));
    QVERIFY(!QFile::exists(data.path() + "/ok.altplan.part"));
}

void TestPlanBackups::aSaveKeepsTheFileAsItWas_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<int>("mode"); // 0: no old file
    QTest::addColumn<bool>("partThere");
    // Mode 0 means no old file. With a link, the shared file must get the plan and the link itself
    // must stay a link.
    QTest::newRow("a link to a shared file: the file gets the plan, the link stays")
        << true << 0664 << false;
    QTest::newRow("a link to a file not there yet") << true << 0 << false;
    QTest::newRow("a file only its owner reads stays so") << false << 0600 << false;
    QTest::newRow("someone's part already there is left alone") << false << 0640 << true;
}

void TestPlanBackups::aSaveKeepsTheFileAsItWas()
{
    QFETCH(bool, throughLink);
    QFETCH(int, mode);
    QFETCH(bool, partThere);
    QTemporaryDir data;
    QDir().mkpath(data.path() + "/shared");
    const QString path = data.path() + "/team.altplan";
    // When writing through a link, the file that must change is the link's target.
    const QString target = throughLink ? data.path() + "/shared/team.altplan" : path;
    // The relative link target resolves from the data folder.
    if (throughLink)
        QVERIFY(QFile::link("shared/team.altplan", path));
    if (mode) {
        writeFile(target, "the old plan\n");
        QVERIFY(::chmod(QFile::encodeName(target).constData(), mode_t(mode)) == 0);
        if (::geteuid() == 0) // root may give a file away, and a save keeps its owner
            QVERIFY(::chown(QFile::encodeName(target).constData(), 65534, 65534) == 0);
    }
    if (partThere)
        writeFile(target + ".part", "someone's part\n");
    // Mode, owner and group before the save, compared after it; with no old file they are unused.
    const struct stat before = statOf(target);

    QCOMPARE(writePlanFile(path, planWithVolume(10)), QString());
    QCOMPARE(QFileInfo(path).isSymLink(), throughLink);
    QCOMPARE(readPlanFile(target).plan, planWithVolume(10));
    if (mode) {
        // 07777 keeps the permission and special bits and drops the file-type bits.
        QCOMPARE(statOf(target).st_mode & 07777, mode_t(mode));
        QCOMPARE(statOf(target).st_uid, before.st_uid);
        QCOMPARE(statOf(target).st_gid, before.st_gid);
    }
    if (partThere)
        QCOMPARE(contentOf(target + ".part"), QByteArray("someone's part\n"));
    const QString folder = QFileInfo(target).path();
    // System also lists entries such as broken links, so any stray entry left in the target's
    // folder shows up.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::System, QDir::Name),
             partThere ? QStringList({"team.altplan", "team.altplan.part"})
                       : QStringList{"team.altplan"}); // and no part of its own left
}

// The folder lets anyone rename over the file; the file itself says no.
void TestPlanBackups::aFileTheUserMayNotWriteIsRefused()
{
    QTemporaryDir data;
    // 0777 on the folder means the part could be made and renamed into place, so the refusal must
    // come from the file's own 0444 mode for the effective user.
    QVERIFY(::chmod(QFile::encodeName(data.path()).constData(), 0777) == 0);
    const QString path = data.path() + "/team.altplan";
    writeFile(path, "the old plan, read-only\n");
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0444) == 0);
    {
        // Root comes back when this scope ends, before the content checks below.
        const AsNobody nobody;
        QCOMPARE(writePlanFile(path, planWithVolume(10)), QString("Permission denied"));
    }
    QCOMPARE(contentOf(path), QByteArray("the old plan, read-only\n"));
    // No part file is left beside the refused file.
    QCOMPARE(filesIn(data.path()), QStringList{"team.altplan"});
}

void TestPlanBackups::readingSaysWhyNot_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("failure");
    // Empty content means no file is written, so this row reads a missing path.
    QTest::newRow("not there") << "gone.altplan" << QByteArray() << "No such file or directory";
    QTest::newRow("a folder") << "folder" << QByteArray() << "it is a folder";
    // 2 << 20 bytes is 2 MiB, past the 1 MiB limit named in the reason.
    QTest::newRow("two MiB") << "big.altplan" << QByteArray(2 << 20, ' ')
                             << "the file is larger than 1 MiB";
    // "{}" opens and fits the size limit, so the reason comes from the plan reader itself.
    QTest::newRow("the reader's reason")
        << "bad.altplan" << QByteArray("{}") << "not an alarm plan";
}

void TestPlanBackups::readingSaysWhyNot()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, failure);
    QTemporaryDir data;
    const QString path = data.path() + "/" + name;
    if (name == "folder")
        QDir().mkpath(path);
    else if (!content.isEmpty())
        writeFile(path, content);
    const PlanFileReading reading = readPlanFile(path);
    // A failed read leaves plan empty and puts the reason in failure.
    QVERIFY(!reading.plan);
    QCOMPARE(reading.failure, failure);
}

QTEST_GUILESS_MAIN(TestPlanBackups)
#include "tst_planbackups.moc"
