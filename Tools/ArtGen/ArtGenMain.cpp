// artgen: draws a sheet description's sprites.
//
//   artgen <sheet.atlas> <digit font> <out-folder> [--colors <tables>]
//   artgen --version
//
// --colors names the game's colour tables (databuild --colors writes them
// from the built scripts), which quality recipes take their colours from.
//
// Writes <out-folder>/<sheet>/<sprite>.png for every sprite and the sheet's
// manifest <out-folder>/<sheet>.sprites, which the data build packs from:
//
//   sheet <name> size <largest edge> padding <space between sprites>
//   <sprite> <width> <height> <border L B R T> <padding L B R T>
//
// and, written before it, the sheet's fonts <out-folder>/<sheet>.glyphs:
// "font <sprite>" and that font's records, then "symbol <font> <sequence>
// <sprite>" for each symbol (empty for a sheet without fonts).
//
// Every file is written beside its place and renamed into it. Exit status
// 0 on success, 1 when the description does not draw or a file cannot be
// written (the error says which), 2 for a wrong command line. --version
// prints the FreeType version the digits are drawn with.
#include "Tools/ArtGen/ArtRecipes.h"

#include "PlatformKit/GL/PngFile.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0)
    {
        std::printf("FreeType %s\n", ArtFreeTypeVersion().c_str());
        return 0;
    }
    if (argc != 4 && !(argc == 6 && std::strcmp(argv[4], "--colors") == 0))
    {
        std::fprintf(stderr, "usage: artgen <sheet.atlas> <digit font> <out-folder> [--colors <tables>]\n"
                             "       artgen --version\n");
        return 2;
    }
    ArtColorTables tables;
    if (argc == 6)
    {
        std::ifstream colours(argv[5], std::ios::binary);
        if (!colours)
        {
            std::fprintf(stderr, "artgen: cannot read the colour tables %s\n", argv[5]);
            return 1;
        }
        std::ostringstream read;
        read << colours.rdbuf();
        std::string error;
        if (!ReadArtColorTables(read.str(), argv[5], tables, error))
        {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file)
    {
        std::fprintf(stderr, "artgen: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream text;
    text << file.rdbuf();
    ArtSheet sheet;
    std::string error;
    if (!DrawArtSheet(text.str(), argv[1], argv[2], sheet, error, tables))
    {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    namespace fs = std::filesystem;
    const fs::path out = argv[3];
    const fs::path folder = out / sheet.name;
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    std::ostringstream manifest;
    manifest << "sheet " << sheet.name << " size " << sheet.maximumSize << " padding " << sheet.padding << "\n";
    for (const ArtSprite& sprite : sheet.sprites)
    {
        plat::FrameImage image;
        image.width = sprite.image.width;
        image.height = sprite.image.height;
        image.rgba = sprite.image.rgba;
        const fs::path png = folder / (sprite.name + ".png");
        const fs::path writing = folder / (sprite.name + ".png.writing");
        if (!plat::WritePng(writing.string(), image) || (fs::rename(writing, png, ignored), ignored))
        {
            std::fprintf(stderr, "artgen: cannot write %s\n", png.c_str());
            return 1;
        }
        manifest << sprite.name << ' ' << sprite.image.width << ' ' << sprite.image.height;
        for (int side : sprite.border)
            manifest << ' ' << side;
        for (int side : sprite.padding)
            manifest << ' ' << side;
        manifest << '\n';
    }
    std::ostringstream fonts;
    for (const ArtSprite& sprite : sheet.sprites)
    {
        if (sprite.fontRecords.empty())
            continue;
        fonts << "font " << sprite.name << '\n';
        for (const std::string& record : sprite.fontRecords)
            fonts << record << '\n';
    }
    for (const std::string& symbol : sheet.symbols)
        fonts << "symbol " << symbol << '\n';
    {
        const fs::path glyphs = out / (sheet.name + ".glyphs");
        const fs::path glyphsWriting = out / (sheet.name + ".glyphs.writing");
        std::ofstream written(glyphsWriting, std::ios::binary | std::ios::trunc);
        written << fonts.str();
        written.close();
        if (!written || (fs::rename(glyphsWriting, glyphs, ignored), ignored))
        {
            std::fprintf(stderr, "artgen: cannot write %s\n", glyphs.c_str());
            return 1;
        }
    }
    const fs::path target = out / (sheet.name + ".sprites");
    const fs::path writing = out / (sheet.name + ".sprites.writing");
    {
        std::ofstream written(writing, std::ios::binary | std::ios::trunc);
        written << manifest.str();
        if (!written)
        {
            std::fprintf(stderr, "artgen: cannot write %s\n", target.c_str());
            return 1;
        }
    }
    fs::rename(writing, target, ignored);
    if (ignored)
    {
        std::fprintf(stderr, "artgen: cannot write %s\n", target.c_str());
        return 1;
    }
    std::printf("artgen: drew %zu sprites of sheet %s\n", sheet.sprites.size(), sheet.name.c_str());
    return 0;
}
