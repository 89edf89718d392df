// The OpenGL ES 2.0 graphics device: creation for a current ES 2.0 context,
// the GL state cache every device operation consults before it calls GL, the
// defaults InvalidateState restores, clearing, and the frame entry points.
// Created once by graphics start-up (InitializeGfxDevice with level 2) and
// used on the main thread inside the context the shell made current.
#pragma once

#include "Runtime/Graphics/Device/GLES20/RenderTargetsGLES20.h"
#include "Runtime/Graphics/Device/GLES20/StateCacheGLES20.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"

#include <memory>
#include <string>
#include <unordered_map>

struct EngineRenderSurface;
struct SharedGlslProgramGLES;
class GlslGpuProgramGLES;
class FixedFunctionProgramGLES;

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
    void BeforePluginEvent() override;
    void AfterPluginEvent() override { InvalidateState(); }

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

    // The linked programs of this device by their program text, for the
    // program objects made from one text to share (an entry whose program
    // has gone is made again at the next request).
    std::unordered_map<std::string, std::weak_ptr<SharedGlslProgramGLES>>& GetSharedGlslPrograms() { return m_SharedGlslPrograms; }

    // Constant on this device.
    void SetProjectionFlipY(bool) override {}
    void SetSRGBWrite(bool) override {}
    bool GetSRGBWrite() override { return false; }
    void SetWireframe(bool) override {}
    bool GetWireframe() override { return false; }

    // Vertex buffers: ES 2.0 buffers registered with this device, and the
    // device's dynamic buffer (made on first use, released with the device).
    VBO* CreateVBO() override;
    DynamicVBO* GetDynamicVBO() override;
    // After the context was recreated: every registered buffer marks its GL
    // buffers lost, the dynamic buffer makes its GL objects again, textures,
    // shaders and render textures reload, the read-back framebuffers are
    // forgotten and the state cache is reset.
    void ReloadResources() override;

    // Programs. SetShadersThreadable keeps the vertex stage's GLSL program
    // with its parameters and a copy of its values (any other program binds
    // none). CreateShaderParameters builds the program's fog variant.
    void SetShadersThreadable(GpuProgram* const programs[kShaderStageCount],
        ProgramParameterSet* const params[kShaderStageCount], const uint8_t* const values[kShaderStageCount]) override;
    int CreateShaderParameters(GpuProgram& program, int fogMode, ProgramParameterSet& params, VertexChannelMap& channels) override;
    bool IsShaderActive(ShaderType /*stage*/) const override { return m_Cache.boundGpuProgram != nullptr; }
    // A bound program that is destroyed is unbound first.
    void DestroyGpuProgram(GpuProgram* program) override;
    // Before every draw: binds the pending target, finishes the world-view
    // matrix and the built-in fog and alpha values, applies the bound
    // program's values and uploads the built-in matrices it reads. Without a
    // bound program the program current in GL is left as it is. The
    // per-draw property block is applied to the bound program, then emptied.
    // While nothing it reads has been written since a binding that found all
    // of it standing, the binding has nothing to do and returns at once.
    [[gnu::always_inline]] void SetShaders(bool immediateMode) final
    {
        const IdleBinding& idle = m_IdleBinding;
        if (idle.drawState == GetDrawStateVersion() && idle.alphaTestQCOM == m_Caps.gles.hasAlphaTestQCOM)
            return;
        BindProgramForDraw(immediateMode);
    }
    // What the vertex buffers record before a draw: the topology (0-5) and
    // whether the vertices carry per-vertex colour.
    [[gnu::always_inline]] void SetDrawTopology(int topology, bool hasVertexColor)
    {
        const uint8_t colors = hasVertexColor ? 1 : 0;
        if (m_Cache.primitiveTopology != topology || m_Cache.vertexDataHasColors != colors) [[unlikely]]
            ChangeDrawTopology(topology, colors);
    }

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

    // The viewport and scissor rectangles belong to the render target: they
    // reach GL at once while the target is bound, else when it is bound. A
    // frame begins, and a new back buffer starts, with the viewport covering
    // the whole back buffer.
    void SetViewport(int x, int y, int width, int height) override;
    void GetViewport(int out[4]) override;
    // Enables the scissor test with the rectangle.
    void SetScissorRect(int x, int y, int width, int height) override;
    void DisableScissor() override { m_Cache.SetScissorEnabled(false); }
    bool IsScissorEnabled() override { return m_Cache.GetScissorEnabled() == 1; }
    void GetScissorRect(int out[4]) override;

    // Transforms are kept in the cache and marked dirty for the next draw.
    // A view matrix also sets the built-in view-projection (with the
    // projection set before it) and resets the world matrix to identity.
    void SetWorldMatrix(const float matrix[16]) override;
    void SetViewMatrix(const float matrix[16]) override;
    void SetProjectionMatrix(const Matrix4x4f& matrix) override;
    void SetWorldTransformType(int transformType, bool oddNegativeScale) override;
    const Matrix4x4f& GetWorldViewMatrix() override;
    const Matrix4x4f& GetWorldMatrix() const override { return m_Cache.worldMatrix; }
    const Matrix4x4f& GetProjectionMatrix() const override { return m_Cache.projectionMatrix; }

    // Lighting and material are kept in the cache for the next draw.
    void SetLightingState(bool enabled, bool separateSpecular, int colorMaterialMode) override;
    void SetMaterial(const float ambient[4], const float diffuse[4], const float specular[4], const float emission[4],
        float shininess) override;
    void SetColor(const float color[4]) override;
    // Up to four lights (the detected limit): lights from the new count on
    // get position (0, 0, 1, 0) and colour 0. Light indexes above 3 are
    // ignored by SetLight.
    void DisableLights(int count) override;
    void SetLight(int index, const GfxVertexLight& light) override;
    void SetAmbient(const float color[4]) override;

    // Binds the GL texture of `textureID` (none: 0) to `unit`; dimension 2
    // binds GL_TEXTURE_2D, 4 GL_TEXTURE_CUBE_MAP, others bind nothing.
    void SetTexture(ShaderType stage, int unit, int samplerUnit, int textureID, int dimension, float mipBias) override;
    // Generation mode, matrix, identity and projected flags of the unit, and
    // the unit's bits of the position and normal masks.
    void SetTextureTransform(int unit, int dimension, int texGen, bool identity, const float matrix[16]) override;
    // Binds the texture on unit 0 to set its sampler state, then leaves unit
    // 0 with no texture. Trilinear without mip maps is bilinear.
    void SetTextureParams(int textureID, int dimension, int filter, int wrap, int anisoLevel, bool hasMipMap) override;
    // The first upload of a texture that already has a GL name in a frame
    // waits for GL when the driver needs it (finishBeforeTextureUpdate).
    void UploadTexture2D(int textureID, int dimension, const uint8_t* data, size_t dataSize, int width, int height,
        int format, int mipCount, unsigned uploadFlags, int skipMipLevels, int colorSpace) override;
    void UploadTextureSubData2D(int textureID, const uint8_t* data, size_t dataSize, int mipLevel, int x, int y,
        int width, int height, int format, int colorSpace) override;
    void UploadTextureCube(int textureID, const uint8_t* data, size_t faceSize, int size, int format, int mipCount,
        unsigned uploadFlags, int colorSpace) override;
    // Logs "3D textures are not supported by OpenGLES!".
    void UploadTexture3D(int textureID, const uint8_t* data, size_t dataSize, int width, int height, int depth,
        int format, int mipCount, unsigned uploadFlags) override;
    // Frees the GL texture and its memory record and resets every unit that
    // held it, so a recycled GL name is bound again.
    void DeleteTexture(int textureID) override;
    // The ID names that GL texture from now on; the texture stays its
    // maker's, so deleting the ID only forgets it.
    void RegisterNativeTexture(int textureID, intptr_t nativeName) override;
    bool TexUnitNeedsPosition(int unit) const override;
    bool TexUnitNeedsNormal(int unit) const override;
    bool AnyTexUnitNeedsPosition() const override;
    bool AnyTexUnitNeedsNormal() const override;
    // Units 0..n-1 take the bindings, constant colours and combiner words;
    // the remaining units leave the masks; fixed function from now on.
    void SetTextureCombinersThreadable(const TextureCombiners& combiners, const TexEnvBinding* bindings,
        const Vector4f* colors) override;
    // The active colour surface's format (else the back buffer's) when it is
    // a supported render-texture format, else 0; HDR: 2 when supported.
    int GetDefaultRenderTextureFormat() const override;
    int GetDefaultHDRRenderTextureFormat() const override;

    // Render targets: the handles carry EngineRenderSurface records (made
    // by CreateRenderColorSurface / CreateRenderDepthSurface, or the
    // shell's). The binding is made lazily, before the next clear or draw;
    // the same targets again change nothing.
    void SetRenderTargets(int colorCount, RenderSurfaceHandle* colors, RenderSurfaceHandle depth, int mipLevel, int cubeFace) override;
    // The back-buffer pair the shell renders the frame into; it becomes the
    // active target at the next BeginFrame and at once here.
    virtual void SetBackBuffer(EngineRenderSurface* color, EngineRenderSurface* depth);
    EngineRenderSurface* GetBackBufferColor() const { return m_BackColor; }
    EngineRenderSurface* GetBackBufferDepth() const { return m_BackDepth; }
    EngineRenderSurface* GetActiveColorSurface() const { return m_Targets.GetActiveColor(); }
    EngineRenderSurface* GetActiveDepthSurface() const { return m_Targets.GetActiveDepth(); }
    // Binds the active target's framebuffer when a change is pending (the
    // ES 3.0 device binds at once and has nothing pending).
    virtual void BindPendingRenderTarget();

    // Immediate mode: vertices collected between begin and end are drawn in
    // batches through the dynamic buffer, cut at whole primitives once 2044
    // vertices are held. Modes: 0 triangles, 1 strip, 2 quads, 3 lines.
    void ImmediateBegin(int mode) override;
    void ImmediateVertex(float x, float y, float z) override;
    void ImmediateNormal(float x, float y, float z) override;
    // Channels are clamped to 0..1 and stored as bytes.
    void ImmediateColor(float r, float g, float b, float a) override;
    void ImmediateTexCoordAll(float x, float y, float z) override;
    // Units 8 and above are refused with "Invalid unit for texcoord".
    void ImmediateTexCoord(int unit, float x, float y, float z) override;
    void ImmediateEnd() override;
    size_t GetImmediateVertexCount() const { return m_ImmediateVertices.size(); }

    // Render textures' surfaces (null handle on failure); see
    // RenderTargetsGLES20.
    RenderSurfaceHandle CreateRenderColorSurface(int textureID, int width, int height, int samples, int depth,
        int dimension, int format, int flags) override;
    RenderSurfaceHandle CreateRenderDepthSurface(int textureID, int width, int height, int samples, int dimension,
        int depthFormat, int flags) override;
    void DestroyRenderSurface(RenderSurfaceHandle& surface) override;
    void ResolveColorSurface(RenderSurfaceHandle source, RenderSurfaceHandle destination) override;
    void DiscardContents(RenderSurfaceHandle& surface) override;
    RenderSurfaceHandle GetActiveRenderColorSurface() override { return RenderSurfaceHandle{GetActiveColorSurface()}; }
    RenderSurfaceHandle GetActiveRenderDepthSurface() override { return RenderSurfaceHandle{GetActiveDepthSurface()}; }
    void SetRenderSurfaceFlags(RenderSurfaceHandle surface, int flags) override;
    void GrabIntoRenderTexture(RenderSurfaceHandle color, RenderSurfaceHandle depth, int x, int y, int width, int height) override;
    RenderTargetsGLES20& GetRenderTargets() { return m_Targets; }
    // Both read the active target, bound first.
    bool CaptureScreenshot(int x, int y, int width, int height, uint8_t* out) override;
    bool ReadbackImage(ReadbackImageTarget& image, int x, int y, int width, int height, int destX, int destY) override;

    // The GL texture name of a texture ID, as a pointer-sized value.
    void* GetNativeTexturePointer(int textureID) override;

    StateCacheGLES20& GetStateCache() { return m_Cache; }
    const StateCacheGLES20& GetStateCache() const { return m_Cache; }

    // Uniform blocks (ES 3.0): a value of constant buffer `constantBuffer`
    // of `params` at its byte offset, kept until the draw flushes the
    // program's blocks. ES 2.0 programs have none and ignore this.
    virtual void WriteConstantBufferValue(const ProgramParameterSet& /*params*/, int /*constantBuffer*/, int /*offset*/,
        const void* /*data*/, size_t /*bytes*/) {}
    // Uploads the blocks `params` reads that changed and binds each to its
    // binding point.
    virtual void FlushConstantBuffers(const ProgramParameterSet& /*params*/) {}

    // Fog mode of the base block; -1 after InvalidateState.
    int GetFogMode() const { return GetFogParams().mode; }

protected:
    // For the ES 3.0 device: `creationMessage` goes to the console instead
    // of the ES 2.0 one.
    explicit GfxDeviceGLES20(const char* creationMessage);
    // Whether the active target is bound in GL, so that viewport and scissor
    // reach GL at once.
    virtual bool IsRenderTargetBound() const { return m_Targets.IsBound(); }
    // Whether a colour clear reaches the active target.
    virtual bool ActiveTargetAcceptsColor() const { return m_Targets.RequestedAcceptsColor(); }
    // Records the display pair and resets the viewport to its size.
    void StoreBackBuffer(EngineRenderSurface* color, EngineRenderSurface* depth);
    // The viewport of the whole back buffer, when its size is known.
    void ResetViewportToBackBuffer();
    // Puts the active target's viewport and scissor rectangles into GL.
    void ApplyTargetRectangles();
    // After `name` was bound to `unit`: the unit's record, the units in use
    // and the unit's bits of the generation masks.
    void RecordUnitTexture(int unit, GLuint name, int dimension);
    // GLSL version of the generated fixed-function programs.
    DrawStateValue<int> m_FixedFunctionVersion = 200;
    // The process's capabilities (one object for the process's life), read at
    // every draw.
    GfxCaps& m_Caps = GetGraphicsCaps();
    // ES 2.0 leaves unit 0 empty after setting sampler state.
    bool m_UnbindAfterTextureParams = true;

private:
    // Mirrors what the requested target offers into the state cache.
    void NoteRequestedTarget();
    // Records another topology or colour flag (SetDrawTopology).
    [[gnu::noinline]] void ChangeDrawTopology(int topology, uint8_t colors);
    // SetShaders' work when some of what it reads may have moved.
    void BindProgramForDraw(bool immediateMode);
    // What the last binding that had nothing to do read; the draw-state
    // version is kNoIdleBinding while none since (the version never reaches
    // it). The capabilities are the process's, open to any writer, so their
    // flag is compared on its own.
    static constexpr uint64_t kNoIdleBinding = ~uint64_t(0);
    struct IdleBinding
    {
        uint64_t drawState = kNoIdleBinding;
        bool alphaTestQCOM = false;
    };
    IdleBinding m_IdleBinding;
    // Sends the built-in matrices `params` reads unless what GL holds is
    // still current (checked here, before any of the work).
    void UploadBuiltinMatrices(const ProgramParameterSet& params)
    {
        const BuiltinMatrixUpload& last = m_LastMatrixUpload;
        if (last.params == &params && last.glProgram >= 0 && last.glProgram == m_Cache.GetUsedProgram() &&
            last.recordGeneration == m_Cache.GetBuiltinMatrixRecordGeneration() &&
            last.transformVersion == m_Cache.transformVersion && last.valuesVersion == m_BuiltinValues.GetMatrixVersion())
            return;
        UploadChangedBuiltinMatrices(params);
    }
    void UploadChangedBuiltinMatrices(const ProgramParameterSet& params);
    // The generated program chosen by the last fixed-function draw and what
    // it was chosen from; while none of that changed the next draw takes it
    // without building and looking up its key.
    struct FixedFunctionChoice
    {
        FixedFunctionProgramGLES* program = nullptr;
        uint32_t stateVersion = 0;
        unsigned programsGeneration = 0;
        int fogMode = 0;
        int glslVersion = 0;
        bool alphaTestQCOM = false;
    };
    FixedFunctionChoice m_LastFixedFunction;
    // The generated program whose values and matrices the last draw left in
    // GL, and what they were made of; all zero while none stands.
    struct FixedFunctionUpload
    {
        FixedFunctionProgramGLES* program = nullptr;
        uint64_t valuesVersion = 0;
        uint32_t transformVersion = 0;
        int glProgram = -1;
        uint32_t recordGeneration = 0;
        bool operator==(const FixedFunctionUpload&) const = default;
    };
    FixedFunctionUpload m_LastFixedFunctionUpload;
    // The built-in matrices last uploaded and what they were made of; while
    // the same program is bound, its record stands and no input moved, they
    // are not made again.
    struct BuiltinMatrixUpload
    {
        const ProgramParameterSet* params = nullptr;
        int glProgram = -1;
        uint32_t recordGeneration = 0;
        uint32_t transformVersion = 0;
        uint64_t valuesVersion = 0;
        bool EqualInputs(const BuiltinMatrixUpload& o) const
        {
            return params == o.params && glProgram == o.glProgram && recordGeneration == o.recordGeneration &&
                transformVersion == o.transformVersion && valuesVersion == o.valuesVersion;
        }
    };
    BuiltinMatrixUpload m_LastMatrixUpload;
    // The per-draw property block's entries that `params` reads: textures
    // bound to their units, 4x4 matrices and vectors uploaded.
    void ApplyMaterialProperties(GlslGpuProgramGLES& program, int variant, const ProgramParameterSet& params);

    StateCacheGLES20 m_Cache;
    // The active target's viewport and scissor rectangles.
    int m_TargetViewport[4] = {0, 0, 0, 0};
    int m_TargetScissor[4] = {0, 0, 0, 0};
    bool m_TargetScissorSet = false;

    EngineRenderSurface* m_BackColor = nullptr;
    EngineRenderSurface* m_BackDepth = nullptr;
    RenderTargetsGLES20 m_Targets{*this};
    // One immediate-mode vertex as GL reads it (412 bytes).
    struct ImmediateVertexGLES
    {
        float position[3];
        float normal[3];
        uint8_t color[4];
        float texCoords[32][3];
    };
    static_assert(sizeof(ImmediateVertexGLES) == 412, "immediate vertices are 412 bytes");
    void ReleaseImmediateGeometry();

protected:
    // After a context loss: the quad buffer's name is gone with it.
    virtual void ForgetImmediateQuadBuffer() { m_ImmediateQuadBuffer = 0; }
    virtual void ReleaseImmediateQuadBuffer();

    // Where one immediate-mode batch is read from: a GL buffer (base null)
    // or client memory at `base`. ES 2.0 copies the vertices into the
    // dynamic buffer's chunk.
    struct ImmediateVertexSource
    {
        bool ok = false;
        GLuint buffer = 0;
        const uint8_t* base = nullptr;
    };
    virtual ImmediateVertexSource PrepareImmediateVertices(const void* vertices, size_t bytes);
    // After the batch was drawn from the source.
    virtual void FinishImmediateVertices() {}
    // The quad index buffer, made at the first quad batch.
    virtual GLuint GetImmediateQuadIndexBuffer();
    virtual void FinishImmediateQuads() {}

private:
    std::unordered_map<std::string, std::weak_ptr<SharedGlslProgramGLES>> m_SharedGlslPrograms;
    std::vector<ImmediateVertexGLES> m_ImmediateVertices;
    ImmediateVertexGLES m_ImmediateCurrent = {};
    int m_ImmediateMode = 0;
    // The quad index buffer, made at the first quad batch; 0 until then.
    GLuint m_ImmediateQuadBuffer = 0;

    // Set by the first wait for GL before a texture update in a frame.
    bool m_FinishedForTextureUpdate = false;

    void FinishBeforeTextureUpdate(int textureID);
};

// Fills the capability record for ES 2.0 and makes the device; the ES 2.0
// context must be current.
GfxDevice* CreateGfxDeviceGLES20();
// Registers CreateGfxDeviceGLES20 for level 2, and for level 3 while no
// level-3 device is registered; slots already taken are left alone.
// Graphics start-up calls it once.
void RegisterGfxDeviceGLES20();

namespace GfxDeviceGLES20Detail
{
// The ES 2.0 device alive last (set by its constructor, cleared by its
// destructor); read through GetGfxDeviceGLES20.
inline GfxDeviceGLES20* g_LiveDevice = nullptr;
}

// The installed device when it is the ES 2.0 device, else null. Cheap enough
// for every draw: a comparison with the installed device, no cast.
inline GfxDeviceGLES20* GetGfxDeviceGLES20()
{
    GfxDeviceGLES20* device = GfxDeviceGLES20Detail::g_LiveDevice;
    return device != nullptr && static_cast<GfxDevice*>(device) == GetGfxDevicePtr() ? device : nullptr;
}
