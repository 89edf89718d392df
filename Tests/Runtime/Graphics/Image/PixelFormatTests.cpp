// Pixel-format descriptors and the conversion and scaling row functions,
// checked against per-channel reference formulas written here.
#include "Runtime/Graphics/Image/PixelFormat.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace PixelFormatTestsDetail
{
// Compares the pixel-format row functions with a slow per-channel model built only from the
// channel masks. ReferenceConvert works out one pixel through Extract, Resize, Place and Luma,
// while RunRow looks up a row function, describes the row in a BlitRowJob and runs it. The 16-bit
// formats are tested with every value they can hold, the wider ones with pseudo-random pixels, and
// further tests pin values worked by hand. Bilinear feeds 2 × 2 samples to a scaler for a single
// output pixel. Horizontal positions are 16.16 fixed point throughout.
struct Channel
{
    uint32_t mask;
};

uint32_t Extract(uint32_t pixel, uint32_t mask)
{
    // An absent channel has mask 0, for which __builtin_ctz is undefined, so it has to be caught
    // first. Extract(0xF800, 0xF800) gives 31.
    return mask ? (pixel & mask) >> __builtin_ctz(mask) : 0;
}
// Distance from the lowest to the highest set bit, so a mask must be one contiguous run. For
// 0x07E0 it is 32 - 21 - 5 = 6.
int Width(uint32_t mask) { return mask ? 32 - __builtin_clz(mask) - __builtin_ctz(mask) : 0; }
uint32_t Place(uint32_t value, uint32_t mask) { return mask ? (value << __builtin_ctz(mask)) & mask : 0; }
// Top-aligned change of width: widening leaves the low bits zero.
uint32_t Resize(uint32_t value, int from, int to) { return to >= from ? value << (to - from) : value >> (from - to); }

uint8_t Luma(uint32_t r, uint32_t g, uint32_t b)
{
    // Each product is cut to a whole number before the sum, so white gives 76 + 149 + 29 = 254,
    // not 255. Rounding, or truncating only the total, would not match the weight table.
    return uint8_t(uint8_t(float(r) * 0.299f) + uint8_t(float(g) * 0.587f) + uint8_t(float(b) * 0.114f));
}

// The reference for one pixel, per channel. `replicate` applies the three
// alpha-widening pairs of the dedicated converters.
uint32_t ReferenceConvert(const PixelFormatDesc& d, const PixelFormatDesc& s, uint32_t p, bool replicate)
{
    // A single-channel format keeps its value under the blue mask, so gray is read from there as
    // red, green and blue alike. An alpha-only format has no blue mask either, which makes its
    // colour zero.
    uint32_t sr = s.IsSingleChannel() ? s.blueMask : s.redMask;
    uint32_t sg = s.IsSingleChannel() ? s.blueMask : s.greenMask;
    auto channel = [&](uint32_t sm, uint32_t dm) -> uint32_t {
        if (!sm || !dm)
            return 0;
        // Red 31 of RGB565 widens to 31 << 3 = 248, so full intensity does not reach 255.
        return Place(Resize(Extract(p, sm), Width(sm), Width(dm)), dm);
    };
    uint32_t out = 0;
    if (d.IsSingleChannel())
    {
        // Colours are brought to 8 bits before weighting. RGB565 white becomes 248, 252, 248 and
        // then 74 + 147 + 28 = 249.
        auto to8 = [&](uint32_t sm) { return sm ? Resize(Extract(p, sm), Width(sm), 8) : 0u; };
        uint32_t gray = Luma(to8(sr), to8(sg), to8(s.blueMask));
        if (d.blueMask)
            out |= Place(Resize(gray, 8, Width(d.blueMask)), d.blueMask);
    }
    else
        out |= channel(sr, d.redMask) | channel(sg, d.greenMask) | channel(s.blueMask, d.blueMask);
    // A source without alpha counts as opaque, so all alpha bits of the destination are set. If
    // the destination has none, this adds nothing.
    if (s.alphaMask == 0)
        out |= d.alphaMask;
    else if (replicate && Width(s.alphaMask) < Width(d.alphaMask) && d.alphaMask)
    {
        // One-bit alpha becomes all zeros or all ones, and four-bit alpha is multiplied by 0x11,
        // so 0xF becomes 0xFF. Widening with zeros would turn an opaque 0xF into 0xF0.
        uint32_t a = Extract(p, s.alphaMask), full = (1u << Width(d.alphaMask)) - 1;
        out |= Place(Width(s.alphaMask) == 1 ? (a ? full : 0) : a * 0x11, d.alphaMask);
    }
    else
        out |= channel(s.alphaMask, d.alphaMask);
    return out;
}

// Pixel i of n bytes, lowest byte first: 40 30 20 10 in memory reads as 0x10203040.
uint32_t Read(const std::vector<uint8_t>& bytes, size_t i, int n)
{
    uint32_t v = 0;
    for (int b = 0; b < n; ++b)
        v |= uint32_t(bytes[i * n + b]) << (8 * b);
    return v;
}
// Inverse of Read; bits of v above the n bytes are dropped.
void Write(std::vector<uint8_t>& bytes, size_t i, int n, uint32_t v)
{
    for (int b = 0; b < n; ++b)
        bytes[i * n + b] = uint8_t(v >> (8 * b));
}

std::vector<uint8_t> RunRow(const PixelFormatDesc& d, const PixelFormatDesc& s, uint32_t kind,
    const std::vector<uint8_t>& source, int count, uint32_t xStart = 0, uint32_t xStep = 0)
{
    PixelFormatConverter converter;
    GetPixelFormatConverter(converter, d, s, kind);
    // A fatal gtest assertion cannot be used in a function that returns a value. A missing row
    // function is therefore recorded here, and the early return below avoids calling null.
    EXPECT_NE(converter.rowFunction, nullptr);
    // The 0xCD fill makes bytes that the row function fails to write show up in the comparison.
    std::vector<uint8_t> out(size_t(count) * d.BytesPerPixel(), 0xCD);
    if (!converter.rowFunction)
        return out;
    BlitRowJob job;
    job.destination = out.data();
    job.source = source.data();
    job.nextSource = source.data();
    job.count = count;
    job.xStart = xStart;
    job.xStep = xStep;
    converter.rowFunction(converter, job);
    return out;
}

PixelFormatDesc Known(KnownPixelFormat f) { return GetKnownPixelFormat(f); }
// The same masks without kPixelFlagFromMasks: a different format that
// takes the generic path.
PixelFormatDesc Unflagged(PixelFormatDesc f)
{
    f.flags &= ~uint32_t(kPixelFlagFromMasks);
    return f;
}
PixelFormatDesc AlphaOnly8() { return MakePixelFormat(8, 0, 0, 0, 0xFF, kPixelFlagInteger | kPixelFlagSingleChannel); }
// Red sits in the lowest bits and so comes first in memory. No known format has this layout, which
// forces the generic path.
PixelFormatDesc RedFirst24() { return MakePixelFormat(24, 0xFF, 0xFF00, 0xFF0000, 0, kPixelFlagInteger); }
} // namespace PixelFormatTestsDetail
using namespace PixelFormatTestsDetail;

TEST(PixelFormatTests, ChannelMaskWidthAndTopExamples)
{
    struct Case { uint32_t mask; int width; int top; };
    // The empty mask reports width 0 and top bit 255, an index that no bit of a 32-bit mask can
    // have.
    for (Case c : {Case{0xF800, 5, 15}, Case{0x07E0, 6, 10}, Case{0x8000, 1, 15}, Case{0xFF000000, 8, 31},
             Case{0, 0, 255}})
    {
        ChannelMaskShape shape = ChannelMaskWidthAndTop(c.mask);
        EXPECT_EQ(shape.width, c.width) << std::hex << c.mask;
        EXPECT_EQ(shape.topBit, c.top) << std::hex << c.mask;
    }
}

TEST(PixelFormatTests, KnownFormatsAndTheirLookup)
{
    const PixelFormatDesc& gray = Known(kPixelFormatGray8);
    // The low bits of the flags carry the bits per pixel: 8 here, 32 for ARGB8888 below.
    EXPECT_EQ(gray.flags, 0x88000008u);
    EXPECT_EQ(gray.widths[kPixelChannelBlue], 8);
    EXPECT_EQ(gray.topBits[kPixelChannelBlue], 7);
    EXPECT_EQ(gray.topBits[kPixelChannelAlpha], 255);
    EXPECT_EQ(gray.widths[kPixelChannelRed], 0);
    EXPECT_EQ(Known(kPixelFormatARGB8888).flags, 32u | kPixelFlagInteger | kPixelFlagFromMasks);
    // This also requires the known descriptors to differ from each other, since a duplicate could
    // not be found under both indices.
    for (int i = 0; i < kKnownPixelFormatCount; ++i)
        EXPECT_EQ(FindKnownPixelFormat(Known(KnownPixelFormat(i))), i);
    EXPECT_EQ(FindKnownPixelFormat(RedFirst24()), -1);
    // Flags take part in equality, so identical masks with one flag cleared are no longer the
    // known format.
    EXPECT_EQ(FindKnownPixelFormat(Unflagged(Known(kPixelFormatRGB565))), -1);
    // Widths and top bits take no part in equality.
    PixelFormatDesc odd = Known(kPixelFormatRGB565);
    odd.widths[0] = 99;
    EXPECT_TRUE(PixelFormatDescEqual(odd, Known(kPixelFormatRGB565)));
}

TEST(PixelFormatTests, NoRowFunctionForWideFormatsOrUnknownKinds)
{
    PixelFormatDesc wide64 = MakePixelFormat(64, 0, 0, 0, 0, kPixelFlagInteger);
    PixelFormatDesc wide128 = MakePixelFormat(128, 0, 0, 0, 0, kPixelFlagInteger);
    PixelFormatConverter c;
    // These kinds do have row functions for narrower formats, so a null result here comes from the
    // 64 or 128 bits, on either side of the pair.
    for (uint32_t kind : {1u, 2u, 3u, 5u})
    {
        EXPECT_EQ(GetPixelFormatConverter(c, wide64, Known(kPixelFormatARGB8888), kind).rowFunction, nullptr);
        EXPECT_EQ(GetPixelFormatConverter(c, Known(kPixelFormatARGB8888), wide128, kind).rowFunction, nullptr);
    }
    // Here the formats are convertible, as kind 2 shows elsewhere, so it is the kind alone that
    // has no row function.
    for (uint32_t kind : {0u, 4u, 6u, 7u})
        EXPECT_EQ(GetPixelFormatConverter(c, Known(kPixelFormatRGB565), Known(kPixelFormatARGB8888), kind).rowFunction,
            nullptr);
}

TEST(PixelFormatTests, LuminanceWeightsAreTruncatedProducts)
{
    // The columns are ordered blue, green, red. The entries for 255 add up to 254 and those for
    // 128 to 127, so gray loses one step in both cases.
    const auto& w = GetLuminanceWeights();
    EXPECT_EQ(w[255][0], 29);
    EXPECT_EQ(w[255][1], 149);
    EXPECT_EQ(w[255][2], 76);
    EXPECT_EQ(w[128][0], 14);
    EXPECT_EQ(w[128][1], 75);
    EXPECT_EQ(w[128][2], 38);
}

// Every 16-bit value of each 16-bit known format into every other format,
// through the dedicated converter, the generic one and both nearest-sampling
// variants at unit step.
TEST(PixelFormatTests, EverySixteenBitValueConvertsExactly)
{
    std::vector<uint8_t> source(65536 * 2);
    // Pixel v holds the value v, so an output index doubles as the source value in the checks
    // below.
    for (uint32_t v = 0; v < 65536; ++v)
        Write(source, v, 2, v);
    const std::vector<PixelFormatDesc> destinations = {Known(kPixelFormatGray8), Known(kPixelFormatRGB332),
        Known(kPixelFormatRGB565), Known(kPixelFormatRGB888), Known(kPixelFormatARGB1555), Known(kPixelFormatARGB4444),
        Known(kPixelFormatARGB8888), AlphaOnly8(), RedFirst24()};
    for (KnownPixelFormat from : {kPixelFormatRGB565, kPixelFormatARGB1555, kPixelFormatARGB4444})
    {
        for (const PixelFormatDesc& to : destinations)
        {
            if (PixelFormatDescEqual(to, Known(from)))
                continue;
            int toIndex = FindKnownPixelFormat(to);
            // This affects only how the reference widens alpha. The two unknown formats give -1
            // and expect zeros in the low bits: ARGB4444 alpha 0xF must become 0xF0 in AlphaOnly8.
            bool dedicated = toIndex > 0;
            const int bytes = to.BytesPerPixel();
            struct Path { PixelFormatDesc d, s; uint32_t kind; bool replicate; };
            // The first two paths use the formats as they are. The other two clear the flag on
            // both sides, so the same masks go through the generic converters, which never
            // replicate alpha.
            std::vector<Path> paths = {{to, Known(from), 2, dedicated}, {to, Known(from), 3, dedicated},
                {Unflagged(to), Unflagged(Known(from)), 2, false}, {Unflagged(to), Unflagged(Known(from)), 3, false}};
            for (const Path& path : paths)
            {
                // Starting at 0x8000 and stepping by 0x10000 samples at v + 0.5, which truncates
                // to column v, so both kinds must give the same row. The last position is
                // 0xFFFF8000 and still fits 32 unsigned bits.
                std::vector<uint8_t> out = path.kind == 2 ? RunRow(path.d, path.s, 2, source, 65536)
                                                          : RunRow(path.d, path.s, 3, source, 65536, 0x8000, 0x10000);
                int mismatches = 0;
                // Stopping after three mismatches keeps one broken converter from logging 65536
                // failures per path.
                for (uint32_t v = 0; v < 65536 && mismatches < 3; ++v)
                {
                    uint32_t expected = ReferenceConvert(path.d, path.s, v, path.replicate);
                    uint32_t got = Read(out, v, bytes);
                    if (got != expected)
                    {
                        ++mismatches;
                        ADD_FAILURE() << "from " << from << " to " << std::hex << to.redMask << "/" << to.alphaMask
                                      << " kind " << path.kind << " pixel 0x" << v << ": got 0x" << got
                                      << ", expected 0x" << expected;
                    }
                }
            }
        }
    }
}

TEST(PixelFormatTests, RandomWidePixelsConvertExactly)
{
    // The seed is fixed and the standard defines the mt19937 sequence, so a failing pixel comes up
    // again on the next run.
    std::mt19937 random(12345);
    std::vector<uint8_t> source32(4096 * 4), source24(4096 * 3);
    for (auto& b : source32)
        b = uint8_t(random());
    for (auto& b : source24)
        b = uint8_t(random());
    struct Pair { PixelFormatDesc d, s; const std::vector<uint8_t>* source; bool replicate; };
    std::vector<Pair> pairs;
    for (int to = 0; to < kKnownPixelFormatCount; ++to)
    {
        // Replication is off for these pairs because it cannot matter: ARGB8888 alpha is already 8
        // bits wide and RGB888 has none.
        pairs.push_back({Known(KnownPixelFormat(to)), Known(kPixelFormatARGB8888), &source32, false});
        pairs.push_back({Known(KnownPixelFormat(to)), Known(kPixelFormatRGB888), &source24, false});
    }
    pairs.push_back({RedFirst24(), Known(kPixelFormatARGB8888), &source32, false});
    pairs.push_back({Known(kPixelFormatARGB8888), RedFirst24(), &source24, false});
    pairs.push_back({AlphaOnly8(), Known(kPixelFormatARGB8888), &source32, false});
    for (const Pair& pair : pairs)
    {
        if (PixelFormatDescEqual(pair.d, pair.s))
            continue;
        int sourceBytes = pair.s.BytesPerPixel();
        std::vector<uint8_t> out = RunRow(pair.d, pair.s, 2, *pair.source, 4096);
        for (size_t i = 0; i < 4096; ++i)
        {
            uint32_t p = Read(*pair.source, i, sourceBytes);
            // The first wrong pixel ends the whole test, so the remaining pairs are not run.
            ASSERT_EQ(Read(out, i, pair.d.BytesPerPixel()), ReferenceConvert(pair.d, pair.s, p, false))
                << std::hex << "pixel 0x" << p << " into " << pair.d.redMask << "/" << pair.d.flags;
        }
    }
}

TEST(PixelFormatTests, WorkedPixels)
{
    struct Case
    {
        KnownPixelFormat from, to;
        uint32_t in, out;
    };
    for (Case c : {
             Case{kPixelFormatRGB565, kPixelFormatARGB8888, 0xFFFF, 0xFFF8FCF8},
             Case{kPixelFormatRGB565, kPixelFormatARGB8888, 0xF800, 0xFFF80000},
             Case{kPixelFormatARGB8888, kPixelFormatARGB4444, 0x80FF8040, 0x8F84},
             Case{kPixelFormatGray8, kPixelFormatRGB565, 128, (16u << 11) | (32u << 5) | 16u},
             Case{kPixelFormatRGB565, kPixelFormatGray8, 0xFFFF, 249},
             Case{kPixelFormatARGB4444, kPixelFormatARGB8888, 0x1234, 0x11203040},
             Case{kPixelFormatARGB1555, kPixelFormatARGB8888, 0x8000, 0xFF000000},
             Case{kPixelFormatRGB888, kPixelFormatARGB8888, 0x302010, 0xFF302010},
             Case{kPixelFormatRGB565, kPixelFormatARGB1555, 0x0000, 0x8000},
             Case{kPixelFormatARGB1555, kPixelFormatRGB565, 0xFFFF, 0xFFDF},
             Case{kPixelFormatARGB8888, kPixelFormatARGB1555, 0x80000000, 0x8000},
         })
    {
        const PixelFormatDesc s = Known(c.from), d = Known(c.to);
        std::vector<uint8_t> source(4);
        Write(source, 0, s.BytesPerPixel(), c.in);
        EXPECT_EQ(Read(RunRow(d, s, 2, source, 1), 0, d.BytesPerPixel()), c.out)
            << std::hex << c.from << "->" << c.to << " 0x" << c.in;
    }
    // An alpha-only source keeps its alpha and has no colour.
    std::vector<uint8_t> alpha = {0xAB};
    EXPECT_EQ(Read(RunRow(Known(kPixelFormatARGB8888), AlphaOnly8(), 2, alpha, 1), 0, 4), 0xAB000000u);
}

TEST(PixelFormatTests, NearestSamplingPicksSourceColumns)
{
    std::vector<uint8_t> source = {10, 20, 30, 40, 50};
    // Same format: the nearest copier; 5 into 3 with step 5/3.
    PixelFormatDesc gray = Known(kPixelFormatGray8);
    // 5/3 in 16.16 is 109226. Starting half a step in, at 54613, gives positions of about 0.83,
    // 2.5 and 4.17, which truncate to columns 0, 2 and 4.
    uint32_t step = 5u * 65536 / 3;
    std::vector<uint8_t> out = RunRow(gray, gray, 1, source, 3, step / 2, step);
    EXPECT_EQ(out, (std::vector<uint8_t>{10, 30, 50}));
    // Converting with the same positions samples the same columns.
    std::vector<uint8_t> wide = RunRow(Known(kPixelFormatARGB8888), gray, 3, source, 3, step / 2, step);
    // Pixel 1 comes from column 2, whose 30 is 0x1E in each colour; alpha is full because gray has
    // none.
    EXPECT_EQ(Read(wide, 1, 4), 0xFF1E1E1Eu);
}

namespace PixelFormatTestsDetail
{
// One bilinear row of one destination pixel from 2 × 2 samples.
uint32_t Bilinear(const PixelFormatDesc& f, uint32_t tl, uint32_t tr, uint32_t bl, uint32_t br, uint32_t fx,
    uint32_t fy)
{
    int n = f.BytesPerPixel();
    // Two samples per row are enough: the output pixel blends columns 0 and 1 of row and next.
    std::vector<uint8_t> row(size_t(2 * n)), next(size_t(2 * n)), out(static_cast<size_t>(n));
    Write(row, 0, n, tl);
    Write(row, 1, n, tr);
    Write(next, 0, n, bl);
    Write(next, 1, n, br);
    PixelFormatConverter c;
    GetPixelFormatConverter(c, f, f, kConvertScale | kConvertBilinear);
    EXPECT_NE(c.rowFunction, nullptr);
    if (!c.rowFunction)
        return 0;
    BlitRowJob job;
    job.destination = out.data();
    job.source = row.data();
    job.nextSource = next.data();
    job.count = 1;
    // With fx below 0x10000 the integer column stays 0, so fx is purely the weight of the
    // right-hand sample, as fy is of the lower row.
    job.xStart = fx;
    job.yFraction = fy;
    job.sourceWidth = 2;
    c.rowFunction(c, job);
    return Read(out, 0, n);
}
} // namespace PixelFormatTestsDetail
using namespace PixelFormatTestsDetail;

TEST(PixelFormatTests, BilinearScalersFilterInTheirOwnPrecision)
{
    // One 8-bit channel: (255 × 128) >> 8 = 127, then (127 × 128) >> 8 = 63.
    EXPECT_EQ(Bilinear(Known(kPixelFormatARGB8888), 0xFF, 0, 0, 0, 0x8000, 0x8000), 63u);
    EXPECT_EQ(Bilinear(Known(kPixelFormatRGB888), 0xFF0000, 0, 0, 0, 0x8000, 0x8000), 63u << 16);
    // RGB565 with 5-bit weights: red 31 and 0 at half in both rows gives 15.
    EXPECT_EQ(Bilinear(Known(kPixelFormatRGB565), 0xF800, 0, 0xF800, 0, 0x8000, 0) >> 11, 15u);
    // Green is filtered as a 6-bit value: 63 and 0 at a quarter (fx 8 of 32).
    EXPECT_EQ((Bilinear(Known(kPixelFormatRGB565), 0x07E0, 0, 0x07E0, 0, 0x4000, 0) >> 5) & 63, 47u);
    // ARGB1555 alpha is the top-left sample's bit, never filtered.
    EXPECT_EQ(Bilinear(Known(kPixelFormatARGB1555), 0x8000, 0, 0, 0, 0xF000, 0xF000) & 0x8000, 0x8000u);
    // The other three samples have alpha set and both weights are one half, yet the clear top-left
    // bit decides.
    EXPECT_EQ(Bilinear(Known(kPixelFormatARGB1555), 0, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000) & 0x8000, 0u);
    // ARGB4444 alpha is filtered with 4-bit weights.
    EXPECT_EQ(Bilinear(Known(kPixelFormatARGB4444), 0xF000, 0, 0xF000, 0, 0x8000, 0) >> 12, 7u);
    // The generic scaler reads a channel together with the bits below it
    // (red 0xF000 over green 0x0F00) and keeps only the channel's bits.
    PixelFormatDesc packed = MakePixelFormat(16, 0xF000, 0x0F00, 0x00F0, 0x000F, kPixelFlagInteger);
    // Half of 0xFF is 0x7F, whose upper four bits are 7. On the next line, half of 0x8F is 0x47,
    // which leaves 4.
    EXPECT_EQ(Bilinear(packed, 0xFF00, 0x0000, 0xFF00, 0x0000, 0x8000, 0) & 0xF000, 0x7000u);
    EXPECT_EQ(Bilinear(packed, 0x8F00, 0x0000, 0x8F00, 0x0000, 0x8000, 0) & 0xF000, 0x4000u);
    // A single-channel source without colour filters alpha only.
    EXPECT_EQ(Bilinear(AlphaOnly8(), 200, 100, 0, 0, 0x8000, 0x8000), 75u);
}

TEST(PixelFormatTests, BilinearNeverReadsPastTheRow)
{
    // A sample at the last column with a non-zero fraction (which the
    // blitter never asks for) must not reach the poison pixel after the row.
    for (KnownPixelFormat f : {kPixelFormatRGB565, kPixelFormatARGB8888, kPixelFormatRGB332})
    {
        const PixelFormatDesc format = Known(f);
        int n = format.BytesPerPixel();
        std::vector<uint8_t> row(size_t(3 * n), 0);
        // The buffer holds three pixels but the row is declared two wide. The third has all bits
        // set, so blending even part of it would make the result non-zero.
        Write(row, 2, n, 0xFFFFFFFFu);
        PixelFormatConverter c;
        GetPixelFormatConverter(c, format, format, kConvertScale | kConvertBilinear);
        ASSERT_NE(c.rowFunction, nullptr);
        std::vector<uint8_t> out(size_t(n), 0xCD);
        BlitRowJob job;
        job.destination = out.data();
        job.source = row.data();
        job.nextSource = row.data();
        job.count = 1;
        // Position 1.5 is the last valid column plus a half, so the right-hand neighbour would be
        // column 2, the poison pixel. Only sourceWidth tells the scaler to stop before it.
        job.xStart = 0x18000;
        job.sourceWidth = 2;
        c.rowFunction(c, job);
        EXPECT_EQ(Read(out, 0, n), 0u) << f;
    }
}
