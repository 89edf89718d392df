// The kit's bit stream and string codec: bit order, byte order, checked reads,
// the bit-exact copy relays use, and the codec's cut and refusals.
#include "PlatformKit/Net/NetBitStream.h"
#include "PlatformKit/Net/NetMessageNumbers.h"
#include "PlatformKit/Net/NetStringCodec.h"

#include <gtest/gtest.h>

#include <set>

using plat::NetBitStream;

namespace
{
std::vector<uint8_t> Bytes(const NetBitStream& stream)
{
    return stream.CopyBytes();
}
}

TEST(NetBitStream, WritesMostSignificantBitAndByteFirst)
{
    NetBitStream stream;
    stream.WriteBool(true);
    stream.WriteBits(0x5, 3);     // 101
    stream.WriteU16(0x1234);      // crosses the byte boundary
    stream.WriteI32(-2);
    EXPECT_EQ(stream.GetNumberOfBitsUsed(), 52u);
    // 1101 0001 0010 0011 0100 then FFFFFFFE shifted by four bits.
    EXPECT_EQ(Bytes(stream), (std::vector<uint8_t> { 0xD1, 0x23, 0x4F, 0xFF, 0xFF, 0xFF, 0xE0 }));

    NetBitStream in(stream.GetData(), stream.GetNumberOfBytesUsed());
    bool flag;
    uint64_t three;
    uint16_t word;
    int32_t negative;
    ASSERT_TRUE(in.ReadBool(flag));
    ASSERT_TRUE(in.ReadBits(three, 3));
    ASSERT_TRUE(in.ReadU16(word));
    ASSERT_TRUE(in.ReadI32(negative));
    EXPECT_TRUE(flag);
    EXPECT_EQ(three, 5u);
    EXPECT_EQ(word, 0x1234);
    EXPECT_EQ(negative, -2);
}

TEST(NetBitStream, FloatsTravelAsTheirBitsMostSignificantByteFirst)
{
    NetBitStream stream;
    stream.WriteFloat(1.0f);
    EXPECT_EQ(Bytes(stream), (std::vector<uint8_t> { 0x3F, 0x80, 0x00, 0x00 }));
    float value = 0;
    ASSERT_TRUE(stream.ReadFloat(value));
    EXPECT_EQ(value, 1.0f);
}

TEST(NetBitStream, ReadsPastTheEndFailWithoutMoving)
{
    NetBitStream stream;
    stream.WriteBits(0xABCDE, 20);
    int32_t value = 7;
    EXPECT_FALSE(stream.ReadI32(value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(stream.GetReadOffset(), 0u);
    uint8_t bytes[3];
    EXPECT_FALSE(stream.ReadBytes(bytes, 3));
    EXPECT_FALSE(stream.IgnoreBits(21));
    uint64_t all;
    EXPECT_TRUE(stream.ReadBits(all, 20));
    EXPECT_EQ(all, 0xABCDEu);
}

TEST(NetBitStream, CopiesTheUnreadRestBitForBit)
{
    NetBitStream source;
    source.WriteBits(0x3, 2);
    source.WriteBits(0x1FF, 9);
    source.IgnoreBits(2);
    NetBitStream relay;
    relay.WriteBits(0x1, 1);
    relay.WriteUnreadBitsOf(source);
    EXPECT_EQ(relay.GetNumberOfBitsUsed(), 10u);
    EXPECT_EQ(Bytes(relay), (std::vector<uint8_t> { 0xFF, 0xC0 }));
}

struct CodecRow
{
    const char* name;
    std::string text;
    size_t expectedLength;
};

class NetStringCodecRows : public ::testing::TestWithParam<CodecRow>
{
};

TEST_P(NetStringCodecRows, RoundTripsCutOnACharacterBoundary)
{
    const CodecRow& row = GetParam();
    NetBitStream stream;
    plat::NetStringCodec::Encode(row.text, plat::NetStringCodec::kDefaultMaxLength, stream);
    std::string decoded = "x";
    ASSERT_TRUE(plat::NetStringCodec::Decode(decoded, plat::NetStringCodec::kDefaultMaxLength, stream));
    EXPECT_EQ(decoded.size(), row.expectedLength);
    EXPECT_EQ(decoded, row.text.substr(0, row.expectedLength));
}

INSTANTIATE_TEST_SUITE_P(Rows, NetStringCodecRows,
    ::testing::Values(CodecRow { "Empty", "", 0 }, CodecRow { "Short", "hello", 5 },
        CodecRow { "Exactly4095", std::string(4095, 'a'), 4095 },
        CodecRow { "Longer", std::string(5000, 'a'), 4095 },
        // 4094 ASCII bytes then a two-byte character that would end at 4096.
        CodecRow { "CharacterAcrossTheCut", std::string(4094, 'a') + "\xC3\xA9", 4094 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NetStringCodec, EncodesLengthMostSignificantByteFirst)
{
    NetBitStream stream;
    plat::NetStringCodec::Encode("ab", 4096, stream);
    EXPECT_EQ(Bytes(stream), (std::vector<uint8_t> { 0x00, 0x02, 'a', 'b' }));
}

TEST(NetStringCodec, RefusesLengthsBeyondTheLimitOrTheData)
{
    const uint8_t tooLong[] = { 0x10, 0x00, 'a' };        // 4096
    const uint8_t pastTheEnd[] = { 0x00, 0x05, 'a', 'b' }; // five promised, two present
    for (const auto& [data, length] : { std::pair { tooLong, sizeof tooLong }, std::pair { pastTheEnd, sizeof pastTheEnd } })
    {
        NetBitStream stream(data, length);
        std::string decoded = "x";
        EXPECT_FALSE(plat::NetStringCodec::Decode(decoded, 4096, stream));
        EXPECT_EQ(decoded, "");
    }
}

TEST(NetMessageNumbers, AreDistinct)
{
    std::set<uint8_t> seen;
    for (uint8_t number : plat::kAllNetMessageNumbers)
        EXPECT_TRUE(seen.insert(number).second) << "number " << int(number) << " is listed twice";
}
