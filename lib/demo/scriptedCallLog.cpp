/*
 * Keeps a failure script keyed by call name and spends each entry at the first matching call after
 * its passFirst passes run out; callsNamed filters the log by each line's first word.
 */
#include "demo/scriptedCallLog.h"

#include <algorithm>

void ScriptedCallLog::failNext(const std::string &call, Failure failure)
{
    // A second script for the same name replaces the first.
    _failures[call] = std::move(failure);
}

void ScriptedCallLog::failNext(const std::string &call)
{
    failNext(call, Failure{});
}

std::vector<std::string> ScriptedCallLog::callsNamed(const std::vector<std::string> &names) const
{
    std::vector<std::string> matching;
    for (const std::string &call : _calls) {
        // With no space, find gives npos and substr keeps the whole line, as for "list_ports".
        const std::string head = call.substr(0, call.find(' '));
        if (std::find(names.begin(), names.end(), head) != names.end())
            matching.push_back(call);
    }
    return matching;
}

std::optional<int> ScriptedCallLog::_fail(const std::string &call)
{
    const auto found = _failures.find(call);
    if (found == _failures.end())
        return std::nullopt;
    if (found->second.passFirst > 0) {
        --found->second.passFirst;
        return std::nullopt;
    }
    _lastFailure = found->second;
    // Erased once spent, so only one call fails per script.
    _failures.erase(found);
    return _lastFailure->result;
}
