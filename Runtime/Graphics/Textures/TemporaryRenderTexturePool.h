// The process's pool of scratch render textures. Cameras, image effects and
// scripts take one for a few passes and give it back; a released texture
// whose description matches a later request exactly is handed out again,
// and one nobody asked for within the maximum age is destroyed.
// Main thread only.
#pragma once

#include "Runtime/Core/Memory/MemoryPool.h"

#include <list>
#include <set>

class RenderTexture;

// Request flags of GetTemporary.
enum
{
    kTempRTCube = 1,
    // Contents of a reused texture are discarded; surfaces are marked so.
    kTempRTDiscardable = 2,
    kTempRTDepthSampling = 4,
};

// Read/write modes: sRGB exactly under linear rendering, never, always.
enum
{
    kTempRTReadWriteDefault = 0,
    kTempRTReadWriteLinear = 1,
    kTempRTReadWriteSRGB = 2,
};

class TemporaryRenderTexturePool
{
public:
    TemporaryRenderTexturePool() = default;
    ~TemporaryRenderTexturePool() = default;
    TemporaryRenderTexturePool(const TemporaryRenderTexturePool&) = delete;
    TemporaryRenderTexturePool& operator=(const TemporaryRenderTexturePool&) = delete;

    // Null for a request that cannot be met: bad antiAliasing, a cube that
    // is not a square power of two, no camera for a relative size (a width
    // or height below 1 means the current camera's, divided by -value).
    RenderTexture* GetTemporary(int width, int height, int depthFormat, int colorFormat, int flags, int readWrite,
        int antiAliasing);
    // Null is ignored; a texture not handed out (or given back twice) is
    // reported and otherwise ignored.
    void ReleaseTemporary(RenderTexture* texture);
    // One frame older: free textures past `maxAge` frames are destroyed.
    void GarbageCollect(int maxAge);
    // Destroys every texture, taken and free.
    void DestroyAll();

    int GetFreeCount() const { return int(m_FreeTextures.size()); }
    int GetTakenCount() const { return int(m_TakenTextures.size()); }

private:
    struct FreeEntry
    {
        int instanceID;
        int releasedAt;
    };
    std::list<FreeEntry, MemoryPoolAllocator<FreeEntry>> m_FreeTextures;
    std::set<int, std::less<int>, MemoryPoolAllocator<int>> m_TakenTextures;
    int m_CreatedCount = 0;
    int m_FrameCounter = 0;
};

// Made at engine start-up, gone at clean-up; null outside.
TemporaryRenderTexturePool* GetTemporaryRenderTexturePool();
void CreateTemporaryRenderTexturePool();
void DestroyTemporaryRenderTexturePool();
// The script call's depth-buffer bits as a depth format (0, 1 or 2).
int DepthBitsToDepthFormat(int bits);
