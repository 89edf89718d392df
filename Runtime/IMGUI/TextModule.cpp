// The text half of the GUI module: the font, text and GUI element classes,
// the camera's GUI layer step and the managed font callback.
#include "Runtime/IMGUI/TextModule.h"

#include "Runtime/Core/Objects/ModuleTable.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/IMGUI/Font.h"
#include "Runtime/IMGUI/GUIElement.h"
#include "Runtime/IMGUI/GUIStyleScriptFields.h"
#include "Runtime/IMGUI/GUIText.h"
#include "Runtime/IMGUI/GUITexture.h"
#include "Runtime/IMGUI/TextMesh.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include <mono/metadata/object.h>

namespace TextModuleDetail
{
// Makes RegisterTextModule a one-time step: later calls find it true and leave the hooks alone.
bool g_Registered = false;

// Adapter for the module table, whose callback takes a pointer that is not needed here.
void RecordTextModuleClasses(void*)
{
    RecordTextClasses();
}
} // namespace TextModuleDetail

void RecordTextClasses()
{
    RecordClassCallbacks_Font();
    RecordClassCallbacks_GUIElement();
    RecordClassCallbacks_GUILayer();
    RecordClassCallbacks_GUIText();
    RecordClassCallbacks_GUITexture();
    RecordClassCallbacks_TextMesh();
}

// Hands the class recording over as a callback instead of running it here. The flag is set before
// the installs, so a repeated call adds no second module entry.
void RegisterTextModule()
{
    if (TextModuleDetail::g_Registered)
        return;
    TextModuleDetail::g_Registered = true;
    RegisterModuleCallbacks(ModuleEntry{&TextModuleDetail::RecordTextModuleClasses, nullptr});
    SetCameraGUILayerHook(&RenderCameraGUILayer);
    InstallGUIStyleScriptFields();
}

// Ends quietly when there is no Mono manager, managed object or method of that name, so native
// code can call it without scripting.
void Font::InvokeTextureRebuiltCallback()
{
    if (GetMonoManagerPtr() == nullptr)
        return;
    MonoObject* managed = GetOrCreateManagedObject(this);
    if (managed == nullptr)
        return;
    ScriptingInvocation invocation(mono_object_get_class(managed), "InvokeFontTextureRebuildCallback_Internal");
    if (invocation.method == nullptr)
        return;
    // A static method that takes the font.
    invocation.arguments.PushObject(managed);
    // Names this font as the context object if the managed callback throws.
    invocation.objectInstanceIDContextForException = GetInstanceID();
    invocation.InvokeLogged();
}
