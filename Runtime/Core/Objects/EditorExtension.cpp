// EditorExtension's registration.
#include "Runtime/Core/Objects/EditorExtension.h"

// Supplies the class callbacks that RegisterAllClasses records for EditorExtension.
NUVRA_IMPLEMENT_OBJECT_CLASS(EditorExtension)
