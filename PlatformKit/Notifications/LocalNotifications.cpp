// The schedule of local notifications and its delivery on the main run loop.
#include "PlatformKit/Notifications/LocalNotifications.h"

#include "PlatformKit/App/Application.h"
#include "PlatformKit/RunLoop/RunLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

namespace plat
{
namespace LocalNotificationsDetail
{
// Fire dates are held in seconds since 1970, but toValue and fromValue exchange dates counted from
// 2001. A fireDate of 978307260 goes out as 60.
constexpr double kSecondsFrom1970To2001 = 978307200.0;

// Guards the schedule, the armed timer and the clock anchor. It is not recursive and
// LocalNotifications::now() takes it, so now() must not be called while it is held.
std::mutex g_Lock;
std::vector<LocalNotification> g_Schedule;
// The armed delivery timer, on the loop it was armed on.
RunLoop* g_ArmedLoop = nullptr;
// 0 while no timer is armed.
TimerId g_Timer = 0;
// The wall-clock anchor of the main loop's clock.
RunLoop* g_AnchorLoop = nullptr;
double g_AnchorWall = 0, g_AnchorClock = 0;

double SystemWallTime()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

bool Repeats(const LocalNotification& n) { return n.repeatsDaily || n.repeatInterval != 0; }
// A repeatInterval that is set wins over repeatsDaily.
uint64_t RepeatUnit(const LocalNotification& n) { return n.repeatInterval != 0 ? n.repeatInterval : kCalendarUnitDay; }

void Deliver(const LocalNotification& n)
{
    if (Application* app = Application::shared())
        app->receiveLocalNotification(n.toValue());
}

// FireDue ends in Arm, and Arm posts FireDue again, so a single timer at a time carries the
// schedule forward.
void Arm();

// Delivers every due notification (main thread): one-shot ones leave the
// schedule, repeating ones move on past now.
void FireDue()
{
    std::vector<LocalNotification> due;
    {
        // The timer that led here has already fired, so its id is forgotten before Arm could try
        // to cancel it.
        std::lock_guard<std::mutex> lock(g_Lock);
        g_Timer = 0;
        g_ArmedLoop = nullptr;
    }
    const double now = LocalNotifications::now();
    {
        std::lock_guard<std::mutex> lock(g_Lock);
        for (auto it = g_Schedule.begin(); it != g_Schedule.end();)
        {
            if (it->fireDate > now)
            {
                ++it;
                continue;
            }
            // Copied before the date moves on, so the application receives the date that came due.
            due.push_back(*it);
            if (!Repeats(*it))
            {
                it = g_Schedule.erase(it);
                continue;
            }
            const uint64_t unit = RepeatUnit(*it);
            double next = it->fireDate;
            if (unit != kCalendarUnitMonth && unit != kCalendarUnitYear)
            {
                // Fixed steps: straight past now, however long ago the date
                // was (a date in 1970 repeating every second must not loop).
                const double step = LocalNotifications::nextFireDate(next, unit) - next;
                if (step > 0)
                {
                    // A date of 100 repeating each minute and met at 250 takes floor(150 / 60) + 1
                    // = 3 steps to 280. The turns missed at 160 and 220 are not delivered one by
                    // one.
                    next += (std::floor((now - next) / step) + 1) * step;
                    if (next <= now)
                        next += step;
                }
            }
            else
            {
                // Months and years vary in length, so they are stepped one at a time. A step that
                // makes no headway must end the loop, which would otherwise spin with the lock
                // held.
                while (next <= now)
                {
                    const double after = LocalNotifications::nextFireDate(next, unit);
                    if (after <= next)
                        break;
                    next = after;
                }
            }
            if (next <= now) // an interval it cannot step: fired once, gone
                it = g_Schedule.erase(it);
            else
                (it++)->fireDate = next;
        }
    }
    // Runs with the lock released, so the application may schedule or cancel from its handler. The
    // order is that of the schedule, not of the fire dates.
    for (const LocalNotification& n : due)
        Deliver(n);
    Arm();
}

// Sets one timer on the main loop for the earliest fire date (main thread).
void Arm()
{
    RunLoop* loop = RunLoop::main();
    if (loop == nullptr)
        return;
    double earliest = 0;
    {
        std::lock_guard<std::mutex> lock(g_Lock);
        // A timer is cancelled only when it was armed on the present main loop. The old loop's
        // pointer is compared but not followed, so an id from another loop is just forgotten.
        if (g_ArmedLoop == loop && g_Timer != 0)
            loop->cancelTimer(g_Timer);
        g_Timer = 0;
        g_ArmedLoop = nullptr;
        if (g_Schedule.empty())
            return;
        earliest = g_Schedule.front().fireDate;
        for (const LocalNotification& n : g_Schedule)
            earliest = std::min(earliest, n.fireDate);
    }
    // An overdue date gives a delay of 0 and is still delivered through the loop, not from here.
    const double delay = std::max(0.0, earliest - LocalNotifications::now());
    const TimerId id = loop->post(FireDue, delay);
    // The lock was let go for now() and post. No other Arm can slip in between, because
    // ArmFromAnyThread has it run on the loop's own thread.
    std::lock_guard<std::mutex> lock(g_Lock);
    g_Timer = id;
    g_ArmedLoop = loop;
}

// Call this after each change to the schedule, with g_Lock released. Without a main loop the
// entries stay unarmed until a later call finds one.
void ArmFromAnyThread()
{
    if (RunLoop* loop = RunLoop::main())
    {
        if (loop->isLoopThread())
            Arm();
        else
            loop->postFromAnyThread(Arm);
    }
}
} // namespace LocalNotificationsDetail

Value LocalNotification::toValue() const
{
    Value v;
    v.set("fireDate", Value::date(fireDate - LocalNotificationsDetail::kSecondsFrom1970To2001));
    auto text = [&](const char* key, const std::string& s) {
        if (!s.empty())
            v.set(key, s);
    };
    text("timeZone", timeZone);
    text("alertBody", alertBody);
    // repeatsDaily has no key of its own: it travels as the day unit, and fromValue reads back the
    // interval without touching the flag.
    v.set("repeatInterval", static_cast<int64_t>(repeatsDaily && repeatInterval == 0 ? kCalendarUnitDay : repeatInterval));
    text("repeatCalendar", repeatCalendar);
    text("alertAction", alertAction);
    v.set("hasAction", hasAction);
    text("alertLaunchImage", alertLaunchImage);
    v.set("applicationIconBadgeNumber", applicationIconBadgeNumber);
    text("soundName", soundName);
    if (!userInfo.isNull())
        v.set("userInfo", userInfo);
    return v;
}

LocalNotification LocalNotification::fromValue(const Value& v)
{
    LocalNotification n;
    if (v["fireDate"].kind() == Value::Kind::Date)
        n.fireDate = v["fireDate"].asReal() + LocalNotificationsDetail::kSecondsFrom1970To2001;
    n.timeZone = v["timeZone"].asString();
    n.alertBody = v["alertBody"].asString();
    // A negative number would become a huge unsigned interval, so it is raised to 0.
    n.repeatInterval = static_cast<uint64_t>(std::max<int64_t>(0, v["repeatInterval"].asInteger()));
    n.repeatCalendar = v["repeatCalendar"].asString();
    n.alertAction = v["alertAction"].asString();
    n.hasAction = v["hasAction"].asBool(true);
    n.alertLaunchImage = v["alertLaunchImage"].asString();
    n.applicationIconBadgeNumber = static_cast<int>(v["applicationIconBadgeNumber"].asInteger());
    n.soundName = v["soundName"].asString();
    if (v["userInfo"].kind() == Value::Kind::Dictionary)
        n.userInfo = v["userInfo"];
    return n;
}

void LocalNotifications::schedule(const LocalNotification& notification)
{
    {
        // The block ends before ArmFromAnyThread, since Arm may run at once on this thread and
        // takes the same lock.
        std::lock_guard<std::mutex> lock(LocalNotificationsDetail::g_Lock);
        LocalNotificationsDetail::g_Schedule.push_back(notification);
    }
    LocalNotificationsDetail::ArmFromAnyThread();
}

// Goes past the schedule, so scheduled() does not list it and cancel cannot withdraw it. Without a
// main loop nothing is delivered.
void LocalNotifications::presentNow(const LocalNotification& notification)
{
    if (RunLoop* loop = RunLoop::main())
        loop->postFromAnyThread([notification] { LocalNotificationsDetail::Deliver(notification); });
}

void LocalNotifications::cancel(const LocalNotification& notification)
{
    {
        std::lock_guard<std::mutex> lock(LocalNotificationsDetail::g_Lock);
        // Removes every equal entry, so a notification scheduled twice goes with one call.
        std::erase(LocalNotificationsDetail::g_Schedule, notification);
    }
    LocalNotificationsDetail::ArmFromAnyThread();
}

void LocalNotifications::cancelAll()
{
    {
        std::lock_guard<std::mutex> lock(LocalNotificationsDetail::g_Lock);
        LocalNotificationsDetail::g_Schedule.clear();
    }
    // Arm finds the schedule empty, cancels the timer and sets no new one.
    LocalNotificationsDetail::ArmFromAnyThread();
}

std::vector<LocalNotification> LocalNotifications::scheduled()
{
    std::lock_guard<std::mutex> lock(LocalNotificationsDetail::g_Lock);
    std::vector<LocalNotification> list = LocalNotificationsDetail::g_Schedule;
    // Sorts the copy only; entries with equal dates keep the order in which they were scheduled.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.fireDate < b.fireDate; });
    return list;
}

double LocalNotifications::now()
{
    RunLoop* loop = RunLoop::main();
    if (loop == nullptr)
        return LocalNotificationsDetail::SystemWallTime();
    std::lock_guard<std::mutex> lock(LocalNotificationsDetail::g_Lock);
    // Both clocks are read together once for a main loop; the system clock is not read again until
    // the loop changes. Anchored at wall 1000 and clock 5, a loop clock of 8 gives 1003.
    if (LocalNotificationsDetail::g_AnchorLoop != loop)
    {
        LocalNotificationsDetail::g_AnchorLoop = loop;
        LocalNotificationsDetail::g_AnchorWall = LocalNotificationsDetail::SystemWallTime();
        LocalNotificationsDetail::g_AnchorClock = loop->now();
    }
    return LocalNotificationsDetail::g_AnchorWall + (loop->now() - LocalNotificationsDetail::g_AnchorClock);
}

// Takes one step from date, not from the present, so the result may still lie in the past. An
// unknown unit returns date unchanged, which FireDue sees as a step of 0.
double LocalNotifications::nextFireDate(double date, uint64_t repeatInterval)
{
    switch (repeatInterval)
    {
    case kCalendarUnitSecond: return date + 1;
    case kCalendarUnitMinute: return date + 60;
    case kCalendarUnitHour: return date + 3600;
    case kCalendarUnitDay: return date + 86400;
    case kCalendarUnitWeek:
    case kCalendarUnitWeekOfYear: return date + 7 * 86400;
    case kCalendarUnitMonth:
    case kCalendarUnitYear:
    {
        // The same day and time a month or a year on (UTC), clamped to the
        // month's last day.
        const auto whole = static_cast<time_t>(date);
        // The calendar functions count whole seconds, so the fraction is set aside and added back
        // at the end.
        const double fraction = date - static_cast<double>(whole);
        std::tm t{};
        gmtime_r(&whole, &t);
        const int day = t.tm_mday;
        // Day 1 exists in every month. With day 31 kept, a step from January would run over into
        // March.
        t.tm_mday = 1;
        if (repeatInterval == kCalendarUnitMonth)
            ++t.tm_mon;
        else
            ++t.tm_year;
        std::tm probe = t;
        probe.tm_mon += 1;
        probe.tm_mday = 0; // the last day of the target month
        // Called for its side effect of normalising probe in place. From 31 January 2023, day 0 of
        // March becomes 28 February, so the day is min(31, 28) = 28.
        timegm(&probe);
        t.tm_mday = std::min(day, probe.tm_mday);
        // A step from December leaves tm_mon at 12, which timegm carries into January of the next
        // year.
        return static_cast<double>(timegm(&t)) + fraction;
    }
    default: return date;
    }
}
} // namespace plat
