/*
 * Adjusts a skeleton pose so that the body, head and eyes turn to a look-at target and the hands
 * and feet reach their goals. SolveHumanIK works in a fixed order: spine to eyes, then limb
 * positions, then end rotations, as each stage moves the nodes that later ones start from. Local
 * and global poses are shared throughout; a step changes local rotations, and the globals below
 * them are stale until ComputeNodeGlobal runs again.
 */
#include "Runtime/Kinovar/Limb.h"

#include <cmath>

namespace kinovar
{
using namespace math;

namespace ik_detail
{
// Rotation taking direction a to b. Adding the product of lengths to the dot product yields the
// half angle without trigonometry, so inputs need not be unit length: X to Y gives (0, 0, 1, 1),
// normalised to a 90 degree turn about Z.
inline float4 Arc(const float4& a, const float4& b)
{
    const float4 c = Cross(a, b);
    return Normalize4(float4(c.x, c.y, c.z, Length3(a) * Length3(b) + Dot3(a, b)));
}
inline float Clamp01(float v) { return Clamp(v, 0, 1); }

struct Solver
{
    const Human& human;
    const Skeleton& skeleton;
    SkeletonPose& L;
    SkeletonPose& G;

    std::int32_t Node(int bone) const { return human.Node(bone); }
    float4 Pos(std::int32_t node) const { return Vec3(G.m_X[node].t); }

    // Point between the eyes, taken from their reference offsets and carried by the current head
    // transform. If either eye is unmapped, the head's own position serves.
    float4 LookOrigin() const
    {
        const std::int32_t head = Node(kHead);
        if (human.IsMapped(kLeftEye) && human.IsMapped(kRightEye))
        {
            const SkeletonPose& reference = *human.m_SkeletonPose;
            const float4 mid = (reference.m_X[Node(kLeftEye)].t + reference.m_X[Node(kRightEye)].t) * 0.5f;
            return XformMulVec(G.m_X[head], mid);
        }
        return Pos(head);
    }

    // Turns node n so that the facing of frameNode swings towards the target, which lets the spine
    // turn while the head's direction is measured. Only n is updated, so nodes below it need a
    // recompute before they are read.
    void Aim(std::int32_t n, const float4& eye, std::int32_t frameNode, const float4& axis, const float4& target, float weight)
    {
        const float4 frame = GetBoneFrame(human, frameNode, G.m_X[frameNode].q);
        const float4 r = AimRotation(Pos(n), eye, frame, axis, target, weight);
        G.m_X[n].q = Normalize4(QuatMul(r, G.m_X[n].q));
        const std::int32_t parent = skeleton.m_Node[n].m_ParentId;
        const float4 parentQ = parent >= 0 ? G.m_X[parent].q : QuatIdentity();
        // The local rotation is the global one with the parent's rotation removed.
        L.m_X[n].q = Normalize4(QuatMul(QuatConj(parentQ), G.m_X[n].q));
    }

    void RecomputeChain() { ComputeNodeGlobal(skeleton, L, G, Node(kHead), Node(kSpine)); }
};
}
using namespace ik_detail;

// Places a point in front of the eye at the target's distance, then finds the arc about the pivot
// from it to the target. Facing is the negated axis, so an axis of (0, 1, 0) looks along -Y of the
// frame. With the eye away from the pivot, one turn is only approximate.
float4 AimRotation(const float4& pivot, const float4& eye, const float4& frame, const float4& axis, const float4& target, float weight)
{
    const float d = Length3(target - eye);
    const float4 looked = eye - QuatRotate(frame, axis) * d;
    return QuatWeight(Arc(looked - pivot, target - pivot), weight);
}

float4 GetBoneFrame(const Human& human, std::int32_t node, const float4& q)
{
    const Axes* axes = NodeAxes(*human.m_Skeleton, node);
    return Normalize4(QuatMul(q, axes != nullptr ? axes->m_PostQ : QuatIdentity()));
}

// Undoes GetBoneFrame by removing the post rotation, turning a frame back into a node rotation.
float4 GetBoneRotationFromFrame(const Human& human, std::int32_t node, const float4& q)
{
    const Axes* axes = NodeAxes(*human.m_Skeleton, node);
    return Normalize4(QuatMul(q, QuatConj(axes != nullptr ? axes->m_PostQ : QuatIdentity())));
}

// Expects q as a global node rotation and the parent's global to be current. The end's global
// entry is not refreshed here.
void SetGoalEndRotation(const Human& human, const float4& q, std::uint32_t goal, SkeletonPose& localPose, SkeletonPose& globalPose,
                        SkeletonPose& workPose)
{
    const GoalBones bones = GetGoalBones(goal);
    const std::int32_t end = human.Node(bones.end);
    const std::int32_t parent = human.m_Skeleton->m_Node[end].m_ParentId;
    const float4 parentQ = parent >= 0 ? globalPose.m_X[parent].q : QuatIdentity();
    localPose.m_X[end].q = Normalize4(QuatMul(QuatConj(parentQ), q));
    TransferEndTwist(human, localPose, workPose, static_cast<std::uint32_t>(bones.middle), static_cast<std::uint32_t>(bones.end));
}

void SolveHumanIK(const Human& human, const HumanPose& pose, SkeletonPose& localPose, SkeletonPose& globalPose, SkeletonPose& workPose)
{
    Solver s { human, *human.m_Skeleton, localPose, globalPose };
    const float c = Clamp01(pose.m_LookAtWeight.x), b = Clamp01(pose.m_LookAtWeight.y);
    const float h = Clamp01(pose.m_LookAtWeight.z), e = Clamp01(pose.m_LookAtWeight.w);
    float4 target = Vec3(pose.m_LookAtPosition);
    const std::int32_t head = s.Node(kHead);
    const float4 up(0, 1, 0, 0);

    if (c > 0)
    {
        const float4 origin = s.LookOrigin();
        const float4 v = target - origin;
        const float d = Length3(v);
        const float4 forward = QuatRotate(GetBoneFrame(human, head, globalPose.m_X[head].q), float4(0, -1, 0, 0));
        const float4 f = forward * d;
        float4 q = Arc(f, v);
        if (q.w < 0)
            q = -q;
        // Cosine of half the widest allowed angle: a clamp weight of 0.5 allows 90 degrees, so the
        // limit is cos 45, about 0.707.
        const float limit = std::cos((1 - c) * 180 * 0.017453292f * 0.5f);
        if (limit > q.w)
        {
            const float k = (limit - q.w) / limit;
            // Beyond the limit the target is eased back towards straight ahead, not held at the
            // edge. With limit 0.707, a target 120 degrees off comes to about 75, and one directly
            // behind ends up in front.
            const float4 clamped(q.x * (1 - k), q.y * (1 - k), q.z * (1 - k), limit + (1 - limit) * k);
            target = origin + QuatRotate(clamped, f);
        }
    }
    if (b > 0)
    {
        const bool chest = human.IsMapped(kChest);
        // With a chest, the spine takes half the weight and the chest then turns at full weight;
        // without one the spine does it all.
        s.Aim(s.Node(kSpine), s.Pos(head), head, up, target, chest ? b * 0.5f : b);
        if (chest)
        {
            s.RecomputeChain();
            s.Aim(s.Node(kChest), s.Pos(head), head, up, target, b);
        }
    }
    if (h > 0)
    {
        s.RecomputeChain();
        if (human.IsMapped(kNeck))
            s.Aim(s.Node(kNeck), s.LookOrigin(), head, up, target, h * 0.5f);
        // Turning the head also moves the eye origin, so the aim is repeated from the new
        // position. The weight is squared: 0.5 turns by 0.25 per pass.
        for (int i = 0; i < 3; ++i)
        {
            s.Aim(head, s.LookOrigin(), head, up, target, h * h);
            ComputeNodeGlobal(*human.m_Skeleton, localPose, globalPose, head, head);
        }
    }
    if (e > 0)
        for (int eye : { int(kLeftEye), int(kRightEye) })
        {
            if (!human.IsMapped(eye))
                continue;
            const std::int32_t node = s.Node(eye);
            ComputeNodeGlobal(*human.m_Skeleton, localPose, globalPose, node, s.Node(kSpine));
            s.Aim(node, s.Pos(node), node, float4(-1, 0, 0, 0), target, e);
        }
    for (std::uint32_t g = 0; g < kHumanGoalCount; ++g)
    {
        const HumanGoal& goal = pose.m_GoalArray[g];
        // Written as a negated comparison so that a NaN weight is skipped too.
        if (!(goal.m_WeightT > 0))
            continue;
        const GoalBones bones = GetGoalBones(g);
        const std::int32_t top = s.Node(bones.top), middle = s.Node(bones.middle), end = s.Node(bones.end);
        ComputeNodeGlobal(*human.m_Skeleton, localPose, globalPose, end, s.Node(kHips));
        const float w = Clamp01(goal.m_WeightT);
        const float4 endPosition = s.Pos(end);
        const float4 reach = endPosition + (Vec3(goal.m_X.t) - endPosition) * w;
        const float stretch = w * (g < 2 ? human.m_LegStretch : human.m_ArmStretch);
        StretchLimb(top, middle, end, reach, Splat(stretch), localPose, globalPose);
        // The solve must start from the stretched limb, so its globals are rebuilt first.
        ComputeNodeGlobal(*human.m_Skeleton, localPose, globalPose, end, top);
        SolveTwoBoneLimb(*human.m_Skeleton, top, middle, end, Vec3(goal.m_X.t), w, localPose, globalPose);
    }
    // Rotations wait until the limbs are placed, since bending a limb would swing an end that was
    // already oriented.
    for (std::uint32_t g = 0; g < kHumanGoalCount; ++g)
    {
        const HumanGoal& goal = pose.m_GoalArray[g];
        if (!(goal.m_WeightR > 0))
            continue;
        const std::int32_t end = s.Node(GetGoalBones(g).end);
        ComputeNodeGlobal(*human.m_Skeleton, localPose, globalPose, end, s.Node(kHips));
        const float4 current = GetBoneFrame(human, end, globalPose.m_X[end].q);
        // q and -q are the same rotation; picking the sign nearer to the current frame makes the
        // blend take the short way round.
        const float4 wanted = Dot(current, goal.m_X.q) < 0 ? -goal.m_X.q : goal.m_X.q;
        const float w = Clamp01(goal.m_WeightR);
        const float4 frame = Normalize4(current + (wanted - current) * w);
        SetGoalEndRotation(human, GetBoneRotationFromFrame(human, end, frame), g, localPose, globalPose, workPose);
    }
}
}
