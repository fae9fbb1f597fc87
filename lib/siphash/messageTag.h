#pragma once

#include <array>
#include <cstdint>
#include <span>

// The message tag that follows every settings image on the wire: the SipHash-2-4 value of the
// image under the tag key, most significant byte first.
using MessageTag = std::array<std::uint8_t, 8>;
using TagKey = std::array<std::uint8_t, 16>;

// The key fixed at build time (OSTREVAN_TAG_KEY); it equals the device firmware's key.
const TagKey &buildTagKey();

MessageTag computeMessageTag(std::span<const std::uint8_t> image,
                             const TagKey &key = buildTagKey());

// Compares all 8 bytes whatever the first difference, so the time taken tells nothing about
// how much of a forged tag was right.
bool tagsEqual(std::span<const std::uint8_t> received, const MessageTag &expected);
