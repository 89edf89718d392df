// Whole-file writes: synced now or with a later batch, the target is
// replaced whole, owner-only, and no temporary stays beside it.
#include "PlatformKit/Foundation/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(AtomicFile, BothWritesReplaceTheFileWholeAndOwnerOnly)
{
    const fs::path folder = fs::path(testing::TempDir()) / ("atomic-file-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    struct Case
    {
        const char* name;
        bool (*write)(const std::string&, const std::string&);
    };
    const Case cases[] = {{"synced", plat::WriteFileAtomically}, {"unsynced", plat::WriteFileAtomicallyUnsynced}};
    for (const Case& c : cases)
    {
        const fs::path target = folder / c.name;
        // An old file and a temporary left by an earlier run, both readable
        // by anyone.
        std::ofstream(target) << "the old, longer content";
        std::ofstream(target.string() + ".tmp") << "left over";
        fs::permissions(target, fs::perms(0644));
        fs::permissions(target.string() + ".tmp", fs::perms(0644));
        ASSERT_TRUE(c.write(target.string(), "new")) << c.name;
        EXPECT_EQ(Read(target), "new") << c.name;
        EXPECT_FALSE(fs::exists(target.string() + ".tmp")) << c.name;
        struct stat info = {};
        ASSERT_EQ(stat(target.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u) << c.name;
        EXPECT_TRUE(plat::SyncFile(target.string())) << c.name;
    }
    // A folder that cannot hold the file: false, and nothing is left.
    EXPECT_FALSE(plat::WriteFileAtomicallyUnsynced((folder / "missing/file").string(), "x"));
    EXPECT_FALSE(fs::exists(folder / "missing"));
    // A sync of a file that is not there, or of a link, says so.
    EXPECT_FALSE(plat::SyncFile((folder / "gone").string()));
    fs::create_symlink(folder / "synced", folder / "link");
    EXPECT_FALSE(plat::SyncFile((folder / "link").string()));
    fs::remove_all(folder);
}
} // namespace
