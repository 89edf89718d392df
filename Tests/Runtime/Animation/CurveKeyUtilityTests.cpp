// Key editing: smoothing, adding and moving keys, rotation continuity, keys
// on a segment, copying a range and merging a component, with the edge
// cases of each.
#include "Runtime/Animation/CurveKeyUtilities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace CurveKeyUtilityTests
{
using namespace CurveKeyUtilities;

AnimationCurve Curve(std::vector<Keyframe> keys)
{
    AnimationCurve curve;
    curve.SetKeys(keys);
    return curve;
}

// The slope is incoming x (1 + weight) / 2 + outgoing x (1 - weight) / 2. At the middle key of 0,
// 1, 1 spaced 0.5 s apart the incoming slope is 2 and the outgoing 0, so weights 0, 1 and -1 give
// 1, 2 and 0. An end key has one side only and takes that slope whole.
TEST(CurveKeyUtilityTest, SmoothingBlendsBothSidesByWeight)
{
    struct Case
    {
        const char* name;
        std::vector<Keyframe> keys;
        int index;
        float weight;
        float slope;
    };
    const Case cases[] = {
        { "first key: forward difference", { Keyframe(0, 0), Keyframe(0.5f, 1), Keyframe(1, 1) }, 0, 0, 2.0f },
        { "last key: backward difference", { Keyframe(0, 0), Keyframe(0.5f, 1), Keyframe(1, 2) }, 2, 0, 2.0f },
        { "weight 0 averages", { Keyframe(0, 0), Keyframe(0.5f, 1), Keyframe(1, 1) }, 1, 0, 1.0f },
        { "weight 1 takes the incoming side", { Keyframe(0, 0), Keyframe(0.5f, 1), Keyframe(1, 1) }, 1, 1, 2.0f },
        { "weight -1 takes the outgoing side", { Keyframe(0, 0), Keyframe(0.5f, 1), Keyframe(1, 1) }, 1, -1, 0.0f },
        // A side 0.000001 s long contributes 0: half the outgoing 2.
        { "tiny side is 0", { Keyframe(0, 0), Keyframe(0.000001f, 1), Keyframe(0.5f, 2) }, 1, 0, 1.0f },
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        AnimationCurve curve = Curve(row.keys);
        SmoothTangents(curve, row.index, row.weight);
        // In and out slopes get the same value, so the curve has no corner at the key. The
        // tolerance covers the tiny-side row, where the outgoing side is 0.499999 s long and half
        // its slope is just above 1.
        EXPECT_NEAR(curve.GetKey(row.index).inSlope, row.slope, 1e-5f);
        EXPECT_NEAR(curve.GetKey(row.index).outSlope, row.slope, 1e-5f);
    }
}

TEST(CurveKeyUtilityTest, AddingAndMovingKeys)
{
    AnimationCurve curve = Curve({ Keyframe(0, 0), Keyframe(1, 1) });
    // A time that already has a key is refused with -1, and the existing key keeps its value.
    EXPECT_EQ(AddSmoothKey(curve, 1.0f, 5.0f), -1);
    EXPECT_EQ(curve.GetKeyCount(), 2);
    EXPECT_EQ(curve.GetKey(1).value, 1.0f);
    EXPECT_EQ(AddSmoothKey(curve, 0.5f, 1.0f), 1);
    // Neighbours smoothed with weight 0: the new key averages 2 and 0.
    EXPECT_FLOAT_EQ(curve.GetKey(1).inSlope, 1.0f);
    // The neighbour before the new key was smoothed as well: as a first key it takes the forward
    // difference, (1 - 0) / 0.5 = 2.
    EXPECT_FLOAT_EQ(curve.GetKey(0).outSlope, 2.0f);

    struct Case
    {
        const char* name;
        float newTime;
        // Only the time can be refused. Value and slopes are taken over in each row, also where
        // the key stays at 0.5 because the wanted time lies on a neighbour or, as with 0.999995
        // and 1, just 0.000005 s from it.
        float landedTime;
    };
    const Case cases[] = {
        { "a free time is taken", 0.75f, 0.75f },
        { "beside a neighbour keeps the old time", 0.999995f, 0.5f },
        { "onto the first key keeps the old time", 0.0f, 0.5f },
        { "past the last key is taken", 2.0f, 2.0f },
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        AnimationCurve moved = Curve({ Keyframe(0, 0), Keyframe(0.5f, 1), Keyframe(1, 1) });
        // The key has to be looked up by the returned index, since a move can change its place: at
        // time 2 it passes the key at 1 and becomes the last.
        const int index = MoveKey(moved, 1, Keyframe(row.newTime, 3.0f, 0.25f, 0.5f));
        ASSERT_GE(index, 0);
        EXPECT_EQ(moved.GetKey(index).time, row.landedTime);
        EXPECT_EQ(moved.GetKey(index).value, 3.0f);
        EXPECT_EQ(moved.GetKey(index).outSlope, 0.5f);
    }
}

// A key is negated when it lies in the other hemisphere from the key it is compared with. In the
// first row q is compared with the last key, minus, and flips to w = -0.8; the second key then
// already agrees. In the second row minus flips to match the last q, and the others stay.
TEST(CurveKeyUtilityTest, RotationContinuityKeepsOneHemisphere)
{
    const Quaternionf q(0, 0.6f, 0, 0.8f), minus(0, -0.6f, 0, -0.8f);
    struct Case
    {
        std::vector<Quaternionf> values;
        std::vector<float> w;
    };
    // Each key follows the one before it, the first the last one: the
    // curve ends up in the last key's hemisphere.
    const Case cases[] = {
        { { q, minus }, { -0.8f, -0.8f } },
        // The first key is compared with the last one.
        { { minus, q, q }, { 0.8f, 0.8f, 0.8f } },
    };
    for (const Case& row : cases)
    {
        QuaternionCurve curve;
        std::vector<QuaternionCurve::KeyframeType> keys;
        for (size_t i = 0; i < row.values.size(); ++i)
            keys.emplace_back(float(i) * 0.5f, row.values[i]);
        curve.SetKeys(keys);
        EnsureQuaternionContinuity(curve);
        for (size_t i = 0; i < row.w.size(); ++i)
            EXPECT_EQ(curve.GetKey(int(i)).value.w, row.w[i]);
        // Once the signs agree the keys hold one value, so the slope is 0. A slope taken across
        // the sign change would be 1.6 / 0.5 = 3.2 in size.
        EXPECT_EQ(curve.GetKey(0).inSlope.w, 0.0f);
    }
}

TEST(CurveKeyUtilityTest, KeysOnSegmentsAndNearestKeys)
{
    const Keyframe a(0, 0, 0, 0), b(1, 1, 0, 0);
    // With flat slopes at both ends the segment is 3t^2 - 2t^3, which at t = 0.5 gives 0.5, with
    // the slope 6t - 6t^2 = 1.5. Times outside the segment are clamped to its ends.
    const Keyframe mid = KeyAtTime(a, b, 0.5f);
    EXPECT_FLOAT_EQ(mid.value, 0.5f);
    EXPECT_FLOAT_EQ(mid.inSlope, 1.5f);
    EXPECT_EQ(KeyAtTime(a, b, -1.0f).value, 0.0f);
    EXPECT_EQ(KeyAtTime(a, b, 3.0f).value, 1.0f);
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite out-slope marks a stepped segment: the left value holds until the next key, and
    // the new key stays stepped itself.
    const Keyframe stepped = KeyAtTime(Keyframe(0, 2, 0, inf), b, 0.5f);
    EXPECT_EQ(stepped.value, 2.0f);
    EXPECT_EQ(stepped.outSlope, inf);

    AnimationCurve curve = Curve({ Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 2) });
    const struct
    {
        float t;
        int index;
    } nearest[] = { { -1, 0 }, { 0.4f, 0 }, { 0.5f, 0 }, { 0.6f, 1 }, { 1.5f, 1 }, { 9, 2 } };
    for (const auto& row : nearest)
        EXPECT_EQ(FindNearestKey(curve, row.t), row.index) << row.t;
}

// Times in the copy are source times minus the requested start. From -1 the source's first key, at
// 0, lands at 0 - (-1) = 1. A range of only 0.0004 s is refused, and so is a source with a single
// key, which has no segment to cut.
TEST(CurveKeyUtilityTest, CopyingARangeClampsAndShifts)
{
    AnimationCurve source = Curve({ Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 0) });
    AnimationCurve out;
    EXPECT_FALSE(CopyRange(source, 0.5f, 0.5004f, out));
    ASSERT_TRUE(CopyRange(source, -1.0f, 10.0f, out));
    ASSERT_EQ(out.GetKeyCount(), 3);
    // Shifted by the requested start, not the clamped one.
    EXPECT_EQ(out.GetKey(0).time, 1.0f);
    EXPECT_EQ(out.GetKey(2).time, 3.0f);
    // Neither 0.5 nor 1.5 has a key in the source, so keys are made at both edges and the one at 1
    // lies between them: three keys at 0, 0.5 and 1. The output curve's earlier keys are replaced.
    ASSERT_TRUE(CopyRange(source, 0.5f, 1.5f, out));
    ASSERT_EQ(out.GetKeyCount(), 3);
    EXPECT_EQ(out.GetKey(0).time, 0.0f);
    EXPECT_EQ(out.GetKey(1).time, 0.5f);
    EXPECT_EQ(out.GetKey(1).value, 1.0f);
    EXPECT_EQ(out.GetKey(2).time, 1.0f);
    EXPECT_FALSE(CopyRange(Curve({ Keyframe(0, 0) }), 0.0f, 1.0f, out));
}

// The second argument is the component's index, x = 0 to z = 2. An empty vector curve takes its
// keys from the float curve, slopes included, with the other two components at 0.
TEST(CurveKeyUtilityTest, MergingAComponentCurve)
{
    AnimationCurve y = Curve({ Keyframe(0, 1, 0.5f, 0.5f), Keyframe(1, 2, 0.5f, 0.5f) });
    Vector3Curve empty;
    MergeComponentCurve(y, 1, empty);
    ASSERT_EQ(empty.GetKeyCount(), 2);
    EXPECT_EQ(empty.GetKey(1).value.x, 0.0f);
    EXPECT_EQ(empty.GetKey(1).value.y, 2.0f);
    EXPECT_EQ(empty.GetKey(1).value.z, 0.0f);
    EXPECT_EQ(empty.GetKey(1).inSlope.y, 0.5f);

    // Keys of the float curve are added to the vector curve; every key's
    // component then follows the float curve.
    Vector3Curve curve;
    curve.SetKeys({ KeyframeTpl<Vector3f>(0, Vector3f(1, 1, 1)), KeyframeTpl<Vector3f>(2, Vector3f(3, 3, 3)) });
    AnimationCurve x = Curve({ Keyframe(0, 5), Keyframe(1, 6) });
    MergeComponentCurve(x, 0, curve);
    ASSERT_EQ(curve.GetKeyCount(), 3);
    EXPECT_EQ(curve.GetKey(1).time, 1.0f);
    EXPECT_EQ(curve.GetKey(0).value.x, 5.0f);
    EXPECT_EQ(curve.GetKey(1).value.x, 6.0f);
    // The key added at time 1 must keep what the other components already had there: halfway
    // between 1 and 3, which is 2.
    EXPECT_FLOAT_EQ(curve.GetKey(1).value.y, 2.0f);
}
}
