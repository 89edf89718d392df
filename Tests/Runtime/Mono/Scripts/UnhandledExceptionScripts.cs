// Exceptions that no script catches: a chain of three, delivered to the
// domain's unhandled-exception event on the main thread the way the runtime
// delivers it, and a worker thread whose exception escapes it.
using System;
using System.Reflection;
using System.Threading;

namespace NuvraTests
{
    public static class UnhandledExceptions
    {
        public static Exception Chain()
        {
            Exception innermost = new ArgumentException("innermost cause");
            Exception middle = new InvalidOperationException("middle cause", innermost);
            return new ApplicationException("outermost failure", middle);
        }

        // The worker's exception reaches the runtime's unhandled-exception
        // event on the worker thread.
        public static void ThrowOnWorker()
        {
            Thread worker = new Thread(() => { throw Chain(); });
            worker.Start();
            worker.Join();
        }

        // Calls the current domain's unhandled-exception subscribers on the
        // calling thread with the arguments the runtime passes them.
        public static void RaiseOnThisThread(object exceptionObject)
        {
            FieldInfo field = typeof(AppDomain).GetField("UnhandledException", BindingFlags.NonPublic | BindingFlags.Instance);
            UnhandledExceptionEventHandler subscribers = (UnhandledExceptionEventHandler)field.GetValue(AppDomain.CurrentDomain);
            subscribers(AppDomain.CurrentDomain, new UnhandledExceptionEventArgs(exceptionObject, true));
        }

        // How many times the engine's catcher subscribed to the current domain.
        public static int EngineCatcherSubscriptions()
        {
            FieldInfo field = typeof(AppDomain).GetField("UnhandledException", BindingFlags.NonPublic | BindingFlags.Instance);
            Delegate subscribers = (Delegate)field.GetValue(AppDomain.CurrentDomain);
            int count = 0;
            if (subscribers != null)
                foreach (Delegate subscriber in subscribers.GetInvocationList())
                    if (subscriber.Method.DeclaringType.FullName == "NuvraEngine.UnhandledExceptionHandler")
                        count++;
            return count;
        }

        public static void RaiseChain() { RaiseOnThisThread(Chain()); }
        public static void RaiseNonException() { RaiseOnThisThread("not an exception"); }
    }
}
