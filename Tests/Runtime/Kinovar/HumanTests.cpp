// The humanoid rig: hand and body tables, hand set-up fallbacks, pose
// copies under masks, and the set-up from a T-pose with bones missing.
#include "Runtime/Kinovar/Human.h"
#include "Runtime/Kinovar/KinovarBuilders.h"
#include "Tests/Runtime/Kinovar/KinovarTestSupport.h"

#include <cmath>
#include <vector>

namespace HumanTests
{
using namespace kinovar;
using namespace kinovar::math;
using namespace KinovarTestSupport;

TEST(HandTest, TablesAndNames)
{
    struct Case
    {
        std::uint32_t bone, axis;
        std::int32_t muscle;
    };
    const Case cases[] = { { 3, 1, 5 }, { 4, 1, -1 }, { 14, 2, 19 }, { 0, 2, 0 }, { 0, 1, 1 }, { 7, 2, 10 } };
    for (const Case& c : cases)
        EXPECT_EQ(HandMuscleFromBone(c.bone, c.axis), c.muscle) << c.bone << "," << c.axis;
    for (std::uint32_t bone = 0; bone < 15; ++bone)
        EXPECT_EQ(HandMuscleFromBone(bone, 0), -1);
    const std::int32_t bones[20] = { 0, 0, 1, 2, 3, 3, 4, 5, 6, 6, 7, 8, 9, 9, 10, 11, 12, 12, 13, 14 };
    for (std::uint32_t m = 0; m < 20; ++m)
        EXPECT_EQ(HandBoneFromMuscle(m), bones[m]) << m;
    EXPECT_STREQ(GetFingerName(4), "Little");
    EXPECT_STREQ(GetPhalanxName(1), "Intermediate");
    EXPECT_STREQ(GetFingerDoFName(1), "Spread");
    // The Index finger's spread range is -20 to 20 degrees.
    EXPECT_EQ(GetHandDefaultAxesDescription(3).m_Min[1], -20.0f);
    EXPECT_EQ(GetHandDefaultAxesDescription(3).m_Max[1], 20.0f);

    HandPose source, destination;
    source.m_DoFArray[7] = 0.5f;
    source.m_GrabX.t = float4(1, 2, 3, 0);
    destination.m_Grab = 9;
    CopyHandPoseDoF(source, destination);
    EXPECT_EQ(destination.m_DoFArray[7], 0.5f);
    EXPECT_EQ(destination.m_GrabX.t, float4(0, 0, 0, 0));
    EXPECT_EQ(destination.m_Grab, 9.0f);
}

TEST(HandTest, SetupFallsBackAlongTheFinger)
{
    memory::ChainedAllocator allocator(8192);
    // Three fingers of a chain: node 0 the hand, then phalanges along +x
    // 0.04 apart.
    Skeleton* skeleton = build::Chain(4, allocator, true);
    SkeletonPose* global = CreateSkeletonPose(*skeleton, allocator);
    for (int i = 0; i < 4; ++i)
        global->m_X[i].t = float4(0.04f * i, 0, 0, 0);
    struct Case
    {
        const char* name;
        std::vector<std::int32_t> mapped;  // proximal, intermediate, distal of the index finger
        std::vector<float> lengths;        // axes lengths of nodes 1, 2, 3
    };
    const Case cases[] = {
        { "whole finger", { 1, 2, 3 }, { 0.04f, 0.04f, 0.03f } },
        { "no distal", { 1, 2, -1 }, { 0.04f, 0.03f, 1 } },
        { "proximal only", { 1, -1, -1 }, { 1, 1, 1 } },
    };
    for (const Case& c : cases)
    {
        for (std::uint32_t i = 0; i < 4; ++i)
            skeleton->m_AxesArray[i] = Axes();
        Hand hand;
        for (int p = 0; p < 3; ++p)
            hand.m_HandBoneIndex[3 + p] = c.mapped[p];
        EXPECT_TRUE(ValidateHand(hand, *skeleton));
        HandSetupAxes(hand, *global, *skeleton, true);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(skeleton->m_AxesArray[i + 1].m_Length, c.lengths[i], 1e-5) << c.name << " node " << i + 1;
    }
    Hand bad;
    bad.m_HandBoneIndex[0] = 4;
    EXPECT_FALSE(ValidateHand(bad, *skeleton));
}

TEST(HumanTest, RigTables)
{
    for (std::uint32_t axis = 0; axis < 3; ++axis)
        EXPECT_EQ(MuscleFromBone(kHips, axis), -1);
    EXPECT_EQ(MuscleFromBone(kLeftLowerLeg, 1), -1);
    EXPECT_EQ(MuscleFromBone(24, 0), -1);
    EXPECT_EQ(MuscleFromBone(kSpine, 3), -1);
    EXPECT_EQ(MuscleFromBone(kLeftUpperLeg, 2), 18);
    EXPECT_EQ(MuscleFromBone(kRightHand, 1), 51);
    EXPECT_EQ(BoneFromMuscle(52), -1);
    EXPECT_EQ(BoneFromMuscle(25), int(kLeftToes));
    // Every muscle's bone lists that muscle on one of its axes.
    for (std::uint32_t m = 0; m < 52; ++m)
    {
        const std::int32_t bone = BoneFromMuscle(m);
        EXPECT_TRUE(MuscleFromBone(bone, 0) == int(m) || MuscleFromBone(bone, 1) == int(m) || MuscleFromBone(bone, 2) == int(m)) << m;
    }
    EXPECT_FALSE(IsRequiredBone(kChest));
    EXPECT_TRUE(IsRequiredBone(kHead));
    EXPECT_FALSE(IsRequiredBone(std::uint32_t(-1)));
    int required = 0;
    for (std::uint32_t b = 0; b < 24; ++b)
        required += IsRequiredBone(b);
    EXPECT_EQ(required, 15);
    EXPECT_STREQ(GetBoneName(23), "Jaw");
    EXPECT_STREQ(GetMuscleName(51), "Right Hand In-Out");
    EXPECT_EQ(GetGoalBones(2).middle, int(kLeftLowerArm));

    Human human;
    float sum = 0;
    for (float mass : human.m_HumanBoneMass)
        sum += mass;
    EXPECT_NEAR(sum, 1, 1e-6);
    EXPECT_FLOAT_EQ(human.m_HumanBoneMass[kHips], 0.14545454f);
    EXPECT_FLOAT_EQ(human.m_HumanBoneMass[kChest], 24 / 82.5f);
    EXPECT_EQ(human.m_HumanBoneMass[kJaw], 0.0f);
    for (float mass : human.m_HumanBoneMass)
        EXPECT_LE(mass, human.m_HumanBoneMass[kChest]);
}

TEST(HumanTest, PosesCopyUnderMasks)
{
    HumanPose source;
    for (int m = 0; m < 52; ++m)
        source.m_DoFArray[m] = float(m + 1);
    source.m_LeftHandPose.m_DoFArray[3] = 7;
    source.m_RightHandPose.m_DoFArray[4] = 8;
    source.m_RootX.t = float4(1, 0, 0, 0);
    source.m_GoalArray[2].m_X.t = float4(2, 0, 0, 0);
    source.m_GoalArray[2].m_WeightT = 0.5f;
    source.m_LookAtWeight = float4(1, 1, 1, 1);
    source.m_LeftHandPose.m_Grab = 3;

    for (bool full : { true, false })
    {
        HumanPose destination;
        destination.m_GoalArray[2].m_WeightT = 0.25f;
        destination.m_LeftHandPose.m_Grab = 4;
        destination.m_DoFArray[1] = -1;
        HumanPoseMask mask;
        if (full)
            SetFullHumanPoseMask(mask);
        else
        {
            mask.Set(kMaskFirstMuscleBit + 0);
            mask.Set(kMaskFirstGoalBit + 2);
            mask.Set(kMaskLeftHandBit);
        }
        CopyHumanPoseMasked(destination, source, mask);
        EXPECT_EQ(destination.m_DoFArray[0], 1.0f);
        EXPECT_EQ(destination.m_DoFArray[1], full ? 2.0f : 0.0f);  // clear bits give neutral values
        EXPECT_EQ(destination.m_RootX.t.x, full ? 1.0f : 0.0f);
        EXPECT_EQ(destination.m_GoalArray[2].m_X.t.x, 2.0f);
        EXPECT_EQ(destination.m_LeftHandPose.m_DoFArray[3], 7.0f);
        EXPECT_EQ(destination.m_RightHandPose.m_DoFArray[4], full ? 8.0f : 0.0f);
        EXPECT_EQ(destination.m_GoalArray[2].m_WeightT, 0.25f);
        EXPECT_EQ(destination.m_LookAtWeight, float4(0, 0, 0, 0));
        EXPECT_EQ(destination.m_LeftHandPose.m_Grab, 4.0f);
    }
    HumanPoseMask legs;
    for (std::uint32_t bit = 19; bit <= 34; ++bit)
        legs.Set(bit);
    EXPECT_TRUE(MaskHasBothLegs(legs));
    legs.Set(27, false);
    EXPECT_FALSE(MaskHasBothLegs(legs));
    HumanPoseMask full;
    SetFullHumanPoseMask(full);
    EXPECT_EQ(full.m_Words[1], 0x07ffffffu);

    HumanPose reset = source;
    ResetHumanPose(reset);
    EXPECT_EQ(reset.m_DoFArray[5], 0.0f);
    EXPECT_EQ(reset.m_RootX.t, float4(0, 0, 0, 0));
    EXPECT_EQ(reset.m_GoalArray[2].m_WeightT, 0.5f);  // weights are kept
}

TEST(HumanSetupTest, TPoseSetsUpTheBody)
{
    memory::ChainedAllocator allocator(1 << 16);
    SkeletonPose* global = nullptr;
    Human* human = build::TPoseHuman(allocator, {}, &global);
    ASSERT_NE(human, nullptr);
    EXPECT_TRUE(ValidateHuman(*human));
    // A symmetric T-pose facing +z: identity body rotation, scale the
    // height of the body centre.
    ExpectNear4(human->m_RootX.q, float4(0, 0, 0, 1), 1e-6);
    EXPECT_FLOAT_EQ(human->m_Scale, human->m_RootX.t.y);
    // The left lower arm's mass centre lies between the upper arm and the
    // hand, the right one's between the lower arm and the hand: the centre
    // leans 0.135 x 1.5 / 82.5 to the right.
    EXPECT_NEAR(human->m_RootX.t.x, 0.135f * 1.5f / 82.5f, 1e-6);
    EXPECT_NEAR(GetFootBottomHeight(*human, true), 0.08f, 1e-6);
    // The upper leg's axis runs to the lower leg.
    EXPECT_NEAR(GetHumanBoneAxes(*human, kLeftUpperLeg).m_Length, std::sqrt(0.43f * 0.43f + 0.01f * 0.01f), 1e-5);
    // Colliders in bone order, shoulders of type 0.
    EXPECT_EQ(human->m_ColliderIndex[kHips], 0);
    EXPECT_EQ(human->m_ColliderIndex[kJaw], 23);
    EXPECT_EQ(human->m_ColliderArray[human->m_ColliderIndex[kLeftShoulder]].m_Type, 0u);
    EXPECT_EQ(human->m_ColliderArray[human->m_ColliderIndex[kLeftShoulder]].m_XMotionType, 0u);
    const Collider& leg = human->m_ColliderArray[human->m_ColliderIndex[kLeftUpperLeg]];
    EXPECT_EQ(leg.m_Type, 4u);
    EXPECT_EQ(leg.m_MinLimitX, -70.0f);
    // The local reference pose goes back to the global one.
    SkeletonPose* back = CreateSkeletonPose(*human->m_Skeleton, allocator);
    LocalToGlobalPose(*human->m_Skeleton, *human->m_SkeletonPose, *back);
    ExpectNear4(back->m_X[human->Node(kRightHand)].t, global->m_X[human->Node(kRightHand)].t, 1e-5);
}

TEST(HumanSetupTest, MissingBonesFoldIntoTheirNeighbours)
{
    memory::ChainedAllocator allocator(1 << 16);
    SkeletonPose* global = nullptr;
    Human* human = build::TPoseHuman(allocator, { kChest }, &global);
    // Chest's mass folds into Spine: 2.5 + 24 parts of 82.5.
    EXPECT_NEAR(human->m_HumanBoneMass[kSpine], 26.5f / 82.5f, 1e-6);
    EXPECT_EQ(human->m_HumanBoneMass[kChest], 0.0f);
    // Spine's mass centre uses the upper arms.
    const float4 expected = global->m_X[human->Node(kSpine)].t * 0.1f
        + (global->m_X[human->Node(kLeftUpperArm)].t + global->m_X[human->Node(kRightUpperArm)].t) * 0.45f;
    ExpectNear4(ComputeBoneMassCenter(*human, *global, kSpine), expected, 1e-6);

    // Head without Neck: half the Head-to-Chest distance, pointing away.
    memory::ChainedAllocator second(1 << 16);
    Human* noNeck = build::TPoseHuman(second, { kNeck });
    EXPECT_NEAR(GetHumanBoneAxes(*noNeck, kHead).m_Length, 0.5f * 0.3f, 1e-5);
    // A missing Neck shifts later colliders down by one.
    EXPECT_EQ(noNeck->m_ColliderIndex[kNeck], -1);
    EXPECT_EQ(noNeck->m_ColliderIndex[kHead], 9);
    EXPECT_EQ(noNeck->m_ColliderIndex[kJaw], 22);
    // Neck's mass went to the Chest.
    EXPECT_NEAR(noNeck->m_HumanBoneMass[kChest], 25 / 82.5f, 1e-6);

    // A required bone unmapped, or a bone index outside the skeleton, fails.
    noNeck->m_HumanBoneIndex[kHead] = -1;
    EXPECT_FALSE(ValidateHuman(*noNeck));
    noNeck->m_HumanBoneIndex[kHead] = 5000;
    EXPECT_FALSE(ValidateHuman(*noNeck));
}
}
