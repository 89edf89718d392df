// Copies of engine objects for Object.Instantiate: a game object is copied
// with its components and its whole child hierarchy; a component brings its
// whole game object and the copy of that component is returned; any other
// object is copied alone. The copy of the root is named after the source with
// "(Clone)" appended and has no parent. Stored state is copied through the
// memory serializer; references among the copied objects are pointed at the
// copies, references outside stay. Script components get a new script
// instance of the source's class (their script fields are not copied).
//
// Main thread only.
#pragma once

class Object;
struct Vector3f;
struct Quaternionf;

// The copy that stands for source; null for null.
Object* CloneObject(Object* source);
// CloneObject with the copied game object's Transform (when there is one)
// placed at the world position and rotation before any copy awakes.
Object* InstantiateObject(Object* source, const Vector3f& position, const Quaternionf& rotation);
