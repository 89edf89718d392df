// "IOS new_delete": the allocator of label 2 (global new and delete), plain
// system malloc and free with no header and no statistics.
//
// The system heap cannot be asked safely whether an arbitrary address starts
// one of its blocks (glibc reads the bytes in front of the pointer, and
// freeing anything else aborts the process), so this allocator records the
// blocks it hands out and owns exactly those. The memory manager frees
// through it only what it made: a pointer that no allocator owns (another
// thread's temporary memory, a stray address) is not freed. Blocks that
// global new makes directly are freed by global delete, never through here.
#pragma once

#include "Runtime/Core/Memory/BaseAllocator.h"
#include "Runtime/Core/Threads/Mutex.h"

#include <unordered_set>

class IphoneNewLabelAllocator : public BaseAllocator
{
public:
    explicit IphoneNewLabelAllocator(const char* name) : BaseAllocator(name) {}

    void* Allocate(size_t size, size_t align) override;
    // Null (the old block kept) when ptr is not one of this allocator's
    // blocks or the system cannot serve the new size.
    void* Reallocate(void* ptr, size_t size, size_t align) override;
    // Frees ptr when it is one of this allocator's blocks; ignores anything else.
    void Deallocate(void* ptr) override;
    bool TryDeallocate(void* ptr) override;
    // True for exactly the blocks this allocator handed out and has not freed.
    bool Contains(const void* ptr) override;
    size_t GetPtrSize(const void* ptr) const override { return GetSystemBlockSize(ptr); }
    // Usable size of one of this allocator's blocks; 0 for any other pointer.
    virtual size_t GetSystemBlockSize(const void* ptr) const;

private:
    // Records ptr; false (ptr freed) when the record cannot be made.
    bool Track(void* ptr);
    bool Untrack(const void* ptr);

    // The live blocks. Guarded by m_Mutex: any thread may allocate and free.
    // The set's own nodes come from global new, which never routes back
    // here, so recording a block cannot recurse.
    std::unordered_set<const void*> m_Blocks;
    mutable Mutex m_Mutex;
};
