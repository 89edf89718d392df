// The native side of the engine's notification API: local notifications the
// scripts make, fill, schedule, present and cancel through handles; the lists
// of local and remote notifications the application received, which the
// scripts poll; and remote registration with its stored device token and
// error text. Main thread only.
#pragma once

#include "Runtime/Core/Platform/NotificationRecords.h"
#include "PlatformKit/Foundation/Value.h"
#include "PlatformKit/Notifications/LocalNotifications.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

std::unique_ptr<LocalNotificationHandle> InitLocalNotificationHandle();

// Seconds since 2001-01-01 00:00 UTC.
double GetFireDate(const LocalNotificationHandle& h);
void SetFireDate(LocalNotificationHandle& h, double secondsSince2001);
// A null name or one the system's zone database lacks clears the zone.
std::optional<std::string> GetTimeZone(const LocalNotificationHandle& h);
void SetTimeZone(LocalNotificationHandle& h, const std::optional<std::string>& name);
uint64_t GetRepeatInterval(const LocalNotificationHandle& h);
void SetRepeatInterval(LocalNotificationHandle& h, uint64_t calendarUnit);
// Indexes of the calendar table (0 Gregorian .. 10 ISO 8601).
int GetRepeatCalendar(const LocalNotificationHandle& h);
void SetRepeatCalendar(LocalNotificationHandle& h, int index);

std::optional<std::string> GetNotificationText(const LocalNotificationHandle& h, NotificationText which);
void SetNotificationText(LocalNotificationHandle& h, NotificationText which, const std::optional<std::string>& text);
bool GetHasAction(const LocalNotificationHandle& h);
void SetHasAction(LocalNotificationHandle& h, bool hasAction);
int GetIconBadgeNumber(const LocalNotificationHandle& h);
void SetIconBadgeNumber(LocalNotificationHandle& h, int badge);
// An empty dictionary when none is set; a value that is not a dictionary
// clears it.
plat::Value GetNotificationUserInfo(const LocalNotificationHandle& h);
void SetNotificationUserInfo(LocalNotificationHandle& h, const plat::Value& userInfo);
// Null: this system has no default sound.
const char* GetDefaultSoundName();

void ScheduleLocalNotification(const LocalNotificationHandle& h);
void PresentLocalNotificationNow(const LocalNotificationHandle& h);
void CancelLocalNotification(const LocalNotificationHandle& h);
void CancelAllLocalNotifications();
// New handles holding copies, in the schedule's order.
std::vector<std::unique_ptr<LocalNotificationHandle>> GetScheduledLocalNotifications();

// The calendar index table.
int CalendarIndexCount();
std::optional<std::string> CalendarIdentifierForIndex(int index);
std::optional<int> CalendarIndexForIdentifier(const std::string& identifier);

// A received payload, every level type-checked: an "aps" that is not a
// dictionary, an "alert" neither text nor dictionary, a "body" or "sound"
// that is not text, a "show-view" that is not a boolean or a "badge" that is
// not a 32-bit integer is ignored, and the defaults stay.
RemoteNotificationRecord ParseRemoteNotification(const plat::Value& payload);

// The received lists, filled by the application delegate.
void AddLocalNotification(const plat::Value& notification);
void AddRemoteNotification(const plat::Value& payload);
int GetLocalNotificationCount();
// A new handle holding a copy; null for an index out of range.
std::unique_ptr<LocalNotificationHandle> GetLocalNotification(int index);
void ClearLocalNotifications();
int GetRemoteNotificationCount();
std::optional<RemoteNotificationRecord> GetRemoteNotification(int index);
void ClearRemoteNotifications();

// Remote registration. Registering or unregistering clears the token and
// the error until the platform answers (StoreDeviceToken or
// StoreRegistrationError, from the application delegate).
void RegisterForRemoteNotificationTypes(uint32_t types);
void UnregisterForRemoteNotifications();
uint32_t GetEnabledRemoteNotificationTypes();
std::optional<std::vector<uint8_t>> GetDeviceToken();
std::optional<std::string> GetRegistrationError();
void StoreDeviceToken(const std::vector<uint8_t>& token);
// An empty description is stored as "unknown error".
void StoreRegistrationError(const std::string& description);

// Back to the start-up state (tests): lists, registration and the calendar
// table, which is built again for the current system version.
void ResetNotificationServices();
