// The manager context and the loading and assignment of managers: slots that
// clear when their manager goes, the settings managers needed before graphics,
// the global managers made from code when a file lacks them, duplicates and
// gaps after loading, and the per-scene managers.
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Player/LevelLoading.h"
#include "Tests/Runtime/Core/Managers/ManagerTestSetup.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Loading/Support/NullLoadingServices.h"

#include <gtest/gtest.h>

#include <algorithm>

// Managers of the slots' classes, registered under their real ids and names;
// each records the awake modes it is given.
namespace GameManagerTestClasses
{
    // "<class name>:<mode>" per awake.
    std::vector<std::string>& AwakeLog()
    {
        // The log is a function-local static, built on the first call and then shared by the tests
        // of the process. It therefore outlives a single test and has to be emptied in SetUp.
        static std::vector<std::string> s_Log;
        return s_Log;
    }
    // Gives a class a non-null phase callback that does no work.
    void NoPhase() {}

// Defines a manager class whose awake only writes to the log and does not call the base class. The
// class name is turned into text by the preprocessor and the mode is printed as a number, so an
// AudioManager awakened with mode 3 logs "AudioManager:3".
#define NUVRA_TEST_MANAGER(ClassName, BaseName)                                                            \
    class ClassName : public BaseName                                                                      \
    {                                                                                                      \
        NUVRA_OBJECT_CLASS(ClassName, BaseName)                                                            \
    public:                                                                                                \
        ClassName(MemoryLabel label, ObjectCreationMode mode) : BaseName(label, mode) {}                   \
        void AwakeFromLoad(AwakeFromLoadMode mode) override                                                \
        {                                                                                                  \
            AwakeLog().push_back(std::string(#ClassName ":") + std::to_string(mode));                      \
        }                                                                                                  \
    };
    // The base class splits the managers into two groups: six global ones that outlast a scene,
    // and two level managers, which DestroyLevelGameManagers removes. TimeManager and
    // DelayedCallManager, which the tests also use, are not defined here.
    NUVRA_TEST_MANAGER(PlayerSettings, GlobalGameManager)
    NUVRA_TEST_MANAGER(InputManager, GlobalGameManager)
    NUVRA_TEST_MANAGER(AudioManager, GlobalGameManager)
    NUVRA_TEST_MANAGER(GraphicsSettings, GlobalGameManager)
    NUVRA_TEST_MANAGER(BuildSettings, GlobalGameManager)
    NUVRA_TEST_MANAGER(QualitySettings, GlobalGameManager)
    NUVRA_TEST_MANAGER(RenderSettings, LevelGameManager)
    NUVRA_TEST_MANAGER(LightmapSettings, LevelGameManager)
#undef NUVRA_TEST_MANAGER

    NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(PlayerSettings, &NoPhase, &NoPhase, &NoPhase)
    NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(InputManager, &NoPhase, nullptr, &NoPhase)
    NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(AudioManager, &NoPhase, nullptr, &NoPhase)
    NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(GraphicsSettings, &NoPhase, nullptr, &NoPhase)
    NUVRA_IMPLEMENT_OBJECT_CLASS(BuildSettings)
    NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(QualitySettings, &NoPhase, nullptr, &NoPhase)
    NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(RenderSettings, &NoPhase, &NoPhase, &NoPhase)
    NUVRA_IMPLEMENT_OBJECT_CLASS(LightmapSettings)

    class GameManagerTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // The order matters: the registry is set up first, then this file's classes are
            // recorded, and RegisterManagerClasses comes last, once they are all known.
            ManagerTestSetup::InitializeRuntimeStaticsAndRegistry();
            RecordClassCallbacks_PlayerSettings();
            RecordClassCallbacks_InputManager();
            RecordClassCallbacks_AudioManager();
            RecordClassCallbacks_GraphicsSettings();
            RecordClassCallbacks_BuildSettings();
            RecordClassCallbacks_QualitySettings();
            RecordClassCallbacks_RenderSettings();
            RecordClassCallbacks_LightmapSettings();
            ManagerTestSetup::RegisterManagerClasses();
            // Tests read the log by position, such as the first two entries after a scene load, so
            // leftovers from an earlier test would shift what they see.
            AwakeLog().clear();
        }

        // An id of 0 asks for the next runtime id. These ids are negative and fall with each
        // object, so of two objects made in a row the later one has the lower id.
        static Object* Make(int classID) { return ProduceObject(classID, 0, kMemBaseObject, kCreateObjectDefault); }

        // A file's manager list holding the given live objects.
        static FileManagerList ListOf(std::initializer_list<Object*> objects)
        {
            // Only class ids and instance ids go into the list. The objects themselves stay in the
            // registry, so a load from this list finds the live object by its id instead of
            // reading a file.
            FileManagerList list;
            for (Object* object : objects)
                list.push_back({ object->GetClassID(), object->GetInstanceID() });
            // Entries end up in ascending class id order whatever the order of the arguments.
            // Tests that append entries afterwards have to sort again.
            std::sort(list.begin(), list.end(),
                [](const FileManagerEntry& a, const FileManagerEntry& b) { return a.classID < b.classID; });
            return list;
        }
    };
}
namespace GameManagerTests
{
using namespace GameManagerTestClasses;

TEST_F(GameManagerTest, DestroyedManagerClearsEverySlotThatHoldsIt)
{
    // One object is put into two slots, the second of which belongs to another class, so that
    // clearing only the slot of the object's own class would not be enough.
    Object* manager = Make(ClassID::TimeManager);
    SetGameManagerByIndex(kTimeManagerSlot, manager);
    SetGameManagerByIndex(kResourceManagerSlot, manager);
    Object* other = Make(ClassID::DelayedCallManager);
    SetGameManagerByIndex(kDelayedCallManagerSlot, other);

    // The test clears no slot itself; destroying the object has to do it. The third slot is the
    // control: it holds another object and must keep it.
    DestroyObjectNow(manager);
    EXPECT_FALSE(IsGameManagerLoaded(kTimeManagerSlot));
    EXPECT_FALSE(IsGameManagerLoaded(kResourceManagerSlot));
    EXPECT_EQ(GetGameManagerPointerByIndex(kDelayedCallManagerSlot), other);
}

TEST_F(GameManagerTest, SlotsKnowTheirClassesOnceRegistered)
{
    // A slot is asked for its class here, not for its object, so this works with no manager made
    // yet.
    EXPECT_EQ(GetManagerClassID(kTimeManagerSlot), ClassID::TimeManager);
    EXPECT_EQ(GetManagerClassID(kRenderSettingsSlot), ClassID::RenderSettings);
    // A slot whose class was not registered answers -1 instead of a class id.
    EXPECT_EQ(GetManagerClassID(kTagManagerSlot), -1); // no such class in this process
    EXPECT_STREQ(GetManagerClassName(kNavMeshSettingsSlot), "NavMeshSettings");
}

TEST_F(GameManagerTest, SettingsManagersLoadInTheirOrderAndStopAtTheFirstMissingOne)
{
    Object* player = Make(ClassID::PlayerSettings);
    Object* input = Make(ClassID::InputManager);
    Object* graphics = Make(ClassID::GraphicsSettings);
    Object* quality = Make(ClassID::QualitySettings);
    // This object already sits in the quality slot when the first load starts. It shows whether a
    // load that stops early touches the slots it did not reach.
    Object* earlierQuality = Make(ClassID::QualitySettings);
    SetGameManagerByIndex(kQualitySettingsSlot, earlierQuality);

    std::string error;
    // Build settings are left out of the list. Player settings are i=0 and input is i=1, so the
    // load stops at i=2, where build settings are due. Graphics and quality settings come later in
    // the order and are not assigned, although the list holds both.
    PreloadSettingsManagers(error, ListOf({ player, input, graphics, quality }));
    EXPECT_EQ(error, "Could..... not preload global game manager #10   i=2");
    EXPECT_EQ(GetGameManagerPointerByIndex(kPlayerSettingsSlot), player);
    EXPECT_EQ(GetGameManagerPointerByIndex(kInputManagerSlot), input);
    EXPECT_FALSE(IsGameManagerLoaded(kGraphicsSettingsSlot));
    // The slot still has the earlier object, not the one from the list: what comes after the stop
    // is left as it was.
    EXPECT_EQ(GetGameManagerPointerByIndex(kQualitySettingsSlot), earlierQuality);

    Object* build = Make(ClassID::BuildSettings);
    // The same string is passed again with the old message still in it. The empty result shows
    // that a successful load clears the text and does not append to it.
    PreloadSettingsManagers(error, ListOf({ player, input, graphics, quality, build }));
    EXPECT_EQ(error, "");
    EXPECT_EQ(GetGameManagerPointerByIndex(kGraphicsSettingsSlot), graphics);
    // A slot that is already filled is no obstacle: the manager from the list takes the place of
    // the earlier one.
    EXPECT_EQ(GetGameManagerPointerByIndex(kQualitySettingsSlot), quality);
}

TEST_F(GameManagerTest, SettingsManagerOfTheWrongClassIsRefused)
{
    // Both entries of the list will carry this one object's id, so the lookup succeeds for the
    // input manager and yields an object of another class.
    Object* player = Make(ClassID::PlayerSettings);
    // A file entry that claims to be the input manager but loads as something else.
    FileManagerList list = { { ClassID::InputManager, player->GetInstanceID() },
        { ClassID::PlayerSettings, player->GetInstanceID() } };
    std::sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.classID < b.classID; });
    std::string error;
    PreloadSettingsManagers(error, list);
    // Player settings pass as i=0. The entry for i=1 names the right class, but the object behind
    // it is a PlayerSettings, so the check has to go by the loaded object and not by what the
    // entry claims.
    EXPECT_EQ(error, "Could..... not preload global game manager #1   i=1");
}

TEST_F(GameManagerTest, GlobalManagerMissingFromTheFileIsMadeFromCodeAndAnnounced)
{
    // Together with the six managers below, this one fills the list with the global managers that
    // must not be made from code. TimeManager is the one left out.
    Object* delayed = Make(ClassID::DelayedCallManager);
    std::vector<Object*> others;
    for (int classID : { ClassID::PlayerSettings, ClassID::InputManager, ClassID::AudioManager,
             ClassID::GraphicsSettings, ClassID::BuildSettings, ClassID::QualitySettings })
        others.push_back(Make(classID));
    // ListOf takes an initializer list, which cannot be built from a vector, so the other entries
    // are appended by hand and the whole list is sorted again.
    FileManagerList list = ListOf({ delayed });
    for (Object* other : others)
        list.push_back({ other->GetClassID(), other->GetInstanceID() });
    std::sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.classID < b.classID; });

    // The capture starts after the managers are made, so that the exact comparison below covers
    // the output of the load alone.
    LogCapture console;
    std::string error;
    PlayerLoadGlobalManagers(error, list);
    EXPECT_EQ(error, "");
    // An exact match permits a single announcement. Were one of the other six managers missing
    // from the list, a second line would appear and the comparison would fail.
    EXPECT_EQ(console.Text(), "Loading manager failed, creating from code 5\n");
    // An assertion and not an expectation, because the next line takes a reference to the manager
    // in the slot.
    ASSERT_TRUE(IsGameManagerLoaded(kTimeManagerSlot));
    // The manager made from code carries its class name as its object name.
    EXPECT_STREQ(GetGameManagerByIndex(kTimeManagerSlot).GetName(), "TimeManager");
    EXPECT_EQ(GetGameManagerPointerByIndex(kDelayedCallManagerSlot), delayed);
    // A load that succeeds reserves the runtime ids down to -10000, so objects made afterwards get
    // ids below that.
    EXPECT_LE(GetRuntimeInstanceIDCounter(), -10000);
}

TEST_F(GameManagerTest, DuplicateGlobalManagersFailTheLoadWithoutReservingIDs)
{
    // The two objects are not kept in variables: assignment searches the live objects and finds
    // them there.
    Make(ClassID::AudioManager);
    Make(ClassID::AudioManager);
    std::string error;
    // With two candidates neither is chosen, and the slot stays empty. The error gathers several
    // complaints in one string, so the checks below search for parts of it.
    AssignManagersFromLoadedObjects(error);
    EXPECT_FALSE(IsGameManagerLoaded(kAudioManagerSlot));
    EXPECT_NE(error.find(" Too many instances of AudioManager"), std::string::npos) << error;
    EXPECT_NE(error.find(" Missing TimeManager"), std::string::npos) << error;
    // No RenderSettings exists either, yet its absence is no error at this point, since a scene
    // brings its own.
    EXPECT_EQ(error.find("RenderSettings"), std::string::npos) << "per-scene slots are not reported";

    LogCapture console;
    // The file's list is empty, but the two audio managers made above are still live. A missing
    // manager can be made from code; a surplus one cannot be cured that way, so the load fails.
    PlayerLoadGlobalManagers(error, FileManagerList());
    EXPECT_NE(error.find("PlayerLoadGlobalManagers:  Too many instances of AudioManager"), std::string::npos) << error;
    // Only a few objects were made, each moving the counter by 2, so it is still far above -10000.
    // A failed load must leave it there.
    EXPECT_GT(GetRuntimeInstanceIDCounter(), -10000);
}

TEST_F(GameManagerTest, SceneLoadAwakesItsManagersAndMakesTheMissingOnesFromCode)
{
    // Made first, so it has the higher id of the two. The bucket below also lists it first, and
    // the awake order has to reverse that.
    Object* render = Make(ClassID::RenderSettings);
    Object* audio = Make(ClassID::AudioManager);
    std::vector<int> bucket = { render->GetInstanceID(), audio->GetInstanceID() };

    AwakeAndAssignManagers(bucket);
    // The ids are taken out of the bucket as it is processed, so the caller gets it back empty.
    EXPECT_TRUE(bucket.empty());
    // Awakened in ascending id order (runtime ids fall, so the later one
    // first) as loaded on the loading thread; then the ones made from code.
    ASSERT_GE(AwakeLog().size(), 3u);
    EXPECT_EQ(AwakeLog()[0], "AudioManager:3");
    EXPECT_EQ(AwakeLog()[1], "RenderSettings:3");
    // Mode 0 marks the manager made from code, against mode 3 for the loaded ones. Its entry is
    // counted instead of read at a fixed position, because the order among the managers made from
    // code is not part of this test.
    EXPECT_EQ(std::count(AwakeLog().begin(), AwakeLog().end(), "LightmapSettings:0"), 1);
    EXPECT_EQ(GetGameManagerPointerByIndex(kRenderSettingsSlot), render);
    // A global manager that arrives in the bucket gets its slot as well, not only the level
    // managers.
    EXPECT_EQ(GetGameManagerPointerByIndex(kAudioManagerSlot), audio);
    ASSERT_TRUE(IsGameManagerLoaded(kLightmapSettingsSlot));
    // A negative id is a runtime id, which shows that the object was made on the spot and has no
    // place in a file.
    EXPECT_LT(GetGameManagerByIndex(kLightmapSettingsSlot).GetInstanceID(), 0);
    EXPECT_FALSE(IsGameManagerLoaded(kTagManagerSlot)); // no class, no manager
}

TEST_F(GameManagerTest, SeveralManagersOfOneClassAreReportedAndTheLowestAddressIsUsed)
{
    Object* a = Make(ClassID::RenderSettings);
    Object* b = Make(ClassID::RenderSettings);
    LogCapture console;
    // The bucket stays empty on purpose: both managers are found among the live objects, not
    // through the ids handed in.
    std::vector<int> bucket;
    AwakeAndAssignManagers(bucket);
    EXPECT_TRUE(console.Contains("Multiple managers are loaded of type: RenderSettings")) << console.Text();
    // Which of the two has the lower address is up to the allocator, so the expected one is worked
    // out here instead of being named.
    EXPECT_EQ(GetGameManagerPointerByIndex(kRenderSettingsSlot), std::min(a, b));
}

TEST_F(GameManagerTest, DestroyingTheLevelManagersClearsTheirSlotsAndKeepsTheGlobalOnes)
{
    // With nothing loaded, the empty level slots are filled with managers made from code, which
    // gives the test something to destroy.
    std::vector<int> bucket;
    AwakeAndAssignManagers(bucket);
    // The id is kept and not the pointer, since the object is gone by the time it is looked up
    // again.
    const int renderID = GetGameManagerByIndex(kRenderSettingsSlot).GetInstanceID();
    std::vector<int> ids;
    CollectLevelGameManagerIDs(ids);
    // The global managers are live too at this point, but must not be collected.
    EXPECT_EQ(ids.size(), 2u); // render and lightmap settings

    DestroyLevelGameManagers();
    EXPECT_FALSE(IsGameManagerLoaded(kRenderSettingsSlot));
    EXPECT_FALSE(IsGameManagerLoaded(kLightmapSettingsSlot));
    // An empty slot alone would not prove destruction; the id must have left the registry as well.
    EXPECT_EQ(InstanceIDToObjectLocked(renderID), nullptr);
    EXPECT_TRUE(IsGameManagerLoaded(kTimeManagerSlot));
}

TEST_F(GameManagerTest, LoadingFromAFileWithoutThePersistentManagerReportsIt)
{
    std::string error;
    // This overload takes a file name instead of a ready list, and so needs the persistent
    // manager, which this fixture does not set up.
    PreloadSettingsManagers(error, "mainData");
    EXPECT_EQ(error, "The persistent manager is not available");
    PlayerLoadGlobalManagers(error, "mainData");
    // The text of the first call is replaced, not extended. This function adds its own name in
    // front and a line end, which PreloadSettingsManagers does not.
    EXPECT_EQ(error, "PlayerLoadGlobalManagers: The persistent manager is not available\n");
}
}

namespace GameManagerTests
{
using namespace GameManagerTestClasses;

// Reading the main data file gives one stored level manager.
class MainDataWithRenderSettings : public NullLoadingServices
{
public:
    // Both file names are ignored. The object is created during the call, as a real read would do
    // it, so it must not exist while the level managers are made from code.
    void LoadMainDataLevel(const std::string&, const std::string&) override
    {
        stored = ProduceObject(ClassID::RenderSettings, 0, kMemBaseObject, kCreateObjectDefault);
    }
    // Null until the level has been read, so a non-null value also proves that IntegrateMainData
    // asked for it. The class does not destroy the object.
    Object* stored = nullptr;
};

// The level managers made from code before the main data is read give way
// to those the file holds: one manager per slot, and no duplicate reported.
TEST_F(GameManagerTest, TheMainDataFilesLevelManagersReplaceThoseMadeFromCode)
{
    std::vector<int> bucket;
    AwakeAndAssignManagers(bucket);
    // Only the id is kept, because the object is expected to be destroyed during the integration.
    const int madeFromCode = GetGameManagerByIndex(kRenderSettingsSlot).GetInstanceID();
    MainDataWithRenderSettings loading;
    SetLoadingServices(&loading);
    LogCapture console;
    IntegrateMainData("mainData", "sharedassets0.assets");
    // The services object lives on this test's stack, so the global pointer to it is reset before
    // the test ends.
    SetLoadingServices(nullptr);
    ASSERT_NE(loading.stored, nullptr);
    EXPECT_EQ(GetGameManagerPointerByIndex(kRenderSettingsSlot), loading.stored);
    // The old manager must be gone, not merely out of its slot. If it were still live, two
    // RenderSettings would be found and reported as duplicates.
    EXPECT_EQ(InstanceIDToObjectLocked(madeFromCode), nullptr);
    // The file brought no lightmap settings, yet that slot must not be left empty after the
    // integration.
    EXPECT_TRUE(IsGameManagerLoaded(kLightmapSettingsSlot));
    EXPECT_FALSE(console.Contains("Multiple managers are loaded")) << console.Text();
}
}
