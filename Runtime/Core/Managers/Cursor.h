// The cursor state: the default cursor from the player settings, the current
// cursor scripts set, and one cached entry per texture. Nothing draws a
// cursor on this platform; the engine keeps the bookkeeping. Main thread only.
#pragma once

#include <cstddef>
#include <map>

struct CursorEntry
{
    // The platform cursor handle; there is none here.
    int handle = 0;
    int textureInstanceID = 0;
    float hotspotX = 0.0f;
    float hotspotY = 0.0f;
};

class Cursor
{
public:
    static Cursor& Get();
    // Frees the cache and the instance.
    static void Cleanup();

    // A texture is given by its instance id and its graphics-device texture
    // id; an instance id of 0 restores the default cursor. The mode is
    // accepted and unused.
    void SetCursor(int textureInstanceID, int deviceTextureID, float hotspotX, float hotspotY, int mode);
    // An instance id of 0 changes nothing.
    void SetDefaultCursor(int textureInstanceID, float hotspotX, float hotspotY);

    const CursorEntry& GetCurrent() const { return m_Current; }
    const CursorEntry& GetDefault() const { return m_Default; }
    bool IsDefaultSet() const { return m_DefaultSet; }
    size_t GetCacheSize() const { return m_Cache.size(); }

private:
    CursorEntry m_Default;
    CursorEntry m_Current;
    bool m_DefaultSet = false;
    std::map<int, CursorEntry> m_Cache;
};
