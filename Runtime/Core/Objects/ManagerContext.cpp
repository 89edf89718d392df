// Storage of the manager context's slots.
#include "Runtime/Core/Objects/ManagerContext.h"

#include <cassert>

namespace
{
    Object* s_ManagerSlots[kManagerCount];
}

Object* GetManagerPtrFromContext(int slot)
{
    assert(slot >= 0 && slot < kManagerCount);
    return s_ManagerSlots[slot];
}

void SetManagerPtrInContext(int slot, Object* manager)
{
    assert(slot >= 0 && slot < kManagerCount);
    s_ManagerSlots[slot] = manager;
}
