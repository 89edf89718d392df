// Per-thread stack of temporary memory.
#include "Runtime/Core/Memory/StackAllocator.h"

#include "Runtime/Core/Memory/LowLevelAllocator.h"
#include "Runtime/Core/Memory/MemoryManager.h"

namespace StackAllocatorDetail
{
    inline uintptr_t AlignUp(uintptr_t value, size_t align)
    {
        return (value + align - 1) & ~uintptr_t(align - 1);
    }

    inline size_t OverflowAlign(size_t align)
    {
        return ((align - 1) | 15) + 1;
    }

    inline BaseAllocator* OverflowAllocator()
    {
        return GetMemoryManager().GetAllocator(kMemTempOverflow);
    }

    const size_t kMaxBlockSize = size_t(1) << 31;
}



StackAllocator::StackAllocator(size_t blockSize, const char* name)
    : BaseAllocator(name)
    , m_Block(nullptr)
    , m_BlockSize(0)
    , m_LastAlloc(nullptr)
{
    if (blockSize >= StackAllocatorDetail::kMaxBlockSize)
        blockSize = StackAllocatorDetail::kMaxBlockSize - 16;
    m_Block = static_cast<char*>(LowLevelAllocator::Malloc(blockSize));
    if (m_Block != nullptr)
        m_BlockSize = blockSize;
    m_TotalReservedBytes.store(m_BlockSize, std::memory_order_relaxed);
}

StackAllocator::~StackAllocator()
{
    LowLevelAllocator::Free(m_Block);
}

uint32_t StackAllocator::ReadWord(const char* at)
{
    uint32_t value;
    std::memcpy(&value, at, sizeof(value));
    return value;
}

void StackAllocator::WriteWord(char* at, uint32_t value)
{
    std::memcpy(at, &value, sizeof(value));
}

char* StackAllocator::Previous(const void* ptr) const
{
    uint32_t offset = ReadWord(static_cast<const char*>(ptr) - 8);
    return offset != 0 ? m_Block + offset : nullptr;
}

char* StackAllocator::Top() const
{
    return m_LastAlloc != nullptr ? m_LastAlloc + (Header(m_LastAlloc) >> 1) : m_Block;
}

size_t StackAllocator::GetUsedBlockBytes() const
{
    return static_cast<size_t>(Top() - m_Block);
}

void* StackAllocator::Allocate(size_t size, size_t align)
{
    if (align == 0)
        align = 1;
    if (m_Block != nullptr && size < m_BlockSize)
    {
        uintptr_t block = reinterpret_cast<uintptr_t>(m_Block);
        uintptr_t start = StackAllocatorDetail::AlignUp(reinterpret_cast<uintptr_t>(Top()), align);
        uintptr_t headerRoom = StackAllocatorDetail::AlignUp(kHeaderRoom, align);
        if (start < block + m_BlockSize && m_BlockSize - (start - block) >= StackAllocatorDetail::AlignUp(size + headerRoom, align))
        {
            char* ptr = reinterpret_cast<char*>(start + headerRoom);
            WriteWord(ptr - 8, m_LastAlloc != nullptr ? static_cast<uint32_t>(m_LastAlloc - m_Block) : 0);
            WriteWord(ptr - 4, static_cast<uint32_t>(size << 1));
            m_LastAlloc = ptr;
            RegisterAllocationData(size, kHeaderRoom);
            return ptr;
        }
    }
    return StackAllocatorDetail::OverflowAllocator()->Allocate(size, StackAllocatorDetail::OverflowAlign(align));
}

void StackAllocator::Deallocate(void* ptr)
{
    if (ptr == nullptr)
        return;
    if (ptr == m_LastAlloc)
    {
        RegisterDeallocationData(Header(ptr) >> 1, kHeaderRoom);
        // Popping the top also reclaims the allocations right below it that
        // were freed out of order.
        m_LastAlloc = Previous(ptr);
        while (m_LastAlloc != nullptr && (Header(m_LastAlloc) & 1) != 0)
            m_LastAlloc = Previous(m_LastAlloc);
        return;
    }
    if (InBlock(ptr))
    {
        char* at = static_cast<char*>(ptr) - 4;
        uint32_t header = ReadWord(at);
        if ((header & 1) != 0)
            return; // already freed
        RegisterDeallocationData(header >> 1, kHeaderRoom);
        WriteWord(at, header | 1);
        return;
    }
    BaseAllocator* overflow = StackAllocatorDetail::OverflowAllocator();
    if (overflow->Contains(ptr))
        overflow->Deallocate(ptr);
    else
        GetMemoryManager().DeallocateFromOwner(ptr);
}

void* StackAllocator::Reallocate(void* ptr, size_t size, size_t align)
{
    if (ptr == nullptr)
        return Allocate(size, align);
    if (align == 0)
        align = 1;
    if (InBlock(ptr))
    {
        char* at = static_cast<char*>(ptr) - 4;
        uint32_t header = ReadWord(at);
        size_t oldSize = header >> 1;
        size_t topOffset = StackAllocatorDetail::AlignUp(static_cast<size_t>(Top() - m_Block), align);
        size_t room = m_BlockSize > topOffset ? m_BlockSize - topOffset : 0;
        bool aligned = (reinterpret_cast<uintptr_t>(ptr) & (align - 1)) == 0;
        if (aligned && (ptr == m_LastAlloc || size <= oldSize) && size < oldSize + room)
        {
            WriteWord(at, static_cast<uint32_t>(size << 1) | (header & 1));
            if ((header & 1) == 0)
            {
                RegisterDeallocationData(oldSize, 0);
                RegisterAllocationData(size, 0);
            }
            return ptr;
        }
        void* moved = Allocate(size, align);
        if (moved == nullptr)
            return nullptr;
        std::memcpy(moved, ptr, oldSize < size ? oldSize : size);
        Deallocate(ptr);
        return moved;
    }
    BaseAllocator* overflow = StackAllocatorDetail::OverflowAllocator();
    if (!overflow->Contains(ptr))
        return nullptr;
    return overflow->Reallocate(ptr, size, StackAllocatorDetail::OverflowAlign(align));
}

bool StackAllocator::IsOverflowPointer(const void* ptr)
{
    return StackAllocatorDetail::OverflowAllocator()->Contains(ptr);
}

bool StackAllocator::Owns(const void* ptr)
{
    if (ptr == nullptr)
        return false;
    if (ptr == m_LastAlloc || (!IsEmpty() && InBlock(ptr)))
        return true;
    return IsOverflowPointer(ptr);
}

bool StackAllocator::Contains(const void* ptr)
{
    return Owns(ptr);
}

size_t StackAllocator::GetPtrSize(const void* ptr) const
{
    if (InBlock(ptr))
        return Header(ptr) >> 1;
    return StackAllocatorDetail::OverflowAllocator()->GetPtrSize(ptr);
}

bool StackAllocator::SetBlockSize(size_t blockSize)
{
    if (!IsEmpty() || blockSize >= StackAllocatorDetail::kMaxBlockSize)
        return false;
    char* block = static_cast<char*>(LowLevelAllocator::Malloc(blockSize));
    if (block == nullptr)
        return false;
    LowLevelAllocator::Free(m_Block);
    m_Block = block;
    m_BlockSize = blockSize;
    m_TotalReservedBytes.store(blockSize, std::memory_order_relaxed);
    return true;
}
