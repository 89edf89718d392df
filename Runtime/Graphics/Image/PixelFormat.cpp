// Pixel-format descriptors, the known-format list, the luminance weights and
// the format-conversion row functions (plain and with nearest sampling).
// Dedicated converters between the six common packed formats are templates
// over the pair, so their shifts and masks are compile-time constants; they
// give the generic bits except for three pairs that replicate alpha.
#include "Runtime/Graphics/Image/PixelFormat.h"

#include "Runtime/Graphics/Image/PixelRows.h"

#include <array>
#include <mutex>
#include <utility>

using namespace PixelRows;

ChannelMaskShape ChannelMaskWidthAndTop(uint32_t mask)
{
    // The bit-counting builtins are undefined for 0, so an absent channel answers early, with
    // width 0 and 255 as a top bit no real mask can have.
    if (mask == 0)
        return {0, 255};
    int top = 31 - __builtin_clz(mask);
    int low = __builtin_ctz(mask);
    // For 0x07E0 the top bit is 10 and the lowest 5, giving width 6. Masks are taken as
    // contiguous: a gap would count towards the width.
    return {uint8_t(top - low + 1), uint8_t(top)};
}

static void FillShape(PixelFormatDesc& format, int channel, uint32_t mask)
{
    ChannelMaskShape shape = ChannelMaskWidthAndTop(mask);
    format.widths[channel] = shape.width;
    format.topBits[channel] = shape.topBit;
}

PixelFormatDesc MakePixelFormat(int bitsPerPixel, uint32_t redMask, uint32_t greenMask, uint32_t blueMask,
    uint32_t alphaMask, uint32_t flagBits)
{
    PixelFormatDesc format;
    // The pixel size in bits shares one word with the flags, so the size has to be masked out when
    // read.
    format.flags = uint32_t(bitsPerPixel) | flagBits | kPixelFlagFromMasks;
    format.redMask = redMask;
    format.greenMask = greenMask;
    format.blueMask = blueMask;
    format.alphaMask = alphaMask;
    FillShape(format, kPixelChannelBlue, blueMask);
    FillShape(format, kPixelChannelGreen, greenMask);
    FillShape(format, kPixelChannelRed, redMask);
    FillShape(format, kPixelChannelAlpha, alphaMask);
    return format;
}

bool PixelFormatDescEqual(const PixelFormatDesc& a, const PixelFormatDesc& b)
{
    // Widths and top bits are derived from the masks and need no comparison. The flags do: equal
    // masks with different flags are different formats.
    return a.redMask == b.redMask && a.greenMask == b.greenMask && a.blueMask == b.blueMask
        && a.alphaMask == b.alphaMask && a.flags == b.flags;
}

namespace
{
struct KnownMasks
{
    int bits;
    uint32_t red, green, blue, alpha;
};
// The position is the known-format index that the templates, the dedicated tables and
// FindKnownPixelFormat share, so rows cannot be reordered alone. The single-channel format in row
// 0 keeps its level in the blue mask.
constexpr KnownMasks kKnownMasks[kKnownPixelFormatCount] = {
    {8, 0, 0, 0xFF, 0},
    {8, 0xE0, 0x1C, 0x03, 0},
    {16, 0xF800, 0x07E0, 0x001F, 0},
    {24, 0xFF0000, 0xFF00, 0xFF, 0},
    {16, 0x7C00, 0x03E0, 0x001F, 0x8000},
    {16, 0x0F00, 0x00F0, 0x000F, 0xF000},
    {32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000},
};

std::array<PixelFormatDesc, kKnownPixelFormatCount> g_KnownFormats;
std::once_flag g_KnownFormatsOnce;

void BuildKnownFormats()
{
    // Entry 0 is built by hand because it has a flag word of its own; the loop below therefore
    // starts at 1.
    PixelFormatDesc gray;
    gray.flags = 0x88000008u;
    gray.blueMask = 0xFF;
    FillShape(gray, kPixelChannelBlue, 0xFF);
    FillShape(gray, kPixelChannelAlpha, 0);
    g_KnownFormats[0] = gray;
    for (int i = 1; i < kKnownPixelFormatCount; ++i)
    {
        const KnownMasks& m = kKnownMasks[i];
        g_KnownFormats[i] = MakePixelFormat(m.bits, m.red, m.green, m.blue, m.alpha, kPixelFlagInteger);
    }
}

const std::array<PixelFormatDesc, kKnownPixelFormatCount>& KnownFormats()
{
    // Threads that arrive during the first call wait until the table is complete; afterwards it is
    // only read.
    std::call_once(g_KnownFormatsOnce, BuildKnownFormats);
    return g_KnownFormats;
}

struct LuminanceTable
{
    uint8_t weights[256][4];
    LuminanceTable()
    {
        for (int i = 0; i < 256; ++i)
        {
            // Columns are blue, green, red. Each product is truncated, so 255 gives 29, 149 and
            // 76, which add up to 254: white comes out slightly below 255, and a sum of three
            // weights always fits in 8 bits.
            weights[i][0] = uint8_t(float(i) * 0.114f);
            weights[i][1] = uint8_t(float(i) * 0.587f);
            weights[i][2] = uint8_t(float(i) * 0.299f);
            weights[i][3] = 0;
        }
    }
};
} // namespace

const uint8_t (&GetLuminanceWeights())[256][4]
{
    // Built on the first call; C++ makes the initialisation of a local static thread-safe.
    static const LuminanceTable table;
    return table.weights;
}

const PixelFormatDesc& GetKnownPixelFormat(KnownPixelFormat index)
{
    return KnownFormats()[index];
}

int FindKnownPixelFormat(const PixelFormatDesc& format)
{
    const auto& known = KnownFormats();
    for (int i = 0; i < kKnownPixelFormatCount; ++i)
        if (PixelFormatDescEqual(known[i], format))
            return i;
    return -1;
}

namespace PixelRows
{
// The lowest address holds the lowest byte whatever the host's byte order, and p needs no
// alignment: bytes 0x34, 0x12 read as 0x1234. More than 4 bytes would shift past the 32-bit value.
uint32_t ReadPixelBytes(const uint8_t* p, int bytes)
{
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= uint32_t(p[i]) << (8 * i);
    return value;
}

// Inverse of ReadPixelBytes; bits of the value above the given byte count are dropped.
void WritePixelBytes(uint8_t* p, int bytes, uint32_t value)
{
    for (int i = 0; i < bytes; ++i)
        p[i] = uint8_t(value >> (8 * i));
}
} // namespace PixelRows

namespace
{
// The conversion plan from source mask S to destination mask D.
constexpr PixelChannelPlan ConversionPlan(uint32_t source, uint32_t destination)
{
    if (source == 0 || destination == 0)
        return {};
    // Lines up the top bits of both masks. Red from 0xF800 to 0xFF0000 has bit lengths 16 and 24,
    // so it moves left by 8.
    int shift = (32 - __builtin_clz(destination)) - (32 - __builtin_clz(source));
    PixelChannelPlan plan;
    if (shift >= 1)
        plan.left = uint32_t(shift);
    else
        plan.right = uint32_t(-shift);
    // Keeps only bits that both formats have, here 0xF80000. The low bits are not filled by
    // replication, so full 5-bit red becomes 0xF8, not 0xFF.
    plan.mask = destination & ((source >> plan.right) << plan.left);
    return plan;
}

// Brings a channel to 8 bits (into a single-channel destination).
constexpr PixelChannelPlan PlanTo8Bits(uint32_t source)
{
    if (source == 0)
        return {};
    // Green 0x07E0 has bit length 11, so it moves right by 3 and the mask becomes 0xFC. The result
    // can be used directly as an index into the 256 luminance weights.
    int shift = 8 - (32 - __builtin_clz(source));
    PixelChannelPlan plan;
    if (shift >= 1)
        plan.left = uint32_t(shift);
    else
        plan.right = uint32_t(-shift);
    plan.mask = ((source >> plan.right) << plan.left) & 0xFF;
    return plan;
}

// Extracts or re-inserts a channel as an 8-bit value (bilinear plans).
PixelChannelPlan BilinearPlan(uint32_t mask)
{
    PixelChannelPlan plan;
    if (mask == 0)
    {
        plan.right = 32;
        return plan;
    }
    int shift = 8 - MaskBitLength(mask);
    if (shift >= 1)
        plan.left = uint32_t(shift);
    else
        plan.right = uint32_t(-shift);
    // This mask is in the channel's place within the pixel, unlike that of ConversionPlan, which
    // applies after the shift. Green 0x07E0 gives right 3 and mask 0x07E0; blue 0x1F gives left 3
    // and mask 0x1F.
    plan.mask = mask & ((0xFFu >> plan.left) << plan.right);
    return plan;
}

constexpr uint32_t ConstPlan(const PixelChannelPlan& plan, uint32_t pixel)
{
    // At most one of the two shifts is non-zero, so their order loses no bits beyond those the
    // plan drops.
    return plan.mask & ((pixel >> plan.right) << plan.left);
}

// One pixel of a dedicated pair, from the constant masks of both formats.
template <int Source, int Destination>
inline uint32_t ConvertKnownPixel(uint32_t p)
{
    constexpr KnownMasks s = kKnownMasks[Source];
    constexpr KnownMasks d = kKnownMasks[Destination];
    constexpr PixelChannelPlan red = ConversionPlan(s.red, d.red);
    constexpr PixelChannelPlan green = ConversionPlan(s.green, d.green);
    constexpr PixelChannelPlan blue = ConversionPlan(s.blue, d.blue);
    constexpr PixelChannelPlan alpha = ConversionPlan(s.alpha, d.alpha);
    // A source without alpha becomes opaque: all alpha bits of the destination are set.
    constexpr uint32_t fill = s.alpha == 0 ? d.alpha : 0;
    uint32_t out = fill | ConstPlan(red, p) | ConstPlan(green, p) | ConstPlan(blue, p);
    // The ordinary plan would move a 1-bit alpha into the top destination bit only, making opaque
    // pixels partly transparent. These branches spread it over the whole field. The 4-bit case
    // multiplies by 0x11, so 0xA becomes 0xAA and 0xF becomes 0xFF.
    if constexpr (Source == kPixelFormatARGB1555 && Destination == kPixelFormatARGB4444)
        out |= (p & 0x8000) ? 0xF000u : 0u;
    else if constexpr (Source == kPixelFormatARGB1555 && Destination == kPixelFormatARGB8888)
        out |= (p & 0x8000) ? 0xFF000000u : 0u;
    else if constexpr (Source == kPixelFormatARGB4444 && Destination == kPixelFormatARGB8888)
        out |= ((p >> 12) & 0xF) * 0x11u << 24;
    else
        out |= ConstPlan(alpha, p);
    return out;
}

// Source pixel of destination pixel i: the i-th, or the sampled one.
template <int SourceBytes, bool Nearest>
inline const uint8_t* SourcePixel(const uint8_t* row, const BlitRowJob& job, int i)
{
    // Positions are 16.16 fixed point. With xStart 0x8000 and xStep 0x20000, pixels 0, 1 and 2
    // read source pixels 0, 2 and 4. The arithmetic is 32-bit unsigned and the index is not
    // clamped, so the job must keep it within the row.
    if constexpr (Nearest)
        return row + size_t((job.xStart + uint32_t(i) * job.xStep) >> 16) * SourceBytes;
    else
        return row + size_t(i) * SourceBytes;
}

// The converter argument is unused but keeps the signature of ConvertRowFunc; the masks come from
// the template indices, so no plans need to be filled for these rows.
template <int Source, int Destination, bool Nearest>
void DedicatedConvertRow(const PixelFormatConverter&, const BlitRowJob& job)
{
    constexpr int sourceBytes = kKnownMasks[Source].bits / 8;
    constexpr int destinationBytes = kKnownMasks[Destination].bits / 8;
    const uint8_t* source = static_cast<const uint8_t*>(job.source);
    uint8_t* destination = static_cast<uint8_t*>(job.destination);
    for (int i = 0; i < job.count; ++i)
    {
        uint32_t p = ReadPixel<sourceBytes>(SourcePixel<sourceBytes, Nearest>(source, job, i));
        WritePixel<destinationBytes>(destination + size_t(i) * destinationBytes,
            ConvertKnownPixel<Source, Destination>(p));
    }
}

template <int SourceBytes, int DestinationBytes, bool Nearest>
void GenericConvertRow(const PixelFormatConverter& c, const BlitRowJob& job)
{
    // Byte writes to the destination may alias any object; with local copies the plans need not be
    // read again for each pixel.
    const PixelChannelPlan red = c.red, green = c.green, blue = c.blue, alpha = c.alpha;
    const uint32_t fill = c.alphaFill;
    const uint8_t* source = static_cast<const uint8_t*>(job.source);
    uint8_t* destination = static_cast<uint8_t*>(job.destination);
    for (int i = 0; i < job.count; ++i)
    {
        uint32_t p = ReadPixel<SourceBytes>(SourcePixel<SourceBytes, Nearest>(source, job, i));
        uint32_t out = fill | ApplyPlan(red, p) | ApplyPlan(green, p) | ApplyPlan(blue, p) | ApplyPlan(alpha, p);
        WritePixel<DestinationBytes>(destination + size_t(i) * DestinationBytes, out);
    }
}

// Reduces colour to one level: each channel is brought to 8 bits, looked up in its weight column,
// and the sum is then placed in the destination's channel.
template <int SourceBytes, int DestinationBytes, bool Nearest>
void GenericConvertGrayRow(const PixelFormatConverter& c, const BlitRowJob& job)
{
    const PixelChannelPlan red = c.red, green = c.green, blue = c.blue, alpha = c.alpha, gray = c.gray;
    const uint32_t fill = c.alphaFill;
    const auto& weights = GetLuminanceWeights();
    const uint8_t* source = static_cast<const uint8_t*>(job.source);
    uint8_t* destination = static_cast<uint8_t*>(job.destination);
    for (int i = 0; i < job.count; ++i)
    {
        uint32_t p = ReadPixel<SourceBytes>(SourcePixel<SourceBytes, Nearest>(source, job, i));
        // Columns 2, 1 and 0 belong to red, green and blue. Pure green from RGB565 arrives as 252
        // and weighs 147. The sum is at most 254, so it fits the 8-bit input that the gray plan
        // expects.
        uint32_t level = uint32_t(weights[ApplyPlan(red, p)][2]) + weights[ApplyPlan(green, p)][1]
            + weights[ApplyPlan(blue, p)][0];
        uint32_t out = ApplyPlan(gray, level) | ApplyPlan(alpha, p) | fill;
        WritePixel<DestinationBytes>(destination + size_t(i) * DestinationBytes, out);
    }
}

template <bool Nearest, size_t... I>
constexpr std::array<ConvertRowFunc, 49> MakeDedicatedTable(std::index_sequence<I...>)
{
    // Entries with equal formats, or with the single-channel format on either side, are null; the
    // caller then takes a generic row. That leaves 30 dedicated pairs.
    return {{((I / 7 == I % 7 || I / 7 == 0 || I % 7 == 0) ? nullptr
                                                           : &DedicatedConvertRow<I / 7, I % 7, Nearest>)...}};
}

template <bool Gray, bool Nearest, size_t... I>
constexpr std::array<ConvertRowFunc, 16> MakeGenericTable(std::index_sequence<I...>)
{
    // I / 4 + 1 is the source size in bytes and I % 4 + 1 the destination size; the key in
    // GetPixelFormatConverter must use the same order.
    if constexpr (Gray)
        return {{&GenericConvertGrayRow<I / 4 + 1, I % 4 + 1, Nearest>...}};
    else
        return {{&GenericConvertRow<I / 4 + 1, I % 4 + 1, Nearest>...}};
}

// Indexed [source known index × 7 + destination known index].
constexpr auto kDedicated = MakeDedicatedTable<false>(std::make_index_sequence<49>());
constexpr auto kDedicatedNearest = MakeDedicatedTable<true>(std::make_index_sequence<49>());
// Indexed [(source bytes − 1) × 4 + destination bytes − 1].
constexpr auto kGeneric = MakeGenericTable<false, false>(std::make_index_sequence<16>());
constexpr auto kGenericNearest = MakeGenericTable<false, true>(std::make_index_sequence<16>());
constexpr auto kGenericGray = MakeGenericTable<true, false>(std::make_index_sequence<16>());
constexpr auto kGenericGrayNearest = MakeGenericTable<true, true>(std::make_index_sequence<16>());

// Keeps the generic table key within 0 to 15.
bool ValidBytes(int bytes) { return bytes >= 1 && bytes <= 4; }

void FillConversionPlans(PixelFormatConverter& c, const PixelFormatDesc& d, const PixelFormatDesc& s)
{
    bool sourceGray = s.IsSingleChannel();
    // A single-channel source has its level in the blue mask, so red, green and blue all read from
    // there and the result is a neutral gray.
    uint32_t sourceRed = sourceGray ? s.blueMask : s.redMask;
    uint32_t sourceGreen = sourceGray ? s.blueMask : s.greenMask;
    if (d.IsSingleChannel())
    {
        // These three plans only feed the luminance lookup, hence 8 bits; the gray plan below
        // moves the finished level into the pixel.
        c.red = PlanTo8Bits(sourceRed);
        c.green = PlanTo8Bits(sourceGreen);
        c.blue = PlanTo8Bits(s.blueMask);
        c.alpha = ConversionPlan(s.alphaMask, d.alphaMask);
        uint32_t g = d.blueMask;
        if (g != 0)
        {
            // Here the input is the 8-bit level and g the target. For 0xFF the shift is 0 and the
            // mask 0xFF; for 0xFFFF the level moves left by 8 and the mask is 0xFF00.
            int shift = MaskBitLength(g) - 8;
            if (shift >= 1)
                c.gray.left = uint32_t(shift);
            else
                c.gray.right = uint32_t(-shift);
            c.gray.mask = g & ((0xFFu >> c.gray.right) << c.gray.left);
        }
    }
    else
    {
        c.red = ConversionPlan(sourceRed, d.redMask);
        c.green = ConversionPlan(sourceGreen, d.greenMask);
        c.blue = ConversionPlan(s.blueMask, d.blueMask);
        c.alpha = ConversionPlan(s.alphaMask, d.alphaMask);
    }
    // Opaque alpha for sources without any; when the destination has none either, this is 0.
    c.alphaFill = s.alphaMask == 0 ? d.alphaMask : 0;
}
} // namespace

PixelFormatConverter& GetPixelFormatConverter(PixelFormatConverter& converter, const PixelFormatDesc& destination,
    const PixelFormatDesc& source, uint32_t kind)
{
    // Cleared first, so every refusal below leaves a null row function. Callers have to test it
    // before running a row.
    converter.rowFunction = nullptr;
    converter.destinationFormat = PixelFormatDesc();
    converter.sourceFormat = PixelFormatDesc();
    KnownFormats();
    // Extracts the size in bits from the flag word. A pixel is handled as one 32-bit value, so
    // wider formats are refused with blank descriptors.
    if ((destination.flags & 0xFFF8) > 32 || (source.flags & 0xFFF8) > 32)
        return converter;
    converter.kind = kind;
    converter.destinationFormat = destination;
    converter.sourceFormat = source;
    int sourceIndex = FindKnownPixelFormat(source);
    int destinationIndex = FindKnownPixelFormat(destination);
    int sourceBytes = source.BytesPerPixel();
    int destinationBytes = destination.BytesPerPixel();

    switch (kind)
    {
    // Scaling alone copies whole pixels, so only the source's byte size matters and no plans are
    // needed.
    case kConvertScale:
        converter.rowFunction = GetNearestCopier(sourceBytes);
        break;
    case kConvertFormat:
    case kConvertFormat | kConvertScale:
    {
        bool nearest = kind & kConvertScale;
        // Both formats must be known before the table is indexed, as -1 would give a bad position.
        // A null entry falls through to the generic rows.
        if (sourceIndex >= 0 && destinationIndex >= 0)
        {
            ConvertRowFunc dedicated = (nearest ? kDedicatedNearest : kDedicated)[sourceIndex * 7 + destinationIndex];
            if (dedicated)
            {
                converter.rowFunction = dedicated;
                break;
            }
        }
        if (!ValidBytes(sourceBytes) || !ValidBytes(destinationBytes))
            break;
        // Must come before the converter is used: the generic rows read their shifts and masks
        // from it, while the dedicated ones do not.
        FillConversionPlans(converter, destination, source);
        size_t key = size_t(sourceBytes - 1) * 4 + size_t(destinationBytes - 1);
        // A single-channel destination needs the weighted sum; other destinations move each
        // channel on its own.
        if (destination.IsSingleChannel())
            converter.rowFunction = (nearest ? kGenericGrayNearest : kGenericGray)[key];
        else
            converter.rowFunction = (nearest ? kGenericNearest : kGeneric)[key];
        break;
    }
    case kConvertScale | kConvertBilinear:
    {
        // The five packed formats from RGB565 on have dedicated scalers.
        if (sourceIndex >= kPixelFormatRGB565)
        {
            // An unknown source has index -1 and so never gets here; it takes the generic scaler
            // below.
            converter.rowFunction = GetDedicatedBilinearScaler(sourceIndex);
            break;
        }
        if (!ValidBytes(sourceBytes))
            break;
        // A single-channel source needs just the gray plan, and the scaler is chosen by the same
        // test, so it reads the plans filled here.
        if (source.IsSingleChannel())
            converter.gray = BilinearPlan(source.blueMask);
        else
        {
            converter.red = BilinearPlan(source.redMask);
            converter.green = BilinearPlan(source.greenMask);
            converter.blue = BilinearPlan(source.blueMask);
        }
        converter.alpha = BilinearPlan(source.alphaMask);
        converter.rowFunction = GetGenericBilinearScaler(sourceBytes, source.IsSingleChannel());
        break;
    }
    default:
        // Combinations not listed, such as bilinear scaling together with a format change, leave
        // the row function null.
        break;
    }
    // Returns the caller's own object, so the result lives only as long as that does.
    return converter;
}
