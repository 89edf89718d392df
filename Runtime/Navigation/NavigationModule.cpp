/*
 * Enters one entry in the module table, whose callback records the classes of this module.
 */
#include "Runtime/Navigation/NavigationModule.h"

#include "Runtime/Core/Objects/ModuleTable.h"
#include "Runtime/Navigation/NavMesh.h"
#include "Runtime/Navigation/NavMeshAgent.h"
#include "Runtime/Navigation/NavMeshLayers.h"
#include "Runtime/Navigation/NavMeshObstacle.h"
#include "Runtime/Navigation/NavMeshSettings.h"
#include "Runtime/Navigation/OffMeshLink.h"

namespace
{
// A plain bool without a lock: it keeps the entry single as long as calls don't overlap on several
// threads.
bool g_Registered = false;

void RecordNavigationModuleClasses(void*)
{
    RecordClassCallbacks_NavMeshLayers();
    RecordClassCallbacks_NavMesh();
    RecordClassCallbacks_NavMeshAgent();
    RecordClassCallbacks_NavMeshSettings();
    RecordClassCallbacks_OffMeshLink();
    RecordClassCallbacks_NavMeshObstacle();
}
}

void RegisterNavigationModule()
{
    if (g_Registered)
        return;
    g_Registered = true;
    // Runs after the flag is set, so a repeated call returns above.
    RegisterModuleCallbacks(ModuleEntry { &RecordNavigationModuleClasses, nullptr });
}
