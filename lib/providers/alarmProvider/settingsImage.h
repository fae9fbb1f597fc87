#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

using ByteString = std::vector<std::uint8_t>;

// Layout of the device's settings image: a 9-byte header and 20 alarm slots of 7 bytes, every
// two-byte number unsigned and most significant byte first.
namespace SettingsImage {
constexpr std::size_t kHeaderLength = 9;
constexpr std::size_t kSlotCount = 20;
constexpr std::size_t kSlotLength = 7;
constexpr std::size_t kLength = kHeaderLength + kSlotCount * kSlotLength; // 149
constexpr std::size_t kTagLength = 8;
constexpr std::size_t kTaggedLength = kLength + kTagLength; // 157

constexpr std::uint8_t kMetricUnitsBit = 0x01;
constexpr std::uint8_t kClimbBeepsBit = 0x02;
constexpr std::uint8_t kHardDeckSpeedHighBit = 0x04;
constexpr std::uint8_t kSlotInUse = 1;
} // namespace SettingsImage
