// A script's full-screen movie through the player's process entry over the
// real engine and the shell tests' bundle, headless on the virtual clock:
// the script's call pauses the game, the clip the test writes is presented
// over a yellow background, a touch on the timeline cancels it and the game
// runs and presents again; and a run ending while the movie plays stops it
// first. The engine starts once per process: the test runner runs each test
// in a process of its own.
#include "Classes/Video/FullScreenMovie.h"
#include "PlatformKit/GL/PngFile.h"
#include "Tests/Classes/Support/ForwardingEngine.h"
#include "Tests/Classes/Support/RunShellMain.h"
#include "Tests/Classes/Support/TestClip.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace MovieProcessTestsDetail
{
class CountingEngine : public ShellTestSupport::ForwardingEngine
{
public:
    int loops = 0;
    std::vector<int> pauses;

    void PlayerLoop() override
    {
        ForwardingEngine::PlayerLoop();
        ++loops;
    }
    void SetPause(int state) override
    {
        pauses.push_back(state);
        ForwardingEngine::SetPause(state);
    }
};

uint32_t PixelAt(const plat::FrameImage& image, int x, int y)
{
    const uint8_t* p = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
} // namespace MovieProcessTestsDetail

TEST(MovieProcess, AScriptsMovieIsShownOverThePausedGameUntilATouchCancelsIt)
{
    using namespace MovieProcessTestsDetail;
    const char* buildDir = std::getenv("NUVRA_BUILD_DIR");
    ASSERT_NE(buildDir, nullptr) << "NUVRA_BUILD_DIR is not set";
    const std::string bundle = std::string(buildDir) + "/test-bundles/shell";
    const std::filesystem::path scratch = std::filesystem::path(testing::TempDir()) / ("movie-process-" + std::to_string(getpid()));
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch / "frames");
    // Red for two seconds, then green: the touch comes while red is shown
    // (the display link ticks 30 times a second).
    const std::string clip = (scratch / "clip.avi").string();
    ASSERT_TRUE(ShellTestSupport::WriteTestClip(clip, {0xFF0000FFu, 0xFF0000FFu, 0x00FF00FFu}, 16, 1));
    setenv("NUVRA_TEST_MOVIE", clip.c_str(), 1);

    CountingEngine engine;
    SetPlayerEngine(&engine);
    const int status = ShellTestSupport::RunShellMain({"player", "--headless", "--clock", "virtual", "--frames", "60",
        "--home", (scratch / "home").string(), "--bundle", bundle, "--capture", (scratch / "frames").string(),
        "--input-text", "at frame 30 begin touch 1 at 100,100; at frame 31 end touch 1"});
    SetPlayerEngine(nullptr);
    unsetenv("NUVRA_TEST_MOVIE");
    ASSERT_EQ(status, 0);

    std::vector<plat::FrameImage> frames;
    for (int n = 1;; ++n)
    {
        char name[32];
        std::snprintf(name, sizeof name, "frame-%06d.png", n);
        plat::FrameImage frame;
        if (!plat::ReadPng((scratch / "frames" / name).string(), frame))
            break;
        frames.push_back(std::move(frame));
    }
    std::filesystem::remove_all(scratch);
    ASSERT_FALSE(frames.empty());

    // The movie's frames: yellow beside the fitted picture, red in it; the
    // game's frames before and after.
    const int w = frames[0].width, h = frames[0].height;
    int movieFrames = 0, gameFramesAfter = 0;
    bool movieSeen = false;
    for (const plat::FrameImage& frame : frames)
    {
        const bool movie = PixelAt(frame, w / 2, 2) == 0xFFFF00FFu;
        if (movie)
        {
            ++movieFrames;
            const uint32_t centre = PixelAt(frame, w / 2, h / 2);
            EXPECT_GT(centre >> 24, 200u) << "red in the middle";
            EXPECT_LT((centre >> 16) & 255, 40u);
        }
        movieSeen = movieSeen || movie;
        if (movieSeen && !movie)
            ++gameFramesAfter;
    }
    EXPECT_GT(movieFrames, 20) << "the movie shows from the script's call until the touch";
    EXPECT_GT(gameFramesAfter, 20) << "the game presents again after the touch";
    // Every tick draws the movie or runs the game, which also ran its two
    // start-up frames.
    EXPECT_LE(engine.loops, 60 + 2 - movieFrames) << "the game does not run under the movie";
    ASSERT_GE(engine.pauses.size(), 2u);
    EXPECT_EQ(engine.pauses[0], 2);
    EXPECT_EQ(engine.pauses[1], 0);
}

TEST(MovieProcess, ARunThatEndsWhileAMoviePlaysStopsItBeforeTheEngineGoes)
{
    const char* buildDir = std::getenv("NUVRA_BUILD_DIR");
    ASSERT_NE(buildDir, nullptr) << "NUVRA_BUILD_DIR is not set";
    const std::filesystem::path scratch = std::filesystem::path(testing::TempDir()) / ("movie-end-" + std::to_string(getpid()));
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    const std::string clip = (scratch / "clip.avi").string();
    ASSERT_TRUE(ShellTestSupport::WriteTestClip(clip, {0xFF0000FFu, 0xFF0000FFu}, 16, 1));
    setenv("NUVRA_TEST_MOVIE", clip.c_str(), 1);
    const int status = ShellTestSupport::RunShellMain({"player", "--headless", "--clock", "virtual", "--frames", "10",
        "--home", (scratch / "home").string(), "--bundle", std::string(buildDir) + "/test-bundles/shell"});
    unsetenv("NUVRA_TEST_MOVIE");
    std::filesystem::remove_all(scratch);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(MoviePlayerContext::currentPlayingContext(), nullptr);
}
