// TextureFormat: the one numbering of pixel formats, stored in asset files,
// passed by scripts and looked up in the device's upload tables. This file
// gives each format its layout class, byte sizes of mip levels and chains,
// its PixelFormatDesc (uncompressed formats) and two block re-packers.
#pragma once

#include "Runtime/Graphics/Image/PixelFormat.h"

#include <cstddef>
#include <cstdint>

enum TextureFormat
{
    kTextureFormatAlpha8 = 1,
    kTextureFormatARGB4444 = 2,
    kTextureFormatRGB24 = 3,
    kTextureFormatRGBA32 = 4,
    kTextureFormatARGB32 = 5,
    kTextureFormatARGBFloat = 6,
    kTextureFormatRGB565 = 7,
    kTextureFormatBGR24 = 8,
    kTextureFormatAlpha16 = 9,
    kTextureFormatDXT1 = 10,
    kTextureFormatDXT3 = 11,
    kTextureFormatDXT5 = 12,
    kTextureFormatRGBA4444 = 13,
    kTextureFormatBGRA32 = 14,
    kTextureFormatPVRTC_RGB2 = 30,
    kTextureFormatPVRTC_RGBA2 = 31,
    kTextureFormatPVRTC_RGB4 = 32,
    kTextureFormatPVRTC_RGBA4 = 33,
    kTextureFormatETC_RGB4 = 34,
    kTextureFormatATC_RGB4 = 35,
    kTextureFormatATC_RGBA8 = 36,
    // 38 to 40: valid and compressed, but with no storage on this platform.
    kTextureFormatReservedFirst = 38,
    kTextureFormatReservedLast = 40,
    kTextureFormatEAC_R = 41,
    kTextureFormatEAC_R_SIGNED = 42,
    kTextureFormatEAC_RG = 43,
    kTextureFormatEAC_RG_SIGNED = 44,
    kTextureFormatETC2_RGB = 45,
    kTextureFormatETC2_RGBA1 = 46,
    kTextureFormatETC2_RGBA8 = 47,
    kTextureFormatASTC_RGB_4x4 = 48,
    kTextureFormatASTC_RGB_12x12 = 53,
    kTextureFormatASTC_RGBA_4x4 = 54,
    kTextureFormatASTC_RGBA_12x12 = 59,
};

bool IsValidTextureFormat(int format);
bool IsCompressedTextureFormat(int format);
// Formats an Image or ImageReference holds data for: 1-8, 13, 14.
bool IsImageCapableTextureFormat(int format);
bool IsPVRTCTextureFormat(int format);
bool IsETCFamilyTextureFormat(int format);

// 0 for compressed and invalid formats.
int TextureFormatBytesPerPixel(int format);
int TextureFormatRowBytes(int width, int format);
// 4 for the 4×4 block formats, 1 otherwise (PVRTC and ASTC included).
int TextureFormatBlockSize(int format);
int TextureFormatMinimumMipSize(int format);
// Edge of an ASTC block (4, 5, 6, 8, 10, 12), 0 for other formats.
int ASTCBlockEdge(int format);

// 1 + the highest set bit of the largest side; 0 when all are 0.
int MipLevelCount(int width, int height, int depth);
// Bytes of one level. The ETC and EAC sizes count bits per pixel, not
// blocks, so a level whose sides are not multiples of 4 is stored shorter
// than its blocks; decoders are given the level size and decode only the
// blocks present.
size_t TextureLevelSize(int width, int height, int format);
size_t TextureLevelsSize(int width, int height, int format, int levels);
size_t TextureFullChainSize(int width, int height, int format);

// The blitter's descriptor of an uncompressed format; all zero otherwise.
PixelFormatDesc GetPixelFormatForTextureFormat(int format);

// Copies a compressed level's block rows into a wider and taller block
// image; with clearRest 1 zeroes the padding.
void PadCompressedBlocks(int format, const uint8_t* source, int sourceWidth, int sourceHeight, uint8_t* destination,
    int destinationWidth, int destinationHeight, int clearRest);
// Re-encodes DXT1 blocks as opaque DXT5 blocks.
void ConvertDXT1BlocksToDXT5(const uint8_t* source, int width, int height, uint8_t* destination, int destinationWidth);
