// Shared set-up of the scripting benchmarks: once per process, the managed
// runtime started against a temporary bundle folder whose Data/Managed holds
// the engine assembly and the test scripts' assembly (MonoTestScripts.dll,
// built with the tests), the engine classes script components need, the
// runtime manager with those assemblies loaded, the behaviour managers and
// the class set-up of GameObject and MonoBehaviour. The folder is removed at
// exit; the runtime stays up (it cannot start twice).
//
//   if (!ScriptingBenchmarkSetup::Prepare()) { state.SkipWithError("no managed runtime"); return; }
//   MonoMethod* method = ScriptingBenchmarkSetup::FindStaticMethod("NuvraTests", "TransformLoops", "ReadPosition", 2);
#pragma once

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/GameObjects/BehaviourManager.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Player/Player.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Runtime/Mono/MonoRuntimeModule.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingServices.h"
#include "Runtime/Mono/TextAsset.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// At file scope so the declarations name the engine's functions.
void RecordClassCallbacks_EditorExtension();
void RecordClassCallbacks_Component();
void RecordClassCallbacks_Behaviour();
void RecordClassCallbacks_GameObject();
void RecordClassCallbacks_Transform();
void RecordClassCallbacks_GameManager();
void RecordClassCallbacks_GlobalGameManager();

namespace ScriptingBenchmarkSetup
{
    inline std::string& BundleFolder()
    {
        static std::string folder;
        return folder;
    }

    inline void RemoveBundle()
    {
        std::error_code error;
        std::filesystem::remove_all(BundleFolder(), error);
    }

    // NUVRA_BUILD_DIR when set, else the folder above this executable's.
    inline std::string BuildFolder()
    {
        if (const char* buildDir = std::getenv("NUVRA_BUILD_DIR"))
            return buildDir;
        std::error_code error;
        const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
        return error ? std::string() : executable.parent_path().parent_path().string();
    }

    inline bool StartOnce()
    {
        const std::string build = BuildFolder();
        const std::string engine = build + "/bundle/Data/Managed/NuvraEngine.dll";
        const std::string scripts = build + "/tests/MonoTestData/MonoTestScripts.dll";
        if (build.empty() || !std::filesystem::exists(engine) || !std::filesystem::exists(scripts))
        {
            std::fprintf(stderr, "scripting benchmarks: %s or %s is missing (build NuvraEngine and the tests)\n",
                engine.c_str(), scripts.c_str());
            return false;
        }
        char pattern[] = "/tmp/nuvra-script-bench-XXXXXX";
        if (mkdtemp(pattern) == nullptr)
            return false;
        BundleFolder() = pattern;
        std::atexit(&RemoveBundle);
        const std::string data = BundleFolder() + "/Data";
        const std::string managed = data + "/Managed";
        std::error_code error;
        std::filesystem::create_directories(managed, error);
        std::filesystem::copy_file(engine, managed + "/NuvraEngine.dll", error);
        std::filesystem::copy_file(scripts, managed + "/MonoTestScripts.dll", error);

        InitializeRuntimeStatics();
        RecordClassCallbacks_GameManager();
        RecordClassCallbacks_GlobalGameManager();
        RecordClassCallbacks_EditorExtension();
        RecordClassCallbacks_Component();
        RecordClassCallbacks_Behaviour();
        RecordClassCallbacks_GameObject();
        RecordClassCallbacks_Transform();
        RecordClassCallbacks_MonoManager();
        RecordClassCallbacks_TextAsset();
        RecordClassCallbacks_MonoScript();
        RecordClassCallbacks_MonoBehaviour();
        CallRegisterClassCallbacks();
        GetManagerContext().InitializeClassIDs();
        if (GetScriptingServices() == nullptr)
            RegisterMonoModule();
        SetCurrentDirectoryPath(data);
        if (!MonoManager::InitializeDomain({ managed }, managed))
            return false;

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
    // the assemblies are missing or the runtime does not start.
    inline bool Prepare()
    {
        static const bool s_Ready = StartOnce();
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
