// Rectangles by minimum corner and size: screen, viewport and window areas.
#pragma once

struct Rectf
{
    float x = 0, y = 0, width = 0, height = 0;

    // Spelled out so that Rectf(x, y, width, height) also builds with
    // compilers that lack parenthesised aggregate initialisation.
    constexpr Rectf() = default;
    constexpr Rectf(float inX, float inY, float inWidth, float inHeight)
        : x(inX), y(inY), width(inWidth), height(inHeight)
    {
    }
};
