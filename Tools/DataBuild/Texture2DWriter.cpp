// Texture2D objects built from PNG files or compressed blocks.
#include "Tools/DataBuild/Texture2DWriter.h"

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
    ObjectRegistryAutoLock lock;
    Object::DestroySingleObject(texture);
}
} // namespace

Texture2D* MakeTexture2DFromPNG(const std::vector<uint8_t>& png, const std::string& name, int format, bool mipMap,
    std::string& error)
{
    if (format != kTextureFormatRGBA32 && format != kTextureFormatRGB24)
    {
        error = "a texture from a PNG is stored as RGBA32 or RGB24";
        return nullptr;
    }
    Image decoded;
    if (!DecodePNG(png.data(), png.size(), decoded))
    {
        error = "the PNG data does not decode";
        return nullptr;
    }
    Texture2D* texture = NewTexture(name);
    ImageReference level;
    if (!texture->InitTexture(decoded.GetWidth(), decoded.GetHeight(), format, mipMap ? kTextureInitMipMap : 0, 1)
        || !texture->GetImageReference(&level, 0, 0))
    {
        error = "the PNG's size cannot be a texture";
        Discard(texture);
        return nullptr;
    }
    level.BlitFrom(decoded, kBlitNoScale);
    texture->RebuildMipMap();
    return texture;
}

Texture2D* MakeTexture2DFromPNGFile(const std::string& path, const std::string& name, int format, bool mipMap,
    std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        error = "cannot read " + path;
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return MakeTexture2DFromPNG(bytes, name, format, mipMap, error);
}

Texture2D* MakeTexture2DFromBlocks(const std::vector<uint8_t>& blocks, const std::string& name, int width, int height,
    int format, std::string& error)
{
    if (!IsCompressedTextureFormat(format) || blocks.size() != TextureLevelSize(width, height, format))
    {
        error = "compressed blocks must fill exactly one level of a compressed format";
        return nullptr;
    }
    Texture2D* texture = NewTexture(name);
    if (!texture->InitTexture(width, height, format, 0, 1))
    {
        error = "the blocks' size cannot be a texture";
        Discard(texture);
        return nullptr;
    }
    std::memcpy(texture->GetRawImageData(), blocks.data(), blocks.size());
    return texture;
}
