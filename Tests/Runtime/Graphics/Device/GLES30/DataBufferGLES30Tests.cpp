// The ES 3.0 buffer pool on a real level-3 context: reuse by size, buffers
// kept back while the GPU may read them, ageing out, and the calls an
// update makes.
#include "Runtime/Graphics/Device/GLES30/DataBufferGLES30.h"

#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Support/GLCallRecorder.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace DataBufferGLES30TestsDetail
{
// The pool is process-wide state behind free functions, so each test empties it on both sides. The
// context is a member of the fixture and therefore still exists while TearDown deletes buffers.
class DataBufferPoolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Context.ok());
        ReleaseAllDataBuffers();
    }
    void TearDown() override { ReleaseAllDataBuffers(); }

    // A buffer drawn from long enough ago to go straight to the free list.
    DataBufferGLES30* Idle(size_t size, int kind = kDataBufferVertexDynamic)
    {
        // The buffer is never marked as used, and two ticks pass before it is returned. The caller
        // still owns it and has to release it to make it free.
        DataBufferGLES30* buffer = AcquireDataBuffer(size, kind);
        buffer->Allocate(size, nullptr);
        TickDataBufferPool();
        TickDataBufferPool();
        return buffer;
    }

    GLTest::ContextScope m_Context{3};
};

TEST_F(DataBufferPoolTest, ReusesAFreeBufferOnlyBelowTwiceTheRequest)
{
    // For a request of 1000 bytes, 2000 is exactly twice and refused, 1999 is the largest size
    // accepted, and 999 is too small.
    const struct { size_t freeSize; bool reused; } cases[] = {{2000, false}, {1999, true}, {999, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.freeSize);
        ReleaseAllDataBuffers();
        DataBufferGLES30* idle = Idle(c.freeSize);
        ReleaseDataBuffer(idle);
        DataBufferGLES30* got = AcquireDataBuffer(1000, kDataBufferVertexDynamic);
        EXPECT_EQ(got == idle, c.reused);
        // In the refused cases the idle buffer is still in the vertex list at this point, so an
        // index request could pick it up if the lists were shared.
        DataBufferGLES30* index = AcquireDataBuffer(1000, kDataBufferIndexDynamic);
        EXPECT_NE(index, idle) << "kinds have their own lists";
        ReleaseDataBuffer(index);
        ReleaseDataBuffer(got);
    }
}

TEST_F(DataBufferPoolTest, ABufferDrawnThisFrameReturnsTwoTicksLater)
{
    DataBufferGLES30* buffer = AcquireDataBuffer(64, kDataBufferVertexStatic);
    // Marking stands in for a real draw: it ties the buffer to the current frame, which sends the
    // release to the pending list.
    buffer->MarkUsed();
    ReleaseDataBuffer(buffer);
    EXPECT_EQ(GetDataBufferPoolStats().pending, 1u);
    DataBufferGLES30* other = AcquireDataBuffer(64, kDataBufferVertexStatic);
    EXPECT_NE(other, buffer);
    // Deleted rather than released: a second free 64-byte buffer in the pool could answer the last
    // request in place of the one under test.
    delete other;
    TickDataBufferPool();
    EXPECT_EQ(GetDataBufferPoolStats().pending, 1u);
    TickDataBufferPool();
    EXPECT_EQ(GetDataBufferPoolStats().pending, 0u);
    EXPECT_EQ(AcquireDataBuffer(64, kDataBufferVertexStatic), buffer);
    ReleaseDataBuffer(buffer);
}

TEST_F(DataBufferPoolTest, UnusedBuffersAgeOutLargeOnesSooner)
{
    // The ageing check depends on the frame number, so the test first moves to a multiple of ten
    // to make the ages below exact.
    while (GetDataBufferPoolStats().frame % 10 != 0)
        TickDataBufferPool();
    DataBufferGLES30* large = AcquireDataBuffer(600000, kDataBufferVertexDynamic);
    DataBufferGLES30* small = AcquireDataBuffer(100, kDataBufferVertexDynamic);
    large->MarkUsed();
    small->MarkUsed();
    ReleaseDataBuffer(large);
    ReleaseDataBuffer(small);
    // Nine ticks unused reach the next multiple of ten with age 10: the large
    // buffer (50 frames of size bonus) goes, the small one stays until 59.
    for (int i = 0; i < 10; ++i)
        TickDataBufferPool();
    EXPECT_EQ(GetDataBufferPoolStats().free, 1u);
    // Ten ticks plus these fifty give the small buffer an age of 60, one past its limit.
    for (int i = 0; i < 50; ++i)
        TickDataBufferPool();
    EXPECT_EQ(GetDataBufferPoolStats().free, 0u);
}

TEST_F(DataBufferPoolTest, UpdatesAllocateOnceAndStayWithinTheBuffer)
{
    std::vector<uint8_t> bytes(256, 7);
    DataBufferGLES30* buffer = AcquireDataBuffer(256, kDataBufferIndexDynamic);
    EXPECT_EQ(buffer->GetTarget(), GLenum(GL_ELEMENT_ARRAY_BUFFER));
    {
        GLTest::GLCallRecorder recorder;
        buffer->Update(0, 256, bytes.data());
        EXPECT_EQ(recorder.Count("glBufferData"), 1u);
        EXPECT_EQ(recorder.Count("glBufferSubData"), 0u);
    }
    {
        GLTest::GLCallRecorder recorder;
        LogCapture log;
        // Bytes 200 to 300 do not fit in 256, so the update is dropped whole, not shortened. The
        // mapping below fails likewise, as 250 + 10 is 260.
        buffer->Update(200, 100, bytes.data());
        EXPECT_EQ(recorder.Count("glBufferSubData"), 0u);
        EXPECT_TRUE(log.Contains("beyond its size"));
        EXPECT_EQ(buffer->Map(250, 10, GL_MAP_WRITE_BIT), nullptr);
    }
    auto* mapped = static_cast<uint8_t*>(buffer->Map(0, 16, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT));
    ASSERT_NE(mapped, nullptr);
    std::memset(mapped, 9, 16);
    buffer->Unmap();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    LogCapture log;
    // An unknown kind is logged but still yields a buffer, with the copy-write target as fallback,
    // so it must be released like the others.
    DataBufferGLES30* odd = AcquireDataBuffer(16, 9);
    EXPECT_TRUE(log.Contains("ERROR: Invalid DataBufferGLES30 binding: 9"));
    EXPECT_EQ(odd->GetTarget(), GLenum(GL_COPY_WRITE_BUFFER));
    ReleaseDataBuffer(odd);
    ReleaseDataBuffer(buffer);
}
}
