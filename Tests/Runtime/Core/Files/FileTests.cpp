// File: retrying open, append position, positioned transfers with 64-bit
// offsets, direction switches, and the not-open errors.
#include "Runtime/Core/Files/File.h"

#include "Runtime/Core/Files/FileSystem.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <gtest/gtest.h>
#include <ostream>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
    // Collects the retry pauses that File asks for, so tests can check them without waiting. It
    // lives outside the fixture because the hook is a free function.
    std::vector<double> s_FileTestPauses;
    void RecordPause(double seconds) { s_FileTestPauses.push_back(seconds); }
}

class FileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/nuvra-file-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_Folder = pattern;
        SetCurrentDirectoryPath(m_Folder);
        // The vector outlives each test, so pauses left from an earlier one would spoil the
        // comparison.
        s_FileTestPauses.clear();
        File::SetRetrySleepFunction(RecordPause);
    }
    void TearDown() override
    {
        // The hook is set on the File class, not on one object, and would stay in force for later
        // tests if it were not reset.
        File::SetRetrySleepFunction(nullptr);
        ClearCurrentDirectoryPath();
        DeleteRecursive(m_Folder);
    }
    std::string m_Folder;
};

struct RetryCase
{
    int behaviour;
    size_t pauses;
    bool reported;
};

inline void PrintTo(const RetryCase& c, std::ostream* out) { *out << "behaviour " << c.behaviour; }

// Adds only the parameter interface, because FileTest already derives from ::testing::Test and
// TestWithParam would bring in that base a second time.
class FileOpenRetry : public FileTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(FileOpenRetry, MissingFilePausesAndReportsByBehaviour)
{
    LogCapture log;
    File file;
    EXPECT_FALSE(file.Open("missing", kReadPermission, GetParam().behaviour));
    // Comparing whole vectors checks the number and the length of the pauses together: a retrying
    // open must ask for exactly four pauses of 0.2 seconds.
    EXPECT_EQ(s_FileTestPauses, std::vector<double>(GetParam().pauses, 0.2));
    EXPECT_EQ(log.Contains("Failed to open file at path: missing\n"), GetParam().reported);
    EXPECT_FALSE(file.IsOpen());
}

// The two bits act independently: retrying decides the pauses and silence decides the report, so
// the last case pauses four times and still logs nothing.
INSTANTIATE_TEST_SUITE_P(Behaviours, FileOpenRetry, ::testing::Values(
    RetryCase { kNormalBehavior, 0, true },
    RetryCase { kSilentReturnOnOpenFail, 0, false },
    RetryCase { kRetryOnOpenFail, 4, true },
    RetryCase { kRetryOnOpenFail | kSilentReturnOnOpenFail, 4, false }));

TEST_F(FileTest, OpenResolvesRelativePathAndAppendStartsAtEnd)
{
    ASSERT_TRUE(WriteBytesToFile("0123456789", 10, "ten"));
    File file;
    ASSERT_TRUE(file.Open("ten", kAppendPermission));
    // Append mode reports the existing length as its position, so the two bytes written next take
    // it from 10 to 12.
    EXPECT_EQ(file.GetPosition(), 10);
    EXPECT_EQ(file.GetPath(), "ten");
    EXPECT_TRUE(file.Write("ab", 2));
    EXPECT_EQ(file.GetPosition(), 12);
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(file.GetPath(), "");
    EXPECT_EQ(GetFileLength(m_Folder + "/ten"), 12);
}

TEST_F(FileTest, CloseOnClosedFileReportsNothing)
{
    LogCapture log;
    File file;
    // Closing a file that was never opened succeeds, so cleanup code need not check IsOpen first.
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(log.Text(), "");
}

TEST_F(FileTest, NotOpenTransfersReportAndFail)
{
    LogCapture log;
    File file;
    char buffer[4];
    // Without an open file, reads return a count of 0 and writes return false; both log an error,
    // which is what tells such a read from a plain end of file.
    EXPECT_EQ(file.Read(buffer, 4), 0u);
    EXPECT_EQ(file.ReadAt(0, buffer, 4), 0u);
    EXPECT_FALSE(file.Write("x", 1));
    EXPECT_FALSE(file.WriteAt(0, "x", 1));
    std::string text = log.Text();
    EXPECT_NE(text.find("Reading failed because the file was not opened\n \n(Filename:  Line: 0)"), std::string::npos);
    EXPECT_NE(text.find("Writing failed because the file was not opened"), std::string::npos);
}

TEST_F(FileTest, PositionedTransfersTrackPositionAndSwitchDirection)
{
    File file;
    ASSERT_TRUE(file.Open("data", kWritePermission));
    // Writing at 4 in a new file leaves bytes 0..3 as a gap, which the second write fills. The
    // position follows the last transfer: 4 + 4 = 8.
    ASSERT_TRUE(file.WriteAt(4, "EFGH", 4));
    EXPECT_EQ(file.GetPosition(), 8);
    ASSERT_TRUE(file.WriteAt(0, "ABCD", 4));
    file.Close();

    ASSERT_TRUE(file.Open("data", kReadWritePermission));
    char buffer[8] = {};
    // Reading "AB" back also shows that opening for read and write keeps the existing contents.
    EXPECT_EQ(file.ReadAt(0, buffer, 2), 2u);
    EXPECT_EQ(std::string(buffer, 2), "AB");
    // Read then write at the tracked position: no seek by offset, but the
    // stream still has to change direction correctly.
    ASSERT_TRUE(file.WriteAt(2, "cd", 2));
    // Only bytes 4..7 remain, so a request for 8 returns a short count of 4 and the position
    // advances by that count, to 8.
    EXPECT_EQ(file.ReadAt(4, buffer, 8), 4u);
    EXPECT_EQ(std::string(buffer, 4), "EFGH");
    EXPECT_EQ(file.GetPosition(), 8);
    EXPECT_EQ(file.Read(buffer, 8), 0u); // end of file is not an error
    EXPECT_EQ(file.GetPosition(), 8);

    // A failed seek leaves -1, so the next positioned call seeks again.
    EXPECT_EQ(file.ReadAt(-5, buffer, 1), 0u);
    EXPECT_EQ(file.GetPosition(), -1);
    EXPECT_EQ(file.ReadAt(0, buffer, 4), 4u);
    // The result shows both that reading recovered after the failed seek and that "cd" was written
    // at offset 2.
    EXPECT_EQ(std::string(buffer, 4), "ABcd");
    file.Close();
}

TEST_F(FileTest, PositionsBeyond4GiBAreKept)
{
    // The cast comes before the shift because 5 << 30 overflows a 32-bit int. The offset is
    // 5368709120; cut to 32 bits it would become 1073741824, so a truncated position shows up.
    const int64_t offset = int64_t(5) << 30;
    File file;
    ASSERT_TRUE(file.Open("sparse", kWritePermission));
    if (!file.WriteAt(offset, "Z", 1))
        GTEST_SKIP() << "file system refuses sparse files beyond 4 GiB";
    EXPECT_EQ(file.GetPosition(), offset + 1);
    file.Close();
    // A single byte at the offset makes the file offset + 1 bytes long, although nothing was
    // written before it.
    EXPECT_EQ(GetFileLength("sparse"), offset + 1);

    ASSERT_TRUE(file.Open("sparse", kReadPermission));
    char byte = 0;
    // Reopening and reading at the same offset checks the read side's seek separately from the
    // write side's.
    EXPECT_EQ(file.ReadAt(offset, &byte, 1), 1u);
    EXPECT_EQ(byte, 'Z');
    file.Close();
}
