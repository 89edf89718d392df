// The graphics device as the engine core's start-up and player loop use it:
// frame begin/end, present, validity after a device loss and the frame
// statistics. Exactly one device is active in the process, installed at
// graphics start-up with SetGfxDevice; before that GetGfxDevice is null.
#pragma once

class GfxDevice
{
public:
    virtual ~GfxDevice() = default;

    // False after the device was lost; the player loop then asks
    // HandleInvalidState, and a false answer skips the frame.
    virtual bool IsValidState() = 0;
    virtual bool HandleInvalidState() = 0;
    // Whether this device presents at the end of the loop (rather than at the
    // start of the next one, after that loop's GPU work was queued).
    virtual bool PresentsAtLoopEnd() = 0;

    virtual void BeginFrame() = 0;
    virtual void EndFrame() = 0;
    // Presents the back buffer; the device hands the frame statistics to the
    // shell while presenting.
    virtual void PresentFrame() = 0;
    virtual void FinishRendering() = 0;
    virtual void InvalidateState() = 0;

    virtual void ResetFrameStats() {}
    virtual void BeginFrameStats() {}

    // Around a render plug-in's event callback.
    virtual void BeforePluginEvent() {}
    virtual void AfterPluginEvent() {}

    void PresentFrameWrapper(int /*presentMode*/) { PresentFrame(); }
    bool IsInsideFrame() const { return m_InsideFrame; }

protected:
    // True between BeginFrame and EndFrame; set by the concrete device.
    bool m_InsideFrame = false;
};

inline GfxDevice* g_GfxDevice = nullptr;

inline GfxDevice& GetGfxDevice() { return *g_GfxDevice; }
inline GfxDevice* GetGfxDevicePtr() { return g_GfxDevice; }
inline bool IsGfxDevicePresent() { return g_GfxDevice != nullptr; }
inline void SetGfxDevice(GfxDevice* device) { g_GfxDevice = device; }
