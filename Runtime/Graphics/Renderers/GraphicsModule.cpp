#include "Runtime/Graphics/Renderers/GraphicsModule.h"

#include "Runtime/Graphics/ModuleTable.h"

void RecordClassCallbacks_Renderer();
void RecordClassCallbacks_Mesh();

namespace
{
bool g_Registered = false;

void RecordGraphicsModuleClasses(void*)
{
    RecordClassCallbacks_Renderer();
    RecordClassCallbacks_Mesh();
}
}

void RegisterGraphicsModule()
{
    if (g_Registered)
        return;
    g_Registered = true;
    RegisterModuleCallbacks(ModuleEntry{&RecordGraphicsModuleClasses, nullptr});
}
