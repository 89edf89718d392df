/*
 * Computes a 32-bit hash of a byte range by mixing in four-byte blocks, then the leftover bytes,
 * then the length, and finally scrambling the bits.
 */
#include "Runtime/Core/Utility/MurmurHash2A.h"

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
    // An empty tail is mixed in as well: the 0 leaves the xor without effect, but h is still
    // multiplied by m, which hashes of lengths divisible by 4 depend on.
    mix(h, tail);
    mix(h, totalLength);
    h ^= h >> 13;
    h *= m;
    h ^= h >> 15;
    return h;
}
