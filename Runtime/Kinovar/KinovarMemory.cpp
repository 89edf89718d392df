/*
 * Hands out aligned memory by bumping a cursor through linked blocks, by passing requests to the
 * engine, or by carving up one fixed buffer. The chained path opens its first block on demand and
 * appends another when the current one runs short; keeping the list head lets a reset free them
 * all. An allocation that can't be met returns null and leaves the cursor where it was.
 */
#include "Runtime/Kinovar/KinovarMemory.h"

namespace kinovar
{
namespace memory
{
namespace
{
std::uintptr_t AlignUp(std::uintptr_t value, size_t alignment)
{
    // Adds the distance to the next multiple, which needs a power-of-two alignment: 20 at 16 adds
    // 12 and gives 32, while 32 adds 0.
    return value + ((0 - value) & (alignment - 1));
}
}

ChainedAllocator::Block* ChainedAllocator::NewBlock(size_t capacity)
{
    void* memory = AllocateWithLabel(BlockRequestSize(capacity), 16, kMemAnimation,
        kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__);
    if (memory == nullptr)
        return nullptr;
    Block* block = static_cast<Block*>(memory);
    block->next = nullptr;
    block->dataStart = reinterpret_cast<std::uint8_t*>(AlignUp(reinterpret_cast<std::uintptr_t>(block + 1), 16));
    block->capacity = capacity;
    return block;
}

void* ChainedAllocator::Allocate(size_t size, size_t alignment)
{
    if (m_First == nullptr)
    {
        Block* block = NewBlock(m_BlockSize);
        if (block == nullptr)
            return nullptr;
        m_First = m_Current = block;
        m_Cursor = block->dataStart;
    }
    const std::uintptr_t cursor = reinterpret_cast<std::uintptr_t>(m_Cursor);
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(m_Current->dataStart) + m_Current->capacity;
    // Conservative: the worst alignment padding is counted.
    if (size + alignment - 1 > end - cursor || cursor > end)
    {
        // An oversized request gets a block of exactly its size, which suffices because fresh data
        // starts 16-aligned and needs no padding. The old block's tail stays unused until Reset.
        Block* block = NewBlock(size > m_BlockSize ? size : m_BlockSize);
        if (block == nullptr)
            return nullptr;
        m_Current->next = block;
        m_Current = block;
        m_Cursor = block->dataStart;
    }
    std::uint8_t* result = reinterpret_cast<std::uint8_t*>(AlignUp(reinterpret_cast<std::uintptr_t>(m_Cursor), alignment));
    m_Cursor = result + size;
    return result;
}

void ChainedAllocator::Reserve(size_t size)
{
    if (size == 0)
        return;
    if (m_First == nullptr)
    {
        Block* block = NewBlock(size);
        if (block == nullptr)
            return;
        m_First = m_Current = block;
        m_Cursor = block->dataStart;
        return;
    }
    Block* block = NewBlock(size > m_BlockSize ? size : m_BlockSize);
    if (block == nullptr)
        return;
    m_Current->next = block;
    m_Current = block;
    m_Cursor = block->dataStart;
}

void ChainedAllocator::Reset()
{
    Block* block = m_First;
    while (block != nullptr)
    {
        // The link lives inside the memory being freed, so it must be read first.
        Block* next = block->next;
        FreeWithLabel(block, kMemAnimation);
        block = next;
    }
    // Null pointers make a repeated Reset harmless and let the next Allocate start a new chain.
    m_First = m_Current = nullptr;
    m_Cursor = nullptr;
}

void* KinovarAllocator::Allocate(size_t size, size_t alignment)
{
    return AllocateWithLabel(size, alignment, m_Label, kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__);
}

void KinovarAllocator::Deallocate(void* pointer)
{
    if (pointer != nullptr)
        FreeWithLabel(pointer, m_Label);
}

void* InPlaceAllocator::Allocate(size_t size, size_t alignment)
{
    const std::uintptr_t result = AlignUp(reinterpret_cast<std::uintptr_t>(m_Cursor), alignment);
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(m_Base) + m_Capacity;
    // Testing result first keeps end - result from wrapping below zero. With 4 bytes left after
    // alignment, a size of 4 fits and 5 fails.
    if (result > end || size > end - result)
        return nullptr;
    m_Cursor = reinterpret_cast<std::uint8_t*>(result + size);
    return reinterpret_cast<void*>(result);
}
}
}
