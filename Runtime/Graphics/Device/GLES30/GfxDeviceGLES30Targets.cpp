// The ES 3.0 device's render targets: surface creation, framebuffers from
// the cache bound at once, discards, resolves and grabs by framebuffer
// blits, screenshots and read-back of multisampled or non-readable targets,
// and immediate-mode geometry from client memory or pooled buffers.
#include "Runtime/Graphics/Device/GLES30/GfxDeviceGLES30.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GLES20/TextureIdMapGLES.h"
#include "Runtime/Graphics/Device/GLES30/DataBufferGLES30.h"
#include "Runtime/Graphics/Device/GLES30/RenderSurfacesGLES30.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/Textures/TextureFormatServices.h"
#include "Runtime/Graphics/Device/Textures/TextureUploadGLES.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <vector>

namespace GfxDeviceGLES30TargetsDetail
{
// Below this many bytes a batch is read from client memory.
constexpr size_t kImmediateClientMemoryBytes = 2048;
// 512 quads use vertices 0 to 2047, which fit 16-bit indices, and take 512 * 6 * 2 = 6144 bytes of
// index data.
constexpr int kImmediateQuadCount = 512;

// Lists the render-texture formats CaptureScreenshot reads as 8-bit RGBA. A format that is not
// listed, such as GL_RGBA16F, is refused there; the back buffer is not held to this list.
bool IsScreenshotFormat(GLenum format)
{
    switch (format)
    {
    case GL_RGB8:
    case GL_RGBA4:
    case GL_RGB5_A1:
    case GL_RGBA8:
    case GL_RGB10_A2:
    case GL_R8:
    case GL_RG8:
    case GL_SRGB8:
    case GL_SRGB8_ALPHA8:
    case GL_RGB565:
        return true;
    default:
        return false;
    }
}

// Bits of the flags given to the surface creation calls. They are kept in createFlags, where
// Activate still looks at the mip-map bits when the surface stops being the target.
constexpr int kFlagMipMaps = 2;
constexpr int kFlagSRGB = 4;
constexpr int kFlagShadowMap = 8;
constexpr int kFlagNoSurface = 0x40;
constexpr int kFlagAutoMips = 128;
// Given to SetTexture for the device's own binds: infinity leaves the unit's stored mip bias
// untouched.
constexpr float kNoMipBias = std::numeric_limits<float>::infinity();

// The colour count is 1 even when the colour is null, as it can be for a back buffer with depth
// alone, so code reading colors[0] has to test it.
FramebufferKeyGLES30 SingleColorKey(EngineRenderSurface* color, EngineRenderSurface* depth = nullptr)
{
    FramebufferKeyGLES30 key;
    key.colors[0] = color;
    key.colorCount = 1;
    key.depth = depth;
    return key;
}

// An empty handle gives null, which callers must test before using the record.
EngineRenderSurface* Record(RenderSurfaceHandle handle)
{
    return static_cast<EngineRenderSurface*>(handle.object);
}

// The inner max keeps the upper bound at 1 or more, because std::clamp needs its bounds in order.
// With a maximum of 4, a request for 0 gives 1 and a request for 8 gives 4.
int ClampSamples(int samples)
{
    return std::clamp(samples, 1, std::max(1, GetGraphicsCaps().gles.maxSamples));
}

// Sampling state a render texture needs to be complete before its own
// settings are applied.
void SetPlainSampling(GLenum target)
{
    // GL's default minification filter expects mip levels; a texture with only level 0 would be
    // incomplete under it.
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}
} // namespace GfxDeviceGLES30TargetsDetail

// Made on first use. Code that only removes entries tests the pointer instead, since without a
// cache there is nothing to remove.
FramebufferCacheGLES30& GfxDeviceGLES30::GetFramebufferCache()
{
    if (m_FramebufferCache == nullptr)
        m_FramebufferCache = new FramebufferCacheGLES30();
    return *m_FramebufferCache;
}

size_t GfxDeviceGLES30::GetTemporaryFramebufferCount() const
{
    return m_FramebufferCache != nullptr ? m_FramebufferCache->GetPooledRenderbufferCount() : 0;
}

FramebufferGLES30* GfxDeviceGLES30::BackBufferFramebuffer()
{
    return m_BackBufferFramebuffer;
}

// The active framebuffer comes first, then the back-buffer record; with neither, the answer is 0.
GLuint GfxDeviceGLES30::GetActiveFramebufferName() const
{
    const FramebufferGLES30* active = m_ActiveFramebuffer != nullptr ? m_ActiveFramebuffer : m_BackBufferFramebuffer;
    return active != nullptr ? active->name : 0;
}

bool GfxDeviceGLES30::ActiveTargetAcceptsColor() const
{
    if (m_ActiveFramebuffer == nullptr)
        return true;
    // An external framebuffer is accepted without asking its key; one made by the cache needs a
    // colour surface in it.
    return m_ActiveFramebuffer->external || m_ActiveFramebuffer->key.HasColor();
}

// Brings the state cache in line with the target. It has to run after each change of
// m_ActiveFramebuffer, as it does in Activate and SetBackBuffer.
void GfxDeviceGLES30::NoteActiveTarget()
{
    StateCacheGLES20& cache = GetStateCache();
    const bool hadColor = cache.activeTargetHasColor;
    cache.activeTargetHasColor = ActiveTargetAcceptsColor();
    const EngineRenderSurface* color = m_ActiveFramebuffer != nullptr && m_ActiveFramebuffer->key.colorCount > 0
        ? m_ActiveFramebuffer->key.colors[0]
        : nullptr;
    // The back buffer, and a target whose first colour slot is empty, count as one sample.
    cache.activeTargetSamples = color != nullptr ? color->samples : 1;
    // The blend state's colour mask depends on whether there is colour.
    if (hadColor != cache.activeTargetHasColor)
        cache.ForgetBlendState();
}

void GfxDeviceGLES30::BindActive()
{
    FramebufferGLES30* target = m_ActiveFramebuffer != nullptr ? m_ActiveFramebuffer : m_BackBufferFramebuffer;
    if (target != nullptr)
        GetFramebufferCache().Bind(*target);
    else
    {
        // The default framebuffer takes GL_BACK as its draw buffer; colour attachment names are
        // valid only for framebuffer objects.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        const GLenum back = GL_BACK;
        glDrawBuffers(1, &back);
    }
}

bool GfxDeviceGLES30::Activate(FramebufferGLES30* framebuffer)
{
    using namespace GfxDeviceGLES30TargetsDetail;
    // Null is the one way to say back buffer. Folding its record into null lets the next
    // comparison recognise a repeated switch to it.
    if (framebuffer == m_BackBufferFramebuffer)
        framebuffer = nullptr;
    // False means that no GL call was made; BeginFrame uses this to bind by itself.
    if (framebuffer == m_ActiveFramebuffer)
        return false;
    // Leaving a render texture that keeps its mip maps made from level 0.
    EngineRenderSurface* previous = m_ActiveFramebuffer != nullptr && m_ActiveFramebuffer->key.colorCount > 0
        ? m_ActiveFramebuffer->key.colors[0]
        : nullptr;
    // The previous colour has to be read before this line. Binding the new target first also means
    // the old texture is no longer being rendered to when its mip maps are made.
    m_ActiveFramebuffer = framebuffer;
    BindActive();
    ++GetFrameStats().renderTargetChanges;
    NoteActiveTarget();
    // Both mip flags are needed: with kFlagMipMaps alone the levels exist but are not refreshed
    // here. A texture ID of 0 leaves nothing to generate from.
    if (previous != nullptr && (previous->createFlags & kFlagMipMaps) && (previous->createFlags & kFlagAutoMips) &&
        previous->textureID != 0 && previous->deviceClass >= 0)
    {
        // Unit 0 serves as scratch space, so its former texture binding is replaced.
        SetTexture(kShaderFragment, 0, 0, previous->textureID, previous->dimension, kNoMipBias);
        glGenerateMipmap(previous->dimension == 4 ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D);
    }
    return true;
}

void GfxDeviceGLES30::InvalidateState()
{
    GfxDeviceGLES20::InvalidateState();
    // During construction nothing is bound yet; later GL may have been
    // changed behind the device, so the active framebuffer is bound again.
    if (m_DummyColor != nullptr && IsGfxDevicePresent() && GetGfxDevicePtr() == this)
    {
        BindActive();
        NoteActiveTarget();
    }
}

// Leaves the texture bound on unit 0. The creation calls depend on that when they generate mip
// maps or set the depth comparison right afterwards.
RenderSurfaceGLES30* GfxDeviceGLES30::MakeTextureSurface(int textureID, bool color, GLenum internal, int width, int height,
    int dimension)
{
    using namespace GfxDeviceGLES30TargetsDetail;
    // The GL name must exist before SetTexture, which binds nothing for an ID without one; the
    // parameters below would then go to whatever was bound before.
    GetOrCreateGLTexture(textureID);
    SetTexture(kShaderFragment, 0, 0, textureID, dimension, kNoMipBias);
    SetPlainSampling(dimension == 4 ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D);
    // Cube faces are square, so the width alone gives their size.
    if (dimension == 4)
        return new RenderTextureCubeGLES30(textureID, color, internal, width);
    return new RenderTexture2DGLES30(textureID, color, internal, width, height, true);
}

// A sample count outside the device's range is brought into it, not refused: 0 becomes 1, and a
// count above the maximum becomes the maximum.
RenderSurfaceGLES30* GfxDeviceGLES30::MakeBufferSurface(bool color, GLenum internal, int width, int height, int dimension,
    int samples)
{
    const int clamped = GfxDeviceGLES30TargetsDetail::ClampSamples(samples);
    if (dimension == 4)
        return new RenderBufferCubeGLES30(color, internal, width, clamped);
    return new RenderBufferGLES30(color, internal, width, height, clamped);
}

RenderSurfaceHandle GfxDeviceGLES30::CreateRenderColorSurface(int textureID, int width, int height, int samples, int,
    int dimension, int format, int flags)
{
    using namespace GfxDeviceGLES30TargetsDetail;
    const GfxCaps& caps = GetGraphicsCaps();
    // Tested before format support and dimension, so a dummy is returned even where a real surface
    // would be refused. It still records the requested format and flags.
    if ((flags & kFlagNoSurface) || IsDepthRenderTextureFormat(format))
    {
        auto* dummy = new DummyRenderSurfaceGLES30(true, width, height);
        dummy->format = format;
        dummy->createFlags = flags;
        return HandleOfSurfaceGLES30(dummy);
    }
    // The range test comes first because the format indexes the support table. An empty handle
    // tells the caller that creation failed.
    if (format < 0 || format >= kRTFormatCount || !caps.supportsRenderTextureFormat[format])
        return {};
    if (dimension != 2 && dimension != 4)
        return {};
    // The sRGB flag outweighs the requested format: whichever supported format was asked for, the
    // storage is GL_SRGB8_ALPHA8.
    const GLenum internal = (flags & kFlagSRGB) ? GL_SRGB8_ALPHA8 : GLenum(GetRenderTextureInternalFormatGLES30(format));
    RenderSurfaceGLES30* surface = nullptr;
    // Sample counts 0 and 1 both mean no multisampling. A texture ID with 1 sample gives a surface
    // on that texture; the same ID with 4 samples gives a renderbuffer.
    if (textureID != 0 && samples < 2)
    {
        surface = MakeTextureSurface(textureID, true, internal, width, height, dimension);
        // Creates the smaller levels at once, working on the texture that MakeTextureSurface left
        // bound on unit 0.
        if (flags & kFlagMipMaps)
            glGenerateMipmap(dimension == 4 ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D);
    }
    else
        surface = MakeBufferSurface(true, internal, width, height, dimension, samples);
    // These fields are filled in after construction; Activate later reads the flags and the
    // dimension to decide on mip maps and their target.
    surface->format = format;
    surface->createFlags = flags;
    surface->dimension = dimension;
    return HandleOfSurfaceGLES30(surface);
}

RenderSurfaceHandle GfxDeviceGLES30::CreateRenderDepthSurface(int textureID, int width, int height, int samples,
    int dimension, int depthFormat, int flags)
{
    using namespace GfxDeviceGLES30TargetsDetail;
    if (depthFormat == 0 || (flags & kFlagNoSurface))
    {
        auto* dummy = new DummyRenderSurfaceGLES30(false, width, height);
        dummy->format = depthFormat;
        dummy->createFlags = flags;
        return HandleOfSurfaceGLES30(dummy);
    }
    if (dimension != 2 && dimension != 4)
        return {};
    const bool shadowMap = (flags & kFlagShadowMap) != 0;
    const GLenum internal = shadowMap ? GLenum(GetDepthInternalFormatGLES30(depthFormat))
                                      : GLenum(GetDepthStencilRenderbufferFormatGLES30(depthFormat));
    // Zero means there is no GL format for this depth format. Returning here, before anything is
    // allocated, leaves nothing to clean up.
    if (internal == 0)
        return {};
    RenderSurfaceGLES30* surface = nullptr;
    if (textureID == 0 || samples >= 2)
        surface = MakeBufferSurface(false, internal, width, height, dimension, samples);
    else
    {
        surface = MakeTextureSurface(textureID, false, internal, width, height, dimension);
        if (shadowMap)
        {
            const GLenum target = dimension == 4 ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
            // With comparison on, a shadow sampler returns the outcome of testing reference <=
            // stored depth, not the depth itself.
            glTexParameteri(target, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
            glTexParameteri(target, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        }
    }
    surface->format = depthFormat;
    surface->createFlags = flags;
    surface->dimension = dimension;
    // Judged by the format really chosen, not by the one asked for.
    surface->hasStencil = internal == GL_DEPTH24_STENCIL8;
    return HandleOfSurfaceGLES30(surface);
}

void GfxDeviceGLES30::DestroyRenderSurface(RenderSurfaceHandle& surface)
{
    EngineRenderSurface* record = GfxDeviceGLES30TargetsDetail::Record(surface);
    if (record == nullptr || record->backBuffer)
        return;
    // The switch comes first, while the record is whole: Activate may still use the old target's
    // first colour to make mip maps, and a framebuffer must not stay active once the cache has
    // dropped it.
    if (m_ActiveFramebuffer != nullptr && m_ActiveFramebuffer->key.Uses(record))
        Activate(nullptr);
    // Framebuffer keys hold plain pointers to surfaces, so the cache lets go of the record before
    // it is destroyed.
    if (m_FramebufferCache != nullptr)
        m_FramebufferCache->RemoveSurface(record);
    DestroyRenderSurfaceObjectGLES30(record);
    // The caller's handle is emptied only when the surface was destroyed; for a display surface it
    // stays as it was.
    surface = {};
}

// The mip level argument is ignored. Handles are turned into a framebuffer key, and the key alone
// decides what is bound.
void GfxDeviceGLES30::SetRenderTargets(int colorCount, RenderSurfaceHandle* colors, RenderSurfaceHandle depth, int,
    int cubeFace)
{
    using namespace GfxDeviceGLES30TargetsDetail;
    FramebufferKeyGLES30 key;
    // A null array counts as no colours, and a count above four is cut to four.
    key.colorCount = colors != nullptr ? std::clamp(colorCount, 0, 4) : 0;
    for (int i = 0; i < key.colorCount; ++i)
        key.colors[i] = Record(colors[i]);
    key.depth = Record(depth);
    key.face = cubeFace;
    EngineRenderSurface* first = key.colorCount > 0 ? key.colors[0] : nullptr;
    // True when the filled slots, first colour and depth, hold display surfaces and at least one
    // of them is filled. A display colour with a depth surface of another kind goes through the
    // cache, as does a set with neither.
    const bool backBuffer = (first == nullptr || first->backBuffer) && (key.depth == nullptr || key.depth->backBuffer) &&
        (first != nullptr || key.depth != nullptr);
    if (backBuffer)
    {
        Activate(nullptr);
        return;
    }
    Activate(&GetFramebufferCache().Lookup(key));
}

void GfxDeviceGLES30::SetBackBuffer(EngineRenderSurface* color, EngineRenderSurface* depth)
{
    using namespace GfxDeviceGLES30TargetsDetail;
    EngineRenderSurface* oldColor = GetBackBufferColor();
    EngineRenderSurface* oldDepth = GetBackBufferDepth();
    // Only a completely empty pair brings the dummies back; a single null half is stored as null.
    if (color == nullptr && depth == nullptr)
    {
        color = m_DummyColor;
        depth = m_DummyDepth;
    }
    // The shell may free replaced surfaces: nothing keeps their pointers.
    if (m_FramebufferCache != nullptr)
    {
        if (oldColor != nullptr && oldColor != color)
            m_FramebufferCache->RemoveSurface(oldColor);
        if (oldDepth != nullptr && oldDepth != depth)
            m_FramebufferCache->RemoveSurface(oldDepth);
    }
    if (color != nullptr)
        color->backBuffer = true;
    if (depth != nullptr)
        depth->backBuffer = true;
    StoreBackBuffer(color, depth);
    m_BackBufferFramebuffer = nullptr;
    // The colour surface's framebuffer is preferred. The depth surface's is used when the colour
    // is missing or has none, and 0 means that neither has one.
    const unsigned registered = color != nullptr && color->framebuffer != 0 ? color->framebuffer
        : depth != nullptr                                                   ? depth->framebuffer
                                                                             : 0;
    // There are three outcomes. A registered name is wrapped in a record; surfaces with storage
    // but no registered name get a framebuffer from the cache; a pair without storage leaves the
    // record null, which means the default framebuffer.
    if (registered != 0)
        m_BackBufferFramebuffer = &GetFramebufferCache().Lookup(SingleColorKey(color, depth), GLint(registered));
    else if (!IsStorageFreeSurfaceGLES30(color) || !IsStorageFreeSurfaceGLES30(depth))
        m_BackBufferFramebuffer = &GetFramebufferCache().Lookup(SingleColorKey(color, depth));
    // Set directly, not through Activate, which could find the target unchanged and skip the bind;
    // here the binding has to follow the new pair in any case.
    m_ActiveFramebuffer = nullptr;
    BindActive();
    NoteActiveTarget();
    ApplyTargetRectangles();
}

void GfxDeviceGLES30::RegisterDisplayFramebuffer(EngineRenderSurface* color, EngineRenderSurface* depth, GLuint framebuffer)
{
    FramebufferCacheGLES30& cache = GetFramebufferCache();
    const FramebufferKeyGLES30 key = GfxDeviceGLES30TargetsDetail::SingleColorKey(color, depth);
    // The records about to go may be the bound ones: they are looked up
    // again once the new one is in.
    auto usesPair = [&](const FramebufferGLES30* f) {
        return f != nullptr && (f->key.Uses(color) || f->key.Uses(depth));
    };
    // Worked out before the removals below, because afterwards these pointers may refer to records
    // that are gone.
    const bool rebind = usesPair(m_BackBufferFramebuffer) || usesPair(m_ActiveFramebuffer);
    // Clearing the entries of both surfaces first lets the Lookup below make a new record around
    // the given framebuffer name.
    cache.RemoveSurface(color);
    cache.RemoveSurface(depth);
    cache.Lookup(key, GLint(framebuffer));
    if (rebind)
        SetBackBuffer(GetBackBufferColor(), GetBackBufferDepth());
}

void GfxDeviceGLES30::ForgetDisplaySurface(EngineRenderSurface* surface)
{
    if (surface == nullptr)
        return;
    // The surface's half of the pair becomes null and the other half is kept. If both end up null,
    // SetBackBuffer falls back to the dummies.
    if (GetBackBufferColor() == surface || GetBackBufferDepth() == surface)
        SetBackBuffer(GetBackBufferColor() == surface ? nullptr : GetBackBufferColor(),
            GetBackBufferDepth() == surface ? nullptr : GetBackBufferDepth());
    // Still needed when the surface was not part of the current pair, since cached framebuffers
    // may use it all the same.
    if (m_FramebufferCache != nullptr)
        m_FramebufferCache->RemoveSurface(surface);
}

RenderSurfaceHandle GfxDeviceGLES30::GetActiveRenderColorSurface()
{
    FramebufferGLES30* active = m_ActiveFramebuffer != nullptr ? m_ActiveFramebuffer : m_BackBufferFramebuffer;
    if (active == nullptr || active->key.colorCount == 0)
        return {};
    return RenderSurfaceHandle{active->key.colors[0]};
}

RenderSurfaceHandle GfxDeviceGLES30::GetActiveRenderDepthSurface()
{
    FramebufferGLES30* active = m_ActiveFramebuffer != nullptr ? m_ActiveFramebuffer : m_BackBufferFramebuffer;
    return active != nullptr ? RenderSurfaceHandle{active->key.depth} : RenderSurfaceHandle{};
}

void GfxDeviceGLES30::DiscardContents(RenderSurfaceHandle& surface)
{
    EngineRenderSurface* record = GfxDeviceGLES30TargetsDetail::Record(surface);
    // A dummy has no storage, so there are no contents to give up.
    if (record == nullptr || record->deviceClass == kRenderSurfaceDummyGLES30)
        return;
    FramebufferGLES30* active = m_ActiveFramebuffer != nullptr ? m_ActiveFramebuffer : m_BackBufferFramebuffer;
    // Room for the largest case: four colours plus separate depth and stencil entries for the
    // display make six.
    GLenum attachments[6];
    GLsizei count = 0;
    if (active != nullptr)
    {
        // GL names the parts of the default framebuffer GL_COLOR, GL_DEPTH and GL_STENCIL, while
        // framebuffer objects use attachment points; the wrong kind is an error.
        const bool display = active->name == 0;
        for (int i = 0; i < std::min(active->key.colorCount, 4); ++i)
            if (active->key.colors[i] == record)
                attachments[count++] = display ? GL_COLOR : GLenum(GL_COLOR_ATTACHMENT0 + i);
        if (active->key.depth == record)
        {
            if (display)
            {
                attachments[count++] = GL_DEPTH;
                attachments[count++] = GL_STENCIL;
            }
            else
                attachments[count++] = GL_DEPTH_STENCIL_ATTACHMENT;
        }
    }
    if (count > 0)
        glInvalidateFramebuffer(GL_FRAMEBUFFER, count, attachments);
    else
        record->discardPending = true;
}

void GfxDeviceGLES30::BeginFrame()
{
    m_InsideFrame = true;
    ResetViewportToBackBuffer();
    // The shell binds its own framebuffers between frames (resolve,
    // present): the back buffer is bound again whatever the device knew.
    if (!Activate(nullptr))
        BindActive();
    ApplyTargetRectangles();
    if (!GetGraphicsCaps().clearOnFrameStart)
        return;
    // The whole back buffer, whatever the viewport and scissor say; the
    // device's own clear keeps the cached masks right.
    const bool scissor = GetStateCache().GetScissorEnabled() == 1;
    // The scissor test would limit the clear. It is switched off in GL only, so the cached value
    // still says what to restore afterwards.
    if (scissor)
        glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, 4096, 4096);
    static const float kBlack[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    Clear(kGfxClearAll, kBlack, 1.0f, 0);
    // The direct glViewport call did not go through the device, so its own record still holds the
    // viewport to put back.
    int viewport[4];
    GetViewport(viewport);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (scissor)
        glEnable(GL_SCISSOR_TEST);
}

void GfxDeviceGLES30::ActiveColorFormat(GLenum& format, int& samples) const
{
    const EngineRenderSurface* color = m_ActiveFramebuffer != nullptr && m_ActiveFramebuffer->key.colorCount > 0
        ? m_ActiveFramebuffer->key.colors[0]
        : nullptr;
    // A render surface of the device knows its own format and sample count. For the display the
    // values are queried from GL, which answers for the bound framebuffer, so the active one must
    // be bound at this point.
    if (const RenderSurfaceGLES30* object = AsRenderSurfaceGLES30(const_cast<EngineRenderSurface*>(color)))
    {
        if (!color->backBuffer)
        {
            format = object->internalFormat;
            samples = color->samples;
            return;
        }
    }
    GLint sampleBuffers = 0;
    GLint glSamples = 0;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
    glGetIntegerv(GL_SAMPLES, &glSamples);
    // A multisampled framebuffer is never reported as having one sample: one sample buffer with a
    // count of 0 gives 2, a count of 4 gives 4, and no sample buffers with a count of 0 gives 1.
    samples = sampleBuffers > 0 || glSamples > 1 ? std::max(2, int(glSamples)) : 1;
    format = GLenum(GetCurrentColorBufferFormatGLES30());
}

// Leaves the source bound for reading and the temporary framebuffer for drawing; callers have to
// bind the active framebuffer again when they are done.
GLuint GfxDeviceGLES30::ResolveIntoTemporary(GLuint source, GLenum format, int width, int height)
{
    FramebufferGLES30& temporary = GetFramebufferCache().Temporary(format, 0, width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, temporary.name);
    const GLenum drawBuffer = GL_COLOR_ATTACHMENT0;
    glDrawBuffers(1, &drawBuffer);
    // GL requires equal rectangles on both sides when the source is multisampled, so everything
    // from the origin to the far corner is resolved, not just the part wanted.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return temporary.name;
}

void GfxDeviceGLES30::ResolveColorSurface(RenderSurfaceHandle source, RenderSurfaceHandle destination)
{
    using namespace GfxDeviceGLES30TargetsDetail;
    EngineRenderSurface* from = Record(source);
    EngineRenderSurface* to = Record(destination);
    if (from == nullptr || to == nullptr || !from->isColor || !to->isColor)
    {
        WarningString("RenderTexture: Resolving non-color surfaces.");
        return;
    }
    FramebufferCacheGLES30& cache = GetFramebufferCache();
    // Only the names are kept, so the second lookup cannot disturb the result of the first.
    const GLuint read = cache.Lookup(SingleColorKey(from)).name;
    const GLuint draw = cache.Lookup(SingleColorKey(to)).name;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, draw);
    glBlitFramebuffer(0, 0, to->width, to->height, 0, 0, to->width, to->height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // GL_FRAMEBUFFER sets the read and the draw binding together, which undoes both binds above.
    glBindFramebuffer(GL_FRAMEBUFFER, GetActiveFramebufferName());
}

void GfxDeviceGLES30::ResolveDepthIntoTexture(RenderSurfaceHandle color, RenderSurfaceHandle depth)
{
    using namespace GfxDeviceGLES30TargetsDetail;
    EngineRenderSurface* depthRecord = Record(depth);
    if (depthRecord == nullptr || IsStorageFreeSurfaceGLES30(depthRecord))
        return;
    const GLuint active = GetActiveFramebufferName();
    FramebufferGLES30& target = GetFramebufferCache().Lookup(SingleColorKey(Record(color), depthRecord));
    glBindFramebuffer(GL_FRAMEBUFFER, target.name);
    // The read buffer is state of the framebuffer bound for reading. The target is therefore bound
    // whole for this call, and only then does the read binding move to the active framebuffer.
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, active);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.name);
    // GL accepts only GL_NEAREST when depth is copied.
    glBlitFramebuffer(0, 0, depthRecord->width, depthRecord->height, 0, 0, depthRecord->width, depthRecord->height,
        GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, active);
}

bool GfxDeviceGLES30::CaptureScreenshot(int x, int y, int width, int height, uint8_t* out)
{
    if (out == nullptr || width <= 0 || height <= 0 || x < 0 || y < 0)
        return false;
    const GLuint active = GetActiveFramebufferName();
    GLenum format = 0;
    int samples = 1;
    ActiveColorFormat(format, samples);
    // Only framebuffers built from the device's own surfaces have their format checked; the back
    // buffer and external framebuffers are read without that test.
    const bool renderTexture = m_ActiveFramebuffer != nullptr && !m_ActiveFramebuffer->external;
    if (renderTexture && !GfxDeviceGLES30TargetsDetail::IsScreenshotFormat(format))
    {
        ErrorString("Active FBO is not compatible with screenshots");
        return false;
    }
    // The output has no padding between rows. With an alignment of 8, a row of 3 pixels would take
    // 16 bytes instead of 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (active != 0)
        glReadBuffer(GL_COLOR_ATTACHMENT0);
    // glReadPixels cannot read a multisampled framebuffer object, so only a single-sampled target
    // is read directly.
    if (samples < 2)
    {
        glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out);
        return true;
    }
    // The format query for the display can come back with 0, and the temporary framebuffer needs a
    // real format.
    if (format == 0)
        format = GL_RGBA8;
    // The temporary reaches from the origin to the far corner, so the coordinates stay valid: for
    // 100 x 50 pixels at (20, 10) it is 120 x 60 and is still read at (20, 10).
    const GLuint resolved = ResolveIntoTemporary(active, format, x + width, y + height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out);
    glBindFramebuffer(GL_FRAMEBUFFER, active);
    if (active != 0)
        glReadBuffer(GL_COLOR_ATTACHMENT0);
    return true;
}

bool GfxDeviceGLES30::ReadbackImage(ReadbackImageTarget& image, int x, int y, int width, int height, int destX, int destY)
{
    if (!CanReadbackIntoImage(image, width, height, destX, destY))
        return false;
    const int f = image.format;
    uint8_t* row = image.data + size_t(destY) * image.rowBytes;
    // When the image is RGBA32 and its rows are exactly as wide as the read, the pixels can land
    // in it directly.
    if (f == kTexFormatRGBA32 && destX == 0 && image.rowBytes == size_t(width) * 4)
        return CaptureScreenshot(x, y, width, height, row);
    // Otherwise the pixels go into a tightly packed RGBA buffer first and are then converted using
    // the image's own row stride. The image is not touched if the capture fails.
    std::vector<uint8_t> rgba(size_t(width) * height * 4, 0);
    if (!CaptureScreenshot(x, y, width, height, rgba.data()))
        return false;
    BlitTextureFormat(rgba.data(), kTexFormatRGBA32, size_t(width) * 4, row + size_t(destX) * TextureFormatBytesPerPixel(f), f,
        image.rowBytes, width, height);
    return true;
}

void GfxDeviceGLES30::GrabIntoRenderTexture(RenderSurfaceHandle color, RenderSurfaceHandle, int x, int y, int width,
    int height)
{
    using namespace GfxDeviceGLES30TargetsDetail;
    EngineRenderSurface* target = Record(color);
    if (target == nullptr)
        return;
    if (target->samples >= 2)
    {
        ErrorString("GrabIntoRenderTexture(): Grabbing to MSAA RenderSurfaces is not supported");
        return;
    }
    RenderSurfaceGLES30* object = AsRenderSurfaceGLES30(target);
    // Display surfaces, dummies and empty rectangles are passed over without an error message.
    if (width <= 0 || height <= 0 || target->backBuffer || object == nullptr || object->kind() == kRenderSurfaceDummyGLES30)
        return;
    const GLuint active = GetActiveFramebufferName();
    GLenum sourceFormat = 0;
    int sourceSamples = 1;
    ActiveColorFormat(sourceFormat, sourceSamples);
    const bool fromBackBuffer = m_ActiveFramebuffer == nullptr;
    // The direct copy reads from the bound framebuffer and needs a 2D texture to write to and a
    // single-sampled source; the remaining cases are blitted below.
    if (object->kind() == kRenderSurfaceTexture2DGLES30 && fromBackBuffer && sourceSamples < 2)
    {
        SetTexture(kShaderFragment, 0, 0, target->textureID, 2, kNoMipBias);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, width, height);
        return;
    }
    // A multisampled source is resolved first: a multisampled blit may not
    // move or change the format of what it reads.
    GLuint read = active;
    // The destination starts at (0, 0), so a multisampled source can be blitted directly only if
    // its rectangle starts there too and the formats agree. With x = 16 the pixels would have to
    // move 16 columns, so the source is resolved first.
    if (sourceSamples >= 2 && (sourceFormat != object->internalFormat || x != 0 || y != 0))
        read = ResolveIntoTemporary(active, sourceFormat != 0 ? sourceFormat : GL_RGBA8, x + width, y + height);
    const GLuint draw = GetFramebufferCache().Lookup(SingleColorKey(target)).name;
    // The read buffer is chosen only for a framebuffer object, because the default framebuffer has
    // no colour attachment 0.
    if (read == active && active != 0)
    {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, active);
        glReadBuffer(GL_COLOR_ATTACHMENT0);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, draw);
    // The same x and y work for the resolved copy, which covers the area from the origin. Both
    // rectangles have the same size, so nothing is scaled.
    glBlitFramebuffer(x, y, x + width, y + height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, active);
    if (active != 0)
        glReadBuffer(GL_COLOR_ATTACHMENT0);
}

GfxDeviceGLES20::ImmediateVertexSource GfxDeviceGLES30::PrepareImmediateVertices(const void* vertices, size_t bytes)
{
    ImmediateVertexSource source;
    source.ok = true;
    // A batch of 2047 bytes is read from the caller's memory, which must stay valid until the
    // draw; one of 2048 bytes is copied into a buffer.
    if (bytes < GfxDeviceGLES30TargetsDetail::kImmediateClientMemoryBytes)
    {
        source.base = static_cast<const uint8_t*>(vertices);
        return source;
    }
    // Held until FinishImmediateVertices. Each batch has to be finished before the next is
    // prepared, or this pointer would be overwritten while it still owns a buffer.
    m_ImmediateVertexBuffer = AcquireDataBuffer(bytes, kDataBufferVertexDynamic);
    m_ImmediateVertexBuffer->Update(0, bytes, vertices);
    source.buffer = m_ImmediateVertexBuffer->GetName();
    return source;
}

void GfxDeviceGLES30::FinishImmediateVertices()
{
    // Nothing is held when the batch was drawn from client memory.
    if (m_ImmediateVertexBuffer == nullptr)
        return;
    // Marked while the device still holds the buffer; once released, it belongs to the pool.
    m_ImmediateVertexBuffer->MarkUsed();
    ReleaseDataBuffer(m_ImmediateVertexBuffer);
    m_ImmediateVertexBuffer = nullptr;
}

GLuint GfxDeviceGLES30::GetImmediateQuadIndexBuffer()
{
    using namespace GfxDeviceGLES30TargetsDetail;
    if (m_ImmediateQuadIndices != nullptr)
        return m_ImmediateQuadIndices->GetName();
    std::vector<uint16_t> quads(size_t(kImmediateQuadCount) * 6);
    for (int q = 0; q < kImmediateQuadCount; ++q)
    {
        // Quad 1 starts at vertex 4 and becomes the triangles 5, 6, 4 and 6, 7, 4. Both end on the
        // quad's first vertex, the one ES 3.0 takes flat values from. The last quad ends at 511 *
        // 4 + 3 = 2047.
        const uint16_t v = uint16_t(q * 4);
        const uint16_t tri[6] = {uint16_t(v + 1), uint16_t(v + 2), v, uint16_t(v + 2), uint16_t(v + 3), v};
        std::memcpy(&quads[size_t(q) * 6], tri, sizeof(tri));
    }
    const size_t bytes = quads.size() * sizeof(uint16_t);
    // Kept by the device from draw to draw, so the indices are built once and stay until the
    // buffer is released or forgotten.
    m_ImmediateQuadIndices = AcquireDataBuffer(bytes, kDataBufferIndexStatic);
    m_ImmediateQuadIndices->Update(0, bytes, quads.data());
    return m_ImmediateQuadIndices->GetName();
}

void GfxDeviceGLES30::FinishImmediateQuads()
{
    // Only notes the use; unlike the vertex buffer, this one is not given back after the draw.
    if (m_ImmediateQuadIndices != nullptr)
        m_ImmediateQuadIndices->MarkUsed();
}

void GfxDeviceGLES30::ReleaseImmediateQuadBuffer()
{
    if (m_ImmediateQuadIndices == nullptr)
        return;
    // For a living context: the buffer returns to the pool with its GL name intact, and the next
    // quad draw acquires one again.
    ReleaseDataBuffer(m_ImmediateQuadIndices);
    m_ImmediateQuadIndices = nullptr;
}

void GfxDeviceGLES30::ForgetImmediateQuadBuffer()
{
    // The pooled wrapper is not in the pool while held: it goes here,
    // without a GL call for its dead name.
    if (m_ImmediateQuadIndices != nullptr)
    {
        // The name is cleared before the delete, because in the new context the same number may
        // already belong to another buffer.
        m_ImmediateQuadIndices->ForgetName();
        delete m_ImmediateQuadIndices;
        m_ImmediateQuadIndices = nullptr;
    }
}
