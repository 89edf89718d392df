// Screens that go away while cameras render into them, through the player's
// process entry over the real engine and the shell tests' bundle. Two extra
// screens are connected, a camera is pointed at each screen's buffers as a
// script does with a display's colour and depth buffer, and one screen is
// disconnected: its camera falls back to the device's back buffer (the main
// display) and draws there on the following frames, the other camera keeps
// its screen, and the run goes on to its last frame.
#include "Classes/Nuvra/DisplayManager.h"
#include "Classes/Nuvra/GlesHelper.h"
#include "PlatformKit/GL/GLContext.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/Views/Screen.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectCreation.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Tests/Classes/Support/ForwardingEngine.h"
#include "Tests/Classes/Support/RunShellMain.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace ScreenDetachDetail
{
constexpr int kLastFrame = 8;

struct Targets
{
    void* color = nullptr;
    void* depth = nullptr;
};

Targets TargetsOf(const Camera& camera)
{
    return {camera.GetTargetColorBuffer(0).object, camera.GetTargetDepthBuffer().object};
}

class DetachingEngine : public ShellTestSupport::ForwardingEngine
{
public:
    plat::Screen lost{plat::Size{64, 48}, 1.0};
    plat::Screen kept{plat::Size{64, 48}, 1.0};
    int frames = 0;
    Camera* onLost = nullptr;
    Camera* onKept = nullptr;
    Targets lostBuffers, keptBuffers, mainBuffers;
    Targets lostCameraAfter, keptCameraAfter;
    int targetCountAfter = 0;
    bool lostAvailableAfter = true;
    // Main-display frames presented before and after the disconnect.
    int mainFramesAfter = 0;
    uint8_t centreAfter[4] = {};

    void PlayerLoop() override
    {
        if (frames == 2)
            ConnectAndPoint();
        if (frames == 4)
            Disconnect();
        if (frames == 6)
            plat::NotificationCenter::defaultCenter().post(kNuvraScreenDidDisconnectNotification, &kept);
        ForwardingEngine::PlayerLoop();
        ++frames;
    }

    void OnPresent(const plat::FrameImage& image)
    {
        if (frames <= 4 || image.width == 64 || image.rgba.empty())
            return;
        ++mainFramesAfter;
        const size_t centre = (size_t(image.height / 2) * size_t(image.width) + size_t(image.width / 2)) * 4;
        for (int i = 0; i < 4; ++i)
            centreAfter[i] = image.rgba[centre + size_t(i)];
    }

private:
    static Targets BuffersOf(plat::Screen& screen)
    {
        EngineRenderSurface* color = nullptr;
        EngineRenderSurface* depth = nullptr;
        DisplayRenderingBuffers(&screen, &color, &depth);
        return {color, depth};
    }

    static Camera* PointedCamera(const char* name, const Targets& buffers, StoredColor background, float depth)
    {
        GameObject& go = CreateGameObject(name, "Transform", "Camera", nullptr);
        Camera* camera = go.QueryComponent<Camera>();
        camera->SetClearFlags(2);
        camera->SetBackgroundColor(background);
        camera->SetDepth(depth);
        const Camera::TargetBuffer color{0, RenderSurfaceHandle{buffers.color}};
        const Camera::TargetBuffer depthBuffer{0, RenderSurfaceHandle{buffers.depth}};
        camera->SetTargetBuffers(1, &color, depthBuffer);
        return camera;
    }

    void ConnectAndPoint()
    {
        auto& center = plat::NotificationCenter::defaultCenter();
        center.post(kNuvraScreenDidConnectNotification, &lost);
        center.post(kNuvraScreenDidConnectNotification, &kept);
        lostBuffers = BuffersOf(lost);
        keptBuffers = BuffersOf(kept);
        const NuvraRenderingSurface& main = DisplayManager::Instance().mainDisplay()->surface;
        mainBuffers = {main.nuvraColorBuffer, main.nuvraDepthBuffer};
        // The camera drawn last on the main display is the one that moves
        // there: its red is what the main display shows afterwards.
        onKept = PointedCamera("kept screen camera", keptBuffers, StoredColor{0, 1, 0, 1}, 0.0f);
        onLost = PointedCamera("lost screen camera", lostBuffers, StoredColor{1, 0, 0, 1}, 1.0f);
    }

    void Disconnect()
    {
        plat::NotificationCenter::defaultCenter().post(kNuvraScreenDidDisconnectNotification, &lost);
        lostAvailableAfter = DisplayAvailable(&lost);
        lostCameraAfter = TargetsOf(*onLost);
        keptCameraAfter = TargetsOf(*onKept);
        targetCountAfter = onLost->GetTargetBufferCount();
    }
};
} // namespace ScreenDetachDetail

TEST(ScreenDetach, CamerasOnALostScreenDrawIntoTheMainDisplayAndOthersKeepTheirScreen)
{
    using namespace ScreenDetachDetail;
    const char* buildDir = std::getenv("NUVRA_BUILD_DIR");
    ASSERT_NE(buildDir, nullptr) << "NUVRA_BUILD_DIR is not set";
    const std::string bundle = std::string(buildDir) + "/test-bundles/shell";
    const std::filesystem::path home = std::filesystem::path(testing::TempDir()) / ("screen-detach-" + std::to_string(getpid()));
    std::filesystem::remove_all(home);

    DetachingEngine engine;
    const uint64_t observer = plat::GLContext::addPresentObserver([&engine](const plat::FrameImage& image) {
        engine.OnPresent(image);
    });
    SetPlayerEngine(&engine);
    const int status = ShellTestSupport::RunShellMain({"player", "--headless", "--clock", "virtual", "--frames",
                                                       std::to_string(kLastFrame), "--home", home.string(), "--bundle",
                                                       bundle});
    SetPlayerEngine(nullptr);
    plat::GLContext::removePresentObserver(observer);
    ASSERT_EQ(status, 0) << "the player did not run to its last frame";
    EXPECT_GE(engine.frames, kLastFrame);

    // Each screen had surfaces of its own, apart from the main display's.
    ASSERT_NE(engine.lostBuffers.color, nullptr);
    ASSERT_NE(engine.lostBuffers.depth, nullptr);
    ASSERT_NE(engine.keptBuffers.color, nullptr);
    EXPECT_NE(engine.lostBuffers.color, engine.mainBuffers.color);
    EXPECT_NE(engine.lostBuffers.color, engine.keptBuffers.color);

    EXPECT_FALSE(engine.lostAvailableAfter);
    // The lost screen's camera renders into the back buffer, the main
    // display's pair; the other screen's camera is left where it was.
    EXPECT_EQ(engine.lostCameraAfter.color, engine.mainBuffers.color);
    EXPECT_EQ(engine.lostCameraAfter.depth, engine.mainBuffers.depth);
    EXPECT_EQ(engine.targetCountAfter, 1);
    EXPECT_EQ(engine.keptCameraAfter.color, engine.keptBuffers.color);
    EXPECT_EQ(engine.keptCameraAfter.depth, engine.keptBuffers.depth);

    // The frames after the disconnect were drawn and presented on the main
    // display, with the moved camera's red clear colour.
    EXPECT_GE(engine.mainFramesAfter, 2);
    EXPECT_EQ(int(engine.centreAfter[0]), 255);
    EXPECT_EQ(int(engine.centreAfter[1]), 0);
    EXPECT_EQ(int(engine.centreAfter[2]), 0);
    std::filesystem::remove_all(home);
}
