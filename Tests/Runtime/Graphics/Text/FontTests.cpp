// Fonts and text without a device: glyphs checked against direct font
// library calls, faces found through a folder of system fonts, the dynamic
// texture's packing and growth with glyphs of chosen sizes, the layout over a
// static font with round glyphs, and the text generator cache.
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/IMGUI/Font.h"
#include "Runtime/IMGUI/ScriptTextGenerator.h"
#include "Runtime/IMGUI/TextLayout.h"
#include "Runtime/IMGUI/TextMeshGenerator.h"
#include "Runtime/IMGUI/TextModule.h"
#include "Tests/Runtime/Graphics/Camera/SceneTestSupport.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

void RecordClassCallbacks_Texture();
void RecordClassCallbacks_Texture2D();
void RecordClassCallbacks_TimeManager();

namespace FontTestDetail
{
const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/";
const std::string kLiberation = "/usr/share/fonts/truetype/liberation2/";
const std::string kWqy = "/usr/share/fonts/truetype/wqy/";

std::vector<char> ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string s = bytes.str();
    return std::vector<char>(s.begin(), s.end());
}

// What the font library itself renders for the glyph, with the same flags
// the engine uses; bytes are width per row, monochrome unpacked to 0 / 255.
struct OracleGlyph
{
    bool found = false;
    int width = 0, rows = 0, left = 0, top = 0;
    float advance = 0.0f;
    std::vector<uint8_t> bytes;
};

OracleGlyph RenderWithLibrary(const std::vector<char>& data, int faceIndex, int code, int mode, int style)
{
    OracleGlyph out;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return out;
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(data.data()), FT_Long(data.size()), faceIndex,
            &face) == 0)
    {
        FT_Matrix m{((style & 1) && !(face->style_flags & FT_STYLE_FLAG_BOLD)) ? 0x14000 : 0x10000,
            ((style & 2) && !(face->style_flags & FT_STYLE_FLAG_ITALIC)) ? 0x4000 : 0, 0, 0x10000};
        FT_Set_Transform(face, &m, nullptr);
        FT_Set_Char_Size(face, 0, 16 * 64, 72, 72);
        // A negative code asks for glyph 0, the face's missing-glyph box.
        const FT_UInt glyph = code < 0 ? 0 : FT_Get_Char_Index(face, FT_ULong(code));
        const FT_Int32 flags = mode == 1 ? FT_LOAD_DEFAULT : mode == 2 ? FT_LOAD_TARGET_MONO : FT_LOAD_NO_HINTING;
        if ((glyph != 0 || code < 0) && FT_Load_Glyph(face, glyph, flags) == 0 &&
            FT_Render_Glyph(face->glyph, mode == 2 ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) == 0)
        {
            const FT_Bitmap& b = face->glyph->bitmap;
            out.found = true;
            out.width = int(b.width);
            out.rows = int(b.rows);
            out.left = face->glyph->bitmap_left;
            out.top = face->glyph->bitmap_top;
            out.advance = std::floor(float(face->glyph->advance.x) / 64.0f + 0.5f);
            for (int y = 0; y < out.rows; ++y)
                for (int x = 0; x < out.width; ++x)
                {
                    const uint8_t* row = b.buffer + size_t(y) * size_t(std::abs(b.pitch));
                    out.bytes.push_back(b.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x / 8] >> (7 - x % 8)) & 1) * 255 : row[x]);
                }
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return out;
}

std::vector<std::string> g_TestFolders;
std::vector<std::string> TestFolders()
{
    return g_TestFolders;
}

// Glyphs of a chosen size for the packing tests: every pixel 200.
int g_GlyphWidth = 10, g_GlyphRows = 12;
std::vector<uint8_t> g_GlyphPixels;
const uint8_t* FixedGlyph(Font&, int, int, int, int& width, int& rows, int& pitch, Rectf& vert, float& advance)
{
    width = g_GlyphWidth;
    rows = g_GlyphRows;
    pitch = width;
    vert = Rectf{0.0f, 0.0f, float(width), -float(rows)};
    advance = float(width);
    g_GlyphPixels.assign(size_t(width) * size_t(rows), 200);
    return g_GlyphPixels.data();
}
} // namespace FontTestDetail

using namespace FontTestDetail;

class FontTest : public SceneTest
{
protected:
    void SetUp() override
    {
        RecordClassCallbacks_Texture();
        RecordClassCallbacks_Texture2D();
        RecordClassCallbacks_TimeManager();
        RecordTextClasses();
        ASSERT_NO_FATAL_FAILURE(SceneTest::SetUp());
        m_Time = static_cast<TimeManager*>(ProduceObject(ClassID::TimeManager, 0, kMemBaseObject, kCreateObjectDefault));
        m_Time->ResetTime();
        SetGameManagerByIndex(kTimeManagerSlot, m_Time);
        g_TestFolders.clear();
        OSFontProvider provider;
        provider.getFolders = &TestFolders;
        SetOSFontProvider(provider);
    }
    void TearDown() override
    {
        SetFontGlyphSource(nullptr);
        FlushTextMeshGenerators();
        SetOSFontProvider(OSFontProvider());
        std::vector<Object*> objects;
        Object::FindAllDerivedObjectPointers(ClassID::Font, &objects, false);
        Object::FindAllDerivedObjectPointers(ClassID::Texture2D, &objects, false);
        Object::FindAllDerivedObjectPointers(ClassID::Mesh, &objects, false);
        for (Object* object : objects)
            DestroyObjectNow(object);
        SetGameManagerByIndex(kTimeManagerSlot, nullptr);
        DestroyObjectNow(m_Time);
        SceneTest::TearDown();
    }

    Font* NewDynamicFont(const std::vector<char>& data, std::vector<std::string> names, int size = 16)
    {
        Font* font = static_cast<Font*>(ProduceObject(ClassID::Font, 0, kMemBaseObject, kCreateObjectDefault));
        font->Reset();
        font->SetConvertCase(kDynamicFontConvertCase);
        font->SetFontData(data);
        font->SetFontSize(size);
        font->SetAscent(12.0f);
        font->SetLineSpacingRaw(20.0f);
        font->SetFontNames(names);
        font->AwakeFromLoad(kAwakeCreatedFromCode);
        return font;
    }

    void NextFrame() { m_Time->Update(); }

    TimeManager* m_Time = nullptr;
};

// ---- Glyphs against the font library ----

struct GlyphCase
{
    const char* file;
    int code;
    int mode;
    int style;
};

class FontGlyphs : public FontTest, public ::testing::WithParamInterface<GlyphCase>
{
};

TEST_P(FontGlyphs, MatchTheFontLibrary)
{
    const GlyphCase& c = GetParam();
    const std::vector<char> data = ReadBytes(c.file);
    if (data.empty())
        GTEST_SKIP() << c.file << " is not installed";
    Font* font = NewDynamicFont(data, {"Test"});
    font->SetFontRenderingMode(c.mode);
    int width = 0, rows = 0, pitch = 0;
    Rectf vert;
    float advance = 0.0f;
    const uint8_t* pixels = font->RenderGlyph(c.code, 16, c.style, width, rows, pitch, vert, advance);
    const OracleGlyph expected = RenderWithLibrary(data, 0, c.code, c.mode, c.style);
    ASSERT_TRUE(expected.found);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, expected.width);
    EXPECT_EQ(rows, expected.rows);
    EXPECT_EQ(vert.x, float(expected.left));
    EXPECT_EQ(vert.y, float(expected.top) - 12.0f);
    EXPECT_EQ(vert.width, float(expected.width));
    EXPECT_EQ(vert.height, -float(expected.rows));
    EXPECT_EQ(advance, expected.advance);
    std::vector<uint8_t> bytes;
    for (int y = 0; y < rows; ++y)
        bytes.insert(bytes.end(), pixels + size_t(y) * size_t(pitch), pixels + size_t(y) * size_t(pitch) + size_t(width));
    EXPECT_EQ(bytes, expected.bytes);
}

std::vector<GlyphCase> GlyphCases()
{
    std::vector<GlyphCase> cases;
    static const std::string dejavu = kDejaVu + "DejaVuSans.ttf", liberation = kLiberation + "LiberationSans-Regular.ttf",
                             wqy = kWqy + "wqy-microhei.ttc";
    for (int mode = 0; mode <= 2; ++mode)
        for (int style = 0; style <= 3; ++style)
        {
            cases.push_back({dejavu.c_str(), 'g', mode, style});
            cases.push_back({liberation.c_str(), 'A', mode, style});
            cases.push_back({wqy.c_str(), 0x4E2D, mode, style});
        }
    cases.push_back({liberation.c_str(), 0x2014, 0, 0}); // the em dash, wider than tall
    return cases;
}

INSTANTIATE_TEST_SUITE_P(ModesAndStyles, FontGlyphs, ::testing::ValuesIn(GlyphCases()));

TEST_F(FontTest, SyntheticBoldWidensAndAStyledFaceIsNotStyledAgain)
{
    const std::vector<char> regular = ReadBytes(kLiberation + "LiberationSans-Regular.ttf");
    const std::vector<char> italic = ReadBytes(kLiberation + "LiberationSans-Italic.ttf");
    if (regular.empty() || italic.empty())
        GTEST_SKIP() << "Liberation Sans is not installed";
    int w0 = 0, w1 = 0, r = 0, p = 0;
    Rectf vert;
    float a0 = 0, a1 = 0;
    Font* font = NewDynamicFont(regular, {"Test"});
    ASSERT_NE(font->RenderGlyph('A', 16, 0, w0, r, p, vert, a0), nullptr);
    ASSERT_NE(font->RenderGlyph('A', 16, 1, w1, r, p, vert, a1), nullptr);
    EXPECT_GT(w1, w0);
    EXPECT_NEAR(a1, a0 * 1.25f, 1.0f);
    // The italic face is found under its own style: no shear on top.
    Font* slanted = NewDynamicFont(italic, {"Test"});
    const OracleGlyph plain = RenderWithLibrary(italic, 0, 'A', 0, 0);
    int w = 0;
    ASSERT_NE(slanted->RenderGlyph('A', 16, 2, w, r, p, vert, a0), nullptr);
    EXPECT_EQ(w, plain.width);
}

// ---- Faces from the system font folders ----

class SystemFontFaces : public FontTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FontTest::SetUp());
        m_Folder = std::filesystem::temp_directory_path() / ("nuvra-fonts-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_Folder);
        std::filesystem::create_directories(m_Folder);
        for (const std::string& path : {kDejaVu + "DejaVuSans.ttf", kDejaVu + "DejaVuSans-ExtraLight.ttf",
                 kDejaVu + "DejaVuSans-Bold.ttf", kWqy + "wqy-microhei.ttc"})
        {
            if (!std::filesystem::exists(path))
                GTEST_SKIP() << path << " is not installed";
            std::filesystem::create_symlink(path, m_Folder / std::filesystem::path(path).filename());
        }
        g_TestFolders = {m_Folder.string()};
        ResetOSFontMap();
    }
    void TearDown() override
    {
        std::filesystem::remove_all(m_Folder);
        FontTest::TearDown();
    }

    // The glyph a font with only these names renders, and the same glyph of
    // the file and face the library opens.
    void ExpectGlyphFrom(const std::vector<std::string>& names, int code, const std::string& file, int face, int style)
    {
        Font* font = NewDynamicFont({}, names);
        int width = 0, rows = 0, pitch = 0;
        Rectf vert;
        float advance = 0.0f;
        const uint8_t* pixels = font->RenderGlyph(code, 16, style, width, rows, pitch, vert, advance);
        const OracleGlyph expected = RenderWithLibrary(ReadBytes(file), face, code, 0, style);
        ASSERT_NE(pixels, nullptr) << names.front();
        std::vector<uint8_t> bytes;
        for (int y = 0; y < rows; ++y)
            bytes.insert(bytes.end(), pixels + size_t(y) * size_t(pitch), pixels + size_t(y) * size_t(pitch) + size_t(width));
        EXPECT_EQ(width, expected.width) << names.front();
        EXPECT_EQ(bytes, expected.bytes) << names.front();
    }

    std::filesystem::path m_Folder;
};

TEST_F(SystemFontFaces, NamesFindTheirFaces)
{
    // " Bold" is taken off the name and asks for the bold face.
    ExpectGlyphFrom({"DejaVu Sans Bold"}, 'A', kDejaVu + "DejaVuSans-Bold.ttf", 0, 0);
    // Neither ExtraLight nor Book is the canonical style name, so the first
    // file in sorted order keeps the key.
    ExpectGlyphFrom({"DejaVu Sans"}, 'A', kDejaVu + "DejaVuSans-ExtraLight.ttf", 0, 0);
    // The second face of a collection.
    ExpectGlyphFrom({"WenQuanYi Micro Hei Mono"}, 0x4E2D, kWqy + "wqy-microhei.ttc", 1, 0);
    // A character the named face lacks comes from the next name.
    ExpectGlyphFrom({"DejaVu Sans", "WenQuanYi Micro Hei"}, 0x4E2D, kWqy + "wqy-microhei.ttc", 0, 0);
}

TEST_F(SystemFontFaces, FallbackFamiliesAnswerUnderTheirListedNames)
{
    // The player's table lists the first WenQuanYi face as "Microsoft YaHei",
    // which is on the fallback list.
    OSFontProvider provider;
    provider.getFolders = &TestFolders;
    provider.lookUp = [](const std::string& path, int faceIndex, OSFontFaceInfo& info, bool& listed) {
        listed = path.find("wqy-microhei") != std::string::npos;
        if (!listed)
            return false;
        info.faceCount = 2;
        info.family = faceIndex == 0 ? "Microsoft YaHei" : "WenQuanYi Micro Hei Mono";
        info.styleName = "Regular";
        info.styleFlags = 0;
        info.faceFlags = 1;
        return true;
    };
    SetOSFontProvider(provider);
    ExpectGlyphFrom({"No Such Family"}, 0x4E2D, kWqy + "wqy-microhei.ttc", 0, 0);
}

TEST_F(SystemFontFaces, ACharacterNoFaceHasIsTheFirstFacesMissingGlyphBox)
{
    // A private-use character neither listed face has: glyph 0 of the first
    // face, with its advance, so the text keeps a mark where it stood.
    const std::vector<char> first = ReadBytes(kWqy + "wqy-microhei.ttc");
    ASSERT_FALSE(RenderWithLibrary(first, 0, 0xE000, 0, 0).found);
    ASSERT_FALSE(RenderWithLibrary(ReadBytes(kDejaVu + "DejaVuSans-ExtraLight.ttf"), 0, 0xE000, 0, 0).found);
    const OracleGlyph box = RenderWithLibrary(first, 0, -1, 0, 0);
    ASSERT_TRUE(box.found);
    Font* font = NewDynamicFont({}, {"WenQuanYi Micro Hei", "DejaVu Sans"});
    int width = 0, rows = 0, pitch = 0;
    Rectf vert;
    float advance = 0.0f;
    const uint8_t* pixels = font->RenderGlyph(0xE000, 16, 0, width, rows, pitch, vert, advance);
    ASSERT_NE(pixels, nullptr);
    std::vector<uint8_t> bytes;
    for (int y = 0; y < rows; ++y)
        bytes.insert(bytes.end(), pixels + size_t(y) * size_t(pitch), pixels + size_t(y) * size_t(pitch) + size_t(width));
    EXPECT_EQ(width, box.width);
    EXPECT_EQ(bytes, box.bytes);
    EXPECT_EQ(advance, box.advance);
    EXPECT_GT(advance, 0.0f);
    const std::u16string text(1, char16_t(0xE000));
    EXPECT_TRUE(font->RequestCharactersInTexture(text));
    EXPECT_EQ(font->GetCharacterWidth(0xE000), box.advance);
}

TEST_F(SystemFontFaces, InvisibleCharactersNoFaceHasStayEmpty)
{
    // Controls, a pair's second half and formatting marks draw nothing.
    Font* font = NewDynamicFont({}, {"DejaVu Sans"});
    for (int code : {0x07, 0x9F, 0xDC00, 0xFEFF})
    {
        int width = 0, rows = 0, pitch = 0;
        Rectf vert;
        float advance = 0.0f;
        EXPECT_EQ(font->RenderGlyph(code, 16, 0, width, rows, pitch, vert, advance), nullptr) << code;
        EXPECT_EQ(width * rows, 0) << code;
        EXPECT_EQ(advance, 0.0f) << code;
        const std::u16string text(1, char16_t(code));
        EXPECT_TRUE(font->RequestCharactersInTexture(text));
        EXPECT_EQ(font->GetCharacterWidth(code), 0.0f) << code;
    }
}

TEST_F(FontTest, ATruncatedFontFileLogsAndDrawsNothing)
{
    std::vector<char> data = ReadBytes(kLiberation + "LiberationSans-Regular.ttf");
    if (data.empty())
        GTEST_SKIP();
    data.resize(600);
    Font* font = NewDynamicFont(data, {"Test"});
    ASSERT_FALSE(LoggedErrors().empty());
    EXPECT_EQ(LoggedErrors().front(), "Failed to load font from memory");
    LoggedErrors().clear();
    EXPECT_TRUE(font->RequestCharactersInTexture(u"abc"));
    EXPECT_EQ(font->GetCharacterWidth('a'), 0.0f);
    // Garbage bytes the same.
    NewDynamicFont(std::vector<char>(4096, '\x5a'), {"Test"});
    ASSERT_FALSE(LoggedErrors().empty());
    EXPECT_EQ(LoggedErrors().back(), "Failed to load font from memory");
    LoggedErrors().clear();
}

// ---- The dynamic texture ----

class FontTexturePacking : public FontTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FontTest::SetUp());
        SetFontGlyphSource(&FixedGlyph);
        g_GlyphWidth = 10;
        g_GlyphRows = 12;
    }
    Font* NewPackedFont() { return NewDynamicFont({}, {"Packing"}); }
    static std::u16string Distinct(int count, int first = 0x4E00)
    {
        std::u16string text;
        for (int i = 0; i < count; ++i)
            text.push_back(char16_t(first + i));
        return text;
    }
};

TEST_F(FontTexturePacking, PaddingAndSpacingGrowTheGlyphRectangle)
{
    Font* font = NewPackedFont();
    font->SetCharacterPadding(2);
    font->SetCharacterSpacing(1);
    ASSERT_TRUE(font->ResetCachedTexture());
    ASSERT_TRUE(font->RequestCharactersInTexture(u"AB"));
    Rectf uv, vert;
    bool flipped = true;
    font->GetCharacterRenderInfo('A', 0, 0, uv, vert, flipped);
    // A 10 x 12 glyph takes 15 x 17 of the block; its uv covers 14 x 16.
    EXPECT_FLOAT_EQ(uv.width * 256.0f, 14.0f);
    EXPECT_FLOAT_EQ(uv.height * 256.0f, -16.0f);
    EXPECT_FLOAT_EQ(uv.x, 0.0f);
    EXPECT_FLOAT_EQ(uv.y * 256.0f, 16.0f);
    EXPECT_FALSE(flipped);
    EXPECT_EQ(vert.x, -2.0f);
    EXPECT_EQ(vert.width, 14.0f);
    EXPECT_EQ(vert.height, -16.0f);
    font->GetCharacterRenderInfo('B', 0, 0, uv, vert, flipped);
    EXPECT_FLOAT_EQ(uv.x * 256.0f, 15.0f);
    // The glyph's pixels are in the texture's image, inside the padding.
    Texture2D* texture = static_cast<Texture2D*>(static_cast<Texture*>(font->GetTexture()));
    ASSERT_NE(texture, nullptr);
    const uint8_t* image = texture->GetRawImageData();
    EXPECT_EQ(image[2 * 256 + 2], 200);
    EXPECT_EQ(image[1 * 256 + 1], 0);
}

TEST_F(FontTexturePacking, AWideGlyphIsStoredTurned)
{
    Font* font = NewPackedFont();
    g_GlyphWidth = 20;
    g_GlyphRows = 4;
    ASSERT_TRUE(font->RequestCharactersInTexture(u"-"));
    Rectf uv, vert;
    bool flipped = false;
    font->GetCharacterRenderInfo('-', 0, 0, uv, vert, flipped);
    EXPECT_TRUE(flipped);
    EXPECT_FLOAT_EQ(uv.width * 256.0f, 4.0f);
    EXPECT_FLOAT_EQ(uv.height * 256.0f, -20.0f);
    EXPECT_EQ(vert.width, 20.0f); // the quad keeps the glyph's own shape
}

TEST_F(FontTexturePacking, AFullTextureDropsOldGlyphsThenGrowsOneSideAtATime)
{
    Font* font = NewPackedFont();
    g_GlyphWidth = g_GlyphRows = 60;
    // Blocks of 128 hold four 61 x 61 rectangles; a 256 x 256 texture 16.
    struct Step
    {
        int glyphs, width, height;
    };
    const Step steps[] = {{16, 256, 256}, {17, 256, 512}, {33, 512, 512}, {65, 512, 1024}};
    for (const Step& step : steps)
    {
        NextFrame();
        ASSERT_TRUE(font->RequestCharactersInTexture(Distinct(step.glyphs)));
        EXPECT_EQ(font->GetTextureWidth(), step.width) << step.glyphs;
        EXPECT_EQ(font->GetTextureHeight(), step.height) << step.glyphs;
        for (char16_t c : Distinct(step.glyphs))
            EXPECT_TRUE(font->HasCharacterInTexture(c, 0, 0));
    }
    // A frame later, a rebuild keeps only what this frame asks for.
    NextFrame();
    ASSERT_TRUE(font->RequestCharactersInTexture(Distinct(130, 0x5000)));
    EXPECT_FALSE(font->HasCharacterInTexture(0x4E00, 0, 0));
}

TEST_F(FontTexturePacking, GlyphsBeyondTheSizeLimitFailWithTheMessage)
{
    Font* font = NewPackedFont();
    g_GlyphWidth = g_GlyphRows = 2100;
    EXPECT_FALSE(font->RequestCharactersInTexture(u"X"));
    ASSERT_FALSE(LoggedErrors().empty());
    EXPECT_EQ(LoggedErrors().back(), "Failed to generate dynamic font texture, because all the needed characters do "
                                     "not fit onto a single texture. Try using less text or a smaller font size.");
    LoggedErrors().clear();
    EXPECT_LE(font->GetTextureWidth(), 4096);
    EXPECT_LE(font->GetTextureHeight(), 4096);
}

TEST_F(FontTexturePacking, AtTheSizeLimitTheTextureHoldsWhatFitsAndTellsItOnce)
{
    Font* font = NewPackedFont();
    g_GlyphWidth = g_GlyphRows = 120;
    const std::u16string many = Distinct(3000);
    auto held = [&] {
        return std::count_if(many.begin(), many.end(), [&](char16_t c) { return font->HasCharacterInTexture(c, 0, 0); });
    };
    auto told = [] {
        return std::count_if(LoggedErrors().begin(), LoggedErrors().end(),
            [](const std::string& e) { return e.find("Failed to generate dynamic font texture") == 0; });
    };
    NextFrame();
    EXPECT_FALSE(font->RequestCharactersInTexture(many));
    EXPECT_EQ(font->GetTextureWidth(), 4096);
    EXPECT_EQ(font->GetTextureHeight(), 4096);
    // The glyphs asked for first are the ones held.
    EXPECT_TRUE(font->HasCharacterInTexture(many.front(), 0, 0));
    EXPECT_FALSE(font->HasCharacterInTexture(many.back(), 0, 0));
    const auto first = held();
    EXPECT_GT(first, 500);
    EXPECT_LT(first, 3000);
    EXPECT_EQ(told(), 1);
    // Asked again in the same frame and in the next, while all of it is in
    // use: no rebuild, nothing told again, the same glyphs held.
    EXPECT_FALSE(font->RequestCharactersInTexture(many));
    NextFrame();
    EXPECT_FALSE(font->RequestCharactersInTexture(many));
    EXPECT_EQ(held(), first);
    EXPECT_EQ(told(), 1);
    // Once that text is no longer drawn, new glyphs find room again.
    NextFrame();
    NextFrame();
    const std::u16string few = Distinct(4, 0x6000);
    EXPECT_TRUE(font->RequestCharactersInTexture(few));
    for (char16_t c : few)
        EXPECT_TRUE(font->HasCharacterInTexture(c, 0, 0));
    EXPECT_EQ(told(), 1);
    LoggedErrors().clear();
}

TEST_F(FontTexturePacking, ARebuildEmptiesTheTextCache)
{
    Font* font = NewPackedFont();
    g_GlyphWidth = g_GlyphRows = 60;
    ASSERT_NE(GetTextMeshGenerator(u"ab", font, 0, 0, 0, 4, 1, true, false, ColorRGBA32(255, 255, 255, 255), 0, 0),
        nullptr);
    EXPECT_EQ(GetTextMeshGeneratorCount(), 1u);
    ASSERT_TRUE(font->RequestCharactersInTexture(Distinct(17)));
    EXPECT_EQ(GetTextMeshGeneratorCount(), 0u);
}

// ---- Layout over a static font with round glyphs ----

class StaticFontLayout : public FontTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FontTest::SetUp());
        m_Font = static_cast<Font*>(ProduceObject(ClassID::Font, 0, kMemBaseObject, kCreateObjectDefault));
        m_Font->Reset();
        m_Font->SetLineSpacingRaw(20.0f);
        m_Font->SetAscent(20.0f);
        std::vector<CharacterInfo> glyphs;
        for (int code = 32; code < 127; ++code)
        {
            CharacterInfo info;
            info.index = uint32_t(code);
            info.width = code == 'i' ? 5.0f : code == 'm' ? 16.0f : code == ' ' ? 4.0f : 10.0f;
            info.vert = Rectf{0.0f, 0.0f, info.width, -20.0f};
            info.uv = Rectf{0.0f, 0.0f, 0.1f, 0.1f};
            glyphs.push_back(info);
        }
        m_Font->SetCharacterRects(glyphs);
    }

    struct Laid
    {
        std::unique_ptr<TextLayout> layout;
        bool fits = false;
    };
    Laid Lay(const std::u16string& text, int alignment = 0, float wrap = 0.0f)
    {
        TextLayoutSettings settings;
        settings.text = text;
        settings.font = m_Font;
        settings.alignment = alignment;
        settings.wrapWidth = wrap;
        Laid laid;
        laid.layout = std::make_unique<TextLayout>(settings);
        laid.layout->Prepare();
        laid.fits = laid.layout->Run();
        return laid;
    }

    Font* m_Font = nullptr;
};

struct LayoutCase
{
    const char16_t* text;
    int alignment;
    float wrap;
    int cursorIndex;   // a cursor checked
    float cursorX, cursorY;
    Rectf rect;        // the text rectangle
    int materials;
};

class StaticFontLayoutCases : public StaticFontLayout, public ::testing::WithParamInterface<LayoutCase>
{
};

TEST_P(StaticFontLayoutCases, PlaceCharactersAndLines)
{
    const LayoutCase& c = GetParam();
    Laid laid = Lay(c.text, c.alignment, c.wrap);
    const TextLayout& l = *laid.layout;
    EXPECT_EQ(l.vertices.size(), std::u16string(c.text).size() * 4 + 4);
    ASSERT_LT(size_t(c.cursorIndex), l.cursors.size());
    EXPECT_EQ(l.cursors[size_t(c.cursorIndex)].x, c.cursorX);
    EXPECT_EQ(l.cursors[size_t(c.cursorIndex)].y, c.cursorY);
    const Rectf r = l.GetTextRect();
    EXPECT_EQ(r.x, c.rect.x);
    EXPECT_EQ(r.y, c.rect.y);
    EXPECT_EQ(r.width, c.rect.width);
    EXPECT_EQ(r.height, c.rect.height);
    EXPECT_EQ(l.materialCount, c.materials);
}

INSTANTIATE_TEST_SUITE_P(Markup, StaticFontLayoutCases,
    ::testing::Values(
        // Tags take no room: "c" follows "b" at 20.
        LayoutCase{u"a<b>b</b>c", 0, 0, 9, 20, 0, {0, 0, 30, 20}, 1},
        // Tags that do not nest are text (the "i" is 5 wide).
        LayoutCase{u"<b>x</i>", 0, 0, 8, 75, 0, {0, 0, 75, 20}, 1},
        // A quad: as high as the ascent, half as wide, in sub-mesh 1.
        LayoutCase{u"a<quad material=1 size=20 x=0 y=0 width=0.5 height=1>b", 0, 0, 53, 20, 0, {0, 0, 30, 20}, 2},
        // Material 9 is refused and becomes 0.
        LayoutCase{u"<material=9>a</material>", 0, 0, 24, 10, 0, {0, 0, 10, 20}, 1},
        // Tabs stop at multiples of 4 spaces (16): from 5 to 16, from 16 to 32.
        LayoutCase{u"i\tz", 0, 0, 2, 16, 0, {0, 0, 26, 20}, 1},
        LayoutCase{u"m\tz", 0, 0, 2, 32, 0, {0, 0, 42, 20}, 1},
        // Two 60-wide words in 100: the second starts the second line at 0
        // (the first line's width counts its space).
        LayoutCase{u"aaaaaa bbbbbb", 0, 100, 7, 0, 20, {0, 0, 64, 40}, 1},
        // One word wider than the line breaks before the character that does
        // not fit.
        LayoutCase{u"aaaaaaaaaaaaa", 0, 100, 10, 0, 20, {0, 0, 100, 40}, 1},
        // Right aligned: every line ends at 0.
        LayoutCase{u"ab\nabc", 2, 0, 2, 0, 0, {-30, 0, 30, 40}, 1},
        // Centred.
        LayoutCase{u"ab\nabcd", 1, 0, 0, -10, 0, {-20, 0, 40, 40}, 1}));

TEST_F(StaticFontLayout, MarkupValuesParse)
{
    std::vector<TextFormatChange> changes;
    ParseRichText(u"<size=20>a</size>", changes, 2.0f);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].size, 40);
    struct ColorCase
    {
        const char16_t* value;
        ColorRGBA32 expected;
    };
    const ColorCase colours[] = {{u"#f00", {255, 0, 0, 255}}, {u"#FF0000FF", {255, 0, 0, 255}},
        {u"#0f08", {0, 255, 0, 0x88}}, {u"RED", {255, 0, 0, 255}}, {u"notacolour", {255, 255, 255, 255}},
        {u"#12345", {255, 255, 255, 255}}};
    for (const ColorCase& c : colours)
    {
        const ColorRGBA32 got = ParseTextColor(c.value);
        EXPECT_EQ(std::memcmp(&got, &c.expected, 4), 0) << std::string(c.value, c.value + std::u16string(c.value).size());
    }
    ParseRichText(u"<color='red'>a</color>", changes, 1.0f);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].color.r, 255);
    EXPECT_EQ(changes[0].color.g, 0);
}

TEST_F(StaticFontLayout, HostileMarkupNeitherHangsNorOverruns)
{
    // 20000 characters lay out their first 16382.
    Laid longText = Lay(std::u16string(20000, u'a'));
    EXPECT_EQ(longText.layout->laidOut, kMaxLaidOutCharacters);
    EXPECT_EQ(longText.layout->vertices.size(), size_t(kMaxLaidOutCharacters) * 4 + 4);
    // Deep, unclosed and huge markup from other players.
    std::u16string nested;
    for (int i = 0; i < 3000; ++i)
        nested += u"<b><size=99999><color=#ff0000>";
    nested += u"x";
    Laid deep = Lay(nested);
    EXPECT_EQ(deep.layout->laidOut, kMaxLaidOutCharacters);
    EXPECT_EQ(deep.layout->cursors[1].x, 10.0f); // unbalanced: drawn as text
    Laid cut = Lay(u"abc<quad width=1 height=0><size=");
    EXPECT_GE(cut.layout->cursors.size(), 1u);
    std::vector<TextFormatChange> changes;
    ParseRichText(u"<size=99999>a</size>", changes, 1.0f);
    ASSERT_EQ(changes.size(), 2u);
    TextLayoutSettings settings;
    settings.text = u"<size=99999>a</size>";
    settings.font = m_Font;
    TextLayout clamped(settings);
    clamped.Prepare();
    clamped.Run();
    LoggedErrors().clear();
}

// ---- The text generator cache ----

TEST_F(StaticFontLayout, GeneratorsLiveWhileUsedAndGoAfterFiveIdleFrames)
{
    const ColorRGBA32 white(255, 255, 255, 255);
    TextMeshGenerator* g = GetTextMeshGenerator(u"hello", m_Font, 5, 0, 0, 4, 1, true, false, white, 0, 0);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(GetTextMeshGenerator(u"hello", m_Font, 5, 0, 0, 4, 1, true, false, white, 0, 0), g);
    // Anchor 9 matches any anchor.
    EXPECT_EQ(GetTextMeshGenerator(u"hello", m_Font, 9, 0, 0, 4, 1, true, false, white, 0, 0), g);
    EXPECT_NE(GetTextMeshGenerator(u"hellO", m_Font, 5, 0, 0, 4, 1, true, false, white, 0, 0), g);
    EXPECT_EQ(GetTextMeshGeneratorCount(), 2u);
    for (int frame = 0; frame < 5; ++frame)
    {
        NextFrame();
        GetTextMeshGenerator(u"hello", m_Font, 5, 0, 0, 4, 1, true, false, white, 0, 0);
        GarbageCollectTextMeshGenerators();
    }
    EXPECT_EQ(GetTextMeshGeneratorCount(), 2u); // "hellO" is 5 frames idle: kept
    NextFrame();
    GarbageCollectTextMeshGenerators();
    EXPECT_EQ(GetTextMeshGeneratorCount(), 1u);
    for (int frame = 0; frame < 6; ++frame)
        NextFrame();
    GarbageCollectTextMeshGenerators();
    EXPECT_EQ(GetTextMeshGeneratorCount(), 0u);
}

TEST_F(StaticFontLayout, CursorQueriesFindCharactersOnTheirLines)
{
    const ColorRGBA32 white(255, 255, 255, 255);
    TextMeshGenerator* g = GetTextMeshGenerator(u"abc\ndef", m_Font, 0, 0, 0, 4, 1, true, false, white, 0, 0);
    ASSERT_NE(g, nullptr);
    const Rectf rect{100, 50, 200, 100};
    const Vector2f second = g->GetCursorPosition(rect, 5);
    EXPECT_EQ(second.x, 110.0f);
    EXPECT_EQ(second.y, 70.0f);
    // Left of a line's first character gives that character, right of its
    // last the index after it.
    EXPECT_EQ(g->GetCursorIndexAtPosition(rect, Vector2f(90, 75)), 4);
    EXPECT_EQ(g->GetCursorIndexAtPosition(rect, Vector2f(300, 55)), 3);
    EXPECT_EQ(g->GetCursorIndexAtPosition(rect, Vector2f(112, 55)), 1);
    // A lower right anchor puts the text's end at the rectangle's corner.
    TextMeshGenerator* lower = GetTextMeshGenerator(u"abc\ndef", m_Font, 8, 0, 0, 4, 1, true, false, white, 0, 0);
    const Vector2f offset = lower->GetTextOffset(rect);
    EXPECT_EQ(offset.x, 300.0f);
    EXPECT_EQ(offset.y, 110.0f);
}

// Best fit searches the largest size whose lines fit the extents' height; a
// line of this font is 1.25 times the size high. The minimum is never tried,
// so when nothing fits the requested size stays.
TEST_F(FontTest, BestFitPicksTheLargestSizeThatFits)
{
    const std::vector<char> data = ReadBytes(kLiberation + "LiberationSans-Regular.ttf");
    if (data.empty())
        GTEST_SKIP() << "Liberation Sans is not installed";
    Font* font = NewDynamicFont(data, {"Test"});
    struct Case
    {
        float height;
        int expected;
        size_t lines;
    };
    for (const Case& c : {Case{36.5f, 29, 1}, Case{38.0f, 30, 1}, Case{1000.0f, 40, 1}, Case{5.0f, 16, 0}})
    {
        ScriptTextGenerator generator;
        ScriptTextGeneratorSettings settings;
        settings.fontSize = 16;
        settings.bestFit = true;
        settings.minSize = 10;
        settings.maxSize = 40;
        settings.extents = Vector2f(1000.0f, c.height);
        ASSERT_TRUE(PopulateScriptTextGenerator(generator, "Hello", font, settings));
        EXPECT_EQ(generator.fontSizeUsedForBestFit, c.expected) << c.height;
        // A first line that does not fit is not laid out.
        EXPECT_EQ(generator.lines.size(), c.lines) << c.height;
    }
    // Without a font nothing is laid out and the result is not valid.
    ScriptTextGenerator generator;
    EXPECT_FALSE(PopulateScriptTextGenerator(generator, "Hello", nullptr, ScriptTextGeneratorSettings{}));
    EXPECT_FALSE(generator.populated);
}
