// Internal-call bodies of NuvraEngine.Collider, BoxCollider, CapsuleCollider,
// RaycastCollider and SphereCollider: the enabled and trigger flags, the
// attached body, world bounds, the closest point on them and a ray against
// the one collider; a box's local centre and size, a capsule's centre,
// radius, height and axis, a mesh collider's mesh and flags, a ray
// collider's centre and length, a sphere's centre and radius, and the
// texture coordinate under a hit. A destroyed or unbound collider raises
// NullReferenceException (but a hit's collider may be null).
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/PhysicsBindingSupport.h"
#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/MeshCollider.h"
#include "Runtime/Physics/RaycastCollider.h"
#include "Runtime/Physics/Rigidbody.h"

namespace ColliderBindingsDetail
{
    // Resolves to the base type Collider, so one body serves box, capsule, mesh, ray and sphere
    // alike. Functions of this name exist for Cloth too; the enclosing namespaces keep the two
    // apart at link time.
    MonoBoolean get_enabled(MonoObject* self)
    {
        Collider* collider = ResolveNativeObjectOrThrow<Collider>(self);
        return collider != nullptr && collider->GetEnabled();
    }

    void set_enabled(MonoObject* self, MonoBoolean enabled)
    {
        // Any non-zero byte counts as true. With no native collider the call ends without a write.
        if (Collider* collider = ResolveNativeObjectOrThrow<Collider>(self))
            collider->SetEnabled(enabled != 0);
    }

    MonoBoolean get_isTrigger(MonoObject* self)
    {
        Collider* collider = ResolveNativeObjectOrThrow<Collider>(self);
        return collider != nullptr && collider->GetIsTrigger();
    }

    // Bound once for the base class, like the enabled flag, so the derived colliders have no
    // trigger entries of their own in the table.
    void set_isTrigger(MonoObject* self, MonoBoolean trigger)
    {
        if (Collider* collider = ResolveNativeObjectOrThrow<Collider>(self))
            collider->SetIsTrigger(trigger != 0);
    }

    // The native body pointer is passed straight on to get its managed wrapper; a collider that
    // does not resolve gives null without asking for a body.
    MonoObject* get_attachedRigidbody(MonoObject* self)
    {
        Collider* collider = ResolveNativeObjectOrThrow<Collider>(self);
        return collider != nullptr ? GetOrCreateManagedObject(collider->GetAttachedRigidbody()) : nullptr;
    }

    // The struct comes back through value. If the box does not resolve, the write is skipped and
    // the caller's content stays, so the caller should start from an initialised struct.
    void Box_INTERNAL_get_center(MonoObject* self, Vector3f* value)
    {
        if (BoxCollider* box = ResolveNativeObjectOrThrow<BoxCollider>(self))
            *value = box->GetCenter();
    }

    void Box_INTERNAL_set_center(MonoObject* self, const Vector3f* value)
    {
        if (BoxCollider* box = ResolveNativeObjectOrThrow<BoxCollider>(self))
            box->SetCenter(*value);
    }

    void Box_INTERNAL_get_size(MonoObject* self, Vector3f* value)
    {
        if (BoxCollider* box = ResolveNativeObjectOrThrow<BoxCollider>(self))
            *value = box->GetSize();
    }

    // The size goes to SetSize as given; negative or zero sides are not filtered at this level.
    void Box_INTERNAL_set_size(MonoObject* self, const Vector3f* value)
    {
        if (BoxCollider* box = ResolveNativeObjectOrThrow<BoxCollider>(self))
            box->SetSize(*value);
    }

    // The capsule, ray, sphere and mesh bodies each have a short helper of this kind, while the
    // box bodies write the lookup out. All of them ask for the exact derived type, since these
    // settings are not reached through Collider.
    CapsuleCollider* Capsule(MonoObject* self) { return ResolveNativeObjectOrThrow<CapsuleCollider>(self); }

    void Capsule_INTERNAL_get_center(MonoObject* self, Vector3f* value)
    {
        if (CapsuleCollider* capsule = Capsule(self))
            *value = capsule->GetCenter();
    }

    void Capsule_INTERNAL_set_center(MonoObject* self, const Vector3f* value)
    {
        if (CapsuleCollider* capsule = Capsule(self))
            capsule->SetCenter(*value);
    }

    // Answers 0 when the capsule does not resolve, so a radius of 0 alone says nothing about which
    // case it was.
    float Capsule_get_radius(MonoObject* self)
    {
        CapsuleCollider* capsule = Capsule(self);
        return capsule != nullptr ? capsule->GetRadius() : 0.0f;
    }

    void Capsule_set_radius(MonoObject* self, float value)
    {
        if (CapsuleCollider* capsule = Capsule(self))
            capsule->SetRadius(value);
    }

    float Capsule_get_height(MonoObject* self)
    {
        CapsuleCollider* capsule = Capsule(self);
        return capsule != nullptr ? capsule->GetHeight() : 0.0f;
    }

    // Height and radius are set by separate calls, and this one does not compare them, so a script
    // that changes both passes through a state with one new and one old value.
    void Capsule_set_height(MonoObject* self, float value)
    {
        if (CapsuleCollider* capsule = Capsule(self))
            capsule->SetHeight(value);
    }

    // The axis travels as a plain int. The fallback is 0, the same number a capsule could report,
    // so the value cannot be used to detect a failed lookup.
    int Capsule_get_direction(MonoObject* self)
    {
        CapsuleCollider* capsule = Capsule(self);
        return capsule != nullptr ? capsule->GetDirection() : 0;
    }

    void Capsule_set_direction(MonoObject* self, int value)
    {
        // No range test is made here: a number that names no axis reaches SetDirection unchanged.
        if (CapsuleCollider* capsule = Capsule(self))
            capsule->SetDirection(value);
    }

    // GetBounds fills the two halves of the AABB, center and extent, in place. The pointer comes
    // from managed code, so the managed struct must keep the layout of AABB, with the same meaning
    // for the second vector.
    void INTERNAL_get_bounds(MonoObject* self, AABB* value)
    {
        if (Collider* collider = ResolveNativeObjectOrThrow<Collider>(self))
            collider->GetBounds(value->center, value->extent);
    }

    void INTERNAL_CALL_ClosestPointOnBounds(MonoObject* self, const Vector3f* position, Vector3f* value)
    {
        *value = Vector3f::zero();
        // ClosestPointOnBounds also reports a squared distance, which the managed call has no
        // place for; this local takes it and is dropped. The result was set to zero beforehand, so
        // a collider that does not resolve gives (0, 0, 0), unlike INTERNAL_get_bounds, which then
        // leaves its output alone.
        float sqrDistance = 0.0f;
        if (Collider* collider = ResolveNativeObjectOrThrow<Collider>(self))
            collider->ClosestPointOnBounds(*position, *value, sqrDistance);
    }

    // Only this collider's shape is tested, along the ray as given; the hit
    // names the very object the call was made on.
    MonoBoolean INTERNAL_CALL_Internal_Raycast(MonoObject* self, const Ray* ray,
        PhysicsBindingSupport::ManagedRaycastHit* hit, float distance)
    {
        // Comes before the first return, so on a failed lookup or a miss the managed hit does not
        // keep a collider from an earlier query in a reused struct.
        PhysicsBindingSupport::ClearHitCollider(*hit);
        Collider* collider = ResolveNativeObjectOrThrow<Collider>(self);
        if (collider == nullptr)
            return 0;
        RaycastHit native;
        // On a miss nothing from the native hit is copied, so the script must go by the returned 0
        // and not by the other fields of the hit.
        if (!collider->Raycast(*ray, distance, native))
            return 0;
        // Cleared so that CopyHit has no native collider to turn into a managed one; the wrapper
        // is already at hand as self.
        native.collider = nullptr;
        PhysicsBindingSupport::CopyHit(native, *hit);
        // Stored through the write barrier because hit may lie inside a heap object, where a plain
        // assignment could hide the reference from a generational collector. It follows CopyHit so
        // that nothing copied there can overwrite it.
        mono_gc_wbarrier_generic_store(&hit->collider, self);
        return 1;
    }

    // Named RayCollider because the local variable ray in its callers stands for the collider, not
    // for a Ray as in the raycast call above.
    RaycastCollider* RayCollider(MonoObject* self) { return ResolveNativeObjectOrThrow<RaycastCollider>(self); }

    void Ray_INTERNAL_get_center(MonoObject* self, Vector3f* value)
    {
        if (RaycastCollider* ray = RayCollider(self))
            *value = ray->GetCenter();
    }

    void Ray_INTERNAL_set_center(MonoObject* self, const Vector3f* value)
    {
        if (RaycastCollider* ray = RayCollider(self))
            ray->SetCenter(*value);
    }

    // The length is the only float of this collider; as with the other float getters, an
    // unresolved object reads as 0.
    float Ray_get_length(MonoObject* self)
    {
        RaycastCollider* ray = RayCollider(self);
        return ray != nullptr ? ray->GetLength() : 0.0f;
    }

    void Ray_set_length(MonoObject* self, float value)
    {
        // The new length is passed on unchecked, so zero and negative numbers reach SetLength.
        if (RaycastCollider* ray = RayCollider(self))
            ray->SetLength(value);
    }

    SphereCollider* Sphere(MonoObject* self) { return ResolveNativeObjectOrThrow<SphereCollider>(self); }

    void Sphere_INTERNAL_get_center(MonoObject* self, Vector3f* value)
    {
        if (SphereCollider* sphere = Sphere(self))
            *value = sphere->GetCenter();
    }

    // Dereferences value only after the sphere has resolved, the same order as in the box, capsule
    // and ray setters.
    void Sphere_INTERNAL_set_center(MonoObject* self, const Vector3f* value)
    {
        if (SphereCollider* sphere = Sphere(self))
            sphere->SetCenter(*value);
    }

    float Sphere_get_radius(MonoObject* self)
    {
        SphereCollider* sphere = Sphere(self);
        return sphere != nullptr ? sphere->GetRadius() : 0.0f;
    }

    // Changes the radius alone; the centre is a separate property with its own pair of calls.
    void Sphere_set_radius(MonoObject* self, float value)
    {
        if (SphereCollider* sphere = Sphere(self))
            sphere->SetRadius(value);
    }

    // Resolves the collider, not the mesh: the Mesh_ functions below belong to MeshCollider, and
    // the mesh itself is the value of sharedMesh.
    MeshCollider* MeshOf(MonoObject* self) { return ResolveNativeObjectOrThrow<MeshCollider>(self); }

    // Follows the same route as the interactive cloth's mesh: the stored instance ID is wrapped in
    // a PPtr and looked up again on each read, so no native mesh pointer is held by the collider
    // through this path.
    MonoObject* Mesh_get_sharedMesh(MonoObject* self)
    {
        MeshCollider* collider = MeshOf(self);
        return collider != nullptr ? GetOrCreateManagedObject(PPtr<Mesh>(collider->GetSharedMeshInstanceID()).Dereference())
                                   : nullptr;
    }

    // A missing collider raises, a missing mesh does not. Assigning null is thus a normal way to
    // leave the collider without a mesh.
    void Mesh_set_sharedMesh(MonoObject* self, MonoObject* mesh)
    {
        if (MeshCollider* collider = MeshOf(self))
        {
            Mesh* native = ResolveNativeObject<Mesh>(mesh);
            // Only the ID is handed over, with 0 standing for none, the counterpart of the lookup
            // in Mesh_get_sharedMesh.
            collider->SetSharedMesh(native != nullptr ? native->GetInstanceID() : 0);
        }
    }

    MonoBoolean Mesh_get_convex(MonoObject* self)
    {
        MeshCollider* collider = MeshOf(self);
        return collider != nullptr && collider->GetConvex();
    }

    // The flag is passed on even when it equals the current one; no comparison is made at this
    // level, so a repeated assignment still calls SetConvex.
    void Mesh_set_convex(MonoObject* self, MonoBoolean value)
    {
        if (MeshCollider* collider = MeshOf(self))
            collider->SetConvex(value != 0);
    }

    MonoBoolean Mesh_get_smoothSphereCollisions(MonoObject* self)
    {
        MeshCollider* collider = MeshOf(self);
        return collider != nullptr && collider->GetSmoothSphereCollisions();
    }

    // Independent of the convex flag: neither setter reads or adjusts the other one here.
    void Mesh_set_smoothSphereCollisions(MonoObject* self, MonoBoolean value)
    {
        if (MeshCollider* collider = MeshOf(self))
            collider->SetSmoothSphereCollisions(value != 0);
    }

    // The hit's collider may be null or destroyed: that answers (0, 0).
    void Hit_INTERNAL_CALL_CalculateRaycastTexCoord(Vector2f* result, MonoObject* collider, const Vector2f* uv,
        const Vector3f* point, int face, int channel)
    {
        *result = CalculateRaycastTexCoord(ResolveNativeObject<Collider>(collider), *uv, *point, uint32_t(face),
            channel == 1);
    }

    // Members of the base class are bound under "NuvraEngine.Collider", those of each shape under
    // its own class, and the prefix of a function shows which. CalculateRaycastTexCoord is the odd
    // one: its first parameter is the result pointer, not self, so it has no instance to resolve
    // and takes the collider as an ordinary argument.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Collider::get_enabled", get_enabled),
        NUVRA_BINDING("NuvraEngine.Collider::set_enabled", set_enabled),
        NUVRA_BINDING("NuvraEngine.Collider::get_isTrigger", get_isTrigger),
        NUVRA_BINDING("NuvraEngine.Collider::set_isTrigger", set_isTrigger),
        NUVRA_BINDING("NuvraEngine.Collider::get_attachedRigidbody", get_attachedRigidbody),
        NUVRA_BINDING("NuvraEngine.BoxCollider::INTERNAL_get_center", Box_INTERNAL_get_center),
        NUVRA_BINDING("NuvraEngine.BoxCollider::INTERNAL_set_center", Box_INTERNAL_set_center),
        NUVRA_BINDING("NuvraEngine.BoxCollider::INTERNAL_get_size", Box_INTERNAL_get_size),
        NUVRA_BINDING("NuvraEngine.BoxCollider::INTERNAL_set_size", Box_INTERNAL_set_size),
        NUVRA_BINDING("NuvraEngine.CapsuleCollider::INTERNAL_get_center", Capsule_INTERNAL_get_center),
        NUVRA_BINDING("NuvraEngine.CapsuleCollider::INTERNAL_set_center", Capsule_INTERNAL_set_center),
        NUVRA_BINDING("NuvraEngine.CapsuleCollider::get_radius", Capsule_get_radius),
        NUVRA_BINDING("NuvraEngine.CapsuleCollider::set_radius", Capsule_set_radius),
        NUVRA_BINDING("NuvraEngine.CapsuleCollider::get_height", Capsule_get_height),
        NUVRA_BINDING("NuvraEngine.CapsuleCollider::set_height", Capsule_set_height),
        NUVRA_BINDING("NuvraEngine.CapsuleCollider::get_direction", Capsule_get_direction),
        NUVRA_BINDING("NuvraEngine.CapsuleCollider::set_direction", Capsule_set_direction),
        NUVRA_BINDING("NuvraEngine.Collider::INTERNAL_get_bounds", INTERNAL_get_bounds),
        NUVRA_BINDING("NuvraEngine.Collider::INTERNAL_CALL_ClosestPointOnBounds", INTERNAL_CALL_ClosestPointOnBounds),
        NUVRA_BINDING("NuvraEngine.Collider::INTERNAL_CALL_Internal_Raycast", INTERNAL_CALL_Internal_Raycast),
        NUVRA_BINDING("NuvraEngine.MeshCollider::get_sharedMesh", Mesh_get_sharedMesh),
        NUVRA_BINDING("NuvraEngine.MeshCollider::set_sharedMesh", Mesh_set_sharedMesh),
        NUVRA_BINDING("NuvraEngine.MeshCollider::get_convex", Mesh_get_convex),
        NUVRA_BINDING("NuvraEngine.MeshCollider::set_convex", Mesh_set_convex),
        NUVRA_BINDING("NuvraEngine.MeshCollider::get_smoothSphereCollisions", Mesh_get_smoothSphereCollisions),
        NUVRA_BINDING("NuvraEngine.MeshCollider::set_smoothSphereCollisions", Mesh_set_smoothSphereCollisions),
        NUVRA_BINDING("NuvraEngine.RaycastHit::INTERNAL_CALL_CalculateRaycastTexCoord",
            Hit_INTERNAL_CALL_CalculateRaycastTexCoord),
        NUVRA_BINDING("NuvraEngine.RaycastCollider::INTERNAL_get_center", Ray_INTERNAL_get_center),
        NUVRA_BINDING("NuvraEngine.RaycastCollider::INTERNAL_set_center", Ray_INTERNAL_set_center),
        NUVRA_BINDING("NuvraEngine.RaycastCollider::get_length", Ray_get_length),
        NUVRA_BINDING("NuvraEngine.RaycastCollider::set_length", Ray_set_length),
        NUVRA_BINDING("NuvraEngine.SphereCollider::INTERNAL_get_center", Sphere_INTERNAL_get_center),
        NUVRA_BINDING("NuvraEngine.SphereCollider::INTERNAL_set_center", Sphere_INTERNAL_set_center),
        NUVRA_BINDING("NuvraEngine.SphereCollider::get_radius", Sphere_get_radius),
        NUVRA_BINDING("NuvraEngine.SphereCollider::set_radius", Sphere_set_radius),
    };
    // Receives the array by name, so each collider entry has to be inside kBindings; a function
    // defined above but left out of it stays unbound.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
