// The player layer's screen and device settings that the older scripting
// names (iPhoneSettings) reach beyond the shell's services: the screen
// orientation and its requests, the idle timer, and the system's name and
// version. The shell installs its implementation at launch
// (SetScriptDeviceSettings); an engine run without a shell reads the base
// class: a portrait screen that may darken, on an unnamed system. Main
// thread only.
#pragma once

#include <string>

class ScriptDeviceSettings
{
public:
    virtual ~ScriptDeviceSettings() = default;

    // The screen manager's orientation numbers: 1 and 2 portrait, 3 and 4
    // landscape.
    virtual int GetScreenOrientation() { return 1; }
    // Records the request, swapping the requested width and height when it
    // turns between portrait and landscape.
    virtual void RequestScreenOrientation(int /*orientation*/) {}
    // The screen manager's older setter, which on this platform only reports
    // that it must not be called.
    virtual void SetScreenOrientationLegacy(int /*orientation*/) {}
    // False while the idle timer is disabled.
    virtual bool GetScreenCanDarken() { return true; }
    virtual void SetScreenCanDarken(bool /*canDarken*/) {}
    virtual std::string GetSystemName() { return std::string(); }
    virtual std::string GetSystemVersion() { return std::string(); }
};

inline ScriptDeviceSettings* g_ScriptDeviceSettings = nullptr;

// The installed settings, else the base answers.
inline ScriptDeviceSettings& GetScriptDeviceSettings()
{
    static ScriptDeviceSettings s_Default;
    return g_ScriptDeviceSettings != nullptr ? *g_ScriptDeviceSettings : s_Default;
}
inline void SetScriptDeviceSettings(ScriptDeviceSettings* settings) { g_ScriptDeviceSettings = settings; }
