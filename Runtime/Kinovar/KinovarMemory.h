// The allocators behind Kinovar blobs. A blob never frees single records:
// its owner keeps one ChainedAllocator and resets it whole when the blob is
// replaced or the owner dies. All three allocators are single-threaded.
#pragma once

#include "Runtime/Core/Memory/MemoryManager.h"

#include <cstddef>
#include <cstdint>
#include <new>

namespace kinovar
{
namespace memory
{
class Allocator
{
public:
    virtual ~Allocator() = default;
    // size bytes at a power-of-two alignment, or null.
    virtual void* Allocate(size_t size, size_t alignment) = 0;
    virtual void Deallocate(void* pointer) = 0;

    // n default-constructed elements, or null (also for n 0).
    template<class T>
    T* ConstructArray(size_t n)
    {
        if (n == 0)
            return nullptr;
        void* memory = Allocate(n * sizeof(T), alignof(T));
        if (memory == nullptr)
            return nullptr;
        T* elements = static_cast<T*>(memory);
        for (size_t i = 0; i < n; ++i)
            new (elements + i) T();
        return elements;
    }
    template<class T>
    T* Construct() { return ConstructArray<T>(1); }
};

// A bump allocator over a chain of blocks taken from the engine memory
// manager under the animation label. Memory comes back only through Reset.
class ChainedAllocator : public Allocator
{
public:
    struct Block
    {
        Block* next;
        std::uint8_t* dataStart;
        size_t capacity;
    };

    explicit ChainedAllocator(size_t blockSize) : m_BlockSize(blockSize) {}
    ~ChainedAllocator() override { Reset(); }
    ChainedAllocator(const ChainedAllocator&) = delete;
    ChainedAllocator& operator=(const ChainedAllocator&) = delete;

    // Alignments above 16 are not supported: a block's data starts 16-aligned.
    void* Allocate(size_t size, size_t alignment) override;
    void Deallocate(void*) override {}
    // Makes the next size bytes of allocation one contiguous run.
    void Reserve(size_t size);
    // Frees every block; the block size is kept.
    void Reset();

    size_t GetBlockSize() const { return m_BlockSize; }
    const Block* GetFirstBlock() const { return m_First; }
    const Block* GetCurrentBlock() const { return m_Current; }
    std::uint8_t* GetCursor() const { return m_Cursor; }

    // Bytes asked of the engine for a block holding capacity bytes: the
    // header and room to start the data 16-aligned after it.
    static constexpr size_t BlockRequestSize(size_t capacity) { return capacity + sizeof(Block) + 15; }

private:
    Block* NewBlock(size_t capacity);

    Block* m_First = nullptr;
    Block* m_Current = nullptr;
    std::uint8_t* m_Cursor = nullptr;
    size_t m_BlockSize;
};

// Forwards to the engine memory manager under one label.
class KinovarAllocator : public Allocator
{
public:
    explicit KinovarAllocator(MemoryLabel label) : m_Label(label) {}
    void* Allocate(size_t size, size_t alignment) override;
    void Deallocate(void* pointer) override;

private:
    MemoryLabel m_Label;
};

// Carves allocations out of one buffer its owner supplies.
class InPlaceAllocator : public Allocator
{
public:
    InPlaceAllocator(void* buffer, size_t capacity)
        : m_Cursor(static_cast<std::uint8_t*>(buffer)), m_Base(static_cast<std::uint8_t*>(buffer)), m_Capacity(capacity) {}
    void* Allocate(size_t size, size_t alignment) override;
    void Deallocate(void*) override {}
    size_t GetUsed() const { return static_cast<size_t>(m_Cursor - m_Base); }

private:
    std::uint8_t* m_Cursor;
    std::uint8_t* m_Base;
    size_t m_Capacity;
};
}
}
