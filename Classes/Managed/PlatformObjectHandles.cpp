// The handle table of platform objects handed to scripts: see
// PlatformObjectHandles.h.
#include "Classes/Managed/PlatformObjectHandles.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <variant>

namespace PlatformObjectHandlesDetail
{
// Keeps errors and notifications alive for scripts under counted number handles. HandOut stores a
// copy and answers its number cast to a pointer; the exported helpers look that number up again,
// so it is never dereferenced. Each access to the entries takes the table's one mutex, which is
// not recursive: code that holds it must not call another of these functions.
struct Entry
{
    std::variant<PlatformError, plat::Notification> object;
    int retains = 1;
};

// Handles count up from 1 and are never reused, so a released handle stays
// unknown. Scripts run on the main thread, but a platform callback may hand
// an object out from another one.
struct Table
{
    std::mutex mutex;
    std::unordered_map<uintptr_t, Entry> entries;
    // Starting at 1 keeps 0 free, so a null handle from a script is never found.
    uintptr_t next = 1;
};

// Allocated once and never deleted, so the table stays usable while static objects are destroyed
// at process exit. The first call may come from any thread, since the language makes this
// initialization thread-safe.
Table& Objects()
{
    static Table* table = new Table();
    return *table;
}

template <typename T>
void* HandOut(T object)
{
    Table& table = Objects();
    std::lock_guard<std::mutex> lock(table.mutex);
    const uintptr_t handle = table.next++;
    table.entries.emplace(handle, Entry{std::move(object), 1});
    return reinterpret_cast<void*>(handle);
}

// The object of type T behind a handle, or null; the caller holds the lock.
template <typename T>
T* Find(Table& table, const void* handle)
{
    // A live handle of the other type also gives null: the number of a notification passed to
    // NuvraNSError_Code finds an entry, but no PlatformError in it.
    auto it = table.entries.find(reinterpret_cast<uintptr_t>(handle));
    return it == table.entries.end() ? nullptr : std::get_if<T>(&it->second.object);
}
} // namespace PlatformObjectHandlesDetail

void* HandOutPlatformObject(const PlatformError& error) { return PlatformObjectHandlesDetail::HandOut(error); }
void* HandOutPlatformObject(const plat::Notification& notification)
{
    return PlatformObjectHandlesDetail::HandOut(notification);
}

bool IsLivePlatformObject(const void* handle)
{
    auto& table = PlatformObjectHandlesDetail::Objects();
    std::lock_guard<std::mutex> lock(table.mutex);
    return table.entries.count(reinterpret_cast<uintptr_t>(handle)) != 0;
}

void* NuvraNSObject_RetainObject(void* handle)
{
    auto& table = PlatformObjectHandlesDetail::Objects();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto it = table.entries.find(reinterpret_cast<uintptr_t>(handle));
    if (it == table.entries.end())
        return nullptr;
    ++it->second.retains;
    return handle;
}

void NuvraNSObject_ReleaseObject(void* handle)
{
    auto& table = PlatformObjectHandlesDetail::Objects();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto it = table.entries.find(reinterpret_cast<uintptr_t>(handle));
    // The lookup is tested first, so an unknown handle is not counted down. After a hand-out and
    // one retain the count is 2; the first release leaves 1, the second erases the entry and ends
    // its texts.
    if (it != table.entries.end() && --it->second.retains == 0)
        table.entries.erase(it);
}

int NuvraNSError_Code(void* handle)
{
    auto& table = PlatformObjectHandlesDetail::Objects();
    std::lock_guard<std::mutex> lock(table.mutex);
    const PlatformError* error = PlatformObjectHandlesDetail::Find<PlatformError>(table, handle);
    // 0 can also be the code of a live error, so it alone does not prove the handle unknown.
    return error != nullptr ? error->code : 0;
}

const char* NuvraNSError_Description(void* handle)
{
    auto& table = PlatformObjectHandlesDetail::Objects();
    std::lock_guard<std::mutex> lock(table.mutex);
    const PlatformError* error = PlatformObjectHandlesDetail::Find<PlatformError>(table, handle);
    // The pointer outlives the lock. Entries of an unordered_map stay in place when others are
    // added, so only erasing this entry ends it.
    return error != nullptr ? error->description.c_str() : nullptr;
}

const char* NuvraNSError_Reason(void* handle)
{
    auto& table = PlatformObjectHandlesDetail::Objects();
    std::lock_guard<std::mutex> lock(table.mutex);
    const PlatformError* error = PlatformObjectHandlesDetail::Find<PlatformError>(table, handle);
    // The flag separates an error without a reason, which gives null, from one whose reason is an
    // empty text.
    return error != nullptr && error->hasFailureReason ? error->failureReason.c_str() : nullptr;
}

const char* NuvraNSNotification_Name(void* handle)
{
    auto& table = PlatformObjectHandlesDetail::Objects();
    std::lock_guard<std::mutex> lock(table.mutex);
    const plat::Notification* notification = PlatformObjectHandlesDetail::Find<plat::Notification>(table, handle);
    return notification != nullptr ? notification->name.c_str() : nullptr;
}
