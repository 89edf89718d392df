// A clip's curves in three forms: a stream of key changes, densely sampled
// frames and constants, numbered in one index space (streamed first).
#pragma once

#include "Runtime/Kinovar/BlobTransfer.h"
#include "Runtime/Kinovar/ValueArrayRecords.h"

#include <cstdint>

namespace kinovar
{
struct StreamedClip
{
    std::uint32_t dataSize = 0;
    OffsetPtr<std::uint32_t> data;
    std::uint32_t curveCount = 0;

    static const char* GetTypeString() { return "StreamedClip"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        TransferBlobArray(transfer, dataSize, data, "data");
        transfer.Transfer(curveCount, "curveCount");
    }
};

struct DenseClip
{
    std::int32_t m_FrameCount = 0;
    std::uint32_t m_CurveCount = 0;
    float m_SampleRate = 0;
    float m_BeginTime = 0;
    std::uint32_t m_SampleArraySize = 0;
    OffsetPtr<float> m_SampleArray;

    static const char* GetTypeString() { return "DenseClip"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        transfer.Transfer(m_FrameCount, "m_FrameCount");
        transfer.Transfer(m_CurveCount, "m_CurveCount");
        transfer.Transfer(m_SampleRate, "m_SampleRate");
        transfer.Transfer(m_BeginTime, "m_BeginTime");
        TransferBlobArray(transfer, m_SampleArraySize, m_SampleArray, "m_SampleArray");
    }
};

struct ConstantClip
{
    std::uint32_t curveCount = 0;
    OffsetPtr<float> data;

    static const char* GetTypeString() { return "ConstantClip"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        TransferBlobArray(transfer, curveCount, data, "data");
    }
};

struct Clip
{
    StreamedClip m_StreamedClip;
    DenseClip m_DenseClip;
    ConstantClip m_ConstantClip;
    OffsetPtr<ValueArrayConstant> m_Binding;

    static const char* GetTypeString() { return "Clip"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        transfer.Transfer(m_StreamedClip, "m_StreamedClip");
        transfer.Transfer(m_DenseClip, "m_DenseClip");
        transfer.Transfer(m_ConstantClip, "m_ConstantClip");
        TransferBlobPtr(transfer, m_Binding, "m_Binding");
    }

    std::uint32_t GetCurveCount() const { return m_StreamedClip.curveCount + m_DenseClip.m_CurveCount + m_ConstantClip.curveCount; }
};

// Checks what the streamed cursor will follow: frames in ascending time,
// each frame's keys inside the data, curve indices below the curve count.
// An empty stream is valid. The message names the first fault.
bool ValidateStreamedClip(const StreamedClip& clip, const char** fault);
// The streamed check, dense rows within the sample array and the value
// array's size against the curve count.
bool ValidateClip(const Clip& clip, const char** fault);
}
