// Vertex layouts from channel masks, format conversion, resizing and the
// stored form, including stored forms that do not fit their layout.
#include "Runtime/Graphics/Mesh/VertexData.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Tests/Runtime/Core/Transfer/TransferTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

using namespace TransferTestSupport;

namespace
{
std::vector<std::string> g_Errors;
}

// Collects logged errors in g_Errors while a test runs, so a test can check both the data it gets
// back and whether the code complained about it.
class VertexDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Errors.clear();
        SetLogCallback(
            [](const char* message, const char*, int type) {
                if (type == kLogTypeError)
                    g_Errors.push_back(message);
            },
            true);
    }
    void TearDown() override { SetLogCallback(nullptr, false); }
};

namespace
{
// Bit n of a channel mask stands for channel n. In the default layout these three take 12 + 12 + 8
// = 32 bytes a vertex.
constexpr uint32_t kPosNormalUV = 0x01 | 0x02 | 0x08;

// Steps to the vertex by the stream's stride, then counts components in floats. Nothing is
// checked: the channel must be present, hold floats and have the vertex in range. The reference
// points into the block itself, so tests also write through it although data is const.
float& FloatAt(const VertexData& data, int channel, uint32_t vertex, int component = 0)
{
    StrideIterator it = data.GetChannelBegin(channel);
    return reinterpret_cast<float*>(it.pointer + size_t(vertex) * size_t(it.stride))[component];
}
}

TEST_F(VertexDataTest, LayoutsFromChannelMasks)
{
    VertexData single;
    single.ComputeLayout(kPosNormalUV, 100, kVertexStreamsDefault, kVertexChannelsDefault);
    EXPECT_EQ(single.GetStream(0).stride, 32);
    EXPECT_EQ(single.GetChannel(kShaderChannelNormal).offset, 12);
    EXPECT_EQ(single.GetChannel(kShaderChannelTexCoord0).offset, 24);
    EXPECT_EQ(single.GetDataSize(), 3200u);

    VertexData split;
    split.ComputeLayout(kPosNormalUV | 0x04, 100, kVertexStreamsSkinnedHotColdSplit, kVertexChannelsDefault);
    // Position and normal go to stream 0, colour and texture coordinate to stream 1. 100 x 24 =
    // 2400 is already a multiple of 16, so no padding appears and the total is 2400 + 100 x 12 =
    // 3600.
    EXPECT_EQ(split.GetStream(0).stride, 24);
    EXPECT_EQ(split.GetStream(1).stride, 12);
    EXPECT_EQ(split.GetStream(1).offset, 2400u);
    // Offsets count from the start of the channel's own stream, so colour is at 0 although stream
    // 1 begins at byte 2400.
    EXPECT_EQ(split.GetChannel(kShaderChannelColor).offset, 0);
    EXPECT_EQ(split.GetChannel(kShaderChannelTexCoord0).offset, 4);
    EXPECT_EQ(split.GetChannel(kShaderChannelTexCoord0).stream, 1);
    EXPECT_EQ(split.GetVertexSize(), 36u);
    EXPECT_EQ(split.GetDataSize(), 3600u);

    // Streams start on 16 bytes: 3 vertices of 24 bytes end at 72, stream 1 at 80.
    split.ComputeLayout(kPosNormalUV | 0x04, 3, kVertexStreamsSkinnedHotColdSplit, kVertexChannelsDefault);
    EXPECT_EQ(split.GetStream(1).offset, 80u);

    VertexData none;
    none.ComputeLayout(0, 10, kVertexStreamsDefault, kVertexChannelsDefault);
    EXPECT_EQ(none.GetDataSize(), 0u);
    EXPECT_EQ(none.GetChannelMask(), 0u);

    // A channel in no stream of the layout is absent.
    const VertexStreamsLayout positionsOnly = {{0x01, 0, 0, 0}};
    VertexData dropped;
    dropped.ComputeLayout(0x03, 4, positionsOnly, kVertexChannelsDefault);
    EXPECT_EQ(dropped.GetChannelMask(), 0x01u);
    EXPECT_EQ(dropped.GetChannel(kShaderChannelNormal), MeshChannelInfo());

    // Counts whose block cannot be addressed are refused, not wrapped.
    VertexData huge;
    // Position alone, at 12 bytes a vertex, would need over 25 billion bytes here. A size wrapped
    // to 32 bits could look small enough to allocate, and later writes would run past it, so the
    // call returns false and leaves the object empty.
    EXPECT_FALSE(huge.ComputeLayout(kAllChannelsMask, 0x7FFFFFFFu, kVertexStreamsDefault, kVertexChannelsDefault));
    EXPECT_EQ(huge.GetDataSize(), 0u);
    EXPECT_EQ(huge.GetChannelMask(), 0u);
}

TEST_F(VertexDataTest, HalfAndByteComponentsConvertToFloat)
{
    struct Case
    {
        uint16_t half;
        float expected;
    };
    // For 0x3555 the exponent field is 13 and the fraction 0x155 = 341, which gives 2^-2 x (1 +
    // 341/1024) = 0.333251953125. 0x0001 is the smallest subnormal, 2^-24.
    for (const Case& c : {Case{0x3C00, 1.0f}, Case{0xC000, -2.0f}, Case{0x0001, std::ldexp(1.0f, -24)},
             Case{0x7C00, INFINITY}, Case{0x8000, -0.0f}, Case{0x3555, 0.333251953125f}})
        EXPECT_EQ(HalfToFloat(c.half), c.expected) << std::hex << c.half;
    // NaN compares unequal to itself and -0.0f equal to 0.0f, so EXPECT_EQ in the loop cannot
    // settle these two; they are tested by class and by sign.
    EXPECT_TRUE(std::isnan(HalfToFloat(0x7E00)));
    EXPECT_TRUE(std::signbit(HalfToFloat(0x8000)));

    // Half x4 normals and byte x4 tangents into the float layout.
    VertexData packed;
    packed.Resize(2, 0x01 | 0x02 | 0x20, kVertexStreamsDefault, kVertexChannelsCompressedAggressive);
    // A byte b reads back as b / 255 x 2 - 1: 255 gives 1, 0 gives -1, and 128 gives about 0.0039,
    // as zero has no exact byte.
    const uint8_t tangent[4] = {255, 0, 128, 255};
    for (uint32_t v = 0; v < 2; ++v)
    {
        StrideIterator t = packed.GetChannelBegin(kShaderChannelTangent);
        std::memcpy(t.pointer + v * t.stride, tangent, 4);
        StrideIterator n = packed.GetChannelBegin(kShaderChannelNormal);
        std::memset(n.pointer + v * n.stride, 0, 4);
    }
    VertexData halfNormals;
    halfNormals.Resize(1, 0x02, kVertexStreamsDefault, kVertexChannelsCompressed);
    const uint16_t normal[4] = {0x3C00, 0xC000, 0x3800, 0x3C00};
    std::memcpy(halfNormals.GetChannelBegin(kShaderChannelNormal).pointer, normal, 8);

    VertexData wide;
    wide.Resize(2, 0x01 | 0x02 | 0x20, kVertexStreamsDefault, kVertexChannelsDefault);
    // Mask 0x20 limits the copy to the tangent. Reading vertex 1 afterwards shows that source and
    // destination are each stepped by their own stride.
    packed.CopyChannelsTo(wide, 2, 0x20);
    EXPECT_FLOAT_EQ(FloatAt(wide, kShaderChannelTangent, 1, 0), 1.0f);
    EXPECT_FLOAT_EQ(FloatAt(wide, kShaderChannelTangent, 1, 1), -1.0f);
    EXPECT_NEAR(FloatAt(wide, kShaderChannelTangent, 1, 2), 0.0039f, 1e-4f);
    halfNormals.CopyChannelsTo(wide, 1, 0x02);
    EXPECT_FLOAT_EQ(FloatAt(wide, kShaderChannelNormal, 0, 0), 1.0f);
    EXPECT_FLOAT_EQ(FloatAt(wide, kShaderChannelNormal, 0, 1), -2.0f);
    EXPECT_FLOAT_EQ(FloatAt(wide, kShaderChannelNormal, 0, 2), 0.5f);
    // Position stays float: the fourth half component was dropped, position untouched.
    EXPECT_TRUE(g_Errors.empty());

    // A wider source of the same format copies only the shared components:
    // the next channel (colour, after the normal) keeps its bytes.
    VertexChannelsLayout fourWide = kVertexChannelsDefault;
    fourWide.channels[kShaderChannelNormal].dimension = 4;
    VertexData source;
    source.Resize(1, 0x02, kVertexStreamsDefault, fourWide);
    // In the narrow vertex the normal takes bytes 12 to 23 and colour 24 to 27. Copying 16 bytes
    // would put the 7 over the colour.
    const float normal4[4] = {1, 2, 3, 7};
    std::memcpy(source.GetChannelBegin(kShaderChannelNormal).pointer, normal4, 16);
    VertexData narrow;
    narrow.Resize(1, 0x01 | 0x02 | 0x04, kVertexStreamsDefault, kVertexChannelsDefault);
    const uint32_t colour = 0xAABBCCDDu;
    std::memcpy(narrow.GetChannelBegin(kShaderChannelColor).pointer, &colour, 4);
    source.CopyChannelsTo(narrow, 1, 0x02);
    EXPECT_FLOAT_EQ(FloatAt(narrow, kShaderChannelNormal, 0, 2), 3.0f);
    uint32_t after = 0;
    std::memcpy(&after, narrow.GetChannelBegin(kShaderChannelColor).pointer, 4);
    EXPECT_EQ(after, colour);

    // Float to half has no conversion.
    wide.CopyChannelsTo(packed, 1, 0x02);
    EXPECT_EQ(g_Errors, std::vector<std::string>{"Unsupported conversion of vertex formats"});
}

// Position takes 12 bytes a vertex in stream 0, so growing from 4 to 6 vertices moves stream 1
// from 48 to 80 (72 rounded up to a multiple of 16). A flat copy of the old block would leave the
// texture coordinates at 48, inside the grown position stream.
TEST_F(VertexDataTest, ResizeKeepsCommonVerticesAndMovesTheSecondStream)
{
    VertexData data;
    data.Resize(4, 0x01 | 0x08, kVertexStreamsSkinnedHotColdSplit, kVertexChannelsDefault);
    ASSERT_EQ(data.GetStream(1).offset, 48u);
    for (uint32_t v = 0; v < 4; ++v)
    {
        FloatAt(data, kShaderChannelVertex, v) = float(v);
        FloatAt(data, kShaderChannelTexCoord0, v) = 10.0f + float(v);
    }
    data.Resize(6, 0x01 | 0x08, kVertexStreamsSkinnedHotColdSplit, kVertexChannelsDefault);
    EXPECT_EQ(data.GetStream(1).offset, 80u);
    for (uint32_t v = 0; v < 4; ++v)
    {
        EXPECT_EQ(FloatAt(data, kShaderChannelVertex, v), float(v));
        EXPECT_EQ(FloatAt(data, kShaderChannelTexCoord0, v), 10.0f + float(v));
    }
    data.Resize(2, 0x01, kVertexStreamsDefault, kVertexChannelsDefault);
    EXPECT_EQ(FloatAt(data, kShaderChannelVertex, 1), 1.0f);
    EXPECT_EQ(data.GetDataSize(), 24u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(data.GetDataPtr()) % 32, 0u);
    EXPECT_EQ(data.GetChannelEnd(kShaderChannelVertex).pointer - data.GetChannelBegin(kShaderChannelVertex).pointer, 24);
}

TEST_F(VertexDataTest, StoredFormRoundTripsAndRecomputesItsLayout)
{
    VertexData source;
    source.Resize(3, 0x01 | 0x04, kVertexStreamsSkinnedHotColdSplit, kVertexChannelsDefault);
    for (uint32_t v = 0; v < 3; ++v)
        FloatAt(source, kShaderChannelVertex, v, 2) = 7.0f + float(v);
    Bytes bytes = WriteBytes(TransferFlags(0), [&](BinaryWriteTransfer& t) { source.Transfer(t); });
    // 2 counts, 6 channels, 4 streams of 12 bytes, then the data.
    ASSERT_EQ(bytes.size(), 8u + 4 + 24 + 4 + 48 + 4 + source.GetDataSize());
    // Stream 1's stored offset is garbage: the reader computes its own.
    bytes[8 + 4 + 24 + 4 + 12 + 4] = 0x33;

    VertexData read;
    ReadResult r = ReadBytes(bytes, TransferFlags(0), [&](BinaryReadTransfer& t) { read.Transfer(t); });
    EXPECT_FALSE(r.error);
    // The byte changed above lies past the first 8 bytes, the channel table, the stream count,
    // stream 0's entry and stream 1's channel mask, so it is the first byte of the offset: 48
    // (0x30) turned into 0x33. Getting 48 back shows the stored value was not used.
    EXPECT_EQ(read.GetStream(1).offset, source.GetStream(1).offset);
    EXPECT_EQ(read.GetDataSize(), source.GetDataSize());
    EXPECT_EQ(FloatAt(read, kShaderChannelVertex, 2, 2), 9.0f);
    EXPECT_TRUE(g_Errors.empty());
}

TEST_F(VertexDataTest, StoredFormsThatDoNotFitTheirLayoutAreRefused)
{
    // Hand-made: channel mask, count, channel table, stream table, data.
    auto build = [](uint32_t mask, uint32_t count, int channelEntries, int streamEntries, uint32_t stream0Mask,
                     int dataSize) {
        Bytes b;
        AppendInt32(b, int32_t(mask));
        AppendInt32(b, int32_t(count));
        AppendInt32(b, channelEntries);
        for (int c = 0; c < channelEntries; ++c)
        {
            const bool present = (mask >> c) & 1;
            // The third byte is the format: 2 for colour, 0 for the float channels. An absent
            // channel gets dimension 0.
            b.insert(b.end(), {0, 0, uint8_t(present ? (c == 2 ? 2 : 0) : 0),
                                  uint8_t(present ? kVertexChannelsDefault.channels[c].dimension : 0)});
        }
        AppendInt32(b, streamEntries);
        for (int s = 0; s < streamEntries; ++s)
        {
            AppendInt32(b, int32_t(s == 0 ? stream0Mask : 0));
            AppendInt32(b, 0);
            b.insert(b.end(), {0, 0, 0, 0});
        }
        AppendInt32(b, dataSize);
        b.resize(b.size() + size_t(std::max(dataSize, 0)), 0);
        return b;
    };
    struct Case
    {
        const char* what;
        Bytes bytes;
        bool accepted;
        uint32_t dataSize;
    };
    // Four positions need 4 x 12 = 48 bytes, so 47 is one short while 64 is kept at its full size.
    // For the large count, position and normal alone need 0x10000000 x 24 = 0x180000000 bytes. The
    // last entry's stream mask names the normal, whose channel entry has dimension 0.
    const Case cases[] = {
        {"fits", build(0x01, 4, 6, 4, 0x01, 48), true, 48},
        {"no stream table: single float stream", build(0x09, 2, 6, 0, 0, 40), true, 40},
        {"larger than needed", build(0x01, 4, 6, 4, 0x01, 64), true, 64},
        {"smaller than the layout", build(0x01, 4, 6, 4, 0x01, 47), false, 0},
        {"count x stride past 32 bits", build(0x3F, 0x10000000, 6, 4, 0x3F, 16), false, 0},
        {"channel in a stream with dimension 0", build(0x01, 4, 6, 4, 0x03, 48), false, 0},
    };
    for (const Case& c : cases)
    {
        g_Errors.clear();
        VertexData read;
        // The transfer's own result is not looked at: refusal shows as an empty object and a
        // logged error.
        ReadBytes(c.bytes, TransferFlags(0), [&](BinaryReadTransfer& t) { read.Transfer(t); });
        EXPECT_EQ(read.GetDataPtr() != nullptr, c.accepted) << c.what;
        EXPECT_EQ(read.GetDataSize(), c.dataSize) << c.what;
        EXPECT_EQ(g_Errors.empty(), c.accepted) << c.what;
        if (!c.accepted)
        {
            // A refused form also leaves the vertex count at zero, so loops over the vertices do
            // nothing instead of following a null pointer.
            EXPECT_EQ(read.GetVertexCount(), 0u) << c.what;
            EXPECT_EQ(read.GetChannelBegin(kShaderChannelVertex).pointer, nullptr) << c.what;
        }
    }
}
