// The behaviour managers: lists of the behaviours that want a per-frame call,
// ordered by an integer execution order, run by the player loop. Four
// process-wide managers differ only in the operation they call:
// BehaviourManager (Update), FixedBehaviourManager (FixedUpdate, once per
// fixed step), LateBehaviourManager (LateUpdate) and UpdateManager (a second
// Update list late in the frame).
//
// Each execution order holds an active and a pending list. Behaviours added
// since the last pass wait in the pending list and join the end of the active
// list at the start of the next pass, never during one. A pass calls the
// members the active list held when the pass reached that order, in list
// order; a behaviour removed during the pass (by itself or another) is no
// longer in the list and is not called, and one removed and added again
// during the pass waits in the pending list for the next.
//
// The lists are dense arrays of (behaviour, node) slots rather than chains
// of nodes: a pass over thousands of behaviours reads the array in order and
// fetches each behaviour's head (and what its call reads next: its GameObject
// and its managed instance) into the cache a few slots ahead, instead of
// waiting on one cache miss after another while chasing links through the
// behaviours. Removing a behaviour empties its slot; the empty slots are
// squeezed out at the start of a pass once they make up an eighth of the
// list. An array allocates only when it outgrows its capacity, so a pass
// over lists that did not grow touches no allocator. Main thread only; no
// lock.
//
// A layer above may install a pass runner (BehaviourPassRunner below) that
// takes over stretches of a pass: it calls the members it can serve itself,
// in list order and under the same rules, and hands each other member back
// to the pass, which calls it as it always does.
#pragma once

#include "Runtime/Core/Utility/IntrusiveList.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

class Behaviour;
class BehaviourUpdateNode;

// A behaviour's membership of the lists other passes keep (render, GUI):
// chained nodes, see IntrusiveList.h.
typedef IntrusiveListNode<Behaviour> BehaviourListNode;
// A circular list around a root node that never moves.
typedef IntrusiveList<Behaviour> BehaviourList;

// One list of a behaviour manager: the slots in list order. An empty slot
// (all pointers null) is a member removed since the last squeeze.
struct BehaviourSlotList
{
    struct Slot
    {
        Behaviour* behaviour;
        BehaviourUpdateNode* node;
        // Where the behaviour's call will read next when it joined: its
        // GameObject's active state and its managed instance (null when it
        // had none). Only fetched into the cache ahead of the call, never
        // read, so a link changed since costs a useless fetch and nothing else.
        const void* ahead[2];
    };

    BehaviourSlotList() = default;
    // Hands the runner's state back to the runner.
    ~BehaviourSlotList();
    BehaviourSlotList(const BehaviourSlotList&) = delete;
    BehaviourSlotList& operator=(const BehaviourSlotList&) = delete;

    std::vector<Slot> slots;
    size_t emptySlots = 0;
    // The array's first slot, kept equal to slots.data() by every change of
    // the array, so that a runner walking the list from outside finds it
    // again after a call grew (and moved) it.
    Slot* data = nullptr;
    // Changes whenever members move to other indices (a squeeze, a clear);
    // appending and emptying slots leave it alone.
    uint32_t layoutVersion = 0;
    // What the pass runner keeps for this list (null while it keeps nothing).
    void* runnerState = nullptr;

    void Append(BehaviourUpdateNode& node);
    // Moves every member of other to the end, in order.
    void AppendAll(BehaviourSlotList& other);
    // Drops the empty slots, keeping the order of the rest.
    void Squeeze();
    // Unlinks every member.
    void Clear();
};

// One behaviour's membership of one behaviour manager's list: at most one
// list at a time; the node unlinks itself when destroyed, so a freed
// behaviour never stays in a list.
class BehaviourUpdateNode
{
public:
    explicit BehaviourUpdateNode(Behaviour* owner) : m_Owner(owner) {}
    ~BehaviourUpdateNode() { Unlink(); }
    BehaviourUpdateNode(const BehaviourUpdateNode&) = delete;
    BehaviourUpdateNode& operator=(const BehaviourUpdateNode&) = delete;

    Behaviour* GetOwner() const { return m_Owner; }
    bool IsLinked() const { return m_List != nullptr; }
    // Empties the node's slot; nothing for an unlinked node.
    inline void Unlink();

private:
    friend struct BehaviourSlotList;
    Behaviour* m_Owner;
    BehaviourSlotList* m_List = nullptr;
    uint32_t m_Index = 0;
};

// The pass operations, for a runner that serves a pass on its own.
enum BehaviourPassKind : int
{
    kBehaviourPassUpdate = 0,
    kBehaviourPassFixedUpdate = 1,
    kBehaviourPassLateUpdate = 2,
};

// Installed by a layer above to take over stretches of the passes (the
// scripting layer calls a run of script components with one call into
// managed code). Every function is called on the main thread only.
struct BehaviourPassRunner
{
    // Once per list and pass, before the first member is called: whether the
    // runner serves any member of the list (false: the pass calls them all).
    bool (*prepare)(BehaviourSlotList& list, BehaviourPassKind kind);
    // Calls members from index begin on, in order, until one it cannot serve
    // or count; answers that member's index (count when it reached the end).
    // A member removed before its turn is skipped as the pass would.
    size_t (*run)(BehaviourSlotList& list, size_t begin, size_t count, BehaviourPassKind kind);
    // The member at index left the list.
    void (*forgetSlot)(void* state, uint32_t index);
    // The list goes away; the runner drops what it kept for it.
    void (*release)(void* state);
};
// Null uninstalls. The runner's forgetSlot and release run for lists whose
// runnerState is set, so a runner that goes away first clears those.
void SetBehaviourPassRunner(const BehaviourPassRunner* runner);
const BehaviourPassRunner* GetBehaviourPassRunner();

inline void BehaviourUpdateNode::Unlink()
{
    if (m_List == nullptr)
        return;
    if (m_List->runnerState != nullptr)
    {
        if (const BehaviourPassRunner* runner = GetBehaviourPassRunner())
            runner->forgetSlot(m_List->runnerState, m_Index);
    }
    m_List->slots[m_Index] = BehaviourSlotList::Slot{};
    ++m_List->emptySlots;
    m_List = nullptr;
}

class BaseBehaviourManager
{
public:
    BaseBehaviourManager() = default;
    virtual ~BaseBehaviourManager();
    BaseBehaviourManager(const BaseBehaviourManager&) = delete;
    BaseBehaviourManager& operator=(const BaseBehaviourManager&) = delete;

    // Appends the node to the pending list of the execution order (leaving
    // whichever list held it).
    void AddBehaviour(BehaviourUpdateNode& node, int executionOrder);
    // Takes the node out of whichever list holds it; an unlinked node is left alone.
    static void RemoveBehaviour(BehaviourUpdateNode& node) { node.Unlink(); }
    // Moves each order's pending nodes to the end of its active list.
    void IntegrateLists();
    // One pass: the pending nodes join, then every order from the lowest runs.
    virtual void UpdateList() = 0;

protected:
    template<class Operation>
    void CommonUpdate(BehaviourPassKind kind, Operation operation);

private:
    struct Lists
    {
        BehaviourSlotList active;
        BehaviourSlotList pending;
    };
    // Map nodes never move, so the nodes' list pointers stay valid.
    std::map<int, Lists> m_Lists;
    // Passes under way (a call may start one inside another); the active
    // lists are squeezed only when none is, as a pass walks them by index.
    int m_PassDepth = 0;
};

class BehaviourManager : public BaseBehaviourManager
{
public:
    void UpdateList() override;
};

class FixedBehaviourManager : public BaseBehaviourManager
{
public:
    void UpdateList() override;
};

class LateBehaviourManager : public BaseBehaviourManager
{
public:
    void UpdateList() override;
};

class UpdateManager : public BaseBehaviourManager
{
public:
    void UpdateList() override;
};

// The four managers, created in this order by Behaviour's class initialise
// and destroyed in the same order by its clean-up. Each getter asserts that
// the managers exist; the Ptr forms answer null before.
BehaviourManager& GetBehaviourManager();
FixedBehaviourManager& GetFixedBehaviourManager();
LateBehaviourManager& GetLateBehaviourManager();
UpdateManager& GetUpdateManager();
BehaviourManager* GetBehaviourManagerPtr();
FixedBehaviourManager* GetFixedBehaviourManagerPtr();
LateBehaviourManager* GetLateBehaviourManagerPtr();
UpdateManager* GetUpdateManagerPtr();

// Creating twice, or destroying without managers, does nothing.
void CreateBehaviourManagers();
void DestroyBehaviourManagers();
