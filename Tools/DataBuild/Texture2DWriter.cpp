// Texture2D objects built from PNG files or compressed blocks.
#include "Tools/DataBuild/Texture2DWriter.h"
#include "Tools/DataBuild/TextureBuilder.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Textures/ImageCodecs.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace
{
// The Make functions below get their texture here. Until one of them returns it, that function
// owns it and must pass it to Discard on failure; after that it belongs to the caller.
Texture2D* NewTexture(const std::string& name)
{
    Texture2D* texture = NUVRA_NEW(Texture2D, kMemTexture)(kMemTexture, kCreateObjectDefault);
    Object::AllocateAndAssignInstanceID(texture);
    texture->Reset();
    texture->SetName(name.c_str());
    return texture;
}

void Discard(Texture2D* texture)
{
    // The lock lives to the end of the function, so the registry stays locked for the whole
    // destruction.
    ObjectRegistryAutoLock lock;
    Object::DestroySingleObject(texture);
}
} // namespace

bool FillTexture2DFromPNG(Texture2D& texture, const std::vector<uint8_t>& png, int format, bool mipMap, std::string& error)
{
    // Checked before anything is decoded or initialised, so an unsupported format leaves the
    // texture as it was.
    if (format != kTextureFormatRGBA32 && format != kTextureFormatRGB24)
    {
        error = "a texture from a PNG is stored as RGBA32 or RGB24";
        return false;
    }
    // The PNG is decoded into a separate image first, so bytes that do not decode never touch the
    // texture.
    Image decoded;
    if (!DecodePNG(png.data(), png.size(), decoded))
    {
        error = "the PNG data does not decode";
        return false;
    }
    ImageReference level;
    if (!texture.InitTexture(decoded.GetWidth(), decoded.GetHeight(), format, mipMap ? kTextureInitMipMap : 0, 1)
        || !texture.GetImageReference(&level, 0, 0))
    {
        error = "the PNG's size cannot be a texture";
        return false;
    }
    // The reference points at level 0 of the texture, so this writes the pixels into the texture
    // itself. The mip levels are derived from level 0 and must be rebuilt after it.
    level.BlitFrom(decoded, kBlitNoScale);
    texture.RebuildMipMap();
    return true;
}

Texture2D* MakeTexture2DFromPNG(const std::vector<uint8_t>& png, const std::string& name, int format, bool mipMap,
    std::string& error)
{
    Texture2D* texture = NewTexture(name);
    if (!FillTexture2DFromPNG(*texture, png, format, mipMap, error))
    {
        Discard(texture);
        return nullptr;
    }
    return texture;
}

namespace
{
// An empty file is not an error here: it gives an empty vector and true, and the decoder has to
// judge it.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        error = "cannot read " + path;
        return false;
    }
    // Stream buffer iterators take every byte as it is; formatted reading would skip bytes that
    // look like white space and damage the PNG.
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}
} // namespace

Texture2D* MakeTexture2DFromPNGFile(const std::string& path, const std::string& name, int format, bool mipMap,
    std::string& error)
{
    std::vector<uint8_t> bytes;
    // Reading comes before the texture is created, so there is nothing to discard when the file
    // cannot be opened.
    if (!ReadFileBytes(path, bytes, error))
        return nullptr;
    return MakeTexture2DFromPNG(bytes, name, format, mipMap, error);
}

Texture2D* MakeTexture2DFromBlocks(const std::vector<uint8_t>& blocks, const std::string& name, int width, int height,
    int format, std::string& error)
{
    // The exact size match is what allows the memcpy below to copy blocks.size() bytes without a
    // further check.
    if (!IsCompressedTextureFormat(format) || blocks.size() != TextureLevelSize(width, height, format))
    {
        error = "compressed blocks must fill exactly one level of a compressed format";
        return nullptr;
    }
    Texture2D* texture = NewTexture(name);
    // No mip flag is passed, so the texture has just the one level that the blocks fill.
    if (!texture->InitTexture(width, height, format, 0, 1))
    {
        error = "the blocks' size cannot be a texture";
        Discard(texture);
        return nullptr;
    }
    std::memcpy(texture->GetRawImageData(), blocks.data(), blocks.size());
    return texture;
}

// Sorts the fields in one pass: png, format and mipmaps are remembered, checker and blank are
// applied at once, and the others go to rest. The pointers in rest refer to elements of fields,
// which must therefore outlive rest and not be resized.
bool ApplyTexture2DBuilderFields(Texture2D& texture, const std::vector<DescriptionAssignment>& fields,
    const std::string& baseFolder, std::vector<const DescriptionAssignment*>& rest, std::string& error, int& errorLine)
{
    rest.clear();
    const DescriptionAssignment* png = nullptr;
    int format = kTextureFormatRGBA32;
    bool mipMap = false;
    for (const DescriptionAssignment& field : fields)
    {
        // Only a plain one-step path without an index gets a name here. A longer or indexed path
        // leaves it empty, so it matches none of the names compared below.
        const std::string name = field.path.size() == 1 && field.path[0].index < 0 ? field.path[0].name : std::string();
        const DescriptionValue& value = field.value;
        // Set before any check, so an early return reports the line of the field that failed.
        errorLine = field.line;
        if (name == "png")
        {
            if (value.kind != DescriptionValue::kString || value.text.empty())
            {
                error = "field 'png': expected the PNG file's path as a string";
                return false;
            }
            // The file is loaded after the loop, because format and mipmaps may be written after
            // png and still have to count.
            png = &field;
        }
        else if (name == "format")
        {
            if (value.kind == DescriptionValue::kString && value.text == "RGBA32")
                format = kTextureFormatRGBA32;
            else if (value.kind == DescriptionValue::kString && value.text == "RGB24")
                format = kTextureFormatRGB24;
            else
            {
                error = "field 'format': a texture from a PNG is stored as \"RGBA32\" or \"RGB24\"";
                return false;
            }
        }
        else if (IsTextureBuilderField(field))
        {
            if (!ApplyTextureBuilderField(texture, field, error))
            {
                // The builder's message does not name the field, so its path is put in front.
                error = "field '" + field.pathText + "': " + error;
                return false;
            }
        }
        else if (name == "mipmaps")
        {
            if (value.kind != DescriptionValue::kBool)
            {
                error = "field 'mipmaps': expected true or false";
                return false;
            }
            mipMap = value.boolean;
        }
        else
            rest.push_back(&field);
    }
    if (png == nullptr)
        return true;
    // The loop left errorLine at the last field, so it is set back to the png field for errors
    // from loading.
    errorLine = png->line;
    const std::string& path = png->value.text;
    // With the base folder "data", "Textures/a.png" becomes "data/Textures/a.png"; a path starting
    // with a slash is used unchanged. Reading path[0] relies on the loop having refused an empty
    // string.
    const std::string resolved = path[0] == '/' || baseFolder.empty() ? path : baseFolder + "/" + path;
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(resolved, bytes, error) || !FillTexture2DFromPNG(texture, bytes, format, mipMap, error))
    {
        error = "field 'png': " + error;
        return false;
    }
    return true;
}
