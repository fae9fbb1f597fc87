// The whole handshake over the scripted seam, with a device that answers anything from 0 to 164
// bytes and, on request, one library call that fails. The first input byte chooses:
//   bits 0-1  the reply: 0 the remaining bytes as they are, 1 them as an image with its right
//             tag, 2 them as an image with a wrong tag, 3 silence
//   bits 2-5  which call fails (0: none)
// The connection ends in one of three ways and never leaks a record: yes with the port open,
// no with the port closed, or a serial error (one line on the error stream) with it closed.
#include "demo/scriptedSerialLibrary.h"
#include "providers/alarmProvider/alarmProvider.h"
#include "providers/models.h"
#include "providers/serialPortProvider/serialError.h"
#include "providers/serialPortProvider/serialPortProvider.h"
#include "siphash/messageTag.h"

#include <array>
#include <cstdlib>
#include <sstream>

namespace {

const std::array<const char *, 16> kFailingCalls{"list_ports",
                                                 "get_port_usb_manufacturer",
                                                 "open",
                                                 "new_config",
                                                 "get_config",
                                                 "set_config_baudrate",
                                                 "set_config",
                                                 "set_config_bits",
                                                 "set_config_stopbits",
                                                 "set_config_xon_xoff",
                                                 "nonblocking_write",
                                                 "blocking_read",
                                                 "get_port_name",
                                                 "close",
                                                 "get_port_handle",
                                                 "flush"};

bool rightlyTagged(const ByteString &reply)
{
    if (reply.size() < SerialPortProvider::kShortestReply)
        return false;
    const std::span<const std::uint8_t> all(reply);
    return tagsEqual(all.last(SettingsImage::kTagLength),
                     computeMessageTag(all.first(reply.size() - SettingsImage::kTagLength)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int replyKind = data[0] & 0x03;
    const unsigned failing = (data[0] >> 2) & 0x0F;
    ByteString bytes(data + 1, data + size);

    ScriptedSerialLibrary::Port port("ttyACM0", std::string("KYR7"));
    ByteString reply; // what the device will send
    switch (replyKind) {
    case 0:
        bytes.resize(std::min(bytes.size(), SerialPortProvider::kReplyCapacity));
        reply = bytes;
        port.device->behaviour = DeviceSimulator::Behaviour::FixedReply;
        port.device->fixedReply = bytes;
        break;
    case 1:
    case 2:
        bytes.resize(
            std::min(bytes.size(), SerialPortProvider::kReplyCapacity - SettingsImage::kTagLength));
        port.device->setImage(bytes);
        if (replyKind == 2)
            port.device->behaviour = DeviceSimulator::Behaviour::WrongTag;
        reply = port.device->settingsReply();
        break;
    default:
        port.device->behaviour = DeviceSimulator::Behaviour::Silent;
        break;
    }
    auto library = std::make_shared<ScriptedSerialLibrary>(std::vector{port});
    if (failing > 0 && failing <= kFailingCalls.size())
        library->failNext(kFailingCalls[failing - 1]);

    std::ostringstream log, errors;
    {
        const std::unique_ptr<ModelRegistry> models = makeModels(library, log, errors);
        ModelRegistry &registry = *models;
        bool accepted = false;
        bool failed = false;
        auto &connection = registry.lookup<SerialPortProvider>();
        try {
            accepted = connection.connectToDevice(registry);
        } catch (const SerialError &) {
            failed = true;
        }
        // An error on the port is kept with its attempt; one while listing ends the search.
        for (const PortAttempt &attempt : connection.attempts())
            failed = failed || attempt.error.has_value();
        if (failed == errors.str().empty())
            std::abort(); // a serial error, and only that, writes its line
        if (library->isOpen("ttyACM0") != accepted)
            std::abort(); // yes holds the port, no and an error leave it closed
        if (!failed && failing == 0 && accepted != rightlyTagged(reply))
            std::abort(); // without faults, the tag alone decides
        if (accepted)
            registry.lookup<SerialPortProvider>().uploadAlarms(
                registry.lookup<AlarmProvider>().createMessageFromSettings());
        registry.disposeAll();
    }
    if (library->liveRecords() != 0 || library->isOpen("ttyACM0"))
        std::abort();
    return 0;
}
