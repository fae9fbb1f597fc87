/*
 * Searches serial numbers for settings images, built by DeviceSimulator::image, whose bytes hold
 * no tty special byte apart from 0x00 and 0xFF, so that a chosen special byte shows up either in
 * the image alone or in its message tag alone. Both searches walk serial numbers 1000 to 65535 in
 * order, test the candidate with the plain volume first, and throw std::logic_error when no serial
 * number fits.
 */
#include "demo/specialBytes.h"

#include "demo/deviceSimulator.h"
#include "siphash/messageTag.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kFirstSerialNumber = 1000;
constexpr int kLastSerialNumber = 65535;
constexpr int kJumpCount = 321;
constexpr int kPlainVolume = 200;

// Only the serial number and the first alarm's volume vary between candidates; every other setting
// is the same in each.
ByteString candidate(int serialNumber, int firstVolume)
{
    return DeviceSimulator::image(serialNumber, SettingsImage::kMetricUnitsBit, kJumpCount,
                                  {{3000, 1, firstVolume, 1500}, {2000, 2, 128, 2000}});
}

bool holdsSpecialByte(const MessageTag &tag)
{
    return std::any_of(tag.begin(), tag.end(), isTtySpecial);
}

// 0x00 and 0xFF are in every image: the firmware id and the empty slots hold them.
bool holdsSpecialByteBesidesZeroAndFull(const ByteString &image)
{
    return std::any_of(image.begin(), image.end(), [](std::uint8_t value) {
        return value != 0x00 && value != 0xFF && isTtySpecial(value);
    });
}

} // namespace

bool isTtySpecial(std::uint8_t value)
{
    return std::find(kTtySpecialBytes.begin(), kTtySpecialBytes.end(), value) !=
           kTtySpecialBytes.end();
}

ByteString imageHoldingByte(std::uint8_t value)
{
    for (int serialNumber = kFirstSerialNumber; serialNumber <= kLastSerialNumber; ++serialNumber) {
        // The plain-volume form is checked, since the form holding `value` would always fail
        // whenever `value` is itself special; 200 (0xC8) is not in kTtySpecialBytes.
        if (holdsSpecialByteBesidesZeroAndFull(candidate(serialNumber, kPlainVolume)))
            continue;
        ByteString image = candidate(serialNumber, value);
        // Any special byte in the tag rejects the serial number, 0x00 and 0xFF included, so the
        // byte cannot also be carried by the tag.
        if (!holdsSpecialByte(computeMessageTag(image)))
            return image;
    }
    throw std::logic_error("no serial number gives a tag free of special bytes");
}

ByteString imageWhoseTagHolds(std::uint8_t value)
{
    for (int serialNumber = kFirstSerialNumber; serialNumber <= kLastSerialNumber; ++serialNumber) {
        ByteString image = candidate(serialNumber, kPlainVolume);
        if (holdsSpecialByteBesidesZeroAndFull(image))
            continue;
        const MessageTag tag = computeMessageTag(image);
        // Only `value` is sought here; the tag may hold other special bytes as well.
        if (std::find(tag.begin(), tag.end(), value) != tag.end())
            return image;
    }
    throw std::logic_error("no serial number gives a tag that holds the byte");
}
