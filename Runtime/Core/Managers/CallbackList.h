// The engine's table of callback lists: numbered lists of up to six plain
// functions that other subsystems register with and the rendering side runs
// at fixed points (list 0 after a level was loaded, list 1 before script
// classes are reloaded, list 2 after a level's
// objects were destroyed on unload, list 5 when the graphics side started).
// Main thread only.
#pragma once

using CallbackListFunction = void (*)();

struct CallbackList
{
    enum { kMaxCallbacks = 6 };
    // A null entry is free; entries keep their positions (no compaction).
    CallbackListFunction functions[kMaxCallbacks] = {};

    // Stores the function in the first free entry. A function registered
    // twice takes two entries and runs twice; a seventh is dropped.
    void Register(CallbackListFunction function)
    {
        for (CallbackListFunction& entry : functions)
        {
            if (entry == nullptr)
            {
                entry = function;
                return;
            }
        }
    }

    // Frees every entry that holds the function.
    void Unregister(CallbackListFunction function)
    {
        for (CallbackListFunction& entry : functions)
        {
            if (entry == function)
                entry = nullptr;
        }
    }

    // Each entry is read as the walk reaches it, so a function that
    // unregisters itself or a later one is honoured.
    void Invoke()
    {
        for (int i = 0; i < kMaxCallbacks; ++i)
        {
            if (CallbackListFunction function = functions[i])
                function();
        }
    }
};

struct CallbackListTable
{
    enum { kListCount = 8 };
    CallbackList lists[kListCount];

    void Register(int list, CallbackListFunction function)
    {
        if (list >= 0 && list < kListCount)
            lists[list].Register(function);
    }
    void Unregister(int list, CallbackListFunction function)
    {
        if (list >= 0 && list < kListCount)
            lists[list].Unregister(function);
    }
    void Invoke(int list)
    {
        if (list >= 0 && list < kListCount)
            lists[list].Invoke();
    }
};

inline CallbackListTable& GetCallbackListTable()
{
    static CallbackListTable table;
    return table;
}
