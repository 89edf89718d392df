// Tags intern case-insensitively; the shader system's clean-up.
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Materials/ShaderKeywords.h"
#include "Runtime/Graphics/Prismol/ShaderTag.h"

#include <gtest/gtest.h>

#include <string>

// Tag IDs count up from 0, so the exact numbers need an empty table at the start. "QUEUE" takes no
// ID of its own, which leaves 1 for "Transparent".
TEST(ShaderTag, InternIgnoresCaseAndKeepsTheFirstText)
{
    const int queue = ShaderTag::Intern("Queue");
    EXPECT_EQ(queue, 0);
    EXPECT_EQ(ShaderTag::Intern("QUEUE"), queue);
    EXPECT_EQ(ShaderTag::Intern("Transparent"), 1);
    EXPECT_STREQ(ShaderTag::GetName(queue), "Queue");
    EXPECT_STREQ(ShaderTag::GetName(7), "<unknown tag>");
}

// Tags restart at 0 and new keywords at 19, while _MainTex, interned again, moves from 0 to 1.
TEST(ShaderTag, ClearAllResetsTagsAndKeywordsButNotThePropertyCounter)
{
    ShaderTag::Intern("A");
    EXPECT_EQ(FastPropertyName::Intern("_MainTex"), 0);
    GetKeywordIndex("FIRST_NEW");
    ShaderTag::ClearAll();
    EXPECT_EQ(ShaderTag::Intern("B"), 0);
    EXPECT_EQ(FastPropertyName::Intern("_MainTex"), 1) << "IDs handed out before are never reused";
    EXPECT_EQ(GetKeywordIndex("SECOND_NEW"), 19);
}
