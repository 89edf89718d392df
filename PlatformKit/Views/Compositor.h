// The view layer's compositor: draws every visible window over the game's
// frame just before the frame is presented (GLES 2 over the presented
// renderbuffer, FreeType for text, the bundle's PNG pictures). Windows stack
// by level, then by the order they were made; views by subview order.
//
// It draws solid and pattern-tiled fills, stretchable pictures with their
// caps, bounds and rounded clips and alpha; labels, buttons and fields in
// the system font with bold, alignment and tail truncation; placeholders,
// secure bullets and the caret; lines, the disclosure mark, the navigation
// bar with its title, the front alert, the progress HUD and the keyboard
// panel. The GL state it changes is restored, so the engine's state cache
// stays valid.
//
// Main thread only.
#pragma once

#include "PlatformKit/GL/GLContext.h"

#include <string>

namespace plat
{
class Compositor
{
public:
    // Draws the windows over every presented frame from now on.
    static void install();
    static void uninstall();
    static bool installed();

    // Draws over the framebuffer that is bound now (width x height pixels).
    static void drawOverFramebuffer(int width, int height);

    // Frees the GL objects of the current context (before it goes).
    static void releaseResources();

    // Seconds spent drawing in the last frame, for measurements.
    static double lastDrawSeconds();
};

// The system font: WenQuanYi Micro Hei from the Debian package, looked up
// in the places the package installs it (NUVRA_SYSTEM_FONT overrides); empty
// when it is not installed.
const std::string& SystemFontPath();
// The installed font package's version ("" when unknown), recorded with
// drawn frames that are compared.
std::string SystemFontVersion();

// Pictures the view layer draws: PNG files of at most 4 MiB and 2048 x 2048
// pixels, checked before they are decoded. A bad picture answers false and
// logs its name.
bool ReadViewPicture(const std::string& path, FrameImage& image);
bool ReadViewPictureFromMemory(const unsigned char* data, size_t size, const std::string& name, FrameImage& image);
} // namespace plat
