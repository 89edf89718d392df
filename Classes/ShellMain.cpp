// The player's process entry: see ShellMain.h.
#include "Classes/ShellMain.h"

#include "Classes/Managed/ManagedRegistration.h"
#include "Classes/NuvraAppController.h"
#include "Classes/ShellState.h"
#include "Platform/iOS/MotionSensors.h"
#include "Platform/iOS/PlayerInterface.h"
#include "Platform/iOS/UncaughtExceptions.h"
#include "PlatformKit/App/ApplicationMain.h"
#include "PlatformKit/App/PlatformOptions.h"
#include "PlatformKit/App/SdlWindowHost.h"
#include "PlatformKit/Audio/AudioKit.h"
#include "PlatformKit/Foundation/Log.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Graphics/Materials/ShaderModule.h"
#include "Runtime/Graphics/Renderers/GraphicsModule.h"
#include "Runtime/IMGUI/ImmediateGUIManager.h"
#include "Runtime/Mono/MonoRuntimeModule.h"
#include "Runtime/Player/BuiltinModules.h"
#include "Runtime/Networking/NetworkingModule.h"

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ShellMainDetail
{
int g_ExitStatus = -1;

// The shell asks to end the process (the scripts' quit, a failed start): the
// run loop stops after its pass and the platform's main returns, so the
// views, contexts and the engine come down in order instead of from exit().
void StopWithStatus(int status)
{
    if (g_ExitStatus < 0)
        g_ExitStatus = status;
    if (plat::RunLoop* loop = plat::RunLoop::main())
        loop->stop();
    else
        std::exit(status);
}

void Usage()
{
    std::fprintf(stderr, "usage: player [--bundle DIR] [--frames N] [--headless | --window] [--capture DIR] "
                         "[--input FILE] [--input-text TEXT] [--clock real|virtual] [--home DIR] [--location LAT,LON] "
                         "[-ENGINE-ARGUMENT ...]\n");
}

// The data folder becomes the engine's current directory, against which
// every relative file name is joined, so the bundle must be absolute.
std::string AbsoluteFolder(std::string folder)
{
    if (!folder.empty() && folder.front() != '/')
    {
        char resolved[PATH_MAX];
        if (realpath(folder.c_str(), resolved) != nullptr)
            folder = resolved;
        else if (getcwd(resolved, sizeof resolved) != nullptr)
            folder = std::string(resolved) + "/" + folder;
    }
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

// Whether the standard output and the system log (the standard error here)
// reach the same file, as when both go to one terminal or one pipe: then the
// console lines already show once and a copy in the log would double them.
bool ConsoleSharesSystemLog()
{
    struct stat out;
    struct stat err;
    if (fstat(STDOUT_FILENO, &out) != 0 || fstat(STDERR_FILENO, &err) != 0)
        return false;
    return out.st_dev == err.st_dev && out.st_ino == err.st_ino;
}
} // namespace ShellMainDetail

int ConsoleToSystemLog(int /*channel*/, const char* format, va_list args)
{
    char text[2048];
    va_list copy;
    va_copy(copy, args);
    std::vsnprintf(text, sizeof text, format, copy);
    va_end(copy);
    size_t length = std::strlen(text);
    if (length > 0 && text[length - 1] == '\n')
        text[length - 1] = '\0';
    plat::Log(plat::LogLevel::Info, "%s", text);
    return 1;
}

void InitializeShell()
{
    InstallExceptionLogger();
    ComputeOSVersionFlags();
    std::fputc('\n', stdout);
    if (std::ftell(stdout) < 0 && !ShellMainDetail::ConsoleSharesSystemLog())
        SetConsolePrintHook(ConsoleToSystemLog);
    // The home's folders reach the engine through the shell's services (the
    // sandbox opened on the home): start-up sets nothing in the environment,
    // which the threads already running may be reading.
}

int ShellMain(int argc, char** argv)
{
    ShellMainDetail::g_ExitStatus = -1;
    // Blocks of 64 KiB and more get mappings of their own, which go back to
    // the system when freed. By default the C library raises that bound to
    // the largest such block freed so far (up to 32 MiB); after the first
    // scene's passing buffers (the heap walk of the unused-asset pass,
    // texture reads, shader builds) the later ones were then cut from the
    // main heap, whose high-water mark stayed for the whole run.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--help") == 0)
        {
            ShellMainDetail::Usage();
            return 0;
        }
    }
    plat::PlatformOptions options;
    std::string error;
    if (!plat::ParsePlatformOptions(argc, argv, options, error))
    {
        std::fprintf(stderr, "%s\n", error.c_str());
        ShellMainDetail::Usage();
        return 2;
    }

    InitializeShell();
    PlayerInitRuntimeIOS(argc, argv);
    RegisterLoadingModule();
    RegisterShaderModule();
    RegisterGraphicsModule();
    RegisterBuiltinModules();
    RegisterGUIModule();
    RegisterNetworkingModule();
    // The script host's classes and services, before the engine registers
    // its classes, so the runtime manager and script components load.
    RegisterMonoModule();
    RegisterManagedModules();
    std::printf("-> registered mono modules %p\n", static_cast<const void*>(&GetPInvokeEntryPoints()));
    std::signal(SIGPIPE, SIG_IGN);
    // Without either option the player opens a window when there is a
    // display, and is then played as one: with game pads and sound.
    const bool windowed = options.mode == plat::PlatformOptions::Mode::Windowed ||
                          (options.mode == plat::PlatformOptions::Mode::Auto && plat::SdlWindowHost::displayAvailable());
    // Game pads are looked for when a person plays in a window; headless runs
    // take their input from the timeline.
    if (windowed)
        LoadGameControllerFramework();
    // Headless runs mix into SDL's silent device unless the environment
    // names a driver (tests name the disk driver and read the mix back).
    if (!windowed)
        plat::audio::SetDefaultOutputDriver("dummy");
    RegisterShellServicesIOS();
    SetShellExitHandler(ShellMainDetail::StopWithStatus);

    options.bundle = ShellMainDetail::AbsoluteFolder(options.bundle.empty() ? plat::DefaultBundleFolder() : options.bundle);
    const std::string bundle = options.bundle;
    int status = plat::ApplicationMain(options, [bundle] { return std::make_unique<NuvraAppController>(bundle); });
    UnregisterShellServicesIOS();
    SetShellExitHandler(nullptr);
    // A failed start never reached the engine's shutdown: its statics go
    // now, while every static they touch still exists.
    PlayerCleanupRuntimeIOS();
    return ShellMainDetail::g_ExitStatus >= 0 ? ShellMainDetail::g_ExitStatus : status;
}
