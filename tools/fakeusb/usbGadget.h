#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A USB serial gadget on a real Linux kernel (test only, as root): made through configfs with
// one ACM function, it is bound to a device controller such as dummy_udc.0 of dummy_hcd, whose
// host side then sees a CDC-ACM device and the cdc-acm driver gives it a /dev/ttyACMn. The
// device's own side of the line is /dev/ttyGS<n>. Unbinding it from the controller is the cable
// pulled out; binding it again, the cable plugged back in. Needs configfs mounted at
// /sys/kernel/config and the modules libcomposite and usb_f_acm.
class UsbGadget
{
public:
    // Makes the gadget, not bound yet. `manufacturer` is its manufacturer string (none: the
    // device has none). Throws std::runtime_error saying what failed.
    explicit UsbGadget(std::optional<std::string> manufacturer,
                       std::string controller = "dummy_udc.0");
    UsbGadget(const UsbGadget &) = delete;
    UsbGadget &operator=(const UsbGadget &) = delete;
    // Unbinds and takes the gadget apart.
    ~UsbGadget();

    // The device's side of the line, e.g. /dev/ttyGS0.
    std::filesystem::path deviceSide() const;
    // Plugs in; returns the host's name of the port (e.g. "ttyACM0") once the host's driver
    // has made it. Throws std::runtime_error when it is not there within `limit`.
    std::string bind(std::chrono::milliseconds limit = std::chrono::seconds(20));
    // Pulls out; returns once the host's port has left /sys/class/tty (bounded by `limit`).
    void unbind(std::chrono::milliseconds limit = std::chrono::seconds(20));
    bool bound() const { return _bound; }

    // The host's serial ports under the controller's host side, e.g. {"ttyACM0"}.
    static std::vector<std::string> hostPorts();

private:
    std::filesystem::path _root;
    std::string _controller;
    bool _bound = false;
};
