// The camera kit: lists the cameras and captures 32-bit RGBA frames from one
// of them through GStreamer. Real cameras are the video4linux devices
// (v4l2src); synthetic cameras (videotestsrc) are declared by the
// NUVRA_SYNTHETIC_CAMERAS environment variable, which replaces the real list:
//
//   name|front|presets|rates;name|front|presets|rates;...
//
// front is 0 or 1; presets lists the indices of the preset table the camera
// accepts (for example 0,1,2,3; empty accepts all); rates lists frame-rate
// ranges min-max (for example 2-30,2-60; empty means 1-30). Frames are copied
// on the capture's own thread ("cameraQueue") into the back half of a double
// buffer, flipped so the bottom row comes first, and swapped under a mutex; the
// main thread takes the front half. With a frame handler the frames are
// handed over held instead, for the owner to take to its own thread. No
// engine dependency.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace plat::camera
{
struct RateRange
{
    float minRate = 1, maxRate = 30;
};

struct CameraInfo
{
    std::string name; // unique within a listing
    bool frontFacing = false;
    std::string device; // "/dev/videoN", or empty for a synthetic camera
    int pattern = 0; // the synthetic camera's test pattern
    std::vector<int> presets; // accepted preset indices; empty accepts all
    std::vector<RateRange> rates;
};

struct Preset
{
    int width, height;
};
// Low, medium, 640 x 480, 1280 x 720, 1920 x 1080.
constexpr int kPresetCount = 5;
const Preset& GetPreset(int index);

// The cameras in system order; equal names take " 1", " 2", ... appended,
// the suffixes accumulating (Back, Back, Back -> Back, Back 1, Back 1 2).
std::vector<CameraInfo> ListCameras();

// The preset nearest to the width that the camera accepts: rows are tried
// in table order, each when nothing is chosen yet or strictly closer than
// the choice. -1 when the camera accepts none.
int ChoosePreset(const CameraInfo& camera, int width);
// The range whose clamp of the rate lies nearest to it (the first of equals);
// -1 without ranges.
int ChooseRateRange(const std::vector<RateRange>& ranges, float rate);

// A camera frame held as it came (top row first, rows of width pixels),
// not copied: the captured buffer stays mapped until the frame goes.
class HeldFrame
{
public:
    ~HeldFrame();
    HeldFrame(const HeldFrame&) = delete;
    HeldFrame& operator=(const HeldFrame&) = delete;
    int width() const { return m_Width; }
    int height() const { return m_Height; }
    const uint32_t* pixels() const { return m_Pixels; }

private:
    friend class Capture;
    HeldFrame() = default;
    void* m_Sample = nullptr;
    void* m_Buffer = nullptr;
    alignas(16) unsigned char m_Map[160] = {};
    const uint32_t* m_Pixels = nullptr;
    int m_Width = 0, m_Height = 0;
};

// One capture from one camera.
class Capture
{
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    // Builds the pipeline at the chosen preset and frame rate; false when the
    // camera cannot be opened.
    bool open(const CameraInfo& camera, int width, int fps);
    bool start();
    void pause();
    void stop();

    // Sizes the double buffer (rows of rowPixels, at most bufferRows rows);
    // frames wider or taller than that are clipped to it.
    void setBuffer(int rowPixels, int bufferRows);
    // A frame arrived since the last take.
    bool hasNewFrame() const { return m_Updated.load(); }
    // The size of the last frame (0 before the first).
    int frameWidth() const { return m_FrameWidth.load(); }
    int frameHeight() const { return m_FrameHeight.load(); }
    // Copies the newest frame into dest (setBuffer's layout) and clears the
    // new-frame mark; false when none came.
    bool takeFrame(uint32_t* dest, size_t pixels);
    // Set before start: each frame is handed over held, on the capture's
    // thread, instead of being copied into the double buffer.
    using FrameHandler = std::function<void(std::shared_ptr<const HeldFrame>)>;
    void setFrameHandler(FrameHandler handler) { m_Handler = std::move(handler); }
    bool isFrontFacing() const { return m_FrontFacing; }
    int presetIndex() const { return m_Preset; }
    int rateRangeIndex() const { return m_RateRange; }

private:
    void run();

    void* m_Pipeline = nullptr;
    void* m_Sink = nullptr;
    std::thread m_Thread;
    std::atomic<bool> m_Running{false};
    std::atomic<bool> m_Updated{false};
    std::atomic<int> m_FrameWidth{0}, m_FrameHeight{0};
    std::mutex m_Mutex;
    std::vector<uint32_t> m_Front, m_Back;
    int m_RowPixels = 0, m_Rows = 0;
    bool m_FrontFacing = false;
    int m_Preset = -1, m_RateRange = -1;
    FrameHandler m_Handler;
};
}
