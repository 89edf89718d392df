/*
 * Adjusts limb rotations in skeleton poses, for IK and for twist. SolveTwoBoneLimb bends the
 * middle joint until the limb has the right reach, then swings the top joint towards the target.
 * The twist functions follow one pattern: StartTwist records two nodes, the caller changes the
 * first, and FinishTwist puts the second back as it was. Their workPose is scratch, and its
 * rotations at the touched nodes are overwritten.
 */
#include "Runtime/Kinovar/Limb.h"

#include <cmath>

namespace kinovar
{
using namespace math;

namespace limb_detail
{
// The x axis turned by p, which must be a unit quaternion.
inline float4 BoneAxisOf(const float4& p)
{
    return float4(2 * (p.x * p.x + p.w * p.w) - 1, 2 * (p.x * p.y + p.w * p.z), 2 * (p.x * p.z - p.w * p.y), 0);
}
// An unnormalized rotation from one direction to the other; callers normalize it. Adding the
// product of the lengths to the dot product halves the angle: (1, 0, 0) to (0, 1, 0) gives (0, 0,
// 1, 1), a quarter turn about z.
inline float4 ArcBetween(const float4& from, const float4& to)
{
    const float4 c = Cross(from, to);
    return float4(c.x, c.y, c.z, Dot3(from, to) + Sqrt(Dot3(from, from) * Dot3(to, to)));
}
}
using namespace limb_detail;

void AlignBoneAxis(const Skeleton& skeleton, const float4& reference, float4& rotation, std::int32_t node)
{
    const Axes* axes = NodeAxes(skeleton, node);
    if (axes == nullptr)
        return;
    const float4 a = Normalize4(QuatMul(reference, axes->m_PostQ));
    const float4 b = Normalize4(QuatMul(rotation, axes->m_PostQ));
    // The shortest arc adds no spin about the bone, so the roll stays.
    const float4 f = ArcBetween(BoneAxisOf(b), BoneAxisOf(a));
    rotation = Normalize4(QuatMul(f, rotation));
}

void StretchLimb(std::int32_t top, std::int32_t middle, std::int32_t end, const float4& target, const float4& amount, SkeletonPose& localPose,
                 const SkeletonPose& globalPose)
{
    const float l1 = Length(globalPose.m_X[middle].t - globalPose.m_X[top].t);
    const float l2 = Length(globalPose.m_X[end].t - globalPose.m_X[middle].t);
    const float d = Length(target - globalPose.m_X[top].t);
    const float ratio = d * Rcp(l1 + l2);
    if (!(ratio > 1 - amount.x))
        return;
    // Stretch starts at a ratio of 1 - amount.x and is full at 1 + amount.x. With 0.1 and a target
    // exactly one limb length away, k is 0.5 and f is 1.025.
    const float k = Clamp((ratio - (1 - amount.x)) * Rcp(2 * amount.x), 0, 1);
    const float f = 1 + amount.x * (k * k);
    localPose.m_X[middle].t = localPose.m_X[middle].t * f;
    localPose.m_X[end].t = localPose.m_X[end].t * f;
}

// G must be valid at top and above it. On return G below top is stale, because the top's turn is
// not carried down.
void SolveTwoBoneLimb(const Skeleton& skeleton, std::int32_t top, std::int32_t middle, std::int32_t end, const float4& target, float weight,
                      SkeletonPose& L, SkeletonPose& G)
{
    const float4 qTop = L.m_X[top].q, qMid = L.m_X[middle].q;
    float4 m;
    NodeRotationToMuscles(m, skeleton, L, middle);
    MusclesToNodeRotation(skeleton, L, float4(m.x, 0, 0.9f * m.z, 0), middle);
    ComputeNodeGlobal(skeleton, L, G, end, middle);
    const float4 pTop = Vec3(G.m_X[top].t), pMid = Vec3(G.m_X[middle].t), pEnd = Vec3(G.m_X[end].t), pTarget = Vec3(target);
    const float ab = Length(pMid - pTop), bc = Length(pEnd - pMid), ac = Length(pEnd - pTop), at = Length(pTarget - pTop);
    // Law of cosines for the angle inside the middle joint; the clamp straightens the limb for a
    // target out of reach. With both bones 1, ac 1.732 and at 1.414, the angles are 120 and 90
    // degrees, so h is 15, half the turn, as a quaternion needs.
    const float cosNow = Clamp((ab * ab + bc * bc - ac * ac) * Rcp(ab * bc) * Rcp(2), -1, 1);
    const float cosWant = Clamp((ab * ab + bc * bc - at * at) * Rcp(ab * bc) * Rcp(2), -1, 1);
    const float h = (std::acos(cosNow) - std::acos(cosWant)) * 0.5f;
    const float4 normal = Normalize3(Cross(pMid - pTop, pEnd - pMid));
    const float sh = std::sin(h);
    const float4 r(normal.x * sh, normal.y * sh, normal.z * sh, std::cos(h));
    G.m_X[middle].q = Normalize4(QuatMul(r, G.m_X[middle].q));
    ChainGlobalToLocal(skeleton, G, L, middle, middle);
    // q and -q are the same rotation, so the signs are matched before blending; otherwise the
    // blend could take the long way round.
    const float s = CopySign1(Dot(qMid, L.m_X[middle].q));
    L.m_X[middle].q = Normalize4(qMid + (L.m_X[middle].q * s - qMid) * weight);
    ComputeNodeGlobal(skeleton, L, G, end, middle);
    const float4 u = Vec3(G.m_X[end].t) - pTop, v = pTarget - pTop;
    const float4 f = Normalize4(ArcBetween(u, v));
    G.m_X[top].q = Normalize4(QuatMul(f, G.m_X[top].q));
    ChainGlobalToLocal(skeleton, G, L, top, top);
    // The top follows the weight faster than the middle: at 0.5, c is just 0.0625, and at 0 the
    // old rotation returns in full.
    const float c = std::pow(1 - weight, 4.0f);
    const float s2 = CopySign1(Dot(L.m_X[top].q, qTop));
    L.m_X[top].q = Normalize4(L.m_X[top].q + (qTop * s2 - L.m_X[top].q) * c);
}

namespace limb_detail
{
struct TwistStart
{
    std::int32_t a, b;
    float4 rb, qa;
};

TwistStart StartTwist(const Human& human, const SkeletonPose& localPose, SkeletonPose& workPose, std::uint32_t boneA, std::uint32_t boneB)
{
    const Skeleton& skeleton = *human.m_Skeleton;
    TwistStart start { human.Node(static_cast<int>(boneA)), human.Node(static_cast<int>(boneB)), {}, {} };
    const std::int32_t parent = skeleton.m_Node[start.a].m_ParentId;
    // An identity parent makes the work rotations relative to a's parent, here and in FinishTwist.
    if (parent >= 0)
        workPose.m_X[parent].q = QuatIdentity();
    ComputeNodeGlobalRotation(skeleton, localPose, workPose, start.b, start.a);
    start.rb = workPose.m_X[start.b].q;
    start.qa = localPose.m_X[start.a].q;
    return start;
}

void FinishTwist(const Human& human, SkeletonPose& localPose, SkeletonPose& workPose, const TwistStart& start)
{
    const Skeleton& skeleton = *human.m_Skeleton;
    ComputeNodeGlobalRotation(skeleton, localPose, workPose, start.b, start.a);
    // This must follow the recompute, which would overwrite it. The local rotation of b then
    // absorbs whatever a lost.
    workPose.m_X[start.b].q = start.rb;
    ChainGlobalToLocalRotation(skeleton, workPose, localPose, start.b, start.b);
}

bool TwistBonesValid(const Human& human, std::uint32_t boneA, std::uint32_t boneB)
{
    return boneA < kHumanBoneCount && boneB < kHumanBoneCount && human.IsMapped(static_cast<int>(boneA)) && human.IsMapped(static_cast<int>(boneB));
}
}

void DistributeTwist(const Human& human, SkeletonPose& localPose, SkeletonPose& workPose, std::uint32_t boneA, std::uint32_t boneB, const float4& share)
{
    if (!TwistBonesValid(human, boneA, boneB))
        return;
    const Skeleton& skeleton = *human.m_Skeleton;
    const TwistStart start = StartTwist(human, localPose, workPose, boneA, boneB);
    float4 m;
    NodeRotationToMuscles(m, skeleton, localPose, start.a);
    // With a share of 0.5 a twist muscle of 0.8 becomes 0.4, and b takes up the rest.
    m.x = m.x * share.x;
    MusclesToNodeRotation(skeleton, localPose, m, start.a);
    float4 q = localPose.m_X[start.a].q;
    AlignBoneAxis(skeleton, start.qa, q, start.a);
    localPose.m_X[start.a].q = q;
    FinishTwist(human, localPose, workPose, start);
}

void TransferEndTwist(const Human& human, SkeletonPose& localPose, SkeletonPose& workPose, std::uint32_t midBone, std::uint32_t endBone)
{
    if (!TwistBonesValid(human, midBone, endBone))
        return;
    const Skeleton& skeleton = *human.m_Skeleton;
    const TwistStart start = StartTwist(human, localPose, workPose, midBone, endBone);
    const float4 neutral = AxesMusclesToRotation(NodeAxes(skeleton, start.b), float4(0, 0, 0, 0));
    // The rotation a would need for a direct child b to rest at zero muscles. The alignment then
    // restores a's direction and keeps the new roll.
    float4 q = Normalize4(QuatMul(start.rb, QuatConj(neutral)));
    AlignBoneAxis(skeleton, start.qa, q, start.a);
    localPose.m_X[start.a].q = q;
    FinishTwist(human, localPose, workPose, start);
}

void SolveTwist(const Human& human, SkeletonPose& localPose, SkeletonPose& workPose)
{
    struct Pair
    {
        std::uint32_t a, b;
        float share;
    };
    // In each limb the lower pair comes first: the twist an upper bone sheds lands in the lower
    // bone and must not be shared out again to the hand or foot.
    const Pair pairs[8] = {
        { kLeftLowerArm, kLeftHand, human.m_ForeArmTwist }, { kLeftUpperArm, kLeftLowerArm, human.m_ArmTwist },
        { kRightLowerArm, kRightHand, human.m_ForeArmTwist }, { kRightUpperArm, kRightLowerArm, human.m_ArmTwist },
        { kLeftLowerLeg, kLeftFoot, human.m_LegTwist }, { kLeftUpperLeg, kLeftLowerLeg, human.m_UpperLegTwist },
        { kRightLowerLeg, kRightFoot, human.m_LegTwist }, { kRightUpperLeg, kRightLowerLeg, human.m_UpperLegTwist },
    };
    for (const Pair& pair : pairs)
        DistributeTwist(human, localPose, workPose, pair.a, pair.b, Splat(pair.share));
}
}
