// Internal-call bodies of NuvraEngine.Rigidbody2D, the 2D colliders and
// PhysicsMaterial2D. Every body resolves its component first; a null,
// destroyed or foreign reference raises NullReferenceException and changes
// nothing. Values cross by reference; point arrays are copied in and out
// whole. The path index checks raise ArgumentException; bad edge points and
// primitive parameters are logged and leave the collider as it was.
#include "Runtime/Bindings/BindingHelpers.h"

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Objects/PersistentClassIDs.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ScriptingGlue.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Physics2D/BoxCollider2D.h"
#include "Runtime/Physics2D/Collider2D.h"
#include "Runtime/Physics2D/PhysicsMaterial2D.h"
#include "Runtime/Physics2D/PolygonCollider2D.h"
#include "Runtime/Physics2D/Rigidbody2D.h"

#include <vector>

namespace Physics2DComponentBindingsDetail
{
    // Index PointsToManaged passes to GetCommonScriptingClass. It must keep selecting Vector2,
    // since points are written into the array as pairs of floats.
    constexpr int kVector2ClassSlot = 3;
    // Pi divided by 180, used by MoveRotation alone; the rotation property passes its value
    // through unscaled.
    constexpr float kDegToRad = 0.017453292f;

    // Resolves the wrapper for the body calls. On a bad reference the exception is raised and null
    // returned, so callers test the pointer and leave without touching anything.
    Rigidbody2D* Body(MonoObject* self) { return ResolveNativeObjectOrThrow<Rigidbody2D>(self); }
    // Resolves to the base class, so the shared collider calls work for circle, box, edge and
    // polygon alike. Calls that belong to one shape resolve to that shape's class instead.
    Collider2D* Collider(MonoObject* self) { return ResolveNativeObjectOrThrow<Collider2D>(self); }

    // Copies points into a new managed array. An empty list gives an array of length zero; null
    // means that the class or the array could not be obtained.
    MonoArray* PointsToManaged(const std::vector<Vector2f>& points)
    {
        MonoClass* vector2 = GetCommonScriptingClass(kVector2ClassSlot);
        // The name lookup runs only when the common table has no entry.
        if (vector2 == nullptr)
            vector2 = GetEngineScriptingClass("Vector2");
        MonoArray* array = vector2 != nullptr ? CreateScriptingArray(vector2, points.size()) : nullptr;
        if (array == nullptr)
            return nullptr;
        // Plain assignment is enough because a point holds no references, so the collector has
        // nothing to track. The typed element pointer steps by the size of Vector2f, which the
        // managed Vector2 must match.
        for (size_t i = 0; i < points.size(); ++i)
            *GetScriptingArrayElementPtr<Vector2f>(array, i) = points[i];
        return array;
    }

    // The array's points (none for a null array).
    std::vector<Vector2f> PointsFromManaged(MonoArray* array)
    {
        // The result is an independent copy, so later changes to the managed array do not reach
        // the collider. Treating null as length zero lets each caller apply its own rule for an
        // empty list.
        std::vector<Vector2f> points;
        const size_t count = array != nullptr ? GetScriptingArrayLength(array) : 0;
        points.reserve(count);
        for (size_t i = 0; i < count; ++i)
            points.push_back(*GetScriptingArrayElementPtr<Vector2f>(array, i));
        return points;
    }

    // ---- Rigidbody2D --------------------------------------------------------

#define BODY_VECTOR_GET(Name, Getter)                                                                                  \
    void INTERNAL_get_##Name(MonoObject* self, Vector2f* value)                                                        \
    {                                                                                                                  \
        if (Rigidbody2D* body = Body(self))                                                                            \
            *value = body->Getter();                                                                                   \
    }
// Builds on BODY_VECTOR_GET and adds the setter. Read-only vectors such as worldCenterOfMass use
// the getter macro alone. When the body cannot be resolved, the getter leaves the caller's vector
// as it was.
#define BODY_VECTOR(Name, Getter, Setter)                                                                              \
    BODY_VECTOR_GET(Name, Getter)                                                                                      \
    void INTERNAL_set_##Name(MonoObject* self, const Vector2f* value)                                                  \
    {                                                                                                                  \
        if (Rigidbody2D* body = Body(self))                                                                            \
            body->Setter(*value);                                                                                      \
    }
// For values that fit in a return register. The getter converts the native result to Type, which
// lets one macro serve floats, flags and integer modes; an unresolved body gives Type(), that is
// zero. The setter passes the value on without a range check at this level.
#define BODY_VALUE(Type, Name, Getter, Setter)                                                                         \
    Type get_##Name(MonoObject* self)                                                                                  \
    {                                                                                                                  \
        Rigidbody2D* body = Body(self);                                                                                \
        return body != nullptr ? Type(body->Getter()) : Type();                                                        \
    }                                                                                                                  \
    void set_##Name(MonoObject* self, Type value)                                                                      \
    {                                                                                                                  \
        if (Rigidbody2D* body = Body(self))                                                                            \
            body->Setter(value);                                                                                       \
    }

    // Each line generates the functions that the table at the end registers. The property name
    // forms the function name, so BODY_VECTOR(velocity, ...) must be matched there by
    // BODY_VECTOR_PROPERTY(velocity).
    BODY_VECTOR(position, GetPosition, SetPosition)
    BODY_VECTOR(velocity, GetVelocity, SetVelocity)
    BODY_VECTOR(centerOfMass, GetCenterOfMass, SetCenterOfMass)
    BODY_VECTOR_GET(worldCenterOfMass, GetWorldCenterOfMass)
    BODY_VALUE(float, rotation, GetRotation, SetRotation)
    BODY_VALUE(float, angularVelocity, GetAngularVelocity, SetAngularVelocity)
    BODY_VALUE(float, mass, GetMass, SetMass)
    BODY_VALUE(float, inertia, GetInertia, SetInertia)
    BODY_VALUE(float, drag, GetLinearDrag, SetLinearDrag)
    BODY_VALUE(float, angularDrag, GetAngularDrag, SetAngularDrag)
    BODY_VALUE(float, gravityScale, GetGravityScale, SetGravityScale)
    BODY_VALUE(MonoBoolean, isKinematic, GetIsKinematic, SetIsKinematic)
    BODY_VALUE(MonoBoolean, fixedAngle, GetFixedAngle, SetFixedAngle)
    BODY_VALUE(MonoBoolean, simulated, IsSimulated, SetSimulated)
    BODY_VALUE(int, interpolation, GetInterpolation, SetInterpolation)
    BODY_VALUE(int, sleepMode, GetSleepingMode, SetSleepingMode)
    BODY_VALUE(int, collisionDetectionMode, GetCollisionDetection, SetCollisionDetection)
#undef BODY_VALUE
#undef BODY_VECTOR
#undef BODY_VECTOR_GET

    MonoBoolean IsSleeping(MonoObject* self)
    {
        // False is also the answer for a body that could not be resolved, with the exception
        // already raised.
        Rigidbody2D* body = Body(self);
        return body != nullptr && body->IsSleeping();
    }
    MonoBoolean IsAwake(MonoObject* self)
    {
        // Not simply the opposite of IsSleeping: for an unresolved body both return false, so the
        // null test has to stay outside the negation.
        Rigidbody2D* body = Body(self);
        return body != nullptr && !body->IsSleeping();
    }
    void Sleep(MonoObject* self)
    {
        // Sleep and WakeUp drive one setter with opposite flags; there is no separate native wake
        // call here.
        if (Rigidbody2D* body = Body(self))
            body->SetSleeping(true);
    }
    void WakeUp(MonoObject* self)
    {
        if (Rigidbody2D* body = Body(self))
            body->SetSleeping(false);
    }

    void INTERNAL_CALL_MovePosition(MonoObject* self, const Vector2f* position)
    {
        if (Rigidbody2D* body = Body(self))
            body->MovePosition(*position);
    }
    void INTERNAL_CALL_MoveRotation(MonoObject* self, float degrees)
    {
        // Managed code passes degrees and the body's move takes radians, so 90 becomes about
        // 1.5708. Dropping the factor would turn the body roughly 57 times too far.
        if (Rigidbody2D* body = Body(self))
            body->MoveRotation(degrees * kDegToRad);
    }
    void INTERNAL_CALL_AddForce(MonoObject* self, const Vector2f* force, int mode)
    {
        // The mode stays a plain integer and is passed on unchecked, as in the other force calls
        // and in AddTorque.
        if (Rigidbody2D* body = Body(self))
            body->AddForce(*force, mode);
    }
    void INTERNAL_CALL_AddRelativeForce(MonoObject* self, const Vector2f* force, int mode)
    {
        if (Rigidbody2D* body = Body(self))
            body->AddRelativeForce(*force, mode);
    }
    void INTERNAL_CALL_AddForceAtPosition(MonoObject* self, const Vector2f* force, const Vector2f* position, int mode)
    {
        // Force comes before position both here and in the native call. Both are Vector2f, so
        // swapping them would compile without a warning.
        if (Rigidbody2D* body = Body(self))
            body->AddForceAtPosition(*force, *position, mode);
    }
    void AddTorque(MonoObject* self, float torque, int mode)
    {
        if (Rigidbody2D* body = Body(self))
            body->AddTorque(torque, mode);
    }

// Generates one wrapper per conversion, and the native method has the same name as the managed
// suffix: GetPoint gives INTERNAL_CALL_Rigidbody2D_CUSTOM_INTERNAL_GetPoint calling
// body->GetPoint. The output vector is written only when the body resolves.
#define BODY_CONVERSION(Name)                                                                                          \
    void INTERNAL_CALL_Rigidbody2D_CUSTOM_INTERNAL_##Name(MonoObject* self, const Vector2f* in, Vector2f* out)         \
    {                                                                                                                  \
        if (Rigidbody2D* body = Body(self))                                                                            \
            *out = body->Name(*in);                                                                                    \
    }
    BODY_CONVERSION(GetPoint)
    BODY_CONVERSION(GetRelativePoint)
    BODY_CONVERSION(GetVector)
    BODY_CONVERSION(GetRelativeVector)
    BODY_CONVERSION(GetPointVelocity)
    BODY_CONVERSION(GetRelativePointVelocity)
#undef BODY_CONVERSION

    // ---- Collider2D ---------------------------------------------------------

    MonoBoolean Collider2D_get_isTrigger(MonoObject* self)
    {
        Collider2D* collider = Collider(self);
        return collider != nullptr && collider->GetIsTrigger();
    }
    void Collider2D_set_isTrigger(MonoObject* self, MonoBoolean trigger)
    {
        if (Collider2D* collider = Collider(self))
            collider->SetIsTrigger(trigger != 0);
    }
    int Collider2D_get_shapeCount(MonoObject* self)
    {
        // For an unresolved collider both this count and the error state below return 0, which is
        // also a value a valid collider may report; the raised exception is what tells them apart.
        Collider2D* collider = Collider(self);
        return collider != nullptr ? collider->GetShapeCount() : 0;
    }
    int Collider2D_get_errorState(MonoObject* self)
    {
        Collider2D* collider = Collider(self);
        return collider != nullptr ? collider->GetErrorState() : 0;
    }
    void Collider2D_INTERNAL_get_bounds(MonoObject* self, AABB* bounds)
    {
        Collider2D* collider = Collider(self);
        if (collider == nullptr)
            return;
        // The native call fills two locals and the box is assembled from them afterwards, so the
        // caller's bounds are written in one step and stay untouched when the collider does not
        // resolve.
        Vector3f center, extents;
        collider->GetBounds(center, extents);
        *bounds = AABB(center, extents);
    }
    MonoBoolean Collider2D_INTERNAL_CALL_OverlapPoint(MonoObject* self, const Vector2f* point)
    {
        // Tests this one collider only. The Physics2D call of the same name asks the manager
        // instead and returns a collider, not a flag.
        Collider2D* collider = Collider(self);
        return collider != nullptr && collider->OverlapPoint(*point);
    }
    MonoObject* Collider2D_get_sharedMaterial(MonoObject* self)
    {
        Collider2D* collider = Collider(self);
        // The collider holds its material as a PPtr, so it has to be dereferenced to an object
        // before a wrapper can be found or created for it.
        return collider != nullptr ? GetOrCreateManagedObject(collider->GetMaterial().Dereference()) : nullptr;
    }
    void Collider2D_set_sharedMaterial(MonoObject* self, MonoObject* material)
    {
        // Only the collider goes through the throwing resolve. The material is reduced to its
        // instance ID and stored as a PPtr, so no native material has to be looked up here.
        if (Collider2D* collider = Collider(self))
            collider->SetMaterial(PPtr<PhysicsMaterial2D>(GetInstanceIDOfReference(material)));
    }

    void Circle_INTERNAL_get_center(MonoObject* self, Vector2f* value)
    {
        // Resolving to CircleCollider2D and not to the base keeps a box or polygon wrapper from
        // being used as a circle.
        if (auto* circle = ResolveNativeObjectOrThrow<CircleCollider2D>(self))
            *value = circle->GetCenter();
    }
    void Circle_INTERNAL_set_center(MonoObject* self, const Vector2f* value)
    {
        if (auto* circle = ResolveNativeObjectOrThrow<CircleCollider2D>(self))
            circle->SetCenter(*value);
    }
    float Circle_get_radius(MonoObject* self)
    {
        auto* circle = ResolveNativeObjectOrThrow<CircleCollider2D>(self);
        return circle != nullptr ? circle->GetRadius() : 0.0f;
    }
    void Circle_set_radius(MonoObject* self, float radius)
    {
        // The radius is passed on as given; this level applies no lower limit.
        if (auto* circle = ResolveNativeObjectOrThrow<CircleCollider2D>(self))
            circle->SetRadius(radius);
    }

    void Box_INTERNAL_get_center(MonoObject* self, Vector2f* value)
    {
        if (auto* box = ResolveNativeObjectOrThrow<BoxCollider2D>(self))
            *value = box->GetCenter();
    }
    void Box_INTERNAL_set_center(MonoObject* self, const Vector2f* value)
    {
        if (auto* box = ResolveNativeObjectOrThrow<BoxCollider2D>(self))
            box->SetCenter(*value);
    }
    void Box_INTERNAL_get_size(MonoObject* self, Vector2f* value)
    {
        // Like the other vector getters, it writes through the caller's pointer only after the box
        // has resolved.
        if (auto* box = ResolveNativeObjectOrThrow<BoxCollider2D>(self))
            *value = box->GetSize();
    }
    void Box_INTERNAL_set_size(MonoObject* self, const Vector2f* value)
    {
        if (auto* box = ResolveNativeObjectOrThrow<BoxCollider2D>(self))
            box->SetSize(*value);
    }

    void Edge_Reset(MonoObject* self)
    {
        if (auto* edge = ResolveNativeObjectOrThrow<EdgeCollider2D>(self))
            edge->Reset();
    }
    int Edge_get_pointCount(MonoObject* self)
    {
        auto* edge = ResolveNativeObjectOrThrow<EdgeCollider2D>(self);
        // Counted from the stored points on each call, so it follows every successful change of
        // the points.
        return edge != nullptr ? int(edge->GetPoints().size()) : 0;
    }
    int Edge_get_edgeCount(MonoObject* self)
    {
        auto* edge = ResolveNativeObjectOrThrow<EdgeCollider2D>(self);
        // The points form an open chain, so there is one edge fewer than there are points: 4
        // points are joined by 3 edges.
        return edge != nullptr ? int(edge->GetPoints().size()) - 1 : 0;
    }
    MonoArray* Edge_get_points(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            auto* edge = ResolveNativeObjectOrThrow<EdgeCollider2D>(self);
            return edge != nullptr ? PointsToManaged(edge->GetPoints()) : nullptr;
        });
    }
    // Replaces the points as a whole. The collider is resolved before the array is read, so a bad
    // reference raises before the points are considered.
    void Edge_set_points(MonoObject* self, MonoArray* points)
    {
        GuardInternalCall([&] {
            auto* edge = ResolveNativeObjectOrThrow<EdgeCollider2D>(self);
            if (edge == nullptr)
                return;
            const std::vector<Vector2f> values = PointsFromManaged(points);
            // A null or empty array arrives here as zero points and fails the first test, so
            // SetPoints is called only with two or more. Its own refusal ends in the same message,
            // and neither case raises a managed exception.
            if (values.size() < 2 || !edge->SetPoints(values.data(), int(values.size())))
                ErrorString("Invalid points assigned to 2D edge collider.");
        });
    }

    PolygonCollider2D* Polygon(MonoObject* self) { return ResolveNativeObjectOrThrow<PolygonCollider2D>(self); }

    MonoArray* Polygon_get_points(MonoObject* self)
    {
        // The return type must be spelled out: the lambda returns nullptr in one place and a
        // MonoArray pointer in another, and deduction would fail on the two types.
        return GuardInternalCall([&]() -> MonoArray* {
            PolygonCollider2D* polygon = Polygon(self);
            if (polygon == nullptr)
                return nullptr;
            const Polygon2D& paths = polygon->GetPolygon();
            // Only the first path is returned; others are reached through GetPath. A polygon with
            // no paths gives an empty array instead of reading path 0.
            return PointsToManaged(paths.GetPathCount() > 0 ? paths.GetPath(0) : Polygon2D::Path());
        });
    }
    void Polygon_set_points(MonoObject* self, MonoArray* points)
    {
        GuardInternalCall([&] {
            PolygonCollider2D* polygon = Polygon(self);
            if (polygon == nullptr)
                return;
            const std::vector<Vector2f> values = PointsFromManaged(points);
            // Works on the polygon data inside the collider, obtained by reference. Unlike the
            // edge collider there is no minimum here: a null or empty array is passed on with a
            // count of zero.
            polygon->GetPolygon().SetPoints(values.data(), int(values.size()));
            // The line above edits the data without going through a collider setter, so the
            // collider has to be refreshed afterwards. Calling it earlier would work on the old
            // points.
            polygon->Refresh();
        });
    }
    MonoArray* Polygon_GetPath(MonoObject* self, int index)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            PolygonCollider2D* polygon = Polygon(self);
            if (polygon == nullptr)
                return nullptr;
            const Polygon2D& paths = polygon->GetPolygon();
            // The upper bound is tested first, but a negative index cannot meet it, since the path
            // count is never below zero; it falls through to the second test and gets its own
            // message. With 2 paths, index 2 stops here and index -1 below.
            if (index >= paths.GetPathCount())
            {
                RaiseArgumentException("Path %d does not exist.", index);
                // Raising does not leave the function by itself, so the return is needed to keep
                // the bad index away from GetPath.
                return nullptr;
            }
            if (index < 0)
            {
                RaiseArgumentException("Path %d does not exist; negative path index is invalid.", index);
                return nullptr;
            }
            return PointsToManaged(paths.GetPath(index));
        });
    }
    void Polygon_SetPath(MonoObject* self, int index, MonoArray* points)
    {
        GuardInternalCall([&] {
            PolygonCollider2D* polygon = Polygon(self);
            if (polygon == nullptr)
                return;
            // Only a negative index is refused here. One at or past the current path count is
            // passed on to Polygon2D::SetPath, where GetPath would raise.
            if (index < 0)
            {
                RaiseArgumentException("Path %d does not exist; negative path index is invalid.", index);
                return;
            }
            // The managed points are copied into a native list first; a null array therefore sets
            // the path from an empty list.
            polygon->GetPolygon().SetPath(index, PointsFromManaged(points));
            polygon->Refresh();
        });
    }
    int Polygon_get_pathCount(MonoObject* self)
    {
        PolygonCollider2D* polygon = Polygon(self);
        return polygon != nullptr ? polygon->GetPolygon().GetPathCount() : 0;
    }
    // Changes the number of paths in place and then refreshes, like the other polygon edits.
    // Asking for -3 has the same effect as asking for 0.
    void Polygon_set_pathCount(MonoObject* self, int count)
    {
        GuardInternalCall([&] {
            PolygonCollider2D* polygon = Polygon(self);
            if (polygon == nullptr)
                return;
            // A negative count empties the list rather than reaching a resize
            // with a huge unsigned size.
            polygon->GetPolygon().SetPathCount(count > 0 ? count : 0);
            polygon->Refresh();
        });
    }
    int Polygon_GetTotalPointCount(MonoObject* self)
    {
        PolygonCollider2D* polygon = Polygon(self);
        if (polygon == nullptr)
            return 0;
        // Sums the lengths of the paths, so a polygon with an outline of 4 points and a second
        // path of 3 gives 7. No paths gives 0.
        size_t total = 0;
        for (const Polygon2D::Path& path : polygon->GetPolygon().GetPaths())
            total += path.size();
        return int(total);
    }
    void Polygon_INTERNAL_CALL_CreatePrimitive(MonoObject* self, int sides, const Vector2f* scale,
        const Vector2f* offset)
    {
        // Checks run from the side count to the scale, and the first failure is logged and ends
        // the call, so at most one message appears. The collider is changed only after both have
        // passed.
        GuardInternalCall([&] {
            PolygonCollider2D* polygon = Polygon(self);
            if (polygon == nullptr)
                return;
            // Three is the smallest count accepted, since a polygon needs at least a triangle.
            if (sides <= 2)
            {
                ErrorString("Cannot create a 2D polygon primitive collider with less than two sides.");
                return;
            }
            // Written as a negated comparison so that NaN is refused too: NaN > 0 is false,
            // whereas a test for <= 0 would let it through. A negative scale is rejected as well,
            // so this call cannot mirror the shape. The offset may have any value.
            if (!(scale->x > 0.0f) || !(scale->y > 0.0f))
            {
                ErrorString("Cannot create a 2D polygon primitive collider with an axis scale less than or equal to "
                            "zero.");
                return;
            }
            polygon->CreatePrimitive(sides, *scale, *offset);
            polygon->Refresh();
        });
    }

    // ---- PhysicsMaterial2D ----------------------------------------------------

    PhysicsMaterial2D* Material(MonoObject* self) { return ResolveNativeObjectOrThrow<PhysicsMaterial2D>(self); }

    // Creates the native material behind a managed object that is still being constructed. There
    // is nothing native to resolve yet, so self is only tested for null instead of going through
    // Material.
    void Material_Internal_Create(MonoObject* self, MonoString* name)
    {
        GuardInternalCall([&] {
            if (ThrowNullReferenceIfNull(self) == nullptr)
                return;
            // ProduceObject returns the general object type, so the cast relies on the class ID
            // passed beside it; the two must name the same class.
            auto* material = static_cast<PhysicsMaterial2D*>(
                ProduceObject(ClassID::PhysicsMaterial2D, 0, kMemBaseObject, kCreateObjectDefault));
            // Leaves the managed object without a native partner when nothing was produced.
            if (material == nullptr)
                return;
            // Defaults are set before the object is awakened, so AwakeFromLoad sees initialised
            // values.
            material->Reset();
            material->AwakeFromLoad(kAwakeCreatedFromCode);
            // The converted name is a temporary that lives until the end of this statement.
            // Keeping its c_str() in a variable for later use would leave a dangling pointer. A
            // null name becomes an empty one.
            material->SetName(name != nullptr ? ObjectNameOf(name).c_str() : "");
            // Binding comes last, so the managed object is tied to the native one only after that
            // has been reset, awakened and named.
            BindManagedObject(self, *material);
        });
    }
    float Material_get_friction(MonoObject* self)
    {
        // Friction and bounciness both read as 0 when the material does not resolve.
        PhysicsMaterial2D* material = Material(self);
        return material != nullptr ? material->GetFriction() : 0.0f;
    }
    void Material_set_friction(MonoObject* self, float value)
    {
        if (PhysicsMaterial2D* material = Material(self))
            material->SetFriction(value);
    }
    float Material_get_bounciness(MonoObject* self)
    {
        PhysicsMaterial2D* material = Material(self);
        return material != nullptr ? material->GetBounciness() : 0.0f;
    }
    void Material_set_bounciness(MonoObject* self, float value)
    {
        if (PhysicsMaterial2D* material = Material(self))
            material->SetBounciness(value);
    }

// Uses the function's own name as the managed method name, so body functions carry no class
// prefix.
#define BODY_CALL(name) NUVRA_BINDING("NuvraEngine.Rigidbody2D::" #name, name)
#define BODY_PROPERTY(name) BODY_CALL(get_##name), BODY_CALL(set_##name)
// The vector counterpart of BODY_PROPERTY: vectors are bound under INTERNAL_get_ and
// INTERNAL_set_, matching the functions made by BODY_VECTOR.
#define BODY_VECTOR_PROPERTY(name) BODY_CALL(INTERNAL_get_##name), BODY_CALL(INTERNAL_set_##name)
// Takes the managed name and the function separately, because several classes share method names:
// INTERNAL_get_center exists for circles and boxes, and the bodies need prefixes to stay distinct.
#define CALL(klass, name, function) NUVRA_BINDING("NuvraEngine." #klass "::" #name, function)
    // The names are strings, so the compiler checks that a function exists but not that the class
    // and method are spelled as in managed code. worldCenterOfMass has a getter entry alone, since
    // no setter is generated for it.
    const BindingEntry kBindings[] = {
        BODY_VECTOR_PROPERTY(position),
        BODY_PROPERTY(rotation),
        BODY_VECTOR_PROPERTY(velocity),
        BODY_PROPERTY(angularVelocity),
        BODY_PROPERTY(mass),
        BODY_VECTOR_PROPERTY(centerOfMass),
        BODY_CALL(INTERNAL_get_worldCenterOfMass),
        BODY_PROPERTY(inertia),
        BODY_PROPERTY(drag),
        BODY_PROPERTY(angularDrag),
        BODY_PROPERTY(gravityScale),
        BODY_PROPERTY(isKinematic),
        BODY_PROPERTY(fixedAngle),
        BODY_PROPERTY(simulated),
        BODY_PROPERTY(interpolation),
        BODY_PROPERTY(sleepMode),
        BODY_PROPERTY(collisionDetectionMode),
        BODY_CALL(IsSleeping),
        BODY_CALL(IsAwake),
        BODY_CALL(Sleep),
        BODY_CALL(WakeUp),
        BODY_CALL(INTERNAL_CALL_MovePosition),
        BODY_CALL(INTERNAL_CALL_MoveRotation),
        BODY_CALL(INTERNAL_CALL_AddForce),
        BODY_CALL(INTERNAL_CALL_AddRelativeForce),
        BODY_CALL(INTERNAL_CALL_AddForceAtPosition),
        BODY_CALL(AddTorque),
        BODY_CALL(INTERNAL_CALL_Rigidbody2D_CUSTOM_INTERNAL_GetPoint),
        BODY_CALL(INTERNAL_CALL_Rigidbody2D_CUSTOM_INTERNAL_GetRelativePoint),
        BODY_CALL(INTERNAL_CALL_Rigidbody2D_CUSTOM_INTERNAL_GetVector),
        BODY_CALL(INTERNAL_CALL_Rigidbody2D_CUSTOM_INTERNAL_GetRelativeVector),
        BODY_CALL(INTERNAL_CALL_Rigidbody2D_CUSTOM_INTERNAL_GetPointVelocity),
        BODY_CALL(INTERNAL_CALL_Rigidbody2D_CUSTOM_INTERNAL_GetRelativePointVelocity),
        CALL(Collider2D, get_isTrigger, Collider2D_get_isTrigger),
        CALL(Collider2D, set_isTrigger, Collider2D_set_isTrigger),
        CALL(Collider2D, get_shapeCount, Collider2D_get_shapeCount),
        CALL(Collider2D, get_errorState, Collider2D_get_errorState),
        CALL(Collider2D, INTERNAL_get_bounds, Collider2D_INTERNAL_get_bounds),
        CALL(Collider2D, INTERNAL_CALL_OverlapPoint, Collider2D_INTERNAL_CALL_OverlapPoint),
        CALL(Collider2D, get_sharedMaterial, Collider2D_get_sharedMaterial),
        CALL(Collider2D, set_sharedMaterial, Collider2D_set_sharedMaterial),
        CALL(CircleCollider2D, INTERNAL_get_center, Circle_INTERNAL_get_center),
        CALL(CircleCollider2D, INTERNAL_set_center, Circle_INTERNAL_set_center),
        CALL(CircleCollider2D, get_radius, Circle_get_radius),
        CALL(CircleCollider2D, set_radius, Circle_set_radius),
        CALL(BoxCollider2D, INTERNAL_get_center, Box_INTERNAL_get_center),
        CALL(BoxCollider2D, INTERNAL_set_center, Box_INTERNAL_set_center),
        CALL(BoxCollider2D, INTERNAL_get_size, Box_INTERNAL_get_size),
        CALL(BoxCollider2D, INTERNAL_set_size, Box_INTERNAL_set_size),
        CALL(EdgeCollider2D, Reset, Edge_Reset),
        CALL(EdgeCollider2D, get_pointCount, Edge_get_pointCount),
        CALL(EdgeCollider2D, get_edgeCount, Edge_get_edgeCount),
        CALL(EdgeCollider2D, get_points, Edge_get_points),
        CALL(EdgeCollider2D, set_points, Edge_set_points),
        CALL(PolygonCollider2D, get_points, Polygon_get_points),
        CALL(PolygonCollider2D, set_points, Polygon_set_points),
        CALL(PolygonCollider2D, GetPath, Polygon_GetPath),
        CALL(PolygonCollider2D, SetPath, Polygon_SetPath),
        CALL(PolygonCollider2D, get_pathCount, Polygon_get_pathCount),
        CALL(PolygonCollider2D, set_pathCount, Polygon_set_pathCount),
        CALL(PolygonCollider2D, GetTotalPointCount, Polygon_GetTotalPointCount),
        CALL(PolygonCollider2D, INTERNAL_CALL_CreatePrimitive, Polygon_INTERNAL_CALL_CreatePrimitive),
        CALL(PhysicsMaterial2D, Internal_Create, Material_Internal_Create),
        CALL(PhysicsMaterial2D, get_friction, Material_get_friction),
        CALL(PhysicsMaterial2D, set_friction, Material_set_friction),
        CALL(PhysicsMaterial2D, get_bounciness, Material_get_bounciness),
        CALL(PhysicsMaterial2D, set_bounciness, Material_set_bounciness),
    };
#undef CALL
#undef BODY_VECTOR_PROPERTY
#undef BODY_PROPERTY
#undef BODY_CALL
    // Stands after the table it is constructed from and runs during static initialisation, so
    // nothing here has to be called by hand.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
