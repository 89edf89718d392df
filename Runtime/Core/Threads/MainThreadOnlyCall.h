// The thread rule of the internal calls. The engine's objects, scenes,
// renderers and managers are touched only by the main thread and guarded by
// no lock, so a script's own thread (or a callback the engine runs on another
// thread, such as an audio filter) that reaches one of them would race the
// frame that uses it. Every internal call is registered through a thin entry
// that, off the main thread, makes the managed exception
// "<Class>::<member> can only be called from the main thread." pending and
// returns a zero result without running the body; nothing changes and the
// calling script gets an exception it can catch. The few members that are
// safe on any thread (pure math, logging, the frame clock's readings, the
// releases finalizers make) are registered with their bodies directly.
#pragma once

#include "Runtime/Core/Threads/Thread.h"

#include <type_traits>
#include <vector>

// Names the refused call and raises the managed exception through the
// script host (nothing without one). entry is the checked entry's address.
void RefuseInternalCallOffMainThread(const void* entry);

// True for the members that run on any thread (full managed name,
// "NuvraEngine.Class::member").
bool InternalCallRunsOnAnyThread(const char* name);

// The single members of that rule, in table order (the whole classes are
// not listed).
std::vector<const char*> GetAnyThreadInternalCallMembers();

// The function to register for name: body itself for a member that runs on
// any thread, else checkedEntry, which is then known under name for the
// refusal's message.
const void* SelectInternalCallBody(const char* name, const void* body, const void* checkedEntry);

// The checked entry of Body: the same signature, the thread test, then Body.
template<auto Body>
struct MainThreadOnlyCall;

// Whether Body may throw or not, its checked entry says the same.
template<class Result, class... Arguments, bool NoThrow, Result (*Body)(Arguments...) noexcept(NoThrow)>
struct MainThreadOnlyCall<Body>
{
    static Result Call(Arguments... arguments) noexcept(NoThrow)
    {
        if (!CurrentThreadIsMainThread())
        {
            RefuseInternalCallOffMainThread(reinterpret_cast<const void*>(&Call));
            if constexpr (!std::is_void_v<Result>)
                return Result {};
            else
                return;
        }
        return Body(static_cast<Arguments>(arguments)...);
    }
};

// The checked entry's address as the registration tables keep it.
#define NUVRA_MAIN_THREAD_ONLY(function) reinterpret_cast<const void*>(&MainThreadOnlyCall<&function>::Call)
