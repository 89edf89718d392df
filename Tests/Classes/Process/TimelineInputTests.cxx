// Keys scripted on the shell's timeline reach the engine's input manager and
// drive the stored axes, checked once per player-loop frame in this test's
// own process over the shell tests' bundle; a scripted remote notification
// reaches the scripts, as do a local notification and the registration
// answer that follow it.
#include "Runtime/Bindings/PlayerPrefsStore.h"
#include "Runtime/Core/Settings/InputManager.h"
#include "Tests/Classes/Support/ForwardingEngine.h"
#include "Tests/Classes/Support/RunShellMain.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace TimelineInputTestsDetail
{
// What the default axes read after each frame's evaluation.
struct FrameInput
{
    float horizontal = 0.0f;
    float horizontalRaw = 0.0f;
    bool jump = false;
    bool jumpDown = false;
};

class WatchingEngine : public ShellTestSupport::ForwardingEngine
{
public:
    std::vector<FrameInput> frames;

    void PlayerLoop() override
    {
        // The end of the frame clears the per-frame keys, so they are read
        // from inside the loop's frame through the manager after it ran.
        ForwardingEngine::PlayerLoop();
        FrameInput seen;
        if (InputManager* input = GetInputManagerIfLoaded())
        {
            seen.horizontal = input->GetAxis("Horizontal");
            seen.horizontalRaw = input->GetAxisRaw("Horizontal");
            seen.jump = input->GetButton("Jump");
        }
        frames.push_back(seen);
    }
};
} // namespace TimelineInputTestsDetail

TEST(TimelineInput, ScriptedKeysDriveTheStoredAxesFrameByFrame)
{
    using namespace TimelineInputTestsDetail;
    const char* buildDir = std::getenv("NUVRA_BUILD_DIR");
    ASSERT_NE(buildDir, nullptr) << "NUVRA_BUILD_DIR is not set";
    const std::string bundle = std::string(buildDir) + "/test-bundles/shell";
    const std::filesystem::path home = std::filesystem::path(testing::TempDir()) / ("timeline-input-" + std::to_string(getpid()));
    std::filesystem::remove_all(home);

    WatchingEngine engine;
    SetPlayerEngine(&engine);
    // 100 is "d" (the alternative positive key of Horizontal), 32 "space" (Jump).
    const int status = ShellTestSupport::RunShellMain({"player", "--headless", "--clock", "virtual", "--frames", "10", "--home",
                                                       home.string(), "--bundle", bundle, "--input-text",
                                                       "at frame 2 key down 100; at frame 5 key up 100; at frame 6 key down 32;"
                                                       "at frame 7 key up 32; at frame 8 key down 9999999"});
    SetPlayerEngine(nullptr);
    std::filesystem::remove_all(home);
    ASSERT_EQ(status, 0);
    ASSERT_GE(engine.frames.size(), 9u);

    // Before the key: nothing. While "d" is held the value climbs and the
    // raw value is 1; after release gravity takes it back down to 0.
    int first = -1;
    for (size_t i = 0; i < engine.frames.size(); ++i)
    {
        if (engine.frames[i].horizontalRaw == 1.0f)
        {
            first = static_cast<int>(i);
            break;
        }
    }
    ASSERT_GE(first, 1) << "the held key never reached the Horizontal axis";
    EXPECT_EQ(engine.frames[0].horizontal, 0.0f);
    EXPECT_GT(engine.frames[first].horizontal, 0.0f);
    EXPECT_GE(engine.frames[first + 1].horizontal, engine.frames[first].horizontal);
    bool jumped = false;
    bool released = false;
    for (size_t i = static_cast<size_t>(first); i < engine.frames.size(); ++i)
    {
        jumped = jumped || engine.frames[i].jump;
        released = released || (engine.frames[i].horizontalRaw == 0.0f && engine.frames[i].horizontal < 1.0f);
    }
    EXPECT_TRUE(jumped) << "space never held the Jump button";
    EXPECT_TRUE(released) << "releasing the key did not release the axis";
}

TEST(TimelineInput, NotificationsReachTheScripts)
{
    const char* buildDir = std::getenv("NUVRA_BUILD_DIR");
    ASSERT_NE(buildDir, nullptr) << "NUVRA_BUILD_DIR is not set";
    const std::string bundle = std::string(buildDir) + "/test-bundles/shell";
    const std::filesystem::path home = std::filesystem::path(testing::TempDir()) / ("timeline-notifications-" + std::to_string(getpid()));
    std::filesystem::remove_all(home);

    ShellTestSupport::ForwardingEngine engine;
    SetPlayerEngine(&engine);
    // On arrival the bundle's frame counter schedules a local notification
    // that is already due and registers for remote ones.
    const int status = ShellTestSupport::RunShellMain({"player", "--headless", "--clock", "virtual", "--frames", "10", "--home",
                                                       home.string(), "--bundle", bundle, "--input-text",
                                                       R"(at frame 2 remote notification "{\"aps\": {\"alert\": \"Guild war\", \"badge\": 2}, \"guild\": 41}")"});
    SetPlayerEngine(nullptr);
    const std::string seen = PlayerPrefsStore::GetString("ShellTest.Notifications", "<none>");
    std::filesystem::remove_all(home);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(seen, "Guild war 2 41|Stamina is full;|remote notifications are not supported on this system");
}
