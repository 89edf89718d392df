// Sampling clips: every curve into one float array (streamed, then dense,
// then constant), or one curve by index. A clip memory caches the stream
// position so that sampling forward reads only the key changes since the
// last call.
#pragma once

#include "Runtime/Kinovar/ClipRecords.h"
#include "Runtime/Kinovar/KinovarMemory.h"

#include <cstdint>

namespace kinovar
{
struct StreamedCurveKey
{
    float time;
    float coefficients[4];
};

struct StreamedClipMemory
{
    StreamedCurveKey* m_Keys = nullptr;
    std::uint32_t m_CurveCount = 0;
    float m_Time = 0;
    std::uint32_t m_Position = 0;  // byte position of the first frame not applied
};

struct ClipMemory
{
    StreamedClipMemory m_Streamed;
    std::uint32_t m_ConstantCount = 0;
};

struct ClipOutput
{
    float* m_Values = nullptr;
    std::uint32_t m_Count = 0;
};

// The evaluation input: the sampling time comes first.
struct ClipInput
{
    float m_Time = 0;
};

StreamedClipMemory* CreateStreamedClipMemory(const StreamedClip& clip, memory::Allocator& allocator);
void DestroyStreamedClipMemory(StreamedClipMemory* memory, memory::Allocator& allocator);
void StreamedClipSeek(const StreamedClip& clip, StreamedClipMemory& memory, float time);
void StreamedClipEvaluate(const StreamedClip& clip, StreamedClipMemory& memory, float time, float* values);
float StreamedClipEvaluateCurve(const StreamedClip& clip, StreamedClipMemory& memory, std::uint32_t index, float time);

void DenseClipEvaluate(const DenseClip& clip, float time, float* values);
float DenseClipEvaluateCurve(const DenseClip& clip, std::uint32_t index, float time);
void ConstantClipEvaluate(const ConstantClip& clip, std::uint32_t count, float* values);
float ConstantClipEvaluateCurve(const ConstantClip& clip, std::uint32_t index);

ClipMemory* CreateClipMemory(const Clip& clip, std::uint32_t totalCurveCount, memory::Allocator& allocator);
void DestroyClipMemory(ClipMemory* memory, memory::Allocator& allocator);
ClipOutput* CreateClipOutput(std::uint32_t curveCount, memory::Allocator& allocator);
void DestroyClipOutput(ClipOutput* output, memory::Allocator& allocator);
void EvaluateClip(const Clip& clip, const ClipInput& input, ClipMemory& memory, ClipOutput& output);
float EvaluateClipCurve(const Clip& clip, const ClipInput& input, ClipMemory& memory, std::uint32_t index);
}
