// The real engine behind the player interface: the engine core's start-up,
// player loop, pause, focus and shutdown, the GL ES device, the player
// preferences, script messages, and the input state the touch layer writes.
// The engine has no input manager or GUI event queue yet, so those land in a
// small record here.
#include "Platform/iOS/PlayerEngine.h"

#include "Platform/iOS/PlayerInterface.h"
#include "Platform/iOS/ScreenManagerIPhone.h"
#include "Platform/iOS/ScriptMessageQueue.h"

#include "PlatformKit/Bundle/Sandbox.h"
#include "PlatformKit/RunLoop/Clock.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "Runtime/Core/Managers/TimeManager.h"

#include "Runtime/IMGUI/ImmediateGUIState.h"
#include "Runtime/Bindings/PlayerPrefsStore.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Services/EngineManagerServices.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Player/PlayerLoop.h"
#include "Runtime/Graphics/ExternalRenderSurface.h"
#include "Runtime/Core/Services/RenderingServices.h"
#include "Runtime/Core/Settings/InputManager.h"
#include "Runtime/Core/Settings/KeyNames.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GLES30/GfxDeviceGLES30.h"
#include "Runtime/Graphics/Device/GLES30/RenderSurfacesGLES30.h"
#include "Runtime/Loading/BundleCache/BundleCache.h"
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Runtime/Mono/ScriptMessages.h"
#include "Runtime/Mono/ScriptingInvocation.h"

#include "Runtime/Core/Utility/UTF8ToUTF16.h"

#include <bitset>
#include <cstring>
#include <memory>
#include <vector>

namespace EngineBackendDetail
{
// The GUI modifier bit a key holds down: shift, control, alt and command
// (both sides each), and caps lock; 0 for other keys.
int ModifierBitOfKey(int keyCode)
{
    switch (keyCode)
    {
        case 303: case 304: return 1;
        case 305: case 306: return 2;
        case 307: case 308: return 4;
        case 309: case 310: return 8;
        case 301: return 32;
        default: return 0;
    }
}

class RealPlayerEngine : public PlayerEngine
{
public:
    bool InitManagedRuntime(const std::string& managedFolder) override
    {
        return InitializeManagedRuntime({managedFolder}, managedFolder);
    }
    bool InitEngineNoGraphics(const std::string& dataFolder, const std::string& applicationFolder) override
    {
        // The engine's screen manager is this layer's.
        SetScreenManagerFactory(&ScreenManagerIPhone::Create);
        return PlayerInitEngineNoGraphics(dataFolder, applicationFolder);
    }
    // The device registered for the context's API level, installed as the
    // engine's one device; linked programs are kept in the sandbox's Caches
    // folder so later runs skip compiling them.
    bool CreateGfxDevice(int api) override
    {
        const plat::Sandbox& sandbox = plat::Sandbox::shared();
        SetGfxDeviceCachesFolder(sandbox.homeDirectory().empty() ? std::string() : sandbox.cachesDirectory());
        // Downloaded bundles with a cache key are kept in the Library folder.
        if (!sandbox.homeDirectory().empty())
            GetBundleCacheManager().SetCacheRoot(sandbox.libraryDirectory() + "/NuvraCache", kDefaultBundleCacheSize);
        return InitializeGfxDevice(api);
    }
    bool InitEngineGraphics() override { return PlayerInitEngineGraphics(); }
    // Under a virtual run-loop clock the engine's time follows it too, so
    // game time and real time both step with the frames and a run repeats.
    void LoadMainDataFiles() override
    {
        ::LoadMainDataFiles();
        plat::RunLoop* loop = plat::RunLoop::main();
        if (loop != nullptr && loop->clock().isVirtual())
        {
            GetTimeManager().SetClock(+[]() -> double {
                plat::RunLoop* main = plat::RunLoop::main();
                return main != nullptr ? main->clock().now() : 0.0;
            });
            GetTimeManager().ResetTime();
        }
    }
    void BeginFrameStats() override
    {
        if (GfxDevice* device = GetGfxDevicePtr())
            device->BeginFrameStats();
    }
    void PlayerLoop() override { ::PlayerLoop(false, true); }
    int GetPauseState() override { return static_cast<int>(GetPlayerPause()); }
    void SetPause(int state) override { SetPlayerPause(static_cast<PlayerPauseState>(state)); }
    void SetFocus(bool focused) override { SetPlayerFocus(focused); }
    bool IsQuitRequested() override
    {
        EngineManagerServices* managers = GetEngineManagerServices();
        return managers != nullptr && managers->GetShouldQuit();
    }
    bool Shutdown(bool cleanupEngine, bool force) override
    {
        bool done = PlayerCleanup(cleanupEngine, force);
        if (done)
            CleanupGfxDevice();
        return done;
    }
    void CleanupRuntimeStatics() override { ::CleanupRuntimeStatics(); }
    void SavePreferences() override { PlayerPrefsStore::Save(); }
    int GetTargetFrameRate() override { return ::GetTargetFrameRate(); }
    // The stored player settings and the current quality level, read afresh
    // on every call: the settings load with the main data file after the
    // shell starts, and scripts change the quality level while it runs.
    // Before the main data file is loaded the shell's defaults stand.
    const ShellPlayerSettings& GetSettings() override
    {
        if (const PlayerSettings* stored = GetPlayerSettingsIfLoaded())
        {
            m_Settings.targetGlesGraphics = stored->targetGlesGraphics;
            m_Settings.use32BitDisplayBuffer = stored->use32BitDisplayBuffer;
            m_Settings.use24BitDepthBuffer = stored->use24BitDepthBuffer;
            m_Settings.useOSAutorotation = stored->useOSAutorotation;
            m_Settings.enableHWStatistics = stored->enableHWStatistics;
            m_Settings.targetResolution = stored->targetResolution;
            m_Settings.accelerometerFrequency = stored->accelerometerFrequency;
            m_Settings.iosShowActivityIndicatorOnLoading = stored->iosShowActivityIndicatorOnLoading;
            m_Settings.defaultScreenOrientation = stored->defaultScreenOrientation;
            m_Settings.allowedAutorotateToPortrait = stored->allowedAutorotateToPortrait;
            m_Settings.allowedAutorotateToPortraitUpsideDown = stored->allowedAutorotateToPortraitUpsideDown;
            m_Settings.allowedAutorotateToLandscapeRight = stored->allowedAutorotateToLandscapeRight;
            m_Settings.allowedAutorotateToLandscapeLeft = stored->allowedAutorotateToLandscapeLeft;
        }
        const QualitySettings* quality = GetQualitySettingsIfExists();
        const int level = quality != nullptr ? quality->GetQualityLevel() : -1;
        m_Settings.hasQualitySettings = level >= 0 && level < quality->GetLevelCount();
        m_Settings.antiAliasing = m_Settings.hasQualitySettings ? quality->GetCurrent().antiAliasing : 0;
        return m_Settings;
    }

    void SetBackBuffer(EngineRenderSurface* color, EngineRenderSurface* depth) override
    {
        // The ES 3.0 device takes the display's surface objects as its
        // display framebuffer; the ES 2.0 device the plain records.
        if (GfxDeviceGLES20* device = GetGfxDeviceGLES20())
        {
            if (dynamic_cast<GfxDeviceGLES30*>(device) != nullptr)
                SetDisplayBackBufferGLES30(color, depth);
            else
                device->SetBackBuffer(color, depth);
        }
        // The cameras' window is the real surface, not a default size.
        if (color != nullptr && color->width > 0 && color->height > 0)
            if (RenderingServices* services = GetRenderingServices())
                services->SetWindowRect(0, 0, color->width, color->height);
    }
    void FinishRendering() override
    {
        if (GfxDevice* device = GetGfxDevicePtr())
            device->FinishRendering();
    }

    int StringToKeyCode(const std::string& name) override { return ::StringToKeyCode(name); }
    void SetKeyState(int keyCode, bool down) override
    {
        if (keyCode >= 0 && keyCode < static_cast<int>(m_Keys.size()))
            m_Keys[keyCode] = down;
        if (InputManager* input = GetInputManagerIfLoaded())
            input->SetKeyState(keyCode, down);
    }
    void SetMouse(float x, float y, float dx, float dy, float scrollX, float scrollY) override
    {
        m_MouseX = x;
        m_MouseY = y;
        m_DeltaX = dx;
        m_DeltaY = dy;
        if (InputManager* input = GetInputManagerIfLoaded())
        {
            input->m_MousePosition = Vector2f(x, y);
            input->m_MouseDelta = Vector2f(dx, dy);
            input->m_MouseScrollDelta = Vector2f(scrollX, scrollY);
        }
    }
    void GetMouse(float& x, float& y, float& dx, float& dy) override
    {
        x = m_MouseX;
        y = m_MouseY;
        dx = m_DeltaX;
        dy = m_DeltaY;
    }
    bool GetSimulateMouseWithTouches() override
    {
        InputManager* input = GetInputManagerIfLoaded();
        return input == nullptr || input->m_SimulateMouseWithTouches;
    }
    void QueueGUIEvent(const ShellInputEvent& shellEvent) override
    {
        InputEvent event;
        event.type = shellEvent.type;
        event.mousePosition = Vector2f(shellEvent.mouseX, shellEvent.mouseY);
        event.delta = Vector2f(shellEvent.deltaX, shellEvent.deltaY);
        event.button = shellEvent.button;
        event.pressure = shellEvent.pressure;
        event.clickCount = shellEvent.clickCount;
        event.modifiers = shellEvent.modifiers;
        event.character = shellEvent.character;
        event.keyCode = shellEvent.keyCode;
        GetGUIEventQueue().Push(event);
    }
    // Modifier keys held down give the bits of every key event; arrows,
    // insert, home, end, the page keys, the F keys, backspace and delete carry
    // the function-key bit. Return, tab, backspace and escape type their character too.
    void QueueGUIKey(int keyCode, bool down) override
    {
        const int bit = EngineBackendDetail::ModifierBitOfKey(keyCode);
        if (bit == 32)
        {
            // Caps lock toggles with each press.
            if (down)
                m_HeldModifiers ^= 32;
            return;
        }
        if (bit != 0)
            m_HeldModifiers = down ? (m_HeldModifiers | bit) : (m_HeldModifiers & ~bit);
        ShellInputEvent event;
        event.type = down ? 4 : 5;
        event.keyCode = static_cast<uint16_t>(keyCode);
        event.modifiers = m_HeldModifiers;
        if ((keyCode >= 273 && keyCode <= 296) || keyCode == 8 || keyCode == 127)
            event.modifiers |= 64;
        if (down && (keyCode == 8 || keyCode == 9 || keyCode == 13 || keyCode == 27 || keyCode == 127))
            event.character = static_cast<uint16_t>(keyCode == 13 ? '\n' : keyCode);
        QueueGUIEvent(event);
    }
    // One key-down event per typed UTF-16 unit, with no key code.
    void QueueGUIText(const std::string& utf8) override
    {
        std::vector<uint16_t> units;
        ConvertStringToUTF16(utf8, units);
        for (uint16_t unit : units)
        {
            ShellInputEvent event;
            event.type = 4;
            event.character = unit;
            event.modifiers = m_HeldModifiers & ~(2 | 4 | 8);
            QueueGUIEvent(event);
        }
    }
    void GetScreenSize(int& width, int& height) override
    {
        width = GetScreenState().currentW;
        height = GetScreenState().currentH;
    }

    // The object is looked up among the active ones by name or path; the
    // argument becomes a managed value in the current domain and every script
    // of the object with a method of that name is called with it.
    ScriptMessageResult SendScriptMessage(const std::string& objectName, const std::string& method,
                                          const ScriptMessageArgument& argument) override
    {
        Transform* transform = objectName.empty() ? nullptr : FindActiveGameObjectByPath(objectName.c_str());
        GameObject* gameObject = transform != nullptr ? transform->GetGameObjectPtr() : nullptr;
        if (gameObject == nullptr)
            return ScriptMessageResult::ObjectNotFound;
        if (!IsManagedRuntimeInitialized())
            return ScriptMessageResult::NoReceiver;
        MonoObject* value = ConvertMessageArgument(argument);
        return ::SendScriptMessage(*gameObject, method.c_str(), value) ? ScriptMessageResult::Delivered
                                                                       : ScriptMessageResult::NoReceiver;
    }
    // The static methods come from the scripting runtime's cache of common
    // engine methods; a method the loaded assemblies lack is skipped.
    void InvokeManagedStatic(const char* className, const char* methodName) override
    {
        static const struct
        {
            const char* className;
            const char* methodName;
            int slot;
        } kMethods[] = {
            {"Display", "FireDisplaysUpdated", 124},
            {"ADBannerView", "FireBannerWasClicked", 127},
            {"ADBannerView", "FireBannerWasLoaded", 128},
            {"ADInterstitialAd", "FireInterstitialWasLoaded", 129},
        };
        if (!IsManagedRuntimeInitialized())
            return;
        for (const auto& entry : kMethods)
        {
            if (std::strcmp(entry.className, className) != 0 || std::strcmp(entry.methodName, methodName) != 0)
                continue;
            if (MonoMethod* method = GetCommonScriptingClasses().GetMethod(entry.slot))
            {
                MonoObject* exception = nullptr;
                InvokeManagedMethod(method, nullptr, &exception);
            }
            return;
        }
    }
    void RecreateDisplayList(const std::vector<const void*>& screens) override
    {
        MonoDomain* domain = mono_domain_get();
        MonoMethod* method = GetCommonScriptingClasses().GetMethod(123);
        if (!IsManagedRuntimeInitialized() || domain == nullptr || method == nullptr)
            return;
        MonoArray* array = mono_array_new(domain, mono_get_intptr_class(), screens.size());
        for (size_t i = 0; i < screens.size(); ++i)
            mono_array_set(array, const void*, i, screens[i]);
        void* arguments[1] = {array};
        MonoObject* exception = nullptr;
        InvokeManagedMethod(method, arguments, &exception);
    }

private:
    ShellPlayerSettings m_Settings;
    std::bitset<512> m_Keys;
    float m_MouseX = 0, m_MouseY = 0, m_DeltaX = 0, m_DeltaY = 0;
    int m_HeldModifiers = 0;
};

RealPlayerEngine& Real()
{
    static RealPlayerEngine engine;
    return engine;
}
PlayerEngine* g_Installed = nullptr;
} // namespace EngineBackendDetail

PlayerEngine& GetRealPlayerEngine() { return EngineBackendDetail::Real(); }

PlayerEngine& GetPlayerEngine()
{
    return EngineBackendDetail::g_Installed ? *EngineBackendDetail::g_Installed : GetRealPlayerEngine();
}

void SetPlayerEngine(PlayerEngine* engine) { EngineBackendDetail::g_Installed = engine; }
