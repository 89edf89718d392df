// The main screen.
#include "PlatformKit/Views/Screen.h"

namespace plat
{
Screen& Screen::mainScreen()
{
    static Screen screen(Size{320, 480}, 2.0);
    return screen;
}

std::vector<Screen*> Screen::screens()
{
    return {&mainScreen()};
}

// A scale of zero or less becomes 1. A native scale that is not positive takes the corrected
// scale, so scale 0 alone gives 1 for both.
void Screen::configure(Size pointSize, double scale, double nativeScale)
{
    if (scale <= 0)
        scale = 1;
    m_Bounds = Rect(0, 0, pointSize.width, pointSize.height);
    m_Scale = scale;
    m_NativeScale = nativeScale > 0 ? nativeScale : scale;
}
} // namespace plat
