// Internal-call bodies of NuvraEngine.Transform: the stored pose and the
// world pose computed up the parent chain, the hierarchy (parent, children,
// sibling order, path look-up), the point and direction conversions, and the
// engine's rotations (about an axis, look-at). Value types arrive by pointer
// through the "INTERNAL_" externs and results are returned by value.
//
// Every body resolves `this` with the raising form: a destroyed or unbound
// transform raises System.NullReferenceException and the body does nothing.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/Matrix3x3f.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/QuaternionMath.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Transform/Transform.h"

#include <cmath>
#include <string>

namespace TransformBindingsDetail
{
    // The managed math types are read and written in place, so their native
    // records must keep the managed layouts.
    static_assert(sizeof(Vector3f) == 12 && std::is_trivially_copyable_v<Vector3f>);
    static_assert(sizeof(Quaternionf) == 16 && std::is_trivially_copyable_v<Quaternionf>);
    static_assert(sizeof(Matrix4x4f) == 64 && std::is_trivially_copyable_v<Matrix4x4f>);

    Transform* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<Transform>(self); }

    // ---- stored and world pose ----

    void INTERNAL_get_position(MonoObject* self, Vector3f* value)
    {
        if (Transform* transform = Self(self))
            *value = transform->GetPosition();
    }
    void INTERNAL_set_position(MonoObject* self, const Vector3f* value)
    {
        if (Transform* transform = Self(self))
            transform->SetPosition(*value);
    }
    void INTERNAL_get_localPosition(MonoObject* self, Vector3f* value)
    {
        if (Transform* transform = Self(self))
            *value = transform->GetLocalPosition();
    }
    void INTERNAL_set_localPosition(MonoObject* self, const Vector3f* value)
    {
        if (Transform* transform = Self(self))
            transform->SetLocalPosition(*value);
    }
    void INTERNAL_get_localEulerAngles(MonoObject* self, Vector3f* value)
    {
        if (Transform* transform = Self(self))
            *value = transform->GetLocalEulerAngles();
    }
    void INTERNAL_set_localEulerAngles(MonoObject* self, const Vector3f* value)
    {
        if (Transform* transform = Self(self))
            transform->SetLocalEulerAngles(*value);
    }
    void INTERNAL_get_rotation(MonoObject* self, Quaternionf* value)
    {
        if (Transform* transform = Self(self))
            *value = transform->GetRotation();
    }
    // Normalised after the conversion into the parent's space, so a script's
    // unnormalised value never reaches the stored rotation.
    void INTERNAL_set_rotation(MonoObject* self, const Quaternionf* value)
    {
        if (Transform* transform = Self(self))
            transform->SetRotationSafe(*value);
    }
    void INTERNAL_get_localRotation(MonoObject* self, Quaternionf* value)
    {
        if (Transform* transform = Self(self))
            *value = transform->GetLocalRotation();
    }
    void INTERNAL_set_localRotation(MonoObject* self, const Quaternionf* value)
    {
        if (Transform* transform = Self(self))
            transform->SetLocalRotation(*value);
    }
    void INTERNAL_get_localScale(MonoObject* self, Vector3f* value)
    {
        if (Transform* transform = Self(self))
            *value = transform->GetLocalScale();
    }
    void INTERNAL_set_localScale(MonoObject* self, const Vector3f* value)
    {
        if (Transform* transform = Self(self))
            transform->SetLocalScale(*value);
    }
    void INTERNAL_get_worldToLocalMatrix(MonoObject* self, Matrix4x4f* value)
    {
        if (Transform* transform = Self(self))
            *value = transform->GetWorldToLocalMatrix();
    }
    void INTERNAL_get_localToWorldMatrix(MonoObject* self, Matrix4x4f* value)
    {
        if (Transform* transform = Self(self))
            *value = transform->GetLocalToWorldMatrix();
    }
    void INTERNAL_get_lossyScale(MonoObject* self, Vector3f* value)
    {
        if (Transform* transform = Self(self))
            *value = transform->GetWorldScaleLossy();
    }

    MonoBoolean get_hasChanged(MonoObject* self)
    {
        Transform* transform = Self(self);
        return transform != nullptr && transform->GetHasChanged();
    }
    void set_hasChanged(MonoObject* self, MonoBoolean changed)
    {
        if (Transform* transform = Self(self))
            transform->SetHasChanged(changed != 0);
    }

    // ---- hierarchy ----

    MonoObject* get_root(MonoObject* self)
    {
        Transform* transform = Self(self);
        return transform != nullptr ? GetOrCreateManagedObject(&transform->GetRoot()) : nullptr;
    }
    int get_childCount(MonoObject* self)
    {
        Transform* transform = Self(self);
        return transform != nullptr ? transform->GetChildrenCount() : 0;
    }
    MonoObject* get_parentInternal(MonoObject* self)
    {
        Transform* transform = Self(self);
        return transform != nullptr ? GetOrCreateManagedObject(transform->GetParent()) : nullptr;
    }
    // A null or destroyed parent makes the transform a root; the refusals
    // (activation in progress, a parent inside the own subtree) are the
    // engine's and leave the hierarchy as it was.
    void set_parentInternal(MonoObject* self, MonoObject* parent)
    {
        if (Transform* transform = Self(self))
            transform->SetParent(ResolveNativeObject<Transform>(parent), kWorldPositionStays);
    }
    void SetParent(MonoObject* self, MonoObject* parent, MonoBoolean worldPositionStays)
    {
        if (Transform* transform = Self(self))
            transform->SetParent(ResolveNativeObject<Transform>(parent),
                worldPositionStays != 0 ? kWorldPositionStays : kLocalPositionStays);
    }
    // Stops at the first child the engine refuses to move (a parent being
    // activated): that child would stay first, and retrying it would never end.
    void DetachChildren(MonoObject* self)
    {
        Transform* transform = Self(self);
        if (transform == nullptr)
            return;
        while (transform->GetChildrenCount() > 0)
        {
            Transform* child = transform->GetChild(0);
            if (child == nullptr || !child->SetParent(nullptr, kWorldPositionStays))
                break;
        }
    }
    void SetAsFirstSibling(MonoObject* self)
    {
        if (Transform* transform = Self(self))
            transform->SetAsFirstSibling();
    }
    void SetAsLastSibling(MonoObject* self)
    {
        if (Transform* transform = Self(self))
            transform->SetAsLastSibling();
    }
    void SetSiblingIndex(MonoObject* self, int index)
    {
        if (Transform* transform = Self(self))
            transform->SetSiblingIndex(index);
    }
    int GetSiblingIndex(MonoObject* self)
    {
        Transform* transform = Self(self);
        return transform != nullptr ? transform->GetSiblingIndex() : 0;
    }
    MonoObject* GetChild(MonoObject* self, int index)
    {
        Transform* transform = Self(self);
        if (transform == nullptr)
            return nullptr;
        if (index < 0 || index >= transform->GetChildrenCount())
        {
            RaiseNuvraException("Transform child out of bounds");
            return nullptr;
        }
        return GetOrCreateManagedObject(transform->GetChild(index));
    }
    // A path with a NUL character names nothing: no name can hold one, and
    // the engine's look-up would otherwise stop at it and match a prefix.
    MonoObject* Find(MonoObject* self, MonoString* path)
    {
        Transform* transform = Self(self);
        if (transform == nullptr)
            return nullptr;
        std::string text;
        if (!ManagedStringToName(text, path))
            return nullptr;
        return GetOrCreateManagedObject(transform->FindByPath(text.c_str()));
    }
    MonoBoolean IsChildOf(MonoObject* self, MonoObject* parent)
    {
        Transform* transform = Self(self);
        if (transform == nullptr)
            return false;
        Transform* ancestor = ResolveNativeObjectOrThrow<Transform>(parent);
        return ancestor != nullptr && IsChildOrSameTransform(transform, ancestor);
    }

    // ---- conversions ----

    Vector3f INTERNAL_CALL_TransformDirection(MonoObject* self, const Vector3f* direction)
    {
        Transform* transform = Self(self);
        return transform != nullptr ? transform->TransformDirection(*direction) : Vector3f::zero();
    }
    Vector3f INTERNAL_CALL_InverseTransformDirection(MonoObject* self, const Vector3f* direction)
    {
        Transform* transform = Self(self);
        return transform != nullptr ? transform->InverseTransformDirection(*direction) : Vector3f::zero();
    }
    Vector3f INTERNAL_CALL_TransformVector(MonoObject* self, const Vector3f* vector)
    {
        Transform* transform = Self(self);
        return transform != nullptr ? transform->TransformVector(*vector) : Vector3f::zero();
    }
    Vector3f INTERNAL_CALL_InverseTransformVector(MonoObject* self, const Vector3f* vector)
    {
        Transform* transform = Self(self);
        return transform != nullptr ? transform->InverseTransformVector(*vector) : Vector3f::zero();
    }
    Vector3f INTERNAL_CALL_TransformPoint(MonoObject* self, const Vector3f* point)
    {
        Transform* transform = Self(self);
        return transform != nullptr ? transform->TransformPoint(*point) : Vector3f::zero();
    }
    Vector3f INTERNAL_CALL_InverseTransformPoint(MonoObject* self, const Vector3f* point)
    {
        Transform* transform = Self(self);
        return transform != nullptr ? transform->InverseTransformPoint(*point) : Vector3f::zero();
    }

    // ---- rotations ----

    // Radians about a world axis, turned into the transform's own space.
    void INTERNAL_CALL_RotateAroundInternal(MonoObject* self, const Vector3f* axis, float radians)
    {
        if (Transform* transform = Self(self))
            transform->RotateAround(*axis, radians);
    }
    // Radians about an axis of the transform's own space: the axis' rotation
    // multiplies the local rotation on the right, as for a world axis once it
    // has been turned into that space. A (nearly) zero axis does nothing.
    void INTERNAL_CALL_RotateAroundLocal(MonoObject* self, const Vector3f* axis, float radians)
    {
        Transform* transform = Self(self);
        if (transform == nullptr || !(SqrMagnitude(*axis) > kLengthTolerance))
            return;
        const Quaternionf turn = AxisAngleToQuaternion(Normalize(*axis), radians);
        transform->SetLocalRotation(Normalize(transform->GetLocalRotation() * turn));
    }
    // Turns the forward axis towards worldPosition. Where no look rotation
    // can be built (up parallel to the view) the shortest turn of the forward
    // axis onto the view is taken; a target at the own position changes nothing.
    void INTERNAL_CALL_LookAt(MonoObject* self, const Vector3f* worldPosition, const Vector3f* worldUp)
    {
        Transform* transform = Self(self);
        if (transform == nullptr)
            return;
        const Vector3f position = transform->GetPosition();
        const Vector3f view(worldPosition->x - position.x, worldPosition->y - position.y, worldPosition->z - position.z);
        Quaternionf rotation = Quaternionf::identity();
        if (!LookRotationToQuaternion(view, *worldUp, rotation))
        {
            const float length = std::sqrt((view.x * view.x + view.y * view.y) + view.z * view.z);
            if (!(length > kLengthTolerance))
                return;
            Matrix3x3f turn;
            FromToRotation(turn, Vector3f(0.0f, 0.0f, 1.0f), view / length);
            rotation = MatrixToQuaternion(turn);
        }
        transform->SetRotationSafe(rotation);
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Transform::INTERNAL_get_position", INTERNAL_get_position),
        NUVRA_BINDING("NuvraEngine.Transform::INTERNAL_set_position", INTERNAL_set_position),
        NUVRA_BINDING("NuvraEngine.Transform::INTERNAL_get_localPosition", INTERNAL_get_localPosition),
        NUVRA_BINDING("NuvraEngine.Transform::INTERNAL_set_localPosition", INTERNAL_set_localPosition),
        NUVRA_BINDING("NuvraEngine.Transform::INTERNAL_get_localEulerAngles", INTERNAL_get_localEulerAngles),
        NUVRA_BINDING("NuvraEngine.Transform::INTERNAL_set_localEulerAngles", INTERNAL_set_localEulerAngles),
        NUVRA_BINDING("NuvraEngine.Transform::INTERNAL_get_rotation", INTERNAL_get_rotation),
        NUVRA_BINDING("NuvraEngine.Transform::INTERNAL_set_rotation", INTERNAL_set_rotation),
        NUVRA_BINDING("NuvraEngine.Transform::INTERNAL_get_localRotation", INTERNAL_get_localRotation),
        NUVRA_BINDING("NuvraEngine.Transform::INTERNAL_set_localRotation", INTERNAL_set_localRotation),
        NUVRA_BINDING("NuvraEngine.Transform::INTERNAL_get_localScale", INTERNAL_get_localScale),
        NUVRA_BINDING("NuvraEngine.Transform::INTERNAL_set_localScale", INTERNAL_set_localScale),
        NUVRA_BINDING("NuvraEngine.Transform::INTERNAL_get_worldToLocalMatrix", INTERNAL_get_worldToLocalMatrix),
        NUVRA_BINDING("NuvraEngine.Transform::INTERNAL_get_localToWorldMatrix", INTERNAL_get_localToWorldMatrix),
        NUVRA_BINDING("NuvraEngine.Transform::INTERNAL_get_lossyScale", INTERNAL_get_lossyScale),
        NUVRA_BINDING("NuvraEngine.Transform::get_hasChanged", get_hasChanged),
        NUVRA_BINDING("NuvraEngine.Transform::set_hasChanged", set_hasChanged),
        NUVRA_BINDING("NuvraEngine.Transform::get_root", get_root),
        NUVRA_BINDING("NuvraEngine.Transform::get_childCount", get_childCount),
        NUVRA_BINDING("NuvraEngine.Transform::GetChildCount", get_childCount),
        NUVRA_BINDING("NuvraEngine.Transform::get_parentInternal", get_parentInternal),
        NUVRA_BINDING("NuvraEngine.Transform::set_parentInternal", set_parentInternal),
        NUVRA_BINDING("NuvraEngine.Transform::SetParent", SetParent),
        NUVRA_BINDING("NuvraEngine.Transform::DetachChildren", DetachChildren),
        NUVRA_BINDING("NuvraEngine.Transform::SetAsFirstSibling", SetAsFirstSibling),
        NUVRA_BINDING("NuvraEngine.Transform::SetAsLastSibling", SetAsLastSibling),
        NUVRA_BINDING("NuvraEngine.Transform::SetSiblingIndex", SetSiblingIndex),
        NUVRA_BINDING("NuvraEngine.Transform::GetSiblingIndex", GetSiblingIndex),
        NUVRA_BINDING("NuvraEngine.Transform::GetChild", GetChild),
        NUVRA_BINDING("NuvraEngine.Transform::Find", Find),
        NUVRA_BINDING("NuvraEngine.Transform::IsChildOf", IsChildOf),
        NUVRA_BINDING("NuvraEngine.Transform::INTERNAL_CALL_TransformDirection", INTERNAL_CALL_TransformDirection),
        NUVRA_BINDING("NuvraEngine.Transform::INTERNAL_CALL_InverseTransformDirection", INTERNAL_CALL_InverseTransformDirection),
        NUVRA_BINDING("NuvraEngine.Transform::INTERNAL_CALL_TransformVector", INTERNAL_CALL_TransformVector),
        NUVRA_BINDING("NuvraEngine.Transform::INTERNAL_CALL_InverseTransformVector", INTERNAL_CALL_InverseTransformVector),
        NUVRA_BINDING("NuvraEngine.Transform::INTERNAL_CALL_TransformPoint", INTERNAL_CALL_TransformPoint),
        NUVRA_BINDING("NuvraEngine.Transform::INTERNAL_CALL_InverseTransformPoint", INTERNAL_CALL_InverseTransformPoint),
        NUVRA_BINDING("NuvraEngine.Transform::INTERNAL_CALL_RotateAroundInternal", INTERNAL_CALL_RotateAroundInternal),
        NUVRA_BINDING("NuvraEngine.Transform::INTERNAL_CALL_RotateAround", INTERNAL_CALL_RotateAroundInternal),
        NUVRA_BINDING("NuvraEngine.Transform::INTERNAL_CALL_RotateAroundLocal", INTERNAL_CALL_RotateAroundLocal),
        NUVRA_BINDING("NuvraEngine.Transform::INTERNAL_CALL_LookAt", INTERNAL_CALL_LookAt),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
