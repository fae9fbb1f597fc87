// Any bytes handed to the store as a received image never crash it. A 149-byte image comes back
// from the encoder in its canonical form: the header as it was with flag bits 3 to 7 cleared,
// the slots in use packed from slot 0 in their order, every other slot zero, and the right tag.
#include "providers/alarmProvider/alarmProvider.h"
#include "siphash/messageTag.h"

#include <cstdlib>
#include <stdexcept>

namespace {

using namespace SettingsImage;

ByteString canonical(const std::uint8_t *image)
{
    ByteString form(image, image + kHeaderLength);
    form[6] &= kMetricUnitsBit | kClimbBeepsBit | kHardDeckSpeedHighBit;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        const std::uint8_t *bytes = image + kHeaderLength + slot * kSlotLength;
        if (bytes[4] == kSlotInUse)
            form.insert(form.end(), bytes, bytes + kSlotLength);
    }
    form.resize(kLength, 0);
    return form;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    AlarmProvider store;
    try {
        store.updateReceivedMessage(ByteString(data, data + size));
    } catch (const std::out_of_range &) {
        if (size >= kHeaderLength)
            std::abort(); // only a short image may fail
        return 0;
    }
    const ByteString message = store.createMessageFromSettings();
    if (message.size() != kTaggedLength)
        std::abort();
    const ByteString image(message.begin(), message.begin() + kLength);
    const MessageTag tag = computeMessageTag(image, buildTagKey());
    if (!std::equal(tag.begin(), tag.end(), message.begin() + kLength))
        std::abort();
    if (size == kLength && image != canonical(data))
        std::abort();

    // Whatever the length, what was encoded decodes to the same settings and first 20 alarms.
    AlarmProvider again;
    again.updateReceivedMessage(image);
    const DeviceSettings &a = *store.settings();
    const DeviceSettings &b = *again.settings();
    if (a.serialNumber != b.serialNumber || a.firmwareId != b.firmwareId ||
        a.metricUnits != b.metricUnits || a.climbBeeps != b.climbBeeps ||
        a.hardDeckSpeedHigh != b.hardDeckSpeedHigh || a.jumpCount != b.jumpCount)
        std::abort();
    const std::size_t kept = std::min<std::size_t>(store.alarms().size(), kSlotCount);
    if (again.alarms().size() != kept)
        std::abort();
    for (std::size_t i = 0; i < kept; ++i) {
        if (!(again.alarms()[i] == store.alarms()[i]))
            std::abort();
    }
    return 0;
}
