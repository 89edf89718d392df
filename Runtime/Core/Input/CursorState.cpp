// The cursor state: see CursorState.h.
#include "Runtime/Core/Input/CursorState.h"

#include <cmath>

void CursorState::SetCurrentCursor(int textureID, float hotSpotX, float hotSpotY)
{
    if (textureID == 0)
    {
        m_Current = m_Default;
        return;
    }
    constexpr float kSameHotSpot = 0.000001f;
    auto found = m_Entries.find(textureID);
    if (found != m_Entries.end() && std::fabs(found->second.hotSpotX - hotSpotX) <= kSameHotSpot &&
        std::fabs(found->second.hotSpotY - hotSpotY) <= kSameHotSpot)
    {
        // The stored hot spot stays in force, not the slightly different one passed in, so small
        // differences cannot add up over repeated calls.
        m_Current = found->second;
        return;
    }
    CursorEntry entry;
    entry.textureID = textureID;
    entry.hotSpotX = hotSpotX;
    entry.hotSpotY = hotSpotY;
    m_Entries[textureID] = entry;
    m_Current = entry;
}

void CursorState::Reset()
{
    // m_Current is a copy and not a reference into the map, so clearing the entries cannot leave
    // it dangling.
    m_Entries.clear();
    m_Current = m_Default;
}

CursorState& GetCursorState()
{
    static CursorState state;
    return state;
}
