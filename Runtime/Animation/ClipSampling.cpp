/*
 * Writes one moment of a clip straight into the transforms and fields under a game object. An
 * Animator that accepts the clip ends the work early. Otherwise rotation, position, scale and
 * float curves are handled in that order, and each goes through the same path: BindOne resolves it
 * into a shared BoundLegacyCurve, and the value at the wrapped time is written to the target at
 * once. Nothing is kept between calls except the type trees in the global cache.
 */
#include "Runtime/Animation/ClipSampling.h"

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Animation/Animator.h"
#include "Runtime/Animation/LegacyCurveBindings.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Mono/MonoScript.h"

#include <cmath>

namespace
{
// Wraps BindLegacyCurve, which clears bound before resolving it, so the loops below can reuse one
// variable without a stale target carrying over.
bool BindOne(LegacyTypeTreeCache& cache, Transform& root, const std::string& path, int classID, const char* attribute,
    MonoScript* script, BoundLegacyCurve& bound)
{
    AnimationBindingKey key;
    key.path = path;
    key.classID = classID;
    key.attribute = attribute;
    key.script = script;
    return BindLegacyCurve(cache, key, bound, root);
}

Transform* BoundTransform(const BoundLegacyCurve& bound)
{
    return bound.targetObject != nullptr && bound.targetObject->IsDerivedFrom<Transform>() ? static_cast<Transform*>(bound.targetObject) : nullptr;
}
}

void SampleAnimation(GameObject& gameObject, AnimationClip& clip, float time, int wrapMode)
{
    const std::pair<float, float> range = clip.GetRange();
    const float wrapped = WrapAnimationTime(time, range.first, range.second, wrapMode);
    if (Animator* animator = gameObject.QueryComponent<Animator>())
        if (animator->SampleMotion(clip, time))
            return;

    Transform* root = gameObject.GetTransformComponent();
    if (root == nullptr)
        return;
    LegacyTypeTreeCache& cache = GetLegacyTypeTreeCache();
    BoundLegacyCurve bound;
    for (QuaternionCurveRecord& record : clip.GetRotationCurves())
    {
        // The key count is tested first, so a curve that is too short costs no path lookup.
        if (record.curve.GetKeyCount() < 2 || !BindOne(cache, *root, record.path, ClassID::Transform, "m_LocalRotation", nullptr, bound))
            continue;
        if (Transform* target = BoundTransform(bound))
        {
            Quaternionf q = record.curve.Evaluate(wrapped);
            // Interpolated components need not form a unit quaternion, so the result is rescaled.
            // A length below 1e-05 gives the identity, which avoids dividing by almost zero.
            const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
            q = length < 1e-05f ? Quaternionf::identity() : Quaternionf(q.x / length, q.y / length, q.z / length, q.w / length);
            target->SetLocalRotation(q);
        }
    }
    for (Vector3CurveRecord& record : clip.GetPositionCurves())
    {
        if (record.curve.GetKeyCount() < 2 || !BindOne(cache, *root, record.path, ClassID::Transform, "m_LocalPosition", nullptr, bound))
            continue;
        if (Transform* target = BoundTransform(bound))
            target->SetLocalPosition(record.curve.Evaluate(wrapped));
    }
    for (Vector3CurveRecord& record : clip.GetScaleCurves())
    {
        if (record.curve.GetKeyCount() < 2 || !BindOne(cache, *root, record.path, ClassID::Transform, "m_LocalScale", nullptr, bound))
            continue;
        if (Transform* target = BoundTransform(bound))
            target->SetLocalScale(record.curve.Evaluate(wrapped));
    }
    for (FloatCurveRecord& record : clip.GetFloatCurves())
    {
        if (record.curve.GetKeyCount() < 2
            || !BindOne(cache, *root, record.path, record.classID, record.attribute.c_str(), record.script.Dereference(), bound))
            continue;
        // A float or bool field is written in raw memory, so its owner is told after each
        // successful write.
        if (SetLegacyCurveFloat(bound, record.curve.EvaluateClamp(wrapped)))
            NotifyLegacyCurveTarget(bound);
    }
}
