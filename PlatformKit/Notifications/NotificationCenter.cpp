// The notification centre. Posting copies the matching registrations first,
// so observers may add and remove registrations from their callbacks.
#include "PlatformKit/Notifications/NotificationCenter.h"

#include <algorithm>
#include <memory>

namespace plat
{
// The function-local static is built on the first call, and the language makes that construction
// happen once even when several threads arrive together.
NotificationCenter& NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

ObserverId NotificationCenter::addObserver(const void* observer, std::string name, const void* sender, Callback callback)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    // Ids count up from 1 and are not handed out again after a removal, so the check in post
    // cannot mistake a newer registration for a removed one.
    ObserverId id = m_NextId++;
    // The callback is shared so that post can hold it without copying the callable, and it stays
    // alive if the entry is erased while it runs.
    m_Entries.push_back(Entry{id, observer, std::move(name), sender, std::make_shared<Callback>(std::move(callback))});
    return id;
}

void NotificationCenter::removeObserver(ObserverId id)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    std::erase_if(m_Entries, [&](const Entry& e) { return e.id == id; });
}

void NotificationCenter::removeObserver(const void* observer)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    std::erase_if(m_Entries, [&](const Entry& e) { return e.observer == observer; });
}

void NotificationCenter::removeObserver(const void* observer, const std::string& name)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    // The name is compared exactly: an empty name removes only registrations made with an empty
    // name, not all of the observer's.
    std::erase_if(m_Entries, [&](const Entry& e) { return e.observer == observer && e.name == name; });
}

// Takes no lock itself, so the caller must hold m_Mutex, as post does.
bool NotificationCenter::isRegistered(ObserverId id) const
{
    return std::any_of(m_Entries.begin(), m_Entries.end(), [&](const Entry& e) { return e.id == id; });
}

void NotificationCenter::post(const std::string& name, const void* object, Value userInfo)
{
    post(Notification{name, object, std::move(userInfo)});
}

void NotificationCenter::post(const Notification& notification)
{
    std::vector<std::pair<ObserverId, std::shared_ptr<Callback>>> matching;
    {
        std::lock_guard<std::recursive_mutex> lock(m_Mutex);
        for (const Entry& e : m_Entries)
        {
            if (!e.name.empty() && e.name != notification.name)
                continue;
            if (e.sender && e.sender != notification.object)
                continue;
            matching.emplace_back(e.id, e.callback);
        }
    }
    for (auto& [id, callback] : matching)
    {
        {
            // An earlier callback may have removed this registration since the copy was made. The
            // lock ends with this block, so the callback itself runs without it.
            std::lock_guard<std::recursive_mutex> lock(m_Mutex);
            if (!isRegistered(id))
                continue;
        }
        // Calling an empty std::function would throw, so a registration without a callable is
        // passed over.
        if (*callback)
            (*callback)(notification);
    }
}

size_t NotificationCenter::observerCount() const
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    return m_Entries.size();
}
} // namespace plat
