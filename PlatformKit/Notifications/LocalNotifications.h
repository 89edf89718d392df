// Local notifications scheduled by the application: an alert at a fire date,
// optionally repeating by a calendar unit. The schedule is the application's
// own list; a notification whose fire date comes on the main run loop's clock
// is delivered to the application delegate (didReceiveLocalNotification) and
// leaves the list, or moves to its next fire date when it repeats. Schedule,
// cancel and list from any thread; delivery runs on the main thread.
#pragma once

#include "PlatformKit/Foundation/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plat
{
// Calendar units of a repeat interval, as the platform numbers them.
enum CalendarUnit : uint64_t
{
    kCalendarUnitYear = 1u << 2,
    kCalendarUnitMonth = 1u << 3,
    kCalendarUnitDay = 1u << 4,
    kCalendarUnitHour = 1u << 5,
    kCalendarUnitMinute = 1u << 6,
    kCalendarUnitSecond = 1u << 7,
    kCalendarUnitWeek = 1u << 8,
    kCalendarUnitWeekOfYear = 1u << 13
};

struct LocalNotification
{
    // Seconds since 1970 (UTC); 0: fires as soon as it is scheduled.
    double fireDate = 0;
    std::string timeZone;
    std::string alertBody;
    bool repeatsDaily = false;
    // One calendar unit, or 0 for no repeat (repeatsDaily also repeats).
    uint64_t repeatInterval = 0;
    // A calendar identifier; empty: the current calendar.
    std::string repeatCalendar;
    std::string alertAction;
    bool hasAction = true;
    std::string alertLaunchImage;
    int applicationIconBadgeNumber = 0;
    std::string soundName;
    Value userInfo;

    bool operator==(const LocalNotification&) const = default;

    // The dictionary handed to the delegate: "fireDate" (a date), and the
    // fields by their names; empty texts and a null userInfo are left out.
    Value toValue() const;
    // The reverse; wrong types are ignored.
    static LocalNotification fromValue(const Value& value);
};

class LocalNotifications
{
public:
    static void schedule(const LocalNotification& notification);
    // Delivered on the main run loop's next pass, not scheduled.
    static void presentNow(const LocalNotification& notification);
    // Removes the scheduled notifications equal to this one.
    static void cancel(const LocalNotification& notification);
    static void cancelAll();
    // In fire-date order.
    static std::vector<LocalNotification> scheduled();

    // Seconds since 1970 on the main run loop's clock: the wall clock when
    // the loop was first asked, moved on as its clock moves (a virtual clock
    // in headless runs).
    static double now();
    // The next fire date of a repeating notification after `date`; the date
    // itself for an interval it does not know.
    static double nextFireDate(double date, uint64_t repeatInterval);
};
} // namespace plat
