#include "Runtime/Core/Settings/GraphicsSettings.h"

#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Transfer/TransferAll.h"

namespace
{
    void InitializeGraphicsSettingsClass()
    {
        if (GetGraphicsSettingsClassHooks().initialize)
            GetGraphicsSettingsClassHooks().initialize();
    }

    void CleanupGraphicsSettingsClass()
    {
        if (GetGraphicsSettingsClassHooks().cleanup)
            GetGraphicsSettingsClassHooks().cleanup();
    }
}

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(GraphicsSettings, &InitializeGraphicsSettingsClass, nullptr,
    &CleanupGraphicsSettingsClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(GraphicsSettings)

GraphicsSettingsClassHooks& GetGraphicsSettingsClassHooks()
{
    static GraphicsSettingsClassHooks s_Hooks;
    return s_Hooks;
}

GraphicsSettings::GraphicsSettings(MemoryLabel label, ObjectCreationMode mode) : GlobalGameManager(label, mode) {}

GraphicsSettings& GetGraphicsSettings()
{
    return static_cast<GraphicsSettings&>(GetGameManagerByIndex(kGraphicsSettingsSlot));
}

GraphicsSettings* GetGraphicsSettingsIfLoaded()
{
    return static_cast<GraphicsSettings*>(GetGameManagerPointerByIndex(kGraphicsSettingsSlot));
}
