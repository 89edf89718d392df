// Local notifications scheduled by the application: an alert text at a fire
// date, optionally repeating every calendar day. The schedule is the
// application's own list, handed to the system that shows them; the
// application only adds to it and clears it.
#pragma once

#include <string>
#include <vector>

namespace plat
{
struct LocalNotification
{
    // Seconds since 1970 (UTC).
    double fireDate = 0;
    std::string timeZone;
    std::string alertBody;
    bool repeatsDaily = false;
};

class LocalNotifications
{
public:
    static void schedule(const LocalNotification& notification);
    static void cancelAll();
    static std::vector<LocalNotification> scheduled();
};
} // namespace plat
