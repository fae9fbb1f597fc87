#include "providers/serialPortProvider/portEvents.h"
#include "providers/serialPortProvider/portWatch.h"

#include <QtTest>
#include <fstream>
#include <sys/stat.h>

// Which ports each look tries while the altimeter is away.
namespace {

using Names = std::vector<std::string>;
using Event = PortEvents::Event;
using Kind = PortEvents::Event::Kind;
using Events = std::vector<Event>;

} // namespace

class TestPortWatch : public QObject
{
    Q_OBJECT

private slots:
    void newPortsAreTriedOnce();
    void aFailedPortIsTriedAgainAfterAGrowingPause();
    void theVanishedPortComingBackIsNew();
    void aPortThatLeavesStartsAfresh();
    void keepingTriesNothing();
    void aChangeCutsThePauseShort();
    void passedLooksBringTheRetryDue();
    void theFolderTellsOfPortsComingChangingAndGoing();
    void noFolderNoEvents();
};

void TestPortWatch::newPortsAreTriedOnce()
{
    PortWatch watch;
    QCOMPARE(watch.due({"ttyACM0", "ttyS0"}), (Names{"ttyACM0", "ttyS0"}));
    QCOMPARE(watch.due({"ttyACM0", "ttyS0"}), Names{});
    QCOMPARE(watch.due({"ttyS0", "ttyACM1"}), Names{"ttyACM1"});
}

// 1, 2, 4, 8 looks, then every 10: not never, and not at every look.
void TestPortWatch::aFailedPortIsTriedAgainAfterAGrowingPause()
{
    PortWatch watch;
    const Names listing{"ttyACM0"};
    QCOMPARE(watch.due(listing), listing);
    QVERIFY(watch.failed("ttyACM0"));
    std::vector<int> triedAt;
    for (int look = 1; look <= 60; ++look) {
        if (!watch.due(listing).empty()) {
            triedAt.push_back(look);
            QVERIFY(!watch.failed("ttyACM0"));
        }
    }
    QCOMPARE(triedAt, (std::vector<int>{1, 3, 7, 15, 25, 35, 45, 55}));
}

// After a vanish every port is new once: the same name back at the very next look (the kernel
// gives it again once the old descriptor is closed), and a second altimeter listed all along,
// which was not tried while the first was held. That one sits on the hub until it leaves the
// listing.
void TestPortWatch::theVanishedPortComingBackIsNew()
{
    PortWatch watch;
    watch.keep({"ttyACM0", "ttyACM1", "ttyACM2"});
    watch.lost("ttyACM1", {"ttyACM0"}); // ttyACM2 has gone too: what comes there is new
    QVERIFY(watch.sitting("ttyACM0"));
    QVERIFY(!watch.sitting("ttyACM2"));
    QVERIFY(!watch.sitting("ttyACM1"));
    QCOMPARE(watch.due({"ttyACM0", "ttyACM1"}), (Names{"ttyACM0", "ttyACM1"}));
    QCOMPARE(watch.due({"ttyACM0", "ttyACM1"}), Names{});
    QVERIFY(watch.sitting("ttyACM0"));
    QCOMPARE(watch.due({"ttyACM1"}), Names{});
    QCOMPARE(watch.due({"ttyACM0", "ttyACM1"}), Names{"ttyACM0"}); // pulled and plugged again
    QVERIFY(!watch.sitting("ttyACM0"));
}

void TestPortWatch::aPortThatLeavesStartsAfresh()
{
    PortWatch watch;
    watch.due({"ttyACM0"});
    for (int failure = 0; failure < 6; ++failure)
        watch.failed("ttyACM0");
    QCOMPARE(watch.due({}), Names{});
    QCOMPARE(watch.due({"ttyACM0"}), Names{"ttyACM0"});
    QVERIFY(watch.failed("ttyACM0")); // the first failure again: the window may say so
    QCOMPARE(watch.due({"ttyACM0"}), Names{"ttyACM0"});
}

void TestPortWatch::keepingTriesNothing()
{
    PortWatch watch;
    watch.due({"ttyACM0"});
    watch.failed("ttyACM0");
    watch.keep({"ttyACM0", "ttyACM1"});
    watch.forgetFailures();
    QCOMPARE(watch.due({"ttyACM0", "ttyACM1"}), Names{});
}

// udev's permission on a port that failed at first: due at the next look, not after its
// pause; a change of another port, or of a port that never failed, tries nothing.
void TestPortWatch::aChangeCutsThePauseShort()
{
    PortWatch watch;
    const Names listing{"ttyACM0", "ttyACM1"};
    watch.due(listing);
    for (int failure = 0; failure < 5; ++failure)
        watch.failed("ttyACM0");
    watch.retryNow("ttyACM1");
    QCOMPARE(watch.due(listing), Names{});
    watch.retryNow("ttyACM0");
    QCOMPARE(watch.due(listing), Names{"ttyACM0"});
    watch.failed("ttyACM0");
    watch.retryNow(""); // events were lost: every failed port
    QCOMPARE(watch.due(listing), Names{"ttyACM0"});
}

// Where looks come only when due, the window waits the looks until the next retry, lets them
// pass and looks once: the port is tried at the same looks as with a look every second.
void TestPortWatch::passedLooksBringTheRetryDue()
{
    PortWatch watch;
    const Names listing{"ttyACM0"};
    QCOMPARE(watch.looksUntilRetry(), 0);
    watch.due(listing);
    watch.failed("ttyACM0");
    std::vector<int> triedAt;
    int look = 0;
    while (look < 60) {
        const int wait = watch.looksUntilRetry();
        QVERIFY(wait > 0);
        watch.pass(wait - 1);
        look += wait;
        QCOMPARE(watch.due(listing), listing);
        triedAt.push_back(look);
        watch.failed("ttyACM0");
    }
    QCOMPARE(triedAt, (std::vector<int>{1, 3, 7, 15, 25, 35, 45, 55, 65}));
    watch.keep({});
    QCOMPARE(watch.looksUntilRetry(), 0);
}

// Real inotify on a folder standing for /dev: a node made, its mode changed (udev's access
// list is an attribute too), renamed in place and removed; other names are not told of.
void TestPortWatch::theFolderTellsOfPortsComingChangingAndGoing()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::string dev = folder.path().toStdString();
    PortEvents events(dev);
    QVERIFY2(events.fd() >= 0, events.whyNot().c_str());
    QCOMPARE(events.take(), Events{});
    std::ofstream(dev + "/ttyACM0").put('x');
    std::ofstream(dev + "/hidraw0").put('x');
    QVERIFY(QDir(folder.path()).mkdir("ttyDir"));
    QCOMPARE(::chmod((dev + "/ttyACM0").c_str(), 0660), 0);
    QVERIFY(QFile::rename(folder.filePath("ttyACM0"), folder.filePath("ttyUSB3")));
    QVERIFY(QFile::remove(folder.filePath("ttyUSB3")));
    QCOMPARE(events.take(), (Events{{Kind::Appeared, dev + "/ttyACM0"},
                                    {Kind::Changed, dev + "/ttyACM0"},
                                    {Kind::Went, dev + "/ttyACM0"},
                                    {Kind::Appeared, dev + "/ttyUSB3"},
                                    {Kind::Went, dev + "/ttyUSB3"}}));
    QCOMPARE(events.take(), Events{});
}

void TestPortWatch::noFolderNoEvents()
{
    PortEvents events("/nonexistent-device-folder");
    QCOMPARE(events.fd(), -1);
    QVERIFY(events.whyNot().find("/nonexistent-device-folder") != std::string::npos);
    QCOMPARE(events.take(), Events{});
}

QTEST_GUILESS_MAIN(TestPortWatch)
#include "tst_portwatch.moc"
