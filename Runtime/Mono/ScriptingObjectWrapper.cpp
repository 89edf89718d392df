// Managed twins of engine objects: creation, binding, equality and release.
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Runtime/Mono/MonoManager.h"

#include <mono/metadata/appdomain.h>

#include <cstring>

namespace ScriptingObjectWrapperDetail
{
    // Reads the offsets from the class of a twin (the fields are declared on
    // NuvraEngine.Object; the field search walks the parents).
    bool EnsureLayout(MonoObject* wrapper)
    {
        // One offset stands for both: InitializeScriptingObjectLayout stores the two only after
        // both fields were found, so a failed read leaves them at -1 and the next call tries
        // again.
        if (g_InstanceIDOffset >= 0)
            return true;
        return InitializeScriptingObjectLayout(mono_object_get_class(wrapper));
    }

    char* FieldAddress(MonoObject* wrapper, int offset)
    {
        return reinterpret_cast<char*>(wrapper) + offset;
    }
}

bool InitializeScriptingObjectLayout(MonoClass* engineObjectClass)
{
    using namespace ScriptingObjectWrapperDetail;
    if (engineObjectClass == nullptr)
        return false;
    MonoClassField* instanceID = mono_class_get_field_from_name(engineObjectClass, "m_InstanceID");
    MonoClassField* cachedPtr = mono_class_get_field_from_name(engineObjectClass, "m_CachedPtr");
    if (instanceID == nullptr || cachedPtr == nullptr)
    {
        ErrorString("The managed engine object class has no instance id or cached pointer field");
        return false;
    }
    // These offsets count from the start of the object, header included, which is why FieldAddress
    // adds them to the wrapper's own address. With a 16-byte header, a field placed first has
    // offset 16.
    g_InstanceIDOffset = static_cast<int>(mono_field_get_offset(instanceID));
    g_CachedPtrOffset = static_cast<int>(mono_field_get_offset(cachedPtr));

    // From now on scripts compare engine objects by the engine's rule.
    MonoClassField* hosted = mono_class_get_field_from_name(engineObjectClass, "s_HostedByEngine");
    MonoDomain* domain = mono_domain_get();
    // The static lives with the class that declares it, whichever class the
    // offsets were read from.
    MonoClass* declaring = hosted != nullptr ? mono_field_get_parent(hosted) : nullptr;
    // Static storage belongs to a class within a domain, so the write goes through the vtable of
    // the declaring class in the current domain. Without the field or a domain the flag is skipped
    // and the layout still counts as read.
    MonoVTable* vtable = domain != nullptr && declaring != nullptr ? mono_class_vtable(domain, declaring) : nullptr;
    if (hosted != nullptr && vtable != nullptr)
    {
        MonoBoolean yes = 1;
        mono_field_static_set_value(vtable, hosted, &yes);
    }
    return true;
}

int ScriptingWrapperGetInstanceID(MonoObject* wrapper)
{
    using namespace ScriptingObjectWrapperDetail;
    // 0 also comes back when the class lacks the fields, so callers treat such an object like an
    // unbound twin.
    if (wrapper == nullptr || !EnsureLayout(wrapper))
        return 0;
    int id;
    std::memcpy(&id, FieldAddress(wrapper, g_InstanceIDOffset), sizeof(id));
    return id;
}

Object* ScriptingObjectWrapperDetail::ReadCachedPtrWithLayout(MonoObject* wrapper)
{
    if (wrapper == nullptr || !EnsureLayout(wrapper))
        return nullptr;
    Object* pointer;
    std::memcpy(&pointer, FieldAddress(wrapper, g_CachedPtrOffset), sizeof(pointer));
    return pointer;
}

void ScriptingWrapperSetFields(MonoObject* wrapper, int instanceID, Object* cachedPtr)
{
    using namespace ScriptingObjectWrapperDetail;
    if (wrapper == nullptr || !EnsureLayout(wrapper))
        return;
    // Plain words, not references: no write barrier is needed.
    std::memcpy(FieldAddress(wrapper, g_InstanceIDOffset), &instanceID, sizeof(instanceID));
    std::memcpy(FieldAddress(wrapper, g_CachedPtrOffset), &cachedPtr, sizeof(cachedPtr));
}

MonoObject* InstantiateScriptingObject(MonoClass* klass)
{
    MonoDomain* domain = mono_domain_get();
    if (klass == nullptr || domain == nullptr)
        return nullptr;
    // The new object's memory is zeroed, so until BindManagedObject fills it in it reads as id 0
    // with no cached pointer.
    return mono_object_new(domain, klass);
}

MonoObject* GetOrCreateManagedObject(Object* object)
{
    if (object == nullptr)
        return nullptr;
    // This first look takes no registry lock here. If another thread binds a twin after it,
    // BindManagedObject finds that twin and returns it in place of the wrapper made below.
    if (MonoObject* twin = object->GetCachedScriptingObject())
        return twin;
    const int classID = object->GetClassID();
    // Tested after the look-up above, so a script component that already has its script instance
    // still gets it back; only creation is refused.
    if (classID == ClassID::MonoBehaviour)
        return nullptr;
    MonoObject* wrapper = InstantiateManagedObjectForClassID(classID);
    if (wrapper == nullptr)
        return nullptr;
    return BindManagedObject(wrapper, *object);
}

MonoObject* BindManagedObject(MonoObject* wrapper, Object& object)
{
    ObjectRegistryAutoLock lock;
    // Looked up again under the lock, which is held until the handle exists. Without this second
    // look, two threads that both saw no twin would each bind their own wrapper.
    if (MonoObject* existing = object.GetCachedScriptingObject())
        return existing;
    ScriptingWrapperSetFields(wrapper, object.GetInstanceID(), &object);
    object.SetCachedScriptingObject(wrapper);
    if (object.GetCachedScriptingObject() != wrapper)
    {
        // No handle could be made (no script host): leave the wrapper unbound
        // rather than pointing at an object that does not know it.
        ScriptingWrapperSetFields(wrapper, 0, nullptr);
        return nullptr;
    }
    return wrapper;
}

MonoObject* GetManagedObjectForInstanceID(int instanceID)
{
    if (instanceID == 0)
        return nullptr;
    // An id that names no object yields null here, which GetOrCreateManagedObject passes on.
    return GetOrCreateManagedObject(InstanceIDToObjectThreadSafe(instanceID));
}

bool IsManagedObjectAlive(MonoObject* wrapper)
{
    if (wrapper == nullptr)
        return false;
    // The cached pointer answers for a bound twin without a registry look-up, which could load an
    // object.
    if (ScriptingWrapperGetCachedPtr(wrapper) != nullptr)
        return true;
    const int instanceID = ScriptingWrapperGetInstanceID(wrapper);
    if (instanceID == 0)
        return false;
    // A released twin keeps its id, so one with id 42 and a null pointer is judged by whether 42
    // still leads to an object.
    Object* object = InstanceIDToObjectThreadSafe(instanceID);
    if (object == nullptr)
        return false;
    return object->GetClassID() != ClassID::MonoBehaviour;
}

bool CompareManagedObjects(MonoObject* a, MonoObject* b)
{
    const bool aNull = a == nullptr || !IsManagedObjectAlive(a);
    if (b == nullptr)
        return aNull;
    const bool bNull = !IsManagedObjectAlive(b);
    // With at least one side null, the two are equal only if both are: two dead twins with ids 5
    // and 9 compare equal, while a live one never equals a dead one.
    if (aNull || bNull)
        return aNull == bNull;
    // Ids are compared rather than cached pointers, because a live twin may have a null pointer
    // and stand for its object by id alone.
    return ScriptingWrapperGetInstanceID(a) == ScriptingWrapperGetInstanceID(b);
}

Object* ScriptingObjectToObject(MonoObject* wrapper)
{
    if (wrapper == nullptr)
        return nullptr;
    // Unlike IsManagedObjectAlive, no class test follows the id look-up, so a script component can
    // be returned for a twin that function calls dead.
    if (Object* cached = ScriptingWrapperGetCachedPtr(wrapper))
        return cached;
    const int instanceID = ScriptingWrapperGetInstanceID(wrapper);
    return instanceID == 0 ? nullptr : InstanceIDToObjectThreadSafe(instanceID);
}

MonoObject* GetOrCreateTrackedManagedObject(void* record, MonoClass* klass)
{
    if (record == nullptr)
        return nullptr;
    // A reference into the record itself, so the handle stored below is found by the next call.
    // While the wrapper lives, klass is not consulted.
    uint32_t& slot = *static_cast<uint32_t*>(record);
    if (slot != 0)
    {
        if (MonoObject* target = mono_gchandle_get_target(slot))
            return target;
        // A handle whose target is gone still occupies an entry in the runtime's handle table;
        // overwriting the slot without freeing it would leak that entry.
        mono_gchandle_free(slot);
        slot = 0;
    }
    MonoObject* wrapper = InstantiateScriptingObject(klass);
    if (wrapper == nullptr)
        return nullptr;
    slot = mono_gchandle_new(wrapper, 1);
    // The wrapper's first field (right after the object header) holds the
    // record's address; it is a plain word, not a managed reference.
    void* address = record;
    std::memcpy(reinterpret_cast<char*>(wrapper) + sizeof(MonoObject), &address, sizeof(address));
    return wrapper;
}

void ManagedStringToStdString(std::string& out, MonoString* text)
{
    const std::string utf8 = ManagedStringToUTF8(text);
    // Assigning from the C string makes the cut: "ab", a NUL and "cd" leave "ab", where
    // ManagedStringToName would refuse the whole text.
    out.assign(utf8.c_str());
}

bool ManagedStringToName(std::string& out, MonoString* text)
{
    out = ManagedStringToUTF8(text);
    if (out.find('\0') == std::string::npos)
        return true;
    out.clear();
    return false;
}

int ManagedStringLength(MonoString* text)
{
    // A character outside the basic plane counts as 2 here but takes 4 bytes in UTF-8, so this
    // length cannot size a UTF-8 buffer.
    return text == nullptr ? 0 : static_cast<int>(mono_string_length(text));
}

uint32_t PinManagedWrapper(MonoObject* wrapper)
{
    if (wrapper == nullptr)
        return 0;
    return mono_gchandle_new(wrapper, 1);
}

void ReleaseManagedWrapper(Object& object, uint32_t gcHandle)
{
    // The twin is reached while its handle still holds it; freeing the handle first would let the
    // collector reclaim the object about to be written. Its own id is written back, so only the
    // pointer changes.
    if (MonoObject* twin = object.GetCachedScriptingObject())
        ScriptingWrapperSetFields(twin, ScriptingWrapperGetInstanceID(twin), nullptr);
    if (gcHandle != 0)
        mono_gchandle_free(gcHandle);
}

namespace ScriptingObjectWrapperDetail
{
    MonoBoolean Object_CompareBaseObjectsInternal(MonoObject* lhs, MonoObject* rhs)
    {
        return CompareManagedObjects(lhs, rhs) ? 1 : 0;
    }
}

void RegisterScriptingObjectInternalCalls()
{
    RegisterInternalCall("NuvraEngine.Object::CompareBaseObjectsInternal",
        reinterpret_cast<const void*>(&ScriptingObjectWrapperDetail::Object_CompareBaseObjectsInternal));
}

namespace ScriptingObjectWrapperDetail
{
    // Recorded at start-up so the call is bound before any managed code runs.
    inline const InternalCallRegistrar g_CompareRegistrar("NuvraEngine.Object::CompareBaseObjectsInternal",
        reinterpret_cast<const void*>(&Object_CompareBaseObjectsInternal));
}

// The class is not checked: the wrapper must be one whose first field is the record pointer. On an
// engine object's twin this would return whatever field lies there.
void* ReadNativeStructurePointer(MonoObject* wrapper)
{
    void* pointer = nullptr;
    if (wrapper != nullptr)
        std::memcpy(&pointer, reinterpret_cast<char*>(wrapper) + sizeof(MonoObject), sizeof(pointer));
    return pointer;
}

// Only the wrapper's word changes; the record it pointed to is neither freed nor told.
void SetNativeStructurePointer(MonoObject* wrapper, void* pointer)
{
    // A plain word, not a managed reference: no write barrier.
    if (wrapper != nullptr)
        std::memcpy(reinterpret_cast<char*>(wrapper) + sizeof(MonoObject), &pointer, sizeof(pointer));
}
