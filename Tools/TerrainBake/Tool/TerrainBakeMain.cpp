// terrainbake <description.txt> <out-file>: writes a terrain data asset with
// its alphamaps and layer textures as one data file.
#include "Tools/TerrainBake/TerrainBaker.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Graphics/Materials/ShaderModule.h"
#include "Runtime/Graphics/Renderers/GraphicsModule.h"
#include "Runtime/Physics/PhysicsModule.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Terrain/TerrainModule.h"

#include <cstdio>
#include <fstream>
#include <sstream>

// Sets up the engine's classes, reads the description file whole, then hands its text to the
// parser and the parsed result to the baker. The exit status is 2 for a wrong argument count, 1
// when reading, parsing or baking fails, and 0 on success.
int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: terrainbake <description.txt> <out-file>\n");
        return 2;
    }
    // Registration comes before any baking because BakeTerrain needs the engine's classes in
    // place.
    InitializeRuntimeStatics();
    RegisterShaderModule();
    RegisterGraphicsModule();
    RegisterPhysicsModule();
    RegisterTerrainModule();
    RegisterLoadingClasses();
    RegisterAllClasses();
    CallRegisterClassCallbacks();
    GameObject::InitializeMessageIdentifiers();
    CallInitializeClassCallbacks();

    std::ifstream in(argv[1]);
    if (!in)
    {
        std::fprintf(stderr, "terrainbake: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string folder = argv[1];
    // Paths in the description are relative to its own folder, not the working directory:
    // "maps/hills.txt" gives "maps", while a bare "hills.txt" gives an empty folder.
    const size_t slash = folder.find_last_of('/');
    folder = slash == std::string::npos ? std::string() : folder.substr(0, slash);
    TerrainBakeDescription description;
    std::string error;
    // The || stops at the first failure, so a description that did not parse is never baked, and
    // error holds the message of whichever step failed.
    if (!ParseTerrainBakeDescription(text.str(), folder, description, error) || !BakeTerrain(description, argv[2], error))
    {
        std::fprintf(stderr, "terrainbake: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    return 0;
}
