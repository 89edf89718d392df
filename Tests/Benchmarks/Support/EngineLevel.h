#pragma once
// Starts the engine without graphics on one level: the description is
// written to a scratch folder, the data-build tool (NUVRA_DATABUILD_PATH)
// turns it into main data, the caller's modules are registered and the main
// data is loaded; the scratch folder is removed. `ready` says whether the
// managers the benchmark reads came up. Call it once per process.
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Player/Player.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

template <typename RegisterModules, typename Ready>
bool StartEngineOnLevel(const char* scratchName, const std::string& description, RegisterModules registerModules,
    Ready ready)
{
    const std::string app = std::string("/tmp/") + scratchName + "-" + std::to_string(getpid());
    CreateDirectory(app);
    CreateDirectory(app + "/Data");
    std::ofstream(app + "/mainData.txt") << description;
    const std::string command =
        std::string(NUVRA_DATABUILD_PATH) + " " + app + "/mainData.txt " + app + "/Data/mainData >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return false;
    InitializeRuntimeStatics();
    RegisterLoadingModule();
    registerModules();
    if (!PlayerInitEngineNoGraphics(app + "/Data", app + "/"))
        return false;
    GameObject::InitializeMessageHandlers();
    std::string error;
    PlayerLoadGlobalManagers(error, kMainDataFileName);
    if (!error.empty())
        return false;
    LoadMainDataFiles();
    const bool ok = ready();
    DeleteRecursive(app);
    return ok;
}
