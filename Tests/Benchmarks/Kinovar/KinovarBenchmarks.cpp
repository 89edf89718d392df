// Clip sampling and a humanoid frame. 300 curves of Hermite keys sampled
// forward at 60 frames a second as a streamed clip, as dense frames and
// through the engine's keyframe curves; one humanoid clip evaluated, applied
// to the skeleton and corrected by the IK pass, per character.
#include "Runtime/Core/Animation/AnimationCurve.h"
#include "Runtime/Kinovar/Clip.h"
#include "Runtime/Kinovar/ClipMotion.h"
#include "Runtime/Kinovar/Human.h"
#include "Runtime/Kinovar/KinovarBuilders.h"
#include "Runtime/Kinovar/Limb.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
using namespace kinovar;

constexpr std::uint32_t kCurves = 300;
// The 30 intervals of 0.1 s must add up to kLength, and DenseClipForward's sample rate of 10 must
// match the same spacing.
constexpr int kKeys = 31;  // one key every 0.1 s over 3 s
constexpr float kLength = 3.0f;
constexpr float kStep = 1.0f / 60.0f;

// Shared by the Hermite keys and the dense samples, so all three curve benchmarks hold the same
// values at the key times.
float Value(std::uint32_t curve, int key)
{
    return std::sin(0.37f * float(curve) + 0.9f * float(key));
}

std::vector<std::vector<build::HermiteKey>> HermiteCurves()
{
    std::vector<std::vector<build::HermiteKey>> curves(kCurves);
    for (std::uint32_t c = 0; c < kCurves; ++c)
        for (int k = 0; k < kKeys; ++k)
        {
            // One slope serves as both the in and out slope, so the curve has no kink at a key.
            const float slope = 0.5f * std::cos(0.37f * float(c) + 0.9f * float(k));
            curves[c].push_back({ 0.1f * float(k), Value(c, k), slope, slope });
        }
    return curves;
}

// Samples every curve of clip forward at 60 Hz over the clip's length.
void SampleForward(benchmark::State& state, const Clip& clip, memory::Allocator& allocator)
{
    // Made once and reused for the whole run, so whatever EvaluateClip keeps in it carries from
    // one frame to the next, also across the jump back to time 0. The clip passed in must have
    // kCurves curves, since the memory, the output and the item count are all sized by it.
    ClipMemory* memory = CreateClipMemory(clip, kCurves, allocator);
    ClipOutput* output = CreateClipOutput(kCurves, allocator);
    float time = 0;
    for (auto _ : state)
    {
        EvaluateClip(clip, ClipInput { time }, *memory, *output);
        // Marks a result as used, so the compiler cannot discard the evaluation.
        benchmark::DoNotOptimize(output->m_Values[kCurves - 1]);
        time += kStep;
        if (time > kLength)
            time = 0;
    }
    // One item is one curve sampled once, so the reported rate compares directly with
    // KeyframeCurvesForward.
    state.SetItemsProcessed(state.iterations() * kCurves);
}

void StreamedClipForward(benchmark::State& state)
{
    // Declared first, so it outlives the clip, memory and output that are allocated from it.
    memory::ChainedAllocator allocator(1 << 20);
    Clip* clip = build::MakeClip(build::StreamFromHermite(HermiteCurves()), kCurves, {}, {}, allocator);
    SampleForward(state, *clip, allocator);
}
BENCHMARK(StreamedClipForward);

void DenseClipForward(benchmark::State& state)
{
    memory::ChainedAllocator allocator(1 << 20);
    build::DenseSamples dense;
    dense.frameCount = kKeys;
    dense.curveCount = kCurves;
    dense.sampleRate = 10;
    // Samples are stored frame by frame, with all curves of one frame together: curve 5 of frame 2
    // is at 2 * 300 + 5 = 605.
    for (int k = 0; k < kKeys; ++k)
        for (std::uint32_t c = 0; c < kCurves; ++c)
            dense.samples.push_back(Value(c, k));
    // Here the streamed part is empty with a curve count of 0, so all 300 curves come from the
    // dense part.
    Clip* clip = build::MakeClip({}, 0, dense, {}, allocator);
    SampleForward(state, *clip, allocator);
}
BENCHMARK(DenseClipForward);

// The same keys through the engine's keyframe curves, one curve at a time.
void KeyframeCurvesForward(benchmark::State& state)
{
    std::vector<AnimationCurveTpl<float>> curves(kCurves);
    const auto hermite = HermiteCurves();
    // Keys are added in ascending time, as HermiteCurves() built them.
    for (std::uint32_t c = 0; c < kCurves; ++c)
        for (const build::HermiteKey& key : hermite[c])
            curves[c].AddKey(Keyframe(key.time, key.value, key.inSlope, key.outSlope));
    std::vector<float> values(kCurves);
    float time = 0;
    for (auto _ : state)
    {
        for (std::uint32_t c = 0; c < kCurves; ++c)
            values[c] = curves[c].Evaluate(time);
        benchmark::DoNotOptimize(values[kCurves - 1]);
        time += kStep;
        if (time > kLength)
            time = 0;
    }
    state.SetItemsProcessed(state.iterations() * kCurves);
}
BENCHMARK(KeyframeCurvesForward);

// One humanoid character: its clip (root, motion and every muscle) sampled,
// turned into a pose, applied to its 24-bone skeleton and corrected by IK.
void HumanoidFrame(benchmark::State& state)
{
    memory::ChainedAllocator allocator(1 << 20);
    Human* human = build::TPoseHuman(allocator);
    std::vector<std::uint32_t> slots;
    // Leaves out the slots from kGoalSlot up to kMuscleSlot. The order of slots must match the
    // columns of each row below: 14 leading values, then 52 muscles.
    for (std::uint32_t s = 0; s < kMuscleSlot + 52; ++s)
        if (s < kGoalSlot || s >= kMuscleSlot)
            slots.push_back(s);
    std::vector<std::vector<float>> frames;
    // The bound is inclusive: 31 rows take t from 0 to exactly 1, the time after which the loop
    // below wraps.
    for (int f = 0; f <= 30; ++f)
    {
        const float t = float(f) / 30.0f;
        // Two groups of seven, each a position and an identity rotation (0, 0, 0, 1); the third
        // position value of each moves forward with t.
        std::vector<float> row = { 0, 0, t, 0, 0, 0, 1, 0, 1, t, 0, 0, 0, 1 };
        for (int m = 0; m < 52; ++m)
            row.push_back(0.3f * std::sin(1.7f * float(m) + 3.0f * t));
        frames.push_back(row);
    }
    const std::uint32_t count = static_cast<std::uint32_t>(slots.size());
    ClipMuscleConstant* clip = build::MakeSlotClip(slots, frames, 30, allocator);
    ClipMemory* memory = CreateClipMemory(*clip->m_Clip, count, allocator);
    ClipOutput* values = CreateClipOutput(count, allocator);
    SkeletonPose* local = CreateSkeletonPose(*human->m_Skeleton, allocator);
    SkeletonPose* global = CreateSkeletonPose(*human->m_Skeleton, allocator);
    SkeletonPose* work = CreateSkeletonPose(*human->m_Skeleton, allocator);
    ClipMotionInput input;
    float time = 0;
    for (auto _ : state)
    {
        // Saved before time advances. On the frame that wraps, the previous time is therefore
        // greater than the current one, which is 0.
        input.m_PreviousTime = time;
        time += kStep;
        if (time > 1)
            time = 0;
        input.m_Time = time;
        // The steps depend on each other in this order: the sampled values feed the motion and
        // pose, the pose is applied to give applied, local and global, and the IK pass then works
        // on those three.
        EvaluateClip(*clip->m_Clip, ClipInput { time }, *memory, *values);
        MotionOutput motion;
        HumanPose pose, applied;
        ComputePreviousRootAndFeet(*clip, input, motion, *memory);
        EvaluateHumanClipMotion(*clip, input, values->m_Values, motion, pose, *memory);
        ApplyHumanPose(*human, pose, nullptr, xform(), applied, *local, *global);
        // The clip has no goal curves, so a goal weight is set by hand. It has to come after
        // ApplyHumanPose, which is handed applied as an output, and before SolveHumanIK reads it.
        applied.m_GoalArray[2].m_WeightT = 1;
        SolveHumanIK(*human, applied, *local, *global, *work);
        benchmark::DoNotOptimize(local->m_X[1].t);
    }
}
BENCHMARK(HumanoidFrame);
}
