#include "Runtime/Graphics/Screenshot/Screenshot.h"

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Graphics/Textures/ImageCodecs.h"

#include <cmath>
#include <limits>
#include <memory>
#include <thread>

namespace
{
    // Texture formats of the captured and the written image.
    constexpr int kFormatRGB24 = 3;
    constexpr int kFormatRGBA32 = 4;

    struct ScreenshotRequest
    {
        std::string path;
        Image image;
    };

    std::thread& GetWriterThread()
    {
        static std::thread* writer = new std::thread();
        return *writer;
    }

    void WriteScreenshot(std::unique_ptr<ScreenshotRequest> request)
    {
        Image rgb;
        rgb.RebuildFrom(request->image, request->image.GetWidth(), request->image.GetHeight(), kFormatRGB24,
            kBlitNoScale);
        std::vector<uint8_t> png;
        if (!rgb.HasData() || !EncodePNG(rgb, png) || !WriteBytesToFile(png.data(), png.size(), request->path))
            ErrorString("Failed to store screen shot");
    }
}

PendingScreenshot& GetPendingScreenshot()
{
    static PendingScreenshot* screenshot = new PendingScreenshot();
    return *screenshot;
}

bool IsScreenshotPending()
{
    return GetPendingScreenshot().pending;
}

size_t ScreenshotImageBytes(int width, int height, int factor)
{
    if (width <= 0 || height <= 0 || factor <= 0)
        return 0;
    // In 64 bits, so no product wraps; an image beyond the limit is refused
    // rather than allocated.
    const uint64_t bytes = uint64_t(width) * uint64_t(factor) * uint64_t(height) * uint64_t(factor) * 4;
    if (uint64_t(width) * uint64_t(factor) * 4 > uint64_t(std::numeric_limits<int>::max()) ||
        uint64_t(height) * uint64_t(factor) > uint64_t(std::numeric_limits<int>::max()) || bytes > kMaxScreenshotBytes)
        return 0;
    return static_cast<size_t>(bytes);
}

void CaptureQueuedScreenshot()
{
    PendingScreenshot& pending = GetPendingScreenshot();
    if (!pending.pending)
        return;
    const std::string path = pending.path;
    const int factor = pending.superSize;
    pending = PendingScreenshot();

    SceneRenderManager* manager = GetSceneRenderManagerPtr();
    GfxDeviceBase* device = GetGfxDeviceBase();
    std::unique_ptr<ScreenshotRequest> request;
    if (manager != nullptr && device != nullptr)
    {
        const Rectf& window = manager->GetWindowRect();
        const int x = static_cast<int>(window.x), y = static_cast<int>(window.y);
        const int width = static_cast<int>(window.width), height = static_cast<int>(window.height);
        if (factor >= 2)
            WarningString("Supersampled screenshots are taken at the window's size");
        if (ScreenshotImageBytes(width, height, 1) != 0)
        {
            request.reset(new ScreenshotRequest());
            request->path = path;
            request->image = Image(width, height, kFormatRGBA32);
            if (!request->image.HasData() || !device->CaptureScreenshot(x, y, width, height, request->image.GetImageData()))
                request.reset();
        }
    }
    if (request == nullptr)
    {
        ErrorString("Failed to capture screen shot");
        return;
    }
    WaitForScreenshotWriter();
    GetWriterThread() = std::thread([](ScreenshotRequest* owned) { WriteScreenshot(std::unique_ptr<ScreenshotRequest>(owned)); },
        request.release());
}

void WaitForScreenshotWriter()
{
    std::thread& writer = GetWriterThread();
    if (writer.joinable())
        writer.join();
}
