// Small builders of constants from plain lists: shared by the tests, the
// benchmarks and the data build's compiler. Everything is made from the
// given allocator; an InPlaceAllocator over one buffer gives a blob that can
// be copied byte for byte.
#pragma once

#include "Runtime/Kinovar/ClipRecords.h"
#include "Runtime/Kinovar/Skeleton.h"

#include <cstdint>
#include <vector>

namespace kinovar
{
namespace build
{
// A chain of count nodes, node i the child of node i - 1, identifiers
// firstId + i, every node with axes when withAxes is set.
Skeleton* Chain(std::uint32_t count, memory::Allocator& allocator, bool withAxes = false, std::uint32_t firstId = 1);
// A skeleton from a parent list (identifiers id[i], or i + 1 when empty).
Skeleton* FromParents(const std::vector<std::int32_t>& parents, memory::Allocator& allocator, const std::vector<std::uint32_t>& ids = {});

// Clips from key lists. A streamed key sets curve's cubic from its frame's
// time on; frames are given in ascending time.
struct StreamKey
{
    std::uint32_t curve;
    float c0, c1, c2, c3;
};
struct StreamFrame
{
    float time;
    std::vector<StreamKey> keys;
};
struct DenseSamples
{
    std::int32_t frameCount = 0;
    std::uint32_t curveCount = 0;
    float sampleRate = 0;
    float beginTime = 0;
    std::vector<float> samples;  // frame-major
};
// The stream's words; closed by a frame at +infinity unless closed is false.
std::vector<std::uint32_t> StreamWords(const std::vector<StreamFrame>& frames, bool closed = true);
Clip* MakeClip(const std::vector<StreamFrame>& frames, std::uint32_t streamedCurveCount, const DenseSamples& dense,
               const std::vector<float>& constants, memory::Allocator& allocator, bool closed = true);
// One curve of Hermite keys (time, value, in slope, out slope) as stream
// frames: each key starts the cubic of its segment.
struct HermiteKey
{
    float time, value, inSlope, outSlope;
};
std::vector<StreamFrame> StreamFromHermite(const std::vector<std::vector<HermiteKey>>& curves);
}
}
