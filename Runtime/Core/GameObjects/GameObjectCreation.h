// GameObjects made by code rather than by the loader: a new active GameObject
// with components named by class, and the built-in primitive shapes. Main
// thread only.
#pragma once

class GameObject;
class Object;

// A new GameObject (runtime instance id, reset, named, awakened as made from
// code, activated before any component exists), then each class of the
// null-terminated name list added in order through the component rules; a
// refused name is reported as an error and the next one is still tried.
GameObject& CreateGameObject(const char* name, const char* firstComponentName, ...);
// The same with the hide flags set right after the GameObject is made, and
// activated only when asked.
GameObject& CreateGameObjectWithComponents(const char* name, bool activate, int hideFlags,
    const char* firstComponentName, ...);

// Finishes an object made from code: Reset, the script reset step and an
// ordinary awake.
void ResetAndAwakeFromLoad(Object& object);

// The primitive shapes 0 Sphere, 1 Capsule, 2 Cylinder, 3 Cube, 4 Plane,
// 5 Quad: an active GameObject of that name with a Transform, a mesh filter,
// the shape's collider and a mesh renderer, in that order; the renderer's
// first material is the engine's default material, and box and mesh
// colliders are reset to fit. Component classes this build does not register
// are left out. Null, with nothing created, for other values.
GameObject* CreatePrimitive(int type);
