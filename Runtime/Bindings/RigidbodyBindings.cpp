// Internal-call bodies of NuvraEngine.Rigidbody: velocities, damping, mass,
// flags and constraints, forces, pose and kinematic moves, interpolation,
// sleep, and sweeps. A destroyed or unbound body raises
// NullReferenceException before any effect; sweep directions are tested
// (and normalised) before the body is looked up, as the scene's rays are.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/PhysicsBindingSupport.h"
#include "Runtime/Physics/Rigidbody.h"

namespace RigidbodyBindingsDetail
{
    // The native getter is reached only when the lookup yields a pointer, because && stops at
    // null. A null body therefore reads as false, the same answer as a body whose gravity is off.
    MonoBoolean get_useGravity(MonoObject* self)
    {
        Rigidbody* body = ResolveNativeObjectOrThrow<Rigidbody>(self);
        return body != nullptr && body->GetUseGravity();
    }

    // The script's flag is compared with zero, so any nonzero MonoBoolean turns gravity on and the
    // native setter receives a real bool. If the lookup yields null, nothing is stored.
    void set_useGravity(MonoObject* self, MonoBoolean use)
    {
        if (Rigidbody* body = ResolveNativeObjectOrThrow<Rigidbody>(self))
            body->SetUseGravity(use != 0);
    }

    MonoBoolean get_isKinematic(MonoObject* self)
    {
        Rigidbody* body = ResolveNativeObjectOrThrow<Rigidbody>(self);
        return body != nullptr && body->GetIsKinematic();
    }

    // Same shape as set_useGravity: the lookup comes first, then the flag is reduced to true or
    // false, so a value of 2 arrives as true.
    void set_isKinematic(MonoObject* self, MonoBoolean kinematic)
    {
        if (Rigidbody* body = ResolveNativeObjectOrThrow<Rigidbody>(self))
            body->SetIsKinematic(kinematic != 0);
    }

    // Hand-written twin of the functions NUVRA_BODY_FORCE generates further down. Adding
    // AddRelativeTorque to that macro list as well would define this function twice. The torque is
    // dereferenced only once a body has been found, and mode is passed on as the plain integer the
    // script gave.
    void INTERNAL_CALL_AddRelativeTorque(MonoObject* self, const Vector3f* torque, int mode)
    {
        if (Rigidbody* body = ResolveNativeObjectOrThrow<Rigidbody>(self))
            body->AddRelativeTorque(*torque, mode);
    }

    // Goes to MovePosition, whereas the position property further down goes to SetPosition. Both
    // take one Vector3f, so mixing them up would still compile; keep each entry point on its own
    // native method.
    void INTERNAL_CALL_MovePosition(MonoObject* self, const Vector3f* position)
    {
        if (Rigidbody* body = ResolveNativeObjectOrThrow<Rigidbody>(self))
            body->MovePosition(*position);
    }

    // The rotation counterpart of INTERNAL_CALL_MovePosition: it calls MoveRotation, while the
    // rotation property calls SetRotation.
    void INTERNAL_CALL_MoveRotation(MonoObject* self, const Quaternionf* rotation)
    {
        if (Rigidbody* body = ResolveNativeObjectOrThrow<Rigidbody>(self))
            body->MoveRotation(*rotation);
    }

    // Shared lookup for the macros and for the functions after this point. No pointer is kept
    // between calls: each binding resolves its object again, so a body destroyed between two
    // script calls is noticed by the second. It has to be declared before the first macro
    // expansion, since the generated bodies call it.
    Rigidbody* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<Rigidbody>(self); }

// Generates a get_/set_ pair for a property small enough to return by value. The cast lets the
// native getter return another type, such as an enum or a narrower integer, and still fit the
// signature the script side sees. Type{} is zero for the int and float types used here, so a null
// body reads as 0.
#define NUVRA_BODY_VALUE(Type, Name, Getter, Setter)                                                                   \
    Type get_##Name(MonoObject* self)                                                                                  \
    {                                                                                                                  \
        Rigidbody* body = Self(self);                                                                                  \
        return body != nullptr ? static_cast<Type>(body->Getter()) : Type{};                                           \
    }                                                                                                                  \
    void set_##Name(MonoObject* self, Type value)                                                                      \
    {                                                                                                                  \
        if (Rigidbody* body = Self(self))                                                                              \
            body->Setter(value);                                                                                       \
    }
// Generates a pair for struct properties, which travel through a pointer instead of the return
// value. With a null body the getter leaves *value as the caller had it, unlike NUVRA_BODY_VALUE,
// which then yields zero. The setter dereferences its argument only after the lookup has
// succeeded.
#define NUVRA_BODY_RECORD(Type, Name, Getter, Setter)                                                                  \
    void INTERNAL_get_##Name(MonoObject* self, Type* value)                                                            \
    {                                                                                                                  \
        if (Rigidbody* body = Self(self))                                                                              \
            *value = body->Getter();                                                                                   \
    }                                                                                                                  \
    void INTERNAL_set_##Name(MonoObject* self, const Type* value)                                                      \
    {                                                                                                                  \
        if (Rigidbody* body = Self(self))                                                                              \
            body->Setter(*value);                                                                                      \
    }
// Name serves twice, as the suffix of the binding and as the native method called: AddForce
// becomes INTERNAL_CALL_AddForce, which calls body->AddForce. It fits only methods that take one
// vector and a mode.
#define NUVRA_BODY_FORCE(Name)                                                                                         \
    void INTERNAL_CALL_##Name(MonoObject* self, const Vector3f* value, int mode)                                       \
    {                                                                                                                  \
        if (Rigidbody* body = Self(self))                                                                              \
            body->Name(*value, mode);                                                                                  \
    }
    // The macro chosen fixes the names that the table at the end must use: drag gives get_drag and
    // set_drag, while velocity gives INTERNAL_get_velocity and INTERNAL_set_velocity. An expansion
    // alone does not expose a property to scripts; both of its functions also need a table entry.
    NUVRA_BODY_VALUE(float, drag, GetDrag, SetDrag)
    NUVRA_BODY_VALUE(float, angularDrag, GetAngularDrag, SetAngularDrag)
    NUVRA_BODY_VALUE(float, mass, GetMass, SetMass)
    NUVRA_BODY_VALUE(int, constraints, GetConstraints, SetConstraints)
    NUVRA_BODY_VALUE(int, collisionDetectionMode, GetCollisionDetectionMode, SetCollisionDetectionMode)
    NUVRA_BODY_RECORD(Vector3f, velocity, GetVelocity, SetVelocity)
    NUVRA_BODY_RECORD(Vector3f, angularVelocity, GetAngularVelocity, SetAngularVelocity)
    NUVRA_BODY_RECORD(Vector3f, centerOfMass, GetCenterOfMass, SetCenterOfMass)
    NUVRA_BODY_RECORD(Vector3f, position, GetPosition, SetPosition)
    NUVRA_BODY_RECORD(Quaternionf, rotation, GetRotation, SetRotation)
    NUVRA_BODY_FORCE(AddForce)
    NUVRA_BODY_FORCE(AddRelativeForce)
    NUVRA_BODY_FORCE(AddTorque)
    void INTERNAL_CALL_AddForceAtPosition(MonoObject* self, Vector3f* force, Vector3f* position, int mode)
    {
        // Force and position have the same type, so swapping them would compile without a warning.
        // The order here has to follow the native method: force first, then the point it acts on.
        if (Rigidbody* body = Self(self))
            body->AddForceAtPosition(*force, *position, mode);
    }
    void INTERNAL_CALL_GetPointVelocity(MonoObject* self, Vector3f* point, Vector3f* value)
    {
        // The result is written on both paths, so a null body gives a zero vector instead of
        // leaving the caller's value alone. The point is read before the result is stored, so the
        // call still works if both pointers name the same vector.
        Rigidbody* body = Self(self);
        *value = body != nullptr ? body->GetPointVelocity(*point) : Vector3f::zero();
    }
    void INTERNAL_CALL_GetRelativePointVelocity(MonoObject* self, Vector3f* point, Vector3f* value)
    {
        // Same handling as INTERNAL_CALL_GetPointVelocity, but the point goes to
        // GetRelativePointVelocity. The point is forwarded unconverted, so its interpretation is
        // left entirely to the native method.
        Rigidbody* body = Self(self);
        *value = body != nullptr ? body->GetRelativePointVelocity(*point) : Vector3f::zero();
    }
// The on/off counterpart of NUVRA_BODY_VALUE. The getter combines the null check and the native
// answer into one bool, and the setter turns any nonzero byte into true. These are the same rules
// that the hand-written useGravity and isKinematic pairs follow.
#define NUVRA_BODY_FLAG(Name, Getter, Setter)                                                                          \
    MonoBoolean get_##Name(MonoObject* self)                                                                           \
    {                                                                                                                  \
        Rigidbody* body = Self(self);                                                                                  \
        return body != nullptr && body->Getter();                                                                      \
    }                                                                                                                  \
    void set_##Name(MonoObject* self, MonoBoolean value)                                                               \
    {                                                                                                                  \
        if (Rigidbody* body = Self(self))                                                                              \
            body->Setter(value != 0);                                                                                  \
    }
    NUVRA_BODY_FLAG(freezeRotation, GetFreezeRotation, SetFreezeRotation)
    NUVRA_BODY_FLAG(detectCollisions, GetDetectCollisions, SetDetectCollisions)
    NUVRA_BODY_FLAG(useConeFriction, GetUseConeFriction, SetUseConeFriction)
    NUVRA_BODY_VALUE(int, solverIterationCount, GetSolverIterationCount, SetSolverIterationCount)
    NUVRA_BODY_VALUE(float, sleepVelocity, GetSleepVelocity, SetSleepVelocity)
    NUVRA_BODY_VALUE(float, sleepAngularVelocity, GetSleepAngularVelocity, SetSleepAngularVelocity)
    NUVRA_BODY_VALUE(float, maxAngularVelocity, GetMaxAngularVelocity, SetMaxAngularVelocity)
    NUVRA_BODY_RECORD(Quaternionf, inertiaTensorRotation, GetInertiaTensorRotation, SetInertiaTensorRotation)
#undef NUVRA_BODY_FLAG

    void INTERNAL_set_inertiaTensor(MonoObject* self, const Vector3f* value)
    {
        // The inertia tensor's setter and getter are written out separately, this one here and
        // INTERNAL_get_inertiaTensor further down, while inertiaTensorRotation gets both from
        // NUVRA_BODY_RECORD. A change to how the tensor crosses to scripts has to be made in both
        // functions.
        if (Rigidbody* body = Self(self))
            body->SetInertiaTensor(*value);
    }

    // Read-only to scripts: there is a getter and no matching setter, so NUVRA_BODY_RECORD, which
    // generates both, does not fit. A null body leaves *value untouched.
    void INTERNAL_get_worldCenterOfMass(MonoObject* self, Vector3f* value)
    {
        if (Rigidbody* body = Self(self))
            *value = body->GetWorldCenterOfMass();
    }

    void INTERNAL_CALL_SetDensity(MonoObject* self, float density)
    {
        if (Rigidbody* body = Self(self))
            body->SetDensity(density);
    }

    void INTERNAL_CALL_AddExplosionForce(MonoObject* self, float force, const Vector3f* position, float radius,
        float upwardsModifier, int mode)
    {
        // Three of the arguments are plain floats, and radius and upwardsModifier stand side by
        // side, so a swapped pair would go unnoticed by the compiler. Keep this order in step with
        // the native method.
        if (Rigidbody* body = Self(self))
            body->AddExplosionForce(force, *position, radius, upwardsModifier, mode);
    }

    // The result is zeroed before the body is looked up, so a caller reads (0, 0, 0) when no body
    // is found. Because that write also comes before position is read, position and value must
    // point to different vectors; otherwise the query would be made for the origin.
    void INTERNAL_CALL_ClosestPointOnBounds(MonoObject* self, const Vector3f* position, Vector3f* value)
    {
        *value = Vector3f::zero();
        // AddExplosionForce-style calls need no extra local, but the native query takes a distance
        // argument as well. The binding supplies this variable for it and does not pass its value
        // back to the script.
        float sqrDistance = 0.0f;
        if (Rigidbody* body = Self(self))
            *value = body->ClosestPointOnBounds(*position, sqrDistance);
    }
#undef NUVRA_BODY_VALUE
#undef NUVRA_BODY_RECORD
#undef NUVRA_BODY_FORCE

    void INTERNAL_get_inertiaTensor(MonoObject* self, Vector3f* value)
    {
        if (Rigidbody* body = Self(self))
            *value = body->GetInertiaTensor();
    }

    // The stored setting is returned as a plain int, and a null body reads as 0.
    int get_interpolation(MonoObject* self)
    {
        Rigidbody* body = Self(self);
        return body != nullptr ? body->GetInterpolation() : 0;
    }

    // The setting is narrowed to eight bits on the way in, so only the low byte of the script's
    // integer reaches the body: 2 arrives as 2, while 258 also arrives as 2. Values meant to be
    // distinct have to stay within 0 to 255.
    void set_interpolation(MonoObject* self, int value)
    {
        if (Rigidbody* body = Self(self))
            body->SetInterpolation(static_cast<uint8_t>(value));
    }

    void INTERNAL_CALL_Sleep(MonoObject* self)
    {
        if (Rigidbody* body = Self(self))
            body->Sleep();
    }

    // A null body answers false, so false alone does not prove that an awake body was found.
    MonoBoolean INTERNAL_CALL_IsSleeping(MonoObject* self)
    {
        Rigidbody* body = Self(self);
        return body != nullptr && body->IsSleeping();
    }

    void INTERNAL_CALL_WakeUp(MonoObject* self)
    {
        if (Rigidbody* body = Self(self))
            body->WakeUp();
    }

    MonoBoolean INTERNAL_CALL_SweepTest(MonoObject* self, const Vector3f* direction, PhysicsBindingSupport::ManagedRaycastHit* hit,
        float distance)
    {
        // The clearing comes before every return, so a failed sweep hands back a cleared hit
        // rather than whatever collider an earlier call left in the caller's struct.
        PhysicsBindingSupport::ClearHitCollider(*hit);
        Ray ray;
        // Only the direction of this ray is used; the zero origin merely completes the call.
        // Normalising keeps distance independent of the vector's length: a direction of (0, 0, 5)
        // becomes (0, 0, 1), so a distance of 10 means 10 units and not 50. A rejected direction
        // returns before Self runs, so in that case even a destroyed body gives a plain false.
        if (!PhysicsBindingSupport::MakeRay(Vector3f::zero(), *direction, ray))
            return false;
        Rigidbody* body = Self(self);
        RaycastHit native;
        // The null check must stay on the left, as || then skips the sweep. The native hit is used
        // only when SweepTest returns true, and the script's struct is filled only after that.
        if (body == nullptr || !body->SweepTest(ray.direction, distance, native))
            return false;
        PhysicsBindingSupport::CopyHit(native, *hit);
        return true;
    }

    MonoArray* INTERNAL_CALL_SweepTestAll(MonoObject* self, const Vector3f* direction, float distance)
    {
        Ray ray;
        // A rejected direction yields the conversion of zero hits, again before the body is looked
        // up, so this path does not depend on whether the body still exists.
        if (!PhysicsBindingSupport::MakeRay(Vector3f::zero(), *direction, ray))
            return PhysicsBindingSupport::ConvertNativeRaycastHitsToManaged(nullptr, 0);
        Rigidbody* body = Self(self);
        // A null body returns a null array, which differs from the rejected direction above, where
        // the converter is called with a count of 0.
        if (body == nullptr)
            return nullptr;
        // The result is bound by reference instead of being copied into a local vector, and is
        // converted straight away. Keep other work on the body out of the gap between these two
        // lines, since the list could belong to the body.
        const std::vector<RaycastHit>& hits = body->SweepTestAll(ray.direction, distance);
        return PhysicsBindingSupport::ConvertNativeRaycastHitsToManaged(hits.data(), hits.size());
    }

    // Each entry ties a script method's full name to the function that answers it. The names are
    // strings, so the compiler cannot catch a misspelt one, and the functions generated by the
    // macros must be listed by hand, getter and setter separately. The order of entries follows no
    // pattern that the code relies on.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Rigidbody::get_drag", get_drag),
        NUVRA_BINDING("NuvraEngine.Rigidbody::get_freezeRotation", get_freezeRotation),
        NUVRA_BINDING("NuvraEngine.Rigidbody::set_freezeRotation", set_freezeRotation),
        NUVRA_BINDING("NuvraEngine.Rigidbody::get_detectCollisions", get_detectCollisions),
        NUVRA_BINDING("NuvraEngine.Rigidbody::set_detectCollisions", set_detectCollisions),
        NUVRA_BINDING("NuvraEngine.Rigidbody::get_useConeFriction", get_useConeFriction),
        NUVRA_BINDING("NuvraEngine.Rigidbody::set_useConeFriction", set_useConeFriction),
        NUVRA_BINDING("NuvraEngine.Rigidbody::get_solverIterationCount", get_solverIterationCount),
        NUVRA_BINDING("NuvraEngine.Rigidbody::set_solverIterationCount", set_solverIterationCount),
        NUVRA_BINDING("NuvraEngine.Rigidbody::get_sleepVelocity", get_sleepVelocity),
        NUVRA_BINDING("NuvraEngine.Rigidbody::set_sleepVelocity", set_sleepVelocity),
        NUVRA_BINDING("NuvraEngine.Rigidbody::get_sleepAngularVelocity", get_sleepAngularVelocity),
        NUVRA_BINDING("NuvraEngine.Rigidbody::set_sleepAngularVelocity", set_sleepAngularVelocity),
        NUVRA_BINDING("NuvraEngine.Rigidbody::get_maxAngularVelocity", get_maxAngularVelocity),
        NUVRA_BINDING("NuvraEngine.Rigidbody::set_maxAngularVelocity", set_maxAngularVelocity),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_get_inertiaTensorRotation", INTERNAL_get_inertiaTensorRotation),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_set_inertiaTensorRotation", INTERNAL_set_inertiaTensorRotation),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_set_inertiaTensor", INTERNAL_set_inertiaTensor),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_get_worldCenterOfMass", INTERNAL_get_worldCenterOfMass),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_CALL_SetDensity", INTERNAL_CALL_SetDensity),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_CALL_AddExplosionForce", INTERNAL_CALL_AddExplosionForce),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_CALL_ClosestPointOnBounds", INTERNAL_CALL_ClosestPointOnBounds),
        NUVRA_BINDING("NuvraEngine.Rigidbody::set_drag", set_drag),
        NUVRA_BINDING("NuvraEngine.Rigidbody::get_angularDrag", get_angularDrag),
        NUVRA_BINDING("NuvraEngine.Rigidbody::set_angularDrag", set_angularDrag),
        NUVRA_BINDING("NuvraEngine.Rigidbody::get_mass", get_mass),
        NUVRA_BINDING("NuvraEngine.Rigidbody::set_mass", set_mass),
        NUVRA_BINDING("NuvraEngine.Rigidbody::get_constraints", get_constraints),
        NUVRA_BINDING("NuvraEngine.Rigidbody::set_constraints", set_constraints),
        NUVRA_BINDING("NuvraEngine.Rigidbody::get_collisionDetectionMode", get_collisionDetectionMode),
        NUVRA_BINDING("NuvraEngine.Rigidbody::set_collisionDetectionMode", set_collisionDetectionMode),
        NUVRA_BINDING("NuvraEngine.Rigidbody::get_interpolation", get_interpolation),
        NUVRA_BINDING("NuvraEngine.Rigidbody::set_interpolation", set_interpolation),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_get_velocity", INTERNAL_get_velocity),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_set_velocity", INTERNAL_set_velocity),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_get_angularVelocity", INTERNAL_get_angularVelocity),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_set_angularVelocity", INTERNAL_set_angularVelocity),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_get_centerOfMass", INTERNAL_get_centerOfMass),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_set_centerOfMass", INTERNAL_set_centerOfMass),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_get_position", INTERNAL_get_position),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_set_position", INTERNAL_set_position),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_get_rotation", INTERNAL_get_rotation),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_set_rotation", INTERNAL_set_rotation),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_get_inertiaTensor", INTERNAL_get_inertiaTensor),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_CALL_AddForce", INTERNAL_CALL_AddForce),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_CALL_AddForceAtPosition", INTERNAL_CALL_AddForceAtPosition),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_CALL_GetPointVelocity", INTERNAL_CALL_GetPointVelocity),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_CALL_GetRelativePointVelocity", INTERNAL_CALL_GetRelativePointVelocity),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_CALL_AddRelativeForce", INTERNAL_CALL_AddRelativeForce),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_CALL_AddTorque", INTERNAL_CALL_AddTorque),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_CALL_Sleep", INTERNAL_CALL_Sleep),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_CALL_IsSleeping", INTERNAL_CALL_IsSleeping),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_CALL_WakeUp", INTERNAL_CALL_WakeUp),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_CALL_SweepTest", INTERNAL_CALL_SweepTest),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_CALL_SweepTestAll", INTERNAL_CALL_SweepTestAll),
        NUVRA_BINDING("NuvraEngine.Rigidbody::get_useGravity", get_useGravity),
        NUVRA_BINDING("NuvraEngine.Rigidbody::set_useGravity", set_useGravity),
        NUVRA_BINDING("NuvraEngine.Rigidbody::get_isKinematic", get_isKinematic),
        NUVRA_BINDING("NuvraEngine.Rigidbody::set_isKinematic", set_isKinematic),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_CALL_AddRelativeTorque", INTERNAL_CALL_AddRelativeTorque),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_CALL_MovePosition", INTERNAL_CALL_MovePosition),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_CALL_MoveRotation", INTERNAL_CALL_MoveRotation),
    };
    // Constructing this object during static initialisation is what hands the table over; nothing
    // else in the namespace does so. The enclosing namespace keeps kBindings and g_Registrar apart
    // from the ConstantForce pair of the same names below. As an inline variable has external
    // linkage, another file must not reuse this namespace for a registrar of its own.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}

// NuvraEngine.ConstantForce: the four stored vectors, read and written as they are.
#include "Runtime/Physics/ConstantForce.h"

namespace ConstantForceBindingsDetail
{
// Name forms the binding's name and Field is the member it touches, which is why both are given.
// The setter assigns the member directly and calls no method on the component, so the getter
// returns exactly what was last stored. With a null component the getter leaves *value alone and
// the setter stores nothing.
#define NUVRA_CONSTANT_FORCE_VECTOR(Name, Field)                                                                       \
    void INTERNAL_get_##Name(MonoObject* self, Vector3f* value)                                                        \
    {                                                                                                                  \
        if (ConstantForce* force = ResolveNativeObjectOrThrow<ConstantForce>(self))                                    \
            *value = force->Field;                                                                                     \
    }                                                                                                                  \
    void INTERNAL_set_##Name(MonoObject* self, const Vector3f* value)                                                  \
    {                                                                                                                  \
        if (ConstantForce* force = ResolveNativeObjectOrThrow<ConstantForce>(self))                                    \
            force->Field = *value;                                                                                     \
    }
    // Each line pairs a script property with its own member, for example relativeForce with
    // m_RelativeForce. All four members are assigned from a Vector3f, so a wrong pairing would
    // compile and quietly read or write another vector.
    NUVRA_CONSTANT_FORCE_VECTOR(force, m_Force)
    NUVRA_CONSTANT_FORCE_VECTOR(relativeForce, m_RelativeForce)
    NUVRA_CONSTANT_FORCE_VECTOR(torque, m_Torque)
    NUVRA_CONSTANT_FORCE_VECTOR(relativeTorque, m_RelativeTorque)
#undef NUVRA_CONSTANT_FORCE_VECTOR

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.ConstantForce::INTERNAL_get_force", INTERNAL_get_force),
        NUVRA_BINDING("NuvraEngine.ConstantForce::INTERNAL_set_force", INTERNAL_set_force),
        NUVRA_BINDING("NuvraEngine.ConstantForce::INTERNAL_get_relativeForce", INTERNAL_get_relativeForce),
        NUVRA_BINDING("NuvraEngine.ConstantForce::INTERNAL_set_relativeForce", INTERNAL_set_relativeForce),
        NUVRA_BINDING("NuvraEngine.ConstantForce::INTERNAL_get_torque", INTERNAL_get_torque),
        NUVRA_BINDING("NuvraEngine.ConstantForce::INTERNAL_set_torque", INTERNAL_set_torque),
        NUVRA_BINDING("NuvraEngine.ConstantForce::INTERNAL_get_relativeTorque", INTERNAL_get_relativeTorque),
        NUVRA_BINDING("NuvraEngine.ConstantForce::INTERNAL_set_relativeTorque", INTERNAL_set_relativeTorque),
    };
    // Hands over this namespace's own table, separately from the Rigidbody one, so an entry added
    // to the other kBindings would not be registered through this object.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
