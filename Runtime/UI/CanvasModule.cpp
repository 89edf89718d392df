/*
 * Gives the module table two functions, one that records the canvas classes and one that registers
 * their internal calls.
 */
#include "Runtime/UI/CanvasModule.h"

#include "Runtime/Core/Objects/ModuleTable.h"

void RecordClassCallbacks_CanvasRenderer();
void RecordClassCallbacks_CanvasGroup();
void RecordClassCallbacks_RectTransform();
void RecordClassCallbacks_Canvas();

namespace CanvasModuleDetail
{
    bool g_Registered = false;

    void RecordCanvasModuleClasses(void*)
    {
        RecordClassCallbacks_CanvasRenderer();
        RecordClassCallbacks_CanvasGroup();
        RecordClassCallbacks_RectTransform();
        RecordClassCallbacks_Canvas();
    }
}

void RegisterCanvasModule()
{
    if (CanvasModuleDetail::g_Registered)
        return;
    // Set before the table is touched, so a repeated call stops at the test above.
    CanvasModuleDetail::g_Registered = true;
    RegisterModuleCallbacks(ModuleEntry{&CanvasModuleDetail::RecordCanvasModuleClasses, &RegisterCanvasInternalCalls});
}
