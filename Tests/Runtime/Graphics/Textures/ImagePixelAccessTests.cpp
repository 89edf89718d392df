// Per-format pixel reads and writes, addressing and their messages.
#include "Runtime/Graphics/Textures/ImagePixelAccess.h"

#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace ImagePixelAccessTestsDetail
{
// GetImagePixel32 takes no buffer size, so w, h and format must describe the vector correctly. The
// colour comes back by value for use inside an EXPECT.
ColorRGBA32 Read32(const std::vector<uint8_t>& data, int w, int h, int format, int addressing, int x, int y)
{
    ColorRGBA32 c;
    GetImagePixel32(c, data.data(), w, h, format, addressing, x, y);
    return c;
}
// Red goes in the top byte, so expected values read as RRGGBBAA whatever the host's byte order.
// The casts precede the shifts because uint8_t promotes to signed int, where 255 << 24 does not
// fit.
uint32_t Packed(ColorRGBA32 c) { return uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a; }
} // namespace ImagePixelAccessTestsDetail
using namespace ImagePixelAccessTestsDetail;

TEST(ImagePixelAccessTests, AddressingRepeatsOrClamps)
{
    std::vector<uint8_t> row = {10, 20, 30, 40};
    struct Case { int addressing, x; uint8_t alpha; };
    // Addressing 0 wraps and 1 clamps: x = -1 wraps to index 3 (40) but clamps to index 0 (10).
    // For -4 the remainder is 0, so adding the width to it would land on index 4, past the row.
    for (Case c : {Case{0, -1, 40}, Case{0, -4, 10}, Case{0, 5, 20}, Case{1, -1, 10}, Case{1, 9, 40}})
        EXPECT_EQ(Read32(row, 4, 1, kTextureFormatAlpha8, c.addressing, c.x, 0).a, c.alpha) << c.addressing << " " << c.x;
}

TEST(ImagePixelAccessTests, StoredLayoutsReadAsBytes)
{
    struct Case { int format; std::vector<uint8_t> bytes; uint32_t rgba; };
    // Sixteen-bit formats are stored low byte first: {0x21, 0x08} is 0x0821, so each 565 channel
    // holds 1, which widens to 8 from five bits and to 4 from six. 4444 formats repeat each
    // nibble. Formats without alpha read as 255, and Alpha8 has white colour.
    for (const Case& c : std::vector<Case>{{kTextureFormatARGB4444, {0xFF, 0xFF}, 0xFFFFFFFF},
             {kTextureFormatARGB4444, {0x00, 0xF0}, 0x000000FF}, {kTextureFormatRGB565, {0xFF, 0xFF}, 0xFFFFFFFF},
             {kTextureFormatRGB565, {0x21, 0x08}, 0x080408FF}, {kTextureFormatRGBA4444, {0x34, 0x12}, 0x11223344},
             {kTextureFormatARGB32, {1, 2, 3, 4}, 0x02030401}, {kTextureFormatBGRA32, {1, 2, 3, 4}, 0x03020104},
             {kTextureFormatRGB24, {1, 2, 3}, 0x010203FF}, {kTextureFormatAlpha8, {9}, 0xFFFFFF09}})
        EXPECT_EQ(Packed(Read32(c.bytes, 1, 1, c.format, 0, 0, 0)), c.rgba) << c.format;
}

TEST(ImagePixelAccessTests, UnsupportedAndDXTReadsGiveWhite)
{
    LogCapture log;
    std::vector<uint8_t> data(16, 0);
    EXPECT_EQ(Packed(Read32(data, 2, 2, kTextureFormatARGBFloat, 0, 0, 0)), 0xFFFFFFFFu);
    EXPECT_TRUE(log.Contains("Unsupported texture format - needs to be ARGB32, RGBA32, BGRA32, RGB24, Alpha8 or DXT"));
    // DXT has no software decoder: the block buffer's white, never stale
    // memory.
    EXPECT_EQ(Packed(Read32(data, 4, 4, kTextureFormatDXT1, 0, 3, 3)), 0xFFFFFFFFu);
    // Starts at zero, so a 1 in the last entry of the 2x2 rectangle must have been written by the
    // call.
    std::vector<ColorRGBA> colours(4, ColorRGBA(0, 0, 0, 0));
    EXPECT_TRUE(GetImagePixels(data.data(), 4, 4, kTextureFormatDXT5, 1, 1, 2, 2, colours.data()));
    EXPECT_EQ(colours[3].r, 1.0f);
}

TEST(ImagePixelAccessTests, BilinearSampling)
{
    // Row 0 is black and red, row 1 green and blue. Coordinates scale by the size with no
    // half-texel shift: 0.5 * 2 lands on texel 1, pure blue, while 0.25 * 2 = 0.5 is midway
    // between black and red.
    std::vector<uint8_t> rgba = {0, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255};
    ColorRGBA c;
    GetImagePixelBilinear(c, rgba.data(), 2, 2, kTextureFormatRGBA32, 1, 0.5f, 0.5f);
    EXPECT_EQ(c.b, 1.0f);
    EXPECT_EQ(c.r, 0.0f);
    GetImagePixelBilinear(c, rgba.data(), 2, 2, kTextureFormatRGBA32, 1, 0.25f, 0.0f);
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    LogCapture log;
    GetImagePixelBilinear(c, rgba.data(), 2, 2, kTextureFormatRGB565, 1, 0.0f, 0.0f);
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_TRUE(log.Contains("or DXT"));
}

TEST(ImagePixelAccessTests, RectangleBoundsMessages)
{
    std::vector<uint8_t> data(16, 0);
    std::vector<ColorRGBA> colours(64);
    struct Case { int x, y, w, h; const char* text; };
    // The first case ends at column 6 of 4. In the second both x and y are negative, and the
    // message must give y's value, -3, and not x's.
    for (Case c : {Case{-2, 0, 8, 1, "Texture rectangle is out of bounds (-2 + 8 > 4)"},
             Case{-1, -3, 2, 2, "Texture rectangle is out of bounds (-3 < 0)"},
             Case{0, 0, 0, 1, "Width and height must be positive"}})
    {
        LogCapture log;
        EXPECT_FALSE(GetImagePixels(data.data(), 4, 4, kTextureFormatAlpha8, c.x, c.y, c.w, c.h, colours.data()));
        EXPECT_TRUE(log.Contains(c.text)) << log.Text();
        EXPECT_FALSE(log.Contains("(-1 < 0)"));
    }
}

TEST(ImagePixelAccessTests, WritesRoundToTheChannel)
{
    Image image(1, 1, kTextureFormatRGBA32);
    // Values are clamped to 0..1, then rounded: 0.5 * 255 = 127.5 is stored as 128, where
    // truncation would give 127.
    SetImagePixel(image, 0, 0, 0, ColorRGBA(1.2f, -0.1f, 0.5f, 1.0f));
    const uint8_t* p = image.GetImageData();
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 0);
    EXPECT_EQ(p[2], 128);
    Image rgb565(2, 1, kTextureFormatRGB565);
    const ColorRGBA colours[2] = {ColorRGBA(1, 1, 1, 1), ColorRGBA(0, 0.5f, 0, 1)};
    EXPECT_TRUE(SetImagePixels(rgb565.GetImageData(), 2, 1, kTextureFormatRGB565, 0, 0, 2, 1, 2, colours));
    EXPECT_EQ(rgb565.GetImageData()[0] | rgb565.GetImageData()[1] << 8, 0xFFFF);
    // Six-bit green rounds too: 0.5 * 63 = 31.5 becomes 32, and green starts at bit 5.
    EXPECT_EQ(rgb565.GetImageData()[2] | rgb565.GetImageData()[3] << 8, 32 << 5);
}

TEST(ImagePixelAccessTests, SetPixelsChecksInOrder)
{
    std::vector<uint8_t> data(64, 0);
    const ColorRGBA colour(1, 1, 1, 1);
    struct Case { int format, x, y, w, h, count; const char* text; };
    // The first case has a bad format and an empty rectangle, and the format must still be
    // reported. BGRA32 and RGBA4444 can be read but are refused here for writing.
    for (Case c : {Case{kTextureFormatDXT1, 0, 0, 0, 0, 0, "needs to be ARGB32, RGBA32, RGB24 or Alpha8"},
             Case{kTextureFormatRGBA32, 0, 0, 0, 1, 1, "Width and height must be positive"},
             Case{kTextureFormatRGBA32, 0, 0, 2, 1, 1, "Array size must be at least width*height"},
             Case{kTextureFormatRGBA32, -1, 0, 1, 1, 1, "Texture rectangle is out of bounds"},
             Case{kTextureFormatBGRA32, 0, 0, 1, 1, 1, "needs to be ARGB32, RGBA32, RGB24 or Alpha8"},
             Case{kTextureFormatRGBA4444, 0, 0, 1, 1, 1, "needs to be ARGB32, RGBA32, RGB24 or Alpha8"}})
    {
        LogCapture log;
        EXPECT_FALSE(SetImagePixels(data.data(), 4, 4, c.format, c.x, c.y, c.w, c.h, c.count, &colour));
        EXPECT_TRUE(log.Contains(c.text)) << log.Text();
    }
    // The colour is white, so even one pixel written before a refusal would show among the zeros.
    EXPECT_EQ(data, std::vector<uint8_t>(64, 0));
}
