// Profiler and Reproduction as scripts use them in a build without a
// profiler: every question answers "not available", each setter call logs
// once, samples do nothing, the memory totals are the memory manager's and
// the reproduction hook always raises.
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

#include <sstream>
#include <string>

namespace ProfilerTestsDetail
{
    using namespace BindingTestSupport;

    constexpr const char* kCalls = "ProfilerCalls";

    size_t CountOf(const std::string& text, const std::string& line)
    {
        size_t count = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + line.size()))
            ++count;
        return count;
    }

    using ProfilerApiTest = BindingTest;
}

using ProfilerTestsDetail::ProfilerApiTest;

TEST_F(ProfilerApiTest, SettersLogEveryCallAndChangeNothing)
{
    using namespace ProfilerTestsDetail;
    LogCapture log;
    EXPECT_EQ(CallText(kCalls, "SettersAreDropped"), "False|False|True|False");
    EXPECT_EQ(CountOf(log.Text(), "Profiler is not supported in this build"), 4u) << log.Text();
}

TEST_F(ProfilerApiTest, SamplesAndUnbalancedEndsDoNothing)
{
    using namespace ProfilerTestsDetail;
    LogCapture log;
    EXPECT_EQ(CallText(kCalls, "SamplesDoNothing"), "0|0|0|0");
    EXPECT_EQ(log.Text(), "");
}

TEST_F(ProfilerApiTest, MemoryTotalsAreTheMemoryManagers)
{
    using namespace ProfilerTestsDetail;
    std::istringstream totals(CallText(kCalls, "MemoryTotals"));
    unsigned long long allocated = 0, reserved = 0, unused = 0;
    char bar = 0;
    totals >> allocated >> bar >> reserved >> bar >> unused;
    EXPECT_GT(allocated, 0u);
    EXPECT_GE(reserved, allocated);
    EXPECT_EQ(unused, reserved - allocated);
    EXPECT_LE(allocated, GetMemoryManager().GetTotalReservedMemory());
}

TEST_F(ProfilerApiTest, ReproductionScreenshotAlwaysRaises)
{
    using namespace ProfilerTestsDetail;
    EXPECT_EQ(CallText(kCalls, "Screenshot"), "This method only works with internal development builds.");
}
