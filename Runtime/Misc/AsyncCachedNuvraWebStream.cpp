/*
 * Loads an asset bundle whose member files already lie in a cache folder, as an operation of the
 * preload manager. The loading step finds the folder, compares the CRC if one was given and
 * registers the members with the persistent manager; the main-thread step then makes the bundle
 * object from them. The member list links the two steps: it is filled only when every member is
 * registered, so an empty list tells the second step that loading failed. Errors are kept as text
 * behind a mutex, since both steps can write them.
 */
#include "Runtime/Misc/AsyncCachedNuvraWebStream.h"

#include "Runtime/Core/Files/File.h"
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Loading/BundleCache/BundleCache.h"
#include "Runtime/Loading/Persistent/PersistentManager.h"
#include "Runtime/Loading/WebStream/WebStreamFormat.h"
#include "Runtime/Misc/AssetBundle.h"

#include <cstdio>
#include <memory>

namespace
{
    constexpr size_t kCRCBlockSize = 65536;

    // The CRC-32 of the member files one after another, read in 64 KiB
    // blocks; a file that cannot be opened adds nothing.
    uint32_t MembersCRC(const std::string& folder, const std::vector<std::string>& names)
    {
        // One running CRC covers all files, so the order of the names changes the result.
        uint32_t crc = InitCRC32();
        std::unique_ptr<uint8_t[]> block(new uint8_t[kCRCBlockSize]);
        for (const std::string& name : names)
        {
            const std::string path = folder + "/" + name;
            File file;
            if (!file.Open(path, kReadPermission, kSilentReturnOnOpenFail))
                continue;
            const int64_t length = GetFileLength(path);
            int64_t at = 0;
            // A file of 150000 bytes is read as 65536, 65536 and 18928. A short read continues
            // from where it stopped, and an empty read ends the file, so the loop cannot hang.
            while (at < length)
            {
                const size_t want = static_cast<size_t>(std::min<int64_t>(length - at, kCRCBlockSize));
                const size_t got = file.ReadAt(at, block.get(), want);
                if (got == 0)
                    break;
                crc = UpdateCRC32(crc, block.get(), got);
                at += static_cast<int64_t>(got);
            }
        }
        return FinalizeCRC32(crc);
    }
}

AsyncCachedNuvraWebStream::AsyncCachedNuvraWebStream(const std::string& url, int version, uint32_t crc)
    : m_Url(url), m_Version(version), m_ExpectedCRC(crc)
{
}

// Returns a copy made under the lock, so the caller's text stays valid if Fail replaces the
// message.
std::string AsyncCachedNuvraWebStream::GetError() const
{
    std::lock_guard<std::mutex> lock(m_ErrorMutex);
    return m_Error;
}

void AsyncCachedNuvraWebStream::Fail(const std::string& error)
{
    std::lock_guard<std::mutex> lock(m_ErrorMutex);
    m_Error = error;
}

void AsyncCachedNuvraWebStream::LoadOnThread()
{
    LoadCachedBundle();
    // Set here because LoadCachedBundle has many early returns; progress reaches 1 on failure too.
    SetProgress(1.0f);
}

void AsyncCachedNuvraWebStream::LoadCachedBundle()
{
    const std::shared_ptr<BundleCache> cache = GetBundleCacheManager().GetCurrentCache();
    const std::string folder = cache != nullptr ? cache->GetPath(BundleCache::GetCacheFolderName(m_Url, m_Version), false) : "";
    if (folder.empty())
    {
        // Queries carry tokens: the URL is shown without them.
        Fail("Cannot find cache folder for " + UrlForDisplay(m_Url));
        return;
    }
    std::vector<std::string> names;
    // An empty member list must fail here, as FinishOnMainThread would otherwise finish with
    // neither a bundle nor an error.
    if (!BundleCache::ReadFolderInfo(folder, nullptr, &names) || names.empty())
    {
        Fail("Could not read __info file.");
        return;
    }
    cache->MarkAsUsed(m_Url, m_Version);
    // Zero means that no CRC was given, and the files are then not read for a check.
    if (m_ExpectedCRC != 0)
    {
        const uint32_t computed = MembersCRC(folder, names);
        if (computed != m_ExpectedCRC)
        {
            // Nothing is registered yet, so the folder can go without unloading any member.
            DeleteRecursive(folder);
            char text[160];
            std::snprintf(text, sizeof(text),
                "CRC Mismatch. Provided %x, calculated %x from downloaded data. Will not load cached AssetBundle",
                m_ExpectedCRC, computed);
            Fail(text);
            return;
        }
    }
    PersistentManager* manager = GetPersistentManagerPtr();
    if (manager == nullptr)
    {
        Fail("Cannot load cached AssetBundle.");
        return;
    }
    // The lock spans both loops, so no other load can take a name between the test and the
    // registration. Each exit below has to unlock by hand.
    manager->Lock();
    for (const std::string& name : names)
    {
        if (manager->IsStreamLoaded(name))
        {
            manager->Unlock();
            // Stored before the error text, so a thread that reads this error also sees the flag.
            m_AlreadyLoaded.store(true);
            Fail("Cannot load cached AssetBundle. A file of the same name is already loaded from another AssetBundle.");
            return;
        }
    }
    for (size_t i = 0; i < names.size(); ++i)
    {
        // A member may only take a name bundles may use, never one of the
        // player's own files.
        if (!IsAcceptableBundleMemberName(names[i]) || !manager->LoadFileCompletely(names[i], folder + "/" + names[i]))
        {
            // Takes back the members before the failed one: a failure at index 2 unloads 0 and 1.
            for (size_t j = 0; j < i; ++j)
                manager->UnloadStream(names[j]);
            manager->Unlock();
            Fail("Cannot load cached AssetBundle.");
            return;
        }
    }
    manager->Unlock();
    m_Members = names;
}

void AsyncCachedNuvraWebStream::FinishOnMainThread()
{
    if (!m_Members.empty())
    {
        // On failure the callee has already unregistered the members, so only the error is left to
        // set.
        if (AssetBundle* bundle = CreateAssetBundleFromRegisteredMembers(UrlForDisplay(m_Url), m_Members))
            m_BundleInstanceID.store(bundle->GetInstanceID());
        else
            Fail("Cannot load cached AssetBundle.");
    }
    MarkDone(1.0f);
}

AssetBundle* AsyncCachedNuvraWebStream::GetAssetBundle() const
{
    // The bundle is looked up by ID on each call instead of keeping a pointer that could outlive
    // it.
    return dynamic_cast<AssetBundle*>(InstanceIDToObjectLocked(m_BundleInstanceID.load()));
}

AsyncCachedNuvraWebStream* CreateCachedBundleLoadOperation(const std::string& url, int version, uint32_t crc)
{
    auto* operation = new AsyncCachedNuvraWebStream(url, version, crc);
    // The constructor only stores its arguments; the work starts through this queue.
    GetPreloadManager().AddOperation(operation);
    return operation;
}
