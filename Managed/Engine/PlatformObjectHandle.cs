// The base of the wrappers of platform-layer objects handed to scripts (see
// NSErrorWrapper, NSNotificationWrapper). It holds the object's handle and
// one retain of it for its life; its finalizer gives that retain back. A
// handle the platform layer does not know (made up, or already released)
// is not retained: the handle then reads as zero and the wrapper answers
// 0 and nulls.
using System;
using System.Runtime.InteropServices;

namespace NuvraEngine
{
    public abstract class PlatformObjectHandle
    {
        protected IntPtr m_Handle;

        protected PlatformObjectHandle(IntPtr handle)
        {
            m_Handle = NuvraNSObject_RetainObject(handle);
        }

        ~PlatformObjectHandle()
        {
            IntPtr handle = m_Handle;
            m_Handle = IntPtr.Zero;
            if (handle != IntPtr.Zero)
                NuvraNSObject_ReleaseObject(handle);
        }

        [DllImport("__Internal")]
        private static extern IntPtr NuvraNSObject_RetainObject(IntPtr handle);

        [DllImport("__Internal")]
        private static extern void NuvraNSObject_ReleaseObject(IntPtr handle);
    }
}
