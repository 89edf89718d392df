// Keyframed curves: key editing, wrap modes, stepped keys, caches, and the
// vector and rotation curves' clamped evaluation.
#include "Runtime/Core/Animation/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// Evaluates small keyframed curves at times whose answers can be worked out by hand. Several tests
// start from a two-key ramp and compare it with the smoothstep formula, so a wrap mode is checked
// by the time it maps to. Evaluate fills and reuses a cache, so its results are set beside
// EvaluateWithoutCache or repeated after edits to expose a stale one. The infinity constant marks
// stepped slopes and the bounds of an empty range.
const float kInf = std::numeric_limits<float>::infinity();

// pre and post take the scripting wrap values, of which 2 repeats, 4 ping-pongs and 8 clamps.
AnimationCurve Ramp(int pre, int post)
{
    AnimationCurve curve;
    curve.AddKey(Keyframe(0.0f, 0.0f));
    curve.AddKey(Keyframe(1.0f, 1.0f));
    curve.SetPreInfinity(pre);
    curve.SetPostInfinity(post);
    return curve;
}

// The ramp with zero slopes is a smoothstep between its keys.
float Smooth(float s)
{
    // At s = 0.25 this gives 0.1875 - 0.03125 = 0.15625, well away from the 0.25 of a straight
    // line, so a linear result would fail.
    return 3.0f * s * s - 2.0f * s * s * s;
}
}

TEST(AnimationCurve, EmptyAndOneKeyCurves)
{
    AnimationCurve empty;
    EXPECT_EQ(0.0f, empty.Evaluate(3.0f));
    EXPECT_EQ(kInf, empty.GetRange().first);
    EXPECT_EQ(-kInf, empty.GetRange().second);
    EXPECT_EQ(-1, empty.FindIndex(0.0f));
    AnimationCurve one;
    one.AddKey(Keyframe(2.0f, 7.0f));
    for (float t : {-100.0f, 2.0f, 5.0f})
        EXPECT_EQ(7.0f, one.Evaluate(t));
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndRefusesDuplicateTimes)
{
    AnimationCurve curve = Ramp(8, 8);
    EXPECT_EQ(1, curve.AddKey(Keyframe(0.5f, 3.0f)));
    EXPECT_EQ(-1, curve.AddKey(Keyframe(0.5f, 9.0f)));
    ASSERT_EQ(3, curve.GetKeyCount());
    EXPECT_EQ(3.0f, curve.GetKey(1).value);
    EXPECT_EQ(3.0f, curve.Evaluate(0.5f));
    // The end index is exclusive, so only the middle key goes. The Evaluate above may have cached
    // the value 3 at this same time, and the removal must drop it for 0.5 to come back.
    curve.RemoveKeys(1, 2);
    EXPECT_EQ(2, curve.GetKeyCount());
    EXPECT_FLOAT_EQ(0.5f, curve.Evaluate(0.5f));
}

TEST(AnimationCurve, WrapModes)
{
    struct Case
    {
        const char* what;
        int pre, post;
        float t;
        float equivalent;  // the time inside the keys that t maps to
    };
    const Case cases[] = {
        {"inside", 8, 8, 0.5f, 0.5f},
        {"clamp before", 8, 8, -5.0f, 0.0f},
        {"clamp after", 8, 8, 7.0f, 1.0f},
        {"repeat after", 8, 2, 1.25f, 0.25f},
        {"repeat before", 2, 8, -0.75f, 0.25f},
        {"repeat far after", 8, 2, 6.5f, 0.5f},
        {"ping-pong after", 8, 4, 1.25f, 0.75f},
        {"ping-pong two ranges on", 8, 4, 2.0f, 0.0f},
        {"ping-pong before", 4, 8, -0.25f, 0.25f},
    };
    for (const Case& c : cases)
    {
        AnimationCurve curve = Ramp(c.pre, c.post);
        const float expected = Smooth(c.equivalent);
        // Twice: the second answer comes from the cache the first filled.
        EXPECT_NEAR(expected, curve.Evaluate(c.t), 1e-5f) << c.what;
        EXPECT_NEAR(expected, curve.Evaluate(c.t), 1e-5f) << c.what;
        EXPECT_NEAR(expected, curve.EvaluateWithoutCache(c.t), 1e-5f) << c.what;
    }
    // Repeat wraps the last key's own time to the start.
    AnimationCurve repeat = Ramp(8, 2);
    EXPECT_EQ(0.0f, repeat.Evaluate(1.0f));
}

TEST(AnimationCurve, RepeatCacheFollowsTheRepetition)
{
    AnimationCurve curve = Ramp(8, 2);
    // Steps of 1/16 are exact in binary, so t lands on each whole number and crosses from one
    // repetition to the next on a curve whose cache is still filled.
    for (float t = 0.0f; t < 5.0f; t += 0.0625f)
        EXPECT_NEAR(Smooth(t - std::floor(t)), curve.Evaluate(t), 1e-4f) << t;
}

TEST(AnimationCurve, KeysSharingOneTimeHoldInsteadOfDividingByZero)
{
    AnimationCurve curve;
    // SetKeys accepts the equal times that AddKey refuses. The range then has zero length, and
    // wrapping by that length would yield NaN.
    curve.SetKeys({Keyframe(1.0f, 4.0f), Keyframe(1.0f, 6.0f)});
    for (int mode : {2, 4})
    {
        curve.SetPreInfinity(mode);
        curve.SetPostInfinity(mode);
        for (float t : {-3.0f, 1.0f, 9.5f})
        {
            EXPECT_FALSE(std::isnan(curve.Evaluate(t))) << mode << " " << t;
            EXPECT_FALSE(std::isnan(curve.EvaluateWithoutCache(t))) << mode << " " << t;
            EXPECT_EQ(1.0f, curve.WrapTime(t)) << mode << " " << t;
        }
    }
}

TEST(AnimationCurve, SteppedKeyHoldsUntilTheNextKey)
{
    AnimationCurve curve;
    curve.AddKey(Keyframe(0.0f, 2.0f, 0.0f, kInf));
    curve.AddKey(Keyframe(1.0f, 5.0f));
    curve.AddKey(Keyframe(2.0f, 5.0f));
    EXPECT_EQ(2.0f, curve.Evaluate(0.0f));
    EXPECT_EQ(2.0f, curve.Evaluate(0.999f));
    EXPECT_EQ(5.0f, curve.Evaluate(1.0f));
    EXPECT_EQ(2.0f, curve.EvaluateWithoutCache(0.5f));
    float derivative = 1.0f;
    HandleSteppedTangent(curve.GetKey(0), curve.GetKey(1), derivative);
    EXPECT_EQ(kInf, derivative);
}

TEST(AnimationCurve, ScriptingWrapValues)
{
    AnimationCurve curve;
    // Each row holds the value set, the internal mode and the value read back. 0 and 1 don't
    // survive the round trip: both clamp and read back as 8.
    const int rows[][3] = {{2, kInternalWrapModeRepeat, 2}, {4, kInternalWrapModePingPong, 4},
        {1, kInternalWrapModeClamp, 8}, {0, kInternalWrapModeClamp, 8}, {8, kInternalWrapModeClamp, 8}};
    for (const auto& row : rows)
    {
        curve.SetPostInfinity(row[0]);
        EXPECT_EQ(row[1], curve.GetPostInfinityInternal());
        EXPECT_EQ(row[2], curve.GetPostInfinity());
    }
}

TEST(AnimationCurve, ScaleTimeAndEditsInvalidateTheCache)
{
    AnimationCurve curve;
    curve.AddKey(Keyframe(0.0f, 0.0f, 0.0f, 2.0f));
    curve.AddKey(Keyframe(1.0f, 1.0f, 4.0f, 0.0f));
    const float before = curve.Evaluate(0.5f);
    // Doubling the times halves the slopes, which keeps the shape: 0.25 + 0.5 - 0.5 = 0.25 at the
    // middle, before at 0.5 and after at 1.0.
    curve.ScaleTime(2.0f);
    EXPECT_EQ(2.0f, curve.GetKey(1).time);
    EXPECT_EQ(1.0f, curve.GetKey(0).outSlope);
    EXPECT_EQ(2.0f, curve.GetKey(1).inSlope);
    EXPECT_NEAR(before, curve.Evaluate(1.0f), 1e-5f);
    EXPECT_NEAR(curve.EvaluateWithoutCache(0.7f), curve.Evaluate(0.7f), 1e-5f);
}

TEST(AnimationCurve, FindIndexWithAndWithoutHint)
{
    AnimationCurve curve;
    for (int i = 0; i < 10; ++i)
        curve.AddKey(Keyframe(float(i), 0.0f));
    // Times on the first or last key give -1; strictly between them, the result is the key before
    // t, such as 4 for 4.5.
    EXPECT_EQ(-1, curve.FindIndex(0.0f));
    EXPECT_EQ(-1, curve.FindIndex(9.0f));
    for (float t : {0.5f, 3.25f, 4.5f, 8.9f})
    {
        const int plain = curve.FindIndex(t);
        EXPECT_EQ(int(std::ceil(t)) - 1, plain) << t;
        // The hints fall before, on and after the right key, and include -1, which is no key's
        // index; a hint must not change the answer.
        for (int hint : {-1, 0, 2, 4, 6, 9})
            EXPECT_EQ(plain, curve.FindIndex(hint, t)) << t << " hint " << hint;
    }
}

TEST(AnimationCurve, VectorAndRotationCurvesClamp)
{
    Vector3Curve position;
    position.AddKey(KeyframeTpl<Vector3f>(0.0f, Vector3f(0, 0, 0)));
    position.AddKey(KeyframeTpl<Vector3f>(1.0f, Vector3f(2, 4, 6),
        Vector3f(0, kInf, 0), Vector3f(0, 0, 0)));
    position.SetPostInfinity(2);  // stored, but vector curves clamp
    const Vector3f mid = position.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(1.0f, mid.x);
    EXPECT_EQ(0.0f, mid.y);  // stepped in y only
    EXPECT_FLOAT_EQ(3.0f, mid.z);
    // Repeating would map 3.0 back to the start and give 0; clamping gives the last key's 6.
    EXPECT_FLOAT_EQ(6.0f, position.Evaluate(3.0f).z);

    QuaternionCurve rotation;
    rotation.AddKey(KeyframeTpl<Quaternionf>(0.0f, Quaternionf(0, 0, 0, 1)));
    rotation.AddKey(KeyframeTpl<Quaternionf>(1.0f, Quaternionf(0, 1, 0, 0),
        Quaternionf(0, 0, kInf, 0), Quaternionf(0, 0, 0, 0)));
    // One stepped component holds the whole rotation.
    EXPECT_EQ(Quaternionf(0, 0, 0, 1), rotation.Evaluate(0.5f));
    EXPECT_EQ(Quaternionf(0, 0, 0, 1), rotation.Evaluate(-1.0f));
    EXPECT_EQ(Quaternionf(0, 1, 0, 0), rotation.Evaluate(5.0f));
}
