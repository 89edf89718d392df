// The ES 3.0 dynamic vertex buffer on a real context: chunks of every
// topology from client memory and from pooled buffers (mapped or written),
// their statistics, the buffers going back to the pool after the draw, and
// chunks that are refused or cut.
#include "Runtime/Graphics/Device/GLES30/DynamicGLES3VBO.h"

#include "Runtime/Graphics/Device/GLES30/DataBufferGLES30.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBODeviceHooks.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Device/VertexBuffers/VertexBufferTestSupport.h"
#include "Tests/Runtime/Graphics/Support/GLCallRecorder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace DynamicGLES3VBOTestsDetail
{
using namespace VertexBufferTest;

// Each test follows a chunk through its life: GetChunk hands out write pointers, ReleaseChunk
// states how much was written, and DrawChunk draws it and returns pooled buffers. FillQuads covers
// the steps before the draw. The capabilities decide whether pooled buffers are mapped, so tests
// set that flag before they ask for a chunk.
class DynamicGLES3VBOTest : public ContextBufferTest<VBODeviceHooks>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ContextBufferTest::SetUp());
        if (HasFatalFailure())
            return;
        ReleaseAllDataBuffers();
    }
    void TearDown() override
    {
        // The member outlives TearDown, so it is reset by hand first, then the pool it takes
        // buffers from is emptied, and the base fixture goes last.
        m_Dynamic.Recreate();
        ReleaseAllDataBuffers();
        ContextBufferTest::TearDown();
    }

    DynamicGLES3VBO m_Dynamic;
};

TEST_F(DynamicGLES3VBOTest, ChunksDrawFromClientMemoryOrPooledBuffersForEveryTopology)
{
    // 16-byte vertices: 3 quads stay in client memory, 20 quads (1280 bytes)
    // go into a pooled buffer, mapped or written.
    const struct { const char* name; int topology; GLenum mode; int countArg; uint64_t perQuad; } topologies[] = {
        {"triangles", kDynamicPrimitiveTriangles, GL_TRIANGLES, 1, 2},
        {"triangles (second code)", kDynamicPrimitiveTrianglesAlt, GL_TRIANGLES, 1, 2},
        {"quads", kDynamicPrimitiveQuads, GL_TRIANGLES, 1, 2},
    };
    // Three quads are 3 * 4 * 16 = 192 bytes, well under the pooling limit, so both storage paths
    // run with mapping on and with mapping off.
    for (bool mapping : {true, false})
        for (int quads : {3, 20})
            for (const auto& t : topologies)
            {
                SCOPED_TRACE(std::string(t.name) + " quads " + std::to_string(quads) + (mapping ? " mapped" : " written"));
                // The flag can be switched off for the test but is never switched on where the
                // context lacks the function.
                GetGraphicsCaps().gles.hasMapBufferRange = mapping && m_Detected.hasMapBufferRange;
                Clear();
                FillQuads(m_Dynamic, t.topology, quads, 0x00FF00FF);
                EXPECT_EQ(m_Dynamic.ChunkVerticesInBuffer(), quads == 20);
                // Reset after the fill, so the numbers below belong to the draw alone.
                m_Hooks.ResetStats();
                {
                    GLTest::GLCallRecorder recorder;
                    m_Dynamic.DrawChunk(m_Program->Channels());
                    ASSERT_EQ(recorder.Count("glDrawElements"), 1u) << recorder.Dump();
                }
                // Two points inside the drawn area and one outside it: the last must keep the
                // clear colour, which shows that the geometry has the right extent.
                EXPECT_EQ(Pixel(40, 32), 0x00FF00FFu);
                EXPECT_EQ(Pixel(60, 32), 0x00FF00FFu);
                EXPECT_EQ(Pixel(16, 32), 0x000000FFu);
                EXPECT_EQ(m_Hooks.GetStats().drawCalls, 1u);
                // Every quad counts as two triangles in all three topologies, so 3 quads give 6
                // primitives and 20 give 40.
                EXPECT_EQ(m_Hooks.GetStats().primitives, uint64_t(quads) * t.perQuad);
                EXPECT_FALSE(m_Dynamic.ChunkVerticesInBuffer()) << "the draw gives its buffers back";
                EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
            }
    // A strip of one quad, drawn as arrays.
    Clear();
    // Its four vertices take 64 bytes, too few for a pooled buffer, so the pending buffers checked
    // below come from the 20-quad chunks.
    FillQuads(m_Dynamic, kDynamicPrimitiveTriangleStrip, 1, 0xFF0000FF);
    m_Dynamic.DrawChunk(m_Program->Channels());
    EXPECT_EQ(Pixel(40, 32), 0xFF0000FFu);
    EXPECT_GT(GetDataBufferPoolStats().pending, 0u) << "drawn buffers wait in the pool for the GPU";
}

TEST_F(DynamicGLES3VBOTest, ChunksBelowAKilobyteStayInClientMemory)
{
    // Every channel: 60-byte vertices; sizes are rounded up to 64 bytes.
    GetGraphicsCaps().gles.hasMapBufferRange = m_Detected.hasMapBufferRange;
    if (!m_Detected.hasMapBufferRange)
        GTEST_SKIP() << "the context maps no buffer ranges";
    // 16 vertices are 960 bytes, already a multiple of 64 and below 1024. 17 are 1020 bytes, which
    // round up to 1024 and reach the limit, so the comparison has to use the rounded size.
    const struct { uint32_t vertices; bool pooled; } cases[] = {{16, false}, {17, true}};
    for (const auto& c : cases)
    {
        void* vertices = nullptr;
        void* indices = nullptr;
        ASSERT_TRUE(m_Dynamic.GetChunk(kAllChannelsMask, c.vertices, 0, kDynamicPrimitiveTriangleStrip, &vertices, &indices));
        EXPECT_EQ(m_Dynamic.ChunkVerticesInBuffer(), c.pooled) << c.vertices;
        // Closes the chunk with nothing written, so that the next pass can ask for a new one.
        m_Dynamic.ReleaseChunk(0, 0);
    }
}

TEST_F(DynamicGLES3VBOTest, MalformedChunksAreRefusedOrCut)
{
    const uint32_t colored = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor);
    void* vertices = nullptr;
    void* indices = nullptr;
    {
        LogCapture log;
        // Topology 7 is not a known code. The next request fails on its size, since 16-bit indices
        // reach only 65536 vertices and not 70000. Neither refusal may touch the output pointers.
        EXPECT_FALSE(m_Dynamic.GetChunk(colored, 4, 6, 7, &vertices, &indices));
        EXPECT_FALSE(m_Dynamic.GetChunk(colored, 70000, 6, kDynamicPrimitiveTriangles, &vertices, &indices));
        EXPECT_EQ(vertices, nullptr);
        EXPECT_NE(log.Text().find("Dynamic geometry chunk of an unknown topology"), std::string::npos);
    }
    // One quad takes the client memory path and twenty the pooled one; the draw has to be dropped
    // on both.
    for (int quads : {1, 20})
    {
        SCOPED_TRACE(quads);
        Clear();
        FillQuads(m_Dynamic, kDynamicPrimitiveTriangles, quads, 0xFF0000FF, 0);
        GLTest::GLCallRecorder recorder;
        m_Dynamic.DrawChunk(m_Program->Channels());
        EXPECT_EQ(recorder.Count("glDrawElements"), 0u) << "an indexed chunk without indices";
    }
    {
        ASSERT_TRUE(m_Dynamic.GetChunk(colored, 4, 6, kDynamicPrimitiveTriangles, &vertices, &indices));
        // Four vertices allow the indices 0 to 3, so the final 4 is the first invalid value.
        // ReleaseChunk finds it, and the later DrawChunk must then issue nothing.
        const uint16_t beyond[6] = {0, 1, 2, 0, 2, 4};
        std::memcpy(indices, beyond, sizeof(beyond));
        LogCapture log;
        m_Dynamic.ReleaseChunk(4, 6);
        EXPECT_NE(log.Text().find("Dynamic geometry chunk has an index beyond its vertices"), std::string::npos);
        GLTest::GLCallRecorder recorder;
        m_Dynamic.DrawChunk(m_Program->Channels());
        EXPECT_EQ(recorder.Count("glDrawElements"), 0u);
    }
    {
        // Counts above the reserved space are cut to it.
        Clear();
        FillQuads(m_Dynamic, kDynamicPrimitiveQuads, 1, 0xFF0000FF);
        // Asking again replaces the filled chunk that was never drawn.
        ASSERT_TRUE(m_Dynamic.GetChunk(colored, 4, 0, kDynamicPrimitiveQuads, &vertices, &indices));
        std::memset(vertices, 0, 4 * 16);
        // Only 4 vertices and no indices were reserved, so 100000 and 5 are cut to 4 and 0, and
        // the statistics must report 4.
        m_Dynamic.ReleaseChunk(100000, 5);
        m_Hooks.ResetStats();
        m_Dynamic.DrawChunk(m_Program->Channels());
        EXPECT_EQ(m_Hooks.GetStats().vertices, 4u);
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
}
