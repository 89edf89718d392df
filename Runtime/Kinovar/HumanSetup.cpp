/*
 * Derives the data a humanoid needs from one global pose: the body's mass centre and rotation, its
 * scale, the stored local pose, the axes of each mapped bone and the colliders. Masses of missing
 * bones should be folded first, because the mass centre weighs mapped bones only. SetupHuman then
 * fills m_RootX, which ComputeBodyRotation reads as its rest rotation from then on. Colliders come
 * last, since their sizes use the axis lengths set up there.
 */
#include "Runtime/Kinovar/Human.h"

namespace kinovar
{
using namespace math;

namespace setup_detail
{
inline float4 Position(const Human& human, const SkeletonPose& pose, int bone) { return pose.m_X[human.Node(bone)].t; }
inline float4 Mid(const float4& a, const float4& b) { return (a + b) * 0.5f; }

// A bone to aim the axes at, or -1 for none, and a factor handed to InitNodeAxes with it.
struct Reference
{
    int bone;
    float factor;
};

// The axis reference and factor of a bone, the first mapped choice.
Reference AxisReference(const Human& h, const SkeletonPose& pose, int bone)
{
    switch (bone)
    {
    case kHips: return { kSpine, 1 };
    case kLeftUpperLeg: return { kLeftLowerLeg, 1 };
    case kRightUpperLeg: return { kRightLowerLeg, 1 };
    case kLeftLowerLeg: return { kLeftFoot, 1 };
    case kRightLowerLeg: return { kRightFoot, 1 };
    // Feet use no reference bone; the factor is the negated height of the foot joint, so a foot at
    // y 0.08 gives -0.08.
    case kLeftFoot:
    case kRightFoot: return { -1, -Position(h, pose, bone).y };
    // Walks up the trunk past unmapped bones. The final choice is not checked here; SetupHuman
    // replaces an unmapped reference with -1.
    case kSpine: return { h.IsMapped(kChest) ? kChest : (h.IsMapped(kNeck) ? kNeck : kHead), 1 };
    case kChest: return { h.IsMapped(kNeck) ? kNeck : kHead, 1 };
    case kNeck: return { kHead, 1 };
    // The head refers back to a bone below it, so the factor is negative. The further down the
    // fallback lies, the smaller the factor, which offsets the longer distance.
    case kHead:
        if (h.IsMapped(kNeck))
            return { kNeck, -1 };
        if (h.IsMapped(kChest))
            return { kChest, -0.5f };
        return { kSpine, -0.25f };
    case kLeftShoulder: return { kLeftUpperArm, 1 };
    case kRightShoulder: return { kRightUpperArm, 1 };
    case kLeftUpperArm: return { kLeftLowerArm, 1 };
    case kRightUpperArm: return { kRightLowerArm, 1 };
    case kLeftLowerArm: return { kLeftHand, 1 };
    case kRightLowerArm: return { kRightHand, 1 };
    case kLeftHand: return { kLeftLowerArm, -0.5f };
    case kRightHand: return { kRightLowerArm, -0.5f };
    case kLeftToes: return { kLeftFoot, 0.5f };
    case kRightToes: return { kRightFoot, 0.5f };
    default: return { -1, 0.1f };
    }
}

// Clears w so that only x, y and z count towards the length.
float Distance(const float4& a, const float4& b)
{
    float4 d = a - b;
    d.w = 0;
    return Length(d);
}
}
using namespace setup_detail;

// Hands the mass of each unmapped bone to a neighbour, keeping the total unchanged. The source is
// zeroed, so a repeated call does not count it twice.
void FoldMissingBoneMasses(Human& human)
{
    // The order matters: neck and shoulders fold into the chest before the chest folds into the
    // spine. With neck mass 1 and chest mass 4 both unmapped, the chest first becomes 5 and the
    // spine then gains all 5.
    const int steps[][2] = { { kNeck, kChest }, { kLeftShoulder, kChest }, { kRightShoulder, kChest }, { kChest, kSpine }, { kLeftToes, kLeftFoot }, { kRightToes, kRightFoot } };
    for (const auto& step : steps)
        if (!human.IsMapped(step[0]))
        {
            human.m_HumanBoneMass[step[1]] += human.m_HumanBoneMass[step[0]];
            human.m_HumanBoneMass[step[0]] = 0;
        }
}

// Estimates where a bone's mass sits by averaging joint positions. Only the optional chest, neck
// and shoulders are tested for mapping here, so the other joints a case reads must be mapped.
float4 ComputeBoneMassCenter(const Human& h, const SkeletonPose& g, std::uint32_t bone)
{
    auto p = [&](int b) { return Position(h, g, b); };
    switch (bone)
    {
    case kHips: return (p(kLeftUpperLeg) + p(kRightUpperLeg) + p(kSpine)) * 0.33333334f;
    case kLeftUpperLeg: return Mid(p(kLeftUpperLeg), p(kLeftLowerLeg));
    case kRightUpperLeg: return Mid(p(kRightUpperLeg), p(kRightLowerLeg));
    case kLeftLowerLeg: return Mid(p(kLeftLowerLeg), p(kLeftFoot));
    case kRightLowerLeg: return Mid(p(kRightLowerLeg), p(kRightFoot));
    case kSpine:
        if (h.IsMapped(kChest))
            return Mid(p(kSpine), p(kChest));
        // Without a chest the spine stands for the whole upper trunk, so its centre is pulled
        // towards the upper arms. The weights add up to 1: a spine at height 1.1 and arms at 1.45
        // give 1.415.
        return p(kSpine) * 0.1f + (p(kLeftUpperArm) + p(kRightUpperArm)) * 0.45f;
    case kChest:
        if (h.IsMapped(kNeck) && h.IsMapped(kLeftShoulder) && h.IsMapped(kRightShoulder))
            return (p(kChest) + p(kNeck) + p(kLeftShoulder) + p(kRightShoulder)) * 0.25f;
        return (p(kChest) + p(kLeftUpperArm) + p(kRightUpperArm)) * 0.33333334f;
    case kNeck: return Mid(p(kNeck), p(kHead));
    case kLeftShoulder: return Mid(p(kLeftShoulder), p(kLeftUpperArm));
    case kRightShoulder: return Mid(p(kRightShoulder), p(kRightUpperArm));
    case kLeftUpperArm: return Mid(p(kLeftUpperArm), p(kLeftLowerArm));
    case kRightUpperArm: return Mid(p(kRightUpperArm), p(kRightLowerArm));
    case kLeftLowerArm: return Mid(p(kLeftUpperArm), p(kLeftHand));
    case kRightLowerArm: return Mid(p(kRightLowerArm), p(kRightHand));
    default: return p(static_cast<int>(bone));
    }
}

// Mass-weighted mean over the mapped bones. Their total mass must not be zero, because the sum is
// scaled by its reciprocal.
float4 ComputeBodyCenter(const Human& human, const SkeletonPose& globalPose)
{
    float4 sum(0, 0, 0, 0);
    float mass = 0;
    for (int b = 0; b < kHumanBoneCount; ++b)
        if (human.IsMapped(b))
        {
            sum = sum + ComputeBoneMassCenter(human, globalPose, b) * human.m_HumanBoneMass[b];
            mass += human.m_HumanBoneMass[b];
        }
    return sum * Rcp(mass);
}

// Builds the body's axes from hips and shoulders together, so twisting either one turns the body
// only partly. All four upper limb joints must be mapped. The result is relative to m_RootX.
float4 ComputeBodyRotation(const Human& h, const SkeletonPose& g)
{
    const float4 lul = Position(h, g, kLeftUpperLeg), rul = Position(h, g, kRightUpperLeg);
    const float4 lua = Position(h, g, kLeftUpperArm), rua = Position(h, g, kRightUpperArm);
    // x runs from left to right across both joint pairs, and y from the middle of the legs to the
    // middle of the arms. In a straight T-pose these are (1, 0, 0) and (0, 1, 0), which yields the
    // identity rotation.
    const float4 x = Normalize3((rul - lul) + (rua - lua));
    const float4 y = Normalize3(Mid(lua, rua) - Mid(lul, rul));
    const float4 z = Cross(x, y);
    // y is kept as measured and x is rebuilt from it, because the two measured directions need not
    // be perpendicular.
    const float4 xp = Cross(y, z);
    const float m00 = xp.x, m10 = xp.y, m20 = xp.z;
    const float m01 = y.x, m11 = y.y, m21 = y.z;
    const float m02 = z.x, m12 = z.y, m22 = z.z;
    float4 q;
    // Each branch picks the quaternion form whose leading term is at least 1 given the signs
    // tested, so the normalise below never works on a near-zero vector.
    if (m00 >= 0 && m11 + m22 >= 0)
        q = float4(m21 - m12, m02 - m20, m10 - m01, 1 + m00 + m11 + m22);
    else if (m00 >= 0)
        q = float4(1 + m00 - m11 - m22, m10 + m01, m02 + m20, m21 - m12);
    else if (m11 - m22 >= 0)
        q = float4(m10 + m01, 1 - m00 + m11 - m22, m21 + m12, m02 - m20);
    else
        q = float4(m02 + m20, m21 + m12, 1 - m00 - m11 + m22, m10 - m01);
    // Removes the rest rotation, so the pose used for setup gives identity once m_RootX holds its
    // frame.
    return Normalize4(QuatMul(Normalize4(q), QuatConj(h.m_RootX.q)));
}

// globalPose must have its joints in place already; everything stored on the human is derived from
// it.
void SetupHuman(Human& human, const SkeletonPose& globalPose)
{
    // Reset first because ComputeBodyRotation divides by this rotation; a value from an earlier
    // setup would leak into the new one.
    human.m_RootX = xform();
    const float4 centre = ComputeBodyCenter(human, globalPose);
    const float4 rotation = ComputeBodyRotation(human, globalPose);
    human.m_RootX = MakeXform(centre, rotation, float4(1, 1, 1, 1));
    // The height of the mass centre above y = 0 serves as the unit of length for pose
    // translations.
    human.m_Scale = centre.y;
    Skeleton& skeleton = *human.m_Skeleton;
    // This local pose is the starting point that ApplyHumanPose copies before applying muscles.
    GlobalToLocalPose(skeleton, globalPose, *human.m_SkeletonPose);
    for (int b = 0; b < kHumanBoneCount; ++b)
    {
        if (!human.IsMapped(b))
            continue;
        const Reference r = AxisReference(human, globalPose, b);
        // An unmapped reference becomes -1, leaving the factor as the only guide for the axes.
        const std::int32_t referenceNode = r.bone >= 0 && human.IsMapped(r.bone) ? human.Node(r.bone) : -1;
        InitNodeAxes(skeleton, globalPose, GetDefaultAxesDescription(b), human.Node(b), referenceNode, true, r.factor);
    }
}

// Falls back to default axes when the bone is out of range or unmapped, or when its node has none,
// so callers need no null check.
Axes GetHumanBoneAxes(const Human& human, std::uint32_t bone)
{
    if (bone >= kHumanBoneCount || !human.IsMapped(static_cast<int>(bone)))
        return Axes();
    const Axes* axes = NodeAxes(*human.m_Skeleton, human.Node(static_cast<int>(bone)));
    return axes == nullptr ? Axes() : *axes;
}

// Gives each mapped bone a collider sized from its axis length and from the body's widths, and
// records the slot in m_ColliderIndex. Must run after SetupHuman, which sets up the axes.
void SetupHumanColliders(Human& human, const SkeletonPose& g)
{
    // Widths between the upper arms and between the upper legs scale the trunk, head, feet and
    // toes. A missing joint makes the width zero; arms at x -0.18 and 0.18 give 0.36.
    const float ws = human.IsMapped(kLeftUpperArm) && human.IsMapped(kRightUpperArm) ? Distance(Position(human, g, kLeftUpperArm), Position(human, g, kRightUpperArm)) : 0.0f;
    const float wh = human.IsMapped(kLeftUpperLeg) && human.IsMapped(kRightUpperLeg) ? Distance(Position(human, g, kLeftUpperLeg), Position(human, g, kRightUpperLeg)) : 0.0f;
    std::int32_t counter = 0;
    for (int b = 0; b < kHumanBoneCount; ++b)
    {
        if (!human.IsMapped(b))
            continue;
        // Slots are handed out without gaps to mapped bones, so the array can fill up before the
        // loop ends. The remaining bones then keep the index they already had.
        if (static_cast<std::uint32_t>(counter) >= human.m_ColliderCount)
            break;
        human.m_ColliderIndex[b] = counter;
        Collider& c = human.m_ColliderArray[counter++];
        const float l = GetHumanBoneAxes(human, b).m_Length;
        c.m_X.t = float4(l / 2, 0, 0, 0);
        c.m_X.s = float4(l, 1, 1, 1);
        auto set = [&c](float4 t, float4 s, std::uint32_t type, std::uint32_t mx, std::uint32_t my, std::uint32_t mz) {
            c.m_X.t = t;
            c.m_X.s = s;
            c.m_Type = type;
            c.m_XMotionType = mx, c.m_YMotionType = my, c.m_ZMotionType = mz;
        };
        // Only x has its own lower limit; y and z are given by a maximum alone.
        auto limits = [&c](float a, float b2, float y, float z) { c.m_MinLimitX = a, c.m_MaxLimitX = b2, c.m_MaxLimitY = y, c.m_MaxLimitZ = z; };
        const float4 half(l / 2, 0, 0, 0);
        switch (b)
        {
        case kHips: set(float4(0, 0, 0, 0), float4(l, wh, 1.5f * wh, 1), 1, 0, 0, 0); break;
        case kLeftUpperLeg:
        case kRightUpperLeg: set(half, float4(l, 0.175f * l, 0.175f * l, 1), 4, 2, 2, 2), limits(-70, 10, 45, 60); break;
        case kLeftLowerLeg:
        case kRightLowerLeg: set(half, float4(l, 0.175f * l, 0.175f * l, 1), 4, 2, 1, 2), limits(0, 130, 0, 10); break;
        case kLeftFoot:
        case kRightFoot: set(float4(l / 2, -0.2125f * ws, 0, 0), float4(l, 0.85f * ws, 0.4f * ws, 1), 1, 2, 2, 2), limits(-45, 20, 30, 50); break;
        case kSpine: set(half, float4(l, 0.8f * wh, 1.2f * wh, 1), 2, 2, 2, 2), limits(-7, 7, 7, 7); break;
        // Sized by shoulder width, not by bone length, across the body: a width of 0.36 gives a
        // chest of 0.216 by 0.36.
        case kChest: set(half, float4(l, 0.6f * ws, ws, 1), 1, 2, 2, 2), limits(-11, 11, 11, 11); break;
        case kNeck: set(float4(l / 2, 0.1f * l, 0, 0), float4(l, 0.33f * l, 0.33f * l, 1), 2, 2, 2, 2), limits(-10, 10, 20, 5); break;
        case kHead: set(float4(l / 2, 0.12f * ws, 0, 0), float4(0.6f * ws, 0.45f * ws, 0.4f * ws, 1), 2, 2, 2, 2), limits(-5, 8, 20, 10); break;
        case kLeftShoulder:
        case kRightShoulder: set(half, float4(l, 0.2f * ws, 0.1f * ws, 1), 0, 0, 0, 0); break;
        case kLeftUpperArm:
        case kRightUpperArm: set(half, float4(l, 0.25f * l, 0.25f * l, 1), 4, 2, 2, 2), limits(-100, 100, 20, 45); break;
        // The two lower arms bend in opposite directions about x, so their ranges mirror each
        // other: -130 to 0 on the left and 0 to 130 on the right.
        case kLeftLowerArm: set(half, float4(l, 0.25f * l, 0.25f * l, 1), 4, 2, 1, 2), limits(-130, 0, 5, 20); break;
        case kRightLowerArm: set(half, float4(l, 0.25f * l, 0.25f * l, 1), 4, 2, 1, 2), limits(0, 130, 5, 20); break;
        case kLeftHand:
        case kRightHand: set(half, float4(l, 0.2f * l, 0.5f * l, 1), 1, 2, 2, 2), limits(-30, 30, 40, 25); break;
        case kLeftToes:
        case kRightToes: set(float4(l / 2, -0.1f * ws, 0, 0), float4(l, 0.2f * ws, 0.4f * ws, 1), 0, 0, 0, 0); break;
        default: set(half, float4(l, 1, 1, 1), 0, 0, 0, 0); break;
        }
    }
}
}
