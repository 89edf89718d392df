// The painted texture layers of a terrain: the layers, their weights kept in
// alphamap textures (four layers a texture, layer L in channel L mod 4 of
// texture L / 4, channels R, G, B, A) and the base map, the blended result
// at low resolution computed on the CPU for distant terrain.
//
// The base map may be computed on the loading thread (without upload); all
// else runs on the main thread.
#pragma once

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Transfer/MathTransfer.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Graphics/Textures/Texture2D.h"

#include <cstdint>
#include <vector>

class TerrainData;

struct SplatPrototype
{
    PPtr<Texture2D> texture;
    PPtr<Texture2D> normalMap;
    Vector2f tileSize { 15.0f, 15.0f };
    Vector2f tileOffset { 0.0f, 0.0f };

    static const char* GetTypeString() { return "SplatPrototype"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(texture, "texture");
        transfer.Transfer(normalMap, "normalMap");
        transfer.Transfer(tileSize, "tileSize");
        transfer.Transfer(tileOffset, "tileOffset");
    }
};

class SplatDatabase
{
public:
    enum { kMinResolution = 16, kMaxResolution = 2048 };

    explicit SplatDatabase(TerrainData* owner) : m_Owner(owner) {}
    ~SplatDatabase();
    SplatDatabase(const SplatDatabase&) = delete;
    SplatDatabase& operator=(const SplatDatabase&) = delete;

    void AwakeFromLoad(AwakeFromLoadMode mode);
    // Stored resolutions outside 16..2048 are brought into that range.
    void CheckStoredForm();

    const std::vector<SplatPrototype>& GetSplatPrototypes() const { return m_Splats; }
    void SetSplatPrototypes(const std::vector<SplatPrototype>& layers);
    const std::vector<PPtr<Texture2D>>& GetAlphaTextures() const { return m_AlphaTextures; }
    Texture2D* GetAlphamapTexture(int index) const;
    int GetAlphamapResolution() const { return m_AlphamapResolution; }
    int GetBaseMapResolution() const { return m_BaseMapResolution; }
    void SetAlphamapResolution(int resolution);
    void SetBaseMapResolution(int resolution);

    // Every weight, n bytes a pixel (row-major), after checking the textures.
    void GetAlphamapBytes(std::vector<uint8_t>& weights);
    // Rectangles of weights as floats, [row][column][layer].
    void GetAlphamaps(int x, int y, int width, int height, float* weights);
    void SetAlphamaps(int x, int y, int width, int height, const float* weights);

    // Alphamap `index` ("SplatAlpha <index>"), filled with colour; this
    // database destroys it with itself.
    Texture2D* CreateAlphamapTexture(const ColorRGBA& colour, size_t index);
    void FillAlphamapTexture(Texture2D& texture, const ColorRGBA& colour);

    void RecalculateBasemap(bool upload);
    bool RecalculateBasemapIfDirty();
    void SetBasemapDirty(bool dirty) { m_BaseMapDirty = dirty; }
    bool IsBasemapDirty() const { return m_BaseMapDirty; }
    void UploadBasemap();
    Texture2D* GetBasemap() const { return m_BaseMap; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Splats, "m_Splats");
        transfer.Transfer(m_AlphaTextures, "m_AlphaTextures");
        transfer.Transfer(m_AlphamapResolution, "m_AlphamapResolution");
        transfer.Transfer(m_BaseMapResolution, "m_BaseMapResolution");
    }
    static const char* GetTypeString() { return "SplatDatabase"; }

private:
    int OwnerID() const;
    Texture2D* ResolveTexture(const PPtr<Texture2D>& texture) const;

    TerrainData* m_Owner;
    std::vector<SplatPrototype> m_Splats;
    std::vector<PPtr<Texture2D>> m_AlphaTextures;
    Texture2D* m_BaseMap = nullptr;
    // Instance IDs of the alphamaps this database made itself.
    std::vector<int> m_MadeAlphaTextures;
    int32_t m_AlphamapResolution = 512;
    int32_t m_BaseMapResolution = 512;
    bool m_BaseMapDirty = true;
};
