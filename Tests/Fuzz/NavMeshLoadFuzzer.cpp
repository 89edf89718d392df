// libFuzzer target: navigation meshes as they arrive in a level. The first
// byte picks the form of the rest:
//
//   bit 0 clear: a baked set, loaded straight into a run-time mesh
//   bit 0 set:   a data file served from memory blocks to the persistent
//                manager; every NavMesh in it is loaded (and awoken, which
//                builds its run-time mesh) and queried, then destroyed
//
// Every loaded tile gets the queries an agent makes in its first frames: the
// polygon under the tile's centre, a path from the tile's first polygon to
// the last one of the last tile with its corners, a ray, a slide, the nearest
// wall, the local neighbourhood, the wall segments, and a run-time
// connection across the tile; a loaded NavMesh also answers its own path,
// corner, ray, sample, edge and triangulation requests.
//
// Any crash, hang, sanitizer report or read outside the input is a fault; a
// loader refusing the set or the file is an expected outcome. Seeds: sets
// the bake tool writes (navbake DESC OUT) behind a 0x00 byte, and the shared
// assets files of the NavMesh load tests behind a 0x01 byte.
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/PersistentClassIDs.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Loading/Persistent/PersistentManager.h"
#include "Runtime/Loading/SerializedFile/SerializedFile.h"
#include "Runtime/Navigation/NavMesh.h"
#include "Runtime/Navigation/NavigationModule.h"
#include "Runtime/Navigation/Core/dtNavMesh.h"
#include "Runtime/Navigation/Core/dtNavMeshQuery.h"
#include "Runtime/Navigation/Core/dtQueryFilter.h"

#include <cstdint>
#include <vector>

namespace NavMeshLoadFuzzerDetail
{
    enum
    {
        kMaxNodes = 512,
        kMaxPath = 64,
        kMaxCorners = 16,
        kMaxTilesQueried = 16,
        // More objects than this in one input only slow the run down.
        kMaxObjects = 256,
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

    void QueryMesh(dtNavMesh& mesh)
    {
        dtNavMeshQuery* query = newNavMeshQuery(&mesh, kMaxNodes);
        if (query == nullptr)
            return;
        std::vector<const dtMeshTile*> tiles;
        for (int i = 0; i < mesh.m_SlotCount && static_cast<int>(tiles.size()) < kMaxTilesQueried; ++i)
            if (mesh.tileAtIndex(i)->header != nullptr)
                tiles.push_back(mesh.tileAtIndex(i));
        for (const dtMeshTile* tile : tiles)
            QueryTile(mesh, *query, *tile, *tiles.back());
        deleteNavMeshQuery(query);
    }

    // The asset's own requests between points spread over its first tile.
    void QueryAsset(NavMesh& navMesh)
    {
        dtNavMesh* mesh = navMesh.GetInternalNavMesh();
        if (mesh == nullptr)
            return;
        Vector3f low = Vector3f::zero();
        Vector3f high = Vector3f::zero();
        for (int i = 0; i < mesh->m_SlotCount; ++i)
        {
            const NavTileHeader* header = mesh->tileAtIndex(i)->header;
            if (header == nullptr)
                continue;
            low = Vector3f(header->bmin[0], header->bmin[1], header->bmin[2]);
            high = Vector3f(header->bmax[0], header->bmax[1], header->bmax[2]);
            break;
        }
        const dtQueryFilter filter = dtQueryFilter::AllLayers(0xffffffffu);
        const Vector3f a = low + (high - low) * 0.25f;
        const Vector3f b = low + (high - low) * 0.75f;
        NavMeshPathData path;
        navMesh.CalculatePath(path, a, b, filter);
        Vector3f corners[kMaxCorners];
        navMesh.CalculateCorners(corners, kMaxCorners, path);
        NavMeshHit hit;
        navMesh.Raycast(hit, a, b, filter);
        navMesh.SamplePosition(hit, b, filter, 4.0f);
        navMesh.FindClosestEdge(hit, a, filter);
        std::vector<int> layers;
        std::vector<int> indices;
        std::vector<Vector3f> vertices;
        navMesh.Triangulate(layers, indices, vertices);
        QueryMesh(*mesh);
    }

    const char* const kStreamName = "fuzznavigation";

    // Serves the file from memory blocks, starting at the first block. The
    // stream reads the blocks through the pointer array, so both stay the
    // caller's until the stream is unloaded.
    bool ServeFromMemory(PersistentManager& manager, const std::uint8_t* data, size_t size,
        std::vector<std::vector<std::uint8_t>>& blocks, std::vector<std::uint8_t*>& pointers)
    {
        const size_t blockSize = SerializedFile::kMemoryBlockSize;
        blocks.assign(size / blockSize + 1, std::vector<std::uint8_t>(blockSize, 0));
        for (size_t i = 0; i < size; ++i)
            blocks[i / blockSize][i % blockSize] = data[i];
        pointers.clear();
        for (std::vector<std::uint8_t>& block : blocks)
            pointers.push_back(block.data());
        return manager.LoadMemoryStream(kStreamName, pointers.data(), 0, size);
    }

    void LoadThroughPersistentManager(const std::uint8_t* data, size_t size)
    {
        PersistentManager& manager = GetPersistentManager();
        std::vector<std::vector<std::uint8_t>> blocks;
        std::vector<std::uint8_t*> pointers;
        std::vector<StoredObjectInfo> objects;
        if (ServeFromMemory(manager, data, size, blocks, pointers) && manager.ListObjectsInFile(kStreamName, objects) &&
            objects.size() <= kMaxObjects)
        {
            // Only the meshes: other classes have fuzz targets of their own.
            for (const StoredObjectInfo& info : objects)
            {
                if (info.classID != ClassID::NavMesh)
                    continue;
                Object* object = InstanceIDToObjectThreadSafe(info.instanceID);
                if (object != nullptr && object->GetClassID() == ClassID::NavMesh)
                    QueryAsset(static_cast<NavMesh&>(*object));
            }
            for (const StoredObjectInfo& info : objects)
                if (Object* object = InstanceIDToObjectLocked(info.instanceID))
                    DestroyObjectChecked(object, true);
        }
        manager.UnloadStream(kStreamName);
        manager.RemoveObjectsFromPath(kStreamName);
    }
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetLogOutputStream(nullptr);
    InitializeRuntimeStatics();
    RegisterLoadingModule();
    RegisterNavigationModule();
    GetLoadingServices()->CreatePersistentManager();
    InitializeEngineNoGraphics();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    using namespace NavMeshLoadFuzzerDetail;
    if (size < 1)
        return 0;
    const std::uint8_t mode = data[0];
    data += 1;
    size -= 1;
    if ((mode & 1) != 0)
    {
        LoadThroughPersistentManager(data, size);
        return 0;
    }
    dtNavMesh* mesh = newNavMesh();
    if (mesh == nullptr)
        return 0;
    if (NavStatusSucceeded(mesh->loadNavMeshSet(data, size)))
        QueryMesh(*mesh);
    deleteNavMesh(mesh);
    return 0;
}
