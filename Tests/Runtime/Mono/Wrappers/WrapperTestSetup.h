// Fixture of the wrapper and exception-reporting tests: the managed runtime
// (one per process) with the engine and test-script assemblies loaded, the
// engine classes the tests make objects of registered before the class
// tables are built, and a script host that pins and releases twins, so that
// binding goes through Object::SetCachedScriptingObject as in the player.
#pragma once

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/GameObjects/Component.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Core/Services/ScriptingServices.h"
#include "Runtime/Mono/TextAsset.h"
#include "Tests/Runtime/Mono/Support/MonoTestRuntime.h"

#include <mono/metadata/assembly.h>
#include <mono/metadata/object.h>

#include <gtest/gtest.h>

#include <string>

void RecordClassCallbacks_EditorExtension();
void RecordClassCallbacks_NamedObject();
void RecordClassCallbacks_Component();
void RecordClassCallbacks_Behaviour();
void RecordClassCallbacks_Transform();
void RecordClassCallbacks_TextAsset();

namespace WrapperTestSetup
{
// Stand-ins for the script component and a native class that scripts may
// name: only their class ids and bases matter here.
class ScriptStandIn : public Behaviour
{
public:
    ScriptStandIn(MemoryLabel label, ObjectCreationMode mode) : Behaviour(label, mode) {}
    int GetClassIDVirtual() const override { return ClassID::MonoBehaviour; }
};

class LightStandIn : public Behaviour
{
public:
    LightStandIn(MemoryLabel label, ObjectCreationMode mode) : Behaviour(label, mode) {}
    int GetClassIDVirtual() const override { return ClassID::Light; }
};

// The script host's binding calls, as the runtime's service gives them.
class TwinServices : public ScriptingServices
{
public:
    void CleanupMonoRuntime() override {}
    void CollectManagedGarbage() override { CollectAllManagedGarbage(); }
    void ReleaseScriptingObject(Object& object, uint32_t gcHandle) override { ReleaseManagedWrapper(object, gcHandle); }
    void DoSendMouseEvents(int, int) override {}
    uint32_t PinScriptingObject(_MonoObject* wrapper) override { return PinManagedWrapper(wrapper); }
};

inline void RegisterWrapperTestClasses()
{
    RecordClassCallbacks_EditorExtension();
    RecordClassCallbacks_NamedObject();
    RecordClassCallbacks_Component();
    RecordClassCallbacks_Behaviour();
    RecordClassCallbacks_Transform();
    RecordClassCallbacks_TextAsset();
    CallRegisterClassCallbacks();
    RegisterClass(ClassID::MonoBehaviour, ClassID::Behaviour, "MonoBehaviour", sizeof(ScriptStandIn),
        &ClassRegistryDetail::ProduceInstance<ScriptStandIn>, false);
    RegisterClass(ClassID::Light, ClassID::Behaviour, "Light", sizeof(LightStandIn),
        &ClassRegistryDetail::ProduceInstance<LightStandIn>, false);
    // Rebuilds the derivation matrix with the classes registered directly.
    CallRegisterClassCallbacks();
}

class WrapperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MonoTestRuntime& runtime = MonoTestRuntime::Get();
        ASSERT_TRUE(runtime.Started());
        static bool s_Prepared = false;
        if (!s_Prepared)
        {
            s_Prepared = true;
            RegisterWrapperTestClasses();
            static TwinServices s_Services;
            if (GetScriptingServices() == nullptr)
                SetScriptingServices(&s_Services);
            CopyDebugSymbols(runtime);
            runtime.LoadManager();
        }
        ASSERT_NE(GetCommonScriptingClasses().GetClass(kCommonObject), nullptr);
    }

    // The assemblies' debugging symbols beside them, so managed frames carry
    // file and line.
    static void CopyDebugSymbols(MonoTestRuntime& runtime)
    {
        const char* buildDir = std::getenv("NUVRA_BUILD_DIR");
        if (buildDir == nullptr)
            return;
        const std::string build = buildDir;
        std::error_code error;
        std::filesystem::copy_file(build + "/bundle/Data/Managed/" + MonoTestRuntime::kEngineAssembly + ".mdb",
            runtime.ManagedFolder() + "/" + MonoTestRuntime::kEngineAssembly + ".mdb", error);
        std::filesystem::copy_file(build + "/tests/MonoTestData/" + MonoTestRuntime::kScriptAssembly + ".mdb",
            runtime.ManagedFolder() + "/" + MonoTestRuntime::kScriptAssembly + ".mdb", error);
    }

    template<class T = Object>
    static T* Make(int classID)
    {
        return static_cast<T*>(ProduceObject(classID, 0, kMemBaseObject, kCreateObjectDefault));
    }

    static MonoImage* Scripts() { return FindLoadedAssemblyImage(MonoTestRuntime::kScriptAssembly); }
    static MonoImage* Engine() { return FindLoadedAssemblyImage(MonoTestRuntime::kEngineAssembly); }

    static MonoClass* ScriptClass(const char* nameSpace, const char* name)
    {
        return mono_class_from_name(Scripts(), nameSpace, name);
    }

    static MonoClass* EngineClass(const char* name) { return mono_class_from_name(Engine(), "NuvraEngine", name); }

    // Calls a static method of WrapperTests.<className>; the exception, if
    // any, goes to exceptionOut.
    static MonoObject* CallStatic(const char* className, const char* method, void** arguments,
        MonoObject** exceptionOut)
    {
        MonoClass* klass = ScriptClass("WrapperTests", className);
        EXPECT_NE(klass, nullptr) << className;
        MonoMethod* found = klass != nullptr ? mono_class_get_method_from_name(klass, method, -1) : nullptr;
        EXPECT_NE(found, nullptr) << method;
        if (found == nullptr)
            return nullptr;
        return mono_runtime_invoke(found, nullptr, arguments, exceptionOut);
    }

    static bool CallProbe(const char* method, MonoObject* a, MonoObject* b = nullptr)
    {
        void* arguments[2] = { a, b };
        MonoObject* exception = nullptr;
        MonoObject* result = CallStatic("Probe", method, arguments, &exception);
        EXPECT_EQ(exception, nullptr) << method;
        return result != nullptr && *static_cast<MonoBoolean*>(mono_object_unbox(result)) != 0;
    }
};
}
