// The progress indicator shown over the game while work runs: a waiting
// indicator with a status text until dismissed, or a text that hides itself
// after a while. One is shown at a time; a new one replaces the old.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace plat
{
class View;

class ProgressHud
{
public:
    // A waiting indicator with a status text, in the middle of the screen or
    // over the given view (held weakly: once it is gone, or out of every
    // window, the box returns to the middle of the screen).
    static void show(const std::string& status, View* onView = nullptr);
    // A text alone that hides itself after `seconds` on the main run loop,
    // placed as show places it.
    static void showText(const std::string& text, double seconds = 2.0, View* onView = nullptr);
    static void dismiss();
    // A text alone for `seconds` of the main run loop's clock (a timer, so
    // no thread waits), then the box goes and `completion` runs on the loop.
    // A later box cancels neither the wait nor the completion.
    static void showTextThen(const std::string& text, double seconds, std::function<void()> completion);

    static bool visible();
    static bool waiting();
    static const std::string& status();
    // The view the box is over; null for the middle of the screen.
    static std::shared_ptr<View> hostView();
    // How many times a hud was shown (for checks that one appeared at all).
    static int shownCount();
    // The text the last drawn frame showed inside the box, its lines joined
    // (what a reader saw: a line the box cuts off is not in it); noted by
    // the drawing, cleared when the box goes.
    static const std::string& shownText();
    static void noteShownText(const std::string& text);
};
} // namespace plat
