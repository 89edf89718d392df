// Text assets: text that scripts cannot read as UTF-8 loses its bytes above
// 126, valid text and unchecked text stay whole, and plain text assets share
// one empty class name.
#include "Runtime/Mono/TextAsset.h"

#include <gtest/gtest.h>

#include <string>

namespace TextAssetTests
{
// Enough of the object model for a free-standing text asset.
class TextAssetTest : public ::testing::Test
{
protected:
    TextAsset asset { kMemTextAsset, kCreateObjectDefault };
    TextAsset other { kMemTextAsset, kCreateObjectDefault };
};

TEST_F(TextAssetTest, SetScriptKeepsValidUtf8AndStripsInvalidTextToAscii)
{
    struct Case
    {
        std::string text;
        std::string stored;
    };
    const Case cases[] = {
        { "plain ascii\n", "plain ascii\n" },
        { "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80" },
        { std::string("nul\0inside", 10), std::string("nul\0inside", 10) },
        // A stray continuation byte makes the whole text invalid: every byte
        // above 126 goes, the valid character elsewhere and DEL too.
        { "caf\xC3\xA9 bad\x80 del\x7F end", "caf bad del end" },
        { "overlong \xC0\xAF", "overlong " },
        { "surrogate \xED\xA0\x80", "surrogate " },
        { "truncated \xE6\x97", "truncated " },
        { "beyond \xF4\x90\x80\x80", "beyond " },
        { "", "" },
    };
    for (const Case& c : cases)
    {
        EXPECT_TRUE(asset.SetScript(c.text));
        EXPECT_EQ(asset.GetScript(), c.stored) << c.text;
    }
}

TEST_F(TextAssetTest, UncheckedAndRawTextKeepEveryByte)
{
    const std::string bytes("\xFF\xFE\x00\x80 binary\x7F", 12);
    EXPECT_TRUE(asset.SetScriptText(bytes, true));
    EXPECT_EQ(asset.GetScript(), bytes);
    asset.SetScriptRaw("\x80");
    EXPECT_EQ(asset.GetScript(), "\x80");
}

TEST_F(TextAssetTest, PlainTextAssetsShareOneEmptyClassName)
{
    EXPECT_EQ(asset.GetScriptClassName(), "");
    EXPECT_EQ(&asset.GetScriptClassName(), &other.GetScriptClassName());
}
}
