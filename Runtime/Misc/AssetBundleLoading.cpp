// Turning bytes into a loaded AssetBundle: from a web-stream container in
// memory (at once, or as a request run by the preload manager), from a
// decoded download, and from an uncompressed bundle file. The member files
// are registered with the persistent manager under their names, the bundle
// object is found in the first member (or made empty), and the
// compatibility check decides whether the bundle may be used.
//
// Every member name becomes a persistent-manager path, so each one must be a
// single plain path component with an accepted prefix: a bundle can never
// take the place of the player's own files. Every size and count of an
// uncompressed bundle file is bounded by the file before it is used.
#include "Runtime/Misc/AssetBundle.h"
#include "Runtime/Misc/AssetBundleCreateRequest.h"

#include "Runtime/Core/Files/File.h"
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Threads/Thread.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Loading/Persistent/PersistentManager.h"
#include "Runtime/Loading/WebStream/UncompressedFileStream.h"
#include "Runtime/Loading/WebStream/WebStreamDownload.h"
#include "Runtime/Loading/WebStream/WebStreamFormat.h"

#include <cstdio>
#include <cstring>
#include <functional>

namespace
{
    constexpr int kAssetBundleClassID = 142;
    constexpr size_t kRawFixedHeaderSize = 43;
    // Load flags of members read from an uncompressed bundle file.
    constexpr unsigned kRawMemberLoadFlags = 256;

    void LogBundleError(const char* format, const std::string& argument)
    {
        char message[1024];
        std::snprintf(message, sizeof(message), format, argument.c_str());
        ErrorString(message);
    }

    bool HasPrefix(const std::string& name, const char* prefix) { return name.compare(0, std::strlen(prefix), prefix) == 0; }

    bool AreAcceptableMembers(const std::vector<std::string>& names)
    {
        if (names.empty())
            return false;
        for (const std::string& name : names)
        {
            if (!IsAcceptableBundleMemberName(name))
                return false;
        }
        return true;
    }

    // Any member already loaded refuses the whole bundle; checked for all
    // members before anything is registered. The caller holds the lock.
    bool AnyMemberLoaded(PersistentManager& manager, const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
        {
            if (manager.IsStreamLoaded(name))
                return true;
        }
        return false;
    }

    void UnregisterMembers(PersistentManager& manager, const std::vector<std::string>& names, size_t count)
    {
        for (size_t i = 0; i < count && i < names.size(); ++i)
            manager.UnloadStream(names[i]);
    }

    // The name rule, then under the persistent manager's lock the
    // already-loaded test for every member and their registration, so no
    // other load comes between. A failed registration takes back the members
    // registered before it.
    bool RegisterMembers(const std::vector<std::string>& names, const std::string& bundleName, const char* alreadyLoaded,
        const std::function<bool(PersistentManager&, size_t)>& registerMember)
    {
        if (!AreAcceptableMembers(names))
        {
            ErrorString("The nuvra3d file is not a valid asset bundle.");
            return false;
        }
        PersistentManager* manager = GetPersistentManagerPtr();
        if (manager == nullptr)
            return false;
        manager->Lock();
        if (AnyMemberLoaded(*manager, names))
        {
            manager->Unlock();
            LogBundleError(alreadyLoaded, bundleName);
            return false;
        }
        for (size_t i = 0; i < names.size(); ++i)
        {
            if (!registerMember(*manager, i))
            {
                UnregisterMembers(*manager, names, i);
                manager->Unlock();
                LogBundleError("The asset bundle '%s' can't be loaded because it was not built with the right version or build target.", bundleName);
                return false;
            }
        }
        manager->Unlock();
        return true;
    }

    // The bundle object at path ID 1 (or 2) of the first member, or a new
    // empty one that passes the check only when checks are off.
    AssetBundle* FindOrMakeBundleObject(PersistentManager& manager, const std::string& firstMember)
    {
        for (int pathID : { 1, 2 })
        {
            if (manager.GetClassIDFromPathAndFileID(firstMember, pathID) != kAssetBundleClassID)
                continue;
            const int instanceID = manager.GetInstanceIDFromPathAndFileID(firstMember, pathID);
            if (AssetBundle* bundle = dynamic_cast<AssetBundle*>(PPtr<Object>(instanceID).Dereference()))
                return bundle;
            break;
        }
        auto* bundle = static_cast<AssetBundle*>(ProduceObject(kAssetBundleClassID, 0, kMemBaseObject, kCreateObjectDefault));
        if (bundle == nullptr)
            return nullptr;
        bundle->Reset();
        bundle->AwakeFromLoad(kAwakeCreatedFromCode);
        bundle->SetRuntimeCompatibility(0);
        return bundle;
    }

    uint32_t ReadBigEndian(const uint8_t* bytes)
    {
        return (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) | uint32_t(bytes[3]);
    }

    bool ReadFileRange(File& file, uint64_t offset, size_t size, std::vector<uint8_t>& out)
    {
        out.assign(size, 0);
        return size == 0 || file.ReadAt(static_cast<int64_t>(offset), out.data(), size) == size;
    }
}

bool IsAcceptableBundleMemberName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (char c : name)
    {
        if (c == '/' || c == '\\' || c == '\0' || c == ':')
            return false;
    }
    return HasPrefix(name, "BuildPlayer-") || HasPrefix(name, "CustomAssetBundle") || HasPrefix(name, "CAB");
}

// The steps shared by every source once the members are registered.
class AssetBundleLoader
{
public:
    static AssetBundle* CreateFromLoadedFiles(const std::string& bundleName, const std::vector<std::string>& members,
        std::vector<BundleFileEntry>* fileList, WebStreamDownload* stream, bool check)
    {
        PersistentManager* manager = GetPersistentManagerPtr();
        AssetBundle* bundle = manager != nullptr ? FindOrMakeBundleObject(*manager, members.front()) : nullptr;
        if (bundle == nullptr)
        {
            if (manager != nullptr)
                UnregisterMembers(*manager, members, members.size());
            return nullptr;
        }
        if (fileList != nullptr)
            bundle->SetFileList(std::move(*fileList));
        else
            bundle->m_StreamMembers = members;
        if (stream != nullptr)
            bundle->SetStream(stream);
        if (check)
        {
            std::string error;
            if (!bundle->CheckCompatibility(bundleName, error))
            {
                ErrorString(error.c_str());
                bundle->Unload(true);
                return nullptr;
            }
        }
        return bundle;
    }
};

AssetBundle* CreateAssetBundleFromRegisteredMembers(const std::string& bundleName, const std::vector<std::string>& members)
{
    if (members.empty())
        return nullptr;
    return AssetBundleLoader::CreateFromLoadedFiles(bundleName, members, nullptr, nullptr, true);
}

AssetBundle* LoadAssetBundleSerializedFiles(WebStreamDownload* stream, const std::string& bundleName, bool check)
{
    FileStream* reader = stream != nullptr ? stream->GetReader() : nullptr;
    if (reader == nullptr)
        return nullptr;
    // A download that failed (cut, or a CRC that does not match) has no
    // files to trust.
    if (stream->HasError())
    {
        ErrorString(stream->GetError().c_str());
        return nullptr;
    }
    const std::vector<WebStreamEntry> entries = reader->GetEntries();
    if (!entries.empty() && stream->GetBundleInstanceID() != 0)
    {
        if (AssetBundle* existing = dynamic_cast<AssetBundle*>(PPtr<Object>(stream->GetBundleInstanceID()).Dereference()))
            return existing;
    }
    std::vector<std::string> names;
    for (const WebStreamEntry& entry : entries)
        names.push_back(entry.name);
    // Data that arrived from a file here, byte for byte as the file holds
    // it, is read from the file as it is needed, not kept in memory.
    std::string sourceFile;
    uint64_t dataOffset = 0;
    UncompressedFileStream* raw = dynamic_cast<UncompressedFileStream*>(reader);
    const bool fromFile = raw != nullptr && raw->GetKind() == 2 && raw->GetInPlaceFile(sourceFile, dataOffset);
    const bool registered = RegisterMembers(names, bundleName,
        "The asset bundle '%s' can't be loaded because another asset bundle with the same files are already loaded",
        [&](PersistentManager& manager, size_t i) {
            const WebStreamEntry& entry = entries[i];
            if (fromFile && manager.LoadStreamAtOffset(entry.name, sourceFile, kRawMemberLoadFlags, static_cast<size_t>(dataOffset + entry.start)))
                return true;
            // The reader spans the blocks up to the member's end; the member
            // starts at its offset inside them.
            return entry.blocks != nullptr && manager.LoadMemoryStream(entry.name, entry.blocks, entry.start, entry.end);
        });
    if (!registered)
        return nullptr;
    if (fromFile)
        raw->ReleaseInPlacePages();
    return AssetBundleLoader::CreateFromLoadedFiles(bundleName, names, nullptr, stream, check);
}

AssetBundle* CreateAssetBundleFromMemoryImmediate(const uint8_t* bytes, size_t length, bool check)
{
    WebStreamDownload* stream = StartAssetBundleStream(bytes, length);
    if (stream == nullptr)
        return nullptr;
    stream->WaitForCompletion();
    AssetBundle* bundle = LoadAssetBundleSerializedFiles(stream, "<unknown>", check);
    stream->Release();
    return bundle;
}

WebStreamDownload* StartAssetBundleStream(const uint8_t* bytes, size_t length)
{
    if (bytes == nullptr || length == 0)
        return nullptr;
    WebStreamHeader header;
    const int parsed = ParseWebStreamHeader(header, bytes, bytes + length);
    if (parsed == kWebStreamHeaderNeedsMore)
    {
        ErrorString("Asset bundle is incomplete");
        return nullptr;
    }
    if (parsed != kWebStreamHeaderComplete)
    {
        ErrorString("Error parsing asset bundle");
        return nullptr;
    }
    auto* stream = new WebStreamDownload(nullptr, 0, 0);
    stream->Retain();
    stream->FeedData(bytes, length, true);
    return stream;
}

AssetBundle* CreateAssetBundleFromFile(const std::string& path)
{
    File file;
    if (!file.Open(path, kReadPermission, kSilentReturnOnOpenFail))
        return nullptr;
    const uint64_t fileSize = static_cast<uint64_t>(GetFileLength(path));
    std::vector<uint8_t> fixed;
    if (fileSize < kRawFixedHeaderSize || !ReadFileRange(file, 0, kRawFixedHeaderSize, fixed))
    {
        ErrorString("Error while reading asset bundle header!");
        return nullptr;
    }
    const uint8_t* cursor = fixed.data();
    const uint8_t* end = cursor + fixed.size();
    std::string signature;
    if (!ReadNulTerminatedString(cursor, end, signature))
        return nullptr;
    if (signature != "NuvraRaw")
    {
        LogBundleError("This asset bundle was not created with UncompressedAssetBundle flag, expected id 'NuvraRaw', got '%s'", signature);
        return nullptr;
    }
    uint32_t ignored = 0;
    uint32_t headerSize = 0;
    uint32_t levelCount = 0;
    std::string version;
    if (!ReadBigEndian32(cursor, end, ignored) || !ReadNulTerminatedString(cursor, end, version)
        || !ReadNulTerminatedString(cursor, end, version) || !ReadBigEndian32(cursor, end, ignored)
        || !ReadBigEndian32(cursor, end, headerSize) || !ReadBigEndian32(cursor, end, ignored)
        || !ReadBigEndian32(cursor, end, levelCount))
        return nullptr;
    // The header and the directory are read whole: both must lie in the file.
    if (headerSize < kRawFixedHeaderSize || headerSize > fileSize)
        return nullptr;
    std::vector<uint8_t> header;
    if (!ReadFileRange(file, 0, headerSize, header))
        return nullptr;
    const uint64_t levelTableEnd = kRawFixedHeaderSize + uint64_t(levelCount) * 8;
    if (levelTableEnd + 8 > headerSize)
        return nullptr;
    const uint32_t directorySize = ReadBigEndian(header.data() + levelTableEnd + 4);
    if (directorySize < 4 || uint64_t(headerSize) + directorySize > fileSize)
    {
        ErrorString("Failed to parsed asset bundle header");
        return nullptr;
    }
    std::vector<uint8_t> directory;
    if (!ReadFileRange(file, headerSize, directorySize, directory))
        return nullptr;
    file.Close();

    // Count, then {name NUL, offset, size} per member; each member must lie
    // inside the file after the header.
    std::vector<BundleFileEntry> members;
    cursor = directory.data();
    end = cursor + directory.size();
    uint32_t count = 0;
    bool parsed = ReadBigEndian32(cursor, end, count) && count <= directory.size() / 9;
    for (uint32_t i = 0; parsed && i < count; ++i)
    {
        BundleFileEntry entry;
        uint32_t offset = 0;
        parsed = ReadNulTerminatedString(cursor, end, entry.name) && ReadBigEndian32(cursor, end, offset)
            && ReadBigEndian32(cursor, end, entry.size)
            && uint64_t(headerSize) + offset + entry.size <= fileSize;
        entry.offset = headerSize + offset;
        members.push_back(std::move(entry));
    }
    if (!parsed)
    {
        ErrorString("Failed to parsed asset bundle header");
        return nullptr;
    }
    std::vector<std::string> names;
    for (const BundleFileEntry& entry : members)
        names.push_back(entry.name);
    const bool registered = RegisterMembers(names, path,
        "The asset bundle '%s' can't be loaded because another asset bundle with the same files are already loaded.",
        [&](PersistentManager& manager, size_t i) {
            return manager.LoadStreamAtOffset(members[i].name, path, kRawMemberLoadFlags, members[i].offset);
        });
    if (!registered)
        return nullptr;
    return AssetBundleLoader::CreateFromLoadedFiles(path, names, &members, nullptr, true);
}

AssetBundleCreateRequest::AssetBundleCreateRequest(const uint8_t* bytes, size_t length)
{
    m_Stream = StartAssetBundleStream(bytes, length);
    if (m_Stream == nullptr)
    {
        MarkDone(1.0f);
        return;
    }
    GetPreloadManager().AddOperation(this);
}

AssetBundleCreateRequest::~AssetBundleCreateRequest()
{
    if (m_Stream != nullptr)
        m_Stream->Release();
}

float AssetBundleCreateRequest::GetProgress()
{
    if (m_Stream == nullptr || IsDone())
        return 1.0f;
    const float progress = m_Stream->GetProgress();
    SetProgress(progress);
    return progress;
}

void AssetBundleCreateRequest::LoadOnThread()
{
    // The decoding thread finishes on its own; the per-frame update of the
    // stream stays with the main thread.
    while (m_Stream != nullptr && !m_Stream->IsFinished() && !m_Stream->HasError())
        Thread::Sleep(0.001);
}

void AssetBundleCreateRequest::FinishOnMainThread()
{
    // The stream's own update runs here, on the main thread, before its
    // files are read.
    if (m_Stream != nullptr)
        m_Stream->Update();
    AssetBundle* bundle = LoadAssetBundleSerializedFiles(m_Stream, "<unknown>", m_CheckCompatibility.load());
    m_Result.store(bundle != nullptr ? bundle->GetInstanceID() : 0);
    MarkDone(1.0f);
}

AssetBundle* AssetBundleCreateRequest::GetAssetBundle() const
{
    return dynamic_cast<AssetBundle*>(PPtr<Object>(m_Result.load()).Dereference());
}
