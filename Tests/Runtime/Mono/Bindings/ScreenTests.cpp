// Screen as scripts use it (Scripts/Rendering/ScreenCalls.cs), answered by
// the player's screen manager: the sleep time-out through the
// application's idle timer, the size and refresh rate of the screen state,
// full-screen changes queued only when they change something, and the
// orientation requests.
#include "Platform/iOS/PlayerEngine.h"
#include "Platform/iOS/PlayerInterface.h"
#include "Platform/iOS/ScreenManagerIPhone.h"
#include "PlatformKit/App/Application.h"
#include "PlatformKit/RunLoop/Clock.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "Runtime/Core/Services/RenderingServices.h"
#include "Runtime/Graphics/ExternalRenderSurface.h"
#include "Runtime/Graphics/Renderers/GraphicsRenderingServices.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace ScreenTestsDetail
{
    using namespace BindingTestSupport;

    class QuietDelegate : public plat::ApplicationDelegate
    {
    };

    class ScreenApiTest : public BindingTest
    {
    protected:
        void SetUp() override
        {
            ASSERT_NO_FATAL_FAILURE(BindingTest::SetUp());
            m_Screen = &ScreenManagerIPhone::Get();
            GetScreenState().currentW = 1024;
            GetScreenState().currentH = 768;
        }

        ScreenManagerIPhone* m_Screen = nullptr;
    };
}
using ScreenTestsDetail::ScreenApiTest;

TEST_F(ScreenApiTest, SleepTimeoutIsTheIdleTimer)
{
    using namespace ScreenTestsDetail;
    plat::VirtualClock clock;
    plat::RunLoop loop(&clock);
    plat::Application app(loop, std::make_unique<QuietDelegate>());
    EXPECT_EQ(CallText("ScreenCalls", "SleepTimeout"), "-1|15");
    EXPECT_FALSE(app.idleTimerDisabled());
}

TEST_F(ScreenApiTest, SizesRequestsAndSwitchesReachTheScreenManager)
{
    using namespace ScreenTestsDetail;
    EXPECT_EQ(CallText("ScreenCalls", "Size"), "1024x768|True|0,0|1024x768@60");

    // Asking for the state in effect queues nothing; a change is queued.
    MonoBoolean same = m_Screen->IsFullscreen();
    Call("ScreenCalls", "SetFullScreen", { &same });
    EXPECT_EQ(m_Screen->GetRequestedFullscreen(), -1);
    MonoBoolean other = !same;
    Call("ScreenCalls", "SetFullScreen", { &other });
    EXPECT_EQ(m_Screen->GetRequestedFullscreen(), other ? 1 : 0);

    EXPECT_EQ(CallText("ScreenCalls", "Autorotation"), "False," + std::string(m_Screen->GetAllowedOrientations() & 2 ? "True" : "False") + "," +
        (m_Screen->GetAllowedOrientations() & 4 ? "True" : "False") + ",True");
    EXPECT_EQ(m_Screen->GetAllowedOrientations() & 9, 8);

    int width = 640, height = 480;
    Call("ScreenCalls", "Request", { &width, &height });
    EXPECT_EQ(GetScreenState().requestedOrientation, 3);
    EXPECT_EQ(m_Screen->PendingWidth() * m_Screen->PendingHeight(), 640 * 480);
}

// The shell hands the engine its surface at start and again whenever it
// makes the surface anew (another size, a turn): the one call gives the
// cameras their window and the screen its size, and scripts read that.
TEST_F(ScreenApiTest, ASurfaceMadeAgainAtAnotherSizeIsTheSizeScriptsRead)
{
    using namespace ScreenTestsDetail;
    RenderingServices* previous = GetRenderingServices();
    SetRenderingServices(&GetGraphicsRenderingServices());
    bool ownManager = false;
    if (GetSceneRenderManagerPtr() == nullptr)
    {
        CreateSceneRenderManager();
        ownManager = true;
    }
    for (const auto& size : {std::pair<int, int>{640, 960}, std::pair<int, int>{960, 640}})
    {
        EngineRenderSurface color;
        color.width = size.first;
        color.height = size.second;
        GetRealPlayerEngine().SetBackBuffer(&color, nullptr);
        const std::string expected = std::to_string(size.first) + "x" + std::to_string(size.second);
        EXPECT_EQ(CallText("ScreenCalls", "Size").substr(0, expected.size() + 1), expected + "|");
        const Rectf window = GetSceneRenderManager().GetWindowRect();
        EXPECT_EQ(int(window.width), size.first);
        EXPECT_EQ(int(window.height), size.second);
    }
    if (ownManager)
        DestroySceneRenderManager();
    SetRenderingServices(previous);
}
