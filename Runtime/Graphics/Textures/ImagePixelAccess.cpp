// Per-format pixel reads and writes. The DXT formats have no software
// decoder here: their block buffer starts white, so reads of them give
// white rather than whatever the buffer held.
#include "Runtime/Graphics/Textures/ImagePixelAccess.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Textures/PVRTCDecoder.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace
{
// Reads and writes single texels, rectangles and bilinear samples in raw texture memory,
// converting between the stored format and 8-bit or float colours. Single-texel calls first bring
// coordinates into range by repeating or clamping, while rectangle calls refuse anything out of
// bounds. Uncompressed formats go through one shared reader and one shared writer; DXT reads find
// the block and go through the block decoder. The writer accepts fewer formats than the reader,
// and the bilinear and rectangle reads accept fewer than the single-texel read. Unsupported
// formats are reported as errors, and the single-texel and bilinear reads then return white.
const char* const kReadFormatsMessage =
    "Unsupported texture format - needs to be ARGB32, RGBA32, BGRA32, RGB24, Alpha8 or DXT";
const char* const kWriteFormatsMessage = "Unsupported texture format - needs to be ARGB32, RGBA32, RGB24 or Alpha8";

bool IsDXT(int f) { return f == kTextureFormatDXT1 || f == kTextureFormatDXT3 || f == kTextureFormatDXT5; }

// Clamping gives 0 to n - 1, and repeating gives the remainder. An empty side yields 0 in both
// cases, which also avoids a division by zero.
int AddressCoordinate(int c, int n, bool repeat)
{
    if (!repeat)
        return (n < 1 || c < 0) ? 0 : std::min(c, n - 1);
    if (n == 0)
        return 0;
    if (c < 0)
        c += (1 - c / n) * n;
    return c % n;
}

// Addressing 0 repeats and every other value clamps: for x = 5 and a width of 4, repeating gives 1
// and clamping gives 3. Coordinates already in range skip the divisions.
void Address(int& x, int& y, int width, int height, int addressing)
{
    if (x >= 0 && x < width && y >= 0 && y < height)
        return;
    x = AddressCoordinate(x, width, addressing == 0);
    y = AddressCoordinate(y, height, addressing == 0);
}

// Repeats the top bits at the bottom so that full intensity stays full: 31 becomes 255 and 16
// becomes 132.
uint8_t Expand5(uint32_t v) { return uint8_t((v << 3) | (v >> 2)); }
uint8_t Expand6(uint32_t v) { return uint8_t((v << 2) | (v >> 4)); }

uint32_t ToChannel(float value, int maximum)
{
    if (value < 0.0f)
        return 0;
    return uint32_t((value > 1.0f ? float(maximum) : value * float(maximum)) + 0.5f);
}

// One block of a DXT texture: white, since no software decoder reads them.
void DecodeDXTBlock(const uint8_t* block, int format, uint8_t out[64])
{
    // Filled before the decoder is called, so the texels are defined even if it writes nothing.
    std::memset(out, 0xFF, 64);
    DecompressNativeTextureFormat(format, 4, 4, block, format == kTextureFormatDXT1 ? 8 : 16, 4, 4,
        out);
}

// Reads one texel at coordinates the caller has already brought into range; nothing is checked
// here. Returns false, with out unchanged, for formats it does not know.
bool ReadStoredPixel(ColorRGBA32& out, const uint8_t* data, int width, int format, int x, int y)
{
    const int b = TextureFormatBytesPerPixel(format);
    const uint8_t* p = data + size_t(y) * size_t(TextureFormatRowBytes(width, format)) + size_t(x) * size_t(b);
    switch (format)
    {
    case kTextureFormatAlpha8: out = ColorRGBA32(255, 255, 255, p[0]); return true;
    case kTextureFormatRGB24: out = ColorRGBA32(p[0], p[1], p[2], 255); return true;
    case kTextureFormatRGBA32: out = ColorRGBA32(p[0], p[1], p[2], p[3]); return true;
    case kTextureFormatARGB32: out = ColorRGBA32(p[1], p[2], p[3], p[0]); return true;
    case kTextureFormatBGRA32: out = ColorRGBA32(p[2], p[1], p[0], p[3]); return true;
    case kTextureFormatRGB565:
    {
        // The 16-bit formats are put together byte by byte, low byte first, so the result does not
        // depend on the host's byte order or on alignment.
        uint32_t v = uint32_t(p[0]) | uint32_t(p[1]) << 8;
        out = ColorRGBA32(Expand5(v >> 11), Expand6((v >> 5) & 63), Expand5(v & 31), 255);
        return true;
    }
    case kTextureFormatARGB4444:
    {
        uint32_t v = uint32_t(p[0]) | uint32_t(p[1]) << 8;
        // Multiplying by 17 copies the four bits into both halves of the byte: 15 gives 255 and 10
        // gives 170.
        out = ColorRGBA32(uint8_t(((v >> 8) & 15) * 17), uint8_t(((v >> 4) & 15) * 17), uint8_t((v & 15) * 17),
            uint8_t((v >> 12) * 17));
        return true;
    }
    case kTextureFormatRGBA4444:
    {
        uint32_t v = uint32_t(p[0]) | uint32_t(p[1]) << 8;
        out = ColorRGBA32(uint8_t((v >> 12) * 17), uint8_t(((v >> 8) & 15) * 17), uint8_t(((v >> 4) & 15) * 17),
            uint8_t((v & 15) * 17));
        return true;
    }
    default: return false;
    }
}

ColorRGBA ToColour(const ColorRGBA32& c, int format)
{
    if (format == kTextureFormatAlpha8)
        return ColorRGBA(1, 1, 1, float(c.a) / 255.0f);
    return ColorRGBA(float(c.r) / 255.0f, float(c.g) / 255.0f, float(c.b) / 255.0f, float(c.a) / 255.0f);
}

size_t DXTBlockBytes(int format) { return format == kTextureFormatDXT1 ? 8 : 16; }

// The counterpart of ReadStoredPixel, with the same address calculation and the same lack of
// bounds checks. BGRA32 and the 4444 formats can be read but not written: they return false and
// leave the data unchanged.
bool WriteStoredPixel(uint8_t* data, int width, int format, int x, int y, const ColorRGBA& c)
{
    const int b = TextureFormatBytesPerPixel(format);
    uint8_t* p = data + size_t(y) * size_t(TextureFormatRowBytes(width, format)) + size_t(x) * size_t(b);
    switch (format)
    {
    case kTextureFormatAlpha8: p[0] = uint8_t(ToChannel(c.a, 255)); return true;
    case kTextureFormatRGB24:
        p[0] = uint8_t(ToChannel(c.r, 255));
        p[1] = uint8_t(ToChannel(c.g, 255));
        p[2] = uint8_t(ToChannel(c.b, 255));
        return true;
    case kTextureFormatRGBA32:
        p[0] = uint8_t(ToChannel(c.r, 255));
        p[1] = uint8_t(ToChannel(c.g, 255));
        p[2] = uint8_t(ToChannel(c.b, 255));
        p[3] = uint8_t(ToChannel(c.a, 255));
        return true;
    case kTextureFormatARGB32:
        p[0] = uint8_t(ToChannel(c.a, 255));
        p[1] = uint8_t(ToChannel(c.r, 255));
        p[2] = uint8_t(ToChannel(c.g, 255));
        p[3] = uint8_t(ToChannel(c.b, 255));
        return true;
    case kTextureFormatRGB565:
    {
        // Each channel is scaled to its own width, five, six and five bits, so no field spills
        // into the next. Opaque white gives 0xFFFF.
        uint32_t v = ToChannel(c.r, 31) << 11 | ToChannel(c.g, 63) << 5 | ToChannel(c.b, 31);
        p[0] = uint8_t(v);
        p[1] = uint8_t(v >> 8);
        return true;
    }
    default: return false;
    }
}
} // namespace

void GetImagePixel32(ColorRGBA32& out, const uint8_t* data, int width, int height, int format, int addressing, int x,
    int y)
{
    Address(x, y, width, height, addressing);
    if (IsDXT(format))
    {
        uint8_t block[64];
        // Blocks are stored row by row, with at least one per row for sides below 4. For a DXT1
        // texture 16 wide, texel (6, 5) is in block 4 × 1 + 1 = 5, at byte 40.
        const uint8_t* address = data + (size_t(std::max(width / 4, 1)) * size_t(y / 4) + size_t(x / 4)) * DXTBlockBytes(format);
        DecodeDXTBlock(address, format, block);
        // The position inside the block, four bytes per texel: (6, 5) is local (2, 1), at byte (4
        // + 2) × 4 = 24.
        const uint8_t* p = block + ((y % 4) * 4 + (x % 4)) * 4;
        out = ColorRGBA32(p[0], p[1], p[2], p[3]);
        return;
    }
    if (!ReadStoredPixel(out, data, width, format, x, y))
    {
        ErrorString(kReadFormatsMessage);
        out = ColorRGBA32(255, 255, 255, 255);
    }
}

// Scales u and v to texels without a half-texel shift, takes the four texels around that point and
// weights them by the fractions. With a width of 4, u = 0.375 gives x = 1.5, an even mix of
// columns 1 and 2.
void GetImagePixelBilinear(ColorRGBA& out, const uint8_t* data, int width, int height, int format, int addressing,
    float u, float v)
{
    // Checked once up front, so an unsupported format gives one error and not one for each tap.
    // The 16-bit formats are refused here, though GetImagePixel32 reads them.
    switch (format)
    {
    case kTextureFormatAlpha8:
    case kTextureFormatRGB24:
    case kTextureFormatRGBA32:
    case kTextureFormatARGB32:
    case kTextureFormatBGRA32:
    case kTextureFormatDXT1:
    case kTextureFormatDXT3:
    case kTextureFormatDXT5:
        break;
    default:
        ErrorString(kReadFormatsMessage);
        out = ColorRGBA(1, 1, 1, 1);
        return;
    }
    float x = float(width) * u, y = float(height) * v;
    // A cast to int cuts toward zero, which is wrong for negative positions. Subtracting almost
    // one first gives the lower texel: x = -0.25 becomes -1, and the fraction is then 0.75.
    int x0 = int(x < 0 ? x - 0.99999994f : x);
    int y0 = int(y < 0 ? y - 0.99999994f : y);
    float fx = x - float(x0), fy = y - float(y0);
    ColorRGBA taps[4];
    // When all four taps lie inside a DXT texture, they are fetched as one 2 × 2 rectangle. At the
    // borders each tap needs its own addressing, which rectangles do not offer.
    if (IsDXT(format) && x0 >= 0 && y0 >= 0 && x0 + 1 < width && y0 + 1 < height)
    {
        GetImagePixels(data, width, height, format, x0, y0, 2, 2, taps);
    }
    else
    {
        // The same order as a 2 × 2 rectangle, lower row first, so the blend below works for both
        // paths. At u = 1, x0 equals the width and is wrapped or clamped by GetImagePixel32.
        const int xs[4] = {x0, x0 + 1, x0, x0 + 1}, ys[4] = {y0, y0, y0 + 1, y0 + 1};
        for (int i = 0; i < 4; ++i)
        {
            ColorRGBA32 c;
            GetImagePixel32(c, data, width, height, format, addressing, xs[i], ys[i]);
            taps[i] = IsDXT(format) ? ToColour(c, kTextureFormatRGBA32) : ToColour(c, format);
        }
    }
    // Blends along x in both rows, then between the rows along y.
    auto mix = [&](float ColorRGBA::*ch) {
        return (1 - fy) * ((1 - fx) * taps[0].*ch + fx * taps[1].*ch) + fy * ((1 - fx) * taps[2].*ch + fx * taps[3].*ch);
    };
    out = ColorRGBA(mix(&ColorRGBA::r), mix(&ColorRGBA::g), mix(&ColorRGBA::b), mix(&ColorRGBA::a));
}

// Fills colours row by row with rectWidth × rectHeight entries, which the caller must have room
// for. On failure it reports an error and leaves colours untouched.
bool GetImagePixels(const uint8_t* data, int width, int height, int format, int x, int y, int rectWidth,
    int rectHeight, ColorRGBA* colours)
{
    if (rectWidth <= 0 || rectHeight <= 0)
    {
        ErrorString("Width and height must be positive");
        return false;
    }
    // The sums are made in 64 bits, so a huge rectangle cannot wrap round and pass the test.
    if (x < 0 || y < 0 || int64_t(x) + rectWidth > width || int64_t(y) + rectHeight > height)
    {
        char message[128] = "";
        // Later tests overwrite the message, so when several limits are broken the last one is
        // reported, in a single error.
        if (x < 0)
            std::snprintf(message, sizeof(message), "Texture rectangle is out of bounds (%d < 0)", x);
        if (y < 0)
            std::snprintf(message, sizeof(message), "Texture rectangle is out of bounds (%d < 0)", y);
        if (int64_t(x) + rectWidth > width)
            std::snprintf(message, sizeof(message), "Texture rectangle is out of bounds (%d + %d > %d)", x, rectWidth,
                width);
        if (int64_t(y) + rectHeight > height)
            std::snprintf(message, sizeof(message), "Texture rectangle is out of bounds (%d + %d > %d)", y, rectHeight,
                height);
        ErrorString(message);
        return false;
    }
    switch (format)
    {
    case kTextureFormatAlpha8:
    case kTextureFormatRGB24:
    case kTextureFormatRGBA32:
    case kTextureFormatARGB32:
    case kTextureFormatRGB565:
    case kTextureFormatBGRA32:
        for (int j = 0; j < rectHeight; ++j)
            for (int i = 0; i < rectWidth; ++i)
            {
                ColorRGBA32 c;
                // The result can be ignored, because every format listed above is one that
                // ReadStoredPixel handles.
                ReadStoredPixel(c, data, width, format, x + i, y + j);
                colours[size_t(j) * size_t(rectWidth) + size_t(i)] = ToColour(c, format);
            }
        return true;
    case kTextureFormatDXT1:
    case kTextureFormatDXT3:
    case kTextureFormatDXT5:
    {
        // Widens the rectangle to whole blocks, since a block can only be decoded as a unit. For x
        // = 3 and a width of 2, x0 is 0 and the region is (3 + 2 - 0 + 3) & ~3 = 8 texels, the two
        // blocks that the rectangle touches.
        const int x0 = x & ~3, y0 = y & ~3;
        const int regionWidth = (x + rectWidth - x0 + 3) & ~3, regionHeight = (y + rectHeight - y0 + 3) & ~3;
        std::vector<uint8_t> buffer(size_t(regionWidth) * size_t(regionHeight) * 4, 0xFF);
        const size_t blockBytes = DXTBlockBytes(format);
        // Works on one row of blocks at a time, because the region's blocks are adjacent only
        // within a row; the next row starts a full texture width further on.
        for (int r = 0; r < regionHeight; r += 4)
        {
            const uint8_t* source =
                data + (size_t(x / 4) + size_t(std::max(width / 4, 1)) * size_t((y + r) / 4)) * blockBytes;
            size_t rowBlocks = size_t(regionWidth / 4);
            DecompressNativeTextureFormat(format, regionWidth, 4, source, rowBlocks * blockBytes, regionWidth, 4,
                buffer.data() + size_t(r) * size_t(regionWidth) * 4);
        }
        for (int j = 0; j < rectHeight; ++j)
            for (int i = 0; i < rectWidth; ++i)
            {
                // Shifts from rectangle to region coordinates: the wanted corner lies x - x0 and y
                // - y0 texels into the decoded region.
                const uint8_t* p = &buffer[(size_t(y - y0 + j) * size_t(regionWidth) + size_t(x - x0 + i)) * 4];
                colours[size_t(j) * size_t(rectWidth) + size_t(i)] =
                    ColorRGBA(float(p[0]) / 255.0f, float(p[1]) / 255.0f, float(p[2]) / 255.0f, float(p[3]) / 255.0f);
            }
        return true;
    }
    default:
        ErrorString(kReadFormatsMessage);
        return false;
    }
}

// Writes one texel, with the coordinates repeated or clamped first, so no position is refused. An
// unsupported format is reported, while an image without data is passed over silently.
void SetImagePixel(const ImageReference& image, int x, int y, int addressing, const ColorRGBA& colour)
{
    const int width = image.GetWidth(), height = image.GetHeight(), format = image.GetFormat();
    switch (format)
    {
    case kTextureFormatAlpha8:
    case kTextureFormatRGB24:
    case kTextureFormatRGBA32:
    case kTextureFormatARGB32:
    case kTextureFormatRGB565:
        break;
    default:
        ErrorString(kWriteFormatsMessage);
        return;
    }
    if (!image.HasData())
        return;
    Address(x, y, width, height, addressing);
    uint8_t* p = image.GetRowPtr(y);
    // The view's own row bytes: it may be a sub-image.
    WriteStoredPixel(p, width, format, x, 0, colour);
}

// Checks everything before the first write, so a false result means the data is unchanged. Unlike
// SetImagePixel, it does not wrap or clamp a position outside the texture.
bool SetImagePixels(uint8_t* data, int width, int height, int format, int x, int y, int rectWidth, int rectHeight,
    int colourCount, const ColorRGBA* colours)
{
    if (IsCompressedTextureFormat(format))
    {
        ErrorString(kWriteFormatsMessage);
        return false;
    }
    if (rectWidth <= 0 || rectHeight <= 0)
    {
        ErrorString("Width and height must be positive");
        return false;
    }
    // Compared in 64 bits so that the product cannot overflow. Surplus colours are allowed and
    // ignored.
    if (int64_t(colourCount) < int64_t(rectWidth) * rectHeight)
    {
        ErrorString("Array size must be at least width*height");
        return false;
    }
    if (x < 0 || y < 0 || int64_t(x) + rectWidth > width || int64_t(y) + rectHeight > height)
    {
        ErrorString("Texture rectangle is out of bounds");
        return false;
    }
    switch (format)
    {
    case kTextureFormatAlpha8:
    case kTextureFormatRGB24:
    case kTextureFormatRGBA32:
    case kTextureFormatARGB32:
    case kTextureFormatRGB565:
        break;
    default:
        ErrorString(kWriteFormatsMessage);
        return false;
    }
    // Colours are taken row by row, the first row going to y. The switch above let through only
    // formats that WriteStoredPixel can store, so its result needs no check.
    for (int j = 0; j < rectHeight; ++j)
        for (int i = 0; i < rectWidth; ++i)
            WriteStoredPixel(data, width, format, x + i, y + j, colours[size_t(j) * size_t(rectWidth) + size_t(i)]);
    return true;
}
