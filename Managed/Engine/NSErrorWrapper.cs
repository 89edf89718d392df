// An error of the platform layer handed to scripts, held for the wrapper's
// life (PlatformObjectHandle); an unknown handle answers 0 and nulls.
using System;
using System.Runtime.InteropServices;

namespace NuvraEngine
{
    public sealed class NSErrorWrapper : PlatformObjectHandle
    {
        public NSErrorWrapper(IntPtr error) : base(error)
        {
        }

        // Null for a null handle.
        public static NSErrorWrapper CreateFrom(IntPtr error)
        {
            return error == IntPtr.Zero ? null : new NSErrorWrapper(error);
        }

        public int code
        {
            get { return NuvraNSError_Code(m_Handle); }
        }

        public string localizedDescription
        {
            get { return Marshal.PtrToStringAnsi(NuvraNSError_Description(m_Handle)); }
        }

        public string localizedFailureReason
        {
            get { return Marshal.PtrToStringAnsi(NuvraNSError_Reason(m_Handle)); }
        }

        [DllImport("__Internal")]
        private static extern int NuvraNSError_Code(IntPtr handle);

        // The texts belong to the error: they are copied at once, never freed here.
        [DllImport("__Internal")]
        private static extern IntPtr NuvraNSError_Description(IntPtr handle);

        [DllImport("__Internal")]
        private static extern IntPtr NuvraNSError_Reason(IntPtr handle);
    }
}
