// Output encoders of the kit: RGBA8 as computed, DXT1 and DXT5 through
// libsquish, ETC1 and PVRTC 4 bits per pixel by small encoders of ours.
// Every level of a chain is encoded on its own, largest first.
#include "PlatformKit/ProceduralTextures/ProceduralKitEncoders.h"

#include <squish.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace ptk
{
namespace
{
// --- ETC1 --------------------------------------------------------------------

const int kEtcTables[8][4] = {{2, 8, -2, -8}, {5, 17, -5, -17}, {9, 29, -9, -29}, {13, 42, -13, -42},
    {18, 60, -18, -60}, {24, 80, -24, -80}, {33, 106, -33, -106}, {47, 183, -47, -183}};

// Mirrors the saturation an ETC1 decoder applies, so EncodeSubBlock measures its error against the
// colour that will be shown: base 15 with modifier 183 counts as 255, not 438.
int Clamp255(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }

// One candidate encoding of half an ETC1 block. EncodeSubBlock fills it and keeps the cheapest;
// EncodeEtc1Block packs two of them into a block.
struct SubBlockChoice
{
    int base[3] = {0, 0, 0};  // 4-bit
    int table = 0;
    int index[8] = {};        // per pixel, 0..3 into the table
    // The sum of squared RGB differences. LONG_MAX lets the first real candidate win. A real sum
    // is at most 8 * 3 * 255 * 255 = 1560600, so adding two halves cannot overflow even a 32-bit
    // long.
    long error = LONG_MAX;
};

// The best individual-mode colour, table and modifiers for 8 pixels.
SubBlockChoice EncodeSubBlock(const uint8_t* const pixels[8])
{
    int sum[3] = {0, 0, 0};
    for (int i = 0; i < 8; ++i)
        for (int c = 0; c < 3; ++c)
            sum[c] += pixels[i][c];
    SubBlockChoice best;
    int centre[3];
    // Rounds the average to the nearest 4-bit level, a level v being shown as v * 17. An average
    // of 100 gives (100 + 8) / 17 = 6, shown as 102.
    for (int c = 0; c < 3; ++c)
        centre[c] = std::min(15, (sum[c] / 8 + 8) / 17);
    // The rounded average need not be the best base once modifiers are added and clamped, so each
    // neighbour one level away per channel is tried too, up to 27 bases with 8 tables each.
    for (int dr = -1; dr <= 1; ++dr)
        for (int dg = -1; dg <= 1; ++dg)
            for (int db = -1; db <= 1; ++db)
            {
                const int base[3] = {centre[0] + dr, centre[1] + dg, centre[2] + db};
                // Four stored bits hold 0 to 15 only. The centre itself is in that range, so at
                // least one base gets through and best is set.
                if (std::min({base[0], base[1], base[2]}) < 0 || std::max({base[0], base[1], base[2]}) > 15)
                    continue;
                for (int t = 0; t < 8; ++t)
                {
                    SubBlockChoice choice;
                    std::copy(base, base + 3, choice.base);
                    choice.table = t;
                    choice.error = 0;
                    for (int i = 0; i < 8; ++i)
                    {
                        // With base and table fixed the pixels are independent, so taking the best
                        // modifier for each one gives the lowest total for this pair.
                        long pixelBest = LONG_MAX;
                        for (int m = 0; m < 4; ++m)
                        {
                            long e = 0;
                            for (int c = 0; c < 3; ++c)
                            {
                                const int d = Clamp255(base[c] * 17 + kEtcTables[t][m]) - pixels[i][c];
                                e += long(d) * d;
                            }
                            if (e < pixelBest)
                            {
                                pixelBest = e;
                                choice.index[i] = m;
                            }
                        }
                        choice.error += pixelBest;
                    }
                    // The strict comparison keeps the earliest candidate on a tie, so equal input
                    // gives equal output.
                    if (choice.error < best.error)
                        best = choice;
                }
            }
    return best;
}

// Table index order of the stored pixel bits: 0 +small, 1 +large, 2 -small,
// 3 -large, stored as (msb, lsb) = (negative, large).
int StoredIndex(int m)
{
    switch (m)
    {
        case 0: return 0;  // +a  -> 00
        case 1: return 1;  // +b  -> 01
        case 2: return 2;  // -a  -> 10
        default: return 3; // -b  -> 11
    }
}

void EncodeEtc1Block(const uint8_t* rgba, unsigned width, unsigned height, unsigned bx, unsigned by, uint8_t out[8])
{
    // Coordinates past the right or bottom edge repeat the last column or row, so a level whose
    // sides are not multiples of 4 still fills its final blocks.
    auto pixel = [&](unsigned x, unsigned y) {
        x = std::min(width - 1, bx * 4 + x);
        y = std::min(height - 1, by * 4 + y);
        return rgba + (size_t(y) * width + x) * 4;
    };
    SubBlockChoice halves[2][2];
    long total[2];
    // Tries both ways of halving the block: flip 0 gives two halves 2 wide and 4 high side by
    // side, flip 1 gives two 4 wide and 2 high, one above the other.
    for (int flip = 0; flip < 2; ++flip)
    {
        for (int half = 0; half < 2; ++half)
        {
            const uint8_t* pixels[8];
            int n = 0;
            // Pixels are gathered row by row, and index[] comes back in that order. The packing
            // loop below must walk the block the same way for its counters to match.
            for (unsigned y = 0; y < 4; ++y)
                for (unsigned x = 0; x < 4; ++x)
                    if ((flip ? y / 2 : x / 2) == unsigned(half))
                        pixels[n++] = pixel(x, y);
            halves[flip][half] = EncodeSubBlock(pixels);
        }
        total[flip] = halves[flip][0].error + halves[flip][1].error;
    }
    const int flip = total[1] < total[0] ? 1 : 0;
    const SubBlockChoice& a = halves[flip][0];
    const SubBlockChoice& b = halves[flip][1];
    // Individual mode: each channel holds the first half's 4 bits, then the second's, followed by
    // the two 3-bit tables. Bit 1 stays 0 to select this mode, and bit 0 is the flip.
    uint32_t high = uint32_t(a.base[0]) << 28 | uint32_t(b.base[0]) << 24 | uint32_t(a.base[1]) << 20
        | uint32_t(b.base[1]) << 16 | uint32_t(a.base[2]) << 12 | uint32_t(b.base[2]) << 8 | uint32_t(a.table) << 5
        | uint32_t(b.table) << 2 | uint32_t(flip);
    uint32_t low = 0;
    int counter[2] = {0, 0};
    for (unsigned y = 0; y < 4; ++y)
        for (unsigned x = 0; x < 4; ++x)
        {
            const int half = flip ? int(y / 2) : int(x / 2);
            const SubBlockChoice& s = half ? b : a;
            const int stored = StoredIndex(s.index[counter[half]++]);
            // Pixel bits are stored by column although the loop runs by row. Pixel x = 2, y = 1
            // uses bit 9 for its low bit and bit 25 for its high one.
            const unsigned bit = x * 4 + y;
            low |= uint32_t(stored & 1) << bit;
            low |= uint32_t(stored >> 1) << (bit + 16);
        }
    for (int i = 0; i < 4; ++i)
    {
        // Both words are stored most significant byte first, whatever the host's byte order.
        out[i] = uint8_t(high >> (24 - 8 * i));
        out[4 + i] = uint8_t(low >> (24 - 8 * i));
    }
}

// --- PVRTC 4 bpp -------------------------------------------------------------

uint32_t BlockNumber(uint32_t bx, uint32_t by, uint32_t across, uint32_t down)
{
    // Interleaves the block coordinates over the shorter side, y in the even bits and x in the
    // odd, then puts the longer side's remaining bits on top. With 8 across and 4 down, block (5,
    // 1) gives 3 from the interleave plus 1 << 4, so 19. Counts must be nonzero, as
    // __builtin_clz(0) is undefined, and the numbering relies on powers of two.
    uint32_t smaller = std::min(across, down);
    int bits = 31 - __builtin_clz(smaller);
    uint32_t number = 0;
    for (int k = 0; k < bits; ++k)
        number |= ((by >> k) & 1) << (2 * k) | ((bx >> k) & 1) << (2 * k + 1);
    uint32_t rest = across > down ? bx >> bits : by >> bits;
    return number | rest << (2 * bits);
}

int Expand5(int v) { return (v << 3) | (v >> 2); }

struct PvrBlock
{
    int a[3], b[3];  // 5-bit colours (a's blue kept to its 4 stored bits)
};

void EncodePVRTC4(const uint8_t* rgba, unsigned width, unsigned height, uint8_t* out)
{
    // At least two blocks each way, matching the 8 x 8 minimum in EncodedLevelSize. On a shorter
    // side, pixel() wraps round and the extra block repeats the image.
    const unsigned across = std::max(width / 4, 2u), down = std::max(height / 4, 2u);
    auto pixel = [&](int x, int y) {
        x = ((x % int(width)) + int(width)) % int(width);
        y = ((y % int(height)) + int(height)) % int(height);
        return rgba + (size_t(y) * width + size_t(x)) * 4;
    };
    // Colours: the two pixels of each block farthest apart, so that
    // channels that fall while others rise keep their line.
    std::vector<PvrBlock> blocks(size_t(across) * down);
    for (unsigned by = 0; by < down; ++by)
        for (unsigned bx = 0; bx < across; ++bx)
        {
            const uint8_t* p[16];
            for (int i = 0; i < 16; ++i)
                p[i] = pixel(int(bx * 4) + i % 4, int(by * 4) + i / 4);
            int first = 0, second = 0;
            // Starting at -1 lets the pair (0, 0) win with distance 0, so a block of one colour
            // gets equal ends.
            long farthest = -1;
            for (int i = 0; i < 16; ++i)
                for (int j = i; j < 16; ++j)
                {
                    long d = 0;
                    for (int c = 0; c < 3; ++c)
                        d += long(int(p[i][c]) - int(p[j][c])) * (int(p[i][c]) - int(p[j][c]));
                    if (d > farthest)
                        farthest = d, first = i, second = j;
                }
            int lo[3], hi[3];
            for (int c = 0; c < 3; ++c)
                lo[c] = p[first][c], hi[c] = p[second][c];
            PvrBlock& b = blocks[size_t(by) * across + bx];
            for (int c = 0; c < 3; ++c)
            {
                // Rounds 8 bits to the nearest of 32 levels: 200 gives (6200 + 127) / 255 = 24.
                b.a[c] = (lo[c] * 31 + 127) / 255;
                b.b[c] = (hi[c] * 31 + 127) / 255;
            }
            // Colour A stores four bits of blue; the fifth repeats its top bit.
            b.a[2] = ((b.a[2] >> 1) << 1) | (b.a[2] >> 4);
        }
    // Modulation: for each pixel the weight that brings the bilinear blend of
    // the surrounding blocks' colours closest to the pixel.
    static const int kWeights[4] = {0, 3, 5, 8};
    std::vector<uint32_t> modulation(blocks.size(), 0);
    // Runs only after every block has its colours, because each pixel blends four blocks,
    // including ones to the right, below and across the wrapped edges.
    for (unsigned y = 0; y < std::max(height, 8u); ++y)
        for (unsigned x = 0; x < std::max(width, 8u); ++x)
        {
            // A block's colours sit at its pixel (2, 2), hence the shift by 2. With 4 blocks
            // across, x = 0 becomes -2 and wraps to 14: halfway (u = 2) between block 3 and block
            // 0.
            const int sx = int(x) - 2, sy = int(y) - 2;
            const unsigned gw = across * 4, gh = down * 4;
            const unsigned wx = unsigned((sx + int(gw)) % int(gw)), wy = unsigned((sy + int(gh)) % int(gh));
            const unsigned bx0 = wx / 4, by0 = wy / 4, bx1 = (bx0 + 1) % across, by1 = (by0 + 1) % down;
            const int u = int(wx & 3), v = int(wy & 3);
            int ca[3], cb[3];
            for (int c = 0; c < 3; ++c)
            {
                auto blend = [&](int PvrBlock::*, const int* p, const int* q, const int* r, const int* s) {
                    int top = p[c] * 4 + u * (q[c] - p[c]);
                    int bottom = r[c] * 4 + u * (s[c] - r[c]);
                    // The two blends scale the 5-bit colour by 16; halving leaves 8 bits, and
                    // adding the top bits fills the range. For 31 everywhere this is 248 + 7 =
                    // 255.
                    int value = (top * 4 + v * (bottom - top)) >> 1;
                    return value + (value >> 5);
                };
                const PvrBlock& b00 = blocks[size_t(by0) * across + bx0];
                const PvrBlock& b01 = blocks[size_t(by0) * across + bx1];
                const PvrBlock& b10 = blocks[size_t(by1) * across + bx0];
                const PvrBlock& b11 = blocks[size_t(by1) * across + bx1];
                ca[c] = blend(nullptr, b00.a, b01.a, b10.a, b11.a);
                cb[c] = blend(nullptr, b00.b, b01.b, b10.b, b11.b);
            }
            if (x >= width || y >= height)
                continue;
            const uint8_t* p = pixel(int(x), int(y));
            int bestIndex = 0;
            long bestError = LONG_MAX;
            for (int m = 0; m < 4; ++m)
            {
                long e = 0;
                for (int c = 0; c < 3; ++c)
                {
                    // Weights are eighths of the way from colour A to colour B: from 40 to 200,
                    // weight 3 gives 100 and weight 5 gives 140.
                    const int d = ((ca[c] * 8 + kWeights[m] * (cb[c] - ca[c])) >> 3) - int(p[c]);
                    e += long(d) * d;
                }
                if (e < bestError)
                    bestError = e, bestIndex = m;
            }
            const unsigned bx = x / 4, by = y / 4;
            // Two bits per pixel, row by row, unlike ETC1's columns. Pixel (5, 2) lands in block 1
            // at shift 18.
            modulation[size_t(by) * across + bx] |= uint32_t(bestIndex) << (2 * ((y & 3) * 4 + (x & 3)));
        }
    for (unsigned by = 0; by < down; ++by)
        for (unsigned bx = 0; bx < across; ++bx)
        {
            const PvrBlock& b = blocks[size_t(by) * across + bx];
            // The top bit marks the colour opaque. The mask keeps bit 0 clear because that bit is
            // the modulation mode, and 0 selects the four weights used above.
            const uint32_t colourA = 0x8000u | uint32_t(b.a[0]) << 10 | uint32_t(b.a[1]) << 5 | uint32_t(b.a[2] & 0x1E);
            const uint32_t colourB = 0x8000u | uint32_t(b.b[0]) << 10 | uint32_t(b.b[1]) << 5 | uint32_t(b.b[2]);
            const uint32_t colours = colourA | colourB << 16;
            // Blocks are computed in row order but stored at their interleaved number. Each holds
            // the modulation word, then the colours, both least significant byte first.
            uint8_t* o = out + size_t(BlockNumber(bx, by, across, down)) * 8;
            const uint32_t m = modulation[size_t(by) * across + bx];
            for (int i = 0; i < 4; ++i)
            {
                o[i] = uint8_t(m >> (8 * i));
                o[4 + i] = uint8_t(colours >> (8 * i));
            }
        }
}
} // namespace

// The two functions below treat a format they do not list as RGBA8 instead of rejecting it, so an
// unknown value has to be caught here.
bool IsEncodableFormat(unsigned format)
{
    return format == kFormatRGBA8 || format == kFormatDXT1 || format == kFormatDXT5 || format == kFormatETC1
        || format == kFormatPVRTC4;
}

size_t EncodedLevelSize(unsigned format, unsigned width, unsigned height)
{
    // Partial blocks count as whole: 5 x 5 pixels need 2 x 2 blocks, 32 bytes in DXT1 or ETC1 and
    // 64 in DXT5.
    const size_t blocks = size_t((width + 3) / 4) * ((height + 3) / 4);
    switch (format)
    {
        case kFormatDXT1: case kFormatETC1: return blocks * 8;
        case kFormatDXT5: return blocks * 16;
        // Half a byte per pixel after raising each side to 8, so a 4 x 4 level still takes 32
        // bytes, the four blocks EncodePVRTC4 writes.
        case kFormatPVRTC4: return size_t(std::max(width, 8u)) * std::max(height, 8u) / 2;
        default: return size_t(width) * height * 4;
    }
}

void EncodeLevel(unsigned format, const uint8_t* rgba, unsigned width, unsigned height, uint8_t* out)
{
    switch (format)
    {
        case kFormatDXT1:
        case kFormatDXT5:
            squish::CompressImage(rgba, int(width), int(height), out, format == kFormatDXT1 ? squish::kDxt1 : squish::kDxt5);
            break;
        case kFormatETC1:
            // Blocks go out row by row at 8 bytes each, with the same rounding up as
            // EncodedLevelSize, so the last one ends exactly at that size.
            for (unsigned by = 0; by < (height + 3) / 4; ++by)
                for (unsigned bx = 0; bx < (width + 3) / 4; ++bx)
                    EncodeEtc1Block(rgba, width, height, bx, by, out + (size_t(by) * ((width + 3) / 4) + bx) * 8);
            break;
        case kFormatPVRTC4:
            EncodePVRTC4(rgba, width, height, out);
            break;
        default:
            std::memcpy(out, rgba, size_t(width) * height * 4);
            break;
    }
}
} // namespace ptk
