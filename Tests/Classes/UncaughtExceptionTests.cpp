// The uncaught-exception logger keeps the handler installed before it, and a
// managed exception nobody handled stops the process only on the main thread.
#include "Platform/iOS/UncaughtExceptions.h"

#include "Runtime/Player/Player.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace
{
[[noreturn]] void EarlierHandler()
{
    std::fputs("earlier handler ran\n", stderr);
    std::fflush(stderr);
    _exit(7);
}

void ThrowFireError()
{
    throw std::runtime_error("disk on fire");
}

// An exception escaping a noexcept function ends in the terminate handler.
void CallWithoutExceptions(void (*function)()) noexcept
{
    function();
}
}

TEST(UncaughtExceptions, LoggerWritesTheExceptionThenRunsTheEarlierHandler)
{
    EXPECT_EXIT(
        {
            std::set_terminate(EarlierHandler);
            InstallExceptionLogger();
            CallWithoutExceptions(ThrowFireError);
        },
        testing::ExitedWithCode(7),
        "Uncaught exception: std::runtime_error: disk on fire(.|\n)*earlier handler ran");
}

TEST(UncaughtExceptions, ManagedExceptionStopsOnlyOnTheMainThread)
{
    InitializeRuntimeStatics();
    std::thread worker([] { CrashOnManagedException(); });
    worker.join();
    SUCCEED();
    EXPECT_DEATH(CrashOnManagedException(), "");
}
