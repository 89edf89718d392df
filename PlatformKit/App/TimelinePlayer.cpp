// Delivery of timeline events.
#include "PlatformKit/App/TimelinePlayer.h"

#include "PlatformKit/App/Application.h"
#include "PlatformKit/Foundation/Log.h"
#include "PlatformKit/Input/LocationManager.h"
#include "PlatformKit/Input/MotionManager.h"
#include "PlatformKit/Notifications/RemotePayload.h"
#include "PlatformKit/RunLoop/RunLoop.h"

namespace plat
{
TimelinePlayer::TimelinePlayer(Application& app, Timeline timeline) : m_App(app), m_Timeline(std::move(timeline)) {}

void TimelinePlayer::deliverThrough(uint64_t frame)
{
    while (m_Next < m_Timeline.events.size() && m_Timeline.events[m_Next].frame <= frame && !m_Quit)
        deliver(m_Timeline.events[m_Next++]);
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
    case Kind::TouchBegin: touch(TouchPhase::Began); break;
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
