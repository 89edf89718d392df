// Immediate-mode geometry on both devices with a real context: pixels of a
// batch, the cuts at whole primitives, colour clamping, partial quads and
// the calls an empty batch makes.
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"

#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Support/GLCallRecorder.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace GfxDeviceGLES20ImmediateTestsDetail
{
// Runs each test on the device that belongs to its parameter, the API level, which picks both the
// context and the device. SetUp works in a fixed order: context, 16 by 16 target, device, then a
// frame already cleared to opaque black.
class ImmediateModeTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Context.ok());
        m_Target = std::make_unique<GLTest::OffscreenTarget>(16, 16);
        ASSERT_TRUE(m_Target->ok());
        ASSERT_TRUE(InitializeGfxDevice(GetParam()));
        m_Device = GetGfxDeviceGLES20();
        ASSERT_NE(m_Device, nullptr);
        m_Device->SetBackBuffer(m_Target->color(), m_Target->depth());
        Matrix4x4f identity;
        identity.SetIdentity();
        m_Device->SetProjectionMatrix(identity);
        m_Device->SetViewMatrix(identity.GetPtr());
        m_Device->BeginFrame();
        // Opaque black lets a draw that reaches no pixel show up in Centre as 0x000000FF.
        const float black[4] = {0, 0, 0, 1};
        m_Device->Clear(kGfxClearAll, black, 1.0f, 0);
    }
    void TearDown() override
    {
        // The device goes first, while its context and target still exist. The context is the
        // first member declared, so it is destroyed last.
        CleanupGfxDevice();
        m_Target.reset();
    }

    // The quad over the whole target, as four vertices.
    void FullQuad()
    {
        // View and projection are identity, so these are the corners of clip space, walked
        // clockwise from the lower left.
        m_Device->ImmediateVertex(-1, -1, 0);
        m_Device->ImmediateVertex(-1, 1, 0);
        m_Device->ImmediateVertex(1, 1, 0);
        m_Device->ImmediateVertex(1, -1, 0);
    }
    // Reads the middle of the 16 by 16 target, packed with red in the top byte and alpha in the
    // lowest.
    uint32_t Centre() { return GLTest::PixelAt(m_Target->Read(), 8, 8); }

    GLTest::ContextScope m_Context{GetParam()};
    std::unique_ptr<GLTest::OffscreenTarget> m_Target;
    GfxDeviceGLES20* m_Device = nullptr;
};

TEST_P(ImmediateModeTest, AQuadBatchDrawsItsClampedColour)
{
    m_Device->ImmediateBegin(kPrimitiveQuads);
    // 2.0 clamps to FF and -1.0 to 00. 0.5 * 255 is 127.5, expected as 7F, so the half is dropped
    // here, while a clear to 0.5 gives 80.
    m_Device->ImmediateColor(2.0f, -1.0f, 0.5f, 1.0f);
    FullQuad();
    // Reset just before the end, so the counters hold this batch alone: one call, and four
    // vertices indexed as two triangles.
    m_Device->GetFrameStats().ResetCounters();
    m_Device->ImmediateEnd();
    EXPECT_EQ(Centre(), 0xFF007FFFu);
    EXPECT_EQ(m_Device->GetFrameStats().drawCalls, 1);
    EXPECT_EQ(m_Device->GetFrameStats().triangles, 2);
    EXPECT_EQ(m_Device->GetFrameStats().vertices, 4);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_P(ImmediateModeTest, BatchesAreCutAtWholePrimitivesPastTheLimit)
{
    // Each case goes one vertex past the cut. 2046 is 682 whole triangles. 2044 is 511 whole
    // quads, and at six indices each that makes a count of 3066.
    const struct { const char* name; int mode; int vertices; int firstBatch; const char* call; double count; } cases[] = {
        {"triangles", kPrimitiveTriangles, 2047, 2046, "glDrawArrays", 2046},
        {"quads", kPrimitiveQuads, 2045, 2044, "glDrawElements", 3066},
        {"strip", kPrimitiveTriangleStripDeprecated, 2045, 2044, "glDrawArrays", 2044},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Device->ImmediateBegin(c.mode);
        // Starts after ImmediateBegin, so the draw it counts was made by ImmediateVertex when the
        // batch filled up, not by ImmediateEnd.
        GLTest::GLCallRecorder recorder;
        for (int i = 0; i < c.vertices; ++i)
            m_Device->ImmediateVertex(float(i % 2), float(i % 3), 0);
        ASSERT_EQ(recorder.Count(c.call), 1u);
        for (const GLTest::GLCall& call : recorder.Calls())
            if (std::strcmp(call.function, c.call) == 0)
            {
                // glDrawArrays(mode, first, count), glDrawElements(mode, count, ...).
                EXPECT_EQ(call.args[std::strcmp(c.call, "glDrawArrays") == 0 ? 2 : 1], c.count);
            }
        // One vertex is carried over in all three cases, too few for a primitive in any of these
        // modes.
        EXPECT_EQ(m_Device->GetImmediateVertexCount(), size_t(c.vertices - c.firstBatch));
        m_Device->ImmediateEnd();
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_P(ImmediateModeTest, PartialQuadsAndEmptyBatchesDrawNothingExtra)
{
    {
        GLTest::GLCallRecorder recorder;
        m_Device->ImmediateBegin(kPrimitiveTriangles);
        m_Device->ImmediateEnd();
        EXPECT_EQ(recorder.Total(), 0u);
    }
    {
        // Six vertices hold one whole quad; the rest would index past them.
        GLTest::GLCallRecorder recorder;
        m_Device->ImmediateBegin(kPrimitiveQuads);
        FullQuad();
        m_Device->ImmediateVertex(0, 0, 0);
        m_Device->ImmediateVertex(0, 0, 0);
        m_Device->ImmediateEnd();
        ASSERT_EQ(recorder.Count("glDrawElements"), 1u);
        for (const GLTest::GLCall& call : recorder.Calls())
            if (std::strcmp(call.function, "glDrawElements") == 0)
            {
                // Six indices are the two triangles of the one whole quad.
                EXPECT_EQ(call.args[1], 6.0);
            }
    }
    LogCapture log;
    m_Device->ImmediateTexCoord(8, 1, 1, 1);
    EXPECT_TRUE(log.Contains("Invalid unit for texcoord"));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_P(ImmediateModeTest, SmallBatchesDrawFromClientMemoryAndLargerOnesFromABuffer)
{
    // 4 vertices are 1648 bytes, 5 are 2060: level 3 reads the first from
    // client memory and uploads the second into a pooled buffer.
    for (int count : {4, 5})
    {
        SCOPED_TRACE(count);
        // Without a clear in each round, the red of the first round would satisfy the check in the
        // second.
        const float black[4] = {0, 0, 0, 1};
        m_Device->Clear(kGfxClearAll, black, 1.0f, 0);
        m_Device->ImmediateBegin(kPrimitiveTriangles);
        m_Device->ImmediateColor(1, 0, 0, 1);
        // One triangle over the whole target; the rest is past the last
        // whole triangle.
        const float corners[5][2] = {{-1, -1}, {3, -1}, {-1, 3}, {0, 0}, {0, 0}};
        // The long edge follows x + y = 2 through the corner (1, 1), so the triangle covers the
        // target. It winds the opposite way to FullQuad, so these tests rely on culling being off.
        for (int i = 0; i < count; ++i)
            m_Device->ImmediateVertex(corners[i][0], corners[i][1], 0);
        size_t uploads = 0;
        {
            GLTest::GLCallRecorder recorder;
            m_Device->ImmediateEnd();
            // Both ways of filling a buffer are counted, and only those made within ImmediateEnd.
            uploads = recorder.Count("glBufferData") + recorder.Count("glBufferSubData");
        }
        EXPECT_EQ(Centre(), 0xFF0000FFu);
        // The upload count is fixed for level 3 only; level 2 is held to the same pixel.
        if (GetParam() == 3)
        {
            EXPECT_EQ(uploads, count == 4 ? 0u : 1u);
        }
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    // Quads index a buffer that survives the batch and goes with the state.
    m_Device->ImmediateBegin(kPrimitiveQuads);
    m_Device->ImmediateColor(0, 1, 0, 1);
    FullQuad();
    // This first quad batch may create the index buffer, so it runs unrecorded. The next one has
    // to find the indices in place.
    m_Device->ImmediateEnd();
    m_Device->ImmediateBegin(kPrimitiveQuads);
    m_Device->ImmediateColor(0, 0, 1, 1);
    FullQuad();
    {
        GLTest::GLCallRecorder recorder;
        m_Device->ImmediateEnd();
        EXPECT_EQ(recorder.Count("glBufferData") + recorder.Count("glBufferSubData"), 0u) << "the quad indices are kept";
    }
    EXPECT_EQ(Centre(), 0x0000FFFFu);
    m_Device->InvalidateState();
    m_Device->BeginFrame();
    m_Device->ImmediateBegin(kPrimitiveQuads);
    m_Device->ImmediateColor(0, 1, 0, 1);
    FullQuad();
    m_Device->ImmediateEnd();
    // The centre was blue before, so green proves that quads still draw after the invalidation
    // dropped the index buffer.
    EXPECT_EQ(Centre(), 0x00FF00FFu);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The names come out as ES2 and ES3.
INSTANTIATE_TEST_SUITE_P(ApiLevels, ImmediateModeTest, ::testing::Values(2, 3),
    [](const ::testing::TestParamInfo<int>& info) { return "ES" + std::to_string(info.param); });
}
