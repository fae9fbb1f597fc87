#pragma once

#include "providers/serialPortProvider/serialLibrary.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// Another seam made safe for several threads, as libserialport is for threads on different
// ports: one call at a time goes through, and each thread's last error is its own (taken from
// the seam under the same lock as the call that failed, as libserialport's is the thread's
// errno). For in-process tests of ostrevan-cli's one thread per altimeter over the scripted
// seam, which is not thread-safe itself.
class SerializedSerialLibrary : public SerialLibrary
{
public:
    explicit SerializedSerialLibrary(std::shared_ptr<SerialLibrary> inner);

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
    struct LastError
    {
        int code = 0;
        std::string message;
    };

    // The call under the lock; a failure's error is kept for the calling thread.
    template<class Call> int _failing(Call call);
    template<class Call> auto _locked(Call call);

    std::shared_ptr<SerialLibrary> _inner;
    std::mutex _mutex;
    std::map<std::thread::id, LastError> _lastErrors;
    std::map<const char *, std::unique_ptr<char[]>> _messages; // handed out, not yet freed
};
