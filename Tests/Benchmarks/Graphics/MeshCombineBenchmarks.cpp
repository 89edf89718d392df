// Merging meshes as scripts and static batching do: CombineMeshes over N
// copies of a 256-vertex grid (positions, normals, first texture
// coordinates, colours; 450 triangles) placed by their own matrices, against
// a bare loop that does the least the merge must do over the same data:
// transform positions and normals by each matrix, copy the texture
// coordinates and colours, and shift the triangles by the vertices before
// them. The difference is what the layout work, the checks and the mesh's
// own storage cost.
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/PersistentClassIDs.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Mesh/MeshCombiner.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

// Both benchmarks read one CombineWorld, built on first use and kept for the process. It registers
// the mesh classes, then holds the grid twice: as plain arrays and as a Mesh made from them.
// Entries places that one mesh under a list of matrices, which CombineMeshes takes whole and the
// bare loop walks itself. Both sides therefore merge the same data, and the setup stays outside
// the timed loops.
void RecordClassCallbacks_EditorExtension();
void RecordClassCallbacks_Mesh();

namespace
{
constexpr int kGrid = 16;

struct CombineWorld
{
    Mesh* source = nullptr;
    std::vector<Vector3f> positions, normals;
    std::vector<Vector2f> uvs;
    std::vector<uint32_t> colors;
    std::vector<uint32_t> triangles;

    CombineWorld()
    {
        // The classes have to be recorded before CallRegisterClassCallbacks runs, and all of the
        // registration comes before NewMesh, which produces its object by ClassID.
        InitializeObjectRegistry();
        InitializeEventManager();
        RecordClassCallbacks_EditorExtension();
        RecordClassCallbacks_Mesh();
        CallRegisterClassCallbacks();
        GameObject::InitializeMessageIdentifiers();
        CallInitializeClassCallbacks();
        CallPostInitializeClassCallbacks();
        for (int y = 0; y < kGrid; ++y)
            for (int x = 0; x < kGrid; ++x)
            {
                positions.push_back(Vector3f(float(x), std::sin(float(x + y)), float(y)));
                normals.push_back(Vector3f(0.0f, 1.0f, 0.0f));
                uvs.push_back(Vector2f(float(x) / kGrid, float(y) / kGrid));
                // x is at most 15, so only the low byte changes, from 0xc0 to 0xcf, with no carry
                // into the next channel.
                colors.push_back(0xff8040c0u + uint32_t(x));
            }
        for (int y = 0; y + 1 < kGrid; ++y)
            for (int x = 0; x + 1 < kGrid; ++x)
            {
                // a is the cell's first corner and a + kGrid the vertex one row on. Cell (0, 0)
                // gives 0, 16, 1 and 1, 16, 17, which share the edge from 1 to 16. Both loops stop
                // one short because a cell needs the next row and column.
                const uint32_t a = uint32_t(y * kGrid + x);
                triangles.insert(triangles.end(), {a, a + kGrid, a + 1, a + 1, a + kGrid, a + kGrid + 1});
            }
        source = NewMesh();
        source->SetVertices(positions.data(), uint32_t(positions.size()));
        source->SetNormals(normals.data(), uint32_t(normals.size()));
        source->SetUV(0, uvs.data(), uint32_t(uvs.size()));
        source->SetColors32(colors.data(), uint32_t(colors.size()));
        source->SetIndices(triangles.data(), uint32_t(triangles.size()), 0, kMeshTopologyTriangles, 0);
    }

    static Mesh* NewMesh()
    {
        Mesh* mesh = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
        mesh->Reset();
        mesh->AwakeFromLoad(kAwakeCreatedFromCode);
        return mesh;
    }

    std::vector<MeshCombineEntry> Entries(int count) const
    {
        std::vector<MeshCombineEntry> entries(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
        {
            entries[size_t(i)].mesh = source;
            entries[size_t(i)].transform.SetIdentity();
            // Copies stand eight to a row and 20 apart; a grid spans 15, so they do not overlap.
            // Copy 9 lands at x 20, z 20 with a y scale of 1.09.
            entries[size_t(i)].transform.Get(0, 3) = float(i % 8) * 20.0f;
            entries[size_t(i)].transform.Get(2, 3) = float(i / 8) * 20.0f;
            entries[size_t(i)].transform.Get(1, 1) = 1.0f + 0.01f * float(i);
        }
        return entries;
    }
};

CombineWorld& World()
{
    static CombineWorld world;
    return world;
}

void CombineMeshesOfGrids(benchmark::State& state)
{
    CombineWorld& world = World();
    const std::vector<MeshCombineEntry> entries = world.Entries(int(state.range(0)));
    // One target serves all iterations, so after the first, each merge goes into a mesh that has
    // already been merged into. The benchmark owns it and destroys it after the loop.
    Mesh* target = CombineWorld::NewMesh();
    for (auto _ : state)
    {
        CombineMeshes(entries, *target, true, true);
        benchmark::DoNotOptimize(target->GetVertexCount());
    }
    // Items are source vertices: 16 copies count 16 * 256 = 4,096 per iteration. BareMergeLoop
    // counts the same way, so the two rates compare directly.
    state.SetItemsProcessed(state.iterations() * state.range(0) * kGrid * kGrid);
    DestroyObjectNow(target);
}

void BareMergeLoop(benchmark::State& state)
{
    CombineWorld& world = World();
    const std::vector<MeshCombineEntry> entries = world.Entries(int(state.range(0)));
    const size_t vertices = world.positions.size();
    // Sized before the timed loop, so the loop itself allocates nothing. positions has to be
    // declared first, since normals, uvs and colors take their size from it.
    std::vector<Vector3f> positions(entries.size() * vertices), normals(positions.size());
    std::vector<Vector2f> uvs(positions.size());
    std::vector<uint32_t> colors(positions.size());
    std::vector<uint32_t> triangles(entries.size() * world.triangles.size());
    for (auto _ : state)
    {
        size_t v = 0, t = 0;
        for (const MeshCombineEntry& entry : entries)
        {
            // v runs on across entries, so base is the number of vertices already written. The
            // third copy starts at 512, and its index 17 becomes 529.
            const uint32_t base = uint32_t(v);
            for (size_t i = 0; i < vertices; ++i, ++v)
            {
                positions[v] = entry.transform.MultiplyPoint3(world.positions[i]);
                const Vector3f n = entry.transform.MultiplyVector3(world.normals[i]);
                // The y scale stretches the upward normal, to 1.15 for copy 15, so it is brought
                // back to length one. That scale is never below 1, which keeps the divisor away
                // from zero.
                const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
                normals[v] = Vector3f(n.x / length, n.y / length, n.z / length);
                uvs[v] = world.uvs[i];
                colors[v] = world.colors[i];
            }
            for (uint32_t index : world.triangles)
                triangles[t++] = index + base;
        }
        benchmark::DoNotOptimize(positions.data());
        benchmark::DoNotOptimize(triangles.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * kGrid * kGrid);
}
}

BENCHMARK(CombineMeshesOfGrids)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareMergeLoop)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);
