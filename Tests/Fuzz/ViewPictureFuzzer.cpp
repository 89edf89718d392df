// libFuzzer target: arbitrary bytes through the view layer's picture reader.
// Whatever the input, a picture it accepts is within the size limits and its
// every pixel byte can be read.
#include "PlatformKit/Views/Compositor.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    plat::FrameImage image;
    if (!plat::ReadViewPictureFromMemory(data, size, "fuzz", image))
        return 0;
    if (image.width <= 0 || image.height <= 0 || image.width > 2048 || image.height > 2048)
        std::abort();
    if (image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
        std::abort();
    unsigned sum = 0;
    for (uint8_t b : image.rgba)
        sum += b;
    return sum == 0xFFFFFFFFu ? 1 : 0;
}
