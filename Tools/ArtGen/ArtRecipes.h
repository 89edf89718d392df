// The game's sprite sheets as recipes: a sheet description (Content/Atlases/
// <sheet>.atlas) names each sprite with its size and how to draw it, and the
// art tool draws every sprite into an RGBA image. Drawing is deterministic:
// the same recipe gives the same pixels on every machine (no clock, no
// random seed, FreeType's monochrome rendering for digits).
//
//   # the sheet's largest edge and the space between packed sprites
//   size 256
//   padding 2
//   frame_blue 32x32 frame color=#3366cc edge=#ffffff width=4 border=6
//   ok 64x32 button color=#2a8a3a border=8
//   icon_1002 32x32 icon id=1002 color=#808080
//
// One sprite a line: name, WxH, recipe, then key=value parameters.
// A glyphs line (font16 256x96 glyphs face=LiberationSans-Regular.ttf
// size=16 first=32 last=126) draws a bitmap font: the face (a file beside
// the digit font) rendered by FreeType in its normal 8-bit mode, white with
// the coverage in alpha, one glyph after another in rows, and records each
// glyph's place and metrics. "symbol <font sprite> <sequence> <sprite>"
// lets the font draw a sprite of the sheet in place of the sequence.
// border=N or border=L,B,R,T is the sprite's nine-slice border and
// padding=N (or L,B,R,T) a transparent margin inside its rectangle; both
// are recorded with the sprite. A button line makes four sprites,
// <name>_normal, _hover, _pressed and _disabled. A quality line
// (quality_frame_3 32x32 quality table=WindowManager.QualityColors
// quality=3 width=3 border=6) draws a frame whose edge is the colour of that
// quality in a colour table of the game's scripts (the data build writes
// the tables out of the built assembly), over fill= (clear by default); a
// symbol line takes its colour from table= and quality= the same way in
// place of color=. A
// prop line (house 92x70 prop shape=house color=#ccb38c) draws a thing of a
// mission road's scene on clear ground; shape=ground fills its picture with
// earth and takes path=x:y,x:y,... (thousandths of the picture from its top
// left) for the road winding through its points, in way= (a lighter earth
// by default); shape=marker puts symbol= in white on a round plaque.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct ArtImage
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows top first
};

struct ArtSprite
{
    std::string name;
    ArtImage image;
    int border[4] = { 0, 0, 0, 0 };   // left, bottom, right, top
    int padding[4] = { 0, 0, 0, 0 };  // left, bottom, right, top
    // A bitmap font's records: "size <pixels> <baseline>", then one
    // "glyph <code> <x> <y> <w> <h> <offsetX> <offsetY> <advance>" each
    // (sprite pixels, y from the top) and "kern <previous> <code> <amount>".
    std::vector<std::string> fontRecords;
};

struct ArtSheet
{
    std::string name;
    int maximumSize = 1024;
    int padding = 1;
    std::vector<ArtSprite> sprites;
    // "<font sprite> <sequence> <sprite>" of every symbol line.
    std::vector<std::string> symbols;
};

// The game's colour tables by "<Class>.<field>": colours 0xRRGGBBAA.
typedef std::map<std::string, std::vector<uint32_t>> ArtColorTables;

// Reads the colour tables the data build writes ("<table> <index>
// #RRGGBBAA" a line, indices from 0 in order). False with
// "<file>:<line>: <what>" in error on a malformed line.
bool ReadArtColorTables(const std::string& text, const std::string& fileName, ArtColorTables& out, std::string& error);

// Reads and draws a sheet description; fileName names it in errors. The
// digit font is a TrueType face that FreeType opens. False with
// "<file>:<line>: <what>" in error for an unknown recipe, parameter or
// colour, a malformed size, a sprite name used twice, a colour table or
// quality that the tables do not have, or a font that does not open.
bool DrawArtSheet(const std::string& text, const std::string& fileName, const std::string& fontPath, ArtSheet& out,
    std::string& error, const ArtColorTables& tables = ArtColorTables());

// "major.minor.patch" of the FreeType library the tool draws digits with.
std::string ArtFreeTypeVersion();
