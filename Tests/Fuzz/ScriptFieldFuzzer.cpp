// libFuzzer target: the stored fields of a script component read into a live
// managed instance, in the real managed runtime, the way a loaded file's
// behaviour is filled: plain values, strings, engine structs, references,
// embedded classes, arrays and Lists, and the engine value wrappers (curves,
// gradients, offsets and GUI styles alone, in arrays and in Lists). A read
// the cursor accepts is written back and the component's game object is
// instantiated through the stored form, as a script's Instantiate does.
//
//   byte 0: which test script class receives the fields (see kClasses)
//   rest:   the stored field bytes
//
// Any crash, hang, sanitizer report, managed exception escaping the read or
// read outside the input is a fault; a read reporting an error is an
// expected outcome.
//
// It runs against the build's engine assembly and the test scripts'
// assembly (bundle/Data/Managed/NuvraEngine.dll, tests/MonoTestData/
// MonoTestScripts.dll, both built by the fuzz build). Seeds: run once with
// SCRIPT_FIELD_FUZZER_SEEDS set to a folder; every class's stored form, empty
// and filled, is written there and the process exits.
#include "Runtime/Bindings/ObjectCloning.h"
#include "Runtime/Core/GameObjects/BehaviourManager.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Services/ScriptingServices.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/IMGUI/TextModule.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoRuntimeModule.h"
#include "Runtime/Mono/ScriptFieldSerialization.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"
#include "Tests/Runtime/Core/Transfer/TransferTestSupport.h"
#include "Tests/Runtime/Mono/Support/ScriptingRuntimeStart.h"

#include <mono/metadata/class.h>
#include <mono/metadata/mono-gc.h>
#include <mono/metadata/object.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

void RecordClassCallbacks_EditorExtension();
void RecordClassCallbacks_Component();
void RecordClassCallbacks_Behaviour();
void RecordClassCallbacks_GameObject();
void RecordClassCallbacks_Transform();
void RecordClassCallbacks_Texture();
void RecordClassCallbacks_Texture2D();
void RecordClassCallbacks_Font();
void RecordClassCallbacks_LODGroup();

namespace ScriptFieldFuzzerDetail
{
    using namespace TransferTestSupport;

    // The test script classes and the fill method each seed is made with
    // (empty: only the fresh instance's fields).
    struct ScriptClass
    {
        const char* name;
        const char* fill;
        int fillArgument;
    };
    const ScriptClass kClasses[] = {
        { "AllShapes", "Fill", -1 }, { "Golden", "Fill", -1 }, { "Lists", "", -1 }, { "EngineStructs", "Fill", -1 },
        { "EngineValues", "Fill", -1 }, { "Typed", "", -1 }, { "Hostile", "", -1 }, { "Deep", "", -1 },
        { "DerivedScript", "", -1 }, { "Callbacks", "", -1 }, { "Stress", "Fill", 3 },
    };
    constexpr int kClassCount = sizeof(kClasses) / sizeof(kClasses[0]);
    // Collections between inputs keep the managed heap small.
    constexpr int kInputsPerCollection = 64;

    bool s_Ready = false;
    int s_Inputs = 0;

    MonoClass* FindScriptClass(int index)
    {
        return GetMonoManager().FindClass(kClasses[index].name, "NuvraFieldTests");
    }

    bool Start()
    {
        ScriptingRuntimeStart::Folders folders;
        std::string error;
        auto recordMore = [] {
            RecordClassCallbacks_Texture();
            RecordClassCallbacks_Texture2D();
            RecordClassCallbacks_Font();
            RecordClassCallbacks_LODGroup();
            RecordClassCallbacks_EditorExtension();
            RecordClassCallbacks_Component();
            RecordClassCallbacks_Behaviour();
            RecordClassCallbacks_GameObject();
            RecordClassCallbacks_Transform();
        };
        if (!ScriptingRuntimeStart::Start("nuvra-script-field-fuzz", folders, error, recordMore))
        {
            std::fprintf(stderr, "ScriptFieldFuzzer: %s\n", error.c_str());
            return false;
        }
        if (GetScriptingServices() == nullptr)
            RegisterMonoModule();
        MonoManager* manager =
            static_cast<MonoManager*>(ProduceObject(ClassID::MonoManager, 0, kMemBaseObject, kCreateObjectDefault));
        manager->SetAssemblyNames(
            { ScriptingRuntimeStart::kEngineAssembly, "NuvraEngine.UI.dll", ScriptingRuntimeStart::kScriptAssembly });
        SetGameManagerByIndex(kMonoManagerSlot, manager);
        manager->AwakeFromLoad(kAwakeLoadedFromFile);
        CreateBehaviourManagers();
        GameObject::InitializeClass();
        GameObject::InitializeMessageIdentifiers();
        MonoBehaviour::InitializeClass();
        GameObject::InitializeMessageHandlers();
        // The GUI module brings the offset and style families, as in the player.
        RegisterTextModule();
        for (int i = 0; i < kClassCount; ++i)
        {
            if (FindScriptClass(i) == nullptr)
            {
                std::fprintf(stderr, "ScriptFieldFuzzer: no script class NuvraFieldTests.%s\n", kClasses[i].name);
                return false;
            }
        }
        return true;
    }

    MonoBehaviour* NewScript(int index)
    {
        GameObject* gameObject = SceneBuilding::NewGameObject(kClasses[index].name, false);
        SceneBuilding::Attach<Transform>(*gameObject);
        MonoBehaviour* behaviour = SceneBuilding::Attach<MonoBehaviour>(*gameObject);
        CreateScriptInstance(*behaviour, FindScriptClass(index));
        return behaviour->GetInstance() != nullptr ? behaviour : nullptr;
    }

    void Fill(MonoBehaviour& behaviour, const ScriptClass& scriptClass)
    {
        if (scriptClass.fill[0] == '\0')
            return;
        const int count = scriptClass.fillArgument < 0 ? 0 : 1;
        MonoMethod* method = mono_class_get_method_from_name(behaviour.GetClass(), scriptClass.fill, count);
        if (method == nullptr)
            return;
        int argument = scriptClass.fillArgument;
        void* arguments[] = { &argument };
        MonoObject* exception = nullptr;
        mono_runtime_invoke(method, behaviour.GetInstance(), count == 0 ? nullptr : arguments, &exception);
    }

    Bytes WriteFields(MonoBehaviour& behaviour)
    {
        return WriteBytes(kNoTransferFlags, [&](BinaryWriteTransfer& transfer) {
            TransferScriptFields(transfer, behaviour.GetInstance(), behaviour.GetClass(), nullptr);
        });
    }

    void WriteSeeds(const char* folder)
    {
        for (int i = 0; i < kClassCount; ++i)
        {
            for (bool filled : { false, true })
            {
                MonoBehaviour* behaviour = NewScript(i);
                if (behaviour == nullptr)
                    continue;
                if (filled)
                    Fill(*behaviour, kClasses[i]);
                Bytes bytes = WriteFields(*behaviour);
                bytes.insert(bytes.begin(), static_cast<uint8_t>(i));
                const std::string path =
                    std::string(folder) + "/" + kClasses[i].name + (filled ? "-filled" : "-empty");
                if (FILE* out = std::fopen(path.c_str(), "wb"))
                {
                    std::fwrite(bytes.data(), 1, bytes.size(), out);
                    std::fclose(out);
                }
                DestroyObjectChecked(behaviour->GetGameObjectPtr());
            }
        }
    }
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    using namespace ScriptFieldFuzzerDetail;
    s_Ready = Start();
    if (!s_Ready)
        std::abort();
    if (const char* seeds = std::getenv("SCRIPT_FIELD_FUZZER_SEEDS"))
    {
        WriteSeeds(seeds);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    using namespace ScriptFieldFuzzerDetail;
    if (!s_Ready || size < 1)
        return 0;
    const int index = data[0] % kClassCount;
    MonoBehaviour* behaviour = NewScript(index);
    if (behaviour == nullptr)
        return 0;
    const Bytes bytes(data + 1, data + size);
    const ReadResult result = ReadBytes(bytes, kNoTransferFlags, [&](BinaryReadTransfer& transfer) {
        TransferScriptFields(transfer, behaviour->GetInstance(), behaviour->GetClass(), nullptr);
    });
    GameObject* gameObject = behaviour->GetGameObjectPtr();
    if (!result.error)
    {
        // What was read is a value the script holds: it writes back and
        // copies through the stored form.
        WriteFields(*behaviour);
        if (Object* clone = CloneObject(gameObject))
            DestroyObjectChecked(clone);
    }
    DestroyObjectChecked(gameObject);
    if (++s_Inputs % kInputsPerCollection == 0)
        mono_gc_collect(mono_gc_max_generation());
    return 0;
}
