// Touches and touch events as views receive them: each touch follows one
// finger (or the mouse) from began to ended or cancelled and stays with the
// view it began in; an event carries the touches that changed plus every
// touch the window is tracking.
#pragma once

#include "PlatformKit/Foundation/Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace plat
{
class GestureRecognizer;
class View;
class Window;

// The platform's phase numbering, which the engine's touch slots keep.
enum class TouchPhase : int
{
    Began = 0,
    Moved = 1,
    Stationary = 2,
    Ended = 3,
    Cancelled = 4
};

class Touch
{
public:
    // The source's finger number (timeline touch number, SDL finger).
    int64_t identifier() const { return m_Identifier; }
    TouchPhase phase() const { return m_Phase; }
    double timestamp() const { return m_Timestamp; }
    int tapCount() const { return m_TapCount; }
    View* view() const { return m_View; }
    Window* window() const { return m_Window; }

    // Location in a view's bounds coordinates (null: the window's).
    Point locationInView(const View* view) const;
    Point previousLocationInView(const View* view) const;
    Point locationInWindow() const { return m_Location; }
    // The recognizers that see this touch: those of its view and of the
    // view's superviews, nearest first.
    std::vector<GestureRecognizer*> gestureRecognizers() const;
    // The view that held the given one when the touch began, while it is
    // still alive: where a view taken out of its superview during the touch
    // passes the touch's later phases on. Null when none.
    View* superviewAtBegin(const View* view) const;

private:
    friend class Window;
    int64_t m_Identifier = 0;
    TouchPhase m_Phase = TouchPhase::Began;
    double m_Timestamp = 0;
    int m_TapCount = 1;
    Point m_Location;
    Point m_PreviousLocation;
    View* m_View = nullptr;
    // Keeps a shared view alive while the touch is down, so a view removed
    // and dropped during a gesture still gets the touch's end.
    std::shared_ptr<View> m_ViewHold;
    // The view and its superviews when the touch began, nearest first.
    std::vector<std::weak_ptr<View>> m_BeganUnder;
    Window* m_Window = nullptr;
};

using TouchSet = std::vector<Touch*>;

class TouchEvent
{
public:
    double timestamp() const { return m_Timestamp; }
    // Every touch of the window, the changed ones included (a touch that
    // ends is still listed in the event that ends it).
    const TouchSet& allTouches() const { return m_AllTouches; }
    TouchSet touchesForView(const View* view) const;

private:
    friend class Window;
    double m_Timestamp = 0;
    TouchSet m_AllTouches;
};

// One raw change from an input source, in window coordinates (points).
struct TouchInput
{
    int64_t identifier = 0;
    TouchPhase phase = TouchPhase::Began;
    Point location;
    double timestamp = 0;
    int tapCount = 1;
};
} // namespace plat
