// The engine as the shell sees it: one abstract seam behind the player
// interface functions. The player installs the real engine (EngineBackend.cpp);
// tests install a recording stand-in, so the shell runs without the engine.
// Every call is made on the main thread.
#pragma once

#include <string>
#include <vector>

struct EngineRenderSurface;

// A script message's argument: integer (2), float (3), text (4) or an array
// of arguments (5); any other kind stands for null. Copies are deep.
struct ScriptMessageArgument
{
    int kind = 0;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string text;
    std::vector<ScriptMessageArgument> elements;
};

// What delivering one script message came to.
enum class ScriptMessageResult
{
    Delivered,
    ObjectNotFound,
    NoReceiver
};

// Player settings and the current quality level the shell reads.
struct ShellPlayerSettings
{
    int targetGlesGraphics = -1;      // above 1 or -1 permits GL ES 3
    bool use32BitDisplayBuffer = true;
    bool use24BitDepthBuffer = true;
    bool useOSAutorotation = true;
    bool enableHWStatistics = true;   // the build's configuration decides first
    int targetResolution = 0;
    int accelerometerFrequency = 60;
    int iosShowActivityIndicatorOnLoading = -1;
    int defaultScreenOrientation = 0; // 0 portrait .. 4 auto-rotation
    bool allowedAutorotateToPortrait = true;
    bool allowedAutorotateToPortraitUpsideDown = true;
    bool allowedAutorotateToLandscapeRight = true;
    bool allowedAutorotateToLandscapeLeft = true;
    bool hasQualitySettings = false;
    int antiAliasing = 0;             // of the current quality level
};

// The immediate-mode GUI's input event as the touch layer fills it.
struct ShellInputEvent
{
    int type = 11; // 0 down, 1 up, 2 move, 3 drag, 4 key down, 5 key up, 11 ignore
    float mouseX = 0, mouseY = 0; // GUI space, origin top left
    float deltaX = 0, deltaY = 0;
    int button = 0;
    float pressure = 0;
    int clickCount = 0;
    // Key events: the modifier bits (1 shift, 2 control, 4 alt, 8 command,
    // 32 caps lock, 64 function key), the typed UTF-16 unit and the key code.
    int modifiers = 0;
    uint16_t character = 0;
    uint16_t keyCode = 0;
};

class PlayerEngine
{
public:
    virtual ~PlayerEngine() = default;

    // Start-up stages; false (the engine printed why) stops the start.
    // The managed runtime's root domain over the data folder's "Managed"
    // (assemblies and configuration); its internal calls are registered then.
    virtual bool InitManagedRuntime(const std::string& /*managedFolder*/) { return true; }
    virtual bool InitEngineNoGraphics(const std::string& dataFolder, const std::string& applicationFolder) = 0;
    // Makes and installs the graphics device for a context of this API level
    // (2 or 3); false when none results.
    virtual bool CreateGfxDevice(int api) = 0;
    virtual bool InitEngineGraphics() = 0;
    virtual void LoadMainDataFiles() = 0;
    virtual void BeginFrameStats() {}

    // One player-loop frame; its present reaches the shell through
    // NotifyPresent.
    virtual void PlayerLoop() = 0;
    // 0 running, 2 paused (1 also possible).
    virtual int GetPauseState() = 0;
    virtual void SetPause(int state) = 0;
    virtual void SetFocus(bool focused) = 0;
    virtual bool IsQuitRequested() = 0;
    // False when the scripts cancelled an unforced quit.
    virtual bool Shutdown(bool cleanupEngine, bool force) = 0;
    virtual void CleanupRuntimeStatics() = 0;
    virtual void SavePreferences() {}
    virtual int GetTargetFrameRate() = 0;
    virtual const ShellPlayerSettings& GetSettings() = 0;

    // Graphics device: the pair the engine renders into next, a framebuffer
    // cache entry, finishing queued GL work.
    virtual void SetBackBuffer(EngineRenderSurface* color, EngineRenderSurface* depth) = 0;
    virtual void FinishRendering() = 0;

    // Input manager.
    virtual void SetKeyState(int keyCode, bool down) = 0;
    virtual void SetMouse(float x, float y, float dx, float dy, float scrollX, float scrollY) = 0;
    virtual void GetMouse(float& x, float& y, float& dx, float& dy) = 0;
    virtual bool GetSimulateMouseWithTouches() = 0;
    // A joystick's axis value (joysticks from 1); outside the table ignored.
    virtual void SetJoystickPosition(int /*joystick*/, int /*axis*/, float /*value*/) {}
    // The key code of a key name; 0 for a name the key table does not list.
    virtual int StringToKeyCode(const std::string& /*name*/) { return 0; }
    virtual void QueueGUIEvent(const ShellInputEvent& event) = 0;
    // A key going down or up, and typed text, as GUI key events.
    virtual void QueueGUIKey(int /*keyCode*/, bool /*down*/) {}
    virtual void QueueGUIText(const std::string& /*utf8*/) {}
    // The screen manager's size in pixels.
    virtual void GetScreenSize(int& width, int& height) = 0;

    // Scripts: a method invoked by name on the named active object's scripts,
    // and a managed static method without arguments (exceptions are logged).
    virtual ScriptMessageResult SendScriptMessage(const std::string& objectName, const std::string& method,
                                                  const ScriptMessageArgument& argument) = 0;
    virtual void InvokeManagedStatic(const char* className, const char* methodName) = 0;
    // Hands the available screens (in screen-list order) to the scripts'
    // display list.
    virtual void RecreateDisplayList(const std::vector<const void*>& /*screens*/) {}
};

// The engine behind the player interface: the installed one, else the real
// engine. SetPlayerEngine(nullptr) returns to the real engine.
PlayerEngine& GetPlayerEngine();
void SetPlayerEngine(PlayerEngine* engine);
// The real engine's seam (the default).
PlayerEngine& GetRealPlayerEngine();
