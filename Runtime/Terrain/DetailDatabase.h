// The detail layers of a terrain (grass and small meshes) as stored: the
// patches of per-sample counts, the prototypes and the waving-grass
// settings, with the tree arrays that share this record.
#pragma once

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Terrain/TreeDatabase.h"

#include <cstdint>
#include <vector>

struct TerrainStoredColor
{
    static const char* GetTypeString() { return "ColorRGBA"; }
    ColorRGBA value;
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(value.r, "r");
        transfer.Transfer(value.g, "g");
        transfer.Transfer(value.b, "b");
        transfer.Transfer(value.a, "a");
    }
};

struct DetailPatch
{
    AABB bounds;
    std::vector<uint8_t> layerIndices;
    std::vector<uint8_t> numberOfObjects;
    // Not stored.
    bool dirty = false;

    static const char* GetTypeString() { return "DetailPatch"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(bounds, "bounds");
        transfer.Transfer(layerIndices, "layerIndices");
        transfer.Align();
        transfer.Transfer(numberOfObjects, "numberOfObjects");
        transfer.Align();
    }
};

struct DetailPrototype
{
    PPtr<GameObject> prototype;
    PPtr<Texture2D> prototypeTexture;
    float minWidth = 1.0f;
    float maxWidth = 2.0f;
    float minHeight = 1.0f;
    float maxHeight = 2.0f;
    float noiseSpread = 10.0f;
    float bendFactor = 1.0f;
    TerrainStoredColor healthyColor { ColorRGBA(67.0f / 255.0f, 249.0f / 255.0f, 42.0f / 255.0f, 1.0f) };
    TerrainStoredColor dryColor { ColorRGBA(205.0f / 255.0f, 188.0f / 255.0f, 26.0f / 255.0f, 1.0f) };
    float lightmapFactor = 1.0f;
    int32_t renderMode = 2;
    int32_t usePrototypeMesh = 0;

    // The template one instance copies, rebuilt by RefreshPrototypes and
    // never stored; uvs point into the detail atlas.
    std::vector<Vector3f> vertices;
    std::vector<Vector3f> normals;
    std::vector<Vector2f> uvs;
    std::vector<ColorRGBA32> colors;
    std::vector<uint16_t> triangles;

    static const char* GetTypeString() { return "DetailPrototype"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.SetVersion(2);
        transfer.Transfer(prototype, "prototype");
        transfer.Transfer(prototypeTexture, "prototypeTexture");
        transfer.Transfer(minWidth, "minWidth");
        transfer.Transfer(maxWidth, "maxWidth");
        transfer.Transfer(minHeight, "minHeight");
        transfer.Transfer(maxHeight, "maxHeight");
        transfer.Transfer(noiseSpread, "noiseSpread");
        transfer.Transfer(bendFactor, "bendFactor");
        transfer.Transfer(healthyColor, "healthyColor");
        transfer.Transfer(dryColor, "dryColor");
        transfer.Transfer(lightmapFactor, "lightmapFactor");
        transfer.Transfer(renderMode, "renderMode");
        transfer.Transfer(usePrototypeMesh, "usePrototypeMesh");
    }
};

// Instance placement's generator: xorshift-128, seeded per sample so that a
// patch always comes out the same.
struct DetailRandom
{
    uint32_t x = 0, y = 1, z = 1812433254u, w = 1900727103u;

    void Seed(uint32_t seed)
    {
        x = seed;
        y = x * 1812433253u + 1u;
        z = y * 1812433253u + 1u;
        w = z * 1812433253u + 1u;
    }
    uint32_t Next()
    {
        const uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        return w;
    }
    // [0, 1): the low 23 bits scaled by a factor just above 2^-23.
    float NextFloat();
};

class DetailDatabase
{
public:
    enum { kMaxMadePatchCount = 1024, kMaxPatchSamples = 256, kMaxPatchVertices = 50000 };
    enum RenderMode { kDetailBillboard = 0, kDetailMeshLit = 1, kDetailMeshGrass = 2, kDetailRenderModeCount = 3 };
    DetailDatabase(TerrainData* owner, TreeDatabase* trees) : m_Owner(owner), m_Trees(trees) {}
    ~DetailDatabase();
    DetailDatabase(const DetailDatabase&) = delete;
    DetailDatabase& operator=(const DetailDatabase&) = delete;

    // 1 + the ordered-dither matrix at (row j mod 8, column k mod 8): 1..64.
    static int DitherThreshold(int j, int k);
    // Instances of a sample of count e at density: the count thinned by the
    // dither threshold, never random.
    static int ThinnedCount(int e, float density, int j, int k);

    const std::vector<DetailPatch>& GetPatches() const { return m_Patches; }
    const std::vector<DetailPrototype>& GetDetailPrototypes() const { return m_DetailPrototypes; }
    int GetPatchCount() const { return m_PatchCount; }
    int GetPatchSamples() const { return m_PatchSamples; }
    void SetPrototypesDirty() { m_PrototypesDirty = true; }
    bool ArePrototypesDirty() const { return m_PrototypesDirty; }
    void UpdateDetailPrototypesIfDirty()
    {
        if (m_PrototypesDirty)
            RefreshPrototypes();
    }
    // Templates and the atlas from the prototypes (the atlas made on the
    // loading thread is finished here instead when there is one).
    void RefreshPrototypes();
    // Loading thread: packs the atlas from the stored source list, without
    // the device; the main thread's refresh registers and uploads it.
    void GenerateTextureAtlasThreaded();
    Texture2D* GetAtlas() const { return m_Atlas; }
    const std::vector<Rectf>& GetAtlasRects() const { return m_AtlasRects; }
    bool IsPatchEmpty(int x, int y) const;
    bool GetPatchDirty(int x, int y) const;
    void RemoveDetailPrototype(int index);

    // The mesh of patch (x, y) for one render mode, owned by the caller;
    // null when the patch has nothing of that mode.
    Mesh* BuildPatchMesh(int x, int y, const Vector3f& terrainSize, int renderMode, float density);
    void ComputePatchMeshSize(const DetailPatch& patch, int renderMode, float density, int& vertexCount,
        int& indexCount) const;
    void GeneratePatchMesh(Mesh& mesh, int x, int y, const Vector3f& terrainSize, int renderMode, float density,
        int vertexCount, int indexCount);
    std::vector<PPtr<Texture2D>>& GetPreloadTextureAtlasData() { return m_PreloadTextureAtlasData; }
    // resolution / perPatch patches (0..10000) of perPatch samples (8..1000)
    // a side, all empty: painted samples are lost.
    void SetDetailResolution(int resolution, int perPatch);
    void ResetDirtyDetails();
    // Rectangles of global detail samples, rows along y, width x height ints
    // row-major. The layers present in the rectangle, ascending, into out
    // when given; their number.
    int GetSupportedLayers(int x, int y, int width, int height, int* out);
    void GetLayer(int x, int y, int width, int height, int layer, int* values);
    // Counts clamped to 0..255; a layer left empty in a patch leaves it.
    void SetLayers(int x, int y, int width, int height, int layer, const int* values);

    // The prototypes become a copy of the list; the users hear of it.
    void SetDetailPrototypes(const std::vector<DetailPrototype>& prototypes);

    // Waving grass (read by the grass shaders; no notification on change).
    float GetWavingGrassStrength() const { return m_WavingGrassStrength; }
    float GetWavingGrassAmount() const { return m_WavingGrassAmount; }
    float GetWavingGrassSpeed() const { return m_WavingGrassSpeed; }
    const ColorRGBA& GetWavingGrassTint() const { return m_WavingGrassTint.value; }
    void SetWavingGrassStrength(float value) { m_WavingGrassStrength = value; }
    void SetWavingGrassAmount(float value) { m_WavingGrassAmount = value; }
    void SetWavingGrassSpeed(float value) { m_WavingGrassSpeed = value; }
    void SetWavingGrassTint(const ColorRGBA& value) { m_WavingGrassTint.value = value; }

    // Patches that do not match the patch grid are emptied: a count of
    // patches other than m_PatchCount squared, a sample grid out of range, or
    // a patch whose sample counts do not match its layer list.
    void CheckStoredForm();

private:
    // Calls body(patch, lx0, lx1, ly0, ly1, px, py) for every patch the
    // rectangle reaches; false (with the error) without detail patches.
    template<class Body>
    bool ForEachPatch(int x, int y, int width, int height, Body body);

public:

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Patches, "m_Patches");
        transfer.Transfer(m_DetailPrototypes, "m_DetailPrototypes");
        transfer.Transfer(m_PatchCount, "m_PatchCount");
        transfer.Transfer(m_PatchSamples, "m_PatchSamples");
        transfer.Transfer(m_RandomRotations, "m_RandomRotations");
        transfer.Transfer(m_WavingGrassTint, "WavingGrassTint");
        transfer.Transfer(m_WavingGrassStrength, "m_WavingGrassStrength");
        transfer.Transfer(m_WavingGrassAmount, "m_WavingGrassAmount");
        transfer.Transfer(m_WavingGrassSpeed, "m_WavingGrassSpeed");
        transfer.Transfer(m_Trees->GetInstances(), "m_TreeInstances");
        transfer.Transfer(m_Trees->GetTreePrototypes(), "m_TreePrototypes");
        transfer.Transfer(m_PreloadTextureAtlasData, "m_PreloadTextureAtlasData");
    }
    static const char* GetTypeString() { return "DetailDatabase"; }

private:
    TerrainData* m_Owner;
    TreeDatabase* m_Trees;
    std::vector<DetailPatch> m_Patches;
    std::vector<DetailPrototype> m_DetailPrototypes;
    int32_t m_PatchCount = 0;
    int32_t m_PatchSamples = 8;
    std::vector<Vector3f> m_RandomRotations;
    TerrainStoredColor m_WavingGrassTint { ColorRGBA(0.7f, 0.6f, 0.5f, 0.0f) };
    float m_WavingGrassStrength = 0.5f;
    float m_WavingGrassAmount = 0.5f;
    float m_WavingGrassSpeed = 0.5f;
    std::vector<PPtr<Texture2D>> m_PreloadTextureAtlasData;
    bool m_PrototypesDirty = true;
    Texture2D* m_Atlas = nullptr;
    std::vector<Rectf> m_AtlasRects;
    DetailRandom m_Random;

    void SetupPrototypeMeshes(std::vector<Texture2D*>& sources);
    void RemapTemplateUVs();
};
