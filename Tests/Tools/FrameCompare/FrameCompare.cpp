// framecompare: compares a captured frame with its golden image.
//   framecompare <frame.png> <golden.png> <tolerance> [x,y,r,g,b ...]
// Exit 0 when both have the same size and every channel of every pixel is
// within the tolerance, 1 otherwise (the largest difference is printed), 2
// when a file cannot be read. With NUVRA_UPDATE_GOLDEN=1 the frame is
// written as the golden instead. Each probe names a pixel of the frame (y
// from the top) that must hold exactly that colour.
#include "PlatformKit/GL/PngFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc < 4)
    {
        std::fprintf(stderr, "usage: framecompare <frame.png> <golden.png> <tolerance> [x,y,r,g,b ...]\n");
        return 2;
    }
    plat::FrameImage frame, golden;
    if (!plat::ReadPng(argv[1], frame))
        return 2;
    const char* update = std::getenv("NUVRA_UPDATE_GOLDEN");
    if (update != nullptr && std::strcmp(update, "1") == 0)
        return plat::WritePng(argv[2], frame) ? 0 : 2;
    if (!plat::ReadPng(argv[2], golden))
        return 2;
    if (frame.width != golden.width || frame.height != golden.height)
    {
        std::printf("size %dx%d differs from the golden's %dx%d\n", frame.width, frame.height, golden.width,
            golden.height);
        return 1;
    }
    int largest = 0;
    size_t differing = 0;
    for (size_t i = 0; i < frame.rgba.size(); ++i)
    {
        const int d = std::abs(int(frame.rgba[i]) - int(golden.rgba[i]));
        largest = d > largest ? d : largest;
        differing += d > 0 ? 1 : 0;
    }
    const int tolerance = std::atoi(argv[3]);
    std::printf("largest channel difference %d over %zu channels (tolerance %d)\n", largest, differing, tolerance);
    bool probesHold = true;
    for (int i = 4; i < argc; ++i)
    {
        int x = 0, y = 0, r = 0, g = 0, b = 0;
        if (std::sscanf(argv[i], "%d,%d,%d,%d,%d", &x, &y, &r, &g, &b) != 5 || x < 0 || y < 0 || x >= frame.width
            || y >= frame.height)
        {
            std::fprintf(stderr, "bad probe '%s'\n", argv[i]);
            return 2;
        }
        const unsigned char* pixel = &frame.rgba[(size_t(y) * size_t(frame.width) + size_t(x)) * 4];
        if (pixel[0] != r || pixel[1] != g || pixel[2] != b)
        {
            std::printf("pixel %d,%d is %d %d %d, not %d %d %d\n", x, y, pixel[0], pixel[1], pixel[2], r, g, b);
            probesHold = false;
        }
    }
    return largest <= tolerance && probesHold ? 0 : 1;
}
