// Limb solving, twist distribution and the humanoid look-at and IK pass, on
// small chains and on the T-pose humanoid.
#include "Runtime/Kinovar/KinovarBuilders.h"
#include "Runtime/Kinovar/Limb.h"
#include "Tests/Runtime/Kinovar/KinovarTestSupport.h"

#include <cmath>

namespace LimbIKTests
{
using namespace kinovar;
using namespace kinovar::math;
using namespace KinovarTestSupport;

TEST(LimbTest, StretchStartsShortOfTheReach)
{
    memory::ChainedAllocator allocator(4096);
    Skeleton* skeleton = build::Chain(3, allocator);
    SkeletonPose* local = CreateSkeletonPose(*skeleton, allocator);
    SkeletonPose* global = CreateSkeletonPose(*skeleton, allocator);
    local->m_X[1].t = local->m_X[2].t = float4(1, 0, 0, 0);
    LocalToGlobalPose(*skeleton, *local, *global);
    // The factors fit 1 + 0.3 * t * t, where t goes from 0 to 1 as distance / 2 goes from 0.7 to
    // 1.3. Distance 1.8 gives 0.9, so t = 0.2 / 0.6 = 1/3 and the factor is 1.0333; 1.4 is the
    // start, 2.6 the end, and 5 is clamped.
    struct Case
    {
        float distance, factor;
    };
    // Amount 0.3 on limb lengths 1 and 1.
    const Case cases[] = { { 1.8f, 1.0333333f }, { 1.4f, 1 }, { 1.0f, 1 }, { 2.6f, 1.3f }, { 5, 1.3f } };
    for (const Case& c : cases)
    {
        // StretchLimb changes these offsets in place, so without the reset one case's factor would
        // carry into the next.
        local->m_X[1].t = local->m_X[2].t = float4(1, 0, 0, 0);
        StretchLimb(0, 1, 2, float4(0, c.distance, 0, 0), Splat(0.3f), *local, *global);
        EXPECT_NEAR(local->m_X[1].t.x, c.factor, 1e-5) << c.distance;
        EXPECT_NEAR(local->m_X[2].t.x, c.factor, 1e-5) << c.distance;
    }
}

TEST(LimbTest, TwoBoneLimbsReachTheirTarget)
{
    memory::ChainedAllocator allocator(8192);
    Skeleton* skeleton = build::Chain(3, allocator, true);
    SkeletonPose* local = CreateSkeletonPose(*skeleton, allocator);
    SkeletonPose* global = CreateSkeletonPose(*skeleton, allocator);
    Random random(21);
    for (int i = 0; i < 20; ++i)
    {
        // A bent limb of lengths 1 and 0.8 and a target inside its reach.
        local->m_X[0] = xform();
        local->m_X[1] = MakeXform(float4(1, 0, 0, 0), QuatAxisAngle(float4(0, 0, 1, 0), 0.6f), float4(1, 1, 1, 1));
        local->m_X[2] = MakeXform(float4(0.8f, 0, 0, 0), QuatIdentity(), float4(1, 1, 1, 1));
        LocalToGlobalPose(*skeleton, *local, *global);
        float4 target = random.Vec(1);
        // Lengths 1 and 0.8 reach distances from 0.2 to 1.8; drawing 0.5 to 1.6 keeps clear of the
        // fully folded and the fully straight limb.
        target = Normalize3(target) * random.Range(0.5f, 1.6f);
        SolveTwoBoneLimb(*skeleton, 0, 1, 2, target, 1, *local, *global);
        // Global is rebuilt from local before the check, so the solved local rotations alone have
        // to lead to the target.
        LocalToGlobalPose(*skeleton, *local, *global);
        ExpectNear4(global->m_X[2].t, target, 2e-4);
    }
    // Weight 0 puts the top joint back where it was.
    const float4 start = local->m_X[0].q;
    // The limb still holds the last solution from the loop and the target lies elsewhere, so any
    // motion that got through would show.
    SolveTwoBoneLimb(*skeleton, 0, 1, 2, float4(0.3f, 0.9f, 0.2f, 0), 0, *local, *global);
    ExpectSameRotation(local->m_X[0].q, start, 1e-6);

    // A rotation that already has the reference's bone axis is kept.
    float4 rotation = QuatAxisAngle(float4(1, 0, 0, 0), 0.7f);
    const float4 kept = rotation;
    AlignBoneAxis(*skeleton, QuatIdentity(), rotation, 1);
    ExpectNear4(rotation, kept, 1e-6);
    // Otherwise only the axis turns; the roll about it stays.
    float4 turned = QuatMul(QuatAxisAngle(float4(0, 0, 1, 0), 0.5f), kept);
    AlignBoneAxis(*skeleton, QuatIdentity(), turned, 1);
    ExpectSameRotation(turned, kept, 1e-5);
}

// A humanoid bent out of its T-pose, with local and global in step. The pointers lead into the
// allocator, so they are valid only while the fixture lives.
struct HumanFixture
{
    memory::ChainedAllocator allocator { 1 << 17 };
    Human* human;
    SkeletonPose* local;
    SkeletonPose* global;
    SkeletonPose* work;
    HumanPose pose;
    HumanFixture()
    {
        human = build::TPoseHuman(allocator);
        local = CreateSkeletonPose(*human->m_Skeleton, allocator);
        global = CreateSkeletonPose(*human->m_Skeleton, allocator);
        work = CreateSkeletonPose(*human->m_Skeleton, allocator);
        // The sine spreads the 52 values between -0.4 and 0.4, so joints start out bent and
        // twisted.
        for (int m = 0; m < 52; ++m)
            pose.m_DoFArray[m] = 0.4f * std::sin(1.7f * float(m));
        HumanPose out;
        ApplyHumanPose(*human, pose, nullptr, xform(), out, *local, *global);
        // The tests start from the pose ApplyHumanPose put out and change only the goals and
        // weights they need.
        pose = out;
        LocalToGlobalPose(*human->m_Skeleton, *local, *global);
    }
    std::int32_t Node(int bone) const { return human->Node(bone); }
    xform Global(int bone)
    {
        // Computed afresh from local, so a check does not depend on what a solver left in global.
        // Each call takes another pose from the allocator.
        SkeletonPose* fresh = CreateSkeletonPose(*human->m_Skeleton, allocator);
        LocalToGlobalPose(*human->m_Skeleton, *local, *fresh);
        return fresh->m_X[Node(bone)];
    }
    float4 BoneAxis(int bone)
    {
        // The bone's direction in the world. A roll about the bone leaves it unchanged, which is
        // how the tests tell a roll from a swing.
        const xform g = Global(bone);
        return QuatRotate(GetBoneFrame(*human, Node(bone), g.q), float4(1, 0, 0, 0));
    }
};

TEST(TwistTest, TwistMovesWithoutTurningTheChild)
{
    struct Case
    {
        const char* name;
        int a, b;
        float share;  // below 0: transfer the end twist
    };
    const Case cases[] = {
        { "forearm keeps none", kLeftLowerArm, kLeftHand, 0 },
        { "upper arm keeps half", kRightUpperArm, kRightLowerArm, 0.5f },
        { "unclamped share", kLeftUpperLeg, kLeftLowerLeg, 1.5f },
        { "hand twist to the forearm", kLeftLowerArm, kLeftHand, -1 },
        { "foot twist to the leg", kRightLowerLeg, kRightFoot, -1 },
    };
    for (const Case& c : cases)
    {
        HumanFixture fx;
        const float4 childBefore = fx.Global(c.b).q;
        const float4 axisBefore = fx.BoneAxis(c.a);
        if (c.share >= 0)
            DistributeTwist(*fx.human, *fx.local, *fx.work, c.a, c.b, Splat(c.share));
        else
            TransferEndTwist(*fx.human, *fx.local, *fx.work, c.a, c.b);
        // Twist taken from one joint has to go to the other: the child keeps its global rotation,
        // and the upper bone may roll but not swing.
        ExpectSameRotation(fx.Global(c.b).q, childBefore, 1e-5, c.name);
        ExpectNear4(fx.BoneAxis(c.a), axisBefore, 1e-4, c.name);
        // Only share 0 has a result known without the starting twist: the x component ends at 0.
        if (c.share == 0)
        {
            float4 muscles;
            NodeRotationToMuscles(muscles, *fx.human->m_Skeleton, *fx.local, fx.Node(c.a));
            EXPECT_NEAR(muscles.x, 0, 1e-4) << c.name;
        }
    }
    // The whole pass keeps every end bone's global rotation.
    HumanFixture fx;
    const float4 hand = fx.Global(kRightHand).q, foot = fx.Global(kLeftFoot).q;
    SolveTwist(*fx.human, *fx.local, *fx.work);
    ExpectSameRotation(fx.Global(kRightHand).q, hand, 1e-5);
    ExpectSameRotation(fx.Global(kLeftFoot).q, foot, 1e-5);
}

TEST(HumanIKTest, NoWeightsChangeNothing)
{
    HumanFixture fx;
    for (HumanGoal& goal : fx.pose.m_GoalArray)
        goal.m_WeightT = goal.m_WeightR = 0;
    fx.pose.m_LookAtWeight = float4(0, 0, 0, 0);
    SkeletonPose* before = CreateSkeletonPose(*fx.human->m_Skeleton, fx.allocator);
    SkeletonPoseCopy(*fx.local, *before);
    SolveHumanIK(*fx.human, fx.pose, *fx.local, *fx.global, *fx.work);
    // The comparison is exact, so the solver has to leave the values alone; rebuilding them
    // through global space could round them differently.
    for (std::uint32_t i = 0; i < fx.local->m_Count; ++i)
    {
        EXPECT_EQ(fx.local->m_X[i].q, before->m_X[i].q);
        EXPECT_EQ(fx.local->m_X[i].t, before->m_X[i].t);
    }
}

TEST(HumanIKTest, GoalsAreReached)
{
    HumanFixture fx;
    // In m_GoalArray, entry 2 is the left hand and 3 the right. The offset from the shoulder below
    // is about 0.44 long.
    const float4 shoulder = fx.Global(kLeftUpperArm).t;
    // A reachable hand goal; a rotation goal on the right hand.
    fx.pose.m_GoalArray[2].m_X.t = shoulder + float4(-0.3f, -0.25f, 0.2f, 0);
    fx.pose.m_GoalArray[2].m_WeightT = 1;
    const float4 wanted = Normalize4(float4(0.2f, -0.3f, 0.1f, 0.9f));
    fx.pose.m_GoalArray[3].m_X.q = wanted;
    fx.pose.m_GoalArray[3].m_WeightR = 1;
    const float4 rightForearm = fx.BoneAxis(kRightLowerArm);
    SolveHumanIK(*fx.human, fx.pose, *fx.local, *fx.global, *fx.work);
    ExpectNear4(fx.Global(kLeftHand).t, fx.pose.m_GoalArray[2].m_X.t, 2e-4);
    // The rotation goal is given for the bone frame, not the node's own rotation, so the node's
    // rotation is converted before it is compared.
    ExpectSameRotation(GetBoneFrame(*fx.human, fx.Node(kRightHand), fx.Global(kRightHand).q), wanted, 1e-5);
    ExpectNear4(fx.BoneAxis(kRightLowerArm), rightForearm, 1e-4);  // the twist went on, the forearm still points the same way

    // Far out of reach with stretch 0.05: lower arm and hand 5 % longer.
    HumanFixture far;
    const float4 lowerArm = far.local->m_X[far.Node(kRightLowerArm)].t, hand = far.local->m_X[far.Node(kRightHand)].t;
    far.pose.m_GoalArray[3].m_X.t = far.Global(kRightUpperArm).t + float4(10, 0, 0, 0);
    far.pose.m_GoalArray[3].m_WeightT = 1;
    SolveHumanIK(*far.human, far.pose, *far.local, *far.global, *far.work);
    // A bone's length is held in its child's offset: the lower arm's offset spans the upper arm,
    // the hand's spans the forearm. Both grow by the same 1.05.
    ExpectNear4(far.local->m_X[far.Node(kRightLowerArm)].t, lowerArm * 1.05f, 1e-5);
    ExpectNear4(far.local->m_X[far.Node(kRightHand)].t, hand * 1.05f, 1e-5);
}

TEST(HumanIKTest, TheHeadLooksAtItsTarget)
{
    HumanFixture fx;
    const xform head = fx.Global(kHead);
    const float4 target = head.t + float4(0.5f, 0.1f, 1, 0);
    fx.pose.m_LookAtPosition = target;
    fx.pose.m_LookAtWeight = float4(0, 0, 1, 0);
    SolveHumanIK(*fx.human, fx.pose, *fx.local, *fx.global, *fx.work);
    const xform after = fx.Global(kHead);
    const float4 forward = QuatRotate(GetBoneFrame(*fx.human, fx.Node(kHead), after.q), float4(0, -1, 0, 0));
    // The neck turns half, then three head passes close in on the target.
    const float4 toTarget = Normalize3(target - after.t);
    // The direction is taken from after.t because turning the neck also moves the head. A dot
    // above 0.99 allows about 8 degrees of error.
    EXPECT_GT(Dot3(forward, toTarget), 0.99f);

    // The aim rotation itself: from the frame's line of sight onto the target.
    const float4 r = AimRotation(float4(0, 0, 0, 0), float4(0, 0, 0, 0), QuatIdentity(), float4(0, 1, 0, 0), float4(1, 0, 0, 0), 1);
    // Turning -y onto +x is a quarter turn about z.
    ExpectNear4(QuatRotate(r, float4(0, -1, 0, 0)), float4(1, 0, 0, 0), 1e-6);
}
}
