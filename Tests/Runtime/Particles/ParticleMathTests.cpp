// The per-particle random values, the numeric and colour settings, the
// emission arithmetic and the particle streams, on their own.
#include "Runtime/Particles/EmissionModule.h"
#include "Runtime/Particles/InitialModule.h"
#include "Runtime/Particles/MinMaxCurve.h"
#include "Runtime/Particles/MinMaxGradient.h"
#include "Runtime/Particles/ParticleRandom.h"
#include "Runtime/Particles/ParticleSystemParticles.h"
#include "Runtime/Particles/ParticleSystemState.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace
{
// Turns (time, value) pairs into an AnimationCurve. Each key passes zero for its last two values,
// so the tests choose only times and values. The pairs go in as written, in time order, since
// nothing here sorts them.
AnimationCurve Curve(const std::vector<std::pair<float, float>>& keys)
{
    std::vector<Keyframe> frames;
    for (const auto& k : keys)
        frames.emplace_back(k.first, k.second, 0.0f, 0.0f);
    AnimationCurve curve;
    curve.SetKeys(frames);
    return curve;
}
}

TEST(ParticleRandom, FirstWordsAndFloatsOfKnownSeeds)
{
    EXPECT_EQ(RandomWordFromSeed(0), 0x714AC516u);
    EXPECT_EQ(RandomWordFromSeed(1), 0xDBFFF5AAu);
    EXPECT_EQ(RandomWordFromSeed(5), 0x86D46DA7u);
    // The word's low 23 bits over 0x7FFFFF give the float: 0x714AC516 keeps 0x4AC516, which is
    // 4900118 / 8388607 = 0.58414.
    EXPECT_NEAR(RandomFromSeed(0), 0.58414f, 1e-5f);
    EXPECT_NEAR(RandomFromSeed(1), 0.99968f, 1e-5f);
    // Seed 1 gives a float just under 1, and its byte comes out as the top value.
    EXPECT_EQ(RandomColorByte(RandomWordFromSeed(1)), 255u);
    // The engine generator's first draw is the same word.
    Rand rand(5);
    EXPECT_EQ(rand.Get(), 0x86D46DA7u);
    // The masked word 0x7FFFFF is exactly 1.
    EXPECT_EQ(RandomWordToFloat(0xFF7FFFFFu), 1.0f);
}

TEST(ParticleRandom, ASeedOfZeroTakesTheNextProcessSeed)
{
    // The process seed is shared, so the expectations are relative to this reading and not to
    // fixed numbers. Reading it must not use a seed up: the first module gets exactly one more.
    const uint32_t before = PeekAutomaticParticleSeed();
    ParticleSystemReadOnlyState ro;
    ro.randomSeed = 0;
    InitialModule first, second;
    first.ResetSeed(ro);
    second.ResetSeed(ro);
    EXPECT_EQ(first.random.GetSeed(), before + 1);
    EXPECT_EQ(second.random.GetSeed(), before + 2);
    ro.randomSeed = 77;
    // A seed other than zero is taken as it stands, and it replaces the automatic seed drawn
    // above.
    first.ResetSeed(ro);
    EXPECT_EQ(first.random.GetSeed(), 77u);
}

TEST(ParticleRandom, FloatsBecomeIntegersSaturating)
{
    // Casting NaN or a value beyond int's range is undefined in C++, so the helper has to settle
    // those cases itself: NaN gives 0, and the others stop at the nearest limit.
    EXPECT_EQ(SaturatingFloatToInt(std::nanf("")), 0);
    EXPECT_EQ(SaturatingFloatToInt(1e20f), INT_MAX);
    EXPECT_EQ(SaturatingFloatToInt(-1e20f), INT_MIN);
    // In range, the fraction is dropped towards zero on both sides, so -2.7 gives -2 and not -3.
    EXPECT_EQ(SaturatingFloatToInt(2.7f), 2);
    EXPECT_EQ(SaturatingFloatToInt(-2.7f), -2);
    // The second argument is the ceiling. Negative input gives 0, where a wrapped unsigned value
    // would be a huge count.
    EXPECT_EQ(SaturatingFloatToCount(1e30f, 1000u), 1000u);
    EXPECT_EQ(SaturatingFloatToCount(-3.0f, 1000u), 0u);
}

TEST(MinMaxCurve, ModesAndPolynomialForms)
{
    MinMaxCurve curve;
    curve.minMaxState = MinMaxCurve::kRandomBetweenConstants;
    curve.minCurve = Curve({{0, 2}, {1, 2}});
    curve.maxCurve = Curve({{0, 4}, {1, 4}});
    curve.scalar = 0.5f;
    // The curves are flat at 2 and 4, so time does not matter: the random value 0.5 gives 3, and
    // the scalar 0.5 makes it 1.5.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.3f, 0.5f), 1.5f);

    MinMaxCurve defaults;
    defaults.scalar = 3.0f;
    EXPECT_EQ(defaults.FindMinMax(), std::make_pair(3.0f, 3.0f));

    OptimizedPolynomialCurve poly;
    EXPECT_TRUE(poly.BuildOptimizedCurve(Curve({{0, 0}, {0.5f, 1}, {1, 0}}), 1.0f));
    // The middle key's time becomes the point where the two polynomial pieces meet.
    EXPECT_EQ(poly.timeValue, 0.5f);
    EXPECT_FLOAT_EQ(poly.Evaluate(0.5f), 1.0f);
    // Two keys alone are no obstacle, as the ramp below shows; this curve stops at 0.9 instead of
    // reaching 1.
    EXPECT_FALSE(poly.BuildOptimizedCurve(Curve({{0, 0}, {0.9f, 1}}), 1.0f));

    // A curve through its optimised form gives the curve's values times the
    // scalar.
    MinMaxCurve ramp;
    ramp.minMaxState = MinMaxCurve::kCurve;
    ramp.maxCurve = Curve({{0, 1}, {1, 3}});
    ramp.scalar = 2.0f;
    // The flag chooses the path Evaluate takes, so it must hold what BuildCurves returned.
    ramp.isOptimized = ramp.BuildCurves();
    ASSERT_TRUE(ramp.isOptimized);
    // The copy has the same keys and scalar, so any difference between the two results comes from
    // the evaluation path.
    MinMaxCurve plain = ramp;
    plain.isOptimized = false;
    for (float x : {0.0f, 0.25f, 0.7f, 1.0f})
        EXPECT_NEAR(ramp.Evaluate(x, 1.0f), plain.Evaluate(x, 1.0f), 1e-5f) << x;

    // Nine keys at 0, 1/8, ... 1 cover the whole range. Halving the times below keeps the count
    // but ends the curve at 0.5, which is what makes it invalid.
    std::vector<std::pair<float, float>> nine;
    for (int i = 0; i < 9; ++i)
        nine.push_back({i / 8.0f, float(i)});
    MinMaxCurve generic;
    generic.minMaxState = MinMaxCurve::kCurve;
    generic.maxCurve = Curve(nine);
    EXPECT_TRUE(generic.IsValidForGenericCurves());
    for (auto& k : nine)
        k.first *= 0.5f;
    generic.maxCurve = Curve(nine);
    EXPECT_FALSE(generic.IsValidForGenericCurves());
}

TEST(MinMaxGradient, BlendsTintsAndSamplesInFixedPoint)
{
    const ColorRGBA32 black(0, 0, 0, 0), white(255, 255, 255, 255);
    const ColorRGBA32 mid = Lerp32(black, white, 128);
    // 255 × 128 / 256 is 127.5, and the fixed-point blend drops the half.
    EXPECT_EQ(int(mid.r), 127);
    EXPECT_EQ(int(mid.g), 127);
    EXPECT_EQ(int(mid.b), 127);
    EXPECT_EQ(int(mid.a), 127);
    const ColorRGBA32 grey = TintColor(white, ColorRGBA32(128, 128, 128, 128));
    // The tint adds one to a factor before the shift: (255 + 1) × 128 >> 8 = 128. Without it white
    // would not leave a colour unchanged, as the next checks require.
    EXPECT_EQ(int(grey.r), 128);
    const ColorRGBA32 some(10, 200, 33, 90);
    const ColorRGBA32 same = TintColor(some, white);
    EXPECT_EQ(int(same.g), 200);
    EXPECT_EQ(int(same.a), 90);

    // Mode 2 between black and white: a grey fixed by the random byte.
    MinMaxGradient random;
    random.minMaxState = MinMaxGradient::kRandomBetweenColors;
    random.minColor = ColorRGBA32(0, 0, 0, 255);
    random.maxColor = white;
    // 255 × 64 / 256 = 63.75, cut to 63. Times 0.1 and 0.9 must agree, because only the byte
    // selects the blend.
    EXPECT_EQ(int(random.Evaluate(0.1f, 64).r), 63);
    EXPECT_EQ(int(random.Evaluate(0.9f, 64).r), 63);

    // Keys all at one time give that key's colour.
    Gradient single;
    // Both keys sit at 0.5, so the span between them is zero and cannot be divided by. The samples
    // lie before and after it.
    const GradientColorKey keys[] = {{ColorRGBA(0, 1, 0, 1), 0.5f}, {ColorRGBA(0, 1, 0, 1), 0.5f}};
    const GradientAlphaKey alphas[] = {{1, 0.5f}, {1, 0.5f}};
    single.SetKeys(keys, 2, alphas, 2);
    GradientEvaluationTable table;
    single.BuildEvaluationTable(table);
    EXPECT_EQ(int(SampleGradientTable(table, 0.0f).g), 255);
    EXPECT_EQ(int(SampleGradientTable(table, 1.0f).g), 255);
    GradientEvaluationTable empty;
    EXPECT_EQ(int(SampleGradientTable(empty, 0.3f).r), 255);
}

TEST(EmissionModule, RatesCarryFractionsAndBurstsFireOncePerLoop)
{
    EmissionModule emission;
    emission.rate.SetScalar(10.0f);
    // The second element carries the fraction of a particle still owed from one step to the next.
    float timing[2] = {0, 0};
    std::vector<uint32_t> counts;
    for (int step = 0; step < 7; ++step)
    {
        uint32_t count = 0, rate = 0;
        emission.Emit(timing, count, rate, Vector3f(0, 0, 0), step * 0.016f, (step + 1) * 0.016f, 0.016f, 5.0f);
        counts.push_back(count);
    }
    // Each step owes 10 × 0.016 = 0.16. Six steps reach 0.96, the seventh 1.12: one particle
    // leaves and 0.12 stays.
    EXPECT_EQ(counts, (std::vector<uint32_t> {0, 0, 0, 0, 0, 0, 1}));
    EXPECT_NEAR(timing[1], 0.12f, 1e-4f);

    // A negative rate owes nothing and keeps the carry.
    MinMaxCurve negative;
    negative.SetScalar(-4.0f);
    float carry[2] = {0, 0.4f};
    uint32_t count = 0, rate = 0;
    EmissionModule::Emit(carry, count, rate, Vector3f(0, 0, 0), 0, negative, emission.burstTimes,
        emission.burstCounts, 0, 0.0f, 0.5f, 0.5f, 5.0f);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(carry[1], 0.4f);

    // Bursts at 0 and at the cycle's end: the first step, and each wrap.
    EmissionModule bursts;
    bursts.rate.SetScalar(0.0f);
    bursts.burstCount = 2;
    bursts.burstTimes[0] = 0.0f;
    bursts.burstCounts[0] = 10;
    bursts.burstTimes[1] = 2.0f;
    bursts.burstCounts[1] = 3;
    float t[2] = {0, 0};
    bursts.Emit(t, count, rate, Vector3f(0, 0, 0), 0.0f, 0.5f, 0.5f, 2.0f);
    EXPECT_EQ(count, 10u);
    // A burst at the end time does not fire when the step merely reaches 2.0. The count falls from
    // 10 to 0, so Emit overwrites it and does not add to it.
    bursts.Emit(t, count, rate, Vector3f(0, 0, 0), 1.5f, 2.0f, 0.5f, 2.0f);
    EXPECT_EQ(count, 0u);
    // The start lies after the end, so the step wraps: it covers 1.75 to 2 and 0 to 0.25, firing 3
    // + 10.
    bursts.Emit(t, count, rate, Vector3f(0, 0, 0), 1.75f, 0.25f, 0.5f, 2.0f);
    EXPECT_EQ(count, 13u);

    // Distance: 2 units in a step at 3 per unit; a still emitter, none.
    EmissionModule distance;
    distance.type = EmissionModule::kEmissionTypeDistance;
    distance.rate.SetScalar(3.0f);
    float d[2] = {0, 0};
    distance.Emit(d, count, rate, Vector3f(0, 0, 0), 0.0f, 0.5f, 0.5f, 5.0f);
    EXPECT_EQ(count, 0u);
    // Velocity 4 over 0.5 seconds is 2 units, times 3 is 6.
    distance.Emit(d, count, rate, Vector3f(4, 0, 0), 0.0f, 0.5f, 0.5f, 5.0f);
    EXPECT_EQ(count, 6u);
}

TEST(ParticleSystemParticles, OptionalStreamsRecordsAndCollisionBuffers)
{
    ParticleSystemParticles particles;
    particles.SetParticleCount(3);
    particles.SetUsesAxisOfRotation();
    ASSERT_EQ(particles.axisOfRotation.size(), 3u);
    // Switching the stream on after the particles exist must size it to them and fill it with the
    // up axis.
    EXPECT_EQ(particles.axisOfRotation[2].y, 1.0f);

    ParticleSystemParticles plain;
    ScriptParticle record {};
    record.axisOfRotation = Vector3f(5, 5, 5);
    record.animatedVelocity = Vector3f(1, 2, 3);
    record.emitAccumulator[0] = 0.7f;
    record.lifetime = record.startLifetime = 1.0f;
    plain.SetNumEmitAccumulators(1);
    plain.AddParticle(record);
    // The record carries an axis, a velocity and an accumulator. The axis stream was never
    // switched on, so it stays empty, and the other two values are zeroed on adding.
    EXPECT_EQ(plain.axisOfRotation.size(), 0u);
    EXPECT_EQ(plain.animatedVelocity[0].x, 0.0f);
    EXPECT_EQ(plain.emitAccumulator[0][0], 0.0f);

    // Switching collision events off empties only the buffer being written.
    ParticleSystemParticles events;
    events.SetUsesCollisionEvents(true);
    events.AddCollisionEvent(MakeCollisionEvent(Vector3f(), Vector3f(), Vector3f(), 1, 9));
    // New events go to the current buffer, and the count reads the other one. After this swap the
    // first event is the one readers see.
    events.SwapCollisionEventBuffers();
    events.AddCollisionEvent(MakeCollisionEvent(Vector3f(), Vector3f(), Vector3f(), 2, 4));
    events.AddCollisionEvent(MakeCollisionEvent(Vector3f(), Vector3f(), Vector3f(), 3, 2));
    events.SortCollisionEvents();
    EXPECT_EQ(events.collisionEvents[events.currentCollisionEventBuffer][0].bodyInstanceID, 2);
    EXPECT_EQ(events.GetSafeCollisionEventCount(), 1u);
    events.SetUsesCollisionEvents(false);
    EXPECT_EQ(events.GetSafeCollisionEventCount(), 1u);
    EXPECT_EQ(events.collisionEvents[events.currentCollisionEventBuffer].size(), 0u);
    // The buffer emptied above now becomes the one that is read, so the count drops to 0.
    events.SwapCollisionEventBuffers();
    EXPECT_EQ(events.GetSafeCollisionEventCount(), 0u);
}
