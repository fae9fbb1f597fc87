/*
 * Answers each serial library call over the scripted ports: a call appends its log line, then
 * meets the failure script, the plug check and the open check in an order set per call, then acts.
 * Written bytes accumulate in _written and go to the port's device, whose reply queues in
 * _pendingReply until blocking reads take it; unplug, close and an input flush drop that queue.
 * Handles are Records, Configs, lists and message buffers owned by ScriptedRecords, marked live
 * when made and dead when freed, and freeing a dead one throws.
 */
#include "demo/scriptedSerialLibrary.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>
#if defined(__linux__)
#include <fcntl.h>
#endif

namespace {

// What the library answers for a call that needs an open port on one that is not (SP_ERR_ARG);
// the error code stays that of the last failure, as the OS's errno would.
constexpr int kInvalidArgument = -1;

// A call on a port whose device is unplugged, as the library reports it: SP_ERR_FAIL, EIO.
const ScriptedSerialLibrary::Failure kUnplugged{-2, 5, "Input/output error"};

std::string hexOf(const void *bytes, std::size_t count)
{
    const auto *begin = static_cast<const std::uint8_t *>(bytes);
    return toHexString(ByteString(begin, begin + count));
}

} // namespace

ScriptedSerialLibrary::ScriptedSerialLibrary(std::vector<Port> ports)
    : ScriptedPorts(std::move(ports))
{}

void ScriptedSerialLibrary::_unplugged(const std::string &name)
{
    // A reply made before the unplug never reaches a read after a later plug.
    _pendingReply.erase(name);
}

// Records made before an unplug stay dead after a plug, as descriptors of a device that went;
// so do those of another device that had the name before.
std::optional<int> ScriptedSerialLibrary::_failUnplugged(const std::string &name,
                                                         const Record *record)
{
    // A record is checked against the port it was made for even if that name now belongs to
    // another; without one, the name is looked up as listed now.
    const int index = record ? record->portIndex : _indexOf(name);
    if (index >= 0) {
        const Port &found = _ports[static_cast<std::size_t>(index)];
        // Passes only if that port is plugged, still under this name and, for a record, not
        // unplugged since: a record made with plugIn 0 fails once unplugAt has raised plugIns to
        // 1, even after plug.
        if (found.plugged && found.name == name && (!record || record->plugIn == found.plugIns))
            return std::nullopt;
    }
    // Sets the last error to EIO, which lastErrorCode and lastErrorMessage then report.
    _lastFailure = kUnplugged;
    return kUnplugged.result;
}

std::shared_ptr<ScriptedSerialLibrary> ScriptedSerialLibrary::withOneDevice(ByteString image)
{
    Port port("ttyACM0", "KYR7");
    port.device->setImage(std::move(image));
    return std::make_shared<ScriptedSerialLibrary>(std::vector<Port>{std::move(port)});
}

ByteString ScriptedSerialLibrary::written(const std::string &name) const
{
    const auto found = _written.find(name);
    // A port never written gives empty bytes.
    return found == _written.end() ? ByteString{} : found->second;
}

ScriptedSerialLibrary::Port &ScriptedSerialLibrary::_portOf(const sp_port *port)
{
    const Record &record = _record(port);
    if (record.portIndex < 0)
        throw std::logic_error("a record of no scripted port: " + record.name);
    return _ports[static_cast<std::size_t>(record.portIndex)];
}

int ScriptedSerialLibrary::listPorts(sp_port ***list)
{
    _calls.push_back("list_ports");
    if (const auto failed = _fail("list_ports"))
        return *failed;
    // One slot per port plus the null terminator, enough when every port is plugged.
    auto entries = std::make_unique<sp_port *[]>(_ports.size() + 1);
    std::size_t listed = 0;
    for (std::size_t i = 0; i < _ports.size(); ++i) {
        const Port &scripted = _ports[i];
        if (!scripted.plugged)
            continue;
        // Each listing makes fresh closed records stamped with the port's current plugIns and
        // place in the list.
        _records.push_back(std::make_unique<Record>(
            Record{scripted.name, false, -1, scripted.plugIns, static_cast<int>(i)}));
        entries[listed++] = reinterpret_cast<sp_port *>(_records.back().get());
        _live[_records.back().get()] = true;
    }
    // The null entry ends the list for the caller and for freePortList.
    entries[listed] = nullptr;
    *list = entries.get();
    // The array itself is live, so freeing it twice throws.
    _live[entries.get()] = true;
    _lists.push_back(std::move(entries));
    // exchange empties _afterListing before it runs, so the change fires once and may set another;
    // the list just handed out does not show it.
    if (const auto change = std::exchange(_afterListing, {}))
        change();
    return 0;
}

const char *ScriptedSerialLibrary::portName(const sp_port *port)
{
    Record &record = _record(port);
    _calls.push_back("get_port_name " + record.name);
    // A copy kept per call keeps every returned pointer valid while the library lives; an empty
    // name gives null.
    _listed.push_back(std::make_unique<std::string>(record.name));
    return record.name.empty() ? nullptr : _listed.back()->c_str();
}

void ScriptedSerialLibrary::freePortList(sp_port **list)
{
    _calls.push_back("free_port_list");
    // A list never made reads as false here and throws.
    if (!_live[list])
        throw std::logic_error("port list freed twice or never made");
    _live[list] = false;
    // Every record reached through the list is marked dead with it.
    for (sp_port **entry = list; *entry; ++entry)
        _live[*entry] = false;
}

int ScriptedSerialLibrary::portByName(const char *name, sp_port **port)
{
    _calls.push_back(std::string("get_port_by_name ") + name);
    // The scripted failure comes before the plug check, so it wins even for an unplugged name.
    if (const auto failed = _fail("get_port_by_name"))
        return *failed;
    if (const auto failed = _failUnplugged(name))
        return *failed;
    // Stamped with the current port's plugIns, so the record goes stale at its next unplug.
    _records.push_back(
        std::make_unique<Record>(Record{name, false, -1, _plugIns(name), _indexOf(name)}));
    *port = reinterpret_cast<sp_port *>(_records.back().get());
    _live[_records.back().get()] = true;
    return 0;
}

const char *ScriptedSerialLibrary::usbManufacturer(const sp_port *port)
{
    const std::string name = _nameOf(port);
    _calls.push_back("get_port_usb_manufacturer " + name);
    // Matched by the record's name among ports plugged now, so a record whose port was pulled or
    // renamed gets null.
    const auto found = std::find_if(_ports.begin(), _ports.end(),
                                    [&](const Port &p) { return p.name == name && p.plugged; });
    return found != _ports.end() && found->manufacturer ? found->manufacturer->c_str() : nullptr;
}

int ScriptedSerialLibrary::open(sp_port *port, int mode)
{
    Record &record = _record(port);
    _calls.push_back("open " + record.name + " " + std::to_string(mode));
    if (const auto failed = _fail("open"))
        return *failed;
    if (const auto failed = _failUnplugged(record.name, &record))
        return *failed;
    record.open = true;
#if defined(__linux__)
    // Each open reopens the lock file through /proc, giving the record a descriptor of its own
    // whose flock meets a hold from holdElsewhere; elsewhere the descriptor stays -1.
    if (const int file = _lockFile(record.name); file >= 0)
        record.descriptor = ::open(("/proc/self/fd/" + std::to_string(file)).c_str(), O_RDWR);
#endif
    return 0;
}

int ScriptedSerialLibrary::portHandle(const sp_port *port, void *handle)
{
    Record &record = _record(port);
    _calls.push_back("get_port_handle " + record.name);
    if (const auto failed = _fail("get_port_handle"))
        return *failed;
    *static_cast<int *>(handle) = record.open ? record.descriptor : -1;
    return 0;
}

int ScriptedSerialLibrary::newConfig(sp_port_config **config)
{
    _calls.push_back("new_config");
    if (const auto failed = _fail("new_config"))
        return *failed;
    // Ids follow the count of configs ever made, starting at 1.
    _configs.push_back(std::make_unique<Config>(Config{static_cast<int>(_configs.size()) + 1}));
    *config = reinterpret_cast<sp_port_config *>(_configs.back().get());
    _live[_configs.back().get()] = true;
    return 0;
}

int ScriptedSerialLibrary::getConfig(sp_port *port, sp_port_config *config)
{
    _calls.push_back("get_config " + _nameOf(port) + " " + _configName(config));
    if (const auto failed = _fail("get_config"))
        return *failed;
    // A closed port fails with SP_ERR_ARG after its log line, leaving the last error as it was;
    // getConfig has no plug check.
    if (!_record(port).open)
        return kInvalidArgument;
    return 0;
}

int ScriptedSerialLibrary::setConfigBaudrate(sp_port_config *config, int baudrate)
{
    _calls.push_back("set_config_baudrate " + _configName(config) + " " + std::to_string(baudrate));
    if (const auto failed = _fail("set_config_baudrate"))
        return *failed;
    return 0;
}

int ScriptedSerialLibrary::setConfigBits(sp_port_config *config, int bits)
{
    _calls.push_back("set_config_bits " + _configName(config) + " " + std::to_string(bits));
    if (const auto failed = _fail("set_config_bits"))
        return *failed;
    return 0;
}

int ScriptedSerialLibrary::setConfigStopbits(sp_port_config *config, int stopbits)
{
    _calls.push_back("set_config_stopbits " + _configName(config) + " " + std::to_string(stopbits));
    if (const auto failed = _fail("set_config_stopbits"))
        return *failed;
    return 0;
}

int ScriptedSerialLibrary::setConfigXonXoff(sp_port_config *config, int xonXoff)
{
    _calls.push_back("set_config_xon_xoff " + _configName(config) + " " + std::to_string(xonXoff));
    if (const auto failed = _fail("set_config_xon_xoff"))
        return *failed;
    return 0;
}

int ScriptedSerialLibrary::setConfig(sp_port *port, const sp_port_config *config)
{
    _calls.push_back("set_config " + _nameOf(port) + " " + _configName(config));
    if (const auto failed = _fail("set_config"))
        return *failed;
    // Unlike getConfig, a stale or unplugged record fails here before the open check.
    if (const auto failed = _failUnplugged(_nameOf(port), &_record(port)))
        return *failed;
    if (!_record(port).open)
        return kInvalidArgument;
    return 0;
}

int ScriptedSerialLibrary::_write(const std::string &call, sp_port *port, const void *bytes,
                                  std::size_t count, std::optional<unsigned int> timeoutMs)
{
    const std::string name = _nameOf(port);
    _calls.push_back(call + " " + name + " " + hexOf(bytes, count) +
                     (timeoutMs ? " timeout=" + std::to_string(*timeoutMs) : ""));
    // Order: log, plug check, duringWrite, scripted failure, open check; a cable the hook pulls
    // does not fail this write, since the plug check has passed.
    if (const auto failed = _failUnplugged(name, &_record(port)))
        return *failed;
    if (const Port &scripted = _portOf(port); scripted.duringWrite)
        scripted.duringWrite();
    if (const auto failed = _fail(call))
        return *failed;
    if (!_record(port).open)
        return kInvalidArgument;
    const auto *begin = static_cast<const std::uint8_t *>(bytes);
    const ByteString data(begin, begin + count);
    // Every write call of the port accumulates here.
    ByteString &all = _written[name];
    all.insert(all.end(), data.begin(), data.end());
    // The device's reply is appended to the queued input, so several writes can queue replies for
    // later reads.
    const ByteString reply = _portOf(port).device->receive(data);
    ByteString &pending = _pendingReply[name];
    pending.insert(pending.end(), reply.begin(), reply.end());
    // Reports every byte as written.
    return static_cast<int>(count);
}

int ScriptedSerialLibrary::nonblockingWrite(sp_port *port, const void *bytes, std::size_t count)
{
    return _write("nonblocking_write", port, bytes, count, std::nullopt);
}

int ScriptedSerialLibrary::blockingWrite(sp_port *port, const void *bytes, std::size_t count,
                                         unsigned int timeoutMs)
{
    return _write("blocking_write", port, bytes, count, timeoutMs);
}

int ScriptedSerialLibrary::blockingRead(sp_port *port, void *buffer, std::size_t count,
                                        unsigned int timeoutMs)
{
    const std::string name = _nameOf(port);
    _calls.push_back("blocking_read " + name + " " + std::to_string(count) +
                     " timeout=" + std::to_string(timeoutMs));
    if (const auto failed = _failUnplugged(name, &_record(port)))
        return *failed;
    Port &scripted = _portOf(port);
    if (scripted.duringRead)
        scripted.duringRead();
    if (const auto failed = _fail("blocking_read"))
        return *failed;
    if (!_record(port).open)
        return kInvalidArgument;
    // operator[] gives an empty queue to a port that has none.
    ByteString &pending = _pendingReply[name];
    // A late reply comes after the read has given up: it waits in the input for the next one.
    // A silent read finds nothing, and the reply never comes.
    if (scripted.device->behaviour == DeviceSimulator::Behaviour::LateReply ||
        scripted.lateReads > 0) {
        // LateReply makes every read return 0 with the reply left queued; lateReads counts down a
        // set number of such reads, so lateReads 2 gives two empty reads and the third takes the
        // bytes.
        scripted.lateReads = std::max(scripted.lateReads - 1, 0);
        return 0;
    }
    if (scripted.silentReads > 0) {
        --scripted.silentReads;
        // A silent read also drops what is queued, so that reply is never read.
        pending.clear();
        return 0;
    }
    // At most count bytes: with 5 queued and count 3, this returns 3 and keeps 2 for the next
    // read.
    const std::size_t n = std::min(count, pending.size());
    if (n > 0)
        std::memcpy(buffer, pending.data(), n);
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(n));
    return static_cast<int>(n);
}

int ScriptedSerialLibrary::flush(sp_port *port, int buffers)
{
    Record &record = _record(port);
    _calls.push_back("flush " + record.name + " " + std::to_string(buffers));
    if (const auto failed = _fail("flush"))
        return *failed;
    if (const auto failed = _failUnplugged(record.name, &record))
        return *failed;
    if (!record.open)
        return kInvalidArgument;
    // Only the input flag drops queued replies; the output flag alone changes nothing here.
    if (buffers & kSerialInputBuffer)
        _pendingReply.erase(record.name);
    return 0;
}

int ScriptedSerialLibrary::close(sp_port *port)
{
    Record &record = _record(port);
    _calls.push_back("close " + record.name);
    // No scripted failure or plug check, so close returns 0 on any live record, open or not.
    record.open = false;
    _closeDescriptor(record);
    _pendingReply.erase(record.name);
    return 0;
}

int ScriptedSerialLibrary::lastErrorCode()
{
    _calls.push_back("last_error_code");
    // 0 until a scripted failure or an unplugged call has set a last failure.
    return _lastFailure ? _lastFailure->code : 0;
}

char *ScriptedSerialLibrary::lastErrorMessage()
{
    _calls.push_back("last_error_message");
    const std::string text = _lastFailure ? _lastFailure->message : "";
    auto message = std::make_unique<char[]>(text.size() + 1);
    // The buffer stays owned in _messages until freeErrorMessage.
    std::memcpy(message.get(), text.c_str(), text.size() + 1);
    char *handedOut = message.get();
    _live[handedOut] = true;
    _messages[handedOut] = std::move(message);
    return handedOut;
}

void ScriptedSerialLibrary::freeErrorMessage(char *message)
{
    _calls.push_back("free_error_message");
    // A pointer never handed out also reads as false and throws.
    if (!_live[message])
        throw std::logic_error("error message freed twice");
    _live[message] = false;
    _messages.erase(message);
}

void ScriptedSerialLibrary::freePort(sp_port *port)
{
    Record &record = _record(port);
    _calls.push_back("free_port " + record.name);
    // Callers must close a record before freeing it.
    if (record.open)
        throw std::logic_error("port record freed while still open: " + record.name);
    // The record stays in _records, so its address still reads as dead later.
    _live[&record] = false;
}

void ScriptedSerialLibrary::freeConfig(sp_port_config *config)
{
    _calls.push_back("free_config " + _configName(config));
    // A config never made reads as false and throws, as does a second free.
    if (!_live[config])
        throw std::logic_error("config freed twice or never made");
    _live[config] = false;
}
