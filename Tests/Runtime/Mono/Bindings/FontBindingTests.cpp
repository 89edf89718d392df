// Fonts as scripts use them, over a dynamic font of Liberation Sans (Debian's
// fonts-liberation2, 2.1.5 when written): glyph metrics after a request
// checked against the font library itself, the short overloads, the rebuild
// callback's listeners counted per rebuild, and the glyph table copied out
// and back in.
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/IMGUI/Font.h"
#include "Runtime/IMGUI/ScriptTextGenerator.h"
#include "Runtime/IMGUI/TextMeshGenerator.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace FontBindingTestsDetail
{
    using namespace BindingTestSupport;

    constexpr const char* kCalls = "FontCalls";
    const char* const kLiberationSans = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

    std::vector<char> ReadBytes(const char* path)
    {
        std::ifstream file(path, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        const std::string s = bytes.str();
        return std::vector<char>(s.begin(), s.end());
    }

    std::string Number(float value)
    {
        std::ostringstream out;
        out << value;
        return out.str();
    }

    // What the font library gives for the glyph at 16 pixels with the
    // engine's default hinting: the advance, bitmap left, top, width and rows.
    struct Oracle
    {
        float advance = 0.0f;
        int left = 0, top = 0, width = 0, rows = 0;
    };

    Oracle RenderWithLibrary(const std::vector<char>& data, int code)
    {
        Oracle out;
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        FT_Face face = nullptr;
        if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(data.data()), FT_Long(data.size()), 0, &face) == 0)
        {
            FT_Set_Char_Size(face, 0, 16 * 64, 72, 72);
            if (FT_Load_Char(face, FT_ULong(code), FT_LOAD_NO_HINTING) == 0 &&
                FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0)
            {
                out.advance = std::floor(float(face->glyph->advance.x) / 64.0f + 0.5f);
                out.left = face->glyph->bitmap_left;
                out.top = face->glyph->bitmap_top;
                out.width = int(face->glyph->bitmap.width);
                out.rows = int(face->glyph->bitmap.rows);
            }
            FT_Done_Face(face);
        }
        FT_Done_FreeType(library);
        return out;
    }

    class FontBindingTest : public BindingTest
    {
    protected:
        void SetUp() override
        {
            ASSERT_NO_FATAL_FAILURE(BindingTest::SetUp());
            m_Data = ReadBytes(kLiberationSans);
            if (m_Data.empty())
                GTEST_SKIP() << kLiberationSans << " is not installed";
            // The font library, started where the engine's class set-up starts it.
            Font::InitializeClass();
            m_Font = static_cast<Font*>(ProduceObject(ClassID::Font, 0, kMemBaseObject, kCreateObjectDefault));
            m_Font->Reset();
            m_Font->SetConvertCase(kDynamicFontConvertCase);
            m_Font->SetFontData(m_Data);
            m_Font->SetFontSize(16);
            m_Font->SetAscent(12.0f);
            m_Font->SetLineSpacingRaw(20.0f);
            m_Font->SetFontNames({"Liberation Sans"});
            m_Font->AwakeFromLoad(kAwakeCreatedFromCode);
            m_Managed = GetOrCreateManagedObject(m_Font);
            ASSERT_NE(m_Managed, nullptr);
        }
        void TearDown() override
        {
            if (MonoTestRuntime::StartFailed())
                return;
            FlushTextMeshGenerators();
            if (m_Font != nullptr)
                DestroyObjectNow(m_Font);
            BindingTest::TearDown();
        }
        std::vector<char> m_Data;
        Font* m_Font = nullptr;
        MonoObject* m_Managed = nullptr;
    };
}

using FontBindingTestsDetail::FontBindingTest;

TEST_F(FontBindingTest, RequestedGlyphsCarryTheFontLibrarysMetrics)
{
    using namespace FontBindingTestsDetail;
    for (char ch : {'A', 'g', 'W'})
    {
        const Oracle expected = RenderWithLibrary(m_Data, ch);
        ASSERT_GT(expected.advance, 0.0f) << ch;
        uint16_t c = uint16_t(ch);
        // Index, size 0 (the font's own), style 0, advance, then the quad:
        // left, top below the ascent, bitmap width and rows going down.
        const std::string glyph = std::to_string(int(ch)) + " 0 0 " + Number(expected.advance) + " " +
            Number(float(expected.left)) + " " + Number(float(expected.top) - 12.0f) + " " + Number(float(expected.width)) +
            " " + Number(-float(expected.rows));
        const std::string seen = CallText(kCalls, "Glyph", {m_Managed, &c});
        // Whether the packer turned it is the native font's to say.
        Rectf uv, vert;
        bool flipped = false;
        m_Font->GetCharacterRenderInfo(ch, 0, 0, uv, vert, flipped);
        EXPECT_EQ(seen.substr(0, seen.rfind('|')),
            "False|True|" + glyph + (flipped ? " True" : " False") + "|True True|True True 16")
            << ch;
        EXPECT_EQ(seen.substr(seen.rfind('|') + 1), "4 44");
    }
}

TEST_F(FontBindingTest, ARebuildCallsEachListenerOnceInsideTheRequest)
{
    using namespace FontBindingTestsDetail;
    // None listening, then added twice (two calls), removed once (one call),
    // a request that fits (no call), removed again (none left).
    EXPECT_EQ(CallText(kCalls, "Rebuilds", {m_Managed}), "0 2 3 3 True");
    EXPECT_GT(m_Font->GetTextureWidth(), 256);
}

TEST_F(FontBindingTest, TheGlyphTableRoundTrips)
{
    using namespace FontBindingTestsDetail;
    uint16_t c = 'x';
    CallText(kCalls, "Glyph", {m_Managed, &c});
    const std::string table = CallText(kCalls, "TableRoundTrip", {m_Managed});
    EXPECT_NE(table.substr(0, table.find('|')), "0");
    EXPECT_EQ(table.substr(table.find('|')), "|True");

}

// Not in CI: a 200-character rich text populated through the scripts'
// generator against the native generator on the same text and settings,
// and the cost of a repeat that the script side answers from its cache.
TEST_F(FontBindingTest, DISABLED_TimesPopulatingARichTextThroughTheScriptsAndNatively)
{
    using namespace FontBindingTestsDetail;
    std::string text;
    while (text.size() < 200)
        text += "<b>gold</b> and <color=#ff8000>amber</color> <i>leaves</i> ";
    text.resize(200);
    int rounds = 2000;
    MonoString* managedText = mono_string_new(mono_domain_get(), text.c_str());
    const std::string managed = CallText(kCalls, "TimePopulate", {m_Managed, managedText, &rounds});

    ScriptTextGeneratorSettings settings;
    settings.fontSize = 16;
    settings.richText = true;
    settings.extents = Vector2f(300.0f, 400.0f);
    ScriptTextGenerator generator;
    ASSERT_TRUE(PopulateScriptTextGenerator(generator, text, m_Font, settings));
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i)
        PopulateScriptTextGenerator(generator, text, m_Font, settings);
    const double native = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("populate of %zu characters of rich text, scripts: laid out, cache hit (ms), vertices: %s\n"
                "the native generator on the same text and settings: %.5f ms, %d vertices\n",
        text.size(), managed.c_str(), native / rounds, generator.vertexCount);
}
