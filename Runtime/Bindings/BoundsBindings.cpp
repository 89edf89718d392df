// Internal-call bodies of NuvraEngine.Bounds: the box queries of the engine's
// geometry code. The managed box and ray arrive by reference and are used as
// AABB and Ray in place.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/MathTypeLayouts.h"
#include "Runtime/Core/Math/Intersection.h"

namespace BoundsBindingsDetail
{
    MonoBoolean INTERNAL_CALL_Internal_Contains(const AABB* box, const Vector3f* point)
    {
        return box->Contains(*point);
    }

    float INTERNAL_CALL_Internal_SqrDistance(const AABB* box, const Vector3f* point)
    {
        return SqrDistancePointAABB(*point, *box);
    }

    // A miss leaves the caller's distance as it was.
    MonoBoolean INTERNAL_CALL_Internal_IntersectRay(const Ray* ray, const AABB* box, float* distance)
    {
        return IntersectRayAABB(*ray, *box, *distance);
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Bounds::INTERNAL_CALL_Internal_Contains", INTERNAL_CALL_Internal_Contains),
        NUVRA_BINDING("NuvraEngine.Bounds::INTERNAL_CALL_Internal_SqrDistance", INTERNAL_CALL_Internal_SqrDistance),
        NUVRA_BINDING("NuvraEngine.Bounds::INTERNAL_CALL_Internal_IntersectRay", INTERNAL_CALL_Internal_IntersectRay),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
