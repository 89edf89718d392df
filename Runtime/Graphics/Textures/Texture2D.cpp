// Texture2D: image data, its stored form and views of its levels.
#include "Runtime/Graphics/Textures/Texture2D.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Threads/Mutex.h"
#include "Runtime/Core/Threads/Thread.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Textures/ImageCodecs.h"
#include "Runtime/Graphics/Textures/PVRTCDecoder.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Runtime/Loading/Persistent/PersistentManager.h"
#include "Runtime/Loading/Preload/PreloadManager.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

// Owns a 2-D texture's CPU buffer and moves it to the device. Pixels enter through InitTexture,
// LoadImage or the reading side of Transfer, laid out as m_ImageCount images of
// m_CompleteImageSize bytes, each with its mip levels in order. UploadTexture lets
// PrepareUploadImages fit them to what the device accepts, sends a scaled version under one ID
// and, when the sizes differ, an unscaled one under a second, then drops the buffer if the texture
// is not readable. Textures loaded off the main thread wait in a mutex-guarded queue until
// IntegrateLoadedTextures uploads them.
NUVRA_IMPLEMENT_OBJECT_CLASS(Texture2D)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Texture2D)

namespace
{
// Stored fields the inspector shows but does not edit.
constexpr MetaFlags kMetaNotEditable = 16;

bool IsPowerOfTwoSize(int v) { return v > 0 && (v & (v - 1)) == 0; }

int NextPowerOfTwo(int v)
{
    // Gives 128 for both 100 and 128, and 1 for zero or less. The cap at 2^30 keeps the shift from
    // overflowing an int.
    int p = 1;
    while (p < v && p < (1 << 30))
        p <<= 1;
    return p;
}

// floor(log2) of a positive size.
int FloorLog2(int v) { return v > 0 ? 31 - __builtin_clz(uint32_t(v)) : 0; }

int MipLevelForSize(int width, int height, int targetWidth, int targetHeight)
{
    // The side that shrinks more decides: 1024x512 for a 256x256 target gives max(10-8, 9-8, 0) =
    // 2, which is the 256x128 level. A target larger than the texture gives level 0.
    return std::max({FloorLog2(width) - FloorLog2(targetWidth), FloorLog2(height) - FloorLog2(targetHeight), 0});
}

size_t ImageBytes(int width, int height, int format, bool mipMap)
{
    return mipMap ? TextureFullChainSize(width, height, format) : TextureLevelSize(width, height, format);
}
} // namespace

const char* CheckStoredTexture2D(int width, int height, int format, bool mipMap, int imageCount,
    int completeImageSize, int64_t byteCount)
{
    // The order matters: side and format are checked before ImageBytes uses them, and the image
    // count before it is multiplied. A null result means the stored fields agree with each other.
    if (width < 1 || height < 1 || width > kMaxTexture2DSide || height > kMaxTexture2DSide)
        return "Texture has out of range width / height";
    if (!IsValidTextureFormat(format))
        return "TextureFormat is invalid!";
    if (imageCount < 1 || imageCount > kMaxTexture2DImages)
        return "Texture image count is out of range";
    if (completeImageSize < 0 || size_t(completeImageSize) != ImageBytes(width, height, format, mipMap))
        return "Texture image size does not match its size and format";
    // Multiplied in 64 bits so a large stored size cannot wrap. A 4x4 RGBA32 texture without mips
    // has 64 bytes per image, so two images need exactly 128.
    if (byteCount != int64_t(completeImageSize) * imageCount)
        return "Texture data size does not match its image count";
    return nullptr;
}

Texture2D::Texture2D(MemoryLabel label, ObjectCreationMode mode)
    : Texture(label, mode)
{
    if (GfxDeviceBase* device = GetGfxDeviceBase())
        m_UnscaledTexID = device->CreateTextureID();
}

Texture2D::~Texture2D()
{
    FreeData();
    RemoveFromUploadQueue();
    Texture2D::ReleaseMainThreadResources();
}

void Texture2D::Reset()
{
    Texture::Reset();
    m_TextureSettings = GLTextureSettings();
}

MemoryLabel Texture2D::DataLabel() const
{
    // Allocation and release both take their label from here, since a block must be freed under
    // the label it was allocated with.
    return GetMemoryLabel() == kMemTextureCache ? kMemTextureCache : kMemTexture;
}

uint8_t* Texture2D::AllocateTextureData(size_t bytes, int format, int fill, MemoryLabel label)
{
    // Uncompressed buffers get one extra pixel past the image data. It is not part of any image
    // size, so it is neither stored nor uploaded.
    size_t slack = IsCompressedTextureFormat(format) ? 0 : size_t(TextureFormatBytesPerPixel(format));
    uint8_t* data = static_cast<uint8_t*>(AllocateWithLabel(bytes + slack, 32, label, 0, __FILE__, __LINE__));
    // A fill outside 0 to 255, such as the -1 some callers pass, leaves the memory unset; those
    // callers write the data themselves.
    if (data && fill >= 0 && fill <= 255)
        std::memset(data, fill, bytes + slack);
    return data;
}

void Texture2D::FreeTextureData(uint8_t* data, MemoryLabel label)
{
    if (data)
        FreeWithLabel(data, label);
}

void Texture2D::FreeData()
{
    FreeTextureData(m_TexData, DataLabel());
    m_TexData = nullptr;
}

bool Texture2D::SupportsNPOTSize() const
{
    const GfxCaps& caps = GetGraphicsCaps();
    if (caps.npotSupport == 0)
        return false;
    // At support level 1 a device may take other sizes only for uncompressed data, and the check
    // after this one also rules out mip maps. Level 2 takes both.
    if (caps.npotSupport == 1 && caps.npotRestrictsCompressed && IsCompressedTextureFormat(m_TextureFormat))
        return false;
    if (m_MipMap)
        return caps.npotSupport == 2;
    return true;
}

int Texture2D::ComputeGLSize(int size, bool hasMipMap, int format)
{
    const int block = TextureFormatBlockSize(format);
    // Rounds up to whole blocks first, so 5 with a block of 4 becomes 8. If the device then still
    // needs a power of two, 12 becomes 16; with full support it stays 12.
    int value = (size + block - 1) / block * block;
    const GfxCaps& caps = GetGraphicsCaps();
    const int npot = caps.npotSupport;
    const bool allowed = hasMipMap ? npot == 2 : npot > 0;
    const bool compressedNeedsPowerOfTwo = caps.npotRestrictsCompressed && npot < 2 && IsCompressedTextureFormat(format);
    if (!allowed || compressedNeedsPowerOfTwo)
        value = NextPowerOfTwo(value);
    return value;
}

int Texture2D::CountMipmaps() const
{
    // Counts levels of the device size, while CountDataMipmaps counts those in the buffer. The two
    // can differ: a 100-wide image scaled up to 128 has one level more on the device.
    return m_MipMap ? MipLevelCount(m_GLWidth, m_GLHeight, 1) : 1;
}

int Texture2D::CountDataMipmaps() const
{
    return m_MipMap ? MipLevelCount(m_Width, m_Height, 1) : 1;
}

void Texture2D::CheckPowerOfTwo()
{
    m_PowerOfTwo = IsPowerOfTwoSize(m_Width) && IsPowerOfTwoSize(m_Height);
    // Limited support for other sizes comes with a restricted wrap mode, so the caller's or stored
    // setting is overwritten here.
    if (!m_PowerOfTwo && !m_MipMap && GetGraphicsCaps().npotSupport == 1)
        m_TextureSettings.m_WrapMode = 1;
}

void Texture2D::UpdateExternalTexture(intptr_t nativeTexture)
{
    if (GfxDeviceBase* device = GetGfxDeviceBase())
        device->RegisterNativeTexture(
            m_TexID, reinterpret_cast<intptr_t>(device->TranslateNativeTexture(reinterpret_cast<void*>(nativeTexture))));
}

bool Texture2D::InitTexture(int width, int height, int format, int flags, int imageCount, intptr_t nativeTexture)
{
    // The unsigned comparison rejects negative sides as well as large ones; zero passes.
    if (uint32_t(width) > uint32_t(kMaxTexture2DSide) || uint32_t(height) > uint32_t(kMaxTexture2DSide))
    {
        ErrorStringObject("Texture has out of range width / height", GetInstanceID());
        return false;
    }
    if (!IsValidTextureFormat(format))
    {
        ErrorStringObject("TextureFormat is invalid!", GetInstanceID());
        return false;
    }
    const size_t bytesPerImage = ImageBytes(width, height, format, flags & kTextureInitMipMap);
    // The sum is formed in 64 bits and must fit a signed 32-bit int together with the extra pixel
    // that AllocateTextureData adds.
    const uint64_t total = uint64_t(bytesPerImage) * uint64_t(std::max(imageCount, 0));
    const uint64_t slack = IsCompressedTextureFormat(format) ? 0 : uint64_t(TextureFormatBytesPerPixel(format));
    if (imageCount < 1 || bytesPerImage > uint64_t(std::numeric_limits<int32_t>::max())
        || total + slack > uint64_t(std::numeric_limits<int32_t>::max()))
        return false;
    uint8_t* data = nullptr;
    if (nativeTexture != 0)
    {
        if (GfxDeviceBase* device = GetGfxDeviceBase())
            device->RegisterNativeTexture(
                m_TexID, reinterpret_cast<intptr_t>(device->TranslateNativeTexture(reinterpret_cast<void*>(nativeTexture))));
    }
    else
    {
        // The old buffer is released only in InitTextureInternal, so a failed allocation leaves
        // the texture as it was.
        data = AllocateTextureData(size_t(total), format, 0xCD, DataLabel());
        if (!data)
            return false;
    }
    InitTextureInternal(width, height, format, int(bytesPerImage), data, flags, imageCount);
    return true;
}

void Texture2D::InitTextureInternal(int width, int height, int format, int bytesPerImage, uint8_t* data, int flags,
    int imageCount)
{
    // With the keep-data flag the old buffer is not freed, yet m_TexData is overwritten below, so
    // the caller must already own or be passing that buffer.
    if (!(flags & kTextureInitKeepData))
        FreeData();
    m_TextureDimension = kTexDim2D;
    m_Width = width;
    m_Height = height;
    m_TextureFormat = format;
    m_CompleteImageSize = bytesPerImage;
    m_TexData = data;
    m_MipMap = flags & kTextureInitMipMap;
    m_InitFlags = flags;
    m_ImageCount = imageCount;
    // Both this call and ComputeGLSize read fields or values set above, m_MipMap among them, so
    // the assignments have to come first.
    CheckPowerOfTwo();
    m_GLWidth = ComputeGLSize(width, m_MipMap, format);
    m_GLHeight = ComputeGLSize(height, m_MipMap, format);
    // A zero side is allowed in, so the division is guarded.
    m_TexelSizeX = m_GLWidth > 0 ? 1.0f / float(m_GLWidth) : 1.0f;
    m_TexelSizeY = m_GLHeight > 0 ? 1.0f / float(m_GLHeight) : 1.0f;
}

bool Texture2D::GetImageReference(ImageReference* image, int imageIndex, int mipLevel) const
{
    // The view points into the texture's own buffer and lives only until FreeData or the next
    // InitTexture. Compressed data has no addressable pixel rows and is refused.
    if (!m_TexData || IsCompressedTextureFormat(m_TextureFormat) || imageIndex < 0 || imageIndex >= m_ImageCount
        || mipLevel < 0 || mipLevel >= CountDataMipmaps())
        return false;
    const int w = std::max(m_Width >> mipLevel, 1), h = std::max(m_Height >> mipLevel, 1);
    // Images follow each other whole, each with its full chain. For 8x8 RGBA32 with mips an image
    // takes 256+64+16+4 = 340 bytes, so level 1 of image 1 starts at 340+256 = 596.
    uint8_t* level = m_TexData + TextureLevelsSize(m_Width, m_Height, m_TextureFormat, mipLevel)
        + size_t(imageIndex) * size_t(m_CompleteImageSize);
    *image = ImageReference(w, h, TextureFormatRowBytes(w, m_TextureFormat), m_TextureFormat, level);
    return true;
}

bool Texture2D::ExtractImage(ImageReference* destination, int imageIndex) const
{
    return ExtractImageInternal(destination, true, imageIndex);
}

bool Texture2D::ExtractImageInternal(ImageReference* destination, bool bilinear, int imageIndex) const
{
    if (!m_TexData)
    {
        ErrorString("Texture is not accessible.");
        return false;
    }
    if (imageIndex < 0 || imageIndex >= m_ImageCount)
        return false;
    int level = MipLevelForSize(m_Width, m_Height, destination->GetWidth(), destination->GetHeight());
    // A small target may ask for a level past the end of the chain, and without mips only level 0
    // exists.
    level = m_MipMap ? std::min(level, CountDataMipmaps() - 1) : 0;
    const int w = std::max(m_Width >> level, 1), h = std::max(m_Height >> level, 1);
    const size_t offset = TextureLevelsSize(m_Width, m_Height, m_TextureFormat, level)
        + size_t(imageIndex) * size_t(m_CompleteImageSize);
    const uint8_t* source = m_TexData + offset;
    auto blit = [&](const ImageReference& from) {
        if (bilinear)
            destination->BlitFrom(from, kBlitBilinear);
        else
        {
            destination->BlitFrom(from, kBlitNoScale);
            // Without scaling, the image covers only part of a larger destination. Repeating its
            // edge pixels keeps unset memory out of the rest and out of filtering at the border.
            ReplicateImageEdges(*destination, std::min(w, destination->GetWidth()), std::min(h, destination->GetHeight()));
        }
    };
    if (!IsCompressedTextureFormat(m_TextureFormat))
    {
        blit(ImageReference(w, h, TextureFormatRowBytes(w, m_TextureFormat), m_TextureFormat, const_cast<uint8_t*>(source)));
        return true;
    }
    // Blocks decode whole, so the scratch image is rounded up to a multiple of 4: 5 becomes 8 and
    // 1 becomes 4.
    const int paddedWidth = (w + 3) & ~3, paddedHeight = (h + 3) & ~3;
    Image decoded(paddedWidth, paddedHeight, kTextureFormatRGBA32);
    const size_t levelBytes = TextureLevelSize(w, h, m_TextureFormat);
    if (!decoded.HasData()
        || !DecompressNativeTextureFormat(m_TextureFormat, w, h, source, levelBytes, paddedWidth, paddedHeight,
            decoded.GetImageData()))
        return false;
    // Only the real w by h area is passed on, so the padding never reaches the destination.
    blit(decoded.SubView(0, 0, w, h));
    return true;
}

void Texture2D::PrepareUploadImages(TextureRepresentation& main, TextureRepresentation& unscaled)
{
    // Stays borrowed: a representation made from it points at m_TexData, and ReleaseUploadImages
    // recognises that pointer and leaves it alone.
    const TextureRepresentation own = {m_TexData, m_Width, m_Height, m_TextureFormat, m_CompleteImageSize};
    // A side of 1 is treated as 2, so a scaled copy never has a side of 1.
    const int width = m_Width == 1 ? 2 : m_Width;
    const int height = m_Height == 1 ? 2 : m_Height;
    const int block = TextureFormatBlockSize(m_TextureFormat);
    // Direct means the stored bytes can go up unchanged: whole blocks on both sides and a size the
    // device takes. Otherwise two converted copies are built, the main one stretched to fill the
    // device size and the unscaled one keeping its pixels at their original scale.
    const bool direct = width % block == 0 && height % block == 0 && (m_PowerOfTwo || SupportsNPOTSize());
    if (direct || m_LightmapFormat == 6)
    {
        main = own;
        unscaled = own;
        if (direct)
        {
            m_TexelSizeX = 1.0f / float(m_Width);
            m_TexelSizeY = 1.0f / float(m_Height);
        }
        return;
    }
    auto allocate = [this, width, height](int format) {
        TextureRepresentation r;
        r.format = format;
        // The size depends on the format, so the two copies can differ: RGBA32 has no block
        // rounding, a compressed format does.
        r.width = ComputeGLSize(width, m_MipMap, format);
        r.height = ComputeGLSize(height, m_MipMap, format);
        r.imageSize = int(ImageBytes(r.width, r.height, format, m_MipMap));
        r.data = AllocateTextureData(size_t(r.imageSize) * size_t(m_ImageCount), format, -1, DataLabel());
        return r;
    };
    // Compressed blocks cannot be stretched, so the main copy of a compressed texture is decoded
    // to RGBA32, while the unscaled copy keeps the stored format.
    main = allocate(IsCompressedTextureFormat(m_TextureFormat) ? kTextureFormatRGBA32 : m_TextureFormat);
    unscaled = allocate(m_TextureFormat);
    const int levels = CountMipmaps();
    for (int image = 0; image < m_ImageCount; ++image)
        for (int level = 0; level < levels; ++level)
        {
            // For a 100x60 RGBA32 texture on a device that needs powers of two, both copies are
            // 128x64. The main one is filtered up to the full size; the unscaled one holds the
            // 100x60 pixels with their edges repeated.
            if (main.data)
                FillUploadImageLevel(main, image, level, false, true);
            if (unscaled.data)
                FillUploadImageLevel(unscaled, image, level, true, false);
        }
}

void Texture2D::ReleaseUploadImages(TextureRepresentation& main, TextureRepresentation& unscaled)
{
    for (TextureRepresentation* r : {&main, &unscaled})
    {
        // A buffer equal to m_TexData belongs to the texture and is only forgotten here. This must
        // therefore run before UploadTexture frees m_TexData, or the comparison would no longer
        // recognise it.
        if (r->data && r->data != m_TexData && !(r == &unscaled && main.data == r->data))
            FreeTextureData(r->data, DataLabel());
        r->data = nullptr;
    }
}

void Texture2D::FillUploadImageLevel(const TextureRepresentation& target, int imageIndex, int level, bool copy,
    bool bilinear) const
{
    const int w = std::max(target.width >> level, 1), h = std::max(target.height >> level, 1);
    uint8_t* pointer = target.data + TextureLevelsSize(target.width, target.height, target.format, level)
        + size_t(imageIndex) * size_t(target.imageSize);
    // The unscaled copy of a compressed texture stays compressed: the source level closest to the
    // target size is padded with blocks instead of being decoded.
    if (copy && IsCompressedTextureFormat(target.format))
    {
        int sourceLevel = MipLevelForSize(m_Width, m_Height, w, h);
        sourceLevel = m_MipMap ? std::min(sourceLevel, CountDataMipmaps() - 1) : 0;
        const int sw = std::max(m_Width >> sourceLevel, 1), sh = std::max(m_Height >> sourceLevel, 1);
        const uint8_t* source = m_TexData + TextureLevelsSize(m_Width, m_Height, m_TextureFormat, sourceLevel)
            + size_t(imageIndex) * size_t(m_CompleteImageSize);
        PadCompressedBlocks(m_TextureFormat, source, sw, sh, pointer, w, h, 1);
        return;
    }
    ImageReference view(w, h, TextureFormatRowBytes(w, target.format), target.format, pointer);
    // If a level cannot be extracted, for instance because decoding failed, it is filled with
    // opaque white so that no unset memory is uploaded.
    if (!ExtractImageInternal(&view, bilinear, imageIndex))
        view.Fill(255, 255, 255, 255);
}

void Texture2D::RebuildMipMap()
{
    if (!m_TexData || !m_MipMap)
        return;
    if (IsCompressedTextureFormat(m_TextureFormat))
    {
        ErrorString("Rebuilding mipmaps of compressed textures is not supported");
        return;
    }
    // Each image has its own chain, built from its own level 0, so level 0 must hold its final
    // pixels before this runs.
    for (int i = 0; i < m_ImageCount; ++i)
        BuildMipChain(m_TexData + size_t(i) * size_t(m_CompleteImageSize), m_Width, m_Height, 1, m_TextureFormat);
}

bool Texture2D::LoadImage(const uint8_t* data, size_t size, bool makeNonReadable)
{
    Image decoded;
    // A failed decode still yields a placeholder image, which is stored like a real one but
    // without mips. The method then returns false although the texture has new content.
    const bool ok = DecodeImageOrPlaceholder(data, size, decoded);
    const int flags = ok && m_MipMap ? kTextureInitMipMap : 0;
    if (!InitTexture(decoded.GetWidth(), decoded.GetHeight(), decoded.GetFormat(), flags, 1))
        return false;
    ImageReference level;
    if (GetImageReference(&level, 0, 0))
        level.BlitFrom(decoded, kBlitNoScale);
    if (makeNonReadable)
    {
        // The CPU copy is not freed here; the next UploadTexture does that. Being unreloadable
        // makes later unforced unloads and reloads skip this texture, since no file could restore
        // the pixels.
        m_IsReadable = false;
        m_IsUnreloadable = true;
    }
    // InitTexture only filled the lower levels with a constant, so they are derived here from the
    // level 0 just copied in. Nothing is uploaded yet.
    RebuildMipMap();
    return ok;
}

template<class TransferFunction>
void Texture2D::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    // This pass only visits object references, and the fields below hold none.
    if constexpr (TransferFunction::IsRemapPPtrTransfer())
        return;
    else
    {
        transfer.Transfer(m_Width, "m_Width", kMetaNotEditable);
        transfer.Transfer(m_Height, "m_Height", kMetaNotEditable);
        transfer.Transfer(m_CompleteImageSize, "m_CompleteImageSize", kMetaNotEditable);
        transfer.Transfer(m_TextureFormat, "m_TextureFormat", kMetaSimpleField);
        transfer.Transfer(m_MipMap, "m_MipMap", kMetaNotEditable);
        transfer.Transfer(m_IsReadable, "m_IsReadable");
        transfer.Transfer(m_ReadAllowed, "m_ReadAllowed", kMetaNotEditable);
        // The bools before this take single bytes; aligning puts the next integer on its boundary.
        // Moving a field across this line changes the stored layout.
        transfer.Align();
        transfer.Transfer(m_ImageCount, "m_ImageCount", kMetaNotEditable);
        transfer.Transfer(m_TextureDimension, "m_TextureDimension", kMetaSimpleField);
        transfer.Transfer(m_TextureSettings, "m_TextureSettings");
        transfer.Transfer(m_LightmapFormat, "m_LightmapFormat");
        transfer.Transfer(m_ColorSpace, "m_ColorSpace");

        // The read takes the stored count; the stored fields may be anything
        // then, so their product is not formed.
        int byteCount = 0;
        if constexpr (!TransferFunction::IsReading())
            byteCount = int(int64_t(m_CompleteImageSize) * m_ImageCount);
        transfer.TransferTypelessDataSize(byteCount, "image data");
        if constexpr (TransferFunction::IsReading())
        {
            // The old pixels and device copies go before the new fields are judged, so a failed
            // read does not leave earlier content behind under the new size.
            FreeData();
            DestroyTexture();
            // The stream's own error comes first, because the fields are meaningless after a short
            // read and checking them would report a misleading reason.
            const char* problem = transfer.HasError() ? "Texture data is truncated"
                : CheckStoredTexture2D(m_Width, m_Height, m_TextureFormat, m_MipMap, m_ImageCount, m_CompleteImageSize,
                    byteCount);
            uint8_t* data = nullptr;
            if (!problem)
            {
                // No fill is needed, since the read below overwrites the image bytes. The
                // allocation happens only after the check has tied byteCount to the size and
                // format.
                data = AllocateTextureData(size_t(byteCount), m_TextureFormat, -1, DataLabel());
                if (!data)
                    problem = "Texture data could not be allocated";
            }
            // The bytes are consumed either way, so the stream stays in step.
            transfer.TransferTypelessDataBytes(byteCount, data);
            if (problem || transfer.HasError())
            {
                if (!problem)
                    problem = "Texture data is truncated";
                ErrorStringObject(std::string(problem) + " (reading Texture2D '" + GetName() + "')", GetInstanceID());
                FreeTextureData(data, DataLabel());
                // The rejected fields are reset to an empty texture. With an image count of 0 and
                // no buffer, later image access fails cleanly and AwakeFromLoad in its default
                // mode returns early.
                m_Width = m_Height = 0;
                m_CompleteImageSize = 0;
                m_ImageCount = 0;
                m_TextureFormat = kTextureFormatARGB32;
                m_TextureDimension = kTexDim2D;
                m_GLWidth = m_GLHeight = 0;
                return;
            }
            m_TexData = data;
            m_TextureDimension = kTexDim2D;
            m_GLWidth = ComputeGLSize(m_Width, m_MipMap, m_TextureFormat);
            m_GLHeight = ComputeGLSize(m_Height, m_MipMap, m_TextureFormat);
            // The check above guarantees sides of at least 1, so no zero guard is needed here.
            m_TexelSizeX = 1.0f / float(m_GLWidth);
            m_TexelSizeY = 1.0f / float(m_GLHeight);
            // Comes after the settings were read, because it may replace the stored wrap mode.
            CheckPowerOfTwo();
        }
        else
        {
            transfer.TransferTypelessDataBytes(byteCount, m_TexData);
        }
    }
}

// Cubemap's stored form extends this one.
template void Texture2D::Transfer(BinaryWriteTransfer&);
template void Texture2D::Transfer(BinaryReadTransfer&);
template void Texture2D::Transfer(PPtrRemapTransfer&);
template void Texture2D::Transfer(TypeTreeTransfer&);

// Device residency and the upload.

namespace Texture2DDetail
{
Mutex& UploadQueueMutex()
{
    static Mutex mutex;
    return mutex;
}

std::vector<Texture2D*>& UploadQueue()
{
    // Access requires UploadQueueMutex: the loading thread appends while the main thread swaps the
    // list out or removes entries.
    static std::vector<Texture2D*> queue;
    return queue;
}

// Queued bytes above which the main thread holds the loading thread back
// while it uploads.
constexpr size_t kUploadQueueHoldBytes = 524288;

int UploadColorSpace(int stored)
{
    // Same rule as Texture::ApplySettings: the stored colour space counts only under linear
    // rendering.
    return GetActiveColorSpace() == 1 ? stored : 0;
}
} // namespace Texture2DDetail

void Texture2D::UploadTexture(bool forceCreate)
{
    if (m_TexData == nullptr)
    {
        ErrorStringObject("No Texture memory available to upload", GetInstanceID());
        return;
    }
    if (m_Width == 0 || m_Height == 0)
        return;
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    TextureRepresentation main, unscaled;
    PrepareUploadImages(main, unscaled);
    if (main.data == nullptr || unscaled.data == nullptr)
    {
        ErrorStringObject("Texture upload images could not be allocated", GetInstanceID());
        // One copy may have been allocated before the other failed, so both go through the
        // release.
        ReleaseUploadImages(main, unscaled);
        return;
    }
    // Lightmap format 6 is sent at its stored size even where another texture would be scaled, so
    // the device size and texel size must follow the stored one.
    if (m_LightmapFormat == 6)
    {
        m_GLWidth = main.width;
        m_GLHeight = main.height;
        m_TexelSizeX = 1.0f / float(m_GLWidth);
        m_TexelSizeY = 1.0f / float(m_GLHeight);
    }
    const int mipCount = CountMipmaps();
    // At least one level always remains: a limit of 3 on a texture with 2 levels skips min(3, 1) =
    // 1. A negative limit skips none.
    const int skip = std::max(0, std::min(GetMasterTextureLimit(), mipCount - 1));
    const unsigned extra = (m_InitFlags & kTextureInitUploadFlag) ? 2u : 0u;
    const int colorSpace = Texture2DDetail::UploadColorSpace(m_ColorSpace);
    const int dimension = GetDimension();
    // Bit 1 of the flags is set when the device has no copy yet or the caller forces a new one.
    // Clearing m_TextureUploaded in DestroyTexture is what makes the next upload set it.
    device->UploadTexture2D(m_TexID, dimension, main.data, size_t(main.imageSize) * size_t(m_ImageCount), main.width,
        main.height, main.format, mipCount, ((forceCreate || !m_TextureUploaded) ? 1u : 0u) | extra, skip, colorSpace);
    RegisterTextureID(m_TexID, this);
    m_TextureSettings.Apply(m_TexID, dimension, m_MipMap, colorSpace);
    m_TextureUploaded = true;

    // The second device texture exists only when the stored size differs from the device size.
    if ((m_Width != m_GLWidth || m_Height != m_GLHeight) && m_LightmapFormat != 6)
    {
        // The flag is read before it is set on the next line; the other order would lose the
        // create bit on a first upload.
        const unsigned flags = ((forceCreate || !m_UnscaledTextureUploaded) ? 1u : 0u) | extra;
        m_UnscaledTextureUploaded = true;
        const int unscaledID = GetUnscaledTextureID();
        device->UploadTexture2D(unscaledID, dimension, unscaled.data, size_t(unscaled.imageSize) * size_t(m_ImageCount),
            unscaled.width, unscaled.height, unscaled.format, mipCount, flags, skip, colorSpace);
        RegisterTextureID(unscaledID, this);
        m_TextureSettings.Apply(unscaledID, dimension, m_MipMap, colorSpace);
    }
    ReleaseUploadImages(main, unscaled);
    if (!m_IsReadable)
    {
        FreeData();
        // Transfer writes m_CompleteImageSize times m_ImageCount bytes, so with the buffer gone
        // the size must be 0 or it would read from null.
        m_CompleteImageSize = 0;
    }
}

void Texture2D::DestroyTexture()
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (m_TextureUploaded)
    {
        if (device)
            device->DeleteTexture(m_TexID);
        // Cleared even without a device, so a later upload starts as a fresh creation.
        m_TextureUploaded = false;
    }
    if (m_UnscaledTextureUploaded)
    {
        if (device)
            device->DeleteTexture(GetUnscaledTextureID());
        m_UnscaledTextureUploaded = false;
    }
}

void Texture2D::UnloadFromGfxDevice(bool forceUnloadAll)
{
    // Such a texture has no source to load from again, so only a forced unload removes its device
    // copy.
    if (m_IsUnreloadable && !forceUnloadAll)
        return;
    DestroyTexture();
}

void Texture2D::UploadToGfxDevice()
{
    if (m_IsUnreloadable)
        return;
    // A readable texture without a buffer also lands here, and UploadTexture then reports the
    // missing memory instead of going to disk.
    if (m_TexData != nullptr || m_IsReadable)
    {
        UploadTexture(true);
        return;
    }
    // The CPU copy is gone: the file brings it back (and the load uploads).
    const GLTextureSettings settings = m_TextureSettings;
    // Reading from disk overwrites the settings with the stored ones. The copy taken before and
    // put back after keeps changes made at run time, and ApplySettings sends them to the device
    // again.
    if (PersistentManager* manager = GetPersistentManagerPtr())
        manager->ReloadFromDisk(this);
    m_TextureSettings = settings;
    ApplySettings();
}

void Texture2D::ApplySettings()
{
    Texture::ApplySettings();
    // The base class covers only m_TexID, so the second device texture would otherwise keep its
    // old filter and wrap settings.
    if (m_UnscaledTextureUploaded)
        m_TextureSettings.Apply(GetUnscaledTextureID(), GetDimension(), m_MipMap,
            Texture2DDetail::UploadColorSpace(m_ColorSpace));
}

bool Texture2D::ReleaseMainThreadResources()
{
    // Device textures are deleted while their IDs are still valid; the IDs are given back after
    // that.
    DestroyTexture();
    if (m_UnscaledTexID != 0)
    {
        RemoveFromUploadQueue();
        if (GfxDeviceBase* device = GetGfxDeviceBase())
            device->FreeTextureID(m_UnscaledTexID);
        m_UnscaledTexID = 0;
    }
    return Texture::ReleaseMainThreadResources();
}

void Texture2D::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Texture::AwakeFromLoad(mode);
    // A texture just created from code, or loaded empty, has nothing to upload, and UploadTexture
    // would report an error for it.
    if ((mode == kAwakeDefault || mode == kAwakeCreatedFromCode) && m_TexData == nullptr)
        return;
    // IntegrateLoadedTextures may have uploaded this one already. A non-readable texture has then
    // lost its buffer, so a second upload would fail with a report.
    if ((mode & kAwakeOffMainThread) && m_TextureUploaded)
        return;
    UploadTexture(false);
}

void Texture2D::AwakeFromLoadThreaded()
{
    Texture::AwakeFromLoadThreaded();
    {
        Mutex::AutoLock lock(Texture2DDetail::UploadQueueMutex());
        // Only the pointer is queued, so the texture has to leave the queue before it dies; the
        // destructor sees to that.
        Texture2DDetail::UploadQueue().push_back(this);
    }
    Thread::Sleep(0.001);
}

void Texture2D::RemoveFromUploadQueue()
{
    Mutex::AutoLock lock(Texture2DDetail::UploadQueueMutex());
    auto& queue = Texture2DDetail::UploadQueue();
    queue.erase(std::remove(queue.begin(), queue.end(), this), queue.end());
}

void Texture2D::IntegrateLoadedTextures()
{
    Mutex& mutex = Texture2DDetail::UploadQueueMutex();
    mutex.Lock();
    std::vector<Texture2D*> queued;
    // The swap empties the shared queue in one step, so textures queued during the uploads wait
    // for the next call.
    queued.swap(Texture2DDetail::UploadQueue());
    size_t bytes = 0;
    for (const Texture2D* texture : queued)
        bytes += size_t(std::max(texture->m_CompleteImageSize, 0));
    // Above the threshold the mutex stays locked through the uploads, and a loading thread that
    // wants to queue another texture blocks until they finish. Below it, the lock is released at
    // once. UploadTexture must therefore never take this mutex itself.
    const bool hold = bytes > Texture2DDetail::kUploadQueueHoldBytes;
    if (!hold)
        mutex.Unlock();
    // A texture may have lost its buffer since it was queued, for example by an upload that freed
    // it, and is then skipped.
    for (Texture2D* texture : queued)
        if (texture->m_TexData != nullptr)
            texture->UploadTexture(false);
    if (hold)
        mutex.Unlock();
}

void Texture2D::RebuildMipMapsAndUpload()
{
    // Rebuilding does nothing without mips and only reports an error for compressed data; the
    // upload follows in each case.
    RebuildMipMap();
    UploadTexture(false);
}

namespace Texture2DDetail
{
    // Each preload integration step uploads what the loading thread queued.
    struct LoadedTextureIntegratorRegistration
    {
        // The static object below runs this during static initialisation, so no start-up code has
        // to register the function.
        LoadedTextureIntegratorRegistration() { g_LoadedTextureIntegrator = &Texture2D::IntegrateLoadedTextures; }
    } s_LoadedTextureIntegratorRegistration;
}
