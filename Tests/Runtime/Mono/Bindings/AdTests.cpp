// Banner and interstitial ads as scripts use them, on the running shell's
// game view: the script's layout and position place the banner, its loaded
// placeholder raises the script event once however many loads a frame has,
// ads dropped by scripts are released on the main thread after their
// finalizers ran, and a phone has no interstitial.
#include "Platform/iOS/DeferredScriptEvents.h"
#include "Runtime/Graphics/Textures/ScreenManager.h"
#include "Tests/Classes/Support/ShellHarness.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

#include <cstdio>

namespace AdTestsDetail
{
    using namespace BindingTestSupport;

    constexpr const char* kCalls = "AdCalls";

    class AdApiTest : public BindingTest
    {
    protected:
        void SetUp() override
        {
            ASSERT_NO_FATAL_FAILURE(BindingTest::SetUp());
            ASSERT_TRUE(m_Shell.start());
            m_Shell.tick(1);
            // The shell's deferred script events reach the real scripts.
            m_Shell.engine.onStaticCall = [](const std::string& name) {
                const size_t dot = name.find('.');
                GetRealPlayerEngine().InvokeManagedStatic(name.substr(0, dot).c_str(), name.substr(dot + 1).c_str());
            };
            if (GetScreenManagerPtr() == nullptr)
            {
                InitScreenManager();
                m_OwnScreen = true;
            }
            GetScreenManagerPtr()->SetScreenSize(320, 480);
        }
        void TearDown() override
        {
            if (MonoTestRuntime::StartFailed())
                return;
            if (m_OwnScreen)
                CleanupScreenManager();
            BindingTest::TearDown();
        }
        // The game view is 320 x 480 points.
        ShellTestSupport::ShellHarness m_Shell{{320, 480}, 1.0};
        bool m_OwnScreen = false;
    };
}

using AdTestsDetail::AdApiTest;

TEST_F(AdApiTest, BannersFollowTheScriptsLayoutAndPositionAndRaiseLoadedOnce)
{
    using namespace AdTestsDetail;
    // Created hidden below the view; shown at the bottom; a position puts
    // its top edge there, centred, without changing the stored layout.
    EXPECT_EQ(CallText(kCalls, "Banner"),
        "Bottom False False below True|Bottom True False (0.0, 430.0) (320.0, 50.0)|Bottom True False (0.0, 0.0)|True");
    EXPECT_EQ(CallText(kCalls, "Rectangle"), "(20.0, 230.0)|(10.0, 115.0)|Center");
    EXPECT_EQ(CallText(kCalls, "Events"), "0 0 0");
    // Both banners load their placeholder before the next frame: one event.
    m_Shell.loop().runPending();
    EXPECT_EQ(CallText(kCalls, "Current"), "Bottom True True");
    DispatchDeferredScriptEvents();
    DispatchDeferredScriptEvents();
    EXPECT_EQ(CallText(kCalls, "Events"), "1 0 0");
}

TEST_F(AdApiTest, DroppedBannersAreReleasedOnTheMainThread)
{
    using namespace AdTestsDetail;
    CallText(kCalls, "Banner");
    const size_t views = m_Shell.controller().nuvraView()->subviews().size();
    Call(kCalls, "DropBanners");
    const size_t live = LiveScriptAdCountIOS();
    ASSERT_GE(live, 4u);
    // The finalizers ran on their own thread; the views go on the main one.
    m_Shell.loop().runPending();
    const size_t released = live - LiveScriptAdCountIOS();
    EXPECT_GE(released, 2u); // the collector may keep one it still sees on a stack
    EXPECT_EQ(m_Shell.controller().nuvraView()->subviews().size() + released, views + 3);
}

TEST_F(AdApiTest, APhoneHasNoInterstitialAndShowingItOnlyLogs)
{
    using namespace AdTestsDetail;
    LogCapture log;
    testing::internal::CaptureStdout();
    EXPECT_EQ(CallText(kCalls, "Interstitial"), "False False");
    std::fflush(stdout);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("ADInterstitialAd is not available."), std::string::npos);
    EXPECT_TRUE(log.Contains("not loaded")) << log.Text();
}
