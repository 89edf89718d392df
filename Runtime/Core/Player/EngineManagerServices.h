// The engine core's own managers as start-up, the player loop and shutdown
// call them: time, delayed calls, the behaviour update lists, input, the
// settings managers loaded from the main data file, message broadcast and the
// scene-object clean-up. They arrive with the scene object model and register
// one implementation with SetEngineManagerServices; while the slot is null the
// player runs frames without them and start-up reports that the settings
// managers cannot be loaded.
#pragma once

#include <cstdint>
#include <string>

class EngineManagerServices
{
public:
    virtual ~EngineManagerServices() = default;

    // Start-up.
    virtual void InitializeMessageIdentifiers() = 0;
    virtual void InitializeManagerClassIDs() = 0;
    virtual void InitializeMessageHandlers() = 0;
    // Load the settings managers / the global managers from the named file;
    // an empty text is success, anything else the error to report.
    virtual std::string PreloadSettingsManagers(const std::string& file) = 0;
    virtual std::string LoadGlobalManagers(const std::string& file) = 0;
    // Level state reset with the loaded level index, then the manager slots
    // re-filled from the live managers (level managers created from code).
    virtual void ResetLevelState(int loadedLevel) = 0;
    virtual void AwakeAndAssignManagers() = 0;

    // Settings managers.
    virtual bool IsBuildSettingsLoaded() = 0;
    virtual bool IsPlayerSettingsLoaded() = 0;
    // The build settings' numeric engine version of the content.
    virtual uint32_t GetBuildSettingsNumericVersion() = 0;
    virtual bool GetUsesOnMouseEvents() = 0;
    virtual bool GetRunInBackground() = 0;
    virtual void SetRunInBackground(bool run) = 0;

    // Time manager.
    virtual void ResetTime() = 0;
    virtual void SetTimePause(bool pause) = 0;
    virtual void UpdateTime() = 0;
    // True while another fixed step of this frame is due (and advances to it).
    virtual bool StepFixedTime() = 0;
    virtual float GetTimeScale() = 0;

    // Delayed calls with the mode mask of the frame point.
    virtual void UpdateDelayedCalls(int modeMask) = 0;

    // Behaviour update lists.
    virtual void FixedUpdateBehaviours() = 0;
    virtual void UpdateBehaviours() = 0;
    virtual void LateUpdateBehaviours() = 0;
    virtual void UpdateSecondList() = 0;

    // Input manager.
    virtual void ProcessInput() = 0;
    virtual bool GetTextFieldInput() = 0;
    virtual void ClearFrameInput() = 0;
    virtual void ResetInputState() = 0;
    virtual void GetMousePosition(float& x, float& y) = 0;
    virtual void SetShouldQuit(bool quit) = 0;
    virtual bool GetShouldQuit() = 0;

    // Networking managers of manager-context slots 13 and 14, when present.
    virtual void NetworkUpdate() = 0;
    virtual void NetworkOnApplicationQuit() = 0;

    // Sends a message with one bool argument to every active game object.
    virtual void SendMessageToEveryone(const char* message, bool argument) = 0;

    // Shutdown: destroys the scene's game objects (the passes before the
    // registry lock), then the message identifier list and the cursor cache.
    virtual void DestroyAllGameObjects() = 0;
    virtual void CleanupMessageIdentifierList() = 0;
    virtual void CleanupCursor() = 0;
};

inline EngineManagerServices* g_EngineManagerServices = nullptr;

inline EngineManagerServices* GetEngineManagerServices() { return g_EngineManagerServices; }
inline void SetEngineManagerServices(EngineManagerServices* services) { g_EngineManagerServices = services; }
