// Process-wide slots of the optional engine modules. The core does not link
// its optional modules directly: each module implements an abstract interface
// and registers one instance when it starts; core code reaches the module only
// through the slot's getter and tests for null, since the module may be absent.
#pragma once

// The audio module (audio sources, listeners, video textures).
class IAudio
{
public:
    virtual ~IAudio() = default;
    virtual void SetPause(bool pause) = 0;
    virtual void FixedUpdate() = 0;
    virtual void Update() = 0;
    virtual void StopVideoTextures() = 0;
    virtual void UpdateVideoTextures() = 0;
    virtual void PauseVideoTextures() = 0;
};

inline IAudio* g_IAudio = nullptr;

inline IAudio* GetIAudio() { return g_IAudio; }
inline void SetIAudio(IAudio* audio) { g_IAudio = audio; }
