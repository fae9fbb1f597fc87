// The only file that sees libserialport: every call is forwarded unchanged.
#include "providers/serialPortProvider/serialLibrary.h"

#include <libserialport.h>

namespace {

// Each override calls the libserialport function of the same purpose with its arguments as given
// and returns its result. The class sits in an unnamed namespace, so makeLibSerialPort is the only
// way to get one.
class LibSerialPort final : public SerialLibrary
{
public:
    // sp_list_ports allocates a null-terminated array of port records, which the caller releases
    // with freePortList.
    int listPorts(sp_port ***list) override { return sp_list_ports(list); }
    const char *portName(const sp_port *port) override { return sp_get_port_name(port); }
    int portByName(const char *name, sp_port **port) override
    {
        return sp_get_port_by_name(name, port);
    }
    const char *usbManufacturer(const sp_port *port) override
    {
        return sp_get_port_usb_manufacturer(port);
    }
    // The seam carries plain ints, so the mode is cast back to sp_mode here; PortSession passes
    // kSerialModeReadWrite.
    int open(sp_port *port, int mode) override { return sp_open(port, static_cast<sp_mode>(mode)); }
    int portHandle(const sp_port *port, void *handle) override
    {
        return sp_get_port_handle(port, handle);
    }
    int newConfig(sp_port_config **config) override { return sp_new_config(config); }
    int getConfig(sp_port *port, sp_port_config *config) override
    {
        return sp_get_config(port, config);
    }
    int setConfigBaudrate(sp_port_config *config, int baudrate) override
    {
        return sp_set_config_baudrate(config, baudrate);
    }
    int setConfigBits(sp_port_config *config, int bits) override
    {
        return sp_set_config_bits(config, bits);
    }
    int setConfigStopbits(sp_port_config *config, int stopbits) override
    {
        return sp_set_config_stopbits(config, stopbits);
    }
    int setConfigXonXoff(sp_port_config *config, int xonXoff) override
    {
        // As with open, the int is cast to the library's enum here and sp_buffer in flush; callers
        // pass kSerialXonXoffDisabled and kSerialInputBuffer.
        return sp_set_config_xon_xoff(config, static_cast<sp_xonxoff>(xonXoff));
    }
    int setConfig(sp_port *port, const sp_port_config *config) override
    {
        return sp_set_config(port, config);
    }
    // Returns at once with the number of bytes the system took, which may be fewer than count.
    int nonblockingWrite(sp_port *port, const void *bytes, std::size_t count) override
    {
        return sp_nonblocking_write(port, bytes, count);
    }
    // Waits up to timeoutMs and returns the bytes read by then; in libserialport a timeout of 0
    // waits without limit.
    int blockingRead(sp_port *port, void *buffer, std::size_t count,
                     unsigned int timeoutMs) override
    {
        return sp_blocking_read(port, buffer, count, timeoutMs);
    }
    int blockingWrite(sp_port *port, const void *bytes, std::size_t count,
                      unsigned int timeoutMs) override
    {
        return sp_blocking_write(port, bytes, count, timeoutMs);
    }
    int flush(sp_port *port, int buffers) override
    {
        return sp_flush(port, static_cast<sp_buffer>(buffers));
    }
    int close(sp_port *port) override { return sp_close(port); }
    int lastErrorCode() override { return sp_last_error_code(); }
    // The message is allocated by the library and must be handed back through freeErrorMessage.
    char *lastErrorMessage() override { return sp_last_error_message(); }
    void freeErrorMessage(char *message) override { sp_free_error_message(message); }
    void freePort(sp_port *port) override { sp_free_port(port); }
    void freeConfig(sp_port_config *config) override { sp_free_config(config); }
    void freePortList(sp_port **list) override { sp_free_port_list(list); }
};

} // namespace

std::shared_ptr<SerialLibrary> makeLibSerialPort()
{
    return std::make_shared<LibSerialPort>();
}
