/*
 * Generates a texture's pixels from a single description field, either a two-colour checkerboard
 * or a zero-filled image, without reading a file. Callers ask IsTextureBuilderField first, because
 * ApplyTextureBuilderField reads the first path step unchecked and treats any name but "blank" as
 * a checkerboard. Both kinds check all their members before InitTexture, so a malformed field
 * leaves the texture untouched, and then write straight into its raw image data.
 */
#include "Tools/DataBuild/TextureBuilder.h"

#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"

#include <cstdlib>
#include <cstring>

bool IsTextureBuilderField(const DescriptionAssignment& field)
{
    return field.path.size() == 1 && (field.path[0].name == "checker" || field.path[0].name == "blank");
}

namespace TextureBuilderDetail
{
// Accepts a number only if the whole text is a decimal integer within low and high, so "1.5" and
// "12x" fail. out may be overwritten even when the result is false.
bool Integer(const DescriptionValue& value, long low, long high, long& out)
{
    if (value.kind != DescriptionValue::kNumber)
        return false;
    char* end = nullptr;
    // On overflow strtol returns the limit of long, which the range check then refuses for the
    // bounds used in this file.
    out = std::strtol(value.text.c_str(), &end, 10);
    return end != value.text.c_str() && *end == '\0' && out >= low && out <= high;
}
}

namespace TextureBuilderDetail
{
// blank = {width = W, height = H, format = "Alpha8" | "RGBA32"}: a texture of
// that size and format with every byte zero.
bool Blank(Texture2D& texture, const DescriptionValue& value, std::string& error)
{
    long width = 0, height = 0;
    int format = -1;
    bool ok = value.kind == DescriptionValue::kStruct;
    for (size_t i = 0; ok && i < value.items.size(); ++i)
    {
        const std::string& name = value.names[i];
        const DescriptionValue& item = value.items[i];
        if (name == "width")
            ok = Integer(item, 1, 2048, width);
        else if (name == "height")
            ok = Integer(item, 1, 2048, height);
        else if (name == "format" && item.kind == DescriptionValue::kString && item.text == "Alpha8")
            format = kTextureFormatAlpha8;
        else if (name == "format" && item.kind == DescriptionValue::kString && item.text == "RGBA32")
            format = kTextureFormatRGBA32;
        else
            ok = false;
    }
    // Zero sizes and a negative format mean the member was never given, since Integer accepts no
    // size below 1.
    if (!ok || width == 0 || height == 0 || format < 0)
    {
        error = "expected {width = 1..2048, height = 1..2048, format = \"Alpha8\" or \"RGBA32\"}";
        return false;
    }
    if (!texture.InitTexture(int(width), int(height), format, 0))
    {
        error = "the texture refused the size";
        return false;
    }
    // Alpha8 takes one byte per pixel and RGBA32 four, so 16 by 8 pixels clear 128 or 512 bytes.
    std::memset(texture.GetRawImageData(), 0, size_t(width) * size_t(height) * (format == kTextureFormatAlpha8 ? 1 : 4));
    return true;
}
}

bool ApplyTextureBuilderField(Texture2D& texture, const DescriptionAssignment& field, std::string& error)
{
    using TextureBuilderDetail::Integer;
    const DescriptionValue& value = field.value;
    if (field.path[0].name == "blank")
        return TextureBuilderDetail::Blank(texture, value, error);
    if (value.kind != DescriptionValue::kStruct)
    {
        error = "expected {size = .., cells = .., colors = [..]}";
        return false;
    }
    long size = 0, cells = 0;
    unsigned char colors[8] = {};
    bool haveSize = false, haveCells = false, haveColors = false;
    for (size_t i = 0; i < value.items.size(); ++i)
    {
        const std::string& name = value.names[i];
        const DescriptionValue& item = value.items[i];
        if (name == "size")
            haveSize = Integer(item, 1, 2048, size);
        else if (name == "cells")
            haveCells = Integer(item, 1, 2048, cells);
        else if (name == "colors" && item.kind == DescriptionValue::kList && item.items.size() == 8)
        {
            haveColors = true;
            for (size_t k = 0; k < 8; ++k)
            {
                long byte = 0;
                // One bad entry keeps haveColors false for the rest of the list, and the error is
                // reported after the loop.
                haveColors = haveColors && Integer(item.items[k], 0, 255, byte);
                colors[k] = static_cast<unsigned char>(byte);
            }
        }
        else
        {
            error = "unknown or malformed member '" + name + "'";
            return false;
        }
    }
    // More cells than pixels would make the cell width below zero, and the pixel loop divides by
    // it.
    if (!haveSize || !haveCells || !haveColors || cells > size)
    {
        error = "needs size (1 to 2048), cells (1 to size) and eight colour bytes";
        return false;
    }
    if (!texture.InitTexture(int(size), int(size), kTextureFormatRGBA32, 0))
    {
        error = "the texture refused the size";
        return false;
    }
    // p moves on four bytes per pixel, row after row, so the loops must run y outside and x
    // inside.
    unsigned char* p = texture.GetRawImageData();
    const long cell = size / cells;
    for (long y = 0; y < size; ++y)
        for (long x = 0; x < size; ++x, p += 4)
        {
            // Neighbouring cells differ by one in the sum, which alternates the colours. With size
            // 4 and cells 2 a cell is 2 pixels: pixel (2, 0) gives 1 + 0 and the second colour,
            // pixel (2, 2) gives 1 + 1 and the first.
            const bool second = ((x / cell) + (y / cell)) % 2 == 1;
            for (int c = 0; c < 4; ++c)
                p[c] = colors[(second ? 4 : 0) + c];
        }
    return true;
}
