// Level bookkeeping of the player and the level-file resolution.
#include "Runtime/Core/Player/PlayerLevelState.h"

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Settings/BuildSettings.h"
#include "Runtime/Core/Utility/AsciiCase.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Loading/Persistent/PersistentManager.h"

#include <cstdio>

PlayerLevelState& GetLevelState()
{
    static PlayerLevelState* state = new PlayerLevelState();
    return *state;
}

void DontDestroyOnLoad(Object* object)
{
    GetLevelState().keptObjectIDs.push_back(object != nullptr ? object->GetInstanceID() : 0);
}

void ResetLevelState(int loadedLevel)
{
    PlayerLevelState& state = GetLevelState();
    std::vector<int>().swap(state.keptObjectIDs);
    state.loadedLevel = loadedLevel;
    state.loadedByName = false;
    state.loadedLevelName.clear();
    state.pendingLevelName.clear();
}

int GetLoadedLevelIndex()
{
    return GetLevelState().loadedLevel;
}

std::string GetLoadedLevelName()
{
    const PlayerLevelState& state = GetLevelState();
    if (state.loadedLevel >= 0)
        return GetBuildLevelName(state.loadedLevel);
    return state.loadedByName ? state.loadedLevelName : std::string();
}

std::string LevelNameFromPath(const std::string& path)
{
    const size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

int GetBuildLevelIndexByName(const std::string& name)
{
    if (BuildSettings* build = GetBuildSettingsIfLoaded())
        return build->GetLevelIndex(name);
    const std::vector<std::string>& levels = GetLevelState().buildLevels;
    for (size_t i = 0; i < levels.size(); ++i)
    {
        if (EqualsIgnoringAsciiCase(LevelNameFromPath(levels[i]), name))
            return static_cast<int>(i);
    }
    return -1;
}

std::string GetBuildLevelName(int index)
{
    if (BuildSettings* build = GetBuildSettingsIfLoaded())
        return build->GetLevelName(index);
    const std::vector<std::string>& levels = GetLevelState().buildLevels;
    if (index < 0 || static_cast<size_t>(index) >= levels.size())
        return std::string();
    return LevelNameFromPath(levels[static_cast<size_t>(index)]);
}

bool PrepareLevelFiles(const std::string& name, int index, std::string& levelPath, std::string& sharedAssetsPath,
    int& resolvedIndex)
{
    PlayerLevelState& state = GetLevelState();
    levelPath.clear();
    sharedAssetsPath.clear();
    resolvedIndex = index;
    if (index == -1)
    {
        const std::string streamed = "BuildPlayer-" + name;
        PersistentManager* manager = GetPersistentManagerPtr();
        if (manager != nullptr && manager->IsStreamLoaded(streamed))
        {
            levelPath = streamed;
            sharedAssetsPath = streamed + ".sharedAssets";
            state.pendingLevelName = name;
            return true;
        }
        resolvedIndex = GetBuildLevelIndexByName(name);
    }
    if (BuildSettings* build = GetBuildSettingsIfLoaded())
        levelPath = build->GetLevelDataFileName(resolvedIndex);
    else if (resolvedIndex >= 0 && static_cast<size_t>(resolvedIndex) < state.buildLevels.size())
        levelPath = state.buildLevels[static_cast<size_t>(resolvedIndex)];
    if (levelPath.empty() || !FileExists(levelPath))
    {
        const std::string message = "Level '" + name + "' (" + std::to_string(resolvedIndex) +
            ") couldn't be loaded because it has not been added to the build settings.\nTo add a level to the build settings use the menu File->Build Settings...";
        ReportLogMessage(message.c_str(), 0, "", 275, kLogModeError, 0, 0);
        levelPath.clear();
        return false;
    }
    char shared[64];
    std::snprintf(shared, sizeof(shared), "sharedassets%d.assets", resolvedIndex);
    sharedAssetsPath = shared;
    return true;
}
