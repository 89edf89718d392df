// The hardware statistics report: the form as a pure function, the build's
// switch, the once-per-installation flag, and a send to the loopback server.
#include "PlatformKit/Http/HttpConnection.h"
#include "Platform/iOS/HardwareStatistics.h"
#include "Platform/iOS/PlayerInterface.h"
#include "Platform/iOS/iPhoneWWW.h"
#include "PlatformKit/Bundle/Bundle.h"
#include "PlatformKit/Bundle/PropertyList.h"
#include "PlatformKit/Preferences/UserDefaults.h"
#include "Runtime/Bindings/PlayerPrefsStore.h"
#include "Tests/Classes/Support/ShellHarness.h"
#include "Tests/PlatformKit/Support/PlatformTestSupport.h"
#include "Tools/LocalServices/HttpFixtureServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using ShellTestSupport::ShellHarness;

// A space becomes a plus sign and an escaped byte becomes a percent sign with two lower-case hex
// digits. The expected strings are compared exactly, so a switch to upper-case hex would fail
// here.
TEST(HardwareStatisticsForm, EscapesSpacesReservedAndControlBytes)
{
    EXPECT_EQ(EscapeFormValue("Linux 6.1"), "Linux+6.1");
    EXPECT_EQ(EscapeFormValue("a/b"), "a%2fb");
    // Percent and plus are in the list because both have a meaning in the encoded form. Left bare,
    // a literal plus would read back as a space.
    EXPECT_EQ(EscapeFormValue("@&;:<>=?\"'/\\!#%+"), "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b");
    // The bytes c3 and a9 are one UTF-8 character and are escaped one by one. They also catch sign
    // extension: a negative char printed as hex without a cast to unsigned would give more than
    // two digits.
    EXPECT_EQ(EscapeFormValue(std::string("\x01\x7f\xc3\xa9", 4)), "%01%7f%c3%a9");
    EXPECT_EQ(EscapeFormValue("Mesa_x-y.z(1)~"), "Mesa_x-y.z(1)~");
}

TEST(HardwareStatisticsForm, VersionLosesTheDriverOnlyFromPositionTwo)
{
    // The driver starts at index 14, and the cut also takes the space at index 13, leaving the 13
    // characters of "OpenGL ES 3.2".
    EXPECT_EQ(VersionWithoutDriver("OpenGL ES 3.2 Mesa 22.3.6", "Mesa 22.3.6"), "OpenGL ES 3.2");
    EXPECT_EQ(VersionWithoutDriver("Mesa 22 tail", "Mesa 22"), "Mesa 22 tail");
    // Here the driver is found at index 1, one short of the limit. Removing it together with the
    // character before it would leave nothing of the version.
    EXPECT_EQ(VersionWithoutDriver("xMesa", "Mesa"), "xMesa");
    EXPECT_EQ(VersionWithoutDriver("ES 3.0", "absent"), "ES 3.0");
    EXPECT_EQ(VersionWithoutDriver("ES 3.0", ""), "ES 3.0");
}

TEST(HardwareStatisticsForm, FieldsInOrderSignedWithTheSaltAndNoDeviceId)
{
    HardwareStatisticsValues v;
    v.os = "Linux 6.1";
    v.cpu = "x86_64";
    v.gfxName = "llvmpipe";
    v.gfxVendor = "Mesa";
    v.gfxVersion = "OpenGL ES 3.2 Mesa 22";
    v.gfxDriver = "Mesa 22";
    v.cpuCount = 8;
    v.ramMB = 24000;
    v.vramMB = 0;
    v.screenWidth = 640;
    v.screenHeight = 960;
    v.nativeDepthTextures = true;
    v.appId = "nuvra";
    v.model = "iPhone5,2";
    const std::string form = BuildHardwareStatisticsForm(v, "salt");
    unsigned char digest[16];
    // The hash covers the salt and then the raw values, before any escaping: os, cpu, gfxName,
    // gfxVendor, and the version with the driver already cut off. The driver itself, the counts
    // and the sizes are not signed.
    const std::string signedText = "saltLinux 6.1x86_64llvmpipeMesaOpenGL ES 3.2";
    ComputeMD5(signedText.data(), signedText.size(), digest);
    char hash[33];
    // Each pass writes two digits and a terminator that the next pass overwrites. The last
    // terminator lands at index 32, which is why the buffer holds 33 characters.
    for (int i = 0; i < 16; ++i)
        std::snprintf(hash + 2 * i, 3, "%02x", digest[i]);
    // The whole string is compared, so field order and separators are part of the contract. The
    // flags go out in decimal, 16779458 for 0x10008C2, and the comma in the model stays unescaped.
    EXPECT_EQ(form, "os=Linux+6.1&cpu=x86_64&gfxname=llvmpipe&gfxvendor=Mesa&gfxversion=OpenGL+ES+3.2&gfxdriver=Mesa+22"
                    "&cpucount=8&ram=24000&vram=0&screen=640+x+960&platform=8&flags=" +
                        std::to_string(0x10008C2) + "&hash=" + hash +
                        "&appId=nuvra&model=iPhone5,2&nuvra=4.6.1f1&build=0.0.0");
    EXPECT_EQ(form.find("uuid"), std::string::npos);
    // The salt is not a field of the form, so it shows only through the hash.
    EXPECT_NE(BuildHardwareStatisticsForm(v, "other salt"), form);
    // Compared with the flags in the form above, 0x1000000 is clear and 0x2000000 is set, while
    // the low bits 0x8C2 stay the same.
    EXPECT_EQ(HardwareStatisticsFlags(false, true), 0x20008C2u);
}

namespace
{
// The list must be on disk before the bundle is opened. A failed ASSERT leaves only this helper,
// so the calling test still runs on, though it is marked as failed.
void OpenBundleWith(const PlatformTestSupport::TempFolder& folder, const plat::Value::Dictionary& info)
{
    ASSERT_TRUE(plat::WritePropertyListFile(folder / "Info.plist", plat::Value(info)));
    ASSERT_TRUE(plat::Bundle::mainBundle().open(folder.path()));
}
} // namespace

class HardwareStatisticsSend : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The loopback server's certificate authority has to be registered before the first https
        // request, or the connection could not be verified.
        plat::HttpConnection::setExtraCertificateAuthorities(server.caFile());
        ASSERT_TRUE(shell.start());
        // Points the preferences store at a temporary file, so the StatsDone flag neither comes
        // from nor reaches another test's store.
        PlayerPrefsStore::UseDefaults(&defaults);
        server.serve("POST", "/HWStats.cgi", HttpFixture::Reply{});
    }
    void TearDown() override
    {
        ReleaseHardwareStatisticsRequest();
        // The store holds a pointer to the defaults member, which is destroyed with the fixture,
        // so it must be detached first.
        PlayerPrefsStore::UseDefaults(nullptr);
        plat::HttpConnection::setExtraCertificateAuthorities("");
        plat::Bundle::mainBundle().open(bundle.path() + "/none");
    }
    plat::Value::Dictionary enabled(const std::string& url)
    {
        return {{"NuvraHardwareStatisticsEnabled", plat::Value(true)},
                {"NuvraHardwareStatisticsURL", plat::Value(url)},
                {"NuvraHardwareStatisticsSalt", plat::Value("configured salt")},
                {"CFBundleIdentifier", plat::Value("nuvra.test")}};
    }

    HttpFixture::Server server;
    ShellHarness shell;
    PlatformTestSupport::TempFolder bundle, prefs;
    // Declared after prefs because its initializer uses that folder, and members are constructed
    // in declaration order.
    plat::UserDefaults defaults{prefs / "prefs.plist"};
};

TEST_F(HardwareStatisticsSend, NothingIsSentUnlessTheBuildEnablesAnHttpsService)
{
    // The rows fail in different ways: no settings at all, the switch off with the rest present, a
    // plain http address, and no salt.
    const plat::Value::Dictionary cases[] = {
        {},
        {{"NuvraHardwareStatisticsEnabled", plat::Value(false)},
         {"NuvraHardwareStatisticsURL", plat::Value(server.httpsUrl(""))},
         {"NuvraHardwareStatisticsSalt", plat::Value("s")}},
        enabled(server.httpUrl("")), // plain http
        {{"NuvraHardwareStatisticsEnabled", plat::Value(true)},
         {"NuvraHardwareStatisticsURL", plat::Value(server.httpsUrl(""))}}, // no salt
    };
    for (const auto& info : cases)
    {
        OpenBundleWith(bundle, info);
        EXPECT_FALSE(ReadHardwareStatisticsConfig().enabled);
        EXPECT_FALSE(SendHardwareStatistics());
    }
    // A refused send must leave the flag unset. Otherwise a later build with the service enabled
    // would find the report already marked as sent.
    EXPECT_FALSE(PlayerPrefsStore::HasKey("StatsDone"));
    // Gives a request queued by mistake the chance to go out before the server's log is read.
    shell.tick(2);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HardwareStatisticsSend, AnEnabledReportIsPostedOncePerInstallation)
{
    OpenBundleWith(bundle, enabled(server.httpsUrl("/")));
    PlayerPrefsStore::TrySetSetString("StatsDone", "maybe"); // not yes: reads as no
    ASSERT_TRUE(SendHardwareStatistics());
    // The flag is already written when the send returns, before the test has waited for any reply.
    EXPECT_EQ(PlayerPrefsStore::GetString("StatsDone", ""), "yes");
    iPhoneWWW* request = GetHardwareStatisticsRequest();
    ASSERT_NE(request, nullptr);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The reply arrives in real time, so the loop keeps ticking the shell with short sleeps. The
    // deadline turns a lost reply into a failure rather than a hang.
    while (!request->IsDone() && std::chrono::steady_clock::now() < deadline)
    {
        shell.tick(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->GetError(), nullptr);
    const auto logged = server.requests();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].path, "/HWStats.cgi");
    EXPECT_TRUE(logged[0].secure);
    EXPECT_EQ(logged[0].header("Content-Type"), "application/x-www-form-urlencoded");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(logged[0].body.rfind("os=", 0), 0u);
    EXPECT_NE(logged[0].body.find("&appId=nuvra.test&"), std::string::npos);
    EXPECT_EQ(logged[0].body.find("uuid"), std::string::npos);

    ReleaseHardwareStatisticsRequest();
    EXPECT_EQ(GetHardwareStatisticsRequest(), nullptr);
    EXPECT_FALSE(SendHardwareStatistics()); // the flag now says yes
}
