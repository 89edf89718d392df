// databuild: writes one serialized asset file from its text description.
//
//   databuild <description.txt> <out-file>
//
// The engine's classes are registered as at player start-up, so every class
// the player can load can be described. Exit status 0 on success, 1 when the
// description or the file could not be written (the log says why), 2 for a
// wrong command line.
#include "Tools/DataBuild/ObjectEncoder.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Player/Player.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: databuild <description.txt> <out-file>\n");
        return 2;
    }
    InitializeRuntimeStatics();
    RegisterAllClasses();
    CallRegisterClassCallbacks();
    GameObject::InitializeMessageIdentifiers();
    CallInitializeClassCallbacks();

    const bool written = BuildDataFile(argv[1], argv[2]);
    if (written)
        std::printf("databuild: wrote %s\n", argv[2]);
    CallCleanupClassCallbacks();
    CleanupRuntimeStatics();
    return written ? 0 : 1;
}
