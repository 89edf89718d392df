// Internal-call bodies of NuvraEngine.Physics: the scene queries and the
// global settings. Ray and cast directions are normalised here and refused
// below 0.00001 (a miss, or an empty array); hits go into native records and
// reach managed memory field by field, with the collider's wrapper stored
// through the write barrier. Every all-hits call makes a new array.
#include "Runtime/Bindings/PhysicsBindingSupport.h"

#include "Runtime/Physics/Collider.h"
#include "Runtime/Physics/PhysicsManager.h"

namespace PhysicsBindingsDetail
{
    using namespace PhysicsBindingSupport;

    // Scripts get true only when the manager reports a hit. On a miss or a refused direction the
    // collider reference is null, but the other fields of the caller's record keep what they held,
    // so they mean something only after true.
    MonoBoolean INTERNAL_CALL_Internal_Raycast(const Vector3f* origin, const Vector3f* direction,
        ManagedRaycastHit* hit, float distance, int layerMask)
    {
        // Must come before the early returns below, or a reused record would still name the
        // collider of an earlier hit after a miss.
        ClearHitCollider(*hit);
        Ray ray;
        if (!MakeRay(*origin, *direction, ray))
            return false;
        RaycastHit native;
        if (!GetPhysicsManager().Raycast(ray, distance, native, layerMask))
            return false;
        CopyHit(native, *hit);
        return true;
    }

    // The distance goes to the manager unscaled by the direction's length: with direction (0, 0,
    // 2) and distance 10, the ray gets direction (0, 0, 1) and still distance 10.
    MonoArray* INTERNAL_CALL_RaycastAll(const Vector3f* origin, const Vector3f* direction, float distance,
        int layerMask)
    {
        Ray ray;
        if (!MakeRay(*origin, *direction, ray))
            return ConvertNativeRaycastHitsToManaged(nullptr, 0);
        // Each hit is copied into the new array before this returns, so the managed result keeps
        // no pointer into this vector.
        const std::vector<RaycastHit>& hits = GetPhysicsManager().RaycastAll(ray, distance, layerMask);
        return ConvertNativeRaycastHitsToManaged(hits.data(), hits.size());
    }

    // Answers only whether something is hit: no record is filled and no collider wrapper is made,
    // which spares that work when the caller needs no details.
    MonoBoolean INTERNAL_CALL_Internal_RaycastTest(const Vector3f* origin, const Vector3f* direction, float distance,
        int layerMask)
    {
        Ray ray;
        if (!MakeRay(*origin, *direction, ray))
            return false;
        return GetPhysicsManager().RaycastTest(ray, distance, layerMask);
    }

    MonoBoolean INTERNAL_CALL_Internal_CapsuleCast(const Vector3f* point1, const Vector3f* point2, float radius,
        const Vector3f* direction, ManagedRaycastHit* hit, float distance, int layerMask)
    {
        ClearHitCollider(*hit);
        Ray ray;
        // A capsule has two points instead of one origin, so the zero origin is a placeholder.
        // MakeRay is used here for its length check and normalising, and only ray.direction is
        // read afterwards.
        if (!MakeRay(Vector3f::zero(), *direction, ray))
            return false;
        RaycastHit native;
        if (!GetPhysicsManager().CapsuleCast(*point1, *point2, radius, ray.direction, distance, native, layerMask))
            return false;
        CopyHit(native, *hit);
        return true;
    }

    // The direction rule is the same as for the single capsule cast, but refusal shows as an array
    // of length 0 rather than false. Passing a null pointer with count 0 is fine, since the
    // conversion loop then never reads an element.
    MonoArray* INTERNAL_CALL_CapsuleCastAll(const Vector3f* point1, const Vector3f* point2, float radius,
        const Vector3f* direction, float distance, int layerMask)
    {
        Ray ray;
        if (!MakeRay(Vector3f::zero(), *direction, ray))
            return ConvertNativeRaycastHitsToManaged(nullptr, 0);
        const std::vector<RaycastHit>& hits =
            GetPhysicsManager().CapsuleCastAll(*point1, *point2, radius, ray.direction, distance, layerMask);
        return ConvertNativeRaycastHitsToManaged(hits.data(), hits.size());
    }

    // An overlap has no direction, so nothing is refused here: position, radius and mask reach the
    // manager as given. The result holds collider wrappers, not hit records, so there is no point,
    // normal or distance to read.
    MonoArray* INTERNAL_CALL_OverlapSphere(const Vector3f* position, float radius, int layerMask)
    {
        const std::vector<Collider*>& colliders = GetPhysicsManager().OverlapSphere(*position, radius, layerMask);
        return ConvertNativeCollidersToManaged(colliders);
    }

    MonoBoolean INTERNAL_CALL_CheckSphere(const Vector3f* position, float radius, int layerMask)
    {
        return GetPhysicsManager().CheckSphere(*position, radius, layerMask);
    }

    MonoBoolean INTERNAL_CALL_CheckCapsule(const Vector3f* start, const Vector3f* end, float radius, int layerMask)
    {
        return GetPhysicsManager().CheckCapsule(*start, *end, radius, layerMask);
    }

    // Both arguments must resolve to native colliders before the manager is touched. The first
    // failure ends the call, so the second object is not resolved when the first one fails and no
    // half-made pair is passed on.
    void IgnoreCollision(MonoObject* collider1, MonoObject* collider2, MonoBoolean ignore)
    {
        Collider* first = ResolveNativeObjectOrThrow<Collider>(collider1);
        if (first == nullptr)
            return;
        Collider* second = ResolveNativeObjectOrThrow<Collider>(collider2);
        if (second == nullptr)
            return;
        // MonoBoolean is an integer type, so the comparison turns any nonzero value into true.
        GetPhysicsManager().IgnoreCollision(*first, *second, ignore != 0);
    }

    void IgnoreLayerCollision(int layer1, int layer2, MonoBoolean ignore)
    {
        GetPhysicsManager().IgnoreLayerCollision(layer1, layer2, ignore != 0);
    }

    MonoBoolean GetIgnoreLayerCollision(int layer1, int layer2)
    {
        return GetPhysicsManager().GetIgnoreLayerCollision(layer1, layer2);
    }

    // The vector crosses by pointer, written into the caller's storage by the getter and read from
    // it by the setter; the scalar settings below cross by value. None is cached here, so each
    // read asks the manager again.
    void INTERNAL_get_gravity(Vector3f* value) { *value = GetPhysicsManager().GetGravity(); }
    void INTERNAL_set_gravity(const Vector3f* value) { GetPhysicsManager().SetGravity(*value); }
    float get_minPenetrationForPenalty() { return GetPhysicsManager().GetMinPenetrationForPenalty(); }
    void set_minPenetrationForPenalty(float value) { GetPhysicsManager().SetMinPenetrationForPenalty(value); }
    float get_bounceThreshold() { return GetPhysicsManager().GetBounceThreshold(); }
    void set_bounceThreshold(float value) { GetPhysicsManager().SetBounceThreshold(value); }
    float get_sleepVelocity() { return GetPhysicsManager().GetSleepVelocity(); }
    void set_sleepVelocity(float value) { GetPhysicsManager().SetSleepVelocity(value); }
    float get_sleepAngularVelocity() { return GetPhysicsManager().GetSleepAngularVelocity(); }
    void set_sleepAngularVelocity(float value) { GetPhysicsManager().SetSleepAngularVelocity(value); }
    float get_maxAngularVelocity() { return GetPhysicsManager().GetMaxAngularVelocity(); }
    void set_maxAngularVelocity(float value) { GetPhysicsManager().SetMaxAngularVelocity(value); }
    int get_solverIterationCount() { return GetPhysicsManager().GetSolverIterationCount(); }
    void set_solverIterationCount(int value) { GetPhysicsManager().SetSolverIterationCount(value); }
    // Kept for old scripts: the setting has no effect.
    float get_penetrationPenaltyForce() { return 0.0f; }
    // The value is dropped: a script that sets 5 still reads back 0.
    void set_penetrationPenaltyForce(float) {}

// The name is used twice, as text for the managed method and as the C++ function, so the two must
// match exactly. PHYSICS_CALL(get_gravity) would need a function called get_gravity; the gravity
// accessors here carry the INTERNAL_ prefix on both sides.
#define PHYSICS_CALL(name) NUVRA_BINDING("NuvraEngine.Physics::" #name, name)
    // A new internal call needs its function above and an entry here, as the registrar is given
    // nothing but this table.
    const BindingEntry kBindings[] = {
        PHYSICS_CALL(INTERNAL_CALL_Internal_Raycast),
        PHYSICS_CALL(INTERNAL_CALL_RaycastAll),
        PHYSICS_CALL(INTERNAL_CALL_Internal_RaycastTest),
        PHYSICS_CALL(INTERNAL_CALL_Internal_CapsuleCast),
        PHYSICS_CALL(INTERNAL_CALL_CapsuleCastAll),
        PHYSICS_CALL(INTERNAL_CALL_OverlapSphere),
        PHYSICS_CALL(INTERNAL_CALL_CheckSphere),
        PHYSICS_CALL(INTERNAL_CALL_CheckCapsule),
        PHYSICS_CALL(IgnoreCollision),
        PHYSICS_CALL(IgnoreLayerCollision),
        PHYSICS_CALL(GetIgnoreLayerCollision),
        PHYSICS_CALL(INTERNAL_get_gravity),
        PHYSICS_CALL(INTERNAL_set_gravity),
        PHYSICS_CALL(get_minPenetrationForPenalty),
        PHYSICS_CALL(set_minPenetrationForPenalty),
        PHYSICS_CALL(get_bounceThreshold),
        PHYSICS_CALL(set_bounceThreshold),
        PHYSICS_CALL(get_sleepVelocity),
        PHYSICS_CALL(set_sleepVelocity),
        PHYSICS_CALL(get_sleepAngularVelocity),
        PHYSICS_CALL(set_sleepAngularVelocity),
        PHYSICS_CALL(get_maxAngularVelocity),
        PHYSICS_CALL(set_maxAngularVelocity),
        PHYSICS_CALL(get_solverIterationCount),
        PHYSICS_CALL(set_solverIterationCount),
        PHYSICS_CALL(get_penetrationPenaltyForce),
        PHYSICS_CALL(set_penetrationPenaltyForce),
    };
#undef PHYSICS_CALL
    // Placed after the table it takes. An inline const variable has external linkage, so the
    // enclosing namespace is what keeps it apart from the g_Registrar of other binding files.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
