// The camera kit over declared synthetic cameras: names made unique, the
// preset and frame-rate choices, and frames from GStreamer's test source
// arriving on the capture's own thread, flipped and clipped to the buffer.
#include "PlatformKit/Camera/CameraCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using namespace plat::camera;

namespace
{
struct DeclaredCameras
{
    explicit DeclaredCameras(const char* declared) { setenv("NUVRA_SYNTHETIC_CAMERAS", declared, 1); }
    ~DeclaredCameras() { unsetenv("NUVRA_SYNTHETIC_CAMERAS"); }
};

bool ThreadNamed(const std::string& name)
{
    DIR* tasks = opendir("/proc/self/task");
    if (tasks == nullptr)
        return false;
    bool found = false;
    while (dirent* entry = readdir(tasks))
    {
        std::string comm;
        std::ifstream(std::string("/proc/self/task/") + entry->d_name + "/comm") >> comm;
        found = found || comm == name;
    }
    closedir(tasks);
    return found;
}

// Waits for a frame; the capture's frame size once one came, else 0. Only
// a camera that stopped sending reaches the limit.
bool WaitForFrame(Capture& capture)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!capture.hasNewFrame() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return capture.hasNewFrame();
}
}

TEST(CameraKit, EqualNamesTakeAccumulatingNumbers)
{
    DeclaredCameras declared("Back|0;Back|0;Back|1;Front|1");
    const std::vector<CameraInfo> cameras = ListCameras();
    ASSERT_EQ(cameras.size(), 4u);
    EXPECT_EQ(cameras[0].name, "Back");
    EXPECT_EQ(cameras[1].name, "Back 1");
    EXPECT_EQ(cameras[2].name, "Back 1 2");
    EXPECT_EQ(cameras[3].name, "Front");
    EXPECT_FALSE(cameras[1].frontFacing);
    EXPECT_TRUE(cameras[2].frontFacing);
}

TEST(CameraKit, PresetNearestTheWidthThatTheCameraAccepts)
{
    CameraInfo all;
    struct Row
    {
        int width, preset;
    } rows[] = {{600, 2}, {0, 0}, {1000, 3}, {1600, 3}, {5000, 4}};
    for (const Row& row : rows)
        EXPECT_EQ(ChoosePreset(all, row.width), row.preset) << row.width;
    // A refused preset is skipped for the next closest accepted one.
    CameraInfo noHd;
    noHd.presets = {0, 1, 2, 4};
    EXPECT_EQ(ChoosePreset(noHd, 1000), 2);
    CameraInfo lowOnly;
    lowOnly.presets = {0};
    EXPECT_EQ(ChoosePreset(lowOnly, 1920), 0);
    EXPECT_EQ(GetPreset(2).width, 640);
    EXPECT_EQ(GetPreset(2).height, 480);
}

TEST(CameraKit, FrameRateRangeNearestTheRequest)
{
    EXPECT_EQ(ChooseRateRange({{2, 30}, {2, 60}}, 30), 0);
    EXPECT_EQ(ChooseRateRange({{2, 30}, {2, 60}}, 50), 1);
    // Rate 0 takes the range with the lowest minimum.
    EXPECT_EQ(ChooseRateRange({{5, 30}, {2, 60}}, 0), 1);
    EXPECT_EQ(ChooseRateRange({}, 30), -1);
}

TEST(CameraKit, SyntheticFramesArriveOnTheCaptureThreadClippedToTheBuffer)
{
    DeclaredCameras declared("Test|0|0|30-30");
    const std::vector<CameraInfo> cameras = ListCameras();
    ASSERT_EQ(cameras.size(), 1u);
    Capture capture;
    ASSERT_TRUE(capture.open(cameras[0], 100, 30));
    EXPECT_EQ(capture.presetIndex(), 0);
    ASSERT_TRUE(capture.start());
    ASSERT_TRUE(WaitForFrame(capture));
    EXPECT_EQ(capture.frameWidth(), 192);
    EXPECT_EQ(capture.frameHeight(), 144);
    EXPECT_TRUE(ThreadNamed("cameraQueue"));

    // The whole frame, bottom row first: SMPTE bars put light grey at the
    // top left and a dark blue strip at the bottom left (RGBA in memory).
    auto pixel = [](const std::vector<uint32_t>& p, size_t index) { return reinterpret_cast<const uint8_t*>(&p[index]); };
    capture.setBuffer(192, 144);
    std::vector<uint32_t> frame(192 * 144);
    ASSERT_TRUE(WaitForFrame(capture));
    ASSERT_TRUE(capture.takeFrame(frame.data(), frame.size()));
    EXPECT_FALSE(capture.hasNewFrame());
    const uint8_t* top = pixel(frame, 143 * 192);
    EXPECT_GT(top[0], 150);
    EXPECT_GT(top[1], 150);
    EXPECT_GT(top[2], 150);
    EXPECT_EQ(top[3], 255);
    const uint8_t* bottom = pixel(frame, 0);
    EXPECT_LT(bottom[0], 60);
    EXPECT_LT(bottom[1], 60);
    EXPECT_GT(bottom[2], 100);

    // A buffer smaller than the frame takes its bottom-left corner only; the
    // wrong size is refused rather than written past.
    capture.setBuffer(64, 32);
    std::vector<uint32_t> corner(64 * 32);
    ASSERT_TRUE(WaitForFrame(capture));
    ASSERT_TRUE(capture.takeFrame(corner.data(), corner.size()));
    EXPECT_EQ(corner[0], frame[0]);
    EXPECT_EQ(corner[31 * 64 + 63], frame[31 * 192 + 63]);
    EXPECT_FALSE(capture.takeFrame(corner.data(), 10));
    capture.stop();
}
