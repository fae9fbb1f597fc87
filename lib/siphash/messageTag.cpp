/*
 * Turns a settings image into its 8-byte tag, which is the SipHash-2-4 value under a 16-byte key,
 * and checks a received tag by OR-ing every byte difference.
 */
#include "siphash/messageTag.h"

#include "buildSettings.h"
#include "siphash/siphash_2_4.h"

const TagKey &buildTagKey()
{
    static constexpr TagKey kKey = OstrevanBuild::kTagKey;
    return kKey;
}

MessageTag computeMessageTag(std::span<const std::uint8_t> image, const TagKey &key)
{
    SipHash_2_4 engine(key);
    const std::uint64_t value = engine.hash(key, image);
    MessageTag tag{};
    for (std::size_t i = 0; i < tag.size(); ++i)
        tag[7 - i] = static_cast<std::uint8_t>(value >> (8 * i));
    return tag;
}

bool tagsEqual(std::span<const std::uint8_t> received, const MessageTag &expected)
{
    if (received.size() != expected.size())
        return false;
    std::uint8_t difference = 0;
    for (std::size_t i = 0; i < expected.size(); ++i)
        difference |= static_cast<std::uint8_t>(received[i] ^ expected[i]);
    return difference == 0;
}
