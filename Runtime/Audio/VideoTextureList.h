// The live video textures: every video texture joins this list when it is
// made and leaves it when destroyed, and the audio module's video operations
// walk it in order (stop at quit, pause at level loads, one frame per
// rendered frame).
#pragma once

#include <vector>

class VideoTextureEntry
{
public:
    virtual ~VideoTextureEntry() = default;
    // Stop, then unload and upload again.
    virtual void StopVideoTexture() = 0;
    virtual void PauseVideoTexture() = 0;
    // Clears the updated-this-frame flag and, while playing, takes a frame.
    virtual void UpdateVideoTexture() = 0;
};

void AddLiveVideoTexture(VideoTextureEntry* texture);
void RemoveLiveVideoTexture(VideoTextureEntry* texture);
const std::vector<VideoTextureEntry*>& GetLiveVideoTextures();
