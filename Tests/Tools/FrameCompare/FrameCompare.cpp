// framecompare: compares a captured frame with its golden image.
//   framecompare <frame.png> <golden.png> <tolerance>
// Exit 0 when both have the same size and every channel of every pixel is
// within the tolerance, 1 otherwise (the largest difference is printed), 2
// when a file cannot be read. With NUVRA_UPDATE_GOLDEN=1 the frame is
// written as the golden instead.
#include "PlatformKit/GL/PngFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        std::fprintf(stderr, "usage: framecompare <frame.png> <golden.png> <tolerance>\n");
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
    return largest <= tolerance ? 0 : 1;
}
