// "IOS new_delete": the allocator of label 2 (global new and delete), plain
// system malloc and free with no header and no statistics.
//
// The system heap cannot be asked safely whether an arbitrary address starts
// one of its blocks (glibc reads the bytes in front of the pointer), so this
// allocator is the owner of last resort: the memory manager asks every other
// allocator first and credits a pointer that none of them owns to the system
// heap. Contains on its own only rules out what cannot be a system block.
#pragma once

#include "Runtime/Core/Memory/BaseAllocator.h"

class IphoneNewLabelAllocator : public BaseAllocator
{
public:
    explicit IphoneNewLabelAllocator(const char* name) : BaseAllocator(name) {}

    void* Allocate(size_t size, size_t align) override;
    void* Reallocate(void* ptr, size_t size, size_t align) override;
    void Deallocate(void* ptr) override;
    // False for null and for addresses the system heap never returns (not
    // 16-byte aligned); true otherwise. See the file comment.
    bool Contains(const void* ptr) override;
    // Usable size of a system block; ptr must be a block this allocator
    // returned. Used when a block moves to another allocator.
    size_t GetPtrSize(const void* ptr) const override { return GetSystemBlockSize(ptr); }
    virtual size_t GetSystemBlockSize(const void* ptr) const;
};
