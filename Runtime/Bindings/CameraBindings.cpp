// Internal-call bodies of NuvraEngine.Camera: the conversions between world
// points and the camera's screen points. A destroyed or unbound camera
// raises System.NullReferenceException and the body writes nothing.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Graphics/Camera/Camera.h"

namespace CameraBindingsDetail
{
    void INTERNAL_CALL_WorldToScreenPoint(MonoObject* self, const Vector3f* position, Vector3f* value)
    {
        if (Camera* camera = ResolveNativeObjectOrThrow<Camera>(self))
            *value = camera->WorldToScreenPoint(*position);
    }

    void INTERNAL_CALL_ScreenToWorldPoint(MonoObject* self, const Vector3f* position, Vector3f* value)
    {
        if (Camera* camera = ResolveNativeObjectOrThrow<Camera>(self))
            *value = camera->ScreenToWorldPoint(*position);
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Camera::INTERNAL_CALL_WorldToScreenPoint", INTERNAL_CALL_WorldToScreenPoint),
        NUVRA_BINDING("NuvraEngine.Camera::INTERNAL_CALL_ScreenToWorldPoint", INTERNAL_CALL_ScreenToWorldPoint),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
