// The OpenGL ES 2.0 device: creation, state reset, clearing, frames and the
// state setters that go through the GL state cache.
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"

#include "Platform/iOS/ShellServices.h"
#include "Runtime/Core/Player/PlayerLoop.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GLES20/TextureIdMapGLES.h"
#include "Runtime/Graphics/Device/GLESCaps.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Runtime/Graphics/ExternalRenderSurface.h"

#include <GLES2/gl2ext.h>

#include <cstring>

namespace GfxDeviceGLES20Detail
{

// A surface has colour storage when a texture or renderbuffer backs it; a
// colour surface without either belongs to a depth-only target.
inline bool HasColorStorage(const EngineRenderSurface* surface)
{
    return surface == nullptr || surface->glTexture != 0 || surface->glRenderbuffer != 0;
}

inline int MaxAttributes()
{
    const int count = GetGraphicsCaps().gles.maxAttributes;
    return count > 0 ? count : 8;
}
}

void RegisterGfxDeviceGLES20()
{
    // ES 3.0 contexts run ES 2.0 code unchanged, so until a device of its own
    // registers for level 3 this one serves those contexts as well.
    if (GetGfxDeviceCreator(2) == nullptr)
        SetGfxDeviceCreator(2, CreateGfxDeviceGLES20);
    if (GetGfxDeviceCreator(3) == nullptr)
        SetGfxDeviceCreator(3, CreateGfxDeviceGLES20);
}

GfxDevice* CreateGfxDeviceGLES20()
{
    InitGLES20Caps(GetGraphicsCaps());
    return new GfxDeviceGLES20();
}

GfxDeviceGLES20* GetGfxDeviceGLES20()
{
    return dynamic_cast<GfxDeviceGLES20*>(GetGfxDevicePtr());
}

GfxDeviceGLES20::GfxDeviceGLES20()
{
    ConsolePrintf("Creating OpenGLES2.0 graphics device\n");
    ResetState();
    InvalidateState();
    m_Renderer = kGfxRendererOpenGLES20;
    m_IsThreadable = true;
    m_RenderTargetOriginFlag = true;
    m_Cache.ForgetBlendState();
    m_Cache.ForgetStencilState();
    m_Cache.SetRasterState(nullptr);
    m_Cache.readbackFramebuffer = 0;
    m_Cache.grabFramebuffer = 0;

    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    m_FramebufferDepthFormat = DepthFormatForBits(depthBits);
}

GfxDeviceGLES20::~GfxDeviceGLES20()
{
    if (m_Cache.readbackFramebuffer != 0)
        glDeleteFramebuffers(1, &m_Cache.readbackFramebuffer);
    if (m_Cache.grabFramebuffer != 0)
        glDeleteFramebuffers(1, &m_Cache.grabFramebuffer);
}

void GfxDeviceGLES20::InvalidateState()
{
    m_FogMode = -1;
    for (float& f : m_FogParams)
        f = -1.0f;

    m_Cache.Invalidate(GfxDeviceGLES20Detail::MaxAttributes());
    m_Cache.transformDirtyFlags = 7;

    // During construction the device is not installed yet and the target is
    // bound before the first clear or draw anyway.
    if (IsGfxDevicePresent() && GetGfxDevicePtr() == this)
        BindPendingRenderTarget();
    else
        m_BoundFramebuffer = -1;

    DepthStateDescription noDepth;
    noDepth.write = false;
    noDepth.func = 0;
    m_Cache.AssumeDepthState(m_Cache.CreateDepthState(noDepth));
    glDepthFunc(GL_NEVER);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    m_Cache.depthTestEnabled = 0;
    m_Cache.depthFunc = GL_NEVER;
    m_Cache.depthWrite = 0;

    using namespace BuiltinShaderParam;
    const Vector4f one(1.0f, 1.0f, 1.0f, 1.0f);
    const Vector4f zero(0.0f, 0.0f, 0.0f, 0.0f);
    // Material emission, ambient, diffuse, specular and shininess.
    for (int i = 110; i <= 114; ++i)
        m_BuiltinValues.SetVector(i, one);
    m_BuiltinValues.SetVector(kVectorAlphaTestReference, zero);
    m_BuiltinValues.SetVector(kVectorFogColorGLES, zero);
    m_BuiltinValues.SetVector(kVectorFogParams, zero);
    m_BuiltinValues.SetVector(kVectorFFColor, one);
    // The eight per-unit combiner constant colours.
    for (int i = 102; i <= 109; ++i)
        m_BuiltinValues.SetVector(i, zero);
}

void GfxDeviceGLES20::BeginPluginEvent()
{
    BindPendingRenderTarget();
}

void GfxDeviceGLES20::RecordDefaultFramebuffer()
{
    if (m_DefaultFramebufferKnown)
        return;
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    m_DefaultFramebuffer = GLuint(bound);
    m_DefaultFramebufferKnown = true;
}

void GfxDeviceGLES20::BindPendingRenderTarget()
{
    if (!m_TargetPending)
        return;
    RecordDefaultFramebuffer();
    GLuint framebuffer = m_DefaultFramebuffer;
    if (m_ActiveColor && m_ActiveColor->framebuffer != 0)
        framebuffer = m_ActiveColor->framebuffer;
    else if (m_ActiveDepth && m_ActiveDepth->framebuffer != 0)
        framebuffer = m_ActiveDepth->framebuffer;
    // The shell binds its own framebuffers between frames (resolve, present),
    // so a pending binding is always made; only a real change is counted.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (m_BoundFramebuffer != int(framebuffer))
        ++m_Stats.renderTargetChanges;
    m_BoundFramebuffer = int(framebuffer);
    m_TargetPending = false;
}

void GfxDeviceGLES20::Clear(unsigned flags, const float color[4], float depth, int stencil)
{
    BindPendingRenderTarget();
    GLbitfield mask = 0;
    if ((flags & kGfxClearColor) && GfxDeviceGLES20Detail::HasColorStorage(m_ActiveColor))
    {
        if (m_Cache.GetColorMask() != 15)
        {
            m_Cache.SetColorMask(15);
            // The blend state's own mask must be applied again by the next
            // SetBlendState.
            m_Cache.ForgetBlendState();
        }
        glClearColor(color[0], color[1], color[2], color[3]);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (flags & kGfxClearDepth)
    {
        DepthStateDescription writeOnly;
        writeOnly.write = true;
        writeOnly.func = 0;
        m_Cache.AssumeDepthState(m_Cache.CreateDepthState(writeOnly));
        glDepthFunc(GL_NEVER);
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        m_Cache.depthTestEnabled = 0;
        m_Cache.depthFunc = GL_NEVER;
        m_Cache.depthWrite = 1;
        glClearDepthf(depth);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (flags & kGfxClearStencil)
    {
        m_Cache.ForgetStencilState();
        glDisable(GL_STENCIL_TEST);
        m_Cache.stencilTestEnabled = 0;
        glStencilMask(255);
        glClearStencil(stencil);
        mask |= GL_STENCIL_BUFFER_BIT;
    }
    glClear(mask);
}

void GfxDeviceGLES20::BeginFrame()
{
    m_InsideFrame = true;
    m_ActiveColor = m_BackColor;
    m_ActiveDepth = m_BackDepth;
    m_Cache.activeTargetHasColor = GfxDeviceGLES20Detail::HasColorStorage(m_ActiveColor);
    m_Cache.activeTargetSamples = m_ActiveColor ? m_ActiveColor->samples : 1;
    m_TargetPending = true;
}

void GfxDeviceGLES20::EndFrame()
{
    // The back buffer's depth is not needed after the frame; telling GL saves
    // tile-based GPUs writing it back to memory.
    if (m_ActiveDepth != nullptr && m_ActiveDepth == m_BackDepth && GetGraphicsCaps().gles.hasDiscardFramebuffer)
    {
        using DiscardFn = void (*)(GLenum, GLsizei, const GLenum*);
        GLESExtensionEntries* entries = GetCurrentGLESExtensionEntries();
        if (entries && entries->discardFramebuffer)
        {
            BindPendingRenderTarget();
            const GLenum attachment = m_BoundFramebuffer == 0 ? GL_DEPTH_EXT : GL_DEPTH_ATTACHMENT;
            reinterpret_cast<DiscardFn>(entries->discardFramebuffer)(GL_FRAMEBUFFER, 1, &attachment);
        }
    }
    m_InsideFrame = false;
}

void GfxDeviceGLES20::PresentFrame()
{
    if (ShellServices* shell = GetShellServices())
        shell->NotifyPresent(GetPlayerFrameStats());
}

void GfxDeviceGLES20::FinishRendering()
{
    glFinish();
}

void GfxDeviceGLES20::SetFlipWinding(bool flip)
{
    m_Cache.SetUserFlipWinding(flip);
}

void GfxDeviceGLES20::SetScissorRect(int x, int y, int width, int height)
{
    m_Cache.SetScissorEnabled(true);
    m_Cache.SetScissorRect(x, y, width, height);
}

void GfxDeviceGLES20::SetWorldMatrix(const float matrix[16])
{
    std::memcpy(m_Cache.worldMatrix.GetPtr(), matrix, sizeof(float) * 16);
    m_Cache.transformDirtyFlags |= 1;
}

void GfxDeviceGLES20::SetViewMatrix(const float matrix[16])
{
    Matrix4x4f view;
    std::memcpy(view.GetPtr(), matrix, sizeof(float) * 16);
    m_BuiltinValues.SetMatrix(BuiltinShaderParam::kMatrixView, view);
    m_Cache.transformDirtyFlags |= 2;
}

void GfxDeviceGLES20::SetProjectionMatrix(const Matrix4x4f& matrix)
{
    m_Cache.projectionMatrix = matrix;
    m_BuiltinValues.SetMatrix(BuiltinShaderParam::kMatrixProjection, matrix);
    m_Cache.transformDirtyFlags |= 4;
}

void GfxDeviceGLES20::SetWorldTransformType(int transformType, bool oddNegativeScale)
{
    m_Cache.transformType = transformType;
    m_Cache.SetOddNegativeScale(oddNegativeScale);
}

void GfxDeviceGLES20::SetTexture(ShaderType, int unit, int, int textureID, int dimension, float)
{
    if (unit < 0 || unit >= StateCacheGLES20::kMaxTextureUnits)
    {
        ErrorString("Invalid texture unit");
        return;
    }
    const GLuint name = LookupGLTexture(textureID);
    m_Cache.ActiveTexture(unit);
    TextureUnitCacheGLES& cache = m_Cache.textureUnits[unit];
    if (unit < m_Cache.texUnitsInUse && cache.texture == name)
        return;
    if (dimension == 4)
        glBindTexture(GL_TEXTURE_CUBE_MAP, name);
    else if (dimension == 2)
        glBindTexture(GL_TEXTURE_2D, name);
    if (unit + 1 > m_Cache.texUnitsInUse)
        m_Cache.texUnitsInUse = unit + 1;
    cache.texture = name;
    cache.dimension = dimension;
    if (cache.texGen == -1)
        cache.texGen = 0;
    const uint32_t bit = 1u << unit;
    m_Cache.texGenNeedsPositions = cache.needsPositions ? (m_Cache.texGenNeedsPositions | bit) : (m_Cache.texGenNeedsPositions & ~bit);
    m_Cache.texGenNeedsNormals = cache.needsNormals ? (m_Cache.texGenNeedsNormals | bit) : (m_Cache.texGenNeedsNormals & ~bit);
}

void GfxDeviceGLES20::SetTextureTransform(int unit, int dimension, int texGen, bool identity, const float matrix[16])
{
    if (unit < 0 || unit >= StateCacheGLES20::kMaxTextureUnits)
        return;
    TextureUnitCacheGLES& cache = m_Cache.textureUnits[unit];
    (void)dimension;
    cache.texGen = texGen;
    cache.identityMatrix = identity;
    if (matrix)
        std::memcpy(cache.matrix.GetPtr(), matrix, sizeof(float) * 16);
}

void GfxDeviceGLES20::SetRenderTargets(int colorCount, RenderSurfaceHandle* colors, RenderSurfaceHandle depth, int, int)
{
    EngineRenderSurface* color = (colorCount > 0 && colors) ? static_cast<EngineRenderSurface*>(colors[0].object) : nullptr;
    m_ActiveColor = color;
    m_ActiveDepth = static_cast<EngineRenderSurface*>(depth.object);
    m_Cache.activeTargetHasColor = GfxDeviceGLES20Detail::HasColorStorage(m_ActiveColor);
    m_Cache.activeTargetSamples = m_ActiveColor ? m_ActiveColor->samples : 1;
    m_TargetPending = true;
}

void GfxDeviceGLES20::SetBackBuffer(EngineRenderSurface* color, EngineRenderSurface* depth)
{
    m_BackColor = color;
    m_BackDepth = depth;
    SetBackBufferColorSurface(RenderSurfaceHandle{color});
    SetBackBufferDepthSurface(RenderSurfaceHandle{depth});
    RenderSurfaceHandle colorHandle{color};
    SetRenderTargets(color ? 1 : 0, &colorHandle, RenderSurfaceHandle{depth}, 0, 0);
    BindPendingRenderTarget();
}

void* GfxDeviceGLES20::GetNativeTexturePointer(int textureID)
{
    return reinterpret_cast<void*>(uintptr_t(LookupGLTexture(textureID)));
}
