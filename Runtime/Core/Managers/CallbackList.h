// The engine's table of callback lists: numbered lists of up to six plain
// functions that other subsystems register with and the rendering side runs
// at fixed points (list 0 after a level was loaded, list 2 after a level's
// objects were destroyed on unload, list 5 when the graphics side started).
// Main thread only.
#pragma once

#include <cstdio>

using CallbackListFunction = void (*)();

struct CallbackList
{
    enum { kMaxCallbacks = 6 };
    CallbackListFunction functions[kMaxCallbacks] = {};
    int count = 0;

    // A function already in the list is not added again; a full list
    // reports and drops the new one.
    void Register(CallbackListFunction function)
    {
        for (int i = 0; i < count; ++i)
            if (functions[i] == function)
                return;
        if (count >= kMaxCallbacks)
        {
            std::fputs("Callback list is full\n", stderr);
            return;
        }
        functions[count++] = function;
    }

    void Unregister(CallbackListFunction function)
    {
        for (int i = 0; i < count; ++i)
        {
            if (functions[i] != function)
                continue;
            for (int j = i + 1; j < count; ++j)
                functions[j - 1] = functions[j];
            functions[--count] = nullptr;
            return;
        }
    }

    // A function may unregister itself while the list runs.
    void Invoke()
    {
        CallbackListFunction copy[kMaxCallbacks];
        const int n = count;
        for (int i = 0; i < n; ++i)
            copy[i] = functions[i];
        for (int i = 0; i < n; ++i)
            copy[i]();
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
