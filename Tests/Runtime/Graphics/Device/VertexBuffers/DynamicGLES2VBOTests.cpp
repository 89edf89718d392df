// The ES 2.0 dynamic vertex buffer against a real headless context: ring
// choice by request size, chunks drawn as pixels from client scratch and from
// the rings for every topology, skipped and refused chunks, the shared quad
// index buffer, lending space to other draws, and rebuilding after a loss.
#include "Runtime/Graphics/Device/VertexBuffers/DynamicGLES2VBO.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBODeviceHooks.h"
#include "Runtime/Graphics/Device/VertexBuffers/VertexAttributesGLES20.h"

#include "Runtime/Graphics/Device/GLESCaps.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Device/VertexBuffers/VertexBufferTestSupport.h"
#include "Tests/Runtime/Graphics/Support/GLCallRecorder.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace DynamicGLES2VBOTestsDetail
{
using namespace VertexBufferTest;

// Position is 12 bytes and colour 4, so chunks with this mask have a stride of 16. The byte sizes
// worked out below rest on that.
const uint32_t kColored = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor);

class DynamicGLES2VBOTest : public ContextBufferTest<VBODeviceHooks>
{
protected:
    void TearDown() override
    {
        // Fixture members are destroyed only after TearDown has returned, so without this reset
        // the buffer would outlive the base class's teardown.
        m_Dynamic.reset();
        ContextBufferTest::TearDown();
    }

    // A dynamic buffer made under the given placement preferences.
    DynamicGLES2VBO& Make(bool clientMemory, bool clientIndices)
    {
        // The preferences are written before construction because the new buffer decides from them
        // whether to have rings and scratch. Each call destroys the buffer of the previous call,
        // so references returned earlier must not be used afterwards.
        GfxCapsGLES& gles = GetGraphicsCaps().gles;
        gles.dynamicGeometryFromClientMemory = clientMemory;
        gles.dynamicGeometryFromClientMemoryIndices = clientIndices;
        m_Dynamic = std::make_unique<DynamicGLES2VBO>();
        return *m_Dynamic;
    }

    std::unique_ptr<DynamicGLES2VBO> m_Dynamic;
};

TEST_F(DynamicGLES2VBOTest, RingsAreChosenByRequestSize)
{
    DynamicGLES2VBO& dynamic = Make(false, false);
    ASSERT_TRUE(dynamic.HasRings());
    EXPECT_FALSE(dynamic.HasScratch());
    // The two cases sit on either side of the limit: 15360 bytes still go to the small vertex
    // ring, while 16384 already go to the large one.
    const struct { uint32_t mask; uint32_t vertices; uint32_t indices; bool largeVertices; } cases[] = {
        // All six channels: stride 60; 256 vertices are 15360 bytes.
        {kAllChannelsMask, 256, 3, false},
        // Stride 16; 1024 vertices are 16384 bytes.
        {kColored, 1024, 3, true},
    };
    for (const auto& c : cases)
    {
        void* vertices = nullptr;
        void* indices = nullptr;
        ASSERT_TRUE(dynamic.GetChunk(c.mask, c.vertices, c.indices, kDynamicPrimitiveTriangles, &vertices, &indices));
        EXPECT_NE(vertices, nullptr);
        EXPECT_NE(indices, nullptr);
        EXPECT_EQ(dynamic.GetChunkVertexRing(), c.largeVertices ? dynamic.GetLargeVertexRing() : dynamic.GetSmallVertexRing());
        // 2 x 4096 is not below 16384 / 2: indices go to the large ring.
        EXPECT_EQ(dynamic.GetChunkIndexRing(), dynamic.GetLargeIndexRing());
        // Ends the reservation with nothing used, so the next case can take its own chunk.
        dynamic.ReleaseChunk(0, 0);
    }

    // Space for 8 vertices when no maximum is given, rounded to 1 KB.
    void* vertices = nullptr;
    void* indices = nullptr;
    // Eight vertices of 60 bytes are 480, which rounds up to 1024. A strip asked for without
    // indices gets neither an index pointer nor an index ring, although the chunks before it used
    // one.
    ASSERT_TRUE(dynamic.GetChunk(kAllChannelsMask, 0, 0, kDynamicPrimitiveTriangleStrip, &vertices, &indices));
    EXPECT_EQ(dynamic.GetChunkVertexRing()->GetLockedSize(), 1024u);
    EXPECT_EQ(indices, nullptr);
    EXPECT_EQ(dynamic.GetChunkIndexRing(), nullptr);
    EXPECT_EQ(dynamic.GetChunkStride(), 60u);
    dynamic.ReleaseChunk(0, 0);
}

TEST_F(DynamicGLES2VBOTest, ClientMemoryPreferenceDecidesWhetherRingsExist)
{
    // Rings are missing only when both preferences are set, since indices kept out of client
    // memory still need one. Scratch follows the first preference alone, so (false, true) has
    // none.
    EXPECT_FALSE(Make(true, true).HasRings());
    EXPECT_TRUE(m_Dynamic->HasScratch());
    EXPECT_TRUE(Make(true, false).HasRings());
    EXPECT_TRUE(m_Dynamic->HasScratch());
    EXPECT_FALSE(Make(false, true).HasScratch());
}

TEST_F(DynamicGLES2VBOTest, ChunksDrawFromScratchAndFromRingsForEveryTopology)
{
    // Counts are what GL receives: 2 quads as triangles are 12 indices, and 3 quads become 18
    // indices in GL_TRIANGLES. Primitives are triangles, so a strip of 4 vertices counts 4 - 2 =
    // 2.
    const struct { const char* name; int topology; int quads; GLenum mode; int count; uint64_t primitives; } topologies[] = {
        {"triangles", kDynamicPrimitiveTriangles, 2, GL_TRIANGLES, 12, 4},
        {"triangles (second code)", kDynamicPrimitiveTrianglesAlt, 1, GL_TRIANGLES, 6, 2},
        {"triangle strip", kDynamicPrimitiveTriangleStrip, 1, GL_TRIANGLE_STRIP, 4, 2},
        {"quads", kDynamicPrimitiveQuads, 3, GL_TRIANGLES, 18, 6},
    };
    for (bool clientMemory : {true, false})
    {
        for (const auto& t : topologies)
        {
            SCOPED_TRACE(std::string(t.name) + (clientMemory ? " from scratch" : " from rings"));
            // A new buffer for each topology keeps a chunk or ring position from carrying over
            // between cases.
            DynamicGLES2VBO& dynamic = Make(clientMemory, clientMemory);
            Clear();
            FillQuads(dynamic, t.topology, t.quads, 0x00FF00FF);
            // The statistics are reset and the recorder started after filling, so uploads made
            // while the chunk is written do not count towards the draw.
            m_Hooks.ResetStats();
            GLTest::GLCallRecorder recorder;
            dynamic.DrawChunk(m_Program->Channels());
            // Only the strip is drawn without indices; quads also use glDrawElements, through the
            // shared index buffer.
            const char* call = t.topology == kDynamicPrimitiveTriangleStrip ? "glDrawArrays" : "glDrawElements";
            ASSERT_EQ(recorder.Count(call), 1u) << recorder.Dump();
            for (const GLTest::GLCall& c : recorder.Calls())
                if (std::strcmp(c.function, call) == 0)
                {
                    EXPECT_EQ(c.args[0], double(t.mode));
                    // The count is the third argument of glDrawArrays but the second of
                    // glDrawElements. The mode comes first in both.
                    EXPECT_EQ(c.args[t.topology == kDynamicPrimitiveTriangleStrip ? 2 : 1], double(t.count));
                }
            EXPECT_EQ(Pixel(40, 32), 0x00FF00FFu);
            EXPECT_EQ(Pixel(60, 32), 0x00FF00FFu);
            // This pixel lies outside the quads and must keep the cleared colour, so geometry
            // spread over the whole target would fail here.
            EXPECT_EQ(Pixel(16, 32), 0x000000FFu);
            EXPECT_EQ(m_Hooks.GetStats().drawCalls, 1u);
            EXPECT_EQ(m_Hooks.GetStats().primitives, t.primitives);
            EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        }
    }
}

TEST_F(DynamicGLES2VBOTest, EmptyAndMalformedChunksAreNotDrawn)
{
    // Each case sits in its own block so that its recorder and log capture end before the next one
    // starts. Both placements must refuse the same chunks.
    for (bool clientMemory : {true, false})
    {
        SCOPED_TRACE(clientMemory);
        DynamicGLES2VBO& dynamic = Make(clientMemory, clientMemory);
        {
            // An indexed chunk released with no indices.
            FillQuads(dynamic, kDynamicPrimitiveTriangles, 1, 0xFF0000FF, 0);
            GLTest::GLCallRecorder recorder;
            dynamic.DrawChunk(m_Program->Channels());
            EXPECT_EQ(recorder.Count("glDrawElements"), 0u);
        }
        {
            void* vertices = nullptr;
            void* indices = nullptr;
            ASSERT_TRUE(dynamic.GetChunk(kColored, 4, 6, kDynamicPrimitiveTriangles, &vertices, &indices));
            // Four vertices allow indices 0 to 3, so the last index is the first one out of range.
            const uint16_t beyond[6] = {0, 1, 2, 0, 2, 4};
            std::memcpy(indices, beyond, sizeof(beyond));
            LogCapture log;
            // The indices are checked on release, not on drawing: the message appears here, and
            // the later DrawChunk then issues no call.
            dynamic.ReleaseChunk(4, 6);
            EXPECT_NE(log.Text().find("Dynamic geometry chunk has an index beyond its vertices"), std::string::npos);
            GLTest::GLCallRecorder recorder;
            dynamic.DrawChunk(m_Program->Channels());
            EXPECT_EQ(recorder.Count("glDrawElements"), 0u);
        }
        {
            void* vertices = nullptr;
            void* indices = nullptr;
            LogCapture log;
            EXPECT_FALSE(dynamic.GetChunk(kColored, 4, 6, 7, &vertices, &indices));
            // 70000 vertices are more than the 65536 that 16-bit indices can address. A refused
            // chunk leaves the output pointers untouched or null and is not released.
            EXPECT_FALSE(dynamic.GetChunk(kColored, 70000, 6, kDynamicPrimitiveTriangles, &vertices, &indices));
            EXPECT_EQ(vertices, nullptr);
            EXPECT_NE(log.Text().find("Dynamic geometry chunk of an unknown topology"), std::string::npos);
        }
        {
            // Counts above the reserved space are clamped to it.
            FillQuads(dynamic, kDynamicPrimitiveQuads, 1, 0xFF0000FF);
            void* vertices = nullptr;
            void* indices = nullptr;
            ASSERT_TRUE(dynamic.GetChunk(kColored, 4, 0, kDynamicPrimitiveQuads, &vertices, &indices));
            // Four vertices need only 64 bytes, but the reservation is rounded up to 1 KB. The
            // clamp therefore stops at 64 vertices, not at the 4 requested, and the 5 indices do
            // not matter because quads use the shared index buffer.
            dynamic.ReleaseChunk(100000, 5);
            m_Hooks.ResetStats();
            dynamic.DrawChunk(m_Program->Channels());
            // 1024 bytes of 16-byte vertices: 64 vertices, 16 quads.
            EXPECT_EQ(m_Hooks.GetStats().vertices, 64u);
        }
        // GL holds an error until it is read, so one check covers all the cases above.
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}

TEST_F(DynamicGLES2VBOTest, LendsSpaceFromScratchOrRings)
{
    DynamicGLES2VBO& dynamic = Make(true, false);
    // Client memory and no force: the bytes stay in the scratch.
    void* space = dynamic.LockBufferChunk(GL_ELEMENT_ARRAY_BUFFER, 100, false);
    EXPECT_NE(space, nullptr);
    // Zero names no GL buffer, so the caller has to draw from the returned pointer. The flag
    // passed to unlock repeats the one given to lock.
    EXPECT_EQ(dynamic.UnlockBufferChunk(false), 0u);
    // Forced: into the index ring, answered by the buffer that holds it.
    space = dynamic.LockBufferChunk(GL_ELEMENT_ARRAY_BUFFER, 100, true);
    ASSERT_NE(space, nullptr);
    const unsigned buffer = dynamic.UnlockBufferChunk(true);
    EXPECT_NE(buffer, 0u);
    EXPECT_EQ(buffer, dynamic.GetLargeIndexRing()->GetLastFilled());
    // A target that is not a vertex or index buffer gets null, and no unlock follows.
    EXPECT_EQ(dynamic.LockBufferChunk(GL_TEXTURE_2D, 100, false), nullptr);

    // With both preferences there are no rings to force into.
    DynamicGLES2VBO& clientOnly = Make(true, true);
    // Make has destroyed the buffer behind `dynamic`, so only `clientOnly` may be used from here.
    // Unlocking after a failed lock is allowed and answers 0.
    EXPECT_EQ(clientOnly.LockBufferChunk(GL_ELEMENT_ARRAY_BUFFER, 100, true), nullptr);
    EXPECT_EQ(clientOnly.UnlockBufferChunk(true), 0u);
}

TEST_F(DynamicGLES2VBOTest, RecreateGivesNewBuffersThatStillDraw)
{
    DynamicGLES2VBO& dynamic = Make(false, false);
    FillQuads(dynamic, kDynamicPrimitiveQuads, 1, 0x0000FFFF);
    dynamic.DrawChunk(m_Program->Channels());
    EXPECT_NE(dynamic.GetQuadIndexBuffer(), 0u);
    dynamic.Recreate();
    // Recreate only forgets the quad index buffer. It is built again on demand, when quads are
    // next filled and drawn.
    EXPECT_EQ(dynamic.GetQuadIndexBuffer(), 0u);
    // Clearing removes the first quad, so the pixel checked below can only come from the draw
    // after Recreate.
    Clear();
    FillQuads(dynamic, kDynamicPrimitiveQuads, 1, 0x0000FFFF);
    dynamic.DrawChunk(m_Program->Channels());
    EXPECT_NE(dynamic.GetQuadIndexBuffer(), 0u);
    EXPECT_EQ(Pixel(40, 32), 0x0000FFFFu);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
} // namespace DynamicGLES2VBOTestsDetail
