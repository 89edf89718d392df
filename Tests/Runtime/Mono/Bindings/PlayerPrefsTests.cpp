// The PlayerPrefs API as scripts use it, over the application's user defaults
// in a temporary sandbox: typed reads, key spelling, deletion, and the store
// file that Save writes.
#include "PlatformKit/Bundle/Sandbox.h"
#include "PlatformKit/Foundation/Value.h"
#include "PlatformKit/Preferences/UserDefaults.h"
#include "Runtime/Bindings/PlayerPrefsStore.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

namespace PlayerPrefsTestsDetail
{
    using namespace BindingTestSupport;

    constexpr const char* kCalls = "PlayerPrefsCalls";

    std::string ReadAll(const char* key) { return CallText(kCalls, "ReadAll", { Managed(key) }); }

    // Each test runs in its own process, so the standard defaults are made
    // afresh below this test's sandbox.
    class PlayerPrefsTest : public BindingTest
    {
    protected:
        void SetUp() override
        {
            ASSERT_NO_FATAL_FAILURE(BindingTest::SetUp());
            char pattern[] = "/tmp/nuvra-prefs-test-XXXXXX";
            ASSERT_NE(mkdtemp(pattern), nullptr);
            m_Home = pattern;
            ASSERT_TRUE(plat::Sandbox::shared().open(m_Home));
        }
        void TearDown() override
        {
            if (MonoTestRuntime::StartFailed())
                return;
            BindingTest::TearDown();
            // Written now, so the write at exit finds nothing left to do.
            PlayerPrefsStore::Save();
            std::error_code error;
            std::filesystem::remove_all(m_Home, error);
        }

        std::string m_Home;
    };
}

using PlayerPrefsTestsDetail::PlayerPrefsTest;

// Each getter reads only its own kind; '@' and '_' spell the same key; a null
// key is the empty key; defaults come back as given, a null text default as
// the empty string.
TEST_F(PlayerPrefsTest, GettersReadOnlyTheirOwnKind)
{
    using namespace PlayerPrefsTestsDetail;
    Call(kCalls, "Store");
    // A boolean written by other code of the application reads as an integer.
    plat::UserDefaults::standard().setObject("flag", plat::Value(true));
    struct Case
    {
        const char* key;
        const char* expected; // "int,float,string,hasKey"
    };
    for (const Case& c : {
             Case { "int", "5,1,'d',True" },
             Case { "float", "7,2.5,'d',True" },
             Case { "text", "7,1,'12',True" },
             Case { "empty", "7,1,'',True" },
             Case { "nulltext", "7,1,'',True" },
             Case { "mail_home", "3,1,'d',True" },
             Case { "mail@home", "3,1,'d',True" },
             Case { "", "9,1,'d',True" },
             Case { "flag", "1,1,'d',True" },
             Case { "absent", "7,1,'d',False" },
         })
        EXPECT_EQ(ReadAll(c.key), c.expected) << c.key;
    EXPECT_EQ(CallText(kCalls, "Defaults"), "'','',0,0");
    EXPECT_EQ(CallText(kCalls, "Replace"), "7,0.1,'d',True");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAll)
{
    using namespace PlayerPrefsTestsDetail;
    Call(kCalls, "Store");
    Call(kCalls, "Delete", { Managed("mail@home") });
    EXPECT_EQ(ReadAll("mail_home"), "7,1,'d',False");
    Call(kCalls, "Delete", { Managed("never stored") });
    EXPECT_EQ(ReadAll("int"), "5,1,'d',True");

    // Everything goes, the engine's own entries included.
    PlayerPrefsStore::TrySetInt("NuvraGraphicsQuality", 2);
    Call(kCalls, "DeleteAll");
    EXPECT_TRUE(plat::UserDefaults::standard().dictionaryRepresentation().asDictionary().empty());
    EXPECT_FALSE(PlayerPrefsStore::HasKey("NuvraGraphicsQuality"));
}

// Save writes one owner-only file in the preferences folder, whatever the keys
// look like; a fresh read of it gives back each value with its kind.
TEST_F(PlayerPrefsTest, SaveWritesOneOwnerOnlyFileThatReadsBack)
{
    using namespace PlayerPrefsTestsDetail;
    Call(kCalls, "Store");
    Call(kCalls, "Save");
    const std::string path = plat::UserDefaults::standard().path();
    const std::filesystem::path folder = plat::Sandbox::shared().preferencesDirectory();
    EXPECT_EQ(std::filesystem::path(path).parent_path(), folder);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Home))
        if (entry.is_regular_file())
            files.push_back(entry.path().string());
    EXPECT_EQ(files, std::vector<std::string> { path }) << "no temporary file and no path made from a key";
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    plat::UserDefaults reread(path);
    EXPECT_EQ(reread.objectForKey("int").kind(), plat::Value::Kind::Integer);
    EXPECT_EQ(reread.objectForKey("float").kind(), plat::Value::Kind::Real);
    EXPECT_EQ(reread.stringForKey("text"), "12");
    EXPECT_EQ(reread.stringForKey("../../escape"), "x");
    EXPECT_EQ(reread.integerForKey("mail_home"), 3);
    EXPECT_FALSE(reread.hasKey("mail@home"));
}

// A NUL would be cut off in the store file, merging keys on the next start:
// such keys and texts are refused, and the Set methods raise.
TEST_F(PlayerPrefsTest, TextsWithANulAreRefused)
{
    using namespace PlayerPrefsTestsDetail;
    LogCapture log;
    // The second has more UTF-8 bytes before its NUL than it has characters.
    const std::u16string refused[] = { std::u16string(u"a\0b", 3), std::u16string(u"\u00e9\u00e9\u00e9\0b", 5) };
    for (const std::u16string& units : refused)
    {
        MonoString* text = mono_string_new_utf16(mono_domain_get(), reinterpret_cast<const mono_unichar2*>(units.data()),
            static_cast<int32_t>(units.size()));
        EXPECT_EQ(CallText(kCalls, "TrySetString", { text, Managed("v") }), "PlayerPrefsException: Could not store preference value");
        EXPECT_EQ(CallText(kCalls, "TrySetString", { Managed("a"), text }), "PlayerPrefsException: Could not store preference value");
    }
    EXPECT_TRUE(log.Contains("cannot hold a NUL character")) << log.Text();
    EXPECT_EQ(ReadAll("a"), "7,1,'d',False");
    EXPECT_FALSE(PlayerPrefsStore::HasKey(std::string("a\0b", 3)));
    EXPECT_FALSE(PlayerPrefsStore::HasKey("\xc3\xa9\xc3\xa9\xc3\xa9")) << "no key merged into the text before the NUL";
    EXPECT_EQ(CallText(kCalls, "TrySetString", { Managed("a"), Managed("ok") }), "ok");
}

// Values not yet saved reach the file when the process exits normally. The
// child never starts the managed runtime.
TEST(PlayerPrefsStore, UnsavedValuesAreWrittenAtExit)
{
    char pattern[] = "/tmp/nuvra-prefs-exit-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string home = pattern;
    EXPECT_EXIT(
        {
            plat::Sandbox::shared().open(home);
            PlayerPrefsStore::TrySetInt("kept", 4);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    plat::Sandbox::shared().open(home);
    plat::UserDefaults reread(plat::UserDefaults::standard().path());
    EXPECT_EQ(reread.integerForKey("kept"), 4);
    std::error_code error;
    std::filesystem::remove_all(home, error);
}
