// The engine core's parts that start-up, the player loop and shutdown call but
// that are not built yet: the input manager, the build and player settings,
// level-state reset and the cursor cache. They register one implementation with
// SetEngineManagerServices; while the slot is null the player runs frames
// without them and pause, focus and quit answers do nothing.
#pragma once

#include <cstdint>

class EngineManagerServices
{
public:
    virtual ~EngineManagerServices() = default;

    // Level state reset with the loaded level index.
    virtual void ResetLevelState(int loadedLevel) = 0;

    // Settings managers.
    virtual bool IsBuildSettingsLoaded() = 0;
    virtual bool IsPlayerSettingsLoaded() = 0;
    // The build settings' numeric engine version of the content.
    virtual uint32_t GetBuildSettingsNumericVersion() = 0;
    virtual bool GetUsesOnMouseEvents() = 0;
    virtual bool GetRunInBackground() = 0;
    virtual void SetRunInBackground(bool run) = 0;

    // Input manager.
    virtual void ProcessInput() = 0;
    virtual bool GetTextFieldInput() = 0;
    virtual void ClearFrameInput() = 0;
    virtual void ResetInputState() = 0;
    virtual void GetMousePosition(float& x, float& y) = 0;
    virtual void SetShouldQuit(bool quit) = 0;
    virtual bool GetShouldQuit() = 0;

    // Shutdown: the cursor cache.
    virtual void CleanupCursor() = 0;
};

inline EngineManagerServices* g_EngineManagerServices = nullptr;

inline EngineManagerServices* GetEngineManagerServices() { return g_EngineManagerServices; }
inline void SetEngineManagerServices(EngineManagerServices* services) { g_EngineManagerServices = services; }
