// A test double for every service the engine core's start-up, player loop and
// shutdown call: each call is recorded by name, in order, so tests can check
// the fixed order of the frame and of the stages. Individual answers
// (device validity, settings loaded, quit cancelling) are set per test. The
// engine core's own managers (time, delayed calls, behaviour lists, manager
// loading) are the real ones.
#pragma once

#include "Runtime/Core/Platform/ShellServices.h"
#include "Runtime/Core/Services/EngineManagerServices.h"
#include "Runtime/Player/PlayerLoop.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Core/Services/GfxDevice.h"
#include "Runtime/Core/Services/RenderingServices.h"
#include "Runtime/IMGUI/GUIServices.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Core/Services/ScriptingServices.h"

#include <string>
#include <vector>

// One object stands in for all the services, so calls to different services land in a single list
// and their relative order can be checked. It is installed by address and has to outlive its
// installation.
class RecordingServices
    : public EngineManagerServices
    , public RenderingServices
    , public GUIServices
    , public ShellServices
    , public LoadingServices
    , public ScriptingServices
    , public IAudio
    , public GfxDevice
{
public:
    // Call texts in the order they were made, with some arguments appended. Tests may clear it
    // between stages to look at one stage alone.
    std::vector<std::string> calls;

    // Answers.
    bool buildSettingsLoaded = true;
    // The defaults describe a player whose settings are loaded and whose device is valid, so a
    // test changes just the answers it is about.
    bool playerSettingsLoaded = true;
    uint32_t buildVersion = 0x04618001u; // "4.6.1f1"
    bool runInBackground = false;
    bool usesOnMouseEvents = false;
    bool presentsAtLoopEnd = true;
    int invalidFramesLeft = 0;     // IsValidState answers false this many times
    int handleInvalidFailures = 0; // HandleInvalidState answers false this many times
    // Written by SetShouldQuit and read by GetShouldQuit, neither of which leaves a record.
    bool shouldQuit = false;
    // What CheckGPUSupport answers. With "no shaders" the graphics stage stops and logs "GPU not
    // supported; no shaders".
    std::string gpuSupportReason;
    // A copy taken at the latest PresentFrame, so a test can look at it after the loop has moved
    // on.
    PlayerFrameStats presentedStats;

    void Install()
    {
        // The same object is passed each time, but each call converts it to a different base
        // class. Installing records nothing, so the list starts with the engine's own first call.
        SetEngineManagerServices(this);
        SetRenderingServices(this);
        SetGUIServices(this);
        SetShellServices(this);
        SetLoadingServices(this);
        SetScriptingServices(this);
        SetIAudio(this);
        SetGfxDevice(this);
    }
    static void Uninstall()
    {
        // Static because it needs no instance: it clears the pointers whichever double was
        // installed. An interface added to Install has to be added here too, or its pointer would
        // outlive the test's double.
        SetEngineManagerServices(nullptr);
        SetRenderingServices(nullptr);
        SetGUIServices(nullptr);
        SetShellServices(nullptr);
        SetLoadingServices(nullptr);
        SetScriptingServices(nullptr);
        SetIAudio(nullptr);
        SetGfxDevice(nullptr);
    }

    // Public so that message handlers in the tests can add script messages to the same list, in
    // order with the service calls.
    void Record(const std::string& name) { calls.push_back(name); }
    int Count(const std::string& name) const
    {
        int n = 0;
        // The comparison gives 0 or 1, which is added. Whole texts are compared: after "AudioPause
        // true", Count("AudioPause") is 0 and Count("AudioPause true") is 1.
        for (const std::string& c : calls)
            n += c == name;
        return n;
    }

    // EngineManagerServices
    void ResetLevelState(int level) override { Record("ResetLevelState " + std::to_string(level)); }
    // Plain questions such as this one are answered without a record, so a test expecting an empty
    // list is not disturbed by the engine asking about its settings.
    bool IsBuildSettingsLoaded() override { return buildSettingsLoaded; }
    bool IsPlayerSettingsLoaded() override { return playerSettingsLoaded; }
    uint32_t GetBuildSettingsNumericVersion() override { return buildVersion; }
    bool GetUsesOnMouseEvents() override { return usesOnMouseEvents; }
    bool GetRunInBackground() override { return runInBackground; }
    // Stores the value as well as recording it, so GetRunInBackground answers with the new setting
    // from then on.
    void SetRunInBackground(bool run) override { runInBackground = run; Record(run ? "SetRunInBackground true" : "SetRunInBackground false"); }
    void ProcessInput() override { Record("ProcessInput"); }
    bool GetTextFieldInput() override { return false; }
    void ClearFrameInput() override { Record("ClearFrameInput"); }
    void ResetInputState() override { Record("ResetInputState"); }
    // A fixed point inside the 320 by 480 screen reported below.
    void GetMousePosition(float& x, float& y) override { x = 10; y = 10; }
    // The last writer decides. A quit handler that writes false here changes what GetShouldQuit
    // answers next, which is how the tests cancel a quit. To check it, read shouldQuit, as no call
    // is recorded.
    void SetShouldQuit(bool quit) override { shouldQuit = quit; }
    bool GetShouldQuit() override { return shouldQuit; }
    void CleanupCursor() override { Record("CleanupCursor"); }

    // RenderingServices
    void CreateTemporaryRenderTexturePool() override { Record("CreateTemporaryRenderTexturePool"); }
    void DestroyTemporaryRenderTexturePool() override { Record("DestroyTemporaryRenderTexturePool"); }
    void CreateScreenManager() override { Record("CreateScreenManager"); }
    void DestroyScreenManager() override { Record("DestroyScreenManager"); }
    // Not recorded; its effect shows in the log text and in the stage's answer.
    std::string CheckGPUSupport() override { return gpuSupportReason; }
    void InitializeShaderPropertySystem() override { Record("InitializeShaderPropertySystem"); }
    void LoadErrorShader() override { Record("LoadErrorShader"); }
    void CleanupShaderSystem() override { Record("CleanupShaderSystem"); }
    // The list number is part of the text, so different lists can be told apart: list 5 gives
    // "InvokeCallbackList 5".
    void InvokeCallbackList(int list) override { Record("InvokeCallbackList " + std::to_string(list)); }
    void ReleaseAllTemporaryRenderTextures() override { Record("ReleaseAllTemporaryRenderTextures"); }
    void ClearShaderPassCache() override { Record("ClearShaderPassCache"); }
    void ReleaseAllMaterialPropertySheets() override { Record("ReleaseAllMaterialPropertySheets"); }
    // Recorded without the method's leading word. Several others below also use a text that
    // differs from the method name, so a check has to use the recorded text: searching for
    // "UpdateProceduralMaterials" finds nothing.
    void UpdateProceduralMaterials() override { Record("ProceduralMaterials"); }
    void ApplyPendingSceneChanges() override { Record("ApplyPendingSceneChanges"); }
    // The frame count is kept in the text, so a test can check which age limit the loop passed.
    void GarbageCollectTemporaryRenderTextures(int frames) override { Record("TempRTGarbageCollect " + std::to_string(frames)); }
    void BeginUpdateAllParticleSystems() override { Record("ParticlesBegin"); }
    void UpdateLegacyParticles() override { Record("LegacyParticles"); }
    void EndUpdateAllParticleSystems() override { Record("ParticlesEnd"); }
    void UpdateAllRenderers() override { Record("UpdateAllRenderers"); }
    void UpdateAllSkinnedMeshes() override { Record("SkinnedMeshes"); }
    void RenderCameras() override { Record("RenderCameras"); }
    void RenderSecondCameraPass() override { Record("RenderSecondCameraPass"); }
    void SceneEndOfFrame() override { Record("SceneEndOfFrame"); }
    void ReleaseQueuedShaders() override { Record("ReleaseQueuedShaders"); }
    // Records the request and answers false, so callers are never told that a screen change was
    // applied.
    bool ApplyPendingScreenRequests() override { Record("ApplyPendingScreenRequests"); return false; }
    int GetScreenWidth() override { return 320; }
    int GetScreenHeight() override { return 480; }
    // The value is dropped: the record shows that the cursor call happened, not what it asked for.
    // SetCursorInsideWindow below does keep its value.
    void SetShowCursor(bool) override { Record("SetShowCursor"); }
    void SetLockCursor(bool) override { Record("SetLockCursor"); }
    void SetCursorInsideWindow(bool inside) override { Record(inside ? "CursorInside true" : "CursorInside false"); }
    void SetAllowCursorLock(bool) override { Record("SetAllowCursorLock"); }

    // GUIServices
    void CreateGUIManager() override { Record("CreateGUIManager"); }
    void DestroyGUIManager() override { Record("DestroyGUIManager"); }
    // The GUI prefix keeps this apart from "ProcessInput", which the input side records.
    void ProcessInputEvents() override { Record("GUIProcessInputEvents"); }
    void Repaint() override { Record("GUIRepaint"); }
    void GUIEndOfFrame() override { Record("GUIEndOfFrame"); }
    // The GUI never claims the mouse, whatever events it was handed.
    bool GetMouseUsed() override { return false; }
    void GarbageCollectTextCache() override { Record("TextCacheGarbageCollect"); }
    void ClearTextCache() override { Record("ClearTextCache"); }
    void SetDefaultFont() override { Record("SetDefaultFont"); }

    // ShellServices
    void StartHardwareStatisticsReport() override { Record("StartHardwareStatisticsReport"); }
    void ReleaseHardwareStatisticsReport() override { Record("ReleaseHardwareStatisticsReport"); }
    void SynchronizeUserDefaults() override { Record("SynchronizeUserDefaults"); }
    void ResetTouches() override { Record("ResetTouches"); }
    void HideKeyboard() override { Record("HideKeyboard"); }
    // The rate is part of the text, so SetTargetFrameRate(30) is found as "NotifyFrameRateChange
    // 30".
    void NotifyFrameRateChange(int rate) override { Record("NotifyFrameRateChange " + std::to_string(rate)); }
    // The statistics handed over are not kept here; PresentFrame stores its own copy in
    // presentedStats.
    void NotifyPresent(const PlayerFrameStats&) override { Record("NotifyPresent"); }
    void RunPendingScriptNotifications() override { Record("ScriptNotifications"); }
    void DispatchScriptSendMessages() override { Record("ScriptSendMessages"); }
    void DrainGameCenterQueue() override { Record("GameCenterQueue"); }

    // LoadingServices
    void CreatePersistentManager() override { Record("CreatePersistentManager"); }
    void DestroyPersistentManager() override { Record("DestroyPersistentManager"); }
    // Both sides are kept, joined by an arrow, so a test checks the alias and the path it leads to
    // in one comparison.
    void SetPathAlias(const std::string& alias, const std::string& path) override { Record("SetPathAlias " + alias + " -> " + path); }
    // No object is ever found, by this or the threaded variant, so callers run their path for an
    // object that cannot be loaded.
    Object* LoadObject(int) override { return nullptr; }
    Object* LoadObjectThreaded(int) override { return nullptr; }
    void MakeObjectUnpersistent(int, int) override { Record("MakeObjectUnpersistent"); }
    // Leaves no record, so an exact comparison of the list cannot tell whether it was called.
    void ReserveInstanceIDs() override {}
    void UpdatePreloading() override { Record("UpdatePreloading"); }
    void StopPreloadManager() override { Record("StopPreloadManager"); }
    void DestroyPreloadManager() override { Record("DestroyPreloadManager"); }
    // Level and shared file are separated by one space, as in "LoadMainDataLevel mainData
    // sharedassets0.assets".
    void LoadMainDataLevel(const std::string& level, const std::string& shared) override { Record("LoadMainDataLevel " + level + " " + shared); }
    void InitializeBuiltinResources() override { Record("InitializeBuiltinResources"); }
    void WaitForScreenshotWriter() override { Record("WaitForScreenshotWriter"); }

    // ScriptingServices
    void CleanupMonoRuntime() override { Record("CleanupMonoRuntime"); }
    // Managed collection and the release of script objects leave no trace, so tests cannot count
    // them or place them in an order.
    void CollectManagedGarbage() override {}
    void ReleaseScriptingObject(Object&, uint32_t) override {}
    // Both numbers go into the text in argument order, so a first and a second mouse pass can be
    // told apart by their values.
    void DoSendMouseEvents(int used, int second) override { Record("DoSendMouseEvents " + std::to_string(used) + " " + std::to_string(second)); }

    // IAudio
    void SetPause(bool pause) override { Record(pause ? "AudioPause true" : "AudioPause false"); }
    // The audio interface uses general names such as Update, so the texts get an Audio prefix to
    // stay recognisable in the shared list.
    void FixedUpdate() override { Record("AudioFixedUpdate"); }
    void Update() override { Record("AudioUpdate"); }
    void StopVideoTextures() override { Record("StopVideoTextures"); }
    void UpdateVideoTextures() override { Record("UpdateVideoTextures"); }
    // Not recorded, unlike stopping and updating video textures, so a pause shows up as the
    // "AudioPause" entry alone.
    void PauseVideoTextures() override {}
    // This and the other creating or looking-up calls below answer null, so no clip or filter ever
    // exists while the double is installed.
    Object* CreateAudioClipFromWWW(WWW&, bool, bool, int) override { return nullptr; }
    Object* CreateAudioClipOGGFromWWW(WWW&) override { return nullptr; }
    bool IsKnownNonOggExtension(const char*) override { return false; }
    void* GetOrCreateCustomFilterDSP(AudioCustomFilter*) override { return nullptr; }
    AudioCustomFilter* CreateAudioCustomFilter(MonoBehaviour*) override { return nullptr; }
    void* GetCustomFilterDSP(AudioCustomFilter*) override { return nullptr; }
    // Keeps the bypass value but not which filter it was for.
    void SetDSPBypass(void*, bool bypass) override { Record(bypass ? "SetDSPBypass true" : "SetDSPBypass false"); }
    void ApplyAudioManagerSettings(int) override { Record("ApplyAudioManagerSettings"); }

    // GfxDevice
    bool IsValidState() override
    {
        // Counts down once per question, not per frame: with invalidFramesLeft at 2 the answers
        // are false, false, then true from there on. Code that asks twice in one frame uses up
        // two.
        if (invalidFramesLeft > 0)
        {
            --invalidFramesLeft;
            return false;
        }
        return true;
    }
    bool HandleInvalidState() override
    {
        // Recorded before the answer is chosen, so failed attempts count as well. With
        // handleInvalidFailures at 2 and the call repeated until it succeeds, the answers are
        // false, false, true and Count("HandleInvalidState") gives 3.
        Record("HandleInvalidState");
        if (handleInvalidFailures > 0)
        {
            --handleInvalidFailures;
            return false;
        }
        return true;
    }
    bool PresentsAtLoopEnd() override { return presentsAtLoopEnd; }
    // m_InsideFrame is inherited, and these overrides have to maintain it themselves: true from
    // BeginFrame until EndFrame.
    void BeginFrame() override { Record("BeginFrame"); m_InsideFrame = true; }
    void EndFrame() override { Record("EndFrame"); m_InsideFrame = false; }
    // The shell reads the frame statistics while the device presents.
    void PresentFrame() override { Record("Present"); presentedStats = GetPlayerFrameStats(); }
    void FinishRendering() override { Record("FinishRendering"); }
    // Does nothing and leaves no record, so invalidating the device state cannot be checked
    // through this double.
    void InvalidateState() override {}
    void ResetFrameStats() override { Record("ResetFrameStats"); }
};
