// The engine's one record of the screen: size, full-screen state,
// orientation and the orientations the user may rotate to, and the script
// requests applied once per frame. The base answers the questions without a
// platform meaning with fixed values; a platform's manager overrides the
// platform-facing calls. Main thread only.
#pragma once

#include "Runtime/Graphics/Textures/Texture.h"

#include <vector>

// A texture without pixels of its own standing for a device texture the
// platform layer owns (the lower-resolution colour buffer), so the blit path
// can draw it to the screen. The platform writes its size and texel size.
class LowerResBlitTexture : public Texture
{
public:
    LowerResBlitTexture(MemoryLabel label, ObjectCreationMode mode) : Texture(label, mode) {}
    int GetDimension() const override { return kTexDim2D; }
    int GetDataWidth() const override { return m_Width; }
    int GetDataHeight() const override { return m_Height; }
    bool HasMipMap() const override { return false; }
    int CountMipmaps() const override { return 1; }
    void ApplySettings() override {}
    void UnloadFromGfxDevice(bool) override {}
    void UploadToGfxDevice() override {}
    void SetSize(int width, int height);

private:
    int m_Width = 0;
    int m_Height = 0;
};

struct ScreenResolution
{
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

// Orientation bits of the allowed set.
enum
{
    kAllowPortrait = 1,
    kAllowPortraitUpsideDown = 2,
    kAllowLandscapeLeft = 4,
    kAllowLandscapeRight = 8,
};

class ScreenManager
{
public:
    ScreenManager() = default;
    virtual ~ScreenManager();
    ScreenManager(const ScreenManager&) = delete;
    ScreenManager& operator=(const ScreenManager&) = delete;

    virtual void RequestResolution(int width, int height, bool fullscreen, int refreshRate);
    // Applies pending requests; true when one was applied.
    virtual bool Update();
    virtual bool SetResolutionImmediate(int, int, bool, int) { return false; }
    virtual std::vector<ScreenResolution> GetResolutions() const { return {}; }
    virtual ScreenResolution GetCurrentResolution() const { return ScreenResolution{GetWidth(), GetHeight(), 0}; }
    virtual bool GetShowCursor() const { return true; }
    virtual void SetShowCursor(bool) {}
    virtual bool GetLockCursor() const { return false; }
    virtual void SetLockCursor(bool) {}
    virtual int GetSleepTimeout() const { return -1; }
    virtual void SetSleepTimeout(int) {}
    virtual bool GetCursorInsideWindow() const { return m_CursorInsideWindow; }
    // Re-applies the cursor visibility.
    virtual void SetCursorInsideWindow(bool inside);
    virtual int GetWidth() const { return m_Width; }
    virtual int GetHeight() const { return m_Height; }
    virtual float GetDPI() const { return 0.0f; }
    virtual bool IsFullscreen() const { return m_IsFullscreen; }
    virtual void RequestOrientation(int code) { m_RequestedOrientation = code; }
    virtual int GetScreenOrientation() const { return m_ScreenOrientation; }
    virtual void SetScreenOrientation(int code) { m_ScreenOrientation = code; }
    // The size the engine renders at, rounded to whole pixels; the shell's
    // surface size arrives here with the cameras' window rectangle.
    virtual void SetScreenSize(float width, float height);
    virtual void SetIsOrientationEnabled(int bits, bool enabled);

    void SetRequestedFullscreen(int value) { m_RequestedFullscreen = value; }
    void SetAllowCursorLock(bool allow);
    bool GetAllowCursorLock() const { return m_AllowCursorLock; }
    // Made on first request.
    LowerResBlitTexture* GetLowerResBlitTexture();
    // Player-settings switches: portrait, upside down, landscape right, left.
    void SetAllowedOrientations(bool portrait, bool portraitUpsideDown, bool landscapeRight, bool landscapeLeft);
    // Player-settings codes 0-3 request orientations 1, 2, 4, 3.
    void SetDefaultOrientationFromPlayerSettings(int code);

    int GetAllowedOrientations() const { return m_AllowedOrientations; }
    int GetRequestedOrientation() const { return m_RequestedOrientation; }
    int GetRequestedWidth() const { return m_RequestedWidth; }
    int GetRequestedFullscreen() const { return m_RequestedFullscreen; }

protected:
    int m_RequestedWidth = -1;
    int m_RequestedHeight = -1;
    int m_RequestedFullscreen = -1;
    int m_RequestedRefreshRate = -1;
    bool m_AllowCursorLock = true;
    bool m_CursorInsideWindow = false;
    bool m_IsFullscreen = false;
    int m_Width = 0;
    int m_Height = 0;
    int m_AllowedOrientations = 0;
    int m_ScreenOrientation = 1;
    int m_RequestedOrientation = 0;
    // By instance ID: the texture may be destroyed with every other object
    // at shutdown before the manager goes.
    int m_LowerResBlitTextureID = 0;
};

// The process's manager, made at engine start-up; null outside. The
// platform layer installs the maker of its own manager before the engine
// starts, so the engine has one manager only; without one the base serves.
using ScreenManagerFactory = ScreenManager* (*)();
void SetScreenManagerFactory(ScreenManagerFactory factory);
void InitScreenManager();
void CleanupScreenManager();
ScreenManager* GetScreenManagerPtr();
