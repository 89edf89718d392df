// The player interface functions: see PlayerInterface.h.
#include "Platform/iOS/PlayerInterface.h"

#include "Platform/iOS/SystemFontTable.h"
#include "Platform/iOS/ScreenManagerIPhone.h"

#include "Platform/iOS/DeferredScriptEvents.h"
#include "Platform/iOS/DeviceIdentification.h"
#include "Platform/iOS/GameCenter.h"
#include "Platform/iOS/MotionSensors.h"
#include "Platform/iOS/HardwareStatistics.h"
#include "Platform/iOS/PlatformUtilities.h"
#include "Platform/iOS/ScriptMessageQueue.h"
#include "Runtime/Core/Platform/ShellServices.h"
#include "Runtime/Core/Services/RenderingServices.h"
#include "Platform/iOS/SystemInformation.h"
#include "Platform/iOS/TouchInput.h"
#include "Runtime/Bindings/PlayerPrefsStore.h"
#include "Runtime/Core/Files/CommandLine.h"
#include "Runtime/Loading/WWW/WWW.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Player/PlayerLoop.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/ExternalRenderSurface.h"
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GLES20/TextureIdMapGLES.h"
#include "Runtime/Graphics/Device/GLES30/RenderSurfacesGLES30.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace PlayerInterfaceDetail
{
// Borrowed, never deleted here, and null until a shell sets it, so the users in this file test it
// before each call.
PlayerShellDelegate* g_Delegate = nullptr;
// Set by PlayerCleanupIOS and cleared once the engine has started without graphics; while set,
// PlayerRunFrameIOS runs no frames.
bool g_ShutDown = false;
// Kept apart from g_ShutDown because the runtime statics can also be cleaned on their own, through
// PlayerCleanupRuntimeIOS; PlayerInitRuntimeIOS clears it again.
bool g_RuntimeStaticsCleaned = false;
ShellExitHandler g_ExitHandler = nullptr;

// The engine's way back into the platform layer. Most methods forward to a free function or to the
// shell delegate; without a delegate, commands do nothing and queries answer empty, false or zero.
class IOSShellServices : public ShellServices
{
public:
    void StartHardwareStatisticsReport() override { SendHardwareStatistics(); }
    void ReleaseHardwareStatisticsReport() override { ReleaseHardwareStatisticsRequest(); }
    // The engine asks for this at shutdown: the player preferences reach
    // their file now rather than only at process exit.
    void SynchronizeUserDefaults() override { PlayerPrefsStore::Save(); }
    void ResetTouches() override { ResetInputState(); }
    void HideKeyboard() override
    {
        if (PlayerShellDelegate* shell = GetPlayerShellDelegate())
            shell->hideKeyboard();
    }
    void NotifyFrameRateChange(int rate) override { NotifyFramerateChange(rate); }
    // Presents travel from here through ReportFrameStatsIOS, which converts the numbers, to the
    // global NotifyPresent and on to the delegate's callbackPresent.
    void NotifyPresent(const PlayerFrameStats& stats) override { ReportFrameStatsIOS(stats); }
    void RunPendingScriptNotifications() override { DispatchDeferredScriptEvents(); }
    // The leading :: is needed here and in the methods below whose names match a global function;
    // without it the method would call itself without end.
    void DispatchScriptSendMessages() override { ::DispatchScriptSendMessages(); }
    // Empty because PlayerRunFrameIOS dispatches these callbacks itself after the player loop;
    // doing it here too could deliver more than one answer in a frame.
    void DrainGameCenterQueue() override {}
    bool OpenURL(const std::string& url) override { return OpenURLIOS(url.c_str()); }

    std::string GetOperatingSystem() override { return GetOperatingSystemString(); }
    int GetProcessorCount() override { return GetProcessorCountIPhone(); }
    int GetSystemMemorySize() override { return GetSystemMemorySizeMB(); }
    bool SupportsVibration() override { return ::SupportsVibration(); }
    int GetSystemLanguage() override { return ::GetSystemLanguage(); }
    int GetInternetReachability() override { return ::GetInternetReachability(); }
    std::string GetDocumentsFolder() override { return ::GetDocumentsFolder(); }
    std::string GetCachesFolder() override { return ::GetCachesFolder(); }
    std::string GetProcessorType() override { return GetProcessorTypeString(); }
    std::string GetDeviceUniqueIdentifier() override { return DeviceUniqueIdentifier(); }
    std::string GetDeviceName() override { return DeviceName(); }
    std::string GetDeviceModel() override { return DeviceModel(); }
    bool IsGyroscopeAvailable() override { return ::IsGyroscopeAvailable(); }
    int GetDeviceGeneration() override { return DeviceGeneration(); }
    std::string GetVendorIdentifier() override { return DeviceVendorIdentifier(); }
    void Vibrate() override { ::Vibrate(); }
    void StartActivityIndicator() override
    {
        if (PlayerShellDelegate* shell = GetPlayerShellDelegate())
            shell->startActivityIndicator();
    }
    void StopActivityIndicator() override
    {
        if (PlayerShellDelegate* shell = GetPlayerShellDelegate())
            shell->stopActivityIndicator();
    }
    // The interface returns nothing, so the success value of the flag functions is dropped here
    // and in ResetNoBackupFlag.
    void SetNoBackupFlag(const std::string& path) override { SetNoBackupFlagForPath(path); }
    void PlayMovie(const std::string& path, const unsigned char* background, int controlMode, int scalingMode) override
    {
        if (PlayerShellDelegate* shell = GetPlayerShellDelegate())
            shell->playFullScreenMovie(path, background, controlMode, scalingMode);
    }
    void ResetNoBackupFlag(const std::string& path) override { ResetNoBackupFlagForPath(path); }

    void ShowKeyboard(int keyboardType, bool autocorrection, bool multiline, bool secure, bool alert, const char* text,
        const char* placeholder) override
    {
        if (PlayerShellDelegate* shell = GetPlayerShellDelegate())
            shell->showKeyboard(keyboardType, autocorrection, multiline, secure, alert, text, placeholder);
    }
    void SetKeyboardText(const std::string& text) override
    {
        if (PlayerShellDelegate* shell = GetPlayerShellDelegate())
            shell->setKeyboardText(text.c_str());
    }
    std::string GetKeyboardText() override
    {
        PlayerShellDelegate* shell = GetPlayerShellDelegate();
        return shell != nullptr ? shell->keyboardText() : std::string();
    }
    bool IsKeyboardActive() override
    {
        PlayerShellDelegate* shell = GetPlayerShellDelegate();
        return shell != nullptr && shell->isKeyboardActive();
    }
    bool IsKeyboardDone() override
    {
        PlayerShellDelegate* shell = GetPlayerShellDelegate();
        return shell != nullptr && shell->isKeyboardDone();
    }
    bool WasKeyboardCanceled() override
    {
        PlayerShellDelegate* shell = GetPlayerShellDelegate();
        return shell != nullptr && shell->wasKeyboardCanceled();
    }
    void SetKeyboardInputHidden(bool hidden) override
    {
        if (PlayerShellDelegate* shell = GetPlayerShellDelegate())
            shell->setKeyboardInputHidden(hidden);
    }
    bool IsKeyboardInputHidden() override
    {
        PlayerShellDelegate* shell = GetPlayerShellDelegate();
        return shell != nullptr && shell->isKeyboardInputHidden();
    }
    void GetKeyboardArea(float& x, float& y, float& width, float& height) override
    {
        // Zeroed first, so that a caller gets an empty rectangle, not uninitialised values, when
        // no shell is set.
        x = y = width = height = 0;
        if (PlayerShellDelegate* shell = GetPlayerShellDelegate())
            shell->keyboardArea(x, y, width, height);
    }
    WWW* CreateWebRequest(const char* url, const void* body, int bodyLength,
        const std::map<std::string, std::string>& headers, bool useCache, int version, uint32_t crc) override
    {
        return WWW::Create(url, body, bodyLength, headers, useCache, version, crc);
    }
};
// RegisterShellServicesIOS hands out this object's address, and UnregisterShellServicesIOS
// compares against it, so there must be exactly one instance with static lifetime.
IOSShellServices g_Services;
} // namespace PlayerInterfaceDetail

void SetPlayerShellDelegate(PlayerShellDelegate* delegate) { PlayerInterfaceDetail::g_Delegate = delegate; }
PlayerShellDelegate* GetPlayerShellDelegate() { return PlayerInterfaceDetail::g_Delegate; }

void SetShellExitHandler(ShellExitHandler handler) { PlayerInterfaceDetail::g_ExitHandler = handler; }

// With a handler installed the process may live on and this function may return, so callers must
// not count on it ending the program.
void ShellExit(int status)
{
    if (PlayerInterfaceDetail::g_ExitHandler)
        PlayerInterfaceDetail::g_ExitHandler(status);
    else
        std::exit(status);
}

int PlayerInitRuntimeIOS(int argc, const char* const* argv)
{
    // Arms PlayerCleanupRuntimeIOS again, so that a runtime started anew after a cleanup also gets
    // its own cleanup.
    PlayerInterfaceDetail::g_RuntimeStaticsCleaned = false;
    InitializeRuntimeStatics();
    SetCommandLine(argc, argv);
    return 1;
}

// Starts the managed runtime first and the engine second, and stops at the first failure. The
// orientation settings can be applied only after that, since they come from the started engine.
bool PlayerInitIOSNoGraphics(const std::string& bundlePath)
{
    std::string bundle = bundlePath;
    // One trailing slash is removed, so "/apps/Game.app/" and "/apps/Game.app" both give the data
    // folder "/apps/Game.app/Data". The engine receives the application folder with the slash put
    // back.
    if (!bundle.empty() && bundle.back() == '/')
        bundle.pop_back();
    const std::string dataFolder = bundle + "/Data";
    if (!GetPlayerEngine().InitManagedRuntime(dataFolder + "/Managed"))
    {
        ConsolePrintf("   %s\n", "mono intialization failed");
        return false;
    }
    if (!GetPlayerEngine().InitEngineNoGraphics(dataFolder, bundle + "/"))
    {
        ConsolePrintf("   %s\n", "engine intialization failed");
        return false;
    }
    // Reached only when both stages succeeded; a failed start leaves the flag as it was.
    PlayerInterfaceDetail::g_ShutDown = false;
    const ShellPlayerSettings& settings = GetPlayerEngine().GetSettings();
    // The allowed set is stored before the request below, so that a request for auto-rotation
    // finds the project's choices in place.
    ScreenManagerIPhone::Get().SetAllowedOrientations(settings.allowedAutorotateToPortrait,
        settings.allowedAutorotateToPortraitUpsideDown, settings.allowedAutorotateToLandscapeRight,
        settings.allowedAutorotateToLandscapeLeft);
    // Translates the setting's numbering into the one RequestOrientation takes. It is not a plain
    // offset: 2 becomes 4 while 3 stays 3. A value outside 0 to 4 requests nothing.
    switch (settings.defaultScreenOrientation)
    {
    case 0: RequestOrientation(1); break;
    case 1: RequestOrientation(2); break;
    case 2: RequestOrientation(4); break;
    case 3: RequestOrientation(3); break;
    case 4: RequestOrientation(5); break;
    default: break;
    }
    return true;
}

void PlayerLoadMainDataIOS()
{
    GetPlayerEngine().LoadMainDataFiles();
    GetPlayerEngine().BeginFrameStats();
}

bool IsPlayerShutDown() { return PlayerInterfaceDetail::g_ShutDown; }

void PlayerCleanupIOS()
{
    if (PlayerInterfaceDetail::g_ShutDown)
        return;
    // Set before the shutdown starts, so a call that comes back here during Shutdown returns at
    // once and does not shut the engine down twice.
    PlayerInterfaceDetail::g_ShutDown = true;
    // The second argument forces the quit. Scripts can cancel only an unforced one, so the result
    // is not looked at.
    GetPlayerEngine().Shutdown(true, true);
    PlayerCleanupRuntimeIOS();
}

// Callable alone or as the last step of PlayerCleanupIOS; its own flag makes the second of two
// calls do nothing.
void PlayerCleanupRuntimeIOS()
{
    if (PlayerInterfaceDetail::g_RuntimeStaticsCleaned)
        return;
    PlayerInterfaceDetail::g_RuntimeStaticsCleaned = true;
    GetPlayerEngine().CleanupRuntimeStatics();
}

void PlayerSetPausedIOS(int paused)
{
    // Any non-zero argument becomes pause state 2. Preferences are saved on resuming as well as on
    // pausing.
    GetPlayerEngine().SetPause(paused != 0 ? 2 : 0);
    GetPlayerEngine().SavePreferences();
}

void PlayerSetFocusIOS(int focused) { GetPlayerEngine().SetFocus(focused != 0); }

void PlayerLoopOnceIOS() { GetPlayerEngine().PlayerLoop(); }

void PlayerRunFrameIOS()
{
    PlayerEngine& engine = GetPlayerEngine();
    // A paused or shut-down player skips the whole frame, including the game-center callbacks and
    // the quit test, so a quit requested during a pause is acted on in the first frame after
    // resuming.
    if (engine.GetPauseState() != 0 || IsPlayerShutDown())
        return;
    engine.PlayerLoop();
    // The social platform's answers: one per frame, at the loop's end.
    DispatchGameCenterCallbacks();
    if (engine.IsQuitRequested())
    {
        // Cleanup comes before the exit because an installed exit handler may not end the process;
        // after it, IsPlayerShutDown keeps further frames from running.
        PlayerCleanupIOS();
        ShellExit(0);
    }
}

void PlayerUpdateInputIOS()
{
    // Touch phases stand still during a pause, so a touch that began just before it is still in
    // that phase for the first frame afterwards.
    if (GetPlayerEngine().GetPauseState() != 0)
        return;
    UpdateMotionSensors();
    AdvanceTouchPhases();
    UpdateGameControllers();
}

int DisplayLinkFrameRate()
{
    int rate = GetPlayerEngine().GetTargetFrameRate();
    // A target below 1 counts as unset and gives 30; higher targets are capped, so 120 gives 60.
    if (rate < 1)
        return 30;
    return rate > 60 ? 60 : rate;
}

int FrameIntervalForStart(int targetRate)
{
    int rate = targetRate < 1 ? 30 : (targetRate > 60 ? 60 : targetRate);
    // Counts ticks of a 60 Hz display per frame, rounded down: 30 gives 2, 25 gives 2 (from 2.4)
    // and 45 gives 1. The clamp above keeps the rate within 1 to 60, so the result is never 0.
    return static_cast<int>(60.0 / rate);
}

int FrameIntervalForChange(int rate)
{
    // An unset rate means every tick here, whereas FrameIntervalForStart treats it as 30 and gives
    // 2.
    if (rate < 1)
        return 1;
    int interval = static_cast<int>(60.0f / static_cast<float>(rate));
    // The rate is not capped in this function: 100 gives 0.6, cut to 0, which is raised to 1.
    return interval < 1 ? 1 : interval;
}

void ReportFrameStatsIOS(const PlayerFrameStats& loop)
{
    NuvraFrameStats stats;
    // The position in this array is the only label a time has in phaseTimes, so the order must
    // stay in step with whoever reads the statistics; renderTime goes to index 6.
    const uint64_t times[7] = {loop.fixedUpdateTime, loop.physicsTime, loop.updateTime, loop.delayedCallTime,
                               loop.skinningTime, loop.animationTime, loop.renderTime};
    std::copy(times, times + 7, stats.phaseTimes);
    stats.fixedStepCount = loop.fixedStepCount;
    // Without a graphics device the counters stay as NuvraFrameStats initialises them, and the
    // present is still reported.
    if (GfxDeviceBase* device = GetGfxDeviceBase())
        device->GetFrameStats().GetCounters(stats.deviceCounters);
    NotifyPresent(stats);
}

void NotifyPresent(const NuvraFrameStats& stats)
{
    if (PlayerShellDelegate* delegate = GetPlayerShellDelegate())
        delegate->callbackPresent(stats);
}

void NotifyFramerateChange(int rate)
{
    if (PlayerShellDelegate* delegate = GetPlayerShellDelegate())
        delegate->callbackFramerateChange(rate);
}

void NotifyGfxInited()
{
    if (PlayerShellDelegate* delegate = GetPlayerShellDelegate())
        delegate->callbackGfxInited();
}

// Level 2 is permitted whatever the settings say. Level 3 needs a target above 1 or exactly -1, so
// targets 0 and 1 refuse it, and any other level is refused.
bool IsGLESAPIAllowed(int api)
{
    if (api == 3)
    {
        int target = GetPlayerEngine().GetSettings().targetGlesGraphics;
        return target > 1 || target == -1;
    }
    return api == 2;
}

int GetAntiAliasingSamples(int defaultSamples)
{
    const ShellPlayerSettings& settings = GetPlayerEngine().GetSettings();
    // The caller's default counts only while no quality settings exist. The clamp applies to both
    // sources: 8 becomes 4 and -1 becomes 0.
    int samples = settings.hasQualitySettings ? settings.antiAliasing : defaultSamples;
    return std::clamp(samples, 0, 4);
}

// This and the getters below ask the current engine on every call and cache nothing, so they
// follow a change of engine or quality level.
bool GetUse32BitDisplayBuffer() { return GetPlayerEngine().GetSettings().use32BitDisplayBuffer; }
bool GetUse24BitDepthBuffer() { return GetPlayerEngine().GetSettings().use24BitDepthBuffer; }
bool GetUseOSAutorotation() { return GetPlayerEngine().GetSettings().useOSAutorotation; }
int GetTargetResolution() { return GetPlayerEngine().GetSettings().targetResolution; }
int GetActivityIndicatorStyle() { return GetPlayerEngine().GetSettings().iosShowActivityIndicatorOnLoading; }
int GetAccelerometerFrequency() { return GetPlayerEngine().GetSettings().accelerometerFrequency; }

namespace PlayerInterfaceDetail
{
// Levels 1 and 2 run on the ES 2.0 device, which takes plain records; every
// other level on the ES 3.0 device, whose display surfaces are its own
// surface objects.
bool IsLevelThreeDevice(int api) { return api != 1 && api != 2; }

// Level 2: a plain record over the GL objects.
EngineRenderSurface* MakeSurface(bool color, int api, EngineRenderSurface* surface, unsigned glTexture,
                                 unsigned glRenderbuffer, int width, int height, int format, int samples, int flag)
{
    // A null surface is allocated, and a colour one gets a texture ID of its own. An existing
    // surface is refilled in place, so its pointer and texture ID survive a resize and remain
    // valid for those who hold them.
    if (surface == nullptr)
    {
        surface = new EngineRenderSurface();
        if (color)
        {
            GfxDeviceBase* device = GetGfxDeviceBase();
            surface->textureID = device ? device->CreateTextureID() : 0;
        }
    }
    surface->isColor = color;
    surface->api = api;
    surface->glTexture = glTexture;
    surface->glRenderbuffer = glRenderbuffer;
    surface->width = width;
    surface->height = height;
    surface->format = format;
    surface->samples = samples;
    surface->flag = flag;
    // Runs for reused surfaces too, since the GL texture may be a new one. The device's
    // registration and the GL texture table must both point the ID at it.
    if (color)
    {
        if (GfxDeviceBase* device = GetGfxDeviceBase())
        {
            device->RegisterNativeTexture(surface->textureID, intptr_t(glTexture));
            SetGLTexture(surface->textureID, glTexture);
        }
    }
    return surface;
}

// A back-buffer surface about to go is replaced through the engine first,
// so that nothing it renders with keeps the pointer. On level 3 the whole
// pair goes: the framebuffer registered for it goes with the surface, and
// the device binds its back buffer at once.
void ReleaseBackBuffer(int api, EngineRenderSurface* surface)
{
    GfxDeviceGLES20* device = GetGfxDeviceGLES20();
    if (device == nullptr)
        return;
    EngineRenderSurface* color = device->GetBackBufferColor();
    EngineRenderSurface* depth = device->GetBackBufferDepth();
    // A surface that is in neither slot is not in use as a back buffer, so the current pair stays
    // untouched.
    if (color != surface && depth != surface)
        return;
    if (IsLevelThreeDevice(api))
        GetPlayerEngine().SetBackBuffer(nullptr, nullptr);
    else if (color == surface)
        GetPlayerEngine().SetBackBuffer(nullptr, depth);
    else
        GetPlayerEngine().SetBackBuffer(color, nullptr);
}
} // namespace PlayerInterfaceDetail

// Callers must go on with the returned pointer. Levels 1 and 2 give back the surface passed in,
// but level 3 replaces it with a new object and the old pointer must not be used again.
EngineRenderSurface* CreateExternalColorSurface(int api, EngineRenderSurface* surface, unsigned glTexture,
                                                unsigned glRenderbuffer, int width, int height, bool use32bitColor,
                                                int samples, int flag)
{
    using namespace PlayerInterfaceDetail;
    if (!IsLevelThreeDevice(api))
        return MakeSurface(true, api, surface, glTexture, glRenderbuffer, width, height,
                           use32bitColor ? kExternalColorARGB32 : kExternalColorRGB565, samples, flag);
    // The object is made anew (its kind follows the GL objects), keeping the
    // texture ID of the one it replaces.
    if (surface != nullptr)
        ReleaseBackBuffer(api, surface);
    EngineRenderSurface* made =
        CreateDisplayColorSurfaceGLES30(surface, glTexture, glRenderbuffer, width, height, use32bitColor, samples, flag != 0);
    // The creation call takes the flag only as true or false, so the full integer is stored
    // afterwards.
    made->flag = flag;
    return made;
}

// Follows the colour version, including the rule about the returned pointer, except that a depth
// surface receives no texture ID.
EngineRenderSurface* CreateExternalDepthSurface(int api, EngineRenderSurface* surface, unsigned glTexture,
                                                unsigned glRenderbuffer, int width, int height, bool use24bitDepth,
                                                int samples, int flag)
{
    using namespace PlayerInterfaceDetail;
    if (!IsLevelThreeDevice(api))
        return MakeSurface(false, api, surface, glTexture, glRenderbuffer, width, height,
                           use24bitDepth ? kExternalDepth24 : kExternalDepth16, samples, flag);
    if (surface != nullptr)
        ReleaseBackBuffer(api, surface);
    EngineRenderSurface* made =
        CreateDisplayDepthSurfaceGLES30(surface, glTexture, glRenderbuffer, width, height, use24bitDepth, samples, flag != 0);
    made->flag = flag;
    return made;
}

void DestroyExternalColorSurface(int api, EngineRenderSurface* surface)
{
    using namespace PlayerInterfaceDetail;
    if (surface == nullptr)
        return;
    // The engine has to let go of the surface while the object still exists; deleting it first
    // would leave a dangling back-buffer pointer.
    ReleaseBackBuffer(api, surface);
    if (IsLevelThreeDevice(api))
    {
        DestroyDisplaySurfaceGLES30(surface);
        return;
    }
    if (GfxDeviceBase* device = GetGfxDeviceBase())
    {
        // Both tables drop the ID before the delete below, because the ID is read from the surface
        // itself.
        device->UnregisterNativeTexture(surface->textureID);
        RemoveGLTexture(surface->textureID);
    }
    delete surface;
}

// Needs no texture bookkeeping, as depth surfaces are never registered under an ID; releasing the
// back buffer first matters just as much.
void DestroyExternalDepthSurface(int api, EngineRenderSurface* surface)
{
    using namespace PlayerInterfaceDetail;
    if (surface == nullptr)
        return;
    ReleaseBackBuffer(api, surface);
    if (IsLevelThreeDevice(api))
        DestroyDisplaySurfaceGLES30(surface);
    else
        delete surface;
}

void RegisterExternalFramebuffer(int api, EngineRenderSurface* color, EngineRenderSurface* depth, unsigned framebuffer)
{
    // The ES 3.0 device keeps the framebuffer in its own registration for the pair. On the other
    // levels each surface records it, and either may be null.
    if (PlayerInterfaceDetail::IsLevelThreeDevice(api))
    {
        RegisterDisplayFramebufferGLES30(color, depth, framebuffer);
        return;
    }
    if (color)
        color->framebuffer = framebuffer;
    if (depth)
        depth->framebuffer = framebuffer;
}

// The engine makes the pair its back buffer; on level 3 through the ES 3.0
// device's display back buffer.
void SetBackBufferSurfaces(int /*api*/, EngineRenderSurface* color, EngineRenderSurface* depth)
{
    GetPlayerEngine().SetBackBuffer(color, depth);
}

void FinishRenderingIOS() { GetPlayerEngine().FinishRendering(); }

void DetachCamerasFromSurfaces(EngineRenderSurface* color, EngineRenderSurface* depth)
{
    // Without rendering services there are no cameras to detach through them, so queued GL work is
    // finished instead, before the caller changes or destroys the surfaces.
    if (RenderingServices* rendering = GetRenderingServices())
        rendering->DetachCamerasFromSurfaces(color, depth);
    else
        FinishRenderingIOS();
}

void RegisterShellServicesIOS()
{
    SetShellServices(&PlayerInterfaceDetail::g_Services);
    RegisterScriptInputServicesIOS();
    RegisterScriptNotificationServicesIOS();
    RegisterScriptDisplayServicesIOS();
    RegisterScriptDeviceSettingsIOS();
    RegisterScriptPlatformServicesIOS();
    RegisterSystemFontsIOS();
}

void UnregisterShellServicesIOS()
{
    // Clears the slot only if it still holds this file's object, so services that someone else
    // installed later, such as a test's, stay in place.
    if (GetShellServices() == &PlayerInterfaceDetail::g_Services)
        SetShellServices(nullptr);
    UnregisterScriptPlatformServicesIOS();
}
