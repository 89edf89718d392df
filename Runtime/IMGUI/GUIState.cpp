// The GUI state record, its event type filters and the GUI event queue.
#include "Runtime/IMGUI/GUIState.h"

GUIState& GetGUIState()
{
    static GUIState state;
    return state;
}

int GUIEventTypeFilter(const GUIState& state, const InputEvent& event)
{
    const int type = event.type;
    // Tested before allowAllInput, so that flag cannot bring input back to a disabled GUI.
    if (!state.enabled)
        return type == InputEvent::kRepaint || type == 8 || type == InputEvent::kUsed ? type : InputEvent::kIgnore;
    if (state.allowAllInput)
        return type;
    if (type == InputEvent::kMouseDown || type == InputEvent::kMouseUp || type == 9 || type == 10)
        return InputEvent::kIgnore;
    return type;
}

int GUIEventTypeFilterForControl(const GUIState& state, const InputEvent& event, int controlID)
{
    const int type = event.type;
    // With no hot control the id plays no part: every control sees what the script sees.
    if (state.hotControl == 0)
        return GUIEventTypeFilter(state, event);
    if (type >= 4 && type <= 6)
    {
        if (!state.enabled)
            return InputEvent::kIgnore;
        // Types 4 to 6 also reach the keyboard control, while types 0 to 3 below do not. With hot
        // control 7 and keyboard control 9, type 4 reaches both and type 0 reaches 7 alone, unless
        // allowAllInput is set.
        const bool mayUse = state.allowAllInput || controlID == state.hotControl || controlID == state.keyboardControl;
        return mayUse ? type : InputEvent::kIgnore;
    }
    if (type >= 0 && type <= 3)
    {
        if (!state.enabled)
            return InputEvent::kIgnore;
        return state.allowAllInput || controlID == state.hotControl ? type : InputEvent::kIgnore;
    }
    return type;
}

void SetCurrentGUIEvent(GUIState& state, InputEvent* event) { state.currentEvent = event; }

void GUIEventQueue::Push(const InputEvent& event)
{
    if (event.type == InputEvent::kIgnore)
        return;
    // The oldest event is dropped before the new one is added, so the count stays at or below
    // kCapacity.
    if (m_Events.size() >= kCapacity)
        m_Events.pop_front();
    m_Events.push_back(event);
}

bool GUIEventQueue::Pop(InputEvent& target)
{
    if (m_Events.empty())
        return false;
    target = m_Events.front();
    m_Events.pop_front();
    return true;
}

GUIEventQueue& GetGUIEventQueue()
{
    static GUIEventQueue queue;
    return queue;
}
