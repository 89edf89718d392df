// Scaling row functions: the nearest copier (same format) and the bilinear
// scalers. The dedicated scalers filter each channel in its own width with
// reduced-precision weights (k bits); the generic ones take 8-bit values
// through the converter's bilinear plans and filter with 16-bit weights.
// Both passes truncate.
#include "Runtime/Graphics/Image/PixelRows.h"

#include <array>

namespace PixelRows
{
namespace
{
// Columns are stepped in 16.16 fixed point and the fraction is dropped: from xStart 0 with xStep
// 0x18000 (1.5) the source columns are 0, 1, 3, 4. Nothing clamps here, so the job's start, step
// and count must keep x >> 16 inside the row. The converter parameter is there only to match
// ConvertRowFunc.
template <int Bytes>
void NearestCopyRow(const PixelFormatConverter&, const BlitRowJob& job)
{
    const uint8_t* source = static_cast<const uint8_t*>(job.source);
    uint8_t* destination = static_cast<uint8_t*>(job.destination);
    uint32_t x = job.xStart;
    for (int i = 0; i < job.count; ++i, x += job.xStep)
        std::memcpy(destination + size_t(i) * Bytes, source + size_t(x >> 16) * Bytes, Bytes);
}

// Column of the right-hand sample. Its weight is 0 at the last column, so
// clamping to the row changes no pixel and never reads past the buffer.
inline size_t RightColumn(uint32_t h, const BlitRowJob& job)
{
    // In a row of width 4, column 2 pairs with 3 and column 3 pairs with itself.
    return int64_t(h) + 1 < int64_t(job.sourceWidth) ? h + 1 : h;
}

// Blends two columns in each row, then the two rows. fx and fy must not exceed 1 << K, or the
// unsigned n - fx wraps. The weights of each pass sum to n, so the result never exceeds the
// largest input and still fits the channel's width. With K = 5, 31 and 0 at fx 16 give (31 * 16)
// >> 5 = 15.
template <int K>
inline uint32_t Filter(uint32_t tl, uint32_t tr, uint32_t bl, uint32_t br, uint32_t fx, uint32_t fy)
{
    constexpr uint32_t n = 1u << K;
    uint32_t top = (tl * (n - fx) + tr * fx) >> K;
    uint32_t bottom = (bl * (n - fx) + br * fx) >> K;
    return (top * (n - fy) + bottom * fy) >> K;
}

struct DedicatedShape
{
    int bytes;
    // Weight precision in bits; it becomes Filter's K and sets how much of the 16-bit fractions is
    // kept.
    int k;
    // Filtered channels by shift and width; alpha kind: 0 none, 1 the
    // top-left sample's alpha bit, 2 filtered like the colours.
    int shifts[4];
    int widths[4];
    int channels;
    // Bits copied unfiltered from the top-left pixel; 0 copies none.
    uint32_t keptAlphaBit;
};

// The order must follow the format indices from kPixelFormatRGB565 to kPixelFormatARGB8888,
// because GetDedicatedBilinearScaler picks the row function by offset from the first.
constexpr DedicatedShape kShapes[] = {
    {2, 5, {11, 5, 0, 0}, {5, 6, 5, 0}, 3, 0},
    {3, 8, {16, 8, 0, 0}, {8, 8, 8, 0}, 3, 0},
    {2, 5, {10, 5, 0, 0}, {5, 5, 5, 0}, 3, 0x8000},
    {2, 4, {8, 4, 0, 12}, {4, 4, 4, 4}, 4, 0},
    {4, 8, {16, 8, 0, 24}, {8, 8, 8, 8}, 4, 0},
};

template <int Shape>
void DedicatedBilinearRow(const PixelFormatConverter&, const BlitRowJob& job)
{
    // A constexpr copy lets the pixel size and weight bits serve as template arguments below.
    constexpr DedicatedShape shape = kShapes[Shape];
    constexpr int bytes = shape.bytes;
    constexpr int k = shape.k;
    const uint8_t* row = static_cast<const uint8_t*>(job.source);
    const uint8_t* next = static_cast<const uint8_t*>(job.nextSource);
    uint8_t* destination = static_cast<uint8_t*>(job.destination);
    // Keeps the top k bits: with k = 5, 0x8000 becomes 16 of 32. No mask is applied, so yFraction
    // must be below 0x10000.
    const uint32_t fy = job.yFraction >> (16 - k);
    uint32_t x = job.xStart;
    for (int i = 0; i < job.count; ++i, x += job.xStep)
    {
        uint32_t h = x >> 16;
        size_t right = RightColumn(h, job);
        // The mask removes the column number: x = 0x2C000 with k = 5 shifts to 88 and leaves 24,
        // that is 24/32 of the way to the right sample.
        uint32_t fx = (x >> (16 - k)) & ((1u << k) - 1);
        uint32_t tl = ReadPixel<bytes>(row + size_t(h) * bytes);
        uint32_t tr = ReadPixel<bytes>(row + right * bytes);
        uint32_t bl = ReadPixel<bytes>(next + size_t(h) * bytes);
        uint32_t br = ReadPixel<bytes>(next + right * bytes);
        uint32_t out = tl & shape.keptAlphaBit;
        for (int c = 0; c < shape.channels; ++c)
        {
            const int shift = shape.shifts[c];
            const uint32_t mask = (1u << shape.widths[c]) - 1;
            uint32_t v = Filter<k>((tl >> shift) & mask, (tr >> shift) & mask, (bl >> shift) & mask,
                (br >> shift) & mask, fx, fy);
            // A plain OR is enough, since the filtered value cannot spill into the neighbouring
            // channel.
            out |= v << shift;
        }
        WritePixel<bytes>(destination + size_t(i) * bytes, out);
    }
}

// Runs each channel's plan forwards to get a byte, filters it, then runs the plan backwards to put
// the result in place. SingleChannel filters one gray plan instead of three colour plans; alpha is
// added in both cases, so four slots suffice.
template <int Bytes, bool SingleChannel>
void GenericBilinearRow(const PixelFormatConverter& c, const BlitRowJob& job)
{
    PixelChannelPlan plans[4];
    int planCount = 0;
    if constexpr (SingleChannel)
        plans[planCount++] = c.gray;
    else
    {
        plans[planCount++] = c.red;
        plans[planCount++] = c.green;
        plans[planCount++] = c.blue;
    }
    plans[planCount++] = c.alpha;
    const uint8_t* row = static_cast<const uint8_t*>(job.source);
    const uint8_t* next = static_cast<const uint8_t*>(job.nextSource);
    uint8_t* destination = static_cast<uint8_t*>(job.destination);
    // Masking keeps 65536 - fy between 1 and 65536, so the subtraction cannot wrap.
    const uint32_t fy = job.yFraction & 0xFFFF;
    uint32_t x = job.xStart;
    for (int i = 0; i < job.count; ++i, x += job.xStep)
    {
        uint32_t h = x >> 16;
        size_t right = RightColumn(h, job);
        uint32_t fx = x & 0xFFFF;
        uint32_t tl = ReadPixel<Bytes>(row + size_t(h) * Bytes);
        uint32_t tr = ReadPixel<Bytes>(row + right * Bytes);
        uint32_t bl = ReadPixel<Bytes>(next + size_t(h) * Bytes);
        uint32_t br = ReadPixel<Bytes>(next + right * Bytes);
        uint32_t out = 0;
        for (int p = 0; p < planCount; ++p)
        {
            const PixelChannelPlan& plan = plans[p];
            auto value = [&plan](uint32_t pixel) { return ShiftLeft(ShiftRight(pixel, plan.right), plan.left) & 0xFF; };
            // 200 and 100 at fx 0x4000 give (200 * 49152 + 100 * 16384) >> 16 = 175.
            uint64_t top = (uint64_t(value(tl)) * (65536 - fx) + uint64_t(value(tr)) * fx) >> 16;
            uint64_t bottom = (uint64_t(value(bl)) * (65536 - fx) + uint64_t(value(br)) * fx) >> 16;
            uint32_t filtered = uint32_t((top * (65536 - fy) + bottom * fy) >> 16);
            // The shifts are undone in reverse order, and the mask confines the result to the
            // plan's own bits before it is merged. A plan with a zero mask adds nothing.
            out |= plan.mask & ShiftLeft(ShiftRight(filtered, plan.left), plan.right);
        }
        WritePixel<Bytes>(destination + size_t(i) * Bytes, out);
    }
}

constexpr std::array<ConvertRowFunc, 4> kNearestCopiers = {
    &NearestCopyRow<1>, &NearestCopyRow<2>, &NearestCopyRow<3>, &NearestCopyRow<4>};
// Entry i is built from kShapes[i]; a new shape needs an entry in both tables and a wider range
// check in the getter.
constexpr std::array<ConvertRowFunc, 5> kDedicatedBilinear = {&DedicatedBilinearRow<0>, &DedicatedBilinearRow<1>,
    &DedicatedBilinearRow<2>, &DedicatedBilinearRow<3>, &DedicatedBilinearRow<4>};
constexpr std::array<ConvertRowFunc, 4> kGenericBilinear = {&GenericBilinearRow<1, false>,
    &GenericBilinearRow<2, false>, &GenericBilinearRow<3, false>, &GenericBilinearRow<4, false>};
constexpr std::array<ConvertRowFunc, 4> kGenericBilinearGray = {&GenericBilinearRow<1, true>,
    &GenericBilinearRow<2, true>, &GenericBilinearRow<3, true>, &GenericBilinearRow<4, true>};
} // namespace

// Returns null for pixel sizes outside 1 to 4 bytes, so callers must check before calling the
// result.
ConvertRowFunc GetNearestCopier(int bytesPerPixel)
{
    return bytesPerPixel >= 1 && bytesPerPixel <= 4 ? kNearestCopiers[size_t(bytesPerPixel - 1)] : nullptr;
}

ConvertRowFunc GetDedicatedBilinearScaler(int knownIndex)
{
    // Known formats outside this contiguous range have no dedicated scaler and give null.
    return knownIndex >= kPixelFormatRGB565 && knownIndex <= kPixelFormatARGB8888
        ? kDedicatedBilinear[size_t(knownIndex - kPixelFormatRGB565)]
        : nullptr;
}

ConvertRowFunc GetGenericBilinearScaler(int bytesPerPixel, bool singleChannelSource)
{
    if (bytesPerPixel < 1 || bytesPerPixel > 4)
        return nullptr;
    return (singleChannelSource ? kGenericBilinearGray : kGenericBilinear)[size_t(bytesPerPixel - 1)];
}
} // namespace PixelRows
