#include "providers/serialPortProvider/portWatch.h"

#include <QtTest>

// Which ports each look tries while the altimeter is away.
namespace {

using Names = std::vector<std::string>;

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

QTEST_GUILESS_MAIN(TestPortWatch)
#include "tst_portwatch.moc"
