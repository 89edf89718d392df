// Queueing and delivery of scripted touches.
#include "PlatformKit/Input/TouchInjector.h"

#include "PlatformKit/Views/View.h"
#include "PlatformKit/Views/Window.h"

namespace plat
{
TouchInjector& TouchInjector::queue(int64_t id, TouchPhase phase, Point p, int tapCount)
{
    m_Queue.push_back(TouchInput{id, phase, p, m_Timestamp, tapCount});
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
        m_Down.erase(id);
    else
        m_Down[id] = {p, tapCount};
    if (!m_Batching)
        send();
    return *this;
}

TouchInjector& TouchInjector::begin(int64_t id, Point windowPoint, int tapCount)
{
    return queue(id, TouchPhase::Began, windowPoint, tapCount);
}

TouchInjector& TouchInjector::beginInView(int64_t id, const View& view, Point viewPoint, int tapCount)
{
    return queue(id, TouchPhase::Began, view.convertPointToView(viewPoint, nullptr), tapCount);
}

TouchInjector& TouchInjector::move(int64_t id, Point windowPoint)
{
    auto it = m_Down.find(id);
    return queue(id, TouchPhase::Moved, windowPoint, it == m_Down.end() ? 1 : it->second.second);
}

TouchInjector& TouchInjector::hold(int64_t id)
{
    auto it = m_Down.find(id);
    if (it == m_Down.end())
        return *this;
    return queue(id, TouchPhase::Stationary, it->second.first, it->second.second);
}

TouchInjector& TouchInjector::end(int64_t id)
{
    auto it = m_Down.find(id);
    if (it == m_Down.end())
        return *this;
    return queue(id, TouchPhase::Ended, it->second.first, it->second.second);
}

TouchInjector& TouchInjector::end(int64_t id, Point windowPoint)
{
    auto it = m_Down.find(id);
    return queue(id, TouchPhase::Ended, windowPoint, it == m_Down.end() ? 1 : it->second.second);
}

TouchInjector& TouchInjector::cancel(int64_t id)
{
    auto it = m_Down.find(id);
    if (it == m_Down.end())
        return *this;
    return queue(id, TouchPhase::Cancelled, it->second.first, it->second.second);
}

TouchInjector& TouchInjector::at(double timestamp)
{
    if (timestamp > m_Timestamp)
        m_Timestamp = timestamp;
    return *this;
}

void TouchInjector::send()
{
    m_Batching = false;
    if (m_Queue.empty())
        return;
    std::vector<TouchInput> changes;
    changes.swap(m_Queue);
    m_Window.sendTouches(changes);
}

void TouchInjector::drop(int64_t id)
{
    m_Down.erase(id);
    m_Window.forgetTouch(id);
}
} // namespace plat
