// The file block cache: least-recently-used eviction, growth while every block
// is locked, partial last blocks, unreadable files and direct reads past the end.
#include "Runtime/Core/Cache/CacheReadCursor.h"
#include "Runtime/Core/Cache/FileCacherRead.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Core/Cache/CacheTestReaders.h"
#include "Tests/Runtime/Loading/Support/ByteBuilder.h"

#include <gtest/gtest.h>

// Exercises a reader that keeps a limited number of file blocks in memory, here two blocks of 64
// bytes. The fixture writes a patterned file and opens the reader on it; the tests lock and unlock
// blocks by index and look at which ones stay cached. Locked blocks cannot be evicted, so the
// order of locks and unlocks decides both what is dropped and how large the cache gets. A separate
// test covers a file that cannot be opened, read through a cursor.
class FileCacherReadTest : public ::testing::Test
{
protected:
    static constexpr size_t kSmallBlock = 64;

    // The file is 4 * 64 + 10 = 266 bytes: blocks 0 to 3 are full and block 4 holds the last 10
    // bytes.
    FileCacherReadTest()
        : m_Bytes(MakeCachePattern(4 * kSmallBlock + 10))
        , m_Path(m_Folder.Write("blocks.bin", m_Bytes))
        , m_Reader(m_Path, kSmallBlock, 2)
    {
    }
    // Leaves the block as the most recently used one without holding it, so it stays a candidate
    // for eviction.
    void LockUnlock(size_t index)
    {
        std::uint8_t* begin;
        std::uint8_t* end;
        m_Reader.LockBlock(index, begin, end);
        m_Reader.UnlockBlock(index);
    }

    // Declaration order matters: the path is made from the folder and the bytes, and the reader
    // needs the path. Destruction runs in reverse, so the reader goes before the folder.
    TestTempFolder m_Folder;
    Bytes m_Bytes;
    std::string m_Path;
    FileCacherRead m_Reader;
};

TEST_F(FileCacherReadTest, BlocksHoldTheFileBytesAndTheLastOneIsShort)
{
    EXPECT_EQ(m_Reader.GetFileLength(), m_Bytes.size());
    EXPECT_EQ(m_Reader.GetPathName(), m_Path);
    std::uint8_t* begin;
    std::uint8_t* end;
    m_Reader.LockBlock(1, begin, end);
    EXPECT_EQ(end - begin, static_cast<long>(kSmallBlock));
    EXPECT_EQ(0, std::memcmp(begin, m_Bytes.data() + kSmallBlock, kSmallBlock));
    m_Reader.UnlockBlock(1);
    m_Reader.LockBlock(4, begin, end);
    EXPECT_EQ(end - begin, 10);
    EXPECT_EQ(0, std::memcmp(begin, m_Bytes.data() + 4 * kSmallBlock, 10));
    m_Reader.UnlockBlock(4);
    // Block 9 would start at 576, far past byte 266. Locking it gives an empty range and is still
    // paired with an unlock.
    m_Reader.LockBlock(9, begin, end);
    EXPECT_EQ(begin, end);
    m_Reader.UnlockBlock(9);
}

TEST_F(FileCacherReadTest, EvictsTheLeastRecentlyUsedUnlockedBlock)
{
    LockUnlock(0);
    LockUnlock(1);
    LockUnlock(2); // the cache is full: block 0 is the oldest
    EXPECT_FALSE(m_Reader.IsBlockCached(0));
    EXPECT_TRUE(m_Reader.IsBlockCached(1));
    EXPECT_TRUE(m_Reader.IsBlockCached(2));

    LockUnlock(1); // now 2 is the oldest
    LockUnlock(0);
    EXPECT_FALSE(m_Reader.IsBlockCached(2));
    EXPECT_TRUE(m_Reader.IsBlockCached(0));
    EXPECT_TRUE(m_Reader.IsBlockCached(1));
    EXPECT_EQ(m_Reader.GetCachedBlockCount(), 2u);
}

TEST_F(FileCacherReadTest, GrowsWhileEveryBlockIsLockedAndShrinksAtTheFirstUnlock)
{
    std::uint8_t* begin;
    std::uint8_t* end;
    m_Reader.LockBlock(0, begin, end);
    m_Reader.LockBlock(1, begin, end);
    // Both cached blocks are locked, so nothing can be evicted and the cache goes over its limit
    // of two.
    m_Reader.LockBlock(2, begin, end);
    EXPECT_EQ(m_Reader.GetCachedBlockCount(), 3u);
    EXPECT_EQ(0, std::memcmp(begin, m_Bytes.data() + 2 * kSmallBlock, kSmallBlock));
    EXPECT_FALSE(m_Reader.FreeLeastRecentlyUsedBlock());

    // The cache is one over its limit, so the block is dropped as soon as it is unlocked. The two
    // later unlocks happen at the limit and leave their blocks cached.
    m_Reader.UnlockBlock(1);
    EXPECT_EQ(m_Reader.GetCachedBlockCount(), 2u);
    EXPECT_FALSE(m_Reader.IsBlockCached(1));
    m_Reader.UnlockBlock(0);
    m_Reader.UnlockBlock(2);
    EXPECT_EQ(m_Reader.GetCachedBlockCount(), 2u);
}

TEST_F(FileCacherReadTest, DirectReadPastTheEndReportsAndZeroFills)
{
    LogCapture log;
    // The 0xAA fill makes the zeroing visible: the read starts at 261, gets 5 real bytes, and
    // out[5] to out[19] must turn from 0xAA to 0.
    std::vector<std::uint8_t> out(20, 0xAA);
    m_Reader.ReadDirect(out.data(), m_Bytes.size() - 5, out.size());
    EXPECT_TRUE(log.Contains("m_FileSize - position < size"));
    EXPECT_EQ(0, std::memcmp(out.data(), m_Bytes.data() + m_Bytes.size() - 5, 5));
    EXPECT_EQ(out[5], 0);
    EXPECT_EQ(out[19], 0);
}

TEST(FileCacherReadMissingTest, UnopenableFileHasNoLengthAndEveryReadFailsItsBounds)
{
    TestTempFolder folder;
    std::string path = folder.Path() + "/absent.bin";
    LogCapture log;
    FileCacherRead reader(path, 7168, 2);
    EXPECT_TRUE(log.Contains("Could not open file " + path + " for read")) << log.Text();
    EXPECT_EQ(reader.GetFileLength(), 0u);
    EXPECT_EQ(reader.GetAddressOfMemory(), nullptr);
    EXPECT_TRUE(log.Contains("GetAddressOfMemory called on CacheReaderBase which does not support it"));

    CacheReadCursor cursor;
    // Setting up the range 0..8 does not stop the test on the empty file; the error is checked
    // after the first read, which would end at 4 with a length of 0 and sets the value to zero.
    cursor.InitRead(reader, 0, 8);
    std::int32_t value = -1;
    cursor.ReadInt(value);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(cursor.HasError());
    EXPECT_TRUE(log.Contains("[Position out of bounds! 4 > 0]")) << log.Text();
}
