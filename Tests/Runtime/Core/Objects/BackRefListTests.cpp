// Back-reference slots and lists keep their two-way invariant through links,
// removals, clears and a walk whose receivers unlink themselves.
#include "Runtime/Core/Objects/BackRefList.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace
{
// Makes a distinct pointer value to serve as an owner's identity. It points at no object, so it
// may be compared but not dereferenced.
Object* Tag(intptr_t n) { return reinterpret_cast<Object*>(n); }

// Checks that each entry is matched from the other side. A slot entry has backIndex -1, and its
// slot names this list and this index. A list entry's partner holds, at backIndex, an entry that
// names this list and this index.
void ExpectConsistent(const BackRefList& list)
{
    for (int i = 0; i < list.GetCount(); ++i)
    {
        const BackRefList::Entry& entry = list.GetEntry(i);
        if (entry.slot != nullptr)
        {
            EXPECT_EQ(-1, entry.backIndex);
            EXPECT_EQ(&list, entry.slot->GetList());
            EXPECT_EQ(i, entry.slot->GetIndex());
        }
        else
        {
            const BackRefList::Entry& back = entry.list->GetEntry(entry.backIndex);
            EXPECT_EQ(&list, back.list);
            EXPECT_EQ(i, back.backIndex);
        }
    }
}
}

TEST(BackRefList, RelinkingMovesTheLastEntryAndRepairsIt)
{
    BackRefList first(Tag(1));
    BackRefList second(Tag(2));
    BackRefSlot a(Tag(10)), b(Tag(11)), c(Tag(12));
    a.LinkTo(first);
    b.LinkTo(first);
    c.LinkTo(first);
    a.LinkTo(second);
    EXPECT_EQ(2, first.GetCount());
    // a, b and c stood at 0, 1 and 2. Taking a out leaves a hole at 0 that the last entry c fills,
    // so c's stored index must change from 2 to 0 while b stays at 1.
    EXPECT_EQ(&c, first.GetEntry(0).slot);
    EXPECT_EQ(0, c.GetIndex());
    EXPECT_EQ(&second, a.GetList());
    // Removing the last entry moves nothing.
    b.Unlink();
    EXPECT_EQ(0, c.GetIndex());
    EXPECT_EQ(-1, b.GetIndex());
    ExpectConsistent(first);
    ExpectConsistent(second);
}

TEST(BackRefList, ClearingAMutualListUnlinksEveryPartner)
{
    BackRefList asset(Tag(1));
    BackRefList user(Tag(2));
    BackRefList other(Tag(3));
    BackRefSlot slot(Tag(4));
    BackRefList::LinkMutual(other, user);
    BackRefList::LinkMutual(asset, user);
    slot.LinkTo(asset);
    BackRefList::LinkMutual(asset, other);
    BackRefList::LinkMutual(asset, user);
    ExpectConsistent(asset);
    ExpectConsistent(user);
    // user was linked to asset twice, with other linked in between, so clearing has to remove
    // several entries from one partner while indices shift. Only the link between user and other
    // may remain.
    asset.Clear();
    EXPECT_EQ(0, asset.GetCount());
    EXPECT_EQ(nullptr, slot.GetList());
    ASSERT_EQ(1, user.GetCount());
    EXPECT_EQ(&other, user.GetEntry(0).list);
    EXPECT_EQ(1, other.GetCount());
    ExpectConsistent(user);
    ExpectConsistent(other);
}

TEST(BackRefList, WalkReachesEveryUserOnceWhileReceiversUnlink)
{
    BackRefList asset(Tag(1));
    std::vector<std::unique_ptr<BackRefSlot>> slots;
    for (intptr_t i = 0; i < 6; ++i)
    {
        // Lists hold the addresses of slots, so each slot is allocated separately and stays put
        // while the vector grows.
        slots.emplace_back(new BackRefSlot(Tag(100 + i)));
        slots.back()->LinkTo(asset);
    }
    std::map<Object*, int> reached;
    BackRefSlot late(Tag(999));
    asset.ForEachOwnerFromEnd([&](Object* owner) {
        ++reached[owner];
        // Owner 999 would give n = 899, far past the end of slots. Returning early lets the walk
        // finish, and the count below then reports the failure.
        if (owner == late.GetOwner())
            return;
        const intptr_t n = reinterpret_cast<intptr_t>(owner) - 100;
        // Odd receivers unlink themselves; the first adds a user that must
        // not be reached, the third also unlinks one already reached.
        if (n % 2 == 1)
            slots[n]->Unlink();
        if (n == 5)
            late.LinkTo(asset);
        if (n == 3)
            slots[4]->Unlink();
    });
    EXPECT_EQ(6u, reached.size());
    for (const auto& entry : reached)
        EXPECT_EQ(1, entry.second);
    EXPECT_EQ(0u, reached.count(Tag(999)));
    // Slots 1, 3 and 5 unlinked themselves and 3 also unlinked 4, which leaves 0, 2 and the late
    // one.
    EXPECT_EQ(3, asset.GetCount());
    ExpectConsistent(asset);
}
