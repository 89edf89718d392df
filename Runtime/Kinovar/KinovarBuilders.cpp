#include "Runtime/Kinovar/KinovarBuilders.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>

namespace kinovar
{
namespace build
{
Skeleton* Chain(std::uint32_t count, memory::Allocator& allocator, bool withAxes, std::uint32_t firstId)
{
    Skeleton* skeleton = CreateSkeleton(count, withAxes ? count : 0, allocator);
    if (skeleton == nullptr)
        return nullptr;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        skeleton->m_Node[i].m_ParentId = static_cast<std::int32_t>(i) - 1;
        skeleton->m_Node[i].m_AxesId = withAxes ? static_cast<std::int32_t>(i) : -1;
        skeleton->m_ID[i] = firstId + i;
    }
    return skeleton;
}

Skeleton* FromParents(const std::vector<std::int32_t>& parents, memory::Allocator& allocator, const std::vector<std::uint32_t>& ids)
{
    const std::uint32_t count = static_cast<std::uint32_t>(parents.size());
    Skeleton* skeleton = CreateSkeleton(count, 0, allocator);
    if (skeleton == nullptr)
        return nullptr;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        skeleton->m_Node[i].m_ParentId = parents[i];
        skeleton->m_ID[i] = ids.empty() ? i + 1 : ids[i];
    }
    return skeleton;
}

std::vector<std::uint32_t> StreamWords(const std::vector<StreamFrame>& frames, bool closed)
{
    std::vector<std::uint32_t> words;
    auto push = [&words](float f) {
        std::uint32_t w;
        std::memcpy(&w, &f, sizeof(w));
        words.push_back(w);
    };
    for (const StreamFrame& frame : frames)
    {
        push(frame.time);
        words.push_back(static_cast<std::uint32_t>(frame.keys.size()));
        for (const StreamKey& key : frame.keys)
        {
            words.push_back(key.curve);
            push(key.c0), push(key.c1), push(key.c2), push(key.c3);
        }
    }
    if (closed)
    {
        push(std::numeric_limits<float>::infinity());
        words.push_back(0);
    }
    return words;
}

Clip* MakeClip(const std::vector<StreamFrame>& frames, std::uint32_t streamedCurveCount, const DenseSamples& dense,
               const std::vector<float>& constants, memory::Allocator& allocator, bool closed)
{
    Clip* clip = allocator.Construct<Clip>();
    if (clip == nullptr)
        return nullptr;
    if (streamedCurveCount > 0 || !frames.empty())
    {
        const std::vector<std::uint32_t> words = StreamWords(frames, closed);
        std::uint32_t* data = allocator.ConstructArray<std::uint32_t>(words.size());
        if (data != nullptr)
        {
            std::copy(words.begin(), words.end(), data);
            SetOffsetPtr(clip->m_StreamedClip.data, data);
            clip->m_StreamedClip.dataSize = static_cast<std::uint32_t>(words.size());
        }
    }
    clip->m_StreamedClip.curveCount = streamedCurveCount;
    DenseClip& d = clip->m_DenseClip;
    d.m_FrameCount = dense.frameCount;
    d.m_CurveCount = dense.curveCount;
    d.m_SampleRate = dense.sampleRate;
    d.m_BeginTime = dense.beginTime;
    if (!dense.samples.empty())
    {
        float* samples = allocator.ConstructArray<float>(dense.samples.size());
        if (samples != nullptr)
        {
            std::copy(dense.samples.begin(), dense.samples.end(), samples);
            SetOffsetPtr(d.m_SampleArray, samples);
            d.m_SampleArraySize = static_cast<std::uint32_t>(dense.samples.size());
        }
    }
    if (!constants.empty())
    {
        float* values = allocator.ConstructArray<float>(constants.size());
        if (values != nullptr)
        {
            std::copy(constants.begin(), constants.end(), values);
            SetOffsetPtr(clip->m_ConstantClip.data, values);
            clip->m_ConstantClip.curveCount = static_cast<std::uint32_t>(constants.size());
        }
    }
    return clip;
}

std::vector<StreamFrame> StreamFromHermite(const std::vector<std::vector<HermiteKey>>& curves)
{
    std::map<float, std::vector<StreamKey>> byTime;
    for (std::uint32_t c = 0; c < curves.size(); ++c)
    {
        const std::vector<HermiteKey>& keys = curves[c];
        for (size_t k = 0; k < keys.size(); ++k)
        {
            const HermiteKey& a = keys[k];
            if (k + 1 == keys.size())
            {
                byTime[a.time].push_back({ c, 0, 0, 0, a.value });
                continue;
            }
            const HermiteKey& b = keys[k + 1];
            const float dt = b.time - a.time;
            const float dv = b.value - a.value;
            const float m0 = a.outSlope, m1 = b.inSlope;
            const float c1 = 3 * dv / (dt * dt) - (2 * m0 + m1) / dt;
            const float c0 = (m0 + m1) / (dt * dt) - 2 * dv / (dt * dt * dt);
            byTime[a.time].push_back({ c, c0, c1, m0, a.value });
        }
    }
    std::vector<StreamFrame> frames;
    for (auto& entry : byTime)
        frames.push_back({ entry.first, entry.second });
    return frames;
}
}
}
