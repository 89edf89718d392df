/*
 * Edits the curve lists of a legacy clip in place. SetClipCurve turns away unsuitable clips and
 * types, then routes by class ID and property prefix: rotation, position and scale go to lists
 * with one record per path, and the rest goes to the float list, where path, class, script and
 * attribute together form the key. An edit that changed something ends in a single ClipWasModified
 * call. Clearing takes the same notification, while the quaternion pass uses a narrower one.
 */
#include "Runtime/Animation/ClipEditing.h"

#include "Runtime/Animation/AnimationBindingCache.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/CurveKeyUtilities.h"
#include "Runtime/Core/Utility/LogAssert.h"

namespace ClipEditingDetail
{
// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool HasPrefix(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Only the last letter counts: "localPosition.y" gives 1. A 'w' gives 3, which is valid with 4
// components but becomes -1 with 3, as do an empty name and other endings.
int ComponentOf(const std::string& property, int components)
{
    const char last = property.empty() ? '\0' : property.back();
    const int index = last == 'x' ? 0 : last == 'y' ? 1 : last == 'z' ? 2 : last == 'w' ? 3 : -1;
    return index < components ? index : -1;
}

// One transform curve list; false when the clip stays unchanged.
template<class Records>
bool EditTransformCurves(Records& records, const std::string& path, const std::string& property, const AnimationCurve* curve,
    const char* rootName, const char* altName, const char* removePrefix, int components)
{
    auto found = records.begin();
    while (found != records.end() && found->path != path)
        ++found;
    if (curve == nullptr)
    {
        // A record holds all components of its curve, so removal works only under the full
        // property name. A name such as "localRotation.x" is refused with an error and the clip
        // stays as it was.
        if (property == rootName || property == altName)
        {
            if (found == records.end())
                return false;
            records.erase(found);
            return true;
        }
        ErrorString(std::string(removePrefix) + property + " you must remove the entire animation curve with " + rootName + ".");
        return false;
    }
    if (found == records.end())
    {
        records.emplace_back();
        records.back().path = path;
        // The search left the iterator at the end, and growing the list can invalidate it, so it
        // is pointed at the new record before the merge uses it.
        found = records.end() - 1;
    }
    const int component = ComponentOf(property, components);
    if (component < 0)
        ErrorString("Can't assign curve because " + property + " is not a valid Transform property.");
    else
        CurveKeyUtilities::MergeComponentCurve(*curve, component, found->curve);
    return true;
}
}
using namespace ClipEditingDetail;

void SetClipCurve(AnimationClip& clip, const std::string& path, int classID, int script, const std::string& property,
    const AnimationCurve* curve)
{
    if (clip.GetAnimationType() != AnimationClip::kLegacy)
    {
        ErrorString("Can't use AnimationClip::SetCurve at Runtime on non Legacy AnimationClips");
        return;
    }
    if (classID == -1)
    {
        ErrorString("Can't assign curve because the type does not inherit from Component.");
        return;
    }
    bool changed;
    if (IsTransformClass(classID) && (HasPrefix(property, "m_LocalRotation") || HasPrefix(property, "localRotation")))
        changed = EditTransformCurves(clip.GetRotationCurves(), path, property, curve, "m_LocalRotation", "localRotation",
            "Can't remove individual animation rotation curve ", 4);
    else if (classID == 4 && (HasPrefix(property, "m_LocalPosition") || HasPrefix(property, "localPosition")))
        changed = EditTransformCurves(clip.GetPositionCurves(), path, property, curve, "m_LocalPosition", "localPosition",
            "Can't remove individual position animation curve ", 3);
    else if (IsTransformClass(classID) && (HasPrefix(property, "m_LocalScale") || HasPrefix(property, "localScale")))
        changed = EditTransformCurves(clip.GetScaleCurves(), path, property, curve, "m_LocalScale", "localScale",
            "Can't remove individual scale animation curve ", 3);
    else
    {
        AnimationClip::FloatCurves& floats = clip.GetFloatCurves();
        auto found = floats.begin();
        // All four fields must agree, so the same attribute on two scripts at one path keeps two
        // separate curves.
        while (found != floats.end() &&
            !(found->classID == classID && found->path == path && found->attribute == property && found->script.GetInstanceID() == script))
            ++found;
        if (curve == nullptr)
        {
            // Removing a curve that is not there returns early, so the clip is not marked as
            // modified.
            if (found == floats.end())
                return;
            floats.erase(found);
        }
        else if (found != floats.end())
            found->curve = *curve;
        else
        {
            FloatCurveRecord record;
            record.path = path;
            record.attribute = property;
            record.classID = classID;
            record.script = PPtr<MonoScript>(script);
            record.curve = *curve;
            floats.push_back(record);
        }
        changed = true;
    }
    if (changed)
        clip.ClipWasModified(true);
}

// Empties the object reference curves too, which SetClipCurve does not reach, and notifies even
// when the lists were already empty.
void ClearClipCurves(AnimationClip& clip)
{
    clip.GetRotationCurves().clear();
    clip.GetPositionCurves().clear();
    clip.GetScaleCurves().clear();
    clip.GetFloatCurves().clear();
    clip.GetPPtrCurves().clear();
    clip.ClipWasModified(true);
}

void EnsureClipQuaternionContinuity(AnimationClip& clip)
{
    // A quaternion and its negation are the same rotation, but blending between keys of opposite
    // sign can swing the long way round. Continuity is therefore a matter of neighbouring keys
    // within each record's curve.
    for (QuaternionCurveRecord& record : clip.GetRotationCurves())
        CurveKeyUtilities::EnsureQuaternionContinuity(record.curve);
    // Only the states hear of it: the range and the muscle clip stay.
    clip.NotifyStatesOfChange();
}
