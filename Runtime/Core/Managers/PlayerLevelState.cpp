// Level bookkeeping of the player.
#include "Runtime/Core/Managers/PlayerLevelState.h"

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Settings/BuildSettings.h"
#include "Runtime/Core/Utility/AsciiCase.h"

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
