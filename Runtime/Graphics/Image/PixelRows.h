// Private helpers of the row functions: little-endian pixel access, 32-bit
// shifts that give 0 at 32 or more, and the scaling row functions that
// GetPixelFormatConverter hands out (ScaleRows.cpp).
#pragma once

#include "Runtime/Graphics/Image/PixelFormat.h"

#include <cstring>

namespace PixelRows
{
inline uint32_t ShiftLeft(uint32_t value, uint32_t count) { return count >= 32 ? 0 : value << count; }
inline uint32_t ShiftRight(uint32_t value, uint32_t count) { return count >= 32 ? 0 : value >> count; }

// Applies a plan: mask & ((p >> right) << left).
inline uint32_t ApplyPlan(const PixelChannelPlan& plan, uint32_t pixel)
{
    return plan.mask & ShiftLeft(ShiftRight(pixel, plan.right), plan.left);
}

template <int Bytes>
inline uint32_t ReadPixel(const uint8_t* p)
{
    if constexpr (Bytes == 1)
        return p[0];
    else if constexpr (Bytes == 2)
        return uint32_t(p[0]) | uint32_t(p[1]) << 8;
    else if constexpr (Bytes == 3)
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
    else
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

template <int Bytes>
inline void WritePixel(uint8_t* p, uint32_t value)
{
    p[0] = uint8_t(value);
    if constexpr (Bytes > 1)
        p[1] = uint8_t(value >> 8);
    if constexpr (Bytes > 2)
        p[2] = uint8_t(value >> 16);
    if constexpr (Bytes > 3)
        p[3] = uint8_t(value >> 24);
}

// Run-time byte count versions for the operations that loop over whole
// images (clear, pixel access).
uint32_t ReadPixelBytes(const uint8_t* p, int bytes);
void WritePixelBytes(uint8_t* p, int bytes, uint32_t value);

// Bit length of a mask: top bit index + 1, 0 for 0.
inline int MaskBitLength(uint32_t mask) { return mask == 0 ? 0 : 32 - __builtin_clz(mask); }

// Scaling row functions; null for byte counts or indices without one.
ConvertRowFunc GetNearestCopier(int bytesPerPixel);
ConvertRowFunc GetDedicatedBilinearScaler(int knownIndex);
ConvertRowFunc GetGenericBilinearScaler(int bytesPerPixel, bool singleChannelSource);
} // namespace PixelRows
