// The immediate-mode GUI's global state as the event record's calls read it:
// the keyboard and hot control ids, whether the GUI is enabled (true at the
// start of each GUI pass), the flag that lets every control see mouse and key
// events, and the current event. The type filters decide which event type a
// script or a control sees; the queue holds the events the platform layer
// made for the next GUI pass.
#pragma once

#include "Runtime/Core/Input/InputEvent.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/IMGUI/GUIClip.h"

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

// The control ids of one script or window: requests made in the same order
// pass after pass get the same ids.
struct GUIControlIDList
{
    struct Entry
    {
        int hint = 0;
        int id = 0;
        int focus = 0;
        Rectf rect;
        // The name the control was given with SetNextControlName.
        std::string name;
    };
    std::vector<Entry> entries;
    size_t position = 0;
    void BeginPass() { position = 0; }
};

struct ImmediateGUIState
{
    int keyboardControl = 0;
    bool enabled = true;
    // Set while every control may react to mouse and key events.
    bool allowAllInput = false;
    int hotControl = 0;
    // Not owned.
    InputEvent* currentEvent = nullptr;

    // Reset at the start of every pass.
    ColorRGBA color{1.0f, 1.0f, 1.0f, 1.0f};
    ColorRGBA backgroundColor{1.0f, 1.0f, 1.0f, 1.0f};
    ColorRGBA contentColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool changed = false;
    int depth = 0;
    bool hasMouseTooltip = false;
    std::u16string mouseTooltip;
    bool hasKeyboardTooltip = false;
    std::u16string keyboardTooltip;
    std::string nextControlName;

    // Kept between passes.
    // How many GUI passes are running (0 outside OnGUI).
    int onGUIDepth = 0;
    bool mouseUsed = false;
    // Hover states show only while set.
    bool hoverAllowed = true;
    int nextControlID = 1;
    // Ids handed out outside any pass and permanent ids share the counter.
    int nextPermanentControlID = 1;
    // The id lists of scripts (by instance id) and windows; the current one
    // is not owned.
    std::map<int, GUIControlIDList> idLists;
    GUIControlIDList* currentIDList = nullptr;
    GUIClipStack clipStack;

    // Resets colours, flags, tooltips and the next control's name.
    void BeginPass();
    // The next id for the hint in the current list (a fresh one outside a
    // pass); -1 while the current event is used. A rect is recorded for
    // keyboard-focusable controls outside layout events.
    int GetControlID(int hint, int focus, const Rectf* rect = nullptr);
    void SetNextControlName(const std::string& name) { nextControlName = name; }
    std::string GetNameOfFocusedControl() const;
    void FocusControl(const std::string& name);
    // Tab and shift-Tab: the next or previous keyboard-focusable control of
    // the current list after the focused one; false when it has none.
    bool CycleKeyboardFocus(bool backwards);
};

ImmediateGUIState& GetGUIState();

// The type of the event as the current GUI code sees it.
int GUIEventTypeFilter(const ImmediateGUIState& state, const InputEvent& event);
// The type of the event as the control of that id sees it.
int GUIEventTypeFilterForControl(const ImmediateGUIState& state, const InputEvent& event, int controlID);
// Makes the record the current event (no copy).
void SetCurrentGUIEvent(ImmediateGUIState& state, InputEvent* event);

// Main thread. Pushing copies the record; an event of type kIgnore is never
// queued. While no GUI pass drains the queue it keeps the newest kCapacity
// events.
class GUIEventQueue
{
public:
    static constexpr size_t kCapacity = 1024;
    void Push(const InputEvent& event);
    // Copies the front record into target and removes it; false when empty
    // (target unchanged).
    bool Pop(InputEvent& target);
    size_t GetCount() const { return m_Events.size(); }
    const InputEvent& At(size_t index) const { return m_Events[index]; }
    void Erase(size_t index) { m_Events.erase(m_Events.begin() + static_cast<std::ptrdiff_t>(index)); }
    void Clear() { m_Events.clear(); }

private:
    std::deque<InputEvent> m_Events;
};

GUIEventQueue& GetGUIEventQueue();
