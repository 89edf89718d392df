// The link between an engine object and its managed twin. Every managed
// wrapper of an engine object (NuvraEngine.Object and below) carries the
// native object's instance id and a cached pointer to it; the native object
// keeps its twin alive and in place through a pinned GC handle (the collector
// moves objects, so an unpinned twin's address would go stale). This file
// creates, binds, looks up, compares and unbinds those twins, and holds the
// few managed-string helpers the bindings need.
//
// Main thread, except BindManagedObject, which runs under the object-registry
// lock so a loading thread and the main thread cannot give one object two twins.
#pragma once

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <cstdint>
#include <cstring>
#include <string>

class Object;

// The twin's instance id, 0 for null.
int ScriptingWrapperGetInstanceID(MonoObject* wrapper);
namespace ScriptingObjectWrapperDetail
{
    // Byte offsets of m_InstanceID and m_CachedPtr inside every twin; -1
    // until read from the class. The runtime may reorder fields, so they are
    // never assumed. Visible here so the per-frame alive tests read the
    // cached pointer inline.
    inline int g_InstanceIDOffset = -1;
    inline int g_CachedPtrOffset = -1;

    // The cached pointer of a twin before the offsets are known.
    Object* ReadCachedPtrWithLayout(MonoObject* wrapper);
}

// The twin's cached native pointer, null for null or an unbound twin.
inline Object* ScriptingWrapperGetCachedPtr(MonoObject* wrapper)
{
    using namespace ScriptingObjectWrapperDetail;
    if (wrapper == nullptr)
        return nullptr;
    if (g_CachedPtrOffset < 0)
        return ReadCachedPtrWithLayout(wrapper);
    Object* pointer;
    std::memcpy(&pointer, reinterpret_cast<const char*>(wrapper) + g_CachedPtrOffset, sizeof(pointer));
    return pointer;
}
// Writes both fields; for the binding steps only.
void ScriptingWrapperSetFields(MonoObject* wrapper, int instanceID, Object* cachedPtr);

// A new managed object of the class on which no constructor ran; null for a
// null class or before the runtime runs.
MonoObject* InstantiateScriptingObject(MonoClass* klass);

// The native object's twin, made on first request: the class of its ClassID's
// wrapper (or that of the nearest base with one), bound at once. Null for
// null, for a script component (its twin is the script instance, made by the
// script machinery only) and when no wrapper class is known for the ClassID.
MonoObject* GetOrCreateManagedObject(Object* object);

// Binds wrapper to object under the object-registry lock and returns the twin
// that is bound afterwards: the object's existing twin when it already had one
// (wrapper is then left to the collector), else wrapper.
MonoObject* BindManagedObject(MonoObject* wrapper, Object& object);

// The twin of the object with that id (loaded from its file when needed);
// null for 0 and for an id that names no object.
MonoObject* GetManagedObjectForInstanceID(int instanceID);

// Whether the twin still stands for an object: its cached pointer is set, or
// its id names an object that is loaded or can be loaded and is not a script
// component (a script instance that lost its native pointer is dead).
bool IsManagedObjectAlive(MonoObject* wrapper);

// The engine's equality of two managed engine objects: a null reference and
// a dead twin both count as null; two live twins are equal when their ids are.
bool CompareManagedObjects(MonoObject* a, MonoObject* b);

// The native object a twin stands for: the cached pointer, else the object
// of its instance id (loaded when needed); null when there is none.
Object* ScriptingObjectToObject(MonoObject* wrapper);

// Wrappers of native records that are not engine objects. The record's first
// word is a GC handle slot (0 when empty); the wrapper's first field holds the
// record's address. Returns the wrapper in the slot while it lives, else a new
// one of klass (no constructor), pinned in the slot. Null record gives null.
MonoObject* GetOrCreateTrackedManagedObject(void* record, MonoClass* klass);

// UTF-8 text of a managed string, cut at its first NUL character; empty for null.
void ManagedStringToStdString(std::string& out, MonoString* text);
// UTF-8 text of a managed string used as a name (of an object, a tag, a
// class, a method, a coroutine or a path); "" for null. False, with out
// empty, when the text holds a NUL character: no name can hold one, and a
// C-string look-up would stop there and find a shorter name.
bool ManagedStringToName(std::string& out, MonoString* text);
// Length in UTF-16 units; 0 for null.
int ManagedStringLength(MonoString* text);

// The script host's side of Object::SetCachedScriptingObject: a new pinned
// handle on the wrapper (0 for null), and the release of a bound twin, which
// clears the twin's cached native pointer (scripts then see the object
// destroyed) and frees the handle. The instance id stays, so the twin keeps
// its hash code.
uint32_t PinManagedWrapper(MonoObject* wrapper);
void ReleaseManagedWrapper(Object& object, uint32_t gcHandle);

// Every twin's field offsets, read from NuvraEngine.Object once its class is
// known (the runtime's offsets count the object header, 16 bytes here). Safe
// to call again; false when the class lacks the fields.
bool InitializeScriptingObjectLayout(MonoClass* engineObjectClass);

// Records "NuvraEngine.Object::CompareBaseObjectsInternal" (also done at
// static initialisation; calling it again only replaces the entry).
void RegisterScriptingObjectInternalCalls();

// Native-structure wrappers: managed classes whose first (and only) instance
// field is an IntPtr to a native record that is not an engine object. The
// class declares it first with [StructLayout(LayoutKind.Sequential)] so it
// sits right after the object header.

// The record pointer; null for a null reference or pointer (nothing raised).
void* ReadNativeStructurePointer(MonoObject* wrapper);
// Writes the record pointer (null clears it).
void SetNativeStructurePointer(MonoObject* wrapper, void* pointer);
