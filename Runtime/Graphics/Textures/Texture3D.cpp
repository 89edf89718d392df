// Texture3D: volume data, its stored form and pixel access.
#include "Runtime/Graphics/Textures/Texture3D.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Textures/ImagePixelAccess.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <algorithm>
#include <cstring>
#include <string>

// Keeps a volume in one CPU block, fills it from code or from its stored form, and sends it to the
// device as a whole. InitTexture and a reading Transfer set the sizes, format, m_DataSize and
// m_Data together, and the level offsets rely on these agreeing. Pixel access treats a level as
// one tall 2-D image with its slices stacked, which lets it use the 2-D helpers. Edits stay in CPU
// memory until Apply or another upload, and an upload needs both data and device support for
// volume textures.
NUVRA_IMPLEMENT_OBJECT_CLASS(Texture3D)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Texture3D)

namespace
{
constexpr MetaFlags kMetaVolumeNotEditable = 16;

// A power of two has a single bit set: 8 & 7 is 0, while 6 & 5 is 4. The test for v > 0 is needed
// because 0 would pass the bit test.
bool IsPowerOfTwoSide(int v) { return v > 0 && (v & (v - 1)) == 0; }
bool IsVolumeFormat(int f) { return f >= 1 && f <= 9 && IsValidTextureFormat(f); }

uint8_t* AllocateVolume(size_t bytes, int format, bool fill)
{
    // One extra pixel is allocated past the end. It is not counted in m_DataSize, so it is neither
    // uploaded nor stored.
    size_t slack = size_t(TextureFormatBytesPerPixel(format));
    uint8_t* data = static_cast<uint8_t*>(AllocateWithLabel(bytes + slack, 32, kMemTexture, 0, __FILE__, __LINE__));
    // Gives a new volume a fixed byte pattern instead of whatever the memory held. Transfer passes
    // false because it reads the bytes in right afterwards.
    if (data && fill)
        std::memset(data, 0xCD, bytes + slack);
    return data;
}
} // namespace

// Sums the levels in 64 bits, since 1024 x 1024 x 1024 at 4 bytes is 4294967296 and no longer fits
// in 32. For 4 x 4 x 4 at 4 bytes, three levels give 256 + 32 + 4 = 292.
uint64_t Texture3DDataSize(int width, int height, int depth, int format, int levels)
{
    uint64_t total = 0;
    const uint64_t b = uint64_t(TextureFormatBytesPerPixel(format));
    for (int i = 0; i < levels; ++i)
    {
        const int s = std::min(i, 31);
        total += b * uint64_t(std::max(1, width >> s)) * uint64_t(std::max(1, height >> s))
            * uint64_t(std::max(1, depth >> s));
    }
    return total;
}

Texture3D::Texture3D(MemoryLabel label, ObjectCreationMode mode)
    : Texture(label, mode)
{
}

Texture3D::~Texture3D()
{
    // The device texture and the CPU block are separate resources, and neither call releases the
    // other.
    DestroyTexture();
    FreeData();
}

void Texture3D::DestroyTexture()
{
    DeleteDeviceTexture(m_TextureUploaded);
}

bool Texture3D::ReleaseMainThreadResources()
{
    DestroyTexture();
    return Texture::ReleaseMainThreadResources();
}

bool Texture3D::UploadTexture(bool forceCreate)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    // Returns false without a message; AwakeFromLoad and Apply both ignore the result.
    if (!GetGraphicsCaps().supports3DTextures || device == nullptr || m_Data == nullptr)
        return false;
    // The last argument is 1 on the first upload or when forced, and 0 once m_TextureUploaded is
    // set. InitTexture clears that flag, so a resized volume gets 1 again.
    device->UploadTexture3D(m_TexID, m_Data, m_DataSize, m_Width, m_Height, m_Depth, int(m_Format), CountMipmaps(),
        (forceCreate || !m_TextureUploaded) ? 1u : 0u);
    RegisterTextureID(m_TexID, this);
    ApplySettings();
    m_TextureUploaded = true;
    return true;
}

void Texture3D::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Texture::AwakeFromLoad(mode);
    // The remaining modes go on even without data, where UploadTexture's own null test ends the
    // call.
    if ((mode == kAwakeDefault || mode == kAwakeCreatedFromCode) && m_Data == nullptr)
        return;
    UploadTexture(false);
}

void Texture3D::Apply(bool updateMipmaps)
{
    // The rebuild must come first, as the upload sends all levels from m_Data.
    if (updateMipmaps)
        RebuildMipMaps();
    UploadTexture(false);
}

void Texture3D::Reset()
{
    Texture::Reset();
    m_TextureSettings = GLTextureSettings();
}

void Texture3D::FreeData()
{
    if (m_Data)
        FreeWithLabel(m_Data, kMemTexture);
    // Cleared so that a second call, such as the destructor's, doesn't free the block again.
    // m_DataSize is left for the caller to set.
    m_Data = nullptr;
}

int Texture3D::CountMipmaps() const
{
    return m_MipMap ? MipLevelCount(m_Width, m_Height, m_Depth) : 1;
}

size_t Texture3D::LevelOffset(int level) const
{
    // The size of the first `level` levels is where the next one starts; for level 0 the loop
    // doesn't run and the offset is 0.
    return size_t(Texture3DDataSize(m_Width, m_Height, m_Depth, int(m_Format), level));
}

bool Texture3D::InitTexture(int width, int height, int depth, int format, bool mipMap)
{
    if (!IsPowerOfTwoSide(width) || !IsPowerOfTwoSide(height) || !IsPowerOfTwoSide(depth))
    {
        ErrorStringObject("Texture3D has non-power of two size", GetInstanceID());
        return false;
    }
    if (!IsVolumeFormat(format))
    {
        ErrorStringObject("Invalid texture format for Texture3D", GetInstanceID());
        return false;
    }
    if (width > kMaxTexture3DSide || height > kMaxTexture3DSide || depth > kMaxTexture3DSide)
    {
        ErrorStringObject("Texture3D has out of range width / height / depth", GetInstanceID());
        return false;
    }
    const int levels = mipMap ? MipLevelCount(width, height, depth) : 1;
    const uint64_t size = Texture3DDataSize(width, height, depth, format, levels);
    // Keeps the byte count within a positive int, which GetRuntimeMemorySize and Transfer cast it
    // to.
    if (size > 0x7FFFFFF0u)
        return false;
    // The new block is obtained before the old one is freed, so each failure return leaves the
    // previous volume intact.
    uint8_t* data = AllocateVolume(size_t(size), format, true);
    if (!data)
        return false;
    FreeData();
    m_TextureUploaded = false;
    m_Width = width;
    m_Height = height;
    m_Depth = depth;
    m_Format = uint32_t(format);
    m_MipMap = mipMap;
    m_DataSize = uint32_t(size);
    m_Data = data;
    m_TexelSizeX = 1.0f / float(width);
    m_TexelSizeY = 1.0f / float(height);
    return true;
}

void Texture3D::RebuildMipMaps()
{
    // A volume without levels or data is left alone quietly, so Apply(true) on it simply goes on
    // to the upload.
    if (!m_MipMap || !m_Data)
        return;
    if (IsCompressedTextureFormat(int(m_Format)))
    {
        ErrorStringObject("Rebuilding mipmaps of compressed textures is not supported", GetInstanceID());
        return;
    }
    BuildMipChain(m_Data, m_Width, m_Height, m_Depth, int(m_Format));
}

void Texture3D::SetPixels(int colourCount, const ColorRGBA* colours, int mipLevel)
{
    if (colourCount <= 0 || !colours)
        return;
    if (!m_Data)
    {
        ErrorStringObject("Texture has no data", GetInstanceID());
        return;
    }
    if (mipLevel < 0 || mipLevel >= CountMipmaps())
    {
        ErrorStringObject("Invalid mip level", GetInstanceID());
        return;
    }
    const int w = std::max(1, m_Width >> mipLevel);
    // Stacks the slices: level 1 of an 8 x 8 x 4 volume is 4 x 4 x 2 and is handled as an image 4
    // wide and 8 high. Colours therefore run row by row, then slice by slice.
    const int h = std::max(1, m_Height >> mipLevel) * std::max(1, m_Depth >> mipLevel);
    SetImagePixels(m_Data + LevelOffset(mipLevel), w, h, int(m_Format), 0, 0, w, h, colourCount, colours);
}

bool Texture3D::GetPixels(ColorRGBA* colours, int mipLevel) const
{
    // A null buffer counts as success and is tested before the data, so no message appears.
    if (!colours)
        return true;
    if (!m_Data)
    {
        ErrorStringObject("Texture has no data", GetInstanceID());
        return false;
    }
    if (mipLevel < 0 || mipLevel >= CountMipmaps())
    {
        ErrorStringObject("Invalid mip level", GetInstanceID());
        return false;
    }
    const int w = std::max(1, m_Width >> mipLevel);
    const int h = std::max(1, m_Height >> mipLevel) * std::max(1, m_Depth >> mipLevel);
    return GetImagePixels(m_Data + LevelOffset(mipLevel), w, h, int(m_Format), 0, 0, w, h, colours);
}

bool Texture3D::ExtractImage(ImageReference* destination, int) const
{
    if (!m_Data)
        return false;
    // The reference starts at m_Data with one slice's height, so it covers the first slice of
    // level 0. The blit scales it to whatever size the destination has.
    ImageReference slice(m_Width, m_Height, TextureFormatRowBytes(m_Width, int(m_Format)), int(m_Format), m_Data);
    destination->BlitFrom(slice, kBlitBilinear);
    return true;
}

template<class TransferFunction>
void Texture3D::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    // A pass that only remaps object references needs nothing beyond the base class, as the fields
    // below hold none.
    if constexpr (TransferFunction::IsRemapPPtrTransfer())
        return;
    else
    {
        transfer.Transfer(m_Width, "m_Width", kMetaVolumeNotEditable);
        transfer.Transfer(m_Height, "m_Height", kMetaVolumeNotEditable);
        transfer.Transfer(m_Depth, "m_Depth", kMetaVolumeNotEditable);
        transfer.Transfer(m_Format, "m_Format", kMetaVolumeNotEditable);
        transfer.Transfer(m_MipMap, "m_MipMap", kMetaVolumeNotEditable);
        transfer.Align();
        transfer.Transfer(m_DataSize, "m_DataSize", kMetaVolumeNotEditable);
        transfer.Transfer(m_TextureSettings, "m_TextureSettings");
        // When writing, this is the size to store. When reading, it is replaced by the count in
        // the stream, which is then compared with m_DataSize.
        int byteCount = int(m_DataSize);
        transfer.TransferTypelessDataSize(byteCount, "image data");
        if constexpr (TransferFunction::IsReading())
        {
            FreeData();
            m_TextureUploaded = false;
            // Holds the first reason for refusal. The order matters: sides and format are proved
            // to be in range before they go into the size calculation.
            const char* problem = nullptr;
            if (transfer.HasError())
                problem = "Texture3D data is truncated";
            else if (!IsPowerOfTwoSide(m_Width) || !IsPowerOfTwoSide(m_Height) || !IsPowerOfTwoSide(m_Depth)
                || m_Width > kMaxTexture3DSide || m_Height > kMaxTexture3DSide || m_Depth > kMaxTexture3DSide)
                problem = "Texture3D has out of range width / height / depth";
            else if (!IsVolumeFormat(int(m_Format)))
                problem = "Invalid texture format for Texture3D";
            else if (uint64_t(m_DataSize) != Texture3DDataSize(m_Width, m_Height, m_Depth, int(m_Format),
                         m_MipMap ? MipLevelCount(m_Width, m_Height, m_Depth) : 1)
                || byteCount != int(m_DataSize))
                problem = "Texture3D data size does not match its size and format";
            // Allocates only after every check has passed, so a corrupt count can't cause a huge
            // allocation.
            uint8_t* data = problem ? nullptr : AllocateVolume(size_t(byteCount), int(m_Format), false);
            transfer.TransferTypelessDataBytes(byteCount, data);
            // Checked again because the stream can also end within the bytes themselves.
            if (!problem && (!data || transfer.HasError()))
                problem = "Texture3D data is truncated";
            if (problem)
            {
                ErrorStringObject(std::string(problem) + " (reading Texture3D '" + GetName() + "')", GetInstanceID());
                if (data)
                    FreeWithLabel(data, kMemTexture);
                // The fields were already overwritten by the read, so they are reset to an empty
                // texture to match the null m_Data.
                m_Width = m_Height = m_Depth = 0;
                m_DataSize = 0;
                m_Format = kTextureFormatARGB32;
                return;
            }
            m_Data = data;
            // Derived from the sides, which the checks have shown to be at least 1.
            m_TexelSizeX = 1.0f / float(m_Width);
            m_TexelSizeY = 1.0f / float(m_Height);
        }
        else
            transfer.TransferTypelessDataBytes(byteCount, m_Data);
    }
}
