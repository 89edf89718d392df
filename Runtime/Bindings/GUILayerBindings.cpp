// Internal calls of NuvraEngine.GUILayer: the frontmost element under a
// screen point.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/IMGUI/GUIElement.h"

namespace GUILayerBindingsDetail
{
    // The whole position goes to the layer, z included, unlike the element's own hit test. The
    // answer is null both when the layer does not resolve and when nothing is hit.
    MonoObject* GUILayer_INTERNAL_CALL_HitTest(MonoObject* self, const Vector3f* position)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            GUILayer* layer = ResolveNativeObjectOrThrow<GUILayer>(self);
            if (layer == nullptr)
                return nullptr;
            GUIElement* hit = layer->HitTest(*position);
            // Scripts receive the managed object for the native hit, not the native pointer.
            return hit != nullptr ? GetOrCreateManagedObject(hit) : nullptr;
        });
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.GUILayer::INTERNAL_CALL_HitTest", GUILayer_INTERNAL_CALL_HitTest),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
