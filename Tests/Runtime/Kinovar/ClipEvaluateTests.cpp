// Clip sampling: the streamed cursor forward, backward and at a frame's own
// time, a stream without its closing frame, dense frames with extrapolation
// before the start, the constant part, damaged clips refused by the
// validator, and a clip blob copied byte for byte.
#include "Runtime/Kinovar/Clip.h"
#include "Runtime/Kinovar/KinovarBuilders.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace ClipEvaluateTests
{
using namespace kinovar;

std::vector<build::StreamFrame> ExampleStream()
{
    return { { 0, { { 0, 0, 0, 1, 10 }, { 1, 1, 0, 0, 5 } } }, { 1, { { 0, 0, 0, 2, 20 } } }, { 2, { { 1, 0, 1, 0, 7 } } } };
}

// Three frames at rate 10 from time 1, so the samples 100, 110 and 130 belong to the times 1.0,
// 1.1 and 1.2.
build::DenseSamples ExampleDense()
{
    build::DenseSamples dense;
    dense.frameCount = 3;
    dense.curveCount = 1;
    dense.sampleRate = 10;
    dense.beginTime = 1;
    dense.samples = { 100, 110, 130 };
    return dense;
}

TEST(ClipEvaluateTest, StreamedCurvesFollowTheCursor)
{
    struct Step
    {
        float time, curve0, curve1;
    };
    // In sampling order: forward, exactly on a frame, past the last frame,
    // then back to the start.
    const Step steps[] = { { 0.5f, 10.5f, 5.125f }, { 1, 20, 6 }, { 1.5f, 21, 8.375f }, { 2.5f, 23, 7.25f }, { 0.5f, 10.5f, 5.125f }, { 0.5f, 10.5f, 5.125f } };
    // The same steps must give the same values whether or not the stream ends with its closing
    // frame.
    for (bool closed : { true, false })
    {
        memory::ChainedAllocator allocator(4096);
        Clip* clip = build::MakeClip(ExampleStream(), 2, {}, {}, allocator, closed);
        const char* fault = nullptr;
        ASSERT_TRUE(ValidateClip(*clip, &fault)) << fault;
        // One memory serves all steps, since it carries the cursor from one to the next. A new one
        // for each step would never take the way back from 2.5 to 0.5.
        ClipMemory* memory = CreateClipMemory(*clip, 2, allocator);
        ClipOutput* output = CreateClipOutput(2, allocator);
        for (const Step& step : steps)
        {
            ClipInput input { step.time };
            EvaluateClip(*clip, input, *memory, *output);
            EXPECT_FLOAT_EQ(output->m_Values[0], step.curve0) << step.time << (closed ? " closed" : " open");
            EXPECT_FLOAT_EQ(output->m_Values[1], step.curve1) << step.time << (closed ? " closed" : " open");
            // Reading a single curve with the same memory must agree with the full evaluation just
            // made.
            EXPECT_FLOAT_EQ(EvaluateClipCurve(*clip, input, *memory, 1), step.curve1);
            // The cursor never runs past the stream's words.
            EXPECT_LE(memory->m_Streamed.m_Position, clip->m_StreamedClip.dataSize * 4);
        }
        DestroyClipMemory(memory, allocator);
        DestroyClipOutput(output, allocator);
    }
}

TEST(ClipEvaluateTest, FourCurvesAtATimeAndTheRest)
{
    // Seven curves: one vector step of four and three single curves; each
    // curve k is k + t.
    memory::ChainedAllocator allocator(4096);
    build::StreamFrame frame { 0, {} };
    for (std::uint32_t k = 0; k < 7; ++k)
        frame.keys.push_back({ k, 0, 0, 1, float(k) });
    Clip* clip = build::MakeClip({ frame }, 7, {}, {}, allocator);
    ClipMemory* memory = CreateClipMemory(*clip, 7, allocator);
    ClipOutput* output = CreateClipOutput(7, allocator);
    EvaluateClip(*clip, ClipInput { 0.25f }, *memory, *output);
    for (std::uint32_t k = 0; k < 7; ++k)
        EXPECT_FLOAT_EQ(output->m_Values[k], k + 0.25f);
}

TEST(ClipEvaluateTest, DenseFramesInterpolateAndClamp)
{
    memory::ChainedAllocator allocator(4096);
    // The dense curve is output 0 and the constants 42 and 43 are outputs 1 and 2, hence the 3
    // below.
    Clip* clip = build::MakeClip({}, 0, ExampleDense(), { 42, 43 }, allocator);
    const char* fault = nullptr;
    ASSERT_TRUE(ValidateClip(*clip, &fault)) << fault;
    ClipMemory* memory = CreateClipMemory(*clip, 3, allocator);
    ClipOutput* output = CreateClipOutput(3, allocator);
    struct Case
    {
        float time, value;
    };
    // Time 1.15 is halfway from 110 to 130, so 120. Time 0.95 is half a frame before the start and
    // follows the first slope back: 100 - 0.5 * 10 = 95. A whole frame or more before the start
    // gives the first sample, and times after the end give the last.
    const Case cases[] = { { 1.15f, 120 }, { 1.2f, 130 }, { 9, 130 }, { 0.9f, 100 }, { -5, 100 }, { 0.95f, 95 } };
    for (const Case& c : cases)
    {
        EvaluateClip(*clip, ClipInput { c.time }, *memory, *output);
        EXPECT_NEAR(output->m_Values[0], c.value, 1e-3) << c.time;
        EXPECT_EQ(output->m_Values[1], 42.0f);
    }
    // Non-finite times saturate to a frame instead of indexing anywhere.
    EvaluateClip(*clip, ClipInput { NAN }, *memory, *output);
    EvaluateClip(*clip, ClipInput { INFINITY }, *memory, *output);
    // This is the result for infinity, the last frame. The NaN call only has to return; its value
    // is not checked.
    EXPECT_EQ(output->m_Values[0], 130.0f);

    // Index 1 is past the dense curve: the first constant.
    memory::ChainedAllocator second(4096);
    build::DenseSamples two;
    two.frameCount = 1, two.curveCount = 2, two.sampleRate = 1, two.samples = { 5, 6 };
    // Curves 0 and 1 are dense and 2 and 3 constant, so index 2 reads 42 and index 1 reads the
    // second sample, 6.
    Clip* mixed = build::MakeClip({}, 0, two, { 42, 43 }, second);
    ClipMemory* mixedMemory = CreateClipMemory(*mixed, 4, second);
    EXPECT_EQ(EvaluateClipCurve(*mixed, ClipInput { 0 }, *mixedMemory, 2), 42.0f);
    EXPECT_EQ(EvaluateClipCurve(*mixed, ClipInput { 0 }, *mixedMemory, 1), 6.0f);

    // An empty clip writes nothing.
    Clip* empty = build::MakeClip({}, 0, {}, {}, second);
    ClipMemory* emptyMemory = CreateClipMemory(*empty, 0, second);
    // A marker in the output used before: it must survive the evaluation of the empty clip.
    output->m_Values[0] = -1;
    EvaluateClip(*empty, ClipInput { 1 }, *emptyMemory, *output);
    EXPECT_EQ(output->m_Values[0], -1.0f);
}

TEST(ClipEvaluateTest, DamagedClipsAreRefused)
{
    struct Case
    {
        const char* name;
        void (*damage)(Clip&, std::uint32_t* words);
    };
    // The words of a frame are its time, its key count, then five per key. The first frame has two
    // keys, so w[0] is its time, w[1] its count, w[2] the first key's curve, and w[12] the second
    // frame's time. Setting that to 5 puts it after the third frame's 2, and a size of 13 ends the
    // data between the second frame's time and its count.
    const Case cases[] = {
        { "a key names a curve beyond the count", [](Clip&, std::uint32_t* w) { w[2] = 9; } },
        { "a frame's keys run past the data", [](Clip&, std::uint32_t* w) { w[1] = 1000; } },
        { "times go back", [](Clip&, std::uint32_t* w) { float t = 5; std::memcpy(&w[12], &t, 4); } },
        { "a NaN time", [](Clip&, std::uint32_t* w) { float t = NAN; std::memcpy(&w[0], &t, 4); } },
        { "cut in a frame header", [](Clip& c, std::uint32_t*) { c.m_StreamedClip.dataSize = 13; } },
        { "dense rows beyond the samples", [](Clip& c, std::uint32_t*) { c.m_DenseClip.m_FrameCount = 4; } },
        { "negative dense frame count", [](Clip& c, std::uint32_t*) { c.m_DenseClip.m_FrameCount = -1; } },
        { "constants without data", [](Clip& c, std::uint32_t*) { SetOffsetPtr<float>(c.m_ConstantClip.data, nullptr); } },
    };
    for (const Case& c : cases)
    {
        memory::ChainedAllocator allocator(4096);
        // All three parts are filled, so every row finds something to damage.
        Clip* clip = build::MakeClip(ExampleStream(), 2, ExampleDense(), { 1 }, allocator);
        const char* fault = nullptr;
        ASSERT_TRUE(ValidateClip(*clip, &fault));
        c.damage(*clip, clip->m_StreamedClip.data.Get());
        EXPECT_FALSE(ValidateClip(*clip, &fault)) << c.name;
    }
}

TEST(ClipEvaluateTest, ACopiedBlobEvaluatesIdentically)
{
    alignas(16) static std::uint8_t original[4096], copy[4096];
    memory::InPlaceAllocator place(original, sizeof(original));
    Clip* clip = build::MakeClip(ExampleStream(), 2, ExampleDense(), { 7 }, place);
    // The copy is read from the first byte of its buffer, which works only if the clip is the
    // first thing placed in the original.
    ASSERT_EQ(static_cast<void*>(clip), static_cast<void*>(original));
    std::memcpy(copy, original, place.GetUsed());
    std::memset(original, 0xee, sizeof(original));  // nothing may still point here
    const Clip& moved = *reinterpret_cast<const Clip*>(copy);
    // Memory and output live outside the blob, which is only read during evaluation.
    memory::ChainedAllocator allocator(4096);
    ClipMemory* memory = CreateClipMemory(moved, 4, allocator);
    ClipOutput* output = CreateClipOutput(4, allocator);
    EvaluateClip(moved, ClipInput { 1.5f }, *memory, *output);
    EXPECT_FLOAT_EQ(output->m_Values[0], 21);
    EXPECT_FLOAT_EQ(output->m_Values[1], 8.375f);
    // Time 1.5 is past the last dense frame at 1.2, so the curve holds its final sample.
    EXPECT_FLOAT_EQ(output->m_Values[2], 130);
    EXPECT_FLOAT_EQ(output->m_Values[3], 7);
}
}
