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

struct PlayerLevelState
{
    // Index of the loaded level in the build's list; -1 before the main data
    // is loaded and for a level loaded by name from an asset bundle.
    int loadedLevel = -1;
    // The loaded level came from an asset bundle, by its name.
    bool loadedByName = false;
    std::string loadedLevelName;
    // The name a by-name load was prepared with; it becomes the loaded name
    // only when that level is integrated.
    std::string pendingLevelName;
    // Instance ids kept over level loads, in the order added (duplicates allowed).
    std::vector<int> keptObjectIDs;
    // Paths of the build's levels, in build order.
    std::vector<std::string> buildLevels;
    bool isDebugBuild = false;
};

PlayerLevelState& GetLevelState();

class Object;

// Keeps the object (and what it strongly references) over the next level
// changes: its instance id (0 for null) joins the kept list, duplicates and all.
void DontDestroyOnLoad(Object* object);
// Empties the kept objects, sets the loaded index and forgets both names.
void ResetLevelState(int loadedLevel);
// Index of the loaded level in the build's list (-1: by name, or none yet).
int GetLoadedLevelIndex();
// The build's name of the loaded level; for a level loaded by name, that
// name; else "".
std::string GetLoadedLevelName();

// A level path's name: its last component without the extension.
std::string LevelNameFromPath(const std::string& path);
// The first build level whose name equals name, ASCII letters compared
// without case; -1 when none.
int GetBuildLevelIndexByName(const std::string& name);
// The name of build level index; empty when out of range.
std::string GetBuildLevelName(int index);
