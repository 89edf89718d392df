/*
 * Enters the cloth renderer's class in the module table, with g_Registered carrying the once-only
 * state from call to call.
 */
#include "Runtime/Physics/Rendering/ClothRenderingModule.h"

#include "Runtime/Core/Objects/ModuleTable.h"

void RecordClassCallbacks_ClothRenderer();

namespace
{
bool g_Registered = false;

void RecordClothRenderingModuleClasses(void*)
{
    RecordClassCallbacks_ClothRenderer();
}
}

void RegisterClothRenderingModule()
{
    RegisterModuleClassesOnce(g_Registered, &RecordClothRenderingModuleClasses);
}
