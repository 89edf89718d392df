// Static storage for the runtime initialisation table. The table is a plain
// array so that registering from a static initialiser needs no constructed
// object and no allocation.
#include "Runtime/Core/Memory/RuntimeInitializeTable.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace
{
    // Zero-initialised before any static constructor runs.
    RuntimeInitializeRecord s_Records[kMaxRuntimeInitializeRecords];
    int s_Count;
}

RegisterRuntimeInitializeAndCleanup::RegisterRuntimeInitializeAndCleanup(RuntimeInitializeFunction initialize, RuntimeInitializeFunction cleanup, int order)
{
    RegisterStaticInitAndCleanup(this, initialize, cleanup, order);
}

RegisterRuntimeInitializeAndCleanup* RegisterStaticInitAndCleanup(RegisterRuntimeInitializeAndCleanup* registration,
    RuntimeInitializeFunction initialize, RuntimeInitializeFunction cleanup, int order)
{
    if (s_Count >= kMaxRuntimeInitializeRecords)
    {
        // Before main there is no log yet; an unregistered initialiser would
        // leave a global unconstructed, so stop here.
        std::fputs("Runtime initialisation table is full\n", stderr);
        std::abort();
    }
    s_Records[s_Count++] = RuntimeInitializeRecord { order, initialize, cleanup };
    return registration;
}

void ExecuteStaticInitializers()
{
    if (s_Count == 0)
        return;
    // Stable, so that records of equal order keep their registration order.
    std::stable_sort(s_Records, s_Records + s_Count,
        [](const RuntimeInitializeRecord& a, const RuntimeInitializeRecord& b) { return a.order < b.order; });
    // The count is read again each time: an initialiser may register more.
    for (int i = 0; i < s_Count; ++i)
    {
        if (s_Records[i].initialize)
            s_Records[i].initialize();
    }
}

void ExecuteStaticCleanup()
{
    for (int i = s_Count - 1; i >= 0; --i)
    {
        if (s_Records[i].cleanup)
            s_Records[i].cleanup();
    }
}

int GetRuntimeInitializeRecordCount()
{
    return s_Count;
}
