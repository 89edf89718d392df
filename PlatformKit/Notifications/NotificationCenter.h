// Name-keyed notifications between loosely coupled parts of the shell and
// native plug-ins: observers register for a name and, optionally, one sender;
// posting calls the matching observers synchronously, in registration order.
#pragma once

#include "PlatformKit/Foundation/Value.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace plat
{
struct Notification
{
    std::string name;
    const void* object = nullptr; // the sender, compared by identity
    Value userInfo;               // a dictionary, or null
};

using ObserverId = uint64_t;

class NotificationCenter
{
public:
    using Callback = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();

    // `observer` identifies the registrant for removeObserver (any address,
    // never dereferenced). An empty name matches every name; a null sender
    // matches every sender. Answers an id that removes this one registration.
    ObserverId addObserver(const void* observer, std::string name, const void* sender, Callback callback);

    void removeObserver(ObserverId id);
    // Every registration of the observer, or only those for one name.
    void removeObserver(const void* observer);
    void removeObserver(const void* observer, const std::string& name);

    // Observers added while a post runs are not called by that post; ones
    // removed while it runs are not called after their removal.
    void post(const std::string& name, const void* object = nullptr, Value userInfo = Value());
    void post(const Notification& notification);

    size_t observerCount() const;

private:
    struct Entry
    {
        ObserverId id;
        const void* observer;
        std::string name;
        const void* sender;
        std::shared_ptr<Callback> callback;
    };
    bool isRegistered(ObserverId id) const;

    mutable std::recursive_mutex m_Mutex;
    std::vector<Entry> m_Entries;
    ObserverId m_NextId = 1;
};
} // namespace plat
