// The immediate-mode GUI's global state as the event record's calls read it:
// the keyboard and hot control ids, whether the GUI is enabled (true at the
// start of each GUI pass), the flag that lets every control see mouse and key
// events, and the current event. The type filters decide which event type a
// script or a control sees; the queue holds the events the platform layer
// made for the next GUI pass.
#pragma once

#include "Runtime/Core/Input/InputEvent.h"

#include <cstddef>
#include <deque>

struct GUIState
{
    int keyboardControl = 0;
    bool enabled = true;
    // Set while every control may react to mouse and key events.
    bool allowAllInput = false;
    int hotControl = 0;
    // Not owned.
    InputEvent* currentEvent = nullptr;
};

GUIState& GetGUIState();

// The type of the event as the current GUI code sees it.
int GUIEventTypeFilter(const GUIState& state, const InputEvent& event);
// The type of the event as the control of that id sees it.
int GUIEventTypeFilterForControl(const GUIState& state, const InputEvent& event, int controlID);
// Makes the record the current event (no copy).
void SetCurrentGUIEvent(GUIState& state, InputEvent* event);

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
    void Clear() { m_Events.clear(); }

private:
    std::deque<InputEvent> m_Events;
};

GUIEventQueue& GetGUIEventQueue();
