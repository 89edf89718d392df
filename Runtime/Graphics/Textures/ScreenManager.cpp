// The base screen manager and the lower-resolution blit texture.
#include "Runtime/Graphics/Textures/ScreenManager.h"

#include "Runtime/Core/Memory/MemoryManager.h"

namespace
{
ScreenManager* g_ScreenManager = nullptr;
ScreenManagerFactory g_ScreenManagerFactory = nullptr;
}

// The factory is read once, by InitScreenManager; setting it after that does not replace a manager
// that already exists.
void SetScreenManagerFactory(ScreenManagerFactory factory) { g_ScreenManagerFactory = factory; }

void LowerResBlitTexture::SetSize(int width, int height)
{
    m_Width = width;
    m_Height = height;
    // A size of zero or less gives a texel size of 1 instead of a division by zero; a width of 640
    // gives 0.0015625.
    m_TexelSizeX = width > 0 ? 1.0f / float(width) : 1.0f;
    m_TexelSizeY = height > 0 ? 1.0f / float(height) : 1.0f;
}

ScreenManager::~ScreenManager()
{
    if (m_LowerResBlitTextureID != 0)
        DestroyObjectNow(InstanceIDToObjectThreadSafe(m_LowerResBlitTextureID));
}

// Only records the request. Until the next Update a later call overwrites an earlier one, so just
// the last is applied.
void ScreenManager::RequestResolution(int width, int height, bool fullscreen, int refreshRate)
{
    m_RequestedWidth = width;
    m_RequestedHeight = height;
    m_RequestedFullscreen = fullscreen ? 1 : 0;
    m_RequestedRefreshRate = refreshRate;
}

bool ScreenManager::Update()
{
    // A size request carries its own full-screen state, so it is handled first and clears all four
    // fields back to -1, which means nothing pending. It is used up, and true returned, whatever
    // SetResolutionImmediate answers.
    if (m_RequestedWidth != -1 && m_RequestedHeight != -1)
    {
        SetResolutionImmediate(m_RequestedWidth, m_RequestedHeight, m_RequestedFullscreen == 1, m_RequestedRefreshRate);
        m_RequestedWidth = m_RequestedHeight = m_RequestedFullscreen = m_RequestedRefreshRate = -1;
        return true;
    }
    // A full-screen request without a size, as SetRequestedFullscreen leaves it, keeps the current
    // size. It is cleared before the comparison, so asking for the state already in force is
    // dropped and does not linger.
    if (m_RequestedFullscreen != -1)
    {
        const bool wanted = m_RequestedFullscreen == 1;
        m_RequestedFullscreen = -1;
        if (wanted != IsFullscreen())
        {
            SetResolutionImmediate(GetWidth(), GetHeight(), wanted, 0);
            return true;
        }
    }
    return false;
}

void ScreenManager::SetCursorInsideWindow(bool inside)
{
    m_CursorInsideWindow = inside;
    // Passing the current visibility back in looks idle, but it runs a platform's override again
    // with the new inside state.
    SetShowCursor(GetShowCursor());
}

void ScreenManager::SetScreenSize(float width, float height)
{
    // Adding a half before the cut rounds to nearest: 1279.5 becomes 1280 and 1279.4 becomes 1279.
    m_Width = int(unsigned(width + 0.5f));
    m_Height = int(unsigned(height + 0.5f));
}

void ScreenManager::SetIsOrientationEnabled(int bits, bool enabled)
{
    if (enabled)
        m_AllowedOrientations |= bits;
    else
        m_AllowedOrientations &= ~bits;
}

void ScreenManager::SetAllowCursorLock(bool allow)
{
    m_AllowCursorLock = allow;
    // Forbidding the lock also ends one in force; allowing it again does not bring it back.
    if (!allow)
        SetLockCursor(false);
}

LowerResBlitTexture* ScreenManager::GetLowerResBlitTexture()
{
    // An ID whose object is gone, or is no longer of this type, falls through and a new texture
    // takes its place.
    if (m_LowerResBlitTextureID != 0)
        if (auto* existing = dynamic_cast<LowerResBlitTexture*>(InstanceIDToObjectThreadSafe(m_LowerResBlitTextureID)))
            return existing;
    auto* texture = NUVRA_NEW(LowerResBlitTexture, kMemBaseObject)(kMemBaseObject, kCreateObjectDefault);
    Object::AllocateAndAssignInstanceID(texture);
    texture->Reset();
    texture->AwakeFromLoad(kAwakeCreatedFromCode);
    texture->SetHideFlags(13);
    m_LowerResBlitTextureID = texture->GetInstanceID();
    return texture;
}

void ScreenManager::SetAllowedOrientations(bool portrait, bool portraitUpsideDown, bool landscapeRight,
    bool landscapeLeft)
{
    SetIsOrientationEnabled(kAllowPortrait, portrait);
    SetIsOrientationEnabled(kAllowPortraitUpsideDown, portraitUpsideDown);
    SetIsOrientationEnabled(kAllowLandscapeRight, landscapeRight);
    SetIsOrientationEnabled(kAllowLandscapeLeft, landscapeLeft);
}

void ScreenManager::SetDefaultOrientationFromPlayerSettings(int code)
{
    static const int kOrientations[4] = {1, 2, 4, 3};
    // Any other code leaves the requested orientation as it was.
    if (code >= 0 && code < 4)
        RequestOrientation(kOrientations[code]);
}

void InitScreenManager()
{
    // A repeated call keeps the existing manager. CleanupScreenManager deletes with kMemDefault,
    // so a factory has to allocate from that label too.
    if (!g_ScreenManager)
        g_ScreenManager = g_ScreenManagerFactory != nullptr ? g_ScreenManagerFactory() : NUVRA_NEW(ScreenManager, kMemDefault)();
}

void CleanupScreenManager()
{
    NUVRA_DELETE(g_ScreenManager, kMemDefault);
    g_ScreenManager = nullptr;
}

ScreenManager* GetScreenManagerPtr() { return g_ScreenManager; }
