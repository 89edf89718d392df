// The records of notifications as the player layer hands them to the
// scripting API: a local notification's handle, the texts it holds and a
// received remote notification.
#pragma once

#include "PlatformKit/Foundation/Value.h"
#include "PlatformKit/Notifications/LocalNotifications.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// One local notification owned by a script object; `notification` is null
// where the platform has no local notifications, and every operation accepts
// such a handle (setters do nothing, getters answer their defaults).
struct LocalNotificationHandle
{
    std::unique_ptr<plat::LocalNotification> notification;
};

// The texts: null when not set.
enum class NotificationText
{
    AlertBody,
    AlertAction,
    AlertLaunchImage,
    SoundName
};

struct RemoteNotificationRecord
{
    std::string alertBody;
    bool hasAction = true;
    int32_t badge = 0;
    std::string soundName;
    // Every top-level key but "aps"; none when there is no such key.
    std::optional<plat::Value> userInfo;
};
