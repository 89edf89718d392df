// A level whose script component stores fields, read on the preload thread
// inside the managed runtime: the script instance is made and its fields
// read off the main thread, references to objects of the same level resolve
// to them (a reference of another class reads as null), and the level wakes
// on the main thread once its operation activates.
#include "Runtime/Core/Utility/AsyncOperation.h"
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Loading/Persistent/PersistentManager.h"
#include "Runtime/Loading/Preload/PreloadManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Support/ScriptComponentTestSetup.h"
#include "Tools/DataBuild/ObjectEncoder.h"

#include <gtest/gtest.h>

#include <mono/metadata/object.h>

#include <string>
#include <unistd.h>
#include <vector>

namespace PreloadedScriptLevelTestsDetail
{
    // Each &N names the object with that number in this same text, so the game object and its
    // components point at one another. The array mixes the three cases checked below: &2 matches
    // the element class, &1 is a GameObject and so does not, and null is stored as null.
    const char* const kLevel = R"(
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
  m_Script = &4
  script ref Transform single = &2
  script ref Transform[] many = [&2, &1, null]
object 4 MonoScript
  m_Name = "Typed"
  m_ClassName = "Typed"
  m_Namespace = "NuvraFieldTests"
  m_AssemblyName = "MonoTestScripts.dll"
)";

    // Kept at namespace scope because the activation callback captures nothing and receives only
    // the counter pointer, so the path has to reach it another way. It must be set before the load
    // is requested.
    std::string s_Level;

    TEST(PreloadedScriptLevel, ScriptFieldsAreReadOnThePreloadThreadAndTheLevelWakesOnActivation)
    {
        ASSERT_TRUE(MonoTestRuntime::Get().Started());
        PrepareScriptComponentTests();
        RegisterLoadingModule();
        LoadingServices* loading = GetLoadingServices();
        loading->CreatePersistentManager();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        const std::string folder = ::testing::TempDir() + "script-level-" + std::to_string(getpid());
        ASSERT_TRUE(CreateDirectory(folder));
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(BuildDataFileFromText(kLevel, "level", bytes));
        const std::string level = folder + "/level1";
        ASSERT_TRUE(WriteBytesToFile(bytes.data(), bytes.size(), level));

        int activations = 0;
        LogCapture log;
        s_Level = level;
        // Activation wakes the level and then counts the call, so the counter shows both that the
        // callback ran and how often.
        auto activate = [](void* count) {
            GetLoadingServices()->AwakeLoadedLevel(s_Level, false);
            ++*static_cast<int*>(count);
        };
        // The operation is handed the address of a local counter, which stays valid because the
        // loop below waits within this same scope.
        AsyncOperation* operation = loading->LoadLevelAsync(level, "", activate, nullptr, &activations, false, kSingleLevel);
        ASSERT_NE(operation, nullptr);
        // Completion depends on pumping from this thread. The cap of 2000 passes turns a load that
        // never finishes into a failed assertion with the log attached, not a hang.
        for (int frame = 0; frame < 2000 && !operation->IsDone(); ++frame)
            loading->UpdatePreloading();
        ASSERT_TRUE(operation->IsDone()) << log.Text();
        EXPECT_EQ(activations, 1);
        // The operation is not touched after this point; its result has already been checked.
        operation->Release();

        std::vector<Object*> behaviours;
        // The level holds one MonoBehaviour, so a count of 1 also rules out a duplicate and makes
        // front() valid.
        Object::FindAllDerivedObjectPointers(ClassID::MonoBehaviour, &behaviours, false);
        ASSERT_EQ(behaviours.size(), 1u) << log.Text();
        MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(behaviours.front());
        ASSERT_NE(behaviour->GetInstance(), nullptr) << log.Text();
        GameObject* holder = behaviour->GetGameObjectPtr();
        ASSERT_NE(holder, nullptr);
        Transform* transform = holder->QueryComponent<Transform>();
        // For a field of reference type Mono writes the object pointer itself into the given
        // location, hence the address of a MonoObject*. The name must be a field of the script
        // class.
        auto field = [&](const char* name) {
            MonoObject* value = nullptr;
            mono_field_get_value(behaviour->GetInstance(), mono_class_get_field_from_name(behaviour->GetClass(), name), &value);
            return value;
        };
        // The managed wrapper and the native Transform are different objects, so they are matched
        // by instance ID and not by address.
        EXPECT_EQ(ScriptingWrapperGetInstanceID(field("single")), transform->GetInstanceID());
        auto* many = reinterpret_cast<MonoArray*>(field("many"));
        ASSERT_NE(many, nullptr);
        // The length stays 3 although only one element resolves: a rejected or null reference
        // keeps its slot, so later indices do not shift.
        ASSERT_EQ(mono_array_length(many), 3u);
        EXPECT_EQ(ScriptingWrapperGetInstanceID(mono_array_get(many, MonoObject*, 0)), transform->GetInstanceID());
        // The game object is not a Transform.
        EXPECT_EQ(mono_array_get(many, MonoObject*, 1), nullptr);
        EXPECT_EQ(mono_array_get(many, MonoObject*, 2), nullptr);
        EXPECT_TRUE(behaviour->GetDidAwake());
        // The preload manager is stopped before the folder holding the level file is deleted.
        StopPreloadManager();
        DeleteRecursive(folder);
    }
}
