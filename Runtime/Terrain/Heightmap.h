// The heights of a terrain: a square grid of 16-bit samples (0 to 32766 for
// 0 to the terrain height), the per-patch error and min/max tables the patch
// quadtree reads, and the physics height field kept in step with the samples.
// Sample (x, y) stands at terrain-local (x * scale.x, value * scale.y / 32766,
// y * scale.z); x runs along world x, y along world z.
//
// Main thread only.
#pragma once

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Transfer/MathTransfer.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Physics/PhysicMaterial.h"
#include "Runtime/Terrain/TerrainTypes.h"

#include <cstdint>
#include <limits>
#include <vector>

class TerrainData;
class TerrainCollider;
class TerrainRenderer;
class VBO;
struct HeightFieldDescription;

// The draw range of one patch: where its indices and vertices are and its
// terrain-local box.
struct PatchDrawRange
{
    uint32_t firstIndexByte = 0;
    uint32_t indexCount = 0;
    int32_t topology = 1;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    AABB localBounds;
};

// A patch whose error recomputation waits for RecomputePendingPatches.
constexpr float kPendingPatchError = std::numeric_limits<float>::infinity();

class Heightmap
{
public:
    explicit Heightmap(TerrainData* owner);
    virtual ~Heightmap();
    Heightmap(const Heightmap&) = delete;
    Heightmap& operator=(const Heightmap&) = delete;

    // The resolution a requested size rounds to: 16 * 2^levels + 1 with
    // levels from 1 to 8 (33 to 4097).
    static int GetAdjustedSize(int size);
    static int LevelsForSize(int size);
    // Zero heights at the rounded resolution, tables sized and zeroed; the
    // height field follows; users get HeightsChanged.
    void SetResolution(int size);

    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    int GetLevels() const { return m_Levels; }
    const Vector3f& GetScale() const { return m_Scale; }
    Vector3f GetSize() const;
    void SetSize(const Vector3f& size);

    // World-unit height of a sample, coordinates clamped into the grid.
    float GetHeight(int x, int y) const;
    // Raw 16-bit sample, clamped the same way.
    int16_t GetRawHeight(int x, int y) const;
    // u, v from 0 to 1 across the map; the quad is split along its
    // (x, y)-(x+1, y+1) diagonal, as the patches are.
    float GetInterpolatedHeight(float u, float v) const;
    Vector3f CalculateNormal(int x, int y) const;
    Vector3f GetInterpolatedNormal(float u, float v) const;
    // Degrees.
    float GetSteepness(float u, float v) const;

    // Fractions of the terrain height; destination (j * width + i) holds
    // sample (xBase + i, yBase + j).
    void GetHeights(int xBase, int yBase, int width, int height, float* heights) const;
    void SetHeights(int xBase, int yBase, int width, int height, const float* heights, bool delayLOD);
    // 0 to 32766 from a fraction, in single precision.
    static int16_t QuantizeHeight(float value);

    // Per-patch tables, indexed by GetPatchIndex.
    int GetPatchCount() const { return PatchCountForLevels(m_Levels); }
    static int PatchCountForLevels(int levels);
    int PatchLevelOffset(int level) const;
    int GetPatchIndex(int x, int y, int level) const;
    float GetPatchError(int x, int y, int level) const;
    AABB GetPatchBounds(int x, int y, int level) const;
    const std::vector<float>& GetPrecomputedError() const { return m_PrecomputedError; }
    const std::vector<float>& GetMinMaxPatchHeights() const { return m_MinMaxPatchHeights; }
    const std::vector<int16_t>& GetHeightSamples() const { return m_Heights; }
    // Recomputes the tables of every patch touching the rectangle (its ends
    // inclusive); with delayLOD the errors are only marked pending.
    void RecomputePatchData(int x0, int y0, int width, int height, bool delayLOD);
    // Computes every pending patch and lists their indices, in index order.
    void RecomputePendingPatches(std::vector<int>& recomputed);
    float ComputeMaximumHeightError(int x, int y, int level) const;

    // Patch geometry for the patch renderer: 17 x 17 vertices of position,
    // normal and texture coordinate, the normals reading across the
    // renderer's neighbours.
    void FillPatchVertices(float* positions, int positionStride, float* normals, int normalStride,
        float* uvs, int uvStride, int x, int y, int level, const TerrainRenderer* renderer) const;
    void BuildPatchMesh(VBO& vbo, PatchDrawRange& range, int x, int y, int level, int edgeMask,
        const TerrainRenderer* renderer) const;
    void ApplyPatchIndices(VBO& vbo, PatchDrawRange& range, int edgeMask) const;
    float GetHeightRespectingNeighbors(int x, int y, const TerrainRenderer* renderer) const;
    Vector3f CalculateNormalRespectingNeighbors(int x, int y, const TerrainRenderer* renderer) const;

    // Physics.
    void SetPhysicMaterial(PPtr<PhysicMaterial> material);
    PPtr<PhysicMaterial> GetPhysicMaterial() const { return m_DefaultPhysicMaterial; }
    int GetMaterialIndex() const;
    // The kit's 32-bit sample of a height: the height, the material in two
    // 7-bit fields and the tessellation bit.
    static uint32_t PackHeightFieldSample(int16_t height, int materialIndex);
    // The whole map as the kit's samples, rows along x.
    void BuildHeightFieldSamples(std::vector<uint32_t>& samples) const;
    void BuildHeightFieldDescription(HeightFieldDescription& description, const std::vector<uint32_t>& samples) const;
    void* GetOrCreateHeightField();
    void* GetHeightField() const { return m_HeightField; }
    void CreateHeightField();
    void UpdateHeightField();
    void ReleaseHeightField();
    // The terrain colliders whose shapes stand on this heightmap: made again
    // after every change that reaches physics, dropped before the field goes.
    void AddCollider(TerrainCollider* collider);
    void RemoveCollider(TerrainCollider* collider);
    void RecreateColliders();
    void AwakeFromLoad();

    // A stored form whose dimensions, levels and tables do not agree is
    // reported and replaced by a flat 33 x 33 map; true when it was sound.
    bool CheckStoredForm();

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Heights, "m_Heights");
        transfer.Align();
        transfer.Transfer(m_PrecomputedError, "m_PrecomputedError");
        transfer.Transfer(m_MinMaxPatchHeights, "m_MinMaxPatchHeights");
        transfer.Transfer(m_DefaultPhysicMaterial, "m_DefaultPhysicMaterial");
        transfer.Transfer(m_Width, "m_Width");
        transfer.Transfer(m_Height, "m_Height");
        transfer.Transfer(m_Levels, "m_Levels");
        transfer.Transfer(m_Scale, "m_Scale");
    }
    static const char* GetTypeString() { return "Heightmap"; }

private:
    void ResetToFlat(int size);
    void ReadPatchSamples(float* grid, int x, int y, int level) const;
    void UpdatePatchMinMax(int index, const float* grid);
    static float InterpolatePatchSample(const float* grid, float gx, float gy);
    int SampleIndex(int x, int y) const;

    TerrainData* m_Owner;
    std::vector<int16_t> m_Heights;
    std::vector<float> m_PrecomputedError;
    std::vector<float> m_MinMaxPatchHeights;
    int m_Width = 0;
    int m_Height = 0;
    int m_Levels = 0;
    Vector3f m_Scale = Vector3f(1.0f, 1.0f, 1.0f);
    PPtr<PhysicMaterial> m_DefaultPhysicMaterial;
    void* m_HeightField = nullptr;
    std::vector<TerrainCollider*> m_Colliders;
};
