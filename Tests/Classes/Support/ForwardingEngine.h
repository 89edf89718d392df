// The real engine behind a pass-through: tests that run the shell over the
// real engine derive from it and override the calls they watch, calling the
// base to keep the real behaviour.
#pragma once

#include "Platform/iOS/PlayerEngine.h"

namespace ShellTestSupport
{
// Hands the shell's calls on to the real engine with their arguments and results unchanged. It
// keeps no state besides a reference to that engine, so whatever a call changes is changed in the
// real engine and stays so after this object is gone. A test's subclass sits between shell and
// engine: it notes or alters a call in its override and then calls the method of this class to let
// it through.
class ForwardingEngine : public PlayerEngine
{
public:
    bool InitManagedRuntime(const std::string& folder) override { return m_Real.InitManagedRuntime(folder); }
    bool InitEngineNoGraphics(const std::string& data, const std::string& application) override
    {
        return m_Real.InitEngineNoGraphics(data, application);
    }
    bool CreateGfxDevice(int api) override { return m_Real.CreateGfxDevice(api); }
    bool InitEngineGraphics() override { return m_Real.InitEngineGraphics(); }
    void LoadMainDataFiles() override { m_Real.LoadMainDataFiles(); }
    void BeginFrameStats() override { m_Real.BeginFrameStats(); }
    // An override that wants the frame to run must call ForwardingEngine::PlayerLoop() with the
    // class name; a plain PlayerLoop() would call the override itself again.
    void PlayerLoop() override { m_Real.PlayerLoop(); }
    int GetPauseState() override { return m_Real.GetPauseState(); }
    void SetPause(int state) override { m_Real.SetPause(state); }
    void SetFocus(bool focused) override { m_Real.SetFocus(focused); }
    bool IsQuitRequested() override { return m_Real.IsQuitRequested(); }
    bool Shutdown(bool cleanupEngine, bool force) override { return m_Real.Shutdown(cleanupEngine, force); }
    void CleanupRuntimeStatics() override { m_Real.CleanupRuntimeStatics(); }
    void SavePreferences() override { m_Real.SavePreferences(); }
    int GetTargetFrameRate() override { return m_Real.GetTargetFrameRate(); }
    // Passes on the real engine's own reference, so the caller sees those settings and not a copy
    // held here.
    const ShellPlayerSettings& GetSettings() override { return m_Real.GetSettings(); }
    void SetBackBuffer(EngineRenderSurface* color, EngineRenderSurface* depth) override { m_Real.SetBackBuffer(color, depth); }
    void FinishRendering() override { m_Real.FinishRendering(); }
    int StringToKeyCode(const std::string& name) override { return m_Real.StringToKeyCode(name); }
    void SetKeyState(int keyCode, bool down) override { m_Real.SetKeyState(keyCode, down); }
    void SetMouse(float x, float y, float dx, float dy, float sx, float sy) override { m_Real.SetMouse(x, y, dx, dy, sx, sy); }
    void GetMouse(float& x, float& y, float& dx, float& dy) override { m_Real.GetMouse(x, y, dx, dy); }
    bool GetSimulateMouseWithTouches() override { return m_Real.GetSimulateMouseWithTouches(); }
    void QueueGUIEvent(const ShellInputEvent& event) override { m_Real.QueueGUIEvent(event); }
    void GetScreenSize(int& width, int& height) override { m_Real.GetScreenSize(width, height); }
    // The result goes back to the shell as it came, so a subclass can return another one to
    // imitate a missing object or receiver.
    ScriptMessageResult SendScriptMessage(const std::string& object, const std::string& method,
                                          const ScriptMessageArgument& argument) override
    {
        return m_Real.SendScriptMessage(object, method, argument);
    }
    void InvokeManagedStatic(const char* className, const char* methodName) override
    {
        m_Real.InvokeManagedStatic(className, methodName);
    }
    void RecreateDisplayList(const std::vector<const void*>& screens) override { m_Real.RecreateDisplayList(screens); }

private:
    // Bound when the object is constructed and not owned. Being private, it is reached by
    // subclasses only through the methods above.
    PlayerEngine& m_Real = GetRealPlayerEngine();
};
} // namespace ShellTestSupport
