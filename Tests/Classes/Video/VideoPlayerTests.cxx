// The video player over a clip each test writes itself: four 16x16 frames of
// solid colours, one a second, encoded as motion JPEG in AVI. Frames are
// uploaded through the graphics device of either level on a headless context
// and read back from GL.
#include "Classes/Video/VideoPlayer.h"
#include "Runtime/Graphics/Device/GLES20/TextureIdMapGLES.h"
#include "Tests/Classes/Support/TestClip.h"
#include "Tests/Runtime/Graphics/Device/Textures/TextureTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace
{
constexpr int kSide = 16;
const uint32_t kColours[4] = {0xFF0000FFu, 0x00FF00FFu, 0x0000FFFFu, 0xFFFFFFFFu};

struct Events : VideoPlayerDelegate
{
    void onPlayerReady() override { ++ready; }
    void onPlayerDidFinishPlayingVideo() override { ++finished; }
    int ready = 0;
    int finished = 0;
};

class VideoPlayerTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Setup.ok());
        m_Dir = std::filesystem::temp_directory_path() / ("nuvra-video-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_Dir);
        // A name with pipeline syntax in it: the path is never parsed.
        m_Clip = (m_Dir / "clip ! fakesink.avi").string();
        ASSERT_TRUE(ShellTestSupport::WriteTestClip(m_Clip, std::vector<uint32_t>(kColours, kColours + 4), kSide, 1));
        m_Player.setDelegate(&m_Events);
    }
    void TearDown() override
    {
        m_Player.unloadPlayer();
        std::filesystem::remove_all(m_Dir);
    }

    // The colour of the frame in the device texture `id` (every texel alike
    // within the codec's rounding), 0 when they differ.
    uint32_t ColourOf(int id)
    {
        auto texels = TextureTest::FetchTexels(LookupGLTexture(id), 0, kSide, kSide);
        m_Setup.device().InvalidateState();
        std::vector<uint32_t> uniform(texels.size());
        for (uint32_t colour : kColours)
        {
            std::fill(uniform.begin(), uniform.end(), colour);
            if (TextureTest::MaxDifference(texels, uniform) <= 12)
                return colour;
        }
        return 0;
    }

    TextureTest::DeviceOnContext m_Setup{GetParam()};
    double m_Now = 100.0;
    VideoPlayer m_Player{m_Setup.device(), [this] { return m_Now; }};
    Events m_Events;
    std::filesystem::path m_Dir;
    std::string m_Clip;
};

TEST_P(VideoPlayerTest, PlaysEachFrameAtItsTimeThenTellsTheEndOnce)
{
    ASSERT_TRUE(m_Player.loadVideo(m_Clip));
    ASSERT_TRUE(m_Player.readyToPlay());
    EXPECT_EQ(m_Events.ready, 1);
    EXPECT_EQ(m_Player.videoWidth(), kSide);
    EXPECT_EQ(m_Player.videoHeight(), kSide);
    EXPECT_NEAR(m_Player.durationSeconds(), 4.0, 0.01);
    EXPECT_EQ(m_Player.curFrameTexture(), 0) << "nothing plays to a texture yet";
    ASSERT_TRUE(m_Player.playToTexture());

    const int first = m_Player.curFrameTexture();
    ASSERT_NE(first, 0);
    EXPECT_EQ(ColourOf(first), kColours[0]);
    EXPECT_EQ(m_Player.curFrameTexture(), first) << "the same time uploads no new frame";

    const struct { double at; uint32_t colour; } steps[] = {{0.9, kColours[0]}, {1.5, kColours[1]}, {2.2, kColours[2]},
        {3.0, kColours[3]}, {3.9, kColours[3]}};
    int last = first;
    for (const auto& step : steps)
    {
        m_Now = 100.0 + step.at;
        const int texture = m_Player.curFrameTexture();
        ASSERT_NE(texture, 0) << step.at;
        EXPECT_EQ(ColourOf(texture), step.colour) << step.at;
        if (step.colour != ColourOf(last))
        {
            EXPECT_NE(texture, last) << "a new frame goes into the other texture";
        }
        last = texture;
    }
    EXPECT_EQ(m_Events.finished, 0);
    m_Now = 104.0;
    EXPECT_EQ(m_Player.curFrameTexture(), 0);
    m_Now = 105.0;
    EXPECT_EQ(m_Player.curFrameTexture(), 0);
    EXPECT_EQ(m_Events.finished, 1);

    // Rewinding after the end plays from the first frame again.
    m_Player.rewind();
    const int again = m_Player.curFrameTexture();
    ASSERT_NE(again, 0);
    EXPECT_EQ(ColourOf(again), kColours[0]);
}

TEST_P(VideoPlayerTest, SeeksToWholeSecondsAndHoldsTimeWhilePaused)
{
    ASSERT_TRUE(m_Player.loadVideo("file://" + m_Clip));
    ASSERT_TRUE(m_Player.playToTexture());
    m_Player.seekTo(2.7f);
    EXPECT_DOUBLE_EQ(m_Player.currentTime(), 3.0);
    EXPECT_EQ(ColourOf(m_Player.curFrameTexture()), kColours[3]);
    m_Player.seekTo(1.2f);
    EXPECT_EQ(ColourOf(m_Player.curFrameTexture()), kColours[1]);

    m_Player.pause();
    EXPECT_FALSE(m_Player.isPlaying());
    m_Now += 5.0;
    EXPECT_DOUBLE_EQ(m_Player.currentTime(), 1.0);
    EXPECT_EQ(ColourOf(m_Player.curFrameTexture()), kColours[1]);

    // An audio-route change starts a stopped player again, once.
    m_Player.audioRouteChanged();
    m_Player.curFrameTexture();
    EXPECT_TRUE(m_Player.isPlaying());
    m_Player.pause();
    m_Player.curFrameTexture();
    EXPECT_FALSE(m_Player.isPlaying());
    EXPECT_EQ(m_Events.finished, 0);
}

TEST_P(VideoPlayerTest, BrokenOrMissingFilesAreReportedAndNeverPlay)
{
    const std::string garbage = (m_Dir / "garbage.avi").string();
    std::ofstream(garbage) << std::string(4096, 'x');
    const std::string truncated = (m_Dir / "truncated.avi").string();
    {
        std::ifstream in(m_Clip, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() / 3);
    }
    for (const std::string& url : {garbage, (m_Dir / "missing.avi").string(), std::string("http://127.0.0.1:1/clip.avi")})
    {
        testing::internal::CaptureStdout();
        m_Player.loadVideo(url);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("[prepareAsset]Error: "), std::string::npos) << url << ": " << out;
        EXPECT_FALSE(m_Player.readyToPlay()) << url;
        EXPECT_FALSE(m_Player.playToTexture()) << url;
        EXPECT_EQ(m_Player.curFrameTexture(), 0) << url;
    }
    EXPECT_EQ(m_Events.ready, 0);

    // A file cut short is refused or plays what it has, then ends; it never hangs.
    testing::internal::CaptureStdout();
    m_Player.loadVideo(truncated);
    const std::string out = testing::internal::GetCapturedStdout();
    if (!m_Player.readyToPlay())
        EXPECT_NE(out.find("[prepareAsset]Error: "), std::string::npos) << out;
    else if (m_Player.playToTexture())
    {
        for (int second = 0; second <= 5; ++second)
        {
            m_Now = 100.0 + second;
            m_Player.curFrameTexture();
        }
        EXPECT_EQ(m_Events.finished, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(BothLevels, VideoPlayerTest, ::testing::Values(2, 3),
    [](const ::testing::TestParamInfo<int>& info) { return "ES" + std::to_string(info.param); });

TEST(VideoPlayer, OnlyFileUrlsPlayToTextures)
{
    EXPECT_TRUE(VideoPlayer::CanPlayToTexture("file:///tmp/a.avi"));
    EXPECT_TRUE(VideoPlayer::CanPlayToTexture("/tmp/a.avi"));
    EXPECT_FALSE(VideoPlayer::CanPlayToTexture("http://host/a.avi"));
    EXPECT_FALSE(VideoPlayer::CanPlayToTexture("https://host/a.avi"));
}

TEST(VideoPlayer, AMadePlayerStartsNoDecoder)
{
    // Each test runs in its own process: nothing else started GStreamer here.
    TextureTest::DeviceOnContext setup(2);
    ASSERT_TRUE(setup.ok());
    VideoPlayer player(setup.device(), [] { return 0.0; });
    EXPECT_EQ(player.curFrameTexture(), 0);
    EXPECT_FALSE(gst_is_initialized());
}
}
