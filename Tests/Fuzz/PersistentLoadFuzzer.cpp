// libFuzzer target: a data file loaded the way the player loads its levels,
// through the persistent manager into the engine's own classes (game objects,
// transforms, managers, script components and assets), repaired, awoken, used
// and destroyed again. The first two bytes pick how the file is served and
// loaded; the rest is the file.
//
//   byte 0, bit 0: served from memory blocks (clear) or from a file on disk
//                  read through the block cache (set)
//   byte 0, bit 1: read as a whole batch through the awake queue (clear) or
//                  object by object on first use (set)
//   byte 0, bit 2: the objects become scene objects before they awake, as a
//                  level's do (set), or stay stored assets (clear)
//   byte 1:        how far before a block boundary the file starts, so that
//                  its header, tables and objects straddle blocks
//
// Any crash, hang, sanitizer report or read outside the input is a fault; the
// reader refusing the file or a repair reporting an error is an expected
// outcome.
#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationModule.h"
#include "Runtime/Animation/Animator.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Objects/PersistentClassIDs.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/IMGUI/TextModule.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Loading/Persistent/LoadedObjectAwakeQueue.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Loading/Persistent/PersistentManager.h"
#include "Runtime/Loading/SerializedFile/SerializedFile.h"
#include "Runtime/Mono/MonoRuntimeModule.h"
#include "Runtime/Particles/ParticleEmitter.h"
#include "Runtime/Particles/ParticleRenderer.h"
#include "Runtime/Particles/ParticleSystem.h"
#include "Runtime/Particles/ParticleSystemRenderer.h"
#include "Runtime/Particles/ParticlesModule.h"
#include "Runtime/Physics/Cloth.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/PhysicsModule.h"
#include "Runtime/Physics2D/Physics2DModule.h"
#include "Runtime/UI/CanvasModule.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace PersistentLoadFuzzerDetail
{
    enum
    {
        kFromFile = 1,
        kObjectByObject = 2,
        kAsSceneObjects = 4,
        kMemoryBlockSize = SerializedFile::kMemoryBlockSize,
        kFileBlockSize = SerializedFile::kFileBlockSize,
        // More objects than this in one input only slow the run down.
        kMaxObjects = 256,
    };

    const char* const kStreamName = "fuzzlevel";
    std::string s_FilePath;

    // Serves the file from memory blocks, starting shortly before the end of
    // the first block. The stream reads the blocks through the pointer
    // array, so both stay the caller's until the stream is unloaded.
    bool ServeFromMemory(PersistentManager& manager, const std::uint8_t* data, size_t size, size_t lead,
        std::vector<std::vector<std::uint8_t>>& blocks, std::vector<std::uint8_t*>& pointers)
    {
        const size_t base = kMemoryBlockSize - 1 - lead;
        const size_t total = base + size;
        blocks.assign(total / kMemoryBlockSize + 1, std::vector<std::uint8_t>(kMemoryBlockSize, 0));
        for (size_t i = 0; i < size; ++i)
        {
            const size_t at = base + i;
            blocks[at / kMemoryBlockSize][at % kMemoryBlockSize] = data[i];
        }
        pointers.clear();
        for (std::vector<std::uint8_t>& block : blocks)
            pointers.push_back(block.data());
        return manager.LoadMemoryStream(kStreamName, pointers.data(), base, total);
    }

    // Writes the file behind a pad that ends shortly before a cache block
    // boundary and opens it at that offset.
    bool ServeFromFile(PersistentManager& manager, const std::uint8_t* data, size_t size, size_t lead)
    {
        const size_t pad = kFileBlockSize - 1 - lead;
        FILE* out = std::fopen(s_FilePath.c_str(), "wb");
        if (out == nullptr)
            return false;
        const std::vector<std::uint8_t> zeros(pad, 0);
        std::fwrite(zeros.data(), 1, zeros.size(), out);
        std::fwrite(data, 1, size, out);
        std::fclose(out);
        return manager.LoadStreamAtOffset(kStreamName, s_FilePath, 0, pad);
    }

    // The script host's manager loads the assemblies when it awakes, which
    // needs the managed runtime that this target does not start.
    bool HoldsTheScriptHost(const std::vector<StoredObjectInfo>& objects)
    {
        for (const StoredObjectInfo& info : objects)
            if (IsDerivedFromClassID(info.classID, ClassID::MonoManager))
                return true;
        return false;
    }

    // One frame's quads of a system's own renderer, written as the render
    // loop would (without a device: the vertices alone).
    void RenderQuads(ParticleSystem& system)
    {
        GameObject* gameObject = system.GetGameObjectPtr();
        ParticleSystemRenderer* renderer =
            gameObject != nullptr ? gameObject->QueryComponent<ParticleSystemRenderer>() : nullptr;
        const size_t count = system.GetParticleCount();
        if (renderer == nullptr || count == 0)
            return;
        std::vector<ColorRGBA32> colors(count);
        std::vector<float> sizes(count);
        std::vector<float> sheet(count, 0.0f);
        ParticleRenderValues values;
        values.colors = colors.data();
        values.sizes = sizes.data();
        values.sheetPositions = &sheet;
        values.count = count;
        system.UpdateModulesNonIncremental(system.GetParticles(), values, 0, count);
        int tilesX = 1, tilesY = 1;
        system.GetNumTiles(tilesX, tilesY);
        Matrix4x4f view;
        view.SetIdentity();
        const ParticleDrawParameters parameters =
            ParticleSystemRenderer::MakeDrawParameters(*renderer, nullptr, view, tilesX, tilesY, true);
        std::vector<ParticleQuadVertex> vertices(count * 4);
        ParticleSystemRenderer::GenerateVertices(vertices.data(), parameters, *renderer, system.GetParticles(), values,
            0, count, view, view);
    }

    // What a loaded scene goes through in its first frames: the world pose
    // of every transform, the activation walk of every game object, ten
    // steps of every particle system, ten steps of every legacy emitter
    // (emission from its shape or mesh, its animator and world collider)
    // with its renderer's quads written as drawn, and ten steps of every
    // cloth with its buffers taken after each.
    void UseLoadedObjects(const std::vector<StoredObjectInfo>& objects)
    {
        for (const StoredObjectInfo& info : objects)
        {
            Object* object = InstanceIDToObjectLocked(info.instanceID);
            if (object == nullptr)
                continue;
            if (object->IsDerivedFrom(ClassID::Transform))
            {
                Transform& transform = static_cast<Transform&>(*object);
                transform.GetLocalToWorldMatrix();
                transform.GetPosition();
                transform.SendTransformChanged(kPositionChanged);
            }
            else if (object->GetClassID() == ClassID::Animator)
            {
                // Bound on demand to whatever avatar, controller and clips
                // the file holds, then evaluated and written a few times,
                // its humanoid answers read between them.
                const int id = info.instanceID;
                for (int frame = 0; frame < 3; ++frame)
                {
                    Object* live = InstanceIDToObjectLocked(id);
                    if (live == nullptr || live->GetClassID() != ClassID::Animator)
                        break;
                    Animator& animator = static_cast<Animator&>(*live);
                    animator.UpdateWithDelta(1.0f / 64.0f);
                    animator.GetBodyPosition();
                    animator.GetIKPosition(2);
                    animator.SetIKPositionWeight(2, 1.0f);
                }
            }
            else if (object->GetClassID() == ClassID::Animation)
            {
                // Its default clip played, every state cross-faded in and
                // one queued behind the others, then ten updates a 64th of
                // a second apart; the component is looked up again after
                // each, since an event may destroy it.
                const int id = info.instanceID;
                Animation* animation = static_cast<Animation*>(object);
                animation->PlayDefaultAnimation(Animation::kStopAll);
                for (int i = 0; i < animation->GetStateCount(); ++i)
                {
                    AnimationState* state = animation->GetStateAtIndex(i);
                    if (state == nullptr)
                        break;
                    animation->CrossFade(state->GetName(), 0.25f, Animation::kStopSameLayer);
                }
                if (AnimationState* first = animation->GetStateAtIndex(0))
                    animation->CrossFadeQueued(first->GetName(), 0.1f, 0, Animation::kStopSameLayer);
                for (int frame = 0; frame < 10; ++frame)
                {
                    Object* live = InstanceIDToObjectLocked(id);
                    if (live == nullptr || live->GetClassID() != ClassID::Animation)
                        break;
                    static_cast<Animation*>(live)->UpdateAnimation(frame / 64.0);
                }
                if (Object* live = InstanceIDToObjectLocked(id); live != nullptr && live->GetClassID() == ClassID::Animation)
                {
                    static_cast<Animation*>(live)->Sample();
                    static_cast<Animation*>(live)->Stop();
                }
            }
            else if (object->GetClassID() == ClassID::ParticleSystem)
            {
                ParticleSystem& system = static_cast<ParticleSystem&>(*object);
                system.Play(true);
                for (int frame = 0; frame < 10; ++frame)
                    system.UpdateModulesAndSimulate(1.0f / 64.0f, false, false);
                RenderQuads(system);
                system.Stop();
                system.Clear(true);
            }
            else if (object->IsDerivedFrom(ClassID::ParticleEmitter))
            {
                ParticleEmitter& emitter = static_cast<ParticleEmitter&>(*object);
                emitter.EmitFromScript(20);
                for (int frame = 0; frame < 10; ++frame)
                    emitter.UpdateParticleSystem(1.0f / 64.0f);
                GameObject* gameObject = emitter.GetGameObjectPtr();
                if (ParticleRenderer* renderer = gameObject != nullptr ? gameObject->QueryComponent<ParticleRenderer>() : nullptr)
                {
                    std::vector<LegacyParticleVertex> vertices(emitter.GetParticles().size() * 4);
                    Matrix4x4f view;
                    view.SetIdentity();
                    renderer->GenerateVertices(vertices.data(), emitter.GetParticles(),
                        renderer->MakeDrawParameters(nullptr, view, Vector3f(0, 0, 0)));
                }
                emitter.ClearParticles();
            }
            else if (object->IsDerivedFrom(ClassID::Cloth))
            {
                // Ten fixed steps of the main scene and ten frames of the
                // cloth scenes, the buffers taken as a renderer takes them.
                Cloth& cloth = static_cast<Cloth&>(*object);
                for (int frame = 0; frame < 10; ++frame)
                {
                    cloth.FixedUpdate();
                    cloth.LateUpdate();
                    GetPhysicsManager().Simulate();
                    StepClothScenes();
                    cloth.ProcessTearing();
                    cloth.m_KitVertexCount = 0;
                }
            }
            else if (object->GetClassID() == ClassID::GameObject)
            {
                GameObject& gameObject = static_cast<GameObject&>(*object);
                if (!gameObject.IsPersistent())
                {
                    gameObject.Deactivate(kNormalDeactivate);
                    gameObject.Activate();
                }
            }
        }
    }

    // Game objects first (with their hierarchies and components), then
    // whatever is left.
    void DestroyLoadedObjects(const std::vector<StoredObjectInfo>& objects)
    {
        for (bool gameObjects : {true, false})
        {
            for (const StoredObjectInfo& info : objects)
            {
                Object* object = InstanceIDToObjectLocked(info.instanceID);
                if (object == nullptr || (object->GetClassID() == ClassID::GameObject) != gameObjects)
                    continue;
                DestroyObjectChecked(object, true);
            }
        }
    }
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    using namespace PersistentLoadFuzzerDetail;
    SetLogOutputStream(nullptr);
    InitializeRuntimeStatics();
    RegisterMonoModule();
    RegisterLoadingModule();
    RegisterPhysicsModule();
    RegisterPhysics2DModule();
    RegisterCanvasModule();
    RegisterParticlesModule();
    // Fonts, GUI elements and the GUI style records a stored skin holds.
    RegisterTextModule();
    RegisterAnimationModule();
    GetLoadingServices()->CreatePersistentManager();
    InitializeEngineNoGraphics();
    GameObject::InitializeMessageHandlers();
    // Colliders and bodies read from the input reach the physics kit and the
    // 2D world (made by the 2D settings' class set-up).
    CreatePhysicsScenes();
    // The time and physics managers the player always has: a cloth's frames
    // read the frame time and step the main scene through them.
    SetGameManagerByIndex(kTimeManagerSlot, static_cast<GameManager*>(CreateGameManagerFromCode(ClassID::TimeManager)));
    SetGameManagerByIndex(kPhysicsManagerSlot, static_cast<GameManager*>(CreateGameManagerFromCode(ClassID::PhysicsManager)));
    s_FilePath = "/tmp/persistent-load-fuzzer-" + std::to_string(getpid());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    using namespace PersistentLoadFuzzerDetail;
    if (size < 2)
        return 0;
    const std::uint8_t mode = data[0];
    const size_t lead = data[1];
    data += 2;
    size -= 2;

    PersistentManager& manager = GetPersistentManager();
    std::vector<std::vector<std::uint8_t>> blocks;
    std::vector<std::uint8_t*> pointers;
    const bool served = (mode & kFromFile) != 0 ? ServeFromFile(manager, data, size, lead)
                                                 : ServeFromMemory(manager, data, size, lead, blocks, pointers);
    std::vector<StoredObjectInfo> objects;
    if (served && manager.ListObjectsInFile(kStreamName, objects) && objects.size() <= kMaxObjects &&
        !HoldsTheScriptHost(objects))
    {
        if ((mode & kObjectByObject) != 0)
        {
            for (const StoredObjectInfo& info : objects)
                InstanceIDToObjectThreadSafe(info.instanceID);
            if ((mode & kAsSceneObjects) != 0)
                for (const StoredObjectInfo& info : objects)
                    manager.MakeObjectUnpersistent(info.instanceID, 0);
        }
        else
        {
            // As the player loads its first level.
            manager.LoadFileCompletelyThreaded(kStreamName, nullptr, nullptr, -1, false, nullptr);
            LoadedObjectAwakeQueue queue(kMemTempAlloc);
            manager.ExtractAwakeQueue(queue);
            queue.RegisterInstanceIDs();
            if ((mode & kAsSceneObjects) != 0)
                for (const StoredObjectInfo& info : objects)
                    manager.MakeObjectUnpersistent(info.instanceID, 0);
            PersistentManager::AwakeQueueAfterThreadedLoad(queue);
        }
        UseLoadedObjects(objects);
        DestroyLoadedObjects(objects);
    }
    manager.UnloadStream(kStreamName);
    manager.RemoveObjectsFromPath(kStreamName);
    return 0;
}
