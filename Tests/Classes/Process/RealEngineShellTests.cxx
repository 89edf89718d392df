// The player's process entry over the real engine and the shell tests'
// bundle, in this test's own process so the engine side can be watched once
// per player-loop frame through a forwarding engine. A stand-in for the
// maker's SDK answers the scripts' server-list call from a thread of its own
// through the script message queue, as the SDK does. One run checks what the
// real engine backend does for the shell: messages reach the C# receiver,
// numbers reach an int parameter in a defined way, the frame statistics run,
// the preferences are saved when the player pauses, and timeline touches of
// frame 0 reach the engine's touch slots without blocking later ones.
#include "Classes/Managed/ManagedRegistration.h"
#include "Platform/iOS/PlayerInterface.h"
#include "Platform/iOS/ScriptMessageQueue.h"
#include "Platform/iOS/TouchInput.h"
#include "PlatformKit/Preferences/UserDefaults.h"
#include "Runtime/Bindings/PlayerPrefsStore.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Tests/Classes/Support/ForwardingEngine.h"
#include "Tests/Classes/Support/RunShellMain.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace RealEngineShellTestsDetail
{
// Answers the server list with two messages queued from another thread.
class ThreadedSdk : public SdkBridgeTarget
{
public:
    std::vector<std::string> calls;

    ~ThreadedSdk()
    {
        for (std::thread& t : m_Threads)
            t.join();
    }
    void Invoke(const char* method, const char*, int, int) override
    {
        calls.push_back(method);
        if (std::string(method) != "getServerList")
            return;
        m_Threads.emplace_back([] {
            QueueScriptSendMessage("AndroidSDKManager", "OnGetMessage", "{\"head\":\"serverList\",\"body\":[1,2]}");
            QueueScriptSendMessage("AndroidSDKManager", "OnGetMessage", "");
        });
    }

private:
    std::vector<std::thread> m_Threads;
};

class WatchingEngine : public ShellTestSupport::ForwardingEngine
{
public:
    std::string preferencesFile;
    int frames = 0;
    bool statsTiming = false;
    int touchesBegan = 0, touchesEnded = 0;
    std::vector<int> fingers;
    long long framesSavedOnPause = -1;
    int antiAliasingSamples = -1;

    void PlayerLoop() override
    {
        ForwardingEngine::PlayerLoop();
        ++frames;
        if (GfxDeviceBase* device = GetGfxDeviceBase())
            statsTiming = statsTiming || device->GetFrameStats().timing;
        antiAliasingSamples = GetAntiAliasingSamples(7);
        TouchRecord touch;
        for (int i = 0; GetTouch(i, touch); ++i)
        {
            if (touch.phase == 0)
            {
                ++touchesBegan;
                fingers.push_back(touch.fingerId);
            }
            else if (touch.phase == 3)
                ++touchesEnded;
        }
    }
    void SavePreferences() override
    {
        ForwardingEngine::SavePreferences();
        // What reached the file, read as a later run would; the first save
        // comes with the pause (resign), before termination saves again.
        if (framesSavedOnPause < 0)
            framesSavedOnPause = plat::UserDefaults(preferencesFile).integerForKey("ShellTest.Frames");
    }
};
} // namespace RealEngineShellTestsDetail

TEST(RealEngineShell, MessagesNumbersStatsPreferencesAndEarlyTouchesReachTheEngine)
{
    using namespace RealEngineShellTestsDetail;
    const char* buildDir = std::getenv("NUVRA_BUILD_DIR");
    ASSERT_NE(buildDir, nullptr) << "NUVRA_BUILD_DIR is not set";
    const std::string bundle = std::string(buildDir) + "/test-bundles/shell";
    const std::filesystem::path home = std::filesystem::path(testing::TempDir()) / ("real-engine-shell-" + std::to_string(getpid()));
    std::filesystem::remove_all(home);

    ThreadedSdk sdk;
    SetSdkBridgeTarget(&sdk);
    WatchingEngine engine;
    engine.preferencesFile = (home / "Library/Preferences/nuvra.plist").string();
    SetPlayerEngine(&engine);
    const int status = ShellTestSupport::RunShellMain({"player", "--headless", "--clock", "virtual", "--frames", "12", "--home",
                                                       home.string(), "--bundle", bundle, "--input-text",
                                                       "at frame 0 begin touch 1 at 100,100; at frame 2 end touch 1;"
                                                       "at frame 3 begin touch 2 at 50,60; at frame 4 end touch 2;"
                                                       "at frame 5 accelerate 0.5 -1 0; at frame 6 resign; at frame 7 activate"});
    SetPlayerEngine(nullptr);
    SetSdkBridgeTarget(nullptr);
    ASSERT_EQ(status, 0);
    EXPECT_GE(engine.frames, 12);

    // The script's call reached the SDK, whose two answers reached the
    // script's receiver in order, the empty one as an empty text.
    EXPECT_EQ(sdk.calls, std::vector<std::string>{"getServerList"});
    EXPECT_EQ(PlayerPrefsStore::GetString("ShellTest.Message1", "<none>"), "{\"head\":\"serverList\",\"body\":[1,2]}");
    EXPECT_EQ(PlayerPrefsStore::GetString("ShellTest.Message2", "<none>"), "");
    EXPECT_FALSE(PlayerPrefsStore::HasKey("ShellTest.Message3"));

    // NaN, 1e20, -1e20, 2.7, -2.7 and infinity sent to an int parameter.
    EXPECT_EQ(PlayerPrefsStore::GetString("ShellTest.Numbers", "<none>"), "0 2147483647 -2147483648 2 -2 2147483647");

    EXPECT_TRUE(engine.statsTiming) << "the frame statistics never started";
    EXPECT_GE(engine.framesSavedOnPause, 1) << "pausing did not save the preferences";
    // The bundle's stored quality level ("Good") has no multisampling; a
    // shell without the stored quality settings would take the caller's
    // default, limited to 4.
    EXPECT_EQ(engine.antiAliasingSamples, 0);

    // Both touches began and ended in the engine's slots: the first, scripted
    // before the game view was shown, was not lost and did not block the second.
    EXPECT_EQ(engine.touchesBegan, 2);
    EXPECT_EQ(engine.touchesEnded, 2);
    // The script's GUI saw each touch as a press and a release; GUI positions
    // are pixels (the screen has two a point). The second release the shell
    // sends far outside the screen lies outside every clip area, so its
    // filtered type reads as ignored.
    // The script read both touches (pixels, origin bottom left, in slot 0),
    // the mouse the shell made of them and the scripted acceleration.
    EXPECT_EQ(PlayerPrefsStore::GetString("ShellTest.Input", "<none>"),
              "touch 0 Began (200.0, 760.0);mouse down (200.0, 760.0, 0.0);touch 0 Ended (200.0, 760.0);mouse up;"
              "touch 0 Began (100.0, 840.0);mouse down (100.0, 840.0, 0.0);touch 0 Ended (100.0, 840.0);mouse up;"
              "acceleration (0.5, -1.0, 0.0);");
    EXPECT_EQ(PlayerPrefsStore::GetString("ShellTest.GUI", "<none>"), "0 200;1 200;0 100;1 100;");

    // Key names the shell asks for (game-pad buttons, sensors) come from the
    // engine's key-name table.
    EXPECT_EQ(engine.StringToKeyCode("space"), 32);
    EXPECT_EQ(engine.StringToKeyCode("no such key"), 0);
    std::filesystem::remove_all(home);
}
