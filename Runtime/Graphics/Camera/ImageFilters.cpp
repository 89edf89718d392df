/*
 * Runs a camera's image filters, script callbacks that read one render texture and write another,
 * once after the opaque objects and once at the end. Check borrows two intermediate textures
 * beforehand; without the first, RenderImageFilters does nothing. RenderImageFilters copies the
 * screen into the source where the camera drew there directly, and DoRender hands the picture from
 * filter to filter through pool temporaries. The final run gives the intermediates back, so Check
 * has to come first again next time. Scripts register filters through the installed hooks.
 */
#include "Runtime/Graphics/Camera/ImageFilters.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Camera/Blit.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Camera/CameraUtil.h"
#include "Runtime/Graphics/Camera/RenderLoop.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Textures/RenderTexture.h"
#include "Runtime/Graphics/Textures/TemporaryRenderTexturePool.h"
#include "Runtime/Mono/ScriptRenderHooks.h"

#include <algorithm>

namespace ImageFiltersDetail
{
// Shared by all cameras, so the warning appears once and not every frame.
bool g_WarnedUnsupported = false;

// Filters need render textures of the camera's size, which is seldom a
// power of two.
bool Usable()
{
    return RenderTexture::IsEnabled() && GetGraphicsCaps().npotRenderTextureSupport > 0 &&
        GetTemporaryRenderTexturePool() != nullptr && GetGfxDeviceBase() != nullptr;
}

bool Linear()
{
    return GetActiveColorSpace() == 1;
}

// The half and float colour formats.
bool IsHighRange(int format)
{
    return format == kRTFormatARGBHalf || (format >= 11 && format <= 15);
}

// Does nothing when no script hook is installed.
void Invoke(const ImageFilter& filter, RenderTexture* source, RenderTexture* destination)
{
    if (g_ScriptRenderHooks.callOnRenderImage != nullptr && filter.behaviour != nullptr)
        g_ScriptRenderHooks.callOnRenderImage(*filter.behaviour, source, destination);
}

// What the output held before is not needed: its colour is dropped unless
// it is the back buffer, and its depth too unless the filter draws with the
// source's depth or the back buffer's.
void DropOutputContents(RenderTexture* source, RenderTexture* output)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    RenderSurfaceHandle color;
    RenderSurfaceHandle depth;
    GetRenderTargetSurfaces(output, color, depth);
    if (color.IsValid() && color.object != device->GetBackBufferColorSurface().object)
        device->DiscardContents(color);
    if (!depth.IsValid())
        return;
    const bool sourceDepth = source != nullptr && depth.object == source->GetDepthSurface().object;
    if (sourceDepth || depth.object == device->GetBackBufferDepthSurface().object)
        device->IgnoreNextUnresolveOnTarget(depth);
    else
        device->DiscardContents(depth);
}

// Null when the behaviour has no game object or no camera sits beside it; the hooks then ignore
// the call.
ImageFilters* FiltersOf(Behaviour& behaviour)
{
    GameObject* owner = behaviour.GetGameObjectPtr();
    Camera* camera = owner != nullptr ? owner->QueryComponent<Camera>() : nullptr;
    return camera != nullptr ? &camera->GetRenderLoop().imageFilters : nullptr;
}
}

// The caller has to give the texture back to the pool. Null without a pool or device.
RenderTexture* GetImageFilterTemporary(bool depth, bool hdr, bool linear, int antiAliasing, bool half)
{
    TemporaryRenderTexturePool* pool = GetTemporaryRenderTexturePool();
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (pool == nullptr || device == nullptr)
        return nullptr;
    // Negative sizes are codes for the pool, not pixel counts.
    const int size = half ? -2 : -1;
    int format = hdr ? device->GetDefaultHDRRenderTextureFormat() : device->GetDefaultRenderTextureFormat();
    // A device whose default follows the active surface answers a half or
    // float format while a filter draws into an HDR temporary; the low range
    // passes after a to-LDR filter still get a low range texture.
    if (!hdr && ImageFiltersDetail::IsHighRange(format))
        format = kRTFormatARGB32;
    // Only low range textures in linear colour space get sRGB conversion. HDR ones are read and
    // written as linear values.
    const int readWrite = linear && !hdr ? kTempRTReadWriteSRGB : kTempRTReadWriteLinear;
    RenderTexture* texture = pool->GetTemporary(size, size, depth ? 2 : 0, format, 0, readWrite, antiAliasing);
    if (texture != nullptr)
        texture->CorrectVerticalTexelSize(true);
    return texture;
}

// Covers a camera that goes away between Check and the final run.
ImageFilters::~ImageFilters()
{
    ReleaseTemporary(m_FirstIntermediate);
    ReleaseTemporary(m_SecondIntermediate);
}

// Keeps the list in component order, searching from the back. Adding index 3 to 1, 3, 5 steps over
// the 5 and stops at the equal 3, so the new filter lands behind it.
void ImageFilters::AddImageFilter(const ImageFilter& filter)
{
    std::vector<ImageFilter>& list = filter.afterOpaque ? m_Opaque : m_Final;
    auto at = list.end();
    while (at != list.begin() && (at - 1)->componentIndex > filter.componentIndex)
        --at;
    list.insert(at, filter);
}

// Searches both lists, because a filter registered again may have moved from one to the other.
void ImageFilters::RemoveImageFilter(const Behaviour* behaviour)
{
    for (std::vector<ImageFilter>* list : {&m_Opaque, &m_Final})
        list->erase(std::remove_if(list->begin(), list->end(),
                        [&](const ImageFilter& f) { return f.behaviour == behaviour; }),
            list->end());
}

void ImageFilters::ReleaseTemporary(RenderTexture* texture)
{
    if (texture == nullptr)
        return;
    // The members are cleared before the texture goes back, so neither keeps pointing at something
    // the pool may lend to another user.
    if (texture == m_FirstIntermediate)
        m_FirstIntermediate = nullptr;
    if (texture == m_SecondIntermediate)
        m_SecondIntermediate = nullptr;
    if (TemporaryRenderTexturePool* pool = GetTemporaryRenderTexturePool())
        pool->ReleaseTemporary(texture);
}

// Borrows only what is missing; an intermediate still held is kept even if the arguments have
// changed.
void ImageFilters::Check(bool forceIntermediate, bool usingHDR, int antiAliasing)
{
    using namespace ImageFiltersDetail;
    if (IsEmpty() && !forceIntermediate)
        return;
    if (!Usable())
    {
        if (!g_WarnedUnsupported)
        {
            g_WarnedUnsupported = true;
            WarningString("can't use image filters (npot-RT are not supported or RT are disabled completely)");
        }
        return;
    }
    const bool linear = Linear();
    bool opaqueToLDR = false;
    for (const ImageFilter& f : m_Opaque)
        opaqueToLDR = opaqueToLDR || f.transformsToLDR;
    if (m_FirstIntermediate == nullptr)
        m_FirstIntermediate = GetImageFilterTemporary(true, usingHDR, linear, antiAliasing, false);
    // Holds the result of the opaque filters: it has no depth, and is low range as soon as one of
    // those filters converts to LDR.
    if (m_SecondIntermediate == nullptr)
        m_SecondIntermediate = GetImageFilterTemporary(false, usingHDR && !opaqueToLDR, linear, antiAliasing, false);
}

// Tells which intermediate holds the picture when the final filters start. The condition is the
// one DoRender uses to choose the opaque destination, joined with there being opaque filters at
// all; the two must change together, or the final filters would read the wrong texture.
RenderTexture* ImageFilters::GetFinalPassSource(bool forceIntermediate, bool copyScreen) const
{
    if (!m_Opaque.empty() && (!m_Final.empty() || forceIntermediate) && (!copyScreen || forceIntermediate))
        return m_SecondIntermediate;
    return m_FirstIntermediate;
}

// Returns false only when a filter's script destroyed the camera. These filters are gone with it,
// so the caller must touch neither. True also covers the cases where nothing could run.
bool ImageFilters::DoRender(RenderTexture* finalDestination, bool forceIntermediate, bool afterOpaque, bool copyScreen,
    bool usingHDR, const Camera& owner)
{
    using namespace ImageFiltersDetail;
    if (!Usable())
        return true;
    // Read before any script runs, because the camera may no longer exist when the check needs it.
    const int ownerID = owner.GetInstanceID();
    const bool linear = Linear();
    // Stays the answer when no filter runs and nothing is copied.
    m_CurrentTarget = RenderTexture::GetActive();
    // A copy: the filters' scripts may add or remove filters as they run.
    const std::vector<ImageFilter> list = afterOpaque ? m_Opaque : m_Final;
    RenderTexture* source;
    RenderTexture* destination;
    if (afterOpaque)
    {
        source = m_FirstIntermediate;
        destination = (!m_Final.empty() && !copyScreen) || forceIntermediate ? m_SecondIntermediate : finalDestination;
    }
    else
    {
        source = GetFinalPassSource(forceIntermediate, copyScreen);
        destination = finalDestination;
    }
    if (source == nullptr)
        return true;
    // A blit inside a filter sees its own pass's values, also when a filter
    // renders a camera with filters of its own.
    BlitSurfaceOverride& blitOverride = GetBlitSurfaceOverride();
    const BlitSurfaceOverride savedOverride = blitOverride;
    blitOverride = BlitSurfaceOverride{false, source, destination};

    // Each filter but the last writes a temporary from the pool; the source
    // it read goes back unless it is an intermediate, so the pool hands the
    // same two textures out in turn.
    bool hdr = usingHDR;
    // True while source is a temporary borrowed in this pass. The first source is an intermediate,
    // which may still be needed later. With three filters the chain is source to A, A to B, B to
    // destination; A is released after the second filter and B after the third.
    bool sourceOwned = false;
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i)
    {
        const ImageFilter& filter = list[i];
        RenderTexture* output = destination;
        const bool last = i + 1 == count;
        if (!last)
        {
            // Once a filter converts to LDR, its output and all later temporaries are low range;
            // hdr does not return to true.
            if (filter.transformsToLDR)
                hdr = false;
            output = GetImageFilterTemporary(false, hdr, linear, 1, false);
        }
        blitOverride.filterRunning = true;
        DropOutputContents(source, output);
        // The list is a copy, so an earlier filter may have destroyed this behaviour meanwhile.
        // Looking up its ID avoids calling through a dead pointer.
        if (InstanceIDToObjectNoLock(filter.instanceID) == filter.behaviour)
            Invoke(filter, source, output);
        blitOverride.filterRunning = false;
        if (!Camera::IsAliveAfterMessage(&owner, ownerID))
        {
            // These filters went with the camera; only the pool's loans of
            // this pass are given back.
            if (TemporaryRenderTexturePool* pool = GetTemporaryRenderTexturePool())
            {
                if (sourceOwned && source != nullptr)
                    pool->ReleaseTemporary(source);
                if (!last && output != nullptr)
                    pool->ReleaseTemporary(output);
            }
            // Restored on this path too, as an outer filter may still be running with its own
            // values.
            blitOverride = savedOverride;
            return false;
        }
        if (sourceOwned)
            ReleaseTemporary(source);
        source = output;
        sourceOwned = !last && output != nullptr;
    }
    if (sourceOwned)
        ReleaseTemporary(source);
    // With no final filters but a forced intermediate, the picture still sits in that texture and
    // has to be copied to the destination.
    if (!afterOpaque && forceIntermediate && m_Final.empty())
    {
        BlitCopy(source, destination);
        m_CurrentTarget = destination;
    }
    else if (count != 0)
        m_CurrentTarget = destination;
    if (!afterOpaque)
    {
        // The second intermediate is released just below, so the current target must not keep
        // naming it.
        if (m_CurrentTarget == m_SecondIntermediate)
            m_CurrentTarget = nullptr;
        ReleaseTemporary(m_FirstIntermediate);
        ReleaseTemporary(m_SecondIntermediate);
    }
    // A filter may have left sRGB writing on.
    if (GfxDeviceBase* device = GetGfxDeviceBase())
        device->SetSRGBWrite(false);
    blitOverride = savedOverride;
    return true;
}

void InstallImageFilterHooks()
{
    using namespace ImageFiltersDetail;
    g_ScriptRenderHooks.addImageFilter = [](Behaviour& behaviour, bool transformsToLDR, bool afterOpaque) {
        if (ImageFilters* filters = FiltersOf(behaviour))
        {
            ImageFilter filter;
            filter.behaviour = &behaviour;
            filter.instanceID = behaviour.GetInstanceID();
            filter.transformsToLDR = transformsToLDR;
            filter.afterOpaque = afterOpaque;
            // The game object is known to exist here, because FiltersOf found the camera through
            // it.
            filter.componentIndex = behaviour.GetGameObjectPtr()->GetComponentIndex(&behaviour);
            // Removing first makes a repeated registration replace the old entry, so a filter does
            // not run twice.
            filters->RemoveImageFilter(&behaviour);
            filters->AddImageFilter(filter);
        }
    };
    g_ScriptRenderHooks.removeImageFilter = [](Behaviour& behaviour) {
        if (ImageFilters* filters = FiltersOf(behaviour))
            filters->RemoveImageFilter(&behaviour);
    };
}

// False means the camera no longer exists and the loop must not be used further.
bool RenderImageFilters(RenderLoop& loop, RenderTexture* targetTexture, bool afterOpaqueOnly)
{
    ImageFilters& filters = loop.imageFilters;
    Camera& camera = loop.camera;
    if (filters.GetFirstIntermediate() == nullptr)
        return true;
    if (afterOpaqueOnly && filters.GetOpaqueFilters().empty())
        return true;
    const bool intoFilterTexture = camera.UsesFilterTextureForOpaque();
    GfxDeviceBase* device = GetGfxDeviceBase();
    // A camera that drew straight onto the screen (it keeps what earlier
    // cameras left there, or the screen is multisampled) hands the filters
    // a copy of its rectangle of the screen.
    bool copyScreen = false;
    if (device != nullptr && !filters.IsEmpty() && camera.MustCopyScreenForFilters(intoFilterTexture))
    {
        // Has to be the texture DoRender will read, so the choice is made with copyScreen taken as
        // true, as it is passed on afterwards.
        RenderTexture* source =
            afterOpaqueOnly ? filters.GetFirstIntermediate() : filters.GetFinalPassSource(intoFilterTexture, true);
        if (source != nullptr)
        {
            device->IgnoreNextUnresolveOnCurrentTarget();
            RectInt r = RoundRectToPixels(camera.GetPixelRect(false));
            FlipScreenRectIfNeeded(*device, r);
            // Rounding can make the rectangle larger than the texture: 801 pixels against a width
            // of 800 copies 800.
            source->GrabPixels(r.x, r.y, std::min(r.width, source->GetWidth()), std::min(r.height, source->GetHeight()));
            source->CorrectVerticalTexelSize(false);
            copyScreen = true;
        }
    }
    if (!filters.DoRender(targetTexture, intoFilterTexture, afterOpaqueOnly, copyScreen, camera.IsUsingHDR(), camera))
        return false;
    // The transparent objects go where the opaque filters wrote.
    if (afterOpaqueOnly)
        if (device != nullptr)
        {
            // After a screen copy the camera was not drawing into a filter texture, so its own
            // target is left alone.
            if (!copyScreen)
                camera.SetCurrentTargetTexture(filters.GetCurrentTarget());
            RenderTexture::SetActive(filters.GetCurrentTarget(), 0, 0, 1);
            RectInt r = RoundRectToPixels(camera.GetRenderRectangle());
            // No target means the screen, the only case that may need mirroring.
            if (filters.GetCurrentTarget() == nullptr)
                FlipScreenRectIfNeeded(*device, r);
            device->SetViewport(r.x, r.y, r.width, r.height);
        }
    return true;
}
