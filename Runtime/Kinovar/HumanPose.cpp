/*
 * Turns muscle values into joint rotations on a skeleton and supplies the arithmetic for combining
 * whole poses. ApplyHumanPose drives the first half: it places root and goals, folds the muscles
 * of unmapped bones into neighbours, rotates the joints, then re-centres the hips on the computed
 * body frame. The remaining functions add, subtract, weight, mirror and blend poses without a
 * skeleton, treating muscles as plain numbers and the root and goals as transforms. Folding must
 * come before the muscles are applied, because an unmapped bone gets no rotation and its share of
 * the motion would be lost.
 */
#include "Runtime/Kinovar/Human.h"
#include "Runtime/Kinovar/ValueArray.h"

namespace kinovar
{
using namespace math;

// Gathers up to three muscles, one per axis, into a single rotation for the bone's node. An
// unmapped or out-of-range bone leaves localPose as it was.
void SetBoneRotationFromMuscles(const Human& human, const HumanPose& pose, SkeletonPose& localPose, std::uint32_t bone)
{
    if (bone >= kHumanBoneCount || !human.IsMapped(static_cast<int>(bone)))
        return;
    float lanes[3];
    for (std::uint32_t axis = 0; axis < 3; ++axis)
    {
        // A negative index means no muscle drives this axis, so the lane stays zero instead of
        // indexing the array.
        const std::int32_t muscle = MuscleFromBone(bone, axis);
        lanes[axis] = muscle < 0 ? 0.0f : pose.m_DoFArray[muscle];
    }
    MusclesToNodeRotation(*human.m_Skeleton, localPose, float4(lanes[0], lanes[1], lanes[2], 0), human.Node(static_cast<int>(bone)));
}

void ApplyMusclesToSkeleton(const Human& human, const HumanPose& pose, SkeletonPose& localPose)
{
    // Starts at 1, so bone 0 is not rotated by muscles; ApplyHumanPose writes the hips transform
    // itself.
    for (std::uint32_t bone = 1; bone < kHumanBoneCount; ++bone)
        SetBoneRotationFromMuscles(human, pose, localPose, bone);
    // Both the flag and the pointer are tested, since the hand is dereferenced on the next line.
    if (human.m_HasLeftHand && !human.m_LeftHand.IsNull())
        HandPoseToSkeletonPose(*human.m_LeftHand, *human.m_Skeleton, pose.m_LeftHandPose, localPose);
    if (human.m_HasRightHand && !human.m_RightHand.IsNull())
        HandPoseToSkeletonPose(*human.m_RightHand, *human.m_Skeleton, pose.m_RightHandPose, localPose);
}

// Moves the muscle values of unmapped bones onto neighbouring muscles so the overall bend
// survives. Each source is zeroed after it is added, so folding the same pose again changes
// nothing.
void FoldMissingBoneMuscles(const Human& human, HumanPose& pose)
{
    float* m = pose.m_DoFArray;
    auto move = [m](int from, int to, float factor) {
        m[to] += m[from] * factor;
        m[from] = 0;
    };
    if (!human.IsMapped(kNeck))
        move(6, 9, 1), move(7, 10, 1), move(8, 11, 1);
    if (!human.IsMapped(kChest))
        move(3, 0, 1), move(4, 1, 1), move(5, 2, 1);
    // Shoulder values are scaled down before they reach the next muscles: 0.4 in muscle 34 adds
    // 0.06 to muscle 36, and 0.4 in muscle 35 adds 0.1125 to muscle 37.
    if (!human.IsMapped(kLeftShoulder))
        move(34, 36, 0.15f), move(35, 37, 0.28125f);
    if (!human.IsMapped(kRightShoulder))
        move(43, 45, 0.15f), move(44, 46, 0.28125f);
}

// Writes the posed skeleton to localPose, and the placed root and goals to outPose. globalPose is
// a work area: it ends up holding the joints as they were before the hips and root were rewritten,
// so a caller that wants final global transforms must convert localPose again.
void ApplyHumanPose(const Human& human, const HumanPose& pose, const HumanPose* goalPose, const xform& x, HumanPose& outPose,
                    SkeletonPose& localPose, SkeletonPose& globalPose)
{
    const Skeleton& skeleton = *human.m_Skeleton;
    CopyHumanPose(outPose, pose, false);
    xform root = pose.m_RootX;
    // Pose translations are in multiples of the human's scale. With a scale of 0.9, a stored
    // height of 1 becomes 0.9 before x is applied.
    root.t = root.t * human.m_Scale;
    outPose.m_RootX = XformMul(x, root);
    const HumanPose& goals = goalPose != nullptr ? *goalPose : pose;
    for (int g = 0; g < kHumanGoalCount; ++g)
    {
        xform goal = goals.m_GoalArray[g].m_X;
        goal.t = goal.t * human.m_Scale;
        xform placed = XformMul(x, goal);
        // The first two goals are shifted by the foot's bottom height along their own negative x
        // axis. The offset is rotated by the placed rotation, so it follows the goal however it is
        // turned; at unit scale a height of 0.08 moves it by 0.08.
        if (g < 2)
        {
            const float h = GetFootBottomHeight(human, g == 0);
            const float4 offset = QuatRotate(placed.q, x.s * float4(-h, 0, 0, 0));
            placed.t = placed.t + offset;
        }
        outPose.m_GoalArray[g].m_X = placed;
    }
    // Starts from the human's stored pose so that joints no muscle drives still have a valid
    // transform.
    SkeletonPoseCopy(*human.m_SkeletonPose, localPose);
    FoldMissingBoneMuscles(human, outPose);
    ApplyMusclesToSkeleton(human, outPose, localPose);
    LocalToGlobalPose(skeleton, localPose, globalPose);
    // The body frame is measured from the joints just posed, so the muscles must be applied and
    // converted to global first.
    const xform body = MakeXform(ComputeBodyCenter(human, globalPose), ComputeBodyRotation(human, globalPose), float4(1, 1, 1, 1));
    const std::int32_t hips = human.Node(kHips);
    // Re-expresses the hips relative to the body frame. With the hips directly under node 0,
    // giving that node the root transform then puts the body centre, not the hips, at the root.
    const xform relative = XformInvMul(body, globalPose.m_X[hips]);
    localPose.m_X[hips].t = relative.t;
    localPose.m_X[hips].q = relative.q;
    localPose.m_X[hips].s = globalPose.m_X[hips].s;
    // A separate goal pose gets a second muscle pass. It is folded again because the copy may
    // bring back values for unmapped bones, while the hips keep the offset found from the first
    // pass.
    if (goalPose != nullptr)
    {
        CopyHumanPose(outPose, *goalPose, true);
        FoldMissingBoneMuscles(human, outPose);
        ApplyMusclesToSkeleton(human, outPose, localPose);
    }
    // Written last, since the body frame above had to be measured without the world placement.
    localPose.m_X[0] = outPose.m_RootX;
}

// Algebra -------------------------------------------------------------------

namespace pose_detail
{
// Runs op over the body muscles and both hands' finger values. A null source reads as zero, and
// out may be the same object as a or b because each slot is read before it is written. Look-at,
// goal weights and the other hand fields are not touched.
template<class Op>
void ForValues(HumanPose& out, const HumanPose* a, const HumanPose* b, Op op)
{
    for (int m = 0; m < kHumanMuscleCount; ++m)
        out.m_DoFArray[m] = op(a ? a->m_DoFArray[m] : 0.0f, b ? b->m_DoFArray[m] : 0.0f);
    for (int i = 0; i < kHandDoFCount; ++i)
    {
        out.m_LeftHandPose.m_DoFArray[i] = op(a ? a->m_LeftHandPose.m_DoFArray[i] : 0.0f, b ? b->m_LeftHandPose.m_DoFArray[i] : 0.0f);
        out.m_RightHandPose.m_DoFArray[i] = op(a ? a->m_RightHandPose.m_DoFArray[i] : 0.0f, b ? b->m_RightHandPose.m_DoFArray[i] : 0.0f);
    }
}

// Gives the transform d for which b followed by d yields a, ignoring scale: the offset is turned
// into b's frame, and the result has unit scale.
xform XformSub(const xform& a, const xform& b)
{
    const float4 inv = QuatConj(b.q);
    return MakeXform(QuatRotate(inv, a.t - b.t), QuatMul(inv, a.q), float4(1, 1, 1, 1));
}

// Reflects a rotation across the plane x = 0. Turns about x survive and turns about y or z
// reverse, so 30 degrees about y becomes -30.
inline float4 MirrorQuat(const float4& q) { return float4(q.x, -q.y, -q.z, q.w); }
}
using namespace pose_detail;

// Order matters for the transforms: b is applied in a's frame. To undo HumanPoseSub(d, a, b), add
// with b first and d second.
void HumanPoseAdd(HumanPose& out, const HumanPose& a, const HumanPose& b)
{
    out.m_RootX = XformMul(a.m_RootX, b.m_RootX);
    for (int g = 0; g < kHumanGoalCount; ++g)
        out.m_GoalArray[g].m_X = XformMul(a.m_GoalArray[g].m_X, b.m_GoalArray[g].m_X);
    ForValues(out, &a, &b, [](float x, float y) { return x + y; });
}

void HumanPoseSub(HumanPose& out, const HumanPose& a, const HumanPose& b)
{
    out.m_RootX = XformSub(a.m_RootX, b.m_RootX);
    for (int g = 0; g < kHumanGoalCount; ++g)
        out.m_GoalArray[g].m_X = XformSub(a.m_GoalArray[g].m_X, b.m_GoalArray[g].m_X);
    ForValues(out, &a, &b, [](float x, float y) { return x - y; });
}

// The second source is null because scaling needs one pose only; the lambda ignores that argument.
void HumanPoseWeight(HumanPose& out, const HumanPose& in, float weight)
{
    const float4 w = Splat(weight);
    out.m_RootX = XformWeight(in.m_RootX, w);
    for (int g = 0; g < kHumanGoalCount; ++g)
        out.m_GoalArray[g].m_X = XformWeight(in.m_GoalArray[g].m_X, w);
    ForValues(out, &in, nullptr, [weight](float x, float) { return x * weight; });
}

void HumanPoseMirror(HumanPose& pose)
{
    // The first 18 muscles have no left or right twin, so they stay in place and a -1 reverses
    // those that change direction under reflection.
    static const float kSigns[18] = { 1, -1, -1, 1, -1, -1, 1, -1, -1, 1, -1, -1, 1, -1, 1, -1, 1, -1 };
    float* m = pose.m_DoFArray;
    for (int i = 0; i < 18; ++i)
        m[i] *= kSigns[i];
    // Paired muscles trade sides without a sign change: 18 to 25 with 26 to 33, then 34 to 42 with
    // 43 to 51.
    for (int i = 0; i < 8; ++i)
        std::swap(m[18 + i], m[26 + i]);
    for (int i = 0; i < 9; ++i)
        std::swap(m[34 + i], m[43 + i]);
    for (int i = 0; i < kHandDoFCount; ++i)
        std::swap(pose.m_LeftHandPose.m_DoFArray[i], pose.m_RightHandPose.m_DoFArray[i]);
    // Swaps whole goals, so their weights move to the other side with the transforms.
    std::swap(pose.m_GoalArray[0], pose.m_GoalArray[1]);
    std::swap(pose.m_GoalArray[2], pose.m_GoalArray[3]);
    auto mirror = [](xform& x) {
        x.t.x = -x.t.x;
        x.q = MirrorQuat(x.q);
    };
    mirror(pose.m_RootX);
    for (int g = 0; g < kHumanGoalCount; ++g)
    {
        xform& x = pose.m_GoalArray[g].m_X;
        mirror(x);
        // Adds a half turn in the goal's own frame, about y for the first two goals and about z
        // for the others. Mirroring twice restores the rotation, because the reflected half turn
        // cancels the next one.
        x.q = QuatMul(x.q, g < 2 ? float4(0, 1, 0, 0) : float4(0, 0, 1, 0));
    }
}

// Weighted sum of count poses. Translations, scales and muscles are not divided by the total
// weight, so weights should add up to 1: values 0.4 and 0.8 at weights 0.25 and 0.75 give 0.7. out
// is cleared first and so must not be one of the inputs.
void HumanPoseBlend(HumanPose& out, const HumanPose* const* poses, const float* weights, std::uint32_t count)
{
    const float4 zero(0, 0, 0, 0);
    xform* transforms[1 + kHumanGoalCount] = { &out.m_RootX, &out.m_GoalArray[0].m_X, &out.m_GoalArray[1].m_X, &out.m_GoalArray[2].m_X,
                                               &out.m_GoalArray[3].m_X };
    for (xform* x : transforms)
        x->t = zero, x->q = zero, x->s = zero;
    ForValues(out, nullptr, nullptr, [](float, float) { return 0.0f; });
    for (std::uint32_t k = 0; k < count; ++k)
    {
        const HumanPose& p = *poses[k];
        const float w = weights[k];
        const xform* sources[1 + kHumanGoalCount] = { &p.m_RootX, &p.m_GoalArray[0].m_X, &p.m_GoalArray[1].m_X, &p.m_GoalArray[2].m_X,
                                                      &p.m_GoalArray[3].m_X };
        for (int i = 0; i < 1 + kHumanGoalCount; ++i)
        {
            xform& acc = *transforms[i];
            acc.t = acc.t + sources[i]->t * w;
            acc.s = acc.s + sources[i]->s * w;
            // A quaternion and its negative are the same rotation, so the input is flipped to the
            // accumulator's side; otherwise two nearly equal rotations could cancel out.
            const float4 q = Dot(acc.q, sources[i]->q) < 0 ? -sources[i]->q : sources[i]->q;
            acc.q = acc.q + q * w;
        }
        ForValues(out, &out, &p, [w](float acc, float v) { return acc + w * v; });
    }
    // Sums of quaternions are not unit length, hence the normalise. With no poses the rotation
    // becomes identity, while translation and scale stay zero.
    for (xform* x : transforms)
        x->q = count == 0 ? QuatIdentity() : Normalize4(x->q);
}

// Moves out towards in for the parts the mask selects and leaves the rest alone. At weight 0.25, a
// muscle goes from 0.2 towards 0.6 and lands on 0.3.
void HumanPoseBlendOverride(HumanPose& out, const HumanPose& in, float weight, const HumanPoseMask& mask)
{
    // Written as a negated test so that a NaN weight also returns early.
    if (!(weight > 0))
        return;
    // From 1 upwards the input is copied outright, which is exact and keeps larger weights from
    // overshooting.
    const bool copy = weight >= 1;
    const float4 w = Splat(weight);
    auto value = [copy, weight](float o, float i) { return copy ? i : o + weight * (i - o); };
    for (int m = 0; m < kHumanMuscleCount; ++m)
        if (mask.Test(kMaskFirstMuscleBit + m))
            out.m_DoFArray[m] = value(out.m_DoFArray[m], in.m_DoFArray[m]);
    for (int g = 0; g < kHumanGoalCount; ++g)
        if (mask.Test(kMaskFirstGoalBit + g))
            out.m_GoalArray[g].m_X = copy ? in.m_GoalArray[g].m_X : XformBlend(out.m_GoalArray[g].m_X, in.m_GoalArray[g].m_X, w);
    for (int i = 0; i < kHandDoFCount; ++i)
    {
        if (mask.Test(kMaskLeftHandBit))
            out.m_LeftHandPose.m_DoFArray[i] = value(out.m_LeftHandPose.m_DoFArray[i], in.m_LeftHandPose.m_DoFArray[i]);
        if (mask.Test(kMaskRightHandBit))
            out.m_RightHandPose.m_DoFArray[i] = value(out.m_RightHandPose.m_DoFArray[i], in.m_RightHandPose.m_DoFArray[i]);
    }
    if (mask.Test(kMaskRootBit))
        out.m_RootX = copy ? in.m_RootX : XformBlend(out.m_RootX, in.m_RootX, w);
}

// Layers a difference pose, such as one from HumanPoseSub, on top of out. Weights above 1 are not
// capped and exaggerate the difference.
void HumanPoseBlendAdditive(HumanPose& out, const HumanPose& in, float weight, const HumanPoseMask& mask)
{
    if (!(weight > 0))
        return;
    const float4 w = Splat(weight);
    for (int m = 0; m < kHumanMuscleCount; ++m)
        if (mask.Test(kMaskFirstMuscleBit + m))
            out.m_DoFArray[m] += weight * in.m_DoFArray[m];
    // The weighted difference goes on the right, matching the order in which HumanPoseSub
    // expresses it.
    for (int g = 0; g < kHumanGoalCount; ++g)
        if (mask.Test(kMaskFirstGoalBit + g))
            out.m_GoalArray[g].m_X = XformMul(out.m_GoalArray[g].m_X, XformWeight(in.m_GoalArray[g].m_X, w));
    for (int i = 0; i < kHandDoFCount; ++i)
    {
        if (mask.Test(kMaskLeftHandBit))
            out.m_LeftHandPose.m_DoFArray[i] += weight * in.m_LeftHandPose.m_DoFArray[i];
        if (mask.Test(kMaskRightHandBit))
            out.m_RightHandPose.m_DoFArray[i] += weight * in.m_RightHandPose.m_DoFArray[i];
    }
    if (mask.Test(kMaskRootBit))
        out.m_RootX = XformMul(out.m_RootX, XformWeight(in.m_RootX, w));
}
}
