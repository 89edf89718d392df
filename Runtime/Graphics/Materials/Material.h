// Material: the stored class that renderers refer to by PPtr. Only the class
// identity lives here so far; its properties, shader and passes join it.
#pragma once

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/NamedObject.h"

class Material : public NamedObject
{
    NUVRA_OBJECT_CLASS(Material, NamedObject)
public:
    Material(MemoryLabel label, ObjectCreationMode mode) : NamedObject(label, mode) {}
};
