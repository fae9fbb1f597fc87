// Any bytes handed to the store as a received image: no crash, and what it encodes decodes to the
// same settings and the same first 20 alarms.
#include "providers/alarmProvider/alarmProvider.h"

#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    AlarmProvider store;
    try {
        store.updateReceivedMessage(ByteString(data, data + size));
    } catch (const std::out_of_range &) {
        if (size >= SettingsImage::kHeaderLength)
            std::abort(); // only a short image may fail
        return 0;
    }
    const ByteString message = store.createMessageFromSettings();
    if (message.size() != SettingsImage::kTaggedLength)
        std::abort();
    AlarmProvider again;
    again.updateReceivedMessage(
        ByteString(message.begin(), message.begin() + SettingsImage::kLength));
    const DeviceSettings &a = *store.settings();
    const DeviceSettings &b = *again.settings();
    if (a.serialNumber != b.serialNumber || a.firmwareId != b.firmwareId ||
        a.metricUnits != b.metricUnits || a.climbBeeps != b.climbBeeps ||
        a.hardDeckSpeedHigh != b.hardDeckSpeedHigh || a.jumpCount != b.jumpCount)
        std::abort();
    const std::size_t kept =
        std::min<std::size_t>(store.alarms().size(), SettingsImage::kSlotCount);
    if (again.alarms().size() != kept)
        std::abort();
    for (std::size_t i = 0; i < kept; ++i) {
        if (!(again.alarms()[i] == store.alarms()[i]))
            std::abort();
    }
    return 0;
}
