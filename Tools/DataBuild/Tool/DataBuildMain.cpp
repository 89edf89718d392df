// databuild: writes one serialized asset file from its text description,
// or prints a file as the description that builds it again.
//
//   databuild <description.txt> <out-file>
//   databuild --print <file> [<data-folder> [<script assembly>...]]
//   databuild --content <content-folder> <data-folder> [--art <folder>] [<script assembly>...]
//   databuild --lint <content-folder> <data-folder> [--art <folder>] [<script assembly>...]
//   databuild --colors <data-folder> <out-file> [<script assembly>...]
//
// The content form reads the game's prefab and scene descriptions and
// writes the data folder's main data, levels and shared assets; script
// classes come from the assemblies (default Game.dll) in
// <data-folder>/Managed, which the managed runtime loads for the purpose,
// and the sprite sheets from where the art tool drew them (--art).
// Printing with a data folder shows script components' fields by name. The
// lint expands the content as the build does, writes nothing, and reports
// every disagreement between the content and the script classes. The
// colours form writes the scripts' colour tables (static read-only Color32
// arrays whose names end in "Colors") as "<Class>.<field> <index>
// #RRGGBBAA" lines, which the art tool's quality recipes draw with.
//
// The engine's classes, the script host's included, are registered as at
// player start-up, so every class the player can load can be described. Exit status 0 on success, 1 when the
// description or the file could not be written (the log says why), 2 for a
// wrong command line.
#include "Tools/DataBuild/ContentBuild.h"
#include "Tools/DataBuild/ContentLint.h"
#include "Tools/DataBuild/DataFilePrinter.h"
#include "Tools/DataBuild/ObjectEncoder.h"
#include "Tools/DataBuild/ScriptClassCatalog.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Graphics/Materials/ShaderModule.h"
#include "Runtime/Graphics/Renderers/GraphicsModule.h"
#include "Runtime/IMGUI/TextModule.h"
#include "Runtime/Networking/NetworkingModule.h"
#include "Runtime/Mono/MonoRuntimeModule.h"
#include "Runtime/Misc/MiscModule.h"
#include "Runtime/Audio/AudioModule.h"
#include "Runtime/Physics/PhysicsModule.h"
#include "Runtime/Physics/Rendering/ClothRenderingModule.h"
#include "Runtime/Physics2D/Physics2DModule.h"
#include "Runtime/UI/CanvasModule.h"
#include "Runtime/Navigation/NavigationModule.h"
#include "Runtime/Terrain/TerrainModule.h"
#include "Runtime/Animation/AnimationModule.h"
#include "Runtime/Particles/ParticlesModule.h"
#include "Runtime/Video/VideoModule.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
    // Writes text beside path and renames it into place.
    bool WriteTextFileReplacing(const std::string& path, const std::string& text)
    {
        const std::string writing = path + ".writing";
        FILE* file = std::fopen(writing.c_str(), "wb");
        if (file == nullptr)
            return false;
        const bool whole = std::fwrite(text.data(), 1, text.size(), file) == text.size();
        if (std::fclose(file) != 0 || !whole)
        {
            std::remove(writing.c_str());
            return false;
        }
        std::error_code failed;
        std::filesystem::rename(writing, path, failed);
        return !failed;
    }
}

int main(int argc, char** argv)
{
    const bool print = argc >= 3 && std::strcmp(argv[1], "--print") == 0;
    const bool lint = argc >= 4 && std::strcmp(argv[1], "--lint") == 0;
    const bool content = argc >= 4 && (std::strcmp(argv[1], "--content") == 0 || lint);
    const bool colors = argc >= 4 && std::strcmp(argv[1], "--colors") == 0;
    if (argc != 3 && !content && !print && !colors)
    {
        std::fprintf(stderr, "usage: databuild <description.txt> <out-file>\n       databuild --print <file>\n"
                             "       databuild --content <content-folder> <data-folder> [--art <folder>] [--development] [<script assembly>...]\n"
                             "       databuild --lint <content-folder> <data-folder> [--art <folder>] [<script assembly>...]\n"
                             "       databuild --colors <data-folder> <out-file> [<script assembly>...]\n");
        return 2;
    }
    InitializeRuntimeStatics();
    // The script host's stored classes (the managed runtime itself is not
    // started: script assets and components are written as plain data).
    RegisterMonoModule();
    // Asset bundles, which the bundle build writes.
    RegisterMiscModule();
    // Shaders, materials and textures, as the player registers them.
    RegisterShaderModule();
    RegisterGraphicsModule();
    // Fonts, text meshes and GUI elements.
    RegisterTextModule();
    // Colliders, bodies and the physics settings, so descriptions can hold them.
    RegisterPhysicsModule();
    RegisterClothRenderingModule();
    RegisterPhysics2DModule();
    RegisterAudioModule();
    RegisterVideoModule();
    RegisterNavigationModule();
    // Terrain data, which terrain scenes and the terrain baker write.
    RegisterTerrainModule();
    RegisterAnimationModule();
    RegisterNetworkingModule();
    // Canvases, canvas renderers and groups, and rect transforms.
    RegisterCanvasModule();
    // Particle systems and their modules, which effect prefabs carry.
    RegisterParticlesModule();
    RegisterLoadingClasses();
    RegisterAllClasses();
    CallRegisterClassCallbacks();
    GameObject::InitializeMessageIdentifiers();
    CallInitializeClassCallbacks();

    bool written = false;
    if (colors)
    {
        GetManagerContext().InitializeClassIDs();
        std::vector<std::string> assemblies(argv + 4, argv + argc);
        if (assemblies.empty())
            assemblies.push_back("Game.dll");
        ScriptClassCatalog catalog;
        std::string error;
        if (!catalog.Open(std::filesystem::absolute(argv[2]).string(), assemblies, error))
            std::fprintf(stderr, "databuild: %s\n", error.c_str());
        else
        {
            std::string text;
            char colour[16];
            for (const ScriptClassInfo& info : catalog.GetClasses())
            {
                for (const auto& [field, colours] : info.colorTables)
                {
                    for (size_t i = 0; i < colours.size(); ++i)
                    {
                        std::snprintf(colour, sizeof(colour), "#%08x", static_cast<unsigned>(colours[i]));
                        text += info.name + "." + field + " " + std::to_string(i) + " " + colour + "\n";
                    }
                }
            }
            const std::string out = argv[3];
            written = WriteTextFileReplacing(out, text);
            if (!written)
                std::fprintf(stderr, "databuild: cannot write %s\n", out.c_str());
        }
        std::fflush(stdout);
        std::_Exit(written ? 0 : 1);
    }
    if (content || (print && argc >= 4))
    {
        // Folders given relative to the working folder are taken from
        // there: the engine's file layer and the managed runtime resolve
        // paths of their own, so every folder goes on absolute.
        const std::string given = argv[2], givenData = argv[3];
        std::string folders[2] = { std::filesystem::absolute(argv[2]).string(), std::filesystem::absolute(argv[3]).string() };
        argv[2] = folders[0].data();
        argv[3] = folders[1].data();
        GetManagerContext().InitializeClassIDs();
        std::vector<std::string> assemblies;
        std::string artFolder;
        bool development = false;
        for (int i = 4; i < argc; ++i)
        {
            if (std::strcmp(argv[i], "--art") == 0 && i + 1 < argc)
                artFolder = std::filesystem::absolute(argv[++i]).string();
            else if (std::strcmp(argv[i], "--development") == 0)
                development = true;
            else
                assemblies.push_back(argv[i]);
        }
        if (assemblies.empty())
            assemblies.push_back("Game.dll");
        // The runtime's start-up lines go to stderr, so that a printed
        // description alone is on stdout.
        std::fflush(stdout);
        const int description = dup(1);
        dup2(2, 1);
        ContentSet set;
        ScriptClassCatalog catalog;
        std::string error;
        if (content && !ReadContentSet(argv[2], set, development))
            written = false;
        else if (content && (!set.sheets.empty() || !set.pictureGroups.empty()) && artFolder.empty())
            std::fprintf(stderr, "databuild: %s has sprite sheets or pictures: give the art tool's folder with --art\n", argv[2]);
        else if (!catalog.Open(argv[3], assemblies, error))
            std::fprintf(stderr, "databuild: %s\n", error.c_str());
        else if (lint)
        {
            set.artFolder = artFolder;
            set.development = development;
            ContentExpansion expansion;
            int faults = 1;
            if (ExpandContent(set, catalog, argv[3], expansion))
                faults = LintContent(set, expansion, catalog, expansion.spriteNames, argv[3]);
            std::printf("databuild: content lint of %s: %d fault%s\n", given.c_str(), faults, faults == 1 ? "" : "s");
            written = faults == 0;
        }
        else if (content)
        {
            set.artFolder = artFolder;
            set.development = development;
            written = BuildContent(set, catalog, argv[3]);
        }
        else
        {
            std::string text;
            written = PrintDataFile(argv[2], text, &catalog);
            for (size_t done = 0; written && done < text.size();)
            {
                const ssize_t n = write(description, text.data() + done, text.size() - done);
                if (n <= 0)
                    written = false;
                else
                    done += static_cast<size_t>(n);
            }
        }
        if (written && content && !lint)
            std::printf("databuild: wrote the content of %s into %s\n", given.c_str(), givenData.c_str());
        // The managed runtime is left to the process's exit: it cannot be
        // stopped and started again, and nothing of it needs saving.
        std::fflush(stdout);
        std::_Exit(written ? 0 : 1);
    }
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
