// The module table: engine modules outside the core (navigation, animation,
// 3D physics, terrain, 2D physics, audio, canvas UI) each enter one pair here,
// a class-recording step and a clean-up step. The class registry's
// RegisterAllClasses runs every module's recording step after the core's
// classes; shutdown runs the clean-ups. Entries are added from static
// initialisers or from a module's registration function before start-up
// registers the classes, so the table is plain zero-initialised storage.
#pragma once

#include <cstdio>
#include <cstdlib>

struct ModuleEntry
{
    // Records the module's classes with the class registry; receives the
    // context pointer given to InitializeModules. May be null.
    void (*initialize)(void* context);
    void (*cleanup)(); // may be null
};

enum { kMaxModuleEntries = 10 };

struct ModuleTable
{
    ModuleEntry entries[kMaxModuleEntries];
    int count;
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

inline void CleanupModules()
{
    for (int i = 0; i < g_ModuleTable.count; ++i)
    {
        if (g_ModuleTable.entries[i].cleanup != nullptr)
            g_ModuleTable.entries[i].cleanup();
    }
}
