/*
 * Turns a byte range and a seed into a 32-bit or 64-bit hash: whole blocks are folded in first,
 * then the leftover bytes, then a last round of shifts and multiplies spreads the bits. No state
 * is kept between calls. The overload that takes two 32-bit halves only packs the seed, calls the
 * 64-bit function and splits its result.
 */
#include "Runtime/Core/Utility/Hash.h"

#include <cstring>

uint32_t MurmurHash2A(const void* key, size_t length, uint32_t seed)
{
    constexpr uint32_t m = 0x5bd1e995;
    constexpr int r = 24;
    auto mix = [](uint32_t& h, uint32_t k) {
        k *= m;
        k ^= k >> r;
        k *= m;
        h *= m;
        h ^= k;
    };
    const unsigned char* data = static_cast<const unsigned char*>(key);
    // The length enters the hash as 32 bits, as the algorithm defines it.
    const uint32_t totalLength = static_cast<uint32_t>(length);
    uint32_t h = seed;
    while (length >= 4)
    {
        uint32_t k;
        // Copying lets the key start at any alignment; the block is read in the host's byte order.
        std::memcpy(&k, data, 4);
        mix(h, k);
        data += 4;
        length -= 4;
    }
    uint32_t tail = 0;
    switch (length)
    {
        case 3: tail ^= static_cast<uint32_t>(data[2]) << 16; [[fallthrough]];
        case 2: tail ^= static_cast<uint32_t>(data[1]) << 8; [[fallthrough]];
        case 1: tail ^= data[0]; break;
        default: break;
    }
    // Runs even when no bytes are left over: mixing in 0 still multiplies h by m, so skipping it
    // would change the hash of each length divisible by 4.
    mix(h, tail);
    mix(h, totalLength);
    h ^= h >> 13;
    h *= m;
    h ^= h >> 15;
    return h;
}

uint64_t MurmurHash64A(const void* key, size_t length, uint64_t seed)
{
    constexpr uint64_t m = 0xc6a4a7935bd1e995ull;
    constexpr int r = 47;
    const unsigned char* data = static_cast<const unsigned char*>(key);
    uint64_t h = seed ^ (static_cast<uint64_t>(length) * m);
    const size_t blocks = length / 8;
    for (size_t i = 0; i < blocks; ++i)
    {
        uint64_t k;
        std::memcpy(&k, data + 8 * i, 8);
        k *= m;
        k ^= k >> r;
        k *= m;
        h ^= k;
        h *= m;
    }
    const unsigned char* tail = data + 8 * blocks;
    // With 11 bytes, one block is done and cases 3, 2 and 1 fold in the rest. The multiply sits in
    // case 1, which each non-zero remainder falls through to.
    switch (length & 7)
    {
        case 7: h ^= static_cast<uint64_t>(tail[6]) << 48; [[fallthrough]];
        case 6: h ^= static_cast<uint64_t>(tail[5]) << 40; [[fallthrough]];
        case 5: h ^= static_cast<uint64_t>(tail[4]) << 32; [[fallthrough]];
        case 4: h ^= static_cast<uint64_t>(tail[3]) << 24; [[fallthrough]];
        case 3: h ^= static_cast<uint64_t>(tail[2]) << 16; [[fallthrough]];
        case 2: h ^= static_cast<uint64_t>(tail[1]) << 8; [[fallthrough]];
        case 1:
            h ^= static_cast<uint64_t>(tail[0]);
            h *= m;
            break;
        default: break;
    }
    h ^= h >> r;
    h *= m;
    h ^= h >> r;
    return h;
}

void MurmurHash64A(const void* key, size_t length, uint32_t seedLow, uint32_t seedHigh, uint32_t& low, uint32_t& high)
{
    // The cast has to come before the shift, since shifting a 32-bit value by 32 is undefined.
    const uint64_t h = MurmurHash64A(key, length, (static_cast<uint64_t>(seedHigh) << 32) | seedLow);
    low = static_cast<uint32_t>(h);
    high = static_cast<uint32_t>(h >> 32);
}
