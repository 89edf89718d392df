// Render surfaces and render targets of the ES 2.0 device: colour and depth
// surfaces of render textures (textures or renderbuffers), the display's
// surfaces, one framebuffer object per distinct target set (made once, kept
// until a surface it uses goes or the context is lost), and the deferred
// binding with its pending discards and clears. Surfaces are
// EngineRenderSurface records; display records are the shell's own.
#pragma once

#include "Runtime/Graphics/Device/DrawStateVersion.h"
#include "Runtime/Graphics/ExternalRenderSurface.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <map>

class GfxDeviceGLES20;

// The render-texture colour formats ES 2.0 stores: texture format and type
// (0 when none) and the renderbuffer format (0 when none).
struct RenderTextureFormatGLES20
{
    GLenum textureFormat = 0;
    GLenum textureType = 0;
    GLenum renderbufferFormat = 0;
};
RenderTextureFormatGLES20 GetRenderTextureFormatGLES20(int format);
// Render-texture numbers 1 and 3 are depth formats without colour storage.
inline bool IsDepthRenderTextureFormat(int format) { return format == 1 || format == 3; }

struct RenderTargetSetGLES20
{
    EngineRenderSurface* colors[4] = {nullptr, nullptr, nullptr, nullptr};
    EngineRenderSurface* depth = nullptr;
    int count = 0;
    int mipLevel = 0;
    int cubeFace = -1;

    bool operator==(const RenderTargetSetGLES20& o) const;
    bool operator<(const RenderTargetSetGLES20& o) const;
    bool Uses(const EngineRenderSurface* surface) const;
};

class RenderTargetsGLES20
{
public:
    explicit RenderTargetsGLES20(GfxDeviceGLES20& device) : m_Device(device) {}
    // Deletes the framebuffers the device made; needs the context current.
    ~RenderTargetsGLES20();
    RenderTargetsGLES20(const RenderTargetsGLES20&) = delete;
    RenderTargetsGLES20& operator=(const RenderTargetsGLES20&) = delete;

    // Null when render textures or the colour format are unsupported. The
    // caller owns the record and returns it through DestroySurface.
    EngineRenderSurface* CreateColorSurface(int textureID, GLuint renderbuffer, int width, int height, int dimension,
        int flags, int format, int samples);
    EngineRenderSurface* CreateDepthSurface(int textureID, GLuint renderbuffer, int width, int height, int flags,
        int depthFormat, int samples);
    // Display surfaces are left alone. A surface of the requested targets
    // switches to the display with an error.
    void DestroySurface(EngineRenderSurface* surface);

    // The display pair (either may be null); requested from the next bind.
    void SetDefault(EngineRenderSurface* color, EngineRenderSurface* depth);
    EngineRenderSurface* GetDefaultColor() const { return m_Default.colors[0]; }
    EngineRenderSurface* GetDefaultDepth() const { return m_Default.depth; }

    // False, doing nothing, when the set equals the requested one; else
    // counts a render-target change, discards what the bound set asked to
    // and leaves the new set to be bound.
    bool SetTargets(int count, EngineRenderSurface* const* colors, EngineRenderSurface* depth, int mipLevel, int cubeFace);
    // Binds the requested set's framebuffer when it is not bound; true when
    // it bound (the caller then applies viewport and scissor).
    bool BindPending();
    // After GL state changed behind the device: bind again at the next need.
    void MarkUnbound() { m_Bound = false; }
    bool IsBound() const { return m_Bound; }

    EngineRenderSurface* GetActiveColor() const { return m_Requested.count > 0 ? m_Requested.colors[0] : nullptr; }
    EngineRenderSurface* GetActiveDepth() const { return m_Requested.depth; }
    // No colour surface, a display surface or a non-depth format.
    bool RequestedAcceptsColor() const;
    int RequestedSamples() const;
    // The requested colour surface's format, else the display's.
    int DefaultRenderTextureFormat() const;

    void DiscardContents(EngineRenderSurface* surface);
    // Resolves a multisampled source into the destination's texture, then
    // discards the bound target's depth (when asked to) and its samples.
    void Resolve(EngineRenderSurface* source, EngineRenderSurface* destination);
    // Copies (x, y, width, height) of the requested target to (0, 0) of the
    // destination's texture; a multisampled target is resolved first.
    void Grab(EngineRenderSurface* destination, int x, int y, int width, int height);
    void BeginFrame(bool clear);
    void EndFrame();
    // The context was lost: framebuffers are forgotten, not deleted.
    void ForgetAllFramebuffers();

    GLuint GetBoundFramebuffer() const { return m_BoundFramebuffer; }
    // The framebuffer of `set`, made when missing.
    GLuint FramebufferFor(const RenderTargetSetGLES20& set);
    size_t GetFramebufferCount() const { return m_Framebuffers.size(); }

private:
    void RecordDefaultFramebuffer();
    void ApplyPendingDiscards();
    void ApplyPendingClears();
    void Discard(bool color, bool depth);
    bool CanResolveMultisample() const;
    // Resolves the bound framebuffer into `destination`; it stays bound.
    void ResolveBoundInto(EngineRenderSurface* destination);

    GfxDeviceGLES20& m_Device;
    RenderTargetSetGLES20 m_Requested;
    RenderTargetSetGLES20 m_BoundSet;
    RenderTargetSetGLES20 m_Default;
    // Read by the pre-draw program binding.
    DrawStateValue<bool> m_Bound = false;
    bool m_DefaultKnown = false;
    GLuint m_DefaultFramebuffer = 0;
    GLuint m_BoundFramebuffer = 0;
    int m_BackBufferFormat = 0;
    // Framebuffers by target set; `owned` ones were made here.
    struct FramebufferEntry
    {
        GLuint name = 0;
        bool owned = false;
    };
    std::map<RenderTargetSetGLES20, FramebufferEntry> m_Framebuffers;
};
