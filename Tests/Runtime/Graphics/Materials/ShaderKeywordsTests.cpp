// Keyword registry and keyword sets.
#include "Runtime/Graphics/Materials/ShaderKeywords.h"

#include <gtest/gtest.h>

#include <string>

// Checks the name-to-index registry and the bit sets built from it. The builtins hold indices 0 to
// 18 and a new name takes the next free one, so a set is one 64-bit mask with a bit for each
// index. The tests expect the first new name to get 19, so they need a registry that holds just
// the builtins when they start.
TEST(ShaderKeywords, BuiltinsHaveFixedIndicesAndNewNamesFollow)
{
    EXPECT_EQ(GetKeywordIndex("SHADOWS_SCREEN"), 7);
    EXPECT_EQ(GetKeywordIndex("HDR_LIGHT_PREPASS_ON"), 18);
    EXPECT_EQ(GetKeywordIndex("MY_KEYWORD"), 19);
    EXPECT_EQ(GetKeywordIndex("my_keyword"), 20) << "names are case-sensitive";
    EXPECT_EQ(GetKeywordIndex("MY_KEYWORD"), 19);
}

TEST(ShaderKeywords, NamesPastTheLimitAnswer64AndChangeNoSet)
{
    // 19 builtins and 45 new names fill indices 0 to 63, so K44 takes the last bit of the mask.
    for (int i = 0; i < 45; ++i)
        EXPECT_EQ(GetKeywordIndex(std::string("K").append(std::to_string(i))), 19 + i);
    EXPECT_EQ(GetKeywordIndex("ONE_TOO_MANY"), 64);
    EXPECT_EQ(GetKeywordIndex("ONE_TOO_MANY"), 64) << "not registered";

    ShaderKeywordSet before = GetGlobalKeywords();
    EnableGlobalKeyword("ONE_TOO_MANY");
    EXPECT_EQ(GetGlobalKeywords(), before);

    EnableGlobalKeyword("K44");
    EXPECT_TRUE(GetGlobalKeywords().IsEnabled(63));
    EXPECT_EQ(GetGlobalKeywords().GetMask(), uint64_t(1) << 63);
}

TEST(ShaderKeywords, DisablingAnUnsetKeywordKeepsTheSet)
{
    ShaderKeywordSet set;
    set.Enable(GetKeywordIndex("SPOT"));
    set.Disable(GetKeywordIndex("POINT"));
    EXPECT_EQ(set.GetMask(), 1u);
    set.Disable(0);
    EXPECT_EQ(set.GetMask(), 0u);
}

TEST(ShaderKeywords, ShutdownStartsOverWithTheBuiltins)
{
    EXPECT_EQ(GetKeywordIndex("FIRST"), 19);
    ShutdownKeywords();
    EXPECT_EQ(GetKeywordIndex("SECOND"), 19);
    EXPECT_EQ(GetKeywordIndex("SPOT"), 0);
}
