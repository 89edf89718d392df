// A growable array stored in fixed-size chunks: elements never move once
// created, so pointers to them stay valid while the array grows. The external
// references of a serialized file live in one, since the persistent manager
// keeps pointers to them.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

template<class T, size_t kChunkSize>
class ChunkedArray
{
public:
    ChunkedArray() : m_Size(0) {}
    ChunkedArray(const ChunkedArray&) = delete;
    ChunkedArray& operator=(const ChunkedArray&) = delete;

    size_t size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }

    T& operator[](size_t index) { return m_Chunks[index / kChunkSize][index % kChunkSize]; }
    const T& operator[](size_t index) const { return m_Chunks[index / kChunkSize][index % kChunkSize]; }

    T& push_back(const T& value)
    {
        resize(m_Size + 1);
        T& slot = (*this)[m_Size - 1];
        slot = value;
        return slot;
    }
    // Grows with default-constructed elements; shrinking resets the dropped
    // elements and frees whole chunks no longer used.
    void resize(size_t size)
    {
        while (m_Chunks.size() * kChunkSize < size)
            m_Chunks.push_back(std::make_unique<T[]>(kChunkSize));
        for (size_t i = size; i < m_Size; ++i)
            (*this)[i] = T();
        m_Size = size;
        size_t chunksNeeded = (size + kChunkSize - 1) / kChunkSize;
        m_Chunks.resize(chunksNeeded);
    }
    void clear() { resize(0); }

private:
    std::vector<std::unique_ptr<T[]>> m_Chunks;
    size_t m_Size;
};
