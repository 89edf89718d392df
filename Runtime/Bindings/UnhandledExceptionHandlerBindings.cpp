// Internal call of NuvraEngine.UnhandledExceptionHandler: after the managed
// handler has logged an exception that no script caught, the process ends at
// once when it happened on the main thread (the frame cannot go on in a
// defined state); other threads return to the runtime's own handling.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Threads/Thread.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace UnhandledExceptionHandlerBindingsDetail
{
    void NativeUnhandledExceptionHandler()
    {
        if (!pthread_equal(Thread::GetCurrentThreadID(), Thread::GetMainThreadID()))
            return;
        // The error entries must reach their files before the process goes.
        if (FILE* log = GetLogOutputStream())
            std::fflush(log);
        std::fflush(stdout);
        std::fflush(stderr);
        // The runtime's own abort handler would print a crash dump and look
        // for a debugger; the default action ends the process at once with
        // the abort signal, which the system's crash reporting records.
        std::signal(SIGABRT, SIG_DFL);
        std::abort();
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.UnhandledExceptionHandler::NativeUnhandledExceptionHandler", NativeUnhandledExceptionHandler),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
