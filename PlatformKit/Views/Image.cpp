// Images read from PNG files.
#include "PlatformKit/Views/Image.h"

#include "PlatformKit/GL/PngFile.h"

namespace plat
{
Image ImageWithContentsOfFile(const std::string& path)
{
    auto image = std::make_shared<FrameImage>();
    if (path.empty() || !ReadPng(path, *image))
        return nullptr;
    return image;
}
} // namespace plat
