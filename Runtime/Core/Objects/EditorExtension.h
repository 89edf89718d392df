// EditorExtension: the common base of game objects, components and named
// assets. It adds nothing in the player; it exists so that the class tree (and
// every stored class id) keeps its shape.
#pragma once

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Object.h"

class EditorExtension : public Object
{
    NUVRA_OBJECT_CLASS(EditorExtension, Object)
public:
    EditorExtension(MemoryLabel label, ObjectCreationMode mode) : Object(label, mode) {}
    ~EditorExtension() override = default;
};
