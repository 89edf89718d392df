// The player's level bookkeeping as scripts see it: the index of the loaded
// level, the name of a streamed level, the objects kept when another level
// replaces the current one, and the level list and debug flag of the build.
// The level list stays empty until a build's settings fill it; level look-ups
// then find nothing and level loading reports the level as not in the build.
//
// Main thread only.
#pragma once

#include <string>
#include <vector>

struct LevelState
{
    // Index of the loaded level in the build's list; -1 for a streamed level.
    int loadedLevel = 0;
    // The streamed level being or last loaded (empty when none).
    std::string streamedLevelName;
    // Instance ids kept over level loads, in the order added (duplicates allowed).
    std::vector<int> keptObjectIDs;
    // Paths of the build's levels, in build order.
    std::vector<std::string> buildLevels;
    bool isDebugBuild = false;
};

LevelState& GetLevelState();

void AddToDontDestroyOnLoad(int instanceID);

// A level path's name: its last component without the extension.
std::string LevelNameFromPath(const std::string& path);
// The first build level whose name equals name, ASCII letters compared
// without case; -1 when none.
int GetBuildLevelIndexByName(const std::string& name);
// The name of build level index; empty when out of range.
std::string GetBuildLevelName(int index);

// The files of a level to load by name (index -1) or index. A streamed level
// ("BuildPlayer-" + name known to the persistent manager) keeps index -1 and
// is remembered as the streamed level; otherwise the name is looked up and
// the level path must be a regular file, its shared assets being
// "sharedassets<index>.assets". False, with the build-settings error logged,
// when the level is unknown or its file is missing.
bool PrepareLevelFiles(const std::string& name, int index, std::string& levelPath, std::string& sharedAssetsPath,
    int& resolvedIndex);
