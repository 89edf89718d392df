// The managed runtime's start for test and benchmark processes (no test
// framework needed): a temporary bundle folder whose Data/Managed holds the
// engine assembly and the test scripts' assembly (with their debug symbols
// when present), removed at process exit; the engine's runtime statics; the
// classes the script host needs registered; the data folder as the engine's
// current directory; then the root domain. Once per process: the runtime
// cannot start twice.
//
//   ScriptingRuntimeStart::Folders folders;
//   std::string error;
//   bool started = ScriptingRuntimeStart::Start("nuvra-mono-test", folders, error);
#pragma once

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/TextAsset.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// At file scope so the declarations name the engine's functions.
void RecordClassCallbacks_GameManager();
void RecordClassCallbacks_GlobalGameManager();

namespace ScriptingRuntimeStart
{
    constexpr const char* kEngineAssembly = "NuvraEngine.dll";
    constexpr const char* kScriptAssembly = "MonoTestScripts.dll";

    struct Folders
    {
        std::string bundle;
        std::string data;
        std::string managed;
    };

    // NUVRA_BUILD_DIR when set, else the folder above this executable's.
    inline std::string BuildFolder()
    {
        if (const char* buildDir = std::getenv("NUVRA_BUILD_DIR"))
            return buildDir;
        std::error_code error;
        const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
        return error ? std::string() : executable.parent_path().parent_path().string();
    }

    inline std::string& FolderToRemove()
    {
        static std::string folder;
        return folder;
    }

    inline void RemoveBundle()
    {
        std::error_code error;
        std::filesystem::remove_all(FolderToRemove(), error);
    }

    // Makes the bundle folder below /tmp/<prefix>-XXXXXX; false with the
    // reason when an assembly is missing or the folder cannot be made.
    inline bool MakeBundle(const char* prefix, Folders& folders, std::string& error)
    {
        const std::string build = BuildFolder();
        const std::string engine = build + "/bundle/Data/Managed/" + kEngineAssembly;
        const std::string scripts = build + "/tests/MonoTestData/" + kScriptAssembly;
        if (build.empty() || !std::filesystem::exists(engine) || !std::filesystem::exists(scripts))
        {
            error = engine + " or " + scripts + " is missing (build NuvraEngine and the tests)";
            return false;
        }
        std::string pattern = std::string("/tmp/") + prefix + "-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
        {
            error = "cannot make " + pattern;
            return false;
        }
        folders.bundle = pattern;
        folders.data = folders.bundle + "/Data";
        folders.managed = folders.data + "/Managed";
        FolderToRemove() = folders.bundle;
        std::atexit(&RemoveBundle);
        std::error_code ignored;
        std::filesystem::create_directories(folders.managed, ignored);
        // The symbols give file and line in managed traces.
        for (const char* suffix : { "", ".mdb" })
        {
            std::filesystem::copy_file(engine + suffix, folders.managed + "/" + kEngineAssembly + suffix, ignored);
            std::filesystem::copy_file(scripts + suffix, folders.managed + "/" + kScriptAssembly + suffix, ignored);
        }
        // The engine's native image, as the player's bundle has it (none
        // where the build makes none).
        if (std::filesystem::exists(engine + ".so"))
            std::filesystem::copy_file(engine + ".so", folders.managed + "/" + kEngineAssembly + ".so", ignored);
        return true;
    }

    // The bundle, the statics, the script host's classes and the root domain.
    // recordMore, when given, records further classes before the registry is
    // built; afterClasses runs once it is built. False with the reason when
    // any step fails.
    inline bool Start(const char* prefix, Folders& folders, std::string& error, void (*recordMore)() = nullptr,
        void (*afterClasses)() = nullptr)
    {
        if (!MakeBundle(prefix, folders, error))
            return false;
        InitializeRuntimeStatics();
        RecordClassCallbacks_GameManager();
        RecordClassCallbacks_GlobalGameManager();
        if (recordMore != nullptr)
            recordMore();
        RecordClassCallbacks_MonoManager();
        RecordClassCallbacks_TextAsset();
        RecordClassCallbacks_MonoScript();
        RecordClassCallbacks_MonoBehaviour();
        CallRegisterClassCallbacks();
        GetManagerContext().InitializeClassIDs();
        if (afterClasses != nullptr)
            afterClasses();
        SetCurrentDirectoryPath(folders.data);
        if (!MonoManager::InitializeDomain({ folders.managed }, folders.managed))
        {
            error = "the managed runtime did not start";
            return false;
        }
        return true;
    }
}
