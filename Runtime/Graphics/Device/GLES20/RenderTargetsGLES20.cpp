// ES 2.0 render surfaces, their framebuffers and the deferred target binding.
#include "Runtime/Graphics/Device/GLES20/RenderTargetsGLES20.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GLES20/TextureIdMapGLES.h"
#include "Runtime/Graphics/Device/GLESCaps.h"
#include "Runtime/Graphics/Device/GfxCaps.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <tuple>

namespace RenderTargetsGLES20Detail
{
// Creates GL storage for render surfaces, builds and caches framebuffers for sets of them, and
// puts off binding until it is needed. SetTargets only records m_Requested; BindPending turns it
// into m_BoundSet and m_BoundFramebuffer, with FramebufferFor finding or building the framebuffer.
// The cache is keyed by surface pointers, so a surface's entries must go before the surface is
// freed. Pending discards run before the request changes and pending clears right after a bind,
// because both act on the framebuffer GL has bound at that moment.
constexpr float kNoMipBias = std::numeric_limits<float>::infinity();

// The GL texture behind a surface: its texture ID's, else a native one.
GLuint SurfaceTexture(const EngineRenderSurface* s)
{
    if (s == nullptr)
        return 0;
    if (s->textureID != 0)
        if (GLuint name = LookupGLTexture(s->textureID))
            return name;
    return s->glTexture;
}

void RenderbufferStorage(GLenum format, int width, int height, int samples)
{
    using StorageFn = void (*)(GLenum, GLsizei, GLenum, GLsizei, GLsizei);
    GLESExtensionEntries* entries = GetCurrentGLESExtensionEntries();
    // Multisampled storage needs at least 2 samples, the capability and the loaded entry point. If
    // one is missing, ordinary storage is allocated without an error.
    if (samples >= 2 && GetGraphicsCaps().hasMultisample && entries != nullptr && entries->renderbufferStorageMultisample)
        reinterpret_cast<StorageFn>(entries->renderbufferStorageMultisample)(GL_RENDERBUFFER, samples, format, width, height);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
}

GLuint MakeRenderbuffer(GLenum format, int width, int height, int samples)
{
    // Format 0 means the surface format has no renderbuffer equivalent; the caller gets name 0,
    // which stands for no storage.
    if (format == 0)
        return 0;
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    RenderbufferStorage(format, width, height, samples);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    return name;
}

int ClampSamples(int samples)
{
    // A reported maximum of 0 still permits one sample. With a maximum of 4, a request for 0 gives
    // 1 and a request for 8 gives 4.
    const int limit = std::max(1, GetGraphicsCaps().gles.maxSamples);
    return std::clamp(samples, 1, limit);
}
} // namespace RenderTargetsGLES20Detail

RenderTextureFormatGLES20 GetRenderTextureFormatGLES20(int format)
{
    // The half-float type comes from the caps because the OES extension and core ES 3 use
    // different enum values for it.
    const GLenum half = GLenum(GetGraphicsCaps().gles.halfFloatVertexType);
    switch (format)
    {
    case 0:
        // Each entry holds the texture format, the pixel type and the renderbuffer format. A 0 in
        // the last place makes MakeRenderbuffer return no storage, so such a format can only be
        // backed by a texture.
        return {GL_RGBA, GL_UNSIGNED_BYTE, GL_RGBA8_OES};
    case 2:
        return {GL_RGBA, half, 0};
    case 4:
        return {GL_RGB, GL_UNSIGNED_SHORT_5_6_5, GL_RGB565};
    case 5:
        return {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 0};
    case 6:
        return {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, 0};
    case 11:
        return {GL_RGBA, GL_FLOAT, 0};
    case 12:
        return {GL_RG_EXT, GL_FLOAT, 0};
    case 13:
        return {GL_RG_EXT, half, 0};
    case 14:
        return {GL_RED_EXT, GL_FLOAT, 0};
    case 15:
        return {GL_RED_EXT, half, 0};
    case 16:
        return {GL_RED_EXT, GL_UNSIGNED_BYTE, 0};
    default:
        return {};
    }
}

bool RenderTargetSetGLES20::operator==(const RenderTargetSetGLES20& o) const
{
    // Surfaces are compared by address, not by content. Mip level and cube face count too, since
    // each of them needs its own attachment and so its own framebuffer.
    return std::memcmp(colors, o.colors, sizeof(colors)) == 0 && depth == o.depth && count == o.count &&
        mipLevel == o.mipLevel && cubeFace == o.cubeFace;
}

bool RenderTargetSetGLES20::operator<(const RenderTargetSetGLES20& o) const
{
    // Orders by the same eight fields as operator==. Leaving one out would let two different sets,
    // such as two faces of one cube map, share a cached framebuffer.
    return std::tie(colors[0], colors[1], colors[2], colors[3], depth, count, mipLevel, cubeFace) <
        std::tie(o.colors[0], o.colors[1], o.colors[2], o.colors[3], o.depth, o.count, o.mipLevel, o.cubeFace);
}

bool RenderTargetSetGLES20::Uses(const EngineRenderSurface* surface) const
{
    // Unused slots are null, so without this test a null surface would match nearly any set.
    if (surface == nullptr)
        return false;
    if (depth == surface)
        return true;
    for (int i = 0; i < std::min(count, 4); ++i)
        if (colors[i] == surface)
            return true;
    return false;
}

RenderTargetsGLES20::~RenderTargetsGLES20()
{
    // Only names generated by FramebufferFor are owned. Framebuffers registered by the shell stay
    // alive, and the GL context must still be current here.
    for (auto& entry : m_Framebuffers)
        if (entry.second.owned)
            glDeleteFramebuffers(1, &entry.second.name);
}

EngineRenderSurface* RenderTargetsGLES20::CreateColorSurface(int textureID, GLuint renderbuffer, int width, int height,
    int dimension, int flags, int format, int samples)
{
    using namespace RenderTargetsGLES20Detail;
    const GfxCaps& caps = GetGraphicsCaps();
    // The range is tested before the format indexes the caps. Nothing has been allocated yet, so
    // an unsupported format returns null and leaves nothing to free; callers must check for it.
    if (format < 0 || format >= kRTFormatCount || !caps.supportsRenderTextureFormat[format])
        return nullptr;
    EngineRenderSurface* s = new EngineRenderSurface();
    s->isColor = true;
    s->api = 2;
    s->textureID = textureID;
    s->width = width;
    s->height = height;
    s->dimension = dimension;
    s->createFlags = flags;
    s->format = format;
    s->samples = ClampSamples(samples);
    s->glRenderbuffer = renderbuffer;
    if (textureID != 0 && renderbuffer == 0)
        GetOrCreateGLTexture(textureID);
    // A depth format in the color slot gets a record but no color storage; FramebufferFor later
    // leaves that attachment without a texture.
    if (IsDepthRenderTextureFormat(format))
        return s;

    const RenderTextureFormatGLES20 gl = GetRenderTextureFormatGLES20(format);
    if (textureID != 0)
        m_Device.SetTexture(kShaderFragment, 0, 0, textureID, dimension, kNoMipBias);
    // ES 2.0 wants the internal format and the pixel format to match, so the sRGB choice is passed
    // for both. Only format 0 has an sRGB form here; flag 4 on any other format changes nothing.
    const GLenum srgb = (flags & 4) && format == 0 ? GL_SRGB_ALPHA_EXT : gl.textureFormat;
    if (dimension == 4)
    {
        // The six face targets are consecutive enum values starting at positive X, and each face
        // needs storage before the cube map is complete.
        for (int face = 0; face < 6; ++face)
            glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GLint(srgb), width, height, 0, srgb, gl.textureType, nullptr);
    }
    else if (textureID == 0)
    {
        if (renderbuffer == 0)
            s->glRenderbuffer = MakeRenderbuffer(gl.renderbufferFormat, width, height, s->samples);
    }
    else
    {
        // Level 0 is the only level defined so far, so a mipmapped filter would leave the texture
        // incomplete. Clamping is also what core ES 2.0 demands for sizes that are not powers of
        // two.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(srgb), width, height, 0, srgb, gl.textureType, nullptr);
    }
    // Run once level 0 has storage, this allocates the remaining levels; their contents mean
    // nothing until something has been rendered.
    if ((flags & 2) && textureID != 0)
        glGenerateMipmap(dimension == 4 ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D);
    return s;
}

EngineRenderSurface* RenderTargetsGLES20::CreateDepthSurface(int textureID, GLuint renderbuffer, int width, int height,
    int flags, int depthFormat, int samples)
{
    using namespace RenderTargetsGLES20Detail;
    const GfxCaps& caps = GetGraphicsCaps();
    EngineRenderSurface* s = new EngineRenderSurface();
    s->isColor = false;
    s->api = 2;
    s->textureID = textureID;
    s->width = width;
    s->height = height;
    s->createFlags = flags;
    s->format = depthFormat;
    s->samples = ClampSamples(samples);
    s->glRenderbuffer = renderbuffer;

    GLenum rbFormat = 0;
    GLenum texFormat = GL_DEPTH_COMPONENT;
    GLenum texType = GL_UNSIGNED_SHORT;
    // Depth format 2 takes 24 bits with stencil if packed formats exist, else 24 bits without
    // stencil, else 16 bits. hasStencil is set only in the packed case, and FramebufferFor relies
    // on it to decide on a stencil attachment.
    if (depthFormat == 2 && caps.hasPackedDepthStencil)
    {
        rbFormat = GL_DEPTH24_STENCIL8_OES;
        texFormat = GL_DEPTH_STENCIL_OES;
        texType = GL_UNSIGNED_INT_24_8_OES;
        s->hasStencil = true;
    }
    else if (depthFormat == 2 && caps.gles.hasDepth24)
    {
        rbFormat = GL_DEPTH_COMPONENT24_OES;
        texType = GL_UNSIGNED_INT;
    }
    else
        rbFormat = caps.gles.hasNVDepthNonlinear ? GL_DEPTH_COMPONENT16_NONLINEAR_NV : GL_DEPTH_COMPONENT16;

    if (textureID != 0 && renderbuffer == 0)
    {
        GetOrCreateGLTexture(textureID);
        m_Device.SetTexture(kShaderFragment, 0, 0, textureID, 2, kNoMipBias);
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(texFormat), width, height, 0, texFormat, texType, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // With flag 8 a shadow sampler returns the result of comparing its reference with the
        // stored depth, passing when it is less or equal, instead of the depth itself.
        if (flags & 8)
        {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE_EXT, GL_COMPARE_REF_TO_TEXTURE_EXT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC_EXT, GL_LEQUAL);
        }
        m_Device.SetTexture(kShaderFragment, 0, 0, 0, 2, kNoMipBias);
    }
    else if (depthFormat != 0 && renderbuffer == 0)
        s->glRenderbuffer = MakeRenderbuffer(rbFormat, width, height, s->samples);
    // With depth format 0 and neither a texture nor a renderbuffer given, both branches are
    // skipped and the record comes back without GL storage.
    return s;
}

void RenderTargetsGLES20::DestroySurface(EngineRenderSurface* surface)
{
    // Display surfaces belong to the shell, so they are neither released nor freed here.
    if (surface == nullptr || surface->backBuffer)
        return;
    if (surface->textureID != 0)
        m_Device.DeleteTexture(surface->textureID);
    // Every cached set naming this surface has to go: a later surface allocated at the same
    // address would otherwise find a framebuffer with dead attachments.
    for (auto it = m_Framebuffers.begin(); it != m_Framebuffers.end();)
    {
        if (!it->first.Uses(surface))
        {
            ++it;
            continue;
        }
        if (it->second.owned)
        {
            // Attachments can only be changed on the bound framebuffer, so it is bound briefly,
            // emptied and then deleted. Attaching renderbuffer 0 detaches whatever is there,
            // textures included.
            glBindFramebuffer(GL_FRAMEBUFFER, it->second.name);
            for (int i = 0; i < std::min(it->first.count, 4); ++i)
                glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0 + i, GL_RENDERBUFFER, 0);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
            // Goes back to the framebuffer that was bound before, or to 0 if that is the one about
            // to be deleted.
            glBindFramebuffer(GL_FRAMEBUFFER, m_BoundFramebuffer == it->second.name ? 0 : m_BoundFramebuffer);
            if (m_BoundFramebuffer == it->second.name)
                m_BoundFramebuffer = 0;
            glDeleteFramebuffers(1, &it->second.name);
        }
        it = m_Framebuffers.erase(it);
    }
    if (m_Requested.Uses(surface))
    {
        ErrorString("RenderTexture warning: Destroying active render texture. Switching to main context.");
        // The request itself names the dying surface, so it falls back to the default set and is
        // bound at once.
        m_Requested = m_Default;
        m_Bound = false;
        m_Device.BindPendingRenderTarget();
    }
    else if (m_BoundSet.Uses(surface))
    {
        // Here the request already points elsewhere and only the last binding used the surface.
        // Replacing m_BoundSet first keeps BindPending from treating the dying surface as the
        // color target being left.
        m_BoundSet = m_Default;
        m_Bound = false;
        m_Device.BindPendingRenderTarget();
    }
    if (surface->glRenderbuffer != 0)
        glDeleteRenderbuffers(1, &surface->glRenderbuffer);
    // The record is freed last, because a rebind after destroying the requested target still reads
    // the previous color surface through m_BoundSet.
    delete surface;
}

void RenderTargetsGLES20::SetDefault(EngineRenderSurface* color, EngineRenderSurface* depth)
{
    // The shell replaces its display surfaces after a lost context or a new
    // size and may have freed the old ones already: the binding last made
    // must not be read through them again.
    const bool colorReplaced = m_Default.colors[0] != nullptr && m_Default.colors[0] != color;
    const bool depthReplaced = m_Default.depth != nullptr && m_Default.depth != depth;
    if ((colorReplaced && m_BoundSet.Uses(m_Default.colors[0])) || (depthReplaced && m_BoundSet.Uses(m_Default.depth)))
        m_BoundSet = RenderTargetSetGLES20{};
    if (color != nullptr)
        color->backBuffer = true;
    if (depth != nullptr)
        depth->backBuffer = true;
    RenderTargetSetGLES20 set;
    set.colors[0] = color;
    set.depth = depth;
    set.count = 1;
    // The color surface's framebuffer takes precedence over the depth surface's; 0 means that
    // neither brought one.
    const unsigned registered = color != nullptr && color->framebuffer != 0 ? color->framebuffer
        : depth != nullptr                                                   ? depth->framebuffer
                                                                             : 0;
    if (registered != 0)
    {
        // Stored as not owned, so it is never deleted here. Marking the default as known also
        // keeps RecordDefaultFramebuffer from replacing it with whatever GL has bound.
        m_Framebuffers[set] = {GLuint(registered), false};
        m_DefaultFramebuffer = registered;
        m_DefaultKnown = true;
    }
    m_Default = set;
    if (color != nullptr)
        m_BackBufferFormat = color->format == kExternalColorRGB565 ? 4 : 0;
    if (color != nullptr)
        color->clearPending = true;
    if (depth != nullptr)
        depth->clearPending = true;
    // Nothing is bound yet; the new default reaches GL with the next BindPending.
    m_Requested = m_Default;
    m_Bound = false;
}

void RenderTargetsGLES20::RecordDefaultFramebuffer()
{
    // The framebuffer bound at this moment is taken as the default, so this must run before the
    // class binds one of its own. Later calls return here until ForgetAllFramebuffers resets the
    // flag.
    if (m_DefaultKnown)
        return;
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    m_DefaultFramebuffer = GLuint(bound);
    m_DefaultKnown = true;
    GLint r = 0, g = 0, b = 0, a = 0;
    // The bit counts describe the bound framebuffer and select the matching format: 4/4/4/4 gives
    // 5, 5/6/5/0 gives 4, 5/5/5/1 gives 6. Anything else, such as 8/8/8/8, gives 0.
    glGetIntegerv(GL_RED_BITS, &r);
    glGetIntegerv(GL_GREEN_BITS, &g);
    glGetIntegerv(GL_BLUE_BITS, &b);
    glGetIntegerv(GL_ALPHA_BITS, &a);
    if (r == 4 && g == 4 && b == 4 && a == 4)
        m_BackBufferFormat = 5;
    else if (r == 5 && g == 6 && b == 5 && a == 0)
        m_BackBufferFormat = 4;
    else if (r == 5 && g == 5 && b == 5 && a == 1)
        m_BackBufferFormat = 6;
    else
        m_BackBufferFormat = 0;
}

bool RenderTargetsGLES20::SetTargets(int count, EngineRenderSurface* const* colors, EngineRenderSurface* depth, int mipLevel,
    int cubeFace)
{
    RenderTargetSetGLES20 set;
    // The set has four color slots, so a count of 6 becomes 4 and a negative one 0.
    set.count = std::clamp(count, 0, 4);
    for (int i = 0; i < set.count && colors != nullptr; ++i)
        set.colors[i] = colors[i];
    set.depth = depth;
    set.mipLevel = mipLevel;
    set.cubeFace = cubeFace;
    // Asking again for the current request costs nothing and leaves pending discards alone.
    if (set == m_Requested)
        return false;
    ++m_Device.GetFrameStats().renderTargetChanges;
    RecordDefaultFramebuffer();
    // Discards act on the framebuffer still bound and are skipped once m_Bound is false, so they
    // must come before the two assignments below.
    ApplyPendingDiscards();
    m_Requested = set;
    m_Bound = false;
    return true;
}

GLuint RenderTargetsGLES20::FramebufferFor(const RenderTargetSetGLES20& set)
{
    using namespace RenderTargetsGLES20Detail;
    auto found = m_Framebuffers.find(set);
    if (found != m_Framebuffers.end())
        return found->second.name;
    // A default without a registered framebuffer is not cached in the map; its name comes from
    // what GL had bound at first use.
    if (set == m_Default)
    {
        RecordDefaultFramebuffer();
        return m_DefaultFramebuffer;
    }
    // A pair the shell made with its own framebuffer.
    EngineRenderSurface* external = set.count > 0 ? set.colors[0] : nullptr;
    if (external == nullptr || external->framebuffer == 0)
        external = set.depth;
    // The shell's framebuffer has fixed attachments, so it fits only a set with at most one color
    // target at mip level 0. It is cached as not owned.
    if (set.count <= 1 && set.mipLevel == 0 && external != nullptr && external->framebuffer != 0)
    {
        m_Framebuffers[set] = {GLuint(external->framebuffer), false};
        return external->framebuffer;
    }

    const GfxCaps& caps = GetGraphicsCaps();
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    GLenum drawBuffers[4] = {};
    for (int i = 0; i < set.count; ++i)
    {
        EngineRenderSurface* c = set.colors[i];
        const GLenum attachment = GL_COLOR_ATTACHMENT0 + i;
        drawBuffers[i] = attachment;
        const GLuint texture = SurfaceTexture(c);
        if (c == nullptr)
        {
            // An empty slot becomes GL_NONE in the draw buffer list, which keeps later slots at
            // their own index: targets A, null, B give attachment 0, none, attachment 2.
            drawBuffers[i] = 0;
            continue;
        }
        // Without a texture, or with a depth format, the slot takes the surface's renderbuffer. If
        // that is 0 too, the attachment stays empty and its draw buffer is switched off.
        if (texture == 0 || IsDepthRenderTextureFormat(c->format))
        {
            if (c->glRenderbuffer == 0)
                drawBuffers[i] = 0;
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, c->glRenderbuffer);
        }
        else if (c->dimension == 4)
        {
            const int face = std::clamp(set.cubeFace, 0, 5);
            glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, texture, set.mipLevel);
        }
        else
            glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, set.mipLevel);
    }
    GLESExtensionEntries* entries = GetCurrentGLESExtensionEntries();
    if (caps.gles.hasNVDrawBuffers && entries != nullptr && entries->drawBuffers != nullptr && set.count > 0)
        reinterpret_cast<void (*)(GLsizei, const GLenum*)>(entries->drawBuffers)(set.count, drawBuffers);
    if (EngineRenderSurface* d = set.depth)
    {
        // Stencil needs both the capability and a surface created with the packed format. The same
        // texture or renderbuffer then serves both attachment points; otherwise 0 clears the
        // stencil point.
        const bool stencil = caps.hasPackedDepthStencil && d->hasStencil;
        const GLuint texture = SurfaceTexture(d);
        if (texture != 0)
        {
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_TEXTURE_2D,
                caps.hasStencilInDepthTexture && stencil ? texture : 0, 0);
        }
        else
        {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, d->glRenderbuffer);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil ? d->glRenderbuffer : 0);
        }
    }
    m_Framebuffers[set] = {framebuffer, true};
    // A newly built framebuffer is left bound while a cache hit leaves the binding alone, so
    // callers must bind what they need themselves.
    return framebuffer;
}

bool RenderTargetsGLES20::BindPending()
{
    if (m_Bound)
        return false;
    // Read before m_BoundSet is overwritten, since the surface being left may need its mip levels
    // rebuilt below.
    EngineRenderSurface* previousColor = m_BoundSet.count > 0 ? m_BoundSet.colors[0] : nullptr;
    m_BoundSet = m_Requested;
    m_BoundFramebuffer = FramebufferFor(m_Requested);
    // The shell binds its own framebuffers between frames (resolve,
    // present), so a pending binding always reaches GL.
    glBindFramebuffer(GL_FRAMEBUFFER, m_BoundFramebuffer);
    // Set before the clears, so a bind request made from inside them finds nothing pending and
    // returns.
    m_Bound = true;
    ApplyPendingClears();
    // Rendering filled only the attached level, so a target with both flag 2 and flag 128 has its
    // chain regenerated once drawing moves to another color surface. Changing only the depth
    // surface does not trigger it.
    if (previousColor != nullptr && previousColor != m_BoundSet.colors[0] && (previousColor->createFlags & 2) &&
        (previousColor->createFlags & 128) && previousColor->textureID != 0)
    {
        m_Device.SetTexture(kShaderFragment, 0, 0, previousColor->textureID, previousColor->dimension, RenderTargetsGLES20Detail::kNoMipBias);
        glGenerateMipmap(previousColor->dimension == 4 ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D);
    }
    return true;
}

bool RenderTargetsGLES20::RequestedAcceptsColor() const
{
    const EngineRenderSurface* c = GetActiveColor();
    if (c == nullptr || c->backBuffer)
        return true;
    // A record without any storage stands for a depth-only target.
    if (RenderTargetsGLES20Detail::SurfaceTexture(c) == 0 && c->glRenderbuffer == 0)
        return false;
    return !IsDepthRenderTextureFormat(c->format);
}

int RenderTargetsGLES20::RequestedSamples() const
{
    const EngineRenderSurface* c = GetActiveColor();
    return c != nullptr ? c->samples : 1;
}

int RenderTargetsGLES20::DefaultRenderTextureFormat() const
{
    const EngineRenderSurface* c = GetActiveColor();
    // An offscreen target passes on its own format. The display uses the one worked out by
    // SetDefault or RecordDefaultFramebuffer.
    if (c != nullptr && !c->backBuffer)
        return c->format;
    return m_BackBufferFormat;
}

void RenderTargetsGLES20::Discard(bool color, bool depth)
{
    using DiscardFn = void (*)(GLenum, GLsizei, const GLenum*);
    GLESExtensionEntries* entries = GetCurrentGLESExtensionEntries();
    if (!GetGraphicsCaps().gles.hasDiscardFramebuffer || entries == nullptr || entries->discardFramebuffer == nullptr)
        return;
    const EngineRenderSurface* c = m_BoundSet.count > 0 ? m_BoundSet.colors[0] : nullptr;
    // The discard extension names the buffers of framebuffer 0 differently from the attachments of
    // a framebuffer object. A shell display with a nonzero framebuffer is such an object and so
    // takes the attachment names.
    const bool display = m_BoundFramebuffer == 0 && c != nullptr && c->backBuffer;
    GLenum attachments[3];
    GLsizei n = 0;
    if (color)
        attachments[n++] = display ? GL_COLOR_EXT : GL_COLOR_ATTACHMENT0;
    if (depth)
    {
        attachments[n++] = display ? GL_DEPTH_EXT : GL_DEPTH_ATTACHMENT;
        attachments[n++] = display ? GL_STENCIL_EXT : GL_STENCIL_ATTACHMENT;
    }
    if (n > 0)
        reinterpret_cast<DiscardFn>(entries->discardFramebuffer)(GL_FRAMEBUFFER, n, attachments);
}

void RenderTargetsGLES20::ApplyPendingDiscards()
{
    EngineRenderSurface* c = m_BoundSet.count > 0 ? m_BoundSet.colors[0] : nullptr;
    EngineRenderSurface* d = m_BoundSet.depth;
    const bool color = c != nullptr && c->discardPending;
    const bool depth = d != nullptr && d->discardPending;
    // The flags are reset even when nothing is bound, so a discard that cannot be carried out now
    // is dropped, not kept for a later binding.
    if (c != nullptr)
        c->discardPending = false;
    if (d != nullptr)
        d->discardPending = false;
    if ((color || depth) && m_Bound)
        Discard(color, depth);
}

void RenderTargetsGLES20::ApplyPendingClears()
{
    EngineRenderSurface* c = m_BoundSet.count > 0 ? m_BoundSet.colors[0] : nullptr;
    EngineRenderSurface* d = m_BoundSet.depth;
    const bool color = c != nullptr && c->clearPending;
    const bool depth = d != nullptr && d->clearPending;
    // Both flags are consumed before the clear and whether or not the caps ask for one, so a
    // surface is cleared at most once per request.
    if (c != nullptr)
        c->clearPending = false;
    if (d != nullptr)
        d->clearPending = false;
    if ((color || depth) && GetGraphicsCaps().clearOnFrameStart)
    {
        static const float kBlack[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        m_Device.Clear((color ? kGfxClearColor : 0) | (depth ? (kGfxClearDepth | kGfxClearStencil) : 0), kBlack, 1.0f, 0);
    }
}

void RenderTargetsGLES20::DiscardContents(EngineRenderSurface* surface)
{
    if (surface == nullptr)
        return;
    const bool requested = surface->isColor ? surface == GetActiveColor() : surface == m_Requested.depth;
    // Only a surface of the requested target can be discarded, and the call itself waits for the
    // next target change. For any other surface the flag is reset; its old contents are instead
    // cleared at its next bind if the caps ask for that.
    surface->discardPending = requested && GetGraphicsCaps().gles.hasDiscardFramebuffer;
    surface->clearPending = GetGraphicsCaps().clearOnFrameStart;
}

void RenderTargetsGLES20::Resolve(EngineRenderSurface* source, EngineRenderSurface* destination)
{
    if (source == nullptr || destination == nullptr || !source->isColor || !destination->isColor)
    {
        WarningString("RenderTexture: Resolving non-color surfaces.");
        return;
    }
    // A resolve reads samples from a renderbuffer and writes into a texture, so each side must
    // have its own kind of storage.
    if (RenderTargetsGLES20Detail::SurfaceTexture(destination) == 0 || source->glRenderbuffer == 0)
    {
        WarningString("RenderTexture: Resolving NULL buffers.");
        return;
    }
    if (!CanResolveMultisample())
        return;
    // The bound target's depth is not needed past the resolve.
    if (EngineRenderSurface* d = m_BoundSet.depth; d != nullptr && d->discardPending)
    {
        d->discardPending = false;
        if (m_Bound)
            Discard(false, true);
    }
    // The samples read are those of m_BoundFramebuffer; source is only validated, so the caller
    // must have it bound.
    ResolveBoundInto(destination);
    // Nor are its samples: the resolved copy is what is read from now on.
    Discard(true, false);
    if (EngineRenderSurface* c = m_BoundSet.count > 0 ? m_BoundSet.colors[0] : nullptr)
        c->discardPending = false;
}

bool RenderTargetsGLES20::CanResolveMultisample() const
{
    GLESExtensionEntries* entries = GetCurrentGLESExtensionEntries();
    return GetGraphicsCaps().gles.hasAppleMultisample && entries != nullptr &&
        entries->resolveMultisampleFramebufferAPPLE != nullptr;
}

void RenderTargetsGLES20::ResolveBoundInto(EngineRenderSurface* destination)
{
    RenderTargetSetGLES20 set;
    set.colors[0] = destination;
    set.count = 1;
    // Fetched before the two binds, because building a new framebuffer binds it to GL_FRAMEBUFFER,
    // which would replace both the draw and the read binding.
    const GLuint draw = FramebufferFor(set);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER_APPLE, draw);
    glBindFramebuffer(GL_READ_FRAMEBUFFER_APPLE, m_BoundFramebuffer);
    reinterpret_cast<void (*)()>(GetCurrentGLESExtensionEntries()->resolveMultisampleFramebufferAPPLE)();
    // Binding GL_FRAMEBUFFER sets draw and read together again, so drawing carries on in the
    // multisampled target.
    glBindFramebuffer(GL_FRAMEBUFFER, m_BoundFramebuffer);
}

void RenderTargetsGLES20::Grab(EngineRenderSurface* destination, int x, int y, int width, int height)
{
    if (destination == nullptr || destination->backBuffer || destination->textureID == 0)
        return;
    // The copy reads from whatever GL has bound, so a request still pending has to take effect
    // first.
    m_Device.BindPendingRenderTarget();
    // Samples cannot be copied from: a multisampled target is resolved
    // first, straight into the destination when the whole target is asked
    // for, else into a one-sample surface of its size that is copied from.
    // The target itself stays intact, since drawing goes on into it.
    EngineRenderSurface* source = GetActiveColor();
    EngineRenderSurface* temporary = nullptr;
    if (source != nullptr && RequestedSamples() > 1 && source->glRenderbuffer != 0 && CanResolveMultisample())
    {
        // For a 1024 by 768 target, a grab of 0, 0, 1024, 768 resolves straight into the
        // destination. A grab of its left half, 512 wide, goes through the temporary, since the
        // resolve cannot pick a region.
        if (x == 0 && y == 0 && width == source->width && height == source->height)
        {
            ResolveBoundInto(destination);
            return;
        }
        temporary = CreateColorSurface(m_Device.CreateTextureID(), 0, source->width, source->height, 2, 0,
            source->format, 1);
        if (temporary == nullptr)
            return;
        ResolveBoundInto(temporary);
        RenderTargetSetGLES20 set;
        set.colors[0] = temporary;
        set.count = 1;
        // The resolve restored the multisampled framebuffer, so the one-sample copy must be bound
        // as the source of the copy below.
        glBindFramebuffer(GL_FRAMEBUFFER, FramebufferFor(set));
    }
    m_Device.SetTexture(kShaderFragment, 0, 0, destination->textureID, 2, RenderTargetsGLES20Detail::kNoMipBias);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The rectangle's lower left corner at x, y lands on texel 0, 0 of level 0, and the
    // destination needs storage of at least width by height.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, width, height);
    if (temporary != nullptr)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, m_BoundFramebuffer);
        // DestroySurface frees the record, so the ID is saved first; it is handed back only after
        // the texture behind it is gone.
        const int textureID = temporary->textureID;
        DestroySurface(temporary);
        m_Device.FreeTextureID(textureID);
    }
}

void RenderTargetsGLES20::BeginFrame(bool clear)
{
    // Only marks the display surfaces; the clear runs when the default set is bound, and only if
    // the caps ask for one.
    if (m_Default.colors[0] != nullptr)
        m_Default.colors[0]->clearPending = clear;
    if (m_Default.depth != nullptr)
        m_Default.depth->clearPending = clear;
    m_Requested = m_Default;
    m_Bound = false;
}

void RenderTargetsGLES20::EndFrame()
{
    // Display depth is not needed once the frame is done, and dropping it can spare tiled GPUs a
    // write to memory. It is skipped if another target is bound, since the discard would hit that
    // one.
    if (m_Bound && m_BoundSet.depth != nullptr && m_BoundSet.depth == m_Default.depth)
        Discard(false, true);
}

void RenderTargetsGLES20::ForgetAllFramebuffers()
{
    // The entries are dropped without deleting anything in GL, which suits a context whose names
    // are already gone; deleting old numbers in a new context could hit unrelated framebuffers.
    m_Framebuffers.clear();
    m_DefaultKnown = false;
    // Registers the shell's framebuffer again if its surfaces carry one; otherwise the default
    // stays unknown and is asked from GL at the next use.
    if (m_Default.colors[0] != nullptr || m_Default.depth != nullptr)
        SetDefault(m_Default.colors[0], m_Default.depth);
    m_Bound = false;
}
