// The behaviour managers: lists of the behaviours that want a per-frame call,
// ordered by an integer execution order, run by the player loop. Four
// process-wide managers differ only in the operation they call:
// BehaviourManager (Update), FixedBehaviourManager (FixedUpdate, once per
// fixed step), LateBehaviourManager (LateUpdate) and UpdateManager (a second
// Update list late in the frame).
//
// Each execution order holds an active and a pending list. Behaviours added
// since the last pass wait in the pending list and join the end of the active
// list at the start of the next pass, never during one. A pass moves the whole
// active list of an order into a working list and hands its nodes back one by
// one before calling them, so a behaviour removed during the pass (by itself
// or another) is simply no longer in the working list and is not called.
//
// The nodes live inside the behaviours, so adding and removing never allocate
// (after the first use of an order) and a pass touches no allocator. Main
// thread only; no lock.
#pragma once

#include "Runtime/Core/Utility/IntrusiveList.h"

#include <map>

class Behaviour;

// One behaviour's membership of one list: at most one list at a time; the
// node unlinks itself when destroyed, so a freed behaviour never stays in a
// list.
typedef IntrusiveListNode<Behaviour> BehaviourListNode;
// A circular list around a root node that never moves.
typedef IntrusiveList<Behaviour> BehaviourList;

class BaseBehaviourManager
{
public:
    BaseBehaviourManager() = default;
    virtual ~BaseBehaviourManager();
    BaseBehaviourManager(const BaseBehaviourManager&) = delete;
    BaseBehaviourManager& operator=(const BaseBehaviourManager&) = delete;

    // Appends the node to the pending list of the execution order.
    void AddBehaviour(BehaviourListNode& node, int executionOrder);
    // Unlinks the node from whichever list holds it; an unlinked node is left alone.
    static void RemoveBehaviour(BehaviourListNode& node) { node.Unlink(); }
    // Moves each order's pending nodes to the end of its active list.
    void IntegrateLists();
    // One pass: the pending nodes join, then every order from the lowest runs.
    virtual void UpdateList() = 0;

protected:
    template<class Operation>
    void CommonUpdate(Operation operation);

private:
    struct Lists
    {
        BehaviourList active;
        BehaviourList pending;
    };
    std::map<int, Lists> m_Lists;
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
