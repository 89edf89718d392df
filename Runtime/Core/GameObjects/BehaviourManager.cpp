// The behaviour update lists and the four process-wide managers.
#include "Runtime/Core/GameObjects/BehaviourManager.h"

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/Memory/MemoryManager.h"

#include <cassert>

BaseBehaviourManager::~BaseBehaviourManager() = default;

void BaseBehaviourManager::AddBehaviour(BehaviourListNode& node, int executionOrder)
{
    m_Lists[executionOrder].pending.PushBack(node);
}

void BaseBehaviourManager::IntegrateLists()
{
    for (auto& [order, lists] : m_Lists)
        lists.active.AppendAll(lists.pending);
}

template<class Operation>
void BaseBehaviourManager::CommonUpdate(Operation operation)
{
    IntegrateLists();
    // Orders added during the pass get map entries whose active lists are
    // empty until the next pass, so iterating on while they appear is safe.
    for (auto& [order, lists] : m_Lists)
    {
        BehaviourList working;
        working.AppendAll(lists.active);
        while (BehaviourListNode* node = working.Front())
        {
            lists.active.PushBack(*node);
            operation(*node->GetOwner());
        }
    }
}

void BehaviourManager::UpdateList()
{
    CommonUpdate([](Behaviour& behaviour) { behaviour.Update(); });
}

void FixedBehaviourManager::UpdateList()
{
    CommonUpdate([](Behaviour& behaviour) { behaviour.FixedUpdate(); });
}

void LateBehaviourManager::UpdateList()
{
    CommonUpdate([](Behaviour& behaviour) { behaviour.LateUpdate(); });
}

void UpdateManager::UpdateList()
{
    CommonUpdate([](Behaviour& behaviour) { behaviour.Update(); });
}

namespace BehaviourManagerStorage
{
    BehaviourManager* s_BehaviourManager;
    FixedBehaviourManager* s_FixedBehaviourManager;
    LateBehaviourManager* s_LateBehaviourManager;
    UpdateManager* s_UpdateManager;

    template<class T>
    void Destroy(T*& manager)
    {
        if (manager == nullptr)
            return;
        NUVRA_DELETE(manager, kMemManager);
        manager = nullptr;
    }
}

void CreateBehaviourManagers()
{
    using namespace BehaviourManagerStorage;
    if (s_BehaviourManager != nullptr)
        return;
    s_BehaviourManager = NUVRA_NEW(BehaviourManager, kMemManager)();
    s_FixedBehaviourManager = NUVRA_NEW(FixedBehaviourManager, kMemManager)();
    s_LateBehaviourManager = NUVRA_NEW(LateBehaviourManager, kMemManager)();
    s_UpdateManager = NUVRA_NEW(UpdateManager, kMemManager)();
}

void DestroyBehaviourManagers()
{
    using namespace BehaviourManagerStorage;
    Destroy(s_BehaviourManager);
    Destroy(s_FixedBehaviourManager);
    Destroy(s_LateBehaviourManager);
    Destroy(s_UpdateManager);
}

BehaviourManager* GetBehaviourManagerPtr() { return BehaviourManagerStorage::s_BehaviourManager; }
FixedBehaviourManager* GetFixedBehaviourManagerPtr() { return BehaviourManagerStorage::s_FixedBehaviourManager; }
LateBehaviourManager* GetLateBehaviourManagerPtr() { return BehaviourManagerStorage::s_LateBehaviourManager; }
UpdateManager* GetUpdateManagerPtr() { return BehaviourManagerStorage::s_UpdateManager; }

BehaviourManager& GetBehaviourManager()
{
    assert(BehaviourManagerStorage::s_BehaviourManager != nullptr);
    return *BehaviourManagerStorage::s_BehaviourManager;
}

FixedBehaviourManager& GetFixedBehaviourManager()
{
    assert(BehaviourManagerStorage::s_FixedBehaviourManager != nullptr);
    return *BehaviourManagerStorage::s_FixedBehaviourManager;
}

LateBehaviourManager& GetLateBehaviourManager()
{
    assert(BehaviourManagerStorage::s_LateBehaviourManager != nullptr);
    return *BehaviourManagerStorage::s_LateBehaviourManager;
}

UpdateManager& GetUpdateManager()
{
    assert(BehaviourManagerStorage::s_UpdateManager != nullptr);
    return *BehaviourManagerStorage::s_UpdateManager;
}
