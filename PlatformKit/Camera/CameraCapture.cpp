#include "PlatformKit/Camera/CameraCapture.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <pthread.h>
#include <sstream>

namespace plat::camera
{
namespace
{
const Preset kPresets[kPresetCount] = {{192, 144}, {480, 360}, {640, 480}, {1280, 720}, {1920, 1080}};

bool StartGStreamer()
{
    static const bool started = gst_init_check(nullptr, nullptr, nullptr);
    return started;
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    if (!text.empty() && text.back() == separator)
        parts.emplace_back();
    return parts;
}

// Declared cameras: name|front|presets|rates; malformed numbers are skipped.
std::vector<CameraInfo> SyntheticCameras(const char* declared)
{
    std::vector<CameraInfo> cameras;
    int pattern = 0;
    for (const std::string& entry : Split(declared, ';'))
    {
        if (entry.empty())
            continue;
        const std::vector<std::string> fields = Split(entry, '|');
        CameraInfo camera;
        camera.name = fields[0];
        camera.frontFacing = fields.size() > 1 && fields[1] == "1";
        camera.pattern = pattern++;
        if (fields.size() > 2)
            for (const std::string& preset : Split(fields[2], ','))
            {
                char* end = nullptr;
                const long index = std::strtol(preset.c_str(), &end, 10);
                if (!preset.empty() && *end == 0 && index >= 0 && index < kPresetCount)
                    camera.presets.push_back(static_cast<int>(index));
            }
        if (fields.size() > 3)
            for (const std::string& range : Split(fields[3], ','))
            {
                float low = 0, high = 0;
                if (std::sscanf(range.c_str(), "%f-%f", &low, &high) == 2 && low > 0 && high >= low && high <= 1000)
                    camera.rates.push_back(RateRange{low, high});
            }
        if (camera.rates.empty())
            camera.rates.push_back(RateRange{1, 30});
        cameras.push_back(camera);
    }
    return cameras;
}

std::vector<CameraInfo> VideoDevices()
{
    std::vector<CameraInfo> cameras;
    std::error_code error;
    std::vector<std::filesystem::path> nodes;
    for (const auto& entry : std::filesystem::directory_iterator("/sys/class/video4linux", error))
        nodes.push_back(entry.path());
    std::sort(nodes.begin(), nodes.end());
    for (const std::filesystem::path& node : nodes)
    {
        CameraInfo camera;
        std::ifstream name(node / "name");
        std::getline(name, camera.name);
        if (camera.name.empty())
            camera.name = node.filename().string();
        camera.device = "/dev/" + node.filename().string();
        camera.rates.push_back(RateRange{1, 30});
        cameras.push_back(camera);
    }
    return cameras;
}
}

const Preset& GetPreset(int index) { return kPresets[std::clamp(index, 0, kPresetCount - 1)]; }

std::vector<CameraInfo> ListCameras()
{
    const char* declared = std::getenv("NUVRA_SYNTHETIC_CAMERAS");
    std::vector<CameraInfo> found = declared != nullptr ? SyntheticCameras(declared) : VideoDevices();
    std::vector<CameraInfo> cameras;
    for (CameraInfo& camera : found)
    {
        for (int attempt = 1;; ++attempt)
        {
            const bool taken = std::any_of(cameras.begin(), cameras.end(),
                [&](const CameraInfo& other) { return other.name == camera.name; });
            if (!taken)
                break;
            camera.name += " " + std::to_string(attempt);
        }
        cameras.push_back(std::move(camera));
    }
    return cameras;
}

int ChoosePreset(const CameraInfo& camera, int width)
{
    int chosen = -1;
    for (int row = 0; row < kPresetCount; ++row)
    {
        const bool tried = chosen < 0 || std::abs(width - kPresets[row].width) < std::abs(width - kPresets[chosen].width);
        if (!tried)
            continue;
        const bool accepted = camera.presets.empty() ||
            std::find(camera.presets.begin(), camera.presets.end(), row) != camera.presets.end();
        if (accepted)
            chosen = row;
    }
    return chosen;
}

int ChooseRateRange(const std::vector<RateRange>& ranges, float rate)
{
    int chosen = -1;
    float best = INFINITY;
    for (size_t i = 0; i < ranges.size(); ++i)
    {
        const RateRange& range = ranges[i];
        const float clamped = rate > range.maxRate ? range.maxRate : (rate <= range.minRate ? range.minRate : rate);
        const float distance = std::fabs(rate - clamped);
        if (distance < best)
        {
            best = distance;
            chosen = static_cast<int>(i);
        }
    }
    return chosen;
}

Capture::Capture() = default;

Capture::~Capture() { stop(); }

bool Capture::open(const CameraInfo& camera, int width, int fps)
{
    stop();
    if (!StartGStreamer())
        return false;
    m_FrontFacing = camera.frontFacing;
    m_Preset = ChoosePreset(camera, width);
    m_RateRange = ChooseRateRange(camera.rates, static_cast<float>(fps));
    const Preset& preset = GetPreset(m_Preset < 0 ? 2 : m_Preset);
    const int rate = m_RateRange < 0 ? 30 : std::max(1, static_cast<int>(camera.rates[static_cast<size_t>(m_RateRange)].maxRate));
    char description[512];
    if (camera.device.empty())
        std::snprintf(description, sizeof(description),
            "videotestsrc is-live=true pattern=%d ! video/x-raw,format=RGBA,width=%d,height=%d,framerate=%d/1 ! "
            "appsink name=sink sync=false max-buffers=1 drop=true",
            camera.pattern, preset.width, preset.height, rate);
    else
    {
        // The device name goes into the pipeline: only plain device paths.
        if (camera.device.find_first_not_of("/abcdefghijklmnopqrstuvwxyz0123456789") != std::string::npos)
            return false;
        std::snprintf(description, sizeof(description),
            "v4l2src device=%s ! videoconvert ! videoscale ! video/x-raw,format=RGBA,width=%d,height=%d ! "
            "appsink name=sink sync=false max-buffers=1 drop=true",
            camera.device.c_str(), preset.width, preset.height);
    }
    GError* error = nullptr;
    GstElement* pipeline = gst_parse_launch(description, &error);
    if (error != nullptr)
    {
        g_error_free(error);
        if (pipeline != nullptr)
            gst_object_unref(pipeline);
        return false;
    }
    if (pipeline == nullptr)
        return false;
    m_Pipeline = pipeline;
    m_Sink = gst_bin_get_by_name(GST_BIN(pipeline), "sink");
    if (m_Sink == nullptr || gst_element_set_state(pipeline, GST_STATE_READY) == GST_STATE_CHANGE_FAILURE)
    {
        stop();
        return false;
    }
    return true;
}

bool Capture::start()
{
    if (m_Pipeline == nullptr)
        return false;
    if (gst_element_set_state(static_cast<GstElement*>(m_Pipeline), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        return false;
    if (!m_Thread.joinable())
    {
        m_Running = true;
        m_Thread = std::thread([this] { run(); });
    }
    return true;
}

void Capture::pause()
{
    if (m_Pipeline != nullptr)
        gst_element_set_state(static_cast<GstElement*>(m_Pipeline), GST_STATE_PAUSED);
}

void Capture::stop()
{
    m_Running = false;
    if (m_Thread.joinable())
        m_Thread.join();
    if (m_Pipeline != nullptr)
    {
        gst_element_set_state(static_cast<GstElement*>(m_Pipeline), GST_STATE_NULL);
        if (m_Sink != nullptr)
            gst_object_unref(m_Sink);
        gst_object_unref(m_Pipeline);
    }
    m_Pipeline = m_Sink = nullptr;
    m_Updated = false;
}

void Capture::setBuffer(int rowPixels, int bufferRows)
{
    std::lock_guard<std::mutex> guard(m_Mutex);
    m_RowPixels = std::max(0, rowPixels);
    m_Rows = std::max(0, bufferRows);
    const size_t pixels = static_cast<size_t>(m_RowPixels) * static_cast<size_t>(m_Rows);
    m_Front.assign(pixels, 0xFF000000u);
    m_Back.assign(pixels, 0xFF000000u);
    // Only a frame copied into the new buffer counts as new.
    m_Updated = false;
}

bool Capture::takeFrame(uint32_t* dest, size_t pixels)
{
    std::lock_guard<std::mutex> guard(m_Mutex);
    m_Updated = false;
    if (dest == nullptr || m_Front.empty() || pixels != m_Front.size())
        return false;
    std::memcpy(dest, m_Front.data(), pixels * sizeof(uint32_t));
    return true;
}

HeldFrame::~HeldFrame()
{
    if (m_Buffer != nullptr)
        gst_buffer_unmap(static_cast<GstBuffer*>(m_Buffer), reinterpret_cast<GstMapInfo*>(m_Map));
    if (m_Sample != nullptr)
        gst_sample_unref(static_cast<GstSample*>(m_Sample));
}

void Capture::run()
{
    pthread_setname_np(pthread_self(), "cameraQueue");
    GstAppSink* sink = GST_APP_SINK(m_Sink);
    while (m_Running)
    {
        GstSample* sample = gst_app_sink_try_pull_sample(sink, 50 * GST_MSECOND);
        if (sample == nullptr)
            continue;
        GstCaps* caps = gst_sample_get_caps(sample);
        GstStructure* structure = caps != nullptr ? gst_caps_get_structure(caps, 0) : nullptr;
        int width = 0, height = 0;
        GstBuffer* buffer = gst_sample_get_buffer(sample);
        GstMapInfo map;
        if (structure != nullptr && gst_structure_get_int(structure, "width", &width) &&
            gst_structure_get_int(structure, "height", &height) && width > 0 && height > 0 && buffer != nullptr &&
            gst_buffer_map(buffer, &map, GST_MAP_READ))
        {
            const size_t stride = static_cast<size_t>(width) * 4;
            const size_t rows = std::min(static_cast<size_t>(height), map.size / stride);
            m_FrameWidth = width;
            m_FrameHeight = height;
            if (m_Handler && rows > 0)
            {
                // The frame keeps the sample and its mapping; a short buffer
                // gives only the rows it holds.
                std::shared_ptr<HeldFrame> held(new HeldFrame());
                static_assert(sizeof(GstMapInfo) <= sizeof(held->m_Map), "the map fits its cell");
                std::memcpy(held->m_Map, &map, sizeof(GstMapInfo));
                held->m_Sample = sample;
                held->m_Buffer = buffer;
                held->m_Pixels = reinterpret_cast<const uint32_t*>(map.data);
                held->m_Width = width;
                held->m_Height = static_cast<int>(rows);
                m_Handler(std::move(held));
                continue;
            }
            {
                // The back half is the capture's alone until the swap; frames
                // larger than the buffer are clipped to it.
                std::unique_lock<std::mutex> guard(m_Mutex);
                const size_t rowPixels = static_cast<size_t>(m_RowPixels);
                const size_t copyPixels = std::min(static_cast<size_t>(width), rowPixels);
                const size_t copyRows = std::min(rows, static_cast<size_t>(m_Rows));
                if (!m_Back.empty())
                {
                    for (size_t y = 0; y < copyRows; ++y)
                    {
                        // Bottom row first.
                        const uint8_t* source = map.data + (rows - 1 - y) * stride;
                        std::memcpy(m_Back.data() + y * rowPixels, source, copyPixels * 4);
                    }
                    m_Front.swap(m_Back);
                }
                m_Updated = true;
            }
            gst_buffer_unmap(buffer, &map);
        }
        gst_sample_unref(sample);
    }
}
}
