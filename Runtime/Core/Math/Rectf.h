// Rectangles by minimum corner and size: screen, viewport and window areas.
#pragma once

struct Rectf
{
    float x = 0, y = 0, width = 0, height = 0;
};
