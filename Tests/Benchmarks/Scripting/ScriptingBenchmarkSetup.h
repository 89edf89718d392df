// Shared set-up of the scripting benchmarks: once per process, the managed
// runtime started the way the script-host tests start it (a temporary bundle
// with the engine assembly and the test scripts' assembly, MonoTestScripts.dll,
// built with the tests), plus the scene classes script components need, the
// runtime manager with those assemblies loaded, the behaviour managers and
// the class set-up of GameObject and MonoBehaviour.
//
//   if (!ScriptingBenchmarkSetup::Prepare()) { state.SkipWithError("no managed runtime"); return; }
//   MonoMethod* method = ScriptingBenchmarkSetup::FindStaticMethod("NuvraTests", "TransformLoops", "ReadPosition", 2);
#pragma once

#include "Runtime/Core/GameObjects/BehaviourManager.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Runtime/Mono/MonoRuntimeModule.h"
#include "Runtime/Core/Services/ScriptingServices.h"
#include "Tests/Runtime/Mono/Support/ScriptingRuntimeStart.h"

#include <cstdio>
#include <string>

// At file scope so the declarations name the engine's functions.
void RecordClassCallbacks_EditorExtension();
void RecordClassCallbacks_Component();
void RecordClassCallbacks_Behaviour();
void RecordClassCallbacks_GameObject();
void RecordClassCallbacks_Transform();

namespace ScriptingBenchmarkSetup
{
    inline void RecordSceneClasses()
    {
        RecordClassCallbacks_EditorExtension();
        RecordClassCallbacks_Component();
        RecordClassCallbacks_Behaviour();
        RecordClassCallbacks_GameObject();
        RecordClassCallbacks_Transform();
    }

    inline void RegisterScriptingServices()
    {
        if (GetScriptingServices() == nullptr)
            RegisterMonoModule();
    }

    inline bool StartOnce(void (*recordClasses)())
    {
        ScriptingRuntimeStart::Folders folders;
        std::string error;
        if (!ScriptingRuntimeStart::Start("nuvra-script-bench", folders, error, recordClasses, &RegisterScriptingServices))
        {
            std::fprintf(stderr, "scripting benchmarks: %s\n", error.c_str());
            return false;
        }

        MonoManager* manager = static_cast<MonoManager*>(
            ProduceObject(ClassID::MonoManager, 0, kMemBaseObject, kCreateObjectDefault));
        manager->SetAssemblyNames({ "NuvraEngine.dll", "NuvraEngine.UI.dll", "MonoTestScripts.dll" });
        SetGameManagerByIndex(kMonoManagerSlot, manager);
        manager->AwakeFromLoad(kAwakeLoadedFromFile);

        CreateBehaviourManagers();
        GameObject::InitializeClass();
        GameObject::InitializeMessageIdentifiers();
        MonoBehaviour::InitializeClass();
        GameObject::InitializeMessageHandlers();
        return true;
    }

    // True once everything above is up; false (with a line on stderr) when
    // the assemblies are missing or the runtime does not start. A program
    // whose scripts need more engine classes passes a recorder that records
    // the scene classes and its own, on its first call; later calls reuse
    // the first answer.
    inline bool Prepare(void (*recordClasses)() = &RecordSceneClasses)
    {
        static const bool s_Ready = StartOnce(recordClasses);
        return s_Ready;
    }

    inline MonoClass* FindScriptClass(const char* nameSpace, const char* name)
    {
        return Prepare() ? GetMonoManager().FindClass(name, nameSpace) : nullptr;
    }

    // A method of a test-script class by name and parameter count; null when
    // absent.
    inline MonoMethod* FindStaticMethod(const char* nameSpace, const char* className, const char* method, int parameterCount)
    {
        MonoClass* klass = FindScriptClass(nameSpace, className);
        return klass != nullptr ? mono_class_get_method_from_name(klass, method, parameterCount) : nullptr;
    }
}
