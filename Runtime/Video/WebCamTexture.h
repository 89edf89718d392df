// The camera texture: a video texture fed by a camera of the camera kit.
// Play opens the capture (device by name, preset nearest the requested width,
// frame-rate range nearest the requested rate) and starts it; the capture's
// thread copies frames into a double buffer, and the texture takes the
// newest one at most once per rendered frame. Frames arrive as RGBA32, which
// every GL ES device uploads as it is (GStreamer converts the camera's
// format). A readable texture keeps a copy of each frame in memory; a
// non-readable one gets the captured frames held as they came, posted to the
// main run loop, and uploads them to its graphics texture without a copy in
// memory (top row first, so it reads as vertically mirrored).
#pragma once

#include "PlatformKit/Camera/CameraCapture.h"
#include "Runtime/Video/BaseVideoTexture.h"

#include <memory>
#include <string>
#include <vector>

class WebCamTexture : public BaseVideoTexture
{
    NUVRA_OBJECT_CLASS(WebCamTexture, BaseVideoTexture)
    friend struct WebCamTextureBindings;
public:
    WebCamTexture(MemoryLabel label, ObjectCreationMode mode) : BaseVideoTexture(label, mode) {}
    ~WebCamTexture() override;

    void UpdateFrame() override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    int GetVideoRotationAngle() const override;
    bool IsVideoVerticallyMirrored() const override;
    int GetBufferTextureFormat() const override;
    bool CanSetReadable(bool readable) const override;
    bool IsCaptureStarted() const { return m_CaptureStarted; }

    // The texture's device name, else the first camera's, else
    // "no camera available.".
    std::string GetDeviceName() const;
    void SetDeviceName(const std::string& name) { m_DeviceName = name; }
    int GetRequestedWidth() const { return m_RequestedWidth; }
    int GetRequestedHeight() const { return m_RequestedHeight; }
    float GetRequestedFPS() const { return m_RequestedFPS; }
    void SetRequestedWidth(int width) { m_RequestedWidth = width; }
    void SetRequestedHeight(int height) { m_RequestedHeight = height; }
    void SetRequestedFPS(float fps) { m_RequestedFPS = fps; }
    const plat::camera::Capture* GetCapture() const { return m_Capture.get(); }

    // The cameras in system order (a fresh listing).
    static std::vector<plat::camera::CameraInfo> GetDevices();
    // The index of the named camera (the first for an empty name), or -1
    // with the reason logged.
    static int FindDeviceIndex(const std::string& name);

private:
    void CreateCapture();
    void ReleaseCapture();

    int m_RequestedWidth = 0, m_RequestedHeight = 0;
    float m_RequestedFPS = 0;
    std::string m_DeviceName;
    bool m_CaptureStarted = false;
    bool m_NeedsInit = true;
    std::unique_ptr<plat::camera::Capture> m_Capture;
    // The newest held frame a non-readable capture posted; the posts reach
    // it only while the texture lives.
    struct HeldFrames
    {
        std::shared_ptr<const plat::camera::HeldFrame> frame;
        bool updated = false;
    };
    std::shared_ptr<HeldFrames> m_Held;
};
