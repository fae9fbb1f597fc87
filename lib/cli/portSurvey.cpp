/*
 * Lists the serial ports through the SerialLibrary seam, each with its USB manufacturer, and tells
 * CliSteps what was listed. findPort then picks one listed port by the name the user gave. The
 * library's list goes back to it through PortListFree, however the loop ends.
 */
#include "cli/portSurvey.h"

#include "cli/cliSteps.h"

#include "providers/serialPortProvider/serialError.h"
#include "providers/serialPortProvider/serialPortProvider.h"

#include <memory>

namespace {

struct PortListFree
{
    SerialLibrary *library;
    void operator()(sp_port **list) const { library->freePortList(list); }
};

// The library's error, taken right after the call that failed, on the calling thread (the
// library's error is the thread's errno).
[[noreturn]] void throwLastError(SerialLibrary &library)
{
    // Code and message are read first, before any other call into the library on this thread can
    // change them.
    const int code = library.lastErrorCode();
    char *message = library.lastErrorMessage();
    // A null message becomes empty text, and the message is handed back to the library before the
    // throw.
    const std::string text = message ? message : "";
    library.freeErrorMessage(message);
    throw SerialError(text, code);
}

std::string lastPart(const std::string &name)
{
    const auto slash = name.rfind('/');
    // "/dev/ttyACM0" gives "ttyACM0"; a name with no slash comes back whole.
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

} // namespace

bool ListedPort::isAltimeter() const
{
    return manufacturer && *manufacturer == SerialPortProvider::kManufacturer;
}

std::vector<ListedPort> surveyPorts(SerialLibrary &library)
{
    sp_port **list = nullptr;
    if (library.listPorts(&list) < 0) {
        // A failed listing with error code 0 is taken as no ports, not as an error.
        if (library.lastErrorCode() != 0)
            throwLastError(library);
        return {};
    }
    if (!list)
        return {};
    const std::unique_ptr<sp_port *, PortListFree> owned(list, PortListFree{&library});
    std::vector<ListedPort> ports;
    // The list ends at a null entry; a port without a name is skipped.
    for (sp_port **entry = list; *entry; ++entry) {
        const char *name = library.portName(*entry);
        if (!name)
            continue;
        const char *manufacturer = library.usbManufacturer(*entry);
        ports.push_back(
            {name, manufacturer ? std::optional<std::string>(manufacturer) : std::nullopt});
    }
    CliSteps::portsLookedAt(ports);
    return ports;
}

std::optional<ListedPort> findPort(const std::vector<ListedPort> &ports, const std::string &given)
{
    for (const ListedPort &port : ports) {
        // An exact name wins over a last-part match: "ttyACM0" finds "/dev/ttyACM0" only in the
        // second loop, after no listed port had that exact name.
        if (port.name == given)
            return port;
    }
    for (const ListedPort &port : ports) {
        if (lastPart(port.name) == lastPart(given))
            return port;
    }
    return std::nullopt;
}
