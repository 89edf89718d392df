/*
 * Adds one callback to the module table that records the manager, view and master server interface
 * classes; a static flag turns repeated registration calls into no-ops, so the callback is entered
 * once.
 */
#include "Runtime/Networking/NetworkingModule.h"

#include "Runtime/Core/Objects/ModuleTable.h"

void RecordClassCallbacks_NetworkManager();
void RecordClassCallbacks_NetworkView();
void RecordClassCallbacks_MasterServerInterface();

namespace
{
bool g_Registered = false;

void RecordNetworkingModuleClasses(void*)
{
    RecordClassCallbacks_NetworkManager();
    RecordClassCallbacks_NetworkView();
    RecordClassCallbacks_MasterServerInterface();
}
}

void RegisterNetworkingModule()
{
    if (g_Registered)
        return;
    g_Registered = true;
    RegisterModuleCallbacks(ModuleEntry { &RecordNetworkingModuleClasses, nullptr });
}
