// Motion, the base of playable assets that keeps the objects depending on
// it, and AnimationClip: keyframed curves addressed by a relative transform
// path and a property, events, playback settings and the animator's
// compiled form (the muscle clip blob with its bindings).
#pragma once

#include "Runtime/Animation/AnimationEvent.h"
#include "Runtime/Kinovar/ClipMuscle.h"
#include "Runtime/Animation/CompressedAnimationCurve.h"
#include "Runtime/Core/Animation/AnimationCurve.h"
#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Objects/BackRefList.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Transfer/MathTransfer.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"
#include "Runtime/Core/Utility/IntrusiveList.h"
#include "Runtime/Kinovar/KinovarMemory.h"

#include <string>
#include <utility>
#include <vector>

class MonoScript;
class AnimationState;

class Motion : public NamedObject
{
    NUVRA_OBJECT_CLASS(Motion, NamedObject)
public:
    Motion(MemoryLabel label, ObjectCreationMode mode) : NamedObject(label, mode), m_UserList(this) {}
    ~Motion() override = default;

    // Links a dependent object's user list with this motion's, both ways.
    void AddObjectUser(BackRefList& user) { BackRefList::LinkMutual(m_UserList, user); }
    // "OnDidModifyMotion" to every user.
    void NotifyObjectUsers();
    BackRefList& GetUserList() { return m_UserList; }

private:
    BackRefList m_UserList;
};

// Keys as stored, for the curve records below.
template<class T>
struct ClipStoredKeyframe
{
    KeyframeTpl<T> key;
    static const char* GetTypeString() { return "Keyframe"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(key.time, "time");
        transfer.Transfer(key.value, "value");
        transfer.Transfer(key.inSlope, "inSlope");
        transfer.Transfer(key.outSlope, "outSlope");
    }
};

// A keyframed curve in its stored form: keys, then both wrap modes.
template<class T>
struct ClipStoredCurve
{
    std::vector<ClipStoredKeyframe<T>> m_Curve;
    int m_PreInfinity = kInternalWrapModeClamp;
    int m_PostInfinity = kInternalWrapModeClamp;
    static const char* GetTypeString() { return "AnimationCurve"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        transfer.SetVersion(2);
        transfer.Transfer(m_Curve, "m_Curve", kMetaSimpleField);
        transfer.Transfer(m_PreInfinity, "m_PreInfinity", kMetaSimpleField);
        transfer.Transfer(m_PostInfinity, "m_PostInfinity", kMetaSimpleField);
    }
};

// Reading replaces the keys (sorted by time) and resets the caches.
template<class TransferFunction, class T>
void TransferKeyframedCurve(TransferFunction& transfer, AnimationCurveTpl<T>& curve, const char* name)
{
    if constexpr (TransferFunction::IsRemapPPtrTransfer())
        return;
    ClipStoredCurve<T> stored;
    if constexpr (!TransferFunction::IsReading())
    {
        for (const KeyframeTpl<T>& key : curve.GetKeys())
            stored.m_Curve.push_back(ClipStoredKeyframe<T> { key });
        stored.m_PreInfinity = curve.GetPreInfinityInternal();
        stored.m_PostInfinity = curve.GetPostInfinityInternal();
    }
    transfer.Transfer(stored, name);
    if constexpr (TransferFunction::IsReading())
    {
        std::vector<KeyframeTpl<T>> keys;
        keys.reserve(stored.m_Curve.size());
        for (const ClipStoredKeyframe<T>& key : stored.m_Curve)
            keys.push_back(key.key);
        curve.SetKeys(keys);
        curve.SetInternalWrapModes(stored.m_PreInfinity, stored.m_PostInfinity);
        curve.InvalidateCache();
    }
}

struct QuaternionCurveRecord
{
    QuaternionCurve curve;
    std::string path;

    static const char* GetTypeString() { return "QuaternionCurve"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        TransferKeyframedCurve(transfer, curve, "curve");
        transfer.Transfer(path, "path");
        transfer.Align();
    }
};

struct Vector3CurveRecord
{
    Vector3Curve curve;
    std::string path;

    static const char* GetTypeString() { return "Vector3Curve"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        TransferKeyframedCurve(transfer, curve, "curve");
        transfer.Transfer(path, "path");
        transfer.Align();
    }
};

struct FloatCurveRecord
{
    AnimationCurve curve;
    std::string attribute;
    std::string path;
    int classID = 0;
    PPtr<MonoScript> script;

    static const char* GetTypeString() { return "FloatCurve"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        if constexpr (TransferFunction::IsRemapPPtrTransfer())
        {
            transfer.Transfer(script, "script");
            return;
        }
        TransferKeyframedCurve(transfer, curve, "curve");
        transfer.Transfer(attribute, "attribute");
        transfer.Align();
        transfer.Transfer(path, "path");
        transfer.Align();
        transfer.Transfer(classID, "classID");
        transfer.Transfer(script, "script");
    }
};

struct PPtrKeyframe
{
    float time = 0;
    PPtr<Object> value;

    static const char* GetTypeString() { return "PPtrKeyframe"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(time, "time");
        transfer.Transfer(value, "value");
    }
};

struct PPtrCurveRecord
{
    std::vector<PPtrKeyframe> curve;
    std::string attribute;
    std::string path;
    int classID = 0;
    PPtr<MonoScript> script;

    static const char* GetTypeString() { return "PPtrCurve"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(curve, "curve");
        transfer.Transfer(attribute, "attribute");
        transfer.Align();
        transfer.Transfer(path, "path");
        transfer.Align();
        transfer.Transfer(classID, "classID");
        transfer.Transfer(script, "script");
    }
};

// The stored binding of one muscle-clip curve: hashes of the path and the
// attribute, the script, the class, the custom binding type, and whether the
// curve switches object references.
struct StoredGenericBinding
{
    unsigned int path = 0;
    unsigned int attribute = 0;
    PPtr<Object> script;
    std::uint16_t classID = 0;
    std::uint8_t customType = 0;
    std::uint8_t isPPtrCurve = 0;

    static const char* GetTypeString() { return "GenericBinding"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(path, "path");
        transfer.Transfer(attribute, "attribute");
        transfer.Transfer(script, "script");
        transfer.Transfer(classID, "classID");
        transfer.Transfer(customType, "customType");
        transfer.Transfer(isPPtrCurve, "isPPtrCurve");
    }
};

struct AnimationClipBindingConstant
{
    std::vector<StoredGenericBinding> genericBindings;
    std::vector<PPtr<Object>> pptrCurveMapping;

    static const char* GetTypeString() { return "AnimationClipBindingConstant"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(genericBindings, "genericBindings");
        transfer.Transfer(pptrCurveMapping, "pptrCurveMapping");
    }
};

struct ClipStatistics
{
    int size = 0, position = 0, rotation = 0, scale = 0, muscle = 0, generic = 0, pptr = 0, total = 0,
        constant = 0, dense = 0, streamed = 0;
};

class AnimationClip : public Motion
{
    NUVRA_OBJECT_CLASS(AnimationClip, Motion)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    enum { kLegacy = 1, kGeneric = 2, kHumanoid = 3 };

    typedef std::vector<QuaternionCurveRecord> QuaternionCurves;
    typedef std::vector<Vector3CurveRecord> Vector3Curves;
    typedef std::vector<FloatCurveRecord> FloatCurves;
    typedef std::vector<PPtrCurveRecord> PPtrCurves;
    typedef std::vector<AnimationEvent> Events;
    // The states playing this clip (links owned by the states).
    typedef IntrusiveList<AnimationState> StateList;

    // Told of every change with the clip and its states; with no clip while
    // the clip is being destroyed.
    typedef void (*DidModifyClipCallback)(AnimationClip* clip, StateList& states);

    AnimationClip(MemoryLabel label, ObjectCreationMode mode);
    ~AnimationClip() override;

    static void InitializeClass();
    static void CleanupClass() {}
    static void SetDidModifyClipCallback(DidModifyClipCallback callback);

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void CheckConsistency() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    bool IsAnimatorMotion() const { return m_AnimationType == kGeneric || m_AnimationType == kHumanoid; }
    // (start, stop) over every curve's keys, one frame past the last
    // object-reference key, and the events; (0, 1) when empty. Cached.
    std::pair<float, float> GetRange();
    float GetLength();
    // The sample rate used for computing: 60 when the stored one is not
    // positive and finite (the stored value is kept).
    float GetEffectiveSampleRate() const;
    kinovar::ClipMuscleConstant* GetMuscleClip() const { return m_MuscleClipSize != 0 ? m_MuscleClip : nullptr; }
    std::uint32_t GetMuscleClipSize() const { return m_MuscleClipSize; }
    // The byte size of a contiguous copy of the muscle clip as it stands
    // (whatever the stored size says); 0 without one.
    std::uint32_t MeasureMuscleClip();
    bool HasEvents() const { return !m_Events.empty(); }
    void GetStatistics(ClipStatistics& statistics) const;

    // Fires the events a step from one time to another passes (a backward
    // step is a loop that wrapped), on the target's scripts.
    void FireAnimationEvents(float fromTime, float toTime, Component& target);

    // After every edit: drops the muscle clip when asked, tells the users
    // and the states, forgets the cached range.
    void ClipWasModified(bool dropMuscleClip = true);
    // The playing states hear of a change; users and the cached range do not.
    void NotifyStatesOfChange();

    // Editing used by the scripting side and the tests.
    // Inserts in time order, after events at the same time.
    void AddEvent(const AnimationEvent& event);
    void ClearEvents();
    void SetSampleRate(float rate) { m_SampleRate = rate; }
    float GetSampleRate() const { return m_SampleRate; }
    int GetWrapMode() const { return m_WrapMode; }
    void SetWrapMode(int mode) { m_WrapMode = mode; }
    int GetAnimationType() const { return m_AnimationType; }
    void SetAnimationType(int type) { m_AnimationType = type; }
    bool GetCompressed() const { return m_Compressed; }
    void SetCompressed(bool compressed) { m_Compressed = compressed; }
    const AABB& GetBounds() const { return m_Bounds; }
    void SetBounds(const AABB& bounds) { m_Bounds = bounds; }

    QuaternionCurves& GetRotationCurves() { return m_RotationCurves; }
    Vector3Curves& GetPositionCurves() { return m_PositionCurves; }
    Vector3Curves& GetScaleCurves() { return m_ScaleCurves; }
    FloatCurves& GetFloatCurves() { return m_FloatCurves; }
    PPtrCurves& GetPPtrCurves() { return m_PPtrCurves; }
    Events& GetEvents() { return m_Events; }
    const AnimationClipBindingConstant& GetBindingConstant() const { return m_ClipBindingConstant; }
    AnimationClipBindingConstant& GetBindingConstant() { return m_ClipBindingConstant; }
    StateList& GetAnimationStates() { return m_AnimationStates; }
    kinovar::memory::ChainedAllocator& GetClipAllocator() { return m_ClipAllocator; }

    // Packs each rotation curve (warns once about negative key times) and
    // unpacks a stored list back into the rotation curves.
    void CompressRotationCurves(std::vector<CompressedAnimationCurve>& out);
    void DecompressRotationCurves(const std::vector<CompressedAnimationCurve>& in);

    // Installs a copy of muscle as this clip's muscle clip, laid out in one
    // run of the clip's allocator.
    void SetMuscleClip(kinovar::ClipMuscleConstant& muscle);

private:
    void DropMuscleClip();
    template<class TransferFunction>
    void TransferMuscleClip(TransferFunction& transfer);

    kinovar::memory::ChainedAllocator m_ClipAllocator;
    StateList m_AnimationStates;
    float m_SampleRate = 60.0f;
    bool m_Compressed = false;
    bool m_UseHighQualityCurve = true;
    int m_WrapMode = 0;
    QuaternionCurves m_RotationCurves;
    Vector3Curves m_PositionCurves;
    Vector3Curves m_ScaleCurves;
    FloatCurves m_FloatCurves;
    PPtrCurves m_PPtrCurves;
    Events m_Events;
    int m_AnimationType = kLegacy;
    kinovar::ClipMuscleConstant* m_MuscleClip = nullptr;
    std::uint32_t m_MuscleClipSize = 0;
    AnimationClipBindingConstant m_ClipBindingConstant;
    std::pair<float, float> m_CachedRange { 0.0f, 0.0f };
    AABB m_Bounds;
};

void RecordClassCallbacks_Motion();
void RecordClassCallbacks_AnimationClip();
