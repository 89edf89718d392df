// libFuzzer target: bytes a script hands to Texture2D.LoadImage, as PNG or
// JPEG data from a download or a bundle. The first byte picks the texture
// the bytes load into (its format, its mip setting, whether it is to become
// non-readable); the rest is the image. After the load the texture is used
// as a script uses it: a pixel, a bilinear sample and the last mip level's
// pixels read back, a resize, and an encode to PNG and JPEG; a texture made
// non-readable refuses each of them with its message.
//
// Any crash, hang, sanitizer report or read outside the input is a fault; a
// refused image (the placeholder kept, false returned) is an expected
// outcome. Seeds: the PNG files under Tools/DataBuild/Bundle/Textures and
// Tests/*/Golden behind a 0x00 byte, and the JPEG bytes EncodeToJPG writes.
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/PersistentClassIDs.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Materials/ShaderModule.h"
#include "Runtime/Graphics/Renderers/GraphicsModule.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Runtime/Player/Player.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace LoadImageFuzzerDetail
{
const int kFormats[4] = {kTextureFormatRGBA32, kTextureFormatARGB32, kTextureFormatRGB24, kTextureFormatAlpha8};

void UseTexture(Texture2D& texture)
{
    texture.GetPixel(0, 1, 1);
    texture.GetPixelBilinear(0, 0.37f, 0.81f);
    const int level = texture.CountMipmaps() - 1;
    const int width = std::max(1, texture.GetDataWidth() >> std::max(level, 0));
    const int height = std::max(1, texture.GetDataHeight() >> std::max(level, 0));
    if (uint64_t(width) * uint64_t(height) <= 1u << 16)
    {
        std::vector<ColorRGBA32> pixels(size_t(width) * size_t(height));
        texture.GetPixels32(level, pixels.data());
    }
    if (uint64_t(texture.GetDataWidth()) * uint64_t(texture.GetDataHeight()) <= 1u << 16)
    {
        std::vector<uint8_t> encoded;
        texture.EncodeTo(encoded, 0);
        texture.EncodeTo(encoded, 1, 50);
    }
    texture.Resize(3, 5, kTextureFormatRGBA32, false);
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetLogOutputStream(nullptr);
    InitializeRuntimeStatics();
    RegisterShaderModule();
    RegisterGraphicsModule();
    InitializeEngineNoGraphics();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    using namespace LoadImageFuzzerDetail;
    if (size == 0)
        return 0;
    const uint8_t choice = data[0];
    Texture2D* texture = static_cast<Texture2D*>(ProduceObject(ClassID::Texture2D, 0, kMemBaseObject, kCreateObjectDefault));
    if (texture == nullptr)
        return 0;
    texture->Reset();
    texture->InitTexture(4, 4, kFormats[choice & 3], (choice & 4) != 0 ? kTextureInitMipMap : 0);
    texture->AwakeFromLoad(kAwakeCreatedFromCode);
    texture->LoadImage(data + 1, size - 1, (choice & 8) != 0);
    UseTexture(*texture);
    DestroyObjectNow(texture);
    return 0;
}
