// The scripts' displays on this player layer: the display manager's
// connections. The zero screen of the placeholder display that scripts see
// before the first display list stands for the main display.
#include "Platform/iOS/PlayerInterface.h"
#include "Runtime/Core/Platform/ScriptDisplayServices.h"
#include "PlatformKit/Views/Screen.h"

namespace ScriptDisplayServicesIOSDetail
{
plat::Screen* ScreenOf(const void* screen)
{
    if (screen != nullptr)
        return static_cast<plat::Screen*>(const_cast<void*>(screen));
    PlayerShellDelegate* shell = GetPlayerShellDelegate();
    return shell != nullptr ? shell->mainDisplayScreen() : nullptr;
}

class PlayerLayerDisplays : public ScriptDisplayServices
{
public:
    void GetSystemSize(const void* screen, int& width, int& height) override
    {
        if (PlayerShellDelegate* shell = GetPlayerShellDelegate())
            shell->displaySystemSize(ScreenOf(screen), width, height);
    }
    void GetRenderingBuffers(const void* screen, void*& color, void*& depth) override
    {
        EngineRenderSurface* colorBuffer = nullptr;
        EngineRenderSurface* depthBuffer = nullptr;
        if (PlayerShellDelegate* shell = GetPlayerShellDelegate())
            shell->displayRenderingBuffers(ScreenOf(screen), colorBuffer, depthBuffer);
        color = colorBuffer;
        depth = depthBuffer;
    }
    void SetRenderingResolution(const void* screen, int width, int height) override
    {
        if (PlayerShellDelegate* shell = GetPlayerShellDelegate())
            shell->setDisplayRenderingResolution(ScreenOf(screen), width, height);
    }
};

PlayerLayerDisplays g_Displays;
} // namespace ScriptDisplayServicesIOSDetail

void RegisterScriptDisplayServicesIOS() { SetScriptDisplayServices(&ScriptDisplayServicesIOSDetail::g_Displays); }
