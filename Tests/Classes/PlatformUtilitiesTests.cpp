// Platform utilities, system information and crash reports over a sandbox
// of the test's own.
#include "Platform/iOS/CrashReports.h"
#include "Platform/iOS/PlatformUtilities.h"
#include "Platform/iOS/SystemInformation.h"
#include "PlatformKit/App/Device.h"
#include "PlatformKit/Bundle/Sandbox.h"
#include "Tests/PlatformKit/Support/PlatformTestSupport.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/utsname.h>
#include <unistd.h>

namespace fs = std::filesystem;

// Checks the folder, crash report, backup flag, language, version, font and machine queries
// against fixed answers or ones taken directly from the system. The fixture opens the shared
// sandbox on a temporary folder before each of its tests and goes back to the earlier home
// afterwards, so the folder functions resolve inside that folder while the body runs. The plain
// tests further down do without the fixture; where they change the shared device or the
// environment, they undo it at their end.
struct SandboxedUtilities : ::testing::Test
{
    void SetUp() override
    {
        // Read before open() replaces it; TearDown has no other record of the earlier home.
        m_PreviousHome = plat::Sandbox::shared().homeDirectory();
        // A fatal failure here makes the test framework skip the test body, so no test writes its
        // files into the previous home.
        ASSERT_TRUE(plat::Sandbox::shared().open(home.path()));
    }
    void TearDown() override
    {
        if (!m_PreviousHome.empty())
            plat::Sandbox::shared().open(m_PreviousHome);
    }
    void WriteReport(const std::string& name, const std::string& bytes)
    {
        fs::create_directories(GetCrashReportFolder());
        // The unnamed stream is closed at the end of the statement, so the bytes are on file
        // before the caller lists or reads them. Binary mode and the string's own length keep NUL
        // bytes.
        std::ofstream(GetCrashReportFolder() + "/" + name, std::ios::binary) << bytes;
    }
    // Destroyed with the fixture, which happens after TearDown has run.
    PlatformTestSupport::TempFolder home;

private:
    std::string m_PreviousHome;
};

TEST_F(SandboxedUtilities, FoldersAreTheSandboxes)
{
    EXPECT_EQ(GetUserDocumentsFolder(), home.path() + "/Documents");
    EXPECT_EQ(GetUserLibraryFolder(), home.path() + "/Library");
    EXPECT_EQ(GetCachesFolder(), home.path() + "/Library/Caches");
    EXPECT_EQ(GetDocumentsFolder(), GetUserDocumentsFolder());
    EXPECT_EQ(GetCrashReportFolder(), home.path() + "/Library/Caches/CrashReports");
}

TEST_F(SandboxedUtilities, CrashReportsAreListedReadAndRemovedByListedNamesOnly)
{
    EXPECT_TRUE(GetCrashReportNames().empty()); // no folder yet
    WriteReport("b.crash", "Thread 0 crashed\n");
    WriteReport("a.crash", "Incident \xE2\x9C\x93\n");
    fs::create_directories(GetCrashReportFolder() + "/folder");
    // Written as b then a but expected as a then b, so the order is by name; the subfolder is left
    // out.
    EXPECT_EQ(GetCrashReportNames(), (std::vector<std::string>{"a.crash", "b.crash"}));

    // A value the later checks reject, so a call that succeeds without setting the time is
    // noticed.
    double time = -1;
    std::string text;
    ASSERT_TRUE(GetCrashReportData("b.crash", time, text));
    EXPECT_EQ(text, "Thread 0 crashed\n");
    EXPECT_GT(time, 1.6e9);
    EXPECT_EQ(time, std::floor(time));

    // A file outside the folder cannot be read or removed through a name.
    std::ofstream(home.path() + "/Library/Caches/secret") << "keep me";
    LogCapture log;
    // "../secret" and "folder" do exist, so they are refused for not being listed report files,
    // not for being absent.
    for (const char* name : {"../secret", "/etc/hostname", "", ".", "..", "folder", "missing.crash"})
    {
        // Set again for each name, so a value written in one round cannot hide or cause a failure
        // in the next.
        time = -1;
        text = "untouched";
        EXPECT_FALSE(GetCrashReportData(name, time, text)) << name;
        EXPECT_EQ(text, "untouched");
        EXPECT_EQ(time, -1);
        EXPECT_FALSE(RemoveCrashReport(name)) << name;
    }
    EXPECT_NE(log.Text().find("CrashReporter: failed to init crash report\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(home.path() + "/Library/Caches/secret"));

    EXPECT_TRUE(RemoveCrashReport("a.crash"));
    EXPECT_EQ(GetCrashReportNames(), (std::vector<std::string>{"b.crash"}));
}

TEST_F(SandboxedUtilities, FilesThatAreNoTextReportsFailToRead)
{
    // The explicit length of 5 keeps the NUL and what follows it; without it the string would end
    // at "ab".
    WriteReport("nul", std::string("ab\0cd", 5));
    // In UTF-8 the byte E9 must be followed by two continuation bytes, and a newline is not one.
    WriteReport("latin1", "caf\xE9\n");
    // The first two bytes of the three-byte check mark, so the text ends inside a character.
    WriteReport("cut", "end \xE2\x9C");
    WriteReport("empty", "");
    // 1048577 bytes, one more than 1 MiB.
    WriteReport("large", std::string((1u << 20) + 1, 'x'));
    LogCapture log;
    // Taking the names from the listing means each failure comes from the file's content, not from
    // an unlisted name.
    for (const std::string& name : GetCrashReportNames())
    {
        double time = -1;
        std::string text;
        EXPECT_FALSE(GetCrashReportData(name, time, text)) << name;
    }
}

TEST_F(SandboxedUtilities, NoBackupFlagIsSetReadAndCleared)
{
    const std::string file = GetCachesFolder() + "/cached.bin";
    std::ofstream(file) << "x";
    EXPECT_TRUE(SetNoBackupFlagForPath(file));
    // Some file systems (tmpfs without user attributes) cannot keep it.
    const bool kept = HasNoBackupFlag(file);
    // Clearing has to succeed even where the flag was never kept.
    EXPECT_TRUE(ResetNoBackupFlagForPath(file));
    EXPECT_FALSE(HasNoBackupFlag(file));
    // The skip leaves the test here, so the missing-file checks below run only where the flag was
    // kept.
    if (!kept)
        GTEST_SKIP() << "the temporary folder's file system keeps no user attributes";
    EXPECT_FALSE(SetNoBackupFlagForPath(file + ".missing"));
    EXPECT_FALSE(ResetNoBackupFlagForPath(file + ".missing"));
}

TEST(PlatformUtilities, PreferredLanguageGivesTheSystemLanguage)
{
    EXPECT_EQ(SystemLanguageFor({"zh-Hans", "en"}, 10), 6);
    EXPECT_EQ(SystemLanguageFor({"pt-BR"}, 10), 28);
    // An unknown language gives 40 and not the fallback 10: the second argument counts only when
    // the list is empty.
    EXPECT_EQ(SystemLanguageFor({"xx"}, 10), 40);
    EXPECT_EQ(SystemLanguageFor({}, 22), 22); // no list: the environment's
}

TEST(PlatformUtilities, FirstTwoCharactersOfACodePickTheLanguage)
{
    struct Case
    {
        const char* code;
        int value;
    };
    // Whatever follows the second character is ignored, so "zh-Hant-TW" and "zh_TW.UTF-8" both
    // give 6. Case matters, as "EN" gives 40 like an unknown code, and so do codes shorter than
    // two characters.
    const Case cases[] = {
        { "zh-Hant-TW", 6 }, { "zh_TW.UTF-8", 6 }, { "pt_BR", 28 }, { "en_US.UTF-8", 10 }, { "nb", 26 },
        { "iw", 17 }, { "in", 20 }, { "hr", 31 }, { "sr", 31 }, { "vi", 39 }, { "xx", 40 }, { "EN", 40 },
        { "C", 40 }, { "", 40 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageKindForCode(c.code), c.value) << c.code;
}

TEST(PlatformUtilities, VersionRangeComparesNumerically)
{
    plat::Device& device = plat::Device::current();
    const std::string version = device.systemVersion();
    // The lower bound belongs to the range and the upper does not: 6.0 is inside, 7.0 outside.
    const struct
    {
        const char* version;
        bool inRange;
    } rows[] = {{"6.1.3", true}, {"6.0", true}, {"7.0", false}, {"10.0", false}, {"5.9", false}};
    for (const auto& row : rows)
    {
        device.setSystemVersion(row.version);
        EXPECT_EQ(IsOSVersionInRange("6.0", "7.0"), row.inRange) << row.version;
    }
    // EXPECT does not end the test, so the version is put back even after a failed row.
    device.setSystemVersion(version);
}

TEST(PlatformUtilities, FontFoldersComeFromTheEnvironmentWhenGiven)
{
    ::setenv("NUVRA_SYSTEM_FONT_FOLDERS", "/a/fonts::/b", 1);
    // The empty entry between the two colons is dropped.
    EXPECT_EQ(GetSystemFontFolders(), (std::vector<std::string>{"/a/fonts", "/b"}));
    ::unsetenv("NUVRA_SYSTEM_FONT_FOLDERS");
    EXPECT_EQ(GetSystemFontFolders().front(), "/usr/share/fonts/truetype/dejavu");
}

TEST(SystemInformation, AnswersComeFromThisMachine)
{
    utsname name = {};
    ASSERT_EQ(::uname(&name), 0);
    EXPECT_EQ(GetOperatingSystemString(), std::string(name.sysname) + " " + name.release);
    EXPECT_EQ(GetProcessorTypeString(), name.machine);
    // sysconf gives -1 on failure, which the maximum turns into one processor.
    EXPECT_EQ(GetProcessorCountIPhone(), static_cast<int>(std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN))));
    const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGE_SIZE);
    EXPECT_NEAR(GetSystemMemorySizeMB(), static_cast<double>(pages) * pageSize / (1024.0 * 1024.0), 2.0);
    EXPECT_GE(GetProcessorFrequencyMHz(), 0);
}

TEST(SystemInformation, MemoryAndFrequencyRules)
{
    EXPECT_EQ(MemoryMegabytesFrom(0, 1), 0);
    EXPECT_EQ(MemoryMegabytesFrom(3u << 20, 1), 3);
    EXPECT_EQ(MemoryMegabytesFrom((1ull << 20) - 1, 1), 0); // rounded toward zero
    EXPECT_EQ(MemoryMegabytesFrom(4096, 4096), 16);
    // The first matching line wins, and the fraction is cut, not rounded: 2904.998 gives 2904.
    EXPECT_EQ(FrequencyFromCpuInfo("processor\t: 0\ncpu MHz\t\t: 2904.998\ncpu MHz : 100\n"), 2904);
    EXPECT_EQ(FrequencyFromCpuInfo("processor : 0\n"), 0);
    EXPECT_EQ(FrequencyFromCpuInfo("cpu MHz : -5\n"), 0);
}

// rfind from position 0 can match only at the start, which makes it a prefix test.
TEST(SystemInformation, VibrationOnlyOnPhones)
{
    // The default device profile is a phone; the answer is kept once read.
    EXPECT_EQ(SupportsVibration(), std::string(plat::Device::current().modelIdentifier()).rfind("iPhone", 0) == 0);
}
