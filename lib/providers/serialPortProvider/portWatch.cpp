/*
 * Keeps three pieces of state across looks: the last listing, the ports sitting on the hub, and a
 * retry countdown per failed port. due compares each listing with the last to find newcomers and
 * counts retries down; keep, lost and replaced reshape that state for the next due.
 */
#include "providers/serialPortProvider/portWatch.h"

#include <algorithm>

namespace {

bool contains(const std::vector<std::string> &names, const std::string &name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

int PortWatch::pauseAfter(int failures)
{
    if (failures >= 5)
        return kLongestPauseLooks;
    // Doubling pauses: failures 1 to 4 give 1<<0 to 1<<3, that is 1, 2, 4 and 8 looks; 5 or more
    // give 10.
    return 1 << std::max(failures - 1, 0);
}

std::vector<std::string> PortWatch::due(const std::vector<std::string> &listing)
{
    std::vector<std::string> names;
    for (const std::string &name : listing) {
        if (!contains(_lastListing, name)) {
            _retries.erase(name);
            names.push_back(name);
            continue;
        }
        const auto retry = _retries.find(name);
        // Pre-decrement: after one failure looksLeft is 1, so the next look brings it to 0 and the
        // port is due; a pause of 4 comes due at the fourth look.
        if (retry != _retries.end() && --retry->second.looksLeft <= 0)
            names.push_back(name);
    }
    keep(listing);
    return names;
}

void PortWatch::keep(const std::vector<std::string> &listing)
{
    std::erase_if(_retries, [&](const auto &entry) { return !contains(listing, entry.first); });
    std::erase_if(_sitting, [&](const std::string &name) { return !contains(listing, name); });
    _lastListing = listing;
}

void PortWatch::lost(const std::string &held, const std::vector<std::string> &listing)
{
    // The last listing moves into _sitting and _lastListing is cleared, so due treats every name
    // of the next listing as new.
    _sitting = std::move(_lastListing);
    std::erase_if(_sitting, [&](const std::string &name) {
        return name == held || !contains(listing, name);
    });
    _lastListing.clear();
    _retries.clear();
}

bool PortWatch::sitting(const std::string &name) const
{
    return contains(_sitting, name);
}

bool PortWatch::failed(const std::string &name)
{
    Retry &retry = _retries[name];
    ++retry.failures;
    retry.looksLeft = pauseAfter(retry.failures);
    return retry.failures == 1;
}

void PortWatch::retryNow(const std::string &name)
{
    for (auto &[each, retry] : _retries) {
        if (name.empty() || each == name)
            retry.looksLeft = 1;
    }
}

void PortWatch::replaced(const std::string &name)
{
    std::erase(_lastListing, name);
    std::erase(_sitting, name);
    _retries.erase(name);
}

int PortWatch::looksUntilRetry() const
{
    int least = 0;
    for (const auto &[name, retry] : _retries) {
        // A port already due (looksLeft 0 or below) still counts as 1, so 0 is returned only when
        // there are no failed ports.
        const int looks = std::max(retry.looksLeft, 1);
        least = least == 0 ? looks : std::min(least, looks);
    }
    return least;
}

void PortWatch::pass(int looks)
{
    for (auto &[name, retry] : _retries)
        retry.looksLeft = std::max(retry.looksLeft - looks, 1);
}
