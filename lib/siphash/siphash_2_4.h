#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// SipHash-2-4 as published: 2 compression rounds per 8-byte block, 4 finalisation rounds.
// The message is taken one byte at a time. An engine serves one message at a time and is
// never shared between threads. Argument errors are std::invalid_argument and leave the
// engine unchanged.
class SipHash_2_4
{
public:
    // Zeroes every field, then initialize(key). Throws when the key is not 16 bytes.
    explicit SipHash_2_4(std::span<const std::uint8_t> key);

    // Starts a new message under the 16-byte key.
    void initialize(std::span<const std::uint8_t> key);
    // Takes the next message byte: the low 8 bits of `byte`.
    void updateHash(int byte);
    // Ends the message; the result is also left in v0. initialize must come before the next one.
    std::uint64_t finish();
    std::uint64_t hash(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data);
    void siphash_round();

    // The 8 bytes from `offset`, least significant first.
    static std::uint64_t bytesLEtoLong(std::span<const std::uint8_t> bytes, std::size_t offset);
    // The first `length` bytes as upper-case hex digits, two per byte, nothing between.
    static std::string toHex(std::span<const std::uint8_t> bytes, std::size_t length);
    // "v0=<16 hex> v1=<16 hex> v2=<16 hex> v3=<16 hex> ", 80 characters, for diagnostics.
    std::string toString() const;

    std::uint64_t v0 = 0;
    std::uint64_t v1 = 0;
    std::uint64_t v2 = 0;
    std::uint64_t v3 = 0;
    int messageLength = 0; // bytes since initialize, modulo 256
    int blockLength = 0;   // bytes waiting in pendingBlock, 0 to 7
    std::uint64_t pendingBlock = 0;
};
