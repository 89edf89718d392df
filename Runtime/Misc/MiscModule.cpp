/*
 * Records the asset bundle's class callbacks through a module-table entry, with one flag guarding
 * against a second registration.
 */
#include "Runtime/Misc/MiscModule.h"

#include "Runtime/Core/Objects/ModuleTable.h"
#include "Runtime/Misc/AssetBundle.h"

namespace
{
bool g_Registered = false;

void RecordMiscModuleClasses(void*)
{
    RecordClassCallbacks_AssetBundle();
}
}

void RegisterMiscModule()
{
    RegisterModuleClassesOnce(g_Registered, &RecordMiscModuleClasses);
}
