// Internal calls of NuvraEngine.RuntimeUndo: the player records no undo
// steps, so each does nothing (the transform is not reparented either).
#include "Runtime/Bindings/BindingHelpers.h"

namespace RuntimeUndoBindingsDetail
{
    void RuntimeUndo_SetTransformParent(MonoObject*, MonoObject*, MonoString*) {}
    void RuntimeUndo_RecordObject(MonoObject*, MonoString*) {}
    void RuntimeUndo_RecordObjects(MonoArray*, MonoString*) {}

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.RuntimeUndo::SetTransformParent", RuntimeUndo_SetTransformParent),
        NUVRA_BINDING("NuvraEngine.RuntimeUndo::RecordObject", RuntimeUndo_RecordObject),
        NUVRA_BINDING("NuvraEngine.RuntimeUndo::RecordObjects", RuntimeUndo_RecordObjects),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
