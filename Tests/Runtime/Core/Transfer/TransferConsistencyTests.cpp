// The stream a class writes must follow the type tree the same routine
// describes: a walker that knows only the tree (sizes, arrays, alignment
// marks) has to consume exactly the written bytes. Tools that read or edit
// stored values by type tree rely on this.
#include <gtest/gtest.h>

#include "Runtime/Core/Transfer/MathTransfer.h"
#include "Tests/Runtime/Core/Transfer/TransferTestSupport.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace TransferConsistencyTestDetail
{
using namespace TransferTestSupport;

struct Entry
{
    std::string m_Key;
    uint8_t m_Flag = 0;
    static const char* GetTypeString() { return "Entry"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Key, "m_Key");
        transfer.Align();
        transfer.Transfer(m_Flag, "m_Flag");
    }
};

struct MixedRecord
{
    bool m_Enabled = true;
    std::string m_Name = "odd";
    std::vector<std::string> m_Names = {"a", "bcdef", ""};
    std::map<std::string, PPtr<Object>> m_Container = {{"key", PPtr<Object>(-2)}, {"xy", PPtr<Object>(-4)}};
    std::multimap<int, std::string> m_Multi = {{1, "p"}, {1, "qq"}};
    std::vector<std::pair<std::string, uint8_t>> m_Pairs = {{"s", 1}, {"tuv", 2}};
    std::vector<Entry> m_Entries = {Entry{"e", 3}, Entry{"fghij", 4}};
    std::vector<uint8_t> m_Bytes = {1, 2, 3};
    Vector3f m_Position = Vector3f(1, 2, 3);
    Matrix4x4f m_Matrix;
    int m_DataSize = 3;
    uint8_t m_Data[3] = {7, 8, 9};
    short m_Tail = 5;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Enabled, "m_Enabled");
        transfer.Align();
        transfer.Transfer(m_Name, "m_Name");
        transfer.Align();
        transfer.Transfer(m_Names, "m_Names");
        transfer.Transfer(m_Container, "m_Container");
        transfer.Transfer(m_Multi, "m_Multi");
        transfer.Transfer(m_Pairs, "m_Pairs");
        transfer.Transfer(m_Entries, "m_Entries");
        transfer.Transfer(m_Bytes, "m_Bytes");
        transfer.Align();
        transfer.Transfer(m_Position, "m_Position");
        transfer.Transfer(m_Matrix, "m_Matrix");
        transfer.TransferTypelessDataSize(m_DataSize, "m_DataSize");
        transfer.TransferTypelessDataBytes(m_DataSize, m_Data);
        transfer.Transfer(m_Tail, "m_Tail");
    }
};

// Walks node over bytes from position; false when the bytes end early or a
// leaf has no fixed size.
bool WalkByTree(const TypeTree& node, const Bytes& bytes, size_t& position)
{
    if (node.m_IsArray)
    {
        if (node.m_Children.size() != 2 || position + 4 > bytes.size())
            return false;
        int32_t count;
        std::memcpy(&count, bytes.data() + position, 4);
        position += 4;
        const TypeTree& element = node.m_Children.back();
        for (int32_t i = 0; i < count; ++i)
        {
            if (!WalkByTree(element, bytes, position))
                return false;
        }
    }
    else if (!node.m_Children.empty())
    {
        for (const TypeTree& child : node.m_Children)
        {
            if (!WalkByTree(child, bytes, position))
                return false;
        }
    }
    else
    {
        if (node.m_ByteSize <= 0)
            return false;
        position += static_cast<size_t>(node.m_ByteSize);
    }
    if ((node.m_MetaFlag & kMetaAlignBytes) != 0)
        position = (position + 3) & ~static_cast<size_t>(3);
    return position <= bytes.size();
}

TEST(TransferConsistency, WrittenStreamFollowsTheTypeTreeOfTheSameRoutine)
{
    MixedRecord record;
    TypeTree tree;
    {
        TypeTreeTransfer transfer(tree, kNoTransferFlags, &record, static_cast<int>(sizeof(record)));
        transfer.OpenNode("Base", "MixedRecord", &record, kNoMetaFlags);
        record.Transfer(transfer);
        transfer.CloseNode();
    }
    Bytes bytes = WriteBytes(kNoTransferFlags, [&](BinaryWriteTransfer& transfer) { record.Transfer(transfer); });

    size_t position = 0;
    ASSERT_TRUE(WalkByTree(tree, bytes, position)) << TypeTreeToString(tree);
    EXPECT_EQ(position, bytes.size()) << TypeTreeToString(tree);

    // And the read transfer consumes the same bytes and gets the same values.
    MixedRecord read;
    read.m_Names.clear();
    read.m_Container.clear();
    read.m_Multi.clear();
    read.m_Pairs.clear();
    read.m_Entries.clear();
    ReadResult result = ReadBytes(bytes, kNoTransferFlags, [&](BinaryReadTransfer& transfer) { read.Transfer(transfer); }, 16);
    EXPECT_FALSE(result.error);
    EXPECT_EQ(result.consumed, bytes.size());
    EXPECT_EQ(read.m_Names, record.m_Names);
    EXPECT_EQ(read.m_Container, record.m_Container);
    EXPECT_EQ(read.m_Multi, record.m_Multi);
    EXPECT_EQ(read.m_Pairs, record.m_Pairs);
    ASSERT_EQ(read.m_Entries.size(), 2u);
    EXPECT_EQ(read.m_Entries[1].m_Key, "fghij");
    EXPECT_EQ(read.m_Entries[1].m_Flag, 4);
    EXPECT_EQ(std::memcmp(read.m_Data, record.m_Data, 3), 0);
    EXPECT_EQ(read.m_Tail, 5);
}
TEST(TransferConsistency, TruncatedOrDamagedStreamsFailCleanly)
{
    MixedRecord record;
    Bytes bytes = WriteBytes(kNoTransferFlags, [&](BinaryWriteTransfer& transfer) { record.Transfer(transfer); });

    // Every proper prefix lacks bytes the routine needs: the read must fail.
    for (size_t length = 0; length < bytes.size(); ++length)
    {
        Bytes prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        MixedRecord read;
        ReadResult result = ReadBytes(prefix, kNoTransferFlags, [&](BinaryReadTransfer& transfer) { read.Transfer(transfer); }, 16);
        EXPECT_TRUE(result.error) << "prefix of " << length << " bytes";
    }
    // Any single damaged byte (counts become huge or negative among them)
    // reads to an end without touching bytes outside the object.
    for (size_t at = 0; at < bytes.size(); ++at)
    {
        for (uint8_t value : {uint8_t(0xff), uint8_t(0x80), uint8_t(0x7f)})
        {
            Bytes damaged = bytes;
            damaged[at] = value;
            MixedRecord read;
            ReadResult result = ReadBytes(damaged, kNoTransferFlags, [&](BinaryReadTransfer& transfer) { read.Transfer(transfer); }, 16);
            EXPECT_LE(result.consumed, damaged.size() + 4) << at;
        }
    }
}
} // namespace TransferConsistencyTestDetail
