#pragma once

#include "demo/scriptedCallLog.h"
#include "demo/scriptedPorts.h"
#include "demo/scriptedRecords.h"
#include "providers/serialPortProvider/serialLibrary.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The serial seam for in-process tests: the library's calls over the scripted ports (name,
// manufacturer, the device that answers; ScriptedPorts plugs and pulls them), each call recorded
// with its arguments as one line of text in order, e.g. "open ttyACM0 3", "blocking_write
// ttyACM0 33 timeout=2000". Records it hands out are its own objects under the library's type
// names; frees are recorded and checked against what it made.
class ScriptedSerialLibrary : public SerialLibrary,
                              public ScriptedPorts,
                              public ScriptedCallLog,
                              public ScriptedRecords
{
public:
    explicit ScriptedSerialLibrary(std::vector<Port> ports = {});
    ~ScriptedSerialLibrary() override = default;

    // One port, "ttyACM0" by "KYR7", whose device holds `image`.
    static std::shared_ptr<ScriptedSerialLibrary> withOneDevice(ByteString image);

    // Every byte written to a port, by any write call.
    ByteString written(const std::string &name) const;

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

protected:
    void _unplugged(const std::string &name) override;

private:
    Port &_portOf(const sp_port *port);
    std::optional<int> _failUnplugged(const std::string &name, const Record *record = nullptr);
    int _write(const std::string &call, sp_port *port, const void *bytes, std::size_t count,
               std::optional<unsigned int> timeoutMs);

    std::map<std::string, ByteString> _written;
    std::map<std::string, ByteString> _pendingReply;
};
