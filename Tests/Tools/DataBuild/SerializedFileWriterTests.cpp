// The serialized-file writer's layouts, pinned by hand-written bytes, and
// its refusals.
#include <gtest/gtest.h>

#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tools/DataBuild/SerializedFileWriter.h"

#include "Runtime/Core/Files/FileSystem.h"

#include <cstdint>
#include <string>
#include <unistd.h>
#include <vector>

namespace SerializedFileWriterTests
{
// A format 9 file: one 4-byte object (path 1, class 4) and one external,
// written out byte by byte from the header and metadata tables.
const uint8_t kTinyVersion9[] = {
    // header: metadata size 91, file size 116, version 9, data offset 112, little-endian
    0x00, 0x00, 0x00, 0x5B, 0x00, 0x00, 0x00, 0x74, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00, 0x70,
    0x00, 0x00, 0x00, 0x00,
    // version string "4.6.1f1"
    '4', '.', '6', '.', '1', 'f', '1', 0x00,
    // platform 9, no type trees, short path IDs, one object
    0x09, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
    // path 1, start 0, size 4, type 4, class 4, not destroyed
    0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00,
    0x04, 0x00, 0x00, 0x00,
    // one external: empty leading string, zero GUID, type 0, path
    0x01, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00,
    's', 'h', 'a', 'r', 'e', 'd', 'a', 's', 's', 'e', 't', 's', '0', '.', 'a', 's', 's', 'e', 't', 's', 0x00,
    // final string, then padding up to the data offset
    0x00, 0x00,
    // the object
    0x2A, 0x00, 0x00, 0x00,
};

// A format 5 big-endian file: the object first (at 24, the next multiple
// of 8 after the header), then the endianness byte and the metadata.
const uint8_t kTinyVersion5BigEndian[] = {
    // header: metadata size 56, file size 84, version 5
    0x00, 0x00, 0x00, 0x38, 0x00, 0x00, 0x00, 0x54, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00,  // padding
    0x2A, 0x00, 0x00, 0x00,  // the object
    0x01,                    // big-endian
    // no type trees, one object: path 1, start 24, size 4, type 4, class 4, not destroyed
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01,
    0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x18, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x04,
    0x00, 0x04, 0x00, 0x00,
    // one external: GUID bytes 00..0f as four words in big-endian order, type 0, path "a"
    0x00, 0x00, 0x00, 0x01,
    0x03, 0x02, 0x01, 0x00, 0x07, 0x06, 0x05, 0x04, 0x0B, 0x0A, 0x09, 0x08, 0x0F, 0x0E, 0x0D, 0x0C,
    0x00, 0x00, 0x00, 0x00, 'a', 0x00,
    // final string
    0x00,
};

TEST(SerializedFileWriterTest, WritesTheVersion9LayoutByteForByte)
{
    SerializedFileWriter writer;
    ASSERT_TRUE(writer.AddObject(1, 4, {0x2A, 0, 0, 0}));
    EXPECT_EQ(writer.AddExternal("sharedassets0.assets"), 1);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(writer.WriteToMemory(bytes));
    EXPECT_EQ(bytes, std::vector<uint8_t>(std::begin(kTinyVersion9), std::end(kTinyVersion9)));
}

TEST(SerializedFileWriterTest, WritesOldVersionsWithTheMetadataAtTheEnd)
{
    SerializedFileLayout layout;
    layout.formatVersion = 5;
    layout.bigEndian = true;
    SerializedFileWriter writer(layout);
    ASSERT_TRUE(writer.AddObject(1, 4, {0x2A, 0, 0, 0}));
    SerializedFileExternal external;
    external.path = "a";
    for (int i = 0; i < 16; ++i)
        external.guid[i] = static_cast<uint8_t>(i);
    writer.AddExternal(external);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(writer.WriteToMemory(bytes));
    EXPECT_EQ(bytes, std::vector<uint8_t>(std::begin(kTinyVersion5BigEndian), std::end(kTinyVersion5BigEndian)));
}

TEST(SerializedFileWriterTest, ListsObjectsInPathOrderAndAlignsEachStart)
{
    SerializedFileWriter writer;
    ASSERT_TRUE(writer.AddObject(7, 4, {1, 2, 3}));
    ASSERT_TRUE(writer.AddObject(2, 5, {9}));
    ASSERT_EQ(writer.GetObjects().size(), 2u);
    EXPECT_EQ(writer.GetObjects()[0].pathID, 2);
    EXPECT_EQ(writer.GetObjects()[1].pathID, 7);

    std::vector<uint8_t> bytes;
    ASSERT_TRUE(writer.WriteToMemory(bytes));
    const uint32_t dataOffset = bytes[12] << 24 | bytes[13] << 16 | bytes[14] << 8 | bytes[15];
    EXPECT_EQ(dataOffset % 16, 0u);
    // Object 2 at the data offset, object 7 at the next multiple of 8.
    EXPECT_EQ(bytes[dataOffset], 9);
    EXPECT_EQ(bytes[dataOffset + 8], 1);
    EXPECT_EQ(bytes.size(), dataOffset + 8 + 3);
}

TEST(SerializedFileWriterTest, LongPathIDsWidenEveryRecordToEightBytes)
{
    SerializedFileLayout layout;
    layout.longPathIDs = true;
    SerializedFileWriter shortWriter;
    SerializedFileWriter longWriter(layout);
    for (SerializedFileWriter* writer : {&shortWriter, &longWriter})
    {
        ASSERT_TRUE(writer->AddObject(1, 4, {}));
        ASSERT_TRUE(writer->AddObject(2, 4, {}));
    }
    std::vector<uint8_t> shortBytes;
    std::vector<uint8_t> longBytes;
    ASSERT_TRUE(shortWriter.WriteToMemory(shortBytes));
    ASSERT_TRUE(longWriter.WriteToMemory(longBytes));
    EXPECT_EQ(longBytes[3] - shortBytes[3], 8);  // metadata size, low byte
    // After "4.6.1f1", platform and type-tree flag: the long-path flag 1.
    EXPECT_EQ(longBytes[20 + 8 + 8], 1);
}

TEST(SerializedFileWriterTest, RefusesWhatTheTableCannotHold)
{
    LogCapture log;
    SerializedFileWriter writer;
    EXPECT_FALSE(writer.AddObject(0, 4, {}));
    EXPECT_FALSE(writer.AddObject(-3, 4, {}));
    EXPECT_FALSE(writer.AddObject(1, 40000, {}));
    ASSERT_TRUE(writer.AddObject(1, 4, {}));
    EXPECT_FALSE(writer.AddObject(1, 5, {}));
    EXPECT_TRUE(log.Contains("path ID 1 is used twice"));
    EXPECT_EQ(writer.GetObjects().size(), 1u);

    for (uint32_t version : {1u, 10u})
    {
        SerializedFileLayout layout;
        layout.formatVersion = version;
        SerializedFileWriter unwritable(layout);
        std::vector<uint8_t> bytes{1, 2};
        EXPECT_FALSE(unwritable.WriteToMemory(bytes)) << version;
        EXPECT_TRUE(bytes.empty());
    }
}

TEST(SerializedFileWriterTest, WritesFilesWholeOrNotAtAll)
{
    SerializedFileWriter writer;
    ASSERT_TRUE(writer.AddObject(1, 4, {0x2A, 0, 0, 0}));
    writer.AddExternal("sharedassets0.assets");
    const std::string path = ::testing::TempDir() + "writer-" + std::to_string(getpid());
    ASSERT_TRUE(writer.WriteToFile(path));
    std::string contents;
    ASSERT_TRUE(ReadFileToBuffer(contents, path));
    EXPECT_EQ(contents, std::string(std::begin(kTinyVersion9), std::end(kTinyVersion9)));
    EXPECT_FALSE(FileExists(path + ".writing"));
    DeleteFileOrDirectory(path);

    LogCapture log;
    const std::string unreachable = path + "-missing-folder/mainData";
    EXPECT_FALSE(writer.WriteToFile(unreachable));
    EXPECT_TRUE(log.Contains("could not write '" + unreachable + "'"));
    EXPECT_FALSE(FileExists(unreachable));
}
}
