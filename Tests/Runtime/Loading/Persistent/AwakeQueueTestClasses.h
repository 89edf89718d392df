// Test classes under the real ids of the classes the awake queue sorts into
// its buckets; each appends its instance id to one shared log when awoken.
#pragma once

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/GameObjects/Component.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/NamedObject.h"

#include <functional>
#include <map>
#include <vector>

namespace AwakeQueueTestClasses
{
    struct AwakeRecord
    {
        int instanceID;
        int mode;
    };
    std::vector<AwakeRecord>& AwakeLog();
    // Runs when the object of that id is awoken, before it logs.
    std::map<int, std::function<void()>>& AwakeActions();
    void LogAwake(Object& object, AwakeFromLoadMode mode);

#define NUVRA_AWAKE_TEST_CLASS(ClassName, BaseName)                                                 \
    class ClassName : public BaseName                                                               \
    {                                                                                               \
        NUVRA_OBJECT_CLASS(ClassName, BaseName)                                                     \
    public:                                                                                         \
        ClassName(MemoryLabel label, ObjectCreationMode mode) : BaseName(label, mode) {}            \
        void AwakeFromLoad(AwakeFromLoadMode mode) override { LogAwake(*this, mode); }              \
    };
    NUVRA_AWAKE_TEST_CLASS(Rigidbody, Component)
    NUVRA_AWAKE_TEST_CLASS(Rigidbody2D, Component)
    NUVRA_AWAKE_TEST_CLASS(Collider, Component)
    NUVRA_AWAKE_TEST_CLASS(BoxCollider, Collider)
    NUVRA_AWAKE_TEST_CLASS(MonoBehaviour, Behaviour)
    NUVRA_AWAKE_TEST_CLASS(Animator, Behaviour)
    NUVRA_AWAKE_TEST_CLASS(Canvas, Behaviour)
    NUVRA_AWAKE_TEST_CLASS(TerrainData, NamedObject)
    NUVRA_AWAKE_TEST_CLASS(Material, NamedObject)
    NUVRA_AWAKE_TEST_CLASS(ScriptMapper, GlobalGameManager)
#undef NUVRA_AWAKE_TEST_CLASS

    // Runtime statics and the class registry with the core classes and the
    // classes above.
    void SetUpAwakeQueueClasses();
}
