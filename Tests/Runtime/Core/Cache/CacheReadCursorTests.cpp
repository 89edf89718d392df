// Read cursor over the file block cache and over memory blocks: inline and
// block-crossing reads, the bulk path, range and file bounds, sticky errors.
#include "Runtime/Core/Cache/CacheReadCursor.h"
#include "Runtime/Core/Cache/FileCacherRead.h"
#include "Runtime/Core/Cache/MemoryCacherReadBlocks.h"
#include "Runtime/Loading/MemorySerialize/ByteBuffer.h"
#include "Runtime/Loading/MemorySerialize/MemoryCacheReader.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Core/Cache/CacheTestReaders.h"
#include "Tests/Runtime/Loading/Support/ByteBuilder.h"

#include <gtest/gtest.h>

// Reads patterned bytes back through a cursor and compares them with the copy kept in memory,
// first over a cached file and then over memory blocks. A cursor is bound to a reader and a range
// by InitRead, moved and read, then closed by EndRead, which returns the absolute position
// reached. Its lock moves on from block to block, and each locked block is clamped to the range
// and to the source's end. The first failure is logged and later reads give zeros, so the tests of
// failing reads preset their outputs to other values and capture the log.
class CacheReadCursorFileTest : public ::testing::Test
{
protected:
    // Some expectations below are literals derived from this size, such as 7168 + 50 + 2 = 7220,
    // so they must change with it.
    static constexpr size_t kBlock = 7168;

    static size_t CountOf(const std::string& text, const std::string& needle)
    {
        size_t count = 0;
        for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
            ++count;
        return count;
    }

    void Open(size_t length)
    {
        m_Bytes = MakeCachePattern(length);
        m_Path = m_Folder.Write("data.bin", m_Bytes);
        m_Reader = std::make_unique<FileCacherRead>(m_Path, kBlock, 2);
    }
    std::uint32_t Expected32(size_t at) const
    {
        std::uint32_t value;
        // Copied rather than cast, since at may be unaligned. The caller keeps at + 4 within
        // m_Bytes.
        std::memcpy(&value, m_Bytes.data() + at, 4);
        return value;
    }

    // Members are destroyed in reverse order, so the reader goes before the folder that holds its
    // file.
    TestTempFolder m_Folder;
    Bytes m_Bytes;
    std::string m_Path;
    std::unique_ptr<FileCacherRead> m_Reader;
};

TEST_F(CacheReadCursorFileTest, StraddlingReadLocksSecondBlockAndLeavesFirstEvictable)
{
    Open(3 * kBlock);
    CacheReadCursor cursor;
    cursor.InitRead(*m_Reader, 0, m_Bytes.size());
    // The value takes bytes 7166 and 7167 from block 0 and 7168 and 7169 from block 1.
    cursor.SetPosition(kBlock - 2);
    std::uint32_t value = 0;
    cursor.ReadUInt32(value);

    EXPECT_EQ(value, Expected32(kBlock - 2));
    EXPECT_EQ(cursor.GetPosition(), kBlock + 2);
    EXPECT_EQ(m_Reader->GetBlockLockCount(1), 1);
    EXPECT_EQ(m_Reader->GetBlockLockCount(0), 0);
    // Block 1 is still locked by the cursor, so block 0 is the one that can go.
    EXPECT_TRUE(m_Reader->FreeLeastRecentlyUsedBlock());
    EXPECT_FALSE(m_Reader->IsBlockCached(0));
    EXPECT_TRUE(m_Reader->IsBlockCached(1));
    EXPECT_EQ(cursor.EndRead(), kBlock + 2);
    EXPECT_FALSE(cursor.HasError());
}

TEST_F(CacheReadCursorFileTest, LargeReadCopiesHeadThroughCacheWholeBlocksDirectlyAndTailThroughCache)
{
    Open(4 * kBlock);
    RecordingCacheReader recorder(*m_Reader);
    CacheReadCursor cursor;
    cursor.InitRead(recorder, 0, m_Bytes.size());
    cursor.SetPosition(kBlock - 100);
    // Locks taken by InitRead and SetPosition are forgotten, leaving those that Read itself takes.
    recorder.locks.clear();

    std::vector<std::uint8_t> out(20000);
    cursor.Read(out.data(), out.size());

    EXPECT_EQ(0, std::memcmp(out.data(), m_Bytes.data() + kBlock - 100, out.size()));
    ASSERT_EQ(recorder.directReads.size(), 1u);
    EXPECT_EQ(recorder.directReads[0], std::make_pair(kBlock, 2 * kBlock)); // 14336 bytes
    // 100 bytes from block 0 (already locked), then the 5564-byte tail from block 3.
    EXPECT_EQ(recorder.locks, std::vector<size_t>{3});
    EXPECT_EQ(cursor.GetPosition(), kBlock - 100 + 20000);
    EXPECT_EQ(cursor.GetPosition() - 3 * kBlock, 5564u);
    EXPECT_FALSE(m_Reader->IsBlockCached(1));
    EXPECT_FALSE(m_Reader->IsBlockCached(2));
    cursor.EndRead();
    EXPECT_FALSE(cursor.HasError());
}

// A range inside the last, partial block: the locked block stops at the range
// end or at the file end, whichever is first.
struct CachePartialBlockCase
{
    const char* name;
    size_t rangeSize;
    size_t limit;       // the first position that may not be read
    const char* report; // what the overrun message compares with
};
// GoogleTest finds this by argument lookup and prints the case's name on failure; it would
// otherwise dump the struct's raw bytes.
inline void PrintTo(const CachePartialBlockCase& c, std::ostream* out) { *out << c.name; }


class CacheReadCursorPartialBlockTest : public CacheReadCursorFileTest, public ::testing::WithParamInterface<CachePartialBlockCase>
{
};

TEST_P(CacheReadCursorPartialBlockTest, StopsAtRangeOrFileEnd)
{
    const CachePartialBlockCase& c = GetParam();
    Open(kBlock + 1000);
    LogCapture log;
    CacheReadCursor cursor;
    size_t start = kBlock + 500;
    cursor.InitRead(*m_Reader, start, c.rangeSize);

    // Reads exactly up to the limit: 7868 - 7668 = 200 bytes in one case, 8168 - 7668 = 500 in the
    // other. The next single byte must then fail.
    std::vector<std::uint8_t> out(c.limit - start);
    cursor.Read(out.data(), out.size());
    EXPECT_EQ(0, std::memcmp(out.data(), m_Bytes.data() + start, out.size()));
    EXPECT_FALSE(cursor.HasError());

    std::uint8_t extra = 0xAA;
    cursor.ReadByte(extra);
    EXPECT_EQ(extra, 0);
    EXPECT_TRUE(cursor.HasError());
    EXPECT_TRUE(log.Contains(c.report)) << log.Text();
}

// The first range ends at 7668 + 200 = 7868, inside the file. The second would end at 12668, so
// the file's 8168 bytes are the bound. The messages give the position one byte past the limit,
// where the read would have ended. The case names become part of the test names, so they must be
// unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Ranges, CacheReadCursorPartialBlockTest,
    ::testing::Values(CachePartialBlockCase{"RangeEndFirst", 200, 7168 + 700, "[Position out of bounds! 7869 > 7868]"},
        CachePartialBlockCase{"FileEndFirst", 5000, 7168 + 1000, "[Position out of bounds! 8169 > 8168]"}),
    [](const ::testing::TestParamInfo<CachePartialBlockCase>& info) { return std::string(info.param.name); });

TEST_F(CacheReadCursorFileTest, EmptyObjectEndsAtItsStartSilently)
{
    Open(2 * kBlock);
    LogCapture log;
    CacheReadCursor cursor;
    cursor.InitRead(*m_Reader, 5000, 0);
    EXPECT_EQ(cursor.EndRead(), 5000u);
    EXPECT_FALSE(cursor.HasError());
    EXPECT_EQ(log.Text(), "");
}

TEST_F(CacheReadCursorFileTest, OverrunByOneByteReportsOnceAndZeroFillsEveryLaterRead)
{
    Open(kBlock);
    LogCapture log;
    CacheReadCursor cursor;
    // The range is 10 bytes of a 7168-byte block, so the bytes past it are in the cache and only
    // the range check withholds them.
    cursor.InitRead(*m_Reader, 0, 10);
    std::uint8_t head[10];
    cursor.Read(head, 10);
    EXPECT_FALSE(cursor.HasError());

    std::uint8_t byte = 0xAA;
    cursor.ReadByte(byte);
    std::int32_t number = -1;
    cursor.ReadInt(number);
    std::uint8_t block[300];
    std::memset(block, 0xAA, sizeof(block));
    cursor.Read(block, sizeof(block));
    cursor.Skip(4);
    // Position 2 is inside the range, yet moving there doesn't clear the error.
    cursor.SetPosition(2);
    cursor.EndRead();

    EXPECT_EQ(byte, 0);
    EXPECT_EQ(number, 0);
    EXPECT_EQ(block[0], 0);
    EXPECT_EQ(block[299], 0);
    EXPECT_TRUE(cursor.HasError());
    std::string text = log.Text();
    EXPECT_NE(text.find("The file '" + m_Path + "' is corrupted! Remove it and launch nuvra again!\n[Position out of bounds! 11 > 10]"),
        std::string::npos) << text;
    EXPECT_EQ(CountOf(text, "is corrupted!"), 1u) << text;
}

// Every locked block is clamped to the range, later ones too: an
// inline read in a later block may not run into the next object's bytes.
TEST_F(CacheReadCursorFileTest, OverrunInsideALaterBlockIsCaughtAtTheRead)
{
    Open(3 * kBlock);
    LogCapture log;
    CacheReadCursor cursor;
    size_t end = kBlock + 50;
    cursor.InitRead(*m_Reader, 100, end - 100);
    // Position 7216 leaves two bytes of the range, so a four-byte read would end at 7220, past
    // 7218, though block 1 itself has more.
    cursor.SetPosition(end - 2);
    std::uint32_t value = 0xFFFFFFFF;
    cursor.ReadUInt32(value);

    EXPECT_EQ(value, 0u);
    EXPECT_TRUE(cursor.HasError());
    EXPECT_TRUE(log.Contains("[Position out of bounds! 7220 > 7218]")) << log.Text();
}

TEST_F(CacheReadCursorFileTest, PositionsBeforeTheRangeAndHugeSkipsAreRejected)
{
    Open(2 * kBlock);
    {
        LogCapture log;
        CacheReadCursor cursor;
        cursor.InitRead(*m_Reader, 1000, 100);
        cursor.SetPosition(999);
        EXPECT_TRUE(cursor.HasError());
        EXPECT_TRUE(log.Contains("[Position out of bounds! 999 < 1000]")) << log.Text();
        EXPECT_EQ(cursor.GetPosition(), 1000u);
    }
    {
        LogCapture log;
        CacheReadCursor cursor;
        cursor.InitRead(*m_Reader, 1000, 100);
        // 1000 plus this amount wraps round to 989, so a check of the sum against the range's end
        // alone would let it pass.
        cursor.Skip(static_cast<size_t>(-1) - 10);
        EXPECT_TRUE(cursor.HasError());
        EXPECT_TRUE(log.Contains("is corrupted!")) << log.Text();
        EXPECT_EQ(cursor.GetPosition(), 1000u);
    }
}

TEST_F(CacheReadCursorFileTest, AlignAndSkipMoveWithinTheRange)
{
    Open(2 * kBlock);
    CacheReadCursor cursor;
    cursor.InitRead(*m_Reader, 0, m_Bytes.size());
    std::uint8_t byte;
    cursor.ReadByte(byte);
    // Position 1 rounds up to 4; a position already on a multiple of 4 stays.
    cursor.Align();
    EXPECT_EQ(cursor.GetPosition(), 4u);
    cursor.Align();
    EXPECT_EQ(cursor.GetPosition(), 4u);
    // Lands on 4 + 7178 = 7182, which is offset 14 of block 1, so the skip crosses a block
    // boundary.
    cursor.Skip(kBlock + 10);
    EXPECT_EQ(cursor.GetPosition(), kBlock + 14);
    std::uint32_t value;
    cursor.ReadUInt32(value);
    EXPECT_EQ(value, Expected32(kBlock + 14));
    EXPECT_EQ(cursor.EndRead(), kBlock + 18);
    EXPECT_FALSE(cursor.HasError());
}

// A read whose whole blocks go straight from the source ends with the cursor
// past its locked block: an Align from there that would leave the source is
// still refused, and the cursor stays at the source's end.
TEST_F(CacheReadCursorFileTest, AlignAfterADirectReadToTheSourcesEndIsRefused)
{
    Open(3 * kBlock);
    CacheReadCursor cursor;
    // The range starts at 2 and claims to run to 21514, while the file ends at 21504, so the
    // file's end is the nearer bound.
    cursor.InitRead(*m_Reader, 2, 3 * kBlock + 8);
    std::vector<std::uint8_t> out(3 * kBlock - 2);
    cursor.Read(out.data(), out.size());
    ASSERT_FALSE(cursor.HasError());
    ASSERT_EQ(cursor.GetPosition(), 3 * kBlock);

    LogCapture log;
    cursor.Align();

    EXPECT_TRUE(cursor.HasError());
    EXPECT_EQ(cursor.GetPosition(), 3 * kBlock);
    // The move asked for: to 2 + 3 * kBlock, the next multiple of 4 from the range's start.
    const std::string report = "Position out of bounds! " + std::to_string(3 * kBlock + 2) + " > " + std::to_string(3 * kBlock);
    EXPECT_EQ(CountOf(log.Text(), report), 1u) << log.Text();
}

// After the first failure no read hands out bytes, not even one that would
// fit in the block still locked; a range that starts past the source's end
// fails at once.
TEST_F(CacheReadCursorFileTest, NothingIsReadAfterAFailureOrFromARangeBeyondTheSource)
{
    Open(kBlock);
    LogCapture log;
    {
        CacheReadCursor cursor;
        cursor.InitRead(*m_Reader, 0, 100);
        // 200 lies outside the range but inside the file's first block, so the reads that follow
        // would find bytes there if the error did not stop them.
        cursor.SetPosition(200);
        EXPECT_TRUE(cursor.HasError());
        std::int32_t value = -1;
        cursor.ReadInt(value);
        EXPECT_EQ(value, 0);
        std::uint8_t bytes[8];
        std::memset(bytes, 0xAA, sizeof(bytes));
        cursor.Read(bytes, sizeof(bytes));
        EXPECT_EQ(bytes[0], 0);
        EXPECT_EQ(bytes[7], 0);
    }
    {
        CacheReadCursor cursor;
        cursor.InitRead(*m_Reader, kBlock + 10, 4);
        EXPECT_TRUE(cursor.HasError());
        std::uint32_t value = 1;
        cursor.ReadUInt32(value);
        EXPECT_EQ(value, 0u);
    }
    {
        Bytes memory = MakeCachePattern(100);
        std::uint8_t* blocks[1] = {memory.data()};
        MemoryCacherReadBlocks reader(blocks, memory.size(), 256);
        CacheReadCursor cursor;
        // The array has one pointer, while 300 / 256 is block 1, so InitRead must refuse before a
        // block pointer is looked up.
        cursor.InitRead(reader, 300, 8);
        EXPECT_TRUE(cursor.HasError());
        std::int16_t value = 5;
        cursor.ReadInt16(value);
        EXPECT_EQ(value, 0);
        cursor.EndRead();
    }
    EXPECT_TRUE(log.Contains("[Position out of bounds! 200 > 100]")) << log.Text();
}

TEST(CacheReadCursorMemoryTest, ReadsAcrossMemoryBlocksAndKeepsToTheirLength)
{
    Bytes bytes = MakeCachePattern(1000);
    std::vector<std::uint8_t*> blocks;
    // The blocks are slices of one array: three of 256 bytes and a last one of 232.
    for (size_t at = 0; at < bytes.size(); at += 256)
        blocks.push_back(bytes.data() + at);
    MemoryCacherReadBlocks reader(blocks.data(), bytes.size(), 256);
    EXPECT_EQ(reader.GetPathName(), "none");
    EXPECT_EQ(reader.GetAddressOfMemory(), bytes.data());

    CacheReadCursor cursor;
    // The range 250 to 950 touches all four blocks, taking 6, 256, 256 and 182 bytes.
    cursor.InitRead(reader, 250, 700);
    std::vector<std::uint8_t> out(700);
    cursor.Read(out.data(), out.size());
    EXPECT_EQ(0, std::memcmp(out.data(), bytes.data() + 250, out.size()));
    EXPECT_EQ(cursor.EndRead(), 950u);
    EXPECT_FALSE(cursor.HasError());

    // A direct read past the length copies what exists and zero-fills the rest.
    LogCapture log;
    std::vector<std::uint8_t> tail(100, 0xAA);
    reader.ReadDirect(tail.data(), 950, tail.size());
    EXPECT_EQ(0, std::memcmp(tail.data(), bytes.data() + 950, 50));
    EXPECT_EQ(tail[50], 0);
    EXPECT_EQ(tail[99], 0);
    EXPECT_TRUE(log.Contains("m_FileSize - position < size"));

    std::uint8_t* begin = nullptr;
    std::uint8_t* end = nullptr;
    // Block 4 would start at 1024, past the 1000 bytes, so it comes back as an empty span.
    reader.LockBlock(4, begin, end);
    EXPECT_EQ(begin, end);
    reader.LockBlock(3, begin, end);
    EXPECT_EQ(end - begin, 1000 - 768);
}

// Blocks smaller than the values read: a value can span three or more blocks.
// Every read of a run of mixed sizes, at every start, must give the file's
// bytes, through the file cache (block sizes are multiples of 4) and over
// memory blocks of any size.
class CacheReadCursorTinyBlockTest : public CacheReadCursorFileTest, public ::testing::WithParamInterface<size_t>
{
protected:
    static constexpr size_t kLength = 64;

    // Reads 1-, 2-, 4- and 8-byte values back to back from start and checks
    // each against the pattern.
    void ExpectMixedReads(CacheReaderBase& reader, size_t start)
    {
        CacheReadCursor cursor;
        cursor.InitRead(reader, 0, kLength);
        cursor.SetPosition(start);
        size_t at = start;
        // The sizes add up to 35, so the whole run fits from starts up to 29; later starts stop at
        // the first value that would pass the end.
        const size_t sizes[] = {8, 1, 8, 2, 4, 8, 4};
        for (size_t size : sizes)
        {
            if (at + size > kLength)
                break;
            std::uint8_t value[8] = {};
            // Four-byte values go through ReadUInt32 and the rest through Read, so both paths meet
            // block boundaries in one run.
            if (size == 4)
            {
                std::uint32_t word = 0;
                cursor.ReadUInt32(word);
                std::memcpy(value, &word, 4);
            }
            else
                cursor.Read(value, size);
            EXPECT_EQ(0, std::memcmp(value, m_Bytes.data() + at, size)) << "block " << reader.GetBlockSize() << " at " << at << " size " << size;
            at += size;
            EXPECT_EQ(cursor.GetPosition(), at);
        }
        EXPECT_FALSE(cursor.HasError());
        cursor.EndRead();
    }
};

TEST_P(CacheReadCursorTinyBlockTest, ValuesSpanningSeveralBlocksReadWhole)
{
    const size_t blockSize = GetParam();
    m_Bytes = MakeCachePattern(kLength);
    std::vector<std::uint8_t*> blocks;
    for (size_t at = 0; at < kLength; at += blockSize)
        blocks.push_back(m_Bytes.data() + at);
    MemoryCacherReadBlocks memory(blocks.data(), kLength, blockSize);
    // Starts run from 0 to 56, so the first 8-byte value always fits and each run makes at least
    // one read.
    for (size_t start = 0; start + 8 <= kLength; ++start)
        ExpectMixedReads(memory, start);

    if (blockSize % 4 != 0)
        return;
    // The file cache gets the same bytes and the same starts, for sizes 4, 8 and 12.
    m_Path = m_Folder.Write("tiny.bin", m_Bytes);
    FileCacherRead file(m_Path, blockSize, 2);
    for (size_t start = 0; start + 8 <= kLength; ++start)
        ExpectMixedReads(file, start);
}

// With blocks of 1, an 8-byte value spans eight blocks; with blocks of 3, starting at offset 2, it
// takes 1 + 3 + 3 + 1 bytes from four. 64 isn't a multiple of 3, 5, 7 or 12, so those sizes also
// end in a partial block.
INSTANTIATE_TEST_SUITE_P(BlockSizes, CacheReadCursorTinyBlockTest, ::testing::Values(1, 2, 3, 4, 5, 7, 8, 12));

TEST_F(CacheReadCursorFileTest, DirectReadWhoseEndWrapsTouchesNothing)
{
    m_Bytes = MakeCachePattern(12);
    std::uint8_t* blocks[] = {m_Bytes.data(), m_Bytes.data() + 4, m_Bytes.data() + 8};
    MemoryCacherReadBlocks memory(blocks, m_Bytes.size(), 4);
    FileCacherRead file(m_Folder.Write("wrap.bin", m_Bytes), 4, 2);
    ByteBuffer buffer;
    ASSERT_TRUE(buffer.Resize(m_Bytes.size()));
    std::memcpy(buffer.Data(), m_Bytes.data(), m_Bytes.size());
    MemoryCacheReader stream(buffer);

    for (CacheReaderBase* reader : {static_cast<CacheReaderBase*>(&memory), static_cast<CacheReaderBase*>(&file),
             static_cast<CacheReaderBase*>(&stream)})
    {
        std::vector<std::uint8_t> out(16, 0xAA);
        LogCapture log;
        // 2 plus this size wraps to exactly 0, so a bounds check on the sum would pass. The buffer
        // is 16 bytes, so neither copying nor zero-filling the requested size may be tried, and
        // each byte keeps its 0xAA.
        reader->ReadDirect(out.data(), 2, static_cast<size_t>(-1) - 1);
        EXPECT_FALSE(log.Text().empty()) << reader->GetPathName();
        EXPECT_EQ(std::vector<std::uint8_t>(16, 0xAA), out) << reader->GetPathName();

        // Far past the end with a small size: reported and zero-filled.
        reader->ReadDirect(out.data(), static_cast<size_t>(-1) - 4, 4);
        // This end doesn't wrap: it is the largest size_t. The four bytes asked for are zeroed and
        // the fifth keeps its 0xAA, so the fill stops at the requested size.
        EXPECT_EQ(std::vector<std::uint8_t>({0, 0, 0, 0, 0xAA}), std::vector<std::uint8_t>(out.begin(), out.begin() + 5))
            << reader->GetPathName();
    }
}
