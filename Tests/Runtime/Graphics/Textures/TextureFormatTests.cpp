// Texture-format sizes, classes, descriptors and block re-packing.
#include "Runtime/Graphics/Textures/TextureFormat.h"

#include <gtest/gtest.h>

#include <vector>

TEST(TextureFormatTests, LevelSizes)
{
    struct Case { int w, h, format; size_t bytes; };
    // Block formats round up to whole blocks: 6 x 6 in 4 x 4 ASTC is 2 x 2 blocks of 16 bytes, 64.
    // PVRTC has a smallest level, so even 1 x 1 takes 32 bytes. RGB24 rows are not padded: 17 * 3
    // * 3 = 153. A size of 0 is the answer for a format without one.
    for (Case c : {Case{1, 1, kTextureFormatDXT1, 8}, Case{1, 1, kTextureFormatPVRTC_RGBA4, 32},
             Case{1, 1, kTextureFormatPVRTC_RGB2, 32}, Case{1, 1, kTextureFormatETC2_RGBA8, 16},
             Case{6, 6, kTextureFormatASTC_RGB_4x4, 64}, Case{6, 6, 49, 64}, Case{12, 12, kTextureFormatASTC_RGBA_12x12, 16},
             Case{13, 13, kTextureFormatASTC_RGBA_12x12, 64}, Case{17, 3, kTextureFormatRGB24, 153},
             // ETC counts bits per pixel: a 5 × 5 level is 13 bytes against
             // 32 bytes of blocks.
             Case{5, 5, kTextureFormatETC_RGB4, 13}, Case{5, 5, kTextureFormatDXT1, 32},
             Case{64, 64, 15, 0}, Case{64, 64, 37, 0}, Case{64, 64, 60, 0}, Case{64, 64, 39, 0}})
        EXPECT_EQ(TextureLevelSize(c.w, c.h, c.format), c.bytes) << c.w << "x" << c.h << " format " << c.format;
}

TEST(TextureFormatTests, ChainSizesAndLevelCounts)
{
    // Four levels: 256 + 64 + 16 + 4 = 340.
    EXPECT_EQ(TextureFullChainSize(8, 8, kTextureFormatRGBA32), 340u);
    // The levels below 4 x 4 still take a whole block: 32768 + 8192 + 2048 + 512 + 128 + 32 + 8 +
    // 8 + 8 = 43704.
    EXPECT_EQ(TextureLevelsSize(256, 256, kTextureFormatDXT1, 9), 43704u);
    // The smallest PVRTC level is 32 bytes, reached at 8 x 8 and repeated: 2048 + 512 + 128 + 4 *
    // 32 = 2816.
    EXPECT_EQ(TextureLevelsSize(64, 64, kTextureFormatPVRTC_RGBA4, 7), 2816u);
    // A zero side or a zero level count gives size 0, not a minimum block.
    EXPECT_EQ(TextureLevelsSize(0, 64, kTextureFormatRGBA32, 7), 0u);
    EXPECT_EQ(TextureLevelsSize(64, 64, kTextureFormatRGBA32, 0), 0u);
    // Levels beyond 31 halvings stay 1 × 1.
    EXPECT_EQ(TextureLevelsSize(1, 1, kTextureFormatAlpha8, 40), 40u);
    EXPECT_EQ(MipLevelCount(256, 64, 1), 9);
    // The larger side decides and halves round down: 300, 150, 75, 37, 18, 9, 4, 2, 1 are nine
    // levels.
    EXPECT_EQ(MipLevelCount(300, 10, 1), 9);
    EXPECT_EQ(MipLevelCount(1, 1, 1), 1);
    EXPECT_EQ(MipLevelCount(0, 0, 0), 0);
}

TEST(TextureFormatTests, FormatClasses)
{
    for (int f : {15, 29, 37, 60, 0, -1})
        EXPECT_FALSE(IsValidTextureFormat(f)) << f;
    // Being valid does not imply a size: 39 passes here, yet its level size above is 0.
    for (int f = 38; f <= 40; ++f)
    {
        EXPECT_TRUE(IsValidTextureFormat(f));
        EXPECT_TRUE(IsCompressedTextureFormat(f));
    }
    EXPECT_TRUE(IsImageCapableTextureFormat(kTextureFormatARGBFloat));
    EXPECT_FALSE(IsImageCapableTextureFormat(kTextureFormatAlpha16));
    EXPECT_EQ(TextureFormatBytesPerPixel(kTextureFormatBGRA32), 4);
    // Zero marks a block format, even for DXT5, whose 16-byte block comes to one byte a texel.
    // Callers must not multiply by it to get a size.
    EXPECT_EQ(TextureFormatBytesPerPixel(kTextureFormatDXT5), 0);
    EXPECT_EQ(TextureFormatBlockSize(kTextureFormatETC2_RGBA8), 4);
    EXPECT_EQ(TextureFormatBlockSize(kTextureFormatPVRTC_RGB4), 1);
    EXPECT_EQ(TextureFormatMinimumMipSize(kTextureFormatPVRTC_RGB2), 16);
}

TEST(TextureFormatTests, DescriptorsMatchKnownPixelFormatsWhereTheLayoutsAgree)
{
    // Texture format names give memory order, pixel formats the integer.
    EXPECT_EQ(FindKnownPixelFormat(GetPixelFormatForTextureFormat(kTextureFormatBGR24)), kPixelFormatRGB888);
    EXPECT_EQ(FindKnownPixelFormat(GetPixelFormatForTextureFormat(kTextureFormatBGRA32)), kPixelFormatARGB8888);
    EXPECT_EQ(FindKnownPixelFormat(GetPixelFormatForTextureFormat(kTextureFormatRGB565)), kPixelFormatRGB565);
    EXPECT_EQ(FindKnownPixelFormat(GetPixelFormatForTextureFormat(kTextureFormatARGB4444)), kPixelFormatARGB4444);
    EXPECT_EQ(FindKnownPixelFormat(GetPixelFormatForTextureFormat(kTextureFormatRGB24)), -1);
    PixelFormatDesc alpha = GetPixelFormatForTextureFormat(kTextureFormatAlpha8);
    EXPECT_EQ(alpha.flags, 0x88000008u);
    EXPECT_EQ(alpha.widths[kPixelChannelAlpha], 8);
    // Eight bits with the top one at 7, so alpha fills bits 0 to 7 of the one-byte pixel.
    EXPECT_EQ(alpha.topBits[kPixelChannelAlpha], 7);
    // A compressed format has no per-pixel layout, so its descriptor carries no flags.
    EXPECT_EQ(GetPixelFormatForTextureFormat(kTextureFormatDXT1).flags, 0u);
    EXPECT_FALSE(GetPixelFormatForTextureFormat(kTextureFormatARGBFloat).IsInteger());
}

TEST(TextureFormatTests, PadCompressedBlocksCopiesRowsAndClearsTheRest)
{
    // One 8-byte block row of two blocks into a 3 × 2 block image.
    std::vector<uint8_t> source(16);
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = uint8_t(i + 1);
    // The 0xEE filler is neither 0 nor a source value, so bytes cleared, copied and left alone can
    // be told apart.
    std::vector<uint8_t> cleared(48, 0xEE), kept(48, 0xEE);
    // 8 x 4 pixels are two blocks and 12 x 8 are three by two, 48 bytes. The last argument chooses
    // whether the rest is cleared, 1, or kept, 0.
    PadCompressedBlocks(kTextureFormatDXT1, source.data(), 8, 4, cleared.data(), 12, 8, 1);
    PadCompressedBlocks(kTextureFormatDXT1, source.data(), 8, 4, kept.data(), 12, 8, 0);
    for (size_t i = 0; i < 48; ++i)
    {
        // The first destination row is 24 bytes: 16 copied and 8 of padding. Bytes 24 to 47 are
        // the second row, which has no source.
        uint8_t copied = i < 16 ? uint8_t(i + 1) : 0;
        EXPECT_EQ(cleared[i], copied) << i;
        EXPECT_EQ(kept[i], i < 16 ? copied : 0xEE) << i;
    }
}

TEST(TextureFormatTests, DXT1BlocksBecomeOpaqueDXT5Blocks)
{
    std::vector<uint8_t> source = {1, 2, 3, 4, 5, 6, 7, 8};
    // Room for two 16-byte blocks, though the source has only one.
    std::vector<uint8_t> out(32, 0);
    ConvertDXT1BlocksToDXT5(source.data(), 4, 4, out.data(), 8);
    // A DXT5 block is eight bytes of alpha followed by a colour block like that of DXT1. With
    // every alpha byte 0xFF each texel decodes to 255, and the colour bytes are copied as they
    // are.
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 16),
        (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8}));
    // The block beyond the source stays as it was; filling the rest of the destination is left to
    // the caller.
    EXPECT_EQ(out[16], 0);
}
