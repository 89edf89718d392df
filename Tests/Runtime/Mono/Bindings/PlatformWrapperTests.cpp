// The wrappers of platform errors and notifications inside the real managed
// runtime: they read their object through its handle, keep it alive while
// they live, give their retain back once when finalized, and answer nothing
// for a handle the platform layer does not know. The scripts are in
// PlatformWrapperScripts.cs.
#include "Classes/Managed/PlatformObjectHandles.h"
#include "Tests/Runtime/Mono/Bindings/ScriptApiTestSupport.h"

#include <gtest/gtest.h>

namespace PlatformWrapperTestsDetail
{
    using namespace ScriptApiTestSupport;
    constexpr const char* kCalls = "PlatformWrapperCalls";
}

class PlatformWrapperTest : public PlatformWrapperTestsDetail::ScriptApiTest
{
};

TEST_F(PlatformWrapperTest, WrappersHoldTheirObjectUntilFinalizedAndRefuseUnknownHandles)
{
    using namespace PlatformWrapperTestsDetail;
    PlatformError failure;
    failure.code = 42;
    failure.description = "it broke";
    failure.failureReason = "no room";
    failure.hasFailureReason = true;
    void* error = HandOutPlatformObject(failure);
    plat::Notification posted;
    posted.name = "Posted";
    void* notification = HandOutPlatformObject(posted);

    EXPECT_EQ(CallText(kCalls, "Read", { &error, &notification }), "42|it broke|no room|Posted|True,True");
    // The hand-out's own retain goes: dropped wrappers give theirs back when
    // they are finalized, and then nothing holds the objects.
    Call(kCalls, "DropWrappers", { &error, &notification });
    NuvraNSObject_ReleaseObject(error);
    NuvraNSObject_ReleaseObject(notification);
    Call(kCalls, "DropWrappers", { &error, &notification });
    EXPECT_FALSE(IsLivePlatformObject(error));
    EXPECT_FALSE(IsLivePlatformObject(notification));

    // A released handle, or one never handed out, is not retained again.
    void* forged = reinterpret_cast<void*>(uintptr_t(0x7fff0000));
    EXPECT_EQ(CallText(kCalls, "Read", { &error, &forged }), "0|null|null|null|True,True");
    EXPECT_FALSE(IsLivePlatformObject(error));
}
