#pragma once

#include <cstddef>
#include <memory>

// The library's own record types, left incomplete here: only the production seam sees their
// definitions, and the scripted seam hands out addresses of its own records under these names.
struct sp_port;
struct sp_port_config;

// The seam between the device connection and libserialport. Each operation mirrors one
// library call, arguments and result as the library has them (negative results are failures);
// implementations forward or script, and add nothing.
class SerialLibrary
{
public:
    virtual ~SerialLibrary() = default;

    virtual int listPorts(sp_port ***list) = 0;
    virtual const char *portName(const sp_port *port) = 0;
    virtual int portByName(const char *name, sp_port **port) = 0;
    virtual const char *usbManufacturer(const sp_port *port) = 0;
    virtual int open(sp_port *port, int mode) = 0;
    // The open port's descriptor (an int on POSIX) at `handle`; -1 for a port not open.
    virtual int portHandle(const sp_port *port, void *handle) = 0;
    virtual int newConfig(sp_port_config **config) = 0;
    virtual int getConfig(sp_port *port, sp_port_config *config) = 0;
    virtual int setConfigBaudrate(sp_port_config *config, int baudrate) = 0;
    virtual int setConfigBits(sp_port_config *config, int bits) = 0;
    virtual int setConfigStopbits(sp_port_config *config, int stopbits) = 0;
    // `xonXoff` as the library's sp_xonxoff (0: software flow control off both ways).
    virtual int setConfigXonXoff(sp_port_config *config, int xonXoff) = 0;
    virtual int setConfig(sp_port *port, const sp_port_config *config) = 0;
    virtual int nonblockingWrite(sp_port *port, const void *bytes, std::size_t count) = 0;
    virtual int blockingRead(sp_port *port, void *buffer, std::size_t count,
                             unsigned int timeoutMs) = 0;
    virtual int blockingWrite(sp_port *port, const void *bytes, std::size_t count,
                              unsigned int timeoutMs) = 0;
    // Drops what the port's buffers hold; `buffers` as the library's sp_buffer (1: input).
    virtual int flush(sp_port *port, int buffers) = 0;
    virtual int close(sp_port *port) = 0;
    virtual int lastErrorCode() = 0;
    virtual char *lastErrorMessage() = 0;
    virtual void freeErrorMessage(char *message) = 0;
    virtual void freePort(sp_port *port) = 0;
    virtual void freeConfig(sp_port_config *config) = 0;
    virtual void freePortList(sp_port **list) = 0;
};

// libserialport itself.
std::shared_ptr<SerialLibrary> makeLibSerialPort();

// Read-write, as the library's SP_MODE_READ_WRITE.
constexpr int kSerialModeReadWrite = 3;
// Software flow control off, as the library's SP_XONXOFF_DISABLED. A tty's XON/XOFF would take
// every byte 0x11 and 0x13 of a reply as a signal and drop it, and a 0x13 would stop our writes.
constexpr int kSerialXonXoffDisabled = 0;
// The input buffer alone, as the library's SP_BUF_INPUT.
constexpr int kSerialInputBuffer = 1;
