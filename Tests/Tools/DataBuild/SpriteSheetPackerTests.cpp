// Sprite sheets packed by the engine's packer for the data build: records
// count y from the sheet's top, a sheet too small names the sprite that did
// not fit and makes nothing larger, and the art tool's drawings are the
// same on every run and pack into the golden sheet.
#include "Tools/DataBuild/SpriteSheetPacker.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Textures/ImageCodecs.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"

#include "PlatformKit/GL/PngFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <unistd.h>

void RecordClassCallbacks_Texture();
void RecordClassCallbacks_Texture2D();

namespace SpriteSheetPackerTests
{
namespace fs = std::filesystem;

class SpriteSheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeObjectRegistry();
        RecordClassCallbacks_Texture();
        RecordClassCallbacks_Texture2D();
        CallRegisterClassCallbacks();
        m_Folder = fs::path(::testing::TempDir()) / ("sheet-" + std::to_string(getpid()));
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder / "test");
    }
    void TearDown() override
    {
        if (m_Texture != nullptr)
        {
            ObjectRegistryAutoLock lock;
            Object::DestroySingleObject(m_Texture);
        }
        CallCleanupClassCallbacks();
        CleanupObjectRegistry();
        fs::remove_all(m_Folder);
    }

    // A sprite whose rows above `split` (counted from the top) are one
    // colour and the rest another.
    SheetSprite TwoTone(const std::string& name, int width, int height, int split, uint32_t top, uint32_t bottom)
    {
        Image image(width, height, kTextureFormatRGBA32);
        // Image rows are stored bottom first.
        for (int row = 0; row < height; ++row)
        {
            const uint32_t colour = (height - 1 - row) < split ? top : bottom;
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 4; ++c)
                    image.GetRowPtr(row)[x * 4 + c] = uint8_t(colour >> (24 - 8 * c));
        }
        SheetSprite sprite;
        sprite.name = name;
        sprite.width = width;
        sprite.height = height;
        sprite.png = (m_Folder / "test" / (name + ".png")).string();
        EXPECT_TRUE(EncodeImageToPNGFile(image, sprite.png));
        return sprite;
    }

    // RGBA of the packed sheet at (x, y), y counted from the top.
    uint32_t PixelFromTop(int x, int y) const
    {
        const int H = m_Texture->GetDataHeight(), W = m_Texture->GetDataWidth();
        const uint8_t* p = m_Texture->GetRawImageData() + (size_t(H - 1 - y) * size_t(W) + size_t(x)) * 4;
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    }

    fs::path m_Folder;
    Texture2D* m_Texture = nullptr;
};

TEST_F(SpriteSheetTest, RecordsCountYFromTheTopOfTheSheet)
{
    SheetDescription sheet;
    sheet.name = "test";
    sheet.maximumSize = 64;
    sheet.padding = 1;
    sheet.sprites = { TwoTone("tall", 4, 12, 6, 0xff0000ff, 0x0000ffff), TwoTone("wide", 12, 4, 1, 0x00ff00ff, 0xffff00ff),
        TwoTone("dot", 3, 3, 3, 0xffffffff, 0xffffffff) };
    sheet.sprites[1].border[0] = 2;
    sheet.sprites[1].padding[3] = 1;
    std::vector<PackedSprite> packed;
    std::string error;
    ASSERT_TRUE(PackSpriteSheet(sheet, m_Texture, packed, error)) << error;
    ASSERT_NE(m_Texture, nullptr);
    EXPECT_EQ(m_Texture->GetTextureFormat(), kTextureFormatRGBA32);
    EXPECT_EQ(m_Texture->GetFilterMode(), 0);
    EXPECT_EQ(std::string(m_Texture->GetName()), "test");
    ASSERT_EQ(packed.size(), 3u);
    const struct
    {
        uint32_t top, bottom;
        int split;
    } tones[] = { { 0xff0000ff, 0x0000ffff, 6 }, { 0x00ff00ff, 0xffff00ff, 1 }, { 0xffffffff, 0xffffffff, 3 } };
    for (size_t i = 0; i < packed.size(); ++i)
    {
        const PackedSprite& sprite = packed[i];
        EXPECT_EQ(sprite.name, sheet.sprites[i].name);
        EXPECT_EQ(sprite.width, sheet.sprites[i].width);
        EXPECT_EQ(sprite.height, sheet.sprites[i].height);
        ASSERT_GE(sprite.y, 0);
        ASSERT_LE(sprite.y + sprite.height, m_Texture->GetDataHeight());
        // Every row of the sprite where the record says, top row first.
        for (int row = 0; row < sprite.height; ++row)
            for (int x = 0; x < sprite.width; ++x)
                ASSERT_EQ(PixelFromTop(sprite.x + x, sprite.y + row), row < tones[i].split ? tones[i].top : tones[i].bottom)
                    << sprite.name << " row " << row << " from the top";
    }
    EXPECT_EQ(packed[1].border[0], 2);
    EXPECT_EQ(packed[1].padding[3], 1);
}

TEST_F(SpriteSheetTest, ASheetTooSmallNamesTheSpriteThatDidNotFitAndGrowsNothing)
{
    SheetDescription sheet;
    sheet.name = "small";
    sheet.maximumSize = 16;
    sheet.padding = 0;
    sheet.sprites = { TwoTone("first", 12, 12, 6, 0xff0000ff, 0x0000ffff), TwoTone("second", 12, 12, 6, 0xff0000ff, 0x0000ffff),
        TwoTone("third", 2, 2, 1, 0xff0000ff, 0x0000ffff) };
    std::vector<PackedSprite> packed;
    std::string error;
    EXPECT_FALSE(PackSpriteSheet(sheet, m_Texture, packed, error));
    EXPECT_EQ(m_Texture, nullptr);
    EXPECT_TRUE(packed.empty());
    EXPECT_EQ(error, "sheet 'small': sprite 'second' (12x12) does not fit in 16x16 with the sprites before it");
}

TEST_F(SpriteSheetTest, AManifestTheArtToolDidNotWriteIsNamed)
{
    SheetDescription sheet;
    std::string error;
    EXPECT_FALSE(ReadSheetManifest(m_Folder.string(), "nowhere", sheet, error));
    EXPECT_NE(error.find("sheet 'nowhere': no drawn sprites at"), std::string::npos) << error;
    EXPECT_NE(error.find("the art tool draws them"), std::string::npos) << error;
}

std::string RunArtGen(const std::string& arguments, int& status)
{
    std::string output;
    FILE* pipe = popen((std::string(NUVRA_ARTGEN_PATH) + " " + arguments + " 2>&1").c_str(), "r");
    std::array<char, 1024> buffer;
    size_t n = 0;
    while (pipe != nullptr && (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), n);
    status = pipe != nullptr ? pclose(pipe) : -1;
    return output;
}

// Draws a sheet of 64 pixels holding the given sprite lines into
// folder/out with the art tool: each sprite's picture is then
// out/<sheet>/<sprite>.png.
::testing::AssertionResult DrawSheet(const fs::path& folder, const std::string& sheet, const std::string& lines)
{
    const fs::path atlas = folder / (sheet + ".atlas");
    std::ofstream(atlas) << "size 64\n" << lines;
    int status = 0;
    const std::string output = RunArtGen(atlas.string() + " " + NUVRA_ART_FONT + " " + (folder / "out").string(), status);
    if (status != 0) return ::testing::AssertionFailure() << output;
    return ::testing::AssertionSuccess();
}

std::string ReadWhole(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Draws the sheet `sheet` from its recipe lines into folder/out, as the data
// build runs the art tool; what the tool wrote, which names a refusal.
std::string DrawSheet(const fs::path& folder, const std::string& sheet, const std::string& lines, int& status)
{
    const fs::path atlas = folder / (sheet + ".atlas");
    std::ofstream(atlas) << lines;
    return RunArtGen(atlas.string() + " " + NUVRA_ART_FONT + " " + (folder / "out").string(), status);
}

// A sprite the art tool drew for the sheet, read back.
plat::FrameImage ReadSprite(const fs::path& folder, const std::string& sheet, const std::string& name)
{
    plat::FrameImage image;
    EXPECT_TRUE(plat::ReadPng((folder / "out" / sheet / (name + ".png")).string(), image)) << name;
    return image;
}

// The fixture sheet (distinct corners, a nine-slice frame, a button's four
// states, a digit icon) drawn twice gives the same bytes, and packed it is
// the golden sheet. With NUVRA_UPDATE_GOLDEN=1 the golden is rewritten.
TEST_F(SpriteSheetTest, TheArtToolDrawsTheSameBytesEveryRunAndPacksIntoTheGoldenSheet)
{
    const std::string atlas = std::string(NUVRA_CONTENT_FIXTURE_SOURCE) + "/Atlases/fixture.atlas";
    int status = 0;
    for (const char* run : { "a", "b" })
    {
        const std::string output = RunArtGen(atlas + " " + NUVRA_ART_FONT + " " + (m_Folder / run).string(), status);
        ASSERT_EQ(status, 0) << output;
    }
    SheetDescription sheet;
    std::string error;
    ASSERT_TRUE(ReadSheetManifest((m_Folder / "a").string(), "fixture", sheet, error)) << error;
    ASSERT_EQ(sheet.sprites.size(), 7u);
    EXPECT_EQ(ReadWhole(m_Folder / "a/fixture.sprites"), ReadWhole(m_Folder / "b/fixture.sprites"));
    for (const SheetSprite& sprite : sheet.sprites)
        EXPECT_EQ(ReadWhole(sprite.png), ReadWhole(m_Folder / "b/fixture" / (sprite.name + ".png"))) << sprite.name;

    std::vector<PackedSprite> packed;
    ASSERT_TRUE(PackSpriteSheet(sheet, m_Texture, packed, error)) << error;
    ImageReference level;
    ASSERT_TRUE(m_Texture->GetImageReference(&level, 0, 0));
    std::vector<uint8_t> png;
    ASSERT_TRUE(EncodePNG(level, png));
    const fs::path golden = fs::path(NUVRA_SOURCE_DIR) / "Tests/Tools/DataBuild/Golden/fixture-sheet.png";
    if (std::getenv("NUVRA_UPDATE_GOLDEN") != nullptr)
    {
        std::ofstream(golden, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        const std::string version = RunArtGen("--version", status);
        std::ofstream(golden.string() + ".txt") << "fixture-sheet.png: the content fixture's fixture.atlas drawn by artgen with "
                                                << version.substr(0, version.find('\n'))
                                                << " and Liberation Sans Bold, packed by the data build; made with "
                                                   "NUVRA_UPDATE_GOLDEN=1 ctest -R TheArtToolDraws\n";
    }
    EXPECT_TRUE(std::string(png.begin(), png.end()) == ReadWhole(golden)) << "the packed fixture sheet differs from " << golden;
}

// A quality recipe edges its frame in the colour of its quality in the
// named table of the colour tables file (as databuild --colors writes it
// from the scripts), and a symbol given the table and quality in place of
// its colour is drawn in that colour; a table the file lacks, or a quality
// past its end, stops the drawing with file and line.
TEST_F(SpriteSheetTest, QualityFramesTakeTheirEdgeFromTheGamesColourTable)
{
    const fs::path colours = m_Folder / "colours.txt";
    std::ofstream(colours) << "Game.QualityColors 0 #102030ff\nGame.QualityColors 1 #a0b0c0ff\nOther.Colors 0 #ffffffff\n";
    const fs::path atlas = m_Folder / "quality.atlas";
    std::ofstream(atlas) << "size 64\nq1 8x8 quality table=Game.QualityColors quality=1 width=2\n"
                            "q0 8x8 quality table=Game.QualityColors quality=0 width=2 fill=#00ff0080\n"
                            "mark 32x32 symbol shape=jewel table=Game.QualityColors quality=1\n";
    int status = 0;
    std::string output = RunArtGen(atlas.string() + " " + NUVRA_ART_FONT + " " + (m_Folder / "out").string() + " --colors " +
        colours.string(), status);
    ASSERT_EQ(status, 0) << output;
    auto pixel = [](const plat::FrameImage& image, int x, int y) {
        const uint8_t* p = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    };
    plat::FrameImage q1, q0;
    ASSERT_TRUE(plat::ReadPng((m_Folder / "out/quality/q1.png").string(), q1));
    ASSERT_TRUE(plat::ReadPng((m_Folder / "out/quality/q0.png").string(), q0));
    EXPECT_EQ(pixel(q1, 0, 0), 0xa0b0c0ffu);
    EXPECT_EQ(pixel(q1, 7, 1), 0xa0b0c0ffu);
    EXPECT_EQ(pixel(q1, 4, 4), 0x00000000u);
    EXPECT_EQ(pixel(q0, 1, 6), 0x102030ffu);
    EXPECT_EQ(pixel(q0, 3, 3), 0x00ff0080u);
    // The jewel's body, left of its lit table.
    plat::FrameImage mark;
    ASSERT_TRUE(plat::ReadPng((m_Folder / "out/quality/mark.png").string(), mark));
    EXPECT_EQ(pixel(mark, 6, 15), 0xa0b0c0ffu);

    std::ofstream(atlas) << "size 64\nq 8x8 quality table=Game.QualityColors quality=2\n";
    output = RunArtGen(atlas.string() + " " + NUVRA_ART_FONT + " " + (m_Folder / "out2").string() + " --colors " +
        colours.string(), status);
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find("quality.atlas:2: the table 'Game.QualityColors' has 2 colours, no quality 2"), std::string::npos)
        << output;
    output = RunArtGen(atlas.string() + " " + NUVRA_ART_FONT + " " + (m_Folder / "out3").string(), status);
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find("quality.atlas:2: no colour table 'Game.QualityColors' (artgen --colors"), std::string::npos)
        << output;
    EXPECT_FALSE(fs::exists(m_Folder / "out3/quality.sprites"));
}

// A glow is its colour at full strength in the middle, fading to nothing
// at the edge and beyond it in the corners.
TEST_F(SpriteSheetTest, AGlowFadesFromItsColourInTheMiddleToNothingAtTheEdge)
{
    ASSERT_TRUE(DrawSheet(m_Folder, "glow", "g 9x9 glow color=#ff8000c0\n"));
    plat::FrameImage g;
    ASSERT_TRUE(plat::ReadPng((m_Folder / "out/glow/g.png").string(), g));
    auto at = [&](int x, int y) { return &g.rgba[(size_t(y) * size_t(g.width) + size_t(x)) * 4]; };
    EXPECT_EQ((std::array<int, 4>{ at(4, 4)[0], at(4, 4)[1], at(4, 4)[2], at(4, 4)[3] }), (std::array<int, 4>{ 0xff, 0x80, 0x00, 0xc0 }));
    EXPECT_GT(at(4, 2)[3], at(4, 1)[3]);
    EXPECT_GT(at(4, 1)[3], 0);
    EXPECT_EQ(at(0, 0)[3], 0);
    EXPECT_EQ(at(8, 8)[3], 0);
}

// A star with a middle is a disc of that share of its radius, solid to its
// rim, with the points standing out of it: words in the disc stay clear of
// the points. A plain star's notches reach into that disc.
TEST_F(SpriteSheetTest, AStarsMiddleIsASolidDiscItsPointsStandOutOf)
{
    ASSERT_TRUE(DrawSheet(m_Folder, "stars", "badge 28x28 star color=#f0c020 middle=72\nplain 28x28 star color=#f0c020\n"));
    plat::FrameImage badge, plain;
    ASSERT_TRUE(plat::ReadPng((m_Folder / "out/stars/badge.png").string(), badge));
    ASSERT_TRUE(plat::ReadPng((m_Folder / "out/stars/plain.png").string(), plain));
    auto alpha = [](const plat::FrameImage& g, int x, int y) { return g.rgba[(size_t(y) * size_t(g.width) + size_t(x)) * 4 + 3]; };
    // The pixels whose centres lie within the disc, a pixel's half-diagonal
    // inside its rim of 0.72 x 14.
    int clearInBadge = 0, clearInPlain = 0;
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 28; ++x)
            if (std::hypot(x + 0.5 - 14, y + 0.5 - 14) <= 0.72 * 14 - 0.71)
            {
                clearInBadge += alpha(badge, x, y) == 0;
                clearInPlain += alpha(plain, x, y) == 0;
            }
    EXPECT_EQ(clearInBadge, 0);
    EXPECT_GT(clearInPlain, 0);
    // Its top point still reaches the edge; its corners stay clear.
    EXPECT_GT(alpha(badge, 14, 1), 0);
    EXPECT_EQ(alpha(badge, 0, 0), 0);
    EXPECT_EQ(alpha(badge, 27, 27), 0);
}

// The pictures of things show their thing, never the id their recipe
// names them by: a portrait or an item icon that differs only in the id is
// the same pixels. Faces, badges, tickets and medals draw something.
TEST_F(SpriteSheetTest, PicturesOfThingsDrawTheirThingAndNoId)
{
    const fs::path atlas = m_Folder / "things.atlas";
    std::ofstream(atlas) << "size 512\n"
                            "portrait_a 64x96 portrait id=1 element=2 quality=3 name=Aster\n"
                            "portrait_b 64x96 portrait id=98765 element=2 quality=3 name=Aster\n"
                            "bust_a 64x64 bust id=1 element=2 quality=3 name=Aster\n"
                            "bust_b 64x64 bust id=98765 element=2 quality=3 name=Aster\n"
                            "item_a 48x48 item kind=weapon id=2001 quality=3\n"
                            "item_b 48x48 item kind=weapon id=7 quality=3\n"
                            "key 48x48 item kind=key id=241 quality=2\n"
                            "ring 48x48 item kind=accessory id=241 quality=2\n"
                            "face 48x48 face element=3 quality=4 look=5\n"
                            "badge 40x20 badge text=VIP_3 color=#b03060\n"
                            "ticket 28x28 symbol shape=ticket color=#a060d0\n"
                            "medal 28x28 symbol shape=medal color=#e0b020\n"
                            "down 16x16 symbol shape=down color=#808080\n"
                            "up 16x16 symbol shape=up color=#808080\n"
                            "phone 24x24 symbol shape=phone color=#808080\n"
                            "jewel 20x20 symbol shape=jewel color=#4080e0\n"
                            "face_high 48x48 face element=3 quality=4 look=5 high=25\n"
                            "ground 50x30 gradient from=#204080 to=#204080\n"
                            "keep 50x30 gradient from=#204080 to=#204080 shape=tower color=#f0e0c0\n";
    int status = 0;
    const std::string output = RunArtGen(atlas.string() + " " + NUVRA_ART_FONT + " " + (m_Folder / "out").string(), status);
    ASSERT_EQ(status, 0) << output;
    auto read = [&](const char* name) {
        plat::FrameImage image;
        EXPECT_TRUE(plat::ReadPng((m_Folder / "out/things" / (std::string(name) + ".png")).string(), image)) << name;
        return image.rgba;
    };
    EXPECT_EQ(read("portrait_a"), read("portrait_b"));
    EXPECT_EQ(read("item_a"), read("item_b"));
    EXPECT_EQ(read("bust_a"), read("bust_b"));
    EXPECT_NE(read("key"), read("ring")) << "a key is drawn as a key, not as a ring";
    for (const char* name : { "face", "badge", "ticket", "medal" })
    {
        const std::vector<uint8_t> rgba = read(name);
        size_t opaque = 0;
        for (size_t i = 3; i < rgba.size(); i += 4)
            opaque += rgba[i] > 128;
        EXPECT_GT(opaque, rgba.size() / 4 / 4) << name << " draws a quarter of its pixels or more";
    }
    // The heads point their way: the down one is wide in its upper half and
    // narrows below, the up one the other way round.
    auto upperAndLower = [&](const char* name) {
        const std::vector<uint8_t> rgba = read(name);
        size_t upper = 0, lower = 0;
        for (size_t p = 0; p < rgba.size() / 4; ++p)
            if (rgba[p * 4 + 3] > 128) (p / 16 < 8 ? upper : lower)++;
        return std::make_pair(upper, lower);
    };
    const auto down = upperAndLower("down"), up = upperAndLower("up");
    EXPECT_GT(down.first, down.second * 2) << "the down head is wide at its top";
    EXPECT_GT(up.second, up.first * 2) << "the up head is wide at its foot";
    // The phone stands upright: a body taller than wide around a darker
    // screen, nothing at its sides.
    {
        const std::vector<uint8_t> rgba = read("phone");
        auto at = [&](int x, int y) { return &rgba[(y * 24 + x) * 4]; };
        EXPECT_LT(at(2, 12)[3], 128) << "the phone leaves its sides clear";
        EXPECT_GT(at(12, 2)[3], 128) << "the phone's body reaches its top";
        EXPECT_GT(at(12, 21)[3], 128) << "the phone's body reaches its foot";
        EXPECT_LT(at(12, 10)[0], at(7, 10)[0]) << "the screen is darker than the body";
    }
    // A quality's jewel is a mark, filled: its middle is lit in its colour's
    // hue, its body reaches near its sides inside a rim darker than the
    // body, and its corners stay clear (it reads as no box, hollow or not).
    {
        const std::vector<uint8_t> rgba = read("jewel");
        auto at = [&](int x, int y) { return &rgba[(y * 20 + x) * 4]; };
        EXPECT_GT(at(10, 10)[3], 250) << "the jewel's middle is filled";
        EXPECT_GT(at(10, 10)[2], at(10, 10)[0]) << "the middle keeps the blue's hue";
        EXPECT_GT(at(3, 10)[3], 250) << "the body reaches near its side";
        EXPECT_GT(at(1, 10)[3], 250) << "the rim is drawn";
        EXPECT_LT(at(1, 10)[2] + 0, at(3, 10)[2] + 0) << "the rim is darker than the body";
        for (const auto& [x, y] : { std::pair{ 0, 0 }, std::pair{ 19, 0 }, std::pair{ 0, 19 }, std::pair{ 19, 19 } })
            EXPECT_LT(at(x, y)[3], 128) << "the corner " << x << "," << y << " is clear";
    }
    // A building's picture is its ground with the thing on it: the shape
    // stands in the middle, in its colour, and the ground stays at the edges.
    {
        const std::vector<uint8_t> ground = read("ground"), keep = read("keep");
        auto at = [](const std::vector<uint8_t>& rgba, int x, int y) { return &rgba[(y * 50 + x) * 4]; };
        EXPECT_EQ(0, std::memcmp(at(ground, 1, 1), at(keep, 1, 1), 4)) << "the corner keeps the ground";
        EXPECT_EQ(0, std::memcmp(at(ground, 48, 28), at(keep, 48, 28), 4)) << "the far corner keeps the ground";
        size_t shaped = 0;
        for (int y = 6; y < 24; ++y)
            for (int x = 16; x < 34; ++x)
                shaped += at(keep, x, y)[0] > 0x80;
        EXPECT_GT(shaped, 18u * 18u / 4) << "the keep's light stone covers a quarter of the middle or more";
        for (int y = 0; y < 30; ++y)
            EXPECT_LT(at(keep, 5, y)[0], 0x40) << "nothing of the shape beside it, row " << y;
    }
    // A face drawn high keeps its medallion in the upper half and leaves the
    // lower half to the shoulders alone.
    {
        const std::vector<uint8_t> rgba = read("face_high");
        EXPECT_GT(rgba[(2 * 48 + 24) * 4 + 3], 128) << "the medallion's ring reaches the top";
        EXPECT_LT(rgba[(30 * 48 + 4) * 4 + 3], 128) << "nothing beside the shoulders below the medallion";
    }
}

// A hunter is a figure standing on clear ground, robed in its quality's
// colour, so the five of a row differ; a star soul is an orb of its colour
// whose heart shows its kind, clear at its corners.
TEST_F(SpriteSheetTest, HuntersAndStarSoulsAreFiguresOfTheirColourOnClearGround)
{
    int status = 0;
    const std::string output = DrawSheet(m_Folder, "hunt",
        "size 512\n"
        "green 96x128 hunter quality=2 look=1\n"
        "purple 96x128 hunter quality=4 look=1\n"
        "oracle 96x128 hunter quality=4 look=1 crown=1\n"
        "sword 64x64 soul shape=sword color=#59b8ff\n"
        "star 64x64 soul shape=star color=#59b8ff\n",
        status);
    ASSERT_EQ(status, 0) << output;
    auto read = [&](const char* name) { return ReadSprite(m_Folder, "hunt", name); };
    const plat::FrameImage green = read("green"), purple = read("purple"), oracle = read("oracle");
    auto at = [](const plat::FrameImage& g, int x, int y) { return &g.rgba[(size_t(y) * size_t(g.width) + size_t(x)) * 4]; };
    // The robe's hem beside the front fold, and the corners of the ground.
    EXPECT_EQ((std::array<int, 4>{ at(green, 30, 110)[0], at(green, 30, 110)[1], at(green, 30, 110)[2], at(green, 30, 110)[3] }),
        (std::array<int, 4>{ 36, 209, 0, 255 })) << "quality 2's robe is green";
    EXPECT_EQ((std::array<int, 4>{ at(purple, 30, 110)[0], at(purple, 30, 110)[1], at(purple, 30, 110)[2] }),
        (std::array<int, 4>{ 143, 59, 255 })) << "quality 4's robe is purple";
    for (const plat::FrameImage* g : { &green, &purple })
    {
        EXPECT_EQ(at(*g, 0, 0)[3], 0) << "clear above the figure";
        EXPECT_EQ(at(*g, 95, 127)[3], 0) << "clear beside its feet";
    }
    EXPECT_NE(purple.rgba, oracle.rgba) << "the oracle wears a crown";
    const plat::FrameImage sword = read("sword"), star = read("star");
    EXPECT_EQ(at(sword, 0, 0)[3], 0) << "the orb leaves its corners clear";
    EXPECT_GT(at(sword, 7, 32)[2], 150) << "the orb's ring is of its blue";
    EXPECT_LT(at(sword, 7, 32)[0], 100) << "the orb's ring is of its blue";
    EXPECT_NE(sword.rgba, star.rgba) << "the heart shows the star soul's kind";
}

// A road's pictures: the ground's path runs through the points it is given
// in a colour of its own, a thing stands on clear ground, and a marker's
// symbol stands in white on its plaque with its corners clear.
TEST_F(SpriteSheetTest, ARoadsGroundCarriesItsPathAndItsThingsStandOnClearGround)
{
    const fs::path atlas = m_Folder / "road.atlas";
    std::ofstream(atlas) << "size 512\n"
                            "ground 100x150 prop shape=ground color=#6b8c4d path=200:1000,200:500,800:200\n"
                            "bare 100x150 prop shape=ground color=#6b8c4d\n"
                            "house 92x70 prop shape=house color=#ccb38c\n"
                            "battle 48x48 prop shape=marker symbol=sword color=#c8302a\n";
    int status = 0;
    const std::string output = RunArtGen(atlas.string() + " " + NUVRA_ART_FONT + " " + (m_Folder / "out").string(), status);
    ASSERT_EQ(status, 0) << output;
    auto read = [&](const char* name) {
        plat::FrameImage image;
        EXPECT_TRUE(plat::ReadPng((m_Folder / "out/road" / (std::string(name) + ".png")).string(), image)) << name;
        return image;
    };
    const plat::FrameImage ground = read("ground"), bare = read("bare"), house = read("house"), battle = read("battle");
    auto at = [](const plat::FrameImage& g, int x, int y) {
        const uint8_t* p = &g.rgba[(size_t(y) * size_t(g.width) + size_t(x)) * 4];
        return std::array<int, 4>{ p[0], p[1], p[2], p[3] };
    };
    // On the path: the first point, the bend and the way between them.
    for (const auto& [x, y] : { std::pair{ 20, 75 }, std::pair{ 20, 110 }, std::pair{ 50, 52 } })
    {
        EXPECT_NE(at(ground, x, y), at(bare, x, y)) << "the path passes " << x << "," << y;
        EXPECT_GT(at(ground, x, y)[0], 0x6b) << "the path is lighter than the earth at " << x << "," << y;
    }
    EXPECT_EQ(at(ground, 90, 140), at(bare, 90, 140)) << "away from the path the earth is the same";
    EXPECT_EQ(at(bare, 0, 0)[3], 255) << "the ground covers its picture";
    EXPECT_EQ(at(house, 0, 0)[3], 0) << "clear beside the roof";
    EXPECT_EQ(at(house, 46, 60)[3], 255) << "the house's wall";
    EXPECT_EQ(at(battle, 0, 0)[3], 0) << "the plaque leaves its corners clear";
    EXPECT_EQ(at(battle, 24, 5), (std::array<int, 4>{ 200, 48, 42, 255 })) << "the plaque is of its colour";
    int white = 0;
    for (int y = 12; y < 36; ++y)
        for (int x = 12; x < 36; ++x)
            white += at(battle, x, y)[0] > 200 && at(battle, x, y)[1] > 200 && at(battle, x, y)[2] > 200;
    EXPECT_GT(white, 20) << "the sword stands in white on the plaque";
}

// A scene's sun stands clear of its title: no white of a letter lies on or
// within two pixels of the sun, the title lies whole inside the picture,
// and the white reads on what lies over it, with the game's scenes (the launch picture,
// the story's title, the level and loading pictures). Each is drawn with its
// title and without it: a letter's white is where the two differ.
TEST_F(SpriteSheetTest, AScenesSunStandsClearOfItsTitle)
{
    const char* const scenes[] = { "320x480 scene id=2049 title=Nuvra", "320x480 scene id=2048 title=The_Wardens_Road titlesize=30",
        "240x120 scene id=2101 title=The_Expedition", "240x120 scene id=2201 title=Forest",
        "240x120 scene id=2202 title=Desert", "240x120 scene id=2203 title=Tower",
        "200x120 scene id=3001 title=Holiday_Festival",
        "320x480 scene id=2050 title=The_Old_Road titlesize=30", "320x480 scene id=2051 title=Harbour_at_Dusk titlesize=30",
        "320x480 scene id=2052 title=The_Green_Vale titlesize=30", "320x480 scene id=2053 title=Ember_Peaks titlesize=30",
        "320x480 scene id=2054 title=Frost_Pass titlesize=30", "320x480 scene id=2055 title=The_Sunken_Keep titlesize=30",
        "320x480 scene id=2056 title=Desert_Gate titlesize=30", "320x480 scene id=2057 title=The_Star_Forest titlesize=30",
        "320x480 scene id=2058 title=River_Crossing titlesize=30", "320x480 scene id=2059 title=Highland_Camp titlesize=30",
        "320x480 scene id=2060 title=The_Last_Tower titlesize=30" };
    const fs::path atlas = m_Folder / "scenes.atlas";
    {
        std::ofstream out(atlas);
        out << "size 4096\n";
        for (size_t i = 0; i < std::size(scenes); ++i)
        {
            const std::string line = scenes[i];
            out << "titled_" << i << " " << line << "\n"
                << "bare_" << i << " " << line.substr(0, line.find(" title=")) << "\n";
        }
    }
    int status = 0;
    const std::string output = RunArtGen(atlas.string() + " " + NUVRA_ART_FONT + " " + (m_Folder / "out").string(), status);
    ASSERT_EQ(status, 0) << output;
    for (size_t i = 0; i < std::size(scenes); ++i)
    {
        plat::FrameImage titled, bare;
        ASSERT_TRUE(plat::ReadPng((m_Folder / "out/scenes" / ("titled_" + std::to_string(i) + ".png")).string(), titled));
        ASSERT_TRUE(plat::ReadPng((m_Folder / "out/scenes" / ("bare_" + std::to_string(i) + ".png")).string(), bare));
        const int w = titled.width, h = titled.height;
        auto at = [&](const plat::FrameImage& image, int x, int y) { return &image.rgba[(size_t(y) * w + x) * 4]; };
        auto sunAt = [&](int x, int y) {
            const uint8_t* p = at(titled, x, y);
            return std::abs(p[0] - 255) <= 12 && std::abs(p[1] - 235) <= 12 && std::abs(p[2] - 170) <= 12;
        };
        int sun = 0, letters = 0, covered = 0, minX = w, maxX = -1, minY = h, maxY = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                sun += sunAt(x, y);
                const uint8_t* p = at(titled, x, y);
                if (std::memcmp(p, at(bare, x, y), 4) == 0 || std::min({ p[0], p[1], p[2] }) < 240)
                    continue;
                ++letters;
                minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        covered += x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h && sunAt(x + dx, y + dy);
            }
        EXPECT_GT(sun, 0) << scenes[i] << ": the scene has its sun";
        EXPECT_GT(letters, 0) << scenes[i] << ": the title is written in white";
        EXPECT_EQ(covered, 0) << scenes[i] << ": the title lies on the sun";
        EXPECT_GT(minX, 0) << scenes[i] << ": the title runs off the picture's left side";
        EXPECT_LT(maxX, w - 1) << scenes[i] << ": the title runs off the picture's right side";
        // What lies just over the letters, along them, is what they stand
        // on: white reads on it at 4.5 to 1 or better.
        auto luminance = [](const uint8_t* p) {
            auto linear = [](int v) { const double c = v / 255.0; return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
            return 0.2126 * linear(p[0]) + 0.7152 * linear(p[1]) + 0.0722 * linear(p[2]);
        };
        double palest = 0;
        for (int y = minY - 3; y <= minY - 2 && y >= 0; ++y)
            for (int x = minX; x <= maxX; ++x)
                palest = std::max(palest, luminance(at(titled, x, y)));
        EXPECT_GE(1.05 / (palest + 0.05), 4.5) << scenes[i] << ": the white title reads on what lies over it";
    }
}

// Every kind of thing has a picture of its own: no two kinds draw the same
// pixels, and each kind's thing fills a good part of the middle in colours
// other than the frame's, so a bandage, a pouch or dust never reads as the
// same plain lump as another.
TEST_F(SpriteSheetTest, EveryKindOfThingHasAPictureOfItsOwn)
{
    const char* const kinds[] = { "weapon", "armour", "accessory", "potion", "scroll", "material", "chest", "currency", "gem",
        "key", "stone", "crystal", "pouch", "pack", "bandage", "dust" };
    const fs::path atlas = m_Folder / "kinds.atlas";
    {
        std::ofstream out(atlas);
        out << "size 512\n";
        for (const char* kind : kinds)
            out << kind << " 48x48 item kind=" << kind << " id=1 quality=3\n";
    }
    int status = 0;
    const std::string output = RunArtGen(atlas.string() + " " + NUVRA_ART_FONT + " " + (m_Folder / "out").string(), status);
    ASSERT_EQ(status, 0) << output;
    std::map<std::string, std::vector<uint8_t>> pictures;
    for (const char* kind : kinds)
    {
        plat::FrameImage image;
        ASSERT_TRUE(plat::ReadPng((m_Folder / "out/kinds" / (std::string(kind) + ".png")).string(), image)) << kind;
        const auto at = [&](int x, int y) { return &image.rgba[(size_t(y) * 48 + size_t(x)) * 4]; };
        // The frame's fill shows at the inner corner, clear of the thing.
        const uint8_t* fill = at(4, 4);
        size_t thing = 0;
        for (int y = 12; y < 36; ++y)
            for (int x = 12; x < 36; ++x)
                thing += std::memcmp(at(x, y), fill, 3) != 0;
        EXPECT_GT(thing, 24u * 24u / 4) << kind << " draws its thing over a quarter of the middle or more";
        for (const auto& [other, rgba] : pictures)
            EXPECT_NE(rgba, image.rgba) << kind << " and " << other << " are drawn alike";
        pictures[kind] = image.rgba;
    }
    std::ofstream(atlas) << "size 64\nodd 48x48 item kind=lump id=1\n";
    const std::string refused = RunArtGen(atlas.string() + " " + NUVRA_ART_FONT + " " + (m_Folder / "out").string(), status);
    EXPECT_NE(status, 0);
    EXPECT_NE(refused.find("no item kind 'lump'"), std::string::npos) << refused;
}

// A beast's card shows an animal, not a person: standing side on, facing
// left, with two ears over its head and four legs apart on the ground; a
// person's bust has one pair of shoulders there. Read on the figure's own
// colour (the element's at three tenths), in every picture a card takes.
TEST_F(SpriteSheetTest, ABeastsCardShowsAnAnimalOnFourLegsWithItsEars)
{
    int status = 0;
    const std::string output = DrawSheet(m_Folder, "beasts",
        "size 1024\n"
        "wolf 128x128 bust id=108 element=1 quality=1 figure=wolf\n"
        "cub 128x128 bust id=201 element=1 quality=3 figure=cub\n"
        "person 128x128 bust id=101 element=1 quality=1\n"
        "wolfportrait 128x192 portrait id=108 element=1 quality=1 name=Wolf figure=wolf\n"
        "wolfhead 144x96 bust id=108 element=1 quality=1 name=Wolf reads=72 figure=wolf\n"
        "cubface 52x52 bust id=201 element=1 quality=3 figure=cub\n",
        status);
    ASSERT_EQ(status, 0) << output;
    struct Shape
    {
        int top = -1, bottom = -1, left = 1 << 20, right = -1;
        int earRuns = 0, earsLeftOf = 0, legRuns = 0;
    };
    auto read = [&](const char* name) {
        const plat::FrameImage image = ReadSprite(m_Folder, "beasts", name);
        // Element 1's red (200, 70, 50) at three tenths.
        auto figure = [&](int x, int y) {
            const uint8_t* p = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
            return p[0] == 60 && p[1] == 21 && p[2] == 15;
        };
        Shape s;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (figure(x, y))
                {
                    s.top = s.top < 0 ? y : s.top;
                    s.bottom = y;
                    s.left = std::min(s.left, x);
                    s.right = std::max(s.right, x);
                }
        auto runs = [&](int y, int& lastStart) {
            int count = 0;
            for (int x = 0; x < image.width; ++x)
                if (figure(x, y) && (x == 0 || !figure(x - 1, y)))
                    ++count, lastStart = x;
            return count;
        };
        if (s.top < 0)
            return s;
        const int height = s.bottom - s.top;
        int lastEar = 0, lastLeg = 0;
        s.earRuns = runs(s.top + height * 6 / 100, lastEar);
        s.earsLeftOf = lastEar;
        s.legRuns = runs(s.bottom - height * 8 / 100, lastLeg);
        return s;
    };
    for (const char* name : { "wolf", "cub", "wolfportrait", "wolfhead", "cubface" })
    {
        const Shape s = read(name);
        ASSERT_GE(s.top, 0) << name << ": the figure is drawn";
        EXPECT_EQ(s.legRuns, 4) << name << ": four legs apart";
        EXPECT_EQ(s.earRuns, 2) << name << ": two ears";
        EXPECT_LT(s.earsLeftOf, (s.left + s.right) / 2) << name << ": the head is at the front, on the left";
        EXPECT_GT(s.right - s.left, s.bottom - s.top) << name << ": longer than tall";
    }
    const Shape person = read("person");
    EXPECT_EQ(person.legRuns, 1) << "a person's shoulders";
    EXPECT_EQ(person.earRuns, 1) << "a person's head";
}

// Each class's sign draws a shape of its own beside the figure, in light
// metal over the element's colour, in every picture a card takes: cards of
// one team that share a colour still tell apart. With no sign the picture
// carries none.
TEST_F(SpriteSheetTest, EachClassSignIsAShapeOfItsOwnInEveryCardPicture)
{
    const char* const signs[] = { "sword", "shield", "bow", "staff", "heal", "dagger", "claw" };
    const std::vector<std::pair<std::string, std::string>> pictures = {
        { "portrait", "128x192 portrait id=101 element=2 quality=1 name=Scout" },
        { "icon", "128x128 bust id=101 element=2 quality=1 name=Scout" },
        { "face", "52x52 bust id=101 element=2 quality=1" },
        { "head", "144x96 bust id=101 element=2 quality=1 name=Scout reads=72" },
        { "wolf", "128x128 bust id=108 element=2 quality=1 name=Wolf figure=wolf" },
    };
    std::string sheet = "size 2048\n";
    for (const auto& [name, recipe] : pictures)
    {
        sheet += name + "_none " + recipe + "\n";
        for (const char* sign : signs)
            sheet += name + "_" + sign + " " + recipe + " sign=" + sign + "\n";
    }
    int status = 0;
    const std::string output = DrawSheet(m_Folder, "signs", sheet, status);
    ASSERT_EQ(status, 0) << output;
    // The sign's light metal (244, 238, 220), which nothing else in a
    // card's picture is drawn in.
    int width = 0, height = 0;
    auto metal = [&](const std::string& name) {
        const plat::FrameImage image = ReadSprite(m_Folder, "signs", name);
        width = image.width, height = image.height;
        std::vector<bool> lit(size_t(image.width) * size_t(image.height));
        for (size_t i = 0; i < lit.size(); ++i)
            lit[i] = image.rgba[i * 4] == 244 && image.rgba[i * 4 + 1] == 238 && image.rgba[i * 4 + 2] == 220;
        return lit;
    };
    for (const auto& [name, recipe] : pictures)
    {
        const std::vector<bool> none = metal(name + "_none");
        EXPECT_EQ(std::count(none.begin(), none.end(), true), 0) << name << ": no sign, no metal";
        std::vector<std::vector<bool>> drawn;
        for (const char* sign : signs)
        {
            drawn.push_back(metal(name + "_" + sign));
            const std::vector<bool>& lit = drawn.back();
            int left = width, right = -1, top = height, bottom = -1;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    if (lit[size_t(y) * size_t(width) + size_t(x)])
                        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
            EXPECT_GE(size_t(std::count(lit.begin(), lit.end(), true)) * 100, lit.size()) << name << " " << sign << ": a sign, not a speck";
            EXPECT_GE(std::max(right - left, bottom - top) * 4, std::min(width, height))
                << name << " " << sign << ": the sign spans a quarter of the picture or more";
        }
        // Two signs' shapes differ in a fifth or more of the pixels either
        // covers.
        for (size_t a = 0; a < drawn.size(); ++a)
            for (size_t b = a + 1; b < drawn.size(); ++b)
            {
                size_t either = 0, one = 0;
                for (size_t i = 0; i < drawn[a].size(); ++i)
                {
                    either += drawn[a][i] || drawn[b][i];
                    one += drawn[a][i] != drawn[b][i];
                }
                EXPECT_GE(one * 5, either) << name << ": " << signs[a] << " and " << signs[b] << " look alike";
            }
    }
}

// A card's square icon and its tall portrait write the card's name whole
// inside the frame at every size the windows take them in: the frame, in
// the quality's colour, stays unbroken all round, and the name's white
// stands on the band under the figure. A name too long for one line at a
// readable size takes two. A picture drawn for a slot of a given width on
// the screen writes a name that stands there as high as 12-pixel words'
// capitals (8 rows).
TEST_F(SpriteSheetTest, ACardIconWritesItsNameInsideItsFrame)
{
    struct Case
    {
        const char* line;
        int lines;
        int reads;
    };
    const Case cases[] = {
        { "short 64x64 bust id=1 element=1 quality=3 name=Aster", 1 },
        { "word 64x64 bust id=104 element=5 quality=4 name=Sorceress", 1 },
        { "words 64x64 bust id=106 element=5 quality=6 name=Sage_of_Dawn", 2 },
        { "large 128x128 bust id=104 element=5 quality=4 name=Sorceress", 1 },
        { "many 96x96 bust id=9 element=2 quality=2 name=Warden_of_the_Northern_Road", 2 },
        { "tall 128x192 portrait id=1 element=1 quality=3 name=Aster", 1 },
        { "tallword 128x192 portrait id=202 element=1 quality=4 name=Ember_Beast", 1 },
        { "tallwords 128x192 portrait id=106 element=5 quality=6 name=Sage_of_Dawn", 1 },
        { "tallmany 128x192 portrait id=9 element=2 quality=2 name=Warden_of_the_Northern_Road", 2 },
        { "slot 256x192 bust id=102 element=2 quality=2 name=Archer reads=61", 1, 61 },
        { "slotwords 256x192 bust id=106 element=5 quality=6 name=Sage_of_Dawn reads=61", 2, 61 },
        { "head 144x96 bust id=103 element=3 quality=3 name=Knight reads=72", 1, 72 },
    };
    // The quality colours of 2, 3, 4 and 6 (green, sky blue, purple, orange).
    const std::map<int, std::array<int, 3>> edges = { { 2, { 36, 209, 0 } }, { 3, { 59, 206, 255 } }, { 4, { 143, 59, 255 } },
        { 6, { 255, 155, 0 } } };
    const fs::path atlas = m_Folder / "icons.atlas";
    {
        std::ofstream out(atlas);
        out << "size 512\n";
        for (const Case& c : cases)
            out << c.line << "\n";
    }
    int status = 0;
    const std::string output = RunArtGen(atlas.string() + " " + NUVRA_ART_FONT + " " + (m_Folder / "out").string(), status);
    ASSERT_EQ(status, 0) << output;
    for (const Case& c : cases)
    {
        const std::string line = c.line, name = line.substr(0, line.find(' '));
        const int quality = line[line.find("quality=") + 8] - '0';
        plat::FrameImage image;
        ASSERT_TRUE(plat::ReadPng((m_Folder / "out/icons" / (name + ".png")).string(), image)) << name;
        auto at = [&](int x, int y) { return &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4]; };
        const std::array<int, 3> edge = edges.at(quality);
        int broken = 0;
        auto frame = [&](int x, int y) { broken += at(x, y)[0] != edge[0] || at(x, y)[1] != edge[1] || at(x, y)[2] != edge[2]; };
        // The frame's two outer rings: every frame is at least that thick.
        for (int d = 0; d < 2; ++d)
        {
            for (int i = 0; i < image.width; ++i)
            {
                frame(i, d);
                frame(i, image.height - 1 - d);
            }
            for (int i = 0; i < image.height; ++i)
            {
                frame(d, i);
                frame(image.width - 1 - d, i);
            }
        }
        EXPECT_EQ(broken, 0) << name << ": the frame is broken at " << broken << " pixels";
        // Rows of the lower half holding the name's white, in runs: one
        // run a line of the name.
        int runs = 0, run = 0, tallest = 0;
        bool inRun = false;
        for (int y = image.height / 2; y < image.height; ++y)
        {
            bool white = false;
            for (int x = image.width / 10; x < image.width * 9 / 10; ++x)
                white = white || (at(x, y)[0] > 200 && at(x, y)[1] > 200 && at(x, y)[2] > 200);
            runs += white && !inRun;
            inRun = white;
            run = white ? run + 1 : 0;
            tallest = std::max(tallest, run);
        }
        EXPECT_EQ(runs, c.lines) << name << ": the name's lines";
        if (c.reads > 0)
            EXPECT_GE(tallest * c.reads, 8 * image.width) << name << ": the name stands " << tallest << " rows of " << image.width
                                                         << " in a slot " << c.reads << " pixels wide";
    }
}

struct BadSheet
{
    const char* name;
    const char* line;
    const char* message;
};

void PrintTo(const BadSheet& c, std::ostream* out) { *out << c.name; }

class BadSheetTest : public SpriteSheetTest, public ::testing::WithParamInterface<BadSheet>
{
};

const BadSheet kBadSheets[] = {
    { "UnknownRecipe", "a 8x8 sparkle color=#ffffff", "bad.atlas:2: unknown recipe 'sparkle'" },
    { "BadgeWithoutText", "a 40x20 badge color=#ffffff", "bad.atlas:2: the recipe needs text=" },
    { "BadColour", "a 8x8 solid color=#ff00", "bad.atlas:2: '#ff00' is not a colour (#RRGGBB or #RRGGBBAA)" },
    { "UnknownParameter", "a 8x8 solid color=#ffffff glow=1", "bad.atlas:2: the recipe 'solid' takes no parameter 'glow'" },
    { "MissingParameter", "a 8x8 solid", "bad.atlas:2: the recipe needs color=" },
    { "GroundWithAnUnknownShape", "a 40x28 gradient from=#000000 to=#ffffff shape=castle", "bad.atlas:2: no symbol shape 'castle'" },
    { "GroundColourWithoutShape", "a 40x28 gradient from=#000000 to=#ffffff color=#ffffff",
      "bad.atlas:2: the recipe 'gradient' takes no parameter 'color'" },
    { "PropWithAnUnknownShape", "a 40x28 prop shape=castle", "bad.atlas:2: no prop shape 'castle'" },
    { "SymbolWithAnUnknownShape", "a 20x20 symbol shape=gemstone color=#4080e0", "bad.atlas:2: no symbol shape 'gemstone'" },
    { "MarkerWithAnUnknownSymbol", "a 32x32 prop shape=marker symbol=castle", "bad.atlas:2: no symbol shape 'castle'" },
    { "PathPointWithoutItsY", "a 40x60 prop shape=ground path=100:900,500", "bad.atlas:2: '500' is not a path point (x:y in thousandths)" },
    { "PathPointOutsideThePicture", "a 40x60 prop shape=ground path=100:900,500:1200", "bad.atlas:2: '1200' is not a valid path y" },
    { "PathOfOnePoint", "a 40x60 prop shape=ground path=100:900", "bad.atlas:2: a path needs two points or more" },
    { "BadSize", "a 8y8 solid color=#ffffff", "bad.atlas:2: '8y8' is not a size WxH" },
    { "StarMiddleBeyondItsPoints", "a 8x8 star color=#ffffff middle=95", "bad.atlas:2: '95' is not a valid star's middle" },
    { "BustOfAnUnknownFigure", "a 64x64 bust id=1 name=Aster figure=dragon", "bad.atlas:2: no figure 'dragon' (person, wolf, cub)" },
    { "CardOfAnUnknownSign", "a 64x96 portrait id=1 name=Aster sign=axe",
      "bad.atlas:2: no sign 'axe' (none, sword, shield, bow, staff, heal, dagger, claw)" },
    { "SlotWidthNotANumber", "a 64x64 bust id=1 name=Aster reads=wide", "bad.atlas:2: 'wide' is not a valid reads" },
    { "BorderLargerThanTheSprite", "a 8x8 frame color=#ffffff border=5", "bad.atlas:2: the border is larger than the sprite" },
    { "NameUsedTwice", "a 8x8 solid color=#ffffff\nb 8x8 button color=#ffffff\nb_hover 8x8 solid color=#ffffff",
      "bad.atlas:4: the sprite name 'b_hover' is used twice" },
};

TEST_P(BadSheetTest, StopsWithFileLineAndWhat)
{
    const fs::path atlas = m_Folder / "bad.atlas";
    std::ofstream(atlas) << "size 64\n" << GetParam().line << "\n";
    int status = 0;
    const std::string output = RunArtGen(atlas.string() + " " + NUVRA_ART_FONT + " " + (m_Folder / "out").string(), status);
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find(GetParam().message), std::string::npos) << output;
    EXPECT_FALSE(fs::exists(m_Folder / "out/bad.sprites"));
}

INSTANTIATE_TEST_SUITE_P(Recipes, BadSheetTest, ::testing::ValuesIn(kBadSheets),
    [](const ::testing::TestParamInfo<BadSheet>& info) { return std::string(info.param.name); });
} // namespace SpriteSheetPackerTests
