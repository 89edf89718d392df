// The entry points scripts reach by P/Invoke, the shell's internal calls and
// the switches set before the application starts.
#include "Classes/Managed/ManagedRegistration.h"

#include "Runtime/Mono/MonoRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
struct RecordingSdk : SdkBridgeTarget
{
    std::vector<std::string> calls;
    void Invoke(const char* method, const char* text, int number) override
    {
        calls.push_back(std::string(method) + "|" + text + "|" + std::to_string(number));
    }
};
}

TEST(ManagedRegistration, EntryPointsAreBoundInOrderAndForwardToTheSdk)
{
    RegisterManagedModules();
    const auto& entries = GetPInvokeEntryPoints();
    ASSERT_EQ(entries.size(), 20u);
    EXPECT_STREQ(entries.front().name, "_cleanAllNotifi");
    EXPECT_STREQ(entries.back().name, "_updateInfo");
    EXPECT_EQ(FindPInvokeEntryPoint("_nope"), nullptr);
    EXPECT_FALSE(IsGyroscopeUseAllowed());

    RecordingSdk sdk;
    SetSdkBridgeTarget(&sdk);
    using Plain = void (*)();
    for (const char* empty : {"_loginEx", "_rateGame", "_getAppVersion", "_extends", "_enterGame", "_createRole"})
        reinterpret_cast<Plain>(const_cast<void*>(FindPInvokeEntryPoint(empty)))();
    EXPECT_TRUE(sdk.calls.empty());

    reinterpret_cast<void (*)(const char*)>(const_cast<void*>(FindPInvokeEntryPoint("_login")))("s12");
    reinterpret_cast<void (*)(const char*, int)>(const_cast<void*>(FindPInvokeEntryPoint("_pushNotification")))("wake", 60);
    reinterpret_cast<Plain>(const_cast<void*>(FindPInvokeEntryPoint("_updateInfo")))();
    SetSdkBridgeTarget(nullptr);
    const std::vector<std::string> expected = {"loginWithServerId:|s12|0", "notyfiction:after:repeat:|wake|60",
                                               "updateinfo||0"};
    EXPECT_EQ(sdk.calls, expected);
}

TEST(ManagedRegistration, ShellInternalCallsWaitInTheRuntimeTable)
{
    RegisterManagedModules();
    std::vector<std::string> names;
    for (const InternalCallEntry& entry : GetRegisteredInternalCalls())
        names.push_back(entry.name);
    for (const char* name : {"NuvraEngine.Handheld::StartActivityIndicator", "NuvraEngine.Handheld::StopActivityIndicator",
                             "NuvraEngine.Application::OpenURL"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}
