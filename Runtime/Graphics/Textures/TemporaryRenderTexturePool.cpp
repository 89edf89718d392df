// The scratch render-texture pool: exact-match reuse, oldest free entry
// first, and ageing out by frames.
#include "Runtime/Graphics/Textures/TemporaryRenderTexturePool.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Textures/RenderTexture.h"

#include <cmath>
#include <cstdio>

namespace
{
// Hands out scratch render textures and takes them back, with each texture's ID held in either the
// taken set or the free list. GetTemporary turns a request into a concrete description, searches
// the free list for an exact match and builds a texture only when none fits. ReleaseTemporary
// moves the ID to the free list, stamped with the frame counter, and GarbageCollect advances that
// counter and destroys entries that waited too long. The pool is created before use; DestroyAll
// has to run before the pool is deleted, since its destructor leaves the textures alone.
TemporaryRenderTexturePool* g_TemporaryPool = nullptr;

RenderTexture* FindPooledTexture(int instanceID)
{
    // The lists hold instance IDs, not pointers, so each use looks the object up again; the cast
    // gives null for an object of another class.
    return dynamic_cast<RenderTexture*>(InstanceIDToObjectThreadSafe(instanceID));
}

bool IsPowerOfTwoRequest(int v) { return v > 0 && (v & (v - 1)) == 0; }
} // namespace

TemporaryRenderTexturePool* GetTemporaryRenderTexturePool() { return g_TemporaryPool; }

void CreateTemporaryRenderTexturePool()
{
    if (!g_TemporaryPool)
        g_TemporaryPool = NUVRA_NEW(TemporaryRenderTexturePool, kMemTexture)();
}

void DestroyTemporaryRenderTexturePool()
{
    NUVRA_DELETE(g_TemporaryPool, kMemTexture);
    g_TemporaryPool = nullptr;
}

int DepthBitsToDepthFormat(int bits)
{
    // Zero and negative bits give no depth, 1 to 16 the 16-bit format, 17 and up the 24-bit one.
    if (bits < 1)
        return kDepthFormatNoneRT;
    return bits <= 16 ? kDepthFormat16RT : kDepthFormat24RT;
}

RenderTexture* TemporaryRenderTexturePool::GetTemporary(int width, int height, int depthFormat, int colorFormat,
    int flags, int readWrite, int antiAliasing)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    // Default formats become concrete first, because the search below compares real formats; a
    // default request can then reuse a texture that was requested by explicit format.
    if (colorFormat == kRTFormatDefault)
        colorFormat = device ? device->GetDefaultRenderTextureFormat() : kRTFormatARGB32;
    else if (colorFormat == kRTFormatDefaultHDR)
        colorFormat = device ? device->GetDefaultHDRRenderTextureFormat() : kRTFormatARGBHalf;
    const int hdr = device ? device->GetDefaultHDRRenderTextureFormat() : kRTFormatARGBHalf;
    const bool wantSRGB = readWrite == kTempRTReadWriteSRGB
        || (readWrite == kTempRTReadWriteDefault && GetActiveColorSpace() == 1);
    // The device's default HDR format never gets the sRGB flag, even when the caller asks for it.
    const bool srgb = wantSRGB && colorFormat != hdr;
    const bool cube = (flags & kTempRTCube) != 0;

    if (width < 1 || height < 1)
    {
        if (cube)
            return nullptr;
        Camera* camera = GetCurrentCamera();
        if (!camera)
            return nullptr;
        const Rectf rect = camera->GetPixelRect();
        const int cameraWidth = int(std::lround(rect.width));
        const int cameraHeight = int(std::lround(rect.height));
        // Both sides follow the camera, also one that was given.
        width = width < 0 ? cameraWidth / -width : cameraWidth;
        // With a 1920x1080 camera, a request of 0 by -2 gives 1920x540, and 256 by -2 gives the
        // same.
        height = height < 0 ? cameraHeight / -height : cameraHeight;
    }
    if (cube && (!IsPowerOfTwoRequest(width) || width != height))
        return nullptr;
    if (antiAliasing != 1 && antiAliasing != 2 && antiAliasing != 4 && antiAliasing != 8)
        return nullptr;
    const int dimension = cube ? kTexDimCube : kTexDim2D;
    const bool depthSampling = (flags & kTempRTDepthSampling) != 0;
    const bool discardable = (flags & kTempRTDiscardable) != 0;

    // Releases append at the back, so walking from the front finds the longest-waiting match.
    // Entries whose object is gone are skipped and stay until they age out.
    for (auto it = m_FreeTextures.begin(); it != m_FreeTextures.end(); ++it)
    {
        RenderTexture* t = FindPooledTexture(it->instanceID);
        if (!t || t->GetDepthFormat() != depthFormat || t->GetColorFormat() != colorFormat
            || t->GetDimension() != dimension || t->GetSRGB() != srgb || t->GetAntiAliasing() != antiAliasing
            || t->GetDepthSamplingFlag() != depthSampling || t->GetWidth() != width || t->GetHeight() != height)
            continue;
        // The ID is read before the erase, which invalidates the iterator.
        m_TakenTextures.insert(it->instanceID);
        m_FreeTextures.erase(it);
        // Sampling state is not part of the match above, so the previous user's must not carry
        // over.
        t->ResetSamplingForReuse();
        t->SetMarkSurfacesAtCreate(discardable);
        if (discardable)
            t->DiscardContents(true, true);
        return t;
    }

    ++m_CreatedCount;
    RenderTexture* t = NUVRA_NEW(RenderTexture, kMemBaseObject)(kMemBaseObject, kCreateObjectDefault);
    Object::AllocateAndAssignInstanceID(t);
    t->Reset();
    t->SetHideFlags(4);
    char name[32];
    std::snprintf(name, sizeof(name), "TempBuffer %d", m_CreatedCount);
    t->SetName(name);
    t->SetWidth(width);
    t->SetHeight(height);
    t->SetColorFormat(colorFormat);
    t->SetDepthFormat(depthFormat);
    t->SetDimension(dimension);
    t->SetSRGB(srgb);
    t->SetAntiAliasing(antiAliasing);
    t->SetDepthSamplingFlag(depthSampling);
    t->SetMarkSurfacesAtCreate(discardable);
    t->AwakeFromLoad(kAwakeCreatedFromCode);
    m_TakenTextures.insert(t->GetInstanceID());
    return t;
}

void TemporaryRenderTexturePool::ReleaseTemporary(RenderTexture* texture)
{
    if (!texture)
        return;
    const int id = texture->GetInstanceID();
    auto it = m_TakenTextures.find(id);
    if (it == m_TakenTextures.end())
    {
        ErrorStringObject("Attempting to release RenderTexture that were not gotten as a temp buffer", id);
        return;
    }
    m_TakenTextures.erase(it);
    m_FreeTextures.push_back(FreeEntry{id, m_FrameCounter});
}

void TemporaryRenderTexturePool::GarbageCollect(int maxAge)
{
    // The counter moves before ages are taken: a texture released at frame 10 with maxAge 2
    // survives the calls that reach 11 and 12 and goes at 13. A negative age, possible only if the
    // counter wrapped, also destroys it.
    ++m_FrameCounter;
    for (auto it = m_FreeTextures.begin(); it != m_FreeTextures.end();)
    {
        const int age = m_FrameCounter - it->releasedAt;
        if (age <= maxAge && age >= 0)
        {
            ++it;
            continue;
        }
        if (RenderTexture* t = FindPooledTexture(it->instanceID))
            DestroyObjectNow(t);
        it = m_FreeTextures.erase(it);
    }
}

void TemporaryRenderTexturePool::DestroyAll()
{
    // Taken textures go too, so pointers that callers still hold are invalid afterwards.
    for (int id : m_TakenTextures)
        if (RenderTexture* t = FindPooledTexture(id))
            DestroyObjectNow(t);
    for (const FreeEntry& entry : m_FreeTextures)
        if (RenderTexture* t = FindPooledTexture(entry.instanceID))
            DestroyObjectNow(t);
    m_TakenTextures.clear();
    m_FreeTextures.clear();
}
