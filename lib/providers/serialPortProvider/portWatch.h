#pragma once

#include <map>
#include <string>
#include <vector>

// Which ports a look at the listing should try, while the window's altimeter is away.
// libserialport has no hotplug events, so a port is new when it was not in the last listing;
// a new port is tried at once. A port whose handshake failed (still starting, probed by
// another program, its permission not there yet) is tried again after a growing pause of 1,
// 2, 4 and 8 looks, then every 10; one look is about a second. A port that leaves the listing
// is forgotten, so that when it comes back it is new again, whatever its name. Nothing is
// tried while a port is held.
class PortWatch
{
public:
    static constexpr int kLongestPauseLooks = 10;

    // The ports of `listing` to try at this look, in listing order; `listing` becomes the last.
    std::vector<std::string> due(const std::vector<std::string> &listing);
    // While a port is held: the listing to compare the next one with. Nothing is tried.
    void keep(const std::vector<std::string> &listing);
    // The held port `held` has vanished. Every port is new at the next look: the same name
    // coming back (at once, or later), and the others, which were not tried while a port was
    // held (one of them may be the window's altimeter plugged in again under a name another
    // had a moment before: a listing cannot tell). The others listed while it was held, and
    // in `listing` (the one that found it gone), are sitting on the hub.
    void lost(const std::string &held, const std::vector<std::string> &listing);
    // Listed all along while the window's altimeter was held, and still: another altimeter
    // there is not a newcomer, and is not asked about unless it is plugged in again or the
    // user presses Reconnect, so it cannot come before the window's own.
    bool sitting(const std::string &name) const;
    // Reconnect: every port listed counts, sitting or not.
    void forgetSitting() { _sitting.clear(); }
    // The handshake on `name` did not accept an altimeter. True for the first failure since
    // the port appeared.
    bool failed(const std::string &name);
    // Every failure forgotten: Reconnect, or an altimeter held again.
    void forgetFailures() { _retries.clear(); }
    // The system says `name` changed (its permission came): a failed port is due at the next
    // look, its pause cut short. Every failed port for an empty name (events were lost).
    void retryNow(const std::string &name);
    // The system says the port under `name` went and another came under the same name, between
    // two listings that both have it: the next look finds it new, plugged in again.
    void replaced(const std::string &name);
    // Where looks come only when due (the system tells of new ports): the looks until the next
    // failed port is due, 0 when none is; and `looks` of them passed with nothing to do, so that
    // the next look finds due what would have been due by then.
    int looksUntilRetry() const;
    void pass(int looks);

    // The pause, in looks, after the given number of failures in a row (1 or more).
    static int pauseAfter(int failures);

private:
    struct Retry
    {
        int failures = 0;
        int looksLeft = 0;
    };

    std::vector<std::string> _lastListing;
    std::vector<std::string> _sitting;
    std::map<std::string, Retry> _retries;
};
