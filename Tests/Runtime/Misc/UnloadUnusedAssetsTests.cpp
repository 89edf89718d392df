// Unloading unused assets inside the managed runtime: assets loaded from a
// file stay while a native object (a script component's script) or only the
// managed heap (a stored field, static fields, a struct in a static field,
// an array element, a running coroutine's local) refers to them, go once
// nothing does, and load again from their file afterwards.
#include "Runtime/Bindings/AsyncOperationBindings.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Loading/Persistent/PersistentManager.h"
#include "Runtime/Loading/Preload/PreloadManager.h"
#include "Runtime/Loading/Resources/ResourceManager.h"
#include "Runtime/IMGUI/GUIStyle.h"
#include "Runtime/IMGUI/TextModule.h"
#include "Runtime/Misc/UnloadUnusedAssets.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingGlue.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Support/ScriptFrameTestSetup.h"
#include "Tools/DataBuild/ObjectEncoder.h"

#include <gtest/gtest.h>

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace UnloadUnusedAssetsTestsDetail
{
    // Source text for the data file unusedassets.assets. The object numbers are the path IDs that
    // AssetID takes, so Loaded(5) asks about "unused". The names tell which kind of reference
    // holds an asset in the first test; nothing holds object 5 there. Object 6 names the script
    // class that the level's component runs.
    const char* const kAssets = R"(
object 1 TextAsset
  m_Name = "fieldHeld"
  m_Script = "1"
object 2 TextAsset
  m_Name = "staticHeld"
  m_Script = "2"
object 3 TextAsset
  m_Name = "boxHeld"
  m_Script = "3"
object 4 TextAsset
  m_Name = "coroutineHeld"
  m_Script = "4"
object 5 TextAsset
  m_Name = "unused"
  m_Script = "5"
object 6 MonoScript
  m_Name = "AssetHolder"
  m_ClassName = "AssetHolder"
  m_Namespace = "NuvraTests"
  m_AssemblyName = "MonoTestScripts.dll"
object 7 TextAsset
  m_Name = "elementHeld"
  m_Script = "7"
)";

    // One game object with a transform (class 4) and a script component (class 114). The external
    // line gives the asset file the alias "assets", so &assets:6 is its script object and
    // &assets:1 its "fieldHeld" text. The field "held" therefore refers to object 1 from the
    // moment the level is loaded.
    const char* const kLevel = R"(
external assets "unusedassets.assets"
object 1 GameObject
  m_Component = [{4, &2}, {114, &3}]
  m_Name = "Holder"
  m_IsActive = true
object 2 Transform
  m_GameObject = &1
  m_LocalRotation = {0, 0, 0, 1}
  m_LocalScale = {1, 1, 1}
object 3 MonoBehaviour
  m_GameObject = &1
  m_Enabled = true
  m_Script = &assets:6
  script ref TextAsset held = &assets:1
)";

    // The activation callback in LoadHolderLevel captures nothing, so the level name it needs
    // lives here. It must be set before the load starts, because the callback runs in a later
    // preloading update.
    std::string s_Level;
}

void RecordClassCallbacks_ResourceManager();

namespace UnloadUnusedAssetsTestsDetail
{
    class UnloadUnusedAssetsTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // A failed assertion here ends SetUp and keeps the test body from running, but
            // TearDown still runs and has to cope with the rest of the set-up not having happened.
            ASSERT_TRUE(MonoTestRuntime::Get().Started());
            // Recorded before the set-up registers the recorded classes;
            // coroutines are scheduled on the delayed-call manager.
            RecordClassCallbacks_ResourceManager();
            PrepareScriptFrameTests();
            RegisterLoadingModule();
            GetLoadingServices()->CreatePersistentManager();
            // The process ID keeps test processes that run side by side out of each other's files.
            m_Folder = ::testing::TempDir() + "unused-assets-" + std::to_string(getpid());
            ASSERT_TRUE(CreateDirectory(m_Folder));
            Write("unusedassets.assets", kAssets);
            Write("level1", kLevel);
            // The tests name both files without a folder, so the folder that holds them becomes
            // the current directory once they are written.
            SetCurrentDirectoryPath(m_Folder);
        }
        void TearDown() override
        {
            // SetUp stopped at its first check in this case, so there is no manager, directory or
            // folder to undo.
            if (MonoTestRuntime::StartFailed())
                return;
            // Loading is stopped before the directory setting and the files it reads from are
            // taken away.
            StopPreloadManager();
            ClearCurrentDirectoryPath();
            DeleteRecursive(m_Folder);
        }
        void Write(const std::string& name, const char* text)
        {
            std::vector<uint8_t> bytes;
            ASSERT_TRUE(BuildDataFileFromText(text, name, bytes));
            ASSERT_TRUE(WriteBytesToFile(bytes.data(), bytes.size(), m_Folder + "/" + name));
        }
        // Loads the level through the asynchronous path and drives the preloading by hand. Returns
        // its script component, or null unless exactly one exists in memory. A component left over
        // from an earlier test would make it two, which is why the tests that load the level
        // destroy its game object at their end.
        MonoBehaviour* LoadHolderLevel()
        {
            LoadingServices* loading = GetLoadingServices();
            s_Level = "level1";
            auto activate = [](void*) { GetLoadingServices()->AwakeLoadedLevel(s_Level, false); };
            AsyncOperation* operation = loading->LoadLevelAsync("level1", "", activate, nullptr, nullptr, false, kSingleLevel);
            EXPECT_NE(operation, nullptr);
            // The bound turns a load that never finishes into a failed expectation instead of a
            // hang.
            for (int frame = 0; frame < 2000 && !operation->IsDone(); ++frame)
                loading->UpdatePreloading();
            EXPECT_TRUE(operation->IsDone());
            operation->Release();
            std::vector<Object*> behaviours;
            Object::FindAllDerivedObjectPointers(ClassID::MonoBehaviour, &behaviours, false);
            return behaviours.size() == 1 ? static_cast<MonoBehaviour*>(behaviours.front()) : nullptr;
        }
        // Maps a path ID to an instance ID without needing the object in memory, so the ID can
        // still be asked for after the asset was unloaded.
        int AssetID(int pathID) { return GetPersistentManager().GetInstanceIDFromPathAndFileID("unusedassets.assets", pathID); }
        // Looks only at objects in memory. InstanceIDToObjectThreadSafe would load a missing asset
        // from its file, and the check would then be true for an unloaded one.
        bool Loaded(int pathID) { return InstanceIDToObjectLocked(AssetID(pathID)) != nullptr; }
        MonoObject* Wrapper(int pathID) { return GetOrCreateManagedObject(InstanceIDToObjectThreadSafe(AssetID(pathID))); }
        // Finds the method by name and argument count, so overloads with the same count are not
        // told apart. A null target calls a static method. A managed exception is reported as a
        // failure under the method's name, and the caller still gets the result.
        static MonoObject* Invoke(MonoClass* klass, MonoObject* target, const char* name, std::vector<void*> arguments)
        {
            MonoMethod* method = mono_class_get_method_from_name(klass, name, static_cast<int>(arguments.size()));
            EXPECT_NE(method, nullptr) << name;
            if (method == nullptr)
                return nullptr;
            MonoObject* exception = nullptr;
            MonoObject* result = mono_runtime_invoke(method, target, arguments.data(), &exception);
            EXPECT_EQ(exception, nullptr) << name;
            return result;
        }
        static std::string Text(MonoObject* result)
        {
            // A null reference reads "(null)", which differs from the text "null" that the script
            // method LoadName returns for a missing resource.
            return result != nullptr ? ScriptingStringToStdString(reinterpret_cast<MonoString*>(result)) : std::string("(null)");
        }
        static void* Argument(const char* text) { return mono_string_new(mono_domain_get(), text); }

        std::string m_Folder;
    };

    TEST_F(UnloadUnusedAssetsTest, AssetsStayWhileNativeObjectsOrTheManagedHeapReachThem)
    {
        LogCapture log;
        MonoBehaviour* holder = LoadHolderLevel();
        ASSERT_NE(holder, nullptr) << log.Text();
        ASSERT_NE(holder->GetInstance(), nullptr) << log.Text();
        MonoClass* klass = holder->GetClass();
        Invoke(klass, nullptr, "Keep", { Wrapper(2), Wrapper(3), Wrapper(7) });
        Invoke(klass, holder->GetInstance(), "KeepWhileRunning", { Wrapper(4) });
        // The coroutine has to be suspended at this point: asset 4 is held by its local alone, and
        // a finished coroutine would have let it go.
        ASSERT_EQ(holder->GetActiveCoroutines().Empty(), false);
        // Asking for each object loads it if needed. Without this, asset 5 might not be in memory
        // at all, and finding it gone after the collection would prove nothing.
        for (int pathID = 1; pathID <= 7; ++pathID)
            ASSERT_NE(InstanceIDToObjectThreadSafe(AssetID(pathID)), nullptr) << pathID;

        log.Clear();
        CollectUnusedAssets(true);
        EXPECT_TRUE(log.Contains("unused Assets to reduce memory usage. Loaded Objects now: ")) << log.Text();
        EXPECT_TRUE(log.Contains("Total: ")) << log.Text();
        EXPECT_FALSE(log.Contains("incorrect")) << log.Text();
        for (int pathID : { 1, 2, 3, 4, 6, 7 })
            EXPECT_TRUE(Loaded(pathID)) << pathID;
        EXPECT_FALSE(Loaded(5));
        // An unloaded asset keeps its place in its file and loads again.
        Object* again = InstanceIDToObjectThreadSafe(AssetID(5));
        ASSERT_NE(again, nullptr);
        EXPECT_STREQ(again->GetName(), "unused");

        // Once the scripts let go, only the script asset, which the script
        // component refers to natively, stays.
        Invoke(klass, nullptr, "Forget", {});
        // Stopping the coroutine drops its local, the last reference to asset 4. "Forget" lets go
        // of what "Keep" stored, and the field set below releases asset 1.
        holder->StopAllCoroutines();
        // For a field of reference type Mono takes the reference itself as the value, so a null
        // pointer clears the field.
        mono_field_set_value(holder->GetInstance(), mono_class_get_field_from_name(klass, "held"), nullptr);
        // Asset 5 is in memory again from the reload above. The native pointer "again" does not
        // count as a reference, so this pass unloads it a second time.
        CollectUnusedAssets(true);
        for (int pathID : { 1, 2, 3, 4, 5, 7 })
            EXPECT_FALSE(Loaded(pathID)) << pathID;
        EXPECT_TRUE(Loaded(6));

        // With nothing left unused the summary says 0 and the object count.
        log.Clear();
        CollectUnusedAssets(true);
        const std::string expected = "Unloading 0 unused Assets to reduce memory usage. Loaded Objects now: " +
            std::to_string(Object::FindAllDerivedObjects(ClassID::Object, nullptr, false)) + ".";
        EXPECT_TRUE(log.Contains(expected)) << log.Text();
        // Leaves no script component behind, as LoadHolderLevel in the next test expects to find
        // just one.
        DestroyObjectChecked(holder->GetGameObjectPtr());
    }

    TEST_F(UnloadUnusedAssetsTest, AnAssetOnlyAManagedStyleRefersToStaysUntilTheStyleIsLetGo)
    {
        // The GUI module brings the style's references, as in the player.
        RegisterTextModule();
        LogCapture log;
        MonoBehaviour* holder = LoadHolderLevel();
        ASSERT_NE(holder, nullptr) << log.Text();
        MonoClass* klass = holder->GetClass();
        MonoObject* style = Invoke(klass, nullptr, "KeepStyle", {});
        ASSERT_NE(style, nullptr);
        // The "unused" asset as the focused state's background, and the
        // field-held one as the font: both only through the style's record.
        GUIStyle* native = nullptr;
        // The style's native pointer is its first field, directly after the MonoObject header, so
        // it is copied out from that offset.
        std::memcpy(&native, reinterpret_cast<char*>(style) + sizeof(MonoObject), sizeof(native));
        ASSERT_NE(native, nullptr);
        ASSERT_NE(InstanceIDToObjectThreadSafe(AssetID(5)), nullptr);
        // The reference is stored as an instance ID and is not resolved here, so a text asset
        // serves in place of a texture, and below in place of a font.
        native->states[GUIStyle::kFocused].background = PPtr<Texture2D>(AssetID(5));
        native->font = PPtr<Font>(AssetID(1));
        // The component's field also refers to asset 1. With it cleared, the style's font is the
        // one remaining path to that asset.
        mono_field_set_value(holder->GetInstance(), mono_class_get_field_from_name(klass, "held"), nullptr);
        CollectUnusedAssets(true);
        EXPECT_TRUE(Loaded(5));
        EXPECT_TRUE(Loaded(1));

        Invoke(klass, nullptr, "Forget", {});
        CollectUnusedAssets(true);
        EXPECT_FALSE(Loaded(5));
        EXPECT_FALSE(Loaded(1));
        DestroyObjectChecked(holder->GetGameObjectPtr());
    }

    // Scripts load resources by path, synchronously and on the loading
    // thread, ask for built-in resources and unload unused assets.
    TEST_F(UnloadUnusedAssetsTest, ScriptsLoadResourcesByPathAndUnloadWhatIsUnused)
    {
        LogCapture log;
        ResourceManager* resources = static_cast<ResourceManager*>(CreateGameManagerFromCode(ClassID::ResourceManager));
        ASSERT_NE(resources, nullptr);
        SetGameManagerByIndex(kResourceManagerSlot, resources);
        // The container maps lower-case paths to assets. The request for "Texts/Unused" below
        // finds "texts/unused", so the lookup does not depend on the case the script uses.
        resources->GetContainer().emplace("texts/unused", PPtr<Object>(AssetID(5)));
        resources->GetContainer().emplace("texts/other", PPtr<Object>(AssetID(2)));
        // Asset 2 is entered with asset 7 as its dependency. The load of "texts/other" at the end
        // must bring in both.
        resources->GetDependentAssets().push_back({ PPtr<Object>(AssetID(2)), { PPtr<Object>(AssetID(7)) } });
        resources->SortDependentAssets();
        MonoClass* calls = GetMonoManager().FindClass("ResourceCalls", "NuvraTests");
        ASSERT_NE(calls, nullptr);

        EXPECT_EQ(Text(Invoke(calls, nullptr, "LoadName", { Argument("Texts/Unused") })), "unused");
        EXPECT_EQ(Text(Invoke(calls, nullptr, "LoadName", { Argument("texts/none") })), "null");
        auto count = [&](const char* path) { return *static_cast<int*>(mono_object_unbox(Invoke(calls, nullptr, "LoadAllCount", { Argument(path) }))); };
        // "texts" is the folder of both entries. "tex" is merely the start of that folder's name
        // and matches nothing, so the match is by whole path component.
        EXPECT_EQ(count("texts"), 2);
        EXPECT_EQ(count("tex"), 0);
        EXPECT_EQ(Text(Invoke(calls, nullptr, "EmptyBuiltinPath", {})), "Invalid path");

        // Unloading from a script waits for its frame, then both go.
        MonoObject* unload = Invoke(calls, nullptr, "Unload", {});
        ASSERT_NE(unload, nullptr);
        GetPreloadManager().CompleteAll();
        EXPECT_TRUE(GetAsyncOperationOfManagedObject(unload)->IsDone());
        // The container still lists both assets after the unload, which shows that its entries do
        // not count as references that keep an asset in memory.
        EXPECT_FALSE(Loaded(5));
        EXPECT_FALSE(Loaded(2));

        MonoObject* request = Invoke(calls, nullptr, "Begin", { Argument("texts/other") });
        ASSERT_NE(request, nullptr);
        GetPreloadManager().CompleteAll();
        EXPECT_TRUE(GetAsyncOperationOfManagedObject(request)->IsDone());
        EXPECT_TRUE(Loaded(2));
        EXPECT_TRUE(Loaded(7));
        EXPECT_EQ(Text(Invoke(calls, nullptr, "RequestedName", { request })), "staticHeld");

        // The slot is emptied first, so that nothing can reach the manager through it once it is
        // destroyed.
        SetGameManagerByIndex(kResourceManagerSlot, nullptr);
        DestroyObjectLocked(resources);
    }
}
