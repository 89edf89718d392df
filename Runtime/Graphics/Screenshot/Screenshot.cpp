/*
 * Captures the window into an image and writes it as a PNG on a background thread.
 * CaptureQueuedScreenshot takes the one pending request, then either reads the current frame from
 * the device or has CaptureSupersampled render it many times and interleave the results. The
 * finished image passes to the writer thread, which owns it from then on. At most one writer runs
 * at a time, so a new capture waits for the previous file.
 */
#include "Runtime/Graphics/Screenshot/Screenshot.h"

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Objects/PersistentClassIDs.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Graphics/Textures/ImageCodecs.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Runtime/Graphics/Textures/TextureSettings.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace
{
    // Texture formats of the captured and the written image.
    constexpr int kFormatRGB24 = 3;
    constexpr int kFormatRGBA32 = 4;

    // Everything the writer thread needs, so it shares no image or path with the capturing thread.
    struct ScreenshotRequest
    {
        std::string path;
        Image image;
    };

    std::thread& GetWriterThread()
    {
        // Allocated on the heap and not destroyed at exit: the destructor of a std::thread that is
        // still joinable ends the program.
        static std::thread* writer = new std::thread();
        return *writer;
    }

    // Runs on the writer thread and frees the request on return. The copy to RGB24 drops the alpha
    // channel, and the chained test stops at the first step that fails, so all failures share one
    // message.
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

namespace
{
    // Renders the frame factor x factor times, each camera's projection
    // shifted by a sub-pixel step, and interleaves the tiles: tile pixel
    // (x, y) of step (tx, ty) is pixel (x * factor + tx, y * factor + ty).
    // Textures sample finer mip levels meanwhile; cameras and textures that
    // still exist get their settings back. False when nothing could be had.
    bool CaptureSupersampled(GfxDeviceBase& device, SceneRenderManager& manager, int x, int y, int width, int height,
        int factor, void (*renderFrame)(), Image& result)
    {
        if (ScreenshotImageBytes(width, height, factor) == 0 || renderFrame == nullptr)
            return false;
        result = Image(width * factor, height * factor, kFormatRGBA32);
        Image tile(width, height, kFormatRGBA32);
        // Both early returns come before any camera or texture is changed, so there is nothing to
        // restore.
        if (!result.HasData() || !tile.HasData())
            return false;

        // Cameras are kept by instance ID and looked up again at each step, because a pointer
        // would dangle if rendering a frame destroyed the object.
        std::vector<std::pair<int, Rectf>> cameras;
        for (int id : manager.GetScreenCameras())
        {
            if (auto* camera = dynamic_cast<Camera*>(InstanceIDToObjectLocked(id)))
                cameras.emplace_back(id, camera->GetNormalizedViewportRect());
        }
        // These raw pointers are used only until the first frame is rendered; the restore at the
        // end goes by the IDs in textures.
        std::vector<Object*> found;
        Object::FindAllDerivedObjectPointers(ClassID::Texture, &found, false);
        std::vector<std::pair<int, float>> textures;
        for (Object* object : found)
            textures.emplace_back(object->GetInstanceID(), static_cast<Texture*>(object)->GetMipMapBias());
        int minAniso = 1, maxAniso = 16;
        GLTextureSettings::GetAnisoLimits(minAniso, maxAniso);
        GLTextureSettings::SetAnisoLimits(16, 16);
        // One level plus the log of the factor: a factor of 4 gives 3 levels finer, a factor of 2
        // gives 2.
        const float biasShift = 1.0f + std::log2(static_cast<float>(factor));
        for (Object* object : found)
        {
            auto* texture = static_cast<Texture*>(object);
            if (texture->HasMipMap())
                texture->SetMipMapBias(texture->GetMipMapBias() - biasShift);
            // Also called for textures without mip levels, whose bias stays as it was, since the
            // anisotropy limits have changed for them too.
            texture->ApplySettings();
        }

        const size_t tileRow = static_cast<size_t>(tile.GetRowBytes());
        const size_t resultRow = static_cast<size_t>(result.GetRowBytes());
        for (int ty = 0; ty < factor; ++ty)
        {
            for (int tx = 0; tx < factor; ++tx)
            {
                for (const auto& [id, rect] : cameras)
                {
                    auto* camera = dynamic_cast<Camera*>(InstanceIDToObjectLocked(id));
                    if (camera == nullptr)
                        continue;
                    // Drops the shift of the previous step; without this the offsets would add up
                    // from tile to tile.
                    camera->ResetProjectionMatrix();
                    const Rectf pixels = camera->GetPixelRect();
                    // The offset is in clip units, where a pixel is 2 / width wide. At width 800
                    // and factor 4, tx runs from 0 to 3 and dx from -0.00125 to 0.000625: from
                    // half a pixel one way to a quarter the other, in quarter-pixel steps.
                    const float dx = (static_cast<float>(tx) / factor - 0.5f) / (pixels.width * 0.5f);
                    const float dy = (static_cast<float>(ty) / factor - 0.5f) / (pixels.height * 0.5f);
                    Matrix4x4f projection = camera->GetProjectionMatrix();
                    // An orthographic projection shifts by its translation column. In perspective
                    // the offset sits in the z column, and the later division by w = -z cancels
                    // the depth and flips the sign. That is why one branch subtracts and the other
                    // adds, for the same shift on screen.
                    if (camera->GetOrthographic())
                    {
                        projection.Get(0, 3) -= dx;
                        projection.Get(1, 3) -= dy;
                    }
                    else
                    {
                        projection.Get(0, 2) += dx;
                        projection.Get(1, 2) += dy;
                    }
                    camera->SetProjectionMatrix(projection);
                }
                renderFrame();
                device.CaptureScreenshot(x, y, width, height, tile.GetImageData());
                for (int row = 0; row < height; ++row)
                {
                    const uint8_t* from = tile.GetImageData() + static_cast<size_t>(row) * tileRow;
                    // With factor 2 and step (1, 0), tile pixel (3, 5) lands on result pixel (7,
                    // 10). Each step fills its own pixels, so together the steps cover the whole
                    // result.
                    uint8_t* to = result.GetImageData() + static_cast<size_t>(row * factor + ty) * resultRow;
                    for (int column = 0; column < width; ++column)
                        std::memcpy(to + static_cast<size_t>(column * factor + tx) * 4, from + static_cast<size_t>(column) * 4, 4);
                }
            }
        }

        // The limits go back before the loop below, so that each ApplySettings runs with the
        // original ones in place.
        GLTextureSettings::SetAnisoLimits(minAniso, maxAniso);
        for (const auto& [id, bias] : textures)
        {
            if (auto* texture = dynamic_cast<Texture*>(InstanceIDToObjectLocked(id)))
            {
                texture->SetMipMapBias(bias);
                texture->ApplySettings();
            }
        }
        for (const auto& [id, rect] : cameras)
        {
            if (auto* camera = dynamic_cast<Camera*>(InstanceIDToObjectLocked(id)))
            {
                camera->SetNormalizedViewportRect(rect);
                camera->ResetProjectionMatrix();
            }
        }
        return true;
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

// The size in bytes of the enlarged image at 4 bytes a pixel, with 0 meaning refused. For 1920 x
// 1080 at factor 2 the product is 3840 * 2160 * 4 = 33177600.
size_t ScreenshotImageBytes(int width, int height, int factor)
{
    if (width <= 0 || height <= 0 || factor <= 0)
        return 0;
    // In 64 bits, so no product wraps; an image beyond the limit is refused
    // rather than allocated.
    const uint64_t bytes = uint64_t(width) * uint64_t(factor) * uint64_t(height) * uint64_t(factor) * 4;
    // Limiting the row bytes and the height to int also keeps width * factor and height * factor
    // in range, which CaptureSupersampled computes as plain int.
    if (uint64_t(width) * uint64_t(factor) * 4 > uint64_t(std::numeric_limits<int>::max()) ||
        uint64_t(height) * uint64_t(factor) > uint64_t(std::numeric_limits<int>::max()) || bytes > kMaxScreenshotBytes)
        return 0;
    return static_cast<size_t>(bytes);
}

void CaptureQueuedScreenshot(void (*renderFrame)())
{
    PendingScreenshot& pending = GetPendingScreenshot();
    if (!pending.pending)
        return;
    const std::string path = pending.path;
    const int factor = pending.superSize;
    // Cleared before any rendering, with path and factor already copied out. IsScreenshotPending
    // is false while renderFrame runs, and a failed capture isn't tried again on the next frame.
    pending = PendingScreenshot();

    SceneRenderManager* manager = GetSceneRenderManagerPtr();
    GfxDeviceBase* device = GetGfxDeviceBase();
    std::unique_ptr<ScreenshotRequest> request;
    if (manager != nullptr && device != nullptr)
    {
        const Rectf& window = manager->GetWindowRect();
        const int x = static_cast<int>(window.x), y = static_cast<int>(window.y);
        const int width = static_cast<int>(window.width), height = static_cast<int>(window.height);
        // Factors below 2 read what the device already holds, without calling renderFrame.
        if (factor >= 2)
        {
            request.reset(new ScreenshotRequest());
            request->path = path;
            // A null request stands for failure on every path, including a missing manager or
            // device, and is reported once below.
            if (!CaptureSupersampled(*device, *manager, x, y, width, height, factor, renderFrame, request->image))
                request.reset();
        }
        else if (ScreenshotImageBytes(width, height, 1) != 0)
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
    // Must come before the assignment: assigning to a std::thread that is still joinable ends the
    // program.
    WaitForScreenshotWriter();
    // Ownership crosses as a raw pointer: release gives it up here and the lambda wraps it again
    // at once on the new thread.
    GetWriterThread() = std::thread([](ScreenshotRequest* owned) { WriteScreenshot(std::unique_ptr<ScreenshotRequest>(owned)); },
        request.release());
}

void WaitForScreenshotWriter()
{
    std::thread& writer = GetWriterThread();
    // False before the first write and after a join, so calling this repeatedly is harmless;
    // otherwise the caller blocks until the file is written.
    if (writer.joinable())
        writer.join();
}
