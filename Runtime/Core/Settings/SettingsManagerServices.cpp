/*
 * Answers the engine's service calls by looking up the settings managers each time and forwarding
 * to them. The service object has no state of its own, so a manager loaded later is picked up by
 * the next call. While a manager is missing, its queries give zero or false and its commands do
 * nothing, which lets the engine call these services before loading has finished.
 */
#include "Runtime/Core/Settings/SettingsManagerServices.h"

#include "Runtime/Core/Managers/Cursor.h"
#include "Runtime/Core/Services/EngineManagerServices.h"
#include "Runtime/Core/Managers/PlayerLevelState.h"
#include "Runtime/Core/Settings/BuildSettings.h"
#include "Runtime/Core/Settings/InputManager.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/Core/Settings/QualitySettings.h"

namespace
{
    class SettingsManagerServices final : public EngineManagerServices
    {
    public:
        // The leading colons select the free function; without them the method would call itself.
        void ResetLevelState(int loadedLevel) override { ::ResetLevelState(loadedLevel); }

        bool IsBuildSettingsLoaded() override { return GetBuildSettingsIfLoaded() != nullptr; }
        bool IsPlayerSettingsLoaded() override { return GetPlayerSettingsIfLoaded() != nullptr; }
        // Returns 0 when no build settings are loaded, so 0 does not identify a version.
        uint32_t GetBuildSettingsNumericVersion() override
        {
            BuildSettings* build = GetBuildSettingsIfLoaded();
            return build ? build->GetNumericVersion() : 0;
        }
        bool GetUsesOnMouseEvents() override
        {
            BuildSettings* build = GetBuildSettingsIfLoaded();
            return build != nullptr && build->usesOnMouseEvents;
        }
        bool GetRunInBackground() override
        {
            PlayerSettings* player = GetPlayerSettingsIfLoaded();
            return player != nullptr && player->runInBackground;
        }
        // Changes the loaded settings object itself; without one the request is dropped, not kept
        // for later.
        void SetRunInBackground(bool run) override
        {
            if (PlayerSettings* player = GetPlayerSettingsIfLoaded())
                player->runInBackground = run;
        }

        void ProcessInput() override
        {
            if (InputManager* input = GetInputManagerIfLoaded())
                input->ProcessInput();
        }
        bool GetTextFieldInput() override
        {
            InputManager* input = GetInputManagerIfLoaded();
            return input != nullptr && input->m_TextFieldInput;
        }
        void ClearFrameInput() override
        {
            if (InputManager* input = GetInputManagerIfLoaded())
                input->ClearFrameInput();
        }
        void ResetInputState() override
        {
            if (InputManager* input = GetInputManagerIfLoaded())
                input->ResetInputState();
        }
        // Both outputs are written on every path, so callers need not initialize them.
        void GetMousePosition(float& x, float& y) override
        {
            InputManager* input = GetInputManagerIfLoaded();
            x = input ? input->m_MousePosition.x : 0.0f;
            y = input ? input->m_MousePosition.y : 0.0f;
        }
        // The flag lives in the input manager, so GetShouldQuit stays false if none was loaded
        // when this was called.
        void SetShouldQuit(bool quit) override
        {
            if (InputManager* input = GetInputManagerIfLoaded())
                input->m_ShouldQuit = quit;
        }
        bool GetShouldQuit() override
        {
            InputManager* input = GetInputManagerIfLoaded();
            return input != nullptr && input->m_ShouldQuit;
        }

        // Static, so it needs no loaded manager.
        void CleanupCursor() override { Cursor::Cleanup(); }
    };
}

EngineManagerServices& GetSettingsManagerServices()
{
    // Created on first use and shared by all callers; the installed pointer refers to this object.
    static SettingsManagerServices s_Services;
    return s_Services;
}

void InstallSettingsManagerServices()
{
    // Services already set are kept, so a replacement must be in place before this call; calling
    // it again changes nothing.
    if (GetEngineManagerServices() == nullptr)
        SetEngineManagerServices(&GetSettingsManagerServices());
}
