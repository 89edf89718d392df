// The frame clock: calls its target once every `frameInterval` refreshes of a
// 60 Hz display, on a run loop's timers. It keeps firing in every application
// state; what a tick does is the target's business.
#pragma once

#include "PlatformKit/RunLoop/RunLoop.h"

#include <cstdint>
#include <functional>

namespace plat
{
class DisplayLink
{
public:
    static constexpr double kRefreshRate = 60.0;

    using Target = std::function<void(DisplayLink&)>;
    // Called before every tick of every display link with the number the
    // tick is about to get (1 for the first). The application uses it to
    // deliver scripted events and to end a run after a number of frames:
    // answering false withholds the tick.
    using TickHook = std::function<bool(uint64_t frame)>;

    // The target must not destroy the link from inside its own tick; it may
    // invalidate it.
    explicit DisplayLink(Target target);
    ~DisplayLink();
    DisplayLink(const DisplayLink&) = delete;
    DisplayLink& operator=(const DisplayLink&) = delete;

    // Refreshes per tick; values below 1 are taken as 1.
    void setFrameInterval(int interval);
    int frameInterval() const { return m_FrameInterval; }

    // Starts the refresh timer on the loop (once; a second call is ignored).
    void addToRunLoop(RunLoop& loop);
    // Stops the timer for good.
    void invalidate();

    // A paused link counts refreshes but calls no target.
    void setPaused(bool paused) { m_Paused = paused; }
    bool paused() const { return m_Paused; }

    // Ticks delivered so far and the loop time of the latest one.
    uint64_t frameCount() const { return m_Frames; }
    double timestamp() const { return m_Timestamp; }
    double duration() const { return m_FrameInterval / kRefreshRate; }

    static TickHook SetTickHook(TickHook hook);

private:
    void refresh();

    Target m_Target;
    RunLoop* m_Loop = nullptr;
    TimerId m_Timer = 0;
    int m_FrameInterval = 1;
    uint64_t m_Refreshes = 0;
    uint64_t m_Frames = 0;
    double m_Timestamp = 0;
    bool m_Paused = false;
};
} // namespace plat
