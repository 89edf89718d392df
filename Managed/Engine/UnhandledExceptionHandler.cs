// Catches managed exceptions that no script caught: writes each one, with its
// chain of inner exceptions, to the error log, then lets the engine end the
// process when the exception happened on the main thread.
using System;
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public class UnhandledExceptionHandler
    {
        private const string ExceptionTitle = "Unhandled Exception: ";
        private const string InnerExceptionTitle = "Inner Exception: ";

        // Called by name by the engine once its own assemblies are loaded;
        // every further call adds one more subscription.
        private static void RegisterUECatcher()
        {
            AppDomain.CurrentDomain.UnhandledException += new UnhandledExceptionEventHandler(HandleUnhandledException);
        }

        private static void HandleUnhandledException(object sender, UnhandledExceptionEventArgs args)
        {
            Exception exception = args.ExceptionObject as Exception;
            if (exception != null)
                PrintException(ExceptionTitle, exception);
            NativeUnhandledExceptionHandler();
        }

        // One error entry per exception of the chain, outermost first.
        private static void PrintException(string title, Exception exception)
        {
            Debug.LogError(title + exception.ToString());
            if (exception.InnerException != null)
                PrintException(InnerExceptionTitle, exception.InnerException);
        }

        // Ends the process at once on the main thread; returns on any other.
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void NativeUnhandledExceptionHandler();
    }
}
