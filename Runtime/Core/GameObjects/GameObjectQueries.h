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

// "null", or "<name> (NuvraEngine.<class name>)".
std::string ObjectToString(Object* object);
