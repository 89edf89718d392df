// View-ID codes as one golden table, the reads the code allows, and the text
// form.
#include "PlatformKit/Net/NetBitStream.h"
#include "Runtime/Networking/NetworkViewID.h"

#include <gtest/gtest.h>

namespace NetworkViewIDTestsDetail
{
struct CodeRow
{
    // Also serves as the suffix of the generated test name, so it must be unique and made of
    // letters and digits.
    const char* name;
    NetworkViewID id;
    // The whole code, first stream bit in the top bit of the first byte. 0xA0 0x00 0x40 0x00 is 1
    // (long), 0, 1 (allocated), then 16384 in 29 bits. A long scene code holds a 15-bit prefix
    // followed by a 14-bit ID.
    std::vector<uint8_t> bytes;
};

class NetworkViewIDCodes : public ::testing::TestWithParam<CodeRow>
{
};
}

using NetworkViewIDTestsDetail::CodeRow;
using NetworkViewIDTestsDetail::NetworkViewIDCodes;

TEST_P(NetworkViewIDCodes, WriteTheShortestCodeAndReadItBack)
{
    const CodeRow& row = GetParam();
    plat::NetBitStream stream;
    ASSERT_TRUE(row.id.Write(stream));
    EXPECT_EQ(stream.GetNumberOfBitsUsed(), row.bytes.size() * 8);
    EXPECT_EQ(stream.CopyBytes(), row.bytes);
    // Starts as an ID that no row uses, so a Read that reports success without storing anything
    // fails the comparison.
    NetworkViewID read = NetworkViewID::Scene(9, 9);
    ASSERT_TRUE(read.Read(stream));
    EXPECT_EQ(read, row.id);
}

INSTANTIATE_TEST_SUITE_P(Golden, NetworkViewIDCodes,
    ::testing::Values(CodeRow { "Unassigned", NetworkViewID::Unassigned(), { 0x40, 0x00 } },
        CodeRow { "Scene1023Prefix15", NetworkViewID::Scene(1023, 15), { 0x3F, 0xFF } },
        CodeRow { "Allocated16383", NetworkViewID::Allocated(16383), { 0x7F, 0xFF } },
        CodeRow { "Allocated16384", NetworkViewID::Allocated(16384), { 0xA0, 0x00, 0x40, 0x00 } },
        CodeRow { "Scene1024Prefix0", NetworkViewID::Scene(1024, 0), { 0x80, 0x00, 0x04, 0x00 } },
        CodeRow { "Scene16383Prefix32767", NetworkViewID::Scene(16383, 32767), { 0x9F, 0xFF, 0xFF, 0xFF } },
        CodeRow { "AllocatedLast", NetworkViewID::Allocated((1u << 29) - 1), { 0xBF, 0xFF, 0xFF, 0xFF } }),
    [](const auto& info) { return std::string(info.param.name); });

// Each ID is one past a limit of the long form: 16384 needs 15 bits where the scene ID has 14,
// 32768 needs 16 where the prefix has 15, and 1 << 29 needs 30 where an allocated ID has 29.
TEST(NetworkViewID, UnencodableIDsWriteNothing)
{
    for (const NetworkViewID& id : { NetworkViewID::Scene(16384, 0), NetworkViewID::Scene(0, 32768),
             NetworkViewID::Allocated(1u << 29) })
    {
        plat::NetBitStream stream;
        EXPECT_FALSE(id.Write(stream)) << id.ToString();
        // A refused ID must not leave part of a code behind, or whatever is written next would be
        // read from the wrong bit.
        EXPECT_EQ(stream.GetNumberOfBitsUsed(), 0u);
    }
}

TEST(NetworkViewID, ReadsFailOnMissingBitsAndTheReservedFormCarriesNothing)
{
    struct ReadRow
    {
        std::vector<uint8_t> bytes;
        size_t bits;
        bool ok;
        NetworkViewID expected;
    };
    const ReadRow rows[] = {
        { { 0x40 }, 8, false, {} },                        // fewer than 16 bits
        { { 0xA0, 0x00 }, 16, false, {} },                 // long form cut short
        { { 0xE0, 0, 0, 0, 0, 0, 0, 0 }, 64, true, { 0, 0, 0 } },   // 1 1 then selector 1
        { { 0xC0, 0, 0, 0, 0, 0, 0, 0 }, 64, true, { 0, 0, 1 } },   // 1 1 then selector 0
        { { 0xC0, 0, 0, 0 }, 32, false, {} },              // 1 1 needs 62 more bits
    };
    for (const ReadRow& row : rows)
    {
        plat::NetBitStream stream(row.bytes.data(), row.bytes.size());
        NetworkViewID id = NetworkViewID::Scene(5, 5);
        EXPECT_EQ(id.Read(stream), row.ok) << int(row.bytes[0]);
        // After a failed read the content of id is left unchecked; the result alone counts.
        if (row.ok)
        {
            EXPECT_EQ(id, row.expected);
        }
    }
}

TEST(NetworkViewID, TextForms)
{
    EXPECT_EQ(NetworkViewID::Scene(12, 3).ToString(), "SceneID: 12 Level Prefix: 3");
    EXPECT_EQ(NetworkViewID::Allocated(7).ToString(), "AllocatedID: 7");
    // The same number in both spaces names two different objects, so the kind has to take part in
    // the comparison.
    EXPECT_NE(NetworkViewID::Scene(7), NetworkViewID::Allocated(7));
}
