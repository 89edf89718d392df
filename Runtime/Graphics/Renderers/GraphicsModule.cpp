#include "Runtime/Graphics/Renderers/GraphicsModule.h"

#include "Runtime/Graphics/ModuleTable.h"
#include "Runtime/Graphics/Renderers/GraphicsRenderingServices.h"

void RecordClassCallbacks_Renderer();
void RecordClassCallbacks_Mesh();
void RecordClassCallbacks_MeshRenderer();
void RecordClassCallbacks_MeshFilter();
void RecordClassCallbacks_Camera();
void RecordClassCallbacks_Light();

namespace
{
bool g_Registered = false;

void RecordGraphicsModuleClasses(void*)
{
    RecordClassCallbacks_Renderer();
    RecordClassCallbacks_Mesh();
    RecordClassCallbacks_MeshRenderer();
    RecordClassCallbacks_MeshFilter();
    RecordClassCallbacks_Camera();
    RecordClassCallbacks_Light();
}
}

void RegisterGraphicsModule()
{
    if (g_Registered)
        return;
    g_Registered = true;
    RegisterModuleCallbacks(ModuleEntry{&RecordGraphicsModuleClasses, nullptr});
    if (GetRenderingServices() == nullptr)
        SetRenderingServices(&GetGraphicsRenderingServices());
}
