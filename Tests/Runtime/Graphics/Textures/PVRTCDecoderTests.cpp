// PVRTC decoding: constant blocks give exact colours, a colour per block
// checks the interleaved block order, and bad sizes are refused.
#include "Runtime/Graphics/Textures/PVRTCDecoder.h"

#include "Runtime/Graphics/Textures/TextureFormat.h"

#include <gtest/gtest.h>

#include <vector>

namespace PVRTCDecoderTestsDetail
{
void PutBlock(std::vector<uint8_t>& data, size_t number, uint32_t modulation, uint32_t colours)
{
    if (data.size() < (number + 1) * 8)
        data.resize((number + 1) * 8, 0);
    for (int i = 0; i < 4; ++i)
    {
        data[number * 8 + size_t(i)] = uint8_t(modulation >> (8 * i));
        data[number * 8 + 4 + size_t(i)] = uint8_t(colours >> (8 * i));
    }
}

std::vector<uint8_t> Constant(size_t blocks, uint32_t modulation, uint32_t colours)
{
    std::vector<uint8_t> data;
    for (size_t i = 0; i < blocks; ++i)
        PutBlock(data, i, modulation, colours);
    return data;
}

std::vector<uint8_t> Decode(int format, const std::vector<uint8_t>& data, int w, int h)
{
    std::vector<uint8_t> out(size_t(w) * size_t(h) * 4, 0xCD);
    EXPECT_TRUE(DecompressNativeTextureFormat(format, w, h, data.data(), data.size(), w, h, out.data()));
    return out;
}

uint8_t Expand5(uint32_t v) { return uint8_t((v << 3) | (v >> 2)); }

// Morton order written out for the test: y bits at even, x bits at odd
// positions for the smaller side's bit count, the rest above.
size_t Interleave(uint32_t x, uint32_t y, int bits, uint32_t rest)
{
    size_t n = 0;
    for (int k = 0; k < bits; ++k)
        n |= size_t((y >> k) & 1) << (2 * k) | size_t((x >> k) & 1) << (2 * k + 1);
    return n | size_t(rest) << (2 * bits);
}
} // namespace PVRTCDecoderTestsDetail
using namespace PVRTCDecoderTestsDetail;

TEST(PVRTCDecoderTests, ConstantBlocksGiveExactColours)
{
    // Opaque A black, opaque B (31, 16, 8); value 3 everywhere gives B.
    const uint32_t opaqueB = 0x8000u | 31u << 10 | 16u << 5 | 8u;
    const uint32_t colours = (opaqueB << 16) | 0x8000u;
    struct Case { int format; int w, h; size_t blocks; uint32_t modulation; uint32_t colours; };
    for (Case c : {Case{kTextureFormatPVRTC_RGB4, 8, 8, 4, 0xFFFFFFFF, colours},
             Case{kTextureFormatPVRTC_RGB2, 16, 8, 4, 0xFFFFFFFF, colours},
             // 2 bpp with mode flag 1: interpolated pixels average their
             // neighbours, all weight 8 here.
             Case{kTextureFormatPVRTC_RGBA2, 16, 8, 4, 0xFFFFFFFF, colours | 1u}})
    {
        std::vector<uint8_t> out = Decode(c.format, Constant(c.blocks, c.modulation, c.colours), c.w, c.h);
        for (size_t p = 0; p < out.size(); p += 4)
        {
            ASSERT_EQ(out[p], Expand5(31)) << c.format << " pixel " << p / 4;
            ASSERT_EQ(out[p + 1], Expand5(16));
            ASSERT_EQ(out[p + 2], Expand5(8));
            ASSERT_EQ(out[p + 3], 255);
        }
    }
}

TEST(PVRTCDecoderTests, TranslucentColourExpansion)
{
    // Translucent B: alpha bits 14-12 = 7, red nibble 0xF; value 3 gives B.
    const uint32_t translucentB = 0x7F00;
    std::vector<uint8_t> out = Decode(kTextureFormatPVRTC_RGBA4, Constant(4, 0xFFFFFFFF, translucentB << 16), 8, 8);
    EXPECT_EQ(out[0], 255);
    EXPECT_EQ(out[3], 14 * 16 + 14);
}

TEST(PVRTCDecoderTests, PunchthroughValueTwoIsTransparentHalfway)
{
    const uint32_t colours = 0xFFFFu << 16 | 0x8000u | 1u;
    std::vector<uint8_t> out = Decode(kTextureFormatPVRTC_RGBA4, Constant(4, 0xAAAAAAAA, colours), 8, 8);
    EXPECT_EQ(out[0], 127);
    EXPECT_EQ(out[3], 0);
}

TEST(PVRTCDecoderTests, BlockOrderIsInterleaved)
{
    // A colour A per block, modulation 0; pixel (4bx + 2, 4by + 2) sits on
    // the centre of block (bx, by) and shows exactly its colour.
    struct Grid { int w, h; };
    for (Grid g : {Grid{32, 32}, Grid{64, 32}, Grid{32, 64}})
    {
        const uint32_t across = uint32_t(g.w / 4), down = uint32_t(g.h / 4);
        const int bits = 31 - __builtin_clz(std::min(across, down));
        std::vector<uint8_t> data;
        for (uint32_t by = 0; by < down; ++by)
            for (uint32_t bx = 0; bx < across; ++bx)
            {
                uint32_t rest = across > down ? bx >> bits : by >> bits;
                PutBlock(data, Interleave(bx, by, bits, rest), 0, 0x8000u | bx << 10 | by << 5 | 6u);
            }
        std::vector<uint8_t> out = Decode(kTextureFormatPVRTC_RGB4, data, g.w, g.h);
        for (uint32_t by = 0; by < down; ++by)
            for (uint32_t bx = 0; bx < across; ++bx)
            {
                const uint8_t* p = &out[((4 * by + 2) * uint32_t(g.w) + 4 * bx + 2) * 4];
                ASSERT_EQ(p[0], Expand5(bx)) << g.w << "x" << g.h << " block " << bx << "," << by;
                ASSERT_EQ(p[1], Expand5(by));
                ASSERT_EQ(p[2], Expand5(6));
            }
    }
}

TEST(PVRTCDecoderTests, RefusesWhatItCannotDecodeSafely)
{
    std::vector<uint8_t> data = Constant(4, 0, 0x8000);
    std::vector<uint8_t> out(12 * 12 * 4, 0xCD);
    struct Case { int format; int w, h; size_t size; int dw, dh; };
    for (Case c : {Case{kTextureFormatDXT1, 8, 8, data.size(), 8, 8},
             // Not powers of two: the wrap-around masks would be wrong.
             Case{kTextureFormatPVRTC_RGB4, 12, 8, data.size(), 12, 8},
             // Too few blocks for the grid.
             Case{kTextureFormatPVRTC_RGB4, 8, 8, data.size() - 1, 8, 8},
             Case{kTextureFormatPVRTC_RGB4, 16, 8, data.size(), 16, 8},
             // A destination smaller than the level.
             Case{kTextureFormatPVRTC_RGB4, 8, 8, data.size(), 4, 8},
             Case{kTextureFormatPVRTC_RGB4, 8, 8, data.size(), 8, 4}})
    {
        EXPECT_FALSE(DecompressNativeTextureFormat(c.format, c.w, c.h, data.data(), c.size, c.dw, c.dh, out.data()))
            << c.format << " " << c.w << "x" << c.h;
    }
    EXPECT_EQ(out, std::vector<uint8_t>(out.size(), 0xCD));
    EXPECT_EQ(PVRTCSourceSize(8, 8, false), 32u);
    EXPECT_EQ(PVRTCSourceSize(16, 8, true), 32u);
}
