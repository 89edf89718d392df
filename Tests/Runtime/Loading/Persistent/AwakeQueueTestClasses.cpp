// Test classes for the awake-queue tests.
#include "Tests/Runtime/Loading/Persistent/AwakeQueueTestClasses.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"

#include "Runtime/Player/Player.h"

namespace AwakeQueueTestClasses
{
    void NoPhase() {}

    NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(Rigidbody, &NoPhase, nullptr, &NoPhase)
    NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(Rigidbody2D, &NoPhase, nullptr, &NoPhase)
    NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(Collider, &NoPhase, nullptr, &NoPhase)
    NUVRA_IMPLEMENT_OBJECT_CLASS(BoxCollider)
    NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(MonoBehaviour, &NoPhase, nullptr, &NoPhase)
    NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(Animator, &NoPhase, nullptr, &NoPhase)
    NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(Canvas, &NoPhase, nullptr, &NoPhase)
    NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(TerrainData, &NoPhase, nullptr, &NoPhase)
    NUVRA_IMPLEMENT_OBJECT_CLASS(Material)
    NUVRA_IMPLEMENT_OBJECT_CLASS(ScriptMapper)

    std::vector<AwakeRecord>& AwakeLog()
    {
        static std::vector<AwakeRecord> s_Log;
        return s_Log;
    }

    std::map<int, std::function<void()>>& AwakeActions()
    {
        static std::map<int, std::function<void()>> s_Actions;
        return s_Actions;
    }

    void LogAwake(Object& object, AwakeFromLoadMode mode)
    {
        const int instanceID = object.GetInstanceID();
        auto action = AwakeActions().find(instanceID);
        if (action != AwakeActions().end())
            action->second();
        AwakeLog().push_back(AwakeRecord { instanceID, mode });
    }

    void SetUpAwakeQueueClasses()
    {
        InitializeRuntimeStatics();
        RegisterLoadingClasses();
        RegisterAllClasses();
        RecordClassCallbacks_Rigidbody();
        RecordClassCallbacks_Rigidbody2D();
        RecordClassCallbacks_Collider();
        RecordClassCallbacks_BoxCollider();
        RecordClassCallbacks_MonoBehaviour();
        RecordClassCallbacks_Animator();
        RecordClassCallbacks_Canvas();
        RecordClassCallbacks_TerrainData();
        RecordClassCallbacks_Material();
        RecordClassCallbacks_ScriptMapper();
        CallRegisterClassCallbacks();
        AwakeLog().clear();
        AwakeActions().clear();
    }
}
