// The one global owner of everything that ties engine objects to files.
//
// It gives every file path a file index (ASCII letters case-folded, in order
// of first use, never reused), opens the serialized file of an index when it
// is first needed, gives every stored object a stable positive even instance
// ID through its Remapper, translates between the {file ID, path ID} pairs
// stored in files and instance IDs, and loads objects by instance ID: on the
// main thread at once, or on the loading thread into a list of records from
// which the main thread later takes them over within a time budget. It also
// registers the streams of asset bundles (members in memory, members at an
// offset inside a bundle file, completely loaded member files), rereads an
// object from disk and closes files nothing needs any more.
//
// Locks, always in this order: the main mutex, then the integration mutex,
// then the object-registry lock; the main mutex, then the whole-stream-set
// mutex. The main mutex is held for the whole of every object read on either
// thread, so reads never overlap and the active-file stack always belongs to
// the read in progress. The integration mutex guards the threaded-load
// records, their index, the being-loaded set and the integration-allowed flag.
#pragma once

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Threads/Mutex.h"
#include "Runtime/Loading/Persistent/FileIDTable.h"
#include "Runtime/Loading/Persistent/ObjectLocation.h"
#include "Runtime/Loading/Persistent/PoolNodeAllocator.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

class SerializedFile;
class Remapper;
class ResourceImage;
class LoadedObjectAwakeQueue;
struct ExternalFileRef;
struct LoadProgress;

// One per file index: the open serialized file (null until opened; owned)
// and the highest path ID seen in it.
struct StreamEntry
{
    SerializedFile* stream = nullptr;
    int highestPathID = 0;
    // The file's "resG", "res" and "resS" side files (owned; the file only
    // borrows them), null where absent.
    ResourceImage* resourceImages[3] = { nullptr, nullptr, nullptr };
};

// One object read on the loading thread and not yet handed to the main
// thread. The object is not in the instance-ID map until it is.
struct ThreadedLoadRecord
{
    int instanceID = 0;
    Object* object = nullptr;
    // Set once the read and the loading-thread awake step are done.
    bool completed = false;
    // Set once the main thread has registered and repaired the record's
    // whole batch; the object then waits only for its awake. Another
    // object's repair may have destroyed it, so it is looked up by id.
    bool repaired = false;
};

// {class ID, instance ID} of one stored object of a file.
struct StoredObjectInfo
{
    int classID;
    int instanceID;
};

class PersistentManager
{
public:
    // cacheCount: blocks each file reader keeps cached.
    explicit PersistentManager(int cacheCount);
    // Deletes every open file and the remapper; records still waiting for
    // integration are dropped (their objects were never registered and are
    // destroyed).
    virtual ~PersistentManager();
    PersistentManager(const PersistentManager&) = delete;
    PersistentManager& operator=(const PersistentManager&) = delete;

    // File index of a reference's path; -1 when it is new and create is false.
    virtual int InsertFileReference(const ExternalFileRef& reference, bool create) = 0;
    // File index of a path (ASCII letters compared without case); -1 when it
    // is new and create is false. A new index gets a stream slot.
    virtual int InsertPathName(const std::string& path, bool create) = 0;
    // The path as first registered; empty for an unknown index.
    virtual std::string GetPathName(int fileIndex) = 0;
    virtual ExternalFileRef GetFileReference(int fileIndex) = 0;

    // The main mutex, for callers that make several calls in a row.
    void Lock() { m_MainMutex.Lock(); }
    void Unlock() { m_MainMutex.Unlock(); }

    // Raises the highest persistent ID to at least 10000 and moves the
    // runtime ID counter to -10000 or below, so IDs handed out later never
    // collide with the low IDs of the global managers.
    void ReserveLowInstanceIDs();

    // Files and streams.

    // An empty target removes the path's entry; otherwise a new entry is
    // added and an existing one keeps its target.
    void AddPathRemap(const std::string& path, const std::string& target);
    // The target of the path's remap entry, else the path itself.
    std::string ResolvePath(const std::string& path);
    // One of the three built-in resource paths, ignoring ASCII letter case.
    static bool IsBuiltinResourceFile(const std::string& path);
    // A new empty stream slot and two empty file ID tables.
    void AddStreamSlot();
    // The index's slot, opening its file on first use; the slot's stream
    // stays null when the file cannot be opened. fileIndex must exist. The
    // reference is valid until the next new file index.
    StreamEntry& OpenStream(int fileIndex);
    // Index with creation, then OpenStream. No lock: the caller holds it.
    SerializedFile* GetSerializedFile(const std::string& path);
    bool IsStreamLoaded(const std::string& path);
    bool IsWholeStream(const std::string& path);
    // An open file registered from memory or as a whole file (the members of
    // asset bundles): it stays open until its bundle is unloaded.
    bool IsRegisteredFile(const std::string& path);
    // Registers a whole file (the members of cached bundles).
    bool LoadFileCompletely(const std::string& path, const std::string& filePath);
    // Registers a file held in memory blocks of 102400 bytes (not owned; they
    // must outlive the stream).
    bool LoadMemoryStream(const std::string& path, std::uint8_t* const* blocks, size_t baseOffset, size_t size);
    // Registers a member stored at an offset inside a container file.
    bool LoadStreamAtOffset(const std::string& path, const std::string& filePath, unsigned options, size_t baseOffset);
    // Closes the path's stream; its objects keep their instance IDs.
    void UnloadStream(const std::string& path);
    // Closes every open stream that is neither a memory nor a whole stream.
    void UnloadUnusedFiles();

    // Instance IDs and references.

    int GetInstanceIDFromPathAndFileID(const std::string& path, int pathID);
    // -1 when the file cannot be opened or the object is not available.
    int GetClassIDFromPathAndFileID(const std::string& path, int pathID);
    // Every available object of the file with its instance ID, in path ID
    // order; false when the file cannot be opened.
    bool ListObjectsInFile(const std::string& path, std::vector<StoredObjectInfo>& out);
    // Relative to the file on top of the active-file stack; 0 when none.
    int ActiveFileReferenceToInstanceID(const LocalSerializedObjectIdentifier& reference);
    int LocalReferenceToInstanceID(int fileIndex, const LocalSerializedObjectIdentifier& reference);
    // Relative to the active file; {0, 0} for 0, an ID without location or
    // no active file.
    LocalSerializedObjectIdentifier InstanceIDToLocalReference(int instanceID);
    LocalSerializedObjectIdentifier GlobalToLocalReference(const ObjectLocation& location);
    bool RemoveObjectsFromPath(const std::string& path);
    void GetLoadedInstanceIDsAtPath(const std::string& path, std::set<int>& out);
    // Mode 1 first marks the object destroyed in its file.
    void MakeObjectUnpersistent(int instanceID, int mode);
    void DestroyFromFile(int instanceID);
    bool IsObjectAvailable(int instanceID);
    bool InstanceIDToObjectLocation(int instanceID, ObjectLocation& location);

    // Pushes and pops the active file around a read or a write of a file's
    // objects (references met meanwhile resolve against its tables).
    void PushActiveFile(int fileIndex);
    void PopActiveFile();
    int GetActiveFile() const { return m_ActiveFileStack.empty() ? -1 : m_ActiveFileStack.back(); }

    // Main-thread loads.

    // Null when the ID has no location, its file does not open, its entry is
    // missing or destroyed, its class cannot be produced or its data are
    // corrupt.
    Object* ReadObject(int instanceID);
    bool ReloadFromDisk(Object* object);

    // Loading-thread loads.

    Object* ReadObjectThreaded(int instanceID);
    void LoadObjectsThreaded(const int* instanceIDs, int count, LoadProgress* progress);
    // count -1: every object of the file (pathIDs and outInstanceIDs are then
    // ignored). Returns 1 when the path has no index or does not open, else 0.
    int LoadFileCompletelyThreaded(const std::string& path, const int* pathIDs, int* outInstanceIDs, int count,
        bool preallocate, LoadProgress* progress);

    // Hand-over to the main thread.

    Object* IntegrateObject(int instanceID);
    // Main thread, each frame: hands completed records over in loading
    // order. The completed records that follow the repaired ones are
    // registered and repaired together (in the awake queue's repair order)
    // when the first of them comes up; then records are awoken one by one
    // until the budget is used up, at least one per call.
    void IntegrateAllThreadedObjects(double budgetSeconds);
    // Loading thread: allows integration and waits until every record is
    // handed over.
    void AllowIntegrationAndWait();
    bool HasThreadedObjectsToIntegrate();
    Object* FindThreadedObject(int instanceID);
    bool IsThreadedObjectPending(int instanceID);
    void ExtractAwakeQueue(LoadedObjectAwakeQueue& queue);
    void AwakeAllThreadedObjects();
    // The load repair of the whole queue, then its awake by instance ID.
    static void AwakeQueueAfterThreadedLoad(LoadedObjectAwakeQueue& queue);

    Remapper& GetRemapper() { return *m_Remapper; }
    int GetStreamCount() const { return static_cast<int>(m_Streams.size()); }
    int GetCacheCount() const { return m_CacheCount; }

protected:
    std::vector<StreamEntry> m_Streams;

private:
    using RecordList = std::list<ThreadedLoadRecord, PoolNodeAllocator<ThreadedLoadRecord>>;
    using RecordIndex = std::map<int, RecordList::iterator, std::less<int>,
        PoolNodeAllocator<std::pair<const int, RecordList::iterator>>>;

    void BuildFileIDTables(int fileIndex);
    void DeleteStream(int fileIndex);
    // Reads one object of an open file under the main mutex, with the file
    // pushed; false when nothing could be read (an object produced for a
    // corrupt entry is destroyed by the file and the slot is null).
    bool ReadObjectFromFile(SerializedFile& file, int fileIndex, int pathID, int instanceID, ObjectCreationMode mode,
        bool persistent, Object*& slot);
    // The ID's open file, or null.
    SerializedFile* OpenStreamOfInstanceID(int instanceID, ObjectLocation& location);
    ThreadedLoadRecord* CreateThreadedLoadRecord(int instanceID);
    void FilterAlreadyLoaded(int* instanceIDs, int count);
    bool IsBeingLoaded(int instanceID);
    bool FindThreadedRecord(int instanceID);
    void ClearBeingLoaded();
    // Entered with the integration mutex held; releases it. Answers the
    // awoken object (null when there is none any more).
    Object* AwakeIntegratedObject(const ThreadedLoadRecord& record);
    // The record's object as it is now (see ThreadedLoadRecord::repaired);
    // called with the integration mutex held.
    static Object* CurrentObjectOf(const ThreadedLoadRecord& record);
    // Entered with the integration mutex held; releases it. Registers the
    // completed records that follow the repaired ones at the front of the
    // list (up to the first record still being read) and repairs them all
    // before any of them awakes.
    void RepairThreadedBatch();
    // Records, reads and completes one object on the loading thread; single
    // reads also enter the being-loaded set. Null when nothing was produced
    // or the id already has a record.
    Object* ThreadedReadOne(SerializedFile& file, int fileIndex, int pathID, int instanceID, bool persistent,
        LoadProgress* progress, bool single);

    std::vector<FileIDTable> m_GlobalToLocal;
    std::vector<FileIDTable> m_LocalToGlobal;
    Remapper* m_Remapper;
    std::vector<std::pair<std::string, std::string>> m_PathRemap;
    int m_CacheCount;
    std::vector<int> m_ActiveFileStack;
    std::set<std::string> m_WholeStreams;
    Mutex m_MainMutex;
    Mutex m_IntegrationMutex;
    Mutex m_WholeStreamMutex;
    std::atomic<bool> m_IntegrationAllowed { false };
    NodePoolSource m_RecordPool;
    NodePoolSource m_RecordIndexPool;
    RecordList m_ThreadedLoadList;
    RecordIndex m_ThreadedLoadIndex;
    std::set<int> m_BeingLoaded;
};

// The global manager (null before it is created and after clean-up).
PersistentManager& GetPersistentManager();
PersistentManager* GetPersistentManagerPtr();
void SetPersistentManager(PersistentManager* manager);
// Destroys the global manager at engine shutdown.
void CleanupPersistentManager();
