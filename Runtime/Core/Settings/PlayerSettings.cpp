/*
 * Connects the player settings object to the engine: the class callbacks registered here set up
 * field names and the default cursor, and the accessors fetch the loaded object from its manager
 * slot. The cursor has two routes, class post-initialization and AwakeFromLoad, which share one
 * helper.
 */
#include "Runtime/Core/Settings/PlayerSettings.h"

#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Managers/Cursor.h"
#include "Runtime/Core/Services/GfxDevice.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Transfer/FieldNameConversions.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <algorithm>

namespace
{
    void InitializePlayerSettingsClass()
    {
        // Maps the first name to the one Transfer visits, so renaming either web size field there
        // means changing these lines too.
        RegisterFieldNameConversion("PlayerSettings", "defaultWebScreenWidth", "defaultScreenWidthWeb");
        RegisterFieldNameConversion("PlayerSettings", "defaultWebScreenHeight", "defaultScreenHeightWeb");
    }

    // The default cursor of the loaded settings; a null reference sets none.
    void InstallDefaultCursor(const PlayerSettings& settings)
    {
        Cursor::Get().SetDefaultCursor(settings.defaultCursor.GetInstanceID(), settings.cursorHotspot.x,
            settings.cursorHotspot.y);
    }

    void PostInitializePlayerSettingsClass()
    {
        // Does nothing while the slot is empty; AwakeFromLoad then installs the cursor.
        if (PlayerSettings* settings = GetPlayerSettingsIfLoaded())
            InstallDefaultCursor(*settings);
    }

    void CleanupPlayerSettingsClass() {}
}

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(PlayerSettings, &InitializePlayerSettingsClass,
    &PostInitializePlayerSettingsClass, &CleanupPlayerSettingsClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(PlayerSettings)

PlayerSettings::PlayerSettings(MemoryLabel label, ObjectCreationMode mode) : GlobalGameManager(label, mode) {}

void PlayerSettings::CheckConsistency()
{
    Super::CheckConsistency();
    // For example, 5 becomes 2 and -1 becomes 0.
    m_RenderingPath = std::clamp(m_RenderingPath, 0, 2);
    m_ActiveColorSpace = std::clamp(m_ActiveColorSpace, 0, 1);
}

void PlayerSettings::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    // Without a graphics device, or in another awake mode, the current cursor stays as it is.
    if ((mode == kAwakeLoadedFromFile || mode == kAwakeOffMainThread) && GetGfxDevicePtr() != nullptr)
        InstallDefaultCursor(*this);
}

// Neither result, 0 or 6, is itself converted, so running this again on its own output changes
// nothing.
int PlayerSettings::ConvertOldTargetResolution(int value)
{
    if (value == 2)
        return 0;
    if (value == 1)
        return 6;
    return value;
}

bool PlayerSettings::GetAutoRotationAllowed(int orientation) const
{
    // Only the flag counts; defaultScreenOrientation and useOSAutorotation are not consulted.
    switch (orientation)
    {
    case 0: return allowedAutorotateToPortrait;
    case 1: return allowedAutorotateToPortraitUpsideDown;
    case 2: return allowedAutorotateToLandscapeRight;
    case 3: return allowedAutorotateToLandscapeLeft;
    default:
        ErrorString("orientation out of range");
        return false;
    }
}

int PlayerSettings::GetActiveColorSpace() const
{
    // The GL ES devices render in gamma space only.
    return 0;
}

PlayerSettings& GetPlayerSettings()
{
    return static_cast<PlayerSettings&>(GetGameManagerByIndex(kPlayerSettingsSlot));
}

PlayerSettings* GetPlayerSettingsIfLoaded()
{
    return static_cast<PlayerSettings*>(GetGameManagerPointerByIndex(kPlayerSettingsSlot));
}
