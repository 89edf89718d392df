// The memory block source and sink over a byte buffer, alone and under the
// block cursors that the transfers use.
#include <gtest/gtest.h>

#include "Runtime/Core/Cache/CacheReadCursor.h"
#include "Runtime/Core/Cache/CacheWriteCursor.h"
#include "Runtime/Loading/MemorySerialize/ByteBuffer.h"
#include "Runtime/Loading/MemorySerialize/MemoryCacheReader.h"
#include "Runtime/Loading/MemorySerialize/MemoryCacheWriter.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <vector>

namespace MemoryCacheStreamsTests
{
// Byte i holds i modulo 256, so a value read back tells its offset within a 256-byte block. Data()
// is asked for after Resize, which may move the storage.
void FillCounting(ByteBuffer& buffer, size_t size)
{
    buffer.Resize(size);
    for (size_t i = 0; i < size; ++i)
        buffer.Data()[i] = static_cast<std::uint8_t>(i);
}

TEST(MemoryCacheReaderTest, ServesTheBufferIn256ByteBlocks)
{
    ByteBuffer buffer;
    // 300 bytes make one full block and a tail of 300 - 256 = 44 bytes, so block 1 is short and
    // block 2 would start at 512, past the end.
    FillCounting(buffer, 300);
    MemoryCacheReader reader(buffer);

    std::uint8_t* begin = nullptr;
    std::uint8_t* end = nullptr;
    reader.LockBlock(0, begin, end);
    EXPECT_EQ(begin, buffer.Data());
    EXPECT_EQ(end - begin, 256);
    reader.LockBlock(1, begin, end);
    EXPECT_EQ(begin, buffer.Data() + 256);
    EXPECT_EQ(end - begin, 44);
    reader.LockBlock(2, begin, end);
    EXPECT_EQ(begin, nullptr);
    EXPECT_EQ(end, nullptr);
    // The lock on block 2 counts although it gave back null pointers, so a caller has to pair it
    // with an unlock like the others. Two unlocks out of three leave block 0 held.
    EXPECT_EQ(reader.GetLockCount(), 3);
    reader.UnlockBlock(2);
    reader.UnlockBlock(1);
    EXPECT_EQ(reader.GetLockCount(), 1);

    EXPECT_EQ(reader.GetBlockSize(), 256u);
    EXPECT_EQ(reader.GetPathName(), "MemoryStream");
    EXPECT_EQ(reader.GetFileLength(), 300u);
    EXPECT_EQ(reader.GetAddressOfMemory(), buffer.Data());
}

TEST(MemoryCacheReaderTest, ReadDirectNeverReadsPastTheBuffer)
{
    ByteBuffer buffer;
    FillCounting(buffer, 10);
    MemoryCacheReader reader(buffer);

    std::uint8_t inside[4] = {};
    // 6 + 4 = 10, so this read ends exactly on the last byte.
    reader.ReadDirect(inside, 6, 4);
    EXPECT_EQ(std::vector<std::uint8_t>(inside, inside + 4), (std::vector<std::uint8_t> { 6, 7, 8, 9 }));

    LogCapture log;
    // The 0xee fill tells a zeroed byte from an untouched one. Starting at 8, two bytes exist and
    // the two beyond the end must come back as 0.
    std::uint8_t straddling[4] = { 0xee, 0xee, 0xee, 0xee };
    reader.ReadDirect(straddling, 8, 4);
    EXPECT_EQ(std::vector<std::uint8_t>(straddling, straddling + 4), (std::vector<std::uint8_t> { 8, 9, 0, 0 }));
    EXPECT_TRUE(log.Contains("Read beyond the end of a memory stream"));
}

TEST(MemoryCacheWriterTest, GrowsByBlocksAndTrimsToTheWrittenLength)
{
    ByteBuffer buffer;
    MemoryCacheWriter writer(buffer);
    std::uint8_t* begin = nullptr;
    std::uint8_t* end = nullptr;
    // Block 1 is locked before block 0 was ever touched. The buffer grows to the end of the locked
    // block, (1 + 1) * 256 = 512, which makes room for block 0 as well.
    writer.LockBlock(1, begin, end);
    EXPECT_EQ(buffer.Size(), 512u);
    EXPECT_EQ(begin, buffer.Data() + 256);
    EXPECT_EQ(end - begin, 256);
    EXPECT_EQ(writer.GetLockCount(), 1);
    // Offset 256 is the last byte kept when the length is later cut to 257, so the marker shows
    // that the trim keeps contents.
    begin[0] = 0x5a;
    writer.UnlockBlock(1);

    // Locking an earlier block does not shrink the buffer.
    writer.LockBlock(0, begin, end);
    EXPECT_EQ(buffer.Size(), 512u);
    writer.UnlockBlock(0);
    EXPECT_EQ(writer.GetLockCount(), 0);

    // The argument is the total length, not a block count: 257 keeps one byte of block 1 and drops
    // the other 255, from the capacity too.
    EXPECT_TRUE(writer.CompleteWriting(257));
    EXPECT_EQ(buffer.Size(), 257u);
    EXPECT_EQ(buffer.Capacity(), 257);
    EXPECT_EQ(buffer.Data()[256], 0x5a);
    EXPECT_EQ(writer.GetFileLength(), 257u);
    EXPECT_EQ(writer.GetPathName(), "MemoryStream");

    LogCapture log;
    EXPECT_EQ(writer.GetAddressOfMemory(), nullptr);
    EXPECT_TRUE(log.Contains("GetAddressOfMemory called on CacheWriterBase which does not support it"));
}

TEST(MemoryCacheWriterTest, MemoryTheBufferDoesNotOwnIsCopiedNotTrimmed)
{
    std::uint8_t external[8] = { 1, 2, 3, 4, 5, 6, 7, 8 };
    ByteBuffer buffer;
    // The buffer now points at the local array. The array is declared first and so outlives the
    // buffer.
    buffer.AssignExternal(external, sizeof(external));
    EXPECT_FALSE(buffer.OwnsMemory());

    MemoryCacheWriter writer(buffer);
    // Completing within the external bytes keeps them (no trim, no copy).
    EXPECT_TRUE(writer.CompleteWriting(4));
    EXPECT_EQ(buffer.Data(), external);
    EXPECT_EQ(buffer.Size(), 4u);

    // Growing copies into owned storage and leaves the external bytes alone.
    std::uint8_t* begin = nullptr;
    std::uint8_t* end = nullptr;
    // The size is 4 by now, so a 256-byte block 0 no longer fits and the buffer must allocate. The
    // pointers are needed only for the call.
    writer.LockBlock(0, begin, end);
    writer.UnlockBlock(0);
    EXPECT_TRUE(buffer.OwnsMemory());
    EXPECT_NE(buffer.Data(), external);
    EXPECT_EQ(buffer.Data()[3], 4);
    // Only the 4 bytes within the current size are carried over. Offset 4 reads 0 and not the 5 of
    // the external array, since the grown part is zeroed.
    EXPECT_EQ(buffer.Data()[4], 0);
    EXPECT_EQ(external[7], 8);
}

TEST(MemoryCacheStreamsTest, CursorsRoundTripAcrossBlockBoundaries)
{
    ByteBuffer buffer;
    {
        MemoryCacheWriter writer(buffer);
        CacheWriteCursor cursor;
        cursor.InitWrite(writer);
        // 100 ints take 400 bytes, so the int with i = 64 opens the second block at offset 256.
        // The single byte after them makes 401.
        for (std::int32_t i = 0; i < 100; ++i)
            cursor.WriteInt(i * 7);
        cursor.WriteByte(0x42);
        EXPECT_TRUE(cursor.CompleteWriting());
        EXPECT_EQ(writer.GetLockCount(), 0);
    }
    ASSERT_EQ(buffer.Size(), 401u);
    EXPECT_EQ(buffer.Capacity(), 401);

    MemoryCacheReader reader(buffer);
    CacheReadCursor cursor;
    cursor.InitRead(reader, 0, buffer.Size());
    for (std::int32_t i = 0; i < 100; ++i)
    {
        // No multiple of 7 written here equals -1, so a read that leaves the value alone fails the
        // check.
        std::int32_t value = -1;
        cursor.ReadInt(value);
        ASSERT_EQ(value, i * 7) << i;
    }
    std::uint8_t last = 0;
    cursor.ReadByte(last);
    EXPECT_EQ(last, 0x42);
    EXPECT_EQ(cursor.EndRead(), 401u);
    EXPECT_FALSE(cursor.HasError());
    EXPECT_EQ(reader.GetLockCount(), 0);
}

TEST(MemoryCacheStreamsTest, BufferEndsExactlyAtTheWrittenLengthAroundBlockEnds)
{
    // The lengths lie just before, on and just after block ends. 1000 ends inside a fourth block,
    // and 0 completes without a write.
    for (size_t length : { 0u, 1u, 255u, 256u, 257u, 512u, 1000u })
    {
        std::vector<std::uint8_t> source(length);
        for (size_t i = 0; i < length; ++i)
            source[i] = static_cast<std::uint8_t>(i * 31 + 1);
        ByteBuffer buffer;
        MemoryCacheWriter writer(buffer);
        CacheWriteCursor cursor;
        cursor.InitWrite(writer);
        // An empty vector may return null from data(), so nothing is passed to Write for length 0.
        if (length != 0)
            cursor.Write(source.data(), length);
        EXPECT_TRUE(cursor.CompleteWriting()) << length;
        EXPECT_EQ(buffer.Size(), length);
        EXPECT_EQ(buffer.Capacity(), static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(writer.GetLockCount(), 0) << length;
        EXPECT_EQ(std::vector<std::uint8_t>(buffer.Data(), buffer.Data() + buffer.Size()), source) << length;
    }
}

TEST(MemoryCacheStreamsTest, ReadingAnEmptyBufferStopsWithTheCursorError)
{
    ByteBuffer buffer;
    MemoryCacheReader reader(buffer);
    LogCapture log;
    CacheReadCursor cursor;
    cursor.InitRead(reader, 0, 0);
    // A failed read must overwrite the 77 with 0, so that callers don't go on with a stale value.
    std::int32_t value = 77;
    cursor.ReadInt(value);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(cursor.HasError());
    // EndRead is called after an error too, and the lock count must be 0 once it returns.
    cursor.EndRead();
    EXPECT_EQ(reader.GetLockCount(), 0);
}
}
