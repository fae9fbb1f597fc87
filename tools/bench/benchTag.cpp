// The tag of a 149-byte settings image: the engine (which takes its input a byte at a time)
// against a word-at-a-time SipHash-2-4 written here from the published algorithm.
#include "siphash/messageTag.h"
#include "siphash/siphash_2_4.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The four 64-bit words of SipHash state, started from the key; each round() adds, rotates and
// xors the pairs (v0,v1) and (v2,v3), then crosses them, and a rotate by 32 swaps a word's two
// halves.
struct State
{
    std::uint64_t v0, v1, v2, v3;

    void round()
    {
        v0 += v1;
        v1 = std::rotl(v1, 13);
        v1 ^= v0;
        v0 = std::rotl(v0, 32);
        v2 += v3;
        v3 = std::rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = std::rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = std::rotl(v1, 17);
        v1 ^= v2;
        v2 = std::rotl(v2, 32);
    }
};

std::uint64_t load64(const std::uint8_t *bytes)
{
    std::uint64_t word;
    // memcpy reads eight bytes at any alignment, which matters because data + i need not be
    // 8-aligned.
    std::memcpy(&word, bytes, sizeof word); // little-endian machine
    return word;
}

// SipHash-2-4 over whole 64-bit words, the tail packed with the length in the top byte.
std::uint64_t referenceSipHash(const std::uint8_t *key, const std::uint8_t *data, std::size_t size)
{
    const std::uint64_t k0 = load64(key);
    const std::uint64_t k1 = load64(key + 8);
    State s{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL, k0 ^ 0x6c7967656e657261ULL,
            k1 ^ 0x7465646279746573ULL};
    // A 149-byte image gives whole = 144: eighteen full words, then a 5-byte tail.
    const std::size_t whole = size - size % 8;
    for (std::size_t i = 0; i < whole; i += 8) {
        const std::uint64_t m = load64(data + i);
        s.v3 ^= m;
        s.round();
        s.round();
        s.v0 ^= m;
    }
    // For 149 bytes the top byte is 0x95 and the five tail bytes fill the low five bytes; a size
    // over 255 keeps only its low byte.
    std::uint64_t last = static_cast<std::uint64_t>(size & 0xFF) << 56;
    for (std::size_t i = 0; i < size % 8; ++i)
        last |= static_cast<std::uint64_t>(data[whole + i]) << (8 * i);
    s.v3 ^= last;
    s.round();
    s.round();
    s.v0 ^= last;
    // The xor into v2 starts finalization: two rounds for each word, four at the end.
    s.v2 ^= 0xFF;
    s.round();
    s.round();
    s.round();
    s.round();
    return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

std::vector<std::uint8_t> settingsImage()
{
    // Byte i is i * 73 + 5 kept to its low 8 bits, so i = 4 gives 297, stored as 41.
    std::vector<std::uint8_t> image(149);
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 73 + 5);
    return image;
}

void engineHash(benchmark::State &state)
{
    const auto image = settingsImage();
    const TagKey &key = buildTagKey();
    SipHash_2_4 engine(key);
    for (auto _ : state) {
        // Both calls keep the compiler from treating the hash of an unchanging input as a constant
        // and lifting it out of the loop.
        benchmark::DoNotOptimize(image.data());
        benchmark::DoNotOptimize(engine.hash(key, image));
    }
}

void referenceHash(benchmark::State &state)
{
    const auto image = settingsImage();
    const TagKey &key = buildTagKey();
    for (auto _ : state) {
        benchmark::DoNotOptimize(image.data());
        benchmark::DoNotOptimize(referenceSipHash(key.data(), image.data(), image.size()));
    }
}

// Both compute the same value, or the comparison means nothing.
void sameValue(benchmark::State &state)
{
    const auto image = settingsImage();
    const TagKey &key = buildTagKey();
    SipHash_2_4 engine(key);
    if (engine.hash(key, image) != referenceSipHash(key.data(), image.data(), image.size()))
        state.SkipWithError("the reference and the engine disagree");
    // The library expects the state loop to run; Iterations(1) below makes this check run once.
    for (auto _ : state) {
    }
}

} // namespace

BENCHMARK(sameValue)->Iterations(1);
BENCHMARK(engineHash);
BENCHMARK(referenceHash);
BENCHMARK_MAIN();
