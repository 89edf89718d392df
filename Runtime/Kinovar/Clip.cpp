/*
 * Samples animation curves kept in three forms: a stream of cubic keys, a grid of evenly spaced
 * samples, and constants. The stream is the part with state: StreamedClipSeek applies its frames
 * up to the asked time to a key cache with one entry per curve, and the streamed evaluation reads
 * that cache. A later time continues from the stored position, while an earlier one replays the
 * stream from its start. EvaluateClip writes streamed, dense and constant curves one after
 * another, and EvaluateClipCurve splits an index along the same borders.
 */
#include "Runtime/Kinovar/Clip.h"

#include "Runtime/Kinovar/KinovarMath.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace kinovar
{
namespace clip_detail
{
// Copies the bits, because the stream mixes floats and integers in one word array and a pointer
// cast would break the aliasing rules.
inline float WordAsFloat(std::uint32_t word)
{
    float f;
    std::memcpy(&f, &word, sizeof(f));
    return f;
}
// Horner form of a cubic in the time since the key, so coefficients[3] is the value at the key
// itself. Coefficients 0, 0, 2, 1 with a key at time 1 give 2 * 0.5 + 1 = 2 at time 1.5.
inline float Polynomial(const StreamedCurveKey& key, float time)
{
    const float dt = time - key.time;
    return ((key.coefficients[0] * dt + key.coefficients[1]) * dt + key.coefficients[2]) * dt + key.coefficients[3];
}
void Restart(StreamedClipMemory& memory)
{
    // Minus infinity lies below every finite time, so the next seek to a finite time neither
    // returns early nor restarts again, but walks from word 0.
    memory.m_Time = -std::numeric_limits<float>::infinity();
    memory.m_Position = 0;
    // A stream whose first frame misses a curve reads 0 for it, never
    // stale or unset memory.
    if (memory.m_Keys != nullptr)
        std::memset(static_cast<void*>(memory.m_Keys), 0, sizeof(StreamedCurveKey) * memory.m_CurveCount);
}
}
using namespace clip_detail;

StreamedClipMemory* CreateStreamedClipMemory(const StreamedClip& clip, memory::Allocator& allocator)
{
    StreamedClipMemory* memory = allocator.Construct<StreamedClipMemory>();
    if (memory == nullptr)
        return nullptr;
    memory->m_Keys = clip.curveCount == 0 ? nullptr : allocator.ConstructArray<StreamedCurveKey>(clip.curveCount);
    // When the key array can't be allocated the count is 0, so seeking skips the keys and
    // evaluation writes nothing instead of reading through null.
    memory->m_CurveCount = memory->m_Keys == nullptr ? 0 : clip.curveCount;
    Restart(*memory);
    return memory;
}

void DestroyStreamedClipMemory(StreamedClipMemory* memory, memory::Allocator& allocator)
{
    if (memory == nullptr)
        return;
    // The key array goes first, because its pointer lives in the record freed next.
    allocator.Deallocate(memory->m_Keys);
    allocator.Deallocate(memory);
}

void StreamedClipSeek(const StreamedClip& clip, StreamedClipMemory& memory, float time)
{
    // Reading many curves one by one at the same time walks the stream once; the later calls end
    // here.
    if (time == memory.m_Time)
        return;
    // Newer keys overwrite older ones in the cache, so an earlier state can only be rebuilt from
    // the start of the stream.
    if (time < memory.m_Time)
        Restart(memory);
    const std::uint32_t* words = clip.data.Get();
    const std::uint32_t size = words == nullptr ? 0 : clip.dataSize;
    std::uint32_t at = memory.m_Position / 4;
    // The walk ends at a frame later than time or at the stream's word count,
    // whether or not the stream has its closing frame.
    while (size - at >= 2 && at < size)
    {
        const float frameTime = WordAsFloat(words[at]);
        // The negated test also stops at a frame time that is NaN, which a plain "later than" test
        // would let through.
        if (!(frameTime <= time))
            break;
        const std::uint32_t keys = words[at + 1];
        // A key takes five words: a curve index and four coefficients. Dividing the words left,
        // rather than multiplying keys by 5, keeps a huge count from overflowing past the check.
        // With 12 words left the limit is (12 - 2) / 5 = 2 keys.
        if (keys > (size - at - 2) / 5)
        {
            // A frame that claims more keys than fit ends the stream: none of its keys are
            // applied, and later forward seeks stay at the end.
            at = size;
            break;
        }
        const std::uint32_t* key = words + at + 2;
        for (std::uint32_t k = 0; k < keys; ++k, key += 5)
        {
            const std::uint32_t curve = key[0];
            if (curve >= memory.m_CurveCount)
                continue;
            StreamedCurveKey& cache = memory.m_Keys[curve];
            cache.time = frameTime;
            for (int c = 0; c < 4; ++c)
                cache.coefficients[c] = WordAsFloat(key[1 + c]);
        }
        // Two header words plus the keys: a frame with 2 keys moves on by 12 words.
        at += 2 + 5 * keys;
    }
    memory.m_Time = time;
    memory.m_Position = at * 4;
}

void StreamedClipEvaluate(const StreamedClip& clip, StreamedClipMemory& memory, float time, float* values)
{
    StreamedClipSeek(clip, memory, time);
    const std::uint32_t count = clip.curveCount < memory.m_CurveCount ? clip.curveCount : memory.m_CurveCount;
    std::uint32_t k = 0;
    // Four curves per vector step, then the rest one by one.
    for (; k + 4 <= count; k += 4)
    {
        const StreamedCurveKey* key = memory.m_Keys + k;
        const float4 dt(time - key[0].time, time - key[1].time, time - key[2].time, time - key[3].time);
        const float4 c0(key[0].coefficients[0], key[1].coefficients[0], key[2].coefficients[0], key[3].coefficients[0]);
        const float4 c1(key[0].coefficients[1], key[1].coefficients[1], key[2].coefficients[1], key[3].coefficients[1]);
        const float4 c2(key[0].coefficients[2], key[1].coefficients[2], key[2].coefficients[2], key[3].coefficients[2]);
        const float4 c3(key[0].coefficients[3], key[1].coefficients[3], key[2].coefficients[3], key[3].coefficients[3]);
        using namespace math;
        // Must stay the same formula as Polynomial, which handles the leftover curves and the
        // single curve reads.
        const float4 v = ((c0 * dt + c1) * dt + c2) * dt + c3;
        values[k] = v.x, values[k + 1] = v.y, values[k + 2] = v.z, values[k + 3] = v.w;
    }
    for (; k < count; ++k)
        values[k] = Polynomial(memory.m_Keys[k], time);
}

float StreamedClipEvaluateCurve(const StreamedClip& clip, StreamedClipMemory& memory, std::uint32_t index, float time)
{
    StreamedClipSeek(clip, memory, time);
    // An index outside the cache reads 0, which includes every index when the cache has no keys.
    return index < memory.m_CurveCount ? Polynomial(memory.m_Keys[index], time) : 0.0f;
}

namespace clip_detail
{
// The two neighbouring frames, both clamped to the clip, and the blend weight between them.
struct DenseFrames
{
    std::int32_t i0, i1;
    float u;
};
DenseFrames Frames(const DenseClip& clip, float time)
{
    const float f = (time - clip.m_BeginTime) * clip.m_SampleRate;
    const std::int32_t whole = math::SaturateToInt(f);
    // A non-finite frame position samples its clamped frame exactly.
    const float u = std::isfinite(f) ? f - static_cast<float>(whole) : 0.0f;
    // Needs at least one frame, which both callers check first; with none, last would be -1.
    const std::int32_t last = clip.m_FrameCount - 1;
    auto clamp = [last](std::int64_t i) { return static_cast<std::int32_t>(i < 0 ? 0 : (i > last ? last : i)); };
    // The next frame is computed in 64 bits because whole may already be the largest 32-bit value.
    // Past the end both indices meet: with 10 frames and a position of 12 both are 9, so the
    // weight no longer matters.
    return { clamp(whole), clamp(std::int64_t(whole) + 1), u };
}
}

// Without frames or samples the values are left as they were, whereas the single curve version
// returns 0.
void DenseClipEvaluate(const DenseClip& clip, float time, float* values)
{
    if (clip.m_FrameCount <= 0 || clip.m_SampleArray.IsNull())
        return;
    const DenseFrames frames = Frames(clip, time);
    // Samples are stored frame by frame, m_CurveCount floats each. The product is widened first so
    // that it does not wrap in 32 bits.
    const float* s0 = clip.m_SampleArray.Get() + std::size_t(frames.i0) * clip.m_CurveCount;
    const float* s1 = clip.m_SampleArray.Get() + std::size_t(frames.i1) * clip.m_CurveCount;
    for (std::uint32_t k = 0; k < clip.m_CurveCount; ++k)
        values[k] = s0[k] + frames.u * (s1[k] - s0[k]);
}

float DenseClipEvaluateCurve(const DenseClip& clip, std::uint32_t index, float time)
{
    if (clip.m_FrameCount <= 0 || clip.m_SampleArray.IsNull() || index >= clip.m_CurveCount)
        return 0.0f;
    const DenseFrames frames = Frames(clip, time);
    const float a = clip.m_SampleArray[std::size_t(frames.i0) * clip.m_CurveCount + index];
    const float b = clip.m_SampleArray[std::size_t(frames.i1) * clip.m_CurveCount + index];
    return a + frames.u * (b - a);
}

void ConstantClipEvaluate(const ConstantClip& clip, std::uint32_t count, float* values)
{
    // The count comes from the clip memory, so it is limited to what the clip really holds; values
    // past that are not written.
    if (count > clip.curveCount)
        count = clip.curveCount;
    for (std::uint32_t k = 0; k < count; ++k)
        values[k] = clip.data[k];
}

float ConstantClipEvaluateCurve(const ConstantClip& clip, std::uint32_t index)
{
    return index < clip.curveCount ? clip.data[index] : 0.0f;
}

ClipMemory* CreateClipMemory(const Clip& clip, std::uint32_t totalCurveCount, memory::Allocator& allocator)
{
    ClipMemory* memory = allocator.Construct<ClipMemory>();
    if (memory == nullptr)
        return nullptr;
    const StreamedClip& streamed = clip.m_StreamedClip;
    // The streamed memory is embedded here rather than allocated on its own, so it is set up in
    // place with the same rule for a failed key array.
    memory->m_Streamed.m_Keys = streamed.curveCount == 0 ? nullptr : allocator.ConstructArray<StreamedCurveKey>(streamed.curveCount);
    memory->m_Streamed.m_CurveCount = memory->m_Streamed.m_Keys == nullptr ? 0 : streamed.curveCount;
    Restart(memory->m_Streamed);
    const std::uint64_t used = std::uint64_t(streamed.curveCount) + clip.m_DenseClip.m_CurveCount;
    // Constants fill what streamed and dense curves leave of the total: 10 in total with 4
    // streamed and 3 dense leaves 3. A total below the other two gives 0 instead of wrapping.
    memory->m_ConstantCount = totalCurveCount > used ? static_cast<std::uint32_t>(totalCurveCount - used) : 0;
    return memory;
}

void DestroyClipMemory(ClipMemory* memory, memory::Allocator& allocator)
{
    if (memory == nullptr)
        return;
    allocator.Deallocate(memory->m_Streamed.m_Keys);
    allocator.Deallocate(memory);
}

ClipOutput* CreateClipOutput(std::uint32_t curveCount, memory::Allocator& allocator)
{
    ClipOutput* output = allocator.Construct<ClipOutput>();
    if (output == nullptr)
        return nullptr;
    output->m_Values = curveCount == 0 ? nullptr : allocator.ConstructArray<float>(curveCount);
    // After a failed allocation the count is 0, so EvaluateClip turns down a clip with curves
    // rather than writing through null.
    output->m_Count = output->m_Values == nullptr ? 0 : curveCount;
    return output;
}

void DestroyClipOutput(ClipOutput* output, memory::Allocator& allocator)
{
    if (output == nullptr)
        return;
    allocator.Deallocate(output->m_Values);
    allocator.Deallocate(output);
}

void EvaluateClip(const Clip& clip, const ClipInput& input, ClipMemory& memory, ClipOutput& output)
{
    const std::uint32_t streamed = clip.m_StreamedClip.curveCount;
    const std::uint32_t dense = clip.m_DenseClip.m_CurveCount;
    // An output too small for this clip is left alone.
    if (std::uint64_t(streamed) + dense + memory.m_ConstantCount > output.m_Count)
        return;
    if (streamed != 0)
        StreamedClipEvaluate(clip.m_StreamedClip, memory.m_Streamed, input.m_Time, output.m_Values);
    if (dense != 0)
        DenseClipEvaluate(clip.m_DenseClip, input.m_Time, output.m_Values + streamed);
    // The offset uses the clip's own streamed and dense counts, so constants keep their place even
    // if an earlier part wrote nothing.
    ConstantClipEvaluate(clip.m_ConstantClip, memory.m_ConstantCount, output.m_Values + streamed + dense);
}

// Uses the index order of EvaluateClip without needing an output array. With 4 streamed and 3
// dense curves, index 5 is dense curve 1 and index 8 is constant 1. An index past the end reads 0.
float EvaluateClipCurve(const Clip& clip, const ClipInput& input, ClipMemory& memory, std::uint32_t index)
{
    const std::uint32_t streamed = clip.m_StreamedClip.curveCount;
    const std::uint32_t dense = clip.m_DenseClip.m_CurveCount;
    if (index < streamed)
        return StreamedClipEvaluateCurve(clip.m_StreamedClip, memory.m_Streamed, index, input.m_Time);
    index -= streamed;
    if (index < dense)
        return DenseClipEvaluateCurve(clip.m_DenseClip, index, input.m_Time);
    return ConstantClipEvaluateCurve(clip.m_ConstantClip, index - dense);
}
}
