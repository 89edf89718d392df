/*
 * Answers a height query by asking two sources, the detail triangles of one polygon and the
 * terrains, and keeping the answer nearer a raised copy of the point. Init stores a pointer to the
 * asset's heightmap list and fills the terrain cache. sampleHeight then runs both lookups without
 * changing any member, so the cache must have been refreshed before sampling starts. Each lookup
 * reports whether it found a surface and leaves its output at the raised height when it did not.
 */
#include "Runtime/Navigation/HeightMeshQuery.h"

#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Navigation/Core/NavGeometry.h"
#include "Runtime/Navigation/Core/dtNavMesh.h"

#include <cmath>

void HeightMeshQuery::Init(const std::vector<HeightmapData>* heightmaps, float verticalOffset)
{
    m_Heightmaps = heightmaps;
    m_VerticalOffset = verticalOffset;
    ResolveTerrains();
}

NavStatus HeightMeshQuery::sampleHeight(const dtMeshTile* tile, const NavPoly* poly, const float* pos, float* height) const
{
    // Both candidates are judged from this raised point. With y 1.0 and an offset of 0.42 the
    // reference is 1.42, so a mesh height of 1.2 (0.22 away) beats a terrain at 2.0 (0.58 away). A
    // tie goes to the terrain.
    const float p[3] = { pos[0], pos[1] + m_VerticalOffset, pos[2] };
    float a = p[1], b = p[1];
    const bool meshFound = HeightFromHeightMesh(tile, poly, p, a);
    const bool terrainFound = HeightFromTerrains(p, b);
    float result = pos[1];
    if (meshFound && terrainFound)
        result = std::fabs(p[1] - a) < std::fabs(p[1] - b) ? a : b;
    else if (meshFound)
        result = a;
    else if (terrainFound)
        result = b;
    // On failure the caller still gets a height, the original one without the offset.
    if (height != nullptr)
        *height = result;
    return meshFound || terrainFound ? kNavSuccess : kNavFailure;
}

bool HeightMeshQuery::HeightFromHeightMesh(const dtMeshTile* tile, const NavPoly* poly, const float* p, float& height) const
{
    height = p[1];
    const int index = static_cast<int>(poly - tile->polys);
    if (index >= tile->header->detailMeshCount)
        return false;
    const NavPolyDetail& detail = tile->detailMeshes[index];
    bool found = false;
    float best = INFINITY;
    for (int t = 0; t < detail.triCount; ++t)
    {
        const uint16_t* tri = &tile->detailTris[(detail.triBase + t) * 4];
        const float* v[3];
        // Indices below vertCount name the polygon's own corners, higher ones its extra detail
        // vertices. In a quad, index 5 reads detail vertex vertBase + 1.
        for (int k = 0; k < 3; ++k)
            v[k] = tri[k] < poly->vertCount ? &tile->verts[poly->verts[tri[k]] * 3]
                                            : &tile->detailVerts[(detail.vertBase + tri[k] - poly->vertCount) * 3];
        float h = 0.0f;
        if (heightOnTriangle(p, v[0], v[1], v[2], h) && std::fabs(p[1] - h) < best)
        {
            best = std::fabs(p[1] - h);
            height = h;
            found = true;
        }
    }
    return found;
}

bool HeightMeshQuery::HeightFromTerrains(const float* p, float& height) const
{
    height = p[1];
    ITerrainManager* terrains = GetITerrainManager();
    if (m_Heightmaps == nullptr || terrains == nullptr || m_Heightmaps->empty())
        return false;
    const Vector3f point(p[0], p[1], p[2]);
    bool found = false;
    float best = INFINITY;
    // The cache runs parallel to the list, and the double bound covers a list that changed length
    // since the last resolve.
    for (size_t i = 0; i < m_Heightmaps->size() && i < m_Terrains.size(); ++i)
    {
        const HeightmapData& heightmap = (*m_Heightmaps)[i];
        float h = 0.0f;
        if (terrains->GetInterpolatedHeight(m_Terrains[i], heightmap.position, point, h) &&
            std::fabs(h - p[1]) < best)
        {
            best = std::fabs(h - p[1]);
            height = h;
            found = true;
        }
    }
    return found;
}

void HeightMeshQuery::ResolveTerrains()
{
    m_Terrains.clear();
    if (m_Heightmaps == nullptr)
        return;
    // One entry is pushed per heightmap, in order, because HeightFromTerrains pairs the two by
    // index.
    for (const HeightmapData& heightmap : *m_Heightmaps)
        m_Terrains.push_back(heightmap.terrainData.Dereference());
}
