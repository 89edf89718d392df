// Texture2D: the 2-D image asset. It holds one or more equally sized images,
// each with its mip chain, in one texture format, reads and writes them in
// its stored form, and hands out views of its levels. A stored form whose
// sizes, format, image count or byte count disagree with each other or with
// the bytes present is refused and leaves an empty texture.
#pragma once

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class Image;
class ImageReference;

// InitTexture flags.
enum Texture2DInitFlags
{
    kTextureInitMipMap = 1,
    kTextureInitKeepData = 4,
    kTextureInitUploadFlag = 8,
};

// Sides above this are refused, stored or created.
constexpr int kMaxTexture2DSide = 10000;
// Images per texture (six for a cubemap).
constexpr int kMaxTexture2DImages = 6;

// One image set as handed to the device.
struct TextureRepresentation
{
    uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    int format = 0;
    int imageSize = 0;
};

class Texture2D : public Texture
{
    NUVRA_OBJECT_CLASS(Texture2D, Texture)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Texture2D(MemoryLabel label, ObjectCreationMode mode);
    ~Texture2D() override;

    void Reset() override;
    int GetRuntimeMemorySize() const override { return 140; }

    int GetDimension() const override { return m_TextureDimension; }
    int GetUnscaledTextureID() const override { return m_UnscaledTextureUploaded ? m_UnscaledTexID : m_TexID; }
    int GetDataWidth() const override { return m_Width; }
    int GetDataHeight() const override { return m_Height; }
    bool SupportsNPOTSize() const override;
    bool IsNPOTScalingRequired() const override { return !SupportsNPOTSize(); }
    int GetGLWidth() const override { return m_GLWidth; }
    int GetGLHeight() const override { return m_GLHeight; }
    bool HasMipMap() const override { return m_MipMap; }
    int CountMipmaps() const override;
    int CountDataMipmaps() const;
    bool ExtractImage(ImageReference* destination, int imageIndex = 0) const override;
    // Deletes the device textures unless the device copy is the only one
    // (or the unload is forced).
    void UnloadFromGfxDevice(bool forceUnloadAll) override;
    // Uploads again from the CPU copy; a texture whose copy was dropped is
    // read again from its file first.
    void UploadToGfxDevice() override;
    void ApplySettings() override;
    bool ReleaseMainThreadResources() override;
    // Mode 0 or 4 without data does nothing, nor does a texture loaded off
    // the main thread that is already uploaded; otherwise it uploads.
    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    // On the loading thread: queues the texture for IntegrateLoadedTextures.
    void AwakeFromLoadThreaded() override;
    // On the main thread: uploads every queued texture that has data. Above
    // 512 KB of queued data the loading thread is held back meanwhile.
    static void IntegrateLoadedTextures();

    // Puts the images on the device: the main texture at the device size,
    // and a second, unscaled one padded to it when the sizes differ. A
    // texture that is not readable drops its CPU copy afterwards.
    virtual void UploadTexture(bool forceCreate);
    void DestroyTexture();
    void RebuildMipMapsAndUpload();
    void UploadWithoutMipRebuild() { UploadTexture(false); }
    bool IsTextureUploaded() const { return m_TextureUploaded; }
    bool IsUnscaledTextureUploaded() const { return m_UnscaledTextureUploaded; }
    void SetIsUnreloadable(bool unreloadable) { m_IsUnreloadable = unreloadable; }

    // Sizes above 10000 (or negative) and invalid formats are refused with
    // a message; a byte count that overflows is refused silently. The
    // texture is unchanged then.
    // Points the texture's ID at another device texture made elsewhere (a
    // native handle as CreateExternalTexture takes it).
    void UpdateExternalTexture(intptr_t nativeTexture);
    virtual bool InitTexture(int width, int height, int format, int flags = kTextureInitMipMap, int imageCount = 1,
        intptr_t nativeTexture = 0);
    virtual void RebuildMipMap();

    // The two image sets an upload sends: the main one at the device size
    // (scaled, and decompressed to RGBA32 when the format is compressed) and
    // the unscaled one, padded to the device size by repeating edge pixels.
    // Both are the texture's own data when the device takes it as it is.
    // Levels that cannot be decoded are white, never unfilled memory.
    void PrepareUploadImages(TextureRepresentation& main, TextureRepresentation& unscaled);
    // Frees the sets' buffers that are not the texture's own data.
    void ReleaseUploadImages(TextureRepresentation& main, TextureRepresentation& unscaled);

    // A view of one level of one image; false for compressed formats and
    // textures without data.
    bool GetImageReference(ImageReference* image, int imageIndex = 0, int mipLevel = 0) const;
    // Decodes JPEG or PNG bytes into the texture (RGB24 or ARGB32, keeping
    // the mip setting). Undecodable data leaves the question-mark placeholder
    // and answers false.
    bool LoadImage(const uint8_t* data, size_t size, bool makeNonReadable = false);

    // Pixel access for scripts and the sprite tools, on the CPU copy. Every
    // refusal is a logged error; failed reads give white or false.
    bool CheckReadable() const;
    void SetPixel(int imageIndex, int x, int y, const ColorRGBA& colour);
    ColorRGBA GetPixel(int imageIndex, int x, int y) const;
    ColorRGBA GetPixelBilinear(int imageIndex, float u, float v) const;
    void SetPixels(int x, int y, int width, int height, int colourCount, const ColorRGBA* colours, int mipLevel = 0,
        int imageIndex = 0);
    bool GetPixels(int x, int y, int width, int height, int mipLevel, ColorRGBA* colours, int imageIndex = 0) const;
    // Level `mipLevel` of image 0 as RGBA32 (compressed formats decoded);
    // `out` holds the level's size.
    bool GetPixels32(int mipLevel, ColorRGBA32* out) const;
    void SetPixels32(int mipLevel, const ColorRGBA32* colours, int colourCount);
    // The rectangle of the current render target into the texture at
    // (destX, destY), clipped to the texture. Nothing is uploaded.
    void ReadPixels(int imageIndex, int x, int y, int width, int height, int destX, int destY, bool flipVertically,
        bool recalculateMipMaps);
    // kind 0 PNG, 1 JPG.
    bool EncodeTo(std::vector<uint8_t>& buffer, int kind, int quality = 75) const;
    bool Resize(int width, int height, int format, bool hasMipMap);
    // Textures are never compressed at run time here.
    void Compress(bool highQuality);
    void Apply(bool updateMipmaps, bool makeNoLongerReadable);
    // Bytes from the start of an image to `mipLevel`.
    size_t LevelOffset(int mipLevel) const;

    int GetTextureFormat() const { return m_TextureFormat; }
    int GetImageCount() const { return m_ImageCount; }
    int GetCompleteImageSize() const { return m_CompleteImageSize; }
    const uint8_t* GetRawImageData() const { return m_TexData; }
    uint8_t* GetRawImageData() { return m_TexData; }
    bool IsReadable() const { return m_IsReadable; }
    void SetIsReadable(bool readable) { m_IsReadable = readable; }
    bool IsPowerOfTwo() const { return m_PowerOfTwo; }

    // Allocation of image data: 32-byte aligned, one pixel of slack after
    // uncompressed data, filled with `fill` when it is 0 to 255.
    static uint8_t* AllocateTextureData(size_t bytes, int format, int fill, MemoryLabel label);
    static void FreeTextureData(uint8_t* data, MemoryLabel label);
    // The device size of a side: rounded to the block edge, and to a power
    // of two when the device needs it.
    static int ComputeGLSize(int size, bool hasMipMap, int format);

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

protected:
    bool ExtractImageInternal(ImageReference* destination, bool bilinear, int imageIndex) const;
    bool CanReadPixelOf(const char* call, int imageIndex) const;
    void FillUploadImageLevel(const TextureRepresentation& target, int imageIndex, int level, bool copy,
        bool bilinear) const;
    void InitTextureInternal(int width, int height, int format, int bytesPerImage, uint8_t* data, int flags,
        int imageCount);
    void CheckPowerOfTwo();
    void FreeData();
    MemoryLabel DataLabel() const;
    // A texture queued by the loading thread leaves the queue when it goes.
    void RemoveFromUploadQueue();

    uint8_t* m_TexData = nullptr;
    int m_Width = 0;
    int m_Height = 0;
    int m_TextureFormat = 5;
    int m_CompleteImageSize = 0;
    int m_UnscaledTexID = 0;
    int m_ImageCount = 0;
    int m_TextureDimension = 0;
    int m_GLWidth = 0;
    int m_GLHeight = 0;
    int m_InitFlags = 0;
    bool m_MipMap = false;
    bool m_PowerOfTwo = true;
    bool m_TextureUploaded = false;
    bool m_UnscaledTextureUploaded = false;
    bool m_IsReadable = true;
    bool m_ReadAllowed = true;
    bool m_IsUnreloadable = false;
};

// Checks a stored texture's fields against each other and against the image
// bytes the stream declares: sides 1 to 10000, a valid format, 1 to 6
// images, the complete image size the format and mip flag give, and a byte
// count of exactly that times the image count. Answers the message for the
// first failure, or null.
const char* CheckStoredTexture2D(int width, int height, int format, bool mipMap, int imageCount,
    int completeImageSize, int64_t byteCount);

void RecordClassCallbacks_Texture2D();
