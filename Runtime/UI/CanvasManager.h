// The process-wide registry of the canvases drawn on their own (enabled root
// canvases and enabled nested canvases that override sorting), kept in
// drawing order, and of the canvas renderers that changed since their canvas
// last prepared. Made when the Canvas class initialises, gone at its
// clean-up. Main thread only.
#pragma once

#include <map>
#include <set>
#include <vector>

class Canvas;
class CanvasRenderer;

class CanvasManager
{
public:
    using RendererSet = std::set<CanvasRenderer*>;

    // An overlay canvas goes before the first canvas with a greater sorting
    // order; any other is appended.
    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    // The canvas's index, or the number of canvases when it is not listed.
    int GetRenderOrder(const Canvas* canvas) const;
    // Camera canvases by falling plane distance (not a number last), overlay
    // canvases by rising sorting order, ranked by effective render mode.
    void Sort();
    const std::vector<Canvas*>& GetCanvases() const { return m_Canvases; }

    void NotifyRenderer(Canvas* canvas, CanvasRenderer* renderer);
    void ForgetRenderer(Canvas* canvas, CanvasRenderer* renderer);
    // The canvas's set, which is left empty.
    RendererSet TakeNotifiedRenderers(Canvas* canvas);

private:
    std::vector<Canvas*> m_Canvases;
    std::map<Canvas*, RendererSet> m_NotifiedRenderers;
};

// Null before the Canvas class initialises and after its clean-up.
CanvasManager* GetCanvasManagerPtr();
void CreateCanvasManager();
void DestroyCanvasManager();
// The strict weak order the manager sorts by.
bool CanvasOrderLess(const Canvas* a, const Canvas* b);
