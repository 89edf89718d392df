/*
 * Keeps the canvas list in drawing order and collects, per canvas, the renderers that changed.
 * Renderers enter through NotifyRenderer and leave in one batch through TakeNotifiedRenderers.
 * Canvases and renderers are held as plain pointers and not owned, so they must be removed before
 * they are destroyed.
 */
#include "Runtime/UI/CanvasManager.h"

#include "Runtime/UI/Canvas.h"
#include "Runtime/UI/CanvasFrameHooks.h"

#include <algorithm>
#include <cmath>

namespace CanvasManagerDetail
{
    CanvasManager* g_Manager = nullptr;
}

CanvasManager* GetCanvasManagerPtr() { return CanvasManagerDetail::g_Manager; }

void CreateCanvasManager()
{
    if (CanvasManagerDetail::g_Manager == nullptr)
        CanvasManagerDetail::g_Manager = new CanvasManager();
    // Runs on each call, even when the manager already exists.
    InstallCanvasFrameHooks();
}

void DestroyCanvasManager()
{
    delete CanvasManagerDetail::g_Manager;
    CanvasManagerDetail::g_Manager = nullptr;
}

void CanvasManager::AddCanvas(Canvas* canvas)
{
    if (canvas->GetRenderMode() == kScreenSpaceOverlay)
    {
        const int16_t order = canvas->GetSortingOrder();
        // Looks for a strictly greater order, so equals keep their order of arrival: adding 5 to
        // 0, 5, 10 puts it at index 2.
        auto place = std::find_if(m_Canvases.begin(), m_Canvases.end(),
            [order](const Canvas* other) { return other->GetSortingOrder() > order; });
        m_Canvases.insert(place, canvas);
        return;
    }
    m_Canvases.push_back(canvas);
}

void CanvasManager::RemoveCanvas(Canvas* canvas)
{
    auto found = std::find(m_Canvases.begin(), m_Canvases.end(), canvas);
    if (found != m_Canvases.end())
        m_Canvases.erase(found);
    // Drops pending renderers too, so no set stays filed under a canvas that is gone.
    m_NotifiedRenderers.erase(canvas);
}

int CanvasManager::GetRenderOrder(const Canvas* canvas) const
{
    auto found = std::find(m_Canvases.begin(), m_Canvases.end(), canvas);
    return int(found - m_Canvases.begin());
}

bool CanvasOrderLess(const Canvas* a, const Canvas* b)
{
    const int modeA = a->GetRenderMode();
    const int modeB = b->GetRenderMode();
    if (modeA != modeB)
        return modeA < modeB;
    if (modeA == kScreenSpaceCamera)
    {
        const float da = a->GetPlaneDistance();
        const float db = b->GetPlaneDistance();
        // A comparison with NaN is false, which would make NaN equal to every distance and break
        // the ordering std::sort needs.
        if (std::isnan(da) || std::isnan(db))
            return !std::isnan(da) && std::isnan(db);
        return da > db;
    }
    if (modeA == kScreenSpaceOverlay)
        return a->GetSortingOrder() < b->GetSortingOrder();
    return false;
}

// std::sort is not stable, so canvases that compare equal may swap places.
void CanvasManager::Sort() { std::sort(m_Canvases.begin(), m_Canvases.end(), &CanvasOrderLess); }

void CanvasManager::NotifyRenderer(Canvas* canvas, CanvasRenderer* renderer)
{
    if (canvas != nullptr)
        m_NotifiedRenderers[canvas].insert(renderer);
}

void CanvasManager::ForgetRenderer(Canvas* canvas, CanvasRenderer* renderer)
{
    if (canvas == nullptr)
        return;
    auto found = m_NotifiedRenderers.find(canvas);
    if (found != m_NotifiedRenderers.end())
        found->second.erase(renderer);
}

CanvasManager::RendererSet CanvasManager::TakeNotifiedRenderers(Canvas* canvas)
{
    RendererSet taken;
    // Swapping empties the stored set without copying it.
    auto found = m_NotifiedRenderers.find(canvas);
    if (found != m_NotifiedRenderers.end())
        taken.swap(found->second);
    return taken;
}
