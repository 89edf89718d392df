// Engine start-up stages, pause/focus/quit answers and shutdown.
#include "Runtime/Player/Player.h"
#include "Runtime/Graphics/Scene/LODGroupManager.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"

#include "Runtime/Bindings/PlayerPrefsStore.h"
#include "Runtime/Core/Platform/ShellServices.h"
#include "Runtime/Core/Files/CommandLine.h"
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Math/Random.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Memory/RuntimeInitializeTable.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Objects/PersistentClassIDs.h"
#include "Runtime/Core/Services/EngineManagerServices.h"
#include "Runtime/Player/LevelLoading.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Core/Settings/SettingsManagerServices.h"
#include "Runtime/Core/Threads/JobScheduler.h"
#include "Runtime/Core/Threads/Thread.h"
#include "Runtime/Core/Utility/AsciiCase.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/NumericVersion.h"
#include "Runtime/Core/Utility/StringUtilities.h"
#include "Runtime/Core/Services/GfxDevice.h"
#include "Runtime/Core/Services/RenderingServices.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Runtime/IMGUI/GUIServices.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Loading/WebStream/WebStreamDownload.h"
#include "Runtime/Core/Services/ScriptingServices.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

const char* const kMainDataFileName = "mainData";
const char* const kFirstSharedAssetsFile = "sharedassets0.assets";
const char* const kEngineVersionString = "4.6.1f1 (d1db7a1b5196)";

namespace
{
    bool s_RuntimeStaticsInitialized;
    bool s_EngineGraphicsInitialized;
    bool s_AtExitRegistered;


    void AtExitCleanupRuntimeStatics()
    {
        CleanupRuntimeStatics();
    }

    void RegisterBuiltinResourceFiles(LoadingServices& loading, const std::string& applicationFolder)
    {
        loading.SetPathAlias("library/nuvra default resources", AppendPathName(applicationFolder, "Data/nuvra default resources"));
        loading.SetPathAlias(ToLowerAscii("Resources/nuvra_builtin_extra"), "Resources/nuvra_builtin_extra");
    }
}

PlayerState& GetPlayerState()
{
    static PlayerState s_State;
    return s_State;
}

void InitializeRuntimeStatics()
{
    if (s_RuntimeStaticsInitialized)
        return;
    s_RuntimeStaticsInitialized = true;
    InitializeMainThreadID();
    InitializeMemoryForCurrentThread();
    ExecuteStaticInitializers();
    if (!s_AtExitRegistered)
    {
        s_AtExitRegistered = true;
        std::atexit(AtExitCleanupRuntimeStatics);
    }
}

void CleanupRuntimeStatics()
{
    if (!s_RuntimeStaticsInitialized)
        return;
    s_RuntimeStaticsInitialized = false;
    ExecuteStaticCleanup();
    ClearCurrentDirectoryPath();
    GetMemoryManager().FrameMaintenance(true);
    CleanupMemoryForCurrentThread();
}

// "-random-seed N" makes the scripts' draws repeat from run to run (frames a
// test compares, a bug to replay); without it the seed is the start time.
static void SeedScriptingRandomFromCommandLine()
{
    const std::string text = GetFirstCommandLineValue("random-seed");
    if (text.empty())
        return;
    char* end = nullptr;
    const unsigned long long seed = std::strtoull(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || seed > 0xFFFFFFFFull)
    {
        ConsolePrintf("-random-seed %s is not a number from 0 to 4294967295; the seed stays the start time\n", text.c_str());
        return;
    }
    GetScriptingRand().SetSeed(static_cast<uint32_t>(seed));
}

// "-error-log FILE" writes each error, assert and exception the run logs to
// FILE as one typed line (see SetErrorLogStream), from the engine's first
// step on, so a test can fail on errors a run was not meant to have.
static void OpenErrorLogFromCommandLine()
{
    static FILE* s_ErrorLog = nullptr;
    const std::string path = GetFirstCommandLineValue("error-log");
    if (path.empty() || s_ErrorLog != nullptr)
        return;
    s_ErrorLog = std::fopen(path.c_str(), "w");
    if (s_ErrorLog == nullptr)
    {
        ConsolePrintf("-error-log %s cannot be written: %s; errors go to the console only\n", path.c_str(), std::strerror(errno));
        return;
    }
    SetErrorLogStream(s_ErrorLog);
}

// "-job-workers N" sets how many worker threads run the engine's jobs (0:
// every job runs on the thread that submits it); without it the count
// follows the processors.
static void CreateJobSchedulerFromCommandLine()
{
    const std::string text = GetFirstCommandLineValue("job-workers");
    if (text.empty())
    {
        CreateJobScheduler();
        return;
    }
    char* end = nullptr;
    const long count = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || count < 0 || count > JobScheduler::kMaxWorkerCount)
    {
        ConsolePrintf("-job-workers %s is not a number from 0 to %d; the count follows the processors\n", text.c_str(), int(JobScheduler::kMaxWorkerCount));
        CreateJobScheduler();
        return;
    }
    CreateJobScheduler(static_cast<int>(count));
}

bool PlayerInitEngineNoGraphics(const std::string& dataFolder, const std::string& applicationFolder)
{
    OpenErrorLogFromCommandLine();
    if (!FileExists(AppendPathName(dataFolder, kMainDataFileName)))
    {
        ConsolePrintf("No mainData file was found, quitting player!\n");
        return false;
    }

    // Without the loading subsystem no stored data can be read; say so
    // instead of starting an engine with no settings.
    LoadingServices* loading = GetLoadingServices();
    if (loading == nullptr)
    {
        ConsolePrintf("PlayerInitEngineNoGraphics settings: %s\n", "The persistent manager is not available");
        return false;
    }
    loading->CreatePersistentManager();
    SetCurrentDirectoryPath(dataFolder);
    SeedScriptingRandomFromCommandLine();
    RegisterBuiltinResourceFiles(*loading, applicationFolder);

    if (!InitializeEngineNoGraphics())
    {
        ConsolePrintf("PlayerInitEngineNoGraphics: InitializeEngine failed\n");
        return false;
    }

    std::string error;
    PreloadSettingsManagers(error, kMainDataFileName);
    if (!error.empty())
    {
        ConsolePrintf("PlayerInitEngineNoGraphics settings: %s\n", error.c_str());
        return false;
    }
    return true;
}

namespace PlayerStartupDetail
{
// The quality level is remembered in the player preferences and its texture
// limit goes to the textures; hooks a test set stay.
void InstallQualityApplyHooks()
{
    QualityApplyHooks& hooks = GetQualityApplyHooks();
    if (hooks.getPreferenceInt == nullptr && hooks.setPreferenceInt == nullptr)
    {
        hooks.getPreferenceInt = [](const char* key, int fallback) { return PlayerPrefsStore::GetInt(key, fallback); };
        hooks.setPreferenceInt = [](const char* key, int value) { PlayerPrefsStore::TrySetInt(key, value); };
    }
    if (hooks.setMasterTextureLimit == nullptr)
        hooks.setMasterTextureLimit = [](int limit, bool reload) { Texture::SetMasterTextureLimit(limit, reload); };
    if (hooks.setLODSettings == nullptr)
    {
        hooks.setLODSettings = [](float bias, int maximumLevel) {
            GetLODGroupManager().SetLODBias(bias);
            GetLODGroupManager().SetMaximumLODLevel(maximumLevel);
        };
    }
}
} // namespace PlayerStartupDetail

bool InitializeEngineNoGraphics()
{
    InitializeMainThreadID();
    InstallSettingsManagerServices();
    PlayerStartupDetail::InstallQualityApplyHooks();
    RegisterLoadingClasses();
    RegisterAllClasses();
    CallRegisterClassCallbacks();

    GameObject::InitializeMessageIdentifiers();
    GetManagerContext().InitializeClassIDs();
    if (RenderingServices* rendering = GetRenderingServices())
    {
        rendering->CreateTemporaryRenderTexturePool();
        rendering->CreateScreenManager();
    }
    if (GUIServices* gui = GetGUIServices())
        gui->CreateGUIManager();

    CallInitializeClassCallbacks();
    EngineStartupNoOpHook();
    return true;
}

bool PlayerInitEngineGraphics()
{
    if (!InitializeEngineGraphics())
    {
        ConsolePrintf("PlayerInitEngineGraphics: InitializeEngineGraphics failed\n");
        return false;
    }

    RenderingServices* rendering = GetRenderingServices();
    std::string reason = rendering ? rendering->CheckGPUSupport() : std::string();
    if (!reason.empty())
    {
        ConsolePrintf("PlayerInitEngineGraphics: GPU not supported; %s\n", reason.c_str());
        return false;
    }

    if (ShellServices* shell = GetShellServices())
        shell->StartHardwareStatisticsReport();

    std::string error;
    PlayerLoadGlobalManagers(error, kMainDataFileName);
    if (!error.empty())
    {
        ConsolePrintf("PlayerInitEngineGraphics: %s\n", error.c_str());
        return false;
    }

    if (GUIServices* gui = GetGUIServices())
        gui->SetDefaultFont();
    return true;
}

bool InitializeEngineGraphics()
{
    if (s_EngineGraphicsInitialized)
        return true;

    ConsolePrintf("Initialize engine version: %s\n", kEngineVersionString);
    CreateJobSchedulerFromCommandLine();

    RenderingServices* rendering = GetRenderingServices();
    if (rendering)
        rendering->InitializeShaderPropertySystem();
    CallPostInitializeClassCallbacks();
    GameObject::InitializeMessageHandlers();
    if (LoadingServices* loading = GetLoadingServices())
        loading->InitializeBuiltinResources();
    if (rendering)
        rendering->LoadErrorShader();

    s_EngineGraphicsInitialized = true;
    if (rendering)
        rendering->InvokeCallbackList(5);
    return true;
}

void LoadMainDataFiles()
{
    if (EngineManagerServices* managers = GetEngineManagerServices())
        managers->ResetLevelState(0);
    // No file has been integrated yet: the slots are re-filled from the live
    // managers and the per-scene slots get managers made from code.
    std::vector<int> noLoadedManagers;
    AwakeAndAssignManagers(noLoadedManagers);
    IntegrateMainData(kMainDataFileName, kFirstSharedAssetsFile);
    if (TimeManager* time = GetTimeManagerPtr())
        time->ResetTime();
}

void SetPlayerPause(PlayerPauseState state)
{
    PlayerState& player = GetPlayerState();
    if (state == player.pause)
        return;
    if (player.pause == kPlayerPaused && state == kPlayerPausing)
        return;
    EngineManagerServices* managers = GetEngineManagerServices();
    if (managers == nullptr || !managers->IsBuildSettingsLoaded())
        return;

    if (IAudio* audio = GetIAudio())
        audio->SetPause(state != kPlayerRunning);
    if (TimeManager* time = GetTimeManagerPtr())
        time->SetPause(state != kPlayerRunning);

    if (state == kPlayerPaused)
    {
        if (RenderingServices* rendering = GetRenderingServices())
        {
            rendering->SetCursorInsideWindow(false);
            rendering->SetAllowCursorLock(false);
        }
    }
    player.pause = state;
    if (state == kPlayerPausing)
        return;

    MessageData paused;
    paused.SetBool(state == kPlayerPaused);
    SendMessageToEveryone(kOnApplicationPause, paused);
}

PlayerPauseState GetPlayerPause()
{
    return GetPlayerState().pause;
}

void SetPlayerFocus(bool focused)
{
    EngineManagerServices* managers = GetEngineManagerServices();
    if (managers == nullptr || !managers->IsBuildSettingsLoaded())
        return;
    static const bool s_ContentNewerThanFocusVersion =
        managers->GetBuildSettingsNumericVersion() > GetNumericVersion("2.6.1f3");
    if (s_ContentNewerThanFocusVersion)
    {
        MessageData focus;
        focus.SetBool(focused);
        SendMessageToEveryone(kOnApplicationFocus, focus);
    }
}

bool GetRunInBackground()
{
    EngineManagerServices* managers = GetEngineManagerServices();
    if (managers == nullptr || !managers->IsPlayerSettingsLoaded())
        return false;
    return managers->GetRunInBackground();
}

void SetRunInBackground(bool run)
{
    EngineManagerServices* managers = GetEngineManagerServices();
    if (managers == nullptr || !managers->IsPlayerSettingsLoaded())
        return;
    if (managers->GetRunInBackground() == run)
        return;
    managers->SetRunInBackground(run);
    if (run)
        SetPlayerPause(kPlayerRunning);
}

int GetTargetFrameRate()
{
    return GetPlayerState().targetFrameRate;
}

void SetTargetFrameRate(int rate)
{
    GetPlayerState().targetFrameRate = rate;
    if (ShellServices* shell = GetShellServices())
        shell->NotifyFrameRateChange(rate);
}

bool NotifyPlayerQuit(bool forceQuit)
{
    EngineManagerServices* managers = GetEngineManagerServices();
    if (managers == nullptr || !managers->IsPlayerSettingsLoaded())
        return true;

    // A script that cancels quitting clears the flag while the message runs.
    managers->SetShouldQuit(true);
    SendMessageToEveryone(kOnApplicationQuit, MessageData());
    if (!forceQuit && !managers->GetShouldQuit())
        return false;

    if (IAudio* audio = GetIAudio())
        audio->StopVideoTextures();
    for (int slot : { kNetworkManagerSlot, kMasterServerInterfaceSlot })
    {
        if (Object* network = GetGameManagerPointerByIndex(slot))
            static_cast<GameManager*>(network)->NetworkOnApplicationQuit();
    }

    if (RenderingServices* rendering = GetRenderingServices())
    {
        rendering->SetShowCursor(true);
        rendering->SetCursorInsideWindow(false);
        rendering->SetLockCursor(false);
        rendering->SetAllowCursorLock(false);
    }
    if (LoadingServices* loading = GetLoadingServices())
        loading->StopPreloadManager();
    return true;
}

bool PlayerCleanup(bool cleanupEverything, bool forceQuit)
{
    PlayerState& player = GetPlayerState();
    player.pause = kPlayerPaused;
    if (!NotifyPlayerQuit(forceQuit))
    {
        player.pause = kPlayerRunning;
        return false;
    }

    LoadingServices* loading = GetLoadingServices();
    if (loading)
        loading->DestroyPreloadManager();
    ShellServices* shell = GetShellServices();
    if (shell)
    {
        shell->SynchronizeUserDefaults();
        shell->ResetTouches();
    }
    if (cleanupEverything)
    {
        CleanupEngine();
        if (ScriptingServices* scripting = GetScriptingServices())
            scripting->CleanupMonoRuntime();
    }
    if (loading)
        loading->DestroyPersistentManager();
    if (shell)
        shell->ReleaseHardwareStatisticsReport();
    return true;
}

void CleanupEngine()
{
    if (IsGfxDevicePresent())
        GetGfxDevice().FinishRendering();
    GUIServices* gui = GetGUIServices();
    if (gui)
        gui->ClearTextCache();

    CleanupAllObjects();

    CleanupMessageIdentifierList();
    CallCleanupClassCallbacks();
    RenderingServices* rendering = GetRenderingServices();
    if (rendering)
    {
        rendering->CleanupShaderSystem();
        rendering->DestroyTemporaryRenderTexturePool();
    }
    if (gui)
        gui->DestroyGUIManager();
    DestroyJobScheduler();
    CleanupWebStreamList();
    if (EngineManagerServices* managers = GetEngineManagerServices())
        managers->CleanupCursor();
    if (rendering)
        rendering->DestroyScreenManager();
    // The log keeps no listener list of its own (its hooks are plain
    // pointers), so nothing is left to free after the screen manager.
}

void CleanupAllObjects()
{
    // The game objects go first, taking their components and children with
    // them (hide flag 4 last, persistent ones kept for the passes below).
    DestroyAllGameObjects();

    // The slot managers are forgotten by the persistent manager before the
    // registry lock is taken: its own lock comes first in the engine's lock
    // order, so it must not be asked for while the registry lock is held.
    LoadingServices* loading = GetLoadingServices();
    if (loading)
    {
        for (int slot = kManagerCount - 1; slot >= 1; --slot)
        {
            if (Object* manager = GetGameManagerPointerByIndex(slot))
                loading->MakeObjectUnpersistent(manager->GetInstanceID(), 0);
        }
    }

    LockObjectRegistry();
    if (GUIServices* gui = GetGUIServices())
        gui->ClearTextCache();
    RenderingServices* rendering = GetRenderingServices();
    if (rendering)
    {
        rendering->ReleaseAllTemporaryRenderTextures();
        rendering->ClearShaderPassCache();
    }

    // Each pass collects the live ids first and looks every one up again
    // before acting, so objects destroyed by an earlier step are skipped.
    auto destroyPass = [](auto shouldDestroy) {
        std::vector<int> ids;
        Object::FindAllDerivedObjects(ClassID::Object, &ids, false);
        for (int id : ids)
        {
            Object* object = InstanceIDToObjectNoLock(id);
            if (object != nullptr && shouldDestroy(*object))
                Object::DestroySingleObject(object);
        }
    };
    destroyPass([](Object& o) { return !o.IsDerivedFrom(ClassID::GameManager) && (o.GetHideFlags() & 4) == 0; });
    destroyPass([](Object& o) { return !o.IsDerivedFrom(ClassID::GameManager); });

    // Manager-context slots 21 down to 1; slot 0's manager goes with the last pass.
    for (int slot = kManagerCount - 1; slot >= 1; --slot)
    {
        Object* manager = GetGameManagerPointerByIndex(slot);
        if (manager == nullptr)
            continue;
        Object::DestroySingleObject(manager);
        SetGameManagerByIndex(slot, nullptr);
    }

    // Slot 0's manager goes here; its destructor clears the slot like every
    // other manager's.
    destroyPass([](Object&) { return true; });

    if (rendering)
    {
        rendering->ReleaseAllMaterialPropertySheets();
        rendering->WaitForScreenshotWriter();
    }
    UnlockObjectRegistry();
}

void DispatchRenderPluginEvent(int /*eventID*/)
{
    // No render plug-in registers in this system, so the table is empty and
    // there is nothing to dispatch.
}
