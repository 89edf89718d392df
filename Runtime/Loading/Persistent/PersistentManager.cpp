// The persistent manager: file indices, stream slots and their file ID
// tables, reference conversion, stream registration and main-thread loads.
// The loading-thread side lives in PersistentManagerThreaded.cpp.
#include "Runtime/Loading/Persistent/PersistentManager.h"

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Utility/AsciiCase.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Cache/ResourceImage.h"
#include "Runtime/Loading/Persistent/LoadedObjectAwakeQueue.h"
#include "Runtime/Loading/Persistent/Remapper.h"
#include "Runtime/Loading/SerializedFile/SerializedFile.h"

#include <algorithm>
#include <cstring>

namespace PersistentManagerDetail
{
    // Opens serialized files on demand and converts between the references stored in them and
    // instance IDs. A path becomes an index through the derived class's InsertPathName, the index
    // selects a stream slot and two file ID tables, and the remapper ties index plus path ID to an
    // instance ID. ReadObject walks back from ID to location to open file to object, keeping the
    // file's index on a stack meanwhile so that references resolve against its tables. Nested
    // calls take the main mutex again, so its owner must be able to relock it.
    PersistentManager* s_Manager = nullptr;

    const int kFileBlockSize = 7168;
    const unsigned kOptionWholeStream = 0x100;
    const unsigned kOptionBuiltinResources = 0x1000000;

    // Case-insensitive for ASCII letters only.
    int ComparePathsNoCase(const std::string& a, const std::string& b)
    {
        const size_t n = std::min(a.size(), b.size());
        for (size_t i = 0; i < n; ++i)
        {
            // Compared as unsigned, so bytes from 128 up sort after ASCII even where char is
            // signed.
            const unsigned char x = static_cast<unsigned char>(FoldAsciiCase(a[i]));
            const unsigned char y = static_cast<unsigned char>(FoldAsciiCase(b[i]));
            if (x != y)
                return x < y ? -1 : 1;
        }
        // When the shared part is equal the shorter path sorts first: "Lib" against "library"
        // folds equal for 3 characters, then 3 < 7 gives -1.
        return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    }

    // Answers the first entry not below the path, which may be a different path or the end, so
    // callers compare again before using it. Inserting at this position keeps the table sorted,
    // which the binary search depends on.
    std::vector<std::pair<std::string, std::string>>::iterator FindRemap(
        std::vector<std::pair<std::string, std::string>>& table, const std::string& path)
    {
        return std::lower_bound(table.begin(), table.end(), path,
            [](const std::pair<std::string, std::string>& entry, const std::string& p) {
                return ComparePathsNoCase(entry.first, p) < 0;
            });
    }
}

// The two pools are declared before the list and map that allocate from them, so they are built
// first and destroyed last. Keep that order in the class.
PersistentManager::PersistentManager(int cacheCount)
    : m_Remapper(NUVRA_NEW(Remapper, kMemSerialization)())
    , m_CacheCount(cacheCount)
    , m_RecordPool("Remapper pool", 16384)
    , m_RecordIndexPool("RemapperMap pool", 16384)
    , m_ThreadedLoadList(RecordList::allocator_type(&m_RecordPool))
    , m_ThreadedLoadIndex(RecordIndex::allocator_type(&m_RecordIndexPool))
{
}

// The derived part is already gone here, so nothing on this route may call the pure virtual path
// functions; DeleteStream works from the index alone.
PersistentManager::~PersistentManager()
{
    {
        Mutex::AutoLock lock(m_MainMutex);
        for (int index = 0; index < static_cast<int>(m_Streams.size()); ++index)
            DeleteStream(index);
        NUVRA_DELETE(m_Remapper, kMemSerialization);
        m_Remapper = nullptr;
    }
    Mutex::AutoLock integration(m_IntegrationMutex);
    // Objects of records never handed over were never registered; nothing
    // else can reach them.
    for (ThreadedLoadRecord& record : m_ThreadedLoadList)
    {
        if (record.object != nullptr)
            Object::DestroyAndFree(record.object);
    }
    // The index holds iterators into the list, so it is emptied first.
    m_ThreadedLoadIndex.clear();
    m_ThreadedLoadList.clear();
    // Another manager may have been installed since; its pointer must survive this one's
    // destruction.
    if (PersistentManagerDetail::s_Manager == this)
        PersistentManagerDetail::s_Manager = nullptr;
}

// Needs an installed manager, as the pointer is dereferenced unchecked; GetPersistentManagerPtr is
// the form that can answer null.
PersistentManager& GetPersistentManager()
{
    return *PersistentManagerDetail::s_Manager;
}

PersistentManager* GetPersistentManagerPtr()
{
    return PersistentManagerDetail::s_Manager;
}

// Only the pointer changes: a manager installed earlier is not destroyed by this.
void SetPersistentManager(PersistentManager* manager)
{
    PersistentManagerDetail::s_Manager = manager;
}

void CleanupPersistentManager()
{
    PersistentManager* manager = PersistentManagerDetail::s_Manager;
    if (manager == nullptr)
        return;
    NUVRA_DELETE(manager, kMemSerialization);
    PersistentManagerDetail::s_Manager = nullptr;
}

void PersistentManager::ReserveLowInstanceIDs()
{
    // The mark is only ever raised: 400 becomes 10000, while 25000 stays as it is.
    if (m_Remapper->GetHighestInstanceID() < 10000)
        m_Remapper->SetHighestInstanceID(10000);
    ReserveRuntimeInstanceIDs();
}

// Files and streams.

void PersistentManager::AddPathRemap(const std::string& path, const std::string& target)
{
    auto found = PersistentManagerDetail::FindRemap(m_PathRemap, path);
    const bool exists = found != m_PathRemap.end() && PersistentManagerDetail::ComparePathsNoCase(found->first, path) == 0;
    if (target.empty())
    {
        if (exists)
            m_PathRemap.erase(found);
        return;
    }
    // Because an existing entry keeps its target, changing one takes two calls: an empty target to
    // remove it, then the new target.
    if (!exists)
        m_PathRemap.insert(found, std::make_pair(path, target));
}

// Follows a single step only. With a remapped to b and b to c, resolving a gives b.
std::string PersistentManager::ResolvePath(const std::string& path)
{
    Mutex::AutoLock lock(m_MainMutex);
    auto found = PersistentManagerDetail::FindRemap(m_PathRemap, path);
    if (found != m_PathRemap.end() && PersistentManagerDetail::ComparePathsNoCase(found->first, path) == 0)
        return found->second;
    return path;
}

bool PersistentManager::IsBuiltinResourceFile(const std::string& path)
{
    using PersistentManagerDetail::ComparePathsNoCase;
    return ComparePathsNoCase(path, "library/nuvra default resources") == 0 ||
        ComparePathsNoCase(path, "library/nuvra_web_old") == 0 ||
        ComparePathsNoCase(path, "library/nuvra editor resources") == 0;
}

// The three vectors grow together so that one file index is valid in each of them. Growth can move
// the entries, so no StreamEntry reference may be held across a call that might add an index.
void PersistentManager::AddStreamSlot()
{
    m_Streams.emplace_back();
    m_GlobalToLocal.emplace_back();
    m_LocalToGlobal.emplace_back();
}

// Empties the slot but keeps it, so the index stays valid and a later open can fill it again. The
// tables are cleared because BuildFileIDTables rebuilds them from the next file's own reference
// list. The instance IDs in the remapper are left alone.
void PersistentManager::DeleteStream(int fileIndex)
{
    StreamEntry& entry = m_Streams[fileIndex];
    if (entry.stream != nullptr)
    {
        NUVRA_DELETE(entry.stream, kMemSerialization);
        entry.stream = nullptr;
    }
    // The file only borrows its side-file images; they go after it.
    for (ResourceImage*& image : entry.resourceImages)
    {
        if (image != nullptr)
            NUVRA_DELETE(image, kMemResource);
        image = nullptr;
    }
    m_GlobalToLocal[fileIndex].Clear();
    m_LocalToGlobal[fileIndex].Clear();
}

// A failure at any step leaves the stream null and nothing remembers it, so the next call tries
// again. A file that appears later is therefore picked up.
StreamEntry& PersistentManager::OpenStream(int fileIndex)
{
    Mutex::AutoLock lock(m_MainMutex);
    StreamEntry& entry = m_Streams[fileIndex];
    if (entry.stream != nullptr)
        return entry;

    const std::string path = GetPathName(fileIndex);
    if (path.empty())
        return entry;
    // Relative paths are joined to the engine's current directory (the data
    // folder) by the file functions, never the process's working directory.
    const std::string resolved = ResolvePath(path);
    if (!FileExists(resolved))
        return entry;
    // Decided by the registered path, not the resolved one, so a built-in file remapped elsewhere
    // still opens with the built-in option.
    const bool builtin = IsBuiltinResourceFile(path);

    SerializedFile* file = NUVRA_NEW(SerializedFile, kMemSerialization)();
    // The slot owns the file before it is read, so that DeleteStream can undo a failed read
    // completely, freeing the file first and then the images it borrowed.
    entry.stream = file;
    for (int i = 0; i < SerializedFile::kResourceImageCount; ++i)
    {
        const std::string candidate = resolved + "." + ResourceImage::kSuffixes[i];
        if (FileExists(candidate))
            entry.resourceImages[i] = NUVRA_NEW(ResourceImage, kMemResource)(candidate, i == 2);
    }
    if (file->InitializeRead(resolved, entry.resourceImages, PersistentManagerDetail::kFileBlockSize, m_CacheCount,
            builtin ? PersistentManagerDetail::kOptionBuiltinResources : 0, 0))
        BuildFileIDTables(fileIndex);
    else
        DeleteStream(fileIndex);
    // Looked up afresh because building the tables may have added slots and moved the vector,
    // which would leave the earlier reference dangling.
    return m_Streams[fileIndex];
}

// Links the file's own numbering with the global indices, in both directions. If file 4 lists two
// references whose paths have indices 7 and 2, the pairs are 7 with file ID 1 and 2 with file ID
// 2, plus 4 with file ID 0 for itself. Paths not seen before get an index and an empty slot here,
// but their files are not opened.
void PersistentManager::BuildFileIDTables(int fileIndex)
{
    // Entering a reference may add stream slots and move every entry, so
    // the slot is looked up by index, never held by reference, across it.
    SerializedFile& file = *m_Streams[fileIndex].stream;
    // DeleteStream leaves this value in place, so it never drops when a file is closed and opened
    // again.
    m_Streams[fileIndex].highestPathID = std::max(m_Streams[fileIndex].highestPathID, file.GetHighestPathID());
    // The list belongs to the heap-allocated file, which does not move when slots are added, so
    // this reference can be held through the loop.
    const SerializedFile::ExternalRefs& externals = file.GetExternalRefs();
    const int count = static_cast<int>(externals.size());
    for (int i = 0; i < count; ++i)
    {
        const int global = InsertFileReference(externals[i], true);
        // Skipping leaves a gap instead of shifting later numbers; references stored in the file
        // count on their position in the list.
        if (global < 0)
            continue;
        m_GlobalToLocal[fileIndex].Set(global, i + 1);
        m_LocalToGlobal[fileIndex].Set(i + 1, global);
    }
    m_GlobalToLocal[fileIndex].Set(fileIndex, 0);
    m_LocalToGlobal[fileIndex].Set(0, fileIndex);
}

// An unknown path gets an index and a slot even if its file turns out not to exist.
SerializedFile* PersistentManager::GetSerializedFile(const std::string& path)
{
    const int index = InsertPathName(path, true);
    if (index < 0)
        return nullptr;
    return OpenStream(index).stream;
}

bool PersistentManager::IsStreamLoaded(const std::string& path)
{
    Mutex::AutoLock lock(m_MainMutex);
    // Asked without creation, so a mere query never adds an index.
    const int index = InsertPathName(path, false);
    return index >= 0 && m_Streams[index].stream != nullptr;
}

// Answers from the set under its own mutex, so it need not wait for an object read that holds the
// main mutex. The set compares names exactly, unlike the index lookup, so the path must be spelled
// as it was registered.
bool PersistentManager::IsWholeStream(const std::string& path)
{
    Mutex::AutoLock lock(m_WholeStreamMutex);
    return m_WholeStreams.count(path) != 0;
}

bool PersistentManager::IsRegisteredFile(const std::string& path)
{
    Mutex::AutoLock lock(m_MainMutex);
    const int index = InsertPathName(path, false);
    if (index < 0 || m_Streams[index].stream == nullptr)
        return false;
    const SerializedFile* file = m_Streams[index].stream;
    return file->IsMemoryStream() || file->IsWholeStream();
}

bool PersistentManager::LoadFileCompletely(const std::string& path, const std::string& filePath)
{
    Mutex::AutoLock lock(m_MainMutex);
    const int index = InsertPathName(path, true);
    if (index < 0)
        return false;
    StreamEntry& entry = m_Streams[index];
    if (entry.stream != nullptr)
    {
        ErrorString("Tryng to load a stream which is already loaded.");
        // The new file takes the slot; the old one would otherwise leak.
        DeleteStream(index);
    }
    // An earlier stream is already closed at this point, so a failure from here on leaves the slot
    // empty.
    if (!FileExists(filePath))
        return false;
    SerializedFile* file = NUVRA_NEW(SerializedFile, kMemSerialization)();
    // Files registered as a whole are opened without side files, and the slot's image pointers
    // stay null.
    ResourceImage* const noImages[SerializedFile::kResourceImageCount] = { nullptr, nullptr, nullptr };
    if (!file->InitializeRead(filePath, noImages, PersistentManagerDetail::kFileBlockSize, m_CacheCount,
            PersistentManagerDetail::kOptionWholeStream, 0))
    {
        NUVRA_DELETE(file, kMemSerialization);
        return false;
    }
    file->SetIsWholeStream(true);
    // This must be the last use of the entry reference, since building the tables may move the
    // slots.
    entry.stream = file;
    BuildFileIDTables(index);
    Mutex::AutoLock whole(m_WholeStreamMutex);
    m_WholeStreams.insert(path);
    return true;
}

bool PersistentManager::LoadMemoryStream(const std::string& path, std::uint8_t* const* blocks, size_t baseOffset, size_t size)
{
    Mutex::AutoLock lock(m_MainMutex);
    const int index = InsertPathName(path, true);
    if (index < 0)
        return false;
    // A re-registered slot releases the earlier file first.
    if (m_Streams[index].stream != nullptr)
        DeleteStream(index);
    const unsigned options = IsBuiltinResourceFile(path)
        ? (PersistentManagerDetail::kOptionBuiltinResources | PersistentManagerDetail::kOptionWholeStream)
        : PersistentManagerDetail::kOptionWholeStream;
    SerializedFile* file = NUVRA_NEW(SerializedFile, kMemSerialization)();
    // The reader takes size before baseOffset, the reverse of this method's parameters. Both are
    // size_t, so a swap would compile without notice.
    if (!file->InitializeReadFromMemory(ResolvePath(path), blocks, size, baseOffset, options))
    {
        NUVRA_DELETE(file, kMemSerialization);
        return false;
    }
    m_Streams[index].stream = file;
    BuildFileIDTables(index);
    Mutex::AutoLock whole(m_WholeStreamMutex);
    m_WholeStreams.insert(path);
    return true;
}

bool PersistentManager::LoadStreamAtOffset(const std::string& path, const std::string& filePath, unsigned options, size_t baseOffset)
{
    Mutex::AutoLock lock(m_MainMutex);
    const int index = InsertPathName(path, true);
    // An open slot is refused here, whereas the other two registrations close the earlier file and
    // carry on. A path that has an index but no open stream is accepted.
    if (index < 0 || m_Streams[index].stream != nullptr)
        return false;
    if (!FileExists(filePath))
        return false;
    SerializedFile* file = NUVRA_NEW(SerializedFile, kMemSerialization)();
    ResourceImage* const noImages[SerializedFile::kResourceImageCount] = { nullptr, nullptr, nullptr };
    if (!file->InitializeRead(filePath, noImages, PersistentManagerDetail::kFileBlockSize, m_CacheCount, options, baseOffset))
    {
        NUVRA_DELETE(file, kMemSerialization);
        return false;
    }
    // The mark keeps UnloadUnusedFiles from closing the member. OpenStream could not bring it
    // back, because it looks for a file at the registered path and knows neither the container nor
    // the offset.
    file->SetIsWholeStream(true);
    m_Streams[index].stream = file;
    BuildFileIDTables(index);
    Mutex::AutoLock whole(m_WholeStreamMutex);
    m_WholeStreams.insert(path);
    return true;
}

// Works for ordinary files too, which simply reopen on next use; erasing a path that is not in the
// set does nothing. A registered member has to be registered again by its owner.
void PersistentManager::UnloadStream(const std::string& path)
{
    Mutex::AutoLock lock(m_MainMutex);
    const int index = InsertPathName(path, false);
    if (index < 0 || m_Streams[index].stream == nullptr)
        return;
    DeleteStream(index);
    Mutex::AutoLock whole(m_WholeStreamMutex);
    m_WholeStreams.erase(path);
}

// With five slots, one empty, two whole streams and two ordinary files, this closes two and
// reports two still loaded. It must not be called from inside an object read: the mutex would let
// the reading thread in, and the file being read would be deleted.
void PersistentManager::UnloadUnusedFiles()
{
    Mutex::AutoLock lock(m_MainMutex);
    int unloaded = 0;
    int kept = 0;
    for (int index = 0; index < static_cast<int>(m_Streams.size()); ++index)
    {
        SerializedFile* file = m_Streams[index].stream;
        if (file == nullptr)
            continue;
        if (file->IsMemoryStream() || file->IsWholeStream())
        {
            ++kept;
            continue;
        }
        DeleteStream(index);
        ++unloaded;
    }
    ConsolePrintf("Unloading %d Unused Serialized files (Serialized files now loaded: %d / Dirty serialized files: %d)\n",
        unloaded, kept, 0);
}

// Instance IDs and references.

int PersistentManager::GetInstanceIDFromPathAndFileID(const std::string& path, int pathID)
{
    Mutex::AutoLock lock(m_MainMutex);
    const int index = InsertPathName(path, true);
    if (index < 0)
        return 0;
    // The file is neither opened nor searched, so a nonzero ID does not show that the object
    // exists; IsObjectAvailable answers that.
    return m_Remapper->GetOrCreateInstanceID(ObjectLocation(index, pathID));
}

int PersistentManager::GetClassIDFromPathAndFileID(const std::string& path, int pathID)
{
    Mutex::AutoLock lock(m_MainMutex);
    SerializedFile* file = GetSerializedFile(path);
    if (file == nullptr || !file->IsAvailable(pathID))
        return -1;
    return file->GetClassID(pathID);
}

bool PersistentManager::ListObjectsInFile(const std::string& path, std::vector<StoredObjectInfo>& out)
{
    Mutex::AutoLock lock(m_MainMutex);
    // Cleared before the first return, so a false result comes with an empty list.
    out.clear();
    const int index = InsertPathName(path, true);
    if (index < 0)
        return false;
    SerializedFile* file = OpenStream(index).stream;
    if (file == nullptr)
        return false;
    std::vector<int> pathIDs;
    file->GetAllPathIDs(pathIDs);
    out.reserve(pathIDs.size());
    // Listing gives an instance ID to objects that have never been loaded, without reading any of
    // them.
    for (int pathID : pathIDs)
        out.push_back(StoredObjectInfo { file->GetClassID(pathID), m_Remapper->GetOrCreateInstanceID(ObjectLocation(index, pathID)) });
    return true;
}

int PersistentManager::ActiveFileReferenceToInstanceID(const LocalSerializedObjectIdentifier& reference)
{
    Mutex::AutoLock lock(m_MainMutex);
    const int active = GetActiveFile();
    if (active < 0)
        return 0;
    return LocalReferenceToInstanceID(active, reference);
}

// Path ID 0 is the null reference and gives 0. If file 4 has file ID 1 tied to index 7, then {1,
// 20} means path ID 20 in file 7, and {0, 20} means path ID 20 in file 4 itself. File ID 0 skips
// the range check, so fileIndex must already be an existing index.
int PersistentManager::LocalReferenceToInstanceID(int fileIndex, const LocalSerializedObjectIdentifier& reference)
{
    Mutex::AutoLock lock(m_MainMutex);
    if (reference.localIdentifierInFile == 0)
        return 0;
    int globalIndex = fileIndex;
    if (reference.localSerializedFileIndex != 0)
    {
        if (fileIndex < 0 || fileIndex >= static_cast<int>(m_LocalToGlobal.size()) ||
            !m_LocalToGlobal[fileIndex].Find(reference.localSerializedFileIndex, globalIndex))
            return 0;
    }
    return m_Remapper->GetOrCreateInstanceID(ObjectLocation(globalIndex, reference.localIdentifierInFile));
}

LocalSerializedObjectIdentifier PersistentManager::InstanceIDToLocalReference(int instanceID)
{
    Mutex::AutoLock lock(m_MainMutex);
    if (instanceID == 0)
        return LocalSerializedObjectIdentifier();
    ObjectLocation location;
    if (!m_Remapper->InstanceIDToLocation(instanceID, location))
        return LocalSerializedObjectIdentifier();
    return GlobalToLocalReference(location);
}

// Can change the active file: a target file it does not reference yet is added to its external
// references, and both tables learn the new number. If AddExternalRef answers 3 for index 9,
// location (9, 30) becomes {3, 30}, and the next object of file 9 finds 3 in the table. Without an
// open active file the answer is {0, 0}, which reads back as the null reference.
LocalSerializedObjectIdentifier PersistentManager::GlobalToLocalReference(const ObjectLocation& location)
{
    Mutex::AutoLock lock(m_MainMutex);
    LocalSerializedObjectIdentifier local;
    const int active = GetActiveFile();
    if (active < 0 || location.serializedFileIndex < 0)
        return local;
    int fileID = 0;
    if (!m_GlobalToLocal[active].Find(location.serializedFileIndex, fileID))
    {
        SerializedFile* activeFile = m_Streams[active].stream;
        if (activeFile == nullptr)
            return local;
        fileID = activeFile->AddExternalRef(GetFileReference(location.serializedFileIndex));
        m_GlobalToLocal[active].Set(location.serializedFileIndex, fileID);
        m_LocalToGlobal[active].Set(fileID, location.serializedFileIndex);
    }
    local.localSerializedFileIndex = fileID;
    local.localIdentifierInFile = location.pathID;
    return local;
}

// True means only that the path has an index, even if no object was mapped to it. The list of
// removed IDs is dropped, and an open stream stays open.
bool PersistentManager::RemoveObjectsFromPath(const std::string& path)
{
    Mutex::AutoLock lock(m_MainMutex);
    const int index = InsertPathName(path, false);
    if (index < 0)
        return false;
    std::vector<int> removed;
    m_Remapper->RemoveFileIndex(index, removed);
    return true;
}

void PersistentManager::GetLoadedInstanceIDsAtPath(const std::string& path, std::set<int>& out)
{
    Mutex::AutoLock lock(m_MainMutex);
    const int index = InsertPathName(path, false);
    if (index < 0)
        return;
    // The set is not cleared here, so a caller can pass one set for several paths.
    m_Remapper->CollectLoadedInstanceIDs(index, out);
}

void PersistentManager::MakeObjectUnpersistent(int instanceID, int mode)
{
    // Looked up before the main mutex: the registry lock comes after it.
    Object* object = InstanceIDToObjectLocked(instanceID);
    // An object in memory that is already unpersistent has nothing to undo. One that is not in
    // memory goes on, because its mapping still has to be removed.
    if (object != nullptr && !object->IsPersistent())
        return;
    Mutex::AutoLock lock(m_MainMutex);
    // Must come before RemoveInstanceID, as DestroyFromFile finds the file and path ID through the
    // very mapping that call removes.
    if (mode == 1)
        DestroyFromFile(instanceID);
    m_Remapper->RemoveInstanceID(instanceID);
    if (object != nullptr)
        object->SetIsPersistent(false);
}

// Takes no lock, so the caller must hold the main mutex. The location is to be used only when a
// file is returned.
SerializedFile* PersistentManager::OpenStreamOfInstanceID(int instanceID, ObjectLocation& location)
{
    if (!m_Remapper->InstanceIDToLocation(instanceID, location) || location.serializedFileIndex < 0 ||
        location.serializedFileIndex >= static_cast<int>(m_Streams.size()))
        return nullptr;
    return OpenStream(location.serializedFileIndex).stream;
}

void PersistentManager::DestroyFromFile(int instanceID)
{
    Mutex::AutoLock lock(m_MainMutex);
    ObjectLocation location;
    if (SerializedFile* file = OpenStreamOfInstanceID(instanceID, location))
        file->DestroyObject(location.pathID);
}

bool PersistentManager::IsObjectAvailable(int instanceID)
{
    // Asked before the main mutex is taken, so a pending object is reported without waiting for
    // the read in progress.
    if (IsThreadedObjectPending(instanceID))
        return true;
    Mutex::AutoLock lock(m_MainMutex);
    ObjectLocation location;
    SerializedFile* file = OpenStreamOfInstanceID(instanceID, location);
    if (file == nullptr || !file->IsAvailable(location.pathID))
        return false;
    // An entry whose class is unknown or abstract cannot be turned into an object, so it counts as
    // unavailable although it is stored.
    const ClassInfo* info = FindClassInfo(file->GetClassID(location.pathID));
    return info != nullptr && !info->isAbstract;
}

bool PersistentManager::InstanceIDToObjectLocation(int instanceID, ObjectLocation& location)
{
    Mutex::AutoLock lock(m_MainMutex);
    return m_Remapper->InstanceIDToLocation(instanceID, location);
}

void PersistentManager::PushActiveFile(int fileIndex)
{
    Mutex::AutoLock lock(m_MainMutex);
    m_ActiveFileStack.push_back(fileIndex);
}

void PersistentManager::PopActiveFile()
{
    Mutex::AutoLock lock(m_MainMutex);
    if (!m_ActiveFileStack.empty())
        m_ActiveFileStack.pop_back();
}

// Main-thread loads.

bool PersistentManager::ReadObjectFromFile(SerializedFile& file, int fileIndex, int pathID, int instanceID,
    ObjectCreationMode mode, bool persistent, Object*& slot)
{
    // The file destroys an object it produced whose data turned out corrupt,
    // so a failed read never leaves a zero-filled object to awaken.
    m_ActiveFileStack.push_back(fileIndex);
    const bool read = file.ReadObject(pathID, instanceID, mode, persistent, slot);
    // Reads can nest. While an object of file 4 is read, one of file 7 may be needed, making the
    // stack 4, 7; popping brings 4 back, so the rest of the outer object resolves against its own
    // file again.
    m_ActiveFileStack.pop_back();
    return read;
}

Object* PersistentManager::ReadObject(int instanceID)
{
    Mutex::AutoLock lock(m_MainMutex);
    // An object the loading thread has already produced is taken over instead of being read a
    // second time.
    if (Object* integrated = IntegrateObject(instanceID))
        return integrated;
    // An object whose threaded read is still under way is reached through a
    // reference back to it from what it reads (a damaged file's behaviour
    // naming itself as its script): a second copy read here would take its
    // id, and the threaded copy could never be registered or freed.
    if (IsThreadedObjectPending(instanceID))
        return nullptr;

    ObjectLocation location;
    SerializedFile* file = OpenStreamOfInstanceID(instanceID, location);
    if (file == nullptr)
        return nullptr;
    Object* object = nullptr;
    // The slot starts null so that the file produces a new object, where ReloadFromDisk passes an
    // existing one. Success is judged by the slot, which is null again after corrupt data.
    ReadObjectFromFile(*file, location.serializedFileIndex, location.pathID, instanceID, kCreateObjectDefault, true, object);
    if (object != nullptr)
    {
        // Objects it refers to are read (and repaired) on first use.
        object->CheckConsistency();
        object->AwakeFromLoad(kAwakeLoadedFromFile);
    }
    return object;
}

// Rereads the data into the existing object, so its instance ID and pointers to it stay the same.
// An object without a stored location is reported as an error, as is a file that cannot be opened.
bool PersistentManager::ReloadFromDisk(Object* object)
{
    if (object == nullptr)
        return false;
    Mutex::AutoLock lock(m_MainMutex);
    ObjectLocation location;
    if (!m_Remapper->InstanceIDToLocation(object->GetInstanceID(), location))
    {
        ErrorString("Trying to reload asset from disk that is not stored on disk");
        return false;
    }
    // The range is checked first because OpenStream indexes the slots directly, and a location may
    // carry -1 for no file.
    SerializedFile* file = location.serializedFileIndex >= 0 && location.serializedFileIndex < static_cast<int>(m_Streams.size())
        ? OpenStream(location.serializedFileIndex).stream
        : nullptr;
    if (file == nullptr)
    {
        ErrorString("Trying to reload asset but can't find object on disk");
        return false;
    }
    // The read takes its slot by reference and may change it, so it gets a copy and the parameter
    // stays as the caller gave it.
    Object* slot = object;
    // A reread that hits corrupt data has been reported by the file; it is
    // not a successful reload and the object is not awoken as one.
    if (!ReadObjectFromFile(*file, location.serializedFileIndex, location.pathID, object->GetInstanceID(),
            kCreateObjectDefault, true, slot))
        return false;
    // Same order as in ReadObject: consistency is checked first, so the awake step works on
    // checked values.
    object->CheckConsistency();
    AwakeSingleObject(object, kAwakeLoadedFromFile);
    return true;
}
