// The animator's compiled form of a clip: a Kinovar blob held in the clip's
// own allocator. It carries the clip's playing range, its reference poses,
// its settings and its curves resampled into streamed, dense and constant
// sets numbered in one index space (streamed first).
#pragma once

#include "Runtime/Kinovar/BlobTransfer.h"
#include "Runtime/Kinovar/ClipRecords.h"
#include "Runtime/Kinovar/HumanPoseRecords.h"

#include <cstdint>

namespace kinovar
{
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

// Everything playback needs from a clip sits in this one blob. The controller's evaluators pass
// m_StartTime, m_StopTime, m_CycleOffset and m_LoopTime to ComputeClipTime and then sample m_Clip
// at the result.
struct ClipMuscleConstant
{
    // Equals kMuscleClipSlotCount in ClipMotion.h but is a separate literal, so the two have to
    // change together.
    enum { kIndexArraySize = 134 };

    HumanPose m_DeltaPose;
    xform m_StartX;
    xform m_LeftFootStartX;
    xform m_RightFootStartX;
    xform m_MotionStartX;
    xform m_MotionStopX;
    float4 m_AverageSpeed;
    // May be null. CreateAnimationSetMemory then makes no clip memory for the entry, and the layer
    // evaluators skip a clip without memory.
    OffsetPtr<Clip> m_Clip;
    float m_StartTime = 0;
    float m_StopTime = 1;
    float m_OrientationOffsetY = 0;
    float m_Level = 0;
    // Added to the offset of the blend tree leaf that plays the clip: 0.25 here and 0.5 on the
    // leaf give 0.75.
    float m_CycleOffset = 0;
    float m_AverageAngularSpeed = 0;
    std::int32_t m_IndexArray[kIndexArraySize];
    // The number of entries behind m_ValueArrayDelta; the two are transferred as a pair and must
    // agree.
    std::uint32_t m_ValueArrayDeltaCount = 0;
    OffsetPtr<ValueDelta> m_ValueArrayDelta;
    bool m_Mirror = false;
    bool m_LoopTime = false;
    bool m_LoopBlend = false;
    bool m_LoopBlendOrientation = false;
    bool m_LoopBlendPositionY = false;
    bool m_LoopBlendPositionXZ = false;
    bool m_KeepOriginalOrientation = false;
    // The one flag that starts out true.
    bool m_KeepOriginalPositionY = true;
    bool m_KeepOriginalPositionXZ = false;
    bool m_HeightFromFeet = false;

    ClipMuscleConstant()
    {
        // Curve 0 is a real index, so zeroed memory would bind every slot to it. An entry of -1
        // stands for no curve.
        for (std::int32_t& index : m_IndexArray)
            index = -1;
    }

    static const char* GetTypeString() { return "ClipMuscleConstant"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        // The fields follow in declaration order. Adding, removing or moving one changes the
        // layout that version 2 stands for, so data written with the former order would no longer
        // match.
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
        // Carries the count together with the array, which is why m_ValueArrayDeltaCount has no
        // transfer line of its own.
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
        // Ten bools come just before this, so the position has to be aligned again for whatever
        // follows the record.
        transfer.Align();
    }
};

}
