// RenderTexture: a texture the device renders into. It owns up to three
// device surfaces (colour, the single-sample colour a multisampled target
// resolves into, depth), made by Create and freed by Release, and stores only
// its description. The description can change only while no surface exists.
// The active render target is the device's; SetActive switches it.
// Main thread only.
#pragma once

#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Textures/Texture.h"

#include <cstdint>

// Render-texture format codes the engine names.
enum RenderTextureFormat
{
    kRTFormatARGB32 = 0,
    kRTFormatDepth = 1,
    kRTFormatARGBHalf = 2,
    kRTFormatShadowMap = 3,
    kRTFormatDefault = 7,
    kRTFormatDefaultHDR = 9,
};
// Depth buffers: none, 2 bytes per pixel, 4 bytes per pixel with stencil.
enum RenderTextureDepthFormat
{
    kDepthFormatNoneRT = 0,
    kDepthFormat16RT = 1,
    kDepthFormat24RT = 2,
};

// A read rectangle starting left of (below) 0 starts at 0, that much smaller.
inline void ClipToOrigin(int& position, int& size)
{
    if (position < 0)
    {
        size += position;
        position = 0;
    }
}

bool IsDepthRTFormat(int format);
bool IsFilterRestrictedRTFormat(int format);
// Bytes per pixel of a render-texture format; 0 for unknown codes.
int GetRTFormatBytesPerPixel(int format);

class RenderTexture : public Texture
{
    NUVRA_OBJECT_CLASS(RenderTexture, Texture)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    RenderTexture(MemoryLabel label, ObjectCreationMode mode);
    // Active check, surfaces released, out of the list, depth ID returned.
    ~RenderTexture() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    // The estimate, limited to what an int holds; see GetMemoryEstimate.
    int GetRuntimeMemorySize() const override;
    // (colour + depth) bytes x samples, in 64 bits: a 16384² target of 16
    // bytes per pixel with 4 samples does not fit 32.
    int64_t GetMemoryEstimate() const;

    int GetDimension() const override { return m_Dimension; }
    int GetDataWidth() const override { return m_Width; }
    int GetDataHeight() const override { return m_Height; }
    bool HasMipMap() const override { return m_MipMap; }
    int CountMipmaps() const override { return 1; }
    void ApplySettings() override;
    void UnloadFromGfxDevice(bool) override {}
    void UploadToGfxDevice() override {}

    // The device can render into textures (every GL ES device can) and the
    // switch is on (the default).
    static bool IsEnabled();
    // Off first releases every render texture.
    static void SetEnabled(bool enabled);
    // The back buffer becomes active, then every render texture is released.
    static void ReleaseAll();
    static RenderTexture* GetActive();

    // Makes the surfaces; false (with an error, except when render textures
    // are off) leaves none. A size the device refuses is halved down to 4.
    bool Create();
    bool IsCreated() const { return m_ColorHandle.IsValid() || m_DepthHandle.IsValid(); }
    // Frees the surfaces and the memory statistic.
    void Release();
    // Release, first making the back buffer active when this is the active
    // target (with an error: scripts should not release what they render to).
    void ReleaseChecked();
    void DiscardContents(bool discardColor = true, bool discardDepth = true);
    // The back buffer's surfaces.
    static void DiscardBackBufferContents(bool discardColor, bool discardDepth);
    void MarkRestoreExpected();
    // Copies a rectangle of the current target into this texture (made when
    // not yet created); the rectangle is clipped to the texture.
    void GrabPixels(int x, int y, int width, int height);
    // This texture as the global shader texture `propertyID`, scale (1, 1)
    // and offset (0, 0).
    void SetGlobalShaderProperty(int propertyID);

    // Stencil is there and the depth format (this texture's, or the back
    // buffer's for none) has it.
    static bool SupportsStencil(const RenderTexture* texture);
    static void SetSRGBWrite(const RenderTexture* texture);
    // Gives the vertical texel size the asked sign unless targets are
    // top-down on this device; see the source for the answer.
    bool CorrectVerticalTexelSize(bool positive);
    void UpdateTexelSize();

    // Setters refuse (with an error) while created; see the source for the
    // rules of each.
    void SetWidth(int width);
    void SetHeight(int height);
    void SetDepthFormat(int format);
    void SetColorFormat(int format);
    void SetDimension(int dimension);
    void SetVolumeDepth(int depth);
    void SetAntiAliasing(int samples);
    void SetMipMap(bool mipMap);
    void SetGenerateMips(bool generate);
    void SetSRGB(bool srgb);
    void SetEnableRandomWrite(bool enable);
    // Default sampling, then clamped and without anisotropy, applied: a
    // pooled texture handed out again.
    void ResetSamplingForReuse();
    // Set by the temporary pool.
    void SetMarkSurfacesAtCreate(bool mark) { m_MarkSurfacesAtCreate = mark; }
    void SetDepthSamplingFlag(bool flag) { m_DepthSamplingFlag = flag; }

    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    int GetDepthFormat() const { return m_DepthFormat; }
    int GetColorFormat() const { return m_ColorFormat; }
    int GetVolumeDepth() const { return m_VolumeDepth; }
    int GetAntiAliasing() const { return m_AntiAliasing; }
    bool GetMipMap() const { return m_MipMap; }
    bool GetGenerateMips() const { return m_GenerateMips; }
    bool GetSRGB() const { return m_SRGB; }
    bool GetEnableRandomWrite() const { return m_EnableRandomWrite; }
    bool GetMarkSurfacesAtCreate() const { return m_MarkSurfacesAtCreate; }
    bool GetDepthSamplingFlag() const { return m_DepthSamplingFlag; }
    bool GetFlipProjection() const { return m_FlipProjection; }
    bool IsDepthTexture() const { return m_DepthIsTexture; }
    int GetSecondaryTextureID() const { return m_SecondaryTexID; }
    RenderSurfaceHandle GetColorSurface() const { return m_ColorHandle; }
    RenderSurfaceHandle GetResolvedColorSurface() const { return m_ResolvedColorHandle; }
    RenderSurfaceHandle GetDepthSurface() const { return m_DepthHandle; }

    // Makes `texture` (none: the back buffer) the render target, creating
    // it when needed. flags: bit 0 keep the viewport, bit 1 resolve the
    // previous target even when the colour surface stays, bits 2-3 device
    // flags. False when the target did not change.
    static bool SetActive(RenderTexture* texture, int mipLevel = 0, int cubeFace = 0, int flags = 0);
    static bool SetActiveTargets(int count, RenderSurfaceHandle* colors, RenderSurfaceHandle depth,
        RenderTexture* texture, int mipLevel, int cubeFace, int flags);
    // The surface a buffer record held by scripts stands for now: the back
    // buffer's for id 0; for a render texture, its colour or depth surface
    // only while surfaceObject is still that live surface (a buffer taken
    // before the texture was released or re-created resolves to nothing).
    static bool ResolveLiveSurface(int renderTextureID, const void* surfaceObject, bool depth, RenderSurfaceHandle& out);

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

private:
    // Null when render textures are off or nothing could be made.
    static RenderTexture* EnsureCreated(RenderTexture* texture);
    // Reports `message` when created; true when the change may go ahead.
    bool RefuseWhileCreated(const char* message) const;
    bool UsesMips() const;
    void LinkIntoList();
    void UnlinkFromList();

    int m_Width = 256;
    int m_Height = 256;
    int m_AntiAliasing = 1;
    int m_VolumeDepth = 1;
    int m_ColorFormat = kRTFormatARGB32;
    int m_DepthFormat = kDepthFormat24RT;
    int m_Dimension = kTexDim2D;
    bool m_MipMap = false;
    bool m_GenerateMips = true;
    bool m_SRGB = false;
    bool m_EnableRandomWrite = false;
    bool m_MarkSurfacesAtCreate = false;
    bool m_DepthSamplingFlag = false;
    bool m_FlipProjection = true;
    int m_SecondaryTexID = 0;
    RenderSurfaceHandle m_ColorHandle;
    RenderSurfaceHandle m_ResolvedColorHandle;
    RenderSurfaceHandle m_DepthHandle;
    int64_t m_RegisteredSize = 0;
    // Membership in the list of all render textures (linked at load).
    RenderTexture* m_PrevInList = nullptr;
    RenderTexture* m_NextInList = nullptr;
    bool m_InList = false;
    bool m_DepthIsTexture = false;
};

void RecordClassCallbacks_RenderTexture();
