// Property names: built-in flags, aliases, the 28-bit name hash, many names
// and two interning threads.
#include "Runtime/Graphics/Device/FastPropertyName.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

TEST(PropertyNameHash, IsTheLow28BitsOfCrc32)
{
    // The full CRC-32 of "abc" is 0x352441C2, and keeping 28 bits drops the leading 3. In the same
    // way 0xCBF43926 for "123456789" loses its C.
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
    // A search by hash has already run, so the next one must still pick up a name added since.
    // Even a built-in name is unknown by hash until it is interned, and is then answered with its
    // flagged ID.
    const int fog = FastPropertyName::Intern("nuvra_FogColor");
    EXPECT_EQ(FastPropertyName::FindPropertyIDByHash(FastPropertyName::PropertyNameHash("nuvra_FogColor")), fog);
}

TEST(FastPropertyNameIntern, BuiltinsAreFlaggedWhateverTheOrder)
{
    // Plain IDs count up from 0, so this needs a table where no plain name was interned before.
    // The built-ins that follow use up no plain ID, which is why _Other gets 1.
    EXPECT_EQ(FastPropertyName::Intern("_MainTex"), 0);
    EXPECT_EQ(unsigned(FastPropertyName::Intern("nuvra_FogColor")), 0x40000000u | 76);
    // Compared as unsigned because the top bit makes this ID negative as an int.
    EXPECT_EQ(unsigned(FastPropertyName::Intern("white")), 0xC0000000u);
    EXPECT_EQ(FastPropertyName::Intern("_Other"), 1);
    const int alias = FastPropertyName::Intern("glstate_light2_position");
    EXPECT_EQ(unsigned(alias), 0x40000000u | 10);
    EXPECT_EQ(FastPropertyName::Intern("nuvra_LightPosition2"), alias);
    EXPECT_STREQ(FastPropertyName::GetName(alias), "nuvra_LightPosition2");
    // -1 has both flag bits set and 55 is a plain ID not handed out here; both give the
    // placeholder, not null.
    EXPECT_STREQ(FastPropertyName::GetName(-1), "<noninit>");
    EXPECT_STREQ(FastPropertyName::GetName(55), "<noninit>");
}

// "_Tiagfolnh" and "_Tayfyqowf" share their 28-bit hash; the one that sorts
// last byte-wise answers, whichever was interned first.
TEST(PropertyNameHash, ASharedHashAnswersTheNameThatSortsLast)
{
    ASSERT_EQ(FastPropertyName::PropertyNameHash("_Tiagfolnh"), FastPropertyName::PropertyNameHash("_Tayfyqowf"));
    // Sorts last because 'i' follows 'a' in the third character. It is interned first, so a search
    // that favoured the newest name would fail.
    const int later = FastPropertyName::Intern("_Tiagfolnh");
    FastPropertyName::Intern("_Tayfyqowf");
    EXPECT_EQ(FastPropertyName::FindPropertyIDByHash(FastPropertyName::PropertyNameHash("_Tayfyqowf")), later);
}

TEST(FastPropertyNameIntern, ManyNamesAreFoundByIDAndByHash)
{
    constexpr int kCount = 100000;
    std::vector<int> ids(kCount);
    // Each name is a temporary that is gone after its statement, so the GetName checks below rely
    // on the table keeping its own copy.
    for (int i = 0; i < kCount; ++i)
        ids[size_t(i)] = FastPropertyName::Intern(("_Many" + std::to_string(i)).c_str());
    for (int i : {0, kCount / 2, kCount - 1})
    {
        const std::string name = "_Many" + std::to_string(i);
        EXPECT_EQ(FastPropertyName::GetName(ids[size_t(i)]), name);
        EXPECT_EQ(FastPropertyName::FindPropertyIDByHash(FastPropertyName::PropertyNameHash(name.c_str())), ids[size_t(i)]);
    }
    EXPECT_EQ(FastPropertyName::FindPropertyIDByHash(FastPropertyName::PropertyNameHash("_NeverInterned")), -1);
    EXPECT_STREQ(FastPropertyName::GetName(ids.back() + 1), "<noninit>");
}

// The preloading thread interns material names while the main thread interns
// script names: every name keeps an ID of its own, and that ID names it.
TEST(FastPropertyNameIntern, TwoThreadsInterningGetOneIDPerName)
{
    constexpr int kPerThread = 200000;
    std::vector<int> first(kPerThread), second(kPerThread);
    auto intern = [](const char* prefix, std::vector<int>& out) {
        for (int i = 0; i < kPerThread; ++i)
            out[size_t(i)] = FastPropertyName::Intern((prefix + std::to_string(i)).c_str());
    };
    // std::thread copies its arguments, so std::ref is needed for the lambda to fill this vector.
    // The threads write separate vectors and share only the name table.
    std::thread other(intern, "_Loaded", std::ref(second));
    intern("_Script", first);
    other.join();

    // An ID given to two names would leave the set smaller than 400000.
    std::unordered_set<int> distinct(first.begin(), first.end());
    distinct.insert(second.begin(), second.end());
    EXPECT_EQ(distinct.size(), size_t(2 * kPerThread));
    for (int i = 0; i < kPerThread; ++i)
    {
        EXPECT_EQ(FastPropertyName::GetName(first[size_t(i)]), "_Script" + std::to_string(i));
        EXPECT_EQ(FastPropertyName::GetName(second[size_t(i)]), "_Loaded" + std::to_string(i));
    }
}
