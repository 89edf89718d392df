// ES 3.0 vertex buffers on a real context: every draw form, the vertex
// array cache and its limit, stream rotation, the transform-feedback output
// buffer, and rebuilding after a context loss.
#include "Runtime/Graphics/Device/GLES30/GLES3VBO.h"

#include "Runtime/Graphics/Device/GLES30/DataBufferGLES30.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBODeviceHooks.h"
#include "Tests/Runtime/Graphics/Device/VertexBuffers/VertexBufferTestSupport.h"
#include "Tests/Runtime/Graphics/Support/GLCallRecorder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace GLES3VBOTestsDetail
{
using namespace VertexBufferTest;

// Colours are packed with red in the highest byte and alpha in the lowest, the layout in which
// Pixel results are compared.
constexpr uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kBlue = 0x0000FFFF, kBlack = 0x000000FF;

// Tests build one vertex buffer through Make, draw it, and judge the result by pixels read back,
// GL calls recorded or buffer names compared. Names matter because a changed name is how a test
// sees that a stream moved to another GL buffer. Frames advance only when a test ticks the pool
// itself.
class GLES3VBOTest : public ContextBufferTest<VBODeviceHooks>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ContextBufferTest::SetUp());
        if (HasFatalFailure())
            return;
        ReleaseAllDataBuffers();
        Clear();
    }
    void TearDown() override
    {
        // The vertex buffer goes before the pool is emptied, so whatever it gives back is cleared
        // along with the rest.
        m_VBO.reset();
        ReleaseAllDataBuffers();
        ContextBufferTest::TearDown();
    }

    // The mode is set before the first upload, so the stream's buffers are made for it. Callers
    // often pass temporaries that die with the statement, so later draws and rebuilds cannot read
    // from them. The returned reference is valid until the next Make or TearDown.
    GLES3VBO& Make(const std::vector<ColoredVertex>& vertices, const std::vector<uint16_t>& indices, int mode = kStreamModeNoAccess)
    {
        m_VBO = std::make_unique<GLES3VBO>();
        m_VBO->SetVertexStreamMode(0, mode);
        m_VBO->UpdateVertexData(ColoredLayout(vertices));
        m_VBO->UpdateIndexData({indices.data(), int(indices.size())});
        return *m_VBO;
    }
    void DrawAll(GLES3VBO& vbo, const VertexChannelMap& channels, uint32_t count)
    {
        // Clearing first means a pixel read afterwards can only show this draw, not one left from
        // an earlier pass.
        Clear();
        vbo.Draw(channels, 0, count, kPrimitiveTriangles, 0, 4);
    }

    std::unique_ptr<GLES3VBO> m_VBO;
};

// Vertices 0 to 3 are the left half and 4 to 7 the right half, so the pixels at x 16 and x 48 tell
// which quad was drawn.
std::vector<ColoredVertex> TwoQuads(uint32_t left, uint32_t right)
{
    std::vector<ColoredVertex> v = Quad(-1, -1, 0, 1, left);
    auto r = Quad(0, -1, 1, 1, right);
    v.insert(v.end(), r.begin(), r.end());
    return v;
}

TEST_F(GLES3VBOTest, EveryDrawFormReachesThePixelsAndTheStatistics)
{
    // Ten indices hold two full quads; the trailing 0 and 1 are an incomplete third and must be
    // ignored, which leaves 2 * 2 = 4 triangles.
    const std::vector<uint16_t> quads = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1};
    GLES3VBO& vbo = Make(TwoQuads(kGreen, kBlue), quads);
    {
        SCOPED_TRACE("ten quad indices are two quads");
        m_Hooks.ResetStats();
        vbo.Draw(m_Program->Channels(), 0, 10, kPrimitiveQuads, 0, 8);
        EXPECT_EQ(Pixel(16, 32), kGreen);
        EXPECT_EQ(Pixel(48, 32), kBlue);
        EXPECT_EQ(m_Hooks.GetStats().primitives, 4u);
        EXPECT_EQ(m_Hooks.GetStats().drawCalls, 1u);
    }
    {
        SCOPED_TRACE("custom indices");
        Clear();
        const std::vector<uint16_t> right = QuadTriangleIndices(2);
        // Skipping the first six indices leaves the two triangles of the right quad, so the left
        // half has to stay black.
        vbo.DrawCustomIndexed(m_Program->Channels(), right.data() + 6, 6, kPrimitiveTriangles, 4, 8, 8);
        EXPECT_EQ(Pixel(16, 32), kBlack);
        EXPECT_EQ(Pixel(48, 32), kBlue);
    }
    {
        SCOPED_TRACE("refused ranges");
        GLTest::GLCallRecorder recorder;
        // Ten indices are stored, so reading ten from a start beyond zero runs off the end. The
        // second call fits the range but names an unknown topology.
        vbo.Draw(m_Program->Channels(), 2, 10, kPrimitiveTriangles, 0, 8);
        vbo.Draw(m_Program->Channels(), 0, 4, 7, 0, 8);
        EXPECT_EQ(recorder.Count("glDrawElements"), 0u);
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GLES3VBOTest, TheNinthLayoutDrawsWithoutAVertexArray)
{
    GLES3VBO& vbo = Make(Quad(-1, -1, 1, 1, kRed), QuadTriangleIndices(1));
    // Layouts 0 to 7 fill the cache and the count climbs from 1 to 8. Layouts 8 and 9 must still
    // draw correctly while the count stays at 8.
    for (int layout = 0; layout < 10; ++layout)
    {
        SCOPED_TRACE(layout);
        // Same attributes, another generic input read: a distinct layout.
        VertexChannelMap channels = m_Program->Channels();
        channels.Bind(kShaderChannelTexCoord1, kVertexCompAttrib0 + layout);
        DrawAll(vbo, channels, 6);
        EXPECT_EQ(Pixel(32, 32), kRed);
        EXPECT_EQ(vbo.GetCachedVertexArrayCount(), std::min(layout + 1, 8));
    }
    // The same binding as layout 0. Finding it still cached shows that the later layouts did not
    // push the older ones out.
    VertexChannelMap first = m_Program->Channels();
    first.Bind(kShaderChannelTexCoord1, kVertexCompAttrib0);
    {
        GLTest::GLCallRecorder recorder;
        DrawAll(vbo, first, 6);
        EXPECT_EQ(recorder.Count("glVertexAttribPointer"), 0u) << "a cached layout sets no attribute up";
    }
    {
        GLTest::GLCallRecorder recorder;
        // Without the extra binding this is an eleventh layout, first seen when the cache is
        // already full.
        DrawAll(vbo, m_Program->Channels(), 6);
        EXPECT_GT(recorder.Count("glVertexAttribPointer"), 0u) << "a layout beyond the cache is set up each draw";
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GLES3VBOTest, StreamsRotateOnlyWhileTheGPUMayReadThem)
{
    GLES3VBO& vbo = Make(Quad(-1, -1, 1, 1, kRed), QuadTriangleIndices(1), kStreamModeDynamic);
    // The draw marks the stream's buffer as used in this frame, which is what forces the next
    // write into another buffer.
    DrawAll(vbo, m_Program->Channels(), 6);
    const GLuint drawn = vbo.GetCurrentStreamBuffer(0);
    VertexStreamData out;
    ASSERT_TRUE(vbo.MapVertexStream(out, 0));
    const auto green = Quad(-1, -1, 1, 1, kGreen);
    std::memcpy(out.buffer, green.data(), green.size() * sizeof(ColoredVertex));
    vbo.UnmapVertexStream(0);
    EXPECT_NE(vbo.GetCurrentStreamBuffer(0), drawn) << "drawn this frame: the next buffer";
    // The vertex array made for the first buffer must not serve the second.
    DrawAll(vbo, m_Program->Channels(), 6);
    EXPECT_EQ(Pixel(32, 32), kGreen);

    const GLuint second = vbo.GetCurrentStreamBuffer(0);
    // Two ticks are enough for the last draw to count as finished, so the next write may stay in
    // the same buffer.
    TickDataBufferPool();
    TickDataBufferPool();
    ASSERT_TRUE(vbo.MapVertexStream(out, 0));
    // Kept only for comparison with the next mapping; it is not written through after the unmap.
    uint8_t* first = out.buffer;
    vbo.UnmapVertexStream(0);
    EXPECT_EQ(vbo.GetCurrentStreamBuffer(0), second) << "idle for two frames: written in place";
    ASSERT_TRUE(vbo.MapVertexStream(out, 0));
    EXPECT_EQ(out.buffer, first) << "writes go to the CPU copy";
    vbo.UnmapVertexStream(0);
    // The copy holds the latest writes, so a rebuild after a context loss
    // draws them, not the data first uploaded.
    vbo.Recreate();
    DrawAll(vbo, m_Program->Channels(), 6);
    EXPECT_EQ(Pixel(32, 32), kGreen);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Transform-feedback output replaces the stream's static buffer by one of
// the feedback kind, which the draws then read.
TEST_F(GLES3VBOTest, TheTransformFeedbackBufferIsTheOneTheStreamIsDrawnFrom)
{
    GLES3VBO& vbo = Make(Quad(-1, -1, 1, 1, kRed), QuadTriangleIndices(1));
    DrawAll(vbo, m_Program->Channels(), 6);
    // Confirms the uploaded red first, so that blue later can only come from the output buffer.
    ASSERT_EQ(Pixel(32, 32), kRed);
    const GLuint uploaded = vbo.GetCurrentStreamBuffer(0);
    const GLuint output = vbo.GetTransformFeedbackBuffer();
    EXPECT_NE(output, 0u);
    EXPECT_NE(output, uploaded);
    EXPECT_EQ(vbo.GetCurrentStreamBuffer(0), output);
    const auto blue = Quad(-1, -1, 1, 1, kBlue);
    // Plain GL writes take the place of a feedback pass. The copy-write target is used because
    // binding it leaves the vertex and index bindings alone.
    glBindBuffer(GL_COPY_WRITE_BUFFER, output);
    glBufferSubData(GL_COPY_WRITE_BUFFER, 0, GLsizeiptr(blue.size() * sizeof(ColoredVertex)), blue.data());
    glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
    DrawAll(vbo, m_Program->Channels(), 6);
    EXPECT_EQ(Pixel(32, 32), kBlue);
    EXPECT_NE(vbo.GetTransformFeedbackBuffer(), output) << "drawn this frame: the next of the three";
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GLES3VBOTest, RecreateRebuildsEveryStreamFromTheCopies)
{
    GLES3VBO& vbo = Make(TwoQuads(kGreen, kBlue), QuadTriangleIndices(2));
    DrawAll(vbo, m_Program->Channels(), 12);
    const GLuint before = vbo.GetCurrentStreamBuffer(0);
    // The context is not really lost here: Recreate runs on its own, and both colours must come
    // back without any new upload from the test.
    vbo.Recreate();
    EXPECT_NE(vbo.GetCurrentStreamBuffer(0), 0u);
    EXPECT_NE(vbo.GetCurrentStreamBuffer(0), before);
    DrawAll(vbo, m_Program->Channels(), 12);
    EXPECT_EQ(Pixel(16, 32), kGreen);
    EXPECT_EQ(Pixel(48, 32), kBlue);
    EXPECT_GT(vbo.GetMemorySize(), 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
}
