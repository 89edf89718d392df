// The player as a desktop build's scripts see it: the same shell, engine and
// loop, with Application.platform answering the desktop player's code. Runs
// the canvas fixture's cases that take the desktop's road (the engine's key
// events into a text entry field, the mouse processor), which a touch
// device's player never takes.
#include "Classes/ShellMain.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Sdk/Bridge/SdkEntryPoints.h"

namespace
{
// The engine's platform code of the desktop player.
int DesktopPlayerPlatform()
{
    return 13;
}
} // namespace

int main(int argc, char** argv)
{
    // Replaces the engine's own row before the managed runtime starts.
    RegisterInternalCall("NuvraEngine.Application::get_platform", reinterpret_cast<const void*>(&DesktopPlayerPlatform));
    InstallMakerSdk();
    return ShellMain(argc, argv);
}
