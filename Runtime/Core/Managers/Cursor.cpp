/*
 * Holds the cursor state in one instance that Get creates on first use and Cleanup deletes, so
 * references from Get end with Cleanup. SetCursor takes the current cursor from the default or the
 * cache, and SetDefaultCursor replaces both the default and the current one.
 */
#include "Runtime/Core/Managers/Cursor.h"

#include <cmath>

namespace
{
    Cursor* s_Cursor = nullptr;
}

Cursor& Cursor::Get()
{
    if (s_Cursor == nullptr)
        s_Cursor = new Cursor();
    return *s_Cursor;
}

void Cursor::Cleanup()
{
    delete s_Cursor;
    s_Cursor = nullptr;
}

void Cursor::SetCursor(int textureInstanceID, int deviceTextureID, float hotspotX, float hotspotY, int /*mode*/)
{
    if (textureInstanceID == 0)
    {
        m_Current = m_Default;
        return;
    }
    auto found = m_Cache.find(deviceTextureID);
    if (found != m_Cache.end() && std::fabs(hotspotX - found->second.hotspotX) < 1e-6f
        && std::fabs(hotspotY - found->second.hotspotY) < 1e-6f)
    {
        m_Current = found->second;
        return;
    }
    CursorEntry& entry = m_Cache[deviceTextureID];
    // A new hot spot overwrites the old entry, so the cache holds one per device texture id.
    entry = CursorEntry { 0, textureInstanceID, hotspotX, hotspotY };
    m_Current = entry;
}

void Cursor::SetDefaultCursor(int textureInstanceID, float hotspotX, float hotspotY)
{
    if (textureInstanceID == 0)
        return;
    m_Default = CursorEntry { 0, textureInstanceID, hotspotX, hotspotY };
    m_Current = m_Default;
    m_DefaultSet = true;
}
