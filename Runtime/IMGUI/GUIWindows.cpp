/*
 * Keeps the immediate-mode GUI windows in front-to-back order and decides which window's step
 * function gets each input event. On layout, BeginWindows clears the declared flags, DoWindow
 * calls set them again, and EndWindows drops the windows left undeclared and then runs the rest.
 * Pointer and other input events go to one target window in BeginWindows, while repaint runs in
 * EndWindows from back to front. A modal window is held apart from the ordered list and is painted
 * by RepaintModalWindow. RunWindowStep sets up colours, matrix, clipping and control IDs around a
 * window's callback, and DragWindow works on whichever window is being stepped.
 */
#include "Runtime/IMGUI/GUIWindows.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/IMGUI/GUIClip.h"
#include "Runtime/Mono/ScriptGUIHooks.h"

#include <algorithm>
#include <cfloat>

namespace GUIWindowsDetail
{
    std::unique_ptr<GUIWindowList> g_List;

    bool Holds(const Rectf& r, Vector2f p)
    {
        // Left and top edges are inside, right and bottom are not, so windows that touch never
        // both claim a point. A rectangle with x 10 and width 20 holds 10 but not 30.
        return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
    }

    bool PointerInside(const GUIWindow& window, Vector2f screenPoint)
    {
        // The window's rectangle is in its own matrix space, so the pointer is brought there
        // first. A matrix that can't be inverted makes the window unhittable.
        Matrix4x4f inverse;
        if (!InvertMatrix4x4Full(window.matrix, inverse))
            return false;
        return Holds(window.rect, TransformGUIPoint(inverse, screenPoint));
    }

    bool IsPointerEvent(int type)
    {
        return type == InputEvent::kMouseDown || type == InputEvent::kMouseUp || type == InputEvent::kMouseDrag;
    }
}

GUIWindow* GUIWindowList::Find(int id)
{
    for (auto& window : m_Windows)
        if (window->id == id)
            return window.get();
    return m_Modal && m_Modal->id == id ? m_Modal.get() : nullptr;
}

const GUIWindow* GUIWindowList::Find(int id) const
{
    return const_cast<GUIWindowList*>(this)->Find(id);
}

GUIWindow* GUIWindowList::WindowUnderPointer(const InputEvent& event)
{
    using namespace GUIWindowsDetail;
    // The modal window wins even where others overlap it. The ordered windows are then tried from
    // index 0, the frontmost, so the result is only right once a pending sort has been done.
    if (m_Modal && PointerInside(*m_Modal, event.mousePosition))
        return m_Modal.get();
    for (auto& window : m_Windows)
        if (PointerInside(*window, event.mousePosition))
            return window.get();
    return nullptr;
}

Rectf GUIWindowList::DoWindow(int id, const Rectf& rect, const GUIContent& title, bool forceRect, bool modal,
                              const Matrix4x4f& matrix, bool enabled)
{
    GUIWindow* window = Find(id);
    if (window == nullptr)
    {
        // A second new modal window is refused: no window is created, so its function won't run,
        // and the caller gets its own rectangle back.
        if (modal && m_Modal)
        {
            LogString("You cannot show two modal windows at once (Runtime/IMGUI/GUIWindows)");
            return rect;
        }
        auto made = std::make_unique<GUIWindow>();
        made->id = id;
        made->matrix.SetIdentity();
        window = made.get();
        if (modal)
            m_Modal = std::move(made);
        else
        {
            m_Windows.push_back(std::move(made));
            m_SortNeeded = true;
        }
    }
    else if (modal && window != m_Modal.get())
    {
        if (!m_Modal)
        {
            auto at = std::find_if(m_Windows.begin(), m_Windows.end(),
                                   [window](const std::unique_ptr<GUIWindow>& w) { return w.get() == window; });
            // Ownership moves but the window object does not, so the window pointer stays valid
            // for the assignments below. The emptied slot is erased afterwards.
            m_Modal = std::move(*at);
            m_Windows.erase(at);
            m_SortNeeded = true;
        }
        else
            LogString("Attempting to show modal windows at once; the newer windows will not be modal "
                      "(Runtime/IMGUI/GUIWindows)");
    }

    // A rectangle set by DragWindow or MoveWindow overrides the caller's once. If a drag moved the
    // window to x 40 and the caller still passes 10, this call returns 40; passing 10 again next
    // time puts the window back at 10.
    if (window->moved)
        window->moved = false;
    else
        window->rect = rect;
    window->title = title;
    window->declared = true;
    window->enabled = enabled;
    // The callback runs later, when the GUI state may have changed, so the colours are captured
    // now and put back by RunWindowStep.
    const ImmediateGUIState& state = GetGUIState();
    window->color = state.color;
    window->backgroundColor = state.backgroundColor;
    window->contentColor = state.contentColor;
    window->matrix = matrix;
    window->forceRect = forceRect;
    return window->rect;
}

void GUIWindowList::Sort()
{
    // A stable sort keeps windows with equal order in their present sequence.
    std::stable_sort(m_Windows.begin(), m_Windows.end(),
                     [](const std::unique_ptr<GUIWindow>& a, const std::unique_ptr<GUIWindow>& b) {
                         return a->order < b->order;
                     });
    // Renumbering from 0 is what lets BeginWindows use -1 to mean in front of all others.
    for (size_t i = 0; i < m_Windows.size(); ++i)
        m_Windows[i]->order = static_cast<int>(i);
    m_SortNeeded = false;
}

void GUIWindowList::RunStep(GUIWindow& window, InputEvent& event, StepFunction step)
{
    if (step == nullptr)
        return;
    // Saved and put back rather than cleared, so a step run inside another leaves the outer window
    // current for DragWindow.
    GUIWindow* saved = m_Current;
    m_Current = &window;
    step(*this, window, event);
    m_Current = saved;
}

void GUIWindowList::BeginWindows(InputEvent& event, bool showAll, StepFunction step)
{
    ImmediateGUIState& state = GetGUIState();
    // Hit tests below walk the list from the front, so pending order changes are applied first.
    if (m_SortNeeded)
        Sort();
    GUIWindow* modal = showAll ? nullptr : m_Modal.get();
    GUIWindow* target = nullptr;
    const int type = event.type;
    switch (type)
    {
        case InputEvent::kMouseDown:
            // Focus is cleared before the hit test, so a press outside all windows leaves none
            // focused.
            m_FocusedWindowID = -1;
            target = modal != nullptr ? modal : WindowUnderPointer(event);
            if (target != nullptr)
            {
                // After a sort, orders start at 0, so -1 puts the pressed window first, and the
                // immediate sort makes it index 0 before its step runs.
                target->order = -1;
                m_FocusedWindowID = target->id;
                Sort();
            }
            break;
        case InputEvent::kMouseUp:
        case InputEvent::kMouseMove:
        case InputEvent::kMouseDrag:
            if (modal != nullptr)
                target = modal;
            else if (state.hotControl != 0)
                target = Find(m_FocusedWindowID);
            else
                target = WindowUnderPointer(event);
            break;
        case 6: case 9: case 10: case 15:
            target = modal != nullptr ? modal : WindowUnderPointer(event);
            break;
        case InputEvent::kRepaint:
            // This governs hover for the controls drawn outside windows: they may react only if no
            // window covers the pointer and no modal window blocks them. The windows themselves
            // are painted in EndWindows.
            state.hoverAllowed = (showAll || !m_Modal) && WindowUnderPointer(event) == nullptr;
            return;
        case InputEvent::kLayout:
            for (auto& window : m_Windows)
                window->declared = false;
            // With showAll the modal window's flag is left alone, matching EndWindows, which then
            // neither removes it nor runs its layout.
            if (!showAll && m_Modal)
                m_Modal->declared = false;
            break;
        default:
            target = modal != nullptr ? modal : Find(m_FocusedWindowID);
            break;
    }
    if (target == nullptr)
        return;
    RunStep(*target, event, step);
    // Once a modal window has had its turn, presses are taken from everything behind it whether it
    // used them or not. Releases, moves and drags are taken only when no control is hot. The
    // event's type is read again because the step may have changed it.
    if (modal != nullptr &&
        (event.type == InputEvent::kMouseDown || event.type == 6 ||
         (state.hotControl == 0 && event.type >= InputEvent::kMouseUp && event.type <= InputEvent::kMouseDrag)))
        event.type = 11;
}

void GUIWindowList::EndWindows(InputEvent& event, bool showAll, StepFunction step)
{
    ImmediateGUIState& state = GetGUIState();
    if (event.type == InputEvent::kRepaint)
    {
        GUIWindow* pointed = m_Modal ? m_Modal.get() : WindowUnderPointer(event);
        // Walking backward paints the frontmost window, index 0, last and so on top.
        for (auto it = m_Windows.rbegin(); it != m_Windows.rend(); ++it)
        {
            state.hoverAllowed = it->get() == pointed && !m_Modal;
            RunStep(**it, event, step);
        }
        state.hoverAllowed = showAll || !m_Modal;
    }
    else if (event.type == InputEvent::kLayout)
    {
        const size_t before = m_Windows.size();
        m_Windows.erase(std::remove_if(m_Windows.begin(), m_Windows.end(),
                                       [](const std::unique_ptr<GUIWindow>& w) { return !w->declared; }),
                        m_Windows.end());
        if (m_Windows.size() != before)
            m_SortNeeded = true;
        if (!showAll && m_Modal && !m_Modal->declared)
            m_Modal.reset();
        // A focused ID that is no longer in the ordered list is reset, so focus doesn't pass to a
        // later window that reuses it.
        bool focusKept = false;
        for (auto& window : m_Windows)
            focusKept = focusKept || window->id == m_FocusedWindowID;
        if (!focusKept)
            m_FocusedWindowID = -1;
        if (m_SortNeeded)
            Sort();
        if (!showAll && m_Modal)
            RunStep(*m_Modal, event, step);
        // Indexing with a size read on each turn stays valid if a step adds a window, where
        // iterators into the vector could dangle.
        for (size_t i = 0; i < m_Windows.size(); ++i)
            RunStep(*m_Windows[i], event, step);
    }
}

void GUIWindowList::RepaintModalWindow(InputEvent& event, StepFunction step)
{
    if (event.type != InputEvent::kRepaint || !m_Modal)
        return;
    GetGUIState().hoverAllowed = true;
    RunStep(*m_Modal, event, step);
}

void GUIWindowList::BringWindowToFront(int id)
{
    GUIWindow* window = Find(id);
    if (window == nullptr || window == m_Modal.get())
        return;
    int smallest = 0;
    for (auto& w : m_Windows)
        smallest = std::min(smallest, w->order);
    // Going below the smallest pending order makes the latest of several calls win before the next
    // sort: the first call gives -1, the second -2.
    window->order = smallest - 1;
    m_SortNeeded = true;
}

void GUIWindowList::BringWindowToBack(int id)
{
    GUIWindow* window = Find(id);
    if (window == nullptr || window == m_Modal.get())
        return;
    int largest = 0;
    for (auto& w : m_Windows)
        largest = std::max(largest, w->order);
    window->order = largest + 1;
    m_SortNeeded = true;
}

void GUIWindowList::FocusWindow(int id)
{
    // While a modal window exists, no other window can take the focus.
    if (m_Modal && m_Modal->id != id)
        return;
    m_FocusedWindowID = id;
}

void GUIWindowList::MoveWindow(int id, const Rectf& rect)
{
    GUIWindow* window = Find(id);
    if (window == nullptr)
        return;
    const Rectf& r = window->rect;
    // Only a real change sets the moved flag; otherwise the next DoWindow would ignore the
    // caller's rectangle for nothing.
    if (r.x != rect.x || r.y != rect.y || r.width != rect.width || r.height != rect.height)
    {
        window->rect = rect;
        window->moved = true;
    }
}

Rectf GUIWindowList::GetWindowRect(int id) const
{
    const GUIWindow* window = Find(id);
    return window != nullptr ? window->rect : Rectf();
}

Rectf GUIWindowList::GetWindowsBounds() const
{
    float xMin = FLT_MAX, yMin = FLT_MAX, width = -FLT_MAX, height = -FLT_MAX;
    auto take = [&](const Rectf& r) {
        const float x = std::min(xMin, r.x);
        const float y = std::min(yMin, r.y);
        // The old xMin is still needed to find the old right edge, so it is replaced last. Adding
        // x 5, width 10 to bounds of x 10, width 20 gives a right edge of 30 and a width of 25.
        width = std::max(xMin + width, r.x + r.width) - x;
        height = std::max(yMin + height, r.y + r.height) - y;
        xMin = x;
        yMin = y;
    };
    for (auto& window : m_Windows)
        take(window->rect);
    if (m_Modal)
        take(m_Modal->rect);
    if (m_Windows.empty() && !m_Modal)
        return Rectf();
    return Rectf{xMin, yMin, width, height};
}

void GUIWindowList::DragWindow(const Rectf& dragRect)
{
    using namespace GUIWindowsDetail;
    GUIWindow* window = m_Current;
    if (window == nullptr)
    {
        LogString("Dragwindow can only be called within a window callback");
        return;
    }
    // One drag at a time, process-wide.
    static Vector2f s_GrabOffset(0.0f, 0.0f);
    static Vector2f s_GrabSize(0.0f, 0.0f);
    ImmediateGUIState& state = GetGUIState();
    if (state.currentEvent == nullptr)
        return;
    InputEvent& event = *state.currentEvent;
    // The ID is requested for every event type, before the switch, so that the sequence of control
    // IDs is the same in each pass.
    const int id = state.GetControlID(0, 2);
    // Absolute coordinates are used because the window moves during the drag, and positions
    // relative to it would shift along.
    const Vector2f absolute = state.clipStack.GetAbsoluteMousePosition();
    switch (GUIEventTypeFilterForControl(state, event, id))
    {
        case InputEvent::kMouseDown:
            if (Holds(dragRect, event.mousePosition))
            {
                state.hotControl = id;
                event.type = InputEvent::kUsed;
                const Vector2f origin = TransformGUIPoint(window->matrix, Vector2f(window->rect.x, window->rect.y));
                // Keeps the grabbed point under the pointer: with the origin at 100 and a press at
                // 130 the offset is 30, so dragging to 180 puts the origin at 150.
                s_GrabOffset = Vector2f(absolute.x - origin.x, absolute.y - origin.y);
                s_GrabSize = Vector2f(window->rect.width, window->rect.height);
            }
            break;
        case InputEvent::kMouseDrag:
            if (state.hotControl == id)
            {
                Matrix4x4f inverse;
                if (InvertMatrix4x4Full(window->matrix, inverse))
                {
                    // The offset was taken in screen space, so the new origin is converted back to
                    // the window's matrix space, where its rectangle lives.
                    const Vector2f origin =
                        TransformGUIPoint(inverse, Vector2f(absolute.x - s_GrabOffset.x, absolute.y - s_GrabOffset.y));
                    window->rect = Rectf{origin.x, origin.y, s_GrabSize.x, s_GrabSize.y};
                    window->moved = true;
                }
                event.type = InputEvent::kUsed;
            }
            break;
        case InputEvent::kMouseUp:
            if (state.hotControl == id)
            {
                state.hotControl = 0;
                event.type = InputEvent::kUsed;
            }
            break;
        default:
            break;
    }
}

void GUIWindowList::ReleaseHandles(void (*release)(uint32_t handle))
{
    auto drop = [release](GUIWindow& window) {
        for (uint32_t* handle : { &window.functionHandle, &window.skinHandle, &window.styleHandle })
        {
            // Handles are zeroed even when there is no release function, so a second call releases
            // nothing twice.
            if (*handle != 0 && release != nullptr)
                release(*handle);
            *handle = 0;
        }
        window.style = nullptr;
    };
    for (auto& window : m_Windows)
        drop(*window);
    if (m_Modal)
        drop(*m_Modal);
}

void GUIWindowList::RunWindowStep(GUIWindowList& list, GUIWindow& window, InputEvent& event,
                                  bool (*callFunction)(GUIWindow& window))
{
    using namespace GUIWindowsDetail;
    ImmediateGUIState& state = GetGUIState();
    state.color = window.color;
    state.backgroundColor = window.backgroundColor;
    state.contentColor = window.contentColor;
    state.enabled = window.enabled;
    // The matrix is set before the hit test because window.rect is given in that matrix's space.
    state.clipStack.SetMatrix(&event, window.matrix);
    const bool inside = Holds(window.rect, event.mousePosition);
    if (event.type == InputEvent::kRepaint)
    {
        if (inside)
            state.mouseUsed = true;
        if (window.style != nullptr)
        {
            // The background is drawn before the clip is pushed, since window.rect is in the outer
            // coordinates, not the window's own.
            window.style->Draw(window.rect, window.title, inside, false, list.IsFocused(window), false);
        }
    }
    state.clipStack.Push(event, window.rect, Vector2f(0.0f, 0.0f), Vector2f(0.0f, 0.0f), false);
    GUIControlIDList* savedList = state.currentIDList;
    const int savedDepth = state.depth;
    state.BeginPass();
    // The depth is carried across BeginPass, so the contents run at the depth of the surrounding
    // GUI.
    state.depth = savedDepth;
    // Each window has its own ID list, so its control IDs don't depend on which other windows ran
    // before it.
    window.controlIDs.BeginPass();
    state.currentIDList = &window.controlIDs;
    ++state.onGUIDepth;
    if (callFunction != nullptr)
        callFunction(window);
    --state.onGUIDepth;
    // The caller's ID list and clip have to be put back whatever the callback returned, or later
    // controls would use this window's.
    state.currentIDList = savedList;
    state.clipStack.Pop(event);
}

GUIWindowList* GetGUIWindowList()
{
    return GUIWindowsDetail::g_List.get();
}

GUIWindowList& GetOrCreateGUIWindowList()
{
    if (!GUIWindowsDetail::g_List)
        GUIWindowsDetail::g_List = std::make_unique<GUIWindowList>();
    return *GUIWindowsDetail::g_List;
}

void DestroyGUIWindowList()
{
    // ReleaseScriptWindowHandles has to run before this; once the list is gone it finds no handles
    // to release.
    GUIWindowsDetail::g_List.reset();
}

void RunScriptWindowStep(GUIWindowList& list, GUIWindow& window, InputEvent& event)
{
    GUIWindowList::RunWindowStep(list, window, event, g_ScriptGUIHooks.callWindowFunction);
}

void ReleaseScriptWindowHandles()
{
    // Uses the plain getter so that no list is created just to release nothing.
    if (GUIWindowList* list = GetGUIWindowList())
        list->ReleaseHandles(g_ScriptGUIHooks.releaseHandle);
}
