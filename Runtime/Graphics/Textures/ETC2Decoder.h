// Software decoding of the ETC2 colour formats (with punch-through alpha and
// with an EAC alpha block) into RGBA32 pixels, for devices that cannot
// sample them and for pixel reads. Reached through
// DecompressNativeTextureFormat (PVRTCDecoder.h).
#pragma once

#include <cstddef>
#include <cstdint>

// Each decodes the blocks of a width × height level held in sourceSize
// bytes and writes the part of each block that lies inside the destination
// (destinationWidth × destinationHeight RGBA32 pixels, rows 4 ×
// destinationWidth bytes apart). Blocks the source is too short for are
// neither decoded nor written.
void DecompressETC2RGB(uint8_t* destination, const uint8_t* source, size_t sourceSize, int width, int height,
    int destinationWidth, int destinationHeight);
void DecompressETC2RGBPunchthroughAlpha(uint8_t* destination, const uint8_t* source, size_t sourceSize, int width,
    int height, int destinationWidth, int destinationHeight);
void DecompressETC2RGBA(uint8_t* destination, const uint8_t* source, size_t sourceSize, int width, int height,
    int destinationWidth, int destinationHeight);

// One 64-bit colour block (as two halves of its big-endian value) into 16
// RGB triples, pixel (x, y) at 4y + x; with alpha given, 16 alpha bytes
// (0 for punch-through transparent pixels, else 255).
void DecodeETC2ColorBlock(uint32_t low, uint32_t high, uint8_t rgb[48], uint8_t* alpha, bool punchthrough);
// One 64-bit EAC alpha block into 16 alpha bytes, pixel (x, y) at 4y + x.
void DecodeEACAlphaBlock(uint64_t block, uint8_t alpha[16]);
