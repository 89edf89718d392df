// The behaviour update lists and the four process-wide managers.
#include "Runtime/Core/GameObjects/BehaviourManager.h"

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Memory/MemoryManager.h"

#include <cassert>

namespace BehaviourManagerDetail
{
    const BehaviourPassRunner* s_PassRunner = nullptr;
}

void SetBehaviourPassRunner(const BehaviourPassRunner* runner) { BehaviourManagerDetail::s_PassRunner = runner; }
const BehaviourPassRunner* GetBehaviourPassRunner() { return BehaviourManagerDetail::s_PassRunner; }

BehaviourSlotList::~BehaviourSlotList()
{
    if (runnerState == nullptr)
        return;
    void* state = runnerState;
    runnerState = nullptr;
    if (const BehaviourPassRunner* runner = GetBehaviourPassRunner())
        runner->release(state);
}

void BehaviourSlotList::Append(BehaviourUpdateNode& node)
{
    node.Unlink();
    node.m_List = this;
    node.m_Index = static_cast<uint32_t>(slots.size());
    Behaviour* behaviour = node.GetOwner();
    const GameObject* gameObject = behaviour != nullptr ? behaviour->GetGameObjectIfResolved() : nullptr;
    const void* instance = behaviour != nullptr ? behaviour->GetCachedScriptingObject() : nullptr;
    slots.push_back(Slot{ behaviour, &node, { gameObject != nullptr ? gameObject->GetActiveStateAddress() : nullptr, instance } });
    data = slots.data();
}

void BehaviourSlotList::AppendAll(BehaviourSlotList& other)
{
    for (const Slot& slot : other.slots)
    {
        if (slot.node == nullptr)
            continue;
        slot.node->m_List = nullptr;
        Append(*slot.node);
    }
    other.slots.clear();
    other.emptySlots = 0;
    other.data = other.slots.data();
}

void BehaviourSlotList::Squeeze()
{
    if (emptySlots == 0)
        return;
    size_t kept = 0;
    for (const Slot& slot : slots)
    {
        if (slot.node == nullptr)
            continue;
        slot.node->m_Index = static_cast<uint32_t>(kept);
        slots[kept++] = slot;
    }
    slots.resize(kept);
    emptySlots = 0;
    data = slots.data();
    ++layoutVersion;
}

void BehaviourSlotList::Clear()
{
    for (const Slot& slot : slots)
    {
        if (slot.node != nullptr)
            slot.node->m_List = nullptr;
    }
    slots.clear();
    emptySlots = 0;
    data = slots.data();
    ++layoutVersion;
}

BaseBehaviourManager::~BaseBehaviourManager()
{
    for (auto& [order, lists] : m_Lists)
    {
        lists.active.Clear();
        lists.pending.Clear();
    }
}

void BaseBehaviourManager::AddBehaviour(BehaviourUpdateNode& node, int executionOrder)
{
    m_Lists[executionOrder].pending.Append(node);
}

void BaseBehaviourManager::IntegrateLists()
{
    for (auto& [order, lists] : m_Lists)
    {
        // Squeezing renumbers the slots a pass under way is walking.
        if (m_PassDepth == 0 && lists.active.emptySlots * 8 >= lists.active.slots.size())
            lists.active.Squeeze();
        lists.active.AppendAll(lists.pending);
    }
}

namespace BehaviourManagerDetail
{
    // How many slots ahead of the call a pass fetches a behaviour's head
    // and what its call reads next. The head is one line: the object,
    // component and behaviour parts with the script state a call checks
    // (started, the script's cache) fill the first 64 bytes, and script
    // components are aligned to a line.
    constexpr size_t kAheadDistance = 8;

    // Fetching an address that is not mapped (a null slot) is a no-op, so
    // empty slots need no test.
    inline void PrefetchAhead(const BehaviourSlotList::Slot& slot)
    {
        __builtin_prefetch(slot.behaviour, 0, 3);
        __builtin_prefetch(slot.ahead[0], 0, 3);
        __builtin_prefetch(slot.ahead[1], 0, 3);
    }
}

template<class Operation>
void BaseBehaviourManager::CommonUpdate(BehaviourPassKind kind, Operation operation)
{
    using namespace BehaviourManagerDetail;
    IntegrateLists();
    struct PassScope
    {
        int& depth;
        explicit PassScope(int& depth) : depth(depth) { ++depth; }
        ~PassScope() { --depth; }
    } scope(m_PassDepth);
    // Orders added during the pass get map entries whose active lists are
    // empty until the next pass, so iterating on while they appear is safe.
    for (auto& [order, lists] : m_Lists)
    {
        // Members that join during the pass (only a nested pass can append
        // to an active list) wait for the next one. The slots are read by
        // index, as a call may grow the array.
        std::vector<BehaviourSlotList::Slot>& slots = lists.active.slots;
        const size_t count = slots.size();
        if (count == 0)
            continue;
        // A runner serves what it can in stretches; the pass calls each
        // member it hands back and gives it the rest from the next one on.
        const BehaviourPassRunner* runner = s_PassRunner;
        if (runner != nullptr && runner->prepare(lists.active, kind))
        {
            size_t at = 0;
            while (at < count)
            {
                at = runner->run(lists.active, at, count, kind);
                if (at >= count)
                    break;
                if (Behaviour* behaviour = slots[at].behaviour)
                    operation(*behaviour);
                ++at;
            }
            continue;
        }
        // Below this index the slot fetched ahead lies inside the array.
        const size_t fullyAhead = count > kAheadDistance ? count - kAheadDistance : 0;
        size_t i = 0;
        for (; i < fullyAhead; ++i)
        {
            PrefetchAhead(slots[i + kAheadDistance]);
            if (Behaviour* behaviour = slots[i].behaviour)
                operation(*behaviour);
        }
        for (; i < count; ++i)
        {
            if (Behaviour* behaviour = slots[i].behaviour)
                operation(*behaviour);
        }
    }
}

void BehaviourManager::UpdateList()
{
    CommonUpdate(kBehaviourPassUpdate, [](Behaviour& behaviour) { behaviour.Update(); });
}

void FixedBehaviourManager::UpdateList()
{
    CommonUpdate(kBehaviourPassFixedUpdate, [](Behaviour& behaviour) { behaviour.FixedUpdate(); });
}

void LateBehaviourManager::UpdateList()
{
    CommonUpdate(kBehaviourPassLateUpdate, [](Behaviour& behaviour) { behaviour.LateUpdate(); });
}

void UpdateManager::UpdateList()
{
    CommonUpdate(kBehaviourPassUpdate, [](Behaviour& behaviour) { behaviour.Update(); });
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
