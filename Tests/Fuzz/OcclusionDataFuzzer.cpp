// libFuzzer target: a level's occlusion data as it arrives. The input is a
// data file served from memory blocks to the persistent manager; every
// SceneSettings in it is loaded (its read transfer hands the stored bytes to
// the occlusion kit, which refuses damaged data whole), put in its manager
// slot, and the scene's static block, query object and gates are rebuilt
// from it; then a camera's cull queries it from inside and outside its
// cells with every gate closed and opened, and the shadow casters of a
// light are culled against it; then everything is destroyed.
//
// Any crash, hang, sanitizer report or read outside the input is a fault; a
// refused blob (one log line, no occlusion) is an expected outcome. Seeds:
// main data files the data build writes for the occlusion levels of the
// scripted-level player test (build/Tests/Tools/DataBuild/scripted-levels/
// occlusion-*/Data/mainData), and the bare occlusion blobs of those levels
// as m_PVSData prints them.
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Objects/PersistentClassIDs.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Materials/ShaderModule.h"
#include "Runtime/Graphics/Renderers/GraphicsModule.h"
#include "Runtime/Graphics/Scene/Scene.h"
#include "Runtime/Graphics/Scene/SceneCulling.h"
#include "Runtime/Graphics/Scene/SceneSettings.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Loading/Persistent/PersistentManager.h"
#include "Runtime/Loading/SerializedFile/SerializedFile.h"
#include "Runtime/Player/Player.h"

#include <cstdint>
#include <vector>

namespace OcclusionDataFuzzerDetail
{
enum { kMaxObjects = 64 };

const char* const kStreamName = "fuzzocclusion";

void Cull(Scene& scene, const Vector3f& eye)
{
    SceneCullingParameters params;
    SetSceneCullingSources(scene, params);
    params.cullingPlaneCount = 0;
    params.layerCullMode = kLayerCullNone;
    params.position = eye;
    params.worldToClip.SetIdentity();
    params.useOcclusionCulling = true;
    params.useShadowCasterCulling = true;
    CullingOutput camera;
    camera.Reserve(params.renderers);
    CullNodesOcclusion(params, camera);
    params.cameraOutput = &camera;
    params.lightDirection = Vector3f(0.0f, -1.0f, 0.0f);
    CullingOutput casters;
    casters.Reserve(params.renderers);
    CullShadowCastersOcclusion(params, casters);
}

void UseSettings(SceneSettings& settings)
{
    Object* previous = GetGameManagerPointerByIndex(kSceneSettingsSlot);
    SetGameManagerByIndex(kSceneSettingsSlot, &settings);
    Scene& scene = GetScene();
    scene.RebuildOcclusion();
    const occlusion::OcclusionData* data = scene.GetOcclusionData();
    std::vector<Vector3f> eyes = {Vector3f(0.0f, 0.0f, 0.0f), Vector3f(1e30f, -1e30f, 3.0f)};
    if (data != nullptr)
    {
        for (int c = 0; c < data->GetCellCount() && c < 8; ++c)
        {
            const occlusion::Box& box = data->GetCell(c).box;
            eyes.push_back(Vector3f(box.min[0], box.min[1], box.min[2]));
        }
        const int gates = data->GetGateCount();
        for (int gate = -1; gate <= gates && gate < 64; ++gate)
            scene.SetPortalOpen(gate, false);
    }
    for (const Vector3f& eye : eyes)
        Cull(scene, eye);
    if (data != nullptr)
        for (int gate = 0; gate < data->GetGateCount() && gate < 64; ++gate)
            scene.SetPortalOpen(gate, true);
    for (const Vector3f& eye : eyes)
        Cull(scene, eye);
    SetGameManagerByIndex(kSceneSettingsSlot, previous);
    scene.InvalidateOcclusion();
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
    GetLoadingServices()->CreatePersistentManager();
    InitializeEngineNoGraphics();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    using namespace OcclusionDataFuzzerDetail;
    PersistentManager& manager = GetPersistentManager();
    std::vector<std::vector<std::uint8_t>> blocks;
    std::vector<std::uint8_t*> pointers;
    std::vector<StoredObjectInfo> objects;
    if (ServeFromMemory(manager, data, size, blocks, pointers) && manager.ListObjectsInFile(kStreamName, objects) &&
        objects.size() <= kMaxObjects)
    {
        for (const StoredObjectInfo& info : objects)
        {
            if (info.classID != ClassID::SceneSettings)
                continue;
            Object* object = InstanceIDToObjectThreadSafe(info.instanceID);
            if (object != nullptr && object->GetClassID() == ClassID::SceneSettings)
                UseSettings(static_cast<SceneSettings&>(*object));
        }
        for (const StoredObjectInfo& info : objects)
            if (Object* object = InstanceIDToObjectLocked(info.instanceID))
                DestroyObjectChecked(object, true);
    }
    manager.UnloadStream(kStreamName);
    manager.RemoveObjectsFromPath(kStreamName);
    return 0;
}
