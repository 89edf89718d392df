// What the animator reads of a muscle clip: the 134 value slots (motion,
// root, goals, muscles, fingers), clip times from normalized state times,
// root motion records and their blending, generic root motion, and the
// humanoid evaluation of a clip into a pose and its motion.
#pragma once

#include "Runtime/Kinovar/Clip.h"
#include "Runtime/Kinovar/ClipMuscle.h"
#include "Runtime/Kinovar/Human.h"

#include <cstdint>

namespace kinovar
{
// Each value is the first slot of its group and a group ends where the next begins: motion has 7
// slots, root 7, goals 42 - 14 = 28, muscles 94 - 42 = 52 and each hand 20. Widening one group
// therefore shifts the start of every later one.
enum MuscleClipSlot
{
    kMotionSlot = 0,
    kRootSlot = 7,
    kGoalSlot = 14,
    kMuscleSlot = 42,
    kLeftHandSlot = 94,
    kRightHandSlot = 114,
    kMuscleClipSlotCount = 134,
};

void InitializeMuscleClipValueNames();
const char* GetMuscleClipValueName(std::uint32_t slot);

// Curve indices and value deltas inside the clip, and the clip's curves.
bool ValidateClipMuscleConstant(const ClipMuscleConstant& clip);

// Returns the clip time and also fills u and cycles. The evaluators in Controller.cpp pass the
// clip's own cycle offset plus the leaf's as cycleOffset and hand the returned time to
// EvaluateClip.
float ComputeClipTime(float normalizedTime, float startTime, float stopTime, float cycleOffset, bool loop, bool reverse, float& u,
                      std::int32_t& cycles);
void GetClipMotionX(xform& out, const ClipMuscleConstant& clip, ClipMemory& memory, float time);
void GetClipRootX(xform& out, const ClipMuscleConstant& clip, ClipMemory& memory, float time);
void GetClipGoalX(xform& out, const ClipMuscleConstant& clip, ClipMemory& memory, float time, std::uint32_t goal);
bool ClipHasMotionCurves(const ClipMuscleConstant& clip);
std::uint32_t GetClipCurveCount(const ClipMuscleConstant& clip);
void ClipValuesToHumanPose(const ClipMuscleConstant& clip, const float* values, HumanPose& pose);
void ClipStartValuesToHumanPose(const ClipMuscleConstant& clip, const ValueDelta* deltas, HumanPose& pose);

// One record type serves for a leaf, a layer and the whole frame. EvaluateHumanLayers applies m_DX
// to a foot goal and measures the result against m_PrevLeftFootX or m_PrevRightFootX to get foot
// speeds.
struct alignas(16) MotionOutput
{
    xform m_DX;
    xform m_MotionX;
    xform m_MotionStartX;
    xform m_MotionStopX;
    xform m_PrevRootX;
    xform m_PrevLeftFootX;
    xform m_PrevRightFootX;
    xform m_TargetX;
    float m_GravityWeight = 0;

    // Gives the name of the typedef below, not of the struct, so renaming the struct must leave
    // this string alone.
    static const char* GetTypeString() { return "RootMotionState"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        transfer.Transfer(m_DX, "m_DX");
        transfer.Transfer(m_MotionX, "m_MotionX");
        transfer.Transfer(m_MotionStartX, "m_MotionStartX");
        transfer.Transfer(m_MotionStopX, "m_MotionStopX");
        transfer.Transfer(m_PrevRootX, "m_PrevRootX");
        transfer.Transfer(m_PrevLeftFootX, "m_PrevLeftFootX");
        transfer.Transfer(m_PrevRightFootX, "m_PrevRightFootX");
        transfer.Transfer(m_TargetX, "m_TargetX");
        transfer.Transfer(m_GravityWeight, "m_GravityWeight");
    }
};
// The root motion of a frame as the memories keep it.
typedef MotionOutput RootMotionState;

// Controller.cpp runs this on a leaf or layer record before it evaluates, copies or blends into
// it, because those records are reused from layer to layer.
void ResetMotionOutput(MotionOutput& out);
void CopyMotionOutput(MotionOutput& destination, const MotionOutput& source, bool generic, bool human, const HumanPoseMask& mask);
// weights[i] belongs to sources[i]. The flags choose the path: EvaluateGenericMotion passes
// generic true and human false with a default mask, EvaluateHumanLayers the reverse with a filled
// mask.
void BlendMotionOutputs(MotionOutput& out, const MotionOutput* const* sources, const float* weights, std::uint32_t count, bool generic, bool human,
                        const HumanPoseMask& mask);
void AddMotionOutputLayer(MotionOutput& out, const MotionOutput& source, float weight, bool generic, bool human, const HumanPoseMask& mask);
void BlendMotionOutputLayer(MotionOutput& out, const MotionOutput& source, float weight, bool generic, bool human, const HumanPoseMask& mask);

// Both times are normalized state times, not seconds; ComputeClipTime turns them into clip time.
struct ClipMotionInput
{
    float m_Time = 0;
    float m_PreviousTime = 0;
    // The generic path leaves the target index and time at these defaults; EvaluateHumanLayers
    // fills them from its arguments.
    std::int32_t m_TargetIndex = 0;
    float m_TargetTime = 1;
    bool m_Reverse = false;
    bool m_Mirror = false;
    // Holds the leaf's offset alone. The clip's own m_CycleOffset is added when the clip time is
    // computed, so it must not be included here.
    float m_CycleOffset = 0;
};

// Must run on a freshly reset output and before EvaluateHumanClipMotion, which is given the same
// output and clip memory.
void ComputePreviousRootAndFeet(const ClipMuscleConstant& clip, const ClipMotionInput& input, MotionOutput& output, ClipMemory& memory);
void EvaluateGenericRootMotion(const ClipMuscleConstant& clip, const ClipMotionInput& input, MotionOutput& output, ClipMemory& memory);
void EvaluateHumanClipMotion(const ClipMuscleConstant& clip, const ClipMotionInput& input, const float* values, MotionOutput& output,
                             HumanPose& pose, ClipMemory& memory);
// out = b o inverse(a).
void XformMulInverse(xform& out, const xform& b, const xform& a);
}
