// Scripts that wrap platform errors and notifications handed to them.
using System;
using NuvraEngine;

namespace NuvraTests
{
    public static class PlatformWrapperCalls
    {
        // "code|description|reason|name|wrapper of a null handle" of
        // wrappers made and dropped here.
        public static string Read(IntPtr error, IntPtr notification)
        {
            NSErrorWrapper e = NSErrorWrapper.CreateFrom(error);
            NSNotificationWrapper n = NSNotificationWrapper.CreateFrom(notification);
            return e.code + "|" + (e.localizedDescription ?? "null") + "|" + (e.localizedFailureReason ?? "null") + "|"
                + (n.name ?? "null") + "|" + (NSErrorWrapper.CreateFrom(IntPtr.Zero) == null) + ","
                + (NSNotificationWrapper.CreateFrom(IntPtr.Zero) == null);
        }

        static void MakeGarbage(IntPtr error, IntPtr notification)
        {
            for (int i = 0; i < 4; ++i)
            {
                new NSErrorWrapper(error);
                new NSNotificationWrapper(notification);
            }
        }

        // Wrappers that nothing holds any more are finalized.
        public static void DropWrappers(IntPtr error, IntPtr notification)
        {
            MakeGarbage(error, notification);
            for (int i = 0; i < 3; ++i)
            {
                GC.Collect();
                GC.WaitForPendingFinalizers();
            }
        }
    }
}
