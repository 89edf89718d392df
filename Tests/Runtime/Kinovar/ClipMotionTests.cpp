// Muscle clips: value slots and their names, clip times, motion output
// blending, generic root motion and the humanoid evaluation of a clip.
#include "Runtime/Kinovar/ClipMotion.h"
#include "Runtime/Kinovar/KinovarBuilders.h"
#include "Tests/Runtime/Kinovar/KinovarTestSupport.h"

#include <cmath>
#include <vector>

namespace ClipMotionTests
{
using namespace kinovar;
using namespace kinovar::math;
using namespace KinovarTestSupport;

TEST(MuscleClipTest, ClipTimes)
{
    struct Case
    {
        const char* name;
        float normalized, offset;
        bool loop, reverse;
        float u, time;
        std::int32_t cycles;
    };
    // Clip from 1 to 3 seconds.
    const Case cases[] = {
        { "loop 2.25", 2, 0.25f, true, false, 0.25f, 1.5f, 2 },
        { "loop -0.25 is before the start", -0.25f, 0, true, false, -0.25f, 0.5f, 0 },
        { "no loop clamps, no offset", 1.7f, 0.5f, false, false, 1, 3, 2 },
        { "reverse at 0", 0, 0, false, true, 1, 3, 0 },
        { "reverse at 1", 1, 0, false, true, 0, 1, 1 },
        { "NaN starts at the start", NAN, 0, false, false, 0, 1, 0 },
    };
    for (const Case& c : cases)
    {
        float u = -9;
        std::int32_t cycles = -9;
        EXPECT_FLOAT_EQ(ComputeClipTime(c.normalized, 1, 3, c.offset, c.loop, c.reverse, u, cycles), c.time) << c.name;
        EXPECT_FLOAT_EQ(u, c.u) << c.name;
        EXPECT_EQ(cycles, c.cycles) << c.name;
    }
}

TEST(MuscleClipTest, SlotsAndNames)
{
    InitializeMuscleClipValueNames();
    struct Case
    {
        std::uint32_t slot;
        const char* name;
    };
    const Case cases[] = { { 0, "MotionT.x" }, { 13, "RootQ.w" }, { 14, "LeftFootT.x" }, { 41, "RightHandQ.w" }, { 42, "Spine Front-Back" },
                           { 93, "Right Hand In-Out" }, { 94, "LeftHand.Thumb.1 Stretched" }, { 133, "RightHand.Little.3 Stretched" } };
    for (const Case& c : cases)
        EXPECT_STREQ(GetMuscleClipValueName(c.slot), c.name);

    memory::ChainedAllocator allocator(8192);
    // Root translation x, root rotation w only, one muscle, one finger.
    ClipMuscleConstant* clip = build::MakeSlotClip({ 7, 13, 42 + 5, 94 + 3 }, { { 2, -3, 0.5f, 0.25f } }, 1, allocator);
    ASSERT_TRUE(ValidateClipMuscleConstant(*clip));
    EXPECT_FALSE(ClipHasMotionCurves(*clip));
    EXPECT_EQ(GetClipCurveCount(*clip), 4u);
    std::vector<float> values = { 2, -3, 0.5f, 0.25f };
    HumanPose pose;
    pose.m_GoalArray[1].m_WeightT = 0.5f;
    ClipValuesToHumanPose(*clip, values.data(), pose);
    EXPECT_EQ(pose.m_RootX.t, float4(2, 0, 0, 0));
    ExpectNear4(pose.m_RootX.q, float4(0, 0, 0, -1), 1e-6);
    EXPECT_EQ(pose.m_DoFArray[5], 0.5f);
    EXPECT_EQ(pose.m_DoFArray[6], 0.0f);
    EXPECT_EQ(pose.m_LeftHandPose.m_DoFArray[3], 0.25f);
    EXPECT_EQ(pose.m_GoalArray[1].m_WeightT, 0.5f);
    ClipMemory* memory = CreateClipMemory(*clip->m_Clip, 4, allocator);
    xform root;
    GetClipRootX(root, *clip, *memory, 0);
    EXPECT_EQ(root.t.x, 2.0f);

    // A curve index beyond the clip's curves is refused.
    clip->m_IndexArray[50] = 4;
    EXPECT_FALSE(ValidateClipMuscleConstant(*clip));
}

TEST(MotionOutputTest, BlendsCopiesAndLayers)
{
    const float4 q = Normalize4(float4(0.1f, 0.4f, 0.2f, 0.8f));
    MotionOutput a, b, out;
    a.m_DX.q = q;
    b.m_DX.q = -q;
    a.m_DX.t = float4(1, 0, 0, 0);
    b.m_DX.t = float4(3, 0, 0, 0);
    a.m_GravityWeight = 1;
    b.m_GravityWeight = 0.5f;
    a.m_TargetX.t = float4(5, 0, 0, 0);
    const MotionOutput* sources[] = { &a, &b };
    HumanPoseMask full, noRoot;
    SetFullHumanPoseMask(full);
    SetFullHumanPoseMask(noRoot);
    noRoot.Set(kMaskRootBit, false);

    const float halves[] = { 0.5f, 0.5f };
    BlendMotionOutputs(out, sources, halves, 2, true, false, full);
    ExpectNear4(out.m_DX.q, q, 1e-6);  // q and -q give q
    EXPECT_FLOAT_EQ(out.m_DX.t.x, 2);

    // Weights summing to 0.6: 0.4 of identity completes the rotation; the
    // gravity weight is the weighted mean.
    const float weights[] = { 0.3f, 0.3f };
    BlendMotionOutputs(out, sources, weights, 2, true, false, full);
    ExpectNear4(out.m_DX.q, Normalize4(q * 0.6f + float4(0, 0, 0, 0.4f)), 1e-6);  // -q turned to q, 0.4 of identity
    EXPECT_FLOAT_EQ(out.m_DX.t.x, 1.2f);
    EXPECT_FLOAT_EQ(out.m_GravityWeight, 0.75f);

    // Neither generic nor human: nothing is taken; a blend only clears.
    MotionOutput kept;
    kept.m_DX.t = float4(7, 0, 0, 0);
    CopyMotionOutput(kept, a, false, false, full);
    EXPECT_EQ(kept.m_DX.t.x, 7.0f);
    BlendMotionOutputs(kept, sources, halves, 2, false, false, full);
    EXPECT_EQ(kept.m_DX.t, float4(0, 0, 0, 0));
    EXPECT_EQ(kept.m_DX.q, float4(0, 0, 0, 0));
    // Human without the root bit: no delta, no target.
    MotionOutput human;
    CopyMotionOutput(human, a, false, true, noRoot);
    EXPECT_EQ(human.m_DX.t.x, 0.0f);
    EXPECT_EQ(human.m_TargetX.t.x, 0.0f);
    CopyMotionOutput(human, a, false, true, full);
    EXPECT_EQ(human.m_TargetX.t.x, 5.0f);

    // Layers: weight 1 or more is an exact copy; below, a blend; additive
    // composes the weighted source.
    MotionOutput layer;
    BlendMotionOutputLayer(layer, a, 1.5f, true, false, full);
    EXPECT_EQ(layer.m_DX.q, q);
    ResetMotionOutput(layer);
    BlendMotionOutputLayer(layer, b, 0.5f, true, false, full);
    EXPECT_FLOAT_EQ(layer.m_DX.t.x, 1.5f);
    EXPECT_FLOAT_EQ(layer.m_GravityWeight, 0.25f);
    ResetMotionOutput(layer);
    AddMotionOutputLayer(layer, a, 0.5f, true, false, full);
    EXPECT_FLOAT_EQ(layer.m_DX.t.x, 0.5f);
    ExpectNear4(layer.m_DX.q, QuatWeight(q, 0.5f), 1e-6);
}

// A generic clip moving 1 unit along z per second over 2 seconds and
// turning about y, sampled at 10 frames per second.
ClipMuscleConstant* WalkClip(memory::ChainedAllocator& allocator, bool loop)
{
    std::vector<std::vector<float>> frames;
    for (int f = 0; f <= 20; ++f)
    {
        const float t = f / 10.0f;
        const float4 q = QuatAxisAngle(float4(0, 1, 0, 0), 0.1f * t);
        frames.push_back({ 0, 0, t, q.x, q.y, q.z, q.w });
    }
    ClipMuscleConstant* clip = build::MakeSlotClip({ 0, 1, 2, 3, 4, 5, 6 }, frames, 10, allocator);
    clip->m_LoopTime = loop;
    clip->m_KeepOriginalPositionY = false;
    clip->m_MotionStartX = MakeXform(float4(0, 0, 0, 0), QuatIdentity(), float4(1, 1, 1, 1));
    clip->m_MotionStopX = MakeXform(float4(0, 0, 2, 0), QuatAxisAngle(float4(0, 1, 0, 0), 0.2f), float4(1, 1, 1, 1));
    return clip;
}

TEST(RootMotionTest, GenericClipsMoveTheirRoot)
{
    memory::ChainedAllocator allocator(1 << 15);
    ClipMuscleConstant* clip = WalkClip(allocator, false);
    ClipMemory* memory = CreateClipMemory(*clip->m_Clip, 7, allocator);
    MotionOutput out;
    ClipMotionInput input;
    input.m_PreviousTime = 0.25f;
    input.m_Time = 0.5f;
    EvaluateGenericRootMotion(*clip, input, out, *memory);
    EXPECT_NEAR(out.m_MotionX.t.z, 1, 1e-5);
    EXPECT_NEAR(out.m_DX.t.z, 0.5f, 1e-3);  // in the previous motion's frame, turned by 0.05
    ExpectNear4(out.m_DX.q, QuatAxisAngle(float4(0, 1, 0, 0), 0.05f), 1e-5);
    // The same time twice: no delta.
    input.m_PreviousTime = input.m_Time;
    EvaluateGenericRootMotion(*clip, input, out, *memory);
    EXPECT_EQ(out.m_DX.t, float4(0, 0, 0, 0));
    EXPECT_EQ(out.m_DX.q, float4(0, 0, 0, 1));

    // An orientation offset of 90 degrees turns every projected rotation
    // and leaves the positions and the delta's rotation alone.
    clip->m_OrientationOffsetY = 90;
    input.m_PreviousTime = 0.25f;
    EvaluateGenericRootMotion(*clip, input, out, *memory);
    ExpectSameRotation(out.m_MotionX.q, QuatMul(QuatAxisAngle(float4(0, 1, 0, 0), 0.1f), QuatAxisAngle(float4(0, 1, 0, 0), kPi / 2)), 1e-5);
    EXPECT_NEAR(out.m_MotionX.t.z, 1, 1e-5);
    ExpectNear4(out.m_DX.q, QuatAxisAngle(float4(0, 1, 0, 0), 0.05f), 1e-5);
    clip->m_OrientationOffsetY = 0;

    // Loop blend orientation: one rotation everywhere, none in the delta.
    clip->m_LoopBlendOrientation = true;
    EvaluateGenericRootMotion(*clip, input, out, *memory);
    EXPECT_EQ(out.m_MotionX.q, out.m_MotionStartX.q);
    EXPECT_EQ(out.m_MotionStopX.q, out.m_MotionStartX.q);
    EXPECT_EQ(out.m_DX.q, float4(0, 0, 0, 1));

    // Without a motion curve the delta stays identity.
    ClipMuscleConstant* still = build::MakeSlotClip({ 7 }, { { 1 }, { 2 } }, 1, allocator);
    ClipMemory* stillMemory = CreateClipMemory(*still->m_Clip, 1, allocator);
    out.m_DX.t = float4(9, 9, 9, 0);
    EvaluateGenericRootMotion(*still, input, out, *stillMemory);
    EXPECT_EQ(out.m_DX.t, float4(0, 0, 0, 0));
}

TEST(RootMotionTest, ALoopingClipCarriesTheDeltaOverItsEnd)
{
    memory::ChainedAllocator allocator(1 << 15);
    ClipMuscleConstant* clip = WalkClip(allocator, true);
    ClipMemory* memory = CreateClipMemory(*clip->m_Clip, 7, allocator);
    MotionOutput out;
    ClipMotionInput input;
    input.m_PreviousTime = 0.95f;
    input.m_Time = 1.05f;
    EvaluateGenericRootMotion(*clip, input, out, *memory);
    // From 0.95 to the stop (0.1 of 2 units) and from the start to 0.05.
    EXPECT_NEAR(out.m_DX.t.z, 0.2f, 5e-3);
    ExpectSameRotation(out.m_DX.q, QuatAxisAngle(float4(0, 1, 0, 0), 0.02f), 1e-5);
    // Played backwards the same stretch runs the other way.
    input.m_Reverse = true;
    input.m_PreviousTime = 0.95f;
    input.m_Time = 1.05f;
    EvaluateGenericRootMotion(*clip, input, out, *memory);
    EXPECT_NEAR(out.m_DX.t.z, -0.2f, 5e-3);  // along the turning path, not 1.8 back
}

TEST(HumanClipTest, BodyPoseFollowsTheMotion)
{
    memory::ChainedAllocator allocator(1 << 15);
    // Motion along z; the root one unit high, half a unit ahead of the
    // motion; the left foot goal below the root; one muscle.
    std::vector<std::vector<float>> frames;
    for (int f = 0; f <= 10; ++f)
    {
        const float t = f / 10.0f;
        frames.push_back({ 0, 0, t, 0, 0, 0, 1, 0, 1, t + 0.5f, 0, 0, 0, 1, -0.1f, -0.9f, 0, 0.2f * t });
    }
    ClipMuscleConstant* clip = build::MakeSlotClip({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 42 + 18 }, frames, 10, allocator);
    ClipMemory* memory = CreateClipMemory(*clip->m_Clip, 18, allocator);
    ClipOutput* values = CreateClipOutput(18, allocator);
    ClipMotionInput input;
    input.m_PreviousTime = 0.25f;
    input.m_Time = 0.5f;
    EvaluateClip(*clip->m_Clip, ClipInput { 0.5f }, *memory, *values);
    MotionOutput out;
    HumanPose pose;
    ComputePreviousRootAndFeet(*clip, input, out, *memory);
    EXPECT_NEAR(out.m_PrevRootX.t.z, 0.75f, 1e-5);
    EvaluateHumanClipMotion(*clip, input, values->m_Values, out, pose, *memory);
    ExpectNear4(pose.m_RootX.t, float4(0, 1, 0.5f, 0), 1e-5);
    ExpectNear4(pose.m_GoalArray[0].m_X.t, float4(-0.1f, 0.1f, 0.5f, 0), 1e-5);
    EXPECT_NEAR(out.m_MotionX.t.z, 0.5f, 1e-5);
    EXPECT_NEAR(out.m_DX.t.z, 0.25f, 1e-5);
    EXPECT_NEAR(pose.m_DoFArray[18], 0.1f, 1e-6);
    ExpectNear4(out.m_PrevLeftFootX.t, float4(-0.1f, 0.1f, 0.5f, 0), 1e-5);

    // Mirrored by the state and by the clip at once: nothing is mirrored.
    HumanPose twice;
    input.m_Mirror = true;
    clip->m_Mirror = true;
    ComputePreviousRootAndFeet(*clip, input, out, *memory);
    EvaluateHumanClipMotion(*clip, input, values->m_Values, out, twice, *memory);
    ExpectNear4(twice.m_GoalArray[0].m_X.t, pose.m_GoalArray[0].m_X.t, 1e-6);
    // Mirrored once: the left leg's muscle shows on the right, x flips.
    clip->m_Mirror = false;
    HumanPose once;
    ComputePreviousRootAndFeet(*clip, input, out, *memory);
    EvaluateHumanClipMotion(*clip, input, values->m_Values, out, once, *memory);
    EXPECT_NEAR(once.m_DoFArray[26], 0.1f, 1e-6);
    ExpectNear4(once.m_GoalArray[1].m_X.t, float4(0.1f, 0.1f, 0.5f, 0), 1e-5);
    input.m_Mirror = false;

    // A target: the left foot (index 2) at time 1, seen from the current
    // motion.
    input.m_TargetIndex = 2;
    input.m_TargetTime = 1.0f - 1e-6f;
    ComputePreviousRootAndFeet(*clip, input, out, *memory);
    EvaluateHumanClipMotion(*clip, input, values->m_Values, out, pose, *memory);
    ExpectNear4(out.m_TargetX.t, float4(-0.1f, 0.1f, 1.0f, 0), 1e-4);

    // Loop blending adds the weighted delta pose: half of it at u 0.5.
    clip->m_LoopTime = clip->m_LoopBlend = true;
    clip->m_DeltaPose.m_DoFArray[3] = 0.4f;
    input.m_TargetTime = 1;
    EvaluateHumanClipMotion(*clip, input, values->m_Values, out, pose, *memory);
    EXPECT_NEAR(pose.m_DoFArray[3], 0.2f, 1e-6);
}
}
