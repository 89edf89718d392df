// NuvraEngine.Cloth, InteractiveCloth and ClothRenderer: the cloth's stored
// parameters read as they are and set through the native setters (which
// clamp and log), the particle arrays copied out in one block each, and the
// interactive cloth's attachments, forces and mesh.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Objects/PersistentClassIDs.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Physics/Cloth.h"
#include "Runtime/Physics/Collider.h"
#include "Runtime/Physics/Rendering/ClothRenderer.h"

#include <mono/metadata/object.h>

#include <cstring>

namespace ClothBindingsDetail
{
    // Serves the properties of the common Cloth class. Bodies for one kind of cloth use
    // InteractiveOf or SkinnedOf instead, as they need methods reached through those types.
    Cloth* ClothOf(MonoObject* self) { return ResolveNativeObjectOrThrow<Cloth>(self); }
    InteractiveCloth* InteractiveOf(MonoObject* self) { return ResolveNativeObjectOrThrow<InteractiveCloth>(self); }

// Makes one float property of the base cloth. The getter answers 0 when the cloth does not
// resolve; the setter then does nothing. The generated names carry no prefix because
// NUVRA_CLOTH_ENTRY uses one word as both the function and the managed method name.
#define NUVRA_CLOTH_FLOAT(Name, Getter, Setter)                                                                       \
    float get_##Name(MonoObject* self)                                                                                 \
    {                                                                                                                  \
        Cloth* cloth = ClothOf(self);                                                                                  \
        return cloth != nullptr ? cloth->Getter() : 0.0f;                                                              \
    }                                                                                                                  \
    void set_##Name(MonoObject* self, float value)                                                                     \
    {                                                                                                                  \
        if (Cloth* cloth = ClothOf(self))                                                                              \
            cloth->Setter(value);                                                                                      \
    }
    // Gives get_bendingStiffness and set_bendingStiffness. The flag and vector macros further down
    // follow the same pattern, but the vector ones add INTERNAL_ to the name and pass the struct
    // by pointer.
    NUVRA_CLOTH_FLOAT(bendingStiffness, GetBendingStiffness, SetBendingStiffness)
    NUVRA_CLOTH_FLOAT(stretchingStiffness, GetStretchingStiffness, SetStretchingStiffness)
    NUVRA_CLOTH_FLOAT(damping, GetDamping, SetDamping)
    NUVRA_CLOTH_FLOAT(thickness, GetThickness, SetThickness)
#undef NUVRA_CLOTH_FLOAT

#define NUVRA_CLOTH_BOOL(Name, Getter, Setter)                                                                        \
    MonoBoolean get_##Name(MonoObject* self)                                                                           \
    {                                                                                                                  \
        Cloth* cloth = ClothOf(self);                                                                                  \
        return cloth != nullptr && cloth->Getter();                                                                    \
    }                                                                                                                  \
    void set_##Name(MonoObject* self, MonoBoolean value)                                                               \
    {                                                                                                                  \
        if (Cloth* cloth = ClothOf(self))                                                                              \
            cloth->Setter(value != 0);                                                                                 \
    }
    NUVRA_CLOTH_BOOL(useGravity, GetUseGravity, SetUseGravity)
    NUVRA_CLOTH_BOOL(selfCollision, GetSelfCollision, SetSelfCollision)
    NUVRA_CLOTH_BOOL(enabled, GetEnabled, SetEnabled)
#undef NUVRA_CLOTH_BOOL

#define NUVRA_CLOTH_VECTOR(Name, Getter, Setter)                                                                      \
    void INTERNAL_get_##Name(MonoObject* self, Vector3f* value)                                                        \
    {                                                                                                                  \
        if (Cloth* cloth = ClothOf(self))                                                                              \
            *value = cloth->Getter();                                                                                  \
    }                                                                                                                  \
    void INTERNAL_set_##Name(MonoObject* self, const Vector3f* value)                                                  \
    {                                                                                                                  \
        if (Cloth* cloth = ClothOf(self))                                                                              \
            cloth->Setter(*value);                                                                                     \
    }
    NUVRA_CLOTH_VECTOR(externalAcceleration, GetExternalAcceleration, SetExternalAcceleration)
    NUVRA_CLOTH_VECTOR(randomAcceleration, GetRandomAcceleration, SetRandomAcceleration)
#undef NUVRA_CLOTH_VECTOR

    // A new Vector3[] of the whole buffer (its capacity, twice the particles
    // for a cloth that can tear), copied in one block.
    MonoArray* CopyVectors(const std::vector<Vector3f>& source)
    {
        // The managed element class is looked up by name on each call. Without it no array can be
        // made, so the caller gets null instead of a null class reaching mono_array_new.
        MonoClass* klass = GetMonoManager().GetEngineClass("Vector3");
        if (klass == nullptr)
            return nullptr;
        // The length is counted in elements, not bytes. An empty source still gives a real array
        // of length 0, so null is left to mean that the class or the cloth was not found.
        MonoArray* array = mono_array_new(mono_domain_get(), klass, source.size());
        // The block copy needs the managed Vector3 to have exactly the size and field order of
        // Vector3f; a field added on one side would shift each element after the first. It also
        // bypasses the collector's write barrier, which is allowed only because the elements hold
        // no managed references. An empty source is skipped, as there is no element 0 to address.
        if (!source.empty())
            std::memcpy(mono_array_addr_with_size(array, sizeof(Vector3f), 0), source.data(),
                source.size() * sizeof(Vector3f));
        return array;
    }

    // The script gets a snapshot: changing its elements does not move the cloth, and the table has
    // no set_vertices to send them back. Each read allocates and copies the whole buffer, so a
    // loop should keep the array instead of reading the property for each index.
    MonoArray* get_vertices(MonoObject* self)
    {
        Cloth* cloth = ClothOf(self);
        return cloth != nullptr ? CopyVectors(cloth->m_SimulatedPositions) : nullptr;
    }

    // Works like get_vertices on a second buffer. The two are separate calls and separate copies,
    // so positions and normals match in time only if the simulation has not stepped between the
    // reads.
    MonoArray* get_normals(MonoObject* self)
    {
        Cloth* cloth = ClothOf(self);
        return cloth != nullptr ? CopyVectors(cloth->m_SimulatedNormals) : nullptr;
    }

    // The cloth keeps its mesh as an instance ID, not as a pointer. Each read wraps the ID in a
    // PPtr, looks up the object it names now, and passes that on to get the managed wrapper.
    MonoObject* Interactive_get_mesh(MonoObject* self)
    {
        InteractiveCloth* cloth = InteractiveOf(self);
        return cloth != nullptr ? GetOrCreateManagedObject(PPtr<Mesh>(cloth->GetMeshInstanceID()).Dereference())
                                : nullptr;
    }

    // The two arguments are resolved differently on purpose of the call: the cloth must exist,
    // while the mesh may be missing, which is how a script takes the mesh away.
    void Interactive_set_mesh(MonoObject* self, MonoObject* mesh)
    {
        if (InteractiveCloth* cloth = InteractiveOf(self))
        {
            Mesh* native = ResolveNativeObject<Mesh>(mesh);
            // Instance ID 0 stands for no mesh. Any argument that yields no native Mesh ends up
            // here as 0, without an exception.
            cloth->SetMesh(native != nullptr ? native->GetInstanceID() : 0);
        }
    }

// Same shape as the base cloth's float macro, but resolved as InteractiveCloth and with the prefix
// Interactive_ on the function names. NUVRA_INTERACTIVE_ENTRY adds the same prefix, so the two
// macros must be changed together.
#define NUVRA_INTERACTIVE_FLOAT(Name, Getter, Setter)                                                                 \
    float Interactive_get_##Name(MonoObject* self)                                                                     \
    {                                                                                                                  \
        InteractiveCloth* cloth = InteractiveOf(self);                                                                 \
        return cloth != nullptr ? cloth->Getter() : 0.0f;                                                              \
    }                                                                                                                  \
    void Interactive_set_##Name(MonoObject* self, float value)                                                         \
    {                                                                                                                  \
        if (InteractiveCloth* cloth = InteractiveOf(self))                                                             \
            cloth->Setter(value);                                                                                      \
    }
    // Seven uses give fourteen functions, each with an entry in the table.
    // Interactive_get_friction, for example, is bound as
    // "NuvraEngine.InteractiveCloth::get_friction".
    NUVRA_INTERACTIVE_FLOAT(friction, GetFriction, SetFriction)
    NUVRA_INTERACTIVE_FLOAT(density, GetDensity, SetDensity)
    NUVRA_INTERACTIVE_FLOAT(pressure, GetPressure, SetPressure)
    NUVRA_INTERACTIVE_FLOAT(collisionResponse, GetCollisionResponse, SetCollisionResponse)
    NUVRA_INTERACTIVE_FLOAT(tearFactor, GetTearFactor, SetTearFactor)
    NUVRA_INTERACTIVE_FLOAT(attachmentTearFactor, GetAttachmentTearFactor, SetAttachmentTearFactor)
    NUVRA_INTERACTIVE_FLOAT(attachmentResponse, GetAttachmentResponse, SetAttachmentResponse)
#undef NUVRA_INTERACTIVE_FLOAT

    MonoBoolean Interactive_get_isTeared(MonoObject* self)
    {
        InteractiveCloth* cloth = InteractiveOf(self);
        // The managed name is isTeared while the native method is IsTorn. The spelling on the
        // managed side is part of the bound name, so it cannot be changed here alone.
        return cloth != nullptr && cloth->IsTorn();
    }

    // The two vectors come by address, radius and mode by value. The mode stays a raw int with no
    // range test at this level, so AddForceAtPosition receives whatever number the script cast to
    // it.
    void Interactive_INTERNAL_CALL_AddForceAtPosition(MonoObject* self, const Vector3f* force,
        const Vector3f* position, float radius, int mode)
    {
        if (InteractiveCloth* cloth = InteractiveOf(self))
            cloth->AddForceAtPosition(*force, *position, radius, mode);
    }

    // Only the cloth is resolved with the throwing lookup. A collider that does not resolve is
    // passed on as a null pointer, so how a missing collider is treated is decided in
    // AttachToCollider.
    void Interactive_AttachToCollider(MonoObject* self, MonoObject* collider, MonoBoolean tearable,
        MonoBoolean twoWay)
    {
        if (InteractiveCloth* cloth = InteractiveOf(self))
            cloth->AttachToCollider(ResolveNativeObject<Collider>(collider), tearable != 0, twoWay != 0);
    }

    // Takes the collider on the same terms as Interactive_AttachToCollider: a missing one goes on
    // as null and raises nothing here.
    void Interactive_DetachFromCollider(MonoObject* self, MonoObject* collider)
    {
        if (InteractiveCloth* cloth = InteractiveOf(self))
            cloth->DetachFromCollider(ResolveNativeObject<Collider>(collider));
    }

    // ClothRenderer has no helper of its own like ClothOf, so this getter and its setter each
    // spell out the lookup. The value is read straight from the field.
    MonoBoolean Renderer_get_pauseWhenNotVisible(MonoObject* self)
    {
        ClothRenderer* renderer = ResolveNativeObjectOrThrow<ClothRenderer>(self);
        return renderer != nullptr && renderer->m_PauseWhenNotVisible;
    }

    // Writes the field directly, so the assignment itself notifies nothing; the new setting takes
    // effect when the renderer next reads it.
    void Renderer_set_pauseWhenNotVisible(MonoObject* self, MonoBoolean value)
    {
        if (ClothRenderer* renderer = ResolveNativeObjectOrThrow<ClothRenderer>(self))
            renderer->m_PauseWhenNotVisible = value != 0;
    }

    // Used by the Skinned_ bodies, whose coefficients, world scales and fading are reached through
    // the SkinnedCloth type.
    SkinnedCloth* SkinnedOf(MonoObject* self) { return ResolveNativeObjectOrThrow<SkinnedCloth>(self); }

    // Returns the records as a new managed array. Editing an element changes only that copy, so a
    // script has to read the array, edit it and assign it back through set_coefficients.
    MonoArray* Skinned_get_coefficients(MonoObject* self)
    {
        SkinnedCloth* cloth = SkinnedOf(self);
        // Tested before the class lookup, so a cloth that does not resolve ends the call with
        // nothing allocated.
        if (cloth == nullptr)
            return nullptr;
        MonoClass* klass = GetMonoManager().GetEngineClass("ClothSkinningCoefficient");
        if (klass == nullptr)
            return nullptr;
        // Bound by reference, so the records are copied once, into the managed array, and not a
        // second time into a local vector.
        const std::vector<ClothConstrainCoefficients>& records = cloth->GetCoefficients();
        // A cloth without records gives an array of length 0, not null. That array can be assigned
        // back, since its length matches the count.
        MonoArray* array = mono_array_new(mono_domain_get(), klass, records.size());
        // Native ClothConstrainCoefficients and managed ClothSkinningCoefficient must agree in
        // size and field order, because raw bytes are copied and no conversion is done. Change one
        // struct and the other has to follow, for this getter and for the setter alike.
        if (!records.empty())
            std::memcpy(mono_array_addr_with_size(array, sizeof(ClothConstrainCoefficients), 0), records.data(),
                records.size() * sizeof(ClothConstrainCoefficients));
        return array;
    }

    // Replaces the whole set or nothing: the length is checked before any record is handed over,
    // so a rejected array leaves the old coefficients as they were.
    void Skinned_set_coefficients(MonoObject* self, MonoArray* array)
    {
        SkinnedCloth* cloth = SkinnedOf(self);
        if (cloth == nullptr)
            return;
        // A null array counts as length 0. On a cloth with 100 records that gives 0 != 100 and the
        // error; on a cloth with no records it passes the test and then does nothing.
        const size_t length = array != nullptr ? mono_array_length(array) : 0;
        // SetCoefficients is given a pointer but no length, so this test is what ties the array to
        // the cloth's own count. With 100 records and an array of 80, going on would let a reader
        // of 100 records run past the array's end.
        if (length != cloth->GetCoefficients().size())
        {
            // The mismatch is logged, not thrown, so the script carries on after the assignment
            // and has to look at the log to learn that it was refused.
            ErrorString("Number of coefficients must match number of vertices!");
            return;
        }
        // The pointer leads into the managed array's own storage, viewed as native records, with
        // no temporary copy made here. Length 0 is left out because there is no first element to
        // point to.
        if (length != 0)
            cloth->SetCoefficients(reinterpret_cast<const ClothConstrainCoefficients*>(
                mono_array_addr_with_size(array, sizeof(ClothConstrainCoefficients), 0)));
    }

    float Skinned_get_worldVelocityScale(MonoObject* self)
    {
        SkinnedCloth* cloth = SkinnedOf(self);
        return cloth != nullptr ? cloth->GetWorldVelocityScale() : 0.0f;
    }
    // The scale goes to the cloth as it came, negative or above 1 included; nothing at this level
    // limits it.
    void Skinned_set_worldVelocityScale(MonoObject* self, float value)
    {
        if (SkinnedCloth* cloth = SkinnedOf(self))
            cloth->SetWorldVelocityScale(value);
    }
    float Skinned_get_worldAccelerationScale(MonoObject* self)
    {
        SkinnedCloth* cloth = SkinnedOf(self);
        return cloth != nullptr ? cloth->GetWorldAccelerationScale() : 0.0f;
    }
    // Set apart from the velocity scale, so changing one does not write the other.
    void Skinned_set_worldAccelerationScale(MonoObject* self, float value)
    {
        if (SkinnedCloth* cloth = SkinnedOf(self))
            cloth->SetWorldAccelerationScale(value);
    }
    // One call carries both the target state and the time, unlike the plain enabled property of
    // Cloth, which takes only the flag. The time is not checked here for zero or negative values.
    void Skinned_SetEnabledFading(MonoObject* self, MonoBoolean enabled, float time)
    {
        if (SkinnedCloth* cloth = SkinnedOf(self))
            cloth->SetEnabledFading(enabled != 0, time);
    }

// Name is used twice: #Name makes the text, the bare word names the function. get_damping becomes
// "NuvraEngine.Cloth::get_damping" paired with get_damping, so the C++ name has to equal the
// managed one.
#define NUVRA_CLOTH_ENTRY(Name) NUVRA_BINDING("NuvraEngine.Cloth::" #Name, Name)
// Adds the prefix to the function only: get_mesh gives the text
// "NuvraEngine.InteractiveCloth::get_mesh" and the function Interactive_get_mesh.
#define NUVRA_INTERACTIVE_ENTRY(Name) NUVRA_BINDING("NuvraEngine.InteractiveCloth::" #Name, Interactive_##Name)
    // The SkinnedCloth and ClothRenderer entries are written in full, since their functions carry
    // the prefixes Skinned_ and Renderer_ that neither macro adds. The properties vertices,
    // normals and isTeared have getters only, so scripts cannot set them through this table.
    const BindingEntry kBindings[] = {
        NUVRA_CLOTH_ENTRY(get_bendingStiffness),
        NUVRA_CLOTH_ENTRY(set_bendingStiffness),
        NUVRA_CLOTH_ENTRY(get_stretchingStiffness),
        NUVRA_CLOTH_ENTRY(set_stretchingStiffness),
        NUVRA_CLOTH_ENTRY(get_damping),
        NUVRA_CLOTH_ENTRY(set_damping),
        NUVRA_CLOTH_ENTRY(get_thickness),
        NUVRA_CLOTH_ENTRY(set_thickness),
        NUVRA_CLOTH_ENTRY(INTERNAL_get_externalAcceleration),
        NUVRA_CLOTH_ENTRY(INTERNAL_set_externalAcceleration),
        NUVRA_CLOTH_ENTRY(INTERNAL_get_randomAcceleration),
        NUVRA_CLOTH_ENTRY(INTERNAL_set_randomAcceleration),
        NUVRA_CLOTH_ENTRY(get_useGravity),
        NUVRA_CLOTH_ENTRY(set_useGravity),
        NUVRA_CLOTH_ENTRY(get_selfCollision),
        NUVRA_CLOTH_ENTRY(set_selfCollision),
        NUVRA_CLOTH_ENTRY(get_enabled),
        NUVRA_CLOTH_ENTRY(set_enabled),
        NUVRA_CLOTH_ENTRY(get_vertices),
        NUVRA_CLOTH_ENTRY(get_normals),
        NUVRA_INTERACTIVE_ENTRY(get_mesh),
        NUVRA_INTERACTIVE_ENTRY(set_mesh),
        NUVRA_INTERACTIVE_ENTRY(get_friction),
        NUVRA_INTERACTIVE_ENTRY(set_friction),
        NUVRA_INTERACTIVE_ENTRY(get_density),
        NUVRA_INTERACTIVE_ENTRY(set_density),
        NUVRA_INTERACTIVE_ENTRY(get_pressure),
        NUVRA_INTERACTIVE_ENTRY(set_pressure),
        NUVRA_INTERACTIVE_ENTRY(get_collisionResponse),
        NUVRA_INTERACTIVE_ENTRY(set_collisionResponse),
        NUVRA_INTERACTIVE_ENTRY(get_tearFactor),
        NUVRA_INTERACTIVE_ENTRY(set_tearFactor),
        NUVRA_INTERACTIVE_ENTRY(get_attachmentTearFactor),
        NUVRA_INTERACTIVE_ENTRY(set_attachmentTearFactor),
        NUVRA_INTERACTIVE_ENTRY(get_attachmentResponse),
        NUVRA_INTERACTIVE_ENTRY(set_attachmentResponse),
        NUVRA_INTERACTIVE_ENTRY(get_isTeared),
        NUVRA_INTERACTIVE_ENTRY(INTERNAL_CALL_AddForceAtPosition),
        NUVRA_INTERACTIVE_ENTRY(AttachToCollider),
        NUVRA_INTERACTIVE_ENTRY(DetachFromCollider),
        NUVRA_BINDING("NuvraEngine.SkinnedCloth::get_coefficients", Skinned_get_coefficients),
        NUVRA_BINDING("NuvraEngine.SkinnedCloth::set_coefficients", Skinned_set_coefficients),
        NUVRA_BINDING("NuvraEngine.SkinnedCloth::get_worldVelocityScale", Skinned_get_worldVelocityScale),
        NUVRA_BINDING("NuvraEngine.SkinnedCloth::set_worldVelocityScale", Skinned_set_worldVelocityScale),
        NUVRA_BINDING("NuvraEngine.SkinnedCloth::get_worldAccelerationScale", Skinned_get_worldAccelerationScale),
        NUVRA_BINDING("NuvraEngine.SkinnedCloth::set_worldAccelerationScale", Skinned_set_worldAccelerationScale),
        NUVRA_BINDING("NuvraEngine.SkinnedCloth::SetEnabledFading", Skinned_SetEnabledFading),
        NUVRA_BINDING("NuvraEngine.ClothRenderer::get_pauseWhenNotVisible", Renderer_get_pauseWhenNotVisible),
        NUVRA_BINDING("NuvraEngine.ClothRenderer::set_pauseWhenNotVisible", Renderer_set_pauseWhenNotVisible),
    };
#undef NUVRA_CLOTH_ENTRY
#undef NUVRA_INTERACTIVE_ENTRY
    // The whole table is handed over as one array, so an entry added above needs no further step
    // to be registered.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
