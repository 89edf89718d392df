// The player interface's service functions over the shell's real objects.
#include "Platform/iOS/PlayerInterface.h"
#include "PlatformKit/Foundation/Value.h"
#include "Tests/Classes/Support/ShellHarness.h"

#include <gtest/gtest.h>

#include <cstdio>

using ShellTestSupport::ShellHarness;

namespace
{
// Checks the player interface's digest, header, multi-touch and small lookup functions. Digests
// are compared as 32 lowercase hex digits, two for each of the 16 bytes. Only the multi-touch test
// starts a shell, and it first makes the same calls without one.
std::string Hex(const unsigned char* digest)
{
    std::string text;
    // Two digits and the terminating NUL.
    char pair[3];
    for (int i = 0; i < 16; ++i)
    {
        std::snprintf(pair, sizeof(pair), "%02x", digest[i]);
        text += pair;
    }
    return text;
}
} // namespace

TEST(PlayerInterfaceServices, MD5MatchesTheStandardVectors)
{
    unsigned char digest[16];
    EXPECT_EQ(ComputeMD5("", 0, digest), 1);
    EXPECT_EQ(Hex(digest), "d41d8cd98f00b204e9800998ecf8427e");
    ComputeMD5("abc", 3, digest);
    EXPECT_EQ(Hex(digest), "900150983cd24fb0d6963f7d28e17f72");
    const std::string bytes("a\0b", 3); // binary data, not a C text
    // Hashing that stopped at the NUL would see just "a" and give the digest ruled out below.
    ComputeMD5(bytes.data(), bytes.size(), digest);
    EXPECT_NE(Hex(digest), "0cc175b9c0f1b6a831c399e269772661"); // md5("a")
}

TEST(PlayerInterfaceServices, HeadersBecomeADictionaryOfTexts)
{
    const plat::Value headers = HeadersToDictionary({{"Content-Type", "text/plain"}, {"X-Empty", ""}});
    ASSERT_EQ(headers.kind(), plat::Value::Kind::Dictionary);
    EXPECT_EQ(headers.asDictionary().size(), 2u);
    EXPECT_EQ(headers["Content-Type"].asString(), "text/plain");
    // An empty header value stays a string and does not become a null value.
    EXPECT_EQ(headers["X-Empty"].kind(), plat::Value::Kind::String);
    EXPECT_EQ(HeadersToDictionary({}).kind(), plat::Value::Kind::Dictionary);
}

TEST(PlayerInterfaceServices, MultiTouchSwitchesTheGameView)
{
    EXPECT_FALSE(IsMultiTouchEnabled()); // no shell running
    SetMultiTouchEnabled(true);          // and nothing to switch
    // Created only after the calls above, which need to run with no shell present.
    ShellHarness shell;
    ASSERT_TRUE(shell.start());
    SetMultiTouchEnabled(true);
    EXPECT_TRUE(IsMultiTouchEnabled());
    SetMultiTouchEnabled(false);
    EXPECT_FALSE(IsMultiTouchEnabled());
    EXPECT_EQ(ActivateDisplayImpl(1, 640, 480, 60), 0);
    EXPECT_EQ(GetKeyCodeByName("no such key"), 0);
    EXPECT_FALSE(GetOSFontFolders().empty());
}
