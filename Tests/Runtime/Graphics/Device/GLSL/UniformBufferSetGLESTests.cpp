// The ES 3.0 device's constant buffers on a real level-3 context: one buffer
// per name and size, uploads only of changed buffers, bindings made once.
#include "Runtime/Graphics/Device/GLSL/UniformBufferSetGLES.h"

#include "Tests/Runtime/Graphics/Device/GLSL/GLSLTestSupport.h"
#include "Tests/Runtime/Graphics/Support/GLCallRecorder.h"

#include <GLES3/gl3.h>

#include <gtest/gtest.h>

#include <cstring>

namespace UniformBufferSetGLESTestsDetail
{
using GLSLTestSupport::GLSLContextTest;

class UniformBufferSetOnContext : public GLSLContextTest
{
};

TEST_P(UniformBufferSetOnContext, BuffersAreSharedByNameAndSizeAndUploadedWhenChanged)
{
    UniformBufferSetGLES set;
    const uint32_t key = set.AddBuffer(0x12345, 64);
    // The key holds the low 16 bits of the name with the size above them: 0x12345 becomes 0x2345,
    // 64 << 16 is 0x400000, and together they give 0x402345.
    EXPECT_EQ(key, 0x2345u | (64u << 16));
    EXPECT_EQ(set.AddBuffer(0x12345, 64), key);
    EXPECT_EQ(set.GetBufferCount(), 1);
    set.AddBuffer(0x12345, 32);
    // This name and size give the same key as the first buffer, so buffers have to be told apart
    // by the full name.
    set.AddBuffer(0x2345, 64);
    EXPECT_EQ(set.GetBufferCount(), 3) << "names sharing the key's low bits keep buffers of their own";
    EXPECT_EQ(set.AddBuffer(7, 0), 0u);
    // A size of 0, or one too large for the key's 16 size bits such as 70000, is refused with key
    // 0 and adds no buffer.
    EXPECT_EQ(set.AddBuffer(7, 70000), 0u);
    EXPECT_EQ(set.GetBufferCount(), 3);

    EXPECT_EQ(set.FindBuffer(99, 64, 0), -1);
    // Finding a buffer also assigns it the binding point passed last, here 2.
    const int index = set.FindBuffer(0x12345, 64, 2);
    ASSERT_EQ(index, 0);
    EXPECT_EQ(set.GetBindIndex(index), 2);

    set.CommitBuffers();
    EXPECT_FALSE(set.IsDirty(index));
    GLint bound = 0;
    // Asks GL itself, so the binding is shown to be made and not just noted in the set.
    glGetIntegeri_v(GL_UNIFORM_BUFFER_BINDING, 2, &bound);
    EXPECT_EQ(GLuint(bound), set.GetGLBuffer(index));

    const float value[4] = {1, 2, 3, 4};
    set.UpdateBuffer(index, 16, value, 16);
    EXPECT_TRUE(set.IsDirty(index));
    // Bytes 60 to 75 run past the 64 byte buffer, and -4 starts before it. Both writes are refused
    // whole, even the four bytes that would fit.
    set.UpdateBuffer(index, 60, value, 16);
    set.UpdateBuffer(index, -4, value, 16);
    {
        GLTest::GLCallRecorder recorder;
        set.CommitBuffers();
        EXPECT_EQ(recorder.Count("glBufferData"), 1u);
        recorder.Clear();
        // The same bytes as before don't mark the buffer dirty, so the commit makes no GL call at
        // all.
        set.UpdateBuffer(index, 16, value, 16);
        set.CommitBuffers();
        EXPECT_EQ(recorder.Total(), 0u) << "an unchanged, bound buffer costs nothing\n" << recorder.Dump();
    }
    glBindBuffer(GL_UNIFORM_BUFFER, set.GetGLBuffer(index));
    const float* mapped = static_cast<const float*>(glMapBufferRange(GL_UNIFORM_BUFFER, 0, 64, GL_MAP_READ_BIT));
    ASSERT_NE(mapped, nullptr);
    // The write began at byte 16, which is float 4, and ended with float 7. Float 15 is byte 60,
    // where the refused write would have begun.
    EXPECT_EQ(mapped[4], 1.0f);
    EXPECT_EQ(mapped[7], 4.0f);
    EXPECT_EQ(mapped[15], 0.0f) << "the write past the end was refused";
    glUnmapBuffer(GL_UNIFORM_BUFFER);

    // Resetting forgets the binding points but keeps the buffers; releasing is what empties the
    // set.
    set.ResetBindings();
    EXPECT_EQ(set.GetBindIndex(index), -1);
    set.ReleaseBuffers();
    EXPECT_EQ(set.GetBufferCount(), 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(ApiLevel3, UniformBufferSetOnContext, ::testing::Values(3));
}
