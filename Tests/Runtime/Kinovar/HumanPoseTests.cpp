// Humanoid poses: the algebra (blends, layers, differences, mirroring) and
// applying a pose to the T-pose humanoid's skeleton.
#include "Runtime/Kinovar/Human.h"
#include "Runtime/Kinovar/KinovarBuilders.h"
#include "Tests/Runtime/Kinovar/KinovarTestSupport.h"

#include <cstring>

namespace HumanPoseTests
{
using namespace kinovar;
using namespace kinovar::math;
using namespace KinovarTestSupport;

// Field by field, bit for bit (padding left out).
bool SamePose(const HumanPose& a, const HumanPose& b)
{
    // memcmp tells 0.0f from -0.0f, which == would treat as equal, so a sign flipped on a zero
    // also counts as a difference.
    auto same = [](const void* x, const void* y, size_t n) { return std::memcmp(x, y, n) == 0; };
    bool equal = same(&a.m_RootX, &b.m_RootX, sizeof(xform)) && same(&a.m_LookAtPosition, &b.m_LookAtPosition, sizeof(float4))
        && same(&a.m_LookAtWeight, &b.m_LookAtWeight, sizeof(float4)) && same(a.m_DoFArray, b.m_DoFArray, sizeof(a.m_DoFArray));
    // Two floats are read starting at m_WeightT, so m_WeightR is covered only while it is stored
    // directly after it. The four floats read from m_Override below depend on the member order of
    // HandPose in the same way.
    for (int g = 0; g < 4; ++g)
        equal = equal && same(&a.m_GoalArray[g].m_X, &b.m_GoalArray[g].m_X, sizeof(xform))
            && same(&a.m_GoalArray[g].m_WeightT, &b.m_GoalArray[g].m_WeightT, 2 * sizeof(float));
    for (const HandPose* h : { &a.m_LeftHandPose, &a.m_RightHandPose })
    {
        // The hand of b is chosen by the address of the hand of a, so left is compared with left
        // and right with right.
        const HandPose& o = h == &a.m_LeftHandPose ? b.m_LeftHandPose : b.m_RightHandPose;
        equal = equal && same(&h->m_GrabX, &o.m_GrabX, sizeof(xform)) && same(h->m_DoFArray, o.m_DoFArray, sizeof(h->m_DoFArray))
            && same(&h->m_Override, &o.m_Override, 4 * sizeof(float));
    }
    return equal;
}

// Every value comes from the caller's generator in a fixed order, so adding or moving a draw
// changes all later poses of a test. The look-at weight has four different constants, so a swap of
// its components would show.
HumanPose RandomPose(Random& random)
{
    HumanPose pose;
    pose.m_RootX = random.Xform(false);
    for (HumanGoal& goal : pose.m_GoalArray)
    {
        goal.m_X = random.Xform(false);
        goal.m_WeightT = random.Range(0, 1);
        goal.m_WeightR = random.Range(0, 1);
    }
    for (float& m : pose.m_DoFArray)
        m = random.Range(-1, 1);
    for (int i = 0; i < 20; ++i)
    {
        pose.m_LeftHandPose.m_DoFArray[i] = random.Range(-1, 1);
        pose.m_RightHandPose.m_DoFArray[i] = random.Range(-1, 1);
    }
    pose.m_LookAtPosition = random.Vec(1);
    pose.m_LookAtWeight = float4(0.1f, 0.2f, 0.3f, 0.4f);
    return pose;
}

TEST(HumanPoseAlgebraTest, MirroringTwiceRestoresThePoseExactly)
{
    Random random(5);
    for (int i = 0; i < 20; ++i)
    {
        const HumanPose pose = RandomPose(random);
        HumanPose twice = pose;
        HumanPoseMirror(twice);
        // Without this check a mirror that does nothing would pass the round trip below.
        EXPECT_NE(std::memcmp(&twice.m_DoFArray, &pose.m_DoFArray, sizeof(pose.m_DoFArray)), 0);
        HumanPoseMirror(twice);
        // The comparison can be exact because sign flips and swaps lose no bits; a rounding step
        // in the mirror could fail here.
        EXPECT_TRUE(SamePose(twice, pose));
    }
    // Signs of the body muscles and the exchange of the sides.
    HumanPose pose;
    pose.m_DoFArray[1] = 0.5f;    // spine left-right changes sign
    pose.m_DoFArray[0] = 0.25f;   // spine front-back keeps it
    // The right leg's muscles lie 8 after the left leg's, so 18 is exchanged with 26.
    pose.m_DoFArray[18] = 0.75f;  // left upper leg goes to the right
    pose.m_GoalArray[2].m_WeightT = 0.3f;
    pose.m_RootX.t = float4(1, 2, 3, 0);
    HumanPoseMirror(pose);
    EXPECT_EQ(pose.m_DoFArray[1], -0.5f);
    EXPECT_EQ(pose.m_DoFArray[0], 0.25f);
    EXPECT_EQ(pose.m_DoFArray[26], 0.75f);
    // The sides are swapped, not copied: muscle 26 was 0 before, and that 0 arrives at 18.
    EXPECT_EQ(pose.m_DoFArray[18], 0.0f);
    EXPECT_EQ(pose.m_GoalArray[3].m_WeightT, 0.3f);
    EXPECT_EQ(pose.m_RootX.t, float4(-1, 2, 3, 0));
}

TEST(HumanPoseAlgebraTest, BlendsAndLayers)
{
    Random random(9);
    const HumanPose a = RandomPose(random), b = RandomPose(random);
    HumanPoseMask full;
    SetFullHumanPoseMask(full);

    // Override at 0.3 moves every muscle 30 % of the way.
    HumanPose out = a;
    HumanPoseBlendOverride(out, b, 0.3f, full);
    for (int m = 0; m < 52; ++m)
        EXPECT_NEAR(out.m_DoFArray[m], a.m_DoFArray[m] + 0.3f * (b.m_DoFArray[m] - a.m_DoFArray[m]), 1e-6);
    // Goal weights and the look-at stay as they were even under the full mask; an override blend
    // does not touch them.
    EXPECT_EQ(out.m_GoalArray[1].m_WeightT, a.m_GoalArray[1].m_WeightT);
    EXPECT_EQ(out.m_LookAtPosition, a.m_LookAtPosition);
    // At 1 with only bit 1: muscle 0 alone.
    HumanPoseMask one;
    // Muscle m has mask bit m + 1, so bit 1 selects muscle 0 and leaves the root out.
    one.Set(1);
    out = a;
    HumanPoseBlendOverride(out, b, 1, one);
    EXPECT_EQ(out.m_DoFArray[0], b.m_DoFArray[0]);
    EXPECT_EQ(out.m_DoFArray[1], a.m_DoFArray[1]);
    EXPECT_EQ(out.m_RootX.t, a.m_RootX.t);
    // Weight 0 or negative: nothing.
    for (float w : { 0.0f, -0.5f })
    {
        // Both blends run on the same copy, so a change by either one fails the bitwise
        // comparison.
        out = a;
        HumanPoseBlendOverride(out, b, w, full);
        HumanPoseBlendAdditive(out, b, w, full);
        EXPECT_TRUE(SamePose(out, a)) << w;
    }
    // Additive: muscles add, the root composes with the weighted input.
    out = a;
    HumanPoseBlendAdditive(out, b, 0.5f, full);
    EXPECT_NEAR(out.m_DoFArray[7], a.m_DoFArray[7] + 0.5f * b.m_DoFArray[7], 1e-6);
    // The weighted root goes on the right of the product, so its translation is turned by the
    // rotation of a before it is added.
    ExpectNear4(out.m_RootX.t, XformMul(a.m_RootX, XformWeight(b.m_RootX, Splat(0.5f))).t, 1e-6);

    // q and -q at half each: q.
    HumanPose p = a, n = a;
    // Both signs describe the same rotation, but a plain weighted sum would give 0.5q - 0.5q = 0,
    // which cannot be normalized. The blend has to bring the signs into line first.
    n.m_RootX.q = -a.m_RootX.q;
    const HumanPose* poses[] = { &p, &n };
    const float halves[] = { 0.5f, 0.5f };
    HumanPoseBlend(out, poses, halves, 2);
    ExpectNear4(out.m_RootX.q, a.m_RootX.q, 1e-6);
    EXPECT_NEAR(out.m_DoFArray[3], a.m_DoFArray[3], 1e-6);
    // With a count of 0 the result is the identity root, not what the previous blend left in out.
    HumanPoseBlend(out, poses, halves, 0);
    EXPECT_EQ(out.m_RootX.q, float4(0, 0, 0, 1));
    EXPECT_EQ(out.m_RootX.t, float4(0, 0, 0, 0));

    // A pose minus itself: zero muscles and translations, identity
    // rotations, unit scales; and adding the difference back restores it.
    HumanPose difference;
    HumanPoseSub(difference, a, a);
    EXPECT_EQ(difference.m_DoFArray[10], 0.0f);
    ExpectNear4(difference.m_GoalArray[2].m_X.t, float4(0, 0, 0, 0), 1e-6);
    ExpectNear4(difference.m_RootX.q, float4(0, 0, 0, 1), 1e-6);
    EXPECT_EQ(difference.m_RootX.s, float4(1, 1, 1, 1));
    HumanPoseSub(difference, a, b);
    HumanPose back;
    // The difference was taken relative to b, so b has to be the base it is added to.
    HumanPoseAdd(back, b, difference);
    ExpectNear4(back.m_RootX.t, a.m_RootX.t, 1e-5);
    ExpectSameRotation(back.m_GoalArray[3].m_X.q, a.m_GoalArray[3].m_X.q, 1e-5);
    HumanPose weighted;
    HumanPoseWeight(weighted, a, 0.5f);
    EXPECT_NEAR(weighted.m_LeftHandPose.m_DoFArray[2], 0.5f * a.m_LeftHandPose.m_DoFArray[2], 1e-7);
}

// Holds a T-pose humanoid, built without the listed bones, and the two poses that ApplyHumanPose
// writes. All of them are taken from the fixture's own allocator, so the pointers must not be used
// after the fixture is gone.
struct ApplyFixture
{
    memory::ChainedAllocator allocator { 1 << 17 };
    Human* human;
    SkeletonPose* local;
    SkeletonPose* global;
    explicit ApplyFixture(const std::vector<int>& without = {})
    {
        human = build::TPoseHuman(allocator, without);
        local = CreateSkeletonPose(*human->m_Skeleton, allocator);
        global = CreateSkeletonPose(*human->m_Skeleton, allocator);
    }
    // The body frame of the local pose taken to global space.
    xform Body()
    {
        // Starts from local, not from the global member, so the check covers the local transforms
        // themselves. ApplyHumanPose must have filled local before, and each call takes one more
        // pose from the allocator.
        SkeletonPose* final = CreateSkeletonPose(*human->m_Skeleton, allocator);
        LocalToGlobalPose(*human->m_Skeleton, *local, *final);
        return MakeXform(ComputeBodyCenter(*human, *final), ComputeBodyRotation(*human, *final), float4(1, 1, 1, 1));
    }
};

TEST(ApplyHumanPoseTest, TheBodyLandsOnTheRoot)
{
    ApplyFixture fx;
    HumanPose pose, out;
    ApplyHumanPose(*fx.human, pose, nullptr, xform(), out, *fx.local, *fx.global);
    xform body = fx.Body();
    ExpectNear4(body.t, float4(0, 0, 0, 0), 1e-5);
    ExpectSameRotation(body.q, float4(0, 0, 0, 1), 1e-5);

    // Root translations are in units of the body-centre height.
    pose.m_RootX.t = float4(0, 1, 0, 0);
    pose.m_RootX.q = Normalize4(float4(0, 0.3f, 0, 1));
    // Bent limbs move the centre of mass, so the body reaches the root only if ApplyHumanPose
    // makes up for that shift. The sine gives each muscle a repeatable value within 0.3 of zero.
    for (int m = 0; m < 52; ++m)
        pose.m_DoFArray[m] = 0.3f * std::sin(float(m));
    const HumanPose before = pose;
    ApplyHumanPose(*fx.human, pose, nullptr, xform(), out, *fx.local, *fx.global);
    body = fx.Body();
    // A root height of 1 becomes 1 x m_Scale in skeleton units.
    ExpectNear4(body.t, float4(0, fx.human->m_Scale, 0, 0), 1e-4);
    ExpectSameRotation(body.q, pose.m_RootX.q, 1e-4);
    // Corrections to the pose go to out; the input must stay unchanged, as callers may apply it
    // again.
    EXPECT_TRUE(SamePose(before, pose));
}

TEST(ApplyHumanPoseTest, GoalsMoveToTheAvatarAndFeetToTheAnkle)
{
    ApplyFixture fx;
    HumanPose pose, out;
    struct Case
    {
        const char* name;
        float4 scale;
        float footX;
    };
    // The goals start at the origin, so the result is the offset alone. Feet shift by 0.08 along
    // -x, and by 2 x 0.08 = 0.16 when all axes double, while scaling only y by 3 leaves 0.08. Hand
    // goals get no offset.
    const Case cases[] = { { "unit", float4(1, 1, 1, 1), -0.08f }, { "double", float4(2, 2, 2, 1), -0.16f }, { "tall", float4(1, 3, 1, 1), -0.08f } };
    for (const Case& c : cases)
    {
        xform x;
        x.s = c.scale;
        ApplyHumanPose(*fx.human, pose, nullptr, x, out, *fx.local, *fx.global);
        ExpectNear4(out.m_GoalArray[0].m_X.t, float4(c.footX, 0, 0, 0), 1e-6, c.name);
        ExpectNear4(out.m_GoalArray[1].m_X.t, float4(c.footX, 0, 0, 0), 1e-6, c.name);
        ExpectNear4(out.m_GoalArray[2].m_X.t, float4(0, 0, 0, 0), 1e-6, c.name);
    }
    // Without a Neck the neck muscles show on the head.
    ApplyFixture noNeck({ kNeck });
    // Neck muscle 6 is added to head muscle 9, 0.2 + 0.3 = 0.5, and is then cleared in out so that
    // it does not count twice. The input pose keeps its 0.2.
    pose.m_DoFArray[6] = 0.2f;
    pose.m_DoFArray[9] = 0.3f;
    ApplyHumanPose(*noNeck.human, pose, nullptr, xform(), out, *noNeck.local, *noNeck.global);
    EXPECT_FLOAT_EQ(out.m_DoFArray[9], 0.5f);
    EXPECT_EQ(out.m_DoFArray[6], 0.0f);
    EXPECT_EQ(pose.m_DoFArray[6], 0.2f);
    // The limbs follow the goal pose's muscles when one is given.
    HumanPose limbs;
    // The same muscle is 0 in pose, so 0.8 in out can only come from limbs.
    limbs.m_DoFArray[39] = 0.8f;  // left forearm stretch
    ApplyHumanPose(*fx.human, pose, &limbs, xform(), out, *fx.local, *fx.global);
    EXPECT_EQ(out.m_DoFArray[39], 0.8f);
    SkeletonPose* expected = CreateSkeletonPose(*fx.human->m_Skeleton, fx.allocator);
    // The expected rotation is built separately: the reference pose, with just the left lower arm
    // set from the limb muscles. Only that bone's local rotation is compared, so the neck muscles
    // still set in pose do not matter.
    SkeletonPoseCopy(*fx.human->m_SkeletonPose, *expected);
    SetBoneRotationFromMuscles(*fx.human, limbs, *expected, kLeftLowerArm);
    ExpectNear4(fx.local->m_X[fx.human->Node(kLeftLowerArm)].q, expected->m_X[fx.human->Node(kLeftLowerArm)].q, 1e-6);
}
}
