// What scripts call to end an engine object's life (at once, after a delay,
// or by unloading an asset) and to make scriptable objects (by type, by
// class name, or for an instance constructed with `new`). The internal calls
// of the managed Object and ScriptableObject classes land here. Main thread
// only.
#pragma once

#include <mono/metadata/object.h>

#include <string>

class Behaviour;
class GameObject;
class Object;

// Body of Destroy and DestroyObject. Null does nothing. A delay not greater
// than 0 disables the object at once (a Behaviour itself; a game object's
// behaviours and those of its direct children's game objects, one level
// only), so it gets no further update calls; the destruction itself is
// queued on the delayed-call manager and runs after the delay (a delay of 0
// at its next pass).
void DestroyObjectFromScript(Object* object, float delay);
void DestroyObjectFromScript(MonoObject* reference, float delay);

// Body of DestroyImmediate: the checked destroy with its dependency check on.
// Null does nothing.
void DestroyObjectImmediateFromScript(Object* object);

// Body of UnloadAsset: unregisters and destroys the object in memory under
// the object lock; its file mapping is kept, so the id can load it again.
// Null does nothing.
void UnloadAssetFromScript(Object* object);

// The object when its class derives from Behaviour, else null.
Behaviour* AsBehaviour(Object* object);

// Disables every component of the game object that is a Behaviour.
void DisableBehavioursOfGameObject(GameObject& gameObject);

// A new scriptable object of the class behind the System.Type; null when the
// type has no class or no managed instance could be made.
MonoObject* CreateScriptableObjectFromType(MonoReflectionType* type);
// A new scriptable object of the script of that class name; null with an
// error when there is no such script, it does not derive from
// ScriptableObject, or its class was not compiled.
MonoObject* CreateScriptableObjectFromName(const std::string& className);
// Gives a managed scriptable object constructed with `new` its native part
// (with a warning); nothing when it already has one.
void CreateScriptableObjectForManagedInstance(MonoObject* instance);

// Registers the internal calls above under their managed names.
void RegisterScriptingDestructionInternalCalls();
