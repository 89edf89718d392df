// Property names in stored data: their shape, and the interning on read.
#include "Runtime/Graphics/Prismol/StoredPropertyName.h"

#include "Runtime/Core/Transfer/TransferAll.h"
#include "Tests/Runtime/Core/Transfer/TransferTestSupport.h"

#include <gtest/gtest.h>

namespace StoredPropertyNameTestsDetail
{
// Hands a fixed text to the field being read.
struct TextReader
{
    static constexpr bool IsReading() { return true; }
    void Transfer(std::string& value, const char* name)
    {
        EXPECT_STREQ(name, "name");
        value = text;
    }
    void Align() {}
    std::string text;
};
}
using StoredPropertyNameTestsDetail::TextReader;

TEST(StoredPropertyName, IsAStructureWithOneNameString)
{
    StoredPropertyName name;
    TypeTree tree;
    TypeTreeTransfer transfer(tree, kNoTransferFlags, &name, int(sizeof(name)));
    transfer.Transfer(name, "m_Name");
    const std::string text = TypeTreeToString(tree);
    EXPECT_NE(text.find("m_Name (FastPropertyName)"), std::string::npos) << text;
    EXPECT_NE(text.find("name (string)"), std::string::npos) << text;
}

TEST(StoredPropertyName, ReadingInternsTheText)
{
    FastPropertyName::Intern("_First");
    StoredPropertyName name;
    TextReader reader{"_MainTex"};
    name.Transfer(reader);
    EXPECT_EQ(name.id, 1);
    reader.text = "nuvra_FogColor";
    name.Transfer(reader);
    EXPECT_EQ(unsigned(name.id), 0x40000000u | 76);
}

TEST(StoredPropertyName, StoredTextIsPaddedToFourBytes)
{
    // A map key followed by a float reads back only when the writer and the
    // reader agree on the padding after the characters.
    StoredPropertyName name;
    name.id = FastPropertyName::Intern("_Unused");
    const TransferTestSupport::Bytes bytes = TransferTestSupport::WriteBytes(
        kNoTransferFlags, [&](BinaryWriteTransfer& transfer) { name.Transfer(transfer); });
    EXPECT_EQ(bytes.size(), 12u);
    StoredPropertyName read;
    const auto result = TransferTestSupport::ReadBytes(
        bytes, kNoTransferFlags, [&](BinaryReadTransfer& transfer) { read.Transfer(transfer); });
    EXPECT_FALSE(result.error);
    EXPECT_EQ(result.consumed, 12u);
    EXPECT_EQ(read.id, name.id);
}
