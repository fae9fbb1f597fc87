#include "siphash/siphash_2_4.h"

#include <array>
#include <bit>
#include <stdexcept>

namespace {

constexpr std::size_t kKeyLength = 16;

void requireKeyLength(std::span<const std::uint8_t> key)
{
    if (key.size() != kKeyLength)
        throw std::invalid_argument("Key must be exactly 16 bytes.");
}

std::array<std::uint8_t, 8> bigEndianBytes(std::uint64_t word)
{
    std::array<std::uint8_t, 8> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[7 - i] = static_cast<std::uint8_t>(word >> (8 * i));
    return bytes;
}

// The engine's working fields as locals, so that a loop over message bytes (read through a
// byte pointer, which may alias the fields) keeps them in registers.
struct Lanes
{
    std::uint64_t v0, v1, v2, v3;
    int messageLength;
    int blockLength;
    std::uint64_t pendingBlock;

    void round()
    {
        v0 += v1;
        v2 += v3;
        v1 = std::rotl(v1, 13);
        v3 = std::rotl(v3, 16);
        v1 ^= v0;
        v3 ^= v2;
        v0 = std::rotl(v0, 32);
        v2 += v1;
        v0 += v3;
        v1 = std::rotl(v1, 17);
        v3 = std::rotl(v3, 21);
        v1 ^= v2;
        v3 ^= v0;
        v2 = std::rotl(v2, 32);
    }

    void take(int byte)
    {
        messageLength = (messageLength + 1) % 256;
        putInBlock(byte);
    }

    // All of take but the count, which is a chain of its own around every byte.
    void putInBlock(int byte)
    {
        const auto low = static_cast<std::uint64_t>(byte & 0xFF);
        pendingBlock |= low << (8 * blockLength);
        ++blockLength;
        if (blockLength == 8)
            takeBlock();
    }

    // The pending block is complete: two rounds take it in.
    void takeBlock()
    {
        v3 ^= pendingBlock;
        round();
        round();
        v0 ^= pendingBlock;
        blockLength = 0;
        pendingBlock = 0;
    }

    // putInBlock of the eight bytes from `bytes`, when no block is begun: each byte goes to
    // its place by a fixed shift rather than one counted byte by byte.
    void putEightInBlock(const std::uint8_t *bytes)
    {
        for (int place = 0; place < 8; ++place)
            pendingBlock |= static_cast<std::uint64_t>(bytes[place]) << (8 * place);
        takeBlock();
    }
};

Lanes lanesOf(const SipHash_2_4 &engine)
{
    return {engine.v0,           engine.v1,          engine.v2,          engine.v3,
            engine.messageLength, engine.blockLength, engine.pendingBlock};
}

void store(const Lanes &lanes, SipHash_2_4 &engine)
{
    engine.v0 = lanes.v0;
    engine.v1 = lanes.v1;
    engine.v2 = lanes.v2;
    engine.v3 = lanes.v3;
    engine.messageLength = lanes.messageLength;
    engine.blockLength = lanes.blockLength;
    engine.pendingBlock = lanes.pendingBlock;
}

} // namespace

SipHash_2_4::SipHash_2_4(std::span<const std::uint8_t> key)
{
    initialize(key);
}

void SipHash_2_4::initialize(std::span<const std::uint8_t> key)
{
    requireKeyLength(key);
    const std::uint64_t k0 = bytesLEtoLong(key, 0);
    const std::uint64_t k1 = bytesLEtoLong(key, 8);
    v0 = k0 ^ 0x736f6d6570736575ULL;
    v1 = k1 ^ 0x646f72616e646f6dULL;
    v2 = k0 ^ 0x6c7967656e657261ULL;
    v3 = k1 ^ 0x7465646279746573ULL;
    messageLength = 0;
}

void SipHash_2_4::updateHash(int byte)
{
    Lanes lanes = lanesOf(*this);
    lanes.take(byte);
    store(lanes, *this);
}

std::uint64_t SipHash_2_4::finish()
{
    const int length = messageLength;
    while (blockLength < 7)
        updateHash(0);
    updateHash(length);
    v2 ^= 0xFF;
    for (int round = 0; round < 4; ++round)
        siphash_round();
    v0 = v0 ^ v1 ^ v2 ^ v3;
    return v0;
}

std::uint64_t SipHash_2_4::hash(std::span<const std::uint8_t> key,
                                std::span<const std::uint8_t> data)
{
    initialize(key);
    // updateHash of each byte, on a local copy of the fields; the count starts from the 0 that
    // initialize left, so it ends as the length modulo 256.
    Lanes lanes = lanesOf(*this);
    std::size_t next = 0;
    while (next < data.size() && lanes.blockLength != 0)
        lanes.putInBlock(data[next++]);
    for (; data.size() - next >= 8; next += 8)
        lanes.putEightInBlock(data.data() + next);
    while (next < data.size())
        lanes.putInBlock(data[next++]);
    lanes.messageLength = static_cast<int>(data.size() % 256);
    store(lanes, *this);
    return finish();
}

void SipHash_2_4::siphash_round()
{
    Lanes lanes = lanesOf(*this);
    lanes.round();
    store(lanes, *this);
}

std::uint64_t SipHash_2_4::bytesLEtoLong(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    if (offset > bytes.size() || bytes.size() - offset < 8)
        throw std::invalid_argument("Less then 8 bytes starting from offset: " +
                                    std::to_string(offset));
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < 8; ++i)
        word |= static_cast<std::uint64_t>(bytes[offset + i]) << (8 * i);
    return word;
}

std::string SipHash_2_4::toHex(std::span<const std::uint8_t> bytes, std::size_t length)
{
    if (bytes.size() < length)
        throw std::invalid_argument("Less then " + std::to_string(length) +
                                    " bytes starting from offset: 0");
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(2 * length);
    for (std::size_t i = 0; i < length; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
    return text;
}

std::string SipHash_2_4::toString() const
{
    const std::array<std::uint64_t, 4> words{v0, v1, v2, v3};
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto bytes = bigEndianBytes(words[i]);
        text += "v" + std::to_string(i) + "=" + toHex(bytes, bytes.size()) + " ";
    }
    return text;
}
