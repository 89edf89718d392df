// Local and remote notifications of the player layer.
#include "Platform/iOS/NotificationServices.h"

#include "PlatformKit/App/Application.h"
#include "PlatformKit/App/Device.h"

#include <cctype>
#include <climits>
#include <map>
#include <sys/stat.h>

namespace NotificationServicesDetail
{
// The position in this list is the calendar number that callers pass and receive, so reordering
// the rows would change the meaning of their numbers.
constexpr const char* kCalendars[] = {"NSGregorianCalendar",       "NSBuddhistCalendar", "NSChineseCalendar",
                                      "NSHebrewCalendar",          "NSIslamicCalendar",  "NSIslamicCivilCalendar",
                                      "NSJapaneseCalendar",        "NSRepublicOfChinaCalendar",
                                      "NSPersianCalendar",         "NSIndianCalendar",   "NSISO8601Calendar"};
constexpr int kCalendarCount = 11;
// 11323 days of 86400 seconds. Fire dates are stored from 1970 and exchanged with callers from
// 2001.
constexpr double kSecondsFrom1970To2001 = 978307200.0;
// The calendar this system's users have.
constexpr const char* kCurrentCalendar = "NSGregorianCalendar";

// The same rows in both directions, filled together so that a number and its identifier always
// lead back to each other.
struct CalendarTable
{
    bool built = false;
    std::map<int, std::string> identifiers;
    std::map<std::string, int> indexes;
};
CalendarTable g_Calendars;

// Built on first use and then kept, so the system version is read once until
// ResetNotificationServices empties the table. Lookups should come through here, because
// g_Calendars itself may still be empty.
const CalendarTable& Calendars()
{
    if (!g_Calendars.built)
    {
        // The last four calendars came with system 4.0.
        const int rows = plat::Device::current().systemVersionAtLeast("4.0") ? kCalendarCount : 7;
        for (int i = 0; i < rows; ++i)
        {
            g_Calendars.identifiers[i] = kCalendars[i];
            g_Calendars.indexes[kCalendars[i]] = i;
        }
        g_Calendars.built = true;
    }
    return g_Calendars;
}

// Received notifications wait here in order of arrival until the matching clear function is
// called. Reading one does not remove it.
std::vector<plat::LocalNotification> g_ReceivedLocal;
std::vector<RemoteNotificationRecord> g_ReceivedRemote;
std::optional<std::vector<uint8_t>> g_DeviceToken;
// Empty means no error, which is why StoreRegistrationError never stores an empty text.
std::string g_RegistrationError;
// The types last asked for. They count as enabled only while the application reports that it is
// registered.
uint32_t g_RequestedTypes = 0;

// A zone name the system's zone database has: plain path words, no way out
// of the database folder.
bool KnownTimeZone(const std::string& name)
{
    // "Europe/Paris" passes these tests; "/etc/x" and "a/../b" fail them before the file system is
    // touched.
    if (name.empty() || name.size() > 64 || name.front() == '/' || name.find("..") != std::string::npos)
        return false;
    // The cast is needed because isalnum is undefined for negative char values, which bytes above
    // 127 can be.
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_' || c == '-' || c == '+'))
            return false;
    struct stat st{};
    // Only a regular file counts, so a folder of the database such as "Europe" is refused. stat
    // follows links, so a zone that is a link to another zone's file is accepted.
    return stat(("/usr/share/zoneinfo/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Lets the getter and the setter share one mapping. The pointer leads into n and is valid only as
// long as n is. A value outside the enumeration gives null, which both callers check.
std::string* TextField(plat::LocalNotification& n, NotificationText which)
{
    switch (which)
    {
    case NotificationText::AlertBody: return &n.alertBody;
    case NotificationText::AlertAction: return &n.alertAction;
    case NotificationText::AlertLaunchImage: return &n.alertLaunchImage;
    case NotificationText::SoundName: return &n.soundName;
    }
    return nullptr;
}

// The handle owns its own copy, so changing it affects neither the received list nor what is
// already scheduled.
std::unique_ptr<LocalNotificationHandle> HandleFor(const plat::LocalNotification& n)
{
    auto h = std::make_unique<LocalNotificationHandle>();
    h->notification = std::make_unique<plat::LocalNotification>(n);
    return h;
}
} // namespace NotificationServicesDetail


std::unique_ptr<LocalNotificationHandle> InitLocalNotificationHandle()
{
    return NotificationServicesDetail::HandleFor(plat::LocalNotification{});
}

// A fire date of 0 is none: such a notification fires when it is scheduled.
double GetFireDate(const LocalNotificationHandle& h)
{
    if (!h.notification || h.notification->fireDate == 0)
        return 0;
    // A stored 978307260 is returned as 60.
    return h.notification->fireDate - NotificationServicesDetail::kSecondsFrom1970To2001;
}

// The offset is always added, so passing 0 sets the start of 2001 and not "no date".
void SetFireDate(LocalNotificationHandle& h, double secondsSince2001)
{
    if (h.notification)
        h.notification->fireDate = secondsSince2001 + NotificationServicesDetail::kSecondsFrom1970To2001;
}

std::optional<std::string> GetTimeZone(const LocalNotificationHandle& h)
{
    if (!h.notification || h.notification->timeZone.empty())
        return std::nullopt;
    return h.notification->timeZone;
}

// An unknown name clears the zone instead of keeping the previous one, and GetTimeZone then
// answers none.
void SetTimeZone(LocalNotificationHandle& h, const std::optional<std::string>& name)
{
    if (h.notification)
        h.notification->timeZone = name && NotificationServicesDetail::KnownTimeZone(*name) ? *name : std::string();
}

uint64_t GetRepeatInterval(const LocalNotificationHandle& h)
{
    return h.notification ? h.notification->repeatInterval : 0;
}

void SetRepeatInterval(LocalNotificationHandle& h, uint64_t calendarUnit)
{
    if (h.notification)
        h.notification->repeatInterval = calendarUnit;
}

// Always answers a number. With no calendar set it is that of the current calendar, and an
// identifier missing from the table gives 0, the Gregorian row.
int GetRepeatCalendar(const LocalNotificationHandle& h)
{
    std::string identifier = NotificationServicesDetail::kCurrentCalendar;
    if (h.notification && !h.notification->repeatCalendar.empty())
        identifier = h.notification->repeatCalendar;
    return CalendarIndexForIdentifier(identifier).value_or(0);
}

void SetRepeatCalendar(LocalNotificationHandle& h, int index)
{
    // The unsigned comparison covers both ends of the range: -1 becomes the largest unsigned value
    // and is refused like 11.
    if (!h.notification || static_cast<unsigned>(index) >= static_cast<unsigned>(NotificationServicesDetail::kCalendarCount))
        return;
    // On a system before 4.0 the numbers 7 to 10 pass the range test but have no row, so the
    // calendar stays as it was.
    if (auto identifier = CalendarIdentifierForIndex(index))
        h.notification->repeatCalendar = *identifier;
}

// An empty text is reported as none, the counterpart of SetNotificationText, which stores none as
// an empty text. The two cannot be told apart afterwards.
std::optional<std::string> GetNotificationText(const LocalNotificationHandle& h, NotificationText which)
{
    if (!h.notification)
        return std::nullopt;
    const std::string* text = NotificationServicesDetail::TextField(*h.notification, which);
    if (text == nullptr || text->empty())
        return std::nullopt;
    return *text;
}

void SetNotificationText(LocalNotificationHandle& h, NotificationText which, const std::optional<std::string>& text)
{
    if (!h.notification)
        return;
    if (std::string* field = NotificationServicesDetail::TextField(*h.notification, which))
        *field = text.value_or(std::string());
}

bool GetHasAction(const LocalNotificationHandle& h) { return h.notification && h.notification->hasAction; }

void SetHasAction(LocalNotificationHandle& h, bool hasAction)
{
    if (h.notification)
        h.notification->hasAction = hasAction;
}

int GetIconBadgeNumber(const LocalNotificationHandle& h)
{
    return h.notification ? h.notification->applicationIconBadgeNumber : 0;
}

void SetIconBadgeNumber(LocalNotificationHandle& h, int badge)
{
    if (h.notification)
        h.notification->applicationIconBadgeNumber = badge;
}

// The result is always a dictionary, empty when nothing suitable is stored, so callers can read
// keys without checking the kind first.
plat::Value GetNotificationUserInfo(const LocalNotificationHandle& h)
{
    if (h.notification && h.notification->userInfo.kind() == plat::Value::Kind::Dictionary)
        return h.notification->userInfo;
    return plat::Value(plat::Value::Dictionary{});
}

// A value that is not a dictionary clears the stored one instead of being kept.
void SetNotificationUserInfo(LocalNotificationHandle& h, const plat::Value& userInfo)
{
    if (h.notification)
        h.notification->userInfo = userInfo.kind() == plat::Value::Kind::Dictionary ? userInfo : plat::Value();
}

// This system has no default notification sound.
const char* GetDefaultSoundName() { return nullptr; }

// Later changes to the fields come into force only through a call like this one, since the setters
// touch just the handle's own notification. A handle without a notification is ignored.
void ScheduleLocalNotification(const LocalNotificationHandle& h)
{
    if (h.notification)
        plat::LocalNotifications::schedule(*h.notification);
}

void PresentLocalNotificationNow(const LocalNotificationHandle& h)
{
    if (h.notification)
        plat::LocalNotifications::presentNow(*h.notification);
}

void CancelLocalNotification(const LocalNotificationHandle& h)
{
    if (h.notification)
        plat::LocalNotifications::cancel(*h.notification);
}

void CancelAllLocalNotifications() { plat::LocalNotifications::cancelAll(); }

// Makes new handles on each call. They are copies, so editing one does not change the scheduled
// notification.
std::vector<std::unique_ptr<LocalNotificationHandle>> GetScheduledLocalNotifications()
{
    std::vector<std::unique_ptr<LocalNotificationHandle>> handles;
    for (const plat::LocalNotification& n : plat::LocalNotifications::scheduled())
        handles.push_back(NotificationServicesDetail::HandleFor(n));
    return handles;
}

// The length of the whole list, even on a system before 4.0, where CalendarIdentifierForIndex
// answers none for the last four numbers.
int CalendarIndexCount() { return NotificationServicesDetail::kCalendarCount; }

std::optional<std::string> CalendarIdentifierForIndex(int index)
{
    const auto& table = NotificationServicesDetail::Calendars().identifiers;
    auto it = table.find(index);
    return it == table.end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::optional<int> CalendarIndexForIdentifier(const std::string& identifier)
{
    const auto& table = NotificationServicesDetail::Calendars().indexes;
    auto it = table.find(identifier);
    return it == table.end() ? std::nullopt : std::optional<int>(it->second);
}

// Splits a payload into the system's "aps" part and the sender's own keys. {"aps": {"alert": "Hi",
// "badge": 3}, "id": 7} gives the body "Hi", the badge 3 and a userInfo holding only "id". A field
// with a value of the wrong kind is skipped and keeps its default, so one bad field does not lose
// the rest.
RemoteNotificationRecord ParseRemoteNotification(const plat::Value& payload)
{
    using Kind = plat::Value::Kind;
    RemoteNotificationRecord record;
    if (payload.kind() != Kind::Dictionary)
        return record;
    for (const auto& [key, value] : payload.asDictionary())
    {
        if (key != "aps")
        {
            // Created at the first key of the sender's own, so a payload with only "aps" leaves
            // userInfo unset instead of empty.
            if (!record.userInfo)
                record.userInfo = plat::Value(plat::Value::Dictionary{});
            record.userInfo->set(key, value);
            continue;
        }
        if (value.kind() != Kind::Dictionary)
            continue;
        const plat::Value& alert = value["alert"];
        // The alert comes in two forms: a dictionary with "body" and "show-view", or a plain
        // string that is the body itself. Only the dictionary form can change hasAction.
        if (alert.kind() == Kind::Dictionary)
        {
            if (alert["body"].kind() == Kind::String)
                record.alertBody = alert["body"].asString();
            if (alert["show-view"].kind() == Kind::Bool)
                record.hasAction = alert["show-view"].asBool();
        }
        else if (alert.kind() == Kind::String)
            record.alertBody = alert.asString();
        const plat::Value& badge = value["badge"];
        // The range is tested before the cast, which could otherwise change the number. A badge of
        // 3000000000 is left out, not cut down.
        if (badge.kind() == Kind::Integer && badge.asInteger() >= INT32_MIN && badge.asInteger() <= INT32_MAX)
            record.badge = static_cast<int32_t>(badge.asInteger());
        if (value["sound"].kind() == Kind::String)
            record.soundName = value["sound"].asString();
    }
    return record;
}

void AddLocalNotification(const plat::Value& notification)
{
    NotificationServicesDetail::g_ReceivedLocal.push_back(plat::LocalNotification::fromValue(notification));
}

// Parsed on arrival, so the list holds finished records and a payload that is not a dictionary
// still adds one with default values.
void AddRemoteNotification(const plat::Value& payload) { NotificationServicesDetail::g_ReceivedRemote.push_back(ParseRemoteNotification(payload)); }

int GetLocalNotificationCount() { return static_cast<int>(NotificationServicesDetail::g_ReceivedLocal.size()); }

// Null for an index outside the list. The handle is a copy and stays usable after
// ClearLocalNotifications.
std::unique_ptr<LocalNotificationHandle> GetLocalNotification(int index)
{
    if (index < 0 || index >= GetLocalNotificationCount())
        return nullptr;
    return NotificationServicesDetail::HandleFor(NotificationServicesDetail::g_ReceivedLocal[static_cast<size_t>(index)]);
}

void ClearLocalNotifications() { NotificationServicesDetail::g_ReceivedLocal.clear(); }

int GetRemoteNotificationCount() { return static_cast<int>(NotificationServicesDetail::g_ReceivedRemote.size()); }

std::optional<RemoteNotificationRecord> GetRemoteNotification(int index)
{
    if (index < 0 || index >= GetRemoteNotificationCount())
        return std::nullopt;
    return NotificationServicesDetail::g_ReceivedRemote[static_cast<size_t>(index)];
}

void ClearRemoteNotifications() { NotificationServicesDetail::g_ReceivedRemote.clear(); }

// Starts a fresh attempt. The outcome arrives separately through StoreDeviceToken or
// StoreRegistrationError, and until then both getters answer none.
void RegisterForRemoteNotificationTypes(uint32_t types)
{
    // The old outcome is cleared before the request goes out, so an answer that comes during the
    // call would not be wiped.
    NotificationServicesDetail::g_RegistrationError.clear();
    NotificationServicesDetail::g_DeviceToken.reset();
    NotificationServicesDetail::g_RequestedTypes = types;
    if (plat::Application* app = plat::Application::shared())
        app->registerForRemoteNotifications();
}

// Leaves g_RequestedTypes alone; GetEnabledRemoteNotificationTypes answers 0 once the application
// is no longer registered.
void UnregisterForRemoteNotifications()
{
    NotificationServicesDetail::g_RegistrationError.clear();
    NotificationServicesDetail::g_DeviceToken.reset();
    if (plat::Application* app = plat::Application::shared())
        app->unregisterForRemoteNotifications();
}

uint32_t GetEnabledRemoteNotificationTypes()
{
    plat::Application* app = plat::Application::shared();
    return app != nullptr && app->isRegisteredForRemoteNotifications() ? NotificationServicesDetail::g_RequestedTypes : 0;
}

std::optional<std::vector<uint8_t>> GetDeviceToken() { return NotificationServicesDetail::g_DeviceToken; }

std::optional<std::string> GetRegistrationError()
{
    return NotificationServicesDetail::g_RegistrationError.empty() ? std::nullopt : std::optional<std::string>(NotificationServicesDetail::g_RegistrationError);
}

// Does not touch the registration error, which is cleared by registering, unregistering or a
// reset.
void StoreDeviceToken(const std::vector<uint8_t>& token) { NotificationServicesDetail::g_DeviceToken = token; }

void StoreRegistrationError(const std::string& description)
{
    // An empty description would read as no error in GetRegistrationError, so it gets a text of
    // its own.
    NotificationServicesDetail::g_RegistrationError = description.empty() ? "unknown error" : description;
}

// Besides the state kept here, this cancels the notifications still scheduled with the platform.
// It does not unregister the application from remote notifications.
void ResetNotificationServices()
{
    NotificationServicesDetail::g_Calendars = NotificationServicesDetail::CalendarTable{};
    NotificationServicesDetail::g_ReceivedLocal.clear();
    NotificationServicesDetail::g_ReceivedRemote.clear();
    NotificationServicesDetail::g_DeviceToken.reset();
    NotificationServicesDetail::g_RegistrationError.clear();
    NotificationServicesDetail::g_RequestedTypes = 0;
    plat::LocalNotifications::cancelAll();
}
