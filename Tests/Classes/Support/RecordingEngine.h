// A stand-in for the engine behind the player interface: it records the
// calls the shell makes (start stages, frames, pause, focus, back buffers,
// input, script deliveries) and imitates the engine's call points into the
// shell inside each frame: deferred events, queued script messages and the
// device present, which clears the back buffer to a colour first.
#pragma once

#include "Platform/iOS/PlayerEngine.h"
#include "Platform/iOS/PlayerInterface.h"
#include "Runtime/Core/Platform/ShellServices.h"
#include "Runtime/Player/PlayerLoop.h"
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Runtime/Graphics/ExternalRenderSurface.h"

#include <GLES3/gl3.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ShellTestSupport
{
// Takes the engine's place under the shell, with public fields that a test sets to steer the
// answers and reads to see what happened. Start stages, pauses and similar calls go into one
// ordered list of strings, while input, script deliveries and surfaces are kept in fields of their
// own. Each frame calls back into the shell for deferred work, messages and the present, so the
// shell runs its usual path without a game. Hooks let a test act in the middle of a frame or a
// delivery.
struct RecordedMessage
{
    std::string object, method;
    ScriptMessageArgument argument;
};

class RecordingEngine : public PlayerEngine
{
public:
    // Every call of interest, in order ("PlayerLoop", "SetPause 2", "SetFocus 1", ...).
    std::vector<std::string> calls;
    // Returned by reference, so a change made by the test shows at the next GetSettings call.
    ShellPlayerSettings settings;
    int targetFrameRate = -1;
    // Holds the last state set by the shell and is also what GetPauseState answers, so a test can
    // preset it.
    int pause = 0;
    int loops = 0;
    bool quitRequested = false;
    bool failManaged = false;
    std::string managedFolder;
    // A failing stage is still written to calls before it returns false, so a test can see how far
    // the start went.
    bool failNoGraphics = false, failDevice = false, failGraphics = false;
    int deviceApi = 0;
    // Makes the engine's real graphics device on the main context (the
    // caller cleans it up with CleanupGfxDevice before the shell goes).
    bool realDevice = false;
    // When false, a frame neither clears the back buffer nor reports a present.
    bool presentInLoop = true;
    float clearColor[3] = {0.2f, 0.4f, 0.6f};
    // The surfaces last passed to SetBackBuffer; they are not owned and must stay alive while
    // frames draw into them.
    EngineRenderSurface* backColor = nullptr;
    EngineRenderSurface* backDepth = nullptr;

    // Input.
    std::map<int, bool> keys;
    // Keeps each change in order, repeated ones too, where keys holds only the latest state.
    std::vector<std::pair<int, bool>> keyChanges;
    float mouse[4] = {};
    bool simulateMouse = true;
    std::vector<ShellInputEvent> guiEvents;

    // Scripts: active objects and the methods their scripts have.
    std::map<std::string, std::set<std::string>> objects;
    std::vector<RecordedMessage> delivered;
    // Gets a reference into delivered, which holds only until another message is added there.
    // Queueing a message from the hook adds nothing until the dispatch reaches it.
    std::function<void(const RecordedMessage&)> onDeliver;
    std::vector<std::string> staticCalls;
    std::function<void(const std::string&)> onStaticCall;

    // Frames run while the player ran, and the loop's hook.
    std::function<void()> inLoop;

    // Compares whole strings, arguments included: "SetPause 2" does not count a "SetPause 1".
    int count(const std::string& call) const
    {
        int n = 0;
        for (const std::string& c : calls)
            n += c == call;
        return n;
    }
    bool has(const std::string& call) const { return count(call) > 0; }

    bool InitManagedRuntime(const std::string& folder) override
    {
        calls.push_back("InitManagedRuntime");
        managedFolder = folder;
        return !failManaged;
    }
    bool InitEngineNoGraphics(const std::string&, const std::string&) override
    {
        calls.push_back("InitEngineNoGraphics");
        return !failNoGraphics;
    }
    bool CreateGfxDevice(int api) override
    {
        calls.push_back("CreateGfxDevice " + std::to_string(api));
        deviceApi = api;
        // failDevice wins over realDevice. With neither set, api 2 and 3 succeed without a device
        // being made and another value, such as 1, fails.
        if (realDevice && !failDevice)
            return InitializeGfxDevice(api);
        return !failDevice && (api == 2 || api == 3);
    }
    bool InitEngineGraphics() override
    {
        calls.push_back("InitEngineGraphics");
        return !failGraphics;
    }
    void LoadMainDataFiles() override { calls.push_back("LoadMainDataFiles"); }
    void PlayerLoop() override
    {
        calls.push_back("PlayerLoop");
        ++loops;
        if (ShellServices* shell = GetShellServices())
        {
            // Deferred notifications run before the queued messages, and both before the test's
            // hook and the drawing, so what they change is in place when the frame is presented.
            shell->RunPendingScriptNotifications();
            shell->DispatchScriptSendMessages();
        }
        if (inLoop)
            inLoop();
        if (presentInLoop)
        {
            // Without a surface, or with framebuffer 0, the clear is left out, but the present is
            // still reported below.
            if (backColor && backColor->framebuffer)
            {
                // Bound again in each frame, since the shell or a hook may have bound another
                // framebuffer after SetBackBuffer.
                glBindFramebuffer(GL_FRAMEBUFFER, backColor->framebuffer);
                glClearColor(clearColor[0], clearColor[1], clearColor[2], 1);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            }
            // Comes after the clear, so whoever reads the frame during the present finds the new
            // colour in it.
            if (ShellServices* shell = GetShellServices())
                shell->NotifyPresent(GetPlayerFrameStats());
        }
    }
    int GetPauseState() override { return pause; }
    void SetPause(int state) override
    {
        calls.push_back("SetPause " + std::to_string(state));
        pause = state;
    }
    void SetFocus(bool focused) override { calls.push_back(std::string("SetFocus ") + (focused ? "1" : "0")); }
    bool IsQuitRequested() override { return quitRequested; }
    bool Shutdown(bool cleanup, bool force) override
    {
        // The two flags are written as digits without a space: cleanup without force gives
        // "Shutdown 10".
        calls.push_back(std::string("Shutdown ") + (cleanup ? "1" : "0") + (force ? "1" : "0"));
        return true;
    }
    void CleanupRuntimeStatics() override { calls.push_back("CleanupRuntimeStatics"); }
    void SavePreferences() override { calls.push_back("SavePreferences"); }
    int GetTargetFrameRate() override { return targetFrameRate; }
    const ShellPlayerSettings& GetSettings() override { return settings; }

    void SetBackBuffer(EngineRenderSurface* color, EngineRenderSurface* depth) override
    {
        backColor = color;
        backDepth = depth;
        // Leaves the new surface's framebuffer bound as a side effect; a null surface leaves the
        // binding as it was.
        if (color && color->framebuffer)
            glBindFramebuffer(GL_FRAMEBUFFER, color->framebuffer);
    }
    void FinishRendering() override { calls.push_back("FinishRendering"); }

    // The key-name table and the joystick axes, for the game pads.
    std::map<std::string, int> keyNames;
    std::map<std::pair<int, int>, float> joystickAxes;
    int StringToKeyCode(const std::string& name) override
    {
        auto it = keyNames.find(name);
        // A name missing from the table gives 0, and find keeps the lookup from adding it.
        return it == keyNames.end() ? 0 : it->second;
    }
    void SetJoystickPosition(int joystick, int axis, float value) override { joystickAxes[{joystick, axis}] = value; }

    void SetKeyState(int keyCode, bool down) override
    {
        keys[keyCode] = down;
        keyChanges.emplace_back(keyCode, down);
    }
    // The last two values are dropped, so GetMouse returns just the position and the deltas.
    void SetMouse(float x, float y, float dx, float dy, float, float) override
    {
        mouse[0] = x;
        mouse[1] = y;
        mouse[2] = dx;
        mouse[3] = dy;
    }
    void GetMouse(float& x, float& y, float& dx, float& dy) override
    {
        x = mouse[0];
        y = mouse[1];
        dx = mouse[2];
        dy = mouse[3];
    }
    bool GetSimulateMouseWithTouches() override { return simulateMouse; }
    void QueueGUIEvent(const ShellInputEvent& event) override
    {
        // Events of type 11 are dropped, so the sizes and indices tests check in guiEvents do not
        // include them.
        if (event.type != 11)
            guiEvents.push_back(event);
    }
    void GetScreenSize(int& width, int& height) override
    {
        // Read from the screen state at each call, so a resize shows at once.
        width = GetScreenState().currentW;
        height = GetScreenState().currentH;
    }

    ScriptMessageResult SendScriptMessage(const std::string& object, const std::string& method,
                                          const ScriptMessageArgument& argument) override
    {
        // The object is looked up before its method. With objects["Hud"] = {"Show"}, a message to
        // "Inactive" gives ObjectNotFound and "Hide" to "Hud" gives NoReceiver; neither is
        // recorded nor reaches the hook.
        auto it = objects.find(object);
        if (it == objects.end())
            return ScriptMessageResult::ObjectNotFound;
        if (!it->second.count(method))
            return ScriptMessageResult::NoReceiver;
        // Recorded before the hook runs, so the hook already finds the message in delivered.
        delivered.push_back({object, method, argument});
        if (onDeliver)
            onDeliver(delivered.back());
        return ScriptMessageResult::Delivered;
    }
    std::vector<size_t> displayLists;
    // Only the number of screens is kept, one entry per call; the pointers are not.
    void RecreateDisplayList(const std::vector<const void*>& screens) override { displayLists.push_back(screens.size()); }
    void InvokeManagedStatic(const char* className, const char* methodName) override
    {
        // Class and method are joined with a dot, so class "A" and method "B" are recorded as
        // "A.B", the same string the hook receives.
        std::string name = std::string(className) + "." + methodName;
        staticCalls.push_back(name);
        if (onStaticCall)
            onStaticCall(name);
    }
};
} // namespace ShellTestSupport
