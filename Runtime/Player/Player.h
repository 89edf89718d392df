// Engine start-up and shutdown, in the stages the application shell calls:
// runtime statics (from main), the engine without graphics (after the managed
// runtime is up), the engine with graphics (once the device exists), the main
// data (before the first frame); then pause, focus and quit answers, and the
// teardown in reverse. Everything here runs on the main thread.
#pragma once

#include <string>

enum PlayerPauseState
{
    kPlayerRunning = 0,
    kPlayerPausing = 1,
    kPlayerPaused = 2,
};

// Process-wide player record.
struct PlayerState
{
    bool inLoop = false;              // PlayerLoop re-entry guard
    bool framePending = false;        // a rendered frame waits to be presented
    bool firstFramePresented = false; // the first rendered frame was presented
    PlayerPauseState pause = kPlayerRunning;
    int targetFrameRate = -1;         // -1: no target
};

PlayerState& GetPlayerState();

extern const char* const kMainDataFileName;      // "mainData"
extern const char* const kFirstSharedAssetsFile; // "sharedassets0.assets"
extern const char* const kEngineVersionString;   // "4.6.1f1 (d1db7a1b5196)"

// Records the main thread, sets up its memory and runs the static
// initialisers; a second call does nothing. Registers CleanupRuntimeStatics
// with atexit.
void InitializeRuntimeStatics();
// Runs the static clean-ups and releases the main thread's memory; only when
// initialised.
void CleanupRuntimeStatics();

// False (with the failure printed) when the data folder has no main data file,
// the engine cannot start or the settings managers cannot be loaded.
bool PlayerInitEngineNoGraphics(const std::string& dataFolder, const std::string& applicationFolder);
bool PlayerInitEngineGraphics();
void LoadMainDataFiles();

void SetPlayerPause(PlayerPauseState state);
PlayerPauseState GetPlayerPause();
void SetPlayerFocus(bool focused);
bool GetRunInBackground();
void SetRunInBackground(bool run);
int GetTargetFrameRate();
void SetTargetFrameRate(int rate);

// False when a script cancelled the quit (and the player keeps running).
bool PlayerCleanup(bool cleanupEverything, bool forceQuit);

void DispatchRenderPluginEvent(int eventID);

// Engine stages used by the player stages above.
bool InitializeEngineNoGraphics();
bool InitializeEngineGraphics();
void CleanupEngine();
void CleanupAllObjects();
bool NotifyPlayerQuit(bool forceQuit);
