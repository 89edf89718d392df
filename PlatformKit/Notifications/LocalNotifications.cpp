#include "PlatformKit/Notifications/LocalNotifications.h"

#include <mutex>

namespace plat
{
namespace
{
std::mutex g_Lock;
std::vector<LocalNotification>& Schedule()
{
    static std::vector<LocalNotification> list;
    return list;
}
} // namespace

void LocalNotifications::schedule(const LocalNotification& notification)
{
    std::lock_guard<std::mutex> lock(g_Lock);
    Schedule().push_back(notification);
}

void LocalNotifications::cancelAll()
{
    std::lock_guard<std::mutex> lock(g_Lock);
    Schedule().clear();
}

std::vector<LocalNotification> LocalNotifications::scheduled()
{
    std::lock_guard<std::mutex> lock(g_Lock);
    return Schedule();
}
} // namespace plat
