// LayerMask as scripts use it: masks of layer names from the engine's tag and
// layer table, the look-ups both ways and the bounds error.
#include "Runtime/Core/GameObjects/TagManager.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

#include <cstdint>

namespace LayerMaskTestsDetail
{
    using namespace BindingTestSupport;

    constexpr const char* kCalls = "LayerMaskCalls";

    class LayerMaskApiTest : public BindingTest
    {
    protected:
        // Starts from the default table and then names layers 3 and 8, whose bits, 8 and 256, the
        // mask cases below count on.
        void SetUp() override
        {
            ASSERT_NO_FATAL_FAILURE(BindingTest::SetUp());
            RegisterDefaultTagsAndLayers();
            RegisterLayer(3, "Three");
            RegisterLayer(8, "Eight");
        }
        void TearDown() override
        {
            if (MonoTestRuntime::StartFailed())
                return;
            // The layer table outlives the test, so the two extra names are removed by registering
            // the defaults again.
            RegisterDefaultTagsAndLayers();
            BindingTest::TearDown();
        }
    };

    // Builds a managed string array in which a null name becomes a null element. References are
    // stored with mono_array_setref so that the garbage collector is told of the write.
    MonoArray* Names(std::initializer_list<const char*> names)
    {
        MonoArray* array = mono_array_new(mono_domain_get(), mono_get_string_class(), names.size());
        size_t index = 0;
        for (const char* name : names)
            mono_array_setref(array, index++, name != nullptr ? Managed(name) : nullptr);
        return array;
    }
}

using LayerMaskTestsDetail::LayerMaskApiTest;

TEST_F(LayerMaskApiTest, MasksHoldTheBitsOfNamedLayersOnly)
{
    using namespace LayerMaskTestsDetail;
    struct Case
    {
        std::initializer_list<const char*> names;
        int32_t mask;
    };
    // Layer n contributes 1 << n: Three and Eight give 8 + 256 = 264. Names that match no layer
    // add nothing, including "default" in lower case, and a null element is skipped, leaving 32
    // for UI.
    for (const Case& c : { Case { { "Default" }, 1 }, Case { { "NoSuchLayer" }, 0 }, Case { { "Three", "Eight" }, 264 },
             Case { { "Eight", "default", "Water" }, 256 + 16 }, Case { { nullptr, "UI" }, 32 } })
        EXPECT_EQ(Unbox<int32_t>(Call(kCalls, "GetMask", { Names(c.names) })), c.mask) << c.mask;
    EXPECT_EQ(Unbox<int32_t>(Call(kCalls, "GetNoMask")), 0);

    // INT32_MIN is the mask with only bit 31 set, so it shows that the top layer's bit survives
    // the signed conversion both ways.
    int32_t top = INT32_MIN;
    EXPECT_EQ(Unbox<int32_t>(Call(kCalls, "RoundTrip", { &top })), INT32_MIN);
}

TEST_F(LayerMaskApiTest, LayerNamesAndIndicesBothWays)
{
    using namespace LayerMaskTestsDetail;
    int32_t eight = 8, unnamed = 9;
    EXPECT_EQ(CallText(kCalls, "LayerToName", { &eight }), "Eight");
    // A valid layer without a name gives empty text, just as an index out of range does. The
    // bounds message expected below is what marks the latter.
    EXPECT_EQ(CallText(kCalls, "LayerToName", { &unnamed }), "");
    EXPECT_EQ(Unbox<int32_t>(Call(kCalls, "NameToLayer", { Managed("Ignore Raycast") })), 2);
    EXPECT_EQ(Unbox<int32_t>(Call(kCalls, "NameToLayer", { Managed("eight") })), -1);
    EXPECT_EQ(Unbox<int32_t>(Call(kCalls, "NameToLayer", { nullptr })), -1);

    // These are the nearest indices outside 0 to 31. The capture is made inside the loop so that
    // each index has to log its own message.
    for (int32_t layer : { 32, -1 })
    {
        LogCapture log;
        EXPECT_EQ(CallText(kCalls, "LayerToName", { &layer }), "") << layer;
        EXPECT_TRUE(log.Contains("Layer index out of bounds")) << log.Text();
    }
}
