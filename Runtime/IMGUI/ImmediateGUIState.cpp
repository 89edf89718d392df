// The GUI state record, its event type filters and the GUI event queue.
#include "Runtime/IMGUI/ImmediateGUIState.h"

ImmediateGUIState& GetGUIState()
{
    static ImmediateGUIState state;
    return state;
}

// While the GUI is disabled, repaint, type 8 and used events pass and everything else becomes
// kIgnore. When enabled but outside the active clip area, presses, releases and types 9 and 10 are
// hidden, while drags still pass.
int GUIEventTypeFilter(const ImmediateGUIState& state, const InputEvent& event)
{
    const int type = event.type;
    if (!state.enabled)
        return type == InputEvent::kRepaint || type == 8 || type == InputEvent::kUsed ? type : InputEvent::kIgnore;
    if (state.allowAllInput || state.clipStack.GetEnabled())
        return type;
    if (type == InputEvent::kMouseDown || type == InputEvent::kMouseUp || type == 9 || type == 10)
        return InputEvent::kIgnore;
    return type;
}

// Lets a hot control keep receiving events outside its clip area. If control 12 is hot and the
// clip area is disabled, a type 0 event reaches 12 but control 7 sees kIgnore; types 4 to 6 also
// reach 7 if it has keyboard focus.
int GUIEventTypeFilterForControl(const ImmediateGUIState& state, const InputEvent& event, int controlID)
{
    const int type = event.type;
    if (state.hotControl == 0)
        return GUIEventTypeFilter(state, event);
    if (type >= 4 && type <= 6)
    {
        if (!state.enabled)
            return InputEvent::kIgnore;
        const bool inside = state.allowAllInput || state.clipStack.GetEnabled();
        const bool mayUse = inside || controlID == state.hotControl || controlID == state.keyboardControl;
        return mayUse ? type : InputEvent::kIgnore;
    }
    if (type >= 0 && type <= 3)
    {
        if (!state.enabled)
            return InputEvent::kIgnore;
        const bool inside = state.allowAllInput || state.clipStack.GetEnabled();
        return inside || controlID == state.hotControl ? type : InputEvent::kIgnore;
    }
    return type;
}

void SetCurrentGUIEvent(ImmediateGUIState& state, InputEvent* event) { state.currentEvent = event; }

void GUIEventQueue::Push(const InputEvent& event)
{
    if (event.type == InputEvent::kIgnore)
        return;
    // A full queue loses its oldest event, so the newest input is kept.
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

// Keeps one script's colours, enabled flag and tooltips from leaking into the next. Hot and
// keyboard control are left alone because they must outlast a pass.
void ImmediateGUIState::BeginPass()
{
    color = ColorRGBA(1.0f, 1.0f, 1.0f, 1.0f);
    backgroundColor = color;
    contentColor = color;
    enabled = true;
    changed = false;
    hasMouseTooltip = false;
    mouseTooltip.clear();
    hasKeyboardTooltip = false;
    keyboardTooltip.clear();
    nextControlName.clear();
}

// Finds ids by hint, searching forward from the last match, so controls keep their ids while they
// are requested in the same order. With stored hints 5, 7, 9, asking for 5 and then 9 moves past
// 7; a later request for 7 gets a new entry and id.
int ImmediateGUIState::GetControlID(int hint, int focus, const Rectf* rect)
{
    const int type = currentEvent != nullptr ? currentEvent->type : InputEvent::kIgnore;
    if (onGUIDepth > 0 && type == InputEvent::kUsed)
        return -1;
    std::string name;
    // Swapped out so the name applies to this one control, even if the id comes from the permanent
    // counter.
    name.swap(nextControlName);
    if (currentIDList == nullptr || onGUIDepth == 0)
        return nextPermanentControlID++;
    GUIControlIDList& list = *currentIDList;
    GUIControlIDList::Entry* entry = nullptr;
    for (size_t i = list.position; i < list.entries.size(); ++i)
    {
        if (list.entries[i].hint == hint)
        {
            entry = &list.entries[i];
            list.position = i + 1;
            break;
        }
    }
    if (entry == nullptr)
    {
        GUIControlIDList::Entry fresh;
        fresh.hint = hint;
        fresh.id = nextPermanentControlID++;
        list.entries.push_back(fresh);
        // Moves to the end, so later requests in this pass append as well.
        list.position = list.entries.size();
        entry = &list.entries.back();
    }
    entry->focus = focus;
    if (!name.empty())
        entry->name = name;
    // Layout and used events leave the rect from an earlier event in place.
    if (rect != nullptr && focus == 1 && type != InputEvent::kLayout && type != InputEvent::kUsed)
        entry->rect = *rect;
    return entry->id;
}

// Searches the lists of all scripts; the result is empty when nothing has focus or the focused
// control has no name.
std::string ImmediateGUIState::GetNameOfFocusedControl() const
{
    if (keyboardControl == 0)
        return std::string();
    for (const auto& list : idLists)
        for (const GUIControlIDList::Entry& entry : list.second.entries)
            if (entry.id == keyboardControl)
                return entry.name;
    return std::string();
}

// Looks only in the running script's list, where the first match wins. An empty or unknown name
// clears the focus.
void ImmediateGUIState::FocusControl(const std::string& name)
{
    if (currentIDList != nullptr)
        for (const GUIControlIDList::Entry& entry : currentIDList->entries)
            if (!name.empty() && entry.name == name)
            {
                keyboardControl = entry.id;
                return;
            }
    keyboardControl = 0;
}

// Returns false and leaves the focus unchanged when there is no list or no entry with focus 1.
// Otherwise it wraps: with three entries, backwards from the first goes to the third.
bool ImmediateGUIState::CycleKeyboardFocus(bool backwards)
{
    if (currentIDList == nullptr)
        return false;
    std::vector<int> focusable;
    for (const GUIControlIDList::Entry& entry : currentIDList->entries)
        if (entry.focus == 1)
            focusable.push_back(entry.id);
    if (focusable.empty())
        return false;
    int at = -1;
    for (size_t i = 0; i < focusable.size(); ++i)
        if (focusable[i] == keyboardControl)
            at = static_cast<int>(i);
    const int count = static_cast<int>(focusable.size());
    int next;
    if (at < 0)
        next = backwards ? count - 1 : 0;
    else
        next = ((backwards ? at - 1 : at + 1) % count + count) % count;
    keyboardControl = focusable[static_cast<size_t>(next)];
    return true;
}
