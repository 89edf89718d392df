// The bundle (Info.plist, resource look-up confined to the bundle), property
// list files and the sandbox folders.
#include "PlatformKit/Bundle/Bundle.h"
#include "PlatformKit/Bundle/PropertyList.h"
#include "PlatformKit/Bundle/Sandbox.h"

#include "Tests/PlatformKit/Support/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

TEST(Bundle, ReadsInfoPlistAndFindsResourcesInsideTheBundleOnly)
{
    PlatformTestSupport::TempFolder dir;
    std::filesystem::create_directories(dir / "app/Data/Raw");
    // Each unnamed stream is destroyed at the end of its statement, which flushes and closes the
    // file, so the whole text is on disk before the bundle is opened.
    std::ofstream(dir / "app/Info.plist") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                             "<plist version=\"1.0\"><dict>"
                                             "<key>Nuvra_LoadingActivityIndicatorStyle</key><integer>2</integer>"
                                             "<key>UIStatusBarHidden</key><true/>"
                                             "<key>UISupportedInterfaceOrientations</key><array><string>UIInterfaceOrientationPortrait</string></array>"
                                             "</dict></plist>";
    std::ofstream(dir / "app/sdk-config.plist") << "x";
    std::ofstream(dir / "app/Data/Raw/intro.mp4") << "x";
    // Sits one level above the bundle folder and really exists, so an empty answer for "../secret"
    // with "txt" comes from the confinement and not from an absent file.
    std::ofstream(dir / "secret.txt") << "outside";

    plat::Bundle bundle;
    // Opened with a trailing slash, yet the path reported below has none, and the resource paths
    // are built on that form.
    ASSERT_TRUE(bundle.open(dir / "app/"));
    EXPECT_EQ(bundle.bundlePath(), dir / "app");
    EXPECT_EQ(bundle.dataPath(), dir / "app/Data");
    EXPECT_EQ(bundle.objectForInfoDictionaryKey("Nuvra_LoadingActivityIndicatorStyle").asInteger(-1), 2);
    EXPECT_TRUE(bundle.objectForInfoDictionaryKey("UIStatusBarHidden").asBool());
    EXPECT_EQ(bundle.infoDictionary()["UISupportedInterfaceOrientations"].asArray().size(), 1u);
    EXPECT_TRUE(bundle.objectForInfoDictionaryKey("absent").isNull());

    EXPECT_EQ(bundle.pathForResource("sdk-config", "plist"), dir / "app/sdk-config.plist");
    EXPECT_EQ(bundle.pathForResource("intro", "mp4", "Data/Raw"), dir / "app/Data/Raw/intro.mp4");
    EXPECT_EQ(bundle.pathForResource("missing", "plist"), "");
    EXPECT_EQ(bundle.pathForResource("Data", ""), ""); // a folder is not a resource
    for (const char* name : {"../secret", "/etc/passwd", "a/../../secret", "./sdk-config"})
        EXPECT_EQ(bundle.pathForResource(name, "txt"), "") << name;
    // The subfolder argument is confined like the name: joined plainly, app/../secret.txt would
    // reach the existing file outside.
    EXPECT_EQ(bundle.pathForResource("secret", "txt", ".."), "");
}

TEST(Bundle, MissingOrMalformedInfoPlistLeavesAnEmptyDictionary)
{
    PlatformTestSupport::TempFolder dir;
    PlatformTestSupport::LogCapture log;
    plat::Bundle bundle;
    // Only a missing folder makes open fail here; the two folders below open successfully, one
    // without an Info.plist and one with a malformed one.
    EXPECT_FALSE(bundle.open(dir / "absent"));
    EXPECT_TRUE(log.contains("does not exist"));

    std::filesystem::create_directories(dir / "plain");
    EXPECT_TRUE(bundle.open(dir / "plain"));
    EXPECT_TRUE(log.contains("has no Info.plist"));

    std::filesystem::create_directories(dir / "broken");
    // Cut off after the key, with no value and neither element closed, so nothing of it may show
    // up in the dictionary.
    std::ofstream(dir / "broken/Info.plist") << "<plist><dict><key>a</key>";
    EXPECT_TRUE(bundle.open(dir / "broken"));
    EXPECT_TRUE(bundle.infoDictionary().asDictionary().empty());
    // Must stop the test when nothing was logged, because back() on an empty container is
    // undefined.
    ASSERT_FALSE(log.errors().empty());
    EXPECT_NE(log.errors().back().find("broken/Info.plist"), std::string::npos);
}

TEST(PropertyList, RoundTripsEveryKindThroughAFile)
{
    PlatformTestSupport::TempFolder dir;
    plat::Value v;
    v.set("int", plat::Value(int64_t(-42)));
    v.set("real", 2.5);
    v.set("bool", false);
    // The two escaped bytes are one accented letter in UTF-8, and <&> holds characters that XML
    // text must escape, so both encodings have to survive the trip.
    v.set("text", "caf\xC3\xA9 <&>");
    // The zero byte would cut a C string short and 255 never occurs in UTF-8, so data cannot pass
    // through as plain text.
    v.set("data", plat::Value::data({0, 1, 255}));
    v.set("list", plat::Value(plat::Value::Array{plat::Value(1), plat::Value("two")}));
    plat::Value nested;
    // An empty dictionary inside another one must come back as a dictionary, not as null or a
    // dropped key.
    nested.set("deeper", plat::Value(plat::Value::Dictionary{}));
    v.set("dict", nested);
    ASSERT_TRUE(plat::WritePropertyListFile(dir / "p.plist", v));
    // No temporary sibling may be left behind once the write has succeeded.
    EXPECT_FALSE(std::filesystem::exists(dir / "p.plist.tmp"));
    plat::Value back;
    ASSERT_TRUE(plat::ReadPropertyListFile(dir / "p.plist", back));
    EXPECT_EQ(back, v);
}

TEST(PropertyList, RejectsDeepNestingAndGarbage)
{
    PlatformTestSupport::LogCapture log;
    // The 80 opening tags are matched by 80 closing ones, so the text is balanced and the nesting
    // depth is what is left to refuse.
    std::string deep = "<plist version=\"1.0\">";
    for (int i = 0; i < 80; ++i)
        deep += "<array>";
    for (int i = 0; i < 80; ++i)
        deep += "</array>";
    deep += "</plist>";
    plat::Value out;
    EXPECT_FALSE(plat::ParsePropertyList(deep, "deep.plist", out));
    // The second escape ends at the g, which is no hex digit; a word starting with a to f would be
    // absorbed into it.
    EXPECT_FALSE(plat::ParsePropertyList("\x01\x02garbage", "junk.plist", out));
    EXPECT_TRUE(log.contains("deep.plist"));
    EXPECT_TRUE(log.contains("junk.plist"));
}

TEST(Sandbox, CreatesItsFoldersUnderTheChosenHome)
{
    PlatformTestSupport::TempFolder dir;
    plat::Sandbox sandbox;
    ASSERT_TRUE(sandbox.open(dir / "home"));
    EXPECT_EQ(sandbox.homeDirectory(), dir / "home");
    for (const std::string& folder : {sandbox.documentsDirectory(), sandbox.cachesDirectory(), sandbox.preferencesDirectory(),
                                      sandbox.temporaryDirectory()})
        EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
    EXPECT_EQ(sandbox.cachesDirectory(), dir / "home/Library/Caches");

    // Without a folder the environment decides.
    setenv("NUVRA_HOME", (dir / "env").c_str(), 1);
    plat::Sandbox fromEnvironment;
    ASSERT_TRUE(fromEnvironment.open());
    // Cleared straight after the open so that later code in this process does not pick up the
    // folder; the checks below rely on the home the sandbox has already taken.
    unsetenv("NUVRA_HOME");
    EXPECT_EQ(fromEnvironment.homeDirectory(), dir / "env");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "env/Library/Preferences"));

    // A home that is a file cannot hold the folders.
    PlatformTestSupport::LogCapture log;
    std::ofstream(dir / "file") << "x";
    plat::Sandbox blocked;
    EXPECT_FALSE(blocked.open(dir / "file"));
    EXPECT_FALSE(log.errors().empty());
}
