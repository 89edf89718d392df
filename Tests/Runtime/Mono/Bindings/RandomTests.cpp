// Random as scripts use it: seeding, the shared generator and ranges.
#include "Runtime/Core/Math/Random.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

namespace RandomTestsDetail
{
    using namespace BindingTestSupport;
    constexpr const char* kCalls = "RandomCalls";
}

using RandomTestsDetail::BindingTest;

class RandomApiTest : public BindingTest
{
};

TEST_F(RandomApiTest, SeedsDrawAndRepeatFromTheEnginesGenerator)
{
    using namespace RandomTestsDetail;
    int seed = 0;
    EXPECT_EQ(CallText(kCalls, "Seeded", { &seed }), "0|1|0.584139645");
    // The seed goes into the call, so two calls with seed 0 must give the same text, whatever was
    // drawn before.
    const std::string first = CallText(kCalls, "Sequence", { &seed });
    EXPECT_EQ(CallText(kCalls, "Sequence", { &seed }), first);
    seed = 42;
    EXPECT_NE(CallText(kCalls, "Sequence", { &seed }), first);
    // Engine code draws from the same generator.
    GetScriptingRand().SetSeed(42);
    // Pins the first raw 32-bit draw after seed 42, so a change to the seeding or the step shows
    // here. The value is above the largest int, hence the unsigned literal.
    EXPECT_EQ(GetScriptingRand().Get(), 4076870683u);
}

TEST_F(RandomApiTest, IntegerRangeEnds)
{
    using namespace RandomTestsDetail;
    struct Case
    {
        // low and high are both inclusive. Unequal ends leave max out, even when reversed: 2 and
        // -3 may give -2 to 2, never -3. Equal ends give that number.
        int min, max, low, high;
    };
    for (const Case& c : { Case { 5, 5, 5, 5 }, Case { 0, 1, 0, 0 }, Case { 1, 0, 1, 1 }, Case { 2, -3, -2, 2 } })
        for (int i = 0; i < 20; ++i)
        {
            int min = c.min, max = c.max;
            const int value = Unbox<int>(Call(kCalls, "RangeInt", { &min, &max }));
            EXPECT_GE(value, c.low) << c.min << "," << c.max;
            EXPECT_LE(value, c.high) << c.min << "," << c.max;
        }
}
