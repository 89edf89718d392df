// Test support of the navigation tests: a baked set loaded into a run-time
// mesh with a query object, and small helpers for points.
#pragma once

#include "Runtime/Navigation/Core/dtNavMesh.h"
#include "Runtime/Navigation/Core/dtNavMeshQuery.h"
#include "Runtime/Navigation/Core/dtQueryFilter.h"
#include "Tools/NavMeshBake/NavMeshBaker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline std::vector<uint8_t> Bake(const NavBakeDescription& description)
{
    std::vector<uint8_t> blob;
    std::string error;
    EXPECT_TRUE(BakeNavMeshSet(description, blob, error)) << error;
    return blob;
}

inline NavBakeDescription Describe(const std::string& text)
{
    NavBakeDescription description;
    std::string error;
    EXPECT_TRUE(ParseNavBakeDescription(text, description, error)) << error;
    return description;
}

// A mesh loaded from a baked set, with a query of the given node count.
class LoadedMesh
{
public:
    explicit LoadedMesh(const NavBakeDescription& description, int nodes = 2048) : blob(Bake(description))
    {
        mesh = newNavMesh();
        status = mesh->loadNavMeshSet(blob.data(), blob.size());
        query = newNavMeshQuery(mesh, nodes);
    }
    ~LoadedMesh()
    {
        deleteNavMeshQuery(query);
        deleteNavMesh(mesh);
    }
    LoadedMesh(const LoadedMesh&) = delete;
    LoadedMesh& operator=(const LoadedMesh&) = delete;

    // The polygon under a point (a box reaching 1 unit up and down).
    NavPolyRef PolyAt(float x, float z, const dtQueryFilter& filter = dtQueryFilter::AllLayers(0xffffffffu)) const
    {
        const float center[3] = { x, 0.0f, z };
        const float extents[3] = { 0.01f, 1.0f, 0.01f };
        NavPolyRef ref = 0;
        query->findNearestPoly(center, extents, filter, &ref, nullptr);
        return ref;
    }

    std::vector<uint8_t> blob;
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    NavStatus status = 0;
};

inline dtQueryFilter AllWalkable()
{
    return dtQueryFilter::AllLayers(0xffffffffu);
}
