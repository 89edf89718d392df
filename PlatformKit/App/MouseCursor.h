// The mouse cursor's picture: an RGBA image (rows from the top) with its hot
// spot, or none for the system's default arrow. The choice is always kept
// here; an open window shows it at once and whenever it changes. Main
// thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace plat
{
struct MouseCursorImage
{
    int width = 0;
    int height = 0;
    int hotSpotX = 0;
    int hotSpotY = 0;
    std::vector<uint8_t> rgba; // width * height * 4 bytes
};

class MouseCursor
{
public:
    // Null (or an image whose size disagrees with its bytes) selects the
    // default cursor.
    static void set(const MouseCursorImage* image);
    // The current picture; null for the default.
    static const MouseCursorImage* current();
    // The window that shows the cursor: called with the current picture
    // now and at every change; null detaches it.
    static void setPresenter(std::function<void(const MouseCursorImage*)> presenter);
};
} // namespace plat
