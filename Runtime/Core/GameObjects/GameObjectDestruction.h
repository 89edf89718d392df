// Immediate destruction of objects, components and whole GameObject
// hierarchies, with the refusals that keep the scene consistent. All main
// thread. Shutdown's CleanupAllObjects calls DestroyAllGameObjects first.
#pragma once

class GameObject;
class Object;

// Null does nothing. Components and GameObjects are checked (activation in
// progress, destruction already begun, immediate destruction disallowed,
// components others depend on); a refusal is reported as an error and
// destroys nothing. force skips the dependency check of components.
void DestroyObjectChecked(Object* object, bool force = false);
// Deactivates and destroys the GameObject, its descendants and all their
// components in one batch under the object-registry lock: leaves before their
// parents, components before their GameObject.
void DestroyGameObjectHierarchy(GameObject& gameObject);
// Destroys the live objects among the ids in one batch.
void DestroyObjectsByInstanceIDs(const int* instanceIDs, int count);
// Shutdown passes: every GameObject without hide flag 4 that is not
// persistent, then every remaining one that is not persistent, each through
// DestroyObjectChecked. Ids are collected first and looked up again, so
// objects destroyed by an earlier step are skipped.
void DestroyAllGameObjects();
