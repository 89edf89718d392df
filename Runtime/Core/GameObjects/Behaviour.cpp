// Behaviour's enabled state and its membership of the behaviour managers.
#include "Runtime/Core/GameObjects/Behaviour.h"

#include "Runtime/Core/GameObjects/BehaviourManager.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Transfer/TransferAll.h"

// Keeps a behaviour's membership of the update managers in step with its enabled flag and its
// GameObject's active state. Awake and SetEnabled both go through UpdateEnabledState, while
// Deactivate leaves directly. m_IsAddedToManager is shared by these paths, so the add and remove
// hooks alternate.
NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(Behaviour, &Behaviour::InitializeClass, nullptr, &Behaviour::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Behaviour)

Behaviour::Behaviour(MemoryLabel label, ObjectCreationMode mode)
    : Component(label, mode)
    , m_Enabled(1)
    , m_IsAddedToManager(false)
{
}

void Behaviour::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    GameObject* gameObject = GetGameObjectPtr();
    // A behaviour without a GameObject is treated as inactive.
    UpdateEnabledState(gameObject != nullptr && gameObject->IsActive());
}

void Behaviour::Deactivate(DeactivateOperation operation)
{
    Super::Deactivate(operation);
    if (m_IsAddedToManager)
    {
        // Cleared before the hook runs, so a nested call already sees the behaviour as out and
        // does not remove it twice.
        m_IsAddedToManager = false;
        RemoveFromManager();
    }
}

void Behaviour::SetEnabled(bool enabled)
{
    if ((m_Enabled != 0) == enabled)
        return;
    m_Enabled = enabled ? 1 : 0;
    GameObject* gameObject = GetGameObjectPtr();
    UpdateEnabledState(gameObject != nullptr && gameObject->IsActive());
}

void Behaviour::UpdateEnabledState(bool active)
{
    const bool enabled = m_Enabled != 0;
    if (active)
    {
        // Enabled and added, or disabled and not added, already agree, so repeated calls do not
        // add the behaviour twice.
        if (m_IsAddedToManager == enabled)
            return;
        m_IsAddedToManager = enabled;
        if (enabled)
            AddToManager();
        else
            RemoveFromManager();
    }
    else if (m_IsAddedToManager)
    {
        m_IsAddedToManager = false;
        RemoveFromManager();
    }
}

void Behaviour::InitializeClass()
{
    CreateBehaviourManagers();
}

void Behaviour::CleanupClass()
{
    DestroyBehaviourManagers();
}
