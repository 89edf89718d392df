// Per-thread routing of temporary memory to each thread's stack.
#include "Runtime/Core/Memory/TLSAllocator.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Memory/StackAllocator.h"
#include "Runtime/Core/Utility/LogAssert.h"

namespace TLSAllocatorDetail
{
    // A plain pointer, constant-initialised: no thread-exit destructor, and
    // usable by threads the engine did not start (they read null).
    thread_local StackAllocator* t_CurrentStack = nullptr;
    std::atomic<int> g_TLSAllocatorInstances{0};
}



TLSAllocator::TLSAllocator(const char* name)
    : BaseAllocator(name)
{
    if (TLSAllocatorDetail::g_TLSAllocatorInstances.fetch_add(1) != 0)
        ErrorString("Only one instance of the TLS allocator is allowed because of TLS implementation");
    for (StackAllocator*& slot : m_Slots)
        slot = nullptr;
}

TLSAllocator::~TLSAllocator()
{
    TLSAllocatorDetail::g_TLSAllocatorInstances.fetch_sub(1);
}

int TLSAllocator::GetInstanceCount()
{
    return TLSAllocatorDetail::g_TLSAllocatorInstances.load();
}

StackAllocator* TLSAllocator::GetCurrentStack() const
{
    return TLSAllocatorDetail::t_CurrentStack;
}

void* TLSAllocator::Allocate(size_t size, size_t align)
{
    StackAllocator* stack = TLSAllocatorDetail::t_CurrentStack;
    return stack != nullptr ? stack->Allocate(size, align) : nullptr;
}

void* TLSAllocator::Reallocate(void* ptr, size_t size, size_t align)
{
    StackAllocator* stack = TLSAllocatorDetail::t_CurrentStack;
    if (stack == nullptr || !stack->Owns(ptr))
        return nullptr;
    return stack->Reallocate(ptr, size, align);
}

void TLSAllocator::Deallocate(void* ptr)
{
    if (StackAllocator* stack = TLSAllocatorDetail::t_CurrentStack)
        stack->Deallocate(ptr);
}

bool TLSAllocator::TryDeallocate(void* ptr)
{
    StackAllocator* stack = TLSAllocatorDetail::t_CurrentStack;
    if (stack == nullptr || !stack->Owns(ptr))
        return false;
    stack->Deallocate(ptr);
    return true;
}

bool TLSAllocator::Contains(const void* ptr)
{
    StackAllocator* stack = TLSAllocatorDetail::t_CurrentStack;
    return stack != nullptr && stack->Contains(ptr);
}

bool TLSAllocator::IsActive()
{
    return TLSAllocatorDetail::t_CurrentStack != nullptr;
}

size_t TLSAllocator::GetPtrSize(const void* ptr) const
{
    StackAllocator* stack = TLSAllocatorDetail::t_CurrentStack;
    return stack != nullptr ? stack->GetPtrSize(ptr) : 0;
}

template<class Read>
size_t TLSAllocator::SumOverStacks(Read read)
{
    Mutex::AutoLock lock(m_SlotMutex);
    size_t total = 0;
    for (StackAllocator* stack : m_Slots)
    {
        if (stack != nullptr)
            total += read(stack);
    }
    return total;
}

size_t TLSAllocator::GetAllocatedBytes()
{
    return SumOverStacks([](StackAllocator* stack) { return stack->GetAllocatedBytes(); });
}

size_t TLSAllocator::GetAllocatedBytesWithOverhead()
{
    return SumOverStacks([](StackAllocator* stack) { return stack->GetAllocatedBytesWithOverhead(); });
}

size_t TLSAllocator::GetReservedBytes()
{
    return SumOverStacks([](StackAllocator* stack) { return stack->GetReservedBytes(); });
}

void TLSAllocator::ThreadInitialize(BaseAllocator* stack)
{
    StackAllocator* stackAllocator = static_cast<StackAllocator*>(stack);
    TLSAllocatorDetail::t_CurrentStack = stackAllocator;
    Mutex::AutoLock lock(m_SlotMutex);
    for (StackAllocator*& slot : m_Slots)
    {
        if (slot == nullptr)
        {
            slot = stackAllocator;
            return;
        }
    }
    // More live threads than slots: the stack works but is missing from the sums.
}

void TLSAllocator::ThreadCleanup()
{
    StackAllocator* stack = TLSAllocatorDetail::t_CurrentStack;
    if (stack == nullptr)
        return;
    TLSAllocatorDetail::t_CurrentStack = nullptr;
    {
        Mutex::AutoLock lock(m_SlotMutex);
        for (StackAllocator*& slot : m_Slots)
        {
            if (slot == stack)
            {
                slot = nullptr;
                break;
            }
        }
    }
    stack->~StackAllocator();
    FreeWithLabel(stack, kMemManager);
}
