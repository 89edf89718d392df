// libFuzzer target: terrain data as it arrives in a level. The input is a
// data file served from memory blocks to the persistent manager; every
// TerrainData in it is loaded (its awake repairs what does not hold together
// and computes the base map) and then used as a running terrain uses it:
// heights, normals and steepness at points on and off the map, rectangles
// read and written, the patch tables, a quadtree renderer selecting its
// patches for a few cameras and queuing them, the drawn patches' vertices,
// the navigation height query, the detail templates and a few detail patch
// meshes of every render mode, the tree prototypes, the spatial tree over
// the trees and a billboard mesh of its first leaf; then everything is
// destroyed.
//
// Any crash, hang, sanitizer report or read outside the input is a fault;
// a repaired asset or a refused file is an expected outcome. Seeds: the
// shared assets files the terrain baker writes (build/bin/terrainbake DESC
// OUT), including 33 x 33 and 513 x 513 maps with splat layers.
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/PersistentClassIDs.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Materials/ShaderModule.h"
#include "Runtime/Graphics/Renderers/GraphicsModule.h"
#include "Runtime/Graphics/Scene/IntermediateRenderers.h"
#include "Runtime/Graphics/Scene/Scene.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Loading/Persistent/PersistentManager.h"
#include "Runtime/Loading/SerializedFile/SerializedFile.h"
#include "Runtime/Physics/PhysicsModule.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Runtime/Terrain/TerrainModule.h"
#include "Runtime/Terrain/TerrainRenderer.h"
#include "Runtime/Terrain/TreeBinaryTree.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Core/Objects/ClassRegistry.h"

#include <cstdint>
#include <vector>

namespace TerrainLoadFuzzerDetail
{
enum { kMaxObjects = 64 };

const char* const kStreamName = "fuzzterrain";

void UseTerrain(TerrainData& data)
{
    Heightmap& heights = data.GetHeightmap();
    const float points[][2] = { { 0.0f, 0.0f }, { 0.5f, 0.25f }, { 1.0f, 1.0f }, { -3.0f, 7.0f }, { 1e30f, -1e30f } };
    for (const auto& p : points)
    {
        heights.GetInterpolatedHeight(p[0], p[1]);
        heights.GetInterpolatedNormal(p[0], p[1]);
        heights.GetSteepness(p[0], p[1]);
    }
    float rectangle[16];
    heights.GetHeights(-2, heights.GetHeight() - 2, 4, 4, rectangle);
    heights.SetHeights(heights.GetWidth() - 2, -2, 4, 4, rectangle, true);
    std::vector<int> recomputed;
    heights.RecomputePendingPatches(recomputed);
    heights.GetPatchBounds(0, 0, heights.GetLevels());

    float height = 0.0f;
    if (ITerrainManager* manager = GetITerrainManager())
        manager->GetInterpolatedHeight(&data, Vector3f::zero(), Vector3f(3.0f, 0.0f, 5.0f), height);

    data.GetSplatDatabase().RecalculateBasemapIfDirty();
    data.CheckConsistency();

    TerrainRenderer renderer(PPtr<TerrainData>(&data), Vector3f::zero(), -1);
    const Vector3f size = heights.GetSize();
    const Vector3f cameras[] = { Vector3f(0.0f, 10.0f, 0.0f), Vector3f(size.x * 0.5f, size.y, size.z * 0.5f),
        Vector3f(-1e6f, 1e6f, 3.0f) };
    std::vector<float> vertices(size_t(kPatchVertexCount) * 8);
    for (const Vector3f& camera : cameras)
    {
        renderer.SelectLOD(camera, 60.0f, 0.3f, 480.0f, 0, 5.0f, 100.0f);
        renderer.EnforceNeighborConstraints();
        renderer.Render(nullptr, 0, true, nullptr);
        int built = 0;
        for (const QuadTreeNode& node : renderer.GetNodes())
            if (node.state == QuadTreeNode::kDrawn && built++ < 8)
                heights.FillPatchVertices(vertices.data(), 32, vertices.data() + 3, 32, vertices.data() + 6, 32, node.x,
                    node.y, node.level, &renderer);
        GetScene().GetIntermediateRenderers().Clear(0);
    }

    DetailDatabase& details = data.GetDetailDatabase();
    details.RefreshPrototypes();
    const int patches = details.GetPatchCount();
    for (int mode = 0; mode < DetailDatabase::kDetailRenderModeCount; ++mode)
        for (int p = 0; p < 4 && p < patches * patches; ++p)
            DestroyObjectNow(details.BuildPatchMesh(p % patches, p / patches, size, mode, 1.0f));
    if (patches > 0)
        details.GetSupportedLayers(0, 0, details.GetPatchSamples() * 2, details.GetPatchSamples() * 2, nullptr);

    TreeDatabase& trees = data.GetTreeDatabase();
    trees.RefreshPrototypes();
    if (!trees.GetInstances().empty())
    {
        std::unique_ptr<TreeBinaryTree> root = TreeBinaryTree::Build(trees, Vector3f::zero(), size);
        TreeBinaryTree* leaf = root.get();
        while (!leaf->IsLeaf())
            leaf = leaf->negative.get();
        Mesh* mesh = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
        if (mesh != nullptr)
        {
            mesh->Reset();
            mesh->AwakeFromLoad(kAwakeCreatedFromCode);
            TreeBinaryTree::FillBillboardMesh(*mesh, trees, leaf->trees, {}, Vector3f::zero(), size, true);
            DestroyObjectNow(mesh);
        }
    }
}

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
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetLogOutputStream(nullptr);
    InitializeRuntimeStatics();
    RegisterLoadingModule();
    RegisterShaderModule();
    RegisterGraphicsModule();
    RegisterPhysicsModule();
    RegisterTerrainModule();
    GetLoadingServices()->CreatePersistentManager();
    InitializeEngineNoGraphics();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    using namespace TerrainLoadFuzzerDetail;
    PersistentManager& manager = GetPersistentManager();
    std::vector<std::vector<std::uint8_t>> blocks;
    std::vector<std::uint8_t*> pointers;
    std::vector<StoredObjectInfo> objects;
    if (ServeFromMemory(manager, data, size, blocks, pointers) && manager.ListObjectsInFile(kStreamName, objects) &&
        objects.size() <= kMaxObjects)
    {
        for (const StoredObjectInfo& info : objects)
        {
            if (info.classID != ClassID::TerrainData)
                continue;
            Object* object = InstanceIDToObjectThreadSafe(info.instanceID);
            if (object != nullptr && object->GetClassID() == ClassID::TerrainData)
                UseTerrain(static_cast<TerrainData&>(*object));
        }
        for (const StoredObjectInfo& info : objects)
            if (Object* object = InstanceIDToObjectLocked(info.instanceID))
                DestroyObjectChecked(object, true);
    }
    manager.UnloadStream(kStreamName);
    manager.RemoveObjectsFromPath(kStreamName);
    return 0;
}
