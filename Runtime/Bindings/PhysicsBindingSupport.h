// What the physics internal calls share: the managed RaycastHit's layout
// (the native record with a reference in place of the collider pointer), the
// direction rule of the queries and the conversion of hits and colliders
// into new managed arrays. References are stored through the write barrier,
// never as native pointers parked in reference slots.
#pragma once

#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/RaycastHit.h"

#include <cstddef>
#include <vector>

namespace PhysicsBindingSupport
{
    struct ManagedRaycastHit
    {
        Vector3f point;
        Vector3f normal;
        uint32_t faceID;
        float distance;
        Vector2f barycentricCoordinate;
        MonoObject* collider;
    };
    static_assert(sizeof(ManagedRaycastHit) == sizeof(RaycastHit) &&
            offsetof(ManagedRaycastHit, collider) == offsetof(RaycastHit, collider),
        "the managed hit record mirrors the native one");

    // The managed WheelHit: seven plain fields, then a reference to the
    // collider the wheel stands on.
    struct ManagedWheelHit
    {
        Vector3f point;
        Vector3f normal;
        Vector3f forwardDir;
        Vector3f sidewaysDir;
        float force;
        float forwardSlip;
        float sidewaysSlip;
        MonoObject* collider;
    };
    static_assert(sizeof(ManagedWheelHit) == 72 && offsetof(ManagedWheelHit, collider) == 64,
        "the managed wheel hit has a pointer-sized reference after seven plain fields");

    // A ray from the origin along the direction divided by its length; false
    // when the length is not above 0.00001 (zero, tiny or not a number).
    bool MakeRay(const Vector3f& origin, const Vector3f& direction, Ray& ray);

    void ClearHitCollider(ManagedRaycastHit& hit);
    // The plain fields, then the collider's wrapper (write barrier).
    void CopyHit(const RaycastHit& native, ManagedRaycastHit& hit);
    // A new RaycastHit[] of count elements; never null when the class exists.
    MonoArray* ConvertNativeRaycastHitsToManaged(const RaycastHit* hits, size_t count);
    // A new Collider[] with each collider's wrapper.
    MonoArray* ConvertNativeCollidersToManaged(const std::vector<Collider*>& colliders);
}
