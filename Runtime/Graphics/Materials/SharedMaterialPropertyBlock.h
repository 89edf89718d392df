// A property block held by reference: the block a script's
// MaterialPropertyBlock owns. It starts with one reference and is freed when
// the last is released; the count changes atomically, since the managed
// finalizer may give its reference from another thread (it queues the
// release for the main thread, which then frees the block).
#pragma once

#include "Runtime/Graphics/Materials/MaterialPropertyBlock.h"

#include <atomic>

class SharedMaterialPropertyBlock
{
public:
    MaterialPropertyBlock& Get() { return m_Block; }
    const MaterialPropertyBlock& Get() const { return m_Block; }

    void AddRef() { m_RefCount.fetch_add(1, std::memory_order_relaxed); }
    // Frees the block when this was the last reference.
    void Release()
    {
        if (m_RefCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete this;
    }
    int GetRefCount() const { return m_RefCount.load(std::memory_order_relaxed); }

    // The number of blocks alive, for leak checks.
    static int GetLiveCount() { return s_Live.load(std::memory_order_relaxed); }

    SharedMaterialPropertyBlock() { s_Live.fetch_add(1, std::memory_order_relaxed); }

private:
    ~SharedMaterialPropertyBlock() { s_Live.fetch_sub(1, std::memory_order_relaxed); }

    MaterialPropertyBlock m_Block;
    std::atomic<int> m_RefCount{1};
    static inline std::atomic<int> s_Live{0};
};
