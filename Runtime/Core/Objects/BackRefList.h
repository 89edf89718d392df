// Two-way links between an asset and the objects that depend on it: the
// asset keeps a BackRefList of its users, a user keeps a BackRefSlot (one
// dependency) or its own BackRefList (several). Either side removes a link in
// constant time, and the asset can message every user at once. Main thread.
//
// Invariant: entry i of list L either names a slot (back index -1) that
// records (L, i), or names a list whose entry at the back index names L with
// back index i.
#pragma once

#include <functional>
#include <vector>

class Object;
class BackRefList;
struct MessageIdentifier;

class BackRefSlot
{
public:
    explicit BackRefSlot(Object* owner = nullptr) : m_Owner(owner) {}
    ~BackRefSlot() { Unlink(); }
    BackRefSlot(const BackRefSlot&) = delete;
    BackRefSlot& operator=(const BackRefSlot&) = delete;

    // Unlinks first when linked elsewhere, then appends itself to list.
    void LinkTo(BackRefList& list);
    void Unlink();

    Object* GetOwner() const { return m_Owner; }
    BackRefList* GetList() const { return m_List; }
    int GetIndex() const { return m_Index; }

private:
    friend class BackRefList;
    Object* m_Owner;
    BackRefList* m_List = nullptr;
    int m_Index = -1;
};

class BackRefList
{
public:
    struct Entry
    {
        BackRefSlot* slot = nullptr;
        BackRefList* list = nullptr;
        int backIndex = -1;  // -1 when the partner is a slot
    };

    explicit BackRefList(Object* owner = nullptr) : m_Owner(owner) {}
    ~BackRefList() { Clear(); }
    BackRefList(const BackRefList&) = delete;
    BackRefList& operator=(const BackRefList&) = delete;

    static void LinkMutual(BackRefList& a, BackRefList& b);
    // Removes entry index; the last entry takes its place (order is not kept)
    // and its partner's back reference is repaired.
    void RemoveAt(int index);
    // Unlinks every partner and releases the storage.
    void Clear();
    void Reserve(int count) { m_Entries.reserve(count); }

    // Sends the message, with no data, to every partner's owner, from the
    // last entry to the first. A receiver may unlink itself (or others
    // already visited): nobody is skipped or reached twice; entries added
    // during the walk are not visited.
    void SendMessage(const MessageIdentifier& message);
    // The walk of SendMessage with any visitor (given each partner's owner).
    void ForEachOwnerFromEnd(const std::function<void(Object*)>& visit);

    Object* GetOwner() const { return m_Owner; }
    int GetCount() const { return static_cast<int>(m_Entries.size()); }
    const Entry& GetEntry(int index) const { return m_Entries[index]; }

private:
    friend class BackRefSlot;
    Object* m_Owner;
    std::vector<Entry> m_Entries;
};
