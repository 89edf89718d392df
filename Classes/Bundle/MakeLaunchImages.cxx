// Draws the bundle's launch images: one PNG per launch-image name the
// splash can ask for, each the size of its screen in pixels, a dark field
// with a lighter band across the middle.
#include "PlatformKit/GL/PngFile.h"

#include <cstdio>
#include <string>

namespace
{
// Paints each launch image in memory and writes it as a PNG into the folder given on the command
// line. main walks a fixed table, Draw fills a buffer of the row's size, and plat::WritePng stores
// it under the row's name. No state passes from one image to the next.
struct LaunchImage
{
    const char* name;
    int width, height;
};

constexpr LaunchImage kImages[] = {
    {"LaunchImage", 320, 480},
    {"LaunchImage@2x", 640, 960},
    {"LaunchImage-700@2x", 640, 960},
    {"LaunchImage-568h@2x", 640, 1136},
    {"LaunchImage-700-568h@2x", 640, 1136},
    {"LaunchImage-800-667h@2x", 750, 1334},
    {"LaunchImage-800-Portrait-736h@3x", 1242, 2208},
    {"LaunchImage-800-Landscape-736h@3x", 2208, 1242},
    {"LaunchImage-Portrait~ipad", 768, 1024},
    {"LaunchImage-Landscape~ipad", 1024, 768},
    {"LaunchImage-700-Portrait~ipad", 768, 1024},
    {"LaunchImage-700-Landscape~ipad", 1024, 768},
    {"LaunchImage-700-Portrait@2x~ipad", 1536, 2048},
    {"LaunchImage-700-Landscape@2x~ipad", 2048, 1536},
};

plat::FrameImage Draw(int width, int height)
{
    plat::FrameImage image;
    image.width = width;
    image.height = height;
    // Four bytes per pixel, rows packed without padding; 320 by 480 takes 614400 bytes. The pixel
    // offset below relies on this layout.
    image.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y)
    {
        // Integer division rounds down and the lower edge is exclusive: a height of 1136 gives
        // rows 454 to 680.
        const bool band = y >= height * 2 / 5 && y < height * 3 / 5;
        for (int x = 0; x < width; ++x)
        {
            uint8_t* p = &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            p[0] = band ? 200 : 24;
            p[1] = band ? 160 : 32;
            p[2] = band ? 64 : 48;
            p[3] = 255;
        }
    }
    return image;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s BUNDLE-FOLDER\n", argv[0]);
        return 2;
    }
    // Stops at the first failed write with exit code 1; images already written stay.
    for (const LaunchImage& li : kImages)
        if (!plat::WritePng(std::string(argv[1]) + "/" + li.name + ".png", Draw(li.width, li.height)))
            return 1;
    return 0;
}
