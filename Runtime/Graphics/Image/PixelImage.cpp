// The blitter, the clear and the flip over PixelImage views. The blitter
// chooses one row function per blit (PixelFormat.h) and calls it per row.
#include "Runtime/Graphics/Image/PixelImage.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Image/PixelRows.h"

#include <algorithm>
#include <cstring>

using namespace PixelRows;

// Moves and sets pixels through views whose memory the caller owns, stepping from row to row by
// rowBytes. A positioned blit is cut down to two views of equal size and handed to the general
// blit, which turns formats, sizes and mode into one kind value: 0 means plain row copies, the
// rest goes through a converter record. Clearing and flipping bypass that record and work on the
// bytes directly. Unsupported or empty input leaves the pixels untouched, and the pixel operations
// return nothing that would tell the caller.
bool IntersectIntRects(const IntRect& a, const IntRect& b, IntRect& result)
{
    // Edges are inclusive and held in 64 bits, since x + width can pass the 32-bit range.
    int64_t aRight = int64_t(a.x) + a.width - 1, aBottom = int64_t(a.y) + a.height - 1;
    int64_t bRight = int64_t(b.x) + b.width - 1, bBottom = int64_t(b.y) + b.height - 1;
    if (aRight < b.x || aBottom < b.y || bRight < a.x || bBottom < a.y)
        return false;
    int64_t x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    int64_t right = std::min(aRight, bRight), bottom = std::min(aBottom, bBottom);
    // An empty rectangle inside the other one gets past the first test: width 0 at x = 5 against 0
    // to 9 has right edge 4, which is caught here as 4 < 5.
    if (right < x || bottom < y)
        return false;
    result.x = int32_t(x);
    result.y = int32_t(y);
    result.width = int32_t(right - x + 1);
    result.height = int32_t(bottom - y + 1);
    return true;
}

namespace
{
struct AxisSteps
{
    uint32_t start;
    uint32_t step;
};

// Needs both sizes in 1 to 32767, so that size × 65536 fits 32 bits and nothing divides by zero;
// the caller checks this first.
AxisSteps ScaleSteps(uint32_t sourceSize, uint32_t destinationSize, bool bilinear)
{
    if (bilinear)
    {
        if (destinationSize < sourceSize)
        {
            // Shrinking samples at destination pixel centres, less the half pixel from which
            // bilinear weights count. 4 to 2 gives step 131072 and start 32768: positions 0.5 and
            // 2.5, midway between source pixels 0 and 1, then 2 and 3.
            uint32_t step = sourceSize * 65536u / destinationSize;
            return {step / 2 - 32768u, step};
        }
        // Otherwise the end pixels of both images coincide: 3 to 5 gives step 131072 / 4 = 32768
        // and positions 0, 0.5, 1, 1.5, 2. A destination of one pixel has no interval, hence the
        // divisor 1.
        uint32_t divisor = destinationSize > 1 ? destinationSize - 1 : 1;
        return {0, (sourceSize * 65536u - 65536u) / divisor};
    }
    // Nearest: 2 to 4 gives step 32768 and start 16384, so the integer parts pick 0, 0, 1, 1. The
    // step rounds down, which keeps the last position inside the source.
    uint32_t step = sourceSize * 65536u / destinationSize;
    return {step / 2, step};
}
} // namespace

void BlitPixelImage(const PixelImage& destination, const PixelImage& source, int mode)
{
    GetLuminanceWeights();
    if (destination.IsEmpty() || source.IsEmpty())
        return;
    bool same = PixelFormatDescEqual(source.format, destination.format);
    bool sizesDiffer = destination.width != source.width || destination.height != source.height;
    uint32_t kind = same ? 0u : uint32_t(kConvertFormat);
    if (sizesDiffer && mode == kBlitBilinear)
        kind |= kConvertScale | kConvertBilinear;
    if (sizesDiffer && mode == kBlitNearest)
        kind |= kConvertScale;

    const int rows = std::min(destination.height, source.height);
    // Also reached with differing sizes when the mode does not scale; the common top-left part is
    // copied. It must stay ahead of the integer check, or equal float formats would be refused.
    if (kind == 0)
    {
        size_t bytes = size_t(std::min(destination.width, source.width)) * size_t(source.format.BytesPerPixel());
        for (int r = 0; r < rows; ++r)
            std::memmove(destination.data + size_t(r) * destination.rowBytes, source.data + size_t(r) * source.rowBytes,
                bytes);
        return;
    }
    if (!source.format.IsInteger() || !destination.format.IsInteger())
    {
        ErrorString("Float blitting is not supported in the standalone player");
        return;
    }
    // Turns kind 7 into 3, because the converter has no kind that joins format conversion with
    // bilinear sampling.
    if (kind & kConvertFormat)
        kind &= ~uint32_t(kConvertBilinear);
    if ((kind & kConvertScale)
        && (destination.width >= kMaxScaledImageSide || destination.height >= kMaxScaledImageSide
            || source.width >= kMaxScaledImageSide || source.height >= kMaxScaledImageSide))
        return;

    PixelFormatConverter converter;
    GetPixelFormatConverter(converter, destination.format, source.format, kind);
    if (!converter.rowFunction)
        return;

    BlitRowJob job;
    if (!(kind & kConvertScale))
    {
        job.count = std::min(destination.width, source.width);
        for (int r = 0; r < rows; ++r)
        {
            job.destination = destination.data + size_t(r) * destination.rowBytes;
            job.source = source.data + size_t(r) * source.rowBytes;
            job.nextSource = job.source;
            converter.rowFunction(converter, job);
        }
        return;
    }

    bool bilinear = kind & kConvertBilinear;
    AxisSteps xs = ScaleSteps(uint32_t(source.width), uint32_t(destination.width), bilinear);
    AxisSteps ys = ScaleSteps(uint32_t(source.height), uint32_t(destination.height), bilinear);
    const uint8_t* lastRow = source.data + size_t(source.height - 1) * source.rowBytes;
    job.count = destination.width;
    job.xStart = xs.start;
    job.xStep = xs.step;
    job.sourceWidth = source.width;
    for (int r = 0; r < destination.height; ++r)
    {
        uint32_t y = ys.start + uint32_t(r) * ys.step;
        const uint8_t* row = source.data + size_t(y >> 16) * source.rowBytes;
        // The last source row has none below it, so it is blended with itself instead of reading
        // past the image.
        const uint8_t* next = row + source.rowBytes;
        if (next > lastRow)
            next = row;
        job.destination = destination.data + size_t(r) * destination.rowBytes;
        job.source = row;
        job.nextSource = next;
        job.yFraction = y & 0xFFFF;
        converter.rowFunction(converter, job);
    }
}

void BlitPixelImageAt(const PixelImage& destination, int x, int y, const PixelImage& source)
{
    IntRect overlap;
    if (!IntersectIntRects({0, 0, destination.width, destination.height}, {x, y, source.width, source.height}, overlap))
        return;
    const int destinationBytes = destination.format.BytesPerPixel();
    const int sourceBytes = source.format.BytesPerPixel();
    PixelImage to(overlap.width, overlap.height, destination.rowBytes, destination.format,
        destination.data + size_t(overlap.x) * destinationBytes + size_t(overlap.y) * destination.rowBytes);
    // With x = -3 the overlap starts at destination 0, so reading starts at source column 0 - (-3)
    // = 3.
    PixelImage from(overlap.width, overlap.height, source.rowBytes, source.format,
        source.data + size_t(overlap.x - x) * sourceBytes + size_t(overlap.y - y) * source.rowBytes);
    BlitPixelImage(to, from, kBlitNoScale);
}

void ClearPixelImage(const PixelImage& image, uint32_t colour, int channels)
{
    const PixelFormatDesc& f = image.format;
    if (!f.IsInteger())
    {
        ErrorString("Clearing float images not supported in player");
        return;
    }
    const auto& weights = GetLuminanceWeights();
    uint32_t writeMask = 0;
    uint32_t value = 0;
    if (f.IsSingleChannel())
    {
        writeMask = ((channels & kClearColor) ? f.blueMask : 0) | ((channels & kClearAlpha) ? f.alphaMask : 0);
        // Each weight is truncated before the sum, so white gives 29 + 149 + 76 = 254.
        uint32_t gray = uint32_t(weights[colour & 0xFF][0]) + weights[(colour >> 8) & 0xFF][1]
            + weights[(colour >> 16) & 0xFF][2];
        // Lines up the top bit of the 8-bit gray with the top bit of the mask; a 5-bit mask at bit
        // 0 gives shift -3 and keeps the upper five bits.
        int shift = MaskBitLength(f.blueMask) - 8;
        value = f.blueMask & (shift < 0 ? gray >> -shift : ShiftLeft(gray, uint32_t(shift)));
    }
    else
    {
        writeMask = ((channels & kClearColor) ? f.redMask | f.greenMask | f.blueMask : 0)
            | ((channels & kClearAlpha) ? f.alphaMask : 0);
        const uint32_t sourceMasks[3] = {0xFF0000, 0xFF00, 0xFF};
        const uint32_t targetMasks[3] = {f.redMask, f.greenMask, f.blueMask};
        for (int c = 0; c < 3; ++c)
        {
            uint32_t s = sourceMasks[c], d = targetMasks[c];
            if (s == 0 || d == 0)
                continue;
            // Aligns top bits: red 0xFF0000 into mask 0xF800 has lengths 24 and 16, so the colour
            // moves right by 8.
            int shift = MaskBitLength(d) - MaskBitLength(s);
            PixelChannelPlan plan;
            if (shift >= 1)
                plan.left = uint32_t(shift);
            else
                plan.right = uint32_t(-shift);
            // Keeps just the bits the 8-bit channel supplies; in a wider field the low bits stay 0
            // and no neighbouring channel leaks in.
            plan.mask = d & ShiftLeft(s >> plan.right, plan.left);
            value |= ApplyPlan(plan, colour);
        }
    }
    if (f.alphaMask != 0)
    {
        // Alpha ends at bit 31, so it only ever moves right. Mask 0x8000 gives a shift of 16, and
        // the bit is set from alpha 128 upwards.
        uint32_t right = uint32_t(32 - MaskBitLength(f.alphaMask));
        value |= f.alphaMask & (0xFF000000u >> right) & (colour >> right);
    }
    // Channels not chosen must be 0 here, or the OR below would alter the bits being kept.
    value &= writeMask;

    const int bytes = f.BytesPerPixel();
    if (image.IsEmpty() || bytes < 1 || bytes > 4)
        return;
    for (int r = 0; r < image.height; ++r)
    {
        uint8_t* p = image.data + size_t(r) * image.rowBytes;
        for (int i = 0; i < image.width; ++i, p += bytes)
            WritePixelBytes(p, bytes, value | (ReadPixelBytes(p, bytes) & ~writeMask));
    }
}

void FlipPixelImageVertically(const PixelImage& image)
{
    if (image.IsEmpty())
        return;
    const uint32_t flags = image.format.flags;
    const bool isFloat = flags & (kPixelFlagHalfFloat | kPixelFlagFloat);
    if (!(flags & kPixelFlagInteger) && !isFloat)
        return;
    const int bytes = image.format.BytesPerPixel();
    // The byte limit applies to integer formats alone; the swap itself works for any pixel size,
    // so wider float pixels pass.
    if ((flags & kPixelFlagInteger) && (bytes < 1 || bytes > 4))
        return;
    const size_t n = size_t(image.width) * size_t(bytes);
    uint8_t* top = image.data;
    uint8_t* bottom = image.data + size_t(image.height - 1) * image.rowBytes;
    uint8_t swap[256];
    // Rows swap from the outside in; with an odd height the pointers meet on the middle row, which
    // stays put.
    while (top < bottom)
    {
        // A chunk may end inside a pixel without harm, as both rows exchange the same byte
        // offsets.
        for (size_t done = 0; done < n; done += sizeof(swap))
        {
            size_t chunk = std::min(sizeof(swap), n - done);
            std::memcpy(swap, top + done, chunk);
            std::memcpy(top + done, bottom + done, chunk);
            std::memcpy(bottom + done, swap, chunk);
        }
        top += image.rowBytes;
        bottom -= image.rowBytes;
    }
}
