#pragma once

#include "demo/deviceSimulator.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The scripted ports a demo or a test plugs in and pulls out: each with its name, its USB
// manufacturer and the device behind it, plugged in or not, and the lock another program may
// hold on it. ScriptedSerialLibrary answers the serial library's calls over them.
class ScriptedPorts
{
public:
    struct Port
    {
        Port(std::string portName, std::optional<std::string> usbManufacturer)
            : name(std::move(portName))
            , manufacturer(std::move(usbManufacturer))
        {}

        std::string name;
        std::optional<std::string> manufacturer;
        std::shared_ptr<DeviceSimulator> device = std::make_shared<DeviceSimulator>();
        std::function<void()> duringRead;  // runs inside blocking_read, before it returns
        std::function<void()> duringWrite; // runs inside each write once it is recorded, before
                                           // a byte of it is taken
        bool plugged = true;               // listed, and its records work
        int plugIns = 0;                   // records of an earlier plug-in stay dead
        int lateReads = 0;   // reads that give up before the reply, which then waits in the input
        int silentReads = 0; // reads that find nothing: the device is still starting
    };

    explicit ScriptedPorts(std::vector<Port> ports);
    virtual ~ScriptedPorts();
    ScriptedPorts(const ScriptedPorts &) = delete;
    ScriptedPorts &operator=(const ScriptedPorts &) = delete;

    // The cable is pulled: the port is no longer listed, and every call on a record of it
    // fails as on a port whose device is gone (EIO).
    void unplug(const std::string &name);
    // The same device is plugged in again, under `newName` when one is given (ttyACM0, then
    // ttyACM1): listed again, and its records work.
    void plug(const std::string &name, const std::string &newName = {});
    // The same by the port's place in the list the library was made with: one device may be
    // plugged in under a name another had before.
    Port &portAt(std::size_t index) { return _ports.at(index); }
    void unplugAt(std::size_t index);
    void plugAt(std::size_t index, const std::string &name);
    // Another program opens the named port and locks it, as a second copy of the window
    // would, or lets it go. Unplugging lets it go.
    void holdElsewhere(const std::string &name, bool held);
    bool isHeldElsewhere(const std::string &name) const;

    Port &port(const std::string &name);

    // Runs `change` once, right after the next listing is made: a cable that comes or goes
    // while the window looks, which that look's listing does not show and the next one does.
    void afterNextListing(std::function<void()> change) { _afterListing = std::move(change); }

protected:
    // What was in flight on the named port is lost with its cable.
    virtual void _unplugged(const std::string &name) = 0;

    // The port now listed under the name, or else the first that had it; -1 for none.
    int _indexOf(const std::string &name) const;
    int _plugIns(const std::string &name) const;
    // The port's lock file (Linux): one a port, opened anew by each record that opens it, so
    // that locks on it behave as on a device; -1 elsewhere.
    int _lockFile(const std::string &name);

    std::vector<Port> _ports;
    std::function<void()> _afterListing;

private:
    std::map<std::string, int> _lockFiles;
    std::map<std::string, int> _heldElsewhere; // another program's locked descriptor of a port
};
