// Windowed mode end to end: a virtual X server, the window probe on it, keys
// typed into it, and a click synthesized on the probe's window, which must
// arrive as touch 0 after the probe has presented frames. Skipped when no virtual X server or
// no click tool can be started.
#include "PlatformKit/App/MouseCursor.h"
#include "PlatformKit/App/SdlWindowHost.h"
#include "Tests/PlatformKit/Support/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#if NUVRA_TEST_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

extern char** environ;

namespace WindowedModeTests
{
std::string FindProgram(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size())
    {
        size_t end = dirs.find(':', start);
        std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return {};
}

// A child process started by the test, with its standard output (and, for
// Xvfb, the display-number pipe) read line by line. The destructor ends
// the child by its own pid.
class Child
{
public:
    bool start(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv, int childFd = 1)
    {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            return false;
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
        {
            std::string entry = *e;
            bool replaced = entry.rfind("WAYLAND_DISPLAY=", 0) == 0;
            for (const auto& extra : extraEnv)
                replaced = replaced || entry.substr(0, entry.find('=') + 1) == extra.substr(0, extra.find('=') + 1);
            if (!replaced)
                env.push_back(entry);
        }
        env.insert(env.end(), extraEnv.begin(), extraEnv.end());
        std::vector<char*> argv, envp;
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (const auto& e : env)
            envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], childFd);
        int rc = posix_spawn(&m_Pid, args[0].c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (rc != 0)
        {
            close(fds[0]);
            m_Pid = -1;
            return false;
        }
        m_Fd = fds[0];
        return true;
    }

    ~Child()
    {
        if (m_Pid > 0)
        {
            kill(m_Pid, SIGTERM);
            waitpid(m_Pid, nullptr, 0);
        }
        if (m_Fd >= 0)
            close(m_Fd);
    }

    // Reads until a line containing `text` arrives; false at end of output
    // or after `seconds`.
    bool waitForLine(const std::string& text, double seconds)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (;;)
        {
            size_t newline;
            while ((newline = m_Buffer.find('\n')) != std::string::npos)
            {
                std::string line = m_Buffer.substr(0, newline);
                m_Buffer.erase(0, newline + 1);
                m_Lines.push_back(line);
                if (line.find(text) != std::string::npos)
                    return true;
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
            if (left <= 0 || m_Fd < 0)
                return false;
            pollfd p{m_Fd, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left)) <= 0)
                return false;
            char chunk[4096];
            ssize_t n = read(m_Fd, chunk, sizeof chunk);
            if (n <= 0)
                return false;
            m_Buffer.append(chunk, static_cast<size_t>(n));
        }
    }

    // Waits for the exit status (-1 when it did not exit in time or crashed).
    int wait(double seconds)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (m_Pid > 0 && std::chrono::steady_clock::now() < deadline)
        {
            int status = 0;
            if (waitpid(m_Pid, &status, WNOHANG) == m_Pid)
            {
                m_Pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            usleep(10000);
        }
        return -1;
    }

    std::string transcript() const
    {
        std::string all;
        for (const auto& l : m_Lines)
            all += l + "\n";
        return all + m_Buffer;
    }

private:
    pid_t m_Pid = -1;
    int m_Fd = -1;
    std::string m_Buffer;
    std::vector<std::string> m_Lines;
};
#if NUVRA_TEST_X11
// The colour of one pixel of the virtual screen, 0xRRGGBB; -1 when the
// screen cannot be read.
long ScreenPixel(const std::string& display, int x, int y)
{
    Display* dpy = XOpenDisplay(display.c_str());
    if (!dpy)
        return -1;
    long value = -1;
    if (XImage* image = XGetImage(dpy, DefaultRootWindow(dpy), x, y, 1, 1, AllPlanes, ZPixmap))
    {
        value = static_cast<long>(XGetPixel(image, 0, 0) & 0xFFFFFF);
        XDestroyImage(image);
    }
    XCloseDisplay(dpy);
    return value;
}
#endif

// The probe clears to (0.2, 0.4, 0.8): presenting must have put that on the
// window, which sits at the screen's top left. Nothing is checked without Xlib.
void ExpectProbeColourOnScreen(const std::string& display)
{
#if NUVRA_TEST_X11
    long pixel = ScreenPixel(display, 50, 50);
    ASSERT_NE(pixel, -1);
    EXPECT_NEAR((pixel >> 16) & 0xFF, 51, 2) << std::hex << pixel;
    EXPECT_NEAR((pixel >> 8) & 0xFF, 102, 2) << std::hex << pixel;
    EXPECT_NEAR(pixel & 0xFF, 204, 2) << std::hex << pixel;
#else
    (void)display;
#endif
}

// Starts a virtual X server, which picks a free display and writes its
// number to descriptor 3; answers why not when it cannot be had.
const char* StartVirtualScreen(Child& server, std::string& display)
{
    std::string xvfb = FindProgram("Xvfb");
    if (xvfb.empty())
        return "Xvfb is not installed";
    if (!server.start({xvfb, "-displayfd", "3", "-screen", "0", "640x960x24", "-nolisten", "tcp"}, {}, 3))
        return "Xvfb cannot be started";
    if (!server.waitForLine("", 10))
        return "Xvfb did not report a display";
    const std::string transcript = server.transcript();
    display.assign(1, ':');
    display.append(transcript, 0, transcript.find('\n'));
    return nullptr;
}
} // namespace WindowedModeTests

// The game's 640x960 on displays of several sizes: whole where it fits,
// else the largest size of its aspect inside the usable area.
TEST(WindowedMode, TheWindowTakesTheGamesSizeOrTheLargestOfItsAspectThatFits)
{
    struct Case
    {
        plat::Size usable, expected;
    };
    const Case cases[] = {
        {{1920, 1080}, {640, 960}}, {{1366, 768}, {512, 768}}, {{640, 960}, {640, 960}}, {{2560, 1600}, {640, 960}},
        {{800, 600}, {400, 600}},   {{300, 2000}, {300, 450}}, {{0, 0}, {640, 960}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::SdlWindowHost::fitWindow({640, 960}, c.usable), c.expected) << c.usable.width << "x" << c.usable.height;
}

TEST(WindowedMode, ProbePresentsFramesTakesKeysAndAClickAsATouch)
{
    std::string xdotool = WindowedModeTests::FindProgram("xdotool");
    if (xdotool.empty())
        GTEST_SKIP() << "xdotool is not installed";
    WindowedModeTests::Child server;
    std::string display;
    if (const char* missing = WindowedModeTests::StartVirtualScreen(server, display))
        GTEST_SKIP() << missing;

    PlatformTestSupport::TempFolder dir;
    WindowedModeTests::Child probe;
    ASSERT_TRUE(probe.start({NUVRA_WINDOW_PROBE, "--window", "--frames", "1200", "--home", dir / "home", "--bundle", dir.path()},
                            {"DISPLAY=" + display}));
    ASSERT_TRUE(probe.waitForLine("presented 5", 20)) << probe.transcript();
    EXPECT_NE(probe.transcript().find("context OpenGL ES 3"), std::string::npos) << probe.transcript();
    WindowedModeTests::ExpectProbeColourOnScreen(display);

    // Keys go to the focused window through the X test extension.
    WindowedModeTests::Child keys;
    ASSERT_TRUE(keys.start({xdotool, "search", "--sync", "--name", "Nuvra", "windowfocus", "--sync", "%1", "key", "Escape", "Up", "F5", "ctrl+F2", "type", "a"},
                           {"DISPLAY=" + display}));
    EXPECT_EQ(keys.wait(20), 0) << keys.transcript();
    EXPECT_TRUE(probe.waitForLine("key 27 down", 20)) << probe.transcript();
    EXPECT_TRUE(probe.waitForLine("key 27 up", 20)) << probe.transcript();
    // Arrows and function keys arrive as the engine's key codes.
    EXPECT_TRUE(probe.waitForLine("key 273 down", 20)) << probe.transcript();
    EXPECT_TRUE(probe.waitForLine("key 286 down", 20)) << probe.transcript();
    EXPECT_TRUE(probe.waitForLine("text a", 20)) << probe.transcript();
    // Ctrl+F2 turned the device instead of reaching the input as F2.
    EXPECT_EQ(probe.transcript().find("key 283"), std::string::npos) << probe.transcript();

    // The window shows the 320x480 points at the screen's scale of 2, one
    // window pixel a drawn pixel: a click lands on half its window place.
    WindowedModeTests::Child click;
    ASSERT_TRUE(click.start({xdotool, "search", "--sync", "--name", "Nuvra", "mousemove", "--window", "%1", "100", "150", "click", "1"},
                            {"DISPLAY=" + display}));
    EXPECT_EQ(click.wait(20), 0) << click.transcript();

    ASSERT_TRUE(probe.waitForLine("touch began 0 50,75", 20)) << probe.transcript();
    ASSERT_TRUE(probe.waitForLine("touch ended 0 50,75", 20)) << probe.transcript();
    ASSERT_TRUE(probe.waitForLine("terminate", 20)) << probe.transcript();
    EXPECT_EQ(probe.wait(20), 0) << probe.transcript();
}

// SDL's key and text events type into the system keyboard's text field.
TEST(WindowedMode, TypedKeysReachTheKeyboardsTextField)
{
    std::string xdotool = WindowedModeTests::FindProgram("xdotool");
    if (xdotool.empty())
        GTEST_SKIP() << "xdotool is not installed";
    WindowedModeTests::Child server;
    std::string display;
    if (const char* missing = WindowedModeTests::StartVirtualScreen(server, display))
        GTEST_SKIP() << missing;
    PlatformTestSupport::TempFolder dir;
    WindowedModeTests::Child probe;
    ASSERT_TRUE(probe.start({NUVRA_WINDOW_PROBE, "--window", "--frames", "1200", "--home", dir / "home", "--bundle", dir.path()},
                            {"DISPLAY=" + display, "NUVRA_PROBE_KEYBOARD=1"}));
    ASSERT_TRUE(probe.waitForLine("presented 5", 20)) << probe.transcript();
    WindowedModeTests::Child keys;
    ASSERT_TRUE(keys.start({xdotool, "search", "--sync", "--name", "Nuvra", "windowfocus", "--sync", "%1", "type", "hix"},
                           {"DISPLAY=" + display}));
    EXPECT_EQ(keys.wait(20), 0) << keys.transcript();
    // "type" takes every word after it, so each step is a run of its own;
    // the window keeps the focus the first run gave it.
    const std::vector<std::vector<std::string>> steps = {{"key", "BackSpace"}, {"type", " you"}, {"key", "Return"}};
    for (const auto& step : steps)
    {
        std::vector<std::string> command = {xdotool};
        command.insert(command.end(), step.begin(), step.end());
        WindowedModeTests::Child run;
        ASSERT_TRUE(run.start(command, {"DISPLAY=" + display}));
        EXPECT_EQ(run.wait(20), 0) << run.transcript();
    }
    EXPECT_TRUE(probe.waitForLine("entered hi you", 20)) << probe.transcript();
    ASSERT_TRUE(probe.waitForLine("terminate", 20)) << probe.transcript();
    EXPECT_EQ(probe.wait(20), 0) << probe.transcript();
}

// Mesa told to be a true OpenGL ES 2.0 driver: no level-3 context can be
// made and ES 3 calls fail, so the window shows the frame only when
// presenting copies it with ES 2.0 calls (a textured quad, not a blit).
TEST(WindowedMode, ProbePresentsThroughAnES2OnlyDriver)
{
    WindowedModeTests::Child server;
    std::string display;
    if (const char* missing = WindowedModeTests::StartVirtualScreen(server, display))
        GTEST_SKIP() << missing;
    PlatformTestSupport::TempFolder dir;
    WindowedModeTests::Child probe;
    ASSERT_TRUE(probe.start({NUVRA_WINDOW_PROBE, "--window", "--frames", "20", "--home", dir / "home", "--bundle", dir.path()},
                            {"DISPLAY=" + display, "MESA_GLES_VERSION_OVERRIDE=2.0"}));
    ASSERT_TRUE(probe.waitForLine("presented 5", 20)) << probe.transcript();
    EXPECT_NE(probe.transcript().find("context OpenGL ES 2.0"), std::string::npos) << probe.transcript();
    WindowedModeTests::ExpectProbeColourOnScreen(display);
    EXPECT_EQ(probe.wait(20), 0) << probe.transcript();
}

// The cursor picture chosen before and while a window is open is the
// window's cursor; none is the system arrow again, also after closing.
TEST(WindowedMode, TheWindowShowsTheChosenCursorPicture)
{
    WindowedModeTests::Child server;
    std::string display;
    if (const char* missing = WindowedModeTests::StartVirtualScreen(server, display))
        GTEST_SKIP() << missing;
    const char* previous = std::getenv("DISPLAY");
    const std::string saved = previous != nullptr ? previous : "";
    setenv("DISPLAY", display.c_str(), 1);

    plat::MouseCursorImage picture;
    picture.width = picture.height = 8;
    picture.hotSpotX = 3;
    picture.rgba.assign(8 * 8 * 4, 0xFF);
    plat::MouseCursor::set(&picture);
    {
        plat::SdlWindowHost host;
        ASSERT_TRUE(host.open("Nuvra cursor", {64, 64}));
        ASSERT_NE(host.cursor(), nullptr);
        EXPECT_EQ(SDL_GetCursor(), host.cursor());

        plat::MouseCursor::set(nullptr);
        EXPECT_EQ(host.cursor(), nullptr);
        EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());

        // A picture whose bytes disagree with its size is no picture.
        picture.rgba.resize(10);
        plat::MouseCursor::set(&picture);
        EXPECT_EQ(plat::MouseCursor::current(), nullptr);
        EXPECT_EQ(host.cursor(), nullptr);

        picture.rgba.assign(8 * 8 * 4, 0x80);
        plat::MouseCursor::set(&picture);
        EXPECT_NE(host.cursor(), nullptr);
        host.close();
        EXPECT_EQ(host.cursor(), nullptr);
    }
    // Without a window the choice is only kept.
    EXPECT_NE(plat::MouseCursor::current(), nullptr);
    plat::MouseCursor::set(nullptr);
    if (saved.empty())
        unsetenv("DISPLAY");
    else
        setenv("DISPLAY", saved.c_str(), 1);
}
