// A display the application can draw on: its bounds in points and the
// number of pixels per point. The main screen defaults to a 640x960-pixel
// phone (320x480 points at scale 2), the size the game's UI is laid out for.
#pragma once

#include "PlatformKit/Foundation/Geometry.h"

#include <vector>

namespace plat
{
class Screen
{
public:
    Screen(Size pointSize, double scale, double nativeScale = 0)
        : m_Bounds(0, 0, pointSize.width, pointSize.height), m_Scale(scale), m_NativeScale(nativeScale > 0 ? nativeScale : scale)
    {
    }

    static Screen& mainScreen();
    // Every connected screen, the main one first.
    static std::vector<Screen*> screens();

    Rect bounds() const { return m_Bounds; }
    double scale() const { return m_Scale; }
    double nativeScale() const { return m_NativeScale; }
    // Bounds in pixels.
    Size pixelSize() const { return {m_Bounds.size.width * m_Scale, m_Bounds.size.height * m_Scale}; }

    // Display modes in pixels. The one mode of the screen is its pixel size;
    // setting the current mode to the preferred one changes nothing.
    Size currentModeSize() const { return pixelSize(); }
    Size preferredModeSize() const { return pixelSize(); }
    // How a screen that crops its edges is compensated (kept, not applied).
    int overscanCompensation() const { return m_Overscan; }
    void setOverscanCompensation(int mode) { m_Overscan = mode; }

    // Reconfigures the screen (device profiles, tests). Scales must be > 0.
    void configure(Size pointSize, double scale, double nativeScale = 0);

private:
    int m_Overscan = 0;
    Rect m_Bounds;
    double m_Scale;
    double m_NativeScale;
};
} // namespace plat
