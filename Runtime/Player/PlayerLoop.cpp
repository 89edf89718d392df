// The per-frame player loop. The order of the steps is fixed: later steps
// rely on what earlier ones did in the same frame (time before input, input
// before delayed calls, fixed steps before Update, animation after Update,
// renderers updated before the cameras draw them).
#include "Runtime/Player/PlayerLoop.h"

#include "Runtime/Core/Platform/ShellServices.h"
#include "Runtime/Core/GameObjects/BehaviourManager.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Managers/DelayedCallManager.h"
#include "Runtime/Core/Services/EngineManagerServices.h"
#include "Runtime/Player/LevelLoading.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Core/Managers/PlayerLoopCallbacks.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Core/Utility/MonotonicClock.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/UserAuthorizationManager.h"
#include "Runtime/Core/Services/GfxDevice.h"
#include "Runtime/Core/Services/RenderingServices.h"
#include "Runtime/IMGUI/GUIServices.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Loading/WebStream/WebStreamDownload.h"
#include "Runtime/Core/Services/ScriptingServices.h"
#include "Runtime/Core/Files/CommandLine.h"
#include "Runtime/Graphics/Screenshot/Screenshot.h"
#include "PlatformKit/GL/GLContext.h"

#include <cmath>

namespace
{
    int s_PlayerFrameCount;

    inline void Call(PlayerLoopCallback callback)
    {
        if (callback)
            callback();
    }

    // Adds the ticks spent in one bracketed call to a frame-statistics sum.
    class ScopedFrameTimer
    {
    public:
        explicit ScopedFrameTimer(uint64_t& sum) : m_Sum(sum), m_Start(GetMonotonicTicks()) {}
        ~ScopedFrameTimer() { m_Sum += GetMonotonicTicks() - m_Start; }
        ScopedFrameTimer(const ScopedFrameTimer&) = delete;
        ScopedFrameTimer& operator=(const ScopedFrameTimer&) = delete;

    private:
        uint64_t& m_Sum;
        uint64_t m_Start;
    };

    void UpdateDelayedCalls(int mask, PlayerFrameStats& stats)
    {
        DelayedCallManager* delayed = GetDelayedCallManagerPtr();
        if (delayed == nullptr)
            return;
        ScopedFrameTimer timer(stats.delayedCallTime);
        delayed->Update(mask);
    }

    // A behaviour manager's pass; the managers exist from the class
    // initialisation to the class clean-up.
    void UpdateBehaviourList(BaseBehaviourManager* manager)
    {
        if (manager != nullptr)
            manager->UpdateList();
    }

    void NetworkUpdate()
    {
        for (int slot : { kNetworkManagerSlot, kMasterServerInterfaceSlot })
        {
            if (Object* network = GetGameManagerPointerByIndex(slot))
                static_cast<GameManager*>(network)->NetworkUpdate();
        }
    }

    bool IsDeviceValid()
    {
        return IsGfxDevicePresent() && GetGfxDevice().IsValidState();
    }

    // What a frame draws: the cameras, the overlay canvases, the GUI.
    void RenderFrameContents()
    {
        if (RenderingServices* rendering = GetRenderingServices())
        {
            rendering->RenderCameras();
            rendering->RenderSecondCameraPass();
        }
        Call(GetPlayerLoopCallbacks().canvasRender);
        if (GUIServices* gui = GetGUIServices())
            gui->Repaint();
    }

    // The frame drawn once more inside a frame of its own, for each step of
    // a supersampled screenshot.
    void RenderFrameForScreenshot()
    {
        GfxDevice* device = GetGfxDevicePtr();
        if (device == nullptr || !device->IsValidState())
            return;
        if (!device->IsInsideFrame())
            device->BeginFrame();
        RenderFrameContents();
        device->EndFrame();
    }

    // Whether this frame is drawn. A run started with "-draw-read-frames-only"
    // (a headless run, whose frames no one looks at) draws only the frames
    // something reads: the first, one a screenshot is asked of, one a script
    // waits for the end of (it may read the pixels back), and one a present
    // observer reads back. Every other frame runs all but its drawing, so
    // what a read frame shows is the same.
    bool FrameIsDrawn()
    {
        if (!HasCommandLineFlag("draw-read-frames-only"))
            return true;
        if (!GetPlayerState().firstFramePresented || IsScreenshotPending() || plat::GLContext::nextFrameRead())
            return true;
        const DelayedCallManager* delayed = GetDelayedCallManagerPtr();
        return delayed != nullptr && delayed->HasCallsFor(kRunAfterRender);
    }

    // A screenshot scripts asked for is read from the finished frame before
    // the frame goes to the screen.
    void PresentWithScreenshot(GfxDevice& device)
    {
        if (RenderingServices* rendering = GetRenderingServices())
            rendering->CaptureQueuedScreenshot(&RenderFrameForScreenshot);
        device.PresentFrameWrapper(0);
    }
}

int GetPlayerFrameCount()
{
    return s_PlayerFrameCount;
}

bool PlayerLoop(bool batchMode, bool performRendering)
{
    PlayerState& player = GetPlayerState();
    if (player.inLoop)
    {
        ErrorString("PlayerLoop called recursively!");
        return true;
    }
    player.inLoop = true;

    GfxDevice* device = GetGfxDevicePtr();
    if (device != nullptr && !device->IsValidState())
    {
        player.framePending = false;
        if (!device->HandleInvalidState())
        {
            LogString("Skipped frame because GfxDevice is in invalid state (device lost)");
            player.inLoop = false;
            return false;
        }
    }

    PlayerLoopCallbacks& callbacks = GetPlayerLoopCallbacks();
    PlayerFrameStats& stats = GetPlayerFrameStats();
    EngineManagerServices* managers = GetEngineManagerServices();
    TimeManager* time = GetTimeManagerPtr();
    RenderingServices* rendering = GetRenderingServices();
    GUIServices* gui = GetGUIServices();
    ShellServices* shell = GetShellServices();
    IAudio* audio = GetIAudio();
    const bool playing = IsInPlayMode();

    if (rendering)
        rendering->UpdateProceduralMaterials();
    if (!batchMode)
        UpdateCursorInsideWindow();

    const bool presentsAtLoopEnd = device != nullptr && device->PresentsAtLoopEnd();
    if (!batchMode && device != nullptr && !presentsAtLoopEnd && player.framePending)
        PresentPendingFrame();
    if (device != nullptr && !presentsAtLoopEnd)
        device->ResetFrameStats();

    if (time && IsTimeUpdateAllowed())
        time->Update();

    // Web streams advance their completed levels; asynchronous loading
    // integrates its finished work on the main thread, and a level requested
    // during the last frame as one to complete now replaces or extends this
    // one.
    UpdateAllWebStreams();
    if (LoadingServices* loading = GetLoadingServices())
        loading->UpdatePreloading();

    if (rendering)
    {
        if (performRendering)
            rendering->ApplyPendingSceneChanges();
        rendering->GarbageCollectTemporaryRenderTextures(15);
    }
    if (gui)
        gui->GarbageCollectTextCache();
    Call(callbacks.canvasFrameStart);

    if (managers && playing)
        managers->ProcessInput();
    UpdateDelayedCalls(kRunAtFrameStart, stats);

    if (time && std::fabs(time->GetTimeScale()) < 0.000001f)
        Call(callbacks.physicsZeroTimeStep);

    if (shell)
        shell->RunPendingScriptNotifications();

    int fixedSteps = 0;
    while (time && fixedSteps < kMaxFixedStepsPerFrame && time->StepFixedTime())
    {
        if (playing)
        {
            if (fixedSteps == 0)
                Call(callbacks.physicsBeforeFixedUpdate);
            if (audio)
                audio->FixedUpdate();
            {
                ScopedFrameTimer timer(stats.fixedUpdateTime);
                UpdateBehaviourList(GetFixedBehaviourManagerPtr());
            }
            {
                ScopedFrameTimer timer(stats.animationTime);
                Call(callbacks.animatorFixedUpdatePre);
                Call(callbacks.animationUpdate);
            }
            {
                ScopedFrameTimer timer(stats.physicsTime);
                Call(callbacks.physicsFixedUpdate);
                Call(callbacks.physics2DFixedUpdate);
            }
            Call(callbacks.animatorFixedUpdatePost);
            UpdateDelayedCalls(kRunInFixedStep, stats);
        }
        ++fixedSteps;
    }
    if (time && fixedSteps >= kMaxFixedStepsPerFrame)
        time->DropDueFixedSteps();
    stats.fixedStepCount = fixedSteps;

    if (playing)
    {
        Call(callbacks.physicsInterpolation);
        Call(callbacks.physics2DAfterFixedUpdate);
    }

    const bool textFieldInputBefore = managers && managers->GetTextFieldInput();
    if (gui)
    {
        // The GUI pass keeps the dialog of an open permission request alive.
        GetUserAuthorizationManager().UpdateDialog();
        gui->ProcessInputEvents();
    }

    if (playing && managers && managers->GetUsesOnMouseEvents())
    {
        if (ScriptingServices* scripting = GetScriptingServices())
            scripting->DoSendMouseEvents(gui && gui->GetMouseUsed() ? 1 : 0, 1);
    }

    Call(callbacks.navMeshUpdate);

    {
        ScopedFrameTimer timer(stats.updateTime);
        UpdateBehaviourList(GetBehaviourManagerPtr());
    }
    UpdateDelayedCalls(kRunAfterUpdate, stats);

    if (playing)
    {
        {
            ScopedFrameTimer timer(stats.animationTime);
            Call(callbacks.animatorUpdatePre);
            Call(callbacks.animationUpdate);
            Call(callbacks.animatorUpdatePost);
        }
        NetworkUpdate();
    }

    if (rendering)
        rendering->BeginUpdateAllParticleSystems();

    {
        ScopedFrameTimer timer(stats.updateTime);
        UpdateBehaviourList(GetLateBehaviourManagerPtr());
    }
    UpdateDelayedCalls(kRunAfterUpdate, stats);

    if (audio)
        audio->Update();
    if (rendering)
        rendering->UpdateLegacyParticles();
    if (performRendering && playing && IsDeviceValid())
        Call(callbacks.physicsSkinnedClothUpdate);
    if (rendering)
    {
        rendering->EndUpdateAllParticleSystems();
        rendering->UpdateAllRenderers();
        if (performRendering && IsDeviceValid())
        {
            ScopedFrameTimer timer(stats.skinningTime);
            rendering->UpdateAllSkinnedMeshes();
        }
    }

    if (shell)
        shell->DispatchScriptSendMessages();
    UpdateBehaviourList(GetUpdateManagerPtr());
    if (audio && performRendering && IsDeviceValid())
        audio->UpdateVideoTextures();

    Call(callbacks.canvasUpdateA);
    Call(callbacks.canvasWillRenderCanvases);
    Call(callbacks.canvasUpdateB);
    Call(callbacks.canvasUpdateC);

    if (performRendering)
    {
        DelayedCallManager* delayed = GetDelayedCallManagerPtr();
        // The render pass of the delayed calls is not counted in the frame
        // statistics.
        if (batchMode || device == nullptr || !FrameIsDrawn())
        {
            if (delayed)
                delayed->Update(kRunAfterRender);
        }
        else
        {
            ScopedFrameTimer timer(stats.renderTime);
            PlayerRender(false);
            if (delayed)
                delayed->Update(kRunAfterRender);
            device->EndFrame();
            PresentAfterRender(presentsAtLoopEnd);
        }
    }

    if (rendering)
    {
        rendering->SceneEndOfFrame();
        if (rendering->ApplyPendingScreenRequests())
        {
            player.framePending = false;
            player.firstFramePresented = false;
        }
    }
    if (managers)
        managers->ClearFrameInput();
    if (gui)
        gui->GUIEndOfFrame();

    ++s_PlayerFrameCount;
    if (rendering)
        rendering->ReleaseQueuedShaders();

    if (managers && !textFieldInputBefore && managers->GetTextFieldInput())
        managers->ResetInputState();

    if (ScriptingServices* scripting = GetScriptingServices())
        scripting->ProcessEndOfFrame();
    GetMemoryManager().FrameMaintenance(false);
    if (shell)
        shell->DrainGameCenterQueue();
    if (device != nullptr && presentsAtLoopEnd)
        device->ResetFrameStats();

    player.inLoop = false;
    return true;
}

void PlayerRender(bool presentNow)
{
    GfxDevice* device = GetGfxDevicePtr();
    if (device == nullptr)
        return;
    for (;;)
    {
        if (!device->IsInsideFrame())
            device->BeginFrame();
        if (device->IsValidState())
            break;
        if (!device->HandleInvalidState())
        {
            LogString("Skipped rendering frame because GfxDevice is in invalid state (device lost)");
            return;
        }
    }

    RenderFrameContents();

    PlayerState& player = GetPlayerState();
    player.framePending = true;
    if (presentNow)
    {
        device->EndFrame();
        PresentWithScreenshot(*device);
        player.framePending = false;
    }
}

void PresentPendingFrame()
{
    // The device's present hands the frame statistics to the shell.
    if (GfxDevice* device = GetGfxDevicePtr())
        PresentWithScreenshot(*device);
    GetPlayerState().framePending = false;
    GetPlayerFrameStats() = PlayerFrameStats();
}

void PresentAfterRender(bool presentsAtLoopEnd)
{
    PlayerState& player = GetPlayerState();
    if (presentsAtLoopEnd || !player.firstFramePresented)
        PresentPendingFrame();
    player.firstFramePresented = true;
}

void UpdateCursorInsideWindow()
{
    EngineManagerServices* managers = GetEngineManagerServices();
    RenderingServices* rendering = GetRenderingServices();
    if (managers == nullptr || rendering == nullptr)
        return;
    float x = 0, y = 0;
    managers->GetMousePosition(x, y);
    const bool inside = x >= 0 && x <= rendering->GetScreenWidth() && y >= 0 && y <= rendering->GetScreenHeight();
    rendering->SetCursorInsideWindow(inside);
}
