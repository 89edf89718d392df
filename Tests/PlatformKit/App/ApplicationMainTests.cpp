// Whole headless runs through the platform's process entry: a delegate that
// builds a window with a GL view, a context and a display link the way the
// shell does, driven by a scripted timeline on the free-running clock.
#include "PlatformKit/App/ApplicationMain.h"
#include "PlatformKit/App/PlatformOptions.h"
#include "PlatformKit/Bundle/Bundle.h"
#include "PlatformKit/Bundle/Sandbox.h"
#include "PlatformKit/DisplayLink/DisplayLink.h"
#include "PlatformKit/GL/GLContext.h"
#include "PlatformKit/GL/PngFile.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "PlatformKit/Views/GLView.h"
#include "PlatformKit/Views/Screen.h"
#include "PlatformKit/Views/ViewController.h"
#include "PlatformKit/Views/Window.h"

#include "Tests/PlatformKit/Support/PlatformTestSupport.h"
#include "Tests/PlatformKit/Support/TestShell.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace ApplicationMainTests
{
// Runs the platform's process entry with a made-up command line and checks what happened through a
// shared journal of strings. Run empties the journal, builds argv and passes a factory for the
// delegate. From then on the delegate's life cycle calls, the view's touch handlers and the
// display link's tick append lines, so the order of lines is the order of events. The journal is
// one object for the whole process, so a test has to read it before its next Run. Exit status, log
// text and the files a run leaves behind are checked beside it.
std::vector<std::string>& Journal()
{
    // Built on first use and kept to the end of the process, so the view and the delegate can
    // write to it without being handed a reference.
    static std::vector<std::string> journal;
    return journal;
}

class GameView : public plat::GLView
{
public:
    using plat::GLView::GLView;
    // The four handlers differ only in the phase word; note() adds the touch's number and place.
    void touchesBegan(const plat::TouchSet& t, const plat::TouchEvent&) override { note("began", t); }
    void touchesMoved(const plat::TouchSet& t, const plat::TouchEvent&) override { note("moved", t); }
    void touchesEnded(const plat::TouchSet& t, const plat::TouchEvent&) override { note("ended", t); }
    void touchesCancelled(const plat::TouchSet& t, const plat::TouchEvent&) override { note("cancelled", t); }

private:
    // Writes one line for each touch in the set, so an event that carries two touches gives two
    // lines.
    void note(const char* phase, const plat::TouchSet& touches)
    {
        for (plat::Touch* t : touches)
        {
            // The place is in the view's own points, not in pixels: a touch at 160,240 is noted as
            // "160,240" even though the quarter-scale frame is only 80 by 120 pixels. The int
            // casts below drop any fraction.
            plat::Point p = t->locationInView(this);
            Journal().push_back(std::string(phase) + " " + std::to_string(t->identifier()) + " " + std::to_string(int(p.x)) + "," +
                                std::to_string(int(p.y)));
        }
    }
};

// Clears the frame to a colour that encodes the frame number and presents.
class Delegate : public plat::ApplicationDelegate
{
public:
    // The number after "launch" counts the launch options, which is 0 in these runs. The result of
    // the shell's start is passed on as the launch result, so a shell that cannot start counts as
    // a failed launch.
    bool didFinishLaunching(plat::Application&, const plat::Value& options) override
    {
        Journal().push_back("launch " + std::to_string(options.asDictionary().size()));
        auto view = std::make_shared<GameView>();
        view->setContentScaleFactor(0.25); // small frames keep the test quick
        // The callback keeps a bare pointer to this delegate. The shell is a member of the same
        // delegate, so the delegate is there for as long as the shell that calls back.
        return m_Shell.start(view, [this](plat::DisplayLink& link) { tick(link); });
    }
    void didBecomeActive(plat::Application&) override { Journal().push_back("active"); }
    void willResignActive(plat::Application&) override { Journal().push_back("resign"); }
    void didEnterBackground(plat::Application&) override { Journal().push_back("background"); }
    void willEnterForeground(plat::Application&) override { Journal().push_back("foreground"); }
    void didReceiveMemoryWarning(plat::Application&) override { Journal().push_back("memory"); }
    void willTerminate(plat::Application&) override { Journal().push_back("terminate"); }
    // Returns true to report the URL as handled; the journal keeps the URL itself, so a test sees
    // which one arrived.
    bool openURL(plat::Application&, const std::string& url, const std::string&, const plat::Value&) override
    {
        Journal().push_back("url " + url);
        return true;
    }

private:
    // Notes the frame before drawing it, so events delivered for a frame appear in the journal
    // ahead of that frame's line.
    void tick(plat::DisplayLink& link)
    {
        Journal().push_back("frame " + std::to_string(link.frameCount()));
        // Red is the frame count over 255, so frame 3 is stored as the byte 3 and a captured image
        // tells which frame it shows. This works up to frame 255, after which red stays full.
        m_Shell.present(static_cast<float>(link.frameCount()) / 255.0f, 0.5f, 0);
    }

    PlatformTestSupport::TestShell m_Shell;
};

// Takes the arguments by value because it puts the program name in front of them. Returns the exit
// status that the process entry gives.
int Run(std::vector<std::string> args)
{
    Journal().clear();
    args.insert(args.begin(), "player");
    std::vector<const char*> argv;
    // The pointers are taken only after the insert above, which may move the strings. args must
    // stay unchanged until ApplicationMain returns, since argv points into it.
    for (auto& a : args)
        argv.push_back(a.c_str());
    return plat::ApplicationMain(static_cast<int>(argv.size()), argv.data(), [] { return std::make_unique<Delegate>(); });
}
} // namespace ApplicationMainTests

// One script walks through touches, the background and back, and termination. Events of a frame
// are delivered before that frame is drawn: the touch at frame 0 lands between "active" and "frame
// 1", and the two events at frame 2 land between "frame 1" and "frame 2".
TEST(ApplicationMain, TimelineDrivesLifeCycleTouchesAndTheEnd)
{
    PlatformTestSupport::TempFolder dir;
    std::ofstream(dir / "input.txt") << "at frame 0 begin touch 1 at 160,240\n"
                                        "at frame 2 move touch 1 to 100,50\n"
                                        "at frame 2 end touch 1\n"
                                        "at frame 3 resign\n"
                                        "at frame 3 background\n"
                                        "at frame 4 foreground\n"
                                        "at frame 4 activate\n"
                                        "at frame 4 memory warning\n"
                                        "at frame 4 open url nuvra://a\n"
                                        "at frame 5 terminate\n"
                                        "at frame 9 quit\n";
    // "-engine-flag" has a single dash and is no platform option, so it has to come back through
    // RemainingArguments.
    int status = ApplicationMainTests::Run({"--headless", "--clock", "virtual", "--home", dir / "home", "--bundle", dir.path(), "--input",
                                            dir / "input.txt", "-engine-flag"});
    EXPECT_EQ(status, 0);
    // The touch ends at 100,50 because an end without a place uses the last one. Frame 3 is still
    // drawn after "background", since the headless run keeps its frames going. Termination at
    // frame 5 comes before that frame is drawn, so there is no "frame 5" and the quit at frame 9
    // is never reached.
    EXPECT_EQ(ApplicationMainTests::Journal(),
              (std::vector<std::string>{"launch 0", "active", "began 1 160,240", "frame 1", "moved 1 100,50", "ended 1 100,50", "frame 2",
                                        "resign", "background", "frame 3", "foreground", "active", "memory", "url nuvra://a", "frame 4",
                                        "terminate"}));
    EXPECT_EQ(plat::RemainingArguments(), (std::vector<std::string>{"-engine-flag"}));
    EXPECT_EQ(plat::Sandbox::shared().homeDirectory(), dir / "home");
    // The test makes no home folder itself, so the folder and its Documents come from the run.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "home/Documents"));
    EXPECT_EQ(plat::Bundle::mainBundle().bundlePath(), dir.path());
}

// Covers the option spelling with "=", the frame limit, and a script given on the command line.
// The key and the rotation leave no line in the journal. Neither does the end of the run: the
// limit stops it without a "terminate" call to the delegate.
TEST(ApplicationMain, FrameLimitEndsTheRunAndCaptureWritesEachPresentedFrame)
{
    PlatformTestSupport::TempFolder dir;
    int status = ApplicationMainTests::Run({"--headless", "--clock=virtual", "--frames", "3", "--capture", dir / "shots", "--home",
                                            dir / "home", "--bundle", dir.path(), "--input-text", "at frame 2 key 27; at frame 2 rotate 3"});
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ApplicationMainTests::Journal(), (std::vector<std::string>{"launch 0", "active", "frame 1", "frame 2", "frame 3"}));
    // Capture numbers its files from 1 with six digits, in step with the display link's frame
    // count.
    for (int n = 1; n <= 3; ++n)
    {
        plat::FrameImage image;
        char name[32];
        std::snprintf(name, sizeof name, "shots/frame-%06d.png", n);
        // An assertion that stops the test, because the checks below read the image's pixels.
        ASSERT_TRUE(plat::ReadPng(dir / name, image)) << name;
        EXPECT_EQ(image.width, 80); // 320x480 points at a content scale of 0.25
        EXPECT_EQ(image.height, 120);
        EXPECT_EQ(image.rgba[0], n) << name; // the red channel carries the frame number
        // Green was cleared to 0.5, which is 127.5 of 255 and is stored as 128.
        EXPECT_EQ(image.rgba[1], 128);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "shots/frame-000004.png"));
}

// A bad command line, a bad script and a missing script or bundle all end with status 2, unlike a
// launch that fails, which gives 1.
TEST(ApplicationMain, BadOptionsAndBadTimelinesFailBeforeLaunch)
{
    PlatformTestSupport::TempFolder dir;
    // Has to be in place before the first run, as the messages are looked up only after all five
    // runs.
    PlatformTestSupport::LogCapture log;
    EXPECT_EQ(ApplicationMainTests::Run({"--frames", "many"}), 2);
    EXPECT_EQ(ApplicationMainTests::Run({"--headless", "--window"}), 2);
    EXPECT_EQ(ApplicationMainTests::Run({"--headless", "--home", dir / "h", "--input-text", "at frame 1 jump"}), 2);
    EXPECT_EQ(ApplicationMainTests::Run({"--headless", "--home", dir / "h", "--input", dir / "absent.txt"}), 2);
    EXPECT_EQ(ApplicationMainTests::Run({"--headless", "--home", dir / "h", "--bundle", dir / "absent"}), 2);
    EXPECT_TRUE(ApplicationMainTests::Journal().empty());
    EXPECT_TRUE(log.contains("--frames needs a count"));
    // A script from the command line is named after its option, and its statements are numbered
    // from 1 like the lines of a file.
    EXPECT_TRUE(log.contains("--input-text:1: unknown command"));
}

// Calls the parser alone, with no run behind it: first a command line that uses both
// "--name=value" and "--name value", then rows that must be refused.
TEST(PlatformOptions, ParsesValuesInBothFormsAndKeepsTheRest)
{
    const char* argv[] = {"player", "--bundle=/b", "--home", "/h", "--window", "--frames=0", "-x", "--capture", "/c", "--input", "/i", "--clock", "real"};
    plat::PlatformOptions o;
    std::string error;
    // The count is 13 with the program name included; it has to follow any change to the array
    // above.
    ASSERT_TRUE(plat::ParsePlatformOptions(13, argv, o, error)) << error;
    EXPECT_EQ(o.bundle, "/b");
    EXPECT_EQ(o.home, "/h");
    EXPECT_EQ(o.mode, plat::PlatformOptions::Mode::Windowed);
    // Zero is a valid frame count for the parser, while -1 in the table below is refused.
    EXPECT_EQ(o.frames, 0);
    EXPECT_EQ(o.capture, "/c");
    EXPECT_EQ(o.inputFile, "/i");
    EXPECT_EQ(o.clock, plat::PlatformOptions::ClockKind::Real);
    // Only the unknown word with one dash is kept for the engine. An unknown word with two dashes
    // is an error, as the last two rows below show, so a mistyped platform option is not passed
    // over.
    EXPECT_EQ(o.remaining, (std::vector<std::string>{"-x"}));

    struct Bad
    {
        std::vector<const char*> args;
        const char* message;
    };
    // An empty value after "=" counts as no value. A count must be digits to its end, so "3x"
    // fails, and 100000001 fails for its size.
    for (const Bad& bad : {Bad{{"p", "--home"}, "--home needs a value"}, Bad{{"p", "--home="}, "--home needs a value"},
                           Bad{{"p", "--frames", "-1"}, "--frames needs a count"}, Bad{{"p", "--frames", "100000001"}, "--frames needs a count"},
                           Bad{{"p", "--frames", "3x"}, "--frames needs a count"}, Bad{{"p", "--clock", "fast"}, "--clock needs"},
                           Bad{{"p", "--headless=1"}, "takes no value"}, Bad{{"p", "--frame", "5"}, "unknown option \"--frame\""},
                           Bad{{"p", "--bundle=/b", "--engine-flag=1"}, "unknown option \"--engine-flag\""}})
    {
        EXPECT_FALSE(plat::ParsePlatformOptions(static_cast<int>(bad.args.size()), bad.args.data(), o, error)) << bad.message;
        // Looks for a part of the message only, so wording around it may change. The same error
        // string is used for every row.
        EXPECT_NE(error.find(bad.message), std::string::npos) << error;
    }
}

// Gives no clock option, so this also shows that the real clock is the default.
TEST(ApplicationMain, RealClockRunsFramesInRealTime)
{
    PlatformTestSupport::TempFolder dir;
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ApplicationMainTests::Run({"--headless", "--frames", "6", "--home", dir / "home", "--bundle", dir.path()}), 0);
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Six frames at 60 a second take 0.1 s; with 5 ms of slack the run must last at least 0.095 s.
    // There is no upper bound, because a busy machine may take longer.
    EXPECT_GE(elapsed, 6.0 / 60 - 0.005);
    EXPECT_EQ(ApplicationMainTests::Journal().back(), "frame 6");
}

// Two ways to status 1: a delegate that refuses the launch, and a window asked for where none can
// open.
TEST(ApplicationMain, FailedLaunchAndMissingWindowEndWithStatusOne)
{
    PlatformTestSupport::TempFolder dir;
    PlatformTestSupport::LogCapture log;
    // A local delegate that turns the launch down and otherwise keeps the base class's behaviour.
    struct Refuses : plat::ApplicationDelegate
    {
        bool didFinishLaunching(plat::Application&, const plat::Value&) override { return false; }
    };
    const char* args[] = {"player", "--headless", "--home", nullptr, "--bundle", nullptr};
    // Keeps the path in a named string, because the array holds only a pointer to its characters.
    std::string home = dir / "home";
    args[3] = home.c_str();
    args[5] = dir.path().c_str();
    EXPECT_EQ(plat::ApplicationMain(6, args, [] { return std::make_unique<Refuses>(); }), 1);

    // Without a display a window cannot open; without --window the run falls
    // back to headless.
    unsetenv("DISPLAY");
    // Both variables are cleared, since either could lead to a display. They are not set again
    // here, so tests that run later in this process do not see them either.
    unsetenv("WAYLAND_DISPLAY");
    EXPECT_EQ(ApplicationMainTests::Run({"--window", "--frames", "1", "--home", home, "--bundle", dir.path()}), 1);
    EXPECT_TRUE(log.contains("window: cannot"));
    EXPECT_EQ(ApplicationMainTests::Run({"--frames", "1", "--clock", "virtual", "--home", home, "--bundle", dir.path()}), 0);
    EXPECT_EQ(ApplicationMainTests::Journal().back(), "frame 1");
}
