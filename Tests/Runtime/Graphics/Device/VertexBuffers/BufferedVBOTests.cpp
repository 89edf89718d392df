// The CPU copy of a vertex buffer: stream placement in one block, reuse of
// the block, mapping rules and channel pointers. Runs without GL through a
// buffer that draws nothing.
#include "Runtime/Graphics/Device/VertexBuffers/BufferedVBO.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace BufferedVBOTestsDetail
{
// The base class does the copying and answers the queries. Index updates and draws do nothing here
// and a loss is never reported, so the tests see only the effect of the vertex copy.
class CopyOnlyVBO : public BufferedVBO
{
public:
    void UpdateVertexData(const VertexBufferData& data) override
    {
        CopyVertexData(data, 0x7);
        // Must follow CopyVertexData, which places the streams. Run before it, this would publish
        // the layout of the previous update.
        std::memcpy(m_Streams, m_CopyStreams, sizeof(m_Streams));
    }
    void UpdateIndexData(const IndexBufferData&) override {}
    void Draw(const VertexChannelMap&, uint32_t, uint32_t, int, uint32_t, uint32_t) override {}
    void DrawCustomIndexed(const VertexChannelMap&, const uint16_t*, uint32_t, int, uint32_t, uint32_t, uint32_t) override
    {
    }
    bool IsVertexBufferLost() const override { return false; }
};

// Stream 0: position + colour (stride 20 with 4 spare bytes); stream 1:
// first texture coordinate (stride 8). Sources lie back to back.
struct TwoStreams
{
    std::vector<uint8_t> bytes;
    // Points into `bytes`, so this object must outlive each update made from it, and `bytes` must
    // not be resized.
    VertexBufferData data;

    explicit TwoStreams(int vertices)
        : bytes(size_t(vertices) * 28)
    {
        // With 3 vertices the 84 bytes all differ, so a stream copied from a shifted position
        // fails the comparison.
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = uint8_t(i);
        data.channels[kShaderChannelVertex] = {0, 0, kChannelFormatFloat, 3};
        data.channels[kShaderChannelColor] = {0, 12, kChannelFormatColor, 1};
        data.channels[kShaderChannelTexCoord0] = {1, 0, kChannelFormatFloat, 2};
        data.streams[0] = {(1u << kShaderChannelVertex) | (1u << kShaderChannelColor), 0, 20};
        // For 3 vertices this is byte 60, not a multiple of 16, so a correct copy cannot keep the
        // source's offsets.
        data.streams[1] = {1u << kShaderChannelTexCoord0, uint32_t(vertices) * 20, 8};
        data.buffer = bytes.data();
        data.bufferSize = bytes.size();
        data.vertexCount = vertices;
    }
};

TEST(BufferedVBO, StreamsStartAtSixteenByteBoundariesOfOneBlock)
{
    TwoStreams source(3);
    CopyOnlyVBO vbo;
    vbo.UpdateVertexData(source.data);
    EXPECT_EQ(vbo.GetCopyStream(0).offset, 0u);
    // Stream 0 takes 3 x 20 = 60 bytes, rounded up to 64. Stream 1 adds 24 and ends at 88, which
    // rounds up to a data size of 96. The allocation is 16 bytes larger than that.
    EXPECT_EQ(vbo.GetCopyStream(1).offset, 64u);
    EXPECT_EQ(vbo.GetDataSize(), 96u);
    EXPECT_EQ(vbo.GetAllocatedSize(), 112u);
    EXPECT_EQ(vbo.GetMemorySize(), 112);
    EXPECT_EQ(std::memcmp(vbo.GetCpuCopy(), source.bytes.data(), 60), 0);
    EXPECT_EQ(std::memcmp(vbo.GetCpuCopy() + 64, source.bytes.data() + 60, 24), 0);

    int stride = 0;
    EXPECT_EQ(vbo.GetChannelPointer(kShaderChannelColor, stride), vbo.GetCpuCopy() + 12);
    EXPECT_EQ(stride, 20);
    EXPECT_EQ(vbo.GetChannelPointer(kShaderChannelTexCoord0, stride), vbo.GetCpuCopy() + 64);
    EXPECT_EQ(stride, 8);
    // An absent channel must also overwrite the stride, which still holds 8 from the query before.
    EXPECT_EQ(vbo.GetChannelPointer(kShaderChannelNormal, stride), nullptr);
    EXPECT_EQ(stride, 0);
    uintptr_t offsets[kShaderChannelCount];
    int strides[kShaderChannelCount];
    vbo.GetChannelOffsets(offsets, strides);
    EXPECT_EQ(offsets[kShaderChannelColor], 12u);
    EXPECT_EQ(offsets[kShaderChannelTexCoord0], 64u);
    // An absent channel reports offset 0, the same as a channel at the start of the block, so the
    // offset alone does not show whether a channel exists.
    EXPECT_EQ(offsets[kShaderChannelTangent], 0u);
}

TEST(BufferedVBO, SameSizeKeepsTheBlockAndANewSizeReplacesIt)
{
    TwoStreams source(3);
    CopyOnlyVBO vbo;
    vbo.UpdateVertexData(source.data);
    const uint8_t* block = vbo.GetCpuCopy();
    // Changing a byte in place leaves data.buffer valid. The new value proves that the second
    // update copies again and does not merely keep the block.
    source.bytes[0] = 0xAB;
    vbo.UpdateVertexData(source.data);
    EXPECT_EQ(vbo.GetCpuCopy(), block);
    EXPECT_EQ(vbo.GetCpuCopy()[0], 0xAB);

    TwoStreams larger(10);
    vbo.UpdateVertexData(larger.data);
    // Stream 0 needs 200 bytes, rounded up to 208, and stream 1 needs 80, already a multiple of
    // 16. The allocation is again 16 more than the sum of 288.
    EXPECT_EQ(vbo.GetDataSize(), 208u + 80u);
    EXPECT_EQ(vbo.GetAllocatedSize(), 304u);
}

TEST(BufferedVBO, OnlyNonStaticStreamsWithACopyCanBeMapped)
{
    TwoStreams source(3);
    CopyOnlyVBO vbo;
    // Only stream 1 is made dynamic. Stream 0 keeps its default mode, which is why mapping it is
    // refused below.
    vbo.SetVertexStreamMode(1, kStreamModeDynamic);
    vbo.UpdateVertexData(source.data);

    VertexStreamData out;
    EXPECT_FALSE(vbo.MapVertexStream(out, 0));
    EXPECT_FALSE(vbo.IsVertexStreamMapped(0));
    EXPECT_FALSE(vbo.MapVertexStream(out, 4));

    ASSERT_TRUE(vbo.MapVertexStream(out, 1));
    EXPECT_TRUE(vbo.IsVertexStreamMapped(1));
    // The mapped pointer is the CPU copy itself at the stream's placed offset, not a separate
    // staging area.
    EXPECT_EQ(out.buffer, vbo.GetCpuCopy() + 64);
    EXPECT_EQ(out.channelMask, 1u << kShaderChannelTexCoord0);
    EXPECT_EQ(out.stride, 8);
    EXPECT_EQ(out.vertexCount, 3);
    vbo.UnmapVertexStream(1);
    EXPECT_FALSE(vbo.IsVertexStreamMapped(1));

    vbo.ReleaseCpuCopy();
    EXPECT_EQ(vbo.GetCpuCopy(), nullptr);
    EXPECT_EQ(vbo.GetAllocatedSize(), 0u);
    EXPECT_FALSE(vbo.MapVertexStream(out, 1));
    // Releasing the copy ends mapping but leaves the stream modes as they were set.
    EXPECT_TRUE(vbo.HasStreamWithMode(kStreamModeDynamic));
    EXPECT_FALSE(vbo.HasStreamWithMode(kStreamModeWritePersist));
}
} // namespace BufferedVBOTestsDetail
