// Scripted touches for tests and harnesses: begin, move, hold, end or cancel
// touches at window points or at points of a given view, with tap counts and
// timestamps, batched so that several changes arrive in one event (a touch
// that begins and ends between two frames), and the loss of a touch without
// an end.
#pragma once

#include "PlatformKit/Input/Touch.h"

#include <map>
#include <vector>

namespace plat
{
class View;
class Window;

class TouchInjector
{
public:
    explicit TouchInjector(Window& window) : m_Window(window) {}

    // Each call queues one change; send() delivers the queue as one event.
    // Without a batch open (see beginBatch) every call sends at once.
    TouchInjector& begin(int64_t id, Point windowPoint, int tapCount = 1);
    TouchInjector& beginInView(int64_t id, const View& view, Point viewPoint, int tapCount = 1);
    TouchInjector& move(int64_t id, Point windowPoint);
    TouchInjector& hold(int64_t id);
    TouchInjector& end(int64_t id);
    TouchInjector& end(int64_t id, Point windowPoint);
    TouchInjector& cancel(int64_t id);

    // The timestamp of the following changes (seconds); it never goes back.
    TouchInjector& at(double timestamp);

    void beginBatch() { m_Batching = true; }
    void send();

    // The window forgets the touch; the next event no longer lists it.
    void drop(int64_t id);

private:
    TouchInjector& queue(int64_t id, TouchPhase phase, Point p, int tapCount);

    Window& m_Window;
    std::vector<TouchInput> m_Queue;
    std::map<int64_t, std::pair<Point, int>> m_Down; // last point, tap count
    double m_Timestamp = 0;
    bool m_Batching = false;
};
} // namespace plat
