/*
 * Turns script-side directions into unit rays and native query results into managed memory.
 * MakeRay runs before a ray or cast query and decides whether it happens at all. CopyHit is the
 * one path by which a hit reaches a managed record, used directly for single hits and once per
 * element by ConvertNativeRaycastHitsToManaged.
 */
#include "Runtime/Bindings/PhysicsBindingSupport.h"

#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Physics/Collider.h"

#include <mono/metadata/object.h>

#include <cmath>

namespace PhysicsBindingSupport
{
    namespace
    {
        constexpr int kRaycastHitClassSlot = 15;
    }

    bool MakeRay(const Vector3f& origin, const Vector3f& direction, Ray& ray)
    {
        const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
        // The negated comparison matters: a NaN length compares false and is refused, where
        // "length <= 0.00001f" would let it through. The direction (0, 3, 4) has length 5 and
        // becomes (0, 0.6, 0.8).
        if (!(length > 0.00001f))
            return false;
        ray.origin = origin;
        ray.direction = Vector3f(direction.x / length, direction.y / length, direction.z / length);
        return true;
    }

    void ClearHitCollider(ManagedRaycastHit& hit)
    {
        mono_gc_wbarrier_generic_store(&hit.collider, nullptr);
    }

    void CopyHit(const RaycastHit& native, ManagedRaycastHit& hit)
    {
        hit.point = native.point;
        hit.normal = native.normal;
        hit.faceID = native.faceID;
        hit.distance = native.distance;
        hit.barycentricCoordinate = native.barycentricCoordinate;
        mono_gc_wbarrier_generic_store(&hit.collider, GetOrCreateManagedObject(native.collider));
    }

    MonoArray* ConvertNativeRaycastHitsToManaged(const RaycastHit* hits, size_t count)
    {
        MonoClass* hitClass = GetCommonScriptingClass(kRaycastHitClassSlot);
        if (hitClass == nullptr)
            hitClass = GetEngineScriptingClass("RaycastHit");
        MonoArray* array = CreateScriptingArray(hitClass, count);
        if (array == nullptr)
            return nullptr;
        for (size_t i = 0; i < count; ++i)
        {
            ManagedRaycastHit* element = GetScriptingArrayElementPtr<ManagedRaycastHit>(array, i);
            CopyHit(hits[i], *element);
        }
        return array;
    }

    MonoArray* ConvertNativeCollidersToManaged(const std::vector<Collider*>& colliders)
    {
        // A vector of Collider* does not convert to a vector of Object*, so the pointers are
        // converted one by one, in order.
        std::vector<Object*> objects(colliders.begin(), colliders.end());
        return CreateScriptingArrayOfObjects(GetEngineScriptingClass("Collider"), objects);
    }
}
