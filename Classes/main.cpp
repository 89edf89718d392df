// Process entry of the player: the application shell's road from here, over
// the platform layer, to the engine (see Classes/ShellMain.h). The shell
// records the command line, registers the loading services, starts the
// managed runtime and the engine at launch, the graphics, the main data
// ("mainData") and the frame clock at the first activation, and takes the
// engine down at the end. Failures print the stage's text and end with
// status 1.
//
//   player [--bundle DIR] [--frames N]
//
// --bundle names the application bundle folder (default: the bundle built
// next to this executable); --frames ends after N frames with status 0. The
// platform's options (--headless, --window, --capture DIR, --input FILE, ...)
// are described in PlatformKit/README.md.
#include "Classes/ShellMain.h"
#include "Sdk/Bridge/SdkEntryPoints.h"

int main(int argc, char** argv)
{
    // The scripts' SDK calls reach the maker's SDK.
    InstallMakerSdk();
    return ShellMain(argc, argv);
}
