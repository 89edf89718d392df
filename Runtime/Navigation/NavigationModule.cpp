#include "Runtime/Navigation/NavigationModule.h"

#include "Runtime/Core/Objects/ModuleTable.h"
#include "Runtime/Navigation/NavMesh.h"
#include "Runtime/Navigation/NavMeshLayers.h"

namespace
{
bool g_Registered = false;

void RecordNavigationModuleClasses(void*)
{
    RecordClassCallbacks_NavMeshLayers();
    RecordClassCallbacks_NavMesh();
}
}

void RegisterNavigationModule()
{
    if (g_Registered)
        return;
    g_Registered = true;
    RegisterModuleCallbacks(ModuleEntry { &RecordNavigationModuleClasses, nullptr });
}
