// User defaults: typed reads, persistence through synchronize, unreadable
// files set aside, and a failed write that keeps the changes pending.
#include "PlatformKit/Preferences/UserDefaults.h"

#include "Tests/PlatformKit/Support/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

// Each store is built on a path in a temporary folder: changes gather in memory, synchronize
// reports whether they reached the file, and a later store on the same path shows what was
// written. The second test feeds the store a broken file, then a path whose folder does not exist
// yet.
TEST(UserDefaults, PersistsThroughSynchronizeWithTypedReads)
{
    PlatformTestSupport::TempFolder dir;
    std::string path = dir / "prefs.plist";
    {
        plat::UserDefaults defaults(path);
        EXPECT_FALSE(defaults.hasKey("volume"));
        EXPECT_EQ(defaults.integerForKey("missing"), 0);
        defaults.setObject("volume", 0.75);
        defaults.setObject("level", 12);
        defaults.setObject("name", "hero");
        defaults.setObject("muted", true);
        defaults.setObject("gone", 1);
        defaults.removeObject("gone");
        EXPECT_FALSE(std::filesystem::exists(path)); // nothing written before synchronize
        ASSERT_TRUE(defaults.synchronize());
    }
    // The first store went out of scope with the block above, so these values come from the file
    // at the path.
    plat::UserDefaults reread(path);
    EXPECT_DOUBLE_EQ(reread.doubleForKey("volume"), 0.75);
    EXPECT_EQ(reread.integerForKey("level"), 12);
    EXPECT_DOUBLE_EQ(reread.doubleForKey("level"), 12.0);
    EXPECT_EQ(reread.stringForKey("name"), "hero");
    EXPECT_TRUE(reread.boolForKey("muted"));
    EXPECT_FALSE(reread.hasKey("gone"));
    EXPECT_EQ(reread.stringForKey("level"), ""); // not a string
    // Five keys were set and one removed, leaving volume, level, name and muted.
    EXPECT_EQ(reread.dictionaryRepresentation().asDictionary().size(), 4u);
}

TEST(UserDefaults, UnreadableFileIsSetAsideAndFailedWritesStayPending)
{
    PlatformTestSupport::TempFolder dir;
    PlatformTestSupport::LogCapture log;
    std::string path = dir / "prefs.plist";
    // The temporary stream closes at the end of this statement, so the half-written text is on
    // disk before the store opens it.
    std::ofstream(path) << "<plist><dict><key>half";
    plat::UserDefaults defaults(path);
    EXPECT_TRUE(defaults.dictionaryRepresentation().asDictionary().empty());
    EXPECT_TRUE(std::filesystem::exists(path + ".corrupt"));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(log.contains("set aside"));

    plat::UserDefaults blocked(dir / "no-such-folder/prefs.plist");
    blocked.setObject("k", 1);
    EXPECT_FALSE(blocked.synchronize());
    // Only the missing parent folder stood in the way, and synchronize does not create it.
    std::filesystem::create_directories(dir / "no-such-folder");
    EXPECT_TRUE(blocked.synchronize()); // still pending, written now
    EXPECT_EQ(plat::UserDefaults(dir / "no-such-folder/prefs.plist").integerForKey("k"), 1);
}
