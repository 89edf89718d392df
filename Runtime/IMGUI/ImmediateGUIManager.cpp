/*
 * Turns queued input events, and later one repaint, into calls of the scripts' OnGUI and of the
 * GUI windows. ProcessInputEvents and Repaint both go through DoGUIEvent, which copies the event
 * into the shared GUI state, runs a layout pass to learn the depths of the scripts that use
 * layout, and then dispatches the real event by depth. CallBehaviour wraps a single script call,
 * while WindowsBegin and WindowsEnd give the window list its turns around those calls. The
 * services object creates the manager, installs the registration hook and takes both down again.
 */
#include "Runtime/IMGUI/ImmediateGUIManager.h"

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/IMGUI/ImmediateGUIState.h"
#include "Runtime/IMGUI/TextMeshGenerator.h"
#include "Runtime/IMGUI/TextModule.h"
#include "Runtime/Core/Settings/InputManager.h"
#include "Runtime/Core/Utility/MonotonicClock.h"
#include "Runtime/IMGUI/GUIStyle.h"
#include "Runtime/IMGUI/GUIWindows.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptGUIHooks.h"

#include <algorithm>
#include <memory>

namespace GUIManagerDetail
{
    std::unique_ptr<ImmediateGUIManager> g_Manager;

    // Forwards engine calls to the manager; until one is created they do nothing, and GetMouseUsed
    // answers false.
    class GUIModuleServices final : public GUIServices
    {
    public:
        void CreateGUIManager() override
        {
            if (!g_Manager)
                g_Manager = std::make_unique<ImmediateGUIManager>();
            // The hook looks the manager up at call time instead of capturing it, so it holds no
            // pointer that could dangle after a teardown.
            g_ScriptGUIHooks.addOnGUI = [](BehaviourListNode& node) {
                if (g_Manager)
                    g_Manager->AddOnGUI(node);
            };
            // Events the platform queued before now are kept for the first pass.
        }
        void DestroyGUIManager() override
        {
            g_ScriptGUIHooks.addOnGUI = nullptr;
            g_Manager.reset();
            // Must come before the list is destroyed: the script-side references are reached
            // through its windows.
            ReleaseScriptWindowHandles();
            DestroyGUIWindowList();
            GetGUIEventQueue().Clear();
            GetGUIState() = ImmediateGUIState();
        }
        void ProcessInputEvents() override
        {
            if (g_Manager)
                g_Manager->ProcessInputEvents();
        }
        void Repaint() override
        {
            if (g_Manager)
                g_Manager->Repaint();
        }
        void GUIEndOfFrame() override
        {
            if (g_Manager)
                g_Manager->EndOfFrame();
        }
        bool GetMouseUsed() override { return g_Manager && g_Manager->GetMouseUsed(); }
        void GarbageCollectTextCache() override { GarbageCollectTextMeshGenerators(); }
        void ClearTextCache() override { FlushTextMeshGenerators(); }
        void SetDefaultFont() override { GUIStyle::SetDefaultFont(nullptr); }
    };
}

namespace GUIManagerDetail
{
    // The event record GUI code reads when no managed event is current.
    InputEvent g_OwnEvent;

    // Null when the id gives no object or one that is not a Behaviour, so callers test the result
    // each time.
    Behaviour* Resolve(int instanceID)
    {
        return dynamic_cast<Behaviour*>(InstanceIDToObjectNoLock(instanceID));
    }

    // A behaviour that is not a MonoBehaviour has no such setting and counts as using layout.
    bool UsesLayout(Behaviour& behaviour)
    {
        MonoBehaviour* script = dynamic_cast<MonoBehaviour*>(&behaviour);
        return script == nullptr || script->GetUseGUILayout();
    }

    InputEvent& CopyToCurrentEvent(ImmediateGUIState& state, const InputEvent& event)
    {
        // Cleared first so that a pointer left from an earlier dispatch is not taken for one the
        // hook has just set; without a hook the native record serves.
        state.currentEvent = nullptr;
        if (g_ScriptGUIHooks.makeMasterEventCurrent != nullptr)
            g_ScriptGUIHooks.makeMasterEventCurrent();
        if (state.currentEvent == nullptr)
            state.currentEvent = &g_OwnEvent;
        *state.currentEvent = event;
        return *state.currentEvent;
    }

    // Call this again after a script has run rather than keeping the reference, since the state's
    // event pointer may have changed meanwhile. It is never null on return.
    InputEvent& Current(ImmediateGUIState& state)
    {
        if (state.currentEvent == nullptr)
            state.currentEvent = &g_OwnEvent;
        return *state.currentEvent;
    }

    bool HasModal()
    {
        GUIWindowList* list = GetGUIWindowList();
        return list != nullptr && list->GetModalWindow() != nullptr;
    }

    // The windows' share of the current event, inside the root clip area.
    void WindowsBegin(ImmediateGUIState& state)
    {
        GUIWindowList* list = GetGUIWindowList();
        if (list == nullptr)
            return;
        InputEvent& event = Current(state);
        // Saved because the window steps work with their own matrices; restoring it lets the next
        // script start from the one in force before.
        const Matrix4x4f matrix = state.clipStack.GetMatrix();
        state.clipStack.BeginOnGUI(event);
        list->BeginWindows(event, !HasModal(), &RunScriptWindowStep);
        state.clipStack.EndOnGUI(event);
        state.clipStack.SetMatrix(&event, matrix);
    }

    void WindowsEnd(ImmediateGUIState& state)
    {
        GUIWindowList* list = GetGUIWindowList();
        if (list == nullptr)
            return;
        InputEvent& event = Current(state);
        const Matrix4x4f matrix = state.clipStack.GetMatrix();
        state.clipStack.BeginOnGUI(event);
        list->EndWindows(event, !HasModal(), &RunScriptWindowStep);
        state.clipStack.EndOnGUI(event);
        state.clipStack.SetMatrix(&event, matrix);
    }
}

bool ImmediateGUIManager::HasModalWindow() const
{
    return GUIManagerDetail::HasModal();
}

void ImmediateGUIManager::EndOfFrame()
{
    GetGUIEventQueue().Clear();
}

bool ImmediateGUIManager::CallBehaviour(int instanceID, int layout)
{
    using namespace GUIManagerDetail;
    Behaviour* behaviour = Resolve(instanceID);
    if (behaviour == nullptr || g_ScriptGUIHooks.callOnGUI == nullptr)
        return false;
    ImmediateGUIState& state = GetGUIState();
    GUIControlIDList& ids = state.idLists[instanceID];
    ids.BeginPass();
    state.currentIDList = &ids;
    state.BeginPass();
    // A script that sets no depth therefore counts as depth 1, which places it behind the windows.
    state.depth = 1;
    ++state.onGUIDepth;
    state.clipStack.BeginOnGUI(Current(state));
    const ScriptGUICallResult result = g_ScriptGUIHooks.callOnGUI(*behaviour, layout, 0);
    // After an exception the script may have left clip areas open, so the whole stack is dropped
    // instead of closing just the root one.
    if (result == kScriptGUIThrew)
        state.clipStack.Clear();
    else
        state.clipStack.EndOnGUI(Current(state));
    // A name the script set without a control following it must not pass to the next script's
    // first control.
    state.nextControlName.clear();
    --state.onGUIDepth;
    state.currentIDList = nullptr;
    return result == kScriptGUIFinished && Current(state).type == InputEvent::kUsed;
}

void ImmediateGUIManager::DoGUIEvent(InputEvent& event, bool isInputPass)
{
    using namespace GUIManagerDetail;
    ImmediateGUIState& state = GetGUIState();
    InputEvent& current = CopyToCurrentEvent(state, event);
    if (m_Scripts.Front() == nullptr)
    {
        m_MouseUsedCarried = false;
        return;
    }
    const int entryType = current.type;
    int tab = 0;
    if (entryType == 4 && (current.character == 9 || current.character == 25))
        tab = (current.modifiers & 1) != 0 ? -1 : 1;

    // Scripts without automatic layout answer first, in registration order.
    std::vector<int> listed;
    // Ids are copied before any call because a script may destroy or add others while it runs,
    // which would disturb a walk over the live list.
    for (const BehaviourListNode* node = m_Scripts.First(); node != m_Scripts.End(); node = node->Next())
        if (Behaviour* behaviour = node->GetOwner())
            listed.push_back(behaviour->GetInstanceID());
    bool used = false;
    std::vector<Receiver> receivers;
    for (int id : listed)
    {
        Behaviour* behaviour = Resolve(id);
        if (behaviour == nullptr)
            continue;
        // Scripts with layout are collected even when the event is already used, so their layout
        // pass still runs. The others stop at the first use on input, but are all called on
        // repaint.
        if (UsesLayout(*behaviour))
            receivers.push_back(Receiver{id, 0});
        else if (!used && isInputPass)
            used = CallBehaviour(id, 0);
        else if (!isInputPass)
            CallBehaviour(id, 0);
    }

    if (!receivers.empty())
    {
        // Windows are begun before the scripts declare theirs and ended after, when the list can
        // tell which ones were left undeclared.
        Current(state).type = InputEvent::kLayout;
        WindowsBegin(state);
        for (Receiver& receiver : receivers)
        {
            CallBehaviour(receiver.instanceID, 1);
            receiver.depth = state.depth;
            // Set again for each script, as the previous one may have changed the type.
            Current(state).type = InputEvent::kLayout;
        }
        WindowsEnd(state);
        // Lowest depth first; the stable sort keeps registration order among equal depths.
        std::stable_sort(receivers.begin(), receivers.end(),
            [](const Receiver& a, const Receiver& b) { return a.depth < b.depth; });
        // Restores the whole event, since scripts could alter other fields than the type during
        // layout.
        Current(state) = event;
        Current(state).type = entryType;
    }

    if (isInputPass)
    {
        // Starts from the earlier result, so a used press followed by an unused key still reports
        // the mouse as used; the next repaint resets it.
        state.mouseUsed = m_MouseUsedCarried;
        // The windows take the event before the first receiver above depth 0
        // (or the last one), and before all of them while one is modal.
        bool windowsDone = false;
        if (!used)
            for (size_t i = 0; i < receivers.size(); ++i)
            {
                // With depths 0, 1, 2 the script at 0 is asked first, then the windows, then 1 and
                // 2. With depths 0, 0 the windows come before the second.
                const bool withWindows = !windowsDone &&
                    (HasModal() || receivers[i].depth > 0 || i + 1 == receivers.size());
                if (withWindows)
                {
                    windowsDone = true;
                    WindowsBegin(state);
                    if (Current(state).type == InputEvent::kUsed)
                    {
                        used = true;
                        break;
                    }
                }
                const bool took = CallBehaviour(receivers[i].instanceID, 1);
                if (withWindows)
                    WindowsEnd(state);
                if (took)
                {
                    used = true;
                    break;
                }
            }
        // A press that nothing used takes keyboard focus away from the control that had it.
        if (entryType == InputEvent::kMouseDown && !used)
            state.keyboardControl = 0;
        if (used && entryType >= InputEvent::kMouseDown && entryType <= InputEvent::kMouseDrag)
            state.mouseUsed = true;
    }
    else
    {
        state.mouseUsed = false;
        m_MouseUsedCarried = false;
        WindowsBegin(state);
        // Windows sit in front of the receivers of depth 1 or more and behind
        // the rest; the modal one in front of everything.
        bool windowsDrawn = false;
        // Back to front, the reverse of input: depths 0, 1, 2 draw 2, then 1, then the windows,
        // then 0.
        for (auto it = receivers.rbegin(); it != receivers.rend(); ++it)
        {
            CallBehaviour(it->instanceID, 1);
            auto next = it + 1;
            if (!windowsDrawn && (next == receivers.rend() || next->depth < 1))
            {
                windowsDrawn = true;
                WindowsEnd(state);
            }
        }
        if (GUIWindowList* list = GetGUIWindowList())
        {
            InputEvent& current = Current(state);
            state.clipStack.BeginOnGUI(current);
            list->RepaintModalWindow(current, &RunScriptWindowStep);
            state.clipStack.EndOnGUI(current);
        }
    }

    // Runs after the dispatch, so a script that uses the key itself keeps the focus from moving.
    if (tab != 0 && !used && !receivers.empty())
    {
        std::vector<int> focusable;
        for (const Receiver& receiver : receivers)
            for (const GUIControlIDList::Entry& entry : state.idLists[receiver.instanceID].entries)
                if (entry.focus != 0 && entry.focus != 2)
                    focusable.push_back(entry.id);
        int next = 0;
        if (!focusable.empty())
        {
            const auto at = std::find(focusable.begin(), focusable.end(), state.keyboardControl);
            const int count = static_cast<int>(focusable.size());
            int index;
            if (at == focusable.end())
                index = tab > 0 ? 0 : count - 1;
            else
                index = ((static_cast<int>(at - focusable.begin()) + tab) % count + count) % count;
            next = focusable[static_cast<size_t>(index)];
        }
        state.keyboardControl = next;
    }

    // Waits until the last window step, because running a window's function needs these
    // references.
    ReleaseScriptWindowHandles();
    m_MouseUsedCarried = state.mouseUsed;
    event.type = used ? static_cast<int>(InputEvent::kUsed) : Current(state).type;
}

void ImmediateGUIManager::ProcessInputEvents()
{
    GUIEventQueue& queue = GetGUIEventQueue();
    // Taken before moves are skipped below, so the repaint carries the newest event even if it was
    // only a pointer move. An empty queue leaves the previous one in place.
    if (queue.GetCount() > 0)
        m_LastEvent = queue.At(queue.GetCount() - 1);
    std::vector<size_t> usedIndexes;
    for (size_t i = 0; i < queue.GetCount(); ++i)
    {
        InputEvent event(queue.At(i));
        if (event.type == InputEvent::kMouseMove)
            continue;
        if (event.type == InputEvent::kMouseDown || event.type == InputEvent::kMouseUp || event.type == 4)
            m_LastEventTime = GetTimeSinceStartup();
        DoGUIEvent(event, true);
        if (event.type == InputEvent::kUsed)
            usedIndexes.push_back(i);
    }
    // Erased from the back so the remaining indexes stay right: for 1 and 3, erasing 1 first would
    // make index 3 point at the former entry 4. The bound check covers a queue that shrank during
    // dispatch.
    for (auto it = usedIndexes.rbegin(); it != usedIndexes.rend(); ++it)
        if (*it < queue.GetCount())
            queue.Erase(*it);
}

void ImmediateGUIManager::Repaint()
{
    m_DrawRecords.clear();
    if (InputManager* input = GetInputManagerIfLoaded())
        input->m_TextFieldInput = false;
    InputEvent repaint(m_LastEvent);
    repaint.type = InputEvent::kRepaint;
    DoGUIEvent(repaint, false);
}

ImmediateGUIManager* GetGUIManagerPtr()
{
    return GUIManagerDetail::g_Manager.get();
}

void RegisterGUIModule()
{
    // Static because the registry keeps a pointer to it beyond this call.
    static GUIManagerDetail::GUIModuleServices s_Services;
    if (GetGUIServices() == nullptr)
        SetGUIServices(&s_Services);
    RegisterTextModule();
}
