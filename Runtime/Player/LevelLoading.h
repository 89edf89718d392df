// The main-thread half of replacing or extending the current level: a level
// requested by name or index is loaded by the preload manager's step of a
// later frame, so no script that asked for it is destroyed while it runs. Replacing tears down
// the current level's game objects and level managers (the objects kept with
// DontDestroyOnLoad and everything they strongly reference survive), reads
// the new level through the persistent manager, re-assigns the managers and
// tells everyone "OnLevelWasLoaded". Main thread only.
#pragma once

#include <string>

// Checks the level now and queues its level-load operation with the preload
// manager: its files are read on the preload thread and the level replaces
// (or joins) the current one on the main thread once the operation allows
// scene activation. With mustCompleteNextFrame the next frame's preload step
// completes it before the frame goes on. Returns the operation with one
// reference for the caller; null, with the build-settings error logged, when
// the level is not in the build (or nothing can load it).
class AsyncOperation;
AsyncOperation* RequestLevelLoad(const std::string& name, int index, bool additive, bool mustCompleteNextFrame);

// The main data file as the first level: its level managers replace those
// made from code, every manager slot is filled again, and the loaded
// physics and quality settings apply.
void IntegrateMainData(const std::string& levelFile, const std::string& sharedAssetsFile);

// Queues the level as a load that must complete and completes it at once.
bool LoadLevelImmediately(const std::string& name, int index, bool additive);
// Destroys every game object that is neither kept (hide flag 4) nor
// persistent, roots with their hierarchies first, then the level managers.
void UnloadCurrentLevel();

// The build's level count; before the build settings are loaded, the
// level state's list.
int GetLevelCount();

// The files of a level to load by name (index -1) or index. A streamed level
// ("BuildPlayer-" + name known to the persistent manager) keeps index -1 and
// its name is remembered as the pending level name; otherwise the name is looked up and
// the level path must be a regular file, its shared assets being
// "sharedassets<index>.assets". False, with the build-settings error logged,
// when the level is unknown or its file is missing.
bool PrepareLevelFiles(const std::string& name, int index, std::string& levelPath, std::string& sharedAssetsPath,
    int& resolvedIndex);
