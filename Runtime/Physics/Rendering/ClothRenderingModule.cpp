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
    if (g_Registered)
        return;
    g_Registered = true;
    RegisterModuleCallbacks(ModuleEntry{&RecordClothRenderingModuleClasses, nullptr});
}
