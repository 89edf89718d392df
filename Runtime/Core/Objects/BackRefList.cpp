// Back-reference slots and lists (see BackRefList.h).
#include "Runtime/Core/Objects/BackRefList.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"

#include <algorithm>

// Keeps both ends of every link in step, each recording its position in the other, so removal
// needs no search. A slot first leaves its old list, and only then is the new position read:
// relinking to the same list shortens it. Removal fills the gap with the last entry and corrects
// that entry's partner, while clearing and visiting run from the end to tolerate such moves.
void BackRefSlot::LinkTo(BackRefList& list)
{
    Unlink();
    m_List = &list;
    m_Index = list.GetCount();
    BackRefList::Entry entry;
    entry.slot = this;
    list.m_Entries.push_back(entry);
}

// RemoveAt does not touch the removed partner, so the slot resets its own fields.
void BackRefSlot::Unlink()
{
    if (m_List != nullptr)
        m_List->RemoveAt(m_Index);
    m_List = nullptr;
    m_Index = -1;
}

void BackRefList::LinkMutual(BackRefList& a, BackRefList& b)
{
    // Both counts are taken before either push: with 2 and 5 entries, a[2] stores 5 and b[5]
    // stores 2.
    const int ia = a.GetCount();
    const int ib = b.GetCount();
    Entry toB;
    toB.list = &b;
    toB.backIndex = ib;
    Entry toA;
    toA.list = &a;
    toA.backIndex = ia;
    a.m_Entries.push_back(toB);
    b.m_Entries.push_back(toA);
}

void BackRefList::RemoveAt(int index)
{
    const int last = GetCount() - 1;
    if (index < 0 || index > last)
        return;
    if (index != last)
    {
        m_Entries[index] = m_Entries[last];
        const Entry& moved = m_Entries[index];
        if (moved.slot != nullptr)
            moved.slot->m_Index = index;
        else
            moved.list->m_Entries[moved.backIndex].backIndex = index;
    }
    m_Entries.pop_back();
}

void BackRefList::Clear()
{
    // Partners are unlinked from the end so that no entry of this list moves
    // while the walk goes on.
    while (!m_Entries.empty())
    {
        const Entry entry = m_Entries.back();
        m_Entries.pop_back();
        if (entry.slot != nullptr)
        {
            entry.slot->m_List = nullptr;
            entry.slot->m_Index = -1;
        }
        else
        {
            entry.list->RemoveAt(entry.backIndex);
        }
    }
    // Swapping with an empty vector frees the capacity, which clear would keep.
    std::vector<Entry>().swap(m_Entries);
}

void BackRefList::ForEachOwnerFromEnd(const std::function<void(Object*)>& visit)
{
    int i = GetCount();
    while (i > 0)
    {
        const Entry& entry = m_Entries[i - 1];
        Object* owner = entry.slot != nullptr ? entry.slot->GetOwner() : entry.list->GetOwner();
        visit(owner);
        // If the visitor shortened the list below i - 1, the walk resumes at the new end; clearing
        // the list ends it.
        i = std::min(GetCount(), i - 1);
    }
}

void BackRefList::SendMessage(const MessageIdentifier& message)
{
    ForEachOwnerFromEnd([&message](Object* owner) {
        if (owner == nullptr)
            return;
        MessageData data;
        SendMessageDirect(*owner, message, data);
    });
}
