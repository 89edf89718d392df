// CrashReport and Cursor as scripts use them, over the player layer: stored
// reports come back oldest first and are removed from the store, names from
// outside the store reach no file; the cursor records the script's choice
// and hands its picture, rows from the top, to the platform layer.
#include "Platform/iOS/CrashReports.h"
#include "Platform/iOS/PlayerInterface.h"
#include "PlatformKit/App/MouseCursor.h"
#include "PlatformKit/Bundle/Sandbox.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Managers/Cursor.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Tests/PlatformKit/Support/PlatformTestSupport.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace CrashReportCursorTestsDetail
{
    using namespace BindingTestSupport;
    namespace fs = std::filesystem;

    class PlatformApiTest : public BindingTest
    {
    protected:
        void SetUp() override
        {
            ASSERT_NO_FATAL_FAILURE(BindingTest::SetUp());
            m_PreviousHome = plat::Sandbox::shared().homeDirectory();
            ASSERT_TRUE(plat::Sandbox::shared().open(m_Home.path()));
            RegisterScriptPlatformServicesIOS();
            Call("CrashReportCalls", "Forget");
        }
        void TearDown() override
        {
            if (MonoTestRuntime::StartFailed())
                return;
            Call("CrashReportCalls", "Forget");
            UnregisterScriptPlatformServicesIOS();
            Cursor::Cleanup();
            plat::MouseCursor::set(nullptr);
            if (!m_PreviousHome.empty())
                plat::Sandbox::shared().open(m_PreviousHome);
            BindingTest::TearDown();
        }

        // A report file with its modification time in seconds after 1970.
        void Store(const std::string& name, const std::string& text, long seconds)
        {
            fs::create_directories(GetCrashReportFolder());
            const std::string path = GetCrashReportFolder() + "/" + name;
            std::ofstream(path, std::ios::binary) << text;
            const timespec times[2] = {{seconds, 0}, {seconds, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        }

        PlatformTestSupport::TempFolder m_Home;
        std::string m_PreviousHome;
    };
}

using CrashReportCursorTestsDetail::PlatformApiTest;

TEST_F(PlatformApiTest, CrashReportsComeOldestFirstAndLeaveTheStoreWhenRemoved)
{
    using namespace CrashReportCursorTestsDetail;
    EXPECT_EQ(CallText("CrashReportCalls", "All"), "|none");
    Call("CrashReportCalls", "Forget");

    // Listed in name order: 10, 30, 20 seconds; one file is no report.
    Store("a.crash", "first\n", 10);
    Store("b.crash", "third\n", 30);
    Store("c.crash", "second\n", 20);
    Store("d.crash", std::string("\xff\xfe", 2), 40);
    EXPECT_EQ(CallText("CrashReportCalls", "All"),
        "d.crash@0:null,a.crash@10:first,c.crash@20:second,b.crash@30:third,|b.crash@30:third");

    // A report whose file went meanwhile stays listed.
    fs::remove(GetCrashReportFolder() + "/d.crash");
    EXPECT_EQ(CallText("CrashReportCalls", "RemoveFirst"),
        "d.crash@0:null,a.crash@10:first,c.crash@20:second,b.crash@30:third,|b.crash@30:third");
    EXPECT_EQ(CallText("CrashReportCalls", "RemoveAll"), "d.crash@0:null,|d.crash@0:null");
    EXPECT_TRUE(GetCrashReportNames().empty());
}

TEST_F(PlatformApiTest, CrashReportNamesFromOutsideTheStoreReachNoFile)
{
    using namespace CrashReportCursorTestsDetail;
    Store("a.crash", "report\n", 10);
    const std::string outside = m_Home / "Library/Preferences/keep.txt";
    fs::create_directories(fs::path(outside).parent_path());
    std::ofstream(outside) << "kept";
    for (const char* name : {"../../Preferences/keep.txt", "../CrashReports/a.crash", "/etc/hostname", "", "a.crash/"})
    {
        EXPECT_EQ(CallText("CrashReportCalls", "ForeignName", {Managed(name)}), "5 unchanged False") << name;
    }
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_TRUE(fs::exists(GetCrashReportFolder() + "/a.crash"));
}

TEST_F(PlatformApiTest, CursorRecordsTheChoiceAndShowsThePictureRowsFromTheTop)
{
    using namespace CrashReportCursorTestsDetail;
    MonoObject* picture = Call("CursorCalls", "Picture");
    Texture2D* texture = ResolveNativeObject<Texture2D>(picture);
    ASSERT_NE(texture, nullptr);
    float x = 1, y = 0;
    Call("CursorCalls", "Set", {picture, &x, &y});
    EXPECT_EQ(Cursor::Get().GetCurrent().textureInstanceID, texture->GetInstanceID());
    const plat::MouseCursorImage* shown = plat::MouseCursor::current();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->width, 2);
    EXPECT_EQ(shown->height, 2);
    EXPECT_EQ(shown->hotSpotX, 1);
    EXPECT_EQ(shown->hotSpotY, 0);
    // Blue and white (the texture's top row) first, then red and green.
    const std::vector<uint8_t> rows = {0, 0, 255, 255, 255, 255, 255, 255, 255, 0, 0, 255, 0, 255, 0, 255};
    EXPECT_EQ(shown->rgba, rows);

    // The same hot spot keeps the entry; another replaces it.
    x = 1.0000001f;
    Call("CursorCalls", "Set", {picture, &x, &y});
    EXPECT_EQ(Cursor::Get().GetCacheSize(), 1u);
    Call("CursorCalls", "SetPlain", {picture});
    EXPECT_EQ(Cursor::Get().GetCacheSize(), 1u);
    EXPECT_EQ(Cursor::Get().GetCurrent().hotspotX, 0.0f);
    EXPECT_EQ(plat::MouseCursor::current()->hotSpotX, 0);

    // None, a destroyed texture: the default cursor, nothing raised.
    Call("CursorCalls", "SetPlain", {nullptr});
    EXPECT_EQ(Cursor::Get().GetCurrent().textureInstanceID, 0);
    EXPECT_EQ(plat::MouseCursor::current(), nullptr);
    Call("CursorCalls", "Set", {picture, &x, &y});
    Call("CursorCalls", "SetDestroyed");
    EXPECT_EQ(Cursor::Get().GetCurrent().textureInstanceID, 0);
    EXPECT_EQ(plat::MouseCursor::current(), nullptr);
}
