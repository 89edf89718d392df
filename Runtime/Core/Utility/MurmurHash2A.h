// MurmurHash2A, 32-bit: the script cache's method hashes and the renderers'
// property-block hashes.
#pragma once

#include <cstddef>
#include <cstdint>

// MurmurHash2A (little-endian blocks) of length bytes.
uint32_t MurmurHash2A(const void* key, size_t length, uint32_t seed);
