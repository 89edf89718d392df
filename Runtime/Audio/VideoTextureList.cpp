/*
 * Keeps one insertion-ordered list of raw video texture pointers that it does not own;
 * registration skips null, and readers get the list itself, not a copy.
 */
#include "Runtime/Audio/VideoTextureList.h"

#include <algorithm>

namespace
{
    std::vector<VideoTextureEntry*>& LiveList()
    {
        // Built on first use, so static initialization order cannot matter.
        static std::vector<VideoTextureEntry*> list;
        return list;
    }
}

void AddLiveVideoTexture(VideoTextureEntry* texture)
{
    if (texture != nullptr)
        LiveList().push_back(texture);
}

void RemoveLiveVideoTexture(VideoTextureEntry* texture)
{
    std::vector<VideoTextureEntry*>& list = LiveList();
    list.erase(std::remove(list.begin(), list.end(), texture), list.end());
}

const std::vector<VideoTextureEntry*>& GetLiveVideoTextures() { return LiveList(); }
