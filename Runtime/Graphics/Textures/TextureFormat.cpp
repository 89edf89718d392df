// Texture-format classes, sizes and pixel descriptors.
#include "Runtime/Graphics/Textures/TextureFormat.h"

#include <algorithm>
#include <cstring>

// Answers, by format number, which class a texture format belongs to, how many bytes a mip level
// or chain takes, and which channel masks its pixels use. Chain sizes add up TextureLevelSize,
// which counts blocks, clamped bits per pixel or ASTC blocks depending on the format and falls
// back on bytes per pixel for the uncompressed ones. Nothing here keeps state, so the functions
// can be called in any order. The two re-packers at the end move compressed blocks whole, without
// decoding them, into memory the caller has already sized.
bool IsValidTextureFormat(int f)
{
    return (f >= 1 && f <= 14) || (f >= 30 && f <= 36) || (f >= 38 && f <= 59);
}

bool IsCompressedTextureFormat(int f)
{
    // These are the ranges of IsValidTextureFormat without 1 to 9, 13 and 14, so a new format
    // number has to be entered in both tests.
    return (f >= 10 && f <= 12) || (f >= 30 && f <= 36) || (f >= 38 && f <= 59);
}

bool IsImageCapableTextureFormat(int f)
{
    // Alpha16 (9) is left out although it is uncompressed; 13 and 14 stand apart because the DXT
    // formats take 10 to 12.
    return (f >= 1 && f <= 8) || f == 13 || f == 14;
}

bool IsPVRTCTextureFormat(int f)
{
    return f >= kTextureFormatPVRTC_RGB2 && f <= kTextureFormatPVRTC_RGBA4;
}

bool IsETCFamilyTextureFormat(int f)
{
    return f == kTextureFormatETC_RGB4 || (f >= kTextureFormatEAC_R && f <= kTextureFormatETC2_RGBA8);
}

int TextureFormatBytesPerPixel(int f)
{
    switch (f)
    {
    case kTextureFormatAlpha8: return 1;
    case kTextureFormatARGB4444: return 2;
    case kTextureFormatRGB24: return 3;
    case kTextureFormatRGBA32: return 4;
    case kTextureFormatARGB32: return 4;
    case kTextureFormatARGBFloat: return 16;
    case kTextureFormatRGB565: return 2;
    case kTextureFormatBGR24: return 3;
    case kTextureFormatAlpha16: return 2;
    case kTextureFormatRGBA4444: return 2;
    case kTextureFormatBGRA32: return 4;
    default: return 0;
    }
}

int TextureFormatRowBytes(int width, int format)
{
    // Rows are packed without alignment padding: 5 pixels of RGB24 take 15 bytes. A compressed
    // format gives 0.
    return width * TextureFormatBytesPerPixel(format);
}

int TextureFormatBlockSize(int f)
{
    return ((f >= 10 && f <= 12) || (f >= 34 && f <= 36) || (f >= 41 && f <= 47)) ? 4 : 1;
}

int TextureFormatMinimumMipSize(int f)
{
    // A PVRTC level holds at least two blocks each way. Blocks are 8 pixels wide at 2 bits and 4
    // at 4 bits, hence 16 and 8, the same widths TextureLevelSize clamps to.
    if (f == kTextureFormatPVRTC_RGB2 || f == kTextureFormatPVRTC_RGBA2)
        return 16;
    if (f == kTextureFormatPVRTC_RGB4 || f == kTextureFormatPVRTC_RGBA4)
        return 8;
    return TextureFormatBlockSize(f);
}

int ASTCBlockEdge(int f)
{
    static const int kEdges[6] = {4, 5, 6, 8, 10, 12};
    // The RGB and RGBA runs list the same six sizes in the same order, so the remainder picks the
    // edge: 53 gives index 5, edge 12, and 54 wraps to index 0, edge 4.
    if (f >= kTextureFormatASTC_RGB_4x4 && f <= kTextureFormatASTC_RGBA_12x12)
        return kEdges[(f - kTextureFormatASTC_RGB_4x4) % 6];
    return 0;
}

int MipLevelCount(int width, int height, int depth)
{
    uint32_t largest = std::max({uint32_t(width), uint32_t(height), uint32_t(depth)});
    // __builtin_clz is undefined for 0, hence the test. A largest side of 256 has 23 leading zeros
    // and so 9 levels; 300 also gives 9.
    return largest == 0 ? 0 : 32 - __builtin_clz(largest);
}

size_t TextureLevelSize(int width, int height, int format)
{
    // Negative sides become 0 before the cast, which would otherwise turn them into huge unsigned
    // values.
    const size_t w = size_t(std::max(width, 0)), h = size_t(std::max(height, 0));
    // Partial blocks count as whole ones: 5 by 5 pixels need 2 by 2 blocks, 32 bytes in DXT1.
    const size_t blocks = ((w + 3) >> 2) * ((h + 3) >> 2);
    switch (format)
    {
    case kTextureFormatDXT1:
    case kTextureFormatATC_RGB4:
        return blocks * 8;
    case kTextureFormatDXT3:
    case kTextureFormatDXT5:
    case kTextureFormatATC_RGBA8:
        return blocks * 16;
    case kTextureFormatPVRTC_RGB4:
    case kTextureFormatPVRTC_RGBA4:
        // Small levels still occupy the minimum area: a 4 by 4 level is counted as 8 by 8 and
        // takes 32 bytes.
        return (std::max<size_t>(w, 8) * 4 * std::max<size_t>(h, 8) + 7) / 8;
    case kTextureFormatPVRTC_RGB2:
    case kTextureFormatPVRTC_RGBA2:
        return (std::max<size_t>(w, 16) * 2 * std::max<size_t>(h, 8) + 7) / 8;
    case kTextureFormatETC_RGB4:
    case kTextureFormatEAC_R:
    case kTextureFormatEAC_R_SIGNED:
    case kTextureFormatETC2_RGB:
    case kTextureFormatETC2_RGBA1:
        // Adding 7 rounds the bits up to whole bytes: 5 by 5 pixels at 4 bits are 100 bits, so 13
        // bytes.
        return (std::max<size_t>(w, 4) * 4 * std::max<size_t>(h, 4) + 7) / 8;
    case kTextureFormatEAC_RG:
    case kTextureFormatEAC_RG_SIGNED:
    case kTextureFormatETC2_RGBA8:
        return (std::max<size_t>(w, 4) * 8 * std::max<size_t>(h, 4) + 7) / 8;
    default:
        break;
    }
    if (format >= kTextureFormatReservedFirst && format <= kTextureFormatReservedLast)
        return 0;
    // An ASTC block takes 16 bytes whatever its edge: 100 by 100 pixels at edge 12 make 9 by 9
    // blocks, 1296 bytes.
    if (int edge = ASTCBlockEdge(format))
        return ((w + edge - 1) / edge) * ((h + edge - 1) / edge) * 16;
    return h * w * size_t(TextureFormatBytesPerPixel(format));
}

size_t TextureLevelsSize(int width, int height, int format, int levels)
{
    if (width == 0 || height == 0 || levels <= 0)
        return 0;
    size_t total = 0;
    for (int i = 0; i < levels; ++i)
    {
        // Shifting a 32-bit int by 32 or more is undefined, so the shift stops at 31.
        int s = std::min(i, 31);
        // Each side stops at 1 on its own: 8 by 2 in RGBA32 goes on to 4 by 1, 2 by 1 and 1 by 1,
        // which is 64 + 16 + 8 + 4 = 92 bytes.
        total += TextureLevelSize(std::max(width >> s, 1), std::max(height >> s, 1), format);
    }
    return total;
}

size_t TextureFullChainSize(int width, int height, int format)
{
    return TextureLevelsSize(width, height, format, MipLevelCount(width, height, 1));
}

PixelFormatDesc GetPixelFormatForTextureFormat(int f)
{
    switch (f)
    {
    case kTextureFormatAlpha8:
    {
        PixelFormatDesc alpha;
        alpha.flags = 0x88000008u;
        alpha.alphaMask = 0xFF;
        // This descriptor is filled in without MakePixelFormat, so width and top bit must come
        // from the same mask as alphaMask.
        ChannelMaskShape shape = ChannelMaskWidthAndTop(0xFF);
        alpha.widths[kPixelChannelAlpha] = shape.width;
        alpha.topBits[kPixelChannelAlpha] = shape.topBit;
        return alpha;
    }
    case kTextureFormatARGB4444: return MakePixelFormat(16, 0x0F00, 0x00F0, 0x000F, 0xF000, kPixelFlagInteger);
    case kTextureFormatRGB24: return MakePixelFormat(24, 0x0000FF, 0x00FF00, 0xFF0000, 0, kPixelFlagInteger);
    case kTextureFormatRGBA32:
        return MakePixelFormat(32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000, kPixelFlagInteger);
    case kTextureFormatARGB32:
        // Masks apply to the pixel read as a little-endian word, so the first byte in memory,
        // alpha here, is the lowest.
        return MakePixelFormat(32, 0x0000FF00, 0x00FF0000, 0xFF000000, 0x000000FF, kPixelFlagInteger);
    case kTextureFormatARGBFloat: return MakePixelFormat(128, 2, 4, 8, 1, kPixelFlagFloat);
    case kTextureFormatRGB565: return MakePixelFormat(16, 0xF800, 0x07E0, 0x001F, 0, kPixelFlagInteger);
    case kTextureFormatBGR24: return MakePixelFormat(24, 0xFF0000, 0x00FF00, 0x0000FF, 0, kPixelFlagInteger);
    case kTextureFormatRGBA4444: return MakePixelFormat(16, 0xF000, 0x0F00, 0x00F0, 0x000F, kPixelFlagInteger);
    case kTextureFormatBGRA32:
        return MakePixelFormat(32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000, kPixelFlagInteger);
    default: return PixelFormatDesc();
    }
}

static bool IsEightByteBlockFormat(int f)
{
    // At 4 bits a pixel, 16 pixels fill 8 bytes. PadCompressedBlocks takes any other format as 16
    // bytes a block.
    return f == kTextureFormatDXT1 || f == kTextureFormatETC_RGB4 || f == kTextureFormatATC_RGB4
        || f == kTextureFormatEAC_R || f == kTextureFormatEAC_R_SIGNED || f == kTextureFormatETC2_RGB
        || f == kTextureFormatETC2_RGBA1;
}

void PadCompressedBlocks(int format, const uint8_t* source, int sourceWidth, int sourceHeight, uint8_t* destination,
    int destinationWidth, int destinationHeight, int clearRest)
{
    // An empty source leaves the destination untouched, even with clearRest 1.
    if (sourceHeight <= 0)
        return;
    const size_t k = IsEightByteBlockFormat(format) ? 8 : 16;
    const size_t sourceRow = k * size_t((sourceWidth + 3) / 4);
    const size_t destinationRow = k * size_t((destinationWidth + 3) / 4);
    const int sourceRows = (sourceHeight + 3) / 4;
    const int destinationRows = (destinationHeight + 3) / 4;
    for (int r = 0; r < sourceRows; ++r)
    {
        uint8_t* row = destination + size_t(r) * destinationRow;
        // The copy is not checked against the destination, which must have at least as many block
        // columns and rows as the source. DXT1 going from width 10 to 16 copies 24 bytes into each
        // 32-byte row.
        std::memcpy(row, source + size_t(r) * sourceRow, sourceRow);
        if (clearRest == 1 && destinationRow > sourceRow)
            std::memset(row + sourceRow, 0, destinationRow - sourceRow);
    }
    if (clearRest == 1 && destinationRows > sourceRows)
        std::memset(destination + size_t(sourceRows) * destinationRow, 0,
            size_t(destinationRows - sourceRows) * destinationRow);
}

void ConvertDXT1BlocksToDXT5(const uint8_t* source, int width, int height, uint8_t* destination, int destinationWidth)
{
    const int blocksX = (width + 3) / 4, blocksY = (height + 3) / 4;
    const size_t destinationBlocks = size_t((destinationWidth + 3) / 4);
    for (int by = 0; by < blocksY; ++by)
    {
        for (int bx = 0; bx < blocksX; ++bx)
        {
            // The source is stepped by its own block count and the destination by its wider one,
            // so the result can be a corner of a larger image.
            uint8_t* out = destination + (size_t(by) * destinationBlocks + size_t(bx)) * 16;
            // The first 8 bytes of a DXT5 block are its alpha. All ones means both end points are
            // 255 and each index is 7, which decodes to 255.
            std::memset(out, 0xFF, 8);
            std::memcpy(out + 8, source + (size_t(by) * size_t(blocksX) + size_t(bx)) * 8, 8);
        }
    }
}
