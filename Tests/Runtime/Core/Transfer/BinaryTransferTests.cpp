// Byte encodings of the binary read and write transfers: hand-made golden
// streams for the field shapes, alignment, typeless data, block crossings and
// the rejection of corrupt counts.
#include <gtest/gtest.h>

#include "Runtime/Core/Transfer/MathTransfer.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Core/Transfer/TransferTestSupport.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace BinaryTransferTestDetail
{
    using namespace TransferTestSupport;

    // One Transfer function serves both writing and reading, so the order of its calls is the
    // stream layout. Changing a field or an Align means changing GoldenBytes, MakeRecord and the
    // comparisons in the read test as well.
    struct GoldenRecord
    {
        bool m_Enabled = false;
        int m_Layer = 0;
        std::string m_Name;
        std::vector<short> m_Values;
        std::vector<bool> m_Flags;
        Matrix4x4f m_Matrix;
        PPtr<Object> m_Reference;
        double m_Weight = 0.0;

        static const char* GetTypeString() { return "GoldenRecord"; }
        template<class TransferFunction>
        void Transfer(TransferFunction& transfer)
        {
            transfer.Transfer(m_Enabled, "m_Enabled");
            // The bool takes one byte, so the three bytes of padding put m_Layer at offset 4.
            transfer.Align();
            transfer.Transfer(m_Layer, "m_Layer");
            transfer.Transfer(m_Name, "m_Name");
            // The name's length is at offset 8 and its five characters end at 17, so the padding
            // runs to 20.
            transfer.Align();
            transfer.Transfer(m_Values, "m_Values");
            // The count is at 20 and three shorts fill 24 to 30, which leaves two bytes of padding
            // up to 32.
            transfer.Align();
            transfer.Transfer(m_Flags, "m_Flags");
            // The flags take one byte each, not one bit: the count at 32 and three bytes end at
            // 39, so one byte of padding follows.
            transfer.Align();
            // No Align is needed from here on: the matrix fills 40 to 104, the reference 104 to
            // 112 and the double 112 to 120.
            transfer.Transfer(m_Matrix, "m_Matrix");
            transfer.Transfer(m_Reference, "m_Reference");
            transfer.Transfer(m_Weight, "m_Weight");
        }
    };

    GoldenRecord MakeRecord()
    {
        GoldenRecord record;
        record.m_Enabled = true;
        // Four different bytes, so a wrong byte order cannot go unnoticed.
        record.m_Layer = 0x01020304;
        record.m_Name = "hello";
        record.m_Values = {-2, 7, 0x1234};
        record.m_Flags = {true, false, true};
        // Each element gets its own value, so swapped rows and columns show up: row 1, column 2
        // holds 12, while row 2, column 1 holds 21.
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                record.m_Matrix.Get(row, column) = static_cast<float>(row * 10 + column);
        record.m_Reference = PPtr<Object>(-42);
        record.m_Weight = 0.5;
        return record;
    }

    Bytes GoldenBytes()
    {
        // Written out by hand rather than produced by the writer, so an error made alike in
        // writing and reading is still caught.
        Bytes expected = {
            0x01, 0x00, 0x00, 0x00,                          // bool, padded to 4
            0x04, 0x03, 0x02, 0x01,                          // int
            0x05, 0x00, 0x00, 0x00, 'h', 'e', 'l', 'l', 'o', // string: length 5, 5 bytes
            0x00, 0x00, 0x00,                                // then 3 bytes of padding
            0x03, 0x00, 0x00, 0x00,                          // vector count
            0xfe, 0xff, 0x07, 0x00, 0x34, 0x12,              // three SInt16
            0x00, 0x00,                                      // padding
            0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01,        // vector of bool
            0x00,                                            // padding
        };
        // The matrix row by row: e00, e01, e02, e03, e10, ...
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                AppendFloat(expected, static_cast<float>(row * 10 + column));
        AppendInt32(expected, -42); // in-memory reference: the id itself...
        AppendInt32(expected, 0);   // ...and a zero path id
        // The double 0.5 is 0x3FE0000000000000, stored with its lowest byte first.
        const uint8_t half[8] = {0, 0, 0, 0, 0, 0, 0xe0, 0x3f};
        expected.insert(expected.end(), half, half + 8);
        return expected;
    }

    // Puts a count in front of the given bytes without comparing the two, so a case can claim more
    // elements than it supplies. CountThen(100, {'a', 'b'}) makes a six-byte stream that announces
    // 100 characters.
    Bytes CountThen(int32_t count, Bytes rest)
    {
        Bytes out;
        AppendInt32(out, count);
        std::copy(rest.begin(), rest.end(), std::back_inserter(out));
        return out;
    }
}

namespace BinaryTransferTestDetail
{

TEST(BinaryTransfer, WritesTheGoldenStreamOfEveryFieldShape)
{
    GoldenRecord record = MakeRecord();
    // The lambda picks the Transfer instantiation for the writer; the read test passes the same
    // member function a reader.
    Bytes bytes = WriteBytes(kNoTransferFlags, [&](BinaryWriteTransfer& transfer) { record.Transfer(transfer); });
    EXPECT_EQ(bytes, GoldenBytes());
}

TEST(BinaryTransfer, ReadsTheGoldenStreamBackAcrossSmallBlocks)
{
    Bytes golden = GoldenBytes();
    // 256-byte blocks hold the whole stream; 8-byte blocks split the string,
    // the matrix and the double across block boundaries.
    for (size_t blockSize : {size_t(256), size_t(8)})
    {
        SCOPED_TRACE(blockSize);
        // A new record for each block size, so values read in the first pass cannot hide a field
        // missed in the second.
        GoldenRecord record;
        ReadResult result = ReadBytes(golden, kNoTransferFlags, [&](BinaryReadTransfer& transfer) { record.Transfer(transfer); }, blockSize);
        EXPECT_FALSE(result.error);
        // The reader has to end exactly at the end of the stream; a missed Align or a field of the
        // wrong width would shift this count.
        EXPECT_EQ(result.consumed, golden.size());
        GoldenRecord expected = MakeRecord();
        EXPECT_EQ(record.m_Enabled, expected.m_Enabled);
        EXPECT_EQ(record.m_Layer, expected.m_Layer);
        EXPECT_EQ(record.m_Name, expected.m_Name);
        EXPECT_EQ(record.m_Values, expected.m_Values);
        EXPECT_EQ(record.m_Flags, expected.m_Flags);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(record.m_Matrix[i], expected.m_Matrix[i]) << i;
        EXPECT_EQ(record.m_Reference.GetInstanceID(), -42);
        EXPECT_EQ(record.m_Weight, 0.5);
    }
}

TEST(BinaryTransfer, FloatColourIsRedGreenBlueAlpha)
{
    // The colour calls are given a type local to this test, so they have to be templates and not
    // tied to one colour class.
    struct Colour
    {
        float r, g, b, a;
    };
    // Four different values that a float holds exactly, so a swapped channel is noticed and the
    // comparisons can be exact. The alpha of 2 also shows that values above 1 are not clamped.
    const Colour written = {0.25f, 0.5f, 1.0f, 2.0f};
    Bytes bytes = WriteBytes(kNoTransferFlags, [&](BinaryWriteTransfer& transfer) { transfer.WriteColorRGBA(written); });
    // Four bytes per channel, lowest byte first: 0.25f is 0x3e800000 and so begins with two zero
    // bytes.
    const Bytes expected = {0x00, 0x00, 0x80, 0x3e, 0x00, 0x00, 0x00, 0x3f, 0x00, 0x00, 0x80, 0x3f, 0x00, 0x00, 0x00, 0x40};
    EXPECT_EQ(bytes, expected);

    Colour read = {};
    ReadResult result = ReadBytes(bytes, kNoTransferFlags, [&](BinaryReadTransfer& transfer) { transfer.ReadColorRGBA(read); });
    EXPECT_EQ(result.consumed, 16u);
    EXPECT_EQ(read.r, 0.25f);
    EXPECT_EQ(read.a, 2.0f);
}

TEST(BinaryTransfer, AnyNonZeroStoredByteReadsAsTrue)
{
    bool value = false;
    // The writer stores true as 1, as the golden stream shows, but the reader must test for
    // non-zero and not compare with 1.
    ReadBytes(Bytes{0x7f}, kNoTransferFlags, [&](BinaryReadTransfer& transfer) { transfer.Transfer(value, "value"); });
    EXPECT_TRUE(value);
}

TEST(BinaryTransfer, EmptyStringIsItsLengthOnly)
{
    std::string empty;
    Bytes bytes = WriteBytes(kNoTransferFlags, [&](BinaryWriteTransfer& transfer) { transfer.Transfer(empty, "m_Name"); });
    EXPECT_EQ(bytes, (Bytes{0, 0, 0, 0}));

    // Starts with text so that the read has to clear it; a reader that returned early on length
    // zero would leave "stale" behind.
    std::string read = "stale";
    ReadResult result = ReadBytes(bytes, kNoTransferFlags, [&](BinaryReadTransfer& transfer) { transfer.Transfer(read, "m_Name"); });
    EXPECT_EQ(read, "");
    EXPECT_EQ(result.consumed, 4u);
}

TEST(BinaryTransfer, MapIsItsCountThenPairsInKeyOrderAndReadReplacesTheContents)
{
    // Each key string is padded to 4, as its type-tree node says.
    std::map<std::string, int> written = {{"b", 2}, {"a", 1}};
    Bytes bytes = WriteBytes(kNoTransferFlags, [&](BinaryWriteTransfer& transfer) { transfer.Transfer(written, "m_Container"); });
    // The count, then 12 bytes for each pair: the key length 1, the key character with three bytes
    // of padding, and the int value. "a" comes first although "b" was listed first, because
    // std::map iterates in key order. The whole stream is 4 + 2 * 12 = 28 bytes.
    Bytes expected = {2, 0, 0, 0, 1, 0, 0, 0, 'a', 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 'b', 0, 0, 0, 2, 0, 0, 0};
    EXPECT_EQ(bytes, expected);

    // An entry that is not in the stream: if the read merged instead of replacing, this key would
    // survive and the maps would differ.
    std::map<std::string, int> read = {{"stale", 9}};
    ReadResult result = ReadBytes(bytes, kNoTransferFlags, [&](BinaryReadTransfer& transfer) { transfer.Transfer(read, "m_Container"); });
    EXPECT_FALSE(result.error);
    EXPECT_EQ(read, written);
}

TEST(BinaryTransfer, StringElementsArePaddedLikeTheirTypeTreeSays)
{
    std::vector<std::string> names = {"ab", "cdefg"};
    std::vector<std::pair<std::string, uint8_t>> pairs = {{"x", 9}};
    // Neither lambda calls Align, so all the padding in the expected bytes comes from the transfer
    // of the string elements themselves.
    Bytes bytes = WriteBytes(kNoTransferFlags, [&](BinaryWriteTransfer& transfer) {
        transfer.Transfer(names, "m_Names");
        transfer.Transfer(pairs, "m_Pairs");
    });
    // The names take 4 + (4 + 2 + 2) + (4 + 5 + 3) = 24 bytes. The pairs take 4 + (4 + 1 + 3) + 1
    // = 13, with the padding inside the pair, right after its string, and none after the final
    // byte.
    Bytes expected = {2, 0, 0, 0, 2, 0, 0, 0, 'a', 'b', 0, 0, 5, 0, 0, 0, 'c', 'd', 'e', 'f', 'g', 0, 0, 0,
        1, 0, 0, 0, 1, 0, 0, 0, 'x', 0, 0, 0, 9};
    EXPECT_EQ(bytes, expected);

    std::vector<std::string> readNames;
    std::vector<std::pair<std::string, uint8_t>> readPairs;
    ReadResult result = ReadBytes(bytes, kNoTransferFlags, [&](BinaryReadTransfer& transfer) {
        transfer.Transfer(readNames, "m_Names");
        transfer.Transfer(readPairs, "m_Pairs");
    });
    EXPECT_FALSE(result.error);
    EXPECT_EQ(result.consumed, bytes.size());
    EXPECT_EQ(readNames, names);
    EXPECT_EQ(readPairs, pairs);
}

TEST(BinaryTransfer, EmptyTypelessDataAtAnUnalignedPositionIsPaddedAndReadBackTheSame)
{
    uint8_t marker = 0xaa;
    int size = 0;
    Bytes bytes = WriteBytes(kNoTransferFlags, [&](BinaryWriteTransfer& transfer) {
        transfer.Transfer(marker, "marker");
        transfer.TransferTypelessDataSize(size, "m_DataSize");
        // With a size of zero there is nothing to copy, so the pointer may be null; the call is
        // still needed because it writes the padding.
        transfer.TransferTypelessDataBytes(size, nullptr);
        transfer.Transfer(marker, "marker");
    });
    // The marker, the count at position 1 (unaligned), then padding to 8.
    EXPECT_EQ(bytes, (Bytes{0xaa, 0, 0, 0, 0, 0, 0, 0, 0xaa}));

    uint8_t first = 0, last = 0;
    // Starts at -1 so that the zero checked below must have come from the stream.
    int readSize = -1;
    ReadResult result = ReadBytes(bytes, kNoTransferFlags, [&](BinaryReadTransfer& transfer) {
        transfer.Transfer(first, "marker");
        transfer.TransferTypelessDataSize(readSize, "m_DataSize");
        transfer.TransferTypelessDataBytes(readSize, nullptr);
        transfer.Transfer(last, "marker");
    });
    EXPECT_FALSE(result.error);
    EXPECT_EQ(readSize, 0);
    // The second marker is at offset 8. Reading it correctly shows that the reader passed over the
    // same three bytes of padding that the writer added after the count.
    EXPECT_EQ(last, 0xaa);
    EXPECT_EQ(result.consumed, bytes.size());
}

TEST(BinaryTransfer, TypelessDataIsCopiedOrSkippedThenAligned)
{
    const uint8_t data[5] = {1, 2, 3, 4, 5};
    int32_t after = 77;
    Bytes bytes = WriteBytes(kNoTransferFlags, [&](BinaryWriteTransfer& transfer) {
        int size = 5;
        transfer.TransferTypelessDataSize(size, "m_DataSize");
        transfer.WriteTypelessData(size, data);
        transfer.Transfer(after, "after");
    });
    // The count, five data bytes padded to eight, and the int that follows. ASSERT, because the
    // reads below make no sense on a stream of another length.
    ASSERT_EQ(bytes.size(), 4u + 8u + 4u);

    for (bool skip : {false, true})
    {
        SCOPED_TRACE(skip);
        uint8_t buffer[5] = {};
        int size = 0;
        int32_t readAfter = 0;
        ReadResult result = ReadBytes(bytes, kNoTransferFlags, [&](BinaryReadTransfer& transfer) {
            transfer.TransferTypelessDataSize(size, "m_DataSize");
            // A null destination means skip: nothing is copied, yet the position must still move
            // past the five bytes and their padding, or the next field would not read as 77.
            transfer.ReadTypelessData(size, skip ? nullptr : buffer);
            transfer.Transfer(readAfter, "after");
        });
        EXPECT_FALSE(result.error);
        EXPECT_EQ(size, 5);
        EXPECT_EQ(readAfter, 77);
        if (!skip)
        {
            EXPECT_EQ(std::memcmp(buffer, data, 5), 0);
        }
    }
}

// A stored count that is negative or larger than the bytes left in the
// object must fail the read before anything is allocated, with one message,
// and leave every later field zero.
struct CorruptCountCase
{
    // Also becomes the suffix of the generated test name, so it has to be unique and made of
    // letters, digits or underscores.
    const char* name;
    Bytes bytes;
    // Selects the branch of the switch in the test body, so the numbers here and the case labels
    // there must stay in step.
    int shape; // 0 vector<int>, 1 string, 2 map<int,int>, 3 typeless data, 4 vector<vector<int>>
};

void PrintTo(const CorruptCountCase& row, std::ostream* out) { *out << row.name; }

class BinaryTransferCorruptCount : public testing::TestWithParam<CorruptCountCase> {};

TEST_P(BinaryTransferCorruptCount, FailsTheReadWithOneMessageAndZerosAfter)
{
    const CorruptCountCase& row = GetParam();
    // A copy, because the parameter is const and the trailing field still has to be appended.
    Bytes bytes = row.bytes;
    // These four bytes also count as bytes left when the corrupt count is checked, so a case needs
    // a count too large even with them. The string case claims 100 characters and finds 2 + 4 = 6
    // bytes.
    AppendInt32(bytes, 1234); // a field after the corrupt one
    LogCapture log;
    // The containers start with contents and the size with -7, so finding them empty or zero
    // afterwards proves that the failed read reset them.
    std::vector<int> vector = {5};
    std::string text = "x";
    std::map<int, int> map = {{1, 1}};
    std::vector<std::vector<int>> nested;
    int typelessSize = -7;
    int after = -1;
    ReadResult result = ReadBytes(bytes, kNoTransferFlags, [&](BinaryReadTransfer& transfer) {
        switch (row.shape)
        {
            case 0: transfer.Transfer(vector, "v"); break;
            case 1: transfer.Transfer(text, "s"); break;
            case 2: transfer.Transfer(map, "m"); break;
            case 3:
                transfer.TransferTypelessDataSize(typelessSize, "d");
                // Called even though reading the size has failed: the size must then be zero, so
                // this call has nothing to skip and must not log a second message.
                transfer.ReadTypelessData(typelessSize, nullptr);
                break;
            default: transfer.Transfer(nested, "n"); break;
        }
        // Reads after the failure and must give zero, not the 1234 that is stored in the stream.
        transfer.Transfer(after, "after");
    });
    EXPECT_TRUE(result.error);
    EXPECT_EQ(after, 0);
    // Each of these lines reads as "if this is the row's shape, it must be empty"; for the other
    // shapes the second half is true and the line checks nothing.
    EXPECT_TRUE(vector.empty() || row.shape != 0);
    EXPECT_TRUE(text.empty() || row.shape != 1);
    EXPECT_TRUE(map.empty() || row.shape != 2);
    EXPECT_TRUE(typelessSize == 0 || row.shape != 3);
    std::string text_ = log.Text();
    EXPECT_NE(text_.find("is corrupted"), std::string::npos) << text_;
    // The first and the last occurrence are at the same position, so the message was logged
    // exactly once.
    EXPECT_EQ(text_.find("is corrupted"), text_.rfind("is corrupted")) << text_;
}

// The lambda at the end names each test after its row instead of its index. In the nested case the
// outer count of 1 is plausible, and the inner bytes, lowest first, are 0x7fffffff, so the check
// has to run at every level of nesting.
INSTANTIATE_TEST_SUITE_P(Shapes, BinaryTransferCorruptCount,
    testing::Values(
        CorruptCountCase{"NegativeVectorCount", CountThen(-1, {}), 0},
        // Two ints need 8 bytes; 4 are left after the count (plus the trailing field).
        CorruptCountCase{"VectorCountBeyondBytesLeft", CountThen(3, {}), 0},
        CorruptCountCase{"HugeVectorCount", CountThen(0x7fffffff, {}), 0},
        CorruptCountCase{"StringLengthBeyondBytesLeft", CountThen(100, {'a', 'b'}), 1},
        CorruptCountCase{"NegativeStringLength", CountThen(-5, {}), 1},
        CorruptCountCase{"MapCountBeyondBytesLeft", CountThen(1000, {}), 2},
        CorruptCountCase{"NegativeTypelessSize", CountThen(-16, {}), 3},
        CorruptCountCase{"TypelessSizeBeyondBytesLeft", CountThen(64, {}), 3},
        // The outer count fits; the inner one does not.
        CorruptCountCase{"InnerCountOfNestedVector", CountThen(1, {0xff, 0xff, 0xff, 0x7f}), 4}),
    [](const testing::TestParamInfo<CorruptCountCase>& info) { return std::string(info.param.name); });

TEST(BinaryTransfer, ReadPastTheObjectYieldsZerosAndTheError)
{
    Bytes bytes;
    AppendInt32(bytes, 5);
    LogCapture log;
    // The second value starts at -1, so the zero expected later must be written by the failing
    // read and cannot be a leftover.
    int first = 0, second = -1;
    // The stream holds a single int: the first transfer uses all four bytes and the second starts
    // exactly at the end. Unlike the corrupt counts, no stored length is wrong here, so the bounds
    // check on the position itself has to catch it.
    ReadResult result = ReadBytes(bytes, kNoTransferFlags, [&](BinaryReadTransfer& transfer) {
        transfer.Transfer(first, "first");
        transfer.Transfer(second, "second");
    });
    // A value read before the failure keeps its contents; only the read beyond the end is zeroed.
    EXPECT_EQ(first, 5);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(result.error);
    EXPECT_TRUE(log.Contains("Position out of bounds!"));
}
} // namespace BinaryTransferTestDetail
