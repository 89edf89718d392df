// The scripts' displays on this player layer: the display manager's
// connections. The zero screen of the placeholder display that scripts see
// before the first display list stands for the main display.
#include "Classes/Nuvra/DisplayManager.h"
#include "Platform/iOS/PlayerInterface.h"
#include "Runtime/Core/Platform/ScriptDisplayServices.h"
#include "PlatformKit/Views/Screen.h"

namespace ScriptDisplayServicesIOSDetail
{
plat::Screen* ScreenOf(const void* screen)
{
    if (screen != nullptr)
        return static_cast<plat::Screen*>(const_cast<void*>(screen));
    DisplayConnection* main = DisplayManager::Instance().mainDisplay();
    return main != nullptr ? main->screen : nullptr;
}

class PlayerLayerDisplays : public ScriptDisplayServices
{
public:
    void GetSystemSize(const void* screen, int& width, int& height) override
    {
        DisplaySystemSize(ScreenOf(screen), &width, &height);
    }
    void GetRenderingBuffers(const void* screen, void*& color, void*& depth) override
    {
        EngineRenderSurface* colorBuffer = nullptr;
        EngineRenderSurface* depthBuffer = nullptr;
        DisplayRenderingBuffers(ScreenOf(screen), &colorBuffer, &depthBuffer);
        color = colorBuffer;
        depth = depthBuffer;
    }
    void SetRenderingResolution(const void* screen, int width, int height) override
    {
        SetDisplayRenderingResolution(ScreenOf(screen), width, height);
    }
};

PlayerLayerDisplays g_Displays;
} // namespace ScriptDisplayServicesIOSDetail

void RegisterScriptDisplayServicesIOS() { SetScriptDisplayServices(&ScriptDisplayServicesIOSDetail::g_Displays); }
