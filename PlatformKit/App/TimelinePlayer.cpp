// Delivery of timeline events.
#include "PlatformKit/App/TimelinePlayer.h"

#include "PlatformKit/App/Application.h"
#include "PlatformKit/Foundation/Log.h"
#include "PlatformKit/Input/LocationManager.h"
#include "PlatformKit/Input/MotionManager.h"
#include "PlatformKit/Notifications/RemotePayload.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "PlatformKit/Views/Window.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>

namespace plat
{
namespace TimelinePlayerDetail
{
// Marks raised and not yet taken by the player, and those already seen.
std::vector<std::string> g_Raised;
std::set<std::string> g_Seen;
// How often each counted mark was raised while this player plays.
std::map<std::string, int> g_Counts;
// The player being played, for the scripts' queries, and whether the
// scripts hold its marked events.
TimelinePlayer* g_Current = nullptr;
bool g_Held = false;
} // namespace TimelinePlayerDetail

void TimelinePlayer::setHeld(bool held)
{
    TimelinePlayerDetail::g_Held = held;
}

Rect TimelinePlayer::windowBounds() const
{
    Window* w = m_App.keyWindow();
    return w != nullptr ? w->bounds() : Rect();
}

int64_t TimelinePlayer::nextMarkedTouch(Point& location, std::string* target) const
{
    for (const TimelineEvent& e : m_Scheduled)
    {
        if (e.kind != TimelineEvent::Kind::TouchBegin)
            continue;
        location = e.location;
        if (target != nullptr)
            *target = e.text;
        return e.frame > m_Frame + 1 ? static_cast<int64_t>(e.frame - m_Frame - 1) : 0;
    }
    return -1;
}

bool TimelinePlayer::aimNextMarkedTouch(Point location)
{
    for (TimelineEvent& e : m_Scheduled)
    {
        if (e.kind != TimelineEvent::Kind::TouchBegin)
            continue;
        e.location = location;
        return true;
    }
    return false;
}

std::string TimelinePlayer::awaitedMark() const
{
    if (m_Quit || m_Next < m_Timeline.events.size() || !m_Scheduled.empty() || !TimelinePlayerDetail::g_Raised.empty())
        return std::string();
    const TimelineEvent* first = nullptr;
    for (const TimelineEvent& e : m_Waiting)
        if (first == nullptr || e.line < first->line)
            first = &e;
    return first != nullptr ? first->mark : std::string();
}

void RaiseTimelineMark(const std::string& name)
{
    // Without a timeline being played the mark is only told: nothing waits
    // on it, and a long run keeps no list of them. While one is played the
    // line names the frame that raised it, the one its "+N" counts from.
    TimelinePlayer* player = TimelinePlayerDetail::g_Current;
    if (player == nullptr)
    {
        Log(LogLevel::Info, "timeline mark %s", name.c_str());
        return;
    }
    Log(LogLevel::Info, "timeline mark %s (frame %llu)", name.c_str(), static_cast<unsigned long long>(player->frame()));
    TimelinePlayerDetail::g_Raised.push_back(name);
}

void RaiseCountedTimelineMark(const std::string& name)
{
    const int n = TimelinePlayerDetail::g_Current != nullptr ? ++TimelinePlayerDetail::g_Counts[name] : 0;
    RaiseTimelineMark(n > 0 ? name + "." + std::to_string(n) : name);
}

TimelinePlayer::TimelinePlayer(Application& app, Timeline timeline) : m_App(app), m_Timeline(std::move(timeline))
{
    TimelinePlayerDetail::g_Raised.clear();
    TimelinePlayerDetail::g_Seen.clear();
    TimelinePlayerDetail::g_Counts.clear();
    TimelinePlayerDetail::g_Held = false;
    TimelinePlayerDetail::g_Current = this;
    auto marked = std::stable_partition(m_Timeline.events.begin(), m_Timeline.events.end(),
                                        [](const TimelineEvent& e) { return e.mark.empty(); });
    m_Waiting.assign(std::make_move_iterator(marked), std::make_move_iterator(m_Timeline.events.end()));
    m_Timeline.events.erase(marked, m_Timeline.events.end());
}

void TimelinePlayer::scheduleRaisedMarks(uint64_t frame)
{
    std::vector<std::string> raised;
    raised.swap(TimelinePlayerDetail::g_Raised);
    for (const std::string& name : raised)
    {
        if (!TimelinePlayerDetail::g_Seen.insert(name).second)
            continue;
        for (auto it = m_Waiting.begin(); it != m_Waiting.end();)
        {
            if (it->mark != name)
            {
                ++it;
                continue;
            }
            TimelineEvent e = std::move(*it);
            it = m_Waiting.erase(it);
            e.frame += frame;
            m_Scheduled.push_back(std::move(e));
        }
    }
    std::stable_sort(m_Scheduled.begin(), m_Scheduled.end(), [](const TimelineEvent& a, const TimelineEvent& b) {
        return a.frame != b.frame ? a.frame < b.frame : a.line < b.line;
    });
}

TimelinePlayer::~TimelinePlayer()
{
    if (TimelinePlayerDetail::g_Current == this)
        TimelinePlayerDetail::g_Current = nullptr;
}

void TimelinePlayer::deliverThrough(uint64_t frame)
{
    // A held frame moves every scheduled event one frame on.
    if (TimelinePlayerDetail::g_Held)
        for (TimelineEvent& e : m_Scheduled)
            if (e.frame <= frame)
                e.frame = frame + 1;
            else
                ++e.frame;
    m_Frame = frame;
    scheduleRaisedMarks(frame);
    while (!m_Quit)
    {
        const bool plain = m_Next < m_Timeline.events.size() && m_Timeline.events[m_Next].frame <= frame;
        const bool marked = !m_Scheduled.empty() && m_Scheduled.front().frame <= frame;
        if (!plain && !marked)
            break;
        // Of two due events, the earlier frame first, then the earlier line.
        if (plain && (!marked || std::make_pair(m_Timeline.events[m_Next].frame, m_Timeline.events[m_Next].line) <
                                     std::make_pair(m_Scheduled.front().frame, m_Scheduled.front().line)))
            deliver(m_Timeline.events[m_Next++]);
        else
        {
            TimelineEvent e = std::move(m_Scheduled.front());
            m_Scheduled.erase(m_Scheduled.begin());
            deliver(e);
        }
    }
}

// The scripts' way to raise a mark ("__Internal" P/Invoke).
extern "C" __attribute__((visibility("default"), used)) void _timelineMark(const char* name)
{
    if (name != nullptr)
        RaiseTimelineMark(name);
}

// The scripts' view of the next touch a mark scheduled: frames until it is
// due, or -1; its location as fractions of the key window's width and
// height from the top left.
extern "C" __attribute__((visibility("default"), used)) int _timelineNextTouch(float* x, float* y)
{
    TimelinePlayer* player = TimelinePlayerDetail::g_Current;
    if (player == nullptr || x == nullptr || y == nullptr)
        return -1;
    Point at;
    const int64_t due = player->nextMarkedTouch(at);
    if (due < 0)
        return -1;
    Rect bounds = player->windowBounds();
    *x = bounds.size.width > 0 ? static_cast<float>((at.x - bounds.origin.x) / bounds.size.width) : 0.f;
    *y = bounds.size.height > 0 ? static_cast<float>((at.y - bounds.origin.y) / bounds.size.height) : 0.f;
    return static_cast<int>(std::min<int64_t>(due, 1 << 30));
}

// The name the next touch a mark scheduled is meant for, copied into
// `name` (`size` bytes, with its terminating zero): its length, 0 when its
// line names none, -1 when no touch is scheduled.
extern "C" __attribute__((visibility("default"), used)) int _timelineNextTouchTarget(char* name, int size)
{
    TimelinePlayer* player = TimelinePlayerDetail::g_Current;
    if (player == nullptr || name == nullptr || size <= 0)
        return -1;
    Point at;
    std::string target;
    if (player->nextMarkedTouch(at, &target) < 0)
        return -1;
    if (static_cast<int>(target.size()) >= size)
        return 0;
    std::memcpy(name, target.c_str(), target.size() + 1);
    return static_cast<int>(target.size());
}

// Moves the next touch a mark scheduled to `x`,`y`, fractions of the key
// window's width and height from the top left (as _timelineNextTouch gives
// them): 1 when it was moved, 0 when none is scheduled, there is no key
// window or the place is outside it.
extern "C" __attribute__((visibility("default"), used)) int _timelineAimNextTouch(float x, float y)
{
    TimelinePlayer* player = TimelinePlayerDetail::g_Current;
    if (player == nullptr || !(x >= 0.f && x <= 1.f && y >= 0.f && y <= 1.f))
        return 0;
    Rect bounds = player->windowBounds();
    if (bounds.size.width <= 0 || bounds.size.height <= 0)
        return 0;
    Point at{bounds.origin.x + x * bounds.size.width, bounds.origin.y + y * bounds.size.height};
    return player->aimNextMarkedTouch(at) ? 1 : 0;
}

// The scripts' view of the mark the timeline only waits on (see
// awaitedMark), copied into `name` (`size` bytes, with its terminating zero):
// its length, or 0 when the timeline does anything else or nothing.
extern "C" __attribute__((visibility("default"), used)) int _timelineAwaitedMark(char* name, int size)
{
    TimelinePlayer* player = TimelinePlayerDetail::g_Current;
    if (player == nullptr || name == nullptr || size <= 0)
        return 0;
    const std::string mark = player->awaitedMark();
    if (mark.empty() || static_cast<int>(mark.size()) >= size)
        return 0;
    std::memcpy(name, mark.c_str(), mark.size() + 1);
    return static_cast<int>(mark.size());
}

// The last touch begin the timeline delivered (see lastTap), copied into
// `text` (`size` bytes): its length, 0 before the first or without a
// timeline.
extern "C" __attribute__((visibility("default"), used)) int _timelineLastTap(char* text, int size)
{
    TimelinePlayer* player = TimelinePlayerDetail::g_Current;
    if (player == nullptr || text == nullptr || size <= 0 || player->lastTap().empty())
        return 0;
    const std::string& tap = player->lastTap();
    const size_t n = std::min(tap.size(), static_cast<size_t>(size - 1));
    std::memcpy(text, tap.data(), n);
    text[n] = '\0';
    return static_cast<int>(n);
}

// Whether every event was delivered and no raised mark is still to be
// taken: 1 yes, 0 no, -1 when no timeline is played.
extern "C" __attribute__((visibility("default"), used)) int _timelineFinished()
{
    TimelinePlayer* player = TimelinePlayerDetail::g_Current;
    if (player == nullptr)
        return -1;
    return player->finished() && TimelinePlayerDetail::g_Raised.empty() ? 1 : 0;
}

extern "C" __attribute__((visibility("default"), used)) void _timelineHoldTouches(int held)
{
    TimelinePlayer::setHeld(held != 0);
}

void TimelinePlayer::deliver(const TimelineEvent& e)
{
    using Kind = TimelineEvent::Kind;
    double now = m_App.inputTimestamp();
    auto touch = [&](TouchPhase phase) {
        auto it = m_LastLocation.find(e.touch);
        if (phase != TouchPhase::Began && it == m_LastLocation.end())
        {
            Log(LogLevel::Warning, "timeline line %d: touch %lld is not down", e.line, static_cast<long long>(e.touch));
            return;
        }
        Point p = e.hasLocation ? e.location : it->second;
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
            m_LastLocation.erase(e.touch);
        else
            m_LastLocation[e.touch] = p;
        m_App.sendTouches({TouchInput{e.touch, phase, p, now, 1}});
    };
    switch (e.kind)
    {
    case Kind::TouchBegin:
        touch(TouchPhase::Began);
        m_LastTap = std::to_string(static_cast<long long>(e.location.x)) + "," + std::to_string(static_cast<long long>(e.location.y))
            + " (line " + std::to_string(e.line) + ", frame " + std::to_string(m_Frame) + ")";
        break;
    case Kind::TouchMove: touch(TouchPhase::Moved); break;
    case Kind::TouchHold: touch(TouchPhase::Stationary); break;
    case Kind::TouchEnd: touch(TouchPhase::Ended); break;
    case Kind::TouchCancel: touch(TouchPhase::Cancelled); break;
    case Kind::Resign: m_App.resign(); break;
    case Kind::Activate: m_App.activate(); break;
    case Kind::Background: m_App.enterBackground(); break;
    case Kind::Foreground: m_App.enterForeground(); break;
    case Kind::Terminate: m_App.terminate(); break;
    case Kind::Quit:
        m_Quit = true;
        m_App.runLoop().stop();
        break;
    case Kind::MemoryWarning: m_App.memoryWarning(); break;
    case Kind::KeyDown: m_App.sendKey(e.code, true); break;
    case Kind::KeyUp: m_App.sendKey(e.code, false); break;
    case Kind::KeyPress:
        m_App.sendKey(e.code, true);
        m_App.sendKey(e.code, false);
        break;
    case Kind::Text: m_App.sendText(e.text); break;
    case Kind::MouseMove:
    case Kind::MouseDown:
    case Kind::MouseUp:
    case Kind::MouseScroll:
    {
        // The pointer stays where the last line with a location left it.
        MouseInput input;
        input.button = e.code;
        if (e.kind == Kind::MouseScroll)
        {
            input.phase = MouseInput::Phase::Scroll;
            input.scrollX = e.location.x;
            input.scrollY = e.location.y;
        }
        else
        {
            input.phase = e.kind == Kind::MouseMove ? MouseInput::Phase::Move
                                                    : (e.kind == Kind::MouseDown ? MouseInput::Phase::Down : MouseInput::Phase::Up);
            if (e.hasLocation)
                m_MouseLocation = e.location;
        }
        input.location = m_MouseLocation;
        m_App.sendMouse(input);
        break;
    }
    case Kind::OpenURL: m_App.receiveURL(e.text); break;
    case Kind::Rotate: m_App.setDeviceOrientation(e.code); break;
    case Kind::Accelerate:
        MotionManager::pushAcceleration({e.values[0], e.values[1], e.values[2]}, m_App.inputTimestamp());
        break;
    case Kind::Gyro: MotionManager::pushGyro({e.values[0], e.values[1], e.values[2]}); break;
    case Kind::Attitude:
    {
        DeviceMotion motion;
        motion.attitude = std::array<double, 4>{e.values[0], e.values[1], e.values[2], e.values[3]};
        MotionManager::pushDeviceMotion(motion);
        break;
    }
    case Kind::Location:
    {
        LocationFix fix{LocationManager::wallTime(), e.values[0], e.values[1], e.values[2], e.values[3], e.values[4]};
        LocationManager::pushLocation(fix);
        break;
    }
    case Kind::LocationFailure: LocationManager::pushFailure("location unknown"); break;
    case Kind::Heading:
        LocationManager::pushHeading(
            HeadingReading{e.values[0], e.values[1], e.values[2], e.values[3], e.values[4], LocationManager::wallTime()});
        break;
    case Kind::RemoteNotification:
    {
        std::string error;
        if (auto payload = ParseRemotePayload(e.text, error))
            m_App.receiveRemoteNotification(*payload);
        else
            Log(LogLevel::Warning, "timeline line %d: remote notification dropped: %s", e.line, error.c_str());
        break;
    }
    }
}
} // namespace plat
