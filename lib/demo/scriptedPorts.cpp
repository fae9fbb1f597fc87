/*
 * Keeps the scripted ports in the order given and changes them in place as a test plugs and pulls
 * cables; a name resolves through _indexOf, which prefers the plugged port among those sharing it.
 * On Linux each name gets one anonymous memory file as its lock file, and holding a port elsewhere
 * reopens that file through /proc and takes an exclusive flock on the new descriptor, so records
 * that open the port later meet another program's lock.
 */
#include "demo/scriptedPorts.h"

#include <stdexcept>
#if defined(__linux__)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

ScriptedPorts::ScriptedPorts(std::vector<Port> ports)
    : _ports(std::move(ports))
{}

ScriptedPorts::~ScriptedPorts()
{
#if defined(__linux__)
    for (const auto &[name, file] : _heldElsewhere)
        ::close(file);
    for (const auto &[name, file] : _lockFiles)
        ::close(file);
#endif
}

void ScriptedPorts::unplug(const std::string &name)
{
    // The name resolves once to a place in the list; port throws std::logic_error when no port
    // ever had it.
    unplugAt(static_cast<std::size_t>(&port(name) - _ports.data()));
}

void ScriptedPorts::plug(const std::string &name, const std::string &newName)
{
    // An empty newName keeps the port's current name.
    plugAt(static_cast<std::size_t>(&port(name) - _ports.data()), newName.empty() ? name : newName);
}

void ScriptedPorts::unplugAt(std::size_t index)
{
    Port &unplugged = _ports.at(index);
    unplugged.plugged = false;
    // Bumping plugIns on unplug is what makes records made before it stale, since their plugIn no
    // longer matches.
    ++unplugged.plugIns;
    _unplugged(unplugged.name);
    holdElsewhere(unplugged.name, false);
}

void ScriptedPorts::plugAt(std::size_t index, const std::string &name)
{
    Port &plugged = _ports.at(index);
    plugged.plugged = true;
    plugged.name = name;
}

void ScriptedPorts::holdElsewhere(const std::string &name, bool held)
{
#if defined(__linux__)
    const auto found = _heldElsewhere.find(name);
    if (!held && found != _heldElsewhere.end()) {
        ::close(found->second);
        _heldElsewhere.erase(found);
    } else if (held && found == _heldElsewhere.end()) {
        const int file = _lockFile(name);
        // Opening through /proc gives a new open file description, so this flock conflicts with
        // one taken on a record's own reopen of the file.
        const int other = ::open(("/proc/self/fd/" + std::to_string(file)).c_str(), O_RDWR);
        ::flock(other, LOCK_EX | LOCK_NB);
        _heldElsewhere[name] = other;
    }
#else
    (void)name;
    (void)held;
#endif
}

bool ScriptedPorts::isHeldElsewhere(const std::string &name) const
{
    return _heldElsewhere.count(name) != 0;
}

int ScriptedPorts::_indexOf(const std::string &name) const
{
    int first = -1;
    for (std::size_t i = 0; i < _ports.size(); ++i) {
        if (_ports[i].name != name)
            continue;
        if (_ports[i].plugged)
            return static_cast<int>(i);
        // An unplugged port with the name is kept only as a fallback; a later plugged one wins.
        if (first < 0)
            first = static_cast<int>(i);
    }
    return first;
}

int ScriptedPorts::_plugIns(const std::string &name) const
{
    const int index = _indexOf(name);
    return index < 0 ? 0 : _ports[static_cast<std::size_t>(index)].plugIns;
}

int ScriptedPorts::_lockFile(const std::string &name)
{
#if defined(__linux__)
    auto found = _lockFiles.find(name);
    if (found == _lockFiles.end())
        found = _lockFiles.emplace(name, ::memfd_create(("port-" + name).c_str(), 0)).first;
    return found->second;
#else
    (void)name;
    return -1;
#endif
}

ScriptedPorts::Port &ScriptedPorts::port(const std::string &name)
{
    if (const int index = _indexOf(name); index >= 0)
        return _ports[static_cast<std::size_t>(index)];
    throw std::logic_error("no scripted port " + name);
}
