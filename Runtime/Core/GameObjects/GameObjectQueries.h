// Searches over game objects and their components: by tag among the active
// game objects, components by class in a hierarchy or up its parents, and
// the text form of an object. Main thread only.
#pragma once

#include <string>
#include <vector>

class Component;
class GameObject;
class Object;

// The tagged active list in order (the longest-linked first); tag 0 and
// inactive game objects are never found.
GameObject* FindGameObjectWithTag(int tag);
void FindGameObjectsWithTag(int tag, std::vector<GameObject*>& out);

// Components derived from the class, the game object's before its
// descendants'; inactive game objects are skipped unless asked for, their
// children still visited. Hierarchy walks are bounded.
void GetComponentsInChildrenRecursive(GameObject& gameObject, bool includeInactive, int classID,
    std::vector<Component*>& out);
// Exactly the class, whatever the active state.
void GetComponentsOfExactClassInHierarchy(GameObject& gameObject, int classID, std::vector<Component*>& out);
// Exactly the class, on the game object, then its parents up to the root.
Component* FindComponentOfExactClassInParents(GameObject& gameObject, int classID);

// The Camera (exactly class 20) of the first game object tagged "MainCamera"
// whose camera exists and is enabled; null when none.
Component* FindMainCamera();

// Any class but 114: the first component derived from it. 114: the first
// script component with a managed instance whose class is the script's or
// derives from it; null without a script.
Component* GetComponentOfClassOrScript(GameObject& gameObject, int classID, Object* script);

// The object when its class derives from MonoBehaviour, else null.
Object* AsMonoBehaviour(Object* object);

// "null", or "<name> (<type>)": "NuvraEngine.<class name>" for engine
// classes, the script's full class name for script components.
std::string ObjectToString(Object* object);
