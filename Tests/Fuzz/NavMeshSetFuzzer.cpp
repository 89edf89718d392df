// libFuzzer target: a baked navigation-mesh set, as it arrives in a level's
// NavMesh asset, loaded into a run-time mesh and queried. Every loaded tile
// gets the queries an agent makes in its first frames: the polygon under the
// tile's centre, a path from the tile's first polygon to the last one of the
// last tile with its corners, a ray, the nearest wall, the local
// neighbourhood, and a dynamic connection across the tile.
//
// Any crash, hang, sanitizer report or read outside the input is a fault; the
// loader refusing the set is an expected outcome. Sets the data-build tool
// writes (navbake DESC OUT) make good seeds.
#include "Runtime/Navigation/Core/dtNavMesh.h"
#include "Runtime/Navigation/Core/dtNavMeshQuery.h"
#include "Runtime/Navigation/Core/dtQueryFilter.h"

#include <cstdint>
#include <vector>

namespace NavMeshSetFuzzerDetail
{
    enum
    {
        kMaxNodes = 512,
        kMaxPath = 64,
        kMaxCorners = 16,
        kMaxTilesQueried = 16,
    };

    // The centre of a ground polygon's vertices.
    void PolyCentre(const dtMeshTile& tile, const NavPoly& poly, float* out)
    {
        out[0] = out[1] = out[2] = 0.0f;
        const int count = poly.vertCount;
        if (count == 0)
            return;
        for (int i = 0; i < count; ++i)
            for (int k = 0; k < 3; ++k)
                out[k] += tile.verts[poly.verts[i] * 3 + k];
        for (int k = 0; k < 3; ++k)
            out[k] /= static_cast<float>(count);
    }

    void QueryTile(dtNavMesh& mesh, dtNavMeshQuery& query, const dtMeshTile& tile, const dtMeshTile& last)
    {
        const dtQueryFilter filter = dtQueryFilter::AllLayers(0xffffffffu);
        const NavTileHeader& header = *tile.header;
        float centre[3];
        float extents[3];
        for (int k = 0; k < 3; ++k)
        {
            centre[k] = 0.5f * (header.bmin[k] + header.bmax[k]);
            extents[k] = 0.5f * (header.bmax[k] - header.bmin[k]) + 1.0f;
        }
        NavPolyRef nearest = 0;
        float nearestPoint[3];
        query.findNearestPoly(centre, extents, filter, &nearest, nearestPoint);

        if (header.polyCount == 0 || last.header->polyCount == 0)
            return;
        const NavPolyRef startRef = mesh.polyRefBaseOf(&tile);
        const NavPolyRef endRef = mesh.polyRefBaseOf(&last) | static_cast<NavPolyRef>(last.header->polyCount - 1);
        float startPos[3];
        float endPos[3];
        PolyCentre(tile, tile.polys[0], startPos);
        PolyCentre(last, last.polys[last.header->polyCount - 1], endPos);

        NavPolyRef path[kMaxPath];
        int pathCount = 0;
        if (NavStatusSucceeded(query.beginPathSearch(startRef, endRef, startPos, endPos, filter)))
        {
            int iterations = 0;
            query.continuePathSearch(4 * kMaxNodes, &iterations);
            if (NavStatusSucceeded(query.endPathSearch(path, &pathCount, kMaxPath)) && pathCount > 0)
            {
                float corners[kMaxCorners * 3];
                unsigned char flags[kMaxCorners];
                NavPolyRef cornerRefs[kMaxCorners];
                int cornerCount = 0;
                query.findCorners(startPos, endPos, path, pathCount, corners, flags, cornerRefs, &cornerCount,
                    kMaxCorners);
            }
        }

        float t = 0.0f;
        float normal[3];
        uint32_t mask = 0;
        float cost = 0.0f;
        float height = 0.0f;
        query.castRay(startRef, startPos, endPos, filter, &t, normal, &mask, &cost, &height);
        float slid[3];
        NavPolyRef visited[kMaxPath];
        int visitedCount = 0;
        query.slideAlongSurface(startRef, startPos, endPos, filter, slid, visited, &visitedCount, kMaxPath);
        float edge[3];
        query.findNearestEdge(startRef, startPos, filter, &mask, normal, edge);
        NavPolyRef parents[kMaxPath];
        int neighbourCount = 0;
        query.collectLocalNeighbours(startRef, startPos, 2.0f, filter, visited, parents, &neighbourCount, kMaxPath);
        float segments[kMaxPath * 6];
        NavPolyRef segmentRefs[kMaxPath];
        int segmentCount = 0;
        query.polyWallSegments(startRef, filter, segments, segmentRefs, &segmentCount, kMaxPath);

        const NavPolyRef connection = mesh.addDynamicConnection(startPos, endPos, 7, 1, 0);
        if (connection != 0)
        {
            query.beginPathSearch(startRef, endRef, startPos, endPos, filter);
            int iterations = 0;
            query.continuePathSearch(kMaxNodes, &iterations);
            query.endPathSearch(path, &pathCount, kMaxPath);
            mesh.removeDynamicConnection(connection);
        }
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    using namespace NavMeshSetFuzzerDetail;
    dtNavMesh* mesh = newNavMesh();
    if (mesh == nullptr)
        return 0;
    if (NavStatusSucceeded(mesh->loadNavMeshSet(data, size)))
    {
        dtNavMeshQuery* query = newNavMeshQuery(mesh, kMaxNodes);
        if (query != nullptr)
        {
            std::vector<const dtMeshTile*> tiles;
            for (int i = 0; i < mesh->m_SlotCount && static_cast<int>(tiles.size()) < kMaxTilesQueried; ++i)
                if (mesh->tileAtIndex(i)->header != nullptr)
                    tiles.push_back(mesh->tileAtIndex(i));
            for (const dtMeshTile* tile : tiles)
                QueryTile(*mesh, *query, *tile, *tiles.back());
            deleteNavMeshQuery(query);
        }
    }
    deleteNavMesh(mesh);
    return 0;
}
