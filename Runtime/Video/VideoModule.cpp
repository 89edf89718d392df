/*
 * Hands the camera texture's class callbacks to the module table, with g_Registered as the
 * once-only flag.
 */
#include "Runtime/Video/VideoModule.h"

#include "Runtime/Core/Objects/ModuleTable.h"

void RecordClassCallbacks_WebCamTexture();

namespace
{
bool g_Registered = false;

void RecordVideoModuleClasses(void*)
{
    RecordClassCallbacks_WebCamTexture();
}
}

void RegisterVideoModule()
{
    RegisterModuleClassesOnce(g_Registered, &RecordVideoModuleClasses);
}
