// The height sampler of a NavMesh asset: the surface height at a point from
// the baked height mesh of the polygon's tile and from the terrains the
// asset names, whichever lies nearer the point raised by a small offset.
// Called from crowd jobs through their query objects: it only reads, and
// reads terrains through pointers resolved on the main thread.
#pragma once

#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Transfer/MathTransfer.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Navigation/Core/dtNavMeshQuery.h"

#include <vector>

// A terrain whose heightmap stands in for the walkable surface.
struct HeightmapData
{
    Vector3f position = Vector3f::zero();
    PPtr<Object> terrainData;

    static const char* GetTypeString() { return "HeightmapData"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(position, "position", 0x200000);
        transfer.Transfer(terrainData, "terrainData");
    }
};

class HeightMeshQuery : public dtHeightQuery
{
public:
    // heightmaps stays owned by the asset and must outlive the sampler.
    void Init(const std::vector<HeightmapData>* heightmaps, float verticalOffset);
    // Resolves the terrain references into the cache the samples read; main
    // thread only, at creation and at the start of every navigation frame.
    void ResolveTerrains();
    NavStatus sampleHeight(const dtMeshTile* tile, const NavPoly* poly, const float* pos, float* height) const override;

    bool HeightFromHeightMesh(const dtMeshTile* tile, const NavPoly* poly, const float* p, float& height) const;
    bool HeightFromTerrains(const float* p, float& height) const;

private:
    const std::vector<HeightmapData>* m_Heightmaps = nullptr;
    std::vector<Object*> m_Terrains;
    float m_VerticalOffset = 0.0f;
};
