#include "Runtime/IMGUI/GUIManager.h"

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/IMGUI/TextMeshGenerator.h"
#include "Runtime/IMGUI/TextModule.h"
#include "Runtime/Mono/ScriptGUIHooks.h"

#include <memory>

namespace GUIManagerDetail
{
    std::unique_ptr<GUIManager> g_Manager;

    bool IsMouseEvent(int type) { return type >= InputEvent::kMouseDown && type <= InputEvent::kMouseDrag; }

    // A script may disable or destroy itself, or others, from its OnGUI.
    bool StillListed(int instanceID, const BehaviourListNode& node)
    {
        return InstanceIDToObjectNoLock(instanceID) != nullptr && node.IsLinked();
    }

    class GUIModuleServices final : public GUIServices
    {
    public:
        void CreateGUIManager() override
        {
            if (!g_Manager)
                g_Manager = std::make_unique<GUIManager>();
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
            GetGUIEventQueue().Clear();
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
        void SetDefaultFont() override {}
    };
}

bool GUIManager::HandleEvent(const InputEvent& event)
{
    GUIState& state = GetGUIState();
    InputEvent* const previousEvent = state.currentEvent;
    const bool previousInput = state.allowAllInput;
    // Inside a pass every control may see the event; the hot control id
    // decides which one answers it.
    state.allowAllInput = true;

    bool used = false;
    IntrusiveList<Behaviour> pending;
    while (BehaviourListNode* node = m_Scripts.Front())
        pending.PushBack(*node);
    while (BehaviourListNode* node = pending.Front())
    {
        m_Scripts.PushBack(*node);
        Behaviour* behaviour = node->GetOwner();
        if (behaviour == nullptr || g_ScriptGUIHooks.callOnGUI == nullptr)
            continue;
        const int instanceID = behaviour->GetInstanceID();

        InputEvent layout(event);
        layout.type = InputEvent::kLayout;
        state.enabled = true;
        SetCurrentGUIEvent(state, &layout);
        g_ScriptGUIHooks.callOnGUI(*behaviour, layout);
        if (!GUIManagerDetail::StillListed(instanceID, *node))
            continue;

        InputEvent current(event);
        state.enabled = true;
        SetCurrentGUIEvent(state, &current);
        g_ScriptGUIHooks.callOnGUI(*behaviour, current);
        used = used || current.type == InputEvent::kUsed;
    }

    SetCurrentGUIEvent(state, previousEvent);
    state.allowAllInput = previousInput;
    return used;
}

void GUIManager::ProcessInputEvents()
{
    InputEvent event;
    while (GetGUIEventQueue().Pop(event))
    {
        const bool mouse = GUIManagerDetail::IsMouseEvent(event.type);
        if (HandleEvent(event) && mouse)
            m_MouseUsed = true;
    }
}

void GUIManager::Repaint()
{
    m_DrawRecords.clear();
    InputEvent repaint;
    repaint.type = InputEvent::kRepaint;
    HandleEvent(repaint);
}

GUIManager* GetGUIManagerPtr()
{
    return GUIManagerDetail::g_Manager.get();
}

void RegisterGUIModule()
{
    static GUIManagerDetail::GUIModuleServices s_Services;
    if (GetGUIServices() == nullptr)
        SetGUIServices(&s_Services);
    RegisterTextModule();
}
