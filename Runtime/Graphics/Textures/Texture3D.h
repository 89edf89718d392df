// Texture3D: a volume texture held in CPU memory, all levels back to back,
// each level slice after slice. A stored form whose sizes, format or byte
// count disagree is refused and leaves an empty texture.
#pragma once

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"

#include <cstdint>

constexpr int kMaxTexture3DSide = 1024;

class Texture3D : public Texture
{
    NUVRA_OBJECT_CLASS(Texture3D, Texture)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Texture3D(MemoryLabel label, ObjectCreationMode mode);
    ~Texture3D() override;

    void Reset() override;
    int GetRuntimeMemorySize() const override { return int(m_DataSize); }
    int GetDimension() const override { return kTexDim3D; }
    int GetDataWidth() const override { return m_Width; }
    int GetDataHeight() const override { return m_Height; }
    bool HasMipMap() const override { return m_MipMap; }
    int CountMipmaps() const override;
    bool ExtractImage(ImageReference* destination, int imageIndex = 0) const override;
    void UnloadFromGfxDevice(bool) override { DestroyTexture(); }
    void UploadToGfxDevice() override { UploadTexture(true); }
    bool ReleaseMainThreadResources() override;
    // Uploads unless made from code without data.
    void AwakeFromLoad(AwakeFromLoadMode mode) override;

    // Every slice and level to the device; false when it has no volume
    // textures (or there is no data).
    bool UploadTexture(bool forceCreate);
    void Apply(bool updateMipmaps);
    bool IsTextureUploaded() const { return m_TextureUploaded; }

    // Power-of-two sides up to 1024 and formats 1 to 9.
    bool InitTexture(int width, int height, int depth, int format, bool mipMap);
    void RebuildMipMaps();
    void SetPixels(int colourCount, const ColorRGBA* colours, int mipLevel);
    bool GetPixels(ColorRGBA* colours, int mipLevel) const;

    int GetDepth() const { return m_Depth; }
    int GetFormat() const { return int(m_Format); }
    uint32_t GetDataSize() const { return m_DataSize; }
    const uint8_t* GetData() const { return m_Data; }
    uint8_t* GetData() { return m_Data; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

private:
    void FreeData();
    void DestroyTexture();
    // Offset of a level; its 2-D view stacks the slices.
    size_t LevelOffset(int level) const;

    int m_Width = 0;
    int m_Height = 0;
    int m_Depth = 0;
    uint32_t m_Format = 5;
    uint8_t* m_Data = nullptr;
    uint32_t m_DataSize = 0;
    bool m_MipMap = false;
    bool m_TextureUploaded = false;
};

// The volume byte count of (width, height, depth, format) over `levels`.
uint64_t Texture3DDataSize(int width, int height, int depth, int format, int levels);

void RecordClassCallbacks_Texture3D();
