// The display link over a repeating 60 Hz run-loop timer.
#include "PlatformKit/DisplayLink/DisplayLink.h"

namespace plat
{
namespace DisplayLinkDetail
{
// The hook sits in a function-local static, so it is built on first use and is shared by every
// link in the process.
DisplayLink::TickHook& Hook()
{
    static DisplayLink::TickHook hook;
    return hook;
}
} // namespace DisplayLinkDetail

DisplayLink::DisplayLink(Target target) : m_Target(std::move(target)) {}

DisplayLink::~DisplayLink()
{
    invalidate();
}

void DisplayLink::setFrameInterval(int interval)
{
    m_FrameInterval = interval < 1 ? 1 : interval;
}

void DisplayLink::addToRunLoop(RunLoop& loop)
{
    if (m_Loop)
        return;
    m_Loop = &loop;
    // The timer holds a bare pointer to this link, which is why the destructor has to cancel it
    // through invalidate.
    m_Timer = loop.addTimer(1.0 / kRefreshRate, 1.0 / kRefreshRate, [this] { refresh(); });
}

void DisplayLink::invalidate()
{
    if (m_Loop)
        m_Loop->cancelTimer(m_Timer);
    m_Loop = nullptr;
    m_Timer = 0;
}

DisplayLink::TickHook DisplayLink::SetTickHook(TickHook hook)
{
    TickHook previous = std::move(DisplayLinkDetail::Hook());
    DisplayLinkDetail::Hook() = std::move(hook);
    return previous;
}

void DisplayLink::refresh()
{
    ++m_Refreshes;
    // Refreshes are counted before the test and also while paused. With an interval of 3, ticks
    // fall on refreshes 3, 6 and 9, and a pause does not shift that rhythm.
    if (m_Refreshes % static_cast<uint64_t>(m_FrameInterval) != 0 || m_Paused)
        return;
    RunLoop* loop = m_Loop;
    // A withheld tick leaves m_Frames alone, so the hook is offered the same number again at the
    // next due refresh.
    if (DisplayLinkDetail::Hook() && !DisplayLinkDetail::Hook()(m_Frames + 1))
        return;
    // The hook may have ended the application and invalidated this link.
    if (m_Loop != loop || !m_Loop)
        return;
    // Count and time are stored before the call, so the target reads the values of its own tick.
    ++m_Frames;
    m_Timestamp = m_Loop->now();
    if (m_Target)
        m_Target(*this);
}
} // namespace plat
