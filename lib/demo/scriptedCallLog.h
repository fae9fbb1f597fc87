#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// What a test reads of the calls ScriptedSerialLibrary took, one line of text each in order
// ("open ttyACM0 3"), and the failures it scripts into the next of them.
class ScriptedCallLog
{
public:
    struct Failure
    {
        int result = -2; // SP_ERR_FAIL
        int code = 5;    // the OS error code that last_error_code gives
        std::string message = "Input/output error";
        int passFirst = 0; // calls of that name that go through before this one fails
    };

    // The next call named `call` (as in the log: "open", "blocking_read", ...) fails.
    void failNext(const std::string &call, Failure failure);
    void failNext(const std::string &call);

    const std::vector<std::string> &calls() const { return _calls; }
    // The calls whose log line starts with one of the given names.
    std::vector<std::string> callsNamed(const std::vector<std::string> &names) const;
    void clearCalls() { _calls.clear(); }

protected:
    // The result of the call named `call` when a failure is scripted for it now: it becomes
    // the last failure, which the library's last error reports.
    std::optional<int> _fail(const std::string &call);

    std::vector<std::string> _calls;
    std::optional<Failure> _lastFailure;

private:
    std::map<std::string, Failure> _failures;
};
