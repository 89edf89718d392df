// The scripts' notification services on this player layer: the local
// notification schedule on the application's clock, the lists the
// application delegate fills and remote registration, all of
// NotificationServices.cpp.
#include "Platform/iOS/NotificationServices.h"
#include "Platform/iOS/PlayerInterface.h"
#include "Runtime/Core/Platform/ScriptNotificationServices.h"

namespace ScriptNotificationServicesIOSDetail
{
// Passes script notification calls to the free functions that own the schedule, the received lists
// and the registration state, and stores nothing itself. A script creates a handle, fills its
// fields through the setters and then schedules or presents it; received notifications are read by
// count and index. Where names match, the leading :: is what keeps a method from calling itself.
// The one instance is installed by the register function below.
class PlayerLayerNotifications : public ScriptNotificationServices
{
public:
    // The caller owns the new handle; the other methods only borrow it by reference.
    std::unique_ptr<LocalNotificationHandle> CreateLocalNotification() override { return InitLocalNotificationHandle(); }
    double GetFireDate(const LocalNotificationHandle& h) override { return ::GetFireDate(h); }
    void SetFireDate(LocalNotificationHandle& h, double seconds) override { ::SetFireDate(h, seconds); }
    // The optional keeps having no time zone name apart from having an empty one, and the setter
    // accepts the same two cases.
    std::optional<std::string> GetTimeZone(const LocalNotificationHandle& h) override { return ::GetTimeZone(h); }
    void SetTimeZone(LocalNotificationHandle& h, const std::optional<std::string>& name) override { ::SetTimeZone(h, name); }
    uint64_t GetRepeatInterval(const LocalNotificationHandle& h) override { return ::GetRepeatInterval(h); }
    void SetRepeatInterval(LocalNotificationHandle& h, uint64_t unit) override { ::SetRepeatInterval(h, unit); }
    int GetRepeatCalendar(const LocalNotificationHandle& h) override { return ::GetRepeatCalendar(h); }
    void SetRepeatCalendar(LocalNotificationHandle& h, int index) override { ::SetRepeatCalendar(h, index); }
    // One getter and one setter serve the different texts of a notification; the selector is
    // passed on unchanged.
    std::optional<std::string> GetText(const LocalNotificationHandle& h, NotificationText which) override
    {
        return GetNotificationText(h, which);
    }
    void SetText(LocalNotificationHandle& h, NotificationText which, const std::optional<std::string>& text) override
    {
        SetNotificationText(h, which, text);
    }
    bool GetHasAction(const LocalNotificationHandle& h) override { return ::GetHasAction(h); }
    void SetHasAction(LocalNotificationHandle& h, bool hasAction) override { ::SetHasAction(h, hasAction); }
    int GetIconBadgeNumber(const LocalNotificationHandle& h) override { return ::GetIconBadgeNumber(h); }
    void SetIconBadgeNumber(LocalNotificationHandle& h, int badge) override { ::SetIconBadgeNumber(h, badge); }
    std::optional<plat::Value> GetUserInfo(const LocalNotificationHandle& h) override
    {
        // A handle may hold no notification. It then answers with no value at all, and the user
        // info is read only when there is a notification to read it from.
        if (!h.notification)
            return std::nullopt;
        return GetNotificationUserInfo(h);
    }
    void SetUserInfo(LocalNotificationHandle& h, const plat::Value& userInfo) override { SetNotificationUserInfo(h, userInfo); }
    // The pointer is passed on as it came: no copy is made here, and the caller must not free it.
    const char* GetDefaultSoundName() override { return ::GetDefaultSoundName(); }

    // Scheduling, presenting and cancelling take the handle by const reference, so the caller
    // still owns it afterwards and has to release it.
    void Schedule(const LocalNotificationHandle& h) override { ScheduleLocalNotification(h); }
    void PresentNow(const LocalNotificationHandle& h) override { PresentLocalNotificationNow(h); }
    void Cancel(const LocalNotificationHandle& h) override { CancelLocalNotification(h); }
    void CancelAll() override { CancelAllLocalNotifications(); }
    // Every entry is a handle owned by the returned list; dropping the list destroys these
    // handles.
    std::vector<std::unique_ptr<LocalNotificationHandle>> GetScheduled() override { return GetScheduledLocalNotifications(); }

    int GetLocalNotificationCount() override { return ::GetLocalNotificationCount(); }
    // Indexes refer to the list as it is now. Read the entries before clearing, since an index
    // taken earlier no longer names the same entry afterwards.
    std::unique_ptr<LocalNotificationHandle> GetLocalNotification(int index) override { return ::GetLocalNotification(index); }
    void ClearLocalNotifications() override { ::ClearLocalNotifications(); }
    int GetRemoteNotificationCount() override { return ::GetRemoteNotificationCount(); }
    // Remote notifications come back as a record by value, unlike local ones, which come as
    // handles; the caller must check for an empty optional before reading it.
    std::optional<RemoteNotificationRecord> GetRemoteNotification(int index) override { return ::GetRemoteNotification(index); }
    void ClearRemoteNotifications() override { ::ClearRemoteNotifications(); }

    void RegisterForRemoteNotificationTypes(uint32_t types) override { ::RegisterForRemoteNotificationTypes(types); }
    void UnregisterForRemoteNotifications() override { ::UnregisterForRemoteNotifications(); }
    uint32_t GetEnabledRemoteNotificationTypes() override { return ::GetEnabledRemoteNotificationTypes(); }
    // The token and the registration error are separate optionals, so a caller can test each for
    // presence without a reserved value such as an empty token.
    std::optional<std::vector<uint8_t>> GetDeviceToken() override { return ::GetDeviceToken(); }
    std::optional<std::string> GetRegistrationError() override { return ::GetRegistrationError(); }
};

// Stays alive until process exit, as the services are given its address and not a copy.
PlayerLayerNotifications g_Notifications;
} // namespace ScriptNotificationServicesIOSDetail

void RegisterScriptNotificationServicesIOS()
{
    SetScriptNotificationServices(&ScriptNotificationServicesIOSDetail::g_Notifications);
}
