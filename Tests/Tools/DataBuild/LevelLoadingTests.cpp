// Level changes through the real start-up: a main data file and a second
// level written by the data-build tool, the player started on them, and the
// second level loaded in place of the first. Kept objects and what they
// reference survive; the first level's other objects are destroyed; the
// settings managers stay in their slots.
#include <gtest/gtest.h>

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectCreation.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/GameObjects/GameObjectQueries.h"
#include "Runtime/Core/GameObjects/TagManager.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Player/LevelLoading.h"
#include "Runtime/Core/Managers/PlayerLevelState.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Core/Settings/BuildSettings.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/AsyncOperation.h"
#include "Runtime/Graphics/Lighting/LightmapSettings.h"
#include "Runtime/Graphics/Materials/ShaderModule.h"
#include "Runtime/Graphics/Renderers/GraphicsModule.h"
#include "Runtime/Graphics/Renderers/Renderer.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Loading/Preload/PreloadManager.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tools/DataBuild/ObjectEncoder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace LevelLoadingTests
{
    // Runs level loading on real data files: a test has the data-build tool turn the texts below
    // into files in a temporary folder, starts the player on that folder and then loads levels.
    // mainData is the first entry of the build settings' levels and level0 the second, so a file's
    // number runs one behind its level index. The tests look objects up by name, instance ID, tag
    // or class and read the shared level state. The files must be written before Start, and the
    // player must be cleaned up before the folder is deleted.
    const char* const kMainData = R"(
object 1 TimeManager
object 2 DelayedCallManager
object 10 PlayerSettings
object 11 InputManager
object 12 BuildSettings
  levels = ["Scenes/First.scene", "Scenes/Second.scene"]
object 13 GraphicsSettings
object 14 QualitySettings
object 15 TagManager
  tags = ["Enemy", ""]

object 3 GameObject
  m_Component = [{4, &4}]
  m_Name = "Kept"
  m_Tag = 20000
  m_IsActive = true
object 4 Transform
  m_GameObject = &3
  m_LocalRotation = {0, 0, 0, 1}
  m_LocalScale = {1, 1, 1}
  m_Children = [&6]
object 5 GameObject
  m_Component = [{4, &6}]
  m_Name = "KeptChild"
  m_Tag = 20000
  m_IsActive = true
object 6 Transform
  m_GameObject = &5
  m_LocalRotation = {0, 0, 0, 1}
  m_LocalScale = {1, 1, 1}
  m_Father = &4
object 7 GameObject
  m_Component = [{4, &8}]
  m_Name = "FirstOnly"
  m_Tag = 20000
  m_IsActive = false
object 8 Transform
  m_GameObject = &7
  m_LocalRotation = {0, 0, 0, 1}
  m_LocalScale = {1, 1, 1}
)";

    // Written as level0, the second entry of levels. It uses path IDs 1 and 2 again, which
    // kMainData gives to managers; that works because a plain reference such as &2 stays within
    // its own file. It brings no managers, so those found after the load must be the ones already
    // there.
    const char* const kSecondLevel = R"(
object 1 GameObject
  m_Component = [{4, &2}]
  m_Name = "SecondOnly"
  m_IsActive = true
object 2 Transform
  m_GameObject = &1
  m_LocalRotation = {0, 0, 0, 1}
  m_LocalScale = {1, 1, 1}
)";

    // The main data's lightmaps (one, dual mode), and an added level with
    // two lightmap settings and two renderers, one lightmapped.
    const char* const kLitMainData = R"(
object 1 TimeManager
object 2 DelayedCallManager
object 10 PlayerSettings
object 11 InputManager
object 12 BuildSettings
  levels = ["Scenes/First.scene", "Scenes/Second.scene"]
object 13 GraphicsSettings
object 14 QualitySettings
object 15 TagManager
object 20 LightmapSettings
  m_Lightmaps = [{null, null}]
  m_LightmapsMode = 1
)";

    // The first settings object has two lightmaps and the second three, so the counts tell them
    // apart after the load. Lit points at lightmap 1; Unlit has 255, which reads back as -1, no
    // lightmap.
    const char* const kLitAddedLevel = R"(
object 1 GameObject
  m_Component = [{4, &2}, {23, &3}]
  m_Name = "Lit"
  m_IsActive = true
object 2 Transform
  m_GameObject = &1
  m_LocalRotation = {0, 0, 0, 1}
  m_LocalScale = {1, 1, 1}
object 3 MeshRenderer
  m_GameObject = &1
  m_Enabled = true
  m_LightmapIndex = 1
object 4 GameObject
  m_Component = [{4, &5}, {23, &6}]
  m_Name = "Unlit"
  m_IsActive = true
object 5 Transform
  m_GameObject = &4
  m_LocalRotation = {0, 0, 0, 1}
  m_LocalScale = {1, 1, 1}
object 6 MeshRenderer
  m_GameObject = &4
  m_Enabled = true
  m_LightmapIndex = 255
object 7 LightmapSettings
  m_Lightmaps = [{null, null}, {null, null}]
  m_LightmapsMode = 0
object 8 LightmapSettings
  m_Lightmaps = [{null, null}, {null, null}, {null, null}]
  m_LightmapsMode = 2
)";

    // Gives a test an initialized runtime and an empty folder, but no running player: the test
    // writes its data files first and then calls Start.
    class LevelLoadingTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            InitializeRuntimeStatics();
            RegisterLoadingModule();
            m_App = ::testing::TempDir() + "levels-" + std::to_string(getpid());
            ASSERT_TRUE(CreateDirectory(m_App));
            ASSERT_TRUE(CreateDirectory(m_App + "/Data"));
        }
        void TearDown() override
        {
            // The player is ended first, then its module goes, and the folder is deleted last,
            // when the player no longer reads from it.
            PlayerCleanup(true, true);
            UnregisterLoadingModule();
            ClearCurrentDirectoryPath();
            DeleteRecursive(m_App);
        }

        // Writes the named data file with the data-build tool.
        void WriteDataFile(const std::string& name, const char* description)
        {
            // The text lies beside the Data folder, not in it, so that Data holds only what the
            // tool wrote.
            const std::string text = m_App + "/" + name + ".txt";
            std::ofstream(text) << description;
            // The stream above is a temporary, closed at the end of its statement, so the tool
            // reads the whole text. The tool's own output is thrown away.
            const std::string command =
                std::string(NUVRA_DATABUILD_PATH) + " " + text + " " + m_App + "/Data/" + name + " >/dev/null 2>&1";
            // Zero means that the tool ran and reported success. Otherwise the command is shown,
            // ready to be run by hand.
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
        }

        // The player's start on the data folder, up to the first level.
        void Start(LogCapture& console)
        {
            // The main data is loaded only after both stages have succeeded. The console is passed
            // in so that a failed stage can show what was logged up to then.
            ASSERT_TRUE(PlayerInitEngineNoGraphics(m_App + "/Data", m_App + "/")) << console.Text();
            ASSERT_TRUE(PlayerInitEngineGraphics()) << console.Text();
            LoadMainDataFiles();
        }

        // Goes through the loaded game objects and returns the first one with this name, or null
        // if there is none. Inactive objects are found too, which the tests rely on: FirstOnly is
        // inactive.
        static GameObject* FindByName(const char* name)
        {
            std::vector<Object*> found;
            Object::FindAllDerivedObjectPointers(ClassID::GameObject, &found, false);
            for (Object* object : found)
            {
                if (std::string(object->GetName()) == name)
                    return static_cast<GameObject*>(object);
            }
            return nullptr;
        }

        // Top folder of the test's files, without a closing slash.
        std::string m_App;
    };

    // Marks only Kept, replaces the first level with the second, and follows each kind of object
    // through the change: marked, referenced by a marked one, unmarked, and manager. Then it goes
    // back to the first level.
    TEST_F(LevelLoadingTest, ReplacingTheLevelKeepsMarkedObjectsAndDestroysTheRest)
    {
        WriteDataFile("mainData", kMainData);
        WriteDataFile("level0", kSecondLevel);
        LogCapture console;
        Start(console);
        GameObject* kept = FindByName("Kept");
        ASSERT_NE(kept, nullptr);
        ASSERT_NE(FindByName("FirstOnly"), nullptr);
        // The ID is stored and not the pointer, because it can be looked up after the load without
        // touching an object that may be gone.
        const int keptChild = FindByName("KeptChild")->GetInstanceID();
        // A kept object that already carries the keep flag keeps it.
        FindByName("KeptChild")->SetHideFlags(4);
        // The level's name is its entry in levels without folder and extension: Scenes/First.scene
        // gives First.
        EXPECT_EQ(GetLoadedLevelName(), "First");
        // Remembered for the end of the load, when the slots must hold these same objects and not
        // equal new ones.
        Object* build = GetGameManagerPointerByIndex(kBuildSettingsSlot);
        Object* input = GetGameManagerPointerByIndex(kInputManagerSlot);
        EXPECT_EQ(GetLevelCount(), 2);
        DontDestroyOnLoad(kept);
        // A kept object destroyed before the load leaves the list.
        GameObject& doomed = CreateGameObject("Doomed", nullptr);
        DontDestroyOnLoad(&doomed);
        DestroyObjectChecked(&doomed);

        // A load that must complete next frame is an operation of the
        // preload manager; nothing changes before the next frame's preload
        // step completes it, which that one step does.
        AsyncOperation* request = RequestLevelLoad("second", -1, false, true);
        // The level was asked for as "second" and is listed as Scenes/Second.scene, so case does
        // not matter in the match.
        ASSERT_NE(request, nullptr);
        EXPECT_TRUE(GetLoadingServices()->IsPreloading());
        EXPECT_NE(FindByName("FirstOnly"), nullptr);
        GetLoadingServices()->UpdatePreloading();
        EXPECT_TRUE(request->IsDone());
        EXPECT_FALSE(GetLoadingServices()->IsPreloading());
        // Released only after the last read of the operation.
        request->Release();

        EXPECT_EQ(FindByName("FirstOnly"), nullptr);
        ASSERT_NE(FindByName("SecondOnly"), nullptr);
        // The same pointer as before: the object stayed and was not loaded anew.
        EXPECT_EQ(FindByName("Kept"), kept);
        // The child is kept through the hierarchy's references.
        ASSERT_NE(InstanceIDToObjectLocked(keptChild), nullptr);
        // Being kept leaves no flag behind on Kept, while the child still has the one it was given
        // before the load.
        EXPECT_EQ(kept->GetHideFlags() & 4, 0);
        EXPECT_EQ(InstanceIDToObjectLocked(keptChild)->GetHideFlags() & 4, 4);
        EXPECT_EQ(GetLevelState().loadedLevel, 1);
        EXPECT_EQ(GetLoadedLevelName(), "Second");
        // The list holds just the object passed to DontDestroyOnLoad and still alive: not
        // KeptChild, which came along by reference, and not Doomed.
        EXPECT_EQ(GetLevelState().keptObjectIDs, std::vector<int> { kept->GetInstanceID() });
        // The settings managers stay.
        EXPECT_EQ(GetGameManagerPointerByIndex(kBuildSettingsSlot), build);
        EXPECT_EQ(GetGameManagerPointerByIndex(kInputManagerSlot), input);
        EXPECT_TRUE(console.Contains("UnloadTime: ")) << console.Text();

        // Loading the first level again by index brings its objects back.
        ASSERT_TRUE(LoadLevelImmediately("", 0, false));
        // Index 0 is the first entry of levels, whose objects come from mainData. FirstOnly is
        // therefore a new object here, since the earlier one was destroyed.
        EXPECT_EQ(FindByName("SecondOnly"), nullptr);
        EXPECT_NE(FindByName("FirstOnly"), nullptr);
        EXPECT_EQ(GetLevelState().loadedLevel, 0);
    }

    // Takes a load through its two stages: reading, which brings the progress to 0.9, and
    // activation, which waits for permission and only then changes the level.
    TEST_F(LevelLoadingTest, AnAsynchronousLevelIsReadWhileFramesGoOnAndActivatesWhenAllowed)
    {
        WriteDataFile("mainData", kMainData);
        WriteDataFile("level0", kSecondLevel);
        LogCapture console;
        Start(console);
        AsyncOperation* operation = RequestLevelLoad("second", -1, false, false);
        ASSERT_NE(operation, nullptr);
        // Set before the first preload step, so that the load cannot activate within the loop
        // below.
        operation->SetAllowSceneActivation(false);
        LoadingServices* loading = GetLoadingServices();
        // Each call stands for one frame. The bound of 100 turns a load that never gets there into
        // a failed check instead of an endless loop.
        for (int frame = 0; frame < 100 && operation->GetProgress() < 0.9f; ++frame)
            loading->UpdatePreloading();
        // Ten frames more show that the load stays at 0.9 and does not slip into activation by
        // itself.
        for (int frame = 0; frame < 10; ++frame)
            loading->UpdatePreloading();
        // Read, but held back: the first level is still there.
        EXPECT_FLOAT_EQ(operation->GetProgress(), 0.9f);
        EXPECT_FALSE(operation->IsDone());
        EXPECT_TRUE(loading->IsPreloading());
        EXPECT_NE(FindByName("FirstOnly"), nullptr);
        EXPECT_EQ(FindByName("SecondOnly"), nullptr);

        operation->SetAllowSceneActivation(true);
        for (int frame = 0; frame < 100 && !operation->IsDone(); ++frame)
            loading->UpdatePreloading();
        EXPECT_TRUE(operation->IsDone());
        EXPECT_FLOAT_EQ(operation->GetProgress(), 1.0f);
        EXPECT_EQ(FindByName("FirstOnly"), nullptr);
        GameObject* second = FindByName("SecondOnly");
        ASSERT_NE(second, nullptr);
        EXPECT_TRUE(second->IsActive());
        EXPECT_EQ(GetLevelState().loadedLevel, 1);
        // The operation was read for the last time above, so it can be given back before the next
        // request.
        operation->Release();

        // Completing everything never waits for an activation held back.
        AsyncOperation* again = RequestLevelLoad("", 0, false, false);
        ASSERT_NE(again, nullptr);
        again->SetAllowSceneActivation(false);
        GetPreloadManager().CompleteAll();
        // Done although activation was never allowed, so CompleteAll goes past the hold. FirstOnly
        // is back because level 0 has been loaded again.
        EXPECT_TRUE(again->IsDone());
        EXPECT_NE(FindByName("FirstOnly"), nullptr);
        again->Release();
        // An unknown name gives no operation at all, so there is nothing to release.
        EXPECT_EQ(RequestLevelLoad("Nowhere", -1, false, false), nullptr);
    }

    // level0 is left unwritten on purpose: Second is then in the build settings without a file
    // behind it.
    TEST_F(LevelLoadingTest, ALevelOutsideTheBuildIsRefusedAndNothingChanges)
    {
        WriteDataFile("mainData", kMainData);
        LogCapture console;
        Start(console);
        // Listed in the build settings, but its file is missing; and a name
        // or index the build does not have.
        for (const auto& [name, index] : { std::pair<const char*, int> { "Second", -1 }, { "Nowhere", -1 }, { "", 7 }, { "", -5 } })
        {
            // A refusal shows at once as null and leaves nothing queued, so the preload manager is
            // idle again before the next try.
            EXPECT_EQ(RequestLevelLoad(name, index, false, true), nullptr) << name << index;
            EXPECT_FALSE(GetLoadingServices()->IsPreloading());
        }
        EXPECT_TRUE(console.Contains("couldn't be loaded because it has not been added to the build settings"));
        EXPECT_NE(FindByName("FirstOnly"), nullptr);
        EXPECT_EQ(GetLevelState().loadedLevel, 0);
    }

    // Runs the lookups on objects that came from a data file: by tag, by exact class, by base
    // class, and as text.
    TEST_F(LevelLoadingTest, LoadedObjectsAreFoundByTagAndComponent)
    {
        WriteDataFile("mainData", kMainData);
        LogCapture console;
        Start(console);
        const int enemy = StringToTag("Enemy");
        // kMainData writes 20000 into m_Tag directly, so the first entry of tags must get this
        // value or the searches below would look for another tag.
        ASSERT_EQ(enemy, 20000);
        // Only active game objects are in the tagged list; the inactive one
        // carries the tag too but is not found.
        std::vector<GameObject*> tagged;
        FindGameObjectsWithTag(enemy, tagged);
        ASSERT_EQ(tagged.size(), 2u);
        std::vector<std::string> names;
        for (GameObject* gameObject : tagged)
            names.emplace_back(gameObject->GetName());
        // Sorted so that the check does not depend on the order in which the search returns the
        // objects.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string> { "Kept", "KeptChild" }));
        EXPECT_NE(FindGameObjectWithTag(enemy), nullptr);
        // Emptied so that the next check speaks for the second search alone. The game objects in
        // kMainData all have tag 20000, so tag 0 finds none.
        tagged.clear();
        FindGameObjectsWithTag(0, tagged);
        EXPECT_TRUE(tagged.empty());

        GameObject* root = FindByName("Kept");
        GameObject* child = FindByName("KeptChild");
        std::vector<Component*> transforms;
        GetComponentsOfExactClassInHierarchy(*root, ClassID::Transform, transforms);
        ASSERT_EQ(transforms.size(), 2u);
        // The root's own component comes before its child's.
        EXPECT_EQ(transforms[0]->GetGameObjectPtr(), root);
        EXPECT_EQ(transforms[1]->GetGameObjectPtr(), child);
        // The search starts at the object itself: KeptChild has a Transform, so that one is
        // returned and not its parent's.
        EXPECT_EQ(FindComponentOfExactClassInParents(*child, ClassID::Transform)->GetGameObjectPtr(), child);
        // Here the class must match exactly. A Transform is a Component by inheritance but does
        // not count as one, whereas the search below accepts derived classes and finds both
        // transforms.
        EXPECT_EQ(FindComponentOfExactClassInParents(*child, ClassID::Component), nullptr);
        std::vector<Component*> derived;
        GetComponentsInChildrenRecursive(*root, false, ClassID::Component, derived);
        EXPECT_EQ(derived.size(), 2u);
        EXPECT_EQ(ObjectToString(transforms[0]), "Kept (NuvraEngine.Transform)");
        EXPECT_EQ(ObjectToString(nullptr), "null");
    }

    // Adds a level to the current one instead of replacing it, and checks how the two sets of
    // lightmaps are joined and how the added renderers' indices follow.
    TEST_F(LevelLoadingTest, AnAddedLevelsFirstLightmapsJoinTheCurrentOnesAndItsRenderersPointPastThem)
    {
        WriteDataFile("mainData", kLitMainData);
        WriteDataFile("level0", kLitAddedLevel);
        // The renderers and lightmap settings, as the player registers them.
        RegisterShaderModule();
        // Both modules are registered before Start, because the main data already holds a
        // LightmapSettings object.
        RegisterGraphicsModule();
        LogCapture console;
        Start(console);
        LightmapSettings* current = GetLightmapSettingsIfExists();
        ASSERT_NE(current, nullptr) << console.Text();
        // This count is what the added level's lightmap indices are moved by.
        ASSERT_EQ(current->GetLightmaps().size(), 1u);

        ASSERT_TRUE(LoadLevelImmediately("Second", -1, true));
        EXPECT_TRUE(console.Contains("The loaded level has a different lightmaps mode than the current one. Current: Dual "
                                     "Lightmaps. Loaded: Single Lightmaps. Will use: Dual Lightmaps."))
            << console.Text();
        EXPECT_EQ(GetLightmapSettingsIfExists(), current);
        // One current lightmap and the two of the first added settings make three.
        EXPECT_EQ(current->GetLightmaps().size(), 3u);
        // The modes differ, 1 here against 0 in the added level, and the current one wins.
        EXPECT_EQ(current->GetLightmapsMode(), 1);
        auto rendererOf = [](const char* name) {
            GameObject* owner = FindByName(name);
            return owner != nullptr ? owner->QueryComponent<Renderer>() : nullptr;
        };
        ASSERT_NE(rendererOf("Lit"), nullptr);
        // Lit was stored with index 1 and moves past the one lightmap already there: 1 + 1 = 2.
        EXPECT_EQ(rendererOf("Lit")->GetLightmapIndexInt(), 2);
        // Unlit's 255 is not moved along with the others; it still reads as no lightmap.
        EXPECT_EQ(rendererOf("Unlit")->GetLightmapIndexInt(), -1);
        // The first added settings went; the second was not looked at.
        std::vector<Object*> settings;
        Object::FindAllDerivedObjectPointers(ClassID::LightmapSettings, &settings, false);
        // Two are left of three: the current settings and the second added ones.
        ASSERT_EQ(settings.size(), 2u);
        for (Object* object : settings)
        {
            // Three lightmaps mark the survivor as the second added settings, since the first had
            // two.
            if (object != current)
                EXPECT_EQ(static_cast<LightmapSettings*>(object)->GetLightmaps().size(), 3u);
        }
        EXPECT_EQ(FindByName("FirstOnly"), nullptr);
    }
}
