// The OpenGL ES 2.0 device: creation, state reset, clearing, frames and the
// state setters that go through the GL state cache.
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"

#include "Runtime/Core/Platform/ShellServices.h"
#include "Runtime/Core/Managers/PlayerFrame.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GLES20/TextureIdMapGLES.h"
#include "Runtime/Graphics/Device/GLESCaps.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GLSL/FixedFunctionProgramCacheGLES.h"
#include "Runtime/Graphics/Device/GLSL/FixedFunctionProgramGLES.h"
#include "Runtime/Graphics/Device/GLSL/GlslGpuProgramGLES.h"
#include "Runtime/Graphics/Device/Textures/TextureUploadGLES.h"
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Runtime/Graphics/Device/VertexBuffers/DynamicGLES2VBO.h"
#include "Runtime/Graphics/Device/VertexBuffers/GLES2VBO.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBODeviceHooks.h"
#include "Runtime/Graphics/ExternalRenderSurface.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstring>

namespace GfxDeviceGLES20Detail
{

// ES 2.0 guarantees at least 8 vertex attributes, so 8 stands in when the caps hold no positive
// count. InvalidateState passes the result to the cache as the number of attributes to reset.
inline int MaxAttributes()
{
    const int count = GetGraphicsCaps().gles.maxAttributes;
    return count > 0 ? count : 8;
}
}

// Fills empty slots only, so a creator registered earlier for level 2 or 3 keeps its place and
// calling this twice changes nothing.
void RegisterGfxDeviceGLES20()
{
    // ES 3.0 contexts run ES 2.0 code unchanged, so until a device of its own
    // registers for level 3 this one serves those contexts as well.
    if (GetGfxDeviceCreator(2) == nullptr)
        SetGfxDeviceCreator(2, CreateGfxDeviceGLES20);
    if (GetGfxDeviceCreator(3) == nullptr)
        SetGfxDeviceCreator(3, CreateGfxDeviceGLES20);
}

// The caps are filled before the device is made because the constructor already reads them: it
// runs InvalidateState, which asks MaxAttributes for the attribute count. The caller receives a
// plain `new` pointer.
GfxDevice* CreateGfxDeviceGLES20()
{
    InitGLES20Caps(GetGraphicsCaps());
    return new GfxDeviceGLES20();
}

GfxDeviceGLES20::GfxDeviceGLES20()
    : GfxDeviceGLES20("Creating OpenGLES2.0 graphics device\n")
{
}

// Needs a current GL context, since it queries GL and resets state through the cache.
// InvalidateState runs here before the device is installed, so its check of GetGfxDevicePtr skips
// the target bind.
GfxDeviceGLES20::GfxDeviceGLES20(const char* creationMessage)
{
    GfxDeviceGLES20Detail::g_LiveDevice = this;
    ConsolePrintf("%s", creationMessage);
    ResetState();
    InvalidateState();
    m_Renderer = kGfxRendererOpenGLES20;
    m_IsThreadable = true;
    m_RenderTargetOriginFlag = true;
    m_Cache.ForgetBlendState();
    m_Cache.ForgetStencilState();
    m_Cache.SetRasterState(nullptr);
    // Zero means that no framebuffer has been made for this purpose. The destructor deletes the
    // two names only when they are not zero.
    m_Cache.readbackFramebuffer = 0;
    m_Cache.grabFramebuffer = 0;

    // Preset to 0 so that a query which writes nothing still hands DepthFormatForBits a defined
    // value.
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    m_FramebufferDepthFormat = DepthFormatForBits(depthBits);
}

GfxDeviceGLES20::~GfxDeviceGLES20()
{
    // The dynamic buffer's GL buffers and the generated programs go while
    // this device's context is still current.
    GetVBODeviceHooks().ReleaseBuffers();
    ReleaseFixedFunctionPrograms();
    ReleaseImmediateGeometry();
    // Cleared only while it still points here: if a newer device was constructed before this one
    // went, the pointer is already that device's and must stay.
    if (GfxDeviceGLES20Detail::g_LiveDevice == this)
        GfxDeviceGLES20Detail::g_LiveDevice = nullptr;
    if (m_Cache.readbackFramebuffer != 0)
        glDeleteFramebuffers(1, &m_Cache.readbackFramebuffer);
    if (m_Cache.grabFramebuffer != 0)
        glDeleteFramebuffers(1, &m_Cache.grabFramebuffer);
}

// Drops what the cache believes about GL and puts the fog and the built-in vectors back to
// starting values. It is needed whenever GL may have changed without the cache knowing, as after a
// surface is destroyed or the context is replaced; otherwise setters would skip calls that are in
// fact needed.
void GfxDeviceGLES20::InvalidateState()
{
    GfxFogParams& fogParams = EditFogParams();
    fogParams.mode = kFogUnknown;
    for (float& f : fogParams.color)
        f = -1.0f;
    fogParams.start = fogParams.end = fogParams.density = -1.0f;

    ReleaseImmediateGeometry();
    m_Cache.Invalidate(GfxDeviceGLES20Detail::MaxAttributes());
    // Bit 1 stands for the world matrix, bit 2 for the view and bit 4 for the projection, as the
    // matrix setters use them. 7 marks the three as changed, so the next GetWorldViewMatrix
    // multiplies again.
    m_Cache.transformDirtyFlags = 7;

    // Whatever changed GL behind the cache may also have bound another
    // framebuffer or viewport, so the target is bound again with its
    // rectangles. During construction the device is not installed yet and
    // the target is bound before the first clear or draw anyway.
    m_Targets.MarkUnbound();
    if (IsGfxDevicePresent() && GetGfxDevicePtr() == this)
        BindPendingRenderTarget();

    m_Cache.ForceDepthTestOff(false);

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

// Target changes are deferred until something needs the framebuffer. A plugin that issues its own
// GL calls would otherwise draw into the target bound before the last SetRenderTargets.
void GfxDeviceGLES20::BeforePluginEvent()
{
    BindPendingRenderTarget();
}

// The counterpart of the deferral in SetViewport and SetScissorRect: rectangles stored while the
// target was waiting reach GL here, once BindPending reports that it bound one.
void GfxDeviceGLES20::BindPendingRenderTarget()
{
    if (m_Targets.BindPending())
        ApplyTargetRectangles();
}

// The scissor is sent only after SetScissorRect has stored one; until then m_TargetScissor holds
// no rectangle that a caller asked for.
void GfxDeviceGLES20::ApplyTargetRectangles()
{
    m_Cache.SetViewport(m_TargetViewport[0], m_TargetViewport[1], m_TargetViewport[2], m_TargetViewport[3]);
    if (m_TargetScissorSet)
        m_Cache.SetScissorRect(m_TargetScissor[0], m_TargetScissor[1], m_TargetScissor[2], m_TargetScissor[3]);
}

// Reads the requested target, not the one GL has bound, so that code consulting the cache before
// the deferred bind already sees the new target's colour and sample count. Call it after each
// change to the request in m_Targets.
void GfxDeviceGLES20::NoteRequestedTarget()
{
    m_Cache.activeTargetHasColor = m_Targets.RequestedAcceptsColor();
    m_Cache.activeTargetSamples = m_Targets.RequestedSamples();
}

// Changes the stored rectangle and makes no GL call; the next bind applies it. The colour surface
// gives the size, or the depth surface if there is no colour. With neither, or with a size of zero
// or less, the previous viewport stays. A 1280 by 720 surface gives {0, 0, 1280, 720}.
void GfxDeviceGLES20::ResetViewportToBackBuffer()
{
    const EngineRenderSurface* surface = m_BackColor != nullptr ? m_BackColor : m_BackDepth;
    if (surface == nullptr || surface->width <= 0 || surface->height <= 0)
        return;
    m_TargetViewport[0] = 0;
    m_TargetViewport[1] = 0;
    m_TargetViewport[2] = surface->width;
    m_TargetViewport[3] = surface->height;
}

// The rectangle is stored in every case but goes to GL at once only if the requested target is
// bound. While a target is pending, ApplyTargetRectangles sends it after the bind, so it is not
// applied to the old target.
void GfxDeviceGLES20::SetViewport(int x, int y, int width, int height)
{
    m_TargetViewport[0] = x;
    m_TargetViewport[1] = y;
    m_TargetViewport[2] = width;
    m_TargetViewport[3] = height;
    if (IsRenderTargetBound())
        m_Cache.SetViewport(x, y, width, height);
}

// Gives the viewport last asked for, which GL may not have yet while a target is pending.
void GfxDeviceGLES20::GetViewport(int out[4])
{
    std::memcpy(out, m_TargetViewport, sizeof(m_TargetViewport));
}

void GfxDeviceGLES20::GetScissorRect(int out[4])
{
    std::memcpy(out, m_TargetScissor, sizeof(m_TargetScissor));
}

// glClear obeys the colour, depth and stencil write masks, so each requested part first opens up
// the state that would block it, then adds its bit. One glClear at the end covers the parts
// together. Because this changes state behind the setters, the affected cache records are dropped
// so that the next setter applies its state again.
void GfxDeviceGLES20::Clear(unsigned flags, const float color[4], float depth, int stencil)
{
    BindPendingRenderTarget();
    GLbitfield mask = 0;
    // A target that takes no colour loses just the colour part; depth and stencil are still
    // cleared.
    if ((flags & kGfxClearColor) && ActiveTargetAcceptsColor())
    {
        // 15 is one bit for each of the four channels. If they are already open, the blend state
        // is left alone and need not be applied again.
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
        m_Cache.ForceDepthTestOff(true);
        glClearDepthf(depth);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (flags & kGfxClearStencil)
    {
        // The stencil calls below go straight to GL. The cached stencil state is forgotten first,
        // and stencilTestEnabled is then set to 0 to agree with glDisable; a stale record would
        // let a later setter skip a change that GL needs.
        m_Cache.ForgetStencilState();
        glDisable(GL_STENCIL_TEST);
        m_Cache.stencilTestEnabled = 0;
        glStencilMask(255);
        glClearStencil(stencil);
        mask |= GL_STENCIL_BUFFER_BIT;
    }
    // With no part selected the mask is 0, which GL accepts as a clear of nothing.
    glClear(mask);
}

// The viewport is stored before a target is bound, so the frame's first bind picks up the back
// buffer's full size. NoteRequestedTarget comes last because it reads the request as
// m_Targets.BeginFrame leaves it.
void GfxDeviceGLES20::BeginFrame()
{
    m_InsideFrame = true;
    ResetViewportToBackBuffer();
    m_Targets.BeginFrame(true);
    NoteRequestedTarget();
}

void GfxDeviceGLES20::EndFrame()
{
    // The back buffer's depth is not needed after the frame; telling GL saves
    // tile-based GPUs writing it back to memory.
    m_Targets.EndFrame();
    m_InsideFrame = false;
    m_FinishedForTextureUpdate = false;
}

// Makes no GL call itself: the shell is told that a frame is ready and is given the frame
// statistics. Without a shell nothing happens.
void GfxDeviceGLES20::PresentFrame()
{
    if (ShellServices* shell = GetShellServices())
        shell->NotifyPresent(GetPlayerFrameStats());
}

// Blocks until GL has completed the commands issued so far, so calling it often costs the overlap
// between CPU and GPU.
void GfxDeviceGLES20::FinishRendering()
{
    glFinish();
}

void GfxDeviceGLES20::SetFlipWinding(bool flip)
{
    m_Cache.SetUserFlipWinding(flip);
}

// Setting a rectangle also turns the scissor test on. The enable goes to the cache at once, while
// the rectangle waits for a pending target in the same way as the viewport.
void GfxDeviceGLES20::SetScissorRect(int x, int y, int width, int height)
{
    m_Cache.SetScissorEnabled(true);
    m_TargetScissor[0] = x;
    m_TargetScissor[1] = y;
    m_TargetScissor[2] = width;
    m_TargetScissor[3] = height;
    m_TargetScissorSet = true;
    if (IsRenderTargetBound())
        m_Cache.SetScissorRect(x, y, width, height);
}

// Records the matrix and leaves the product with the view to GetWorldViewMatrix, so setting the
// world several times before a draw costs one multiplication. TransformChanged has to accompany
// the edit because the matrix upload is skipped while the transform version stands still.
void GfxDeviceGLES20::SetWorldMatrix(const float matrix[16])
{
    std::memcpy(m_Cache.worldMatrix.GetPtr(), matrix, sizeof(float) * 16);
    m_Cache.transformDirtyFlags |= 1;
    m_Cache.TransformChanged();
}

// The view-projection is built here from the projection in force at the time of the call, and
// SetProjectionMatrix does not rebuild it. A caller that relies on kMatrixViewProjection therefore
// sets the projection first.
void GfxDeviceGLES20::SetViewMatrix(const float matrix[16])
{
    Matrix4x4f view;
    std::memcpy(view.GetPtr(), matrix, sizeof(float) * 16);
    m_BuiltinValues.SetMatrix(BuiltinShaderParam::kMatrixView, view);
    Matrix4x4f viewProjection;
    MultiplyMatrices4x4(&m_BuiltinValues.GetMatrix(BuiltinShaderParam::kMatrixProjection), &view, &viewProjection);
    m_BuiltinValues.SetMatrix(BuiltinShaderParam::kMatrixViewProjection, viewProjection);
    // A new view starts a camera's objects: none has set its world yet.
    m_Cache.worldMatrix.SetIdentity();
    // 3 is the world bit plus the view bit, because the world matrix was reset to identity just
    // above.
    m_Cache.transformDirtyFlags |= 3;
    m_Cache.TransformChanged();
}

// Kept twice: in the cache and among the built-in values, where SetViewMatrix and the matrix
// upload read it. Bit 4 does not make GetWorldViewMatrix recompute, since the projection has no
// part in the world-view product.
void GfxDeviceGLES20::SetProjectionMatrix(const Matrix4x4f& matrix)
{
    m_Cache.projectionMatrix = matrix;
    m_BuiltinValues.SetMatrix(BuiltinShaderParam::kMatrixProjection, matrix);
    m_Cache.transformDirtyFlags |= 4;
    m_Cache.TransformChanged();
}

// The transform type decides whether the inverse and normal matrices are rescaled, so a new type
// must count as a transform change even if the world matrix is the same. The odd negative scale is
// passed on at each call; it concerns triangle winding, which a mirroring transform reverses, and
// enters no matrix.
void GfxDeviceGLES20::SetWorldTransformType(int transformType, bool oddNegativeScale)
{
    if (m_Cache.transformType != transformType)
        m_Cache.TransformChanged();
    m_Cache.transformType = transformType;
    m_Cache.SetOddNegativeScale(oddNegativeScale);
}

// Computes view times world on demand and keeps it in the cache. Clearing bits 1 and 2 leaves the
// projection bit standing: flags of 7 become 4. The reference is to the cached matrix, so its
// contents change with a later recomputation.
const Matrix4x4f& GfxDeviceGLES20::GetWorldViewMatrix()
{
    if (m_Cache.transformDirtyFlags & 3)
    {
        MultiplyMatrices4x4(&m_BuiltinValues.GetMatrix(BuiltinShaderParam::kMatrixView), &m_Cache.worldMatrix, &m_Cache.worldViewMatrix);
        m_Cache.transformDirtyFlags &= ~3;
    }
    return m_Cache.worldViewMatrix;
}

// These settings help choose the generated program, so the fixed-function version is raised and
// BindProgramForDraw builds its key again. The colour material mode is stored in one byte.
void GfxDeviceGLES20::SetLightingState(bool enabled, bool separateSpecular, int colorMaterialMode)
{
    m_Cache.FixedFunctionChanged();
    m_Cache.lightingEnabled = enabled ? 1 : 0;
    m_Cache.separateSpecular = separateSpecular ? 1 : 0;
    m_Cache.colorMaterialMode = uint8_t(colorMaterialMode);
}

// Stores the material without touching the built-in vectors; BindProgramForDraw copies it there
// while lighting is on. Diffuse keeps the caller's alpha. Shininess is clamped to 0..1 and scaled
// to GL's exponent range of 0..128: 0.5 gives 64, 2.0 gives 128 and -1 gives 0.
void GfxDeviceGLES20::SetMaterial(const float ambient[4], const float diffuse[4], const float specular[4],
    const float emission[4], float shininess)
{
    // The alpha of ambient, specular and emission is 1.
    const float opaqueAmbient[4] = {ambient[0], ambient[1], ambient[2], 1.0f};
    const float opaqueSpecular[4] = {specular[0], specular[1], specular[2], 1.0f};
    const float opaqueEmission[4] = {emission[0], emission[1], emission[2], 1.0f};
    m_Cache.materialAmbient.Set(opaqueAmbient);
    m_Cache.materialSpecular.Set(opaqueSpecular);
    m_Cache.materialEmission.Set(opaqueEmission);
    m_Cache.materialDiffuse.Set(diffuse);
    shininess = std::min(shininess, 1.0f);
    m_Cache.shininess = shininess < 0.0f ? 0.0f : shininess * 128.0f;
}

// Two readers need the colour: fixed-function draws take constantColor at the next binding, and
// immediate-mode vertices take the current immediate colour.
void GfxDeviceGLES20::SetColor(const float color[4])
{
    m_Cache.constantColor.Set(color);
    ImmediateColor(color[0], color[1], color[2], color[3]);
}

// `count` is the number of lights that stay on, cut to the device's limit and to 4. The slots
// above it get a black colour and a direction, so a shader that still sums them adds nothing. With
// a limit of 4, a count of 2 blanks slots 2 and 3, and a count of 6 blanks none.
void GfxDeviceGLES20::DisableLights(int count)
{
    const int limit = std::clamp(GetGraphicsCaps().maxLights, 0, 4);
    m_Cache.FixedFunctionChanged();
    m_Cache.lightCount = std::clamp(count, 0, limit);
    for (int i = m_Cache.lightCount; i < 4; ++i)
    {
        m_BuiltinValues.SetVector(BuiltinShaderParam::kVectorLightPosition0 + i, Vector4f(0.0f, 0.0f, 1.0f, 0.0f));
        m_BuiltinValues.SetVector(BuiltinShaderParam::kVectorLightColor0 + i, Vector4f(0.0f, 0.0f, 0.0f, 0.0f));
    }
}

// Indices outside 0..3 are ignored, as there are four slots. The number of active lights is not
// set here but in DisableLights.
void GfxDeviceGLES20::SetLight(int index, const GfxVertexLight& light)
{
    if (index < 0 || index > 3)
        return;
    m_Cache.FixedFunctionChanged();
    m_Cache.lightKinds[index] = light.type;
    SetupVertexLight(index, light);
}

// Ambient light is a value the program reads, not something that selects a program, so the
// fixed-function version is not raised.
void GfxDeviceGLES20::SetAmbient(const float color[4])
{
    std::memcpy(m_Cache.ambientLight, color, sizeof(float) * 4);
    m_BuiltinValues.SetVector(BuiltinShaderParam::kVectorLightModelAmbient, Vector4f(color[0], color[1], color[2], color[3]));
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
    // The cached name counts only for units below texUnitsInUse. A unit beyond that has to go
    // through RecordUnitTexture even if the name matches, or it would not be counted as in use.
    if (unit < m_Cache.texUnitsInUse && cache.texture == name)
        return;
    if (dimension == 4)
        glBindTexture(GL_TEXTURE_CUBE_MAP, name);
    else if (dimension == 2)
        glBindTexture(GL_TEXTURE_2D, name);
    RecordUnitTexture(unit, name, dimension);
}

// Keeps the cache in step with a texture bound to `unit`. It is separate from the GL bind in
// SetTexture, so it makes no GL call itself.
void GfxDeviceGLES20::RecordUnitTexture(int unit, GLuint name, int dimension)
{
    TextureUnitCacheGLES& cache = m_Cache.textureUnits[unit];
    // Tested before the fields are overwritten, since it compares old with new. A higher unit
    // count, another dimension or a first use after a reset is reported as a change to the units;
    // a different texture of the same dimension is not.
    if (unit + 1 > m_Cache.texUnitsInUse || cache.dimension != dimension || cache.texGen == -1)
        m_Cache.TextureUnitsChanged();
    // The count covers the highest unit used, so binding unit 2 when one unit is in use makes it
    // 3, and unit 1 counts too.
    if (unit + 1 > m_Cache.texUnitsInUse)
        m_Cache.texUnitsInUse = unit + 1;
    cache.texture = name;
    cache.dimension = dimension;
    if (cache.texGen == -1)
        cache.texGen = 0;
    // One bit per unit, so unit 3 has bit 8. The unit's needs are copied into the two masks,
    // setting or clearing that bit and leaving the other units' bits alone.
    const uint32_t bit = 1u << unit;
    m_Cache.texGenNeedsPositions = cache.needsPositions ? (m_Cache.texGenNeedsPositions | bit) : (m_Cache.texGenNeedsPositions & ~bit);
    m_Cache.texGenNeedsNormals = cache.needsNormals ? (m_Cache.texGenNeedsNormals | bit) : (m_Cache.texGenNeedsNormals & ~bit);
}


// Up to four colour surfaces are taken and the remaining entries stay null; a null array means
// depth only. Nothing is bound here: the request waits until a clear, draw or read calls
// BindPendingRenderTarget.
void GfxDeviceGLES20::SetRenderTargets(int colorCount, RenderSurfaceHandle* colors, RenderSurfaceHandle depth, int mipLevel,
    int cubeFace)
{
    EngineRenderSurface* surfaces[4] = {nullptr, nullptr, nullptr, nullptr};
    const int count = colors != nullptr ? std::clamp(colorCount, 0, 4) : 0;
    for (int i = 0; i < count; ++i)
        surfaces[i] = static_cast<EngineRenderSurface*>(colors[i].object);
    // A new target re-evaluates the blend state's colour mask for itself.
    if (m_Targets.SetTargets(count, surfaces, static_cast<EngineRenderSurface*>(depth.object), mipLevel, cubeFace))
        m_Cache.ForgetBlendState();
    NoteRequestedTarget();
}

void GfxDeviceGLES20::StoreBackBuffer(EngineRenderSurface* color, EngineRenderSurface* depth)
{
    m_BackColor = color;
    m_BackDepth = depth;
    SetBackBufferColorSurface(RenderSurfaceHandle{color});
    SetBackBufferDepthSurface(RenderSurfaceHandle{depth});
    ResetViewportToBackBuffer();
}

// The surfaces are stored first because that also sets the viewport to their size, which the bind
// at the end then applies. Unlike SetRenderTargets, this binds at once.
void GfxDeviceGLES20::SetBackBuffer(EngineRenderSurface* color, EngineRenderSurface* depth)
{
    StoreBackBuffer(color, depth);
    m_Targets.SetDefault(color, depth);
    NoteRequestedTarget();
    BindPendingRenderTarget();
}

RenderSurfaceHandle GfxDeviceGLES20::CreateRenderColorSurface(int textureID, int width, int height, int samples, int /*depth*/,
    int dimension, int format, int flags)
{
    return RenderSurfaceHandle{m_Targets.CreateColorSurface(textureID, 0, width, height, dimension, flags, format, samples)};
}

RenderSurfaceHandle GfxDeviceGLES20::CreateRenderDepthSurface(int textureID, int width, int height, int samples,
    int /*dimension*/, int depthFormat, int flags)
{
    return RenderSurfaceHandle{m_Targets.CreateDepthSurface(textureID, 0, width, height, flags, depthFormat, samples)};
}

// An empty handle is ignored. The caller's handle is emptied afterwards unless it names the back
// buffer, whose handle is left as it was.
void GfxDeviceGLES20::DestroyRenderSurface(RenderSurfaceHandle& surface)
{
    if (surface.object == nullptr)
        return;
    EngineRenderSurface* record = static_cast<EngineRenderSurface*>(surface.object);
    // Read before DestroySurface, after which the record may no longer exist.
    const bool display = record->backBuffer;
    m_Targets.DestroySurface(record);
    if (!display)
        surface = {};
    // Destroying a surface may change the requested target, and GL drops its bindings to deleted
    // objects and may hand their names out again. Both the noted target and the cache are
    // therefore renewed, or a reused name could look already bound.
    NoteRequestedTarget();
    InvalidateState();
}

// Reads from the requested target, which need not be the back buffer. `out` must hold width *
// height * 4 bytes, so 3 by 2 pixels take 24. Rows arrive bottom first, as GL counts y from the
// lower edge.
bool GfxDeviceGLES20::CaptureScreenshot(int x, int y, int width, int height, uint8_t* out)
{
    if (out == nullptr || width <= 0 || height <= 0)
        return false;
    BindPendingRenderTarget();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out);
    return true;
}

// The read takes its pixels from the bound framebuffer, so a pending target has to be bound first.
bool GfxDeviceGLES20::ReadbackImage(ReadbackImageTarget& image, int x, int y, int width, int height, int destX, int destY)
{
    BindPendingRenderTarget();
    return ReadbackImageGLES20(image, x, y, width, height, destX, destY);
}

void GfxDeviceGLES20::ResolveColorSurface(RenderSurfaceHandle source, RenderSurfaceHandle destination)
{
    m_Targets.Resolve(static_cast<EngineRenderSurface*>(source.object), static_cast<EngineRenderSurface*>(destination.object));
}

void GfxDeviceGLES20::DiscardContents(RenderSurfaceHandle& surface)
{
    m_Targets.DiscardContents(static_cast<EngineRenderSurface*>(surface.object));
}

// Replaces the flags on the record and changes no GL object. An empty handle is ignored.
void GfxDeviceGLES20::SetRenderSurfaceFlags(RenderSurfaceHandle surface, int flags)
{
    if (auto* s = static_cast<EngineRenderSurface*>(surface.object))
        s->createFlags = flags;
}

void GfxDeviceGLES20::GrabIntoRenderTexture(RenderSurfaceHandle color, RenderSurfaceHandle, int x, int y, int width, int height)
{
    m_Targets.Grab(static_cast<EngineRenderSurface*>(color.object), x, y, width, height);
}

// The result is a GL texture name carried in a pointer, not an address, and must not be
// dereferenced. Name 0 comes out as null.
void* GfxDeviceGLES20::GetNativeTexturePointer(int textureID)
{
    return reinterpret_cast<void*>(uintptr_t(LookupGLTexture(textureID)));
}

VBO* GfxDeviceGLES20::CreateVBO()
{
    return CreateGLES2VBO(*this);
}

// The object belongs to the device hooks and is shared by callers, so the pointer must not be
// deleted.
DynamicVBO* GfxDeviceGLES20::GetDynamicVBO()
{
    return &GetVBODeviceHooks().GetDynamicVBO();
}

void GfxDeviceGLES20::ReloadResources()
{
    // The old context's GL names are gone: the buffers and generated
    // programs forget theirs before anything makes new ones that could
    // reuse a name.
    ForgetFixedFunctionPrograms();
    m_ImmediateQuadBuffer = 0;
    MarkAllVBOsLost();
    VBODeviceHooks& hooks = GetVBODeviceHooks();
    hooks.GetDynamicVBO();
    hooks.RecreateBuffers();
    ReloadResourceKinds(kReloadTextures | kReloadShaders | kReloadRenderTextures);
    // Zeroed without glDeleteFramebuffers: the names belonged to the lost context, and deleting
    // them now could hit an object in the new one that was given the same number.
    m_Cache.readbackFramebuffer = 0;
    m_Cache.grabFramebuffer = 0;
    m_Targets.ForgetAllFramebuffers();
    // Comes last, so the cache is reset after the reloads above, which may themselves have changed
    // bindings.
    InvalidateState();
}

// Records what the next draw shall use and makes no GL call. Only the vertex entry is examined,
// since a GLSL program object holds its stages linked together. Without a GLSL program, or without
// its parameters, the bound program is cleared and BindProgramForDraw takes the fixed-function
// path.
void GfxDeviceGLES20::SetShadersThreadable(GpuProgram* const programs[kShaderStageCount],
    ProgramParameterSet* const params[kShaderStageCount], const uint8_t* const values[kShaderStageCount])
{
    GpuProgram* vertex = programs != nullptr ? programs[kShaderVertex] : nullptr;
    GlslGpuProgramGLES* glsl = vertex != nullptr && vertex->GetKind() == kGpuProgramGLSL ? dynamic_cast<GlslGpuProgramGLES*>(vertex) : nullptr;
    ProgramParameterSet* bindings = glsl != nullptr && params != nullptr ? params[kShaderVertex] : nullptr;
    if (glsl == nullptr || bindings == nullptr)
    {
        m_Cache.boundGpuProgram = nullptr;
        m_Cache.boundProgramParams = nullptr;
        m_Cache.programParamValues.clear();
        return;
    }
    m_Cache.boundGpuProgram = glsl;
    m_Cache.boundProgramParams = bindings;
    const uint8_t* bytes = values != nullptr ? values[kShaderVertex] : nullptr;
    // The caller gives no length: the parameter set says how many bytes are copied, so the buffer
    // must hold at least that many. The copy lets the caller's buffer change before the draw.
    const int size = bindings->GetValuesSize();
    // Without values the program reads none: ApplyGLSLProgram stops at the
    // end of what is there.
    if (bytes != nullptr && size > 0)
        m_Cache.programParamValues.assign(bytes, bytes + size);
    else
        m_Cache.programParamValues.clear();
}

void GfxDeviceGLES20::DestroyGpuProgram(GpuProgram* program)
{
    // The cache holds a plain pointer that BindProgramForDraw would follow, so it and the
    // parameters that go with it are cleared before the program is destroyed.
    if (program != nullptr && m_Cache.boundGpuProgram == dynamic_cast<GlslGpuProgramGLES*>(program))
    {
        m_Cache.boundGpuProgram = nullptr;
        m_Cache.boundProgramParams = nullptr;
        m_Cache.programParamValues.clear();
    }
    GfxThreadableDevice::DestroyGpuProgram(program);
}

// A negative fog mode means no fog. The result is the variant that GetFogVariant gives for that
// mode, or 0 for a program that is not GLSL, in which case `params` and `channels` are left
// untouched.
int GfxDeviceGLES20::CreateShaderParameters(GpuProgram& program, int fogMode, ProgramParameterSet& params, VertexChannelMap& channels)
{
    GlslGpuProgramGLES* glsl = program.GetKind() == kGpuProgramGLSL ? dynamic_cast<GlslGpuProgramGLES*>(&program) : nullptr;
    if (glsl == nullptr)
        return 0;
    // Variant 0's parameters are the ones creation filled.
    return glsl->GetFogVariant(fogMode < 0 ? kFogDisabled : fogMode, params, channels);
}

namespace GfxDeviceGLES20Detail
{
// `m` with its upper-left 3x3 scaled by `scale` when the transform is
// uniformly scaled (type 1), else unchanged.
inline Matrix4x4f ScaledForTransformType(const Matrix4x4f& m, int transformType, float scale)
{
    // Works on a copy and leaves the translation column alone. For type 1 and a scale of 0.5, a
    // diagonal entry of 2 becomes 1 while a translation of 10 stays 10.
    Matrix4x4f out = m;
    if (transformType == 1)
        for (int column = 0; column < 3; ++column)
            for (int row = 0; row < 3; ++row)
                out.Get(row, column) *= scale;
    return out;
}

// A matrix with no inverse, such as a world scaled to zero along an axis, gives the identity, so
// defined numbers reach the shader.
inline Matrix4x4f Inverted(const Matrix4x4f& m)
{
    Matrix4x4f out;
    if (!InvertMatrix4x4Full(m, out))
        out.SetIdentity();
    return out;
}

inline Matrix4x4f Transposed(const Matrix4x4f& m)
{
    Matrix4x4f out = m;
    out.Transpose();
    return out;
}
}

static_assert(int(StateCacheGLES20::kMaxBuiltinMatrices) >= int(BuiltinProgramSlots::kMatrixSlotCount),
    "the state cache keeps every built-in matrix slot");

// Needs two things done beforehand: the program must be in use, because glUniform calls write to
// the current program, and GetWorldViewMatrix must have run, because the cached product is read
// here without checking the dirty flags.
void GfxDeviceGLES20::UploadChangedBuiltinMatrices(const ProgramParameterSet& params)
{
    using namespace GfxDeviceGLES20Detail;
    const BuiltinProgramSlots& slots = params.GetBuiltinSlots();
    // GL keeps what was sent last: with the same program bound since, its
    // record standing and nothing the matrices are made of changed, there
    // is nothing to make or send. Matrices in uniform blocks are written
    // every time (a block may be shared).
    const BuiltinMatrixUpload inputs{&params, m_Cache.GetUsedProgram(), m_Cache.GetBuiltinMatrixRecordGeneration(),
        m_Cache.transformVersion, m_BuiltinValues.GetMatrixVersion()};
    // A negative program number means the program in use is not known, so nothing can be assumed
    // about what GL holds and the upload goes ahead.
    if (inputs.glProgram >= 0 && inputs.EqualInputs(m_LastMatrixUpload))
        return;
    // The old record is dropped first and a new one kept only if no used matrix lives in a uniform
    // block. A location below 0 marks a matrix that the program does not use.
    m_LastMatrixUpload = BuiltinMatrixUpload();
    bool inBlocks = false;
    for (const BuiltinProgramSlots::MatrixSlot& slot : slots.matrices)
        inBlocks = inBlocks || (slot.location >= 0 && slot.constantBuffer >= 0);
    if (inputs.glProgram >= 0 && !inBlocks)
        m_LastMatrixUpload = inputs;
    const Matrix4x4f& world = m_Cache.worldMatrix;
    const Matrix4x4f& worldView = m_Cache.worldViewMatrix;
    const float scale = m_BuiltinValues.GetInstanceScale().w;
    const int type = m_Cache.transformType;

    // A matrix in a uniform block is written at its offset there.
    auto upload = [&](int slot, const Matrix4x4f& m) {
        const int location = slots.matrices[slot].location;
        if (location < 0)
            return;
        if (slots.matrices[slot].constantBuffer >= 0)
            WriteConstantBufferValue(params, slots.matrices[slot].constantBuffer, location, m.GetPtr(), sizeof(float) * 16);
        else if (!m_Cache.BuiltinMatrixUnchanged(slot, location, m.GetPtr(), 16))
            glUniformMatrix4fv(location, 1, GL_FALSE, m.GetPtr());
    };
    enum
    {
        kMVP = 0,
        kModelView = 1,
        kObjectToWorld = 2,
        kWorldToObject = 3,
        kTransposeModelView = 4,
        kInvTransModelView = 5,
        kTexture0 = 6,
        kNormalMatrix = 14,
    };
    // The checks on location here and below save the multiplications and inversions for matrices
    // the program lacks. Matrices that already exist go straight to `upload`, which makes the same
    // check.
    if (slots.matrices[kMVP].location >= 0)
    {
        Matrix4x4f mvp;
        MultiplyMatrices4x4(&m_BuiltinValues.GetMatrix(BuiltinShaderParam::kMatrixProjection), &worldView, &mvp);
        upload(kMVP, mvp);
    }
    upload(kModelView, worldView);
    upload(kObjectToWorld, world);
    if (slots.matrices[kWorldToObject].location >= 0)
        upload(kWorldToObject, Inverted(ScaledForTransformType(world, type, scale)));
    if (slots.matrices[kTransposeModelView].location >= 0)
        upload(kTransposeModelView, Transposed(worldView));
    if (slots.matrices[kInvTransModelView].location >= 0)
        upload(kInvTransModelView, Transposed(Inverted(ScaledForTransformType(worldView, type, scale))));
    if (slots.matrices[kNormalMatrix].location >= 0)
    {
        // No inverse is taken: for a rotation with uniform scale, the upper 3x3 differs from the
        // inverse transpose by a mere factor. Indices 3, 7 and 11 are left out because storage is
        // by columns and those are the bottom row.
        const Matrix4x4f m = ScaledForTransformType(worldView, type, scale);
        const BuiltinProgramSlots::MatrixSlot& slot = slots.matrices[kNormalMatrix];
        if (slot.constantBuffer >= 0)
        {
            // A block's mat3 keeps each column in a four-float slot.
            const float columns[12] = {m[0], m[1], m[2], 0.0f, m[4], m[5], m[6], 0.0f, m[8], m[9], m[10], 0.0f};
            WriteConstantBufferValue(params, slot.constantBuffer, slot.location, columns, sizeof(columns));
        }
        else
        {
            const float normal[9] = {m[0], m[1], m[2], m[4], m[5], m[6], m[8], m[9], m[10]};
            if (!m_Cache.BuiltinMatrixUnchanged(kNormalMatrix, slot.location, normal, 9))
                glUniformMatrix3fv(slot.location, 1, GL_FALSE, normal);
        }
    }

    // The eight units take slots 6 to 13, directly before kNormalMatrix at 14. A unit that is not
    // in use gets the identity, so a shader that reads its matrix passes coordinates through
    // unchanged.
    for (int unit = 0; unit < 8; ++unit)
    {
        if (slots.matrices[kTexture0 + unit].location < 0)
            continue;
        Matrix4x4f m;
        m.SetIdentity();
        const TextureUnitCacheGLES& cache = m_Cache.textureUnits[unit];
        if (unit < m_Cache.texUnitsInUse)
        {
            switch (cache.texGen)
            {
            case 3: // eye-linear
                // Multiplying by the world-view first lets the unit's matrix act on eye-space
                // positions while the shader supplies object-space ones.
                MultiplyMatrices4x4(&cache.matrix, &worldView, &m);
                break;
            case 4: // cube reflect
            case 5: // cube normal
            {
                // Reflections and normals are directions, so the translation is removed and the
                // object's scale divided out. The length of the world's X axis stands for the
                // scale, which is exact when the scale is uniform: a length of 2 multiplies the
                // three columns by 0.5. A length of zero uses 1 to avoid a division by zero.
                m = worldView;
                const float length = Magnitude(world.GetAxisX());
                const float inverse = length > 0.0f ? 1.0f / length : 1.0f;
                for (int i = 0; i < 12; ++i)
                    m[i] *= inverse;
                m[12] = m[13] = m[14] = 0.0f;
                break;
            }
            case -1: // never set since the reset: no generation
            case 0:
            case 1:
            case 2:
                if (!cache.identityMatrix)
                    m = cache.matrix;
                break;
            default:
                ErrorString("Unknown TexGen mode " + std::to_string(cache.texGen));
                // Skips the upload, so the program keeps whatever matrix was sent for this unit
                // before.
                continue;
            }
        }
        upload(kTexture0 + unit, m);
    }
}

// Raises the fixed-function version without comparing, so each call makes the next fixed-function
// draw build its key again.
void GfxDeviceGLES20::ChangeDrawTopology(int topology, uint8_t colors)
{
    m_Cache.FixedFunctionChanged();
    m_Cache.primitiveTopology = topology;
    m_Cache.vertexDataHasColors = colors;
}

// Brings GL up to date for one draw: target, world-view matrix and built-in vectors first, then
// either the generated program or the bound GLSL program with its uniforms. The vectors must be
// written before the program is applied, since that is when they are read.
void GfxDeviceGLES20::BindProgramForDraw(bool /*immediateMode*/)
{
    using namespace BuiltinShaderParam;
    // A binding that binds no target, makes no matrix, changes no value,
    // chooses and uploads nothing and has no per-draw values leaves what it
    // read as it found it: the next one, with all of that unwritten, would
    // do the same nothing (SetShaders).
    bool idle = m_Targets.IsBound() && (m_Cache.transformDirtyFlags & 3) == 0 && GetMaterialProperties().IsEmpty();
    // Cleared at the start, so a binding that does real work leaves no idle record behind. It is
    // set again further down, where nothing had to be uploaded.
    m_IdleBinding.drawState = kNoIdleBinding;
    if (!m_Targets.IsBound())
        BindPendingRenderTarget();
    // Called for its effect: it refreshes the cached product that the matrix upload reads.
    if (m_Cache.transformDirtyFlags & 3)
        GfxDeviceGLES20::GetWorldViewMatrix();
    if (m_Cache.lightingEnabled)
    {
        auto vec = [](const float v[4]) { return Vector4f(v[0], v[1], v[2], v[3]); };
        // Emission, ambient, diffuse, specular and the shininess vector.
        m_BuiltinValues.SetVector(110, vec(m_Cache.materialEmission));
        m_BuiltinValues.SetVector(111, vec(m_Cache.materialAmbient));
        m_BuiltinValues.SetVector(112, vec(m_Cache.materialDiffuse));
        m_BuiltinValues.SetVector(113, vec(m_Cache.materialSpecular));
        const float s = m_Cache.shininess;
        m_BuiltinValues.SetVector(114, Vector4f(s, s, s, s));
    }
    // For modes below kFogLinear the two fog vectors keep their earlier values.
    if (GetFogParams().mode >= kFogLinear)
    {
        const float* c = GetFogParams().color;
        m_BuiltinValues.SetVector(kVectorFogColorGLES, Vector4f(c[0], c[1], c[2], c[3]));
        float fog[4];
        ComputeGLSLFogParams(GetFogParams(), fog);
        m_BuiltinValues.SetVector(kVectorFogParams, Vector4f(fog[0], fog[1], fog[2], fog[3]));
    }
    const float alpha = m_Cache.alphaReference;
    m_BuiltinValues.SetVector(kVectorAlphaTestReference, Vector4f(alpha, alpha, alpha, alpha));

    if (m_Cache.boundGpuProgram == nullptr)
    {
        // Fixed function: the constant colour and the units' combiner colours.
        const float* c = m_Cache.constantColor;
        m_BuiltinValues.SetVector(kVectorFFColor, Vector4f(c[0], c[1], c[2], c[3]));
        // The units' colours follow kVectorFFColor directly, so unit 0 is written one place after
        // it. The limit of 8 matches the number of those places.
        for (int unit = 0; unit < std::min(m_Cache.texUnitsInUse.Get(), 8); ++unit)
        {
            const float* k = m_Cache.textureUnits[unit].constantColor;
            m_BuiltinValues.SetVector(kVectorFFColor + 1 + unit, Vector4f(k[0], k[1], k[2], k[3]));
        }
        // The program is chosen by the fixed-function state; while that did
        // not change, the last choice stands.
        const FixedFunctionChoice& last = m_LastFixedFunction;
        const bool alphaTestQCOM = m_Caps.gles.hasAlphaTestQCOM;
        FixedFunctionProgramGLES* chosen = last.program;
        // The generation check matters most: if the generated programs were released since the
        // last choice, last.program may point at one that is gone. A null choice is looked up
        // again at each draw.
        if (chosen == nullptr || last.stateVersion != m_Cache.fixedFunctionVersion ||
            last.programsGeneration != GetFixedFunctionProgramsGeneration() || last.fogMode != GetFogParams().mode ||
            last.glslVersion != m_FixedFunctionVersion || last.alphaTestQCOM != alphaTestQCOM)
        {
            FixedFunctionChoice choice;
            choice.stateVersion = m_Cache.fixedFunctionVersion;
            choice.programsGeneration = GetFixedFunctionProgramsGeneration();
            choice.fogMode = GetFogParams().mode;
            choice.glslVersion = m_FixedFunctionVersion;
            choice.alphaTestQCOM = alphaTestQCOM;
            FixedFunctionKey key;
            BuildFixedFunctionKey(m_Cache, choice.fogMode, choice.alphaTestQCOM, key);
            choice.program = FindFixedFunctionProgram(key, m_FixedFunctionVersion);
            m_LastFixedFunction = choice;
            // A newly chosen program may hold old uniform values, so the record of the last upload
            // is cleared to force a full one.
            m_LastFixedFunctionUpload = FixedFunctionUpload();
            chosen = choice.program;
        }
        // What the last draw left in GL stands while the same program is
        // bound with the same record and no value it reads has moved.
        const FixedFunctionUpload upload{chosen, m_BuiltinValues.GetValuesVersion(), m_Cache.transformVersion,
            m_Cache.GetUsedProgram(), m_Cache.GetBuiltinMatrixRecordGeneration()};
        if (chosen != nullptr && upload == m_LastFixedFunctionUpload)
        {
            // Reaching this point with `idle` still true means the whole binding did nothing. The
            // draw-state version and the alpha-test capability are kept as the conditions under
            // which it may be skipped next time.
            if (idle)
                m_IdleBinding = {GetDrawStateVersion(), alphaTestQCOM};
        }
        else if (FixedFunctionProgramGLES* program = chosen; program != nullptr && program->IsValid())
        {
            // Cleared before the work and filled in after it with versions read afresh, because
            // UseProgram and the uploads change the program in use and may change the record
            // generation. The snapshot in `upload` was taken before that.
            m_LastFixedFunctionUpload = FixedFunctionUpload();
            program->ApplyFixedFunctionProgram(m_BuiltinValues, nullptr);
            m_Cache.UseProgram(program->GetGLProgram());
            UploadBuiltinMatrices(program->GetParams());
            FlushConstantBuffers(program->GetParams());
            // Uniform blocks are written at every draw (a block may be shared).
            if (program->GetParams().GetConstantBuffers().empty())
                m_LastFixedFunctionUpload = {program, m_BuiltinValues.GetValuesVersion(), m_Cache.transformVersion,
                    m_Cache.GetUsedProgram(), m_Cache.GetBuiltinMatrixRecordGeneration()};
        }
    }
    else if (m_Cache.boundProgramParams != nullptr)
    {
        GlslGpuProgramGLES* program = m_Cache.boundGpuProgram;
        ProgramParameterSet* params = m_Cache.boundProgramParams;
        const std::vector<uint8_t>& values = m_Cache.programParamValues;
        // The order decides which value wins: the material's values go first, then the built-in
        // matrices, then the per-draw properties that override the material. The constant buffers
        // are flushed last so they include the values written by all three steps.
        const int variant = program->ApplyGLSLProgram(*params, values.empty() ? nullptr : values.data(), values.size(), GetFogParams());
        UploadBuiltinMatrices(*params);
        ApplyMaterialProperties(*program, variant, *params);
        FlushConstantBuffers(*params);
    }
    // Per-draw properties hold for one draw only.
    if (!GetMaterialProperties().IsEmpty())
        EditMaterialProperties().Clear();
}

// Each property names a shader parameter and gives the offset of its data in one shared float
// array. Properties that the program does not use are skipped, so one block can serve different
// shaders.
void GfxDeviceGLES20::ApplyMaterialProperties(GlslGpuProgramGLES& program, int variant, const ProgramParameterSet& params)
{
    const std::vector<float>& values = GetMaterialProperties().GetValues();
    // The variant's upload cache must see per-draw values too, or the
    // material's own value would be taken as already uploaded next draw.
    UniformCacheGLES& cache = program.GetUniformCache(variant);
    for (const MaterialPropertyBlock::Property& property : GetMaterialProperties().GetProperties())
    {
        const float* value = values.data() + property.offset;
        if (property.textureDimension != 0)
        {
            const TextureParameter* texture = params.FindTextureParam(property.nameID, property.textureDimension);
            if (texture == nullptr)
                continue;
            int textureID;
            // The ID's bits are stored in a float slot. Copying bytes brings back the exact
            // integer, where converting the float's value would give a different number.
            std::memcpy(&textureID, value, sizeof(textureID));
            SetTexture(kShaderFragment, texture->location, texture->samplerUnit, textureID, property.textureDimension, 0.0f);
            continue;
        }
        int constantBuffer = -1;
        const ValueParameter* param = params.FindValueParam(property.nameID, constantBuffer);
        if (param == nullptr || param->location < 0)
            continue;
        if (constantBuffer >= 0)
        {
            // Only matching shapes are written: 4x4 into 4x4, or one row into a parameter that is
            // not an array. The size is the smaller of both widths, so four floats given to a
            // three-component parameter write 12 bytes and leave the neighbouring value in the
            // block intact.
            const bool matrix = property.rows == 4 && param->rows == 4 && param->cols == 4 && property.cols == 4;
            const bool vector = property.rows == 1 && param->rows == 1 && param->arraySize <= 1;
            if (matrix || vector)
                WriteConstantBufferValue(params, constantBuffer, param->location, value,
                    sizeof(float) * (matrix ? 16 : std::min<size_t>({property.cols, param->cols, 4})));
            continue;
        }
        if (property.rows == 4 && param->rows == 4 && param->cols == 4 && property.cols == 4)
        {
            glUniformMatrix4fv(param->location, 1, GL_FALSE, value);
        }
        else if (property.rows == 1 && param->rows == 1 && param->arraySize <= 1)
        {
            // Components the property lacks are sent as 0: two floats for a four-component uniform
            // arrive as x, y, 0, 0.
            float vector[4] = {0.0f, 0.0f, 0.0f, 0.0f};
            std::memcpy(vector, value, sizeof(float) * std::min<size_t>(property.cols, 4));
            SetUniformN(cache, param->cols, param->type == kShaderParamInt, param->location, vector);
        }
    }
}
