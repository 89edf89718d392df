// Searches for components and objects by managed type, behind the scripts'
// GetComponent, GetComponents (into an array or a caller's list, in children,
// in parents, inactive objects included or not), GetComponent by type name and
// FindObjectsOfType. A managed type is either the exact wrapper class of a
// native engine class (searched by ClassID, with derived classes) or any other
// class, which is searched among the script components' classes. Results are
// the components' managed twins.
//
// The internal-call bodies convert their managed arguments and call these;
// an exception handed back through an exceptionOut argument has not been
// raised: the body raises it (mono_runtime_set_pending_exception) and returns.
// Main thread only.
#pragma once

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <vector>

class Component;
class GameObject;

// How a managed type is searched for: kind 0 by the native ClassID of the
// class it wraps exactly, kind 1 by the managed class of script components.
struct ComponentSearchKey
{
    enum Kind
    {
        kByClassID = 0,
        kByScriptClass = 1,
    };
    Kind kind = kByScriptClass;
    int classID = -1;
    MonoClass* klass = nullptr;
};

// Kind 0 with the ClassID when the scripting manager knows klass as the exact
// wrapper of a native class, else kind 1 with klass.
ComponentSearchKey ClassifyComponentSearch(MonoClass* klass);

// Whether the component entry of that ClassID matches: by ClassID the same
// class or a derived one (only the same class for Camera and Animation); by
// script class a script component whose script class is klass, derives from
// it or implements it. component is resolved only for script components and
// may be null otherwise.
bool ComponentMatchesSearch(const ComponentSearchKey& key, int entryClassID, Component* component);

// Appends every matching component of gameObject, in component order,
// resolving lazily linked entries (the resolution is kept). Without
// includeInactive nothing is appended for a GameObject that is not active in
// its hierarchy. Returns whether anything was appended.
bool CollectComponentsOnGameObject(GameObject& gameObject, const ComponentSearchKey& key, bool includeInactive,
    std::vector<Component*>& out);

// The walk of the component searches: the GameObject alone; with recursive
// its subtree depth first, parent before children (children of an inactive
// GameObject are still visited and tested); with recursive and upwards the
// GameObject and then its ancestors up to the root. Returns the element class
// of the result: the searched class when searchTypeAsElementType is set, else
// NuvraEngine.Component. An unknown type collects nothing.
MonoClass* CollectComponentsOfType(GameObject& gameObject, MonoReflectionType* type, bool searchTypeAsElementType,
    bool recursive, bool includeInactive, bool upwards, std::vector<Component*>& out);

// A managed array of the element class above with exactly one element per
// component found (a null element for a component without a twin). An
// unknown type gives an empty NuvraEngine.Component array; null only when not
// even that class is known.
MonoArray* GetComponentsArray(GameObject& gameObject, MonoReflectionType* type, bool searchTypeAsElementType,
    bool recursive, bool includeInactive, bool upwards);

// Fills the managed List<T> list with the components found: its item array is
// replaced by a new one of elementType (exactly as long as the result) only
// when it is too short, the slots past the result are set to null, its size is
// the count and its version goes up by one, also when nothing is found. A
// twin that is not an instance of the item array's element type is stored as
// null. A null list gives System.ArgumentException "The results list cannot be
// null", an object that is not a List<T> an ArgumentException as well; the list
// is then unchanged.
void GetComponentsIntoList(GameObject& gameObject, MonoReflectionType* type, MonoReflectionType* elementType,
    bool recursive, bool includeInactive, bool upwards, MonoObject* list, MonoException** exceptionOut);

// The first component of the GameObject alone (inactive or not) that matches
// klass; false and null when none does or klass is null.
bool FindComponentOfType(GameObject& gameObject, MonoClass* klass, Component*& out);

// The twin of FindComponentOfType's component, null when none. A null type
// gives System.ArgumentException "Type cannot be null."; an unknown type null.
MonoObject* GetComponentOfType(GameObject& gameObject, MonoReflectionType* type, MonoException** exceptionOut);

// The component named by a native class name (a component class: the first
// component derived from it) or by a script class name (full "Namespace.Name"
// or plain name; the first script component whose twin already exists and is
// of that class or derives from it; no twin is made). Null when none.
MonoObject* GameObjectGetComponentByName(GameObject& gameObject, const char* name);

// What FindAllObjectsOfType includes.
enum FindObjectsMode
{
    // Loaded objects, assets included; not those with hide flag 4.
    kFindObjectsIncludingAssets = 0,
    // Scene objects only: no assets, no hide flag 4, only active GameObjects
    // and components of active GameObjects (scriptable objects always).
    kFindSceneObjects = 1,
    // Everything loaded, hide flag 4 included.
    kFindAllObjects = 2,
};

// An array of the type's class holding the twins of every loaded object of
// the type's ClassID (or derived) that the mode includes, in ascending
// instance id; script objects and cubemaps only when their twin is of the
// class. Null with "FindAllObjectsOfType: Invalid Type" for a null or unknown
// type, and with "FindAllObjectsOfType: The type has to be derived from
// NuvraEngine.Object. Type is <name>." for a type outside the engine objects.
MonoArray* FindAllObjectsOfType(MonoReflectionType* type, int mode);
