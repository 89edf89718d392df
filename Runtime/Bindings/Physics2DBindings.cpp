// Internal-call bodies of NuvraEngine.Physics2D: the 2D settings, the
// collision-ignore calls and the 2D queries. Hits are found into native
// records and reach managed memory field by field, the collider's wrapper
// stored through the write barrier; the NonAlloc forms write at most the
// array's length into the caller's array and leave the rest untouched.
// The 2D collider's attached body is read here too.
#include "Runtime/Bindings/BindingHelpers.h"

#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ScriptingGlue.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Physics2D/Collider2D.h"
#include "Runtime/Physics2D/Physics2DManager.h"
#include "Runtime/Physics2D/Physics2DSettings.h"
#include "Runtime/Physics2D/Rigidbody2D.h"

#include <mono/metadata/object.h>

#include <cstddef>
#include <vector>

namespace Physics2DBindingsDetail
{
    // Index HitClass passes to GetCommonScriptingClass. It has to keep selecting the RaycastHit2D
    // entry, because hit records are written straight into arrays of the class found there and
    // their element size must match.
    constexpr int kRaycastHit2DClassSlot = 16;

    // The managed RaycastHit2D: the native record with a reference in place
    // of the collider pointer (40 bytes on 64-bit targets).
    struct ManagedRaycastHit2D
    {
        // Declaration order is the layout: the three vectors take bytes 0 to 23, the two floats
        // bytes 24 to 31, and the reference starts at byte 32 on a 64-bit target. The managed
        // struct, the native record and this one have to change together.
        Vector2f centroid;
        Vector2f point;
        Vector2f normal;
        float distance;
        float fraction;
        // Same size and offset as the native pointer but a different meaning: this is the wrapper
        // object, not the Collider2D. That is why records go through CopyHit and are not
        // block-copied.
        MonoObject* collider;
    };
    // Compares only the total size and the collider's offset. Swapping two fields of one size,
    // such as point and normal, would still compile, so their order has to be kept by hand.
    static_assert(sizeof(ManagedRaycastHit2D) == sizeof(RaycastHit2D) &&
            offsetof(ManagedRaycastHit2D, collider) == offsetof(RaycastHit2D, collider),
        "the managed 2D hit record mirrors the native one");

    // Ray as managed code passes it, by pointer and read in place: three floats of origin, then
    // three of direction. The field order is the contract with the managed struct.
    struct ManagedRay
    {
        Vector3f origin;
        Vector3f direction;
    };

    // The pointer can be null, so callers test it before use. Without a manager the queries find
    // nothing, IgnoreCollision does nothing and GetIgnoreCollision answers false.
    Physics2DManager* Manager() { return GetPhysics2DManagerPtr(); }

    // Takes the class from the common table and falls back to a lookup by name only when that slot
    // is empty. HitsToManaged still tests the result before it creates an array.
    MonoClass* HitClass()
    {
        MonoClass* hitClass = GetCommonScriptingClass(kRaycastHit2DClassSlot);
        return hitClass != nullptr ? hitClass : GetEngineScriptingClass("RaycastHit2D", true);
    }

    MonoClass* ColliderClass() { return GetEngineScriptingClass("Collider2D", true); }

    // Fills one managed record, which may be an element inside a managed array or the single
    // record a caller passed in. The five value fields are plain copies; only the collider needs
    // converting.
    void CopyHit(const RaycastHit2D& native, ManagedRaycastHit2D& hit)
    {
        hit.centroid = native.centroid;
        hit.point = native.point;
        hit.normal = native.normal;
        hit.distance = native.distance;
        hit.fraction = native.fraction;
        // The wrapper is found or created first, then stored. A plain assignment would hide the
        // new reference from a generational collector, which could then free or move a wrapper
        // known only through an older array. The generic form needs just the field's address, so
        // it serves array elements and single records alike.
        mono_gc_wbarrier_generic_store(&hit.collider, GetOrCreateManagedObject(native.collider));
    }

    // Builds the result of the All calls, an array exactly as long as the hit list. No hits gives
    // an array of length zero; null comes back only when the class or the array could not be
    // obtained.
    MonoArray* HitsToManaged(const std::vector<RaycastHit2D>& hits)
    {
        MonoClass* hitClass = HitClass();
        MonoArray* array = hitClass != nullptr ? CreateScriptingArray(hitClass, hits.size()) : nullptr;
        if (array == nullptr)
            return nullptr;
        // Elements are records stored inline, not references, so each is addressed by index times
        // the record size and filled in place.
        for (size_t i = 0; i < hits.size(); ++i)
            CopyHit(hits[i], *static_cast<ManagedRaycastHit2D*>(
                                 GetScriptingArrayElementPtr(array, i, sizeof(ManagedRaycastHit2D))));
        return array;
    }

    // Shared end of the NonAlloc hit calls. The return value is the number of records written, not
    // the number found, so a result equal to the array's length may mean that further hits were
    // dropped.
    int HitsIntoArray(const std::vector<RaycastHit2D>& hits, MonoArray* results)
    {
        if (results == nullptr)
            return 0;
        // The smaller of the two sizes bounds the loop: 5 hits into an array of 3 writes 3 and
        // returns 3, while 2 hits into the same array writes 2 and leaves the third element as it
        // was.
        const size_t count = std::min(hits.size(), GetScriptingArrayLength(results));
        for (size_t i = 0; i < count; ++i)
            CopyHit(hits[i], *static_cast<ManagedRaycastHit2D*>(
                                 GetScriptingArrayElementPtr(results, i, sizeof(ManagedRaycastHit2D))));
        return int(count);
    }

    // Shared end of the single-result casts. With no hits the record is not written at all, so the
    // caller must clear it beforehand to tell a miss from a hit. Nothing is sorted here: which hit
    // counts as first is decided by the order in which the manager filled the list.
    void FirstHit(const std::vector<RaycastHit2D>& hits, ManagedRaycastHit2D* hit)
    {
        if (!hits.empty() && hit != nullptr)
            CopyHit(hits.front(), *hit);
    }

    MonoArray* CollidersToManaged(const std::vector<Collider2D*>& colliders)
    {
        // A vector of Collider2D pointers does not convert to a vector of Object pointers, so the
        // elements are copied one by one, each converted to its base class. This needs the full
        // Collider2D definition.
        std::vector<Object*> objects(colliders.begin(), colliders.end());
        MonoClass* colliderClass = ColliderClass();
        return colliderClass != nullptr ? CreateScriptingArrayOfObjects(colliderClass, objects) : nullptr;
    }

    // Counterpart of HitsIntoArray for overlap results, with the same limit and the same meaning
    // of the returned count.
    int CollidersIntoArray(const std::vector<Collider2D*>& colliders, MonoArray* results)
    {
        if (results == nullptr)
            return 0;
        const size_t count = std::min(colliders.size(), GetScriptingArrayLength(results));
        // Elements here are references, not inline records, so the store goes through the array
        // helper and not through a raw element pointer.
        for (size_t i = 0; i < count; ++i)
            SetScriptingArrayObjectElement(results, i, GetOrCreateManagedObject(colliders[i]));
        return int(count);
    }

    // Settings.
    Physics2DSettings& Settings() { return GetPhysics2DSettings(); }
    int get_velocityIterations() { return Settings().GetVelocityIterations(); }
    void set_velocityIterations(int v) { Settings().SetVelocityIterations(v); }
    int get_positionIterations() { return Settings().GetPositionIterations(); }
    void set_positionIterations(int v) { Settings().SetPositionIterations(v); }
    // The vector crosses through the caller's memory instead of a return value: the getter writes
    // to the pointer and the setter reads from it.
    void INTERNAL_get_gravity(Vector2f* v) { *v = Settings().GetGravity(); }
    void INTERNAL_set_gravity(const Vector2f* v) { Settings().SetGravity(*v); }
    MonoBoolean get_raycastsHitTriggers() { return Settings().GetRaycastsHitTriggers(); }
    // MonoBoolean is an integer type, so the comparison turns any nonzero value into a plain true
    // before it reaches the settings.
    void set_raycastsHitTriggers(MonoBoolean v) { Settings().SetRaycastsHitTriggers(v != 0); }
    MonoBoolean get_raycastsStartInColliders() { return Settings().GetRaycastsStartInColliders(); }
    void set_raycastsStartInColliders(MonoBoolean v) { Settings().SetRaycastsStartInColliders(v != 0); }
    // This pair serves two managed properties. The table binds both deleteStopsCallbacks and
    // changeStopsCallbacks to it, so a write through one name is read back through the other.
    MonoBoolean get_changeStopsCallbacks() { return Settings().GetChangeStopsCallbacks(); }
    void set_changeStopsCallbacks(MonoBoolean v) { Settings().SetChangeStopsCallbacks(v != 0); }

// Generates a getter and setter for one float setting. Both spellings are needed because the
// preprocessor cannot change case: timeToSleep names the functions get_timeToSleep and
// set_timeToSleep, TimeToSleep the settings methods they call. Values pass through without a range
// check at this level.
#define NUVRA_TUNING_CALLS(name, Name) \
    float get_##name() { return Settings().Get##Name(); } \
    void set_##name(float v) { Settings().Set##Name(v); }
    NUVRA_TUNING_CALLS(velocityThreshold, VelocityThreshold)
    NUVRA_TUNING_CALLS(maxLinearCorrection, MaxLinearCorrection)
    NUVRA_TUNING_CALLS(maxAngularCorrection, MaxAngularCorrection)
    NUVRA_TUNING_CALLS(maxTranslationSpeed, MaxTranslationSpeed)
    NUVRA_TUNING_CALLS(maxRotationSpeed, MaxRotationSpeed)
    NUVRA_TUNING_CALLS(minPenetrationForPenalty, MinPenetrationForPenalty)
    NUVRA_TUNING_CALLS(baumgarteScale, BaumgarteScale)
    NUVRA_TUNING_CALLS(baumgarteTOIScale, BaumgarteTOIScale)
    NUVRA_TUNING_CALLS(timeToSleep, TimeToSleep)
    NUVRA_TUNING_CALLS(linearSleepTolerance, LinearSleepTolerance)
    NUVRA_TUNING_CALLS(angularSleepTolerance, AngularSleepTolerance)
#undef NUVRA_TUNING_CALLS

    void IgnoreCollision(MonoObject* a, MonoObject* b, MonoBoolean ignore)
    {
        // Uses the resolve that does not throw, unlike the attachedRigidbody call further down.
        // The ignored pair is held by the manager, not by the settings.
        if (Physics2DManager* m = Manager())
            m->IgnoreCollision(ResolveNativeObject<Collider2D>(a), ResolveNativeObject<Collider2D>(b), ignore != 0);
    }
    MonoBoolean GetIgnoreCollision(MonoObject* a, MonoObject* b)
    {
        Physics2DManager* m = Manager();
        return m != nullptr && m->GetIgnoreCollision(ResolveNativeObject<Collider2D>(a), ResolveNativeObject<Collider2D>(b));
    }
    // Layer pairs live in the settings, so these two calls work even when there is no manager. The
    // layer numbers are passed on as given.
    void IgnoreLayerCollision(int a, int b, MonoBoolean ignore) { Settings().IgnoreLayerCollision(a, b, ignore != 0); }
    MonoBoolean GetIgnoreLayerCollision(int a, int b) { return Settings().GetIgnoreLayerCollision(a, b); }

    // Queries: each family runs its All form into a native array.
    std::vector<RaycastHit2D> Linecast(const Vector2f* s, const Vector2f* e, int mask, float lo, float hi)
    {
        // The five cast helpers share this shape: start with an empty list, let the manager fill
        // it, return it by value. The single, All and NonAlloc entry points then differ only in
        // how they hand the list on.
        std::vector<RaycastHit2D> hits;
        if (Physics2DManager* m = Manager())
            m->LinecastAll(*s, *e, mask, lo, hi, hits);
        return hits;
    }
    std::vector<RaycastHit2D> Raycast(const Vector2f* o, const Vector2f* d, float dist, int mask, float lo, float hi)
    {
        std::vector<RaycastHit2D> hits;
        if (Physics2DManager* m = Manager())
            m->RaycastAll(*o, *d, dist, mask, lo, hi, hits);
        return hits;
    }
    std::vector<RaycastHit2D> CircleCast(const Vector2f* o, float r, const Vector2f* d, float dist, int mask, float lo,
        float hi)
    {
        std::vector<RaycastHit2D> hits;
        if (Physics2DManager* m = Manager())
            m->CircleCastAll(*o, r, *d, dist, mask, lo, hi, hits);
        return hits;
    }
    std::vector<RaycastHit2D> BoxCast(const Vector2f* o, const Vector2f* size, float angle, const Vector2f* d,
        float dist, int mask, float lo, float hi)
    {
        std::vector<RaycastHit2D> hits;
        if (Physics2DManager* m = Manager())
            m->BoxCastAll(*o, *size, angle, *d, dist, mask, lo, hi, hits);
        return hits;
    }
    std::vector<RaycastHit2D> RayIntersection(const ManagedRay* ray, float dist, int mask)
    {
        std::vector<RaycastHit2D> hits;
        if (Physics2DManager* m = Manager())
            m->GetRayIntersectionAll(ray->origin, ray->direction, dist, mask, hits);
        return hits;
    }

    // The single form still gathers the complete hit list and keeps only its front. The temporary
    // list lives until the end of the full expression, so FirstHit may take it by reference.
    void INTERNAL_CALL_Internal_Linecast(const Vector2f* s, const Vector2f* e, int mask, float lo, float hi,
        ManagedRaycastHit2D* hit)
    {
        FirstHit(Linecast(s, e, mask, lo, hi), hit);
    }
    MonoArray* INTERNAL_CALL_LinecastAll(const Vector2f* s, const Vector2f* e, int mask, float lo, float hi)
    {
        return HitsToManaged(Linecast(s, e, mask, lo, hi));
    }
    int INTERNAL_CALL_LinecastNonAlloc(const Vector2f* s, const Vector2f* e, MonoArray* results, int mask, float lo,
        float hi)
    {
        return HitsIntoArray(Linecast(s, e, mask, lo, hi), results);
    }
    void INTERNAL_CALL_Internal_Raycast(const Vector2f* o, const Vector2f* d, float dist, int mask, float lo, float hi,
        ManagedRaycastHit2D* hit)
    {
        FirstHit(Raycast(o, d, dist, mask, lo, hi), hit);
    }
    MonoArray* INTERNAL_CALL_RaycastAll(const Vector2f* o, const Vector2f* d, float dist, int mask, float lo, float hi)
    {
        return HitsToManaged(Raycast(o, d, dist, mask, lo, hi));
    }
    // The results array stands between the direction and the distance here, yet comes last in
    // HitsIntoArray. Mono passes internal-call arguments by position, so this order must follow
    // the managed declaration.
    int INTERNAL_CALL_RaycastNonAlloc(const Vector2f* o, const Vector2f* d, MonoArray* results, float dist, int mask,
        float lo, float hi)
    {
        return HitsIntoArray(Raycast(o, d, dist, mask, lo, hi), results);
    }
    void INTERNAL_CALL_Internal_CircleCast(const Vector2f* o, float r, const Vector2f* d, float dist, int mask,
        float lo, float hi, ManagedRaycastHit2D* hit)
    {
        FirstHit(CircleCast(o, r, d, dist, mask, lo, hi), hit);
    }
    MonoArray* INTERNAL_CALL_CircleCastAll(const Vector2f* o, float r, const Vector2f* d, float dist, int mask,
        float lo, float hi)
    {
        return HitsToManaged(CircleCast(o, r, d, dist, mask, lo, hi));
    }
    int INTERNAL_CALL_CircleCastNonAlloc(const Vector2f* o, float r, const Vector2f* d, MonoArray* results,
        float dist, int mask, float lo, float hi)
    {
        return HitsIntoArray(CircleCast(o, r, d, dist, mask, lo, hi), results);
    }
    void INTERNAL_CALL_Internal_BoxCast(const Vector2f* o, const Vector2f* size, float angle, const Vector2f* d,
        float dist, int mask, float lo, float hi, ManagedRaycastHit2D* hit)
    {
        FirstHit(BoxCast(o, size, angle, d, dist, mask, lo, hi), hit);
    }
    MonoArray* INTERNAL_CALL_BoxCastAll(const Vector2f* o, const Vector2f* size, float angle, const Vector2f* d,
        float dist, int mask, float lo, float hi)
    {
        return HitsToManaged(BoxCast(o, size, angle, d, dist, mask, lo, hi));
    }
    int INTERNAL_CALL_BoxCastNonAlloc(const Vector2f* o, const Vector2f* size, float angle, const Vector2f* d,
        MonoArray* results, float dist, int mask, float lo, float hi)
    {
        return HitsIntoArray(BoxCast(o, size, angle, d, dist, mask, lo, hi), results);
    }
    void INTERNAL_CALL_Internal_GetRayIntersection(const ManagedRay* ray, float dist, int mask, ManagedRaycastHit2D* hit)
    {
        FirstHit(RayIntersection(ray, dist, mask), hit);
    }
    MonoArray* INTERNAL_CALL_GetRayIntersectionAll(const ManagedRay* ray, float dist, int mask)
    {
        return HitsToManaged(RayIntersection(ray, dist, mask));
    }
    // The query runs before the array is looked at, so a null array costs a full search and then
    // returns 0.
    int INTERNAL_CALL_GetRayIntersectionNonAlloc(const ManagedRay* ray, MonoArray* results, float dist, int mask)
    {
        return HitsIntoArray(RayIntersection(ray, dist, mask), results);
    }

    // The overlap helpers follow the pattern of the cast helpers but collect bare colliders, since
    // an overlap has no hit point, normal or distance to report.
    std::vector<Collider2D*> PointAll(const Vector2f* p, int mask, float lo, float hi)
    {
        std::vector<Collider2D*> found;
        if (Physics2DManager* m = Manager())
            m->OverlapPointAll(*p, mask, lo, hi, found);
        return found;
    }
    std::vector<Collider2D*> CircleAll(const Vector2f* p, float r, int mask, float lo, float hi)
    {
        std::vector<Collider2D*> found;
        if (Physics2DManager* m = Manager())
            m->OverlapCircleAll(*p, r, mask, lo, hi, found);
        return found;
    }
    std::vector<Collider2D*> AreaAll(const Vector2f* a, const Vector2f* b, int mask, float lo, float hi)
    {
        std::vector<Collider2D*> found;
        if (Physics2DManager* m = Manager())
            m->OverlapAreaAll(*a, *b, mask, lo, hi, found);
        return found;
    }
    // Gives the wrapper of the front collider, or null for an empty list. Circle and area overlaps
    // use it; the point overlap does not.
    MonoObject* First(const std::vector<Collider2D*>& found)
    {
        return found.empty() ? nullptr : GetOrCreateManagedObject(found.front());
    }

    MonoObject* INTERNAL_CALL_OverlapPoint(const Vector2f* p, int mask, float lo, float hi)
    {
        // Unlike the circle and area forms, this asks the manager for a single collider directly
        // instead of taking the front of the full list, so its answer need not equal element 0 of
        // OverlapPointAll.
        Physics2DManager* m = Manager();
        Collider2D* nearest = m != nullptr ? m->OverlapPoint(*p, mask, lo, hi) : nullptr;
        return nearest != nullptr ? GetOrCreateManagedObject(nearest) : nullptr;
    }
    MonoArray* INTERNAL_CALL_OverlapPointAll(const Vector2f* p, int mask, float lo, float hi)
    {
        return CollidersToManaged(PointAll(p, mask, lo, hi));
    }
    int INTERNAL_CALL_OverlapPointNonAlloc(const Vector2f* p, MonoArray* results, int mask, float lo, float hi)
    {
        return CollidersIntoArray(PointAll(p, mask, lo, hi), results);
    }
    MonoObject* INTERNAL_CALL_OverlapCircle(const Vector2f* p, float r, int mask, float lo, float hi)
    {
        return First(CircleAll(p, r, mask, lo, hi));
    }
    MonoArray* INTERNAL_CALL_OverlapCircleAll(const Vector2f* p, float r, int mask, float lo, float hi)
    {
        return CollidersToManaged(CircleAll(p, r, mask, lo, hi));
    }
    int INTERNAL_CALL_OverlapCircleNonAlloc(const Vector2f* p, float r, MonoArray* results, int mask, float lo,
        float hi)
    {
        return CollidersIntoArray(CircleAll(p, r, mask, lo, hi), results);
    }
    MonoObject* INTERNAL_CALL_OverlapArea(const Vector2f* a, const Vector2f* b, int mask, float lo, float hi)
    {
        return First(AreaAll(a, b, mask, lo, hi));
    }
    MonoArray* INTERNAL_CALL_OverlapAreaAll(const Vector2f* a, const Vector2f* b, int mask, float lo, float hi)
    {
        return CollidersToManaged(AreaAll(a, b, mask, lo, hi));
    }
    int INTERNAL_CALL_OverlapAreaNonAlloc(const Vector2f* a, const Vector2f* b, MonoArray* results, int mask,
        float lo, float hi)
    {
        return CollidersIntoArray(AreaAll(a, b, mask, lo, hi), results);
    }

    MonoObject* Collider2D_get_attachedRigidbody(MonoObject* self)
    {
        // This resolve raises for a bad reference and yields null, so the body must still test the
        // pointer before touching the collider.
        Collider2D* collider = ResolveNativeObjectOrThrow<Collider2D>(self);
        return collider != nullptr ? GetOrCreateManagedObject(collider->GetAttachedRigidbody()) : nullptr;
    }

// Registers a function under its own name: PHYSICS2D_CALL(RaycastAll) would become
// "NuvraEngine.Physics2D::RaycastAll". Renaming a body therefore changes the managed name it
// answers to.
#define PHYSICS2D_CALL(name) NUVRA_BINDING("NuvraEngine.Physics2D::" #name, name)
// Expands to two table entries, so timeToSleep yields get_timeToSleep and set_timeToSleep. Both
// functions must exist or the table does not compile.
#define PHYSICS2D_PROPERTY(name) PHYSICS2D_CALL(get_##name), PHYSICS2D_CALL(set_##name)
    // Pairs managed method names with the bodies above. A new body can be reached by name only
    // once it has an entry here, and its parameters must match the managed declaration.
    const BindingEntry kBindings[] = {
        PHYSICS2D_PROPERTY(velocityIterations),
        PHYSICS2D_PROPERTY(positionIterations),
        PHYSICS2D_CALL(INTERNAL_get_gravity),
        PHYSICS2D_CALL(INTERNAL_set_gravity),
        PHYSICS2D_PROPERTY(raycastsHitTriggers),
        PHYSICS2D_PROPERTY(raycastsStartInColliders),
        NUVRA_BINDING("NuvraEngine.Physics2D::get_deleteStopsCallbacks", get_changeStopsCallbacks),
        NUVRA_BINDING("NuvraEngine.Physics2D::set_deleteStopsCallbacks", set_changeStopsCallbacks),
        PHYSICS2D_PROPERTY(changeStopsCallbacks),
        PHYSICS2D_PROPERTY(velocityThreshold),
        PHYSICS2D_PROPERTY(maxLinearCorrection),
        PHYSICS2D_PROPERTY(maxAngularCorrection),
        PHYSICS2D_PROPERTY(maxTranslationSpeed),
        PHYSICS2D_PROPERTY(maxRotationSpeed),
        PHYSICS2D_PROPERTY(minPenetrationForPenalty),
        PHYSICS2D_PROPERTY(baumgarteScale),
        PHYSICS2D_PROPERTY(baumgarteTOIScale),
        PHYSICS2D_PROPERTY(timeToSleep),
        PHYSICS2D_PROPERTY(linearSleepTolerance),
        PHYSICS2D_PROPERTY(angularSleepTolerance),
        PHYSICS2D_CALL(IgnoreCollision),
        PHYSICS2D_CALL(GetIgnoreCollision),
        PHYSICS2D_CALL(IgnoreLayerCollision),
        PHYSICS2D_CALL(GetIgnoreLayerCollision),
        PHYSICS2D_CALL(INTERNAL_CALL_Internal_Linecast),
        PHYSICS2D_CALL(INTERNAL_CALL_LinecastAll),
        PHYSICS2D_CALL(INTERNAL_CALL_LinecastNonAlloc),
        PHYSICS2D_CALL(INTERNAL_CALL_Internal_Raycast),
        PHYSICS2D_CALL(INTERNAL_CALL_RaycastAll),
        PHYSICS2D_CALL(INTERNAL_CALL_RaycastNonAlloc),
        PHYSICS2D_CALL(INTERNAL_CALL_Internal_CircleCast),
        PHYSICS2D_CALL(INTERNAL_CALL_CircleCastAll),
        PHYSICS2D_CALL(INTERNAL_CALL_CircleCastNonAlloc),
        PHYSICS2D_CALL(INTERNAL_CALL_Internal_BoxCast),
        PHYSICS2D_CALL(INTERNAL_CALL_BoxCastAll),
        PHYSICS2D_CALL(INTERNAL_CALL_BoxCastNonAlloc),
        PHYSICS2D_CALL(INTERNAL_CALL_Internal_GetRayIntersection),
        PHYSICS2D_CALL(INTERNAL_CALL_GetRayIntersectionAll),
        PHYSICS2D_CALL(INTERNAL_CALL_GetRayIntersectionNonAlloc),
        PHYSICS2D_CALL(INTERNAL_CALL_OverlapPoint),
        PHYSICS2D_CALL(INTERNAL_CALL_OverlapPointAll),
        PHYSICS2D_CALL(INTERNAL_CALL_OverlapPointNonAlloc),
        PHYSICS2D_CALL(INTERNAL_CALL_OverlapCircle),
        PHYSICS2D_CALL(INTERNAL_CALL_OverlapCircleAll),
        PHYSICS2D_CALL(INTERNAL_CALL_OverlapCircleNonAlloc),
        PHYSICS2D_CALL(INTERNAL_CALL_OverlapArea),
        PHYSICS2D_CALL(INTERNAL_CALL_OverlapAreaAll),
        PHYSICS2D_CALL(INTERNAL_CALL_OverlapAreaNonAlloc),
        NUVRA_BINDING("NuvraEngine.Collider2D::get_attachedRigidbody", Collider2D_get_attachedRigidbody),
    };
#undef PHYSICS2D_PROPERTY
#undef PHYSICS2D_CALL
    // Constructing this object during static initialisation hands the table over, so it stands
    // after the table. An inline variable has external linkage, and the component bindings also
    // define a g_Registrar; the two separate namespaces keep them distinct objects.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
