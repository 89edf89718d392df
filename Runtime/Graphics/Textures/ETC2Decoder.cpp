// ETC2 colour blocks (individual, differential, T, H and planar modes, and
// the punch-through variant) and the 8-bit EAC alpha block.
#include "Runtime/Graphics/Textures/ETC2Decoder.h"

#include <algorithm>
#include <cstring>

namespace
{
// Turns 4 × 4 ETC2 blocks into RGBA32 pixels. The public entry points each pick a kind and share
// one loop, which reads a block as a big-endian 64-bit value, decodes it into small colour and
// alpha arrays on the stack, then copies out the part that lies inside the destination. The colour
// decoder finds the mode from the block's own bits and hands base colours or four finished paints
// to a helper, or computes a colour plane itself. Intermediate colours may leave the range 0 to
// 255, because clamping waits until a pixel is written. Nothing is kept between calls.
const int kModifierTables[8][4] = {
    {2, 8, -2, -8}, {5, 17, -5, -17}, {9, 29, -9, -29}, {13, 42, -13, -42},
    {18, 60, -18, -60}, {24, 80, -24, -80}, {33, 106, -33, -106}, {47, 183, -47, -183}};
const int kDistances[8] = {3, 6, 11, 16, 23, 32, 41, 64};
const int kAlphaModifiers[16][8] = {
    {-3, -6, -9, -15, 2, 5, 8, 14}, {-3, -7, -10, -13, 2, 6, 9, 12}, {-2, -5, -8, -13, 1, 4, 7, 12},
    {-2, -4, -6, -13, 1, 3, 5, 12}, {-3, -6, -8, -12, 2, 5, 7, 11}, {-3, -7, -9, -11, 2, 6, 8, 10},
    {-4, -7, -8, -11, 3, 6, 7, 10}, {-3, -5, -8, -11, 2, 4, 7, 10}, {-2, -6, -8, -10, 1, 5, 7, 9},
    {-2, -5, -8, -10, 1, 4, 7, 9}, {-2, -4, -8, -10, 1, 3, 7, 9}, {-2, -5, -7, -10, 1, 4, 6, 9},
    {-3, -4, -7, -10, 2, 3, 6, 9}, {-1, -2, -3, -10, 0, 1, 2, 9}, {-4, -6, -8, -9, 3, 5, 7, 8},
    {-3, -5, -7, -9, 2, 4, 6, 8}};

inline uint8_t Clamp255(int v) { return uint8_t(std::clamp(v, 0, 255)); }
// The argument high is the position of the field's top bit, with bit 0 lowest: Bits(block, 63, 5)
// shifts right by 59 and keeps five bits.
inline uint32_t Bits(uint64_t block, int high, int count) { return uint32_t(block >> (high - count + 1)) & ((1u << count) - 1); }
// The Extend helpers repeat the top bits in the freed low bits, so that the largest input reaches
// exactly 255: Extend4(15) is 255, and Extend5(16) is 128 | 4 = 132.
inline int Extend4(uint32_t c) { return int((c << 4) | c); }
inline int Extend5(uint32_t c) { return int((c << 3) | (c >> 2)); }
inline int Extend6(uint32_t c) { return int((c << 2) | (c >> 4)); }
inline int Extend7(uint32_t c) { return int((c << 1) | (c >> 6)); }
// A 3-bit two's-complement delta.
inline int Delta3(uint32_t d) { return d >= 4 ? int(d) - 8 : int(d); }

// The 2-bit index of pixel (x, y): msb × 2 + lsb.
inline int PixelIndex(uint32_t low, int x, int y)
{
    // Indices run down the columns, while the output runs along the rows. Pixel (1, 2) takes its
    // low bit from bit 6 and its high bit from bit 22.
    int bit = 4 * x + y;
    return int(((low >> (bit + 16)) & 1) << 1 | ((low >> bit) & 1));
}

struct Rgb
{
    int r, g, b;
};

// The single place where colours are clamped, so callers may pass sums such as 250 + 64 or
// negative values. A null alpha array means that the caller gets its alpha elsewhere.
void WritePixel(uint8_t rgb[48], uint8_t* alpha, int x, int y, Rgb c, bool transparent)
{
    int i = 4 * y + x;
    if (transparent)
    {
        rgb[3 * i] = rgb[3 * i + 1] = rgb[3 * i + 2] = 0;
    }
    else
    {
        rgb[3 * i] = Clamp255(c.r);
        rgb[3 * i + 1] = Clamp255(c.g);
        rgb[3 * i + 2] = Clamp255(c.b);
    }
    if (alpha)
        alpha[i] = transparent ? 0 : 255;
}

// Paints a block made of two halves, each with its own base colour and modifier table. The
// modifier is added equally to red, green and blue, so within a half only the brightness varies
// before clamping.
void DecodeSubblocks(uint64_t block, uint32_t low, Rgb base[2], uint8_t rgb[48], uint8_t* alpha, bool punchthrough,
    bool opaque)
{
    const int tables[2] = {int(Bits(block, 39, 3)), int(Bits(block, 36, 3))};
    const bool flip = Bits(block, 32, 1);
    for (int y = 0; y < 4; ++y)
    {
        for (int x = 0; x < 4; ++x)
        {
            // With the flip bit set the halves are top and bottom, otherwise left and right.
            int sub = flip ? (y >= 2) : (x >= 2);
            int index = PixelIndex(low, x, y);
            int modifier = kModifierTables[tables[sub]][index];
            bool transparent = false;
            if (punchthrough && !opaque)
            {
                // In a block that is not opaque, index 2 means transparent and index 0 means the
                // plain base colour; indices 1 and 3 keep the large positive and negative
                // modifiers.
                if (index == 0 || index == 2)
                    modifier = 0;
                transparent = index == 2;
            }
            Rgb c = {base[sub].r + modifier, base[sub].g + modifier, base[sub].b + modifier};
            WritePixel(rgb, alpha, x, y, c, transparent);
        }
    }
}

// For the modes whose four colours are worked out beforehand: the pixel index picks a paint
// directly. As in DecodeSubblocks, index 2 is the transparent one when the block is not opaque.
void DecodePaints(uint32_t low, const Rgb paints[4], uint8_t rgb[48], uint8_t* alpha, bool punchthrough, bool opaque)
{
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
        {
            int index = PixelIndex(low, x, y);
            WritePixel(rgb, alpha, x, y, paints[index], punchthrough && !opaque && index == 2);
        }
}
} // namespace

void DecodeETC2ColorBlock(uint32_t low, uint32_t high, uint8_t rgb[48], uint8_t* alpha, bool punchthrough)
{
    const uint64_t block = uint64_t(high) << 32 | low;
    const bool bit33 = Bits(block, 33, 1);
    // Bit 33 has two meanings. In plain blocks, 0 selects the individual mode; in punch-through
    // blocks, which have no individual mode, it says whether the block is opaque.
    const bool opaque = punchthrough ? bit33 : true;
    if (!punchthrough && !bit33)
    {
        // Individual mode stores two independent colours with four bits per channel, so no sum can
        // overflow and the tests below do not apply.
        Rgb base[2] = {{Extend4(Bits(block, 63, 4)), Extend4(Bits(block, 55, 4)), Extend4(Bits(block, 47, 4))},
            {Extend4(Bits(block, 59, 4)), Extend4(Bits(block, 51, 4)), Extend4(Bits(block, 43, 4))}};
        DecodeSubblocks(block, low, base, rgb, alpha, false, true);
        return;
    }
    const int r = int(Bits(block, 63, 5)), g = int(Bits(block, 55, 5)), b = int(Bits(block, 47, 5));
    // The second colour is stored as a delta from the first. A sum outside 0 to 31 is no colour
    // but the signal for another mode: r = 30 with delta 3 gives 33, so the block is in T mode.
    // The tests must run in the order red, green, blue, since a block that overflows in red may
    // hold anything in the green and blue fields.
    const int r2 = r + Delta3(Bits(block, 58, 3)), g2 = g + Delta3(Bits(block, 50, 3)), b2 = b + Delta3(Bits(block, 42, 3));
    if (r2 < 0 || r2 > 31)
    {
        // T mode.
        uint32_t r1 = Bits(block, 60, 2) << 2 | Bits(block, 57, 2);
        Rgb c1 = {Extend4(r1), Extend4(Bits(block, 55, 4)), Extend4(Bits(block, 51, 4))};
        Rgb c2 = {Extend4(Bits(block, 47, 4)), Extend4(Bits(block, 43, 4)), Extend4(Bits(block, 39, 4))};
        int d = kDistances[Bits(block, 35, 2) << 1 | Bits(block, 32, 1)];
        // One paint is the first colour alone; the other three are the second colour raised by d,
        // unchanged, and lowered by d.
        Rgb paints[4] = {c1, {c2.r + d, c2.g + d, c2.b + d}, c2, {c2.r - d, c2.g - d, c2.b - d}};
        DecodePaints(low, paints, rgb, alpha, punchthrough, opaque);
        return;
    }
    if (g2 < 0 || g2 > 31)
    {
        // H mode.
        uint32_t g1 = Bits(block, 58, 3) << 1 | Bits(block, 52, 1);
        uint32_t b1 = Bits(block, 51, 1) << 3 | Bits(block, 49, 3);
        Rgb c1 = {Extend4(Bits(block, 62, 4)), Extend4(g1), Extend4(b1)};
        Rgb c2 = {Extend4(Bits(block, 46, 4)), Extend4(Bits(block, 42, 4)), Extend4(Bits(block, 38, 4))};
        int first = c1.r << 16 | c1.g << 8 | c1.b, second = c2.r << 16 | c2.g << 8 | c2.b;
        // Only two bits of the distance index are stored. The third comes from the order of the
        // two base colours, compared as packed 24-bit numbers, so swapping the colours changes the
        // distance as well.
        int index = int(Bits(block, 34, 1) << 2 | Bits(block, 32, 1) << 1) | (first >= second ? 1 : 0);
        int d = kDistances[index];
        Rgb paints[4] = {{c1.r + d, c1.g + d, c1.b + d}, {c1.r - d, c1.g - d, c1.b - d}, {c2.r + d, c2.g + d, c2.b + d},
            {c2.r - d, c2.g - d, c2.b - d}};
        DecodePaints(low, paints, rgb, alpha, punchthrough, opaque);
        return;
    }
    if (b2 < 0 || b2 > 31)
    {
        // Planar mode: always opaque.
        int ro = Extend6(Bits(block, 62, 6));
        int go = Extend7(Bits(block, 56, 1) << 6 | Bits(block, 54, 6));
        int bo = Extend6(Bits(block, 48, 1) << 5 | Bits(block, 44, 2) << 3 | Bits(block, 41, 3));
        int rh = Extend6(Bits(block, 38, 5) << 1 | Bits(block, 32, 1));
        int gh = Extend7(Bits(block, 31, 7));
        int bh = Extend6(Bits(block, 24, 6));
        int rv = Extend6(Bits(block, 18, 6));
        int gv = Extend7(Bits(block, 12, 7));
        int bv = Extend6(Bits(block, 5, 6));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
            {
                // Interpolates in quarters, with 2 added for rounding. With origin 0 and
                // horizontal value 255, x = 3 gives (765 + 2) >> 2 = 191. Far corners can fall
                // outside the byte range and rely on the clamp in WritePixel.
                Rgb c = {(x * (rh - ro) + y * (rv - ro) + 4 * ro + 2) >> 2, (x * (gh - go) + y * (gv - go) + 4 * go + 2) >> 2,
                    (x * (bh - bo) + y * (bv - bo) + 4 * bo + 2) >> 2};
                WritePixel(rgb, alpha, x, y, c, false);
            }
        return;
    }
    // No overflow means differential mode: both sums fit in five bits and serve as the two base
    // colours.
    Rgb base[2] = {{Extend5(uint32_t(r)), Extend5(uint32_t(g)), Extend5(uint32_t(b))},
        {Extend5(uint32_t(r2)), Extend5(uint32_t(g2)), Extend5(uint32_t(b2))}};
    DecodeSubblocks(block, low, base, rgb, alpha, punchthrough, opaque);
}

// Each alpha is the base plus the multiplier times a table entry. With base 100, multiplier 2 and
// table 0, index 3 gives 100 - 30 = 70 and index 7 gives 100 + 28 = 128.
void DecodeEACAlphaBlock(uint64_t block, uint8_t alpha[16])
{
    const int base = int(Bits(block, 63, 8));
    const int multiplier = int(Bits(block, 55, 4));
    const int* modifiers = kAlphaModifiers[Bits(block, 51, 4)];
    for (int i = 0; i < 16; ++i)
    {
        // Column by column: index i is pixel (i / 4, i % 4).
        int index = int(Bits(block, 47 - 3 * i, 3));
        int x = i / 4, y = i % 4;
        alpha[4 * y + x] = Clamp255(base + multiplier * modifiers[index]);
    }
}

namespace
{
inline uint64_t ReadBigEndian64(const uint8_t* p)
{
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v = v << 8 | p[i];
    return v;
}

enum class ETC2Kind
{
    kRGB,
    kPunchthrough,
    kRGBA,
};

void DecompressETC2(ETC2Kind kind, uint8_t* destination, const uint8_t* source, size_t sourceSize, int width,
    int height, int destinationWidth, int destinationHeight)
{
    // Rounds up to whole blocks without adding to width first, so a width of 5 takes two blocks
    // and a width near the int limit cannot overflow.
    const int across = width / 4 + (width % 4 != 0 ? 1 : 0);
    const int down = height / 4 + (height % 4 != 0 ? 1 : 0);
    if (down <= 0 || across <= 0)
        return;
    const size_t blockBytes = kind == ETC2Kind::kRGBA ? 16 : 8;
    uint8_t rgb[48], alpha[16];
    for (int by = 0; by < down; ++by)
    {
        for (int bx = 0; bx < across; ++bx)
        {
            size_t offset = (size_t(by) * size_t(across) + size_t(bx)) * blockBytes;
            // Offsets only grow, so once one block does not fit, no later one can. Pixels written
            // before that stay.
            if (offset + blockBytes > sourceSize)
                return;
            const uint8_t* block = source + offset;
            if (kind == ETC2Kind::kRGBA)
            {
                // The alpha half comes first. The colour decoder is then given no alpha array, or
                // it would overwrite these values with 255.
                DecodeEACAlphaBlock(ReadBigEndian64(block), alpha);
                block += 8;
            }
            uint64_t colour = ReadBigEndian64(block);
            DecodeETC2ColorBlock(uint32_t(colour), uint32_t(colour >> 32), rgb,
                kind == ETC2Kind::kPunchthrough ? alpha : nullptr, kind == ETC2Kind::kPunchthrough);
            // Trims blocks that stick out of the destination. Either count can be zero or negative
            // when the block lies wholly outside, and then the loops write nothing.
            const int rows = std::min(4, destinationHeight - 4 * by), columns = std::min(4, destinationWidth - 4 * bx);
            for (int y = 0; y < rows; ++y)
            {
                uint8_t* out = destination + (size_t(4 * by + y) * size_t(destinationWidth) + size_t(4 * bx)) * 4;
                for (int x = 0; x < columns; ++x, out += 4)
                {
                    int i = 4 * y + x;
                    out[0] = rgb[3 * i];
                    out[1] = rgb[3 * i + 1];
                    out[2] = rgb[3 * i + 2];
                    out[3] = kind == ETC2Kind::kRGB ? 255 : alpha[i];
                }
            }
        }
    }
}
} // namespace

void DecompressETC2RGB(uint8_t* destination, const uint8_t* source, size_t sourceSize, int width, int height,
    int destinationWidth, int destinationHeight)
{
    DecompressETC2(ETC2Kind::kRGB, destination, source, sourceSize, width, height, destinationWidth, destinationHeight);
}

void DecompressETC2RGBPunchthroughAlpha(uint8_t* destination, const uint8_t* source, size_t sourceSize, int width,
    int height, int destinationWidth, int destinationHeight)
{
    DecompressETC2(ETC2Kind::kPunchthrough, destination, source, sourceSize, width, height, destinationWidth,
        destinationHeight);
}

void DecompressETC2RGBA(uint8_t* destination, const uint8_t* source, size_t sourceSize, int width, int height,
    int destinationWidth, int destinationHeight)
{
    DecompressETC2(ETC2Kind::kRGBA, destination, source, sourceSize, width, height, destinationWidth, destinationHeight);
}
