// Object: the root of every engine object (assets, game objects and their
// components, settings managers), and the object registry that finds live
// objects by instance id.
//
// Instance ids are even int32 values. 0 means none; negative ids are given at
// run time by this registry (-12, -14, ...); positive ids belong to objects
// that live in serialized files and are given by the persistent manager. Bit 0
// is free so that a stored link word with bit 0 set can carry an unresolved id.
//
// Threads: the main thread owns the object model, but the loading thread,
// download threads and the script binding create objects and look ids up
// concurrently. The id map is guarded by one recursive lock, the object-
// registry lock; every read and write of the map takes it (the map may rehash
// on any insert), so all the look-ups below are safe from any thread. Event
// lists, hide flags, the persistent flag and the managed wrapper are main-
// thread state.
#pragma once

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/PersistentClassIDs.h"

#include <cstdint>
#include <vector>

class Object;
class TypeTreeTransfer;
class BinaryReadTransfer;
class BinaryWriteTransfer;
class PPtrRemapTransfer;
class MemoryPool;

// The managed object that stands for a native object in scripts.
struct _MonoObject;
using ScriptingObjectPtr = _MonoObject*;

// How an object is made (argument of ProduceObject and of every class factory
// and object constructor).
enum ObjectCreationMode
{
    // Entered in the instance-id map at once, under the object-registry lock.
    kCreateObjectDefault = 0,
    // Made by the loading thread: the object gets its id and class bits but is
    // entered in the map only when the loader integrates it on the main thread.
    kCreateObjectFromLoadingThread = 1,
    // The caller already holds the object-registry lock.
    kCreateObjectRegistryLocked = 2,
};

// What Object::AwakeFromLoad is told about how the object came to be (a bit set).
enum AwakeFromLoadMode
{
    kAwakeDefault = 0,          // made from code and reset
    kAwakeLoadedFromFile = 1,   // read from a serialized file on the main thread
    kAwakeOffMainThread = 2,    // made or loaded off the main thread, finished on it
    kAwakeLoadedThreaded = 3,   // read from a file on the loading thread
    kAwakeCreatedFromCode = 4,  // made from code or cloned
    kAwakeActivation = 8,       // its game object is being activated
};

// Kinds of the events an object's event list receives.
enum ObjectEventKind
{
    kRendererBecameVisibleEvent = 0,
    kRendererBecameInvisibleEvent = 1, // or taken out of the scene
    kWillDestroyObjectEvent = 2,
    kAnimatorReleasedBindingsEvent = 3,
};

typedef void (*ObjectEventCallback)(void* userData, Object* sender, int eventKind);

// One entry of an object's event list, taken from the event manager's pool.
struct ObjectEventEntry
{
    void* userData;
    ObjectEventEntry* next;
    ObjectEventCallback callback;
};

// Hide flags live in four bits of the packed word.
enum
{
    kHideFlagsMask = 0xF,
};

class Object
{
public:
    static constexpr int kClassID = ClassID::Object;
    static constexpr bool kIsAbstract = true;
    static const char* GetClassStringStatic() { return "Object"; }
    // Registers Object with the class registry (id 0, no base, abstract).
    // Classes call it through their own register callbacks when no record of
    // Object exists yet.
    static void RegisterClassCallback();

    // Stores the label; the object has no instance id, no class bits, no
    // events and no managed wrapper yet. The mode is for subclasses.
    Object(MemoryLabel label, ObjectCreationMode mode);
    // Unbinds the managed wrapper when one is bound. Objects are destroyed
    // through the registry (DestroySingleObject and friends), never directly.
    virtual ~Object();

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Main-thread resources (graphics, audio) released before destruction;
    // true when there were any.
    virtual bool ReleaseMainThreadResources();
    virtual void AwakeFromLoad(AwakeFromLoadMode mode);
    virtual void AwakeFromLoadThreaded();
    // Clamps stored values into their valid ranges after loading.
    virtual void CheckConsistency();
    virtual void Reset();
    virtual void ResetWithScriptCallback();
    virtual const char* GetName() const;
    virtual void SetName(const char* name);
    virtual bool IgnoredByUnusedAssetScan() const;
    // Keeps the low four bits of flags.
    virtual void SetHideFlags(int flags);
    virtual int GetRuntimeMemorySize() const;
    // The class's own persistent class id; every class overrides it.
    virtual int GetClassIDVirtual() const;
    virtual bool HasPerInstanceTypeTree() const;
    virtual void VirtualTransferWrite(BinaryWriteTransfer& transfer);
    virtual void VirtualTransferRead(BinaryReadTransfer& transfer);
    virtual void VirtualTransferRemapPPtr(PPtrRemapTransfer& transfer);
    virtual void VirtualTransferTypeTree(TypeTreeTransfer& transfer);

    // An Object has no serialized data of its own; every class's transfer
    // calls its base's first, and this one adds nothing.
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer) { (void)transfer; }

    int GetInstanceID() const { return m_InstanceID; }
    // For loaders that give an object its persistent id before entering it.
    void SetInstanceID(int instanceID) { m_InstanceID = instanceID; }

    // The class id bits, written when the object is given an instance id.
    int GetClassID() const { return static_cast<int>(m_Bits >> kClassIDShift); }
    // The class name of the class id bits ("" while unregistered).
    const char* GetClassName() const;
    bool IsDerivedFrom(int classID) const;
    template<class T>
    bool IsDerivedFrom() const { return IsDerivedFrom(T::kClassID); }

    MemoryLabel GetMemoryLabel() const { return static_cast<MemoryLabel>(m_Bits & kMemoryLabelMask); }
    // Whether the allocator of the label knew an allocation root for the
    // object's address when it was constructed.
    bool HasAllocationRoot() const { return (m_Bits & kAllocationRootBit) != 0; }
    int GetHideFlags() const { return static_cast<int>((m_Bits >> kHideFlagsShift) & kHideFlagsMask); }
    // Set by the persistent manager while the object is asset data read from a file.
    bool IsPersistent() const { return (m_Bits & kPersistentBit) != 0; }
    void SetIsPersistent(bool persistent);

    // The bound managed wrapper and its pinned GC handle (null and 0 when unbound).
    ScriptingObjectPtr GetCachedScriptingObject() const { return m_CachedScriptingObject; }
    uint32_t GetGCHandle() const { return m_GCHandle; }
    // Binds wrapper (after unbinding any earlier one) or, with null, unbinds.
    // Unbinding clears the wrapper's native pointer, so scripts see the object
    // destroyed, and frees the handle. Without a script host nothing is bound.
    void SetCachedScriptingObject(ScriptingObjectPtr wrapper);

    // Events. A new entry becomes the head, so later additions are called
    // first; duplicates are allowed.
    void AddEvent(ObjectEventCallback callback, void* userData);
    // Removes the first matching entry from the head (the one added last).
    void RemoveEvent(ObjectEventCallback callback, void* userData);
    bool HasEvent(ObjectEventCallback callback, void* userData) const;
    // Calls every entry in list order; a callback may remove its own entry.
    void InvokeEvent(int eventKind);

    // Registry entry points. "Caller holds the lock" means the operation is
    // part of a larger step that must not interleave with other threads; the
    // lock is recursive and every entry point takes it itself as well.

    // Takes the lock; enters {id, object}.
    static void RegisterInstanceID(Object* object);
    // Enters {id, object}. An entry already present for the id stays; when it
    // names another object the collision is reported. Ids that cannot be keys
    // (0, odd, -2) are refused with an error.
    static void InsertIntoInstanceIDMap(Object* object);
    // Writes the class id bits, then enters the object.
    static void AssignClassIDAndRegister(Object* object);
    // Gives the object the next runtime id and its class bits and enters it.
    static Object* AllocateAndAssignInstanceID(Object* object);

    // Sends the destroy event, returns the event entries to the pool, erases
    // the id from the map and sets it to 0. Caller holds the lock.
    static void UnregisterForDestroy(Object* object);
    // UnregisterForDestroy, the destructor, and the storage freed under the
    // object's own label. Null does nothing. Caller holds the lock.
    static void DestroySingleObject(Object* object);
    // Destructor and free without unregistering (after UnregisterForDestroy).
    static void DestroyAndFree(Object* object);

    // The number of live objects whose class is classID or derives from it.
    // Their ids (pointers) are appended to out when given; with sort set and
    // at least one match the whole vector is sorted by ascending id. Without
    // sorting the order follows the hash and must not be relied on.
    static int FindAllDerivedObjects(int classID, std::vector<int>* out, bool sort);
    static int FindAllDerivedObjectPointers(int classID, std::vector<Object*>* out, bool sort);

private:
    enum : uint32_t
    {
        kMemoryLabelMask = 0x1FFF,      // bits 0-12
        kAllocationRootBit = 1u << 13,
        kHideFlagsShift = 15,           // bits 15-18
        kPersistentBit = 1u << 19,
        kClassIDShift = 20,             // bits 20-31
        kLowBitsMask = (1u << 20) - 1,
    };

    void WriteClassIDBits() { m_Bits = (m_Bits & kLowBitsMask) | (static_cast<uint32_t>(GetClassIDVirtual()) << kClassIDShift); }
    void ReleaseEventList();
    friend Object* ProduceObject(int, int, MemoryLabel, ObjectCreationMode);

    int m_InstanceID;
    uint32_t m_Bits;
    ObjectEventEntry* m_EventList;
    uint32_t m_GCHandle;
    ScriptingObjectPtr m_CachedScriptingObject;
};

// The object-registry lock (recursive).
void LockObjectRegistry();
void UnlockObjectRegistry();

// Holds the object-registry lock for a scope.
class ObjectRegistryAutoLock
{
public:
    ObjectRegistryAutoLock() { LockObjectRegistry(); }
    ~ObjectRegistryAutoLock() { UnlockObjectRegistry(); }
    ObjectRegistryAutoLock(const ObjectRegistryAutoLock&) = delete;
    ObjectRegistryAutoLock& operator=(const ObjectRegistryAutoLock&) = delete;
};

// The runtime id that follows counter (counter - 2). Running past the most
// negative id would hand out ids again that live objects still hold, so that
// stops the process.
int NextRuntimeInstanceID(int counter);

// After the global managers are loaded: moves the runtime counter to -10000
// when it is still above, so the next runtime id is -10002.
void ReserveRuntimeInstanceIDs();
// The last runtime id handed out (-10 before the first).
int GetRuntimeInstanceIDCounter();

// Map look-up only: the object or null. Named for callers that hold the lock;
// it takes the (recursive) lock again, so no caller can see the map mid-rehash.
Object* InstanceIDToObjectNoLock(int instanceID);
// Map look-up under the lock.
Object* InstanceIDToObjectLocked(int instanceID);
// The persistent manager's main-thread load of a file-backed id: null for ids
// <= 0 and when no loading subsystem is registered.
Object* LoadObjectByInstanceID(int instanceID);
// On the main thread: the map's object, else LoadObjectByInstanceID. On other
// threads: the map's object, else the persistent manager's threaded load (the
// object then enters the map at integration). Also the dereference of stored
// object references: null for 0.
Object* InstanceIDToObjectThreadSafe(int instanceID);
// True when the map holds the id, else whether the persistent manager could load it.
bool IsObjectAvailable(int instanceID);

// The file-backed identity of an id in the file being read or written.
struct SerializedObjectIdentifier
{
    int fileID = 0;
    int pathID = 0;
};
// Both 0 when the id is not file-backed (or no loading subsystem exists).
SerializedObjectIdentifier InstanceIDToSerializedPPtr(int instanceID);
// The id of a file object (a new persistent id on first reference); 0 when no
// loading subsystem exists.
int SerializedPPtrToInstanceID(const SerializedObjectIdentifier& identifier);

// Sets to 0 every id of the array that the map holds. Caller holds the lock.
void ClearInstanceIDsOfLoadedObjects(int* instanceIDs, int count);

// Takes the lock around Object::DestroySingleObject. Null does nothing.
void DestroyObjectLocked(Object* object);
// A persistent object is first forgotten by the persistent manager in destroy
// mode (its stored entry is never read again); then DestroyObjectLocked.
void DestroyObjectNow(Object* object);
// Drops the id's file mapping, then destroys the object the map holds for it.
void DestroyObjectByInstanceID(int instanceID);

// Set while physics contact callbacks and animation events run; the scripts'
// immediate destroy tests it.
void SetDisallowImmediateDestroy(bool disallow);
bool GetDisallowImmediateDestroy();

// The object registry's runtime initialisation and clean-up (registered in the
// runtime initialisation table): the id map and the class registry's tables.
// Initialising twice, or cleaning up without an initialise, does nothing.
void InitializeObjectRegistry();
void CleanupObjectRegistry();

// The pool of event entries ("EventManager"), with its own initialisation and
// clean-up pair. Valid between the two.
void InitializeEventManager();
void CleanupEventManager();
MemoryPool& GetEventManager();
