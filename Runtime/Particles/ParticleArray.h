// One attribute stream of a particle buffer: a 16-byte aligned block of
// plain values under the particle memory label, with its size, capacity and
// whether it owns the block. A stream may instead refer to a slice of a block
// that someone else owns (the renderer's temporary sorted copies); such a
// stream never frees nor grows the block.
#pragma once

#include "Runtime/Core/Memory/MemoryManager.h"

#include <cstddef>
#include <cstring>
#include <type_traits>

template<class T>
class ParticleArray
{
    static_assert(std::is_trivially_copyable_v<T>, "particle streams hold plain values");

public:
    ParticleArray() = default;
    ~ParticleArray() { Free(); }
    ParticleArray(const ParticleArray&) = delete;
    ParticleArray& operator=(const ParticleArray&) = delete;

    size_t size() const { return m_Size; }
    size_t capacity() const { return m_Capacity; }
    bool empty() const { return m_Size == 0; }
    bool owns() const { return m_Owned; }
    T* data() { return m_Data; }
    const T* data() const { return m_Data; }
    T& operator[](size_t i) { return m_Data[i]; }
    const T& operator[](size_t i) const { return m_Data[i]; }

    // Growth keeps existing values; new elements are undefined.
    void resize_uninitialized(size_t n)
    {
        if (n > m_Capacity)
            reserve(n > 2 * m_Capacity ? n : 2 * m_Capacity);
        m_Size = n;
    }
    void resize_filled(size_t n, const T& value)
    {
        const size_t old = m_Size;
        resize_uninitialized(n);
        for (size_t i = old; i < n; ++i)
            m_Data[i] = value;
    }
    void fill(const T& value)
    {
        for (size_t i = 0; i < m_Size; ++i)
            m_Data[i] = value;
    }
    void push_back(const T& value)
    {
        resize_uninitialized(m_Size + 1);
        m_Data[m_Size - 1] = value;
    }
    void clear() { m_Size = 0; }

    void reserve(size_t n)
    {
        if (n <= m_Capacity)
            return;
        T* block = static_cast<T*>(AllocateWithLabel(n * sizeof(T), 16, kMemParticles, kAllocateOptionNone, __FILE__, __LINE__));
        if (m_Size != 0)
            std::memcpy(block, m_Data, m_Size * sizeof(T));
        Free();
        m_Data = block;
        m_Capacity = n;
        m_Owned = true;
    }

    // Refers to n values at block without owning them.
    void AssignExternal(T* block, size_t n)
    {
        Free();
        m_Data = block;
        m_Size = m_Capacity = n;
        m_Owned = false;
    }

private:
    void Free()
    {
        if (m_Owned && m_Data != nullptr)
            FreeWithLabel(m_Data, kMemParticles);
        m_Data = nullptr;
        m_Capacity = 0;
        m_Owned = false;
    }

    T* m_Data = nullptr;
    size_t m_Size = 0;
    size_t m_Capacity = 0;
    bool m_Owned = false;
};
