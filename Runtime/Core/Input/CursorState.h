// The engine's mouse cursor: a default cursor, the current one and one entry
// per texture with its hot spot. Setting a texture whose entry has the same
// hot spot (within 0.000001 per coordinate) makes that entry current as it
// is; another hot spot replaces the entry. No texture makes the default
// current again. Main thread only.
#pragma once

#include <cstddef>
#include <map>

struct CursorEntry
{
    int textureID = 0; // 0: the default (system) cursor
    float hotSpotX = 0.0f;
    float hotSpotY = 0.0f;
};

class CursorState
{
public:
    // textureID 0 stands for no texture.
    void SetCurrentCursor(int textureID, float hotSpotX, float hotSpotY);
    const CursorEntry& GetCurrentCursor() const { return m_Current; }
    const CursorEntry& GetDefaultCursor() const { return m_Default; }
    size_t GetEntryCount() const { return m_Entries.size(); }
    // Back to the start-up state (tests).
    void Reset();

private:
    CursorEntry m_Default;
    CursorEntry m_Current;
    std::map<int, CursorEntry> m_Entries;
};

// Made on first use.
CursorState& GetCursorState();
