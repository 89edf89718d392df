// The least graphics device over OpenGL ES 2 or 3 for the player: frame
// begin/end, present (which hands the frame statistics to the shell through
// its services), finishing queued GL work, the back-buffer pair and the
// native-texture map. Rendering itself comes with the full device.
#pragma once

#include "Runtime/Graphics/ExternalRenderSurface.h"
#include "Runtime/Graphics/GfxDevice.h"

#include <cstdint>
#include <map>

class GfxDeviceGLES : public GfxDevice
{
public:
    // api: 2 or 3.
    explicit GfxDeviceGLES(int api) : m_Api(api) {}

    int GetApi() const { return m_Api; }

    bool IsValidState() override { return true; }
    bool HandleInvalidState() override { return true; }
    bool PresentsAtLoopEnd() override { return true; }
    void BeginFrame() override { m_InsideFrame = true; }
    void EndFrame() override { m_InsideFrame = false; }
    void PresentFrame() override;
    void FinishRendering() override;
    void InvalidateState() override {}

    // The pair the next frame renders into; its framebuffer is bound.
    void SetBackBuffer(EngineRenderSurface* color, EngineRenderSurface* depth);
    EngineRenderSurface* GetBackBufferColorSurface() const { return m_BackColor; }
    EngineRenderSurface* GetBackBufferDepthSurface() const { return m_BackDepth; }

    // Texture ID -> GL texture name.
    int NewTextureID() { return ++m_LastTextureID; }
    void SetNativeTexture(int textureID, unsigned glTexture) { m_NativeTextures[textureID] = glTexture; }
    void ForgetNativeTexture(int textureID) { m_NativeTextures.erase(textureID); }
    unsigned GetNativeTexture(int textureID) const;

    // Fourteen counters of the last frame, handed on with each present.
    uint32_t frameCounters[14] = {};

private:
    int m_Api;
    int m_LastTextureID = 0;
    EngineRenderSurface* m_BackColor = nullptr;
    EngineRenderSurface* m_BackDepth = nullptr;
    std::map<int, unsigned> m_NativeTextures;
};

// The installed device when it is a GL ES device, else null.
GfxDeviceGLES* GetGfxDeviceGLES();
