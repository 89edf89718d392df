// Object's base behaviour and the object registry: the instance-id map, the
// runtime id counter, the registry lock, look-ups (with loading on demand
// through the loading subsystem), destruction and the per-object event lists.
#include "Runtime/Core/Objects/Object.h"

#include "Runtime/Core/Memory/BaseAllocator.h"
#include "Runtime/Core/Memory/MemoryPool.h"
#include "Runtime/Core/Memory/RuntimeInitializeTable.h"
#include "Runtime/Core/Memory/RuntimeStatic.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/InstanceIDMap.h"
#include "Runtime/Core/Threads/Mutex.h"
#include "Runtime/Core/Threads/Thread.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Core/Services/ScriptingServices.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>

namespace ObjectRegistryState
{
    // Constructed on first use, so that a static initialiser elsewhere that
    // reaches the registry finds a working lock.
    // Taken by the registry's clean-up, which may run at exit.
    struct RegistryLockTag;
    // The mutex has to be recursive because the entry points nest: DestroyObjectLocked,
    // DestroySingleObject and UnregisterForDestroy each take it, which makes it three deep on one
    // thread.
    Mutex& Lock() { return ImmortalLock<Mutex, RegistryLockTag>(); }

    // Both guarded by the registry lock.
    InstanceIDMap* s_Map = nullptr;
    // Holds the last id handed out, not the next one: the counter is stepped first and then stored
    // into the object, so the first object gets -12.
    int s_RuntimeCounter = -10;

    // The same entries again, split by each object's own class id (written
    // before an object is registered and never changed after), so that a
    // search for one class family walks that family's objects instead of
    // every object of the registry: scripts search for components every
    // frame. Objects whose id lies outside the class matrix derive from no
    // class there and stay out of it. Guarded by the registry lock; a class's
    // map is made with its first object.
    using ClassMap = google::dense_hash_map<int, Object*, InstanceIDHash, std::equal_to<int>,
        MemoryLabelAllocator<std::pair<const int, Object*>, kMemSTL>>;
    // The class id is the array index. A slot is null until IndexByClass fills it, and its map may
    // later become empty without being deleted, so readers test for both.
    ClassMap* s_ByClass[kClassIDMatrixSize] = {};

    // Reads the class id from the object's packed bits, so those bits must be written before the
    // object is inserted. Caller holds the registry lock.
    void IndexByClass(Object* object)
    {
        const int classID = object->GetClassID();
        // The unsigned comparison covers both bounds in one test before the id is used as an array
        // index.
        if (static_cast<unsigned>(classID) >= static_cast<unsigned>(kClassIDMatrixSize))
            return;
        // A reference to the slot, so that the map created below is stored in the array and not in
        // a local copy.
        ClassMap*& map = s_ByClass[classID];
        if (map == nullptr)
        {
            map = NUVRA_NEW(ClassMap, kMemBaseObject)();
            // A dense_hash_map needs its empty key before the first insert and its deleted key
            // before the first erase, so both are set as soon as the map exists.
            map->set_empty_key(kInstanceIDMapEmptyKey);
            map->set_deleted_key(kInstanceIDMapDeletedKey);
        }
        map->insert(std::make_pair(object->GetInstanceID(), object));
    }

    // Looks the entry up by the object's current class id and instance id, so it must run before
    // the instance id is set to 0.
    void UnindexByClass(Object* object)
    {
        const int classID = object->GetClassID();
        if (static_cast<unsigned>(classID) >= static_cast<unsigned>(kClassIDMatrixSize) || s_ByClass[classID] == nullptr)
            return;
        s_ByClass[classID]->erase(object->GetInstanceID());
    }

    void ClearClassIndex()
    {
        for (ClassMap*& map : s_ByClass)
        {
            NUVRA_DELETE(map, kMemBaseObject);
            map = nullptr;
        }
    }

    // A lone flag that publishes no other data, which is why relaxed loads and stores are enough
    // for it.
    std::atomic<bool> s_DisallowImmediateDestroy { false };

    enum { kFirstRuntimeCounter = -10, kReservedRuntimeCounter = -10000 };

    // Event entries come from one pool. Event lists are main-thread state, but
    // an object may be destroyed (and its entries returned) by another thread
    // under the registry lock, so the pool locks its own operations.
    MemoryPool* s_EventManager = nullptr;

    // Returns raw pool memory with no field set; AddEvent fills in all three. The result is null,
    // after an error message, when the pool does not exist.
    ObjectEventEntry* NewEventEntry()
    {
        if (s_EventManager == nullptr)
        {
            ErrorString("The event manager is not initialised");
            return nullptr;
        }
        return static_cast<ObjectEventEntry*>(s_EventManager->Allocate(sizeof(ObjectEventEntry)));
    }

    // Without a pool there is nothing to return the entry to, so an object destroyed after
    // CleanupEvents gets through here without touching the pool.
    void DeleteEventEntry(ObjectEventEntry* entry)
    {
        if (s_EventManager != nullptr)
            s_EventManager->Deallocate(entry);
    }

    // A repeated call keeps the existing pool, because replacing it would strand the entries that
    // objects still link to.
    void InitializeEvents()
    {
        if (s_EventManager == nullptr)
            s_EventManager = NUVRA_NEW(MemoryPool, kMemManager)(true, "EventManager", sizeof(ObjectEventEntry), 4096, kMemPoolAlloc);
    }

    void CleanupEvents()
    {
        NUVRA_DELETE(s_EventManager, kMemManager);
        s_EventManager = nullptr;
    }

    // A non-null s_Map doubles as the "initialised" flag, tested under the lock so that two
    // threads cannot both build the tables. The runtime counter restarts here, so ids begin at -12
    // again after a clean-up and a new initialisation.
    void InitializeRegistry()
    {
        Mutex::AutoLock lock(Lock());
        if (s_Map != nullptr)
            return;
        InitializeClassRegistry();
        s_Map = CreateInstanceIDMap();
        s_RuntimeCounter = kFirstRuntimeCounter;
    }

    // Deletes the look-up tables but not the objects they point to. With s_Map null, later
    // look-ups find nothing and later registrations are refused with an error.
    void CleanupRegistry()
    {
        Mutex::AutoLock lock(Lock());
        if (s_Map == nullptr)
            return;
        DestroyInstanceIDMap(s_Map);
        s_Map = nullptr;
        ClearClassIndex();
        CleanupClassRegistry();
    }

    RegisterRuntimeInitializeAndCleanup s_RegisterObjectRegistry(InitializeRegistry, CleanupRegistry);
    RegisterRuntimeInitializeAndCleanup s_RegisterEventManager(InitializeEvents, CleanupEvents);
}

// The caller owns the map and gives it back through DestroyInstanceIDMap, which frees it under the
// same memory label.
InstanceIDMap* CreateInstanceIDMap()
{
    // 65535 expected entries is the largest count that a table of 131072
    // buckets holds below its half-full growth threshold.
    InstanceIDMap* map = NUVRA_NEW(InstanceIDMap, kMemBaseObject)(kInstanceIDMapInitialBuckets / 2 - 1);
    map->set_empty_key(kInstanceIDMapEmptyKey);
    map->set_deleted_key(kInstanceIDMapDeletedKey);
    return map;
}

void DestroyInstanceIDMap(InstanceIDMap* map)
{
    NUVRA_DELETE(map, kMemBaseObject);
}

void InitializeObjectRegistry()
{
    ObjectRegistryState::InitializeRegistry();
}

void CleanupObjectRegistry()
{
    ObjectRegistryState::CleanupRegistry();
}

void InitializeEventManager()
{
    ObjectRegistryState::InitializeEvents();
}

void CleanupEventManager()
{
    ObjectRegistryState::CleanupEvents();
}

MemoryPool& GetEventManager()
{
    return *ObjectRegistryState::s_EventManager;
}

void LockObjectRegistry()
{
    ObjectRegistryState::Lock().Lock();
}

void UnlockObjectRegistry()
{
    ObjectRegistryState::Lock().Unlock();
}

// ---------------------------------------------------------------------------
// Object

Object::Object(MemoryLabel label, ObjectCreationMode /*mode*/)
    : m_InstanceID(0)
    , m_Bits(static_cast<uint32_t>(label) & kMemoryLabelMask)
    , m_EventList(nullptr)
    , m_GCHandle(0)
    , m_CachedScriptingObject(nullptr)
{
    // The allocator is asked about this object's own address, so the bit records what was known at
    // construction and is not updated afterwards.
    BaseAllocator* allocator = GetMemoryManager().GetAllocator(label);
    if (allocator != nullptr && allocator->GetAllocationRoot(this) != nullptr)
        m_Bits |= kAllocationRootBit;
}

Object::~Object()
{
    // The derived destructors have already run at this point, so the script host is handed an
    // object of which just the Object part is left.
    if (m_CachedScriptingObject != nullptr)
        SetCachedScriptingObject(nullptr);
}

bool Object::ReleaseMainThreadResources() { return false; }
void Object::AwakeFromLoad(AwakeFromLoadMode) {}
void Object::AwakeFromLoadThreaded() {}
void Object::CheckConsistency() {}
void Object::Reset() {}
void Object::ResetWithScriptCallback() {}
const char* Object::GetName() const { return ""; }
void Object::SetName(const char*) {}
bool Object::IgnoredByUnusedAssetScan() const { return false; }
int Object::GetRuntimeMemorySize() const { return 0; }
int Object::GetClassIDVirtual() const { return ClassID::Object; }
bool Object::HasPerInstanceTypeTree() const { return false; }
void Object::VirtualTransferWrite(BinaryWriteTransfer&) {}
void Object::VirtualTransferRead(BinaryReadTransfer&) {}
void Object::VirtualTransferRemapPPtr(PPtrRemapTransfer&) {}
void Object::VirtualTransferTypeTree(TypeTreeTransfer&) {}

void Object::SetHideFlags(int flags)
{
    // Clears the four-bit field and then writes the new value, leaving the neighbouring bits
    // alone. For example, flags 0x13 are cut to 3 and stored as 3 << 15, which is 0x18000.
    m_Bits = (m_Bits & ~(static_cast<uint32_t>(kHideFlagsMask) << kHideFlagsShift)) |
        ((static_cast<uint32_t>(flags) & kHideFlagsMask) << kHideFlagsShift);
}

void Object::SetIsPersistent(bool persistent)
{
    if (persistent)
        m_Bits |= kPersistentBit;
    else
        m_Bits &= ~static_cast<uint32_t>(kPersistentBit);
}

const char* Object::GetClassName() const
{
    return ClassIDToString(GetClassID()).c_str();
}

bool Object::IsDerivedFrom(int classID) const
{
    return IsDerivedFromClassID(GetClassID(), classID);
}

void Object::RegisterClassCallback()
{
    // Object has no base, hence -1, and as an abstract class it has no factory to pass.
    RegisterClass(ClassID::Object, -1, "Object", static_cast<int>(sizeof(Object)), nullptr, true);
}

// Works in two halves: it drops the present binding, then pins and stores the new wrapper. If the
// second half stops early, the object is left unbound and does not fall back to its earlier
// wrapper.
void Object::SetCachedScriptingObject(ScriptingObjectPtr wrapper)
{
    ScriptingServices* scripting = GetScriptingServices();
    if (m_CachedScriptingObject != nullptr)
    {
        // The host clears the wrapper's native pointer and frees the handle;
        // it reads the wrapper from this object, so the fields stay set until then.
        if (scripting != nullptr)
            scripting->ReleaseScriptingObject(*this, m_GCHandle);
        m_CachedScriptingObject = nullptr;
        m_GCHandle = 0;
    }
    if (wrapper == nullptr || scripting == nullptr)
        return;
    // The handle is obtained before either field is written, so a failed pin (handle 0) leaves the
    // wrapper null and the handle 0 together.
    const uint32_t handle = scripting->PinScriptingObject(wrapper);
    if (handle == 0)
        return;
    m_GCHandle = handle;
    m_CachedScriptingObject = wrapper;
}

// ---------------------------------------------------------------------------
// Events

void Object::AddEvent(ObjectEventCallback callback, void* userData)
{
    // This list is changed without taking the registry lock; the pool's own locking protects the
    // allocation but not m_EventList.
    ObjectEventEntry* entry = ObjectRegistryState::NewEventEntry();
    if (entry == nullptr)
        return;
    entry->userData = userData;
    entry->callback = callback;
    entry->next = m_EventList;
    m_EventList = entry;
}

void Object::RemoveEvent(ObjectEventCallback callback, void* userData)
{
    // Here link is the address of the pointer that leads to the current entry, either the head or
    // a previous entry's next field, so both cases unlink alike. With the list B, A, removing A
    // makes link point at B's next field, which becomes null.
    for (ObjectEventEntry** link = &m_EventList; *link != nullptr; link = &(*link)->next)
    {
        ObjectEventEntry* entry = *link;
        if (entry->callback == callback && entry->userData == userData)
        {
            *link = entry->next;
            ObjectRegistryState::DeleteEventEntry(entry);
            // Stops after one match: a pair that was added twice stays registered once and needs a
            // second call.
            return;
        }
    }
}

bool Object::HasEvent(ObjectEventCallback callback, void* userData) const
{
    for (const ObjectEventEntry* entry = m_EventList; entry != nullptr; entry = entry->next)
    {
        if (entry->callback == callback && entry->userData == userData)
            return true;
    }
    return false;
}

void Object::InvokeEvent(int eventKind)
{
    ObjectEventEntry* entry = m_EventList;
    while (entry != nullptr)
    {
        // Read first: the callback may remove (and free) its own entry.
        ObjectEventEntry* next = entry->next;
        entry->callback(entry->userData, this, eventKind);
        entry = next;
    }
}

void Object::ReleaseEventList()
{
    ObjectEventEntry* entry = m_EventList;
    // The list is detached before its entries are freed, so the object no longer refers to memory
    // that is going back to the pool.
    m_EventList = nullptr;
    while (entry != nullptr)
    {
        // The link is read before the entry is returned, since the pool may reuse that memory at
        // once.
        ObjectEventEntry* next = entry->next;
        ObjectRegistryState::DeleteEventEntry(entry);
        entry = next;
    }
}

// ---------------------------------------------------------------------------
// Instance ids

int NextRuntimeInstanceID(int counter)
{
    // Tested before the subtraction, because signed overflow is undefined. A counter of INT_MIN +
    // 2 still yields INT_MIN, the last possible id; the call after that is stopped here.
    if (counter < INT_MIN + 2)
        FatalErrorString("The runtime instance id counter ran out of ids");
    return counter - 2;
}

// Does not write the class id bits. They must already be in place, or the object is filed under
// the wrong class in the per-class index.
void Object::RegisterInstanceID(Object* object)
{
    Mutex::AutoLock lock(ObjectRegistryState::Lock());
    InsertIntoInstanceIDMap(object);
}

// Both tables change under one lock, and the class index is touched when the id map really took a
// new entry, which keeps the two in step.
void Object::InsertIntoInstanceIDMap(Object* object)
{
    Mutex::AutoLock lock(ObjectRegistryState::Lock());
    const int instanceID = object->m_InstanceID;
    // Checked before the map is touched, because a dense_hash_map must not be given its empty or
    // deleted marker as an ordinary key.
    if (!IsValidInstanceIDKey(instanceID))
    {
        char message[128];
        snprintf(message, sizeof(message), "Instance id %d cannot be registered", instanceID);
        ErrorString(message);
        return;
    }
    if (ObjectRegistryState::s_Map == nullptr)
    {
        ErrorString("The object registry is not initialised");
        return;
    }
    // An insert does not overwrite: it returns the entry that holds the key and whether it is new.
    // Registering the same object twice therefore passes silently, while a different object under
    // that id is reported.
    std::pair<InstanceIDMap::iterator, bool> inserted = ObjectRegistryState::s_Map->insert(std::make_pair(instanceID, object));
    if (inserted.second)
        ObjectRegistryState::IndexByClass(object);
    else if (inserted.first->second != object)
    {
        // The earlier entry stays; the newcomer cannot be found by its id.
        char message[128];
        snprintf(message, sizeof(message), "Instance id %d is already registered to another object", instanceID);
        ErrorStringObject(message, instanceID);
    }
}

void Object::AssignClassIDAndRegister(Object* object)
{
    Mutex::AutoLock lock(ObjectRegistryState::Lock());
    // The bits come first because the insertion files the object by them.
    object->WriteClassIDBits();
    InsertIntoInstanceIDMap(object);
}

// Stepping the counter, storing the id and entering the object happen under one lock, so two
// threads cannot draw the same id. The object is returned to let calls be chained.
Object* Object::AllocateAndAssignInstanceID(Object* object)
{
    Mutex::AutoLock lock(ObjectRegistryState::Lock());
    ObjectRegistryState::s_RuntimeCounter = NextRuntimeInstanceID(ObjectRegistryState::s_RuntimeCounter);
    object->m_InstanceID = ObjectRegistryState::s_RuntimeCounter;
    object->WriteClassIDBits();
    InsertIntoInstanceIDMap(object);
    return object;
}

void ReserveRuntimeInstanceIDs()
{
    Mutex::AutoLock lock(ObjectRegistryState::Lock());
    // The counter may move down but not up: at -500 it becomes -10000, while at -12000 it stays,
    // since raising it would hand out ids a second time.
    if (ObjectRegistryState::s_RuntimeCounter > ObjectRegistryState::kReservedRuntimeCounter)
        ObjectRegistryState::s_RuntimeCounter = ObjectRegistryState::kReservedRuntimeCounter;
}

int GetRuntimeInstanceIDCounter()
{
    Mutex::AutoLock lock(ObjectRegistryState::Lock());
    return ObjectRegistryState::s_RuntimeCounter;
}

// ---------------------------------------------------------------------------
// Look-ups

namespace ObjectRegistryState
{
    // Caller holds the lock.
    Object* FindInMap(int instanceID)
    {
        // Ids that cannot be keys are answered here, because searching a dense_hash_map for one of
        // its marker keys is not allowed.
        if (s_Map == nullptr || !IsValidInstanceIDKey(instanceID))
            return nullptr;
        InstanceIDMap::const_iterator found = s_Map->find(instanceID);
        return found != s_Map->end() ? found->second : nullptr;
    }
}

Object* InstanceIDToObjectNoLock(int instanceID)
{
    Mutex::AutoLock lock(ObjectRegistryState::Lock());
    return ObjectRegistryState::FindInMap(instanceID);
}

Object* InstanceIDToObjectLocked(int instanceID)
{
    // The lock covers the look-up alone. A caller that needs the object to stay alive while using
    // it should hold the registry lock around both, as destruction takes the same lock.
    Mutex::AutoLock lock(ObjectRegistryState::Lock());
    return ObjectRegistryState::FindInMap(instanceID);
}

Object* LoadObjectByInstanceID(int instanceID)
{
    // Ids given at run time have no file behind them, so when the map does not hold one there is
    // nothing to load.
    if (instanceID <= 0)
        return nullptr;
    LoadingServices* loading = GetLoadingServices();
    return loading != nullptr ? loading->LoadObject(instanceID) : nullptr;
}

// Tries the map first and falls back to loading. If 24 is not in the map, the main thread calls
// LoadObject(24) and another thread LoadObjectThreaded(24); a missing -12 gives null on both.
Object* InstanceIDToObjectThreadSafe(int instanceID)
{
    if (instanceID == 0)
        return nullptr;
    // The registry lock is released before asking the persistent manager:
    // its lock comes first in the engine's lock order.
    if (Object* object = InstanceIDToObjectLocked(instanceID))
        return object;
    if (CurrentThreadIsMainThread())
        return LoadObjectByInstanceID(instanceID);
    if (instanceID <= 0)
        return nullptr;
    LoadingServices* loading = GetLoadingServices();
    return loading != nullptr ? loading->LoadObjectThreaded(instanceID) : nullptr;
}

// Answers without loading anything, so a true result does not mean that the object is in the map
// yet.
bool IsObjectAvailable(int instanceID)
{
    if (InstanceIDToObjectLocked(instanceID) != nullptr)
        return true;
    if (instanceID <= 0)
        return false;
    LoadingServices* loading = GetLoadingServices();
    return loading != nullptr && loading->IsObjectAvailable(instanceID);
}

SerializedObjectIdentifier InstanceIDToSerializedPPtr(int instanceID)
{
    SerializedObjectIdentifier identifier;
    LoadingServices* loading = GetLoadingServices();
    if (instanceID == 0 || loading == nullptr)
        return identifier;
    // Collected in locals so that a failed conversion leaves the returned identifier at 0 and 0,
    // whatever the call wrote to them.
    int fileID = 0;
    int pathID = 0;
    if (loading->InstanceIDToLocalIdentifier(instanceID, fileID, pathID))
    {
        identifier.fileID = fileID;
        identifier.pathID = pathID;
    }
    return identifier;
}

int SerializedPPtrToInstanceID(const SerializedObjectIdentifier& identifier)
{
    LoadingServices* loading = GetLoadingServices();
    return loading != nullptr ? loading->LocalIdentifierToInstanceID(identifier.fileID, identifier.pathID) : 0;
}

// What remains non-zero is what the map lacks. If 24 is the one id loaded, {24, 30, -12} becomes
// {0, 30, -12}.
void ClearInstanceIDsOfLoadedObjects(int* instanceIDs, int count)
{
    Mutex::AutoLock lock(ObjectRegistryState::Lock());
    for (int i = 0; i < count; ++i)
    {
        if (ObjectRegistryState::FindInMap(instanceIDs[i]) != nullptr)
            instanceIDs[i] = 0;
    }
}

// ---------------------------------------------------------------------------
// Searches

namespace ObjectRegistryState
{
    // Runs visit on each match with the registry locked and returns the number of matches. The
    // visitor must not create or destroy objects: the lock is recursive and would not stop it, but
    // the change could invalidate the iterator in use.
    template<class Visit>
    int VisitDerivedObjects(int classID, Visit visit)
    {
        Mutex::AutoLock lock(Lock());
        if (s_Map == nullptr)
            return 0;
        int count = 0;
        // A search for the root class can match almost everything, so it makes one pass over the
        // id map, testing each entry, and leaves the per-class maps aside.
        if (classID == ClassID::Object)
        {
            for (InstanceIDMap::const_iterator it = s_Map->begin(); it != s_Map->end(); ++it)
            {
                if (IsDerivedFromClassID(it->second->GetClassID(), classID))
                {
                    visit(it->second);
                    ++count;
                }
            }
            return count;
        }
        // One family: the maps of the classes that are classID or derive
        // from it.
        for (int candidate = 0; candidate < kClassIDMatrixSize; ++candidate)
        {
            const ClassMap* map = s_ByClass[candidate];
            // The derivation test is made once per class and not once per object, so the objects
            // of unrelated classes are not visited at all.
            if (map == nullptr || map->empty() || !IsDerivedFromClassID(candidate, classID))
                continue;
            for (ClassMap::const_iterator it = map->begin(); it != map->end(); ++it)
            {
                visit(it->second);
                ++count;
            }
        }
        return count;
    }
}

// Matches are added behind whatever the vector already holds, and with a null vector the call just
// counts.
int Object::FindAllDerivedObjects(int classID, std::vector<int>* out, bool sort)
{
    const int count = ObjectRegistryState::VisitDerivedObjects(classID, [out](Object* object) {
        if (out != nullptr)
            out->push_back(object->GetInstanceID());
    });
    // Ascending order puts the newest runtime object first and file objects last: 24, -12, -14
    // becomes -14, -12, 24.
    if (out != nullptr && sort && count > 0)
        std::sort(out->begin(), out->end());
    return count;
}

int Object::FindAllDerivedObjectPointers(int classID, std::vector<Object*>* out, bool sort)
{
    const int count = ObjectRegistryState::VisitDerivedObjects(classID, [out](Object* object) {
        if (out != nullptr)
            out->push_back(object);
    });
    // The comparison reads the id out of each object, so every pointer in the vector, including
    // those there before the call, must be non-null and still refer to a live object.
    if (out != nullptr && sort && count > 0)
    {
        std::sort(out->begin(), out->end(),
            [](const Object* a, const Object* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    }
    return count;
}

// ---------------------------------------------------------------------------
// Destruction

void Object::UnregisterForDestroy(Object* object)
{
    Mutex::AutoLock lock(ObjectRegistryState::Lock());
    if (object->m_EventList != nullptr)
    {
        // Sent while the object is still in the map with its id intact, so a callback can still
        // identify it and look it up. The entries are released afterwards because the callbacks
        // are reached through them.
        object->InvokeEvent(kWillDestroyObjectEvent);
        object->ReleaseEventList();
    }
    if (ObjectRegistryState::s_Map != nullptr && IsValidInstanceIDKey(object->m_InstanceID))
    {
        InstanceIDMap::iterator found = ObjectRegistryState::s_Map->find(object->m_InstanceID);
        // Another object may hold the id when this one was refused as a
        // duplicate; its entry stays.
        if (found != ObjectRegistryState::s_Map->end() && found->second == object)
        {
            ObjectRegistryState::s_Map->erase(found);
            // Has to come before the id is cleared below, as the class index is keyed by that id.
            ObjectRegistryState::UnindexByClass(object);
        }
    }
    // With the id at 0, a second call finds no valid key and skips the map.
    object->m_InstanceID = 0;
}

void Object::DestroyAndFree(Object* object)
{
    if (object == nullptr)
        return;
    // The label lives in the object's own bits, so it must be read before the destructor ends the
    // object's lifetime.
    const MemoryLabel label = object->GetMemoryLabel();
    // A dynamic_cast to void* gives the start of the most derived object, which is the address to
    // free even if the Object part does not lie at its beginning. It needs a live object, so it
    // also precedes the destructor.
    void* storage = dynamic_cast<void*>(object);
    object->~Object();
    FreeWithLabel(storage, label);
}

void Object::DestroySingleObject(Object* object)
{
    if (object == nullptr)
        return;
    // Held across both steps, so other threads that use the registry see the object either fully
    // registered or gone.
    Mutex::AutoLock lock(ObjectRegistryState::Lock());
    UnregisterForDestroy(object);
    DestroyAndFree(object);
}

void DestroyObjectLocked(Object* object)
{
    if (object == nullptr)
        return;
    Mutex::AutoLock lock(ObjectRegistryState::Lock());
    Object::DestroySingleObject(object);
}

void DestroyObjectNow(Object* object)
{
    if (object == nullptr)
        return;
    // Done before the registry lock is taken, since the persistent manager's lock comes first in
    // the lock order, and before destruction, which resets the id passed here.
    if (object->IsPersistent())
    {
        if (LoadingServices* loading = GetLoadingServices())
            loading->MakeObjectUnpersistent(object->GetInstanceID(), 1);
    }
    DestroyObjectLocked(object);
}

void DestroyObjectByInstanceID(int instanceID)
{
    // The file mapping is dropped even when no object is loaded for the id. As in
    // DestroyObjectNow, this happens before this function takes the registry lock.
    if (LoadingServices* loading = GetLoadingServices())
        loading->MakeObjectUnpersistent(instanceID, 0);
    Mutex::AutoLock lock(ObjectRegistryState::Lock());
    // The search and the destruction share one lock, so no other thread can destroy the object
    // between them.
    if (Object* object = ObjectRegistryState::FindInMap(instanceID))
        Object::DestroySingleObject(object);
}

void SetDisallowImmediateDestroy(bool disallow)
{
    ObjectRegistryState::s_DisallowImmediateDestroy.store(disallow, std::memory_order_relaxed);
}

bool GetDisallowImmediateDestroy()
{
    return ObjectRegistryState::s_DisallowImmediateDestroy.load(std::memory_order_relaxed);
}
