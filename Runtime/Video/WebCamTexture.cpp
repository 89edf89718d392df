/*
 * Feeds the video texture from a camera capture along one of two paths, chosen in CreateCapture by
 * the readable flag. A readable texture polls the capture in UpdateFrame and has it fill the
 * base's frame buffer; a non-readable one picks up frames that tasks on the main run loop leave in
 * m_Held. Play creates the capture if needed, Pause keeps it, and Stop drops it with the frame
 * memory, so the next Play opens the camera anew.
 */
#include "Runtime/Video/WebCamTexture.h"

#include "PlatformKit/RunLoop/RunLoop.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Textures/ScreenManager.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"

#include <algorithm>
#include <cmath>

NUVRA_IMPLEMENT_OBJECT_CLASS(WebCamTexture)

using namespace plat::camera;

WebCamTexture::~WebCamTexture() { ReleaseCapture(); }

std::vector<CameraInfo> WebCamTexture::GetDevices() { return ListCameras(); }

int WebCamTexture::FindDeviceIndex(const std::string& name)
{
    const std::vector<CameraInfo> cameras = GetDevices();
    if (!name.empty())
    {
        for (size_t i = 0; i < cameras.size(); ++i)
            if (cameras[i].name == name)
                return static_cast<int>(i);
        ErrorString(("Cannot find webcam device " + name + ".").c_str());
        return -1;
    }
    if (!cameras.empty())
        return 0;
    ErrorString("No available webcams are found. Either there is no webcam connected, or they are all in use by other "
                "applications (like Skype).");
    return -1;
}

std::string WebCamTexture::GetDeviceName() const
{
    if (!m_DeviceName.empty())
        return m_DeviceName;
    const std::vector<CameraInfo> cameras = GetDevices();
    return cameras.empty() ? "no camera available." : cameras.front().name;
}

void WebCamTexture::CreateCapture()
{
    const int index = FindDeviceIndex(m_DeviceName);
    if (index < 0)
        return;
    const std::vector<CameraInfo> cameras = GetDevices();
    // This is a second listing, and a camera may have gone since the first, so the index is
    // checked again.
    if (static_cast<size_t>(index) >= cameras.size())
        return;
    m_Capture = std::make_unique<Capture>();
    m_Held.reset();
    if (!IsReadable())
    {
        // Frames go to the main thread as they came; one that arrives after
        // the texture has gone finds nothing to go to.
        m_Held = std::make_shared<HeldFrames>();
        plat::RunLoop* loop = plat::RunLoop::main();
        std::weak_ptr<HeldFrames> target = m_Held;
        m_Capture->setFrameHandler([loop, target](std::shared_ptr<const HeldFrame> frame) {
            if (loop == nullptr || !plat::RunLoop::isLive(loop))
                return;
            // The handler only posts; the contents of m_Held are touched on the main loop alone
            // and need no lock. A newer post overwrites a frame that was not yet taken.
            loop->postFromAnyThread([target, frame = std::move(frame)]() mutable {
                if (std::shared_ptr<HeldFrames> held = target.lock())
                {
                    held->frame = std::move(frame);
                    held->updated = true;
                }
            });
        });
    }
    // Converting a non-finite or huge float to int is undefined, hence the test and the clamp.
    // 29.97 becomes 29 and infinity becomes 0.
    const float fps = std::isfinite(m_RequestedFPS) ? std::clamp(m_RequestedFPS, -1e6f, 1e6f) : 0.0f;
    m_CaptureStarted = m_Capture->open(cameras[static_cast<size_t>(index)], m_RequestedWidth, static_cast<int>(fps));
    m_NeedsInit = true;
    if (!m_CaptureStarted)
        Stop();
}

void WebCamTexture::ReleaseCapture()
{
    // The capture is stopped before it is destroyed. Dropping m_Held afterwards makes posts still
    // in the queue find an expired target.
    if (m_Capture != nullptr)
        m_Capture->stop();
    m_Capture.reset();
    m_Held.reset();
    m_CaptureStarted = false;
}

void WebCamTexture::Play()
{
    if (!m_CaptureStarted)
        CreateCapture();
    if (m_CaptureStarted)
        m_Capture->start();
    BaseVideoTexture::Play();
}

void WebCamTexture::Pause()
{
    if (m_CaptureStarted)
        m_Capture->pause();
    BaseVideoTexture::Pause();
}

void WebCamTexture::Stop()
{
    if (m_Capture != nullptr)
    {
        ReleaseCapture();
        ReleaseVideoMemory();
    }
    BaseVideoTexture::Stop();
}

void WebCamTexture::UpdateFrame()
{
    if (m_Capture != nullptr && m_Held != nullptr)
    {
        if (!m_Held->updated || m_Held->frame == nullptr)
            return;
        m_Held->updated = false;
        // This reference keeps the pixels alive during the upload.
        const std::shared_ptr<const HeldFrame> frame = m_Held->frame;
        const bool first = m_NeedsInit;
        if (first)
        {
            if (!InitVideoMemory(frame->width(), frame->height()))
                return;
            m_NeedsInit = false;
        }
        UploadHeldFrame(frame->pixels(), frame->width(), frame->height(), first);
        return;
    }
    if (m_Capture == nullptr || !m_Capture->hasNewFrame())
        return;
    // The size is known only once a frame has come, so the memory is set up here, and the capture
    // learns the buffer's dimensions before takeFrame writes into it. If the setup fails, the next
    // new frame tries again.
    if (m_NeedsInit || GetFrameBuffer() == nullptr)
    {
        const int width = m_Capture->frameWidth(), height = m_Capture->frameHeight();
        if (width <= 0 || height <= 0 || !InitVideoMemory(width, height))
            return;
        m_Capture->setBuffer(GetBufferWidth(), GetBufferHeight());
        m_NeedsInit = false;
    }
    if (m_Capture->takeFrame(GetFrameBuffer(), static_cast<size_t>(GetBufferWidth()) * GetBufferHeight()))
        UploadTextureData();
}

int WebCamTexture::GetVideoRotationAngle() const
{
    const bool front = m_Capture != nullptr && m_Capture->isFrontFacing();
    const ScreenManager* screen = GetScreenManagerPtr();
    // The camera's facing matters only for orientations 3 and 4, where a front camera swaps 0 and
    // 180. Without a screen manager the angle is 0.
    switch (screen != nullptr ? screen->GetScreenOrientation() : 0)
    {
    case 1: return 90;
    case 2: return 270;
    case 3: return front ? 180 : 0;
    case 4: return front ? 0 : 180;
    default: return 0;
    }
}

int WebCamTexture::GetBufferTextureFormat() const { return kTextureFormatRGBA32; }

bool WebCamTexture::CanSetReadable(bool readable) const
{
    // A capture keeps the path it was created with, so the flag must not change under it while the
    // texture plays.
    if (IsPlaying())
    {
        ErrorString("Can't change readable state while already playing.");
        return false;
    }
    // Non-readable frames upload from the captured buffer itself.
    (void)readable;
    return true;
}

bool WebCamTexture::IsVideoVerticallyMirrored() const { return m_Capture != nullptr && m_Held != nullptr; }
