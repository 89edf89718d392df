// Internal calls of NuvraEngine.Caching over the bundle cache manager's
// current cache. Without a cache (no cache folder in this run) the figures
// read 0 and nothing is cached.
#include "Platform/iOS/ShellServices.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Loading/BundleCache/BundleCache.h"
#include "Runtime/Mono/MonoManager.h"

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <cstring>
#include <string>
#include <vector>

namespace CachingBindingsDetail
{
    // Answers script questions about the bundle cache while keeping no state here. Size, readiness
    // and version calls fetch the current cache, test it for null and work on that one shared
    // pointer; the delay, the enabled switch and the cleaning calls go straight to the manager and
    // need no current cache. Calls that convert strings or build arrays run inside the guard. The
    // backup-flag calls join two sides: the cache tells which files belong to an entry, and the
    // platform shell marks them.
    std::shared_ptr<BundleCache> Current() { return GetBundleCacheManager().GetCurrentCache(); }

    int64_t Caching_get_spaceFree()
    {
        // One local copy serves both figures, so they come from the same cache, which stays alive
        // between the two calls.
        const std::shared_ptr<BundleCache> cache = Current();
        // This is the part of the cache's allowance not yet used, not the free space of the disk:
        // a maximum of 100 with 30 used gives 70.
        return cache != nullptr ? cache->GetMaximumSize() - cache->GetUsedSize() : 0;
    }

    int64_t Caching_get_spaceUsed()
    {
        const std::shared_ptr<BundleCache> cache = Current();
        return cache != nullptr ? cache->GetUsedSize() : 0;
    }

    int64_t Caching_get_maximumAvailableDiskSpace()
    {
        // Despite the managed name, no disk is asked: the answer is the limit set on the cache.
        const std::shared_ptr<BundleCache> cache = Current();
        return cache != nullptr ? cache->GetMaximumSize() : 0;
    }

    void Caching_set_maximumAvailableDiskSpace(int64_t bytes)
    {
        // Without a cache the new limit is dropped; nothing here keeps it for a cache that becomes
        // current later.
        if (const std::shared_ptr<BundleCache> cache = Current())
            cache->SetMaximumSize(bytes);
    }

    int Caching_get_expirationDelay() { return static_cast<int>(GetBundleCacheManager().GetExpirationDelay()); }
    // A delay above the longest allowed is logged and stored as that.
    void Caching_set_expirationDelay(int seconds) { GetBundleCacheManager().SetExpirationDelay(seconds); }

    MonoBoolean Caching_get_enabled() { return GetBundleCacheManager().IsCachingEnabled() ? 1 : 0; }
    void Caching_set_enabled(MonoBoolean enabled) { GetBundleCacheManager().SetCachingEnabled(enabled != 0); }

    // True once the cache's worker has measured every folder; until then the
    // figures answer what it has measured so far, never waiting for it.
    MonoBoolean Caching_get_ready()
    {
        const std::shared_ptr<BundleCache> cache = Current();
        // A script that waits for this in a run without a cache keeps seeing false, so false does
        // not always mean that measuring is under way.
        return cache != nullptr && cache->IsIndexReady() ? 1 : 0;
    }

    MonoBoolean Caching_CleanCache()
    {
        return GuardInternalCall([]() -> MonoBoolean {
            return GetBundleCacheManager().CleanCache() ? 1 : 0;
        });
    }

    // A name other than one plain folder name of the cache root (empty, with
    // '/', "..", control characters or a NUL, "Temp", a link) deletes
    // nothing and answers false.
    MonoBoolean Caching_CleanNamedCache(MonoString* name)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            // The name is converted inside the guard too, so an exception from the conversion also
            // ends as a managed one.
            return GetBundleCacheManager().DeleteCacheFolder(ScriptingStringToStdString(name)) ? 1 : 0;
        });
    }

    // A NuvraEngine.CacheIndex[] of the caches: their names, used bytes and
    // expiration times, both cut to 32 bits.
    MonoArray* Caching_get_index()
    {
        return GuardInternalCall([]() -> MonoArray* {
            // The vector holds its own shared pointers, so the array length and the loop below
            // agree and no cache is destroyed while its figures are read.
            const std::vector<std::shared_ptr<BundleCache>> caches = GetBundleCacheManager().GetCacheList();
            MonoClass* klass = GetMonoManager().FindClass("CacheIndex", "NuvraEngine");
            if (klass == nullptr)
                return nullptr;
            // The three fields are found by their managed names, so renaming one in CacheIndex has
            // to be matched here.
            MonoClassField* nameField = mono_class_get_field_from_name(klass, "name");
            MonoClassField* bytesField = mono_class_get_field_from_name(klass, "usedBytes");
            MonoClassField* expiryField = mono_class_get_field_from_name(klass, "expiryTime");
            MonoArray* array = CreateScriptingArray(klass, caches.size());
            // When a field is not found, the array goes back with the right length and its
            // elements at their defaults, since without a field there is no offset to write to.
            if (array == nullptr || nameField == nullptr || bytesField == nullptr || expiryField == nullptr)
                return array;
            // Value-type field offsets count the object header, which an
            // array element has not.
            const size_t header = sizeof(MonoObject);
            // Elements of a value-type array lie inline, so the distance between them is the
            // runtime's own element size, padding included, and not the sum of the three fields.
            const size_t elementSize = static_cast<size_t>(mono_class_array_element_size(klass));
            for (size_t i = 0; i < caches.size(); ++i)
            {
                char* element = static_cast<char*>(GetScriptingArrayElementPtr(array, i, elementSize));
                // A cache still being measured answers its bytes so far.
                const int32_t bytes = static_cast<int32_t>(caches[i]->GetUsedSize());
                // A time above 2147483647 wraps in the cut: 2147483648 arrives in the script as
                // -2147483648.
                const int32_t expiry = static_cast<int32_t>(caches[i]->GetExpirationTime());
                // With a 16-byte header, a field offset of 24 lies 8 bytes into the element. The
                // integers are copied as raw bytes because they hold no reference the collector
                // must learn about.
                std::memcpy(element + mono_field_get_offset(bytesField) - header, &bytes, sizeof(bytes));
                std::memcpy(element + mono_field_get_offset(expiryField) - header, &expiry, sizeof(expiry));
                // The name is a managed reference placed inside a heap array, so it needs the
                // write barrier that the two integers do without.
                mono_gc_wbarrier_generic_store(element + mono_field_get_offset(nameField) - header,
                    reinterpret_cast<MonoObject*>(StdStringToScriptingString(caches[i]->GetName())));
            }
            return array;
        });
    }

    MonoBoolean Caching_DeleteFromCache(MonoString*) { return 0; }
    int Caching_GetVersionFromCache(MonoString*) { return -1; }

    MonoBoolean Caching_IsVersionCached(MonoString* url, int version)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            const std::shared_ptr<BundleCache> cache = Current();
            // The conditional binds more loosely than &&, so the whole chain decides between 1 and
            // 0. Without a cache the chain stops early and the url is not converted.
            return cache != nullptr && cache->IsVersionCached(ScriptingStringToStdString(url), version) ? 1 : 0;
        });
    }

    MonoBoolean Caching_MarkAsUsed(MonoString* url, int version)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            const std::shared_ptr<BundleCache> cache = Current();
            // A 0 covers both cases, no current cache and a cache that answered false; the script
            // cannot tell them apart.
            return cache != nullptr && cache->MarkAsUsed(ScriptingStringToStdString(url), version) ? 1 : 0;
        });
    }

    // The files an entry's "__info" lists, as paths; none when it is absent.
    std::vector<std::string> EntryFiles(MonoString* url, int version)
    {
        std::vector<std::string> paths;
        const std::shared_ptr<BundleCache> cache = Current();
        if (cache == nullptr)
            return paths;
        // The folder name is derived from url and version together, so both must be the values the
        // entry was stored under.
        const std::string folder =
            cache->GetPath(BundleCache::GetCacheFolderName(ScriptingStringToStdString(url), version), false);
        std::vector<std::string> names;
        // The empty path is tested first, which keeps ReadFolderInfo from being called without a
        // folder.
        if (folder.empty() || !BundleCache::ReadFolderInfo(folder, nullptr, &names))
            return paths;
        // The listed names are relative to the folder: "a" in the folder "/c/x" becomes "/c/x/a".
        for (const std::string& name : names)
            paths.push_back(folder + "/" + name);
        return paths;
    }

    void Caching_SetNoBackupFlag(MonoString* url, int version)
    {
        GuardInternalCall([&] {
            // The shell is tested before the files are gathered, so without one the entry's info
            // is not read at all. Flags go on the listed files one by one, not on the folder.
            if (ShellServices* shell = GetShellServices())
                for (const std::string& path : EntryFiles(url, version))
                    shell->SetNoBackupFlag(path);
        });
    }

    void Caching_ResetNoBackupFlag(MonoString* url, int version)
    {
        GuardInternalCall([&] {
            // The list is read afresh instead of being remembered from the setting call, so a file
            // no longer listed keeps the flag it had.
            if (ShellServices* shell = GetShellServices())
                for (const std::string& path : EntryFiles(url, version))
                    shell->ResetNoBackupFlag(path);
        });
    }

    // Two pairs of names share a body: spaceAvailable answers as spaceFree and spaceOccupied as
    // spaceUsed, so a change to either body shows under both names.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Caching::get_spaceFree", Caching_get_spaceFree),
        NUVRA_BINDING("NuvraEngine.Caching::get_spaceAvailable", Caching_get_spaceFree),
        NUVRA_BINDING("NuvraEngine.Caching::get_spaceOccupied", Caching_get_spaceUsed),
        NUVRA_BINDING("NuvraEngine.Caching::get_spaceUsed", Caching_get_spaceUsed),
        NUVRA_BINDING("NuvraEngine.Caching::get_maximumAvailableDiskSpace", Caching_get_maximumAvailableDiskSpace),
        NUVRA_BINDING("NuvraEngine.Caching::set_maximumAvailableDiskSpace", Caching_set_maximumAvailableDiskSpace),
        NUVRA_BINDING("NuvraEngine.Caching::get_expirationDelay", Caching_get_expirationDelay),
        NUVRA_BINDING("NuvraEngine.Caching::set_expirationDelay", Caching_set_expirationDelay),
        NUVRA_BINDING("NuvraEngine.Caching::get_enabled", Caching_get_enabled),
        NUVRA_BINDING("NuvraEngine.Caching::set_enabled", Caching_set_enabled),
        NUVRA_BINDING("NuvraEngine.Caching::get_ready", Caching_get_ready),
        NUVRA_BINDING("NuvraEngine.Caching::CleanCache", Caching_CleanCache),
        NUVRA_BINDING("NuvraEngine.Caching::CleanNamedCache", Caching_CleanNamedCache),
        NUVRA_BINDING("NuvraEngine.Caching::get_index", Caching_get_index),
        NUVRA_BINDING("NuvraEngine.Caching::DeleteFromCache", Caching_DeleteFromCache),
        NUVRA_BINDING("NuvraEngine.Caching::GetVersionFromCache", Caching_GetVersionFromCache),
        NUVRA_BINDING("NuvraEngine.Caching::IsVersionCached", Caching_IsVersionCached),
        NUVRA_BINDING("NuvraEngine.Caching::MarkAsUsed", Caching_MarkAsUsed),
        NUVRA_BINDING("NuvraEngine.Caching::SetNoBackupFlag", Caching_SetNoBackupFlag),
        NUVRA_BINDING("NuvraEngine.Caching::ResetNoBackupFlag", Caching_ResetNoBackupFlag),
    };
    // The constructor reads kBindings, so the table has to stand above it.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
