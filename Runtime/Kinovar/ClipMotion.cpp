/*
 * Turns the curves of a muscle clip into a human pose, root motion and a target transform. A slot
 * is a fixed meaning such as a root or goal component, and m_IndexArray maps it to a curve of the
 * clip, with a negative entry for none. ComputeClipTime turns normalized time into clip time, the
 * slots are sampled there, and a projection reduces the root to a motion frame whose change since
 * the previous time becomes the delta. ComputePreviousRootAndFeet has to run before
 * EvaluateHumanClipMotion, which reads and then rewrites its results. The remaining functions
 * copy, blend and layer motion outputs, touching the transforms chosen by the generic and human
 * flags and the mask.
 */
#include "Runtime/Kinovar/ClipMotion.h"

#include "Runtime/Kinovar/ValueArray.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace kinovar
{
using namespace math;

namespace motion_detail
{
// Filled by InitializeMuscleClipValueNames; until then the zeroed static storage makes each name
// read as empty.
char gSlotNames[kMuscleClipSlotCount][128];

void Put(std::uint32_t slot, const char* a, const char* b = "", const char* c = "", const char* d = "")
{
    // Names longer than 127 characters are cut but still terminated. The slot is not checked here,
    // so callers must stay below kMuscleClipSlotCount.
    std::snprintf(gSlotNames[slot], sizeof(gSlotNames[slot]), "%s%s%s%s", a, b, c, d);
}

// Picks the sign with a positive w, since q and -q are the same rotation. (0, 0.6, 0, -0.8)
// becomes (0, -0.75, 0, 1) and then (0, -0.6, 0, 0.8). A w of 0 is replaced as divisor only, to
// avoid dividing by zero.
inline float4 CanonW(const float4& q)
{
    const float w = q.w == 0 ? 1e-6f : q.w;
    return Normalize4(q * (1.0f / w));
}

// Keeps the turn about the Y axis by dropping x and z. A half turn about X, (1, 0, 0, 0), leaves
// nothing to normalize, so it gives identity.
inline float4 Yaw(const float4& q)
{
    const float4 y(0, q.y, 0, q.w);
    return Dot(y, y) == 0 ? QuatIdentity() : Normalize4(y);
}

inline xform Unit(xform x)
{
    x.s = float4(1, 1, 1, 1);
    return x;
}

// x^-1 o y and x o y as plain compositions with unit scales.
inline xform InvMul(const xform& x, const xform& y) { return XformInvMul(x, y); }

// Returns the caller's default for a slot without a curve. Slots read one after another at one
// time share a single stream walk, because the seek returns at once for an unchanged time.
float SampleSlot(const ClipMuscleConstant& clip, ClipMemory& memory, float time, std::uint32_t slot, float missing)
{
    const std::int32_t curve = clip.m_IndexArray[slot];
    if (curve < 0 || clip.m_Clip.IsNull())
        return missing;
    return EvaluateClipCurve(*clip.m_Clip, ClipInput { time }, memory, static_cast<std::uint32_t>(curve));
}

void SampleTransform(xform& out, const ClipMuscleConstant& clip, ClipMemory& memory, float time, std::uint32_t first)
{
    out = xform();
    out.t = float4(SampleSlot(clip, memory, time, first, 0), SampleSlot(clip, memory, time, first + 1, 0),
                   SampleSlot(clip, memory, time, first + 2, 0), 0);
    // The default of 1 for w makes a rotation without curves the identity. Normalizing is needed
    // because the four components are interpolated as separate curves.
    out.q = Normalize4(float4(SampleSlot(clip, memory, time, first + 3, 0), SampleSlot(clip, memory, time, first + 4, 0),
                              SampleSlot(clip, memory, time, first + 5, 0), SampleSlot(clip, memory, time, first + 6, 1)));
}

// Holds the one mapping from slots to pose fields; the callers differ only in where value(slot,
// missing) gets its number. The motion slots are not read here, as they are not part of the pose.
template<class Value>
void SlotsToPose(const ClipMuscleConstant& clip, Value value, HumanPose& pose)
{
    auto transform = [&](std::uint32_t first, xform& x) {
        x.t = float4(value(first, 0), value(first + 1, 0), value(first + 2, 0), 0);
        x.q = Normalize4(float4(value(first + 3, 0), value(first + 4, 0), value(first + 5, 0), value(first + 6, 1)));
    };
    transform(kRootSlot, pose.m_RootX);
    // The slots carry no scale, so the root's is set to one. The goals' scales keep what the pose
    // held before.
    pose.m_RootX.s = float4(1, 1, 1, 1);
    for (std::uint32_t g = 0; g < kHumanGoalCount; ++g)
        transform(kGoalSlot + 7 * g, pose.m_GoalArray[g].m_X);
    for (std::uint32_t m = 0; m < kHumanMuscleCount; ++m)
        pose.m_DoFArray[m] = value(kMuscleSlot + m, 0);
    for (std::uint32_t i = 0; i < kHandDoFCount; ++i)
    {
        pose.m_LeftHandPose.m_DoFArray[i] = value(kLeftHandSlot + i, 0);
        pose.m_RightHandPose.m_DoFArray[i] = value(kRightHandSlot + i, 0);
    }
    (void)clip;
}

// Builds the yaw quaternion from the tangent of half the angle: normalizing (0, tan h, 0, 1) gives
// (0, sin h, 0, cos h). For 90 degrees h is pi / 4 and the result is about (0, 0.707, 0, 0.707).
float4 OrientationOffset(const ClipMuscleConstant& clip)
{
    const float a = clip.m_OrientationOffsetY * kPi / 180.0f;
    // The limit lies just short of pi / 2, where the tangent would blow up and change sign.
    const float h = Clamp(a / 2, -1.5707954f, 1.5707954f);
    return Normalize4(float4(0, std::tan(h), 0, 1));
}

// The motion projection: rotation reduced to yaw (relative to the start's
// yaw when kept), offset, positions relative to the start where kept,
// raised by the level, and frozen components under loop blending.
struct Projection
{
    // Both are references, so the clip and the start transform must outlive the projection.
    const ClipMuscleConstant& clip;
    const xform& start;
    float4 offset;

    // With yaws of 50 for q and 20 for the start, a kept orientation and an offset of 10 degrees
    // give 50 - 20 + 10 = 40.
    float4 Rotation(const float4& q) const
    {
        float4 r = Yaw(q);
        if (clip.m_KeepOriginalOrientation)
            r = QuatMul(r, QuatConj(Yaw(start.q)));
        return Normalize4(QuatMul(r, offset));
    }
    // The height replaces t.y because it may come from the feet instead of the root. A height of
    // 1.2 with a start at 1.0, a kept Y and a level of 0.1 gives 0.3.
    float4 Position(float4 t, float height) const
    {
        t.y = height;
        if (clip.m_KeepOriginalPositionY)
            t.y -= start.t.y;
        if (clip.m_KeepOriginalPositionXZ)
            t.x -= start.t.x, t.z -= start.t.z;
        t.y += clip.m_Level;
        t.w = 0;
        return t;
    }
    xform Apply(const xform& x, float height, float startHeight) const
    {
        xform p = x;
        p.q = Rotation(x.q);
        p.t = Position(x.t, height);
        const float4 startT = Position(start.t, startHeight);
        // A loop blended component takes the projected start value at every time. The motion frame
        // then stands still in it, and the movement stays in the pose, which is measured against
        // that frame.
        if (clip.m_LoopBlendOrientation)
            p.q = Rotation(start.q);
        if (clip.m_LoopBlendPositionY)
            p.t.y = startT.y;
        if (clip.m_LoopBlendPositionXZ)
            p.t.x = startT.x, p.t.z = startT.z;
        return p;
    }
    xform Apply(const xform& x) const { return Apply(x, x.t.y, start.t.y); }
};

// Expresses c in the frame of p: the offset is turned back by p's rotation, so it can be applied
// on top of whatever pose the receiver has.
xform Delta(const xform& p, const xform& c)
{
    xform d;
    d.t = Vec3(QuatRotate(QuatConj(p.q), c.t - p.t));
    d.q = CanonW(QuatMul(QuatConj(p.q), c.q));
    return d;
}

// The motion delta from P to C, carried over the clip's end when the clip
// position wrapped.
xform WrappedDelta(const ClipMuscleConstant& clip, float uNow, float uPrev, bool sameTime, const xform& P, const xform& C, const xform& S,
                   const xform& E, const float4& startScale, const float4& stopScale)
{
    // Without looping there is no end to cross, so a plain difference is enough.
    if (!clip.m_LoopTime)
        return sameTime ? xform() : Delta(P, C);
    // A jump of more than half the clip is taken as a wrap. From 0.9 to 0.1 the distance is 0.8,
    // so the clip crossed its end; 0.3 to 0.4 is an ordinary step.
    if (std::fabs(uNow - uPrev) > 0.5f)
    {
        xform d;
        float4 w, q;
        if (uNow < uPrev)
        {
            // Forward wrap: C's offset from the start S is attached to the end E, as if the next
            // cycle began where this one stopped. The plain difference would jump back by the
            // whole cycle's travel.
            w = E.t + QuatRotate(E.q, stopScale * QuatRotate(QuatConj(S.q), C.t - S.t));
            q = QuatMul(QuatMul(QuatMul(QuatConj(P.q), E.q), QuatConj(S.q)), C.q);
        }
        else
        {
            // Backward wrap, the same idea reversed: C's offset from the end is attached to the
            // start.
            w = S.t + QuatRotate(S.q, startScale * QuatRotate(QuatConj(E.q), C.t - E.t));
            q = QuatMul(QuatMul(QuatMul(QuatConj(P.q), S.q), QuatConj(E.q)), C.q);
        }
        d.t = Vec3(QuatRotate(QuatConj(P.q), w - P.t));
        d.q = CanonW(q);
        return d;
    }
    return uNow == uPrev ? xform() : Delta(P, C);
}

// The projection already holds these components still, so the delta has at most rounding left in
// them; this makes them exactly zero and keeps it from adding up.
void LoopBlendZeroing(const ClipMuscleConstant& clip, xform& dx)
{
    if (clip.m_LoopBlendPositionY)
        dx.t.y = 0;
    if (clip.m_LoopBlendPositionXZ)
        dx.t.x = 0, dx.t.z = 0;
    if (clip.m_LoopBlendOrientation)
        dx.q = QuatIdentity();
}

// Reflects across the plane x = 0: position x changes sign, and so do the rotation parts about Y
// and Z, while a turn about X stays.
inline void MirrorX(xform& x)
{
    x.t.x = -x.t.x;
    x.q = float4(x.q.x, -x.q.y, -x.q.z, x.q.w);
}
}
using namespace motion_detail;

// Has to run before GetMuscleClipValueName gives useful names. The order written here must follow
// the slot order that sampling uses.
void InitializeMuscleClipValueNames()
{
    static const char* const kFixed[14] = { "MotionT.x", "MotionT.y", "MotionT.z", "MotionQ.x", "MotionQ.y", "MotionQ.z", "MotionQ.w",
                                            "RootT.x", "RootT.y", "RootT.z", "RootQ.x", "RootQ.y", "RootQ.z", "RootQ.w" };
    for (std::uint32_t i = 0; i < 14; ++i)
        Put(i, kFixed[i]);
    static const char* const kAxes[4] = { ".x", ".y", ".z", ".w" };
    for (std::uint32_t g = 0; g < kHumanGoalCount; ++g)
    {
        // Goals are named after the last bone of their chain, with T for the position and Q for
        // the rotation.
        const char* bone = GetBoneName(static_cast<std::uint32_t>(GetGoalBones(g).end));
        for (std::uint32_t a = 0; a < 3; ++a)
            Put(kGoalSlot + 7 * g + a, bone, "T", kAxes[a]);
        for (std::uint32_t a = 0; a < 4; ++a)
            Put(kGoalSlot + 7 * g + 3 + a, bone, "Q", kAxes[a]);
    }
    for (std::uint32_t m = 0; m < kHumanMuscleCount; ++m)
        Put(kMuscleSlot + m, GetMuscleName(m));
    for (std::uint32_t side = 0; side < 2; ++side)
        for (std::uint32_t f = 0; f < kHandFingerCount; ++f)
            for (std::uint32_t d = 0; d < kHandFingerDoFCount; ++d)
                Put((side == 0 ? kLeftHandSlot : kRightHandSlot) + f * 4 + d, side == 0 ? "LeftHand." : "RightHand.", GetFingerName(f), ".",
                    GetFingerDoFName(d));
}

const char* GetMuscleClipValueName(std::uint32_t slot) { return slot < kMuscleClipSlotCount ? gSlotNames[slot] : ""; }

// Establishes what sampling relies on. An index must be -1 or below the curve count; refusing
// other negatives matters because SampleSlot treats every negative as absent while
// ClipHasMotionCurves compares with -1 exactly.
bool ValidateClipMuscleConstant(const ClipMuscleConstant& clip)
{
    const Clip* curves = clip.m_Clip.Get();
    const char* fault = nullptr;
    if (curves == nullptr || !ValidateClip(*curves, &fault))
        return false;
    const std::uint64_t count = std::uint64_t(curves->m_StreamedClip.curveCount) + curves->m_DenseClip.m_CurveCount + curves->m_ConstantClip.curveCount;
    for (std::int32_t index : clip.m_IndexArray)
        if (index < -1 || (index >= 0 && std::uint64_t(index) >= count))
            return false;
    // ClipStartValuesToHumanPose indexes the deltas by curve without a range check, so a clip that
    // has deltas must have one for every curve used by a slot.
    if (clip.m_ValueArrayDeltaCount > 0 && clip.m_ValueArrayDelta.IsNull())
        return false;
    // Start values, when the clip has them, exist for every slot's curve.
    for (std::int32_t index : clip.m_IndexArray)
        if (clip.m_ValueArrayDeltaCount > 0 && index >= 0 && static_cast<std::uint32_t>(index) >= clip.m_ValueArrayDeltaCount)
            return false;
    return true;
}

// Looping uses the fraction of the offset time: 1.25 with an offset of 0.5 gives 0.75, which is
// time 1.5 between 0 and 2, or 0.5 in reverse. Without looping the offset does not move the
// position, which is the time clamped to 0 to 1.
float ComputeClipTime(float normalizedTime, float startTime, float stopTime, float cycleOffset, bool loop, bool reverse, float& u,
                      std::int32_t& cycles)
{
    const float sum = normalizedTime + cycleOffset;
    cycles = SaturateToInt(sum);
    // Infinity minus its truncated self would be NaN, so a non-finite sum counts as 0.
    const float fraction = std::isfinite(sum) ? sum - std::trunc(sum) : 0.0f;
    float position = loop ? fraction : Clamp(normalizedTime, 0, 1);
    // True for NaN only. It goes to position 0, which a reversed clip then turns into 1.
    if (!(position == position))
        position = 0;
    if (reverse)
        position = 1 - position;
    u = position;
    return startTime + (stopTime - startTime) * position;
}

void GetClipMotionX(xform& out, const ClipMuscleConstant& clip, ClipMemory& memory, float time) { SampleTransform(out, clip, memory, time, kMotionSlot); }
void GetClipRootX(xform& out, const ClipMuscleConstant& clip, ClipMemory& memory, float time) { SampleTransform(out, clip, memory, time, kRootSlot); }
void GetClipGoalX(xform& out, const ClipMuscleConstant& clip, ClipMemory& memory, float time, std::uint32_t goal)
{
    // The mask keeps the goal within 0 to 3, so a goal of 5 reads goal 1 instead of running into
    // the slots after it.
    SampleTransform(out, clip, memory, time, kGoalSlot + 7 * (goal & 3));
}

bool ClipHasMotionCurves(const ClipMuscleConstant& clip)
{
    for (std::uint32_t i = 0; i < 7; ++i)
        if (clip.m_IndexArray[kMotionSlot + i] != -1)
            return true;
    return false;
}

std::uint32_t GetClipCurveCount(const ClipMuscleConstant& clip) { return clip.m_Clip.IsNull() ? 0 : clip.m_Clip->GetCurveCount(); }

// Expects values in the curve order that EvaluateClip writes, since m_IndexArray indexes straight
// into them.
void ClipValuesToHumanPose(const ClipMuscleConstant& clip, const float* values, HumanPose& pose)
{
    SlotsToPose(clip, [&](std::uint32_t slot, float missing) { return clip.m_IndexArray[slot] < 0 ? missing : values[clip.m_IndexArray[slot]]; }, pose);
}

// Null deltas give the defaults for all slots: zero positions and muscles with identity rotations.
void ClipStartValuesToHumanPose(const ClipMuscleConstant& clip, const ValueDelta* deltas, HumanPose& pose)
{
    SlotsToPose(
        clip, [&](std::uint32_t slot, float missing) { return clip.m_IndexArray[slot] < 0 || deltas == nullptr ? missing : deltas[clip.m_IndexArray[slot]].m_Start; },
        pose);
}

// Stores the raw root and feet of the previous time, before any projection.
// EvaluateHumanClipMotion needs them in this form to rebuild the previous motion frame.
void ComputePreviousRootAndFeet(const ClipMuscleConstant& clip, const ClipMotionInput& input, MotionOutput& output, ClipMemory& memory)
{
    float u;
    std::int32_t cycles;
    // The offset is the same sum as in the motion evaluation, so both describe the same previous
    // moment.
    const float tp = ComputeClipTime(input.m_PreviousTime, clip.m_StartTime, clip.m_StopTime, clip.m_CycleOffset + input.m_CycleOffset, clip.m_LoopTime,
                                     input.m_Reverse, u, cycles);
    GetClipRootX(output.m_PrevRootX, clip, memory, tp);
    GetClipGoalX(output.m_PrevLeftFootX, clip, memory, tp, 0);
    GetClipGoalX(output.m_PrevRightFootX, clip, memory, tp, 1);
}

// Motion output records -------------------------------------------------------

namespace motion_detail
{
// Tells which parts of a motion output take part, so that copying, blending and layering agree on
// them.
struct Groups
{
    bool delta, motion, previous, target;
};
Groups GroupsOf(bool generic, bool human, const HumanPoseMask& mask)
{
    const bool root = human && mask.Test(kMaskRootBit);
    // The delta serves generic clips and human clips with the root in the mask, motion transforms
    // are for generic clips, previous feet need both legs, and the target needs the human root.
    return { generic || root, generic, human && MaskHasBothLegs(mask), root };
}

// The one list of fields per group. A new transform in MotionOutput has to be added here, and to
// the list cleared in BlendMotionOutputs. With a null source, apply receives null and must not
// read it.
template<class Apply>
void ForTransforms(MotionOutput& out, const MotionOutput* source, const Groups& groups, Apply apply)
{
    auto src = [source](const xform MotionOutput::*field) { return source == nullptr ? nullptr : &(source->*field); };
    if (groups.delta)
        apply(out.m_DX, src(&MotionOutput::m_DX));
    if (groups.motion)
    {
        apply(out.m_MotionX, src(&MotionOutput::m_MotionX));
        apply(out.m_MotionStartX, src(&MotionOutput::m_MotionStartX));
        apply(out.m_MotionStopX, src(&MotionOutput::m_MotionStopX));
    }
    if (groups.previous)
    {
        apply(out.m_PrevRootX, src(&MotionOutput::m_PrevRootX));
        apply(out.m_PrevLeftFootX, src(&MotionOutput::m_PrevLeftFootX));
        apply(out.m_PrevRightFootX, src(&MotionOutput::m_PrevRightFootX));
    }
    if (groups.target)
        apply(out.m_TargetX, src(&MotionOutput::m_TargetX));
}
}

void ResetMotionOutput(MotionOutput& out)
{
    out = MotionOutput();
}

// Fields outside the chosen groups keep what the destination held.
void CopyMotionOutput(MotionOutput& destination, const MotionOutput& source, bool generic, bool human, const HumanPoseMask& mask)
{
    const Groups groups = GroupsOf(generic, human, mask);
    ForTransforms(destination, &source, groups, [](xform& out, const xform* in) { out = *in; });
    if (groups.delta)
        destination.m_GravityWeight = source.m_GravityWeight;
}

void BlendMotionOutputs(MotionOutput& out, const MotionOutput* const* sources, const float* weights, std::uint32_t count, bool generic, bool human,
                        const HumanPoseMask& mask)
{
    // Clears the accumulators to zero, rotations included, because weighted sums are built in
    // them. For that reason out must not be among the sources: it would be erased before it is
    // read.
    xform* all[8] = { &out.m_DX, &out.m_MotionX, &out.m_MotionStartX, &out.m_MotionStopX, &out.m_PrevRootX, &out.m_PrevLeftFootX, &out.m_PrevRightFootX,
                      &out.m_TargetX };
    for (xform* x : all)
        x->t = float4(0, 0, 0, 0), x->q = float4(0, 0, 0, 0), x->s = float4(1, 1, 1, 1);
    out.m_GravityWeight = 0;
    const Groups groups = GroupsOf(generic, human, mask);
    float sum = 0;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        const float w = weights[i];
        sum += w;
        ForTransforms(out, sources[i], groups, [w](xform& acc, const xform* in) {
            acc.t = acc.t + in->t * w;
            // q and -q are the same rotation, so a source on the far side is subtracted; adding it
            // would cancel the sum instead of averaging.
            acc.q = Dot(acc.q, in->q) < 0 ? acc.q - in->q * w : acc.q + in->q * w;
        });
        if (groups.delta)
            out.m_GravityWeight += w * sources[i]->m_GravityWeight;
    }
    // Missing weight is filled with identity rotation: weights of 0.3 and 0.3 leave 0.4 for it.
    // This also gives a valid rotation when there are no sources. Positions get no such step, as
    // missing weight already pulls them towards zero.
    const float rest = Clamp(1 - sum, 0, 1);
    ForTransforms(out, nullptr, groups, [rest](xform& acc, const xform*) { acc.q = Normalize4(acc.q + float4(0, 0, 0, rest)); });
    // Unlike positions, gravity weight is a true average: 1 and 0 at weights 0.3 and 0.3 give 0.3
    // / 0.6 = 0.5. The test avoids dividing by zero.
    if (groups.delta && sum > 0)
        out.m_GravityWeight /= sum;
}

// The additive layer composes the weighted source onto what is already there, so out must hold a
// finished result of the lower layers.
void AddMotionOutputLayer(MotionOutput& out, const MotionOutput& source, float weight, bool generic, bool human, const HumanPoseMask& mask)
{
    const Groups groups = GroupsOf(generic, human, mask);
    const float4 w = Splat(weight);
    ForTransforms(out, &source, groups, [&w](xform& x, const xform* in) { x = XformMul(x, XformWeight(*in, w)); });
    if (groups.delta)
        out.m_GravityWeight += weight * source.m_GravityWeight;
}

void BlendMotionOutputLayer(MotionOutput& out, const MotionOutput& source, float weight, bool generic, bool human, const HumanPoseMask& mask)
{
    // Full weight copies the source exactly and keeps larger weights from overshooting it.
    if (weight >= 1)
    {
        CopyMotionOutput(out, source, generic, human, mask);
        return;
    }
    const Groups groups = GroupsOf(generic, human, mask);
    const float4 w = Splat(weight);
    ForTransforms(out, &source, groups, [&w](xform& x, const xform* in) { x = XformBlend(x, *in, w); });
    // Moves towards the source by the weight: from 0.2 to 1 at 0.25 gives 0.4.
    if (groups.delta)
        out.m_GravityWeight = out.m_GravityWeight + (source.m_GravityWeight - out.m_GravityWeight) * weight;
}

// Root motion -------------------------------------------------------------------

void EvaluateGenericRootMotion(const ClipMuscleConstant& clip, const ClipMotionInput& input, MotionOutput& output, ClipMemory& memory)
{
    output.m_DX = xform();
    output.m_MotionX = xform();
    // Without a curve in the first motion slot there is no motion: the delta and motion stay at
    // their reset values, and the start and stop fields are not written.
    if (clip.m_IndexArray[kMotionSlot] == -1)
        return;
    float uNow, uPrev;
    std::int32_t cycles;
    const float offset = clip.m_CycleOffset + input.m_CycleOffset;
    const float tc = ComputeClipTime(input.m_Time, clip.m_StartTime, clip.m_StopTime, offset, clip.m_LoopTime, input.m_Reverse, uNow, cycles);
    const float tp = ComputeClipTime(input.m_PreviousTime, clip.m_StartTime, clip.m_StopTime, offset, clip.m_LoopTime, input.m_Reverse, uPrev, cycles);
    xform mc, mp;
    // Both reads share the stream cache. When tp is earlier than tc the second read replays the
    // stream, which costs time but does not change the result.
    GetClipMotionX(mc, clip, memory, tc);
    GetClipMotionX(mp, clip, memory, tp);
    const Projection projection { clip, clip.m_MotionStartX, OrientationOffset(clip) };
    // All four transforms go through the same projection, because the wrapped delta mixes them and
    // they must share one frame.
    const xform C = projection.Apply(mc), P = projection.Apply(mp);
    const xform S = projection.Apply(clip.m_MotionStartX), E = projection.Apply(clip.m_MotionStopX);
    output.m_MotionX = MakeXform(Vec3(C.t), C.q, float4(1, 1, 1, 1));
    output.m_MotionStartX = MakeXform(float4(S.t.x, S.t.y, S.t.z, clip.m_MotionStartX.t.w), S.q, clip.m_MotionStartX.s);
    output.m_MotionStopX = MakeXform(float4(E.t.x, E.t.y, E.t.z, clip.m_MotionStopX.t.w), E.q, clip.m_MotionStopX.s);
    output.m_DX = WrappedDelta(clip, uNow, uPrev, input.m_Time == input.m_PreviousTime, P, C, S, E, clip.m_MotionStartX.s, clip.m_MotionStopX.s);
    LoopBlendZeroing(clip, output.m_DX);
}

void XformMulInverse(xform& out, const xform& b, const xform& a)
{
    const float4 inv = Rcp(a.s);
    out.q = Normalize4(QuatMul(b.q, QuatConj(a.q)));
    out.s = b.s * inv;
    const float4 at = QuatRotate(QuatConj(a.q), a.t) * inv;
    out.t = b.t - QuatRotate(out.q, b.s * at);
    out.t.w = 0;
}

// Needs values sampled at the current time and the previous root and feet from
// ComputePreviousRootAndFeet. The pose is computed unmirrored and relative to the motion frame,
// and mirrored only near the end.
void EvaluateHumanClipMotion(const ClipMuscleConstant& clip, const ClipMotionInput& input, const float* values, MotionOutput& output,
                             HumanPose& pose, ClipMemory& memory)
{
    float uNow, uPrev;
    std::int32_t cyclesNow, cyclesPrev;
    const float offset = clip.m_CycleOffset + input.m_CycleOffset;
    const float tc = ComputeClipTime(input.m_Time, clip.m_StartTime, clip.m_StopTime, offset, clip.m_LoopTime, input.m_Reverse, uNow, cyclesNow);
    const float tp = ComputeClipTime(input.m_PreviousTime, clip.m_StartTime, clip.m_StopTime, offset, clip.m_LoopTime, input.m_Reverse, uPrev, cyclesPrev);
    // Two mirrors cancel, so the result is mirrored only when input and clip disagree.
    const bool mirror = input.m_Mirror != clip.m_Mirror;
    xform stopRoot;
    XformMulInverse(stopRoot, clip.m_StartX, clip.m_DeltaPose.m_RootX);

    ClipValuesToHumanPose(clip, values, pose);
    const xform R = pose.m_RootX;
    // The pose's goals are overwritten below, while the originals, relative to the clip's root,
    // are needed again for the loop blend.
    xform clipGoals[kHumanGoalCount];
    for (int g = 0; g < kHumanGoalCount; ++g)
        clipGoals[g] = pose.m_GoalArray[g].m_X;

    const bool hasMotion = ClipHasMotionCurves(clip);
    const Projection projection { clip, clip.m_StartX, OrientationOffset(clip) };
    // With heights taken from the feet, the lowest of the root and both feet counts. Feet are
    // relative to the root, so they are composed with it first. Heights of 1.0, 0.1 and 0.05 give
    // 0.05.
    auto height = [&clip](const xform& root, const xform& left, const xform& right) {
        if (!clip.m_HeightFromFeet)
            return root.t.y;
        const float l = XformMul(root, left).t.y, r = XformMul(root, right).t.y;
        float h = root.t.y;
        h = l < h ? l : h;
        return r < h ? r : h;
    };
    // The feet at the stop are needed only for the height of the projected end E.
    xform stopLeft, stopRight;
    XformMulInverse(stopLeft, clip.m_LeftFootStartX, clip.m_DeltaPose.m_GoalArray[0].m_X);
    XformMulInverse(stopRight, clip.m_RightFootStartX, clip.m_DeltaPose.m_GoalArray[1].m_X);
    const float startHeight = height(clip.m_StartX, clip.m_LeftFootStartX, clip.m_RightFootStartX);
    xform C, P, S, E;
    if (hasMotion)
    {
        // Motion curves describe the motion frame directly, so samples and recorded ends are used
        // without projection.
        GetClipMotionX(C, clip, memory, tc);
        GetClipMotionX(P, clip, memory, tp);
        S = clip.m_MotionStartX;
        E = clip.m_MotionStopX;
    }
    else
    {
        // Without motion curves the frame is derived from the root. The current and previous times
        // take heights from their own feet, while startHeight is shared so that a frozen Y is the
        // same in all four.
        C = projection.Apply(R, height(R, clipGoals[0], clipGoals[1]), startHeight);
        P = projection.Apply(output.m_PrevRootX, height(output.m_PrevRootX, output.m_PrevLeftFootX, output.m_PrevRightFootX), startHeight);
        S = projection.Apply(clip.m_StartX, startHeight, startHeight);
        E = projection.Apply(stopRoot, height(stopRoot, stopLeft, stopRight), startHeight);
    }

    // Takes the motion out of the root, because the motion travels separately in the delta;
    // leaving it in would count it twice. The goals follow the same change of frame.
    const xform rootRelative = Unit(InvMul(C, R));
    pose.m_RootX = rootRelative;
    for (int g = 0; g < kHumanGoalCount; ++g)
        pose.m_GoalArray[g].m_X = XformMul(rootRelative, clipGoals[g]);
    // The previous feet are made relative to the previous motion frame, the counterpart of the
    // current goals.
    const xform prevRelative = Unit(InvMul(P, output.m_PrevRootX));
    const xform prevLeft = output.m_PrevLeftFootX, prevRight = output.m_PrevRightFootX;
    output.m_PrevLeftFootX = XformMul(prevRelative, prevLeft);
    output.m_PrevRightFootX = XformMul(prevRelative, prevRight);

    // Blending the ends together makes sense only for a clip that loops, so both flags are needed.
    const bool loopBlend = clip.m_LoopTime && clip.m_LoopBlend;
    xform mismatch;
    if (loopBlend)
    {
        const xform& startMotion = hasMotion ? clip.m_MotionStartX : S;
        const xform& stopMotion = hasMotion ? clip.m_MotionStopX : E;
        // Measures how far the root misses the loop: stopRoot composed with mismatch equals the
        // start root carried from the start motion to the stop motion. Applied in full at the
        // stop, it gives the root the same place relative to its motion as at the start.
        mismatch = InvMul(Unit(stopRoot), XformMul(Unit(stopMotion), InvMul(Unit(startMotion), Unit(clip.m_StartX))));
        mismatch = Unit(mismatch);
        const HumanPose& delta = clip.m_DeltaPose;
        // Spreads the difference between the ends over the cycle: nothing at the start, all of it
        // at the stop. A delta of 0.2 at uNow 0.25 adds 0.05.
        for (int m = 0; m < kHumanMuscleCount; ++m)
            pose.m_DoFArray[m] += uNow * delta.m_DoFArray[m];
        for (int i = 0; i < kHandDoFCount; ++i)
        {
            pose.m_LeftHandPose.m_DoFArray[i] += uNow * delta.m_LeftHandPose.m_DoFArray[i];
            pose.m_RightHandPose.m_DoFArray[i] += uNow * delta.m_RightHandPose.m_DoFArray[i];
        }
        // The root is corrected before the goals, since they are composed from it. They are
        // rebuilt from clipGoals, replacing the uncorrected ones above.
        const xform blendedRoot = XformMul(rootRelative, XformWeight(mismatch, Splat(uNow)));
        pose.m_RootX = blendedRoot;
        for (int g = 0; g < kHumanGoalCount; ++g)
            pose.m_GoalArray[g].m_X = XformMul(XformMul(blendedRoot, clipGoals[g]), XformWeight(delta.m_GoalArray[g].m_X, Splat(uNow)));
        // The previous feet are weighted by uPrev rather than uNow, to match the pose of the
        // previous time.
        const xform prevBlended = XformMul(prevRelative, XformWeight(mismatch, Splat(uPrev)));
        output.m_PrevLeftFootX = XformMul(XformMul(prevBlended, prevLeft), XformWeight(delta.m_GoalArray[0].m_X, Splat(uPrev)));
        output.m_PrevRightFootX = XformMul(XformMul(prevBlended, prevRight), XformWeight(delta.m_GoalArray[1].m_X, Splat(uPrev)));
    }

    output.m_MotionX = C;
    output.m_DX = WrappedDelta(clip, uNow, uPrev, input.m_Time == input.m_PreviousTime, P, C, S, E, S.s, E.s);
    output.m_DX.s = float4(1, 1, 1, 1);
    // Sampled motion is not projected, so its delta is kept whole.
    if (!hasMotion)
        LoopBlendZeroing(clip, output.m_DX);

    // Comes after the loop blend, because the clip's start, stop and delta records are unmirrored.
    if (mirror)
    {
        HumanPoseMirror(pose);
        MirrorX(output.m_DX);
        // Mirroring turns a left foot into a right one, so the two trade places before each is
        // reflected.
        std::swap(output.m_PrevLeftFootX, output.m_PrevRightFootX);
        for (xform* foot : { &output.m_PrevLeftFootX, &output.m_PrevRightFootX })
        {
            MirrorX(*foot);
            // A half turn about the foot's own Y axis, as (0, 1, 0, 0) is a rotation by 180
            // degrees.
            foot->q = QuatMul(foot->q, float4(0, 1, 0, 0));
        }
    }

    // A target time of exactly 1 skips the target, and m_TargetX keeps its old value.
    if (input.m_TargetTime != 1)
    {
        float ut;
        std::int32_t cyclesTarget;
        const float tt = ComputeClipTime(input.m_TargetTime, clip.m_StartTime, clip.m_StopTime, offset, clip.m_LoopTime, input.m_Reverse, ut, cyclesTarget);
        // Index 0 is the motion frame, 1 the root, and 2 to 5 the goals 0 to 3. Larger values are
        // limited, so 9 means goal 3.
        const std::int32_t index = input.m_TargetIndex < 0 ? 0 : (input.m_TargetIndex > 5 ? 5 : input.m_TargetIndex);
        xform RT, GT, Mt;
        GetClipRootX(RT, clip, memory, tt);
        static const std::uint32_t kMirroredGoal[4] = { 1, 0, 3, 2 };
        const std::uint32_t goal = index >= 2 ? static_cast<std::uint32_t>(index - 2) : 0;
        // When mirroring, the goal of the opposite side is sampled, because the reflection below
        // brings it to the requested side.
        GetClipGoalX(GT, clip, memory, tt, mirror ? kMirroredGoal[goal] : goal);
        if (hasMotion)
            GetClipMotionX(Mt, clip, memory, tt);
        else
            Mt = projection.Apply(RT);
        xform target;
        // Without loop blending the target is read at its own clip time and expressed relative to
        // the current motion frame C.
        if (!loopBlend)
        {
            if (index == 0)
                target = InvMul(C, Mt);
            else if (index == 1)
                target = InvMul(C, RT);
            else
                target = InvMul(C, XformMul(RT, GT));
        }
        else
        {
            // Counts the whole cycles between now and the target, in 64 bits so that the
            // difference can't overflow. The cap of 1024 bounds the loop below, and a target in an
            // earlier cycle counts as 0.
            const std::int64_t turns = std::int64_t(cyclesTarget) - std::int64_t(cyclesNow);
            const std::int32_t n = turns > 0 ? static_cast<std::int32_t>(turns < 1024 ? turns : 1024) : 0;
            // The travel of one full cycle. Repeating it n times places the target in the cycle
            // where it will be reached, not in the current one.
            const xform K = InvMul(Unit(clip.m_MotionStartX), Unit(clip.m_MotionStopX));
            xform Kn;
            for (std::int32_t i = 0; i < n; ++i)
                Kn = XformMul(Kn, K);
            const xform cycle = XformMul(Mt, Kn);
            if (index == 0)
                target = InvMul(C, cycle);
            else
            {
                // Puts the root, taken relative to its motion, onto the advanced motion frame,
                // with the loop correction at the target's own position ut. The target so gets the
                // same treatment as the pose.
                xform body = XformMul(XformMul(cycle, InvMul(Mt, RT)), XformWeight(mismatch, Splat(ut)));
                if (index >= 2)
                    body = XformMul(XformMul(body, GT), XformWeight(clip.m_DeltaPose.m_GoalArray[goal].m_X, Splat(ut)));
                target = InvMul(C, body);
            }
        }
        target = Unit(target);
        if (mirror)
        {
            MirrorX(target);
            // Feet targets get the same half turn about Y as the previous feet, and so does the
            // root. The remaining goals turn about Z, and the motion frame is only reflected.
            if (index >= 1 && index <= 3)
                target.q = QuatMul(target.q, float4(0, 1, 0, 0));
            else if (index >= 4)
                target.q = QuatMul(target.q, float4(0, 0, 1, 0));
        }
        output.m_TargetX = target;
    }
}
}
