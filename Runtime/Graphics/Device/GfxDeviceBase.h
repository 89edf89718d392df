// The state and the API-independent operations every graphics device shares:
// built-in shader values, the projection flip, per-light built-in vectors,
// back-buffer surfaces, the registry of live vertex buffers, render-texture
// size limits and the refusal of recording. It implements the engine core's
// device seam (GfxDevice), so the player loop drives any derived device; the
// GL ES devices derive from GfxThreadableDevice.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Math/Vector4f.h"
#include "Runtime/Graphics/Device/BuiltinShaderValues.h"
#include "Runtime/Graphics/Device/DrawStateVersion.h"
#include "Runtime/Graphics/Device/GfxFogParams.h"
#include "Runtime/Graphics/Device/RenderStateDescriptions.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBO.h"
#include "Runtime/Core/Services/GfxDevice.h"
#include "Runtime/Graphics/Materials/MaterialPropertyBlock.h"

#include <cstddef>
#include <cstdint>
#include <string>

class DynamicVBO;
class GpuProgram;
class GpuProgramCreateResult;
class ProgramParameterSet;
class RenderTexture;
class GPUSkinningInfo;
struct SkinningRequest;
struct ReadbackImageTarget;
class VertexChannelMap;

// Renderer kinds program-text selection compares with.
enum GfxDeviceRenderer
{
    kGfxRendererAny = 4,
    kGfxRendererOpenGLES20 = 8,
    kGfxRendererOpenGLES = 10,
    kGfxRendererOpenGLES30 = 11,
};

// Depth format of the framebuffer the device draws into.
enum FramebufferDepthFormat
{
    kDepthFormatNone = 0,
    kDepthFormat16 = 1,
    kDepthFormat24 = 2,
};

// The depth format for a depth bit count: 0 none, 16 16-bit, any other 24-bit.
FramebufferDepthFormat DepthFormatForBits(int depthBits);

// Statistics of the current frame: what the device drew and uploaded, the
// time spent drawing and the screen's memory.
struct GfxDeviceStats
{
    int renderTargetChanges = 0;
    int vertexUploads = 0;
    int vertexUploadBytes = 0;
    int indexUploads = 0;
    int indexUploadBytes = 0;
    int drawCalls = 0;
    int triangles = 0;
    int primitives = 0;
    int vertices = 0;
    int batches = 0;
    int batchedDrawCalls = 0;
    int batchedTriangles = 0;
    int batchedVertices = 0;
    int64_t drawTime = 0;
    int64_t batchTime = 0;
    // Kept for the device implementation and the frame profiler.
    int reservedCounters[3] = {0, 0, 0};
    int64_t reservedTimes[2] = {0, 0};
    // Screen parameters; not touched by reset, save or restore.
    int screenWidth = 0;
    int screenHeight = 0;
    int displayBytesPerPixel = 0;
    int colorBytesPerSample = 0;
    int depthBytesPerSample = 0;
    int antiAliasing = 0;
    int screenBytes = 0;
    // Bytes held by created render textures and the number of grabs into
    // them; not touched by reset either.
    int64_t renderTextureBytes = 0;
    int renderTextureGrabs = 0;
    double frameStart = 0.0;
    float frameTime = 0.0f;
    int savedCounter = 0;
    bool timing = false;

    GfxDeviceStats() { SetScreenParams(64, 64, 4, 4, 4, 0); }
    virtual ~GfxDeviceStats() = default;
    // A negative byte count or sample count keeps the stored value; the
    // screen's byte size is recomputed (samples 0 count as 1).
    virtual void SetScreenParams(int width, int height, int colorBytes, int displayBytes, int depthBytes, int samples);
    // Zeroes every counter from renderTargetChanges through the reserved ones.
    void ResetCounters();
    // Copies the counters, frameTime and savedCounter (not the screen).
    void CopyCountersFrom(const GfxDeviceStats& other);
    // The fourteen 32-bit counters the shell receives with each present:
    // renderTargetChanges through batchedVertices in declaration order, then
    // the first reserved counter.
    void GetCounters(uint32_t out[14]) const;
    // Adds one draw of `primitives` primitives and `vertices` vertices.
    // Each counter is added to where it lies: the empty statements keep the
    // compiler from gathering the four neighbours into one vector store, which
    // at every draw takes more instructions than the four additions.
    void AddDraw(int primitiveCount, int vertexCount, int64_t ticks)
    {
        ++drawCalls;
        asm("" : "+m"(drawCalls));
        triangles += primitiveCount;
        asm("" : "+m"(triangles));
        primitives += primitiveCount;
        asm("" : "+m"(primitives));
        vertices += vertexCount;
        drawTime += ticks;
    }
};

// A render surface owned by the device implementation; null is "none".
struct RenderSurfaceHandle
{
    void* object = nullptr;
    bool IsValid() const { return object != nullptr; }
};

// A sprite's geometry as its renderer hands it to dynamic batching:
// positions (3 floats) and texture coordinates (2 floats) per vertex.
// `stride` is the floats from one vertex to the next in both arrays when
// they interleave (0: each array packed).
struct SpriteBatchGeometry
{
    const float* positions = nullptr;
    const float* texCoords = nullptr;
    uint32_t vertexCount = 0;
    uint32_t stride = 0;
};

// The sprite geometry writer of dynamic batching: vertexCount vertices
// carried by `matrix` into `out` in the default layout of `channelMask`,
// `color` on every vertex. Sprite renderers drawing alone use it too.
void WriteSpriteVertices(uint8_t* out, uint32_t channelMask, const SpriteBatchGeometry& sprite, const float matrix[16],
    uint32_t vertexCount, uint32_t color);

// A fixed-function light as the built-in light vectors take it; position,
// direction and spot direction are in world space.
struct GfxVertexLight
{
    enum Type
    {
        kSpot = 0,
        kDirectional = 1,
        kPoint = 2,
    };
    Vector4f color{0.0f, 0.0f, 0.0f, 0.0f};
    Vector3f position{0.0f, 0.0f, 0.0f};
    // The direction the light shines in.
    Vector3f direction{0.0f, 0.0f, 1.0f};
    int type = kPoint;
    float range = 0.0f;
    float attenuation = 0.0f;
    // Degrees; zero or less for lights without a cone.
    float spotAngle = 0.0f;
};

// A texture unit's binding as the fixed-function combiners hand it over.
struct TexEnvBinding
{
    enum
    {
        kDimensionMask = 0x0F,
        kTexGenShift = 4,
        kTexGenMask = 0xF0,
        kIdentityMatrixFlag = 0x100,
    };
    int textureID = 0;
    // The texture unit the binding is made for.
    int unit = 0;
    float mipBias = 0.0f;
    // Dimension in bits 0-3, texture-coordinate generation in bits 4-7,
    // bit 8 set when the texture matrix is the identity.
    unsigned flags = 0;
    Matrix4x4f matrix;

    int GetDimension() const { return int(flags & kDimensionMask); }
    int GetTexGen() const { return int((flags & kTexGenMask) >> kTexGenShift); }
    bool IsIdentityMatrix() const { return (flags & kIdentityMatrixFlag) != 0; }
};
static_assert(sizeof(TexEnvBinding) == 80, "a texture binding is the 80-byte record the gathered values carry");

// One texture environment of a fixed-function pass: its two combiner
// descriptor words and its constant colour.
struct TextureCombinerEnv
{
    int colorCombiner = 0;
    int alphaCombiner = 0;
    Vector4f constantColor{0.0f, 0.0f, 0.0f, 0.0f};
};

// The device's handle on a pass's environments (which the pass owns).
struct TextureCombiners
{
    int count = 0;
    const TextureCombinerEnv* environments = nullptr;
};

// One CPU skinning request: positions (float3) and optional normals of
// `vertexCount` source vertices, four bone indices and weights per vertex,
// the bone matrices, and where the skinned positions and normals go (rows of
// `outStride` bytes, position then normal). `temporary` (may be null) is
// freed with free() once the request is done.
struct SkinMeshRequest
{
    const float* positions = nullptr;
    const float* normals = nullptr;
    const uint8_t* boneIndices = nullptr;
    const float* boneWeights = nullptr;
    const Matrix4x4f* bones = nullptr;
    int boneCount = 0;
    int vertexCount = 0;
    uint8_t* output = nullptr;
    int outStride = 0;
    void* temporary = nullptr;
};
// Linear blend skinning of one request into its output; bone indices at or
// beyond boneCount count as bone 0 with no weight.
void SkinMeshJob(SkinMeshRequest& request);

// The material side's resolution of a pass's texture environments against
// a property sheet: fills `count` bindings and colours. Set once by the
// material code; null restores the defaults.
using TextureCombinerResolver = void (*)(const TextureCombiners& combiners, const void* propertySheet, int count,
    TexEnvBinding* bindings, Vector4f* colors);
void SetTextureCombinerResolver(TextureCombinerResolver resolver);

// What a compute dispatch hands the device: the shader's constant buffers
// with the dispatched kernel's bind points (-1: unused by the kernel)...
struct ComputeConstantBuffers
{
    int count = 0;
    const int* handles = nullptr;
    uint32_t dirtyMask = 0;
    int dataSize = 0;
    const void* data = nullptr;
    const int* sizes = nullptr;
    const int* offsets = nullptr;
    const int* bindPoints = nullptr;
};

// ...and the kernel's resources. Output bind points with bit 31 set bind a
// texture, the others a buffer.
struct ComputeResourceBindings
{
    int textureCount = 0;
    const int* textureIDs = nullptr;
    const int* textureBindPoints = nullptr;
    int samplerCount = 0;
    // Bind point | sampler << 16.
    const int* samplers = nullptr;
    int inputCount = 0;
    const int* inputBuffers = nullptr;
    const int* inputBindPoints = nullptr;
    int outputCount = 0;
    const int* outputBuffers = nullptr;
    const int* outputTextures = nullptr;
    const int* outputBindPoints = nullptr;
};

// Built-in immediate-mode shapes.
enum GfxImmediateShape
{
    kImmediateShapeCube = 0,
    kImmediateShapeSphere = 1,
};

// Program stages; the fragment stage is the one texture units feed.
enum ShaderType
{
    kShaderNone = 0,
    kShaderVertex = 1,
    kShaderFragment = 2,
    // Stages a pass binds programs for (vertex, fragment and the stages the
    // GL ES devices do not run).
    kShaderStageCount = 6,
};

class GfxDeviceBase : public GfxDevice
{
public:
    GfxDeviceBase();
    // Unlinks every buffer still registered without destroying it.
    ~GfxDeviceBase() override;
    GfxDeviceBase(const GfxDeviceBase&) = delete;
    GfxDeviceBase& operator=(const GfxDeviceBase&) = delete;

    // Plug-in events may change any GL state behind the device's back.
    void BeforePluginEvent() override { InvalidateState(); }
    void AfterPluginEvent() override { InvalidateState(); }
    bool HandleInvalidState() override { return true; }

    virtual void SetMaxBufferedFrames(int frames) { m_MaxBufferedFrames = frames; }
    int GetMaxBufferedFrames() const { return m_MaxBufferedFrames; }

    // With a change of the flag: _ProjectionParams.x becomes -1 (flipped) or
    // 1, and the second row's y and w of the built-in projection are negated.
    virtual void SetProjectionFlipY(bool flip);
    bool GetProjectionFlipY() const { return m_ProjectionFlipY; }

    // Clearing and render state, supplied by the GL devices; the base has no
    // GL and does nothing (state creation answers null). Clear flags: bit 0
    // colour, bit 1 depth, bit 2 stencil.
    virtual void Clear(unsigned /*flags*/, const float /*color*/[4], float /*depth*/, int /*stencil*/) {}
    virtual const DeviceBlendState* CreateBlendState(const BlendStateDescription&) { return nullptr; }
    virtual const DeviceDepthState* CreateDepthState(const DepthStateDescription&) { return nullptr; }
    virtual const DeviceStencilState* CreateStencilState(const StencilStateDescription&) { return nullptr; }
    virtual const DeviceRasterState* CreateRasterState(const RasterStateDescription&) { return nullptr; }
    virtual void SetBlendState(const DeviceBlendState* /*state*/, float /*alphaReference*/) {}
    virtual void SetRasterState(const DeviceRasterState* /*state*/) {}
    virtual void SetDepthState(const DeviceDepthState* /*state*/) {}
    virtual void SetStencilState(const DeviceStencilState* /*state*/, int /*stencilReference*/) {}
    virtual void SetSRGBWrite(bool /*enable*/) {}
    virtual bool GetSRGBWrite() { return false; }
    virtual void SetFlipWinding(bool /*flip*/) {}
    virtual void SetWireframe(bool /*wireframe*/) {}
    virtual bool GetWireframe() { return false; }
    virtual void SetViewport(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
    // x, y, width, height.
    virtual void GetViewport(int out[4]) { out[0] = out[1] = out[2] = out[3] = 0; }
    virtual void SetScissorRect(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
    virtual void DisableScissor() {}
    virtual bool IsScissorEnabled() { return false; }
    virtual void GetScissorRect(int out[4]) { out[0] = out[1] = out[2] = out[3] = 0; }

    // Matrix slots the device implementation supplies.
    virtual void SetWorldMatrix(const float matrix[16]) = 0;
    virtual void SetViewMatrix(const float matrix[16]) = 0;
    virtual void SetProjectionMatrix(const Matrix4x4f& matrix) = 0;
    // transformType: bits 0-1 of the world transform's type bits;
    // oddNegativeScale: bit 2.
    virtual void SetWorldTransformType(int transformType, bool oddNegativeScale) = 0;
    // SetWorldMatrix, then the transform type from the type bits.
    virtual void SetWorldMatrixAndType(const float matrix[16], int typeBits);
    // The stored matrices; world-view is view x world, brought up to date
    // first. The device projection is the projection: GL ES needs no
    // correction. The base keeps the view and projection of the built-in
    // values and an identity world.
    virtual const Matrix4x4f& GetWorldViewMatrix() { return m_BaseWorld; }
    virtual const Matrix4x4f& GetWorldMatrix() const { return m_BaseWorld; }
    virtual const Matrix4x4f& GetViewMatrix() const;
    virtual const Matrix4x4f& GetProjectionMatrix() const;
    const Matrix4x4f& GetDeviceProjectionMatrix() const { return GetProjectionMatrix(); }

    // Fixed-function lighting and material, supplied by the GL devices; they
    // enter the fixed-function program key. colorMaterialMode: 0 none, 1 and
    // 2 the two tracked-colour modes.
    virtual void SetLightingState(bool /*enabled*/, bool /*separateSpecular*/, int /*colorMaterialMode*/) {}
    // Colours as four floats; shininess 0..1 (scaled to 0..128 by GL ES).
    virtual void SetMaterial(const float /*ambient*/[4], const float /*diffuse*/[4], const float /*specular*/[4],
        const float /*emission*/[4], float /*shininess*/) {}
    // The constant colour of fixed-function passes, also the immediate colour.
    virtual void SetColor(const float /*color*/[4]) {}
    // Lights from `count` on are off; count is clamped to the light limit.
    virtual void DisableLights(int /*count*/) {}
    virtual void SetLight(int /*index*/, const GfxVertexLight& /*light*/) {}
    virtual void SetAmbient(const float /*color*/[4]) {}

    virtual void SetInverseScale(float s) { m_BuiltinValues.SetInverseScale(s); }

    // Fills the built-in colour, position, spot direction and attenuation
    // vectors of fixed-function light `index` (0-7; others are ignored) from
    // `light`, in the view space of the built-in view matrix.
    void SetupVertexLight(int index, const GfxVertexLight& light);

    // Texture and render-target slots the device implementation supplies.
    virtual void SetTexture(ShaderType stage, int unit, int samplerUnit, int textureID, int dimension, float mipBias) = 0;
    virtual void SetTextureTransform(int unit, int dimension, int texGen, bool identity, const float matrix[16]) = 0;
    virtual void SetRenderTargets(int colorCount, RenderSurfaceHandle* colors, RenderSurfaceHandle depth, int mipLevel, int cubeFace) = 0;
    // Render surfaces of render textures, supplied by the GL devices (the
    // base makes none). flags: bit 1 mip maps, bit 2 sRGB, bit 3 shadow
    // comparison, bit 7 automatic mip generation.
    virtual RenderSurfaceHandle CreateRenderColorSurface(int /*textureID*/, int /*width*/, int /*height*/, int /*samples*/,
        int /*depth*/, int /*dimension*/, int /*format*/, int /*flags*/) { return {}; }
    virtual RenderSurfaceHandle CreateRenderDepthSurface(int /*textureID*/, int /*width*/, int /*height*/, int /*samples*/,
        int /*dimension*/, int /*depthFormat*/, int /*flags*/) { return {}; }
    // Frees the surface and nulls the handle.
    virtual void DestroyRenderSurface(RenderSurfaceHandle& surface) { surface = {}; }
    virtual void ResolveColorSurface(RenderSurfaceHandle /*source*/, RenderSurfaceHandle /*destination*/) {}
    // The contents are not needed once the surface stops being a target.
    virtual void DiscardContents(RenderSurfaceHandle& /*surface*/) {}
    virtual RenderSurfaceHandle GetActiveRenderColorSurface() { return {}; }
    virtual RenderSurfaceHandle GetActiveRenderDepthSurface() { return {}; }
    virtual void SetRenderSurfaceFlags(RenderSurfaceHandle /*surface*/, int /*flags*/) {}
    // Copies a rectangle of the current target into a render texture.
    virtual void GrabIntoRenderTexture(RenderSurfaceHandle /*color*/, RenderSurfaceHandle /*depth*/, int /*x*/, int /*y*/,
        int /*width*/, int /*height*/) {}
    // Read-back of the current target: `out` takes width x height RGBA
    // bytes, rows from the bottom. False when nothing was read.
    virtual bool CaptureScreenshot(int /*x*/, int /*y*/, int /*width*/, int /*height*/, uint8_t* /*out*/) { return false; }
    // The rectangle into `image` at (destX, destY) in the image's format.
    virtual bool ReadbackImage(ReadbackImageTarget& /*image*/, int /*x*/, int /*y*/, int /*width*/, int /*height*/,
        int /*destX*/, int /*destY*/) { return false; }
    // GPU skinning objects; devices without GPU skinning make none (skinning
    // then stays on the CPU).
    virtual GPUSkinningInfo* CreateGPUSkinningInfo() { return nullptr; }
    virtual void DeleteGPUSkinningInfo(GPUSkinningInfo* /*info*/) {}
    // Forwarded to the skinning object; false when the device has none or
    // the data was refused. SkinOnGPU writes the skinned vertices; a device
    // may hold skins back until the last of a batch and run them together.
    virtual bool SkinOnGPU(GPUSkinningInfo* /*info*/, bool /*lastInBatch*/ = true) { return false; }
    // The source vertices and influences as GPUSkinningInfo takes them;
    // `meshChanged` uploads them again into storage that already fits.
    virtual void UpdateSkinSourceData(GPUSkinningInfo* /*info*/, const void* /*vertices*/, const void* /*influences*/,
        bool /*meshChanged*/) {}
    virtual void UpdateSkinBonePoses(GPUSkinningInfo* /*info*/, int /*boneCount*/, const Matrix4x4f* /*bones*/) {}

    // After the GL context was recreated: every GPU object comes back.
    virtual void ReloadResources() {}
    // SetRenderTargets with the same arguments.
    virtual void SetRenderTarget(int colorCount, RenderSurfaceHandle* colors, RenderSurfaceHandle depth, int mipLevel, int cubeFace)
    {
        SetRenderTargets(colorCount, colors, depth, mipLevel, cubeFace);
    }

    // Binds `binding` to fragment texture `unit`; units 0-7 also get the
    // binding's texture transform for the fixed-function path.
    void ApplyCombinerTexture(int unit, int samplerUnit, const TexEnvBinding& binding);

    // Textures, supplied by the GL devices (the base does nothing). Sampler
    // state: filter 0 point, 1 bilinear, 2 trilinear; wrap 0 repeat, 1 clamp.
    virtual void SetTextureParams(int /*textureID*/, int /*dimension*/, int /*filter*/, int /*wrap*/, int /*anisoLevel*/,
        bool /*hasMipMap*/) {}
    // Uploads: `data` holds `dataSize` bytes of every mip level, largest
    // first; colorSpace 1 and 2 are sRGB. Cube faces follow each other,
    // `faceSize` bytes each.
    virtual void UploadTexture2D(int /*textureID*/, int /*dimension*/, const uint8_t* /*data*/, size_t /*dataSize*/,
        int /*width*/, int /*height*/, int /*format*/, int /*mipCount*/, unsigned /*uploadFlags*/, int /*skipMipLevels*/,
        int /*colorSpace*/) {}
    virtual void UploadTextureSubData2D(int /*textureID*/, const uint8_t* /*data*/, size_t /*dataSize*/, int /*mipLevel*/,
        int /*x*/, int /*y*/, int /*width*/, int /*height*/, int /*format*/, int /*colorSpace*/) {}
    virtual void UploadTextureCube(int /*textureID*/, const uint8_t* /*data*/, size_t /*faceSize*/, int /*size*/,
        int /*format*/, int /*mipCount*/, unsigned /*uploadFlags*/, int /*colorSpace*/) {}
    virtual void UploadTexture3D(int /*textureID*/, const uint8_t* /*data*/, size_t /*dataSize*/, int /*width*/,
        int /*height*/, int /*depth*/, int /*format*/, int /*mipCount*/, unsigned /*uploadFlags*/) {}
    // Deleting an ID without a GL texture does nothing.
    virtual void DeleteTexture(int /*textureID*/) {}
    // Whether fixed-function coordinate generation of a unit reads vertex
    // positions / normals; always false while a GPU program is bound.
    virtual bool TexUnitNeedsPosition(int /*unit*/) const { return false; }
    virtual bool TexUnitNeedsNormal(int /*unit*/) const { return false; }
    virtual bool AnyTexUnitNeedsPosition() const { return false; }
    virtual bool AnyTexUnitNeedsNormal() const { return false; }
    // Fixed-function texture combiners: null when the environments do not
    // fit in the vertex attributes. The environments stay the caller's.
    virtual TextureCombiners* CreateTextureCombiners(int count, const TextureCombinerEnv* environments);
    // Frees the object and nulls the pointer.
    virtual void DeleteTextureCombiners(TextureCombiners*& combiners);
    // Resolves each environment's texture binding and constant colour from
    // `propertySheet` through the material side's resolver (environments
    // keep their own constant colours and bind no texture without one),
    // then SetTextureCombinersThreadable.
    void SetTextureCombiners(const TextureCombiners& combiners, const void* propertySheet);
    // Applies the combiners' units: binding j and colour j to unit j.
    virtual void SetTextureCombinersThreadable(const TextureCombiners& /*combiners*/, const TexEnvBinding* /*bindings*/,
        const Vector4f* /*colors*/) {}

    // GPU programs. CreateGpuProgram builds the program for `text` that the
    // device's renderer runs (null otherwise), filling `result`; the caller
    // owns the program and destroys it with DestroyGpuProgram (null is
    // ignored).
    virtual GpuProgram* CreateGpuProgram(const std::string& text, GpuProgramCreateResult& result);
    virtual void DestroyGpuProgram(GpuProgram* program);
    // A sub-program's GPU program going with it: null is ignored, else it is
    // destroyed like DestroyGpuProgram.
    virtual void DestroySubProgram(GpuProgram* program)
    {
        if (program != nullptr)
            DestroyGpuProgram(program);
    }
    // Whether a GPU program is bound for `stage`; the base binds none.
    virtual bool IsShaderActive(ShaderType /*stage*/) const { return false; }
    // Finishes the per-draw state and binds the program a draw uses, right
    // before every draw call. The base has no programs and does nothing.
    virtual void SetShaders(bool /*immediateMode*/) {}

    // Fog: the record draws read (mode kFogUnknown after InvalidateState).
    // DisableFog sets mode 0 and density 0 unless fog is already off.
    virtual void EnableFog(const GfxFogParams& fog) { EditFogParams() = fog; }
    virtual void DisableFog();
    const GfxFogParams& GetFogParams() const { return m_FogParams; }

    // Vertex buffers of this device. CreateVBO answers a new buffer
    // registered with the device (null when the device has none); the owner
    // destroys it with DeleteVBO before the device goes. GetDynamicVBO is the
    // device's buffer for per-frame geometry, the same object until the
    // device is destroyed; null when the device has none.
    virtual VBO* CreateVBO() { return nullptr; }
    virtual void DeleteVBO(VBO* vbo);
    virtual DynamicVBO* GetDynamicVBO() { return nullptr; }

    // Services only some devices have; the base bodies do nothing.
    virtual void CreateConstantBuffer(const char* /*name*/, int /*size*/) {}
    virtual void IgnoreNextUnresolveOnCurrentTarget() {}
    virtual void IgnoreNextUnresolveOnTarget(RenderSurfaceHandle /*surface*/) {}
    virtual void ResolveDepthIntoTexture(RenderSurfaceHandle /*color*/, RenderSurfaceHandle /*depth*/) {}
    // A tile of a sparse texture: `size` bytes in rows of `rowBytes`, or no
    // data (size 0), which releases the tile.
    virtual void UploadSparseTextureTile(int /*textureID*/, int /*tileX*/, int /*tileY*/, int /*mip*/, const void* /*data*/,
        int /*size*/, int /*rowBytes*/) {}
    virtual void* GetNativeTexturePointer(int /*textureID*/) { return nullptr; }
    // Compute work has no effect on the GL ES devices: programs, constant
    // buffers and buffers are never made (handles stay 0), transfers move
    // nothing and dispatches draw nothing.
    virtual void SetComputeBufferData(int /*bufferID*/, const void* /*data*/, int /*size*/) {}
    virtual void GetComputeBufferData(int /*bufferID*/, void* /*dest*/, int /*size*/) {}
    virtual void CopyComputeBufferCount(int /*sourceID*/, int /*destinationID*/, int /*destinationOffset*/) {}
    virtual void SetRandomWriteTargetTexture(int /*index*/, int /*textureID*/) {}
    virtual void SetRandomWriteTargetBuffer(int /*index*/, int /*bufferID*/) {}
    virtual void ClearRandomWriteTargets() {}
    virtual int CreateComputeProgram(const void* /*code*/, int /*size*/) { return 0; }
    virtual void DestroyComputeProgram(int& /*program*/) {}
    // Fills `handles` with one device buffer per size (0: none).
    virtual void CreateComputeConstantBuffers(int count, const int* /*sizes*/, int* handles)
    {
        for (int i = 0; i < count; ++i)
            handles[i] = 0;
    }
    virtual void DestroyComputeConstantBuffers(int count, int* handles)
    {
        for (int i = 0; i < count; ++i)
            handles[i] = 0;
    }
    virtual void CreateComputeBuffer(int /*bufferID*/, int /*count*/, int /*stride*/, int /*type*/) {}
    virtual void DestroyComputeBuffer(int /*bufferID*/) {}
    // The constant buffers of a dispatch: the dirty ones (bit per buffer)
    // are uploaded from their range of `data` to the kernel's bind points.
    virtual void ResolveComputeProgramResources(const ComputeConstantBuffers& /*buffers*/) {}
    // The textures, samplers and buffers a dispatch binds.
    virtual void UpdateComputeConstantBuffers(const ComputeResourceBindings& /*resources*/) {}
    virtual void DispatchComputeProgram(int /*program*/, int /*x*/, int /*y*/, int /*z*/) {}
    virtual void DrawNullGeometry(int /*topology*/, int /*vertexCount*/, int /*instanceCount*/) {}
    virtual void DrawNullGeometryIndirect(int /*topology*/, int /*bufferID*/, int /*argsOffset*/) {}
    virtual void SetStereoTarget(int /*eye*/) {}

    // Static batching: sub-meshes sharing one vertex buffer drawn with one
    // gathered index list of at most GetMaxBatchIndices indices. A mesh
    // whose indices do not fit is refused (logged) and left out. The mesh
    // calls answer the number of meshes in the batch.
    static int GetMaxBatchIndices() { return 49152; }
    bool BeginStaticBatching(const VertexChannelMap& channels, int topology);
    int StaticBatchMesh(uint32_t firstVertex, uint32_t vertexCount, const uint16_t* indexData, uint32_t firstIndexByte,
        uint32_t indexCount);
    void EndStaticBatching(VBO& vbo, const float matrix[16], int transformType);
    int GetStaticBatchIndexCount() const;
    // Dynamic batching: small meshes transformed on the CPU into the
    // device's dynamic buffer and drawn at once. Begin answers whether the
    // dynamic buffer gave the space (the caller draws the meshes one by one
    // otherwise). A mesh that would pass the announced maxima, or whose
    // indices reach outside its vertices, is refused (logged) and left out.
    bool BeginDynamicBatching(const VertexChannelMap& channels, uint32_t channelMask, uint32_t maxVertices,
        uint32_t maxIndices, int topology);
    int DynamicBatchMesh(const float matrix[16], const VertexBufferData& vertices, uint32_t firstVertex,
        uint32_t vertexCount, const uint16_t* indexData, uint32_t firstIndexByte, uint32_t indexCount);
    // A sprite's vertices (its geometry's first vertexCount) transformed
    // into the batch with `color` (packed, red in the low byte); normals
    // face -z and tangents +x, turned by the matrix, when the batch wants
    // them. Bounded like DynamicBatchMesh.
    int DynamicBatchSprite(const SpriteBatchGeometry& sprite, const float matrix[16], uint32_t vertexCount,
        const uint16_t* indexData, uint32_t indexCount, uint32_t color);
    void EndDynamicBatching(int transformType);
    // CPU skinning fanned out over the job scheduler's workers (run at once
    // without one). BeginSkinning announces the pass's requests; a request
    // beyond that count is refused (false, logged) because the records are
    // addressed by running jobs. SkinMesh maps stream 0 of `vbo` for the
    // output (false, the request's temporary buffer released, when it cannot
    // be mapped; without a buffer the request's own output is used).
    // EndSkinning waits for the jobs, unmaps and releases.
    void BeginSkinning(int count);
    bool SkinMesh(const SkinMeshRequest& request, VBO* vbo);
    // A skinned renderer's request, run by DeformSkinnedMesh: the VBO's
    // stream 0 becomes its target (without a buffer the request's own
    // target is used); its scratch block is freed when the pass ends, or at
    // once when it is refused.
    bool SkinMesh(const SkinningRequest& request, VBO* vbo);
    void EndSkinning();

    // For batchers that draw by other means: one batch of `drawCalls` draws.
    void AddBatchingStats(int triangles, int vertices, int drawCalls);

    // Recording is not supported: each logs "GfxDevice does not support
    // recording" as an error and changes nothing.
    virtual void RecordSetBlendState();
    virtual void RecordSetMaterial();
    virtual void RecordSetColor();
    virtual void RecordEnableFog();

    // Back-buffer surfaces.
    RenderSurfaceHandle GetBackBufferColorSurface() const { return m_BackBufferColor; }
    RenderSurfaceHandle GetBackBufferDepthSurface() const { return m_BackBufferDepth; }
    void SetBackBufferColorSurface(RenderSurfaceHandle surface) { m_BackBufferColor = surface; }
    void SetBackBufferDepthSurface(RenderSurfaceHandle surface) { m_BackBufferDepth = surface; }

    // True when both sides are at most the detected render-texture limit.
    virtual bool CanCreateRenderTexture(int width, int height) const;

    // Vertex buffer registry. A buffer is in at most one device's list at a
    // time; destroying it unlinks it, and a device going first forgets the
    // buffers it still holds without destroying them.
    void RegisterVBO(VBO* vbo);
    void UnregisterVBO(VBO* vbo);
    // Calls Recreate on every registered buffer.
    void RecreateAllVBOs();
    // Calls MarkBuffersLost on every registered buffer.
    void MarkAllVBOsLost();
    int GetRegisteredVBOCount() const;

    // Sparse textures are served as single texels of tile size (1, 1).
    virtual void CreateSparseTexture(int /*textureID*/, int /*width*/, int /*height*/, int /*format*/, int /*mipCount*/,
        bool /*linear*/, int& tileWidth, int& tileHeight)
    {
        tileWidth = 1;
        tileHeight = 1;
    }
    virtual int GetDefaultRenderTextureFormat() const { return 0; }
    virtual int GetDefaultHDRRenderTextureFormat() const { return 2; }
    virtual void* TranslateNativeTexture(void* handle) { return handle; }
    // Fences are not tracked: placing answers 0 and waiting is free.
    virtual unsigned PlaceFence() { return 0; }
    virtual unsigned PeekNextFence() { return 0; }
    virtual void WaitForFence(unsigned /*fence*/) {}

    // The matrix as the device's clip space wants it: unchanged with
    // keepAsIs, else the second row negated when flipY, then the third row
    // moved from the -1..1 depth range to 0..1.
    static Matrix4x4f AdjustProjectionForDevice(const Matrix4x4f& matrix, bool keepAsIs, bool flipY);

    // Frame statistics: reset zeroes the counters; begin/end time the frame
    // (end adds the time since the last begin, so a second end adds it
    // again); save/restore keep a copy of the counters.
    void ResetFrameStats() override { m_Stats.ResetCounters(); }
    void BeginFrameStats() override;
    virtual void EndFrameStats();
    virtual void SaveStats() { m_SavedStats.CopyCountersFrom(m_Stats); }
    virtual void RestoreStats() { m_Stats.CopyCountersFrom(m_SavedStats); }
    GfxDeviceStats& GetFrameStats() { return m_Stats; }
    const GfxDeviceStats& GetFrameStats() const { return m_Stats; }

    // Per-draw property overrides: replaced by copies of the block's entries
    // and values.
    virtual void SetMaterialProperties(const MaterialPropertyBlock& block) { EditMaterialProperties().CopyFrom(block); }
    const MaterialPropertyBlock& GetMaterialProperties() const { return m_MaterialProperties; }

    // Texture IDs are process-wide and never reused; the first is 11 (IDs up
    // to 10 are never handed out). Thread-safe. Freeing does nothing.
    virtual int CreateTextureID();
    virtual void FreeTextureID(int /*textureID*/) {}
    // Compute-buffer IDs, the first being 1; the same rules.
    virtual int CreateComputeBufferID();
    virtual void FreeComputeBufferID(int /*bufferID*/) {}
    // The native texture name recorded for a texture ID (replacing an entry
    // of the same ID), and the lookup of it: 0 when none is recorded.
    virtual void RegisterNativeTexture(int textureID, intptr_t nativeName);
    virtual intptr_t GetNativeTextureID(int textureID) const;
    void UnregisterNativeTexture(int textureID);

    // Immediate-mode geometry, supplied by the GL devices (no-ops here).
    // type: a GfxPrimitiveType (VertexBuffers/VertexData.h).
    virtual void ImmediateBegin(int /*type*/) {}
    virtual void ImmediateVertex(float /*x*/, float /*y*/, float /*z*/) {}
    virtual void ImmediateNormal(float /*x*/, float /*y*/, float /*z*/) {}
    virtual void ImmediateColor(float /*r*/, float /*g*/, float /*b*/, float /*a*/) {}
    // The coordinate of every texture unit / of one unit (0-7).
    virtual void ImmediateTexCoordAll(float /*x*/, float /*y*/, float /*z*/) {}
    virtual void ImmediateTexCoord(int /*unit*/, float /*x*/, float /*y*/, float /*z*/) {}
    virtual void ImmediateEnd() {}
    // Draws a debug shape centred at (x, y, z) through the immediate slots,
    // normal (0, 0, 0): a cube of half-extent `size` as 6 quads, or a
    // dodecahedron whose faces touch the sphere of radius `size` as 36
    // triangles. Another shape logs "Unknown ImmediateShape" and draws nothing.
    virtual void ImmediateShape(float x, float y, float z, float size, int shape);

    // Calls BeforePluginEvent, every registered render plug-in's event
    // callback with `eventID`, then AfterPluginEvent, per plug-in.
    void IssuePluginEvent(int eventID);

    BuiltinShaderValues& GetBuiltinParamValues() { return m_BuiltinValues; }
    const BuiltinShaderValues& GetBuiltinParamValues() const { return m_BuiltinValues; }

    GfxDeviceRenderer GetRenderer() const { return m_Renderer; }
    bool IsRecording() const { return m_IsRecording; }
    bool IsThreadable() const { return m_IsThreadable; }
    bool GetRenderTargetOriginFlag() const { return m_RenderTargetOriginFlag; }
    FramebufferDepthFormat GetFramebufferDepthFormat() const { return m_FramebufferDepthFormat; }
    RenderTexture* GetActiveRenderTexture() const { return m_ActiveRenderTexture; }
    void SetActiveRenderTexture(RenderTexture* rt) { m_ActiveRenderTexture = rt; }

    // Slots of the device's entry-point table that no device of this system
    // fills: the hooks do nothing and the queries answer 0, so that a device
    // keeps the table's order and each slot has its name.
    virtual void ReservedTextureHook(void*) {}
    virtual void ReservedHook119(void*) {}
    virtual void ReservedHook124(int) {}
    virtual void ReservedHook125(int) {}
    virtual void ReservedHook138(void*) {}
    virtual void ReservedHook143(void*) {}
    virtual void ReservedHook149(void*) {}
    virtual int ReservedQuery153() const { return 0; }
    virtual int ReservedQuery177(int) const { return 0; }
    virtual int ReservedQuery178(int) const { return 0; }

protected:
    // Clears the per-device flags; a concrete device calls it again after
    // setting itself up.
    void ResetState();

    BuiltinShaderValues m_BuiltinValues;
    GfxDeviceStats m_Stats;
    GfxDeviceStats m_SavedStats;
    bool m_IsRecording = false;
    bool m_IsThreadable = false;
    RenderTexture* m_ActiveRenderTexture = nullptr;
    bool m_ProjectionFlipY = false;
    GfxDeviceRenderer m_Renderer = kGfxRendererAny;
    bool m_RenderTargetOriginFlag = false;
    int m_MaxBufferedFrames = 0;
    FramebufferDepthFormat m_FramebufferDepthFormat = kDepthFormatNone;
    RenderSurfaceHandle m_BackBufferColor;
    RenderSurfaceHandle m_BackBufferDepth;
    Matrix4x4f m_BaseWorld;
    // The fog record, written only through this (draws read it).
    GfxFogParams& EditFogParams()
    {
        DrawStateChanged();
        return m_FogParams;
    }
    // The per-draw properties, written only through this (draws read them).
    MaterialPropertyBlock& EditMaterialProperties()
    {
        DrawStateChanged();
        return m_MaterialProperties;
    }

private:
    GfxFogParams m_FogParams;
    MaterialPropertyBlock m_MaterialProperties;
    struct BatchState;
    BatchState& Batch();
    static void DestroyBatchState(BatchState* state);
    BatchState* m_Batch = nullptr;
    // Head of the circular list of registered buffers; it links to itself
    // when the list is empty.
    ListElement m_VBOList;
};

// The base of the GL ES devices: shader binding hands programs over through
// the threadable entry points.
class GfxThreadableDevice : public GfxDeviceBase
{
public:
    GfxThreadableDevice() { m_IsThreadable = true; }
    // Logs "Don't call SetShadersMainThread on threadable device! Use
    // GraphicsHelper instead" as an error and does nothing else.
    void SetShadersMainThread();

    // Hands over the programs of a pass, per stage (kShaderStageCount
    // entries each): the programs (null: none), their parameter sets and
    // the gathered values of each set (GetValuesSize bytes, or null). The
    // device copies what it keeps; nothing need outlive the call except the
    // programs and parameter sets, which stay alive while bound.
    virtual void SetShadersThreadable(GpuProgram* const programs[kShaderStageCount],
        ProgramParameterSet* const params[kShaderStageCount], const uint8_t* const values[kShaderStageCount])
    {
        (void)programs;
        (void)params;
        (void)values;
    }
    // Builds the parameters of `program`'s variant for `fogMode` (negative:
    // variant 0) into `params` and `channels`, which the caller keeps per
    // fog mode; answers the variant index made. The base has no programs
    // and answers 0.
    virtual int CreateShaderParameters(GpuProgram& /*program*/, int /*fogMode*/, ProgramParameterSet& /*params*/,
        VertexChannelMap& /*channels*/)
    {
        return 0;
    }
    // The threadable table's two unfilled slots.
    virtual void ReservedHook179(void*) {}
    virtual int ReservedQuery184() const { return 0; }
};

// Render plug-ins' event callbacks, called in registration order by
// GfxDeviceBase::IssuePluginEvent; a callback is registered once.
using RenderPluginEventCallback = void (*)(int eventID);
void AddRenderPluginEventCallback(RenderPluginEventCallback callback);
void RemoveRenderPluginEventCallback(RenderPluginEventCallback callback);

// What a resource reload after a context loss brings back; the owners of
// each kind register how (textures, shaders, render textures).
enum GraphicsResourceKind
{
    kReloadRenderTextures = 1,
    kReloadShaders = 2,
    kReloadTextures = 4,
};
using GraphicsResourceReloadHook = void (*)();
// Sets the hook of one kind (null removes it).
void SetGraphicsResourceReloadHook(GraphicsResourceKind kind, GraphicsResourceReloadHook hook);
// Runs the hooks of the kinds set in `flags`: textures (4) first, then
// shaders (2), then render textures (1); kinds without a hook are skipped.
void ReloadResourceKinds(int flags);

// The installed device as the base class, or null when none is installed.
GfxDeviceBase* GetGfxDeviceBase();

// The device that owns the GPU objects; in this system always the active one.
GfxDevice& GetRealGfxDevice();
inline bool IsGfxDeviceCreated() { return IsGfxDevicePresent(); }
