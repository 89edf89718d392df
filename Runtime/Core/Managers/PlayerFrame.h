// What every module may read of the running player: the timing of the
// frame in progress, which the player loop sums and the graphics device hands
// to the shell at each present, and whether the game is playing.
#pragma once

#include <cstdint>

// Frame timing summed over one presented frame, in raw host ticks; handed to
// the shell at each present and zeroed afterwards.
struct PlayerFrameStats
{
    uint64_t fixedUpdateTime = 0;
    uint64_t physicsTime = 0;
    uint64_t updateTime = 0;
    uint64_t delayedCallTime = 0;
    uint64_t skinningTime = 0;
    uint64_t animationTime = 0;
    uint64_t renderTime = 0;
    int fixedStepCount = 0; // fixed steps of the last frame (overwritten each frame)
};

PlayerFrameStats& GetPlayerFrameStats();

// The engine's play-mode flag; always true in the player.
bool IsInPlayMode();
