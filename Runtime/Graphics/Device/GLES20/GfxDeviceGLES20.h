// The OpenGL ES 2.0 graphics device: creation for a current ES 2.0 context,
// the GL state cache every device operation consults before it calls GL, the
// defaults InvalidateState restores, clearing, and the frame entry points.
// Created once by graphics start-up (InitializeGfxDevice with level 2) and
// used on the main thread inside the context the shell made current.
#pragma once

#include "Runtime/Graphics/Device/GLES20/StateCacheGLES20.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"

struct EngineRenderSurface;

// Clear flags.
enum GfxClearFlags
{
    kGfxClearColor = 1,
    kGfxClearDepth = 2,
    kGfxClearStencil = 4,
    kGfxClearAll = 7,
};

class GfxDeviceGLES20 : public GfxThreadableDevice
{
public:
    // Needs the ES 2.0 context current; the capability record must have been
    // filled for it (CreateGfxDeviceGLES20 does both in order). Prints
    // "Creating OpenGLES2.0 graphics device" and leaves GL in the state
    // InvalidateState restores.
    GfxDeviceGLES20();
    ~GfxDeviceGLES20() override;

    // Marks every cached value unknown and puts GL into the known defaults:
    // depth test off with writes off, front face from the winding flags, every
    // vertex attribute array disabled.
    void InvalidateState() override;
    // Binds the pending render target, so that a native plug-in draws into
    // the frame's target; after the event every cached value is reset.
    void BeginPluginEvent() override;
    void EndPluginEvent() override { InvalidateState(); }

    // flags: kGfxClear* bits; colour as four floats. Clears the active target
    // (colour only when it has colour storage) and issues glClear also when
    // no buffer is left to clear.
    void Clear(unsigned flags, const float color[4], float depth, int stencil) override;

    bool PresentsAtLoopEnd() override { return true; }
    bool IsValidState() override { return true; }
    bool HandleInvalidState() override { return true; }
    void BeginFrame() override;
    void EndFrame() override;
    // Hands the frame and its statistics to the shell.
    void PresentFrame() override;
    // glFinish.
    void FinishRendering() override;

    // Constant on this device.
    void SetProjectionFlipY(bool) override {}
    void SetSRGBWrite(bool) override {}
    bool GetSRGBWrite() override { return false; }
    void SetWireframe(bool) override {}
    bool GetWireframe() override { return false; }

    // Render state objects (see StateCacheGLES20).
    const DeviceBlendState* CreateBlendState(const BlendStateDescription& d) override { return m_Cache.CreateBlendState(d); }
    const DeviceDepthState* CreateDepthState(const DepthStateDescription& d) override { return m_Cache.CreateDepthState(d); }
    const DeviceStencilState* CreateStencilState(const StencilStateDescription& d) override { return m_Cache.CreateStencilState(d); }
    const DeviceRasterState* CreateRasterState(const RasterStateDescription& d) override { return m_Cache.CreateRasterState(d); }
    void SetBlendState(const DeviceBlendState* state, float alphaRef) override { m_Cache.SetBlendState(state, alphaRef); }
    void SetDepthState(const DeviceDepthState* state) override { m_Cache.SetDepthState(state); }
    void SetStencilState(const DeviceStencilState* state, int ref) override { m_Cache.SetStencilState(state, ref); }
    void SetRasterState(const DeviceRasterState* state) override { m_Cache.SetRasterState(state); }
    // The user flip of the winding order; applied to glFrontFace at once.
    void SetFlipWinding(bool flip) override;

    void SetViewport(int x, int y, int width, int height) override { m_Cache.SetViewport(x, y, width, height); }
    void GetViewport(int out[4]) override { m_Cache.GetViewport(out); }
    // Enables the scissor test with the rectangle.
    void SetScissorRect(int x, int y, int width, int height) override;
    void DisableScissor() override { m_Cache.SetScissorEnabled(false); }
    bool IsScissorEnabled() override { return m_Cache.GetScissorEnabled() == 1; }
    void GetScissorRect(int out[4]) override { m_Cache.GetScissorRect(out); }

    // Transforms are kept in the cache and marked dirty for the next draw.
    void SetWorldMatrix(const float matrix[16]) override;
    void SetViewMatrix(const float matrix[16]) override;
    void SetProjectionMatrix(const Matrix4x4f& matrix) override;
    void SetWorldTransformType(int transformType, bool oddNegativeScale) override;

    // Binds the GL texture of `textureID` (none: 0) to `unit`; dimension 2
    // binds GL_TEXTURE_2D, 4 GL_TEXTURE_CUBE_MAP, others bind nothing.
    void SetTexture(ShaderType stage, int unit, int samplerUnit, int textureID, int dimension, float mipBias) override;
    void SetTextureTransform(int unit, int dimension, int texGen, bool identity, const float matrix[16]) override;

    // Render targets: the handles carry EngineRenderSurface records. The
    // binding is made lazily, before the next clear or draw.
    void SetRenderTargets(int colorCount, RenderSurfaceHandle* colors, RenderSurfaceHandle depth, int mipLevel, int cubeFace) override;
    // The back-buffer pair the shell renders the frame into; it becomes the
    // active target at the next BeginFrame and at once here.
    void SetBackBuffer(EngineRenderSurface* color, EngineRenderSurface* depth);
    EngineRenderSurface* GetBackBufferColor() const { return m_BackColor; }
    EngineRenderSurface* GetBackBufferDepth() const { return m_BackDepth; }
    EngineRenderSurface* GetActiveColorSurface() const { return m_ActiveColor; }
    EngineRenderSurface* GetActiveDepthSurface() const { return m_ActiveDepth; }
    // Binds the active target's framebuffer when a change is pending.
    void BindPendingRenderTarget();

    // The GL texture name of a texture ID, as a pointer-sized value.
    void* GetNativeTexturePointer(int textureID) override;

    StateCacheGLES20& GetStateCache() { return m_Cache; }
    const StateCacheGLES20& GetStateCache() const { return m_Cache; }

    // Fog mode of the base block; -1 after InvalidateState.
    int GetFogMode() const { return m_FogMode; }

private:
    void RecordDefaultFramebuffer();

    StateCacheGLES20 m_Cache;
    int m_FogMode = -1;
    float m_FogParams[7] = {-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f};

    EngineRenderSurface* m_BackColor = nullptr;
    EngineRenderSurface* m_BackDepth = nullptr;
    EngineRenderSurface* m_ActiveColor = nullptr;
    EngineRenderSurface* m_ActiveDepth = nullptr;
    bool m_TargetPending = true;
    bool m_DefaultFramebufferKnown = false;
    GLuint m_DefaultFramebuffer = 0;
    // -1 until the device bound one.
    int m_BoundFramebuffer = -1;
};

// Fills the capability record for ES 2.0 and makes the device; the ES 2.0
// context must be current.
GfxDevice* CreateGfxDeviceGLES20();
// Registers CreateGfxDeviceGLES20 for level 2, and for level 3 while no
// level-3 device is registered; slots already taken are left alone.
// Graphics start-up calls it once.
void RegisterGfxDeviceGLES20();

// The installed device when it is the ES 2.0 device, else null.
GfxDeviceGLES20* GetGfxDeviceGLES20();
