// The runtime initialisation table: engine files that need global objects
// register an initialise and a clean-up function here from their static
// initialisers instead of constructing the objects statically, because static
// constructors run before the memory manager has its allocators. Runtime
// start-up runs the initialisers after the main thread's memory exists; runtime
// shutdown runs the clean-ups, last registered first, before the memory manager
// goes down.
#pragma once

using RuntimeInitializeFunction = void (*)();

struct RuntimeInitializeRecord
{
    int order;
    RuntimeInitializeFunction initialize; // may be null
    RuntimeInitializeFunction cleanup;    // may be null
};

// A static object whose construction registers one record.
//   static RegisterRuntimeInitializeAndCleanup s_Register(Init, Cleanup);
class RegisterRuntimeInitializeAndCleanup
{
public:
    RegisterRuntimeInitializeAndCleanup(RuntimeInitializeFunction initialize, RuntimeInitializeFunction cleanup, int order = 0);
};

enum { kMaxRuntimeInitializeRecords = 40 };

// Appends a record; called only from static initialisers. Returns the
// registration object. A table already holding kMaxRuntimeInitializeRecords
// records refuses the record and aborts, since a dropped initialiser would
// leave a global unconstructed.
RegisterRuntimeInitializeAndCleanup* RegisterStaticInitAndCleanup(RegisterRuntimeInitializeAndCleanup* registration,
    RuntimeInitializeFunction initialize, RuntimeInitializeFunction cleanup, int order);

// Sorts the records by ascending order and calls every initialise function.
// Called once by InitializeRuntimeStatics.
void ExecuteStaticInitializers();

// Calls every clean-up function from the last sorted record to the first.
// Called once by CleanupRuntimeStatics.
void ExecuteStaticCleanup();

// Number of records registered so far (for diagnostics and tests).
int GetRuntimeInitializeRecordCount();
