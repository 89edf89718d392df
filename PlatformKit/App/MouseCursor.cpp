// The mouse cursor's picture: see MouseCursor.h.
#include "PlatformKit/App/MouseCursor.h"

#include <optional>

namespace plat
{
namespace
{
// Stores a copy of the chosen picture and pushes it to one presenter, whose pointer leads into
// that copy and must not be kept past the next set.
std::optional<MouseCursorImage> g_Current;
std::function<void(const MouseCursorImage*)> g_Presenter;

const MouseCursorImage* Current() { return g_Current ? &*g_Current : nullptr; }
} // namespace

void MouseCursor::set(const MouseCursorImage* image)
{
    // The factors are widened before multiplying, so a large width and height do not overflow int.
    const bool valid = image != nullptr && image->width > 0 && image->height > 0 &&
                       image->rgba.size() == static_cast<size_t>(image->width) * static_cast<size_t>(image->height) * 4;
    if (valid)
        g_Current = *image;
    else
        g_Current.reset();
    if (g_Presenter)
        g_Presenter(Current());
}

const MouseCursorImage* MouseCursor::current() { return Current(); }

void MouseCursor::setPresenter(std::function<void(const MouseCursorImage*)> presenter)
{
    g_Presenter = std::move(presenter);
    if (g_Presenter)
        g_Presenter(Current());
}
} // namespace plat
