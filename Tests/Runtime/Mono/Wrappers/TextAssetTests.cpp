// Text assets: text that scripts cannot read as UTF-8 loses its bytes above
// 126, valid text and unchecked text stay whole, and plain text assets share
// one empty class name.
#include "Runtime/Mono/TextAsset.h"

#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transfer/TypeTree.h"
#include "Tests/Runtime/Core/Transfer/TransferTestSupport.h"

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

// Stored form: the name, then the text, then the path, each a length, its
// bytes and padding to 4; the text's bytes are kept whatever they are.
TEST_F(TextAssetTest, StoresTextThenPathAndReadsThemBack)
{
    using namespace TransferTestSupport;
    asset.SetName("cfg");
    asset.SetScriptRaw(std::string("a\0\x80", 3));
    asset.SetPathName("dir/t.txt");
    const Bytes bytes = WriteBytes(kNoTransferFlags, [&](BinaryWriteTransfer& t) { asset.VirtualTransferWrite(t); });
    Bytes expected;
    auto appendString = [&](const std::string& text) {
        AppendInt32(expected, static_cast<int32_t>(text.size()));
        expected.insert(expected.end(), text.begin(), text.end());
        while (expected.size() % 4 != 0)
            expected.push_back(0);
    };
    appendString("cfg");
    appendString(std::string("a\0\x80", 3));
    appendString("dir/t.txt");
    EXPECT_EQ(bytes, expected);

    const ReadResult result =
        ReadBytes(bytes, kNoTransferFlags, [&](BinaryReadTransfer& t) { other.VirtualTransferRead(t); }, 8);
    EXPECT_FALSE(result.error);
    EXPECT_EQ(result.consumed, bytes.size());
    EXPECT_STREQ(other.GetName(), "cfg");
    EXPECT_EQ(other.GetScript(), std::string("a\0\x80", 3));
    EXPECT_EQ(other.GetPathName(), "dir/t.txt");

    TypeTree tree;
    GenerateTypeTree(asset, tree, kNoTransferFlags);
    std::vector<std::string> fields;
    for (const TypeTree& child : tree.m_Children)
        fields.push_back(std::string(child.m_Name.c_str()) + ":" + child.m_Type.c_str());
    EXPECT_EQ(fields, (std::vector<std::string> { "m_Name:string", "m_Script:string", "m_PathName:string" }));
}
}
