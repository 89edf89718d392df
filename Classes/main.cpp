// Process entry of the player: records the command line, brings the engine up
// in its stages, runs frames and takes the engine down again. Failures print
// the stage's text and end the process with status 1.
//
//   player [--bundle DIR] [--frames N]
//
// --bundle names the application bundle folder (default: the bundle built
// next to this executable); --frames ends after N frames with status 0.
#include "Runtime/Core/Files/CommandLine.h"
#include "Runtime/Core/Player/Player.h"
#include "Runtime/Core/Player/PlayerLoop.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace
{
    std::string DefaultBundlePath()
    {
        char path[PATH_MAX];
        ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
        if (length <= 0)
            return "bundle";
        path[length] = '\0';
        std::string executable(path);
        std::string folder = executable.substr(0, executable.rfind('/'));
        return folder + "/../bundle";
    }

    int Fail(const char* text)
    {
        std::printf("   %s\n", text);
        return 1;
    }

    void Usage()
    {
        std::fprintf(stderr, "usage: player [--bundle DIR] [--frames N]\n");
    }
}

int main(int argc, char** argv)
{
    InitializeRuntimeStatics();
    SetCommandLine(argc, argv);
    RegisterLoadingModule();
    std::signal(SIGPIPE, SIG_IGN);

    std::string bundle = DefaultBundlePath();
    long frames = -1;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--bundle") == 0 && i + 1 < argc)
            bundle = argv[++i];
        else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc)
        {
            char* end = nullptr;
            frames = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || frames < 0)
            {
                Usage();
                return 2;
            }
        }
        else if (std::strcmp(argv[i], "--help") == 0)
        {
            Usage();
            return 0;
        }
    }
    // The data folder becomes the engine's current directory, against which
    // every relative file name is joined, so it must itself be absolute.
    if (!bundle.empty() && bundle.front() != '/')
    {
        char resolved[PATH_MAX];
        if (realpath(bundle.c_str(), resolved) != nullptr)
            bundle = resolved;
        else if (getcwd(resolved, sizeof resolved) != nullptr)
            bundle = std::string(resolved) + "/" + bundle;
    }
    if (bundle.empty() || bundle.back() != '/')
        bundle += '/';

    if (!PlayerInitEngineNoGraphics(bundle + "Data", bundle))
        return Fail("engine intialization failed");
    if (!PlayerInitEngineGraphics())
        return Fail("gfx intialization failed");
    LoadMainDataFiles();

    for (long frame = 0; frames < 0 || frame < frames; ++frame)
    {
        if (GetPlayerPause() == kPlayerRunning)
            PlayerLoop(false, true);
    }

    PlayerCleanup(true, true);
    CleanupRuntimeStatics();
    return 0;
}
