// Property names: built-in flags, aliases, the 28-bit name hash.
#include "Runtime/Graphics/Device/FastPropertyName.h"

#include <gtest/gtest.h>

TEST(PropertyNameHash, IsTheLow28BitsOfCrc32)
{
    EXPECT_EQ(FastPropertyName::PropertyNameHash("abc"), 0x052441C2u);
    EXPECT_EQ(FastPropertyName::PropertyNameHash(""), 0u);
    EXPECT_EQ(FastPropertyName::PropertyNameHash("123456789"), 0x0BF43926u);
}

TEST(PropertyNameHash, FindByHashAnswersTheLastMatchingNameOrMinusOne)
{
    const unsigned hash = FastPropertyName::PropertyNameHash("_Color");
    EXPECT_EQ(FastPropertyName::FindPropertyIDByHash(hash), -1) << "no map yet";
    const int color = FastPropertyName::Intern("_Color");
    FastPropertyName::Intern("_MainTex");
    EXPECT_EQ(FastPropertyName::FindPropertyIDByHash(hash), color);
    EXPECT_EQ(FastPropertyName::FindPropertyIDByHash(FastPropertyName::PropertyNameHash("nuvra_FogColor")), -1);
    const int fog = FastPropertyName::Intern("nuvra_FogColor");
    EXPECT_EQ(FastPropertyName::FindPropertyIDByHash(FastPropertyName::PropertyNameHash("nuvra_FogColor")), fog);
}

TEST(FastPropertyNameIntern, BuiltinsAreFlaggedWhateverTheOrder)
{
    EXPECT_EQ(FastPropertyName::Intern("_MainTex"), 0);
    EXPECT_EQ(unsigned(FastPropertyName::Intern("nuvra_FogColor")), 0x40000000u | 76);
    EXPECT_EQ(unsigned(FastPropertyName::Intern("white")), 0xC0000000u);
    EXPECT_EQ(FastPropertyName::Intern("_Other"), 1);
    const int alias = FastPropertyName::Intern("glstate_light2_position");
    EXPECT_EQ(unsigned(alias), 0x40000000u | 10);
    EXPECT_EQ(FastPropertyName::Intern("nuvra_LightPosition2"), alias);
    EXPECT_STREQ(FastPropertyName::GetName(alias), "nuvra_LightPosition2");
    EXPECT_STREQ(FastPropertyName::GetName(-1), "<noninit>");
    EXPECT_STREQ(FastPropertyName::GetName(55), "<noninit>");
}
