// Texture format sizes, uncompressed blits and the built-in block decoders.
#include "Runtime/Graphics/Device/Textures/TextureFormatServices.h"

#include <algorithm>
#include <cstring>

namespace TextureFormatServicesDetail
{
// The one outside decoder, null until SetCompressedTextureDecoder sets it;
// DecodeCompressedTextureLevel turns to it for formats it does not decode itself.
CompressedTextureDecoder g_Decoder = nullptr;

// Rounds up, and counts a size of 0 or less as 1 so that the smallest mip levels still take a
// block: 5 pixels with edge 4 give (5 + 3) / 4 = 2.
inline size_t Blocks(int size, int edge)
{
    return size_t((std::max(size, 1) + edge - 1) / edge);
}

// Reads the low byte first whatever the CPU's byte order, and works at unaligned addresses.
inline uint16_t Word(const uint8_t* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}

// Multiplying by 17 repeats the nibble in both halves, so 15 becomes 255 and 8 becomes 136. The
// mask lets callers pass a shifted word with higher bits still set.
inline uint8_t Expand4(unsigned v)
{
    return uint8_t((v & 15) * 17);
}

// Copies the top bits into the freed low bits so that the full range is reached: 31 becomes 255,
// and 16 becomes 128 | 4 = 132.
inline uint8_t Expand5(unsigned v)
{
    v &= 31;
    return uint8_t((v << 3) | (v >> 2));
}

inline uint8_t Expand6(unsigned v)
{
    v &= 63;
    return uint8_t((v << 2) | (v >> 4));
}

inline uint8_t ClampByte(int v)
{
    return uint8_t(std::clamp(v, 0, 255));
}

inline uint8_t FloatToByte(float f)
{
    return ClampByte(int(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f));
}

// RGBA of one pixel of an uncompressed format.
bool Unpack(int format, const uint8_t* p, uint8_t out[4])
{
    switch (format)
    {
    case kTexFormatAlpha8:
        out[0] = out[1] = out[2] = 255;
        out[3] = p[0];
        return true;
    case kTexFormatARGB4444:
    {
        const uint16_t w = Word(p);
        out[0] = Expand4(w >> 8);
        out[1] = Expand4(w >> 4);
        out[2] = Expand4(w);
        out[3] = Expand4(w >> 12);
        return true;
    }
    case kTexFormatRGB24:
        out[0] = p[0];
        out[1] = p[1];
        out[2] = p[2];
        out[3] = 255;
        return true;
    case kTexFormatRGBA32:
        std::memcpy(out, p, 4);
        return true;
    case kTexFormatARGB32:
        out[0] = p[1];
        out[1] = p[2];
        out[2] = p[3];
        out[3] = p[0];
        return true;
    case kTexFormatARGBFloat:
    {
        float f[4];
        std::memcpy(f, p, sizeof(f));
        out[0] = FloatToByte(f[1]);
        out[1] = FloatToByte(f[2]);
        out[2] = FloatToByte(f[3]);
        out[3] = FloatToByte(f[0]);
        return true;
    }
    case kTexFormatRGB565:
    {
        const uint16_t w = Word(p);
        out[0] = Expand5(w >> 11);
        out[1] = Expand6(w >> 5);
        out[2] = Expand5(w);
        out[3] = 255;
        return true;
    }
    case kTexFormatBGR24:
        out[0] = p[2];
        out[1] = p[1];
        out[2] = p[0];
        out[3] = 255;
        return true;
    // Keeps the second byte of the two, the high one in little-endian order, and drops the low
    // one.
    case kTexFormatAlpha16:
        out[0] = out[1] = out[2] = 255;
        out[3] = p[1];
        return true;
    case kTexFormatRGBA4444:
    {
        const uint16_t w = Word(p);
        out[0] = Expand4(w >> 12);
        out[1] = Expand4(w >> 8);
        out[2] = Expand4(w >> 4);
        out[3] = Expand4(w);
        return true;
    }
    case 14: // BGRA32
        out[0] = p[2];
        out[1] = p[1];
        out[2] = p[0];
        out[3] = p[3];
        return true;
    default:
        return false;
    }
}

void PutWord(uint8_t* p, unsigned w)
{
    p[0] = uint8_t(w);
    p[1] = uint8_t(w >> 8);
}

// Unpack's inverse, with a shorter list of formats: 9 can be read but not written. Narrow channels
// are cut, not rounded, which still returns values widened by Expand4, Expand5 or Expand6
// unchanged: nibble 9 becomes 153, and 153 >> 4 is 9 again.
bool Pack(int format, const uint8_t c[4], uint8_t* p)
{
    switch (format)
    {
    case kTexFormatAlpha8:
        p[0] = c[3];
        return true;
    case kTexFormatARGB4444:
        PutWord(p, unsigned((c[3] >> 4) << 12 | (c[0] >> 4) << 8 | (c[1] >> 4) << 4 | (c[2] >> 4)));
        return true;
    case kTexFormatRGB24:
        std::memcpy(p, c, 3);
        return true;
    case kTexFormatRGBA32:
        std::memcpy(p, c, 4);
        return true;
    case kTexFormatARGB32:
        p[0] = c[3];
        p[1] = c[0];
        p[2] = c[1];
        p[3] = c[2];
        return true;
    case kTexFormatARGBFloat:
    {
        const float f[4] = {c[3] / 255.0f, c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f};
        std::memcpy(p, f, sizeof(f));
        return true;
    }
    case kTexFormatRGB565:
        PutWord(p, unsigned((c[0] >> 3) << 11 | (c[1] >> 2) << 5 | (c[2] >> 3)));
        return true;
    case kTexFormatBGR24:
        p[0] = c[2];
        p[1] = c[1];
        p[2] = c[0];
        return true;
    case kTexFormatRGBA4444:
        PutWord(p, unsigned((c[0] >> 4) << 12 | (c[1] >> 4) << 8 | (c[2] >> 4) << 4 | (c[3] >> 4)));
        return true;
    case 14:
        p[0] = c[2];
        p[1] = c[1];
        p[2] = c[0];
        p[3] = c[3];
        return true;
    default:
        return false;
    }
}

// The four colours of an S3TC colour block; three and transparent black
// when the block asks for it (DXT1 only).
void ColorPalette(const uint8_t* block, bool allowTransparent, uint8_t palette[4][4])
{
    const uint16_t c0 = Word(block);
    const uint16_t c1 = Word(block + 2);
    const uint8_t e[2][3] = {{Expand5(c0 >> 11), Expand6(c0 >> 5), Expand5(c0)}, {Expand5(c1 >> 11), Expand6(c1 >> 5), Expand5(c1)}};
    for (int ch = 0; ch < 3; ++ch)
    {
        palette[0][ch] = e[0][ch];
        palette[1][ch] = e[1][ch];
        // The order of the two stored colours selects the mode: the larger first means four opaque
        // colours, otherwise three plus a transparent one. DXT3 and DXT5 blocks carry their own
        // alpha, so their caller switches the second mode off.
        if (c0 > c1 || !allowTransparent)
        {
            palette[2][ch] = uint8_t((2 * e[0][ch] + e[1][ch] + 1) / 3);
            palette[3][ch] = uint8_t((e[0][ch] + 2 * e[1][ch] + 1) / 3);
        }
        else
        {
            palette[2][ch] = uint8_t((e[0][ch] + e[1][ch]) / 2);
            palette[3][ch] = 0;
        }
    }
    palette[0][3] = palette[1][3] = palette[2][3] = 255;
    palette[3][3] = (c0 > c1 || !allowTransparent) ? 255 : 0;
}

// Writes whole RGBA pixels, alpha included, so a separate alpha block has to be decoded after this
// one or its result is overwritten.
void DecodeColorBlock(const uint8_t* block, bool allowTransparent, uint8_t* out, size_t stride)
{
    uint8_t palette[4][4];
    ColorPalette(block, allowTransparent, palette);
    // Sixteen 2-bit palette indices, with the top-left pixel in the lowest bits; the pixel at x 1,
    // y 2 uses bits 18 and 19.
    const uint32_t bits = uint32_t(block[4]) | uint32_t(block[5]) << 8 | uint32_t(block[6]) << 16 | uint32_t(block[7]) << 24;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            std::memcpy(out + y * stride + x * 4, palette[(bits >> (2 * (4 * y + x))) & 3], 4);
}

// Each byte holds two pixels, low nibble first, in row order. Touches just the fourth byte of a
// pixel, leaving the colour from DecodeColorBlock.
void DecodeExplicitAlpha(const uint8_t* block, uint8_t* out, size_t stride)
{
    for (int i = 0; i < 16; ++i)
        out[(i / 4) * stride + (i % 4) * 4 + 3] = Expand4(block[i / 2] >> ((i & 1) * 4));
}

void DecodeInterpolatedAlpha(const uint8_t* block, uint8_t* out, size_t stride)
{
    const int a0 = block[0];
    const int a1 = block[1];
    int alpha[8] = {a0, a1};
    // The order of the end points selects the ramp: a0 above a1 gives six steps between them,
    // otherwise four steps plus fixed 0 and 255. With 70 and 0 the first step is (6 * 70 + 3) / 7
    // = 60.
    if (a0 > a1)
        for (int i = 1; i < 7; ++i)
            alpha[i + 1] = ((7 - i) * a0 + i * a1 + 3) / 7;
    else
    {
        for (int i = 1; i < 5; ++i)
            alpha[i + 1] = ((5 - i) * a0 + i * a1 + 2) / 5;
        alpha[6] = 0;
        alpha[7] = 255;
    }
    uint64_t bits = 0;
    for (int i = 0; i < 6; ++i)
        bits |= uint64_t(block[2 + i]) << (8 * i);
    for (int i = 0; i < 16; ++i)
        out[(i / 4) * stride + (i % 4) * 4 + 3] = uint8_t(alpha[(bits >> (3 * i)) & 7]);
}

// Decodes a 4 x 4 block made of two halves, each with a base colour and a modifier table; a pixel
// is its half's base plus one signed modifier shared by the three channels.
void DecodeETC1Block(const uint8_t* b, uint8_t* out, size_t stride)
{
    static const int kModifiers[8][2] = {{2, 8}, {5, 17}, {9, 29}, {13, 42}, {18, 60}, {24, 80}, {33, 106}, {47, 183}};
    int base[2][3];
    const bool differential = (b[3] & 2) != 0;
    const bool flip = (b[3] & 1) != 0;
    for (int ch = 0; ch < 3; ++ch)
    {
        if (differential)
        {
            // A 5-bit base plus a signed 3-bit difference: byte 0x84 gives 16 and 4 - 8 = -4, so
            // the bases are 16 and 12, widened to 132 and 99.
            const int c = b[ch] >> 3;
            int d = b[ch] & 7;
            if (d >= 4)
                d -= 8;
            base[0][ch] = Expand5(unsigned(c));
            base[1][ch] = Expand5(unsigned(c + d));
        }
        else
        {
            base[0][ch] = Expand4(b[ch] >> 4);
            base[1][ch] = Expand4(b[ch]);
        }
    }
    const int table[2] = {(b[3] >> 5) & 7, (b[3] >> 2) & 7};
    // The index bits lie in two planes and run down the columns, hence x * 4 + y below rather than
    // the row order of S3TC. The low bit picks the small or large modifier, the high bit its sign.
    const unsigned msb = unsigned(b[4]) << 8 | b[5];
    const unsigned lsb = unsigned(b[6]) << 8 | b[7];
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
        {
            const int i = x * 4 + y;
            const int sub = flip ? (y >= 2) : (x >= 2);
            const int index = int(((msb >> i) & 1) << 1 | ((lsb >> i) & 1));
            int modifier = kModifiers[table[sub]][index & 1];
            if (index & 2)
                modifier = -modifier;
            uint8_t* p = out + y * stride + x * 4;
            for (int ch = 0; ch < 3; ++ch)
                p[ch] = ClampByte(base[sub][ch] + modifier);
            p[3] = 255;
        }
}
} // namespace TextureFormatServicesDetail

size_t GLTextureLevelSize(int width, int height, int format)
{
    using TextureFormatServicesDetail::Blocks;
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (const int bpp = TextureFormatBytesPerPixel(format))
        return size_t(width) * size_t(height) * size_t(bpp);
    switch (format)
    {
    case 10:
    case 34:
    case 35:
    case 41:
    case 42:
    case 45:
    case 46:
        return Blocks(width, 4) * Blocks(height, 4) * 8;
    case 11:
    case 12:
    case 36:
    case 43:
    case 44:
    case 47:
        return Blocks(width, 4) * Blocks(height, 4) * 16;
    // Two bits per pixel with a 16 x 8 minimum: a 1 x 1 level still takes 16 * 2 * 8 / 8 = 32
    // bytes.
    case 30:
    case 31:
        return (size_t(std::max(width, 16)) * 2 * size_t(std::max(height, 8)) + 7) / 8;
    case 32:
    case 33:
        return (size_t(std::max(width, 8)) * 4 * size_t(std::max(height, 8)) + 7) / 8;
    default:
        break;
    }
    // Two runs of six ASTC formats share the block edges: 48 and 54 both use 4. A block takes 16
    // bytes whatever its edge, so 20 x 20 pixels in format 51, edge 8, take 3 * 3 * 16 = 144.
    if (format >= 48 && format <= 59)
    {
        static const int kEdges[6] = {4, 5, 6, 8, 10, 12};
        const int edge = kEdges[(format - 48) % 6];
        return Blocks(width, edge) * Blocks(height, edge) * 16;
    }
    return 0;
}

bool BlitTextureFormat(const uint8_t* src, int srcFormat, size_t srcStride, uint8_t* dst, int dstFormat, size_t dstStride,
    int width, int height)
{
    using namespace TextureFormatServicesDetail;
    const int srcBpp = TextureFormatBytesPerPixel(srcFormat);
    const int dstBpp = TextureFormatBytesPerPixel(dstFormat);
    // Runs one dummy pixel through both conversions before touching `dst`, so an unconvertible
    // format fails early and the loop can ignore the results. 16 bytes hold the largest pixel,
    // four floats.
    uint8_t probe[16] = {};
    uint8_t rgba[4];
    if (srcBpp == 0 || dstBpp == 0 || !Unpack(srcFormat, probe, rgba) || !Pack(dstFormat, rgba, probe))
        return false;
    for (int y = 0; y < height; ++y)
    {
        const uint8_t* s = src + size_t(y) * srcStride;
        uint8_t* d = dst + size_t(y) * dstStride;
        for (int x = 0; x < width; ++x)
        {
            Unpack(srcFormat, s + size_t(x) * srcBpp, rgba);
            Pack(dstFormat, rgba, d + size_t(x) * dstBpp);
        }
    }
    return true;
}

bool DecodeCompressedTextureLevel(int format, int width, int height, const uint8_t* src, size_t srcSize, int outWidth,
    int outHeight, uint8_t* out)
{
    using namespace TextureFormatServicesDetail;
    const int blocksX = int(Blocks(width, 4));
    const int blocksY = int(Blocks(height, 4));
    // Blocks are written whole, so the output must hold the rounded size: a 5 x 3 level needs 8 x
    // 4 pixels.
    if (src == nullptr || out == nullptr || width <= 0 || height <= 0 || outWidth < blocksX * 4
        || outHeight < blocksY * 4)
        return false;
    const size_t stride = size_t(outWidth) * 4;
    size_t blockBytes = 0;
    switch (format)
    {
    case 10:
    case 34:
        blockBytes = 8;
        break;
    case 11:
    case 12:
        blockBytes = 16;
        break;
    default:
        // Forwarded before the size check because the block size of other formats is not known
        // here.
        return g_Decoder != nullptr && g_Decoder(format, width, height, src, srcSize, outWidth, outHeight, out);
    }
    if (srcSize / blockBytes < size_t(blocksX) * size_t(blocksY))
        return false;
    for (int by = 0; by < blocksY; ++by)
        for (int bx = 0; bx < blocksX; ++bx)
        {
            const uint8_t* block = src + (size_t(by) * blocksX + bx) * blockBytes;
            uint8_t* corner = out + size_t(by) * 4 * stride + size_t(bx) * 16;
            if (format == 10)
                DecodeColorBlock(block, true, corner, stride);
            else if (format == 34)
                DecodeETC1Block(block, corner, stride);
            else
            {
                // The 16-byte formats hold alpha in the first 8 bytes and colour in the last 8;
                // colour is decoded first since it sets alpha to 255.
                DecodeColorBlock(block + 8, false, corner, stride);
                if (format == 11)
                    DecodeExplicitAlpha(block, corner, stride);
                else
                    DecodeInterpolatedAlpha(block, corner, stride);
            }
        }
    return true;
}

// There is one slot, so a new decoder replaces the old one; a caller that wants both has to keep
// the returned pointer and call it itself.
CompressedTextureDecoder SetCompressedTextureDecoder(CompressedTextureDecoder decoder)
{
    const CompressedTextureDecoder previous = TextureFormatServicesDetail::g_Decoder;
    TextureFormatServicesDetail::g_Decoder = decoder;
    return previous;
}
