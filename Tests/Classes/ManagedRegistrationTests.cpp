// The entry points scripts reach by P/Invoke, the shell's internal calls and
// the switches set before the application starts.
#include "Classes/Managed/ManagedRegistration.h"
#include "Classes/Managed/PlatformObjectHandles.h"

#include "Runtime/Mono/MonoRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
struct RecordingSdk : SdkBridgeTarget
{
    std::vector<std::string> calls;
    void Invoke(const char* method, const char* text, int number, int flag) override
    {
        calls.push_back(std::string(method) + "|" + text + "|" + std::to_string(number) + "|" + std::to_string(flag));
    }
};
}

TEST(ManagedRegistration, EntryPointsAreBoundInOrderAndForwardToTheSdk)
{
    RegisterManagedModules();
    const auto& entries = GetPInvokeEntryPoints();
    ASSERT_EQ(entries.size(), 26u);
    EXPECT_STREQ(entries.front().name, "_cleanAllNotifi");
    EXPECT_STREQ(entries[19].name, "_updateInfo");
    EXPECT_STREQ(entries.back().name, "NuvraNSNotification_Name");
    EXPECT_EQ(FindPInvokeEntryPoint("_nope"), nullptr);
    EXPECT_FALSE(IsGyroscopeUseAllowed());

    RecordingSdk sdk;
    SetSdkBridgeTarget(&sdk);
    using Plain = void (*)();
    for (const char* empty : {"_loginEx", "_rateGame", "_getAppVersion", "_extends", "_enterGame", "_createRole"})
        reinterpret_cast<Plain>(const_cast<void*>(FindPInvokeEntryPoint(empty)))();
    EXPECT_TRUE(sdk.calls.empty());

    reinterpret_cast<void (*)(const char*)>(const_cast<void*>(FindPInvokeEntryPoint("_login")))("s12");
    reinterpret_cast<void (*)(const char*, int, int)>(const_cast<void*>(FindPInvokeEntryPoint("_pushNotification")))("wake", 60, 0);
    reinterpret_cast<Plain>(const_cast<void*>(FindPInvokeEntryPoint("_updateInfo")))();
    SetSdkBridgeTarget(nullptr);
    const std::vector<std::string> expected = {"loginWithServerId:|s12|0|0", "notyfiction:after:repeat:|wake|60|0",
                                               "updateinfo||0|0"};
    EXPECT_EQ(sdk.calls, expected);
}

TEST(ManagedRegistration, ShellInternalCallsWaitInTheRuntimeTable)
{
    RegisterManagedModules();
    std::vector<std::string> names;
    for (const InternalCallEntry& entry : GetRegisteredInternalCalls())
        names.push_back(entry.name);
    for (const char* name : {"NuvraEngine.Handheld::StartActivityIndicator", "NuvraEngine.Handheld::StopActivityIndicator"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    // Only the engine's own binding opens addresses, through the shell's one
    // opener: the shell registers no second one.
    EXPECT_EQ(std::count(names.begin(), names.end(), "NuvraEngine.Application::OpenURL"), 1);
}

// The object helpers as scripts reach them: through the bound entry points,
// with handles that are retained, released, and forged.
TEST(ManagedRegistration, ObjectHelpersAnswerLiveHandlesOnlyAndFreeOnTheLastRelease)
{
    RegisterManagedModules();
    auto bound = [](const char* name) { return const_cast<void*>(FindPInvokeEntryPoint(name)); };
    auto retain = reinterpret_cast<void* (*)(void*)>(bound("NuvraNSObject_RetainObject"));
    auto release = reinterpret_cast<void (*)(void*)>(bound("NuvraNSObject_ReleaseObject"));
    auto code = reinterpret_cast<int (*)(void*)>(bound("NuvraNSError_Code"));
    auto description = reinterpret_cast<const char* (*)(void*)>(bound("NuvraNSError_Description"));
    auto reason = reinterpret_cast<const char* (*)(void*)>(bound("NuvraNSError_Reason"));
    auto name = reinterpret_cast<const char* (*)(void*)>(bound("NuvraNSNotification_Name"));
    ASSERT_TRUE(retain && release && code && description && reason && name);

    PlatformError failure;
    failure.code = -1009;
    failure.description = "The Internet connection appears to be offline.";
    void* error = HandOutPlatformObject(failure);
    plat::Notification posted;
    posted.name = "kNuvraOnOpenURL";
    void* notification = HandOutPlatformObject(posted);

    EXPECT_EQ(code(error), -1009);
    EXPECT_STREQ(description(error), "The Internet connection appears to be offline.");
    EXPECT_EQ(reason(error), nullptr); // no failure reason given
    EXPECT_STREQ(name(notification), "kNuvraOnOpenURL");
    // A handle of the other kind answers nothing.
    EXPECT_EQ(name(error), nullptr);
    EXPECT_EQ(code(notification), 0);

    // Two retains: the object lives until the second release.
    EXPECT_EQ(retain(error), error);
    release(error);
    EXPECT_EQ(code(error), -1009);
    release(error);
    EXPECT_FALSE(IsLivePlatformObject(error));
    EXPECT_EQ(code(error), 0);
    EXPECT_EQ(description(error), nullptr);
    EXPECT_EQ(retain(error), nullptr);
    release(error); // once more: nothing happens

    // Values a script made up, including a real address, are no handles.
    int local = 0;
    for (void* forged : {static_cast<void*>(nullptr), static_cast<void*>(&local), reinterpret_cast<void*>(~uintptr_t(0))})
    {
        EXPECT_EQ(retain(forged), nullptr);
        EXPECT_EQ(description(forged), nullptr);
        EXPECT_EQ(name(forged), nullptr);
        release(forged);
    }
    EXPECT_STREQ(name(notification), "kNuvraOnOpenURL");
    release(notification);
    EXPECT_FALSE(IsLivePlatformObject(notification));
}
