// What the scripting API asks of the running player: level loads and the
// level count, running in the background and the target frame rate. The
// player installs its answers wherever its library is part of the process
// (Runtime/Player); while the slot is null nothing loads, there are no
// levels, the player does not run in the background and has no target
// frame rate. Main thread only.
#pragma once

#include <string>

class AsyncOperation;

class PlayerServices
{
public:
    virtual ~PlayerServices() = default;

    // Queues the level's load operation (with mustCompleteNextFrame, one the
    // next frame completes); the operation comes with one reference for the
    // caller, null, with the error logged, when the level is not in the build.
    virtual AsyncOperation* RequestLevelLoad(const std::string& name, int index, bool additive,
        bool mustCompleteNextFrame) = 0;
    virtual int GetLevelCount() = 0;

    virtual bool GetRunInBackground() = 0;
    virtual void SetRunInBackground(bool run) = 0;
    // -1: no target.
    virtual int GetTargetFrameRate() = 0;
    virtual void SetTargetFrameRate(int rate) = 0;
};

inline PlayerServices* g_PlayerServices = nullptr;

inline PlayerServices* GetPlayerServices() { return g_PlayerServices; }
inline void SetPlayerServices(PlayerServices* services) { g_PlayerServices = services; }
