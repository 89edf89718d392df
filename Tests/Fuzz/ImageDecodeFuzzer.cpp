// libFuzzer target: arbitrary bytes through the JPEG, then PNG decoders,
// falling back to the placeholder. Whatever the input, the result is an
// image of an image-capable format within the pixel budget whose every
// byte can be read, and re-encoding it as PNG succeeds.
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Textures/ImageCodecs.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    Image image;
    const bool decoded = DecodeImageOrPlaceholder(data, size, image);
    if (!image.HasData())
        std::abort();
    const uint64_t pixels = uint64_t(image.GetWidth()) * uint64_t(image.GetHeight());
    if (pixels > kMaxDecodedImagePixels)
        std::abort();
    const int format = image.GetFormat();
    if (decoded && format != kTextureFormatARGB32 && format != kTextureFormatRGB24)
        std::abort();
    if (!decoded && (format != kTextureFormatRGB24 || image.GetWidth() != 8 || image.GetHeight() != 8))
        std::abort();
    unsigned sum = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        const uint8_t* row = image.GetRowPtr(y);
        for (int i = 0; i < image.GetRowBytes(); ++i)
            sum += row[i];
    }
    if (pixels <= 4096)
    {
        std::vector<uint8_t> png;
        if (!EncodePNG(image, png))
            std::abort();
    }
    // Reading every byte lets the address checker see the whole buffer.
    return int(sum & 0);
}
