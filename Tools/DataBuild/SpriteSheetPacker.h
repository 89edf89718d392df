// The game's sprite sheets in the data build: the sprites the art tool drew
// for a sheet (its manifest and one PNG per sprite) are packed with the
// engine's own atlas packer, without upload, into one RGBA32 texture with
// point filtering, and every sprite's place is recorded in texture pixels
// with y counted from the top, as the toolkit's sprite records count it
// (the packer's rectangles are normalised from the bottom left:
// y = H - (r.y + r.height) * H).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Texture2D;

struct SheetSprite
{
    std::string name;
    std::string png;       // the PNG the art tool drew
    int width = 0;
    int height = 0;
    int border[4] = { 0, 0, 0, 0 };   // left, bottom, right, top
    int padding[4] = { 0, 0, 0, 0 };
};

struct SheetDescription
{
    std::string name;
    int maximumSize = 1024;
    int padding = 1;
    std::vector<SheetSprite> sprites;
};

struct PackedSprite
{
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;  // texture pixels, y from the top
    int border[4] = { 0, 0, 0, 0 };
    int padding[4] = { 0, 0, 0, 0 };
};

// Reads the art tool's manifest <artFolder>/<sheet>.sprites. False with the
// reason in error when it is missing (the art tool has not run) or malformed.
bool ReadSheetManifest(const std::string& artFolder, const std::string& sheet, SheetDescription& out, std::string& error);

// Packs the sheet's sprites. texture receives a new live Texture2D named
// after the sheet (the caller destroys it). False, with "sheet '<name>':
// ..." in error, when a PNG does not load, is not the size the manifest
// gives, or a sprite does not fit the sheet's largest edge (the error names
// the first sprite, in packing order, that did not fit): the sheet is never
// made larger and no sprite is ever shrunk.
bool PackSpriteSheet(const SheetDescription& sheet, Texture2D*& texture, std::vector<PackedSprite>& packed,
    std::string& error);
