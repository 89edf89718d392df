// The shared vertex records: default layout, quad expansion, primitive
// counts, channel assignment and the checks that refuse vertex data whose
// description does not fit its bytes.
#include "Runtime/Graphics/Device/VertexBuffers/VertexData.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBO.h"

#include <gtest/gtest.h>

#include <string>

namespace VertexDataTestsDetail
{
// Pins down the vertex records that buffers share, using plain data and no GL context. The tests
// check the default channel sizes, quad-to-triangle conversion, primitive counting, the two-way
// bookkeeping of VertexChannelMap and the validation of vertex data. The validation test starts
// from a layout that fits its bytes exactly, then spoils one aspect at a time, so each refusal can
// be traced to a single cause.
TEST(VertexData, DefaultLayoutOfEveryChannel)
{
    const int sizes[] = {12, 12, 4, 8, 8, 16};
    const int dimensions[] = {3, 3, 1, 2, 2, 4};
    for (int c = 0; c < kShaderChannelCount; ++c)
    {
        EXPECT_EQ(GetDefaultChannelByteSize(c), sizes[c]) << c;
        EXPECT_EQ(GetDefaultChannelDimension(c), dimensions[c]) << c;
        EXPECT_EQ(GetDefaultChannelFormat(c), c == kShaderChannelColor ? kChannelFormatColor : kChannelFormatFloat) << c;
    }
    // Six channels exist, so 6 and -1 are the nearest indices outside the range, and both report
    // size 0.
    EXPECT_EQ(GetDefaultChannelByteSize(6), 0);
    EXPECT_EQ(GetDefaultChannelByteSize(-1), 0);
    // The stride of a full vertex is the sum of the sizes above: 12 + 12 + 4 + 8 + 8 + 16 = 60.
    EXPECT_EQ(GetDefaultStride(kAllChannelsMask), 60);
    EXPECT_EQ(GetDefaultStride((1u << kShaderChannelVertex) | (1u << kShaderChannelColor)), 16);
}

TEST(VertexData, QuadsBecomeTwoTrianglesAndStopAtTheDestinationSize)
{
    const uint16_t quads[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // Zero-filled so that the check of out[12] below can show nothing was written past the second
    // quad.
    uint16_t out[18] = {};
    // Room for two quads (24 bytes) when three are offered.
    EXPECT_EQ(QuadsToTriangles(out, 24, quads, 3), 2);
    const uint16_t expected[] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(out[i], expected[i]) << i;
    EXPECT_EQ(out[12], 0);
    // One quad needs six 16-bit indices, 12 bytes, so 11 bytes hold none.
    EXPECT_EQ(QuadsToTriangles(out, 11, quads, 3), 0);
    // 72 bytes would be ample, so here the quad count alone makes the result 0.
    EXPECT_EQ(QuadsToTriangles(out, 72, quads, 0), 0);
    EXPECT_EQ(QuadsToTriangles(out, 72, quads, -1), 0);
}

TEST(VertexData, PrimitiveCountsPerTopology)
{
    // Leftover indices are dropped: 7 make two triangles. A strip yields two fewer primitives than
    // indices but never a negative count, so 1 gives 0. Quads are counted as triangles, two per
    // complete quad: 8 indices give 4 and 7 give 2. Unknown topologies give 0.
    const struct { int topology; int indices; int primitives; } cases[] = {
        {kPrimitiveTriangles, 6, 2}, {kPrimitiveTriangles, 7, 2},
        {kPrimitiveTriangleStripDeprecated, 5, 3}, {kPrimitiveTriangleStripDeprecated, 1, 0},
        {kPrimitiveQuads, 8, 4}, {kPrimitiveQuads, 7, 2},
        {kPrimitiveLines, 5, 2}, {kPrimitiveLineStrip, 4, 3}, {kPrimitiveLineStrip, 0, 0},
        {kPrimitivePoints, 9, 9}, {6, 9, 0}, {-1, 9, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetPrimitiveCount(c.indices, c.topology), c.primitives) << c.topology << " " << c.indices;
}

TEST(VertexData, VertexChannelMapTracksInputsAndChannels)
{
    VertexChannelMap a;
    EXPECT_EQ(a.GetSourceForTarget(kVertexCompVertex), -1);
    a.Bind(kShaderChannelVertex, kVertexCompVertex);
    a.Bind(kShaderChannelTexCoord0, kVertexCompTexCoord0);
    a.Bind(kShaderChannelTexCoord0, kVertexCompTexCoord0 + 1);
    // targetMap has a bit per shader input and sourceMap a bit per channel. Two inputs read
    // channel 3, so it sets two target bits but one source bit.
    EXPECT_EQ(a.targetMap, (1u << 1) | (1u << 5) | (1u << 6));
    EXPECT_EQ(a.sourceMap, (1u << 0) | (1u << 3));
    // The channel stays needed while another input reads it.
    a.Unbind(kVertexCompTexCoord0);
    EXPECT_EQ(a.sourceMap, (1u << 0) | (1u << 3));
    a.Unbind(kVertexCompTexCoord0 + 1);
    EXPECT_EQ(a.sourceMap, 1u << 0);
    // Out-of-range channels and inputs change nothing.
    a.Bind(6, 2);
    a.Bind(0, 29);
    a.Bind(0, 0);
    EXPECT_EQ(a.targetMap, 1u << 1);
    EXPECT_EQ(a.GetSourceForTarget(40), -1);

    // Names match regardless of case, and unknown, overlong or null names give -1.
    EXPECT_EQ(VertexChannelMap::GetChannelFromName("Vertex"), 0);
    EXPECT_EQ(VertexChannelMap::GetChannelFromName("texcoord1"), 4);
    EXPECT_EQ(VertexChannelMap::GetChannelFromName("TANGENT"), 5);
    EXPECT_EQ(VertexChannelMap::GetChannelFromName("TexCoord2"), -1);
    EXPECT_EQ(VertexChannelMap::GetChannelFromName("a-very-long-channel-name"), -1);
    EXPECT_EQ(VertexChannelMap::GetChannelFromName(nullptr), -1);
}

// Position (12 bytes) and colour (4) in stream 0 of three 16-byte vertices.
VertexBufferData GoodData()
{
    // Static, because the returned record keeps a pointer to these bytes after the function ends.
    static uint8_t bytes[48] = {};
    VertexBufferData d;
    d.channels[kShaderChannelVertex] = {0, 0, kChannelFormatFloat, 3};
    d.channels[kShaderChannelColor] = {0, 12, kChannelFormatColor, 1};
    d.streams[0] = {(1u << kShaderChannelVertex) | (1u << kShaderChannelColor), 0, 16};
    d.buffer = bytes;
    // Three vertices of 16 bytes fill the 48 exactly, so one more vertex or one byte of offset no
    // longer fits.
    d.bufferSize = sizeof(bytes);
    d.vertexCount = 3;
    return d;
}

TEST(VertexData, VertexDataThatDoesNotFitItsBytesIsRefused)
{
    const char* problem = nullptr;
    ASSERT_TRUE(ValidateVertexBufferData(GoodData(), &problem)) << problem;

    // Each case breaks one rule by a small margin where it can. An offset of 1 needs 49 bytes of
    // 48; colour at 13 ends at 17, past the stride of 16; four floats at offset 4 end at 20. The
    // 65537 case also drops the buffer, so the refusal cannot come from a lack of bytes.
    const struct { const char* name; void (*spoil)(VertexBufferData&); } cases[] = {
        {"more vertices than bytes", [](VertexBufferData& d) { d.vertexCount = 4; }},
        {"negative vertex count", [](VertexBufferData& d) { d.vertexCount = -1; }},
        {"vertex count beyond 16-bit indices", [](VertexBufferData& d) { d.vertexCount = 65537; d.buffer = nullptr; }},
        {"stream offset past the data", [](VertexBufferData& d) { d.streams[0].offset = 1; }},
        {"zero stride", [](VertexBufferData& d) { d.streams[0].stride = 0; }},
        {"unknown channel bit", [](VertexBufferData& d) { d.streams[0].channelMask |= 1u << 6; }},
        {"channel beyond the stride", [](VertexBufferData& d) { d.channels[kShaderChannelColor].offset = 13; }},
        {"float channel beyond the stride", [](VertexBufferData& d) { d.channels[kShaderChannelVertex].dimension = 4; d.channels[kShaderChannelVertex].offset = 4; }},
        {"channel in a stream without it", [](VertexBufferData& d) { d.channels[kShaderChannelColor].stream = 1; }},
        {"stream index out of range", [](VertexBufferData& d) { d.channels[kShaderChannelColor].stream = 4; }},
    };
    for (const auto& c : cases)
    {
        // Start from a fresh record each time, so that one case's damage does not reach the next.
        VertexBufferData d = GoodData();
        c.spoil(d);
        // Cleared so that the check below proves this call set the message.
        problem = nullptr;
        EXPECT_FALSE(ValidateVertexBufferData(d, &problem)) << c.name;
        EXPECT_NE(problem, nullptr) << c.name;
    }

    // Storage without bytes needs no buffer size.
    VertexBufferData storage = GoodData();
    storage.buffer = nullptr;
    storage.bufferSize = 0;
    // 1000 vertices would need 16000 bytes, so this passes only because the size check is skipped
    // for a null buffer.
    storage.vertexCount = 1000;
    EXPECT_TRUE(ValidateVertexBufferData(storage, &problem));
}
} // namespace VertexDataTestsDetail
