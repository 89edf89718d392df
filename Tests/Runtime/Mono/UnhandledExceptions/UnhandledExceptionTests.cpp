// Managed exceptions that no script catches, inside the real managed runtime:
// the engine assembly's catcher is registered at load, writes one error entry
// per exception of the chain and ends the process with status 1 on the main
// thread, and a worker's escaped exception ends only that worker. The
// process-ending cases run in a child process (death tests that start the
// test binary again), never in the test process itself. Engine calls into
// scripts catch every exception, so the main-thread cases hand the event to
// its subscribers from a script, as the runtime does; the worker case is a
// real escaped exception.
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Support/MonoTestRuntime.h"

#include <gtest/gtest.h>

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>

namespace UnhandledExceptionTestsDetail
{
    // Until the debug bindings are registered by their own file, a stand-in
    // writes the scripts' error entries through the engine log.
    void LogFromScript(int level, MonoString* message, MonoObject*)
    {
        const std::string text = ManagedStringToUTF8(message);
        if (level == 2)
            ErrorString(text);
        else
            LogString(text);
    }

    void EnsureDebugLog()
    {
        for (const InternalCallEntry& entry : GetRegisteredInternalCalls())
            if (std::strcmp(entry.name, "NuvraEngine.Debug::Internal_Log") == 0)
                return;
        RegisterInternalCall("NuvraEngine.Debug::Internal_Log", reinterpret_cast<const void*>(&LogFromScript));
    }

    MonoManager& LoadEngine()
    {
        EnsureDebugLog();
        return MonoTestRuntime::Get().LoadManager();
    }

    MonoObject* CallScript(const char* method)
    {
        MonoClass* klass = GetMonoManager().FindClass("UnhandledExceptions", "NuvraTests");
        MonoObject* exception = nullptr;
        MonoObject* result = mono_runtime_invoke(mono_class_get_method_from_name(klass, method, 0), nullptr, nullptr, &exception);
        return result;
    }

    // In the child: the engine log goes to the standard error stream that the
    // death test reads.
    void LogToStandardError()
    {
        std::fflush(GetLogOutputStream());
        SetLogOutputStream(stderr);
    }

    const char* const kChainEntries =
        "Unhandled Exception: System.ApplicationException: outermost failure.*"
        "Inner Exception: System.InvalidOperationException: middle cause.*"
        "Inner Exception: System.ArgumentException: innermost cause";
}

TEST(UnhandledExceptions, EngineAssemblyRegistersItsCatcherAtLoad)
{
    using namespace UnhandledExceptionTestsDetail;
    LogCapture log;
    MonoManager& manager = LoadEngine();
    EXPECT_FALSE(log.Contains("RegisterUECatcher")) << log.Text();
    MonoClass* handler = manager.FindClass("UnhandledExceptionHandler", "NuvraEngine");
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(mono_class_get_image(handler), manager.GetAssemblyImage(0));
}

TEST(UnhandledExceptionsDeathTest, MainThreadExceptionLogsItsChainThenEndsTheProcess)
{
    using namespace UnhandledExceptionTestsDetail;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            LoadEngine();
            LogToStandardError();
            CallScript("RaiseChain");
            std::fprintf(stderr, "the process went on\n");
            std::exit(0);
        },
        testing::ExitedWithCode(1), kChainEntries);
}

TEST(UnhandledExceptionsDeathTest, NonExceptionObjectLogsNothingButStillEndsTheProcess)
{
    using namespace UnhandledExceptionTestsDetail;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            LoadEngine();
            LogToStandardError();
            std::fprintf(stderr, "before;");
            CallScript("RaiseNonException");
            std::exit(0);
        },
        testing::ExitedWithCode(1), "^before;$");
}

TEST(UnhandledExceptionsDeathTest, WorkerThreadExceptionIsLoggedAndEndsOnlyItsThread)
{
    using namespace UnhandledExceptionTestsDetail;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The worker's exception is logged with its chain and ends the worker;
    // the main thread goes on and ends the process itself.
    EXPECT_EXIT(
        {
            LoadEngine();
            LogToStandardError();
            CallScript("ThrowOnWorker");
            std::fprintf(stderr, "main thread went on\n");
            std::exit(0);
        },
        testing::ExitedWithCode(0), std::string(kChainEntries) + ".*main thread went on");
}
