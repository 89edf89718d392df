// Local and remote notifications through the running shell: local ones
// fire on the application's clock and reach the received list and the
// delegate's notification, remote payloads come from the timeline and are
// checked at every level, and remote registration answers with an error.
#include "Platform/iOS/NotificationServices.h"
#include "PlatformKit/App/Device.h"
#include "PlatformKit/App/Timeline.h"
#include "PlatformKit/App/TimelinePlayer.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "Tests/Classes/Support/ShellHarness.h"

#include <gtest/gtest.h>

using ShellTestSupport::ShellHarness;

namespace
{
// Fire dates on a handle count seconds from the start of 2001, while the notification clock counts
// from 1970. The difference is 11323 days of 86400 seconds.
constexpr double kSecondsFrom1970To2001 = 978307200.0;

// Builds a handle that is due the given number of seconds from now on the application's clock. It
// is not scheduled until the caller does so.
std::unique_ptr<LocalNotificationHandle> Make(const std::string& body, double secondsFromNow)
{
    auto h = InitLocalNotificationHandle();
    SetFireDate(*h, plat::LocalNotifications::now() + secondsFromNow - kSecondsFrom1970To2001);
    SetNotificationText(*h, NotificationText::AlertBody, body);
    return h;
}

// Returns the alert texts in the order the schedule gives them, which the tests use to check that
// order. A missing text appears as "(null)".
std::vector<std::string> ScheduledBodies()
{
    std::vector<std::string> bodies;
    for (const auto& h : GetScheduledLocalNotifications())
        bodies.push_back(GetNotificationText(*h, NotificationText::AlertBody).value_or("(null)"));
    return bodies;
}
} // namespace

class Notifications : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetNotificationServices();
        ASSERT_TRUE(shell.start());
        // A second witness beside the received list: the callback notes the texts that arrive
        // through the notification centre. It captures the fixture, so TearDown has to remove it
        // before the fixture goes away.
        m_Observer = plat::NotificationCenter::defaultCenter().addObserver(
            this, "kNuvraDidReceiveLocalNotification", nullptr,
            [this](const plat::Notification& n) { posted.push_back(n.userInfo["alertBody"].asString()); });
    }
    void TearDown() override
    {
        plat::NotificationCenter::defaultCenter().removeObserver(m_Observer);
        // The calendar test lowers the system version. It is restored before the reset because the
        // services take up a changed version when they are reset.
        plat::Device::current().setSystemVersion("8.2");
        ResetNotificationServices();
    }
    // Takes several lines at once but delivers frame 0 only, so each line has to be written for
    // that frame.
    void play(const std::string& text)
    {
        plat::Timeline timeline = plat::ParseTimeline(text, "notifications");
        ASSERT_TRUE(timeline.ok()) << timeline.errors.front();
        plat::TimelinePlayer(shell.app(), std::move(timeline)).deliverThrough(0);
    }
    ShellHarness shell;
    std::vector<std::string> posted;

private:
    plat::ObserverId m_Observer = 0;
};

TEST_F(Notifications, LocalOnesFireOnTheAppClockRepeatAndCancel)
{
    auto later = Make("later", 5);
    plat::Value info;
    info.set("mission", 7);
    SetNotificationUserInfo(*later, info);
    auto soon = Make("soon", 2);
    SetRepeatInterval(*soon, plat::kCalendarUnitMinute);
    ScheduleLocalNotification(*later);
    ScheduleLocalNotification(*soon);
    // Scheduled in the other order, but the list goes by fire date: 2 seconds before 5.
    EXPECT_EQ(ScheduledBodies(), (std::vector<std::string>{"soon", "later"}));

    // After 3 seconds only the first one is due. It repeats each minute and is next due at 2 + 60
    // = 62, which puts it behind the one due at 5.
    shell.loop().runFor(3);
    ASSERT_EQ(GetLocalNotificationCount(), 1);
    auto received = GetLocalNotification(0);
    EXPECT_EQ(GetNotificationText(*received, NotificationText::AlertBody), "soon");
    EXPECT_EQ(posted, (std::vector<std::string>{"soon"}));
    EXPECT_EQ(ScheduledBodies(), (std::vector<std::string>{"later", "soon"})); // moved on a minute

    // Changing a copy from the schedule changes nothing scheduled; the
    // cancel finds the one that is equal to the handle.
    auto copy = std::move(GetScheduledLocalNotifications().front());
    SetNotificationText(*copy, NotificationText::AlertBody, "changed");
    EXPECT_EQ(ScheduledBodies().front(), "later");
    // This handle was not changed since it was scheduled, so it still equals the scheduled one and
    // can be found by comparison.
    CancelLocalNotification(*later);
    EXPECT_EQ(ScheduledBodies(), (std::vector<std::string>{"soon"}));
    // The clock now stands at 63, just past the repeat at 62. The cancelled one, due at 5, must
    // not have added to the count.
    shell.loop().runFor(60);
    ASSERT_EQ(GetLocalNotificationCount(), 2);
    EXPECT_EQ(GetNotificationText(*GetLocalNotification(1), NotificationText::AlertBody), "soon");

    // Presenting does not depend on the schedule, so it works after the cancel. Delivery waits for
    // the loop to run.
    PresentLocalNotificationNow(*later);
    shell.loop().runPending();
    ASSERT_EQ(GetLocalNotificationCount(), 3);
    auto presented = GetLocalNotification(2);
    // The user info must come through delivery unchanged.
    EXPECT_EQ(GetNotificationUserInfo(*presented), info);
    EXPECT_EQ(GetLocalNotification(3), nullptr);

    // Long overdue and repeating every second: delivered once, next due
    // within the coming second.
    auto overdue = InitLocalNotificationHandle();
    SetFireDate(*overdue, 1.0 - kSecondsFrom1970To2001); // 1970
    SetRepeatInterval(*overdue, plat::kCalendarUnitSecond);
    SetNotificationText(*overdue, NotificationText::AlertBody, "overdue");
    ScheduleLocalNotification(*overdue);
    shell.loop().runPending();
    // One delivery in all for the decades that were missed, not one for each second.
    ASSERT_EQ(GetLocalNotificationCount(), 4);
    // The handle itself is not looked at for the next date; the scheduled entry is, converted back
    // to seconds from 1970.
    double nextFire = 0;
    for (const auto& h : GetScheduledLocalNotifications())
        if (GetNotificationText(*h, NotificationText::AlertBody) == "overdue")
            nextFire = GetFireDate(*h) + kSecondsFrom1970To2001;
    EXPECT_GT(nextFire, plat::LocalNotifications::now());
    EXPECT_LE(nextFire, plat::LocalNotifications::now() + 1);

    CancelAllLocalNotifications();
    EXPECT_TRUE(GetScheduledLocalNotifications().empty());
    // Long enough for both repeating notifications to fire again if the cancel had missed them.
    // Those already received stay in the list until it is cleared.
    shell.loop().runFor(120);
    EXPECT_EQ(GetLocalNotificationCount(), 4);
    ClearLocalNotifications();
    EXPECT_EQ(GetLocalNotificationCount(), 0);
}

TEST_F(Notifications, HandlePropertiesCalendarsAndZones)
{
    // On an empty handle the setters and the scheduling do nothing, and the getters answer with 0,
    // no text, false or an empty dictionary, so scripts can call them without a check.
    LocalNotificationHandle none; // no platform notification behind it
    SetFireDate(none, 100);
    SetNotificationText(none, NotificationText::SoundName, "bell");
    ScheduleLocalNotification(none);
    EXPECT_EQ(GetFireDate(none), 0);
    EXPECT_EQ(GetNotificationText(none, NotificationText::SoundName), std::nullopt);
    EXPECT_FALSE(GetHasAction(none));
    EXPECT_EQ(GetRepeatCalendar(none), 0);
    EXPECT_EQ(GetNotificationUserInfo(none), plat::Value(plat::Value::Dictionary{}));
    EXPECT_TRUE(GetScheduledLocalNotifications().empty());

    auto h = InitLocalNotificationHandle();
    EXPECT_TRUE(GetHasAction(*h));
    EXPECT_EQ(GetNotificationText(*h, NotificationText::AlertAction), std::nullopt);
    EXPECT_EQ(GetRepeatCalendar(*h), 0); // the current calendar
    SetRepeatCalendar(*h, 10);
    EXPECT_EQ(GetRepeatCalendar(*h), 10);
    // The valid indexes are 0 to 10. One past the end or below zero is ignored, and the calendar
    // set before stays.
    SetRepeatCalendar(*h, 11);
    SetRepeatCalendar(*h, -1);
    EXPECT_EQ(GetRepeatCalendar(*h), 10);

    for (const auto& [zone, kept] : std::vector<std::pair<std::optional<std::string>, bool>>{
             {"Europe/Berlin", true}, {"UTC", true}, {"Nowhere/City", false}, {"../../etc/passwd", false},
             {"/etc/passwd", false}, {"Europe", false}, {std::nullopt, false}})
    {
        // Starts each round from a valid zone. This shows that a refused name clears the zone and
        // does not leave the old one in place.
        SetTimeZone(*h, "UTC");
        SetTimeZone(*h, zone);
        // A bare region such as "Europe" is not a zone, and path-like names that point outside the
        // zone data are refused as well. A null name also clears the zone.
        EXPECT_EQ(GetTimeZone(*h), kept ? zone : std::nullopt) << zone.value_or("null");
    }

    // Before system 4.0 the last four calendars are unknown.
    plat::Device::current().setSystemVersion("3.2");
    // The reset makes the services take up the lowered version; setting the version alone is not
    // enough for this test.
    ResetNotificationServices();
    auto old = InitLocalNotificationHandle();
    // With the last four of the indexes 0 to 10 gone, 6 is the highest that is still accepted, and
    // 7 leaves the default of 0.
    SetRepeatCalendar(*old, 7);
    EXPECT_EQ(GetRepeatCalendar(*old), 0);
    SetRepeatCalendar(*old, 6);
    EXPECT_EQ(GetRepeatCalendar(*old), 6);
    EXPECT_EQ(CalendarIdentifierForIndex(6), "NSJapaneseCalendar");
}

TEST_F(Notifications, RemotePayloadsAreCheckedAtEveryLevel)
{
    // The quotes are escaped twice: once for the C++ literal and once for the quoted text in the
    // timeline, which then yields plain JSON. The last two payloads are an array at the top level
    // and JSON that breaks off.
    play("at frame 0 remote notification \"{\\\"aps\\\": {\\\"alert\\\": \\\"Arena opens\\\", \\\"badge\\\": 3, \\\"sound\\\": \\\"bell\\\"}, \\\"id\\\": 9}\"\n"
         "at frame 0 remote notification \"{\\\"aps\\\": {\\\"alert\\\": {\\\"show-view\\\": false}}}\"\n"
         "at frame 0 remote notification \"{\\\"id\\\": 1, \\\"who\\\": \\\"me\\\"}\"\n"
         "at frame 0 remote notification \"{\\\"aps\\\": \\\"loud\\\", \\\"x\\\": [1, \\\"a\\\"]}\"\n"
         "at frame 0 remote notification \"{\\\"aps\\\": {\\\"alert\\\": {\\\"body\\\": 5}, \\\"badge\\\": \\\"3\\\", \\\"sound\\\": [1]}}\"\n"
         "at frame 0 remote notification \"{\\\"aps\\\": {\\\"alert\\\": 4, \\\"badge\\\": 1099511627776}}\"\n"
         "at frame 0 remote notification \"[1, 2]\"\n"
         "at frame 0 remote notification \"{\\\"aps\\\": \"\n");
    ASSERT_EQ(GetRemoteNotificationCount(), 6); // the last two are dropped

    RemoteNotificationRecord r = *GetRemoteNotification(0);
    EXPECT_EQ(r.alertBody, "Arena opens");
    EXPECT_TRUE(r.hasAction);
    EXPECT_EQ(r.badge, 3);
    EXPECT_EQ(r.soundName, "bell");
    // The "aps" part goes into the record's own fields. The user info holds just the remaining
    // keys.
    ASSERT_TRUE(r.userInfo);
    EXPECT_EQ((*r.userInfo)["id"].asInteger(), 9);
    EXPECT_FALSE(r.userInfo->contains("aps"));

    r = *GetRemoteNotification(1);
    // An alert given as a dictionary without a body leaves the text empty, and "show-view" set to
    // false takes the action away. With no key besides "aps" there is no user info at all.
    EXPECT_EQ(r.alertBody, "");
    EXPECT_FALSE(r.hasAction);
    EXPECT_FALSE(r.userInfo);

    // Without an "aps" part the fields keep their defaults: an action, badge 0 and both keys in
    // the user info.
    r = *GetRemoteNotification(2);
    EXPECT_TRUE(r.hasAction);
    EXPECT_EQ(r.badge, 0);
    ASSERT_TRUE(r.userInfo);
    EXPECT_EQ(r.userInfo->asDictionary().size(), 2u);

    // Values of the wrong type fall back to the defaults one by one and do not cost the whole
    // payload: "aps" as a string, a number as the body, a text as the badge. The badge
    // 1099511627776 is 2 to the 40th and does not fit 32 bits.
    for (int i : {3, 4, 5})
    {
        r = *GetRemoteNotification(i);
        EXPECT_EQ(r.alertBody, "") << i;
        EXPECT_EQ(r.badge, 0) << i;
        EXPECT_EQ(r.soundName, "") << i;
        EXPECT_TRUE(r.hasAction) << i;
    }
    // An unusable "aps" must not take the sender's other keys with it.
    ASSERT_TRUE(GetRemoteNotification(3)->userInfo);
    EXPECT_EQ((*GetRemoteNotification(3)->userInfo)["x"].asArray().size(), 2u);
    EXPECT_FALSE(GetRemoteNotification(6));
    ClearRemoteNotifications();
    EXPECT_EQ(GetRemoteNotificationCount(), 0);
}

TEST_F(Notifications, RemoteRegistrationAnswersWithAnErrorAndClearsTheToken)
{
    // A token is stored first so that the registration has something to clear.
    StoreDeviceToken({1, 2, 3});
    EXPECT_EQ(GetDeviceToken(), (std::vector<uint8_t>{1, 2, 3}));
    RegisterForRemoteNotificationTypes(7);
    EXPECT_EQ(GetDeviceToken(), std::nullopt);
    EXPECT_EQ(GetRegistrationError(), std::nullopt); // until the platform answers
    // The answer is delivered by the loop, not inside the call, so the error appears only after
    // this run.
    shell.loop().runPending();
    EXPECT_EQ(GetRegistrationError(), std::string(plat::kNoPushServiceError));
    // Type mask 7 was asked for, but a failed registration enables none.
    EXPECT_EQ(GetEnabledRemoteNotificationTypes(), 0u);
    StoreRegistrationError("");
    EXPECT_EQ(GetRegistrationError(), "unknown error");
    UnregisterForRemoteNotifications();
    EXPECT_EQ(GetRegistrationError(), std::nullopt);
}

// Dates are seconds from 1970 in UTC. The day is cut to the length of the target month, and the
// time of day is kept, including fractions of a second.
TEST(LocalNotificationRepeat, MonthsAndYearsKeepTheDayClampedToTheMonthsEnd)
{
    using plat::LocalNotifications;
    EXPECT_EQ(LocalNotifications::nextFireDate(1612051200, plat::kCalendarUnitMonth), 1614470400); // Jan 31 -> Feb 28
    EXPECT_EQ(LocalNotifications::nextFireDate(1582934400, plat::kCalendarUnitYear), 1614470400);  // Feb 29 -> Feb 28
    // From 15 December 2020, 06:00, to 15 January 2021 at the same time, with the half second
    // carried along.
    EXPECT_EQ(LocalNotifications::nextFireDate(1608012000.5, plat::kCalendarUnitMonth), 1610690400.5); // over the year's end
    // A week is a fixed span, so 100 becomes 604900 with no calendar arithmetic.
    EXPECT_EQ(LocalNotifications::nextFireDate(100, plat::kCalendarUnitWeekOfYear), 100 + 7 * 86400);
    // An unknown unit returns the date it was given, so a caller sees no step forward.
    EXPECT_EQ(LocalNotifications::nextFireDate(100, 3), 100); // not a unit
}
