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
            if (_state.kind() == ConnectionState::Kind::Holding)
                return _lookAtHeldPort(names);
            if (_state.kind() == ConnectionState::Kind::HoldingOther)
                return _lookAtOtherHeld(names, context, beforeHandshake);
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
            _watch.forgetSitting();
            return _lookForReturn(names, context, {});
        });
    } catch (const SerialError &error) {
        return {
            .change = WatchReport::Change::Failed, .portName = error.portName(), .error = error};
    }
}

bool SerialPortProvider::wasListed(const std::string &name)
{
    if (_latestListing)
        return contains(*_latestListing, name);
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
    _goAway(names);
    return {.change = WatchReport::Change::Vanished, .portName = held};
}

// While another altimeter is held and the question about it is open, the window's own may
// come back on a port that has appeared: it is taken, the other let go, and the question
// closes with the state it was asked in. Any other altimeter that answers is let go unasked.
// The held port that has gone is seen first, so that a port appearing in the same look is new
// at the next one.
WatchReport SerialPortProvider::_lookAtOtherHeld(const std::vector<std::string> &names,
                                                 ModelRegistry &context,
                                                 const std::function<void()> &beforeHandshake)
{
    if (!contains(names, _state.portName()))
        return _lookAtHeldPort(names);
    const std::vector<std::string> due = _watch.due(names);
    WatchReport report = _lookForReturn(due, context, beforeHandshake, true);
    return report.change == WatchReport::Change::Returned ? report : WatchReport{};
}

// Each candidate in turn. The window's own altimeter (by serial number) is held as soon as it
// answers; another that answers waits, open, until every candidate has been asked, and is
// held only when the window's own did not answer (never with `ownOnly`, nor one that sat on
// the hub all along). A port that fails is
// tried again later; the first failure of a port since it appeared is what the look reports,
// when nothing is held.
WatchReport SerialPortProvider::_lookForReturn(const std::vector<std::string> &names,
                                               ModelRegistry &context,
                                               const std::function<void()> &beforeHandshake,
                                               bool ownOnly)
{
    WatchReport first;
    std::optional<Answer> other;
    for (const std::string &name : names) {
        std::optional<Answer> answer;
        try {
            answer = _askReturning(name, beforeHandshake, first);
        } catch (const SerialError &error) {
            _logError(error);
            if (_watch.failed(name) && first.change == WatchReport::Change::None)
                first = {.change = WatchReport::Change::Failed, .portName = name, .error = error};
            continue;
        }
        if (!answer)
            continue;
        if (ConnectionState::serialNumberOf(answer->image) == _state.windowSerialNumber())
            return _hold(std::move(answer->port), name, answer->image, context);
        if (!other && !ownOnly && !_watch.sitting(name))
            other = std::move(answer);
        else
            answer->port->close();
    }
    if (other) {
        const std::string name = other->port->name();
        return _hold(std::move(other->port), name, other->image, context);
    }
    return first;
}

// The handshake on one port while looking for a return: the port, open, with the image of a
// good answer; nothing for another manufacturer or a bad answer (whose first time is noted in
// `first`, when nothing is there yet).
std::optional<SerialPortProvider::Answer>
SerialPortProvider::_askReturning(const std::string &name,
                                  const std::function<void()> &beforeHandshake, WatchReport &first)
{
    try {
        std::unique_ptr<PortSession> port = _portByName(name);
        if (!port || !_isDevice(*port))
            return std::nullopt;
        if (beforeHandshake)
            beforeHandshake();
        const SettingsReply reply = _openAndAsk(*port);
        if (!reply.holdsImage() || !reply.tagValid) {
            port->close();
            if (_watch.failed(name) && first.change == WatchReport::Change::None)
                first = {.change = WatchReport::Change::Unanswered, .portName = name};
            return std::nullopt;
        }
        return Answer{std::move(port), reply.image};
    } catch (const SerialError &error) {
        throw SerialError(error.what(), error.code(), name);
    }
}

// The window's altimeter is read afresh, whole, only when the window holds nothing the device
// lacks: nothing unsent, and every alarm of its list, those past the last slot too, is the
// device's. Otherwise it gives only its own fields, and the window's switches and alarms stay.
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
        const std::optional<DeviceSettings> device = store.deviceSettings();
        report.refreshed = !store.hasUnsentChanges() && device && *device->alarms == store.alarms();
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
        if (const std::vector<std::string> names = _listPortNames();
            !contains(names, _state.portName()))
            _goAway(names);
    } catch (const SerialError &) {
    }
}

void SerialPortProvider::_goAway(const std::vector<std::string> &names)
{
    _watch.lost(_state.portName(), names);
    _port->close();
    _port.reset();
    _state.lose();
    notifyListeners();
}
