#pragma once

#include "demo/deviceSimulator.h"
#include "providers/serialPortProvider/serialLibrary.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The serial seam for in-process tests: it describes the ports (name, manufacturer, the device
// that answers) and records every call, with its arguments, as one line of text in order, e.g.
// "open ttyACM0 3", "blocking_write ttyACM0 33 timeout=2000". Records it hands out are its own
// objects under the library's type names; frees are recorded and checked against what it made.
class ScriptedSerialLibrary : public SerialLibrary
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

    struct Failure
    {
        int result = -2; // SP_ERR_FAIL
        int code = 5;    // the OS error code that last_error_code gives
        std::string message = "Input/output error";
        int passFirst = 0; // calls of that name that go through before this one fails
    };

    explicit ScriptedSerialLibrary(std::vector<Port> ports = {});
    ~ScriptedSerialLibrary() override;

    // One port, "ttyACM0" by "KYR7", whose device holds `image`.
    static std::shared_ptr<ScriptedSerialLibrary> withOneDevice(ByteString image);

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
    // The descriptor of the named port's open record, or -1.
    int openDescriptor(const std::string &name) const;

    // The next call named `call` (as in the log: "open", "blocking_read", ...) fails.
    void failNext(const std::string &call, Failure failure);
    void failNext(const std::string &call);
    Port &port(const std::string &name);

    const std::vector<std::string> &calls() const { return _calls; }
    // The calls whose log line starts with one of the given names.
    std::vector<std::string> callsNamed(const std::vector<std::string> &names) const;
    void clearCalls() { _calls.clear(); }
    // Every byte written to a port, by any write call.
    ByteString written(const std::string &name) const;
    // Records made and not yet freed: port records, configs, lists, error messages.
    int liveRecords() const;
    // Whether some record of the named port is open.
    bool isOpen(const std::string &name) const;

    int listPorts(sp_port ***list) override;
    const char *portName(const sp_port *port) override;
    int portByName(const char *name, sp_port **port) override;
    const char *usbManufacturer(const sp_port *port) override;
    int open(sp_port *port, int mode) override;
    int portHandle(const sp_port *port, void *handle) override;
    int newConfig(sp_port_config **config) override;
    int getConfig(sp_port *port, sp_port_config *config) override;
    int setConfigBaudrate(sp_port_config *config, int baudrate) override;
    int setConfigBits(sp_port_config *config, int bits) override;
    int setConfigStopbits(sp_port_config *config, int stopbits) override;
    int setConfigXonXoff(sp_port_config *config, int xonXoff) override;
    int setConfig(sp_port *port, const sp_port_config *config) override;
    int nonblockingWrite(sp_port *port, const void *bytes, std::size_t count) override;
    int blockingRead(sp_port *port, void *buffer, std::size_t count,
                     unsigned int timeoutMs) override;
    int blockingWrite(sp_port *port, const void *bytes, std::size_t count,
                      unsigned int timeoutMs) override;
    int flush(sp_port *port, int buffers) override;
    int close(sp_port *port) override;
    int lastErrorCode() override;
    char *lastErrorMessage() override;
    void freeErrorMessage(char *message) override;
    void freePort(sp_port *port) override;
    void freeConfig(sp_port_config *config) override;
    void freePortList(sp_port **list) override;

private:
    struct Record
    {
        std::string name;
        bool open = false;
        int descriptor = -1; // while open: a descriptor of its own on the port's lock file
        int plugIn = 0;      // the port's plugIns when the record was made
        int portIndex = -1;  // the scripted port it was made for, whatever it is called later
    };
    struct Config
    {
        int id;
    };

    Record &_record(const sp_port *port);
    Port &_portOf(const sp_port *port);
    int _indexOf(const std::string &name) const;
    std::string _nameOf(const sp_port *port);
    std::string _configName(const sp_port_config *config) const;
    std::optional<int> _fail(const std::string &call);
    std::optional<int> _failUnplugged(const std::string &name, const Record *record = nullptr);
    int _plugIns(const std::string &name) const;
    int _lockFile(const std::string &name);
    void _closeDescriptor(Record &record);
    int _write(const std::string &call, sp_port *port, const void *bytes, std::size_t count,
               std::optional<unsigned int> timeoutMs);

    std::vector<Port> _ports;
    std::vector<std::string> _calls;
    std::map<std::string, Failure> _failures;
    std::optional<Failure> _lastFailure;
    std::vector<std::unique_ptr<Record>> _records; // every record ever made (addresses stay)
    std::vector<std::unique_ptr<Config>> _configs;
    std::vector<std::unique_ptr<sp_port *[]>> _lists;
    std::map<const void *, bool> _live; // made and not yet freed
    std::map<std::string, ByteString> _written;
    std::map<std::string, ByteString> _pendingReply;
    std::vector<std::unique_ptr<std::string>> _listed;         // names handed out with a list
    std::map<const char *, std::unique_ptr<char[]>> _messages; // error texts not yet freed
    std::map<std::string, int> _lockFiles;     // one file a port, opened anew by each record that
                                               // opens it, so locks on it behave as on a device
    std::map<std::string, int> _heldElsewhere; // another program's locked descriptor of a port
};
