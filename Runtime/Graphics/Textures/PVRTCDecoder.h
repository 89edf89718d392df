// DecompressNativeTextureFormat: compressed texture data into RGBA32 pixels
// on the CPU, for scaling compressed textures, reading their pixels and
// devices that lack a format. PVRTC 2 and 4 bits per pixel are decoded
// here, the ETC2 family by ETC2Decoder.h; every other format is refused.
#pragma once

#include <cstddef>
#include <cstdint>

// Decodes one level of width × height pixels held in sourceSize bytes into
// destination (destinationWidth pixels per row, 4 bytes each). PVRTC needs
// power-of-two sizes, a source of every block and a destination of at
// least width × height; it answers false, writing nothing, otherwise.
// ETC2 writes the part inside the destination. False for formats without a
// software decoder.
bool DecompressNativeTextureFormat(int format, int width, int height, const uint8_t* source, size_t sourceSize,
    int destinationWidth, int destinationHeight, uint8_t* destination);
// The same; the level number plays no part.
bool DecompressNativeTextureFormatWithMipLevel(int format, int width, int height, int mipLevel, const uint8_t* source,
    size_t sourceSize, int destinationWidth, int destinationHeight, uint8_t* destination);

// Bytes a PVRTC level of the given size needs (its full block grid).
size_t PVRTCSourceSize(int width, int height, bool twoBitsPerPixel);
