// Allocator for node-based containers whose single nodes come from one named
// MemoryPool owned by the container's owner (the remapper's maps, the
// threaded-load list and its index). The pool is made on the first node
// request with that node's size; a container that asks for a larger node, or
// for an array, gets heap memory instead.
#pragma once

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Memory/MemoryPool.h"

#include <cstddef>
#include <new>

// The pool one or more containers share; destroyed by its owner after them.
class NodePoolSource
{
public:
    NodePoolSource(const char* name, int bubbleSize) : m_Name(name), m_BubbleSize(bubbleSize) {}
    ~NodePoolSource()
    {
        if (m_Pool != nullptr)
            NUVRA_DELETE(m_Pool, kMemPoolAlloc);
    }
    NodePoolSource(const NodePoolSource&) = delete;
    NodePoolSource& operator=(const NodePoolSource&) = delete;

    void* Allocate(size_t size)
    {
        if (m_Pool == nullptr)
            m_Pool = NUVRA_NEW(MemoryPool, kMemPoolAlloc)(false, m_Name, static_cast<int>(size), m_BubbleSize, kMemPoolAlloc);
        if (size <= static_cast<size_t>(m_Pool->GetAllocatedBlockSize()))
            return m_Pool->AllocateBlock();
        return nullptr;
    }
    bool Owns(size_t size) const { return m_Pool != nullptr && size <= static_cast<size_t>(m_Pool->GetAllocatedBlockSize()); }
    void Deallocate(void* block) { m_Pool->Deallocate(block); }
    int GetAllocatedCount() const { return m_Pool != nullptr ? m_Pool->GetAllocatedObjectsCount() : 0; }
    const char* GetName() const { return m_Name; }

private:
    const char* m_Name;
    int m_BubbleSize;
    MemoryPool* m_Pool = nullptr;
};

template<class T>
class PoolNodeAllocator
{
public:
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;

    explicit PoolNodeAllocator(NodePoolSource* source) noexcept : m_Source(source) {}
    template<class U>
    PoolNodeAllocator(const PoolNodeAllocator<U>& other) noexcept : m_Source(other.m_Source) {}

    T* allocate(size_t count)
    {
        void* memory = nullptr;
        if (count == 1 && alignof(T) <= 16)
            memory = m_Source->Allocate(sizeof(T));
        if (memory == nullptr)
            memory = AllocateWithLabel(count * sizeof(T), alignof(T), kMemPoolAlloc, kAllocateOptionNone, __FILE__, __LINE__);
        if (memory == nullptr)
            throw std::bad_alloc();
        return static_cast<T*>(memory);
    }
    void deallocate(T* pointer, size_t count) noexcept
    {
        if (count == 1 && alignof(T) <= 16 && m_Source->Owns(sizeof(T)))
            m_Source->Deallocate(pointer);
        else
            FreeWithLabel(pointer, kMemPoolAlloc);
    }

    template<class U>
    bool operator==(const PoolNodeAllocator<U>& other) const noexcept { return m_Source == other.m_Source; }
    template<class U>
    bool operator!=(const PoolNodeAllocator<U>& other) const noexcept { return m_Source != other.m_Source; }

    NodePoolSource* m_Source;
};
