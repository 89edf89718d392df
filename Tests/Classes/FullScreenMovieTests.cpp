// Full-screen movies through the running shell on the virtual clock: a clip
// the test writes into the bundle's Data/Raw is played over the paused game
// by the engine's real graphics device and read back from the presented
// frames; touches, the controls, the end, a resign and bad paths finish it
// and the engine resumes.
#include "Classes/UI/WebViewController.h"
#include "Classes/Video/FullScreenMovie.h"
#include "Classes/Video/MoviePlayerController.h"
#include "Platform/iOS/ScreenManagerIPhone.h"
#include "PlatformKit/Bundle/Bundle.h"
#include "PlatformKit/Bundle/PropertyList.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/Views/GestureRecognizer.h"
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Tests/Classes/Support/ShellHarness.h"
#include "Tests/Classes/Support/TestClip.h"
#include "Tests/PlatformKit/Support/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <typeinfo>

using ShellTestSupport::ShellHarness;

namespace
{
constexpr uint32_t kRed = 0xFF0000FFu, kGreen = 0x00FF00FFu, kBlue = 0x0000FFFFu;
constexpr uint32_t kYellow = 0xFFFF00FFu;
const unsigned char kYellowBytes[4] = {255, 255, 0, 255};

uint32_t PixelAt(const plat::FrameImage& image, int x, int y)
{
    const uint8_t* p = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

bool Near(uint32_t a, uint32_t b)
{
    for (int shift = 8; shift < 32; shift += 8)
        if (std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)) > 12)
            return false;
    return true;
}

class FullScreenMovie : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(bundle / "Data/Raw");
        ASSERT_TRUE(plat::WritePropertyListFile(bundle / "Info.plist",
                                                plat::Value(plat::Value::Dictionary{{"UIStatusBarHidden", plat::Value(true)}})));
        // Three frames at four a second: the movie lasts 0.75 s.
        ASSERT_TRUE(ShellTestSupport::WriteTestClip(bundle / "Data/Raw/clip.avi", {kRed, kGreen, kBlue}, 16, 4));
        ASSERT_TRUE(plat::Bundle::mainBundle().open(bundle.path()));
        shell.engine.realDevice = true;
        ASSERT_TRUE(shell.start());
        shell.app().setStatusBarHidden(false);
    }
    void TearDown() override
    {
        StopCurrentMovie();
        plat::GLContext::setCurrent(shell.mainSurface().context.get());
        CleanupGfxDevice();
        plat::Bundle::mainBundle().open(bundle.path() + "/none");
    }

    // Starts a movie and lets the run loop bring it up.
    MoviePlayerContext* play(const std::string& path, int controlMode, int scalingMode = 1)
    {
        StartFullScreenMovie(path, kYellowBytes, controlMode, scalingMode);
        MoviePlayerContext* context = MoviePlayerContext::currentPlayingContext();
        shell.loop().runPending();
        return context;
    }
    void tap(plat::Point p)
    {
        const int touch = ++m_Touch;
        shell.touches().begin(touch, p).end(touch);
        shell.tick(2);
    }
    plat::ViewController* root() { return shell.controller().rootViewController(); }

    PlatformTestSupport::TempFolder bundle;
    ShellHarness shell;
    int m_Touch = 0;
};

TEST_F(FullScreenMovie, PlaysOverThePausedGameThenResumesItAtTheEnd)
{
    ShowKeyboard(0, false, false, false, false, "typed", "");
    ASSERT_TRUE(IsKeyboardActive());
    const int loopsBefore = shell.engine.loops;
    shell.frames.clear();
    EXPECT_TRUE(StartFullScreenMovie("clip.avi", kYellowBytes, 3, 1));
    EXPECT_FALSE(IsKeyboardActive()) << "the movie hides the keyboard";
    MoviePlayerContext* context = MoviePlayerContext::currentPlayingContext();
    ASSERT_NE(context, nullptr);
    EXPECT_TRUE(MoviePlayerContext::isPlaying());
    EXPECT_EQ(shell.engine.pause, 2);
    EXPECT_EQ(root()->presentedViewController(), nullptr) << "the movie comes up one run-loop turn later";
    StartFullScreenMovie("other.avi", kYellowBytes, 0, 1);
    EXPECT_EQ(MoviePlayerContext::currentPlayingContext(), context) << "a second start is ignored";

    shell.loop().runPending();
    ASSERT_NE(dynamic_cast<NuvraVideoViewController*>(root()->presentedViewController()), nullptr);
    EXPECT_EQ(context->moviePlayer()->contentURL(), "file://" + bundle.path() + "/Data/Raw/clip.avi");
    tap({80, 40}); // no controls and no cancel in mode 3
    EXPECT_TRUE(MoviePlayerContext::isPlaying());
    size_t movieFrames = 0;
    int loopsWhilePlaying = 0;
    ASSERT_TRUE(shell.tickUntil([&] {
        if (!MoviePlayerContext::isPlaying())
            return true;
        movieFrames = shell.frames.size();
        loopsWhilePlaying = shell.engine.loops;
        return false;
    }));

    // Every frame while it played was the movie's: the clip's colours in
    // order, fitted into the middle, the background colour beside them.
    std::vector<uint32_t> colours;
    ASSERT_GT(movieFrames, 0u);
    for (size_t i = 0; i < movieFrames; ++i)
    {
        const plat::FrameImage& frame = shell.frames[i];
        ASSERT_EQ(frame.width, 160);
        EXPECT_EQ(PixelAt(frame, 5, 60), kYellow);
        const uint32_t centre = PixelAt(frame, 80, 60);
        for (uint32_t colour : {kRed, kGreen, kBlue})
            if (Near(centre, colour) && (colours.empty() || colours.back() != colour))
                colours.push_back(colour);
    }
    EXPECT_EQ(colours, (std::vector<uint32_t>{kRed, kGreen, kBlue}));
    EXPECT_EQ(loopsWhilePlaying, loopsBefore) << "the game does not run under the movie";

    EXPECT_EQ(shell.engine.pause, 0);
    EXPECT_EQ(root()->presentedViewController(), nullptr);
    EXPECT_EQ(MoviePlayerContext::currentPlayingContext(), nullptr);
    EXPECT_TRUE(shell.app().statusBarHidden()) << "the information property list's status bar again";
    shell.tick(2);
    EXPECT_GT(shell.engine.loops, loopsBefore);
}

TEST_F(FullScreenMovie, ControlModesGiveTheirControlsAndTouchCancelOnlyInModeTwo)
{
    struct Case
    {
        int mode;
        bool done, playPause, touchCancels;
    };
    for (const Case& c : {Case{0, true, true, false}, Case{1, false, true, false}, Case{2, false, false, true},
             Case{3, false, false, false}})
    {
        SCOPED_TRACE(c.mode);
        MoviePlayerContext* context = play("clip.avi", c.mode);
        ASSERT_NE(context, nullptr);
        MoviePlayerController* player = context->moviePlayer();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->doneButton() != nullptr, c.done);
        EXPECT_EQ(player->playPauseButton() != nullptr, c.playPause);
        EXPECT_EQ(context->auxView() != nullptr, c.touchCancels);
        shell.tick(1);
        // Two fingers down and the first one up: a cancelling movie ends,
        // the others go on (for them it was no tap).
        shell.touches().begin(21, {80, 40}).begin(22, {40, 40}).end(21);
        shell.tick(2);
        EXPECT_EQ(MoviePlayerContext::isPlaying(), !c.touchCancels);
        shell.touches().end(22);
        shell.tick(1);
        if (c.playPause)
        {
            // Two fingers were no tap; a tap hides the controls, another
            // shows them again.
            EXPECT_FALSE(player->controlsHidden());
            tap({80, 40});
            EXPECT_TRUE(player->controlsHidden());
            tap({80, 40});
            EXPECT_FALSE(player->controlsHidden());
            tap({80, 100}); // play/pause
            EXPECT_FALSE(player->isPlaying());
            // A change of the audio outputs starts a paused movie again.
            plat::NotificationCenter::defaultCenter().post(kAudioSessionRouteChangeNotification);
            EXPECT_TRUE(player->isPlaying());
        }
        if (c.done)
        {
            tap({20, 10});
            EXPECT_FALSE(MoviePlayerContext::isPlaying()) << "Done leaves the movie";
        }
        StopCurrentMovie();
        shell.tick(1);
        EXPECT_EQ(shell.engine.pause, 0);
        EXPECT_EQ(root()->presentedViewController(), nullptr);
        for (const auto& view : shell.controller().window()->subviews())
            EXPECT_EQ(dynamic_cast<CancelMovieView*>(view.get()), nullptr);
    }
}

TEST_F(FullScreenMovie, APinchCannotZoomTheMovieWhileTapsStillWork)
{
    NuvraVideoViewController::Initialize();
    const auto pinchOut = [&] {
        shell.touches().beginBatch();
        shell.touches().begin(11, {60, 40}).begin(12, {100, 40}).send();
        shell.touches().move(11, {40, 40}).move(12, {120, 40}).send();
        shell.touches().end(11).end(12).send();
        shell.tick(1);
    };
    // A plain movie controller zooms on a pinch...
    auto plain = std::make_shared<MoviePlayerViewController>("file:///nonexistent.avi");
    root()->presentViewController(plain);
    pinchOut();
    EXPECT_EQ(plain->moviePlayer()->scalingMode(), kMovieScalingModeAspectFill);
    root()->dismissViewController();
    plain.reset();

    // ...the shell's does not, and keeps its other gestures.
    MoviePlayerContext* context = play("clip.avi", 0, kMovieScalingModeAspectFit);
    pinchOut();
    EXPECT_EQ(context->moviePlayer()->scalingMode(), kMovieScalingModeAspectFit);
    for (const auto& recognizer : context->moviePlayer()->view()->gestureRecognizers())
        EXPECT_EQ(recognizer->enabled(), typeid(*recognizer) != typeid(plat::PinchGestureRecognizer));
    tap({80, 40});
    EXPECT_TRUE(context->moviePlayer()->controlsHidden());
    EXPECT_EQ(context->movieController()->supportedInterfaceOrientations(), DefaultSupportedInterfaceOrientations());
}

TEST_F(FullScreenMovie, PathsResigningAndTerminating)
{
    EXPECT_EQ(MovieURLFromPath("Data/Raw/a.avi", false), "file://" + bundle.path() + "/Data/Raw/a.avi");
    EXPECT_EQ(MovieURLFromPath("/tmp/a.avi", false), "file:///tmp/a.avi");
    EXPECT_EQ(MovieURLFromPath("http://host/a.avi", true), "http://host/a.avi");

    // An empty path does nothing, not even pause the game.
    EXPECT_TRUE(StartFullScreenMovie("", kYellowBytes, 0, 1));
    EXPECT_FALSE(MoviePlayerContext::isPlaying());
    EXPECT_EQ(shell.engine.pause, 0);

    // An absolute path plays that file.
    const std::string absolute = bundle / "clip.avi";
    ASSERT_TRUE(ShellTestSupport::WriteTestClip(absolute, {kGreen}, 16, 4));
    MoviePlayerContext* context = play(absolute, 3);
    EXPECT_EQ(context->moviePlayer()->contentURL(), "file://" + absolute);
    shell.frames.clear();
    shell.tick(2);
    ASSERT_FALSE(shell.frames.empty());
    EXPECT_TRUE(Near(PixelAt(shell.frames.back(), 80, 60), kGreen));

    // Resigning stops it; the game stays paused until the application is
    // active again.
    shell.resign();
    EXPECT_FALSE(MoviePlayerContext::isPlaying());
    EXPECT_EQ(root()->presentedViewController(), nullptr);
    EXPECT_EQ(shell.engine.pause, 2);
    shell.activate();
    EXPECT_EQ(shell.engine.pause, 0);

    // Stopped before it came up: nothing comes up and the game goes on.
    StartFullScreenMovie("clip.avi", kYellowBytes, 0, 1);
    StopCurrentMovie();
    shell.loop().runPending();
    EXPECT_EQ(root()->presentedViewController(), nullptr);
    EXPECT_EQ(shell.engine.pause, 0);

    // Termination stops a playing movie before the engine is taken down.
    play("clip.avi", 3);
    ASSERT_TRUE(MoviePlayerContext::isPlaying());
    shell.terminate();
    EXPECT_FALSE(MoviePlayerContext::isPlaying());
}

TEST_F(FullScreenMovie, UnplayableMoviesEndAndTheGameGoesOn)
{
    MoviePlayerContext* context = nullptr;
    // A URL is taken as given; one that is not a file cannot be played:
    // the error is reported, the movie ends and the game goes on.
    for (const char* bad : {"http://127.0.0.1:9/a.avi", "missing.avi"})
    {
        SCOPED_TRACE(bad);
        testing::internal::CaptureStdout();
        context = play(bad, 0);
        ASSERT_NE(context, nullptr);
        shell.tick(2);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("Error"), std::string::npos) << out;
        EXPECT_FALSE(MoviePlayerContext::isPlaying());
        EXPECT_EQ(shell.engine.pause, 0);
    }
}
} // namespace
