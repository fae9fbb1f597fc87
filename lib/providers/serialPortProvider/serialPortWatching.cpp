// The connection's watching of its port: a look at the listing about once a second, the port
// that vanishes, the altimeter that comes back (the same one, or another), and the user's
// answer about another one. Which ports a look tries is PortWatch's to say.
#include "providers/alarmProvider/alarmProvider.h"
#include "providers/alarmProvider/planFile.h"
#include "providers/serialPortProvider/serialPortProvider.h"

#include <algorithm>

namespace {

bool contains(const std::vector<std::string> &names, const std::string &name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Whether the altimeter's switches or alarms differ from what the window last knew it held;
// its own fields (the jump count grows with every jump) do not count.
bool plansDiffer(const std::optional<DeviceSettings> &known, const ByteString &image)
{
    if (!known)
        return true;
    AlarmPlan before = PlanFile::planOf(*known);
    AlarmPlan now = PlanFile::planOf(AlarmProvider::decodeImage(image));
    return before.metricUnits != now.metricUnits || before.climbBeeps != now.climbBeeps ||
           before.hardDeckSpeedHigh != now.hardDeckSpeedHigh || before.alarms != now.alarms;
}

} // namespace

WatchReport SerialPortProvider::watch(ModelRegistry &context,
                                      const std::function<void()> &beforeHandshake)
{
    if (_writing || _state.kind() == ConnectionState::Kind::NotConnected)
        return {};
    try {
        return _reportingErrors([&]() -> WatchReport {
            const std::vector<std::string> names = _listPortNames();
            if (_state.holdsPort())
                return _lookAtHeldPort(names);
            return _lookForReturn(_watch.due(names), context, beforeHandshake);
        });
    } catch (const SerialError &error) {
        return {
            .change = WatchReport::Change::Failed, .portName = error.portName(), .error = error};
    }
}

WatchReport SerialPortProvider::reconnect(ModelRegistry &context)
{
    if (!isAway())
        return {};
    try {
        return _reportingErrors([&] {
            const std::vector<std::string> names = _listPortNames();
            _watch.keep(names);
            _watch.forgetFailures();
            return _lookForReturn(names, context, {});
        });
    } catch (const SerialError &error) {
        return {
            .change = WatchReport::Change::Failed, .portName = error.portName(), .error = error};
    }
}

bool SerialPortProvider::isListed(const std::string &name)
{
    try {
        return contains(_listPortNames(), name);
    } catch (const SerialError &) {
        return false;
    }
}

WatchReport SerialPortProvider::_lookAtHeldPort(const std::vector<std::string> &names)
{
    const std::string held = _state.portName();
    if (contains(names, held)) {
        _watch.keep(names);
        return {};
    }
    _goAway();
    return {.change = WatchReport::Change::Vanished, .portName = held};
}

// Each candidate in turn until one is held. A port that fails is tried again later; the first
// failure of a port since it appeared is what the look reports, when nothing is held.
WatchReport SerialPortProvider::_lookForReturn(const std::vector<std::string> &names,
                                               ModelRegistry &context,
                                               const std::function<void()> &beforeHandshake)
{
    WatchReport first;
    for (const std::string &name : names) {
        WatchReport report;
        try {
            report = _tryReturning(name, context, beforeHandshake);
        } catch (const SerialError &error) {
            _logError(error);
            if (_watch.failed(name) && first.change == WatchReport::Change::None)
                first = {.change = WatchReport::Change::Failed, .portName = name, .error = error};
            continue;
        }
        if (report.change == WatchReport::Change::Returned ||
            report.change == WatchReport::Change::ReturnedOther)
            return report;
        if (first.change == WatchReport::Change::None)
            first = report;
    }
    return first;
}

WatchReport SerialPortProvider::_tryReturning(const std::string &name, ModelRegistry &context,
                                              const std::function<void()> &beforeHandshake)
{
    try {
        std::unique_ptr<PortSession> port = _portByName(name);
        if (!port || !_isDevice(*port))
            return {};
        if (beforeHandshake)
            beforeHandshake();
        const SettingsReply reply = _openAndAsk(*port);
        if (!reply.holdsImage() || !reply.tagValid) {
            port->close();
            if (_watch.failed(name))
                return {.change = WatchReport::Change::Unanswered, .portName = name};
            return {};
        }
        return _hold(std::move(port), name, reply.image, context);
    } catch (const SerialError &error) {
        throw SerialError(error.what(), error.code(), name);
    }
}

// The window's altimeter with nothing unsent is read afresh, whole: what it holds now is what
// the window shows. With edits unsent it gives only its own fields, and the edits stay.
// Another altimeter waits for the user's answer.
WatchReport SerialPortProvider::_hold(std::unique_ptr<PortSession> port, const std::string &name,
                                      const ByteString &image, ModelRegistry &context)
{
    _take(std::move(port), name);
    _watch.forgetFailures();
    _state.find(name, image);
    WatchReport report{
        .change = WatchReport::Change::ReturnedOther, .portName = name, .image = image};
    if (_state.kind() == ConnectionState::Kind::Holding) {
        auto &store = context.lookup<AlarmProvider>();
        report.change = WatchReport::Change::Returned;
        report.deviceChanged = plansDiffer(store.deviceSettings(), image);
        report.refreshed = !store.hasUnsentChanges();
        if (report.refreshed)
            store.updateReceivedMessage(image);
        else
            store.takeDeviceFields(image);
    }
    notifyListeners();
    return report;
}

bool SerialPortProvider::keepWindowSettings(ModelRegistry &context, std::uint64_t generation)
{
    if (_state.kind() != ConnectionState::Kind::HoldingOther || _state.generation() != generation)
        return false;
    const ByteString image = _state.heldImage();
    context.lookup<AlarmProvider>().takeDeviceFields(image);
    _state.settle();
    notifyListeners();
    return true;
}

bool SerialPortProvider::showHeldSettings(ModelRegistry &context, std::uint64_t generation)
{
    if (_state.kind() != ConnectionState::Kind::HoldingOther || _state.generation() != generation)
        return false;
    const ByteString image = _state.heldImage();
    context.lookup<AlarmProvider>().updateReceivedMessage(image);
    _state.settle();
    notifyListeners();
    return true;
}

// After a failed write or read: when the port is no longer listed, it is gone. A listing that
// fails too says nothing, and the first error is the one that goes on.
void SerialPortProvider::_goAwayIfUnlisted()
{
    if (!_port)
        return;
    try {
        if (!contains(_listPortNames(), _state.portName()))
            _goAway();
    } catch (const SerialError &) {
    }
}

void SerialPortProvider::_goAway()
{
    _watch.lost();
    _port->close();
    _port.reset();
    _state.lose();
    notifyListeners();
}
