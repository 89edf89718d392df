// The reader of outside JSON: the nesting bound holds in the parse and in
// the conversion, and what passes converts as the callers read it.
#include "PlatformKit/Foundation/OutsideJson.h"
#include "Tests/PlatformKit/Support/CpuClock.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Wraps the inner text in depth openings and as many closings: Nested(2) gives [[1]]. The object
// rows pass an opening that includes the key, so each level is the value of the level outside it.
std::string Nested(size_t depth, const char* open = "[", const char* close = "]", const char* inner = "1")
{
    std::string text;
    for (size_t i = 0; i < depth; ++i)
        text += open;
    text += inner;
    for (size_t i = 0; i < depth; ++i)
        text += close;
    return text;
}
} // namespace

// The rows put the bound at 64 containers, and the innermost number does not count as a level.
// Which error comes back shows what was met first: the unclosed megabyte of brackets fails on
// depth, while the bad byte ends the parse before the brackets behind it count.
TEST(OutsideJson, NestingPastTheBoundIsRefusedBeforeItIsBuilt)
{
    struct Case
    {
        const char* name;
        std::string text;
        const char* error; // null: accepted
    } cases[] = {
        {"64 arrays", Nested(64), nullptr},
        {"65 arrays", Nested(65), "reply nested too deeply"},
        {"64 objects", Nested(64, "{\"k\":", "}"), nullptr},
        {"65 objects", Nested(65, "{\"k\":", "}"), "reply nested too deeply"},
        {"75,000 arrays", Nested(75000), "reply nested too deeply"},
        {"a megabyte of brackets", std::string(1 << 20, '['), "reply nested too deeply"},
        {"deep after a bad byte", "[x" + std::string(1000, '['), "reply is not valid JSON"},
        {"cut short", "{\"a\":[1,2", "reply is not valid JSON"},
        {"trailing text", "{} x", "reply is not valid JSON"},
        {"empty", "", "reply is not valid JSON"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string error;
        // Processor time is measured instead of elapsed time, so waiting on a busy machine does
        // not count against the limit.
        const double start = PlatformTestSupport::ProcessCpuSeconds();
        const std::optional<plat::Value> value = plat::ParseOutsideJsonValue(c.text, error);
        EXPECT_LT(PlatformTestSupport::ProcessCpuSeconds() - start, 2.0);
        if (c.error)
        {
            EXPECT_FALSE(value.has_value());
            EXPECT_EQ(error, c.error);
        }
        else
            EXPECT_TRUE(value.has_value()) << error;
    }
}

TEST(OutsideJson, ConversionKeepsTheBoundOnTreesBuiltElsewhere)
{
    // Each pass puts the value into a one-element array, so 100 arrays surround the number. No
    // text is parsed, which leaves the conversion alone to keep the bound.
    nlohmann::json deep = 1;
    for (int i = 0; i < 100; ++i)
        deep = nlohmann::json::array({deep});
    plat::Value out("untouched");
    EXPECT_FALSE(plat::OutsideJsonToValue(deep, out));
    // A refused conversion leaves the output as it was.
    EXPECT_EQ(out.asString(), "untouched");
    // The caller can raise the bound: 100 levels fit under 101.
    EXPECT_TRUE(plat::OutsideJsonToValue(deep, out, plat::JsonNulls::Keep, 101));
}

TEST(OutsideJson, ValuesConvertWithTheirKindsAndNullsAsAsked)
{
    const std::string text =
        R"({"i":-5,"u":18446744073709551615,"r":0.5,"s":"文","b":true,"n":null,"a":[1,null,"x"],"o":{"k":null}})";
    std::string error;
    const std::optional<plat::Value> kept = plat::ParseOutsideJsonValue(text, error);
    ASSERT_TRUE(kept) << error;
    const plat::Value& v = *kept;
    EXPECT_EQ(v["i"].kind(), plat::Value::Kind::Integer);
    EXPECT_EQ(v["i"].asInteger(), -5);
    // 18446744073709551615 is 2^64 - 1, too large for a signed 64-bit integer, so it becomes a
    // real and is rounded to the nearest double.
    EXPECT_EQ(v["u"].kind(), plat::Value::Kind::Real);
    EXPECT_DOUBLE_EQ(v["u"].asReal(), 18446744073709551615.0);
    EXPECT_EQ(v["r"].asReal(), 0.5);
    EXPECT_EQ(v["s"].asString(), "文");
    EXPECT_TRUE(v["b"].asBool());
    EXPECT_TRUE(v.contains("n"));
    EXPECT_EQ(v["a"].asArray().size(), 3u);
    EXPECT_TRUE(v["o"].contains("k"));

    const std::optional<plat::Value> dropped = plat::ParseOutsideJsonValue(text, error, plat::JsonNulls::Drop);
    ASSERT_TRUE(dropped) << error;
    EXPECT_FALSE(dropped->contains("n"));
    // Dropping a null closes the gap in an array, so "x" moves from index 2 to index 1.
    ASSERT_EQ((*dropped)["a"].asArray().size(), 2u);
    EXPECT_EQ((*dropped)["a"].asArray()[1].asString(), "x");
    EXPECT_FALSE((*dropped)["o"].contains("k"));
}
