// The blitter's step rules, clipping, clearing and flipping on small images.
#include "Runtime/Graphics/Image/PixelImage.h"

#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PixelImageTestsDetail
{
// Runs the blit, clear, flip and rectangle functions on small images held in vectors and compares
// whole buffers afterwards. ImageView wraps a vector without copying it, so an operation on the
// view changes the vector, which must neither be resized nor destroyed while the view is in use.
// Destinations are often preset to 0xEE, which shows both pixels that were missed and bytes that
// should have stayed untouched. Refused operations are recognised by an unchanged destination and,
// for float formats, by the logged message.
PixelFormatDesc Gray8() { return GetKnownPixelFormat(kPixelFormatGray8); }
PixelFormatDesc Argb8888() { return GetKnownPixelFormat(kPixelFormatARGB8888); }
PixelFormatDesc FloatRgba() { return MakePixelFormat(128, 0, 0, 0, 0, kPixelFlagFloat); }

// A rowBytes of 0 means tightly packed rows; a larger value than the pixels need leaves padding at
// the end of each row.
PixelImage ImageView(std::vector<uint8_t>& bytes, int w, int h, const PixelFormatDesc& f, int rowBytes = 0)
{
    return PixelImage(w, h, rowBytes ? rowBytes : w * f.BytesPerPixel(), f, bytes.data());
}
} // namespace PixelImageTestsDetail
using namespace PixelImageTestsDetail;

TEST(PixelImageTests, StepRulesPickTheDocumentedColumns)
{
    struct Case { std::vector<uint8_t> source; int to; int mode; std::vector<uint8_t> expected; };
    // The bilinear shrink of 4 into 2 averages 0 with 100 and 200 with 250, giving 50 and 225. At
    // start 2.0 the fraction is zero, so the 5 into 1 case mixes in no neighbour.
    const std::vector<Case> cases = {
        // Bilinear shrink samples at 0.5 and 2.5.
        {{0, 100, 200, 250}, 2, kBlitBilinear, {50, 225}},
        // Bilinear enlarge maps the ends exactly: 0, 0.5, 1.0.
        {{0, 200}, 3, kBlitBilinear, {0, 100, 200}},
        // Nearest 2 into 3: columns 0, 0, 1.
        {{7, 9}, 3, kBlitNearest, {7, 7, 9}},
        // 5 into 1 bilinear: start 2.0, column 2 alone.
        {{1, 2, 3, 4, 5}, 1, kBlitBilinear, {3}},
        // Equal sizes in a scaling mode: a plain copy.
        {{4, 5, 6}, 3, kBlitBilinear, {4, 5, 6}},
    };
    for (const Case& c : cases)
    {
        std::vector<uint8_t> source = c.source, out(size_t(c.to), 0xEE);
        BlitPixelImage(ImageView(out, c.to, 1, Gray8()), ImageView(source, int(source.size()), 1, Gray8()), c.mode);
        EXPECT_EQ(out, c.expected);
    }
}

TEST(PixelImageTests, EnlargingOnePixelRepeatsIt)
{
    std::vector<uint8_t> source = {0x11, 0x22, 0x33, 0x44}, out(4 * 4 * 4);
    // A 1 × 1 source has no second column or row to blend with, so each output pixel must repeat
    // the same four bytes.
    BlitPixelImage(ImageView(out, 4, 4, Argb8888()), ImageView(source, 1, 1, Argb8888()), kBlitBilinear);
    for (size_t i = 0; i < out.size(); ++i)
        EXPECT_EQ(out[i], source[i % 4]);
}

TEST(PixelImageTests, BilinearRowsUseTheRowBelowExceptAtTheBottom)
{
    // 1 × 2 into 1 × 3: rows at 0, 0.5 and 1.0.
    std::vector<uint8_t> source = {0, 200}, out(3);
    // The middle row mixes both source rows into 100. The last one sits exactly on the bottom row,
    // which has no row below it.
    BlitPixelImage(ImageView(out, 1, 3, Gray8()), ImageView(source, 1, 2, Gray8()), kBlitBilinear);
    EXPECT_EQ(out, (std::vector<uint8_t>{0, 100, 200}));
}

TEST(PixelImageTests, ConvertingBlitScalesWithNearestEvenInBilinearMode)
{
    std::vector<uint8_t> source = {0, 200}, out(3 * 4);
    // A bilinear result would have 100 in the middle pixel; nearest repeats column 0. The fourth
    // byte of each pixel is alpha, 255 because gray has none.
    BlitPixelImage(ImageView(out, 3, 1, Argb8888()), ImageView(source, 2, 1, Gray8()), kBlitBilinear);
    EXPECT_EQ(out, (std::vector<uint8_t>{0, 0, 0, 255, 0, 0, 0, 255, 200, 200, 200, 255}));
}

TEST(PixelImageTests, UnscaledCopyTouchesOnlyTheOverlap)
{
    // A destination wider than the source keeps its extra columns, and
    // padding after each row is never written.
    std::vector<uint8_t> source = {1, 2, 3, 4};
    std::vector<uint8_t> out(2 * 5, 0xEE);
    // In each 5-byte row, columns 2 and 3 lie beyond the source and byte 4 is padding, so all
    // three keep 0xEE.
    BlitPixelImage(ImageView(out, 4, 2, Gray8(), 5), ImageView(source, 2, 2, Gray8()), kBlitNoScale);
    EXPECT_EQ(out, (std::vector<uint8_t>{1, 2, 0xEE, 0xEE, 0xEE, 3, 4, 0xEE, 0xEE, 0xEE}));
    // The same through a conversion.
    std::vector<uint8_t> wide(2 * 12, 0xEE);
    // The sizes match, so the nearest mode does not scale. Each 12-byte row holds two 4-byte
    // pixels and then padding from byte 8 on.
    BlitPixelImage(ImageView(wide, 2, 2, Argb8888(), 12), ImageView(source, 2, 2, Gray8()), kBlitNearest);
    EXPECT_EQ(wide[8], 0xEE);
    EXPECT_EQ(wide[12 + 4], 4);
    EXPECT_EQ(wide[12 + 11], 0xEE);
}

TEST(PixelImageTests, BlitAtClipsNegativePositions)
{
    std::vector<uint8_t> source = {1, 2, 3, 4, 5}, out(3, 0);
    // Position -2 drops the first two source columns, so the copy starts with 3.
    BlitPixelImageAt(ImageView(out, 3, 1, Gray8()), -2, 0, ImageView(source, 5, 1, Gray8()));
    EXPECT_EQ(out, (std::vector<uint8_t>{3, 4, 5}));
    std::vector<uint8_t> untouched(3, 9);
    // x 3 is one past the last column, and on the next line y -1 puts the single source row above
    // the image; both leave no overlap.
    BlitPixelImageAt(ImageView(untouched, 3, 1, Gray8()), 3, 0, ImageView(source, 5, 1, Gray8()));
    BlitPixelImageAt(ImageView(untouched, 3, 1, Gray8()), 0, -1, ImageView(source, 5, 1, Gray8()));
    EXPECT_EQ(untouched, (std::vector<uint8_t>{9, 9, 9}));
}

TEST(PixelImageTests, IntersectIntRectsEdges)
{
    IntRect r;
    // Horizontally 0 to 4 meets 2 to 7 in 2 to 4; vertically 0 to 4 meets -1 to 1 in 0 to 1. The
    // far edges are exclusive.
    EXPECT_TRUE(IntersectIntRects({0, 0, 4, 4}, {2, -1, 5, 2}, r));
    EXPECT_EQ(r.x, 2);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.width, 2);
    EXPECT_EQ(r.height, 1);
    // Rectangles that merely touch share no pixel, and on the next line an empty rectangle
    // intersects nothing.
    EXPECT_FALSE(IntersectIntRects({0, 0, 4, 4}, {4, 0, 1, 1}, r));
    EXPECT_FALSE(IntersectIntRects({0, 0, 0, 4}, {1, 0, 2, 2}, r));
}

TEST(PixelImageTests, FloatFormatsAreCopiedButNeverConverted)
{
    // The capture has to exist before the blits, because the messages are checked only at the end.
    LogCapture log;
    std::vector<uint8_t> source(16, 7), out(16, 0);
    // Equal formats need no conversion, so the 16 bytes are copied as they are.
    BlitPixelImage(ImageView(out, 1, 1, FloatRgba()), ImageView(source, 1, 1, FloatRgba()), kBlitNoScale);
    EXPECT_EQ(out, source);
    std::vector<uint8_t> argb(4, 0xEE);
    BlitPixelImage(ImageView(argb, 1, 1, Argb8888()), ImageView(source, 1, 1, FloatRgba()), kBlitNoScale);
    EXPECT_EQ(argb, std::vector<uint8_t>(4, 0xEE));
    ClearPixelImage(ImageView(out, 1, 1, FloatRgba()), 0, kClearColor);
    EXPECT_EQ(out, source);
    EXPECT_TRUE(log.Contains("Float blitting is not supported in the standalone player"));
    EXPECT_TRUE(log.Contains("Clearing float images not supported in player"));
}

TEST(PixelImageTests, ScalingRefusesSidesBeyondFixedPoint)
{
    // 32768 × 65536 overflows the signed 16.16 positions.
    std::vector<uint8_t> source(32768, 5), out(4, 0xEE);
    BlitPixelImage(ImageView(out, 4, 1, Gray8()), ImageView(source, 32768, 1, Gray8()), kBlitBilinear);
    EXPECT_EQ(out, std::vector<uint8_t>(4, 0xEE));
    // 32767 × 65536 is still below 2^31, so this is the longest side accepted.
    BlitPixelImage(ImageView(out, 4, 1, Gray8()), ImageView(source, 32767, 1, Gray8()), kBlitNearest);
    EXPECT_EQ(out, std::vector<uint8_t>(4, 5));
}

TEST(PixelImageTests, ClearSetsOnlyTheChosenChannels)
{
    const uint32_t colour = 0xFF80FF40;
    std::vector<uint8_t> rgb565(4, 0);
    PixelImage image = ImageView(rgb565, 2, 1, GetKnownPixelFormat(kPixelFormatRGB565));
    // Red 0x80 becomes 16, green 0xFF 63 and blue 0x40 8, packed as 0x87E8 and stored low byte
    // first.
    ClearPixelImage(image, colour, kClearColor | kClearAlpha);
    EXPECT_EQ(rgb565, (std::vector<uint8_t>{0xE8, 0x87, 0xE8, 0x87}));
    std::vector<uint8_t> before = rgb565;
    // RGB565 has no alpha bits, so an alpha-only clear changes nothing although the given colour
    // is 0.
    ClearPixelImage(image, 0, kClearAlpha);
    EXPECT_EQ(rgb565, before);

    std::vector<uint8_t> alphaOnly(3, 0);
    ClearPixelImage(ImageView(alphaOnly, 3, 1, MakePixelFormat(8, 0, 0, 0, 0xFF, kPixelFlagInteger | kPixelFlagSingleChannel)),
        0x80FFFFFF, kClearColor | kClearAlpha);
    EXPECT_EQ(alphaOnly, std::vector<uint8_t>(3, 0x80));

    std::vector<uint8_t> argb = {1, 2, 3, 4};
    ClearPixelImage(ImageView(argb, 1, 1, Argb8888()), 0x80102030, kClearAlpha);
    EXPECT_EQ(argb, (std::vector<uint8_t>{1, 2, 3, 0x80}));

    std::vector<uint8_t> gray(1, 0);
    // White goes through the truncated luminance weights, 76 + 149 + 29, and so clears gray to
    // 254.
    ClearPixelImage(ImageView(gray, 1, 1, Gray8()), 0xFFFFFFFF, kClearColor);
    EXPECT_EQ(gray[0], 254);
}

TEST(PixelImageTests, FlipSwapsRowsAndLeavesPadding)
{
    std::vector<uint8_t> rows = {1, 1, 0xEE, 2, 2, 0xEE, 3, 3, 0xEE};
    // Rows 0 and 2 trade places and the middle row of an odd height stays where it is.
    FlipPixelImageVertically(ImageView(rows, 2, 3, Gray8(), 3));
    EXPECT_EQ(rows, (std::vector<uint8_t>{3, 3, 0xEE, 2, 2, 0xEE, 1, 1, 0xEE}));
    std::vector<uint8_t> one = {1, 2};
    FlipPixelImageVertically(ImageView(one, 2, 1, Gray8()));
    EXPECT_EQ(one, (std::vector<uint8_t>{1, 2}));
}
