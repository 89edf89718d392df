// What the texture upload needs to know about the engine's texture formats:
// the byte size of a mip level, the bytes of an uncompressed pixel, the blit
// between two uncompressed formats and the software decoding of compressed
// formats the GPU cannot sample. DXT1/3/5 and ETC1 decode here; the texture
// subsystem registers decoders for the other compressed families.
#pragma once

#include "Runtime/Graphics/Textures/TextureFormat.h"

#include <cstddef>
#include <cstdint>

enum
{
    kTexFormatAlpha8 = 1,
    kTexFormatARGB4444 = 2,
    kTexFormatRGB24 = 3,
    kTexFormatRGBA32 = 4,
    kTexFormatARGB32 = 5,
    kTexFormatARGBFloat = 6,
    kTexFormatRGB565 = 7,
    kTexFormatBGR24 = 8,
    kTexFormatAlpha16 = 9,
    kTexFormatRGBA4444 = 13,
};

// Bytes of one mip level of `width` x `height` pixels as GL takes it: block
// formats round up to whole blocks (ETC too, where the stored level of a
// side that is no multiple of 4 is shorter: uploads take the stored size
// from the data and copy such a level into zeroed whole blocks),
// PVRTC to its minimum sizes; 0 for unknown formats. The format classes and
// the stored level sizes are the texture formats' own (TextureFormat.h).
size_t GLTextureLevelSize(int width, int height, int format);

// Converts `width` x `height` pixels between two uncompressed formats (rows
// tightly packed at the given strides in bytes). False, with nothing written,
// when either format cannot be converted.
bool BlitTextureFormat(const uint8_t* src, int srcFormat, size_t srcStride, uint8_t* dst, int dstFormat, size_t dstStride,
    int width, int height);

// Decodes one level of a compressed format into RGBA 8-bit pixels: DXT1/3/5
// and ETC1 here, other families through the registered decoder. `src` holds
// `srcSize` bytes; a level whose blocks do not all fit in them is refused.
// `out` holds `outWidth` x `outHeight` pixels, both at least the level's size
// rounded up to a multiple of 4; the level's pixels land in its top-left
// corner. False when no decoder knows the format or the sizes are wrong.
bool DecodeCompressedTextureLevel(int format, int width, int height, const uint8_t* src, size_t srcSize, int outWidth,
    int outHeight, uint8_t* out);

// A decoder for a family the built-in ones do not cover, with the same
// contract as DecodeCompressedTextureLevel (it must not read past `srcSize`
// bytes); answers false for formats it does not know. The texture subsystem
// registers its software decoders at start-up. Null removes it; the
// previous decoder is returned.
using CompressedTextureDecoder = bool (*)(int format, int width, int height, const uint8_t* src, size_t srcSize,
    int outWidth, int outHeight, uint8_t* out);
CompressedTextureDecoder SetCompressedTextureDecoder(CompressedTextureDecoder decoder);
