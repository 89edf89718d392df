// The ES 3.0 device's render-target work that ES 3.0 does with framebuffer
// blits: multisampled render textures, resolves, grabs and screenshots of
// multisampled or non-readable targets, and immediate-mode geometry from
// client memory or pooled buffers.
#include "Runtime/Graphics/Device/GLES30/GfxDeviceGLES30.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GLES20/TextureIdMapGLES.h"
#include "Runtime/Graphics/Device/GLES30/DataBufferGLES30.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/Textures/TextureUploadGLES.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace GfxDeviceGLES30TargetsDetail
{
// Below this many bytes a batch is read from client memory.
constexpr size_t kImmediateClientMemoryBytes = 2048;
constexpr int kImmediateQuadCount = 512;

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

RenderTargetSetGLES20 SingleColorSet(EngineRenderSurface* color)
{
    RenderTargetSetGLES20 set;
    set.colors[0] = color;
    set.count = 1;
    return set;
}
} // namespace GfxDeviceGLES30TargetsDetail

GLenum GfxDeviceGLES30::ColorInternalFormat(const EngineRenderSurface& surface) const
{
    if (surface.createFlags & 4)
        return GL_SRGB8_ALPHA8;
    return GLenum(GetRenderTextureInternalFormatGLES30(surface.format));
}

bool GfxDeviceGLES30::IsRenderTextureActive() const
{
    const EngineRenderSurface* color = const_cast<GfxDeviceGLES30*>(this)->GetRenderTargets().GetActiveColor();
    return color != nullptr && !color->backBuffer;
}

RenderSurfaceHandle GfxDeviceGLES30::CreateRenderColorSurface(int textureID, int width, int height, int samples, int depth,
    int dimension, int format, int flags)
{
    const GfxCaps& caps = GetGraphicsCaps();
    const int clamped = std::clamp(samples, 1, std::max(1, caps.gles.maxSamples));
    if (clamped < 2 || IsDepthRenderTextureFormat(format))
        return GfxDeviceGLES20::CreateRenderColorSurface(textureID, width, height, samples, depth, dimension, format, flags);
    if (format < 0 || format >= kRTFormatCount || !caps.supportsRenderTextureFormat[format])
        return {};
    // Multisampled targets are renderbuffers even with a texture: the
    // texture receives the resolve.
    const GLenum internal = (flags & 4) ? GL_SRGB8_ALPHA8 : GLenum(GetRenderTextureInternalFormatGLES30(format));
    GLuint renderbuffer = 0;
    glGenRenderbuffers(1, &renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, clamped, internal, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    EngineRenderSurface* s = GetRenderTargets().CreateColorSurface(0, renderbuffer, width, height, dimension, flags, format, clamped);
    if (s == nullptr)
        glDeleteRenderbuffers(1, &renderbuffer);
    return RenderSurfaceHandle{s};
}

GfxDeviceGLES30::TemporaryFramebuffer& GfxDeviceGLES30::GetTemporaryFramebuffer(GLenum format, int width, int height)
{
    for (TemporaryFramebuffer& t : m_TemporaryFramebuffers)
        if (t.format == format && t.width == width && t.height == height)
            return t;
    TemporaryFramebuffer t;
    t.format = format;
    t.width = width;
    t.height = height;
    glGenRenderbuffers(1, &t.renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, t.renderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.renderbuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
    m_TemporaryFramebuffers.push_back(t);
    return m_TemporaryFramebuffers.back();
}

void GfxDeviceGLES30::ReleaseTemporaryFramebuffers(bool contextLost)
{
    if (!contextLost)
    {
        for (TemporaryFramebuffer& t : m_TemporaryFramebuffers)
        {
            glDeleteFramebuffers(1, &t.framebuffer);
            glDeleteRenderbuffers(1, &t.renderbuffer);
        }
    }
    m_TemporaryFramebuffers.clear();
}

GLuint GfxDeviceGLES30::ResolveIntoTemporary(GLuint source, GLenum format, int width, int height)
{
    TemporaryFramebuffer& t = GetTemporaryFramebuffer(format, width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t.framebuffer);
    const GLenum drawBuffer = GL_COLOR_ATTACHMENT0;
    glDrawBuffers(1, &drawBuffer);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return t.framebuffer;
}

void GfxDeviceGLES30::ResolveColorSurface(RenderSurfaceHandle source, RenderSurfaceHandle destination)
{
    using namespace GfxDeviceGLES30TargetsDetail;
    auto* from = static_cast<EngineRenderSurface*>(source.object);
    auto* to = static_cast<EngineRenderSurface*>(destination.object);
    if (from == nullptr || to == nullptr || !from->isColor || !to->isColor)
    {
        WarningString("RenderTexture: Resolving non-color surfaces.");
        return;
    }
    BindPendingRenderTarget();
    RenderTargetsGLES20& targets = GetRenderTargets();
    const GLuint active = targets.GetBoundFramebuffer();
    const GLuint read = targets.FramebufferFor(SingleColorSet(from));
    const GLuint draw = targets.FramebufferFor(SingleColorSet(to));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, draw);
    glBlitFramebuffer(0, 0, to->width, to->height, 0, 0, to->width, to->height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, active);
}

bool GfxDeviceGLES30::CaptureScreenshot(int x, int y, int width, int height, uint8_t* out)
{
    if (out == nullptr || width <= 0 || height <= 0)
        return false;
    BindPendingRenderTarget();
    RenderTargetsGLES20& targets = GetRenderTargets();
    const GLuint active = targets.GetBoundFramebuffer();
    GLenum format = 0;
    int samples = 1;
    if (IsRenderTextureActive())
    {
        const EngineRenderSurface* color = targets.GetActiveColor();
        format = ColorInternalFormat(*color);
        if (!GfxDeviceGLES30TargetsDetail::IsScreenshotFormat(format))
        {
            ErrorString("Active FBO is not compatible with screenshots");
            return false;
        }
        samples = color->samples;
    }
    else
    {
        GLint sampleBuffers = 0;
        GLint glSamples = 0;
        glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
        glGetIntegerv(GL_SAMPLES, &glSamples);
        samples = sampleBuffers > 0 || glSamples > 1 ? std::max(2, int(glSamples)) : 1;
        format = GLenum(GetCurrentColorBufferFormatGLES30());
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (samples < 2)
    {
        if (active != 0)
            glReadBuffer(GL_COLOR_ATTACHMENT0);
        glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out);
        return true;
    }
    if (format == 0)
        format = GL_RGBA8;
    if (active != 0)
        glReadBuffer(GL_COLOR_ATTACHMENT0);
    const GLuint resolved = ResolveIntoTemporary(active, format, x + width, y + height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out);
    glBindFramebuffer(GL_FRAMEBUFFER, active);
    if (active != 0)
        glReadBuffer(GL_COLOR_ATTACHMENT0);
    return true;
}

void GfxDeviceGLES30::GrabIntoRenderTexture(RenderSurfaceHandle color, RenderSurfaceHandle depth, int x, int y, int width,
    int height)
{
    auto* target = static_cast<EngineRenderSurface*>(color.object);
    if (target == nullptr)
        return;
    if (target->samples >= 2)
    {
        ErrorString("GrabIntoRenderTexture(): Grabbing to MSAA RenderSurfaces is not supported");
        return;
    }
    if (width <= 0 || height <= 0 || target->backBuffer)
        return;
    BindPendingRenderTarget();
    RenderTargetsGLES20& targets = GetRenderTargets();
    const GLuint active = targets.GetBoundFramebuffer();
    int activeSamples = 1;
    GLenum sourceFormat = 0;
    if (IsRenderTextureActive())
    {
        activeSamples = targets.GetActiveColor()->samples;
        sourceFormat = ColorInternalFormat(*targets.GetActiveColor());
    }
    else
    {
        GLint sampleBuffers = 0;
        glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
        activeSamples = sampleBuffers > 0 ? 2 : 1;
        sourceFormat = GLenum(GetCurrentColorBufferFormatGLES30());
    }
    if (target->textureID != 0 && activeSamples < 2)
    {
        GfxDeviceGLES20::GrabIntoRenderTexture(color, depth, x, y, width, height);
        return;
    }
    // A multisampled source is resolved first: a multisampled blit may not
    // move or change the format of what it reads.
    GLuint read = active;
    if (activeSamples >= 2 && (sourceFormat != ColorInternalFormat(*target) || x != 0 || y != 0))
        read = ResolveIntoTemporary(active, sourceFormat != 0 ? sourceFormat : GL_RGBA8, x + width, y + height);
    const GLuint draw = targets.FramebufferFor(GfxDeviceGLES30TargetsDetail::SingleColorSet(target));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, draw);
    glBlitFramebuffer(x, y, x + width, y + height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, active);
    if (active != 0)
        glReadBuffer(GL_COLOR_ATTACHMENT0);
}

GfxDeviceGLES20::ImmediateVertexSource GfxDeviceGLES30::PrepareImmediateVertices(const void* vertices, size_t bytes)
{
    ImmediateVertexSource source;
    source.ok = true;
    if (bytes < GfxDeviceGLES30TargetsDetail::kImmediateClientMemoryBytes)
    {
        source.base = static_cast<const uint8_t*>(vertices);
        return source;
    }
    m_ImmediateVertexBuffer = AcquireDataBuffer(bytes, kDataBufferVertexDynamic);
    m_ImmediateVertexBuffer->Update(0, bytes, vertices);
    source.buffer = m_ImmediateVertexBuffer->GetName();
    return source;
}

void GfxDeviceGLES30::FinishImmediateVertices()
{
    if (m_ImmediateVertexBuffer == nullptr)
        return;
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
        const uint16_t v = uint16_t(q * 4);
        const uint16_t tri[6] = {uint16_t(v + 1), uint16_t(v + 2), v, uint16_t(v + 2), uint16_t(v + 3), v};
        std::memcpy(&quads[size_t(q) * 6], tri, sizeof(tri));
    }
    const size_t bytes = quads.size() * sizeof(uint16_t);
    m_ImmediateQuadIndices = AcquireDataBuffer(bytes, kDataBufferIndexStatic);
    m_ImmediateQuadIndices->Update(0, bytes, quads.data());
    return m_ImmediateQuadIndices->GetName();
}

void GfxDeviceGLES30::FinishImmediateQuads()
{
    if (m_ImmediateQuadIndices != nullptr)
        m_ImmediateQuadIndices->MarkUsed();
}

void GfxDeviceGLES30::ReleaseImmediateQuadBuffer()
{
    if (m_ImmediateQuadIndices == nullptr)
        return;
    ReleaseDataBuffer(m_ImmediateQuadIndices);
    m_ImmediateQuadIndices = nullptr;
}

void GfxDeviceGLES30::ForgetImmediateQuadBuffer()
{
    // The pooled wrapper is not in the pool while held: it goes here,
    // without a GL call for its dead name.
    if (m_ImmediateQuadIndices != nullptr)
    {
        m_ImmediateQuadIndices->ForgetName();
        delete m_ImmediateQuadIndices;
        m_ImmediateQuadIndices = nullptr;
    }
}
