// Write cursor over the 256-byte block writer: the strict inline test at block
// ends, block-crossing values, alignment, rewrites, and reading the result
// back through the memory block reader.
#include "Runtime/Core/Cache/BlockMemoryCacheWriter.h"
#include "Runtime/Core/Cache/CacheReadCursor.h"
#include "Runtime/Core/Cache/CacheWriteCursor.h"
#include "Runtime/Core/Cache/MemoryCacherReadBlocks.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Core/Cache/CacheTestReaders.h"

#include <gtest/gtest.h>

// Drives a write cursor over a writer that stores its bytes in 256-byte blocks, then checks the
// layout and the stored bytes. Each test binds the cursor with InitWrite, writes values, and calls
// CompleteWriting before it inspects the writer's length or contents. The results come back either
// as one flat copy through CopyTo or through a read cursor laid over the writer's own blocks.
TEST(CacheWriteCursorTest, WriteEndingAtABlockEndMovesIntoTheNextBlock)
{
    BlockMemoryCacheWriter writer;
    CacheWriteCursor cursor;
    cursor.InitWrite(writer);
    std::vector<std::uint8_t> bytes = MakeCachePattern(256);
    cursor.Write(bytes.data(), bytes.size());
    EXPECT_EQ(cursor.GetPosition(), 256u);
    // The write fills bytes 0..255 exactly, but ending on the block end does not count as fitting
    // inside it, so a second, still empty block exists already.
    EXPECT_EQ(writer.GetBlockCount(), 2u);
    EXPECT_TRUE(cursor.CompleteWriting());
    EXPECT_EQ(writer.GetFileLength(), 256u);
    EXPECT_EQ(writer.GetBlockCount(), 2u); // length / 256 + 1
    std::vector<std::uint8_t> copy;
    writer.CopyTo(copy);
    EXPECT_EQ(copy, bytes);
}

TEST(CacheWriteCursorTest, MixedValuesAcrossBlocksReadBackUnchanged)
{
    BlockMemoryCacheWriter writer;
    CacheWriteCursor cursor;
    cursor.InitWrite(writer);
    std::vector<std::uint8_t> head = MakeCachePattern(253);
    cursor.Write(head.data(), head.size());
    cursor.WriteInt(-123456789);     // 253..256: straddles block 0 and 1
    cursor.WriteByte(7);
    cursor.Align();                  // 258 -> 260
    EXPECT_EQ(cursor.GetPosition(), 260u);
    cursor.WriteInt16(-2);
    cursor.WriteUInt16(65000);
    cursor.WriteFloat(1.5f);
    cursor.WriteUInt32(0xDEADBEEF);
    // The bulk starts at 260 + 2 + 2 + 4 + 4 = 272 and ends at 972, so it covers the tail of block
    // 1, all of block 2 and the first 204 bytes of block 3.
    std::vector<std::uint8_t> bulk = MakeCachePattern(700); // crosses three blocks
    cursor.Write(bulk.data(), bulk.size());
    // The patch below leaves the position at 4, so the end (972) is kept and restored before
    // completion, where the expected length is 972.
    size_t end = cursor.GetPosition();
    cursor.SetPosition(0);            // patch the first word
    cursor.WriteUInt32(0x01020304);
    cursor.SetPosition(end);
    ASSERT_TRUE(cursor.CompleteWriting());
    EXPECT_EQ(writer.GetFileLength(), 272u + 700u);
    EXPECT_EQ(writer.GetBlockCount(), 972u / 256 + 1);

    // Reader and writer must agree on the block size: with 256 in both, position 256 is the first
    // byte of the second block.
    MemoryCacherReadBlocks reader(writer.GetBlocks(), writer.GetFileLength(), BlockMemoryCacheWriter::kBlockSize);
    CacheReadCursor in;
    in.InitRead(reader, 0, writer.GetFileLength());
    std::uint32_t patched;
    in.ReadUInt32(patched);
    EXPECT_EQ(patched, 0x01020304u);
    // The patched word took 4 bytes, and 4 + 249 = 253 is where the straddling integer starts.
    in.Skip(249);
    std::int32_t i32;
    in.ReadInt(i32);
    EXPECT_EQ(i32, -123456789);
    std::uint8_t u8;
    in.ReadByte(u8);
    EXPECT_EQ(u8, 7);
    in.Align();
    std::int16_t i16;
    in.ReadInt16(i16);
    EXPECT_EQ(i16, -2);
    // Read through the signed call, 65000 arrives as 65000 - 65536 = -536; the cast back to
    // unsigned restores it.
    std::int16_t u16bits;
    in.ReadInt16(u16bits);
    EXPECT_EQ(static_cast<std::uint16_t>(u16bits), 65000);
    float f;
    in.ReadFloat(f);
    EXPECT_EQ(f, 1.5f);
    std::uint32_t u32;
    in.ReadUInt32(u32);
    EXPECT_EQ(u32, 0xDEADBEEFu);
    std::vector<std::uint8_t> bulkBack(700);
    in.Read(bulkBack.data(), bulkBack.size());
    EXPECT_EQ(bulkBack, bulk);
    // EndRead gives the final position, which equals the length only if the reads consumed exactly
    // what was written.
    EXPECT_EQ(in.EndRead(), writer.GetFileLength());
    EXPECT_FALSE(in.HasError());
}

TEST(CacheWriteCursorTest, AlignWritesZeroBytesAndTheWriterRefusesDirectMemory)
{
    BlockMemoryCacheWriter writer;
    CacheWriteCursor cursor;
    cursor.InitWrite(writer);
    cursor.WriteByte(0xFF);
    // Moves the position from 1 to 4 with three zero bytes, so 0xEE lands at offset 4 and the
    // result is five bytes long.
    cursor.Align();
    cursor.WriteByte(0xEE);
    cursor.CompleteWriting();
    std::vector<std::uint8_t> copy;
    writer.CopyTo(copy);
    EXPECT_EQ(copy, (std::vector<std::uint8_t>{0xFF, 0, 0, 0, 0xEE}));
    EXPECT_EQ(writer.GetPathName(), "MemoryStream");

    LogCapture log;
    EXPECT_EQ(writer.GetAddressOfMemory(), nullptr);
    EXPECT_TRUE(log.Contains("GetAddressOfMemory called on CacheWriterBase which does not support it"));
}
