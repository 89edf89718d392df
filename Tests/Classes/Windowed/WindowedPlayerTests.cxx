// The player's process entry windowed on a virtual X server over the real
// engine and the built bundle: it must present frames (captured as PNGs of
// the window's size, the launch image first) and a click synthesized on its window must reach the
// engine's touch slots as touch 0 with began and ended phases, pressing and
// releasing the emulated mouse button 0. The entry runs in this process with
// a forwarding engine in front of the real one, so the engine-side input
// record is read on the main thread once per player-loop frame. Skipped when
// no virtual X server or no click tool is installed.
#include "Classes/UI/SplashScreen.h"
#include "Platform/iOS/PlayerEngine.h"
#include "Platform/iOS/TouchInput.h"
#include "PlatformKit/Input/GameControllers.h"
#include "PlatformKit/GL/PngFile.h"
#include "PlatformKit/Views/Screen.h"
#include "Tests/Classes/Support/ChildProcess.h"
#include "Tests/Classes/Support/ForwardingEngine.h"
#include "Tests/Classes/Support/RunShellMain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace WindowedPlayerTestsDetail
{
using Clock = std::chrono::steady_clock;

std::string FindProgram(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    for (;;)
    {
        size_t end = dirs.find(':', start);
        std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (end == std::string::npos)
            return {};
        start = end + 1;
    }
}

using Child = ShellTestSupport::ChildProcess;

// Width and height from a PNG's header; false when the file is not a PNG.
bool PngSize(const std::string& file, uint32_t& width, uint32_t& height)
{
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header))
        return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(kSignature, kSignature + 8, header) || std::string(reinterpret_cast<char*>(header + 12), 4) != "IHDR")
        return false;
    auto be32 = [&](int at) {
        return uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16 | uint32_t(header[at + 2]) << 8 | header[at + 3];
    };
    width = be32(16);
    height = be32(20);
    return true;
}

// A scratch folder for the run's home and captured frames, removed at the end.
struct ScratchFolder
{
    std::filesystem::path path = std::filesystem::path(testing::TempDir()) / ("windowed-player-" + std::to_string(getpid()));
    ScratchFolder() { std::filesystem::create_directories(path / "frames"); }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// The real engine behind a pass-through that, after every player-loop
// frame, records the phases of touch 0 in the engine's touch slots and the
// emulated mouse button 0, and asks the shell to quit once the touch has
// both begun and ended.
class ObservingEngine : public ShellTestSupport::ForwardingEngine
{
public:
    std::set<int> touchPhases;
    float beganX = -1, beganY = -1;
    bool buttonPressed = false, buttonReleased = false;
    std::atomic<bool> touchSeen{false};
    // Set when the clicks stopped without the touch being seen.
    std::atomic<bool> clicksGaveUp{false};
    int frames = 0;

    void PlayerLoop() override
    {
        ForwardingEngine::PlayerLoop();
        ++frames;
        TouchRecord touch;
        for (int i = 0; GetTouch(i, touch); ++i)
        {
            if (touch.fingerId != 0)
                continue;
            if (touch.phase == 0)
            {
                beganX = touch.rawPositionX;
                beganY = touch.rawPositionY;
            }
            touchPhases.insert(touch.phase);
        }
        if (touchPhases.count(0) && touchPhases.count(3) && buttonPressed && buttonReleased)
            touchSeen = true;
    }
    bool IsQuitRequested() override { return ForwardingEngine::IsQuitRequested() || touchSeen || clicksGaveUp; }
    void SetKeyState(int keyCode, bool down) override
    {
        // The touch layer drives mouse button 0 as key code 323.
        if (keyCode == 323)
            (down ? buttonPressed : buttonReleased) = true;
        ForwardingEngine::SetKeyState(keyCode, down);
    }
};
} // namespace WindowedPlayerTestsDetail

TEST(WindowedPlayer, PresentsFramesAndTakesAClickAsATouch)
{
    using namespace WindowedPlayerTestsDetail;
    const std::string xvfb = FindProgram("Xvfb");
    if (xvfb.empty())
        GTEST_SKIP() << "Xvfb is not installed";
    const std::string xdotool = FindProgram("xdotool");
    if (xdotool.empty())
        GTEST_SKIP() << "xdotool is not installed";
    const char* buildDir = std::getenv("NUVRA_BUILD_DIR");
    ASSERT_NE(buildDir, nullptr) << "NUVRA_BUILD_DIR is not set";
    const std::string bundle = std::string(buildDir) + "/bundle";
    ASSERT_TRUE(std::filesystem::is_directory(bundle + "/Data")) << "no built bundle at " << bundle;

    // Xvfb picks a free display and writes its number to descriptor 3. It
    // must not reset when its last client leaves: the click tool's searches
    // before the window exists come and go, and a player connecting during
    // the reset finds no display.
    Child server;
    if (!server.start({xvfb, "-displayfd", "3", "-noreset", "-screen", "0", "640x960x24", "-nolisten", "tcp"}, 3))
        GTEST_SKIP() << "Xvfb cannot be started";
    const std::string number = server.readLine(10);
    if (number.empty())
        GTEST_SKIP() << "Xvfb did not report a display";
    const std::string display = ":" + number;
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");

    ScratchFolder scratch;
    const std::string captures = (scratch.path / "frames").string();

    // The window opens at the size the game draws at, the main screen's
    // points at its scale (the display fits it whole); the click lands on a
    // window pixel and reaches the engine at its point.
    const plat::Size points = plat::Screen::mainScreen().bounds().size;
    const double scale = plat::Screen::mainScreen().scale();
    const int clickX = static_cast<int>(points.width / 3), clickY = static_cast<int>(points.height / 3);
    const int windowX = static_cast<int>(clickX * scale), windowY = static_cast<int>(clickY * scale);

    // Clicks on the player's window, repeated until the engine has seen the
    // touch or the deadline passes; each click tool run is bounded too.
    ObservingEngine engine;
    std::atomic<bool> entryDone{false};
    std::atomic<int> clicksSent{0};
    std::thread clicker([&] {
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (!engine.touchSeen && !entryDone && Clock::now() < deadline)
        {
            Child click;
            if (click.start({xdotool, "search", "--name", "Nuvra", "mousemove", "--window", "%1", std::to_string(windowX),
                             std::to_string(windowY), "click", "1"}, -1) &&
                click.wait(5) == 0)
                ++clicksSent;
            for (int i = 0; i < 30 && !engine.touchSeen && !entryDone; ++i)
                usleep(10000);
        }
        engine.clicksGaveUp = !engine.touchSeen;
    });

    SetPlayerEngine(&engine);
    // The run lasts until the touch is seen or the clicks give up. It names
    // no mode, as the set-up's run command starts it: with a display it is
    // played in a window, game pads included.
    const int status = ShellTestSupport::RunShellMain({"player", "--capture", captures,
                                                       "--home", (scratch.path / "home").string(), "--bundle", bundle});
    SetPlayerEngine(nullptr);
    entryDone = true;
    clicker.join();

    EXPECT_EQ(status, 0);
    EXPECT_GT(engine.frames, 0);
    EXPECT_TRUE(plat::GameControllers::loaded()) << "the window run looked for no game pad";

    // Presented frames were captured at the window's size in pixels.
    int captured = 0;
    for (const auto& entry : std::filesystem::directory_iterator(captures))
    {
        const std::string name = entry.path().string();
        uint32_t width = 0, height = 0;
        ASSERT_TRUE(PngSize(name, width, height)) << name;
        EXPECT_EQ(width, static_cast<uint32_t>(points.width * scale)) << name;
        EXPECT_EQ(height, static_cast<uint32_t>(points.height * scale)) << name;
        ++captured;
    }
    EXPECT_GT(captured, 0) << "no frame was captured";

    // The first frame the window showed is the bundle's launch image for
    // this device, drawn before graphics started.
    plat::FrameImage first, launch;
    ASSERT_TRUE(plat::ReadPng(captures + "/frame-000001.png", first));
    LaunchImageDevice device;
    device.width = points.width;
    device.height = points.height;
    device.scale = scale;
    const std::string launchName = LaunchImageName(device, LaunchImageOrientations(), 1);
    ASSERT_TRUE(plat::ReadPng(bundle + "/" + launchName + ".png", launch)) << launchName;
    ASSERT_EQ(first.width, launch.width);
    ASSERT_EQ(first.height, launch.height);
    for (int y : {2, launch.height / 2, launch.height - 3})
    {
        const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(launch.width) + static_cast<size_t>(launch.width / 2)) * 4;
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(first.rgba[at + c], launch.rgba[at + c], 2) << "row " << y;
    }

    // The click reached the engine as touch 0 that began where it was made
    // and ended, and the emulated mouse button 0 went down and up.
    EXPECT_GT(clicksSent, 0) << "the click tool never reached the window";
    EXPECT_TRUE(engine.touchPhases.count(0)) << "no began phase";
    EXPECT_TRUE(engine.touchPhases.count(3)) << "no ended phase";
    EXPECT_NEAR(engine.beganX, clickX, 1.0);
    EXPECT_NEAR(engine.beganY, clickY, 1.0);
    EXPECT_TRUE(engine.buttonPressed);
    EXPECT_TRUE(engine.buttonReleased);
}
