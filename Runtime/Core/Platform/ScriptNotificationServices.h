// The player layer's notification services as the scripting API reaches
// them: local notifications in handles the script objects own, the received
// lists and remote registration (NotificationRecords.h holds the records).
// The shell installs its implementation at launch
// (SetScriptNotificationServices); an engine run without a shell reads the
// base class: a platform without local notifications, whose handles hold
// none, with nothing received and no registration. Main thread only.
#pragma once

#include "Runtime/Core/Platform/NotificationRecords.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ScriptNotificationServices
{
public:
    virtual ~ScriptNotificationServices() = default;

    virtual std::unique_ptr<LocalNotificationHandle> CreateLocalNotification()
    {
        return std::make_unique<LocalNotificationHandle>();
    }
    virtual double GetFireDate(const LocalNotificationHandle&) { return 0; }
    virtual void SetFireDate(LocalNotificationHandle&, double /*secondsSince2001*/) {}
    virtual std::optional<std::string> GetTimeZone(const LocalNotificationHandle&) { return std::nullopt; }
    virtual void SetTimeZone(LocalNotificationHandle&, const std::optional<std::string>& /*name*/) {}
    virtual uint64_t GetRepeatInterval(const LocalNotificationHandle&) { return 0; }
    virtual void SetRepeatInterval(LocalNotificationHandle&, uint64_t /*calendarUnit*/) {}
    virtual int GetRepeatCalendar(const LocalNotificationHandle&) { return 0; }
    virtual void SetRepeatCalendar(LocalNotificationHandle&, int /*index*/) {}
    virtual std::optional<std::string> GetText(const LocalNotificationHandle&, NotificationText) { return std::nullopt; }
    virtual void SetText(LocalNotificationHandle&, NotificationText, const std::optional<std::string>& /*text*/) {}
    virtual bool GetHasAction(const LocalNotificationHandle&) { return false; }
    virtual void SetHasAction(LocalNotificationHandle&, bool) {}
    virtual int GetIconBadgeNumber(const LocalNotificationHandle&) { return 0; }
    virtual void SetIconBadgeNumber(LocalNotificationHandle&, int) {}
    // A dictionary; none when the handle holds no notification.
    virtual std::optional<plat::Value> GetUserInfo(const LocalNotificationHandle&) { return std::nullopt; }
    virtual void SetUserInfo(LocalNotificationHandle&, const plat::Value&) {}
    virtual const char* GetDefaultSoundName() { return nullptr; }

    virtual void Schedule(const LocalNotificationHandle&) {}
    virtual void PresentNow(const LocalNotificationHandle&) {}
    virtual void Cancel(const LocalNotificationHandle&) {}
    virtual void CancelAll() {}
    virtual std::vector<std::unique_ptr<LocalNotificationHandle>> GetScheduled() { return {}; }

    virtual int GetLocalNotificationCount() { return 0; }
    // A handle with a copy; null for an index out of range.
    virtual std::unique_ptr<LocalNotificationHandle> GetLocalNotification(int /*index*/) { return nullptr; }
    virtual void ClearLocalNotifications() {}
    virtual int GetRemoteNotificationCount() { return 0; }
    virtual std::optional<RemoteNotificationRecord> GetRemoteNotification(int /*index*/) { return std::nullopt; }
    virtual void ClearRemoteNotifications() {}

    virtual void RegisterForRemoteNotificationTypes(uint32_t /*types*/) {}
    virtual void UnregisterForRemoteNotifications() {}
    virtual uint32_t GetEnabledRemoteNotificationTypes() { return 0; }
    virtual std::optional<std::vector<uint8_t>> GetDeviceToken() { return std::nullopt; }
    virtual std::optional<std::string> GetRegistrationError() { return std::nullopt; }
};

inline ScriptNotificationServices* g_ScriptNotificationServices = nullptr;

// The installed services, else a platform without notifications.
inline ScriptNotificationServices& GetScriptNotificationServices()
{
    static ScriptNotificationServices s_None;
    return g_ScriptNotificationServices != nullptr ? *g_ScriptNotificationServices : s_None;
}
inline void SetScriptNotificationServices(ScriptNotificationServices* services) { g_ScriptNotificationServices = services; }
