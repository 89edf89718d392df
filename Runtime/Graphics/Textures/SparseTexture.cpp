// Sparse textures: creation on the device and tile uploads.
#include "Runtime/Graphics/Textures/SparseTexture.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <algorithm>
#include <vector>

// Creates textures that the device stores in tiles, and uploads their content one tile at a time.
// Create checks the request, records the description and has the device make the texture; the tile
// size the device reports back is what ValidateTile and TileSize work from. Both upload calls go
// through ValidateTile first, so they do nothing until Create has run. UpdateTile takes RGBA
// colours and converts them to the texture's format, while UpdateTileRaw hands over bytes that are
// already in it.
NUVRA_IMPLEMENT_OBJECT_CLASS(SparseTexture)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(SparseTexture)

namespace
{
bool SupportsSparseFormat(int format)
{
    const GfxCaps& caps = GetGraphicsCaps();
    // The range test has to come first, since the code indexes the capability table.
    return format >= 0 && format < kTexFormatCount && caps.supportsSparseTextureFormat[format];
}
} // namespace

SparseTexture::SparseTexture(MemoryLabel label, ObjectCreationMode mode)
    : Texture(label, mode)
{
}

SparseTexture::~SparseTexture()
{
    DestroyTexture();
}

// Runs from the destructor as well as from ReleaseMainThreadResources, so one object can pass
// through here twice.
void SparseTexture::DestroyTexture()
{
    DeleteDeviceTexture(m_IsCreated);
}

bool SparseTexture::ReleaseMainThreadResources()
{
    DestroyTexture();
    return Texture::ReleaseMainThreadResources();
}

// Every check comes before the first member is written, so a refused call returns false and leaves
// the earlier description and texture untouched.
bool SparseTexture::Create(int width, int height, int format, int mipCount, bool linear)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (!IsValidTextureFormat(format))
    {
        ErrorStringObject("Invalid texture format for SparseTexture", GetInstanceID());
        return false;
    }
    if (!GetGraphicsCaps().hasSparseTextures || device == nullptr)
    {
        ErrorStringObject("Sparse textures are not supported", GetInstanceID());
        return false;
    }
    if (width < 1 || height < 1 || width > kMaxSparseTextureSide || height > kMaxSparseTextureSide)
    {
        ErrorStringObject("SparseTexture has out of range width / height", GetInstanceID());
        return false;
    }
    if (!SupportsSparseFormat(format))
    {
        ErrorStringObject("SparseTexture format is not supported on this platform", GetInstanceID());
        return false;
    }
    const int full = MipLevelCount(width, height, 1);
    // -1 asks for the full chain; other counts are forced into range. With a full chain of 11
    // levels, 0 becomes 1 and 20 becomes 11.
    m_MipCount = mipCount == -1 ? full : std::clamp(mipCount, 1, full);
    m_ColorSpace = linear ? 0 : 1;
    m_Format = uint32_t(format);
    m_Width = width;
    m_Height = height;
    m_IsCreated = true;
    int tileWidth = 1, tileHeight = 1;
    // The texture's own colour space reaches the device only while the active colour space is 1;
    // otherwise 0 is passed, though m_ColorSpace keeps what was asked. The tile sizes start at 1
    // and are filled in by this call.
    device->CreateSparseTexture(m_TexID, width, height, format, m_MipCount,
        GetActiveColorSpace() == 1 ? m_ColorSpace : 0, tileWidth, tileHeight);
    RegisterTextureID(m_TexID, this);
    ApplySettings();
    // A tile is at least one texel.
    m_TileWidth = std::max(1, tileWidth);
    // ValidateTile divides by both tile sizes, so neither may be 0.
    m_TileHeight = std::max(1, tileHeight);
    return true;
}

// Returns false without a message when the device has no sparse textures; every other refusal is
// logged.
bool SparseTexture::ValidateTile(int tileX, int tileY, int mipLevel) const
{
    if (!GetGraphicsCaps().hasSparseTextures)
        return false;
    const char* problem = nullptr;
    // Creation is tested first because the tile counts further down depend on the tile size Create
    // obtained. Those counts round up: a width of 1000 with tiles of 256 gives 1255 / 256 = 4, so
    // X runs from 0 to 3.
    if (!m_IsCreated)
        problem = "Uploading sparse texture tile before the texture is initialized!";
    else if (mipLevel < 0 || mipLevel >= m_MipCount)
        problem = "Invalid mip level for sparse texture tile upload";
    else if (tileX < 0 || tileX >= (m_Width + m_TileWidth - 1) / m_TileWidth)
        problem = "Invalid tile X index for sparse texture tile upload";
    else if (tileY < 0 || tileY >= (m_Height + m_TileHeight - 1) / m_TileHeight)
        problem = "Invalid tile Y index for sparse texture tile upload";
    if (problem == nullptr)
        return true;
    ErrorStringObject(problem, GetInstanceID());
    return false;
}

void SparseTexture::TileSize(int mipLevel, int& width, int& height) const
{
    // A small mip level can be smaller than a tile. With a width of 1024 and tiles of 256, level 0
    // gives 256 and level 3 gives 128. The inner maximum keeps the shorter side of an oblong
    // texture at 1 once the shift reaches 0.
    width = std::min(std::max(1, m_Width >> mipLevel), m_TileWidth);
    height = std::min(std::max(1, m_Height >> mipLevel), m_TileHeight);
}

void SparseTexture::UpdateTile(int tileX, int tileY, int mipLevel, const uint8_t* rgba, int colourCount)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (!ValidateTile(tileX, tileY, mipLevel) || device == nullptr)
        return;
    const int format = int(m_Format);
    if (IsCompressedTextureFormat(format))
    {
        ErrorStringObject("Can't upload color data into a compressed sparse texture", GetInstanceID());
        return;
    }
    // A null pointer is passed on as an empty upload, whatever colourCount says. The compressed
    // check has already returned by now, so a compressed texture gets its empty upload through
    // UpdateTileRaw.
    if (rgba == nullptr)
    {
        device->UploadSparseTextureTile(m_TexID, tileX, tileY, mipLevel, nullptr, 0, 0);
        return;
    }
    int width, height;
    TileSize(mipLevel, width, height);
    // colourCount counts colours, not bytes: a tile of 128 x 128 needs 16384. The product is taken
    // in 64 bits so that it cannot overflow.
    if (int64_t(colourCount) < int64_t(width) * height)
    {
        ErrorStringObject("Not enough data passed for sparse texture tile upload", GetInstanceID());
        return;
    }
    // Colours already in the texture's format go to the device directly, without a temporary copy.
    if (format == kTextureFormatRGBA32)
    {
        device->UploadSparseTextureTile(m_TexID, tileX, tileY, mipLevel, rgba, colourCount * 4, width * 4);
        return;
    }
    // Converted rows are packed without padding: 128 texels of 2 bytes make rows of 256 bytes, and
    // 128 such rows take 32768.
    const int rowBytes = width * TextureFormatBytesPerPixel(format);
    std::vector<uint8_t> converted(size_t(rowBytes) * size_t(height));
    ImageReference to(width, height, rowBytes, format, converted.data());
    // The cast is there because ImageReference wants a writable pointer; this one serves only as
    // the source of the blit.
    ImageReference from(width, height, width * 4, kTextureFormatRGBA32, const_cast<uint8_t*>(rgba));
    to.BlitFrom(from);
    // The buffer is freed on return, so the device has to be finished with these bytes by the end
    // of the call.
    device->UploadSparseTextureTile(m_TexID, tileX, tileY, mipLevel, converted.data(), int(converted.size()), rowBytes);
}

void SparseTexture::UpdateTileRaw(int tileX, int tileY, int mipLevel, const uint8_t* bytes, int length)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (!ValidateTile(tileX, tileY, mipLevel) || device == nullptr)
        return;
    int width, height;
    TileSize(mipLevel, width, height);
    const size_t needed = TextureLevelSize(width, height, int(m_Format));
    // Null bytes skip the length check and go on with length 0. A negative length is caught before
    // the cast, which would turn it into a huge size that passes.
    if (bytes != nullptr && (length < 0 || size_t(length) < needed))
    {
        ErrorStringObject("Not enough data passed for sparse texture tile upload", GetInstanceID());
        return;
    }
    // TileSize never gives a height below 1, so the division for the row size is sound. A tile of
    // 128 x 128 with 4 bytes per texel needs 65536 bytes, 512 per row.
    device->UploadSparseTextureTile(m_TexID, tileX, tileY, mipLevel, bytes, bytes ? length : 0, int(needed / size_t(height)));
}

template<class TransferFunction>
void SparseTexture::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    // These fields hold no object references, so a pass that only remaps references skips them.
    // The tile size and m_IsCreated are not transferred here, as they come from Create.
    if constexpr (!TransferFunction::IsRemapPPtrTransfer())
    {
        transfer.Transfer(m_Width, "m_Width");
        transfer.Transfer(m_Height, "m_Height");
        transfer.Transfer(m_MipCount, "m_MipCount");
        transfer.Transfer(m_Format, "m_Format");
        transfer.Transfer(m_ColorSpace, "m_ColorSpace");
        transfer.Transfer(m_TextureSettings, "m_TextureSettings");
    }
}
