// Immediate-mode windows: rectangles a script declares on every GUI pass. The
// list keeps them between events, orders them front to back, decides which
// window an event goes to and removes windows a layout pass did not declare.
// At most one window is modal; it lives outside the ordinary list and takes
// pointer and key events alone while it exists.
#pragma once

#include "Runtime/Core/Input/InputEvent.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/IMGUI/ImmediateGUIState.h"
#include "Runtime/IMGUI/GUIStyle.h"

#include <cstdint>

#include <memory>
#include <string>
#include <vector>

struct GUIWindow
{
    int id = 0;
    GUIControlIDList controlIDs;
    Rectf rect;
    // Front is smallest; -1 when created.
    int order = -1;
    // Text, tooltip and image of the title.
    GUIContent title;
    bool declared = false;
    // Dragged or moved: the next declaration keeps the rect.
    bool moved = false;
    bool forceRect = false;
    Matrix4x4f matrix;
    bool enabled = true;
    ColorRGBA color{1.0f, 1.0f, 1.0f, 1.0f};
    ColorRGBA backgroundColor{1.0f, 1.0f, 1.0f, 1.0f};
    ColorRGBA contentColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Script-side references (function, skin, style) held from the
    // declaration to the end of the dispatch; 0 = none. The native style
    // belongs to the style reference.
    uint32_t functionHandle = 0;
    uint32_t skinHandle = 0;
    uint32_t styleHandle = 0;
    const GUIStyle* style = nullptr;
};

class GUIWindowList
{
public:
    // Runs one window's function for the current event; installed by the
    // script host. Not called when missing.
    using StepFunction = void (*)(GUIWindowList& list, GUIWindow& window, InputEvent& event);

    // Declares a window and returns the rect to use for it.
    Rectf DoWindow(int id, const Rectf& rect, const GUIContent& title, bool forceRect, bool modal,
                   const Matrix4x4f& matrix, bool enabled);
    // Gives the event to the window that should have it (showAll: every
    // window takes part even while one is modal).
    void BeginWindows(InputEvent& event, bool showAll, StepFunction step);
    // Draws on repaint; on layout prunes undeclared windows and lays out the rest.
    void EndWindows(InputEvent& event, bool showAll, StepFunction step);
    void RepaintModalWindow(InputEvent& event, StepFunction step);

    void BringWindowToFront(int id);
    void BringWindowToBack(int id);
    void FocusWindow(int id);
    void MoveWindow(int id, const Rectf& rect);
    Rectf GetWindowRect(int id) const;
    Rectf GetWindowsBounds() const;

    GUIWindow* Find(int id);
    const GUIWindow* Find(int id) const;
    // The window the event's pointer is over: the modal one, else the
    // frontmost whose rect holds it.
    GUIWindow* WindowUnderPointer(const InputEvent& event);
    // Inside a window's function: makes part of it (window-local) a drag
    // handle.
    void DragWindow(const Rectf& dragRect);
    // Drops every window's script-side references through release.
    void ReleaseHandles(void (*release)(uint32_t handle));
    // Runs one window step: its saved colours and matrix, its background on
    // repaint, its clip area and control ids around the script call.
    static void RunWindowStep(GUIWindowList& list, GUIWindow& window, InputEvent& event,
                              bool (*callFunction)(GUIWindow& window));
    GUIWindow* GetModalWindow() { return m_Modal.get(); }
    const std::vector<std::unique_ptr<GUIWindow>>& GetWindows() const { return m_Windows; }
    int GetFocusedWindowID() const { return m_FocusedWindowID; }
    GUIWindow* GetCurrentWindow() { return m_Current; }
    void SetCurrentWindow(GUIWindow* window) { m_Current = window; }
    bool IsFocused(const GUIWindow& window) const { return window.id == m_FocusedWindowID; }

private:
    void Sort();
    void RunStep(GUIWindow& window, InputEvent& event, StepFunction step);

    // Front first after sorting.
    std::vector<std::unique_ptr<GUIWindow>> m_Windows;
    int m_FocusedWindowID = -1;
    bool m_SortNeeded = false;
    GUIWindow* m_Current = nullptr;
    std::unique_ptr<GUIWindow> m_Modal;
};

// The player's window list, made on the first declaration; null before.
GUIWindowList* GetGUIWindowList();
GUIWindowList& GetOrCreateGUIWindowList();
void DestroyGUIWindowList();

// The player's window step: the window's function through the script host.
void RunScriptWindowStep(GUIWindowList& list, GUIWindow& window, InputEvent& event);
// Every window of the player's list drops its script-side references.
void ReleaseScriptWindowHandles();
