// The module table: engine modules outside the core enter one pair here, a
// class-recording step and an internal-call step. The class registry's
// RegisterAllClasses runs every module's recording step after the core's
// classes; the script host runs every internal-call step right after the
// engine's own internal calls are registered. Entries are added from a
// module's registration function before start-up registers the classes, so
// the table is plain zero-initialised storage. Main thread only.
//
// The optional built-in modules (navigation, animation, physics, terrain,
// 2D physics, audio, canvas UI) enter through one registration function, in
// that order, which marks them as entered; the table is never empty by then
// (the script host enters first), so the mark, not the count, says whether
// they are in.
#pragma once

#include <cstdio>
#include <cstdlib>

struct ModuleEntry
{
    // Records the module's classes with the class registry; receives the
    // context pointer given to InitializeModules. May be null.
    void (*initialize)(void* context);
    // Registers the module's internal calls with the script host. May be null.
    void (*registerInternalCalls)();
};

// Room for every engine module with a spare few: a full table stops the
// process.
enum { kMaxModuleEntries = 24 };

struct ModuleTable
{
    ModuleEntry entries[kMaxModuleEntries];
    int count;
    bool builtinsRegistered;
};

inline ModuleTable g_ModuleTable;

// Appends a module's pair. A full table stops the process: a module whose
// classes were never registered could not load any of its objects.
inline void RegisterModuleCallbacks(const ModuleEntry& entry)
{
    if (g_ModuleTable.count >= kMaxModuleEntries)
    {
        std::fputs("Module table is full\n", stderr);
        std::abort();
    }
    g_ModuleTable.entries[g_ModuleTable.count++] = entry;
}

// Appends a module whose only step records its classes, once: entered is
// the module's own flag, set here.
inline void RegisterModuleClassesOnce(bool& entered, void (*recordClasses)(void* context))
{
    if (entered)
        return;
    entered = true;
    RegisterModuleCallbacks(ModuleEntry{recordClasses, nullptr});
}

inline bool AreBuiltinModulesRegistered() { return g_ModuleTable.builtinsRegistered; }
inline void MarkBuiltinModulesRegistered() { g_ModuleTable.builtinsRegistered = true; }

// Calls every module's recording step in table order. The count is re-read
// after each call, so a module entered by a recording step runs too.
inline void InitializeModules(void* context)
{
    for (int i = 0; i < g_ModuleTable.count; ++i)
    {
        if (g_ModuleTable.entries[i].initialize != nullptr)
            g_ModuleTable.entries[i].initialize(context);
    }
}

// Calls every module's internal-call step in table order, re-reading the
// count after each call.
inline void RegisterModuleInternalCalls()
{
    for (int i = 0; i < g_ModuleTable.count; ++i)
    {
        if (g_ModuleTable.entries[i].registerInternalCalls != nullptr)
            g_ModuleTable.entries[i].registerInternalCalls();
    }
}
