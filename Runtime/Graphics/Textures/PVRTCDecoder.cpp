// PVRTC 2 and 4 bits-per-pixel decoding. Each pixel blends the two colours
// of the four blocks around it, bilinearly from the block centres, by the
// pixel's modulation weight. Blocks are stored in an interleaved (Morton)
// order and coordinates wrap around the texture.
#include "Runtime/Graphics/Textures/PVRTCDecoder.h"
#include "Runtime/Graphics/Device/Textures/TextureFormatServices.h"

#include "Runtime/Graphics/Textures/ETC2Decoder.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"

#include <cstring>

namespace
{
// Weights are in eighths of colour B: 0 gives pure A, 8 pure B, and a stored value of 1 gives 3/8
// B.
const int kWeights[4] = {0, 3, 5, 8};
// Values 1 and 2 both blend half and half; Weight also makes value 2 transparent.
const int kPunchthroughWeights[4] = {0, 4, 4, 8};

// Holds 5-bit red, green and blue with 4-bit alpha after ExpandColour, and 8-bit channels after
// Interpolate. The fields are signed because blending takes differences that can be negative.
struct Colour
{
    int r, g, b, a;
};

bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// Needs v above 0, since __builtin_clz is undefined for 0. BlockNumber meets this because grid
// sides are at least 2.
int Log2(uint32_t v) { return 31 - __builtin_clz(v); }

// Interleaves block coordinates: y bits at even positions, x bits at odd
// ones, for as many bits as the smaller grid side has; the larger side's
// remaining bits go above.
uint32_t BlockNumber(uint32_t bx, uint32_t by, uint32_t across, uint32_t down)
{
    // With 8 blocks across, 4 down, bx 5 and by 2, two bits of each interleave to 6, the left-over
    // bx bit goes above them as 16, and the block number is 22.
    uint32_t smaller = across < down ? across : down;
    int bits = Log2(smaller);
    uint32_t number = 0;
    for (int k = 0; k < bits; ++k)
        number |= ((by >> k) & 1) << (2 * k) | ((bx >> k) & 1) << (2 * k + 1);
    uint32_t rest = across > down ? bx >> bits : by >> bits;
    return number | rest << (2 * bits);
}

// Widens a packed 16-bit colour to 5-bit channels and 4-bit alpha. Colour A has one blue bit fewer
// than B, because the lowest bit of its half is the block's mode flag.
Colour ExpandColour(uint32_t bits, bool colourA)
{
    Colour c;
    // The top bit marks an opaque colour with 5 bits per channel; without it the colour gives up
    // channel bits for 3 bits of alpha.
    if (bits & 0x8000)
    {
        c.r = int((bits >> 10) & 0x1F);
        c.g = int((bits >> 5) & 0x1F);
        c.b = int(bits & 0x1F);
        // Bit 0 was masked off, so the top blue bit is copied there: 0x1E becomes 0x1F and full
        // blue stays reachable.
        if (colourA)
            c.b |= c.b >> 4;
        c.a = 15;
    }
    else
    {
        c.r = int(((bits >> 7) & 0x1E) | ((bits >> 11) & 1));
        c.g = int(((bits >> 3) & 0x1E) | ((bits >> 7) & 1));
        c.b = int((bits << 1) & 0x1E);
        // Colour A has three blue bits here, so its top two fill the gap (0x1C becomes 0x1F);
        // colour B has four and needs just one.
        c.b |= colourA ? c.b >> 3 : c.b >> 4;
        c.a = int((bits >> 11) & 0xE);
    }
    return c;
}

// The 2 × 2 block group around a pixel: colours and per-pixel modulation.
struct WorkingArea
{
    Colour a[2][2];
    Colour b[2][2];
    // [y][x] over 8 rows and up to 16 columns: value 0-3, and mode: 0 value,
    // 1 interpolated (2 bpp), 2 punch-through (4 bpp).
    uint8_t value[8][16];
    uint8_t mode[8][16];
};

// Fills one quarter of the working area, chosen by gx and gy, from an 8-byte block: the modulation
// word first, then the colour word, both little-endian.
void UnpackBlock(const uint8_t* block, bool twoBpp, WorkingArea& area, int gx, int gy)
{
    auto word = [block](int offset) {
        return uint32_t(block[offset]) | uint32_t(block[offset + 1]) << 8 | uint32_t(block[offset + 2]) << 16
            | uint32_t(block[offset + 3]) << 24;
    };
    const uint32_t modulation = word(0), colours = word(4);
    area.a[gy][gx] = ExpandColour(colours & 0xFFFE, true);
    area.b[gy][gx] = ExpandColour(colours >> 16, false);
    const bool modeFlag = colours & 1;
    const int w = twoBpp ? 8 : 4;
    const int ox = gx * w, oy = gy * 4;
    if (!twoBpp)
    {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
            {
                // Two bits per pixel, row by row from the lowest bit: the pixel at x 1, y 2 takes
                // bits 18 and 19.
                area.value[oy + y][ox + x] = uint8_t((modulation >> (2 * (4 * y + x))) & 3);
                area.mode[oy + y][ox + x] = modeFlag ? 2 : 0;
            }
        return;
    }
    if (!modeFlag)
    {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x)
            {
                // One bit per pixel, stretched to 0 or 3 so that kWeights yields pure A or pure B.
                area.value[oy + y][ox + x] = ((modulation >> (8 * y + x)) & 1) ? 3 : 0;
                area.mode[oy + y][ox + x] = 0;
            }
        return;
    }
    // Here 16 of the 32 pixels are stored, in a checkerboard with two bits each, which uses up the
    // 32-bit word. The others are averaged from their neighbours in Weight.
    int bit = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
        {
            if (((x ^ y) & 1) == 0)
            {
                area.value[oy + y][ox + x] = uint8_t((modulation >> bit) & 3);
                area.mode[oy + y][ox + x] = 0;
                bit += 2;
            }
            else
            {
                area.value[oy + y][ox + x] = 0;
                area.mode[oy + y][ox + x] = 1;
            }
        }
}

// Weight and transparency of a working-area pixel.
int Weight(const WorkingArea& area, int px, int py, bool& transparent)
{
    transparent = false;
    const int value = area.value[py][px];
    switch (area.mode[py][px])
    {
    case 1:
    {
        // The four neighbours lie on the stored squares of the checkerboard, also across block
        // borders, as block sides are even. They stay inside the arrays because DecodePVRTC asks
        // for columns 4 to 11 and rows 2 to 5 at 2 bpp.
        int sum = kWeights[area.value[py - 1][px]] + kWeights[area.value[py + 1][px]] + kWeights[area.value[py][px - 1]]
            + kWeights[area.value[py][px + 1]];
        // Adding 2 rounds to nearest: weights 8, 8, 5 and 0 sum to 21 and give 5.
        return (sum + 2) / 4;
    }
    case 2:
        transparent = value == 2;
        return kPunchthroughWeights[value];
    default:
        return kWeights[value];
    }
}

// Blends one colour of the four blocks at u of w columns and v of 4 rows, then scales it to 8
// bits.
Colour Interpolate(const Colour c[2][2], int u, int v, bool twoBpp)
{
    const int w = twoBpp ? 8 : 4;
    auto channel = [&](int Colour::*field) {
        int p = c[0][0].*field, q = c[0][1].*field, r = c[1][0].*field, s = c[1][1].*field;
        int top = p * w + u * (q - p);
        int bottom = r * w + u * (s - r);
        return top * 4 + v * (bottom - top);
    };
    Colour out = {channel(&Colour::r), channel(&Colour::g), channel(&Colour::b), channel(&Colour::a)};
    // The blend has multiplied channels by w × 4, which is 32 at 2 bpp and 16 at 4 bpp. The shifts
    // leave colour times 8 and alpha times 16, so 4 bpp alpha needs none.
    if (twoBpp)
    {
        out.r >>= 2;
        out.g >>= 2;
        out.b >>= 2;
        out.a >>= 1;
    }
    else
    {
        out.r >>= 1;
        out.g >>= 1;
        out.b >>= 1;
    }
    // Adding the top bits back reaches the full range: 31 becomes 248, then 255; alpha 15 becomes
    // 240, then 255.
    out.r += out.r >> 5;
    out.g += out.g >> 5;
    out.b += out.b >> 5;
    out.a += out.a >> 4;
    return out;
}

// Width and height must be powers of two, because the masks below do the wrapping.
void DecodePVRTC(const uint8_t* source, int width, int height, bool twoBpp, int destinationWidth, uint8_t* destination)
{
    const int w = twoBpp ? 8 : 4;
    const uint32_t across = uint32_t(twoBpp ? (width / 8 > 2 ? width / 8 : 2) : (width / 4 > 2 ? width / 4 : 2));
    const uint32_t down = uint32_t(height / 4 > 2 ? height / 4 : 2);
    WorkingArea area;
    // No block has the number ~0u, so the first pixel unpacks its blocks. After that, runs of
    // pixels between the same four centres reuse the working area.
    uint32_t cached[4] = {~0u, ~0u, ~0u, ~0u};
    for (int y = 0; y < height; ++y)
    {
        // Moving up by 2 measures from block centres. In a 16-pixel-high texture, row 0 becomes
        // 14, which is block row 3 with v 2, and the row below wraps to block row 0.
        const uint32_t by = uint32_t((y - 2) & (height - 1)) / 4;
        const uint32_t by1 = (by + 1) & (down - 1);
        const int v = ((y - 2) & (height - 1)) & 3;
        for (int x = 0; x < width; ++x)
        {
            const int shifted = (x - w / 2) & (width - 1);
            const uint32_t bx = uint32_t(shifted) / uint32_t(w);
            const uint32_t bx1 = (bx + 1) & (across - 1);
            const int u = shifted & (w - 1);
            const uint32_t blocks[4] = {BlockNumber(bx, by, across, down), BlockNumber(bx1, by, across, down),
                BlockNumber(bx, by1, across, down), BlockNumber(bx1, by1, across, down)};
            if (std::memcmp(blocks, cached, sizeof(blocks)) != 0)
            {
                for (int i = 0; i < 4; ++i)
                    UnpackBlock(source + size_t(blocks[i]) * 8, twoBpp, area, i & 1, i >> 1);
                std::memcpy(cached, blocks, sizeof(blocks));
            }
            Colour a = Interpolate(area.a, u, v, twoBpp);
            Colour b = Interpolate(area.b, u, v, twoBpp);
            bool transparent;
            // u and v count from the centre of the upper left block, so half a block is added to
            // find the pixel in the working area.
            int weight = Weight(area, w / 2 + u, 2 + v, transparent);
            uint8_t* out = destination + (size_t(y) * size_t(destinationWidth) + size_t(x)) * 4;
            out[0] = uint8_t((a.r * 8 + weight * (b.r - a.r)) >> 3);
            out[1] = uint8_t((a.g * 8 + weight * (b.g - a.g)) >> 3);
            out[2] = uint8_t((a.b * 8 + weight * (b.b - a.b)) >> 3);
            out[3] = transparent ? 0 : uint8_t((a.a * 8 + weight * (b.a - a.a)) >> 3);
        }
    }
}
} // namespace

// The grid is at least 2 × 2 blocks of 8 bytes, so a 4 × 4 level still needs 32 bytes. This must
// match the grid in DecodePVRTC, which reads blocks without checking bounds.
size_t PVRTCSourceSize(int width, int height, bool twoBitsPerPixel)
{
    size_t across = size_t(twoBitsPerPixel ? (width / 8 > 2 ? width / 8 : 2) : (width / 4 > 2 ? width / 4 : 2));
    size_t down = size_t(height / 4 > 2 ? height / 4 : 2);
    return across * down * 8;
}

bool DecompressNativeTextureFormat(int format, int width, int height, const uint8_t* source, size_t sourceSize,
    int destinationWidth, int destinationHeight, uint8_t* destination)
{
    switch (format)
    {
    case kTextureFormatPVRTC_RGB2:
    case kTextureFormatPVRTC_RGBA2:
    case kTextureFormatPVRTC_RGB4:
    case kTextureFormatPVRTC_RGBA4:
    {
        // Relies on the numbering of the formats: both 2 bpp constants must be no higher than this
        // one and both 4 bpp constants above it.
        const bool twoBpp = format <= kTextureFormatPVRTC_RGBA2;
        // The wrap-around masks need powers of two; the block grid must be
        // present and the destination must hold the whole level.
        if (!IsPowerOfTwo(width) || !IsPowerOfTwo(height) || !source || !destination)
            return false;
        if (sourceSize < PVRTCSourceSize(width, height, twoBpp) || destinationWidth < width
            || destinationHeight < height)
            return false;
        DecodePVRTC(source, width, height, twoBpp, destinationWidth, destination);
        return true;
    }
    // ETC2's colour blocks include ETC1's, decoded alike.
    case kTextureFormatETC_RGB4:
    case kTextureFormatETC2_RGB:
        DecompressETC2RGB(destination, source, sourceSize, width, height, destinationWidth, destinationHeight);
        return true;
    case kTextureFormatETC2_RGBA1:
        DecompressETC2RGBPunchthroughAlpha(destination, source, sourceSize, width, height, destinationWidth,
            destinationHeight);
        return true;
    case kTextureFormatETC2_RGBA8:
        DecompressETC2RGBA(destination, source, sourceSize, width, height, destinationWidth, destinationHeight);
        return true;
    default:
        return false;
    }
}

bool DecompressNativeTextureFormatWithMipLevel(int format, int width, int height, int /*mipLevel*/,
    const uint8_t* source, size_t sourceSize, int destinationWidth, int destinationHeight, uint8_t* destination)
{
    return DecompressNativeTextureFormat(format, width, height, source, sourceSize, destinationWidth,
        destinationHeight, destination);
}

namespace
{
// The devices decode the families they lack through this decoder.
[[maybe_unused]] const bool g_RegisteredWithDevices = (SetCompressedTextureDecoder(&DecompressNativeTextureFormat), true);
} // namespace
