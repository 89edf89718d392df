// ProceduralTexture: stored form, baked and placeholder uploads, uploads of
// computed data and the readable copy scripts read back.
#include "Runtime/Graphics/Procedural/ProceduralTexture.h"

#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Procedural/ProceduralMaterial.h"
#include "Runtime/Graphics/Procedural/SubstanceSystem.h"
#include "Runtime/Graphics/Procedural/SubstanceTextureCache.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"

#include <algorithm>
#include <cstring>
#include <string>

// Keeps one device texture fed from three sources that replace one another: a single pixel, pixels
// loaded with the asset, and pixels delivered later by the kit. Loading derives the texture format
// and picks the first upload; UploadSubstanceData then overwrites it and moves m_State to its
// highest value, so a later awake does not put older pixels back. Uploads set the kOnDevice bit
// and RemoveDeviceTexture clears it. m_BakedData serves twice: it holds stored pixels until they
// are uploaded, and afterwards the copy that GetPixels32 reads for a readable material.
NUVRA_IMPLEMENT_OBJECT_CLASS(ProceduralTexture)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(ProceduralTexture)

int ProceduralTextureFormatFor(int format)
{
    // Values outside 1 to 3 share the answer of choice 0, so an unexpected number still gives a
    // defined format.
    switch (format)
    {
        case 1: return 4;
        case 2: return 32;
        case 3: return 4;
        default: return 33;
    }
}

ProceduralTexture::ProceduralTexture(MemoryLabel label, ObjectCreationMode mode) : Texture(label, mode) {}

ProceduralTexture::~ProceduralTexture()
{
    // A texture that was loaded but not yet tied to its material has only the stored reference, so
    // the object is looked up by ID; the cast leaves null when it is not a ProceduralMaterial.
    ProceduralMaterial* material = m_Material;
    if (material == nullptr && !m_SubstanceMaterial.IsNull())
        material = dynamic_cast<ProceduralMaterial*>(InstanceIDToObjectNoLock(m_SubstanceMaterial.GetInstanceID()));
    if (SubstanceSystem* system = GetSubstanceSystem())
        system->NotifyTextureDestroyed(this, material);
    UnloadFromGfxDevice(false);
}

void ProceduralTexture::SetSubstanceMaterial(ProceduralMaterial* material)
{
    // The first material wins and later calls change nothing. A reference already read from the
    // asset is kept as it is.
    if (m_Material == nullptr)
    {
        m_Material = material;
        if (m_SubstanceMaterial.IsNull())
            m_SubstanceMaterial = material;
    }
}

void ProceduralTexture::ComputeTextureFormat()
{
    // m_TextureFormat is not part of the stored form, so both awake methods rebuild it from
    // m_Format here.
    m_TextureFormat = ProceduralTextureFormatFor(m_Format);
    // ShuffleOutputs lays out 3 and 4 differently; a texture that passed through here gets the
    // layout of 4.
    if (m_LightmapFormat == 3)
        m_LightmapFormat = 4;
}

void ProceduralTexture::AwakeFromLoadThreaded()
{
    Super::AwakeFromLoadThreaded();
    ComputeTextureFormat();
}

void ProceduralTexture::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    if ((int(mode) & 2) == 0 && !m_SubstanceMaterial.IsNull())
        m_SubstanceMaterial.Dereference();
    if (m_BakedParameters.width != 0 && !m_BakedData.empty())
    {
        // Only the states none (0) and placeholder (1) give way to stored pixels. A texture in
        // state 4 keeps its generated content when it is awakened again.
        if (m_State < 2)
            UploadBakedData();
    }
    else if (m_State == kStateNone)
        UploadPlaceholder();
    ComputeTextureFormat();
}

void ProceduralTexture::RemoveDeviceTexture()
{
    // A clear bit means there is nothing to delete, so uploads may call this first without a
    // check. m_State is left for the caller to set.
    if ((m_UploadFlags & kOnDevice) == 0)
        return;
    if (GfxDeviceBase* device = GetGfxDeviceBase())
        device->DeleteTexture(m_TexID);
    m_UploadFlags &= ~kOnDevice;
}

namespace
{
// The stored choice counts only while the active colour space is 1; otherwise 0 is used.
int UploadColorSpace(int stored) { return GetActiveColorSpace() == 1 ? stored : 0; }
} // namespace

void ProceduralTexture::UploadBakedData()
{
    RemoveDeviceTexture();
    const TextureParameters& p = m_BakedParameters;
    const int levels = std::max(1, p.mipLevels);
    // A stored block smaller than its sizes say, or of a format the device
    // cannot take, would be read past its end: the placeholder stands in.
    if (!IsValidTextureFormat(p.textureFormat) || p.width <= 0 || p.height <= 0 || p.width > 8192 || p.height > 8192
        || levels > MipLevelCount(p.width, p.height, 1)
        || m_BakedData.size() < TextureLevelsSize(p.width, p.height, p.textureFormat, levels))
    {
        ErrorStringObject(std::string("ProceduralTexture '") + GetName() + "' has baked data that does not match its size and format",
            GetInstanceID());
        // With the block empty, a later UploadToGfxDevice returns early instead of reporting the
        // same error again.
        m_BakedData.clear();
        UploadPlaceholder();
        return;
    }
    if (GfxDeviceBase* device = GetGfxDeviceBase())
    {
        device->UploadTexture2D(m_TexID, kTexDim2D, m_BakedData.data(),
            TextureLevelsSize(p.width, p.height, p.textureFormat, levels), p.width, p.height, p.textureFormat, levels, 1u,
            0, UploadColorSpace(m_ColorSpace));
        RegisterTextureID(m_TexID, this);
        m_UploadFlags |= kOnDevice;
    }
    m_State = kStateBaked;
    m_LastUpload = p;
    // The corrected count is recorded, not the stored one: a stored 0 is uploaded as one level,
    // and HasMipMap would answer true if the 0 were kept.
    m_LastUpload.mipLevels = levels;
    m_TextureSettings.Apply(m_TexID, kTexDim2D, levels != 1, UploadColorSpace(m_ColorSpace));
    m_BakedData.clear();
}

void ProceduralTexture::UploadPlaceholder()
{
    RemoveDeviceTexture();
    // Format 5 is ordered alpha, red, green, blue, so these bytes are an opaque blue pixel.
    static const uint8_t kPixel[4] = {0xFF, 0x00, 0x00, 0xFF};
    if (GfxDeviceBase* device = GetGfxDeviceBase())
    {
        device->UploadTexture2D(m_TexID, kTexDim2D, kPixel, 4, 1, 1, 5, 1, 1u, 0, 0);
        RegisterTextureID(m_TexID, this);
        m_UploadFlags |= kOnDevice;
    }
    m_State = kStatePlaceholder;
    m_TextureSettings.Apply(m_TexID, kTexDim2D, false, 0);
}

void ProceduralTexture::UploadSubstanceData(ptk::TextureRecord& record)
{
    // An empty delivery leaves the current texture, its state and a pending replacement untouched.
    if (record.pixels == nullptr || record.width == 0 || record.height == 0)
        return;
    const int width = record.width, height = record.height;
    if (record.mipmapCount == 0)
        record.mipmapCount = uint8_t(MipLevelCount(width, height, 1));
    const int mips = std::min<int>(record.mipmapCount, MipLevelCount(width, height, 1));
    const int format = TextureFormatForKitFormat(record.format, m_TextureFormat);
    if (format < 0)
        return;
    GfxDeviceBase* device = GetGfxDeviceBase();
    // A delivery with the same size, level count and format updates the existing device texture;
    // any difference drops it first and uploads with the flag 1, as the first upload does.
    const bool changed = m_LastUpload.width != width || m_LastUpload.height != height
        || m_LastUpload.mipLevels != mips || m_LastUpload.textureFormat != format;
    if (changed)
        RemoveDeviceTexture();
    if (device != nullptr)
    {
        // At least one level is left to upload: with a limit of 3 and two levels, min(3, 1) skips
        // only one.
        const int skip = std::max(0, std::min(GetMasterTextureLimit(), mips - 1));
        device->UploadTexture2D(m_TexID, kTexDim2D, static_cast<const uint8_t*>(record.pixels),
            TextureLevelsSize(width, height, format, mips), width, height, format, mips,
            (changed || (m_UploadFlags & kOnDevice) == 0) ? 1u : 0u, skip, UploadColorSpace(m_ColorSpace));
        RegisterTextureID(m_TexID, this);
        m_UploadFlags |= kOnDevice;
    }
    // Recorded even without a device, because the size and mipmap getters answer from it.
    m_LastUpload = TextureParameters{width, height, mips, format};
    if (m_Material != nullptr && m_Material->IsReadable() && (format == 4 || format == 5))
    {
        // Only the top level is retained, at four bytes a pixel: a 64 by 32 output keeps 8192
        // bytes, whatever its level count.
        const size_t bytes = size_t(width) * size_t(height) * 4;
        m_BakedData.assign(static_cast<const uint8_t*>(record.pixels), static_cast<const uint8_t*>(record.pixels) + bytes);
        m_BakedParameters = m_LastUpload;
    }
    // Runs on the first delivery that has a material. Clearing the bit afterwards keeps later
    // deliveries from searching the properties again.
    if ((m_UploadFlags & kReplaceOldTexture) != 0 && m_Material != nullptr)
    {
        m_Material->ReplaceTextureInProperties(m_ReplacedTextureID, this);
        m_UploadFlags &= ~kReplaceOldTexture;
    }
    m_TextureSettings.Apply(m_TexID, kTexDim2D, mips != 1, UploadColorSpace(m_ColorSpace));
    m_State = kStateGenerated;
}

ProceduralTexture* ProceduralTexture::CreateRebuildCopy(ProceduralMaterial* material) const
{
    ProceduralTexture* copy = NUVRA_NEW(ProceduralTexture, kMemTexture)(kMemTexture, kCreateObjectDefault);
    Object::AllocateAndAssignInstanceID(copy);
    copy->Reset();
    // The awake must come before the fields are copied: the copy has no baked data yet, so it
    // uploads the placeholder, and the format it computes from the default m_Format is overwritten
    // below.
    copy->AwakeFromLoad(AwakeFromLoadMode(4));
    copy->m_SubstanceMaterial = PPtr<ProceduralMaterial>(material);
    copy->m_Material = material;
    copy->m_SubstanceTextureUID = m_SubstanceTextureUID;
    copy->m_Type = m_Type;
    copy->m_AlphaSource = m_AlphaSource;
    copy->m_AlphaSourceUID = m_AlphaSourceUID;
    copy->m_AlphaSourceIsGrayscale = m_AlphaSourceIsGrayscale;
    copy->m_Mipmaps = m_Mipmaps;
    copy->m_Format = m_Format;
    copy->m_TextureFormat = m_TextureFormat;
    copy->SetName(GetName());
    copy->m_LightmapFormat = m_LightmapFormat;
    copy->m_ColorSpace = m_ColorSpace;
    // Remembers which texture the material's properties still point at, for the swap in
    // UploadSubstanceData.
    copy->m_ReplacedTextureID = GetTextureID();
    copy->m_UploadFlags |= kReplaceOldTexture;
    return copy;
}

void ProceduralTexture::UnloadFromGfxDevice(bool)
{
    if ((m_UploadFlags & kOnDevice) == 0)
        return;
    RemoveDeviceTexture();
    // Back to none, so that the next AwakeFromLoad uploads something again.
    m_State = kStateNone;
}

void ProceduralTexture::UploadToGfxDevice()
{
    if (m_BakedParameters.width == 0 || m_BakedData.empty())
        return;
    UploadBakedData();
}

bool ProceduralTexture::GetPixels32(int x, int y, int blockWidth, int blockHeight, uint8_t* out) const
{
    const std::string materialName = m_Material != nullptr ? std::string(m_Material->GetName()) : std::string();
    // Choice 1 is the raw one. Choice 3 gives the same texture format but is refused here too.
    if (m_Format != 1)
    {
        WarningStringObject("Substance " + materialName + " should be set to RAW in order to use GetPixels32 on its texture outputs.",
            GetInstanceID());
        return false;
    }
    if (m_Material == nullptr || !m_Material->IsReadable())
    {
        WarningStringObject("The isReadable property of Substance " + materialName
                + " should be set to true in order to use GetPixels32 on its texture outputs.",
            GetInstanceID());
        return false;
    }
    const TextureParameters& p = m_BakedParameters;
    // The material may be readable before any output has arrived, so the retained copy is checked
    // as well; this refusal logs nothing.
    if (m_BakedData.empty() || (p.textureFormat != 4 && p.textureFormat != 5)
        || m_BakedData.size() < size_t(p.width) * size_t(p.height) * 4)
        return false;
    // A block reaching outside the retained copy is refused whole.
    if (x < 0 || y < 0 || blockWidth < 1 || blockHeight < 1 || x + blockWidth > p.width || y + blockHeight > p.height)
        return false;
    for (int row = 0; row < blockHeight; ++row)
        for (int col = 0; col < blockWidth; ++col)
        {
            // Rows of the source are p.width pixels long, rows of the result blockWidth: with
            // width 8, x 2 and y 1 the first pixel is read at byte (8 + 2) * 4 = 40 and written at
            // 0.
            const uint8_t* s = &m_BakedData[(size_t(y + row) * size_t(p.width) + size_t(x + col)) * 4];
            uint8_t* d = out + (size_t(row) * size_t(blockWidth) + size_t(col)) * 4;
            if (p.textureFormat == 4)
                std::memcpy(d, s, 4);
            else
            {
                // Moves alpha from the first byte to the last, turning ARGB into RGBA.
                d[0] = s[1], d[1] = s[2], d[2] = s[3], d[3] = s[0];
            }
        }
    return true;
}

template<class TransferFunction>
void ProceduralTexture::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_SubstanceMaterial, "m_SubstanceMaterial");
    // A remap pass is concerned with object references, and the material is the only one here, so
    // the plain values are skipped.
    if constexpr (!TransferFunction::IsRemapPPtrTransfer())
    {
        transfer.Transfer(m_SubstanceTextureUID, "m_SubstanceTextureUID");
        transfer.Transfer(m_Type, "Type");
        transfer.Transfer(m_AlphaSource, "AlphaSource");
        transfer.Transfer(m_AlphaSourceUID, "m_AlphaSourceUID");
        transfer.Transfer(m_AlphaSourceIsGrayscale, "AlphaSourceIsGrayscale");
        transfer.Align();
        transfer.Transfer(m_Mipmaps, "m_Mipmaps");
        transfer.Transfer(m_Format, "Format");
        transfer.Transfer(m_TextureSettings, "m_TextureSettings");
        transfer.Transfer(m_BakedData, "m_BakedData");
        transfer.Align();
        transfer.Transfer(m_BakedParameters, "m_BakedParameters");
        transfer.Transfer(m_LightmapFormat, "m_LightmapFormat");
        transfer.Transfer(m_ColorSpace, "m_ColorSpace");
        // Data holding an unknown choice, such as 7, is brought back to 0, the same rule as
        // SetFormat.
        if (m_Format < 0 || m_Format > 3)
            m_Format = 0;
    }
}
