/*
 * Packs a rotation curve into integer, rotation and float bit vectors, and unpacks it again.
 * Compression splits the keys into parallel arrays of times, values and slopes, and gives each
 * array its own encoder. Decompression checks the stored counts against each other before it
 * decodes and rebuilds the keys by index. The number of slope floats is the sole record of whether
 * out-slopes were stored separately, so both directions must agree on that layout.
 */
#include "Runtime/Animation/CompressedAnimationCurve.h"

#include "Runtime/Graphics/Mesh/MeshCompression.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace CompressedAnimationCurveDetail
{
}
using namespace CompressedAnimationCurveDetail;

namespace CompressedAnimationCurveDetail
{
const int kSlopeBits = 6;

// Compares exactly, without tolerance: one key with a tiny difference makes the whole curve store
// both slope sets.
bool SameSlopes(const Quaternionf& a, const Quaternionf& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
}

void CompressedAnimationCurve::CompressTimeKeys(const float* times, int count, PackedBitVector& out)
{
    // Starting from 0 leaves non-negative times unshifted. Times 0.5 and 1.25 become 50 and 125,
    // stored as the differences 50 and 75.
    float base = 0.0f;
    for (int i = 0; i < count; ++i)
        base = std::min(base, times[i]);
    std::vector<uint32_t> deltas(static_cast<size_t>(count));
    uint32_t previous = 0;
    for (int i = 0; i < count; ++i)
    {
        const float hundredths = (times[i] - base) * 100.0f;
        // Converting a float outside the range of uint32_t is undefined, so large products
        // saturate. Negative products and NaN fail the first comparison and become 0.
        const uint32_t q = hundredths > 0.0f ? (hundredths < 4294967040.0f ? static_cast<uint32_t>(hundredths) : 0xFFFFFFFFu) : 0u;
        // Unsigned subtraction may wrap when a time is smaller than the one before it; the
        // wrapping sum in DecompressTimeKeys undoes that.
        deltas[size_t(i)] = q - previous;
        previous = q;
    }
    out.SetIntegerForm();
    MeshCompression::EncodeIntegers(out, deltas.data(), static_cast<uint32_t>(count));
}

bool CompressedAnimationCurve::DecompressTimeKeys(const PackedBitVector& in, float* times)
{
    if (!MeshCompression::IsWellFormed(in, 32))
        return false;
    std::vector<uint32_t> deltas(in.numItems);
    MeshCompression::DecodeIntegers(in, deltas.data());
    uint32_t sum = 0;
    for (uint32_t i = 0; i < in.numItems; ++i)
    {
        sum += deltas[i];
        times[i] = static_cast<float>(double(sum) * 0.01);
    }
    return true;
}

void CompressedAnimationCurve::CompressQuatCurve(const QuaternionCurve& curve, const std::string& path)
{
    const std::vector<QuaternionCurve::KeyframeType>& keys = curve.GetKeys();
    const int n = static_cast<int>(keys.size());
    std::vector<float> times(static_cast<size_t>(n));
    std::vector<Quaternionf> values(static_cast<size_t>(n));
    bool sameSlopes = true;
    for (int i = 0; i < n; ++i)
    {
        times[size_t(i)] = keys[size_t(i)].time;
        values[size_t(i)] = keys[size_t(i)].value;
        sameSlopes = sameSlopes && SameSlopes(keys[size_t(i)].inSlope, keys[size_t(i)].outSlope);
    }
    CompressTimeKeys(times.data(), n, m_Times);
    MeshCompression::EncodeRotations(m_Values, values.data(), static_cast<uint32_t>(n));

    std::vector<float> slopes;
    slopes.reserve(size_t(n) * (sameSlopes ? 4 : 8));
    for (const auto& key : keys)
        slopes.insert(slopes.end(), { key.inSlope.x, key.inSlope.y, key.inSlope.z, key.inSlope.w });
    // Out-slopes follow as a second block after all the in-slopes, not interleaved with them.
    if (!sameSlopes)
        for (const auto& key : keys)
            slopes.insert(slopes.end(), { key.outSlope.x, key.outSlope.y, key.outSlope.z, key.outSlope.w });
    m_Slopes = PackedBitVector();
    MeshCompression::EncodeFloats(m_Slopes, slopes.data(), 1, 4, static_cast<int>(slopes.size()), kSlopeBits, false);
    if (slopes.empty())
    {
        m_Slopes.start = 0;
        m_Slopes.range = 0;
    }

    m_PreInfinity = curve.GetPreInfinityInternal();
    m_PostInfinity = curve.GetPostInfinityInternal();
    m_Path = path;
}

bool CompressedAnimationCurve::DecompressQuatCurve(QuaternionCurve& curve, std::string& path) const
{
    // Path and wrap modes are handed over before any check, so they are set even when the keys are
    // refused.
    path = m_Path;
    curve.SetInternalWrapModes(m_PreInfinity, m_PostInfinity);
    const uint32_t n = m_Times.numItems;
    // The counts are stored: every key needs its 4 bytes of rotation data,
    // so a count the data cannot hold is refused before anything is sized
    // by it.
    if (m_Values.numItems != n || uint64_t(n) * 4 > m_Values.data.size())
    {
        curve.SetKeys({});
        return false;
    }
    std::vector<QuaternionCurve::KeyframeType> keys(n);
    std::vector<float> times(n);
    std::vector<Quaternionf> values(n);
    // The products are taken in 64 bits, so a huge stored count cannot wrap around and match by
    // accident.
    const bool slopesFit = MeshCompression::IsWellFormed(m_Slopes, 32)
        && (m_Slopes.numItems == 4 * uint64_t(n) || m_Slopes.numItems == 8 * uint64_t(n));
    if (!DecompressTimeKeys(m_Times, times.data()) || m_Values.numItems != n
        || !MeshCompression::DecodeRotations(m_Values, values.data()) || !slopesFit)
    {
        curve.SetKeys({});
        return false;
    }
    std::vector<float> slopes(m_Slopes.numItems);
    if (!slopes.empty())
        MeshCompression::DecodeFloats(m_Slopes, slopes.data(), 1, 4, 0, static_cast<int>(slopes.size()));
    // With no keys both layouts have 0 floats, hence the extra test on n.
    const bool outSlopes = m_Slopes.numItems == 8 * uint64_t(n) && n != 0;
    for (uint32_t i = 0; i < n; ++i)
    {
        // For 2 keys and 16 floats, key 1 has its in-slope at 4 to 7 and its out-slope at (2 + 1)
        // * 4, so 12 to 15.
        const float* in = &slopes[size_t(i) * 4];
        const float* out = outSlopes ? &slopes[size_t(n + i) * 4] : in;
        keys[i].time = times[i];
        keys[i].value = values[i];
        keys[i].inSlope = Quaternionf(in[0], in[1], in[2], in[3]);
        keys[i].outSlope = Quaternionf(out[0], out[1], out[2], out[3]);
    }
    curve.SetKeys(keys);
    return true;
}
