// The published MurmurHash2A and MurmurHash64A hashes.
#pragma once

#include <cstddef>
#include <cstdint>

// MurmurHash2A (little-endian blocks) of length bytes.
uint32_t MurmurHash2A(const void* key, size_t length, uint32_t seed);
// MurmurHash64A with the 64-bit seed (seedHigh << 32 | seedLow); the result
// in two 32-bit halves.
void MurmurHash64A(const void* key, size_t length, uint32_t seedLow, uint32_t seedHigh, uint32_t& low, uint32_t& high);
uint64_t MurmurHash64A(const void* key, size_t length, uint64_t seed);
