// The OpenGL ES 3.0 graphics device: the ES 2.0 device's state cache, render
// state, transforms, fixed function and render targets, with the ES 3.0
// texture upload (3D textures included), vertex buffers in pooled GL buffers
// drawn through vertex array objects, fixed-function programs in GLSL 300
// and the buffer pool ticked every frame. Created by graphics start-up for a
// level-3 context (InitializeGfxDevice with level 3).
#pragma once

#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"

#include <vector>

class DataBufferGLES30;
class DynamicGLES3VBO;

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

    // Transform-feedback skinning objects (with the capability), else null.
    GPUSkinningInfo* CreateGPUSkinningInfo() override;
    void DeleteGPUSkinningInfo(GPUSkinningInfo* info) override;
    bool SkinOnGPU(GPUSkinningInfo* info) override;
    bool UpdateSkinSourceData(GPUSkinningInfo* info, const float* positions, const float* normals, const uint8_t* boneIndices,
        const float* boneWeights, int vertexCount) override;
    bool UpdateSkinBonePoses(GPUSkinningInfo* info, const Matrix4x4f* bones, int boneCount) override;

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

    // Two samples or more make a multisampled renderbuffer, also for a
    // render texture: its texture receives the resolve.
    RenderSurfaceHandle CreateRenderColorSurface(int textureID, int width, int height, int samples, int depth,
        int dimension, int format, int flags) override;
    // Blits the source over the destination's full size.
    void ResolveColorSurface(RenderSurfaceHandle source, RenderSurfaceHandle destination) override;
    // A render texture whose format cannot be read as 8-bit RGBA fails with
    // "Active FBO is not compatible with screenshots"; a multisampled target
    // is resolved into a temporary framebuffer first.
    bool CaptureScreenshot(int x, int y, int width, int height, uint8_t* out) override;
    // Into a multisampled surface: an error and nothing copied. A
    // renderbuffer target or a multisampled source is blitted.
    void GrabIntoRenderTexture(RenderSurfaceHandle color, RenderSurfaceHandle depth, int x, int y, int width,
        int height) override;
    size_t GetTemporaryFramebufferCount() const { return m_TemporaryFramebuffers.size(); }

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

private:
    // Single-sample colour framebuffers that resolves read through, one per
    // format and size, kept until the device goes or the context is lost.
    struct TemporaryFramebuffer
    {
        GLenum format = 0;
        int width = 0;
        int height = 0;
        GLuint renderbuffer = 0;
        GLuint framebuffer = 0;
    };
    TemporaryFramebuffer& GetTemporaryFramebuffer(GLenum format, int width, int height);
    void ReleaseTemporaryFramebuffers(bool contextLost);
    // Blits (0, 0, width, height) of `source` into the temporary framebuffer
    // of that format and size; returns it (left bound for drawing).
    GLuint ResolveIntoTemporary(GLuint source, GLenum format, int width, int height);
    GLenum ColorInternalFormat(const EngineRenderSurface& surface) const;
    bool IsRenderTextureActive() const;

    std::vector<TemporaryFramebuffer> m_TemporaryFramebuffers;
    DynamicGLES3VBO* m_DynamicVBO = nullptr;
    DataBufferGLES30* m_ImmediateVertexBuffer = nullptr;
    DataBufferGLES30* m_ImmediateQuadIndices = nullptr;
};

GfxDevice* CreateGfxDeviceGLES30();
// Registers CreateGfxDeviceGLES30 for level 3 unless the slot is taken.
void RegisterGfxDeviceGLES30();
