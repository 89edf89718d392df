// Path resolution, folder listings with ignored names, directory creation,
// recursive deletion, in-use checks and the whole-file helpers.
#include "Runtime/Core/Files/FileSystem.h"

#include <gtest/gtest.h>
#include <ostream>

#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Checks the path and file helpers against real files in a fresh temporary folder. SetUp makes
// that folder the current directory, so the relative names in the tests resolve inside it, and
// TearDown removes the whole tree. Tests build their files with Touch, CreateDirectory and
// WriteBytesToFile, then check results through the other helpers or through direct system calls.
class FileSystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the X characters in place, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/nuvra-fs-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_Folder = pattern;
        SetCurrentDirectoryPath(m_Folder);
    }
    void TearDown() override
    {
        ClearCurrentDirectoryPath();
        // The folder path is absolute, so deleting it does not depend on the current directory
        // cleared just before.
        DeleteRecursive(m_Folder);
    }
    // A failed assertion here returns from Touch only; the calling test records the failure and
    // runs on.
    void Touch(const std::string& path) { ASSERT_TRUE(WriteBytesToFile("x", 1, path)); }
    std::string m_Folder;
};

TEST_F(FileSystemTest, PathToAbsoluteJoinsRelativePathsToCurrentDirectory)
{
    EXPECT_EQ(PathToAbsolute(""), m_Folder);
    EXPECT_EQ(PathToAbsolute("a/b"), m_Folder + "/a/b");
    EXPECT_EQ(PathToAbsolute("/a/b"), "/a/b");
    // A trailing slash on the current directory must not produce a double slash in the joined
    // path.
    SetCurrentDirectoryPath(m_Folder + "/");
    EXPECT_EQ(PathToAbsolute("a"), m_Folder + "/a");
}

struct IgnoredNameCase
{
    const char* name;
    bool ignored;
};

// GoogleTest finds this by the argument type and prints the name for a failing case instead of the
// raw bytes of the struct.
inline void PrintTo(const IgnoredNameCase& c, std::ostream* out) { *out << "name \"" << c.name << "\""; }

class IgnoredFileName : public ::testing::TestWithParam<IgnoredNameCase> {};

TEST_P(IgnoredFileName, RejectsHiddenBackupAndTemporaryNames)
{
    std::string name = GetParam().name;
    EXPECT_EQ(IsIgnoredFileName(name.c_str(), name.size()), GetParam().ignored) << name;
}

// The near misses set the limits of the rules: "cvsx" shows that the whole name must match, "tmp"
// that the dot is needed, and "a.tmpx" that the suffix must end the name.
INSTANTIATE_TEST_SUITE_P(Names, IgnoredFileName, ::testing::Values(
    IgnoredNameCase { "", true }, IgnoredNameCase { ".hidden", true }, IgnoredNameCase { "CVS", true },
    IgnoredNameCase { "cVs", true }, IgnoredNameCase { "cvsx", false }, IgnoredNameCase { "b~", true },
    IgnoredNameCase { "c.TMP", true }, IgnoredNameCase { ".tmp", true }, IgnoredNameCase { "tmp", false },
    IgnoredNameCase { "a.tmpx", false }, IgnoredNameCase { "a", false }));

TEST_F(FileSystemTest, FolderContentsListsFullPathsOfVisibleEntriesSorted)
{
    for (const char* name : { "d", ".hidden", "CVS", "b~", "c.TMP", "a" })
        Touch(name);
    // The set sorts the entries, so the order in which the file system lists them does not matter.
    std::set<std::string> contents;
    ASSERT_TRUE(GetFolderContents("", contents));
    EXPECT_EQ(contents, (std::set<std::string> { m_Folder + "/a", m_Folder + "/d" }));
    EXPECT_FALSE(GetFolderContents("missing", contents));
}

TEST_F(FileSystemTest, CreateDirectoryMakesOnlyTheLastElement)
{
    EXPECT_FALSE(CreateDirectory("no/parent"));
    EXPECT_TRUE(CreateDirectory("made"));
    EXPECT_TRUE(DirectoryExists("made"));
    // A directory that already exists counts as success, but a plain file of the same name, tested
    // below, does not.
    EXPECT_TRUE(CreateDirectory("made"));
    Touch("plain");
    EXPECT_FALSE(CreateDirectory("plain"));
    EXPECT_TRUE(FileExists("plain"));
    EXPECT_FALSE(FileExists("made"));
    EXPECT_FALSE(DirectoryExists("plain"));
}

TEST_F(FileSystemTest, DeleteRemovesNestedFoldersAndLinksWithoutFollowing)
{
    EXPECT_FALSE(DeleteFileOrDirectory("missing"));

    ASSERT_TRUE(CreateDirectory("keep"));
    Touch("keep/precious");
    ASSERT_TRUE(CreateDirectory("tree"));
    ASSERT_TRUE(CreateDirectory("tree/inner"));
    Touch("tree/inner/leaf");
    Touch("tree/top");
    // The link sits inside the doomed tree and points to a folder outside it. Deletion has to
    // remove the link itself; following it would destroy keep/precious.
    ASSERT_EQ(symlink((m_Folder + "/keep").c_str(), (m_Folder + "/tree/link").c_str()), 0);

    EXPECT_TRUE(DeleteFileOrDirectory("tree"));
    EXPECT_FALSE(DirectoryExists("tree"));
    EXPECT_TRUE(FileExists("keep/precious"));
}

TEST_F(FileSystemTest, LockedFileMakesItAndItsFolderInUse)
{
    ASSERT_TRUE(CreateDirectory("cache"));
    Touch("cache/entry");
    EXPECT_FALSE(IsFileOrDirectoryInUse("cache"));

    int holder = open((m_Folder + "/cache/entry").c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    // flock ties a lock to the open file description, so this lock conflicts with a separate open
    // of the same file even within one process.
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    EXPECT_TRUE(IsFileOrDirectoryInUse("cache/entry"));
    EXPECT_TRUE(IsFileOrDirectoryInUse("cache"));
    // This is the only descriptor for that open, so closing it also releases the lock.
    close(holder);
    EXPECT_FALSE(IsFileOrDirectoryInUse("cache"));
    // The check's own lock was released: another locker gets it.
    holder = open((m_Folder + "/cache/entry").c_str(), O_RDONLY);
    // LOCK_NB turns a leftover lock into a failed expectation; without it the test would block.
    EXPECT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
    close(holder);
}

TEST_F(FileSystemTest, WholeFileHelpers)
{
    ASSERT_TRUE(WriteBytesToFile("hello", 5, "greeting"));
    EXPECT_EQ(GetFileLength("greeting"), 5);
    // A missing file reports 0, the same as an empty one, so the length cannot tell whether a file
    // exists.
    EXPECT_EQ(GetFileLength("missing"), 0);

    // Starts non-empty to show that reading replaces the old text and does not append to it.
    std::string text = "old";
    EXPECT_TRUE(ReadFileToBuffer(text, "greeting"));
    EXPECT_EQ(text, "hello");
    EXPECT_FALSE(ReadFileToBuffer(text, "missing"));

    char buffer[8] = {};
    // Asking for 4 of the 5 bytes succeeds with the first four; asking for 6 below fails because
    // the file cannot fill the request.
    EXPECT_TRUE(ReadFileWhole("greeting", buffer, 4));
    EXPECT_EQ(std::string(buffer, 4), "hell");
    EXPECT_FALSE(ReadFileWhole("greeting", buffer, 6));

    EXPECT_TRUE(RenameFile("greeting", "renamed"));
    EXPECT_FALSE(FileExists("greeting"));
    EXPECT_TRUE(FileExists("renamed"));
    EXPECT_FALSE(RenameFile("greeting", "other"));
}
