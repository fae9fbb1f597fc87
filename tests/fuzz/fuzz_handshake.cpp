// A device that answers the read-settings command with any bytes at all: the connection answers
// yes or no, or raises nothing, and leaves no record behind.
#include "providers/alarmProvider/alarmProvider.h"
#include "providers/serialPortProvider/serialPortProvider.h"
#include "scriptedSerialLibrary.h"

#include <cstdlib>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    ScriptedSerialLibrary::Port port("ttyACM0", std::string("KYR7"));
    // The device holds the fuzz bytes as its image (a too-long one is cut by the read).
    port.device->setImage(ByteString(data, data + size));
    if (size > 0 && data[0] == 0xA5)
        port.device->behaviour = DeviceSimulator::Behaviour::WrongTag;
    auto library = std::make_shared<ScriptedSerialLibrary>(std::vector{port});
    std::ostringstream log, errors;
    {
        ModelRegistry registry;
        registry.registerFactory<AlarmProvider>([] { return std::make_unique<AlarmProvider>(); });
        registry.registerFactory<SerialPortProvider>(
            [&] { return std::make_unique<SerialPortProvider>(library, log, errors); });
        const bool accepted = registry.lookup<SerialPortProvider>().connectToDevice(registry);
        const bool longEnough =
            size + SettingsImage::kTagLength >= SerialPortProvider::kShortestReply;
        const bool fits = size + SettingsImage::kTagLength <= SerialPortProvider::kReplyCapacity;
        // A long-enough reply that fits whole carries a right tag unless told otherwise.
        if (longEnough && fits && (size == 0 || data[0] != 0xA5) && !accepted)
            std::abort();
        if (accepted)
            registry.lookup<SerialPortProvider>().uploadAlarms(
                registry.lookup<AlarmProvider>().createMessageFromSettings());
        registry.disposeAll();
    }
    if (library->liveRecords() != 0 || !errors.str().empty())
        std::abort();
    return 0;
}
