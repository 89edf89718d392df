// RenderTexture: description checks, surface creation against the device's
// capabilities, the memory estimate and render-target switching.
#include "Runtime/Graphics/Textures/RenderTexture.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/ExternalRenderSurface.h"
#include "Runtime/Graphics/Prismol/PropertyResolution.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <algorithm>
#include <climits>

// Keeps a texture that can be drawn into: its description is set while no surfaces exist, Create
// turns it into device surfaces, and Release gives them up but keeps the description for another
// Create. SetActive creates a texture on demand and passes its surfaces to SetActiveTargets, which
// resolves the multisampled target being left, switches the device and sets viewport and
// projection flip. A null texture, or one that cannot be created, stands for the back buffer.
// Awakened textures are linked in a global list so that ReleaseAll can reach them, and the bytes
// registered by Create are taken off the frame statistics by Release.
NUVRA_IMPLEMENT_OBJECT_CLASS(RenderTexture)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(RenderTexture)

namespace
{
// Indexed by colour format, so a new format needs its entry at the same position.
const int kRTBytesPerPixel[kRTFormatCount] = {4, 4, 8, 4, 2, 2, 2, 4, 4, 8, 8, 16, 8, 4, 4, 2, 1, 16, 8, 4, 4};

// Colour surface flags.
constexpr int kSurfaceMipMaps = 2;
constexpr int kSurfaceSRGB = 4;
constexpr int kSurfaceShadowMap = 8;
constexpr int kSurfaceRandomWrite = 0x10;
constexpr int kSurfaceDepthSampling = 0x20;
// Set for a single-sampled colour surface that has no texture ID, as when the depth surface holds
// the texture.
constexpr int kSurfaceNoTexture = 0x40;
constexpr int kSurfaceAutoMips = 0x80;

bool g_RenderTexturesEnabled = true;
// Head of a doubly linked list threaded through the textures themselves; it does not own them.
RenderTexture* g_ListHead = nullptr;

bool IsPowerOfTwoTarget(int v) { return v > 0 && (v & (v - 1)) == 0; }

GfxDeviceBase* RTDevice() { return GetGfxDeviceBase(); }

bool IsLinearRendering() { return GetActiveColorSpace() == 1; }

// True when the device can store this format as a real depth texture. Create then gives the main
// texture ID to the depth surface, and the memory estimate counts no colour bytes.
bool HasNativeDepthFor(int colorFormat)
{
    const GfxCaps& caps = GetGraphicsCaps();
    return (colorFormat == kRTFormatDepth && caps.hasDepthTexture)
        || (colorFormat == kRTFormatShadowMap && caps.hasShadowSamplers);
}

// Counts levels down to 1 along the longer side: 256 × 64 has 9.
int MipCountForSize(int width, int height)
{
    int side = std::max(width, height);
    int count = 1;
    while (side > 1)
    {
        side >>= 1;
        ++count;
    }
    return count;
}

// Does not check the handle, so callers must rule out an empty one before reading the record.
EngineRenderSurface* SurfaceRecord(RenderSurfaceHandle handle)
{
    return static_cast<EngineRenderSurface*>(handle.object);
}

// An empty handle counts as the back buffer. That test must come first, because the last line
// reads the surface record.
bool IsBackBufferSurface(RenderSurfaceHandle handle)
{
    GfxDeviceBase* device = RTDevice();
    if (!handle.IsValid())
        return true;
    if (device && handle.object == device->GetBackBufferColorSurface().object)
        return true;
    return SurfaceRecord(handle)->backBuffer;
}
} // namespace

bool IsDepthRTFormat(int format) { return format == kRTFormatDepth || format == kRTFormatShadowMap; }

// Formats that AwakeFromLoad sets to filter mode 0 when the device cannot filter them.
bool IsFilterRestrictedRTFormat(int format)
{
    return format == 1 || format == 2 || format == 3 || format == 13 || format == 15;
}

int GetRTFormatBytesPerPixel(int format)
{
    return format >= 0 && format < kRTFormatCount ? kRTBytesPerPixel[format] : 0;
}

// The second texture ID is reserved for a depth buffer that can be sampled; Create decides whether
// it is used.
RenderTexture::RenderTexture(MemoryLabel label, ObjectCreationMode mode)
    : Texture(label, mode)
{
    m_TextureSettings.m_WrapMode = 1;
    if (GfxDeviceBase* device = RTDevice())
        m_SecondaryTexID = device->CreateTextureID();
}

// Surfaces go before the texture ID that the depth surface may be built on, and unlinking keeps a
// dangling pointer out of the global list.
RenderTexture::~RenderTexture()
{
    ReleaseChecked();
    UnlinkFromList();
    if (m_SecondaryTexID != 0)
    {
        if (GfxDeviceBase* device = RTDevice())
            device->FreeTextureID(m_SecondaryTexID);
        m_SecondaryTexID = 0;
    }
}

void RenderTexture::LinkIntoList()
{
    // Linking twice would make the head point to itself and ReleaseAll loop forever, so a repeated
    // AwakeFromLoad must do nothing here.
    if (m_InList)
        return;
    m_InList = true;
    m_PrevInList = nullptr;
    m_NextInList = g_ListHead;
    if (g_ListHead)
        g_ListHead->m_PrevInList = this;
    g_ListHead = this;
}

void RenderTexture::UnlinkFromList()
{
    if (!m_InList)
        return;
    // Without a predecessor this texture is the head, so the head itself moves on.
    if (m_PrevInList)
        m_PrevInList->m_NextInList = m_NextInList;
    else
        g_ListHead = m_NextInList;
    if (m_NextInList)
        m_NextInList->m_PrevInList = m_PrevInList;
    m_PrevInList = m_NextInList = nullptr;
    m_InList = false;
}

bool RenderTexture::IsEnabled()
{
    return g_RenderTexturesEnabled && GetGraphicsCaps().maxRenderTextureSize > 0;
}

// Disabling releases the surfaces of all listed textures. Enabling does not rebuild them;
// EnsureCreated does that when a texture is next made active.
void RenderTexture::SetEnabled(bool enabled)
{
    if (!enabled)
        ReleaseAll();
    g_RenderTexturesEnabled = enabled;
}

void RenderTexture::ReleaseAll()
{
    // Switching to the back buffer first keeps ReleaseChecked from finding an active texture and
    // logging an error.
    SetActive(nullptr);
    for (RenderTexture* t = g_ListHead; t; t = t->m_NextInList)
        t->ReleaseChecked();
}

RenderTexture* RenderTexture::GetActive()
{
    GfxDeviceBase* device = RTDevice();
    return device ? device->GetActiveRenderTexture() : nullptr;
}

// Whether Create really asks for mip levels: the wish in m_MipMap counts only if the device
// supports it for this dimension and both sides are powers of two.
bool RenderTexture::UsesMips() const
{
    const GfxCaps& caps = GetGraphicsCaps();
    return m_MipMap && caps.hasRenderTextureMips && (m_Dimension != kTexDimCube || !caps.noCubeRenderTextureMips)
        && (m_Dimension != kTexDim3D || !caps.noVolumeRenderTextureMips) && IsPowerOfTwoTarget(m_Width)
        && IsPowerOfTwoTarget(m_Height);
}

// Validates the description against the device, then makes the surfaces. Failures log an error,
// except when render textures are disabled or there is no device.
bool RenderTexture::Create()
{
    if (!IsEnabled() || !RTDevice())
        return false;
    // Old surfaces go first, so creating again neither leaks them nor counts their bytes twice. A
    // later failure therefore leaves the texture without them.
    Release();
    GfxDeviceBase& device = *RTDevice();
    const GfxCaps& caps = GetGraphicsCaps();
    if (m_Width < 1 || m_Height < 1)
    {
        ErrorStringObject("RenderTexture.Create failed: width & height must be larger than 0", GetInstanceID());
        return false;
    }
    if (m_Dimension == kTexDimCube && (!IsPowerOfTwoTarget(m_Width) || !IsPowerOfTwoTarget(m_Height) || m_Width != m_Height))
    {
        ErrorStringObject("RenderTexture.Create failed: cube maps must be power of two and width must match height",
            GetInstanceID());
        return false;
    }
    // Too large a power-of-two size is halved until the device accepts it: if 2048 is the limit,
    // 8192 × 4096 ends as 2048 × 1024. The smaller size replaces the requested one in the fields.
    while (!device.CanCreateRenderTexture(m_Width, m_Height))
    {
        if (!IsPowerOfTwoTarget(m_Width) || !IsPowerOfTwoTarget(m_Height))
        {
            ErrorStringObject("RenderTexture.Create failed: requested size is too large.", GetInstanceID());
            return false;
        }
        // A device that refuses even 4 x 4 would halve forever.
        if (caps.maxRenderTextureSize <= 3 || (m_Width <= 4 && m_Height <= 4))
        {
            ErrorStringObject("RenderTexture.Create failed: maxRenderTextureSize is too small", GetInstanceID());
            return false;
        }
        m_Width = std::max(m_Width / 2, 4);
        m_Height = std::max(m_Height / 2, 4);
    }
    if (m_ColorFormat < 0 || m_ColorFormat >= kRTFormatCount || !caps.supportsRenderTextureFormat[m_ColorFormat])
    {
        ErrorStringObject("RenderTexture.Create failed: format unsupported.", GetInstanceID());
        return false;
    }
    if ((!IsPowerOfTwoTarget(m_Width) || !IsPowerOfTwoTarget(m_Height)) && caps.npotRenderTextureSupport == 0)
    {
        ErrorStringObject("RenderTexture.Create failed: non-power-of-two sizes not supported.", GetInstanceID());
        return false;
    }
    if (m_Dimension == kTexDimCube && (!caps.supportsRenderToCubemap || IsDepthRTFormat(m_ColorFormat)))
    {
        ErrorStringObject("RenderTexture.Create failed: cubemap not supported.", GetInstanceID());
        return false;
    }
    if (m_Dimension == kTexDim3D && (!caps.supports3DTextures || !caps.hasRenderTo3D))
    {
        ErrorStringObject("RenderTexture.Create failed: volume texture not supported.", GetInstanceID());
        return false;
    }

    const bool mips = UsesMips();
    // Multisampling is kept for 2D textures on devices that have it; otherwise one sample is used
    // whatever m_AntiAliasing says.
    int samples = std::clamp(m_AntiAliasing, 1, 8);
    if (!caps.hasMultisample || m_Dimension != kTexDim2D)
        samples = 1;
    const bool mipFlag = mips && samples < 2;

    // The main texture ID, the one ApplySettings treats as the texture, goes to exactly one
    // surface: depth for native depth formats, the resolved colour surface when multisampled
    // targets cannot be sampled directly, and the colour surface otherwise.
    int colorTexID = m_TexID;
    int resolvedTexID = 0;
    bool needsResolved = false;
    int depthTexID = 0;
    m_DepthIsTexture = false;
    if (HasNativeDepthFor(m_ColorFormat))
    {
        colorTexID = 0;
        depthTexID = m_TexID;
    }
    else
    {
        // The multisampled surface gets no texture; SetActiveTargets copies it into the resolved
        // one when rendering moves to another target.
        if (samples >= 2 && !caps.hasMultisampleRenderToTexture)
        {
            colorTexID = 0;
            needsResolved = true;
            resolvedTexID = m_TexID;
        }
        // A sampled depth buffer next to the colour needs a 2D, single-sampled texture, and it
        // takes the second ID because the colour surface uses the first.
        if (m_Dimension == kTexDim2D && m_DepthFormat != kDepthFormatNoneRT && caps.hasDepthTexture && samples == 1
            && !caps.disableDepthBufferTexture)
        {
            depthTexID = m_SecondaryTexID;
            m_DepthIsTexture = true;
        }
    }

    // The flags combine as bits: mip levels, automatic generation and sRGB together give 0x86.
    int colorFlags = (mipFlag ? kSurfaceMipMaps : 0) | (m_GenerateMips ? kSurfaceAutoMips : 0)
        | (m_SRGB ? kSurfaceSRGB : 0) | (m_EnableRandomWrite ? kSurfaceRandomWrite : 0);
    if (colorTexID == 0 && samples < 2)
        colorFlags |= kSurfaceNoTexture;
    m_ColorHandle = device.CreateRenderColorSurface(colorTexID, m_Width, m_Height, samples, m_VolumeDepth,
        m_Dimension, m_ColorFormat, colorFlags);
    if (needsResolved)
        m_ResolvedColorHandle = device.CreateRenderColorSurface(resolvedTexID, m_Width, m_Height, 1, m_VolumeDepth,
            m_Dimension, m_ColorFormat, colorFlags);
    const int depthFlags = (m_ColorFormat == kRTFormatShadowMap ? kSurfaceShadowMap : 0)
        | (m_DepthSamplingFlag ? kSurfaceDepthSampling : 0);
    // A depth surface is requested even for a description without depth, since the check below
    // needs both handles to be valid.
    m_DepthHandle = device.CreateRenderDepthSurface(depthTexID, m_Width, m_Height, samples, m_Dimension, m_DepthFormat,
        depthFlags);
    if (!m_ColorHandle.IsValid() || !m_DepthHandle.IsValid())
    {
        ErrorStringObject("RenderTexture.Create failed", GetInstanceID());
        Release();
        return false;
    }

    // The size is remembered because Release must subtract exactly what was added, even if the
    // estimate would differ by then.
    m_RegisteredSize = GetMemoryEstimate();
    device.GetFrameStats().renderTextureBytes += m_RegisteredSize;
    if (m_MarkSurfacesAtCreate)
    {
        device.SetRenderSurfaceFlags(m_ColorHandle, 2);
        device.SetRenderSurfaceFlags(m_DepthHandle, 2);
    }
    SetStoredColorSpaceNoDirtying(m_SRGB ? 1 : 0);
    // Must follow the choice of m_DepthIsTexture, which decides whether the second texture gets
    // sampler settings too.
    ApplySettings();
    UpdateTexelSize();
    return true;
}

// Destroys the surfaces but keeps texture IDs and description, so Create can be called again. It
// does not look at whether the texture is active; ReleaseChecked does.
void RenderTexture::Release()
{
    if (!IsCreated())
        return;
    GfxDeviceBase* device = RTDevice();
    if (!device)
        return;
    device->GetFrameStats().renderTextureBytes -= m_RegisteredSize;
    m_RegisteredSize = 0;
    // The resolved surface is often absent, so each handle is tested, and clearing them keeps a
    // second call from destroying a surface again.
    for (RenderSurfaceHandle* h : {&m_ColorHandle, &m_ResolvedColorHandle, &m_DepthHandle})
    {
        if (h->IsValid())
            device->DestroyRenderSurface(*h);
        *h = {};
    }
}

// Moves the device off this texture before its surfaces disappear. GetActive can return it only if
// a device exists, so the device needs no test here.
void RenderTexture::ReleaseChecked()
{
    if (GetActive() == this)
    {
        ErrorStringObject("Releasing render texture that is set to be RenderTexture.active!", GetInstanceID());
        RTDevice()->SetActiveRenderTexture(nullptr);
    }
    Release();
}

void RenderTexture::DiscardContents(bool discardColor, bool discardDepth)
{
    if (!IsCreated())
        return;
    GfxDeviceBase& device = *RTDevice();
    if (discardColor)
    {
        device.DiscardContents(m_ColorHandle);
        device.DiscardContents(m_ResolvedColorHandle);
    }
    if (discardDepth)
        device.DiscardContents(m_DepthHandle);
}

void RenderTexture::DiscardBackBufferContents(bool discardColor, bool discardDepth)
{
    GfxDeviceBase* device = RTDevice();
    if (!device)
        return;
    RenderSurfaceHandle color = device->GetBackBufferColorSurface();
    RenderSurfaceHandle depth = device->GetBackBufferDepthSurface();
    if (discardColor)
        device->DiscardContents(color);
    if (discardDepth)
        device->DiscardContents(depth);
}

// Covers all three handles, and needs a device to be present.
void RenderTexture::MarkRestoreExpected()
{
    GfxDeviceBase& device = *RTDevice();
    device.IgnoreNextUnresolveOnTarget(m_ColorHandle);
    device.IgnoreNextUnresolveOnTarget(m_DepthHandle);
    device.IgnoreNextUnresolveOnTarget(m_ResolvedColorHandle);
}

void RenderTexture::GrabPixels(int x, int y, int width, int height)
{
    if (!IsCreated())
        Create();
    // A multisampled texture receives the pixels in its resolved surface, the one that is sampled.
    // If the chosen surface does not exist, nothing is copied.
    RenderSurfaceHandle target = m_AntiAliasing >= 2 ? m_ResolvedColorHandle : m_ColorHandle;
    if (!target.IsValid())
        return;
    ClipToOrigin(x, width);
    ClipToOrigin(y, height);
    // The copy cannot exceed the texture: a request 4000 wide on a 1024 wide texture copies at
    // most 1024.
    width = std::min(width, m_Width);
    height = std::min(height, m_Height);
    GfxDeviceBase& device = *RTDevice();
    device.GrabIntoRenderTexture(target, m_DepthHandle, x, y, width, height);
    ++device.GetFrameStats().renderTextureGrabs;
}

void RenderTexture::SetGlobalShaderProperty(int propertyID)
{
    Prismol::GetGlobalProperties().SetTextureWithScaleAndOffset(propertyID, this, 1.0f, 1.0f, 0.0f, 0.0f);
}

bool RenderTexture::SupportsStencil(const RenderTexture* texture)
{
    GfxDeviceBase* device = RTDevice();
    if (!GetGraphicsCaps().supportsStencil)
        return false;
    // Null asks about the back buffer. Format 1 is the 2-byte depth in GetMemoryEstimate and has
    // no stencil here; without a device the 0 also answers false.
    const int depthFormat = texture ? texture->m_DepthFormat : (device ? int(device->GetFramebufferDepthFormat()) : 0);
    return depthFormat > 1;
}

// sRGB conversion is switched on in linear rendering alone, where the back buffer (null) counts as
// an sRGB target.
void RenderTexture::SetSRGBWrite(const RenderTexture* texture)
{
    if (GfxDeviceBase* device = RTDevice())
        device->SetSRGBWrite(IsLinearRendering() && (!texture || texture->m_SRGB));
}

bool RenderTexture::CorrectVerticalTexelSize(bool positive)
{
    GfxDeviceBase* device = RTDevice();
    if (device && device->GetRenderTargetOriginFlag())
        return true;
    const bool wasNegative = m_TexelSizeY < 0.0f;
    // Changes the sign and keeps the magnitude: at height 256 the value moves between 1/256 and
    // -1/256.
    if ((wasNegative && positive) || (m_TexelSizeY > 0.0f && !positive))
        m_TexelSizeY = -m_TexelSizeY;
    return wasNegative && !positive;
}

// Also makes the vertical texel size positive again. A zero side keeps the former values and
// avoids dividing by zero.
void RenderTexture::UpdateTexelSize()
{
    m_UVScaleX = 1.0f;
    m_UVScaleY = 1.0f;
    NotifyTexelScaleChanged();
    if (m_Width != 0 && m_Height != 0)
    {
        m_TexelSizeX = 1.0f / float(m_Width);
        m_TexelSizeY = 1.0f / float(m_Height);
    }
}

void RenderTexture::ApplySettings()
{
    if (IsDepthRTFormat(m_ColorFormat) || m_DepthIsTexture)
        m_TextureSettings.m_Aniso = 0;
    // Outside linear rendering colour space 0 is passed whatever is stored.
    m_TextureSettings.Apply(m_TexID, GetDimension(), HasMipMap(), IsLinearRendering() ? m_ColorSpace : 0);
    // The sampled depth buffer shares these settings but has no mip levels and no colour
    // conversion.
    if (m_DepthIsTexture)
        m_TextureSettings.Apply(m_SecondaryTexID, GetDimension(), false, 0);
    NotifyMipBiasChanged();
}

// Drops whatever sampling an earlier user set, then applies the defaults with wrap mode 1 at once.
void RenderTexture::ResetSamplingForReuse()
{
    m_TextureSettings = GLTextureSettings();
    m_TextureSettings.m_WrapMode = 1;
    m_TextureSettings.m_Aniso = 0;
    ApplySettings();
}

// A 1024 × 1024 texture with 4-byte colour, depth format 2 and 4 samples counts (4 MB + 4 MB) × 4
// = 32 MB. The arithmetic is 64-bit because large descriptions exceed an int.
int64_t RenderTexture::GetMemoryEstimate() const
{
    const int64_t area = int64_t(m_Width) * int64_t(m_Height);
    int64_t colorBytes = 0;
    if (!(IsDepthRTFormat(m_ColorFormat) && HasNativeDepthFor(m_ColorFormat)))
        colorBytes = area * GetRTFormatBytesPerPixel(m_ColorFormat);
    if (m_Dimension == kTexDimCube)
        colorBytes *= 6;
    else if (m_Dimension == kTexDim3D)
        colorBytes *= std::max(m_VolumeDepth, 1);
    // The levels below the first add 1/4 + 1/16 + ..., close to a third. This tests the wish for
    // mips, not UsesMips, so sizes that are not powers of two are counted with them too.
    if (m_MipMap && GetGraphicsCaps().hasRenderTextureMips)
        colorBytes += colorBytes / 3;
    const int depthBytesPerPixel = m_DepthFormat == 1 ? 2 : (m_DepthFormat == 2 ? 4 : 0);
    return (colorBytes + area * depthBytesPerPixel) * std::max(m_AntiAliasing, 1);
}

int RenderTexture::GetRuntimeMemorySize() const
{
    return int(std::min<int64_t>(GetMemoryEstimate(), INT_MAX));
}

// Brings loaded values into the ranges the rest of the class expects, then makes the texture
// reachable for ReleaseAll. Surfaces are not created here.
void RenderTexture::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Texture::AwakeFromLoad(mode);
    m_Width = std::max(m_Width, 1);
    m_Height = std::max(m_Height, 1);
    m_VolumeDepth = std::max(m_VolumeDepth, 1);
    m_AntiAliasing = std::clamp(m_AntiAliasing, 1, 8);
    if (IsDepthRTFormat(m_ColorFormat))
        m_MipMap = false;
    // Must come before the power-of-two test below, which reads the height.
    if (m_Dimension == kTexDimCube)
        m_Height = m_Width;
    // Repeat wrapping (0) is replaced for sizes that are not powers of two.
    if ((!IsPowerOfTwoTarget(m_Width) || !IsPowerOfTwoTarget(m_Height)) && m_TextureSettings.m_WrapMode == 0)
        m_TextureSettings.m_WrapMode = 1;
    if (IsDepthRTFormat(m_ColorFormat))
        m_TextureSettings.m_WrapMode = 1;
    if (IsFilterRestrictedRTFormat(m_ColorFormat) && !GetGraphicsCaps().canFilterRestrictedRTFormats)
        m_TextureSettings.m_FilterMode = 0;
    LinkIntoList();
    UpdateTexelSize();
}

// Returns true when the change may go ahead, and logs the message and returns false while surfaces
// exist. The setters use it to keep the description equal to the surfaces made from it.
bool RenderTexture::RefuseWhileCreated(const char* message) const
{
    if (!IsCreated())
        return true;
    ErrorStringObject(message, GetInstanceID());
    return false;
}

void RenderTexture::SetWidth(int width)
{
    if (!RefuseWhileCreated("Resizing of render texture that is loaded not supported!"))
        return;
    // The value is stored unchecked; Create rejects sizes below 1 and UpdateTexelSize tolerates 0.
    m_Width = width;
    UpdateTexelSize();
}

void RenderTexture::SetHeight(int height)
{
    if (!RefuseWhileCreated("Resizing of render texture that is loaded not supported!"))
        return;
    m_Height = height;
    UpdateTexelSize();
}

void RenderTexture::SetDepthFormat(int format)
{
    if (RefuseWhileCreated("Setting depth of render texture that is loaded not supported!"))
        m_DepthFormat = format;
}

void RenderTexture::SetColorFormat(int format)
{
    if (!RefuseWhileCreated("Changing format of render texture that is loaded not supported!"))
        return;
    // The default is replaced by the device's actual format right away; without a device the
    // placeholder itself is stored.
    if (format == kRTFormatDefault && RTDevice())
        format = RTDevice()->GetDefaultRenderTextureFormat();
    m_ColorFormat = format;
    if (IsDepthRTFormat(format))
        m_TextureSettings.m_Aniso = 0;
}

void RenderTexture::SetDimension(int dimension)
{
    // Comparing first means that setting the current value on a created texture logs no error.
    // Several setters below do the same.
    if (dimension != m_Dimension && RefuseWhileCreated("Setting dimension of already created render texture is not supported!"))
        m_Dimension = dimension;
}

void RenderTexture::SetVolumeDepth(int depth)
{
    if (depth != m_VolumeDepth
        && RefuseWhileCreated("Setting volume depth of already created render texture is not supported!"))
        m_VolumeDepth = depth;
}

void RenderTexture::SetAntiAliasing(int samples)
{
    // Checked before anything else, so 3 is refused with an error even while no surfaces exist.
    if (samples != 1 && samples != 2 && samples != 4 && samples != 8)
    {
        ErrorStringObject("Invalid antiAliasing value (must be 1, 2, 4 or 8)", GetInstanceID());
        return;
    }
    if (samples != m_AntiAliasing
        && RefuseWhileCreated("Setting anti-aliasing of already created render texture is not supported!"))
        m_AntiAliasing = samples;
}

void RenderTexture::SetMipMap(bool mipMap)
{
    const GfxCaps& caps = GetGraphicsCaps();
    // A wish the device cannot meet is stored as false, so reading it back shows what will be
    // used.
    const bool value = mipMap && caps.hasRenderTextureMips && !(m_Dimension == kTexDimCube && caps.noCubeRenderTextureMips)
        && !(m_Dimension == kTexDim3D && caps.noVolumeRenderTextureMips);
    if (value != m_MipMap && RefuseWhileCreated("Setting mipmap mode of render texture that is loaded not supported!"))
        m_MipMap = value;
}

void RenderTexture::SetGenerateMips(bool generate)
{
    if (generate == m_GenerateMips
        || !RefuseWhileCreated("Can't change mipmap generation of already created RenderTexture"))
        return;
    // Turning automatic generation off for a mipmapped texture is refused while it has a depth
    // format, so the depth format has to be cleared first.
    if (!generate && m_MipMap && m_DepthFormat != kDepthFormatNoneRT)
    {
        WarningStringObject("Mipmapped RenderTextures with manual mip generation can't have depth buffer",
            GetInstanceID());
        return;
    }
    m_GenerateMips = generate;
}

void RenderTexture::SetSRGB(bool srgb)
{
    if (!RefuseWhileCreated("Changing srgb mode of render texture that is loaded not supported!"))
        return;
    const int hdr = RTDevice() ? RTDevice()->GetDefaultHDRRenderTextureFormat() : kRTFormatARGBHalf;
    // Judged with the colour format and colour space of this moment. SetColorFormat does not
    // revisit it, so the format should be set first.
    m_SRGB = srgb && IsLinearRendering() && m_ColorFormat != hdr;
}

void RenderTexture::SetEnableRandomWrite(bool enable)
{
    if (enable != m_EnableRandomWrite
        && RefuseWhileCreated("Can't change random write mode of already created render texture!"))
        m_EnableRandomWrite = enable;
}

// Returns a texture with surfaces, or null if render textures are disabled or creation fails;
// SetActive takes null as the back buffer.
RenderTexture* RenderTexture::EnsureCreated(RenderTexture* texture)
{
    if (!IsEnabled() || !texture)
        return nullptr;
    if (texture->m_ColorHandle.IsValid())
        return texture;
    if (!texture->m_DepthHandle.IsValid())
        texture->Create();
    return texture->IsCreated() ? texture : nullptr;
}

bool RenderTexture::SetActive(RenderTexture* texture, int mipLevel, int cubeFace, int flags)
{
    GfxDeviceBase* device = RTDevice();
    if (!device)
        return false;
    texture = EnsureCreated(texture);
    RenderSurfaceHandle color, depth;
    int level = 0;
    if (texture)
    {
        color = texture->m_ColorHandle;
        depth = texture->m_DepthHandle;
        // A texture without mip levels ignores the requested level.
        level = texture->HasMipMap() ? mipLevel : 0;
    }
    else
    {
        color = device->GetBackBufferColorSurface();
        depth = device->GetBackBufferDepthSurface();
    }
    return SetActiveTargets(1, &color, depth, texture, level, cubeFace, flags);
}

// Bit 1 of flags leaves the viewport alone and bit 2 forces the resolve. Returns false if the same
// off-screen surfaces were already active, true otherwise. A device must exist.
bool RenderTexture::SetActiveTargets(int count, RenderSurfaceHandle* colors, RenderSurfaceHandle depth,
    RenderTexture* texture, int mipLevel, int cubeFace, int flags)
{
    GfxDeviceBase& device = *RTDevice();
    RenderSurfaceHandle backColor = device.GetBackBufferColorSurface();
    // While render textures are disabled, whatever was asked for becomes the back buffer.
    if (!IsEnabled())
    {
        count = 1;
        colors = &backColor;
        depth = device.GetBackBufferDepthSurface();
        texture = nullptr;
    }
    // The back buffer keeps size 1 × 1 here, which has one level, so its mip level is clamped to
    // 0. A 256 × 256 surface allows 0 to 8.
    int width = 1, height = 1;
    if (count > 0 && !IsBackBufferSurface(colors[0]))
    {
        width = SurfaceRecord(colors[0])->width;
        height = SurfaceRecord(colors[0])->height;
    }
    mipLevel = std::clamp(mipLevel, 0, MipCountForSize(width, height) - 1);

    // Read before SetRenderTarget, because afterwards the device would report the new targets.
    const RenderSurfaceHandle previousColor = device.GetActiveRenderColorSurface();
    const RenderSurfaceHandle previousDepth = device.GetActiveRenderDepthSurface();
    RenderTexture* previous = device.GetActiveRenderTexture();
    if ((count > 0 && colors[0].object != previousColor.object) || (flags & 2))
    {
        // The samples must be resolved before the switch, or sampling the texture afterwards would
        // show its old contents.
        if (previous && previous->m_AntiAliasing >= 2 && previous->m_ResolvedColorHandle.IsValid())
            device.ResolveColorSurface(previous->m_ColorHandle, previous->m_ResolvedColorHandle);
    }
    // Called even for unchanged surfaces, since the mip level or cube face may differ.
    device.SetRenderTarget(count, colors, depth, mipLevel, cubeFace);
    // Unchanged off-screen surfaces keep their viewport and flip. The back buffer goes on, so its
    // viewport is set from the window rectangle again.
    if (count > 0 && colors[0].object == previousColor.object && depth.object == previousDepth.object
        && !IsBackBufferSurface(colors[0]))
        return false;

    device.SetActiveRenderTexture(texture);
    const bool flip = texture ? texture->m_FlipProjection && !device.GetRenderTargetOriginFlag() : false;
    if (!(flags & 1))
    {
        // The viewport shrinks with the level: a side of 1024 at level 2 gives 256.
        if (texture)
            device.SetViewport(0, 0, texture->m_Width >> mipLevel, texture->m_Height >> mipLevel);
        else if (SceneRenderManager* manager = GetSceneRenderManagerPtr())
        {
            const Rectf& r = manager->GetWindowRect();
            device.SetViewport(int(r.x), int(r.y), int(r.width), int(r.height));
        }
    }
    device.SetProjectionFlipY(flip);
    return true;
}

// The stored form depends on these names and their order. Dimension, volume depth and random write
// are not among the fields written here.
template<class TransferFunction>
void RenderTexture::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    // These fields hold no object references, so a pass that remaps references needs nothing
    // beyond the base class.
    if constexpr (TransferFunction::IsRemapPPtrTransfer())
        return;
    else
    {
        transfer.Transfer(m_Width, "m_Width");
        transfer.Transfer(m_Height, "m_Height");
        transfer.Transfer(m_AntiAliasing, "m_AntiAliasing");
        transfer.Transfer(m_DepthFormat, "m_DepthFormat");
        transfer.Transfer(m_ColorFormat, "m_ColorFormat");
        transfer.Transfer(m_MipMap, "m_MipMap");
        transfer.Transfer(m_GenerateMips, "m_GenerateMips");
        transfer.Transfer(m_SRGB, "m_SRGB");
        // Pads after the three flags so that the settings start aligned; reading and writing must
        // both do this at the same place.
        transfer.Align();
        transfer.Transfer(m_TextureSettings, "m_TextureSettings");
    }
}

// Turns a remembered texture ID and surface pointer back into a handle that is valid now. On
// false, out is left untouched.
bool RenderTexture::ResolveLiveSurface(int renderTextureID, const void* surfaceObject, bool depth, RenderSurfaceHandle& out)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    // ID 0 means the back buffer, whose current surface is returned without comparing
    // surfaceObject.
    if (renderTextureID == 0)
    {
        if (device == nullptr)
            return false;
        out = depth ? device->GetBackBufferDepthSurface() : device->GetBackBufferColorSurface();
        return true;
    }
    const RenderTexture* texture = PPtr<RenderTexture>(renderTextureID).Dereference();
    if (texture == nullptr)
        return false;
    const RenderSurfaceHandle live = depth ? texture->GetDepthSurface() : texture->GetColorSurface();
    // Surfaces change when a texture is released and created again, so a pointer that no longer
    // matches is refused. It is compared, not followed, as its surface may be gone.
    if (!live.IsValid() || live.object != surfaceObject)
        return false;
    out = live;
    return true;
}
