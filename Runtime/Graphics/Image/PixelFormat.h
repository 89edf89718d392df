// Pixel layouts of uncompressed images and the row converters between them.
// A pixel is a little-endian integer of 1 to 4 bytes whose red, green, blue
// and alpha are the bits a mask selects. GetPixelFormatConverter picks, for
// a (destination, source) pair and a conversion kind, one row function that
// the blitter (PixelImage.h) calls once per destination row. Conversion is
// exact to the bit: widening puts a channel's bits at the top of the wider
// field, narrowing keeps the top bits, nothing rounds.
#pragma once

#include <cstdint>

enum PixelFormatFlags : uint32_t
{
    kPixelFlagInteger = 0x80000000u,
    kPixelFlagHalfFloat = 0x40000000u,
    kPixelFlagFloat = 0x20000000u,
    kPixelFlagFromMasks = 0x10000000u,
    // One gray level held in the blue mask.
    kPixelFlagSingleChannel = 0x08000000u,
};

// Channel order of the width and top-bit bytes.
enum PixelChannelIndex
{
    kPixelChannelBlue = 0,
    kPixelChannelGreen = 1,
    kPixelChannelRed = 2,
    kPixelChannelAlpha = 3,
};

struct PixelFormatDesc
{
    // Low 16 bits: bits per pixel; high bits: PixelFormatFlags.
    uint32_t flags = 0;
    uint32_t redMask = 0;
    uint32_t greenMask = 0;
    uint32_t blueMask = 0;
    uint32_t alphaMask = 0;
    // Bit counts and highest set bit (255 for an empty mask), by
    // PixelChannelIndex.
    uint8_t widths[4] = {};
    uint8_t topBits[4] = {};

    int BitsPerPixel() const { return int(flags & 0xFFFF); }
    int BytesPerPixel() const { return int((flags & 0xFFFF) >> 3); }
    bool IsInteger() const { return (flags & kPixelFlagInteger) != 0; }
    bool IsSingleChannel() const { return (flags & kPixelFlagSingleChannel) != 0; }
};

struct ChannelMaskShape
{
    uint8_t width;
    uint8_t topBit;
};
// Width from lowest to highest set bit and the highest bit's index; an
// empty mask gives width 0 and top bit 255.
ChannelMaskShape ChannelMaskWidthAndTop(uint32_t mask);

// Adds kPixelFlagFromMasks to the flag bits and fills widths and top bits.
PixelFormatDesc MakePixelFormat(int bitsPerPixel, uint32_t redMask, uint32_t greenMask, uint32_t blueMask,
    uint32_t alphaMask, uint32_t flagBits);

// Masks and flags equal; widths and top bits take no part.
bool PixelFormatDescEqual(const PixelFormatDesc& a, const PixelFormatDesc& b);

// The seven known formats, in their search order.
enum KnownPixelFormat
{
    kPixelFormatGray8 = 0,
    kPixelFormatRGB332 = 1,
    kPixelFormatRGB565 = 2,
    kPixelFormatRGB888 = 3,
    kPixelFormatARGB1555 = 4,
    kPixelFormatARGB4444 = 5,
    kPixelFormatARGB8888 = 6,
    kKnownPixelFormatCount = 7,
};
const PixelFormatDesc& GetKnownPixelFormat(KnownPixelFormat index);
// Position of the first known format equal to the format, or -1.
int FindKnownPixelFormat(const PixelFormatDesc& format);

enum PixelConvertKind : uint32_t
{
    kConvertScale = 1,
    kConvertFormat = 2,
    kConvertBilinear = 4,
};

// The arguments of one destination row.
struct BlitRowJob
{
    void* destination = nullptr;
    const void* source = nullptr;
    // Bilinear only: the row below, or the source row itself at the last row.
    const void* nextSource = nullptr;
    int32_t count = 0;
    // Scaling only: 16.16 source x of the first pixel and its advance.
    uint32_t xStart = 0;
    uint32_t xStep = 0;
    // Bilinear only: 0 to 65535.
    uint32_t yFraction = 0;
    // Bilinear only: pixels in the source row. The right-hand neighbour of
    // the last column is never read (its weight is 0 there), so source
    // buffers need no slack after them.
    int32_t sourceWidth = 0;
};

struct PixelFormatConverter;
typedef void (*ConvertRowFunc)(const PixelFormatConverter& converter, const BlitRowJob& job);

struct PixelChannelPlan
{
    uint32_t left = 0;
    uint32_t right = 0;
    uint32_t mask = 0;
};

struct PixelFormatConverter
{
    PixelChannelPlan red;
    PixelChannelPlan green;
    PixelChannelPlan blue;
    PixelChannelPlan alpha;
    // Single-channel destination (conversion) or source (bilinear).
    PixelChannelPlan gray;
    uint32_t alphaFill = 0;
    PixelFormatDesc destinationFormat;
    PixelFormatDesc sourceFormat;
    uint32_t kind = 0;
    // Null when no conversion is possible.
    ConvertRowFunc rowFunction = nullptr;
};

// Fills the record for the pair and kind (1 nearest copy, 2 format, 3 format
// with nearest sampling, 5 bilinear) and answers it. Formats wider than 32
// bits, byte counts outside 1 to 4 and other kinds leave no row function.
PixelFormatConverter& GetPixelFormatConverter(PixelFormatConverter& converter, const PixelFormatDesc& destination,
    const PixelFormatDesc& source, uint32_t kind);

// 256 entries of (i × 0.114, i × 0.587, i × 0.299, 0), truncated; filled on
// first use, safe from any thread.
const uint8_t (&GetLuminanceWeights())[256][4];
