// Uncaught-exception logging and the managed-exception stop: see
// UncaughtExceptions.h.
#include "Platform/iOS/UncaughtExceptions.h"

#include "Runtime/Core/Threads/Thread.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <string>
#include <typeinfo>

namespace UncaughtExceptionsDetail
{
// Installs a terminate handler that writes the pending exception to stderr, then hands over to the
// handler it replaced, which these two variables remember. DescribeUncaughtException builds the
// text in the caller's buffer, and CrashOnManagedException is a separate stop that doesn't use
// this state.
std::terminate_handler g_PreviousHandler = nullptr;
bool g_Installed = false;
}

void InstallExceptionLogger()
{
    // A second pass would store LogUncaughtException as its own predecessor, and the handler would
    // then call itself without end.
    if (UncaughtExceptionsDetail::g_Installed)
        return;
    UncaughtExceptionsDetail::g_PreviousHandler = std::set_terminate(LogUncaughtException);
    UncaughtExceptionsDetail::g_Installed = true;
}

const char* DescribeUncaughtException(std::exception_ptr exception, char* buffer, unsigned size)
{
    const char* name = "unknown";
    const char* reason = "";
    std::string typeName;
    if (exception)
    {
        try
        {
            // Rethrowing is how the type behind an exception_ptr is reached; anything not derived
            // from std::exception falls to the empty catch and is logged as "unknown".
            std::rethrow_exception(exception);
        }
        catch (const std::exception& e)
        {
            int status = 0;
            // The result is malloc'd, or null on failure, so it is copied into typeName before the
            // free and the mangled name stands in for null.
            char* demangled = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
            typeName = demangled ? demangled : typeid(e).name();
            std::free(demangled);
            reason = e.what();
            // what() lives as long as the exception object, which the pointer holds.
            std::snprintf(buffer, size, "Uncaught exception: %s: %s\n%s", typeName.c_str(), reason, "");
            return buffer;
        }
        catch (...)
        {
        }
    }
    std::snprintf(buffer, size, "Uncaught exception: %s: %s\n%s", name, reason, "");
    return buffer;
}

void LogUncaughtException()
{
    char text[1024];
    std::fprintf(stderr, "%s\n", DescribeUncaughtException(std::current_exception(), text, sizeof text));
    std::fflush(stderr);
    if (UncaughtExceptionsDetail::g_PreviousHandler)
        UncaughtExceptionsDetail::g_PreviousHandler();
    // Reached without an earlier handler, or if that one returns: a terminate handler must not
    // return.
    std::abort();
}

void CrashOnManagedException()
{
    if (Thread::CurrentThreadIsMainThread())
        std::abort();
}
