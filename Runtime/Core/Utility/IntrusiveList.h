// A circular, doubly linked intrusive list around a sentinel node. The nodes
// live inside their owners, so linking and unlinking never allocate; a node
// belongs to at most one list at a time and unlinks itself when destroyed, so
// a freed owner never stays in a list. Not thread-safe.
#pragma once

template<class Owner>
class IntrusiveList;

template<class Owner>
class IntrusiveListNode
{
public:
    explicit IntrusiveListNode(Owner* owner = nullptr) : m_Owner(owner) {}
    ~IntrusiveListNode() { Unlink(); }
    IntrusiveListNode(const IntrusiveListNode&) = delete;
    IntrusiveListNode& operator=(const IntrusiveListNode&) = delete;

    Owner* GetOwner() const { return m_Owner; }
    void SetOwner(Owner* owner) { m_Owner = owner; }
    // Both links are null exactly while the node is in no list.
    bool IsLinked() const { return m_Next != nullptr; }
    // Nothing for an unlinked node.
    void Unlink()
    {
        if (m_Next == nullptr)
            return;
        m_Prev->m_Next = m_Next;
        m_Next->m_Prev = m_Prev;
        m_Prev = nullptr;
        m_Next = nullptr;
    }
    // The following node of a walk; the list's End() after the last member.
    IntrusiveListNode* Next() const { return m_Next; }

private:
    friend class IntrusiveList<Owner>;
    IntrusiveListNode* m_Prev = nullptr;
    IntrusiveListNode* m_Next = nullptr;
    Owner* m_Owner;
};

template<class Owner>
class IntrusiveList
{
public:
    typedef IntrusiveListNode<Owner> Node;

    IntrusiveList()
    {
        m_Root.m_Prev = &m_Root;
        m_Root.m_Next = &m_Root;
    }
    // Unlinks every member; the members themselves are not touched otherwise.
    ~IntrusiveList() { Clear(); }
    IntrusiveList(const IntrusiveList&) = delete;
    IntrusiveList& operator=(const IntrusiveList&) = delete;

    bool IsEmpty() const { return m_Root.m_Next == &m_Root; }
    // The first member, null when empty.
    Node* Front() const { return IsEmpty() ? nullptr : m_Root.m_Next; }
    // Walk: for (Node* n = list.First(); n != list.End(); n = n->Next())
    Node* First() const { return m_Root.m_Next; }
    const Node* End() const { return &m_Root; }

    // Unlinks the node from any list it is in, then appends it.
    void PushBack(Node& node)
    {
        node.Unlink();
        node.m_Prev = m_Root.m_Prev;
        node.m_Next = &m_Root;
        m_Root.m_Prev->m_Next = &node;
        m_Root.m_Prev = &node;
    }

    // Unlinks the node from any list it is in, then puts it first.
    void PushFront(Node& node)
    {
        node.Unlink();
        node.m_Next = m_Root.m_Next;
        node.m_Prev = &m_Root;
        m_Root.m_Next->m_Prev = &node;
        m_Root.m_Next = &node;
    }

    // Moves every member of other to the end of this list, in order.
    void AppendAll(IntrusiveList& other)
    {
        if (other.IsEmpty() || &other == this)
            return;
        Node* first = other.m_Root.m_Next;
        Node* last = other.m_Root.m_Prev;
        other.m_Root.m_Prev = &other.m_Root;
        other.m_Root.m_Next = &other.m_Root;
        first->m_Prev = m_Root.m_Prev;
        m_Root.m_Prev->m_Next = first;
        last->m_Next = &m_Root;
        m_Root.m_Prev = last;
    }

    void Clear()
    {
        while (!IsEmpty())
            m_Root.m_Next->Unlink();
    }

private:
    // The sentinel: m_Root's owner is unused. Mutable so that a const list can
    // hand out its End() and First() for a walk.
    mutable Node m_Root;
};
