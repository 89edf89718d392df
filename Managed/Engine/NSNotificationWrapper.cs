// A notification of the platform layer handed to scripts, held for the
// wrapper's life (PlatformObjectHandle); an unknown handle answers a null name.
using System;
using System.Runtime.InteropServices;

namespace NuvraEngine
{
    public sealed class NSNotificationWrapper : PlatformObjectHandle
    {
        public NSNotificationWrapper(IntPtr notification) : base(notification)
        {
        }

        // Null for a null handle.
        public static NSNotificationWrapper CreateFrom(IntPtr notification)
        {
            return notification == IntPtr.Zero ? null : new NSNotificationWrapper(notification);
        }

        public string name
        {
            get { return Marshal.PtrToStringAnsi(NuvraNSNotification_Name(m_Handle)); }
        }

        // The name belongs to the notification: it is copied at once.
        [DllImport("__Internal")]
        private static extern IntPtr NuvraNSNotification_Name(IntPtr handle);
    }
}
