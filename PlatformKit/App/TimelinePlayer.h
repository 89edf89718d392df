// Plays a timeline into an application: the events of a frame are delivered
// in line order, touches to the key window, life-cycle events to the
// application, keys and text to the keyboard handler, the pointing device
// to the mouse handler.
#pragma once

#include "PlatformKit/App/Timeline.h"

#include <map>
#include <string>
#include <vector>

namespace plat
{
class Application;

class TimelinePlayer
{
public:
    TimelinePlayer(Application& app, Timeline timeline);
    ~TimelinePlayer();
    TimelinePlayer(const TimelinePlayer&) = delete;
    TimelinePlayer& operator=(const TimelinePlayer&) = delete;

    // Delivers every not yet delivered event whose frame is <= `frame`.
    // A "quit" sets quitRequested and stops the run loop.
    void deliverThrough(uint64_t frame);

    bool quitRequested() const { return m_Quit; }

    // The first touch begin still to come among the events waiting on marks
    // (those the running program's marks scheduled): frames until it is due
    // (0: delivered with the next frame) and its location, or -1 when none
    // is scheduled.
    // With `target`, the name it is meant for ("" when its line names none).
    int64_t nextMarkedTouch(Point& location, std::string* target = nullptr) const;
    // Moves that touch begin (and the touch's later events without a place
    // of their own, which follow it) to `location`; false when none is
    // scheduled.
    bool aimNextMarkedTouch(Point location);

    // The mark the timeline waits on when that is all it does: every event
    // not waiting on a mark delivered, none scheduled, no raised mark still
    // to be taken, and some event waiting on a mark not yet raised (the one
    // of the earliest line). Empty otherwise.
    std::string awaitedMark() const;
    // The last touch begin delivered: "X,Y (line L, frame F)"; empty before
    // the first.
    const std::string& lastTap() const { return m_LastTap; }

    // While held, the events scheduled from marks wait a frame for every
    // frame held; their order and spacing stay as the timeline gave them.
    // A program holds them while what a touch would land on cannot take it
    // yet (a test's probe; nothing holds them in a normal run).
    static void setHeld(bool held);

    // The key window's bounds, in the points touches are given in (empty
    // without a key window).
    Rect windowBounds() const;
    // The last frame delivered: the one running while the program raises a
    // mark.
    uint64_t frame() const { return m_Frame; }
    bool finished() const { return m_Next >= m_Timeline.events.size() && m_Waiting.empty() && m_Scheduled.empty(); }

private:
    void deliver(const TimelineEvent& e);
    void scheduleRaisedMarks(uint64_t frame);

    Application& m_App;
    Timeline m_Timeline;
    size_t m_Next = 0;
    bool m_Quit = false;
    std::map<int64_t, Point> m_LastLocation;
    Point m_MouseLocation;
    std::vector<TimelineEvent> m_Waiting;   // mark events whose mark is not raised
    std::vector<TimelineEvent> m_Scheduled; // by frame, then line
    uint64_t m_Frame = 0;                   // the last frame delivered
    std::string m_LastTap;
};
} // namespace plat
