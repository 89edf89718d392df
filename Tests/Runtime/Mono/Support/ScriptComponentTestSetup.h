// Once per test process: the engine classes that script components need
// (game objects, components, behaviours, transforms), the script host's
// services, the loaded managed assemblies, the behaviour managers and the
// class set-up of GameObject and MonoBehaviour. Fixtures of script-component
// tests call it from SetUp. recordExtraClasses, when given, records a
// fixture's further classes before the classes register; on later calls it
// still records and registers them, so every fixture gets its own classes
// whichever ran first.
#pragma once

#include "Runtime/Core/GameObjects/BehaviourManager.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoRuntimeModule.h"
#include "Runtime/Core/Services/ScriptingServices.h"
#include "Tests/Runtime/Mono/Support/MonoTestRuntime.h"

// At file scope so the declarations inside name the engine's functions.
inline void PrepareScriptComponentTests(void (*recordExtraClasses)() = nullptr)
{
    static bool s_Prepared = false;
    if (s_Prepared)
    {
        // The runtime is set up once per process, but each fixture's own
        // classes must be registered even when another fixture came first.
        if (recordExtraClasses != nullptr)
        {
            recordExtraClasses();
            CallRegisterClassCallbacks();
            // Their managed classes were looked up when the manager loaded.
            if (GetMonoManagerPtr() != nullptr)
                GetMonoManager().RebuildClassIDToScriptingClass();
        }
        return;
    }
    s_Prepared = true;
    void RecordClassCallbacks_EditorExtension();
    void RecordClassCallbacks_Component();
    void RecordClassCallbacks_Behaviour();
    void RecordClassCallbacks_GameObject();
    void RecordClassCallbacks_Transform();
    RecordClassCallbacks_EditorExtension();
    RecordClassCallbacks_Component();
    RecordClassCallbacks_Behaviour();
    RecordClassCallbacks_GameObject();
    RecordClassCallbacks_Transform();
    if (recordExtraClasses != nullptr)
        recordExtraClasses();
    CallRegisterClassCallbacks();
    if (GetScriptingServices() == nullptr)
        RegisterMonoModule();
    MonoTestRuntime::Get().LoadManager();
    CreateBehaviourManagers();
    GameObject::InitializeClass();
    GameObject::InitializeMessageIdentifiers();
    MonoBehaviour::InitializeClass();
    GameObject::InitializeMessageHandlers();
}
