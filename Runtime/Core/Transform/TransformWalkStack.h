// The explicit stack behind every walk over a Transform hierarchy. Walks are
// iterative so that a deep chain cannot overflow the machine stack; the first
// kInlineCount entries live inside the walker, so the usual shallow
// hierarchies allocate nothing. Private to the Transform folder.
#pragma once

#include "Runtime/Core/Memory/MemoryManager.h"

#include <vector>

// Bounds of one walk. Sound hierarchies stay far inside them; a loop that
// broken data slipped past the load repair ends the walk there instead of
// growing the stack until memory runs out.
constexpr int kMaxTransformWalkDepth = 1 << 20;
constexpr long long kMaxTransformWalkPushes = 1LL << 24;

template<class T, int kInlineCount = 32>
class TransformWalkStack
{
public:
    TransformWalkStack() = default;
    TransformWalkStack(const TransformWalkStack&) = delete;
    TransformWalkStack& operator=(const TransformWalkStack&) = delete;

    bool Empty() const { return m_Count == 0; }
    int Size() const { return m_Count; }
    // The reference stays valid until the next Push.
    T& Top() { return At(m_Count - 1); }
    T& At(int index) { return index < kInlineCount ? m_Inline[index] : m_Spill[index - kInlineCount]; }
    // False, with nothing pushed, once the walk is as deep or as long as
    // the bounds allow: the caller's walk then does not descend there.
    bool Push(const T& value)
    {
        if (m_Count >= kMaxTransformWalkDepth || m_Pushes >= kMaxTransformWalkPushes)
            return false;
        ++m_Pushes;
        if (m_Count < kInlineCount)
            m_Inline[m_Count] = value;
        else if (m_Count - kInlineCount < static_cast<int>(m_Spill.size()))
            m_Spill[m_Count - kInlineCount] = value;
        else
            m_Spill.push_back(value);
        ++m_Count;
        return true;
    }
    void Pop() { --m_Count; }

private:
    T m_Inline[kInlineCount];
    std::vector<T, MemoryLabelAllocator<T, kMemTransform>> m_Spill;
    int m_Count = 0;
    long long m_Pushes = 0;
};
