// The animator's compiled form of a clip: a Kinovar blob held in the clip's
// own allocator. It carries the clip's playing range, its reference poses,
// its settings and its curves resampled into streamed, dense and constant
// sets numbered in one index space (streamed first).
#pragma once

#include "Runtime/Kinovar/BlobTransfer.h"

#include <cstdint>

namespace kinovar
{
// A target transform with two independent weights. Both start at 0, and HumanPose holds a fixed
// array of these.
struct HumanGoal
{
    xform m_X;
    float m_WeightT = 0;
    float m_WeightR = 0;

    static const char* GetTypeString() { return "HumanGoal"; }
    // One template serves each transfer type TF. The calls follow the order of the declarations,
    // here and in the structs below. A transfer that goes by position depends on that order, one
    // that goes by name on the strings, so changing either can break blobs already written.
    template<class TF>
    void Transfer(TF& transfer)
    {
        transfer.Transfer(m_X, "m_X");
        transfer.Transfer(m_WeightT, "m_WeightT");
        transfer.Transfer(m_WeightR, "m_WeightR");
    }
};

struct HandPose
{
    // Sizes the array below. HumanPose has a constant of the same name with another value; each is
    // scoped to its own struct, so qualify the name when using it from outside.
    enum { kDoFCount = 20 };
    xform m_GrabX;
    float m_DoFArray[kDoFCount] = {};
    float m_Override = 0;
    float m_CloseOpen = 0;
    float m_InOut = 0;
    float m_Grab = 0;

    static const char* GetTypeString() { return "HandPose"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        transfer.Transfer(m_GrabX, "m_GrabX");
        // The length is part of the array's type and no count is passed along. Changing kDoFCount
        // therefore changes the stored form of the struct.
        TransferStaticArray(transfer, m_DoFArray, "m_DoFArray");
        transfer.Transfer(m_Override, "m_Override");
        transfer.Transfer(m_CloseOpen, "m_CloseOpen");
        transfer.Transfer(m_InOut, "m_InOut");
        transfer.Transfer(m_Grab, "m_Grab");
    }
};

// A whole-body pose. Its own 52 values do not include the hands: each hand pose brings 20 more,
// which makes 92 in total.
struct HumanPose
{
    enum { kGoalCount = 4, kDoFCount = 52 };
    xform m_RootX;
    float4 m_LookAtPosition;
    float4 m_LookAtWeight;
    HumanGoal m_GoalArray[kGoalCount];
    HandPose m_LeftHandPose;
    HandPose m_RightHandPose;
    float m_DoFArray[kDoFCount] = {};

    static const char* GetTypeString() { return "HumanPose"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        transfer.Transfer(m_RootX, "m_RootX");
        transfer.Transfer(m_LookAtPosition, "m_LookAtPosition");
        transfer.Transfer(m_LookAtWeight, "m_LookAtWeight");
        TransferStaticArray(transfer, m_GoalArray, "m_GoalArray");
        transfer.Transfer(m_LeftHandPose, "m_LeftHandPose");
        transfer.Transfer(m_RightHandPose, "m_RightHandPose");
        TransferStaticArray(transfer, m_DoFArray, "m_DoFArray");
    }
};

// Curves stored as a stream of 32-bit words, made of frames in ascending time that carry keys for
// individual curves. The number of words says nothing about the number of curves, so curveCount is
// stored separately. ValidateStreamedClip states what the words must satisfy.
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

// Curves sampled at a fixed rate, with a value for each curve in each frame. 31 frames of 4 curves
// need 31 * 4 = 124 samples.
struct DenseClip
{
    std::int32_t m_FrameCount = 0;
    std::uint32_t m_CurveCount = 0;
    float m_SampleRate = 0;
    float m_BeginTime = 0;
    // Stored in its own right and not worked out from frames and curves, so the two can disagree;
    // ValidateClip compares the rows with it.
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

// Curves that keep one value for the whole clip. With one float per curve, curveCount is also the
// length of the array and is transferred along with it.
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

struct ValueConstant
{
    std::uint32_t m_ID = 0;
    std::uint32_t m_TypeID = 0;
    std::uint32_t m_Type = 0;
    std::uint32_t m_Index = 0;

    static const char* GetTypeString() { return "ValueConstant"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        transfer.Transfer(m_ID, "m_ID");
        transfer.Transfer(m_TypeID, "m_TypeID");
        transfer.Transfer(m_Type, "m_Type");
        transfer.Transfer(m_Index, "m_Index");
    }
};

// The list that a Clip points to as its binding. Its size is tied to the clip's total curve count,
// which ValidateClip checks.
struct ValueArrayConstant
{
    std::uint32_t m_Count = 0;
    OffsetPtr<ValueConstant> m_ValueArray;

    static const char* GetTypeString() { return "ValueArrayConstant"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        TransferBlobArray(transfer, m_Count, m_ValueArray, "m_ValueArray");
    }
};

// The three curve sets share one run of indices. With 5 streamed, 3 dense and 2 constant curves,
// the streamed ones take 0 to 4 and the total is 10. Moving a curve from one set to another
// therefore renumbers curves, and whatever refers to them by index must follow.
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

    // Sums the stored counts without looking at the arrays, so it is only as good as the blob; run
    // ValidateClip first on data that may be damaged.
    std::uint32_t GetCurveCount() const { return m_StreamedClip.curveCount + m_DenseClip.m_CurveCount + m_ConstantClip.curveCount; }
};

struct ValueDelta
{
    float m_Start = 0;
    float m_Stop = 0;

    static const char* GetTypeString() { return "ValueDelta"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        transfer.Transfer(m_Start, "m_Start");
        transfer.Transfer(m_Stop, "m_Stop");
    }
};

// The root of the blob: playing range, reference poses, loop settings and, through m_Clip, the
// curves. The defaults give a range from 0 to 1 with no looping.
struct ClipMuscleConstant
{
    enum { kIndexArraySize = 134 };

    HumanPose m_DeltaPose;
    xform m_StartX;
    xform m_LeftFootStartX;
    xform m_RightFootStartX;
    xform m_MotionStartX;
    xform m_MotionStopX;
    float4 m_AverageSpeed;
    OffsetPtr<Clip> m_Clip;
    float m_StartTime = 0;
    float m_StopTime = 1;
    float m_OrientationOffsetY = 0;
    float m_Level = 0;
    float m_CycleOffset = 0;
    float m_AverageAngularSpeed = 0;
    std::int32_t m_IndexArray[kIndexArraySize];
    // The length of m_ValueArrayDelta, transferred together with it. Set both together, or readers
    // will run past the array or miss entries.
    std::uint32_t m_ValueArrayDeltaCount = 0;
    OffsetPtr<ValueDelta> m_ValueArrayDelta;
    bool m_Mirror = false;
    bool m_LoopTime = false;
    bool m_LoopBlend = false;
    bool m_LoopBlendOrientation = false;
    bool m_LoopBlendPositionY = false;
    bool m_LoopBlendPositionXZ = false;
    bool m_KeepOriginalOrientation = false;
    // The one flag that starts out true; code that fills in settings must clear it explicitly.
    bool m_KeepOriginalPositionY = true;
    bool m_KeepOriginalPositionXZ = false;
    bool m_HeightFromFeet = false;

    ClipMuscleConstant()
    {
        // Zero would be a real curve index, so unused slots need -1 to stand apart from the first
        // curve. The array has no initializer of its own and would otherwise hold indeterminate
        // values.
        for (std::int32_t& index : m_IndexArray)
            index = -1;
    }

    static const char* GetTypeString() { return "ClipMuscleConstant"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        // Comes before the first field, so the version is known to the transfer by the time the
        // fields pass through it.
        transfer.SetVersion(2);
        transfer.Transfer(m_DeltaPose, "m_DeltaPose");
        transfer.Transfer(m_StartX, "m_StartX");
        transfer.Transfer(m_LeftFootStartX, "m_LeftFootStartX");
        transfer.Transfer(m_RightFootStartX, "m_RightFootStartX");
        transfer.Transfer(m_MotionStartX, "m_MotionStartX");
        transfer.Transfer(m_MotionStopX, "m_MotionStopX");
        transfer.Transfer(m_AverageSpeed, "m_AverageSpeed");
        TransferBlobPtr(transfer, m_Clip, "m_Clip");
        transfer.Transfer(m_StartTime, "m_StartTime");
        transfer.Transfer(m_StopTime, "m_StopTime");
        transfer.Transfer(m_OrientationOffsetY, "m_OrientationOffsetY");
        transfer.Transfer(m_Level, "m_Level");
        transfer.Transfer(m_CycleOffset, "m_CycleOffset");
        transfer.Transfer(m_AverageAngularSpeed, "m_AverageAngularSpeed");
        TransferStaticArray(transfer, m_IndexArray, "m_IndexArray");
        TransferBlobArray(transfer, m_ValueArrayDeltaCount, m_ValueArrayDelta, "m_ValueArrayDelta");
        transfer.Transfer(m_Mirror, "m_Mirror");
        transfer.Transfer(m_LoopTime, "m_LoopTime");
        transfer.Transfer(m_LoopBlend, "m_LoopBlend");
        transfer.Transfer(m_LoopBlendOrientation, "m_LoopBlendOrientation");
        transfer.Transfer(m_LoopBlendPositionY, "m_LoopBlendPositionY");
        transfer.Transfer(m_LoopBlendPositionXZ, "m_LoopBlendPositionXZ");
        transfer.Transfer(m_KeepOriginalOrientation, "m_KeepOriginalOrientation");
        transfer.Transfer(m_KeepOriginalPositionY, "m_KeepOriginalPositionY");
        transfer.Transfer(m_KeepOriginalPositionXZ, "m_KeepOriginalPositionXZ");
        transfer.Transfer(m_HeightFromFeet, "m_HeightFromFeet");
        // Ten bools in a row need not end on an alignment boundary, so the position is aligned
        // before anything that follows this struct.
        transfer.Align();
    }
};

// Checks what the streamed cursor will follow: frames in ascending time,
// each frame's keys inside the data, curve indices below the curve count.
// An empty stream is valid. The message names the first fault.
bool ValidateStreamedClip(const StreamedClip& clip, const char** fault);
// The streamed check, dense rows within the sample array and the value
// array's size against the curve count.
bool ValidateClip(const Clip& clip, const char** fault);
}
