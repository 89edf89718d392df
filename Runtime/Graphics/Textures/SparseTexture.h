// SparseTexture: a large 2-D texture whose storage the device makes at once
// and whose content arrives tile by tile; it keeps no pixels on the CPU.
// Only devices that report sparse textures make one (no GL ES device does).
#pragma once

#include "Runtime/Graphics/Textures/Texture.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"

#include <cstdint>

constexpr int kMaxSparseTextureSide = 16384;

class SparseTexture : public Texture
{
    NUVRA_OBJECT_CLASS(SparseTexture, Texture)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    SparseTexture(MemoryLabel label, ObjectCreationMode mode);
    ~SparseTexture() override;

    int GetDimension() const override { return kTexDim2D; }
    int GetDataWidth() const override { return m_Width; }
    int GetDataHeight() const override { return m_Height; }
    bool HasMipMap() const override { return m_MipCount > 1; }
    int CountMipmaps() const override { return m_MipCount; }
    void UnloadFromGfxDevice(bool) override { DestroyTexture(); }
    // The tiles are the caller's: nothing comes back by itself.
    void UploadToGfxDevice() override {}
    bool ReleaseMainThreadResources() override;

    // Makes the device texture; mipCount -1 is the full chain, other counts
    // are held to 1 .. the full chain. `linear` marks data that is not
    // colour. False (reported, nothing changed) for an invalid format, a
    // device without sparse textures or without the format, or a side
    // outside 1 .. 16384.
    bool Create(int width, int height, int format, int mipCount, bool linear);
    // Whether a tile of level 0's tile grid at `mipLevel` may be sent;
    // reports why not (silently false without sparse textures).
    bool ValidateTile(int tileX, int tileY, int mipLevel) const;
    // RGBA32 colours for the tile (converted to the texture's format), or
    // none to release it.
    void UpdateTile(int tileX, int tileY, int mipLevel, const uint8_t* rgba, int colourCount);
    // Bytes in the texture's format (at least a whole tile), or none.
    void UpdateTileRaw(int tileX, int tileY, int mipLevel, const uint8_t* bytes, int length);

    int GetTileWidth() const { return m_TileWidth; }
    int GetTileHeight() const { return m_TileHeight; }
    bool IsCreated() const { return m_IsCreated; }
    int GetFormat() const { return int(m_Format); }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

private:
    void DestroyTexture();
    // The tile's pixel size at a level.
    void TileSize(int mipLevel, int& width, int& height) const;

    int m_Width = 0;
    int m_Height = 0;
    int m_MipCount = 1;
    int m_TileWidth = 1;
    int m_TileHeight = 1;
    uint32_t m_Format = 5;
    bool m_IsCreated = false;
};

void RecordClassCallbacks_SparseTexture();
