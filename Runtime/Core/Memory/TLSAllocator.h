// The memory manager's temporary allocator ("ALLOC_TEMP_THREAD"): binds one
// StackAllocator to each thread through thread-local storage and forwards
// every call to the calling thread's stack, so temporary memory needs neither
// a lock nor a search. A table of 128 slots records the live threads' stacks
// for the statistics. Only one instance may exist.
#pragma once

#include "Runtime/Core/Memory/BaseAllocator.h"
#include "Runtime/Core/Threads/Mutex.h"

class StackAllocator;

class TLSAllocator : public BaseAllocator
{
public:
    enum { kMaxThreadSlots = 128 };

    explicit TLSAllocator(const char* name);
    ~TLSAllocator() override;

    // Null on a thread without a stack.
    void* Allocate(size_t size, size_t align) override;
    // Null without a stack, or when ptr is not the calling thread's temporary
    // memory (the memory manager then reroutes).
    void* Reallocate(void* ptr, size_t size, size_t align) override;
    void Deallocate(void* ptr) override;
    bool Contains(const void* ptr) override;
    // The calling thread has a stack.
    bool IsActive() override;
    size_t GetAllocatedBytes() override;
    size_t GetAllocatedBytesWithOverhead() override;
    size_t GetReservedBytes() override;
    size_t GetPtrSize(const void* ptr) const override;
    void* GetAllocationRoot(const void*) override { return nullptr; }
    // Binds stack (a StackAllocator) to the calling thread.
    void ThreadInitialize(BaseAllocator* stack) override;
    // Unbinds, destroys and frees (kMemManager) the calling thread's stack.
    void ThreadCleanup() override;

    // Frees ptr when it is the calling thread's temporary memory (or its
    // overflow); false otherwise.
    bool TryDeallocate(void* ptr) override;

    // The calling thread's stack, or null.
    StackAllocator* GetCurrentStack() const;
    static int GetInstanceCount();

private:
    template<class Read>
    size_t SumOverStacks(Read read);

    StackAllocator* m_Slots[kMaxThreadSlots];
    // Guards the slots against a thread ending while the statistics read its
    // stack; taken only at thread start and end and by the statistics.
    Mutex m_SlotMutex;
};
