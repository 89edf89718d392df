// The OpenGL ES 3.0 graphics device: the ES 2.0 device's state cache, render
// state, transforms and fixed function, with its own render surfaces and
// framebuffer cache (bound at once, no deferred binding), uniform blocks,
// the ES 3.0 texture upload (3D textures included), vertex buffers in
// pooled GL buffers drawn through vertex array objects, fixed-function
// programs in GLSL 300 and the buffer pool ticked every frame. Created by graphics start-up for a
// level-3 context (InitializeGfxDevice with level 3).
#pragma once

#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"

#include <map>
#include <vector>

class DataBufferGLES30;
class DummyRenderSurfaceGLES30;
class DynamicGLES3VBO;
class FramebufferCacheGLES30;
class RenderSurfaceGLES30;
struct FramebufferGLES30;

class GfxDeviceGLES30 : public GfxDeviceGLES20
{
public:
    // Needs the ES 3.0 context current with its capabilities detected.
    // Prints "Creating OpenGL ES 3.0 graphics device".
    GfxDeviceGLES30();
    ~GfxDeviceGLES30() override;

    // An ID without a GL texture, or dimension 1, leaves the unit as it is;
    // dimension 3 binds GL_TEXTURE_3D; the unit keeps the mip bias.
    void SetTexture(ShaderType stage, int unit, int samplerUnit, int textureID, int dimension, float mipBias) override;
    void UploadTexture2D(int textureID, int dimension, const uint8_t* data, size_t dataSize, int width, int height,
        int format, int mipCount, unsigned uploadFlags, int skipMipLevels, int colorSpace) override;
    void UploadTextureSubData2D(int textureID, const uint8_t* data, size_t dataSize, int mipLevel, int x, int y,
        int width, int height, int format, int colorSpace) override;
    void UploadTextureCube(int textureID, const uint8_t* data, size_t faceSize, int size, int format, int mipCount,
        unsigned uploadFlags, int colorSpace) override;
    void UploadTexture3D(int textureID, const uint8_t* data, size_t dataSize, int width, int height, int depth,
        int format, int mipCount, unsigned uploadFlags) override;
    void DeleteTexture(int textureID) override;
    int GetDefaultRenderTextureFormat() const override { return 0; }
    int GetDefaultHDRRenderTextureFormat() const override { return 2; }

    // Uniform blocks by name, shared by every program that declares one;
    // a later, larger declaration grows the block.
    void CreateConstantBuffer(const char* name, int size) override;
    // Values past the block's size are refused (nothing written).
    void WriteConstantBufferValue(const ProgramParameterSet& params, int constantBuffer, int offset, const void* data,
        size_t bytes) override;
    void FlushConstantBuffers(const ProgramParameterSet& params) override;
    // The CPU copy of a block, or null.
    const std::vector<uint8_t>* GetConstantBufferData(const char* name) const;

    // Transform-feedback skinning objects (with the capability), else null.
    GPUSkinningInfo* CreateGPUSkinningInfo() override;
    void DeleteGPUSkinningInfo(GPUSkinningInfo* info) override;
    bool SkinOnGPU(GPUSkinningInfo* info, bool lastInBatch = true) override;
    void UpdateSkinSourceData(GPUSkinningInfo* info, const void* vertices, const void* influences, bool meshChanged) override;
    void UpdateSkinBonePoses(GPUSkinningInfo* info, int boneCount, const Matrix4x4f* bones) override;

    // ES 3.0 vertex buffers, registered with this device.
    VBO* CreateVBO() override;
    // The device's own DynamicGLES3VBO, made on first use.
    DynamicVBO* GetDynamicVBO() override;
    // Ticks the buffer pool after the frame.
    void EndFrame() override;
    // After the context was recreated: the pool forgets its buffers, every
    // registered buffer rebuilds itself from its CPU copies, the dynamic
    // buffer makes its GL objects again, textures, shaders and render
    // textures reload, generated programs and framebuffers are forgotten.
    void ReloadResources() override;

    // Render surfaces are RenderSurfaceGLES30 objects; framebuffers come
    // from the device's framebuffer cache and are bound at once. Flag 0x40
    // (or a depth-only colour format) gives a dummy without storage; two
    // samples or more a multisampled renderbuffer, also for a render
    // texture, whose texture then receives the resolve.
    RenderSurfaceHandle CreateRenderColorSurface(int textureID, int width, int height, int samples, int depth,
        int dimension, int format, int flags) override;
    // Depth format 0 or flag 0x40: a dummy. Flag 8 with a texture: a depth
    // texture that compares (shadow maps).
    RenderSurfaceHandle CreateRenderDepthSurface(int textureID, int width, int height, int samples, int dimension,
        int depthFormat, int flags) override;
    // The display's surfaces are left alone. A surface of the active
    // framebuffer switches to the back buffer first.
    void DestroyRenderSurface(RenderSurfaceHandle& surface) override;
    // The same set again costs no GL call and no render-target change.
    void SetRenderTargets(int colorCount, RenderSurfaceHandle* colors, RenderSurfaceHandle depth, int mipLevel,
        int cubeFace) override;
    // The shell's pair; its registered framebuffer becomes the back-buffer
    // record (none: the default framebuffer) and is bound.
    void SetBackBuffer(EngineRenderSurface* color, EngineRenderSurface* depth) override;
    // Blits the source over the destination's full size.
    void ResolveColorSurface(RenderSurfaceHandle source, RenderSurfaceHandle destination) override;
    // Blits the active framebuffer's depth into the pair's framebuffer.
    void ResolveDepthIntoTexture(RenderSurfaceHandle color, RenderSurfaceHandle depth) override;
    // Invalidated at once on the active framebuffer, else at the next
    // binding of a framebuffer that uses it.
    void DiscardContents(RenderSurfaceHandle& surface) override;
    // Null while the default framebuffer is active.
    RenderSurfaceHandle GetActiveRenderColorSurface() override;
    RenderSurfaceHandle GetActiveRenderDepthSurface() override;
    // A render texture whose format cannot be read as 8-bit RGBA fails with
    // "Active FBO is not compatible with screenshots"; a multisampled target
    // is resolved into a temporary framebuffer first.
    bool CaptureScreenshot(int x, int y, int width, int height, uint8_t* out) override;
    // Through CaptureScreenshot, converted to the image's format.
    bool ReadbackImage(ReadbackImageTarget& image, int x, int y, int width, int height, int destX, int destY) override;
    // Into a multisampled surface: an error and nothing copied. A
    // renderbuffer target or a render-texture source is blitted.
    void GrabIntoRenderTexture(RenderSurfaceHandle color, RenderSurfaceHandle depth, int x, int y, int width,
        int height) override;
    // Clears the back buffer when the driver wants it (clearOnFrameStart).
    void BeginFrame() override;
    // Rebinds the active framebuffer: GL may have been changed behind the
    // device.
    void InvalidateState() override;
    void BeforePluginEvent() override {}
    // Framebuffers are bound at once: nothing is ever pending.
    void BindPendingRenderTarget() override {}

    // The shell's framebuffer for a display pair.
    void RegisterDisplayFramebuffer(EngineRenderSurface* color, EngineRenderSurface* depth, GLuint framebuffer);
    // A display surface about to be destroyed leaves the cache and the back
    // buffer.
    void ForgetDisplaySurface(EngineRenderSurface* surface);
    FramebufferCacheGLES30& GetFramebufferCache();
    // The active framebuffer's GL name (0: the default framebuffer).
    GLuint GetActiveFramebufferName() const;
    size_t GetTemporaryFramebufferCount() const;

protected:
    // Batches under 2048 bytes are drawn from client memory, larger ones
    // from a pooled dynamic buffer; quads index a pooled static buffer
    // kept until the state is invalidated.
    ImmediateVertexSource PrepareImmediateVertices(const void* vertices, size_t bytes) override;
    void FinishImmediateVertices() override;
    GLuint GetImmediateQuadIndexBuffer() override;
    void FinishImmediateQuads() override;
    void ReleaseImmediateQuadBuffer() override;
    void ForgetImmediateQuadBuffer() override;

    bool IsRenderTargetBound() const override { return true; }
    bool ActiveTargetAcceptsColor() const override;

private:
    // Binds `framebuffer` (null: the back buffer) unless it is active, and
    // counts the change; true when it switched.
    bool Activate(FramebufferGLES30* framebuffer);
    void BindActive();
    void NoteActiveTarget();
    FramebufferGLES30* BackBufferFramebuffer();
    // Blits (0, 0, width, height) of `source` into the temporary framebuffer
    // of that format and size; returns it.
    GLuint ResolveIntoTemporary(GLuint source, GLenum format, int width, int height);
    // The internal format and sample count of the active colour, with the
    // bound framebuffer's own for the display.
    void ActiveColorFormat(GLenum& format, int& samples) const;
    // A texture surface on `textureID`'s texture (bound on unit 0 and made
    // complete for sampling), or a renderbuffer surface; cube for dimension 4.
    RenderSurfaceGLES30* MakeTextureSurface(int textureID, bool color, GLenum internal, int width, int height, int dimension);
    RenderSurfaceGLES30* MakeBufferSurface(bool color, GLenum internal, int width, int height, int dimension, int samples);

    struct ConstantBufferGLES30
    {
        std::vector<uint8_t> data;
        GLuint buffer = 0;
        size_t uploadedSize = 0;
        bool dirty = true;
    };
    ConstantBufferGLES30& ConstantBufferFor(const ProgramParameterSet& params, int constantBuffer);
    void ReleaseConstantBuffers(bool contextLost);
    std::map<int, ConstantBufferGLES30> m_ConstantBuffers;

    FramebufferCacheGLES30* m_FramebufferCache = nullptr;
    // Null: the back buffer (the back-buffer record, else framebuffer 0).
    FramebufferGLES30* m_ActiveFramebuffer = nullptr;
    FramebufferGLES30* m_BackBufferFramebuffer = nullptr;
    DummyRenderSurfaceGLES30* m_DummyColor = nullptr;
    DummyRenderSurfaceGLES30* m_DummyDepth = nullptr;
    DynamicGLES3VBO* m_DynamicVBO = nullptr;
    DataBufferGLES30* m_ImmediateVertexBuffer = nullptr;
    DataBufferGLES30* m_ImmediateQuadIndices = nullptr;
};

GfxDevice* CreateGfxDeviceGLES30();
// Registers CreateGfxDeviceGLES30 for level 3 unless the slot is taken.
void RegisterGfxDeviceGLES30();
