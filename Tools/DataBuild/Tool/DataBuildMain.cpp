// databuild: writes one serialized asset file from its text description,
// or prints a file as the description that builds it again.
//
//   databuild <description.txt> <out-file>
//   databuild --print <file>
//
// The engine's classes, the script host's included, are registered as at
// player start-up, so every class the player can load can be described. Exit status 0 on success, 1 when the
// description or the file could not be written (the log says why), 2 for a
// wrong command line.
#include "Tools/DataBuild/DataFilePrinter.h"
#include "Tools/DataBuild/ObjectEncoder.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Player/Player.h"
#include "Runtime/Graphics/Materials/ShaderModule.h"
#include "Runtime/Graphics/Renderers/GraphicsModule.h"
#include "Runtime/Networking/NetworkingModule.h"
#include "Runtime/Mono/MonoRuntimeModule.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    const bool print = argc == 3 && std::strcmp(argv[1], "--print") == 0;
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: databuild <description.txt> <out-file>\n       databuild --print <file>\n");
        return 2;
    }
    InitializeRuntimeStatics();
    // The script host's stored classes (the managed runtime itself is not
    // started: script assets and components are written as plain data).
    RegisterMonoModule();
    // Shaders, materials and textures, as the player registers them.
    RegisterShaderModule();
    RegisterGraphicsModule();
    RegisterNetworkingModule();
    RegisterAllClasses();
    CallRegisterClassCallbacks();
    GameObject::InitializeMessageIdentifiers();
    CallInitializeClassCallbacks();

    bool written = false;
    if (print)
    {
        std::string text;
        written = PrintDataFile(argv[2], text);
        if (written)
            std::fwrite(text.data(), 1, text.size(), stdout);
    }
    else
    {
        written = BuildDataFile(argv[1], argv[2]);
        if (written)
            std::printf("databuild: wrote %s\n", argv[2]);
    }
    CallCleanupClassCallbacks();
    CleanupRuntimeStatics();
    return written ? 0 : 1;
}
