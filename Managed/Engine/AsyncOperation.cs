// The scripts' handle of an engine operation that runs over several frames (a
// level load, a user-authorization request). Only the engine makes these; a
// coroutine that yields one resumes when the operation is done. The handle
// owns one reference of the native operation and drops it when collected.
using System;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace NuvraEngine
{
    [StructLayout(LayoutKind.Sequential)]
    public class AsyncOperation : YieldInstruction
    {
        // The native operation; the first field, read by the engine in place.
        internal IntPtr nativeOperation;

        internal AsyncOperation()
        {
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void InternalDestroy();

        ~AsyncOperation()
        {
            InternalDestroy();
        }

        public extern bool isDone
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        // 0 to 1.
        public extern float progress
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        // Loading-thread priority of the operation; negative values are refused.
        public extern int priority
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        // Whether a loaded level may become active as soon as it is ready.
        public extern bool allowSceneActivation
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }
    }
}
