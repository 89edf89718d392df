// Engine start-up stages, their failure texts, pause/focus/quit answers and
// shutdown, checked against a recording double of the neighbouring services.
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Memory/RuntimeInitializeTable.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Threads/JobScheduler.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Player/RecordingServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

// The recording steps are declared inside, so no other test file of a
// combined batch sees them.
static void RecordPlayerTestEngineClasses()
{
    // A function declared inside a body belongs to the nearest enclosing namespace. This helper
    // sits at global scope, so these lines name the global recording steps; moved into PlayerTests
    // they would name functions of that namespace and not link.
    void RecordClassCallbacks_EditorExtension();
    void RecordClassCallbacks_GameObject();
    void RecordClassCallbacks_Component();
    RecordClassCallbacks_EditorExtension();
    RecordClassCallbacks_GameObject();
    RecordClassCallbacks_Component();
}

namespace PlayerTests
{
    // Zero before any constructor runs, and SetUp does not reset it: it counts over the whole
    // process, which is what the run-once test needs.
    int s_StaticInitializerRuns;
    void CountStaticInitializer() { ++s_StaticInitializerRuns; }
    // Built during static initialisation, before the first test starts, so the first
    // InitializeRuntimeStatics already finds the counter registered. No cleanup function is given.
    RegisterRuntimeInitializeAndCleanup s_CountingRegistration(CountStaticInitializer, nullptr);

    // A data folder of its own per test, with or without a main data file.
    class TemporaryDataFolder
    {
    public:
        explicit TemporaryDataFolder(bool withMainData)
        {
            // mkdtemp writes the chosen name over the X characters, so this has to be a writable
            // array and not a pointer to a literal.
            char pattern[] = "/tmp/nuvra-player-XXXXXX";
            m_Path = mkdtemp(pattern);
            // The temporary stream is destroyed at the end of its statement, which flushes and
            // closes the file before the constructor returns.
            if (withMainData)
                std::ofstream(m_Path + "/mainData") << "x";
        }
        ~TemporaryDataFolder()
        {
            // rmdir removes empty directories only, so the file goes first. In a folder made
            // without main data this remove fails, and the result is ignored.
            std::remove((m_Path + "/mainData").c_str());
            rmdir(m_Path.c_str());
        }
        const std::string& Path() const { return m_Path; }

    private:
        std::string m_Path;
    };

    // Message handlers are plain functions with no access to the fixture, so they reach the
    // running test's recorder through this pointer. It is valid from SetUp to the end of TearDown.
    RecordingServices* s_Services;
    bool s_CancelQuit;

    // A component (under a real component class id) of an active GameObject
    // that records the application messages it receives.
    class Pipeline : public Component
    {
        NUVRA_OBJECT_CLASS(Pipeline, Component)
    public:
        Pipeline(MemoryLabel label, ObjectCreationMode mode) : Component(label, mode) {}
    };
    NUVRA_IMPLEMENT_OBJECT_CLASS(Pipeline)
    void RecordBoolMessage(const char* name, MessageData& data)
    {
        // Gives texts such as "OnApplicationPause true". Tests match the whole string, so the
        // value is part of the name.
        s_Services->Record(std::string(name) + (data.GetBool() ? " true" : " false"));
    }
    void OnPause(void*, int, MessageData& data) { RecordBoolMessage("OnApplicationPause", data); }
    void OnFocus(void*, int, MessageData& data) { RecordBoolMessage("OnApplicationFocus", data); }
    // A script that cancels quitting clears the quit flag here.
    void OnQuit(void*, int, MessageData&)
    {
        // Recorded before the flag is touched, so the message counts the same whether or not the
        // quit is cancelled.
        s_Services->Record("OnApplicationQuit");
        if (s_CancelQuit)
            s_Services->SetShouldQuit(false);
    }

    // SetUp does not install the services; a test calls services.Install() itself, which lets one
    // test start the engine with none. TearDown uninstalls in either case.
    class PlayerTest : public ::testing::Test
    {
    protected:
        // A new double for each test, with an empty call list and default answers. The setters
        // receive its address, so TearDown has to uninstall it before the fixture is destroyed.
        RecordingServices services;

        void SetUp() override
        {
            InitializeRuntimeStatics();
            s_Services = &services;
            s_CancelQuit = false;
        }
        void TearDown() override
        {
            // The objects go while the double is still installed and s_Services still set, so a
            // handler or service call made during destruction still has a recorder.
            DestroyAllGameObjects();
            RecordingServices::Uninstall();
            s_Services = nullptr;
        }

        // One active GameObject whose component receives the application messages.
        static void AddMessageReceiver()
        {
            // ProduceObject makes objects from a class id, so the classes are recorded and
            // registered before the two objects below are asked for.
            RecordPlayerTestEngineClasses();
            RecordClassCallbacks_Pipeline();
            CallRegisterClassCallbacks();
            GameObject::InitializeMessageIdentifiers();
            GameObject::RegisterMessageHandler(ClassID::Pipeline, kOnApplicationPause, &OnPause, 0);
            GameObject::RegisterMessageHandler(ClassID::Pipeline, kOnApplicationFocus, &OnFocus, 0);
            GameObject::RegisterMessageHandler(ClassID::Pipeline, kOnApplicationQuit, &OnQuit, 0);
            GameObject::InitializeMessageHandlers();

            auto* gameObject =
                static_cast<GameObject*>(ProduceObject(ClassID::GameObject, 0, kMemBaseObject, kCreateObjectDefault));
            gameObject->Reset();
            gameObject->AwakeFromLoad(kAwakeCreatedFromCode);
            gameObject->AddComponentInternal(
                static_cast<Component*>(ProduceObject(ClassID::Pipeline, 0, kMemBaseObject, kCreateObjectDefault)));
            // Activation comes last, when the component is already attached, so the object never
            // becomes active without its receiver.
            gameObject->Activate();
        }

        bool Recorded(const std::string& call) const
        {
            // Compares whole texts, arguments included: "InvokeCallbackList" does not match a
            // recorded "InvokeCallbackList 5".
            return std::find(services.calls.begin(), services.calls.end(), call) != services.calls.end();
        }
        // Index of a recorded call, for order checks.
        long IndexOf(const std::string& call) const
        {
            // Finds the first occurrence, so order checks compare first calls when a name was
            // recorded more than once.
            auto it = std::find(services.calls.begin(), services.calls.end(), call);
            // A call that was not recorded fails here. The function then returns the list's size,
            // so on the right of EXPECT_LT the comparison alone could still pass; this check is
            // what reports it.
            EXPECT_NE(it, services.calls.end()) << call;
            return it - services.calls.begin();
        }
    };
}
using namespace PlayerTests;

TEST_F(PlayerTest, DataFolderWithoutMainDataStopsStartUpBeforeAnythingIsCreated)
{
    // The double is installed so that the empty call list at the end proves something: a service
    // created too early would have been recorded.
    services.Install();
    TemporaryDataFolder data(false);
    LogCapture console;
    EXPECT_FALSE(PlayerInitEngineNoGraphics(data.Path(), "/app"));
    EXPECT_EQ(console.Text(), "No mainData file was found, quitting player!\n");
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(PlayerTest, StartUpWithoutTheLoadingSubsystemReportsThatSettingsCannotBeRead)
{
    // The main data file exists, so the first check passes and start-up goes on to the settings,
    // where the uninstalled services make it fail.
    TemporaryDataFolder data(true);
    LogCapture console;
    EXPECT_FALSE(PlayerInitEngineNoGraphics(data.Path(), "/app"));
    EXPECT_EQ(console.Text(), "PlayerInitEngineNoGraphics settings: The persistent manager is not available\n");
}

// The recording loading services cannot open any file, so both manager
// stages fail with that reason; the steps around them, the main data stage
// and shutdown run as they do with real files.
TEST_F(PlayerTest, StagesRunInOrderAndShutDownInReverse)
{
    services.Install();
    TemporaryDataFolder data(true);
    LogCapture console;

    // The application path ends in a slash here, unlike "/app" in the other tests. The alias
    // expected below is "/app/Data/...", with a single slash.
    EXPECT_FALSE(PlayerInitEngineNoGraphics(data.Path(), "/app/"));
    EXPECT_TRUE(console.Contains("PlayerInitEngineNoGraphics settings: Could not open the serialized file mainData\n"))
        << console.Text();
    EXPECT_LT(IndexOf("CreatePersistentManager"), IndexOf("SetPathAlias library/nuvra default resources -> /app/Data/nuvra default resources"));
    EXPECT_TRUE(Recorded("SetPathAlias resources/nuvra_builtin_extra -> Resources/nuvra_builtin_extra"));
    EXPECT_LT(IndexOf("CreateScreenManager"), IndexOf("CreateGUIManager"));
    // Although the stage answered false, the message handlers and the time manager's class id are
    // in place afterwards.
    EXPECT_NE(GameObject::GetMessageHandlerPtr(), nullptr);
    EXPECT_EQ(GetManagerClassID(kTimeManagerSlot), ClassID::TimeManager);

    // The second stage is called in spite of the first one's failure; the stage itself does not
    // refuse to run.
    EXPECT_FALSE(PlayerInitEngineGraphics());
    EXPECT_TRUE(console.Contains("PlayerInitEngineGraphics: PlayerLoadGlobalManagers: Could not open the serialized file mainData\n"))
        << console.Text();
    EXPECT_LT(IndexOf("InitializeBuiltinResources"), IndexOf("LoadErrorShader"));
    EXPECT_LT(IndexOf("InvokeCallbackList 5"), IndexOf("StartHardwareStatisticsReport"));
    EXPECT_TRUE(console.Contains("Initialize engine version: 4.6.1f1 (d1db7a1b5196)\n"));

    // Emptied so that the next step can be compared with a complete list: exactly these two calls,
    // in this order, and no third.
    services.calls.clear();
    LoadMainDataFiles();
    const std::vector<std::string> mainData = { "ResetLevelState 0", "LoadMainDataLevel mainData sharedassets0.assets" };
    EXPECT_EQ(services.calls, mainData);
    // Without stored managers every slot whose class exists got one made from code.
    ASSERT_TRUE(IsGameManagerLoaded(kTimeManagerSlot));
    // The assertion above ends the test when the slot is empty, since this line uses the manager
    // without asking again.
    EXPECT_STREQ(GetGameManagerByIndex(kTimeManagerSlot).GetName(), "TimeManager");
    EXPECT_EQ(GetTimeManager().GetFrameCount(), 0);

    services.calls.clear();
    EXPECT_TRUE(PlayerCleanup(true, true));
    // This pair stands alone. The five checks after it share their middle names and so form one
    // chain, from ResetTouches through FinishRendering and the managers to
    // ReleaseHardwareStatisticsReport.
    EXPECT_LT(IndexOf("DestroyPreloadManager"), IndexOf("SynchronizeUserDefaults"));
    EXPECT_LT(IndexOf("ResetTouches"), IndexOf("FinishRendering"));
    EXPECT_LT(IndexOf("FinishRendering"), IndexOf("DestroyScreenManager"));
    EXPECT_LT(IndexOf("DestroyScreenManager"), IndexOf("CleanupMonoRuntime"));
    EXPECT_LT(IndexOf("CleanupMonoRuntime"), IndexOf("DestroyPersistentManager"));
    EXPECT_LT(IndexOf("DestroyPersistentManager"), IndexOf("ReleaseHardwareStatisticsReport"));
    for (int slot = 0; slot < kManagerCount; ++slot)
        EXPECT_FALSE(IsGameManagerLoaded(slot)) << slot;
}

TEST_F(PlayerTest, UnsupportedGPUStopsTheGraphicsStageWithTheReason)
{
    services.Install();
    services.gpuSupportReason = "no shaders";
    TemporaryDataFolder data(true);
    LogCapture console;
    // The answer is not checked: the settings cannot be read from this double, so the stage fails
    // here as it does in the test above.
    PlayerInitEngineNoGraphics(data.Path(), "/app");
    EXPECT_FALSE(PlayerInitEngineGraphics());
    EXPECT_TRUE(console.Contains("PlayerInitEngineGraphics: GPU not supported; no shaders\n")) << console.Text();
    // The text would come from loading the global managers, so its absence shows that the stage
    // stopped before that step.
    EXPECT_FALSE(console.Contains("PlayerLoadGlobalManagers"));
    // This test does not go through PlayerCleanup, so it ends the job scheduler itself.
    DestroyJobScheduler();
}

TEST_F(PlayerTest, RuntimeStaticsAndEngineGraphicsInitialiseOnce)
{
    // SetUp has already made this call once for this test and for those before it, yet the
    // process-wide count has to stay at 1.
    InitializeRuntimeStatics();
    EXPECT_EQ(s_StaticInitializerRuns, 1);

    LogCapture console;
    EXPECT_TRUE(InitializeEngineGraphics());
    EXPECT_TRUE(InitializeEngineGraphics());
    const std::string text = console.Text();
    const std::string line = "Initialize engine version: 4.6.1f1 (d1db7a1b5196)\n";
    // Has to be an assertion: with npos, the npos + 1 below would wrap to 0, the search would
    // again find nothing, and a line that was never logged would pass as logged once.
    ASSERT_NE(text.find(line), std::string::npos);
    EXPECT_EQ(text.find(line, text.find(line) + 1), std::string::npos);
    // Workers still running while the process exits crash it.
    DestroyJobScheduler();
}

TEST_F(PlayerTest, PausingWhilePausedIsIgnoredAndPauseBroadcastsOnce)
{
    services.Install();
    AddMessageReceiver();
    SetPlayerPause(kPlayerPaused);
    SetPlayerPause(kPlayerPaused);
    // Asking for the pausing state while already paused does not move the state back; it stays
    // kPlayerPaused.
    SetPlayerPause(kPlayerPausing);
    EXPECT_EQ(GetPlayerPause(), kPlayerPaused);
    EXPECT_EQ(services.Count("OnApplicationPause true"), 1);
    EXPECT_EQ(services.Count("AudioPause true"), 1);

    SetPlayerPause(kPlayerRunning);
    EXPECT_EQ(services.Count("OnApplicationPause false"), 1);
    EXPECT_EQ(GetPlayerPause(), kPlayerRunning);
}

TEST_F(PlayerTest, PauseIsIgnoredWithoutBuildSettings)
{
    services.Install();
    services.buildSettingsLoaded = false;
    SetPlayerPause(kPlayerPaused);
    EXPECT_EQ(GetPlayerPause(), kPlayerRunning);
    // No audio pause was recorded either, so the request was dropped before any service was told
    // to act on it.
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(PlayerTest, RunInBackgroundWhilePausedResumesThePlayer)
{
    services.Install();
    AddMessageReceiver();
    SetPlayerPause(kPlayerPaused);
    // One call both stores the setting and ends the pause, sending the same message as a direct
    // resume.
    SetRunInBackground(true);
    EXPECT_TRUE(GetRunInBackground());
    EXPECT_EQ(GetPlayerPause(), kPlayerRunning);
    EXPECT_EQ(services.Count("OnApplicationPause false"), 1);
}

TEST_F(PlayerTest, CancelledQuitKeepsThePlayerRunningUnlessForced)
{
    services.Install();
    AddMessageReceiver();
    s_CancelQuit = true;
    // OnQuit clears the quit flag during this call, so the unforced clean-up answers false. The
    // zero counts below show that it gave up before stopping preloading or the script runtime.
    EXPECT_FALSE(PlayerCleanup(true, false));
    EXPECT_EQ(services.Count("OnApplicationQuit"), 1);
    EXPECT_EQ(GetPlayerPause(), kPlayerRunning);
    EXPECT_EQ(services.Count("StopPreloadManager"), 0);
    EXPECT_EQ(services.Count("CleanupMonoRuntime"), 0);

    // The receiver still cancels, but the second argument carries the shutdown through.
    EXPECT_TRUE(PlayerCleanup(true, true));
    // Counts cover both calls, so 1 here together with 0 above places the stop in the forced one.
    EXPECT_EQ(services.Count("StopPreloadManager"), 1);
    EXPECT_EQ(services.Count("CleanupMonoRuntime"), 1);
}

TEST_F(PlayerTest, FocusIsSentOnlyForContentNewerThanTheFocusVersion)
{
    services.Install();
    AddMessageReceiver();
    // services.buildVersion keeps its default here, which is the case where the message is sent.
    SetPlayerFocus(true);
    EXPECT_EQ(services.Count("OnApplicationFocus true"), 1);
}

TEST_F(PlayerTest, TargetFrameRateIsStoredAndHandedToTheShell)
{
    services.Install();
    // -1 is the value before a rate has been set.
    EXPECT_EQ(GetTargetFrameRate(), -1);
    SetTargetFrameRate(30);
    EXPECT_EQ(GetTargetFrameRate(), 30);
    EXPECT_EQ(services.Count("NotifyFrameRateChange 30"), 1);
}
