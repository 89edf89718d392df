// Display as scripts use it: the placeholder main display before the player
// layer's first list, lists handed over by the player engine's call by name,
// the update event fired the same way, and the per-display members reaching
// the display services with the display's screen.
#include "Platform/iOS/PlayerEngine.h"
#include "Runtime/Core/Platform/ScriptDisplayServices.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace DisplayTestsDetail
{
    using namespace BindingTestSupport;

    constexpr const char* kCalls = "DisplayCalls";

    const void* Screen(uintptr_t address) { return reinterpret_cast<const void*>(address); }

    // Screens by address: 0x10 is 640x480, 0x20 is 1920x1080; each reports
    // buffers at its address plus 1 and 2, and records resolution requests.
    class RecordingDisplays : public ScriptDisplayServices
    {
    public:
        void GetSystemSize(const void* screen, int& width, int& height) override
        {
            const uintptr_t address = reinterpret_cast<uintptr_t>(screen);
            width = address == 0x20 ? 1920 : 640;
            height = address == 0x20 ? 1080 : 480;
        }
        void GetRenderingBuffers(const void* screen, void*& color, void*& depth) override
        {
            color = reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(screen) + 1);
            depth = reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(screen) + 2);
        }
        void SetRenderingResolution(const void* screen, int width, int height) override
        {
            requests += std::to_string(reinterpret_cast<uintptr_t>(screen)) + ":" + std::to_string(width) + "x" +
                std::to_string(height) + ";";
        }
        std::string requests;
    };

    class DisplayApiTest : public BindingTest
    {
    protected:
        void SetUp() override
        {
            ASSERT_NO_FATAL_FAILURE(BindingTest::SetUp());
            SetScriptDisplayServices(&displays);
        }
        void TearDown() override
        {
            if (MonoTestRuntime::StartFailed())
                return;
            SetScriptDisplayServices(nullptr);
            BindingTest::TearDown();
        }
        RecordingDisplays displays;
    };
}

using DisplayTestsDetail::DisplayApiTest;

TEST_F(DisplayApiTest, ListsFromThePlayerLayerReplaceTheDisplays)
{
    using namespace DisplayTestsDetail;
    EXPECT_EQ(CallText(kCalls, "Main"), "1|True|0");
    Call(kCalls, "Keep");
    GetRealPlayerEngine().RecreateDisplayList({ Screen(0x10), Screen(0x20) });
    // A script keeps the display object it held, with its old screen.
    EXPECT_EQ(CallText(kCalls, "List"), "2|True|16,32,|0");
    Call(kCalls, "Keep");
    // An empty list leaves no displays but keeps the main one.
    GetRealPlayerEngine().RecreateDisplayList({});
    EXPECT_EQ(CallText(kCalls, "List"), "0|False||16");
    EXPECT_EQ(CallText(kCalls, "Main"), "0|False|16");
}

TEST_F(DisplayApiTest, MembersReachTheDisplayServicesWithTheirScreen)
{
    using namespace DisplayTestsDetail;
    GetRealPlayerEngine().RecreateDisplayList({ Screen(0x10), Screen(0x20) });
    EXPECT_EQ(CallText(kCalls, "Sizes"), "640x480=640x480:17/18;1920x1080=1920x1080:33/34;");
    EXPECT_EQ(displays.requests, "16:320x200;32:320x200;");
}

TEST_F(DisplayApiTest, UpdatesFireOnlySubscribedHandlers)
{
    using namespace DisplayTestsDetail;
    // No subscriber: nothing happens.
    GetRealPlayerEngine().InvokeManagedStatic("Display", "FireDisplaysUpdated");
    // Removing a handler that was never added leaves the event as it was.
    EXPECT_EQ(CallText(kCalls, "Subscribe"), "0");
    GetRealPlayerEngine().InvokeManagedStatic("Display", "FireDisplaysUpdated");
    GetRealPlayerEngine().InvokeManagedStatic("Display", "FireDisplaysUpdated");
    EXPECT_EQ(CallText(kCalls, "Unsubscribe"), "2");
    GetRealPlayerEngine().InvokeManagedStatic("Display", "FireDisplaysUpdated");
    EXPECT_EQ(CallText(kCalls, "Updates"), "2");
}
