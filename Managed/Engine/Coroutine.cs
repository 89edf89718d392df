// A running coroutine as scripts see it: returned when one is started and
// yielded to wait until it finishes. Only the engine makes these; the first
// field holds the native record's address.
using System;
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class Coroutine : YieldInstruction
    {
        internal IntPtr nativeCoroutine;

        private Coroutine() {}

        // Hands the native record back; the engine frees it on its main thread.
        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void ReleaseCoroutine();

        ~Coroutine()
        {
            ReleaseCoroutine();
        }
    }
}
