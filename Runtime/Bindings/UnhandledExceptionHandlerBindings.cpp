// Internal call of NuvraEngine.UnhandledExceptionHandler: after the managed
// handler has logged an exception that no script caught, the process ends at
// once with status 1 when it happened on the main thread (the frame cannot go
// on in a defined state); other threads return to the runtime, whose
// unhandled-exception hook then ends that thread only.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Threads/Thread.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <pthread.h>


namespace UnhandledExceptionHandlerBindingsDetail
{
    void NativeUnhandledExceptionHandler()
    {
        if (!pthread_equal(Thread::GetCurrentThreadID(), Thread::GetMainThreadID()))
            return;
        // The error entries reach their files, then the process ends with
        // status 1 (an abort would run the runtime's crash reporter, which
        // waits on the other threads).
        EndProcessAfterFatalFailure();
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.UnhandledExceptionHandler::NativeUnhandledExceptionHandler", NativeUnhandledExceptionHandler),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
