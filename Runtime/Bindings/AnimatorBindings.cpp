// Internal calls of NuvraEngine.Animator: settings, root motion, IK and
// look-at, layers, states and go-to requests, the recorder and parameters
// by name and by hash. Each call looks up the animator behind its receiver
// (a missing one raises the empty null-reference exception) and forwards.
#include "Runtime/Animation/Animator.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Kinovar/KinovarHash.h"
#include "Runtime/Mono/ScriptingGlue.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <limits>
#include <vector>

namespace AnimatorBindingsDetail
{
    // Carries script calls to the native animator and brings the answers back in forms the managed
    // side can read. Self turns the managed receiver into an Animator pointer, or raises and
    // yields null, in which case the callers do nothing or return a neutral value. Names of
    // parameters become 32-bit ids through Hash, while ids given as int are cast back to unsigned,
    // so both forms reach the same animator methods. State, transition and clip details are copied
    // into the Script records, whose layout must match the managed structs. No animator state is
    // kept here between calls.
    Animator* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<Animator>(self); }

    // The records scripts receive, laid out as the managed value types.
    struct ScriptStateInfo
    {
        // The field order is part of the contract with the managed struct. The loop flag is a full
        // 32-bit integer, not a bool, which keeps the fields at four bytes each.
        std::int32_t name, path;
        float normalizedTime, length;
        std::int32_t tag, loop;
    };
    // Six fields of 4 bytes make 24. The check catches added fields or padding, but not two
    // swapped fields of equal size, so a reordering has to be compared with the managed type by
    // hand.
    static_assert(sizeof(ScriptStateInfo) == 24, "AnimatorStateInfo is six 4-byte fields");
    struct ScriptTransitionInfo
    {
        std::int32_t name, userName;
        float normalizedTime;
    };
    // Returned by value like the state record, so a size mismatch would garble what the script
    // receives.
    static_assert(sizeof(ScriptTransitionInfo) == 12, "AnimatorTransitionInfo is three 4-byte fields");
    struct ScriptClipInfo
    {
        // The clip travels as an instance id and not as an object reference, so filling an array
        // of these records creates no managed clip objects.
        std::int32_t clipInstanceID;
        float weight;
    };
    // ClipState writes array elements through this type, so its size is also the stride between
    // elements.
    static_assert(sizeof(ScriptClipInfo) == 8, "AnimationInfo is two 4-byte fields");
    struct ScriptMatchTargetWeightMask
    {
        Vector3f positionXYZWeight;
        float rotationWeight;
    };
    // Three floats for the position weights and one for the rotation weight: 12 + 4 = 16 bytes.
    // Scripts pass a pointer to this layout, and MatchTarget reads it in place.
    static_assert(sizeof(ScriptMatchTargetWeightMask) == 16, "MatchTargetWeightMask is a Vector3 and a float");

    // The CRC-32 of a name's UTF-8 bytes (an all-ASCII name hashes its
    // 16-bit units' low bytes, which are the same bytes); null and "" give 0.
    std::uint32_t Hash(MonoString* name)
    {
        // Answered before the string's characters are touched, so a null name acts as id 0 in the
        // calls that take names.
        if (name == nullptr)
            return 0;
        // The characters stay in the managed string and are not copied here. The length counts
        // 16-bit units, not bytes.
        const uint16_t* units = mono_string_chars(name);
        const size_t length = static_cast<size_t>(mono_string_length(name));
        std::string bytes;
        // Pure ASCII needs one byte per unit, so "Run" is sized to 3 bytes and narrowed directly,
        // without a general conversion.
        if (IsASCIIUTF16(units, length))
        {
            bytes.resize(length);
            CopyASCIIUTF16(units, length, bytes.data());
        }
        else
        {
            // Other text can need more bytes than units: "Été" has 3 units but 5 UTF-8 bytes, and
            // the hash runs over those 5.
            bytes = ScriptingStringToStdString(name);
            // Cuts the converted text at its first zero byte, so on this path characters after an
            // embedded null do not affect the hash.
            bytes.resize(std::strlen(bytes.c_str()));
        }
        return kinovar::CRC32(bytes);
    }

    // ------------------------------------------------------------------
    // State, root motion and settings.

#define NUVRA_ANIMATOR_GETTER(Name, Type, Expression)                                                                  \
    Type Animator_get_##Name(MonoObject* self)                                                                         \
    {                                                                                                                  \
        Animator* a = Self(self);                                                                                      \
        return a != nullptr ? Type(Expression) : Type();                                                               \
    }
// The statement runs only with a live animator and sees the new value under the name value. After
// the lookup has raised, the setter simply ends.
#define NUVRA_ANIMATOR_SETTER(Name, Type, Statement)                                                                   \
    void Animator_set_##Name(MonoObject* self, Type value)                                                             \
    {                                                                                                                  \
        if (Animator* a = Self(self))                                                                                  \
            Statement;                                                                                                 \
    }
    // When there is no animator these getters return Type(), which is 0 or false. Boolean setters
    // compare with 0 first, because MonoBoolean is a byte-sized number and any nonzero byte has to
    // count as true.
    NUVRA_ANIMATOR_GETTER(isOptimizable, MonoBoolean, a->IsOptimizable())
    NUVRA_ANIMATOR_GETTER(isHuman, MonoBoolean, a->IsHuman())
    NUVRA_ANIMATOR_GETTER(hasRootMotion, MonoBoolean, a->HasRootMotion())
    NUVRA_ANIMATOR_GETTER(humanScale, float, a->GetHumanScale())
    NUVRA_ANIMATOR_GETTER(applyRootMotion, MonoBoolean, a->GetApplyRootMotion())
    NUVRA_ANIMATOR_SETTER(applyRootMotion, MonoBoolean, a->SetApplyRootMotion(value != 0))
    NUVRA_ANIMATOR_GETTER(updateMode, int, a->GetUpdateMode())
    NUVRA_ANIMATOR_SETTER(updateMode, int, a->SetUpdateMode(value))
    NUVRA_ANIMATOR_GETTER(hasTransformHierarchy, MonoBoolean, a->GetHasTransformHierarchy())
    NUVRA_ANIMATOR_GETTER(allowConstantClipSamplingOptimization, MonoBoolean, a->GetAllowConstantClipSamplingOptimization())
    NUVRA_ANIMATOR_SETTER(allowConstantClipSamplingOptimization, MonoBoolean, a->SetAllowConstantClipSamplingOptimization(value != 0))
    // Gravity, body placement and pivots come from the humanoid evaluation;
    // a generic animator answers the neutral values.
    float Animator_get_gravityWeight(MonoObject* self)
    {
        Animator* a = Self(self);
        return a != nullptr ? a->GetGravityWeight() : 0.0f;
    }
    // Some of these pairs go through animator methods, while layersAffectMassCenter and
    // feetPivotActive read and write the animator's field directly. Logic added to an animator
    // method would therefore not be seen by those two.
    NUVRA_ANIMATOR_GETTER(speed, float, a->GetSpeed())
    NUVRA_ANIMATOR_SETTER(speed, float, a->SetSpeed(value))
    NUVRA_ANIMATOR_GETTER(cullingMode, int, a->GetCullingMode())
    NUVRA_ANIMATOR_SETTER(cullingMode, int, a->SetCullingMode(value))
    NUVRA_ANIMATOR_GETTER(layersAffectMassCenter, MonoBoolean, a->m_LayersAffectMassCenter)
    NUVRA_ANIMATOR_SETTER(layersAffectMassCenter, MonoBoolean, a->m_LayersAffectMassCenter = value != 0)
    NUVRA_ANIMATOR_GETTER(leftFeetBottomHeight, float, a->GetLeftFeetBottomHeight())
    NUVRA_ANIMATOR_GETTER(rightFeetBottomHeight, float, a->GetRightFeetBottomHeight())
    NUVRA_ANIMATOR_GETTER(feetPivotActive, float, a->m_FeetPivotActive)
    NUVRA_ANIMATOR_SETTER(feetPivotActive, float, a->m_FeetPivotActive = value)
    float Animator_get_pivotWeight(MonoObject* self)
    {
        Animator* a = Self(self);
        return a != nullptr ? a->GetPivotWeight() : 0.0f;
    }
    // The stabilizeFeet, logWarnings and fireEvents pairs touch plain fields, so setting one has
    // no immediate effect beyond the stored flag.
    NUVRA_ANIMATOR_GETTER(stabilizeFeet, MonoBoolean, a->m_StabilizeFeet)
    NUVRA_ANIMATOR_SETTER(stabilizeFeet, MonoBoolean, a->m_StabilizeFeet = value != 0)
    NUVRA_ANIMATOR_GETTER(logWarnings, MonoBoolean, a->m_LogWarnings)
    NUVRA_ANIMATOR_SETTER(logWarnings, MonoBoolean, a->m_LogWarnings = value != 0)
    NUVRA_ANIMATOR_GETTER(fireEvents, MonoBoolean, a->m_FireEvents)
    NUVRA_ANIMATOR_SETTER(fireEvents, MonoBoolean, a->m_FireEvents = value != 0)
    NUVRA_ANIMATOR_GETTER(isInManagerList, MonoBoolean, a->IsInManagerList())
    NUVRA_ANIMATOR_GETTER(layerCount, int, a->GetLayerCount())
    MonoBoolean Animator_get_isMatchingTarget(MonoObject* self)
    {
        Animator* a = Self(self);
        // The && stops at a null animator, so the method is not called through it and the answer
        // is false.
        return a != nullptr && a->IsMatchingTarget();
    }
    float Animator_get_playbackTime(MonoObject* self)
    {
        Animator* a = Self(self);
        // Falls back to -1, not to the zero the getter macro would give, which is why this getter
        // is written out. The two recorder time getters do the same.
        return a != nullptr ? a->GetPlaybackTime() : -1.0f;
    }
    void Animator_set_playbackTime(MonoObject* self, float time)
    {
        if (Animator* a = Self(self))
            a->SetPlaybackTime(time);
    }
    float Animator_get_recorderStartTime(MonoObject* self)
    {
        Animator* a = Self(self);
        return a != nullptr ? a->GetRecorderStartTime() : -1.0f;
    }
    float Animator_get_recorderStopTime(MonoObject* self)
    {
        Animator* a = Self(self);
        return a != nullptr ? a->GetRecorderStopTime() : -1.0f;
    }
#undef NUVRA_ANIMATOR_GETTER
#undef NUVRA_ANIMATOR_SETTER

    Vector3f Animator_get_deltaPosition(MonoObject* self)
    {
        Animator* a = Self(self);
        // The delta is returned by value, so a missing animator needs an explicit result: no
        // movement.
        return a != nullptr ? a->GetDeltaPosition() : Vector3f(0, 0, 0);
    }
    Quaternionf Animator_get_deltaRotation(MonoObject* self)
    {
        Animator* a = Self(self);
        // Identity and not an all-zero quaternion, because only identity means "no rotation" when
        // a script multiplies with it.
        return a != nullptr ? a->GetDeltaRotation() : Quaternionf::identity();
    }
    Vector3f Animator_get_pivotPosition(MonoObject* self)
    {
        Animator* a = Self(self);
        return a != nullptr ? a->GetPivotPosition() : Vector3f(0, 0, 0);
    }
    Vector3f Animator_get_targetPosition(MonoObject* self)
    {
        Animator* a = Self(self);
        return a != nullptr ? a->GetTargetPosition() : Vector3f(0, 0, 0);
    }
    Quaternionf Animator_get_targetRotation(MonoObject* self)
    {
        Animator* a = Self(self);
        return a != nullptr ? a->GetTargetRotation() : Quaternionf::identity();
    }
    // The INTERNAL_get functions answer through a pointer supplied by the caller. If the animator
    // is missing, nothing is written and the caller's variable keeps its earlier contents.
    void Animator_INTERNAL_get_rootPosition(MonoObject* self, Vector3f* value)
    {
        if (Animator* a = Self(self))
            *value = a->GetRootPosition();
    }
    void Animator_INTERNAL_set_rootPosition(MonoObject* self, const Vector3f* value)
    {
        // The pointed-to value is read only once the animator is found.
        if (Animator* a = Self(self))
            a->SetRootPosition(*value);
    }
    void Animator_INTERNAL_get_rootRotation(MonoObject* self, Quaternionf* value)
    {
        if (Animator* a = Self(self))
            *value = a->GetRootRotation();
    }
    void Animator_INTERNAL_set_rootRotation(MonoObject* self, const Quaternionf* value)
    {
        if (Animator* a = Self(self))
            a->SetRootRotation(*value);
    }
    // Body position and rotation follow the same pointer convention as the root pair: written on
    // success, untouched when the receiver does not resolve.
    void Animator_INTERNAL_get_bodyPosition(MonoObject* self, Vector3f* value)
    {
        if (Animator* a = Self(self))
            *value = a->GetBodyPosition();
    }
    void Animator_INTERNAL_set_bodyPosition(MonoObject* self, const Vector3f* value)
    {
        if (Animator* a = Self(self))
            a->SetBodyPosition(*value);
    }
    void Animator_INTERNAL_get_bodyRotation(MonoObject* self, Quaternionf* value)
    {
        if (Animator* a = Self(self))
            *value = a->GetBodyRotation();
    }
    void Animator_INTERNAL_set_bodyRotation(MonoObject* self, const Quaternionf* value)
    {
        if (Animator* a = Self(self))
            a->SetBodyRotation(*value);
    }

    void Animator_Update(MonoObject* self, float deltaTime)
    {
        // The receiver is looked up inside the guarded lambda, so a failed lookup and the update
        // itself both run under GuardInternalCall. Rebind, the controller and avatar setters,
        // ClipState and StartRecording are wrapped in the same way, while the simple accessors
        // call the animator directly.
        GuardInternalCall([&] {
            if (Animator* a = Self(self))
                a->UpdateWithDelta(deltaTime);
        });
    }
    void Animator_Rebind(MonoObject* self)
    {
        GuardInternalCall([&] {
            if (Animator* a = Self(self))
                a->Rebind();
        });
    }
    MonoString* Animator_GetStats(MonoObject* self)
    {
        Animator* a = Self(self);
        // The text is built natively and converted to a new managed string for the caller. Without
        // an animator the result is a null string, not an empty one.
        return a != nullptr ? StdStringToScriptingString(a->GetStats()) : nullptr;
    }
    MonoObject* Animator_get_runtimeAnimatorController(MonoObject* self)
    {
        Animator* a = Self(self);
        // Returns the managed object that belongs to the native controller, so scripts do not deal
        // with the native pointer.
        return a != nullptr ? GetOrCreateManagedObject(a->GetRuntimeAnimatorController()) : nullptr;
    }
    // Null or a destroyed controller clears it.
    void Animator_set_runtimeAnimatorController(MonoObject* self, MonoObject* controller)
    {
        GuardInternalCall([&] {
            if (Animator* a = Self(self))
                a->SetRuntimeAnimatorController(PPtr<RuntimeAnimatorController>(ResolveNativeObject<RuntimeAnimatorController>(controller)));
        });
    }
    MonoObject* Animator_get_avatar(MonoObject* self)
    {
        Animator* a = Self(self);
        return a != nullptr ? GetOrCreateManagedObject(a->GetAvatar()) : nullptr;
    }
    void Animator_set_avatar(MonoObject* self, MonoObject* avatar)
    {
        GuardInternalCall([&] {
            // The avatar is resolved with the variant that does not raise, unlike the receiver.
            // Passing null is therefore a valid request that reaches SetAvatar as a PPtr built
            // from null.
            if (Animator* a = Self(self))
                a->SetAvatar(PPtr<Avatar>(ResolveNativeObject<Avatar>(avatar)));
        });
    }

    // ------------------------------------------------------------------
    // IK, look-at and targets. Goals take effect in humanoid passes only.

    Vector3f Animator_GetIKPosition(MonoObject* self, int goal)
    {
        Animator* a = Self(self);
        // The goal number is handed on unchanged, here and in the other goal functions, so the
        // animator decides what a given number selects.
        return a != nullptr ? a->GetIKPosition(goal) : Vector3f(0, 0, 0);
    }
    Quaternionf Animator_GetIKRotation(MonoObject* self, int goal)
    {
        Animator* a = Self(self);
        // Identity is the fallback, so a script that applies the result still has a valid
        // rotation.
        return a != nullptr ? a->GetIKRotation(goal) : Quaternionf::identity();
    }
    void Animator_INTERNAL_CALL_SetIKPosition(MonoObject* self, int goal, const Vector3f* position)
    {
        // Vectors and quaternions come in by pointer in the INTERNAL_CALL functions and are
        // dereferenced only when there is an animator to receive them.
        if (Animator* a = Self(self))
            a->SetIKPosition(goal, *position);
    }
    void Animator_INTERNAL_CALL_SetIKRotation(MonoObject* self, int goal, const Quaternionf* rotation)
    {
        if (Animator* a = Self(self))
            a->SetIKRotation(goal, *rotation);
    }
    float Animator_GetIKPositionWeight(MonoObject* self, int goal)
    {
        Animator* a = Self(self);
        // Position and rotation weights of a goal are separate values, each with its own getter
        // and setter. Setting one leaves the other as it is.
        return a != nullptr ? a->GetIKPositionWeight(goal) : 0.0f;
    }
    void Animator_SetIKPositionWeight(MonoObject* self, int goal, float weight)
    {
        if (Animator* a = Self(self))
            a->SetIKPositionWeight(goal, weight);
    }
    float Animator_GetIKRotationWeight(MonoObject* self, int goal)
    {
        Animator* a = Self(self);
        return a != nullptr ? a->GetIKRotationWeight(goal) : 0.0f;
    }
    void Animator_SetIKRotationWeight(MonoObject* self, int goal, float weight)
    {
        if (Animator* a = Self(self))
            a->SetIKRotationWeight(goal, weight);
    }
    void Animator_INTERNAL_CALL_SetLookAtPosition(MonoObject* self, const Vector3f* position)
    {
        if (Animator* a = Self(self))
            a->SetLookAtPosition(*position);
    }
    // The partial weights scale with the overall weight; the clamp does not.
    // Each store looks the receiver up again.
    void Animator_SetLookAtWeight(MonoObject* self, float weight, float body, float head, float eyes, float clamp)
    {
        // With weight 0.5, body 0.4, head 1 and eyes 0 the stored weights are 0.2, 0.5 and 0. The
        // products are stored, not the factors, so the overall weight cannot be read back from
        // them.
        const float bodyWeight = weight * body, headWeight = weight * head, eyesWeight = weight * eyes;
        // The weights go into the components as body to Y, head to Z and eyes to W, with the clamp
        // going to X last. If a lookup fails, the function returns at once: earlier stores remain,
        // and the error is not raised again by the lookups that follow.
        if (Animator* a = Self(self))
            a->SetLookAtWeightY(bodyWeight);
        else
            return;
        if (Animator* a = Self(self))
            a->SetLookAtWeightZ(headWeight);
        else
            return;
        if (Animator* a = Self(self))
            a->SetLookAtWeightW(eyesWeight);
        else
            return;
        // The clamp is passed as given: for weight 0.5 and clamp 0.8 it stays 0.8. Being the last
        // step, it needs no early return.
        if (Animator* a = Self(self))
            a->SetLookAtWeightX(clamp);
    }
    void Animator_INTERNAL_CALL_MatchTarget(MonoObject* self, const Vector3f* position, const Quaternionf* rotation, int target,
        const ScriptMatchTargetWeightMask* mask, float start, float end)
    {
        // The managed mask is copied field by field into the animator's own mask type, so the two
        // structs need not share a layout. All three pointers are read only after the receiver
        // resolves.
        if (Animator* a = Self(self))
            a->MatchTarget(*position, *rotation, target, Animator::MatchTargetMask { mask->positionXYZWeight, mask->rotationWeight }, start, end);
    }
    void Animator_InterruptMatchTarget(MonoObject* self, MonoBoolean completeMatch)
    {
        if (Animator* a = Self(self))
            a->InterruptMatchTarget(completeMatch != 0);
    }
    void Animator_SetTarget(MonoObject* self, int target, float normalizedTime)
    {
        if (Animator* a = Self(self))
            a->SetTarget(target, normalizedTime);
    }
    // Answers false at once: neither the animator nor the Transform is
    // looked up, so a destroyed animator answers too.
    MonoBoolean Animator_IsControlled(MonoObject*, MonoObject*) { return false; }
    MonoBoolean Animator_IsBoneTransform(MonoObject* self, MonoObject* transform)
    {
        Animator* a = Self(self);
        // The Transform is resolved without raising, so a null or destroyed one is passed on as
        // null. Only a missing animator raises here.
        return a != nullptr && a->IsBoneTransform(ResolveNativeObject<Transform>(transform));
    }
    MonoObject* Animator_get_avatarRoot(MonoObject* self)
    {
        Animator* a = Self(self);
        // GetAvatarRoot returns a reference and so cannot report that there is no root. IsAttached
        // has to be tested first, and an unattached animator answers null.
        return a != nullptr && a->IsAttached() ? GetOrCreateManagedObject(&a->GetAvatarRoot()) : nullptr;
    }
    MonoObject* Animator_GetBoneTransform(MonoObject* self, int bone)
    {
        Animator* a = Self(self);
        // The bone number is passed on unchanged, and the Transform found is returned as its
        // managed object.
        return a != nullptr ? GetOrCreateManagedObject(a->GetBoneTransform(bone)) : nullptr;
    }

    // ------------------------------------------------------------------
    // Layers, states and playing.

    MonoString* Animator_GetLayerName(MonoObject* self, int layer)
    {
        Animator* a = Self(self);
        // Converts the native layer name to a managed string. A null result means that the
        // receiver was missing.
        return a != nullptr ? StdStringToScriptingString(a->GetLayerName(layer)) : nullptr;
    }
    float Animator_GetLayerWeight(MonoObject* self, int layer)
    {
        Animator* a = Self(self);
        return a != nullptr ? a->GetLayerWeight(layer) : 0.0f;
    }
    void Animator_SetLayerWeight(MonoObject* self, int layer, float weight)
    {
        if (Animator* a = Self(self))
            a->SetLayerWeight(layer, weight);
    }
    ScriptStateInfo StateInfo(MonoObject* self, int layer, bool current)
    {
        // Zeroed first, so a missing animator or a failed query gives a record of zeros.
        ScriptStateInfo record {};
        Animator* a = Self(self);
        Animator::StateInfo info;
        // The native details are copied only when the query reports success. The casts keep the 32
        // bits of each id, so an id above 2147483647 shows up in scripts as a negative number.
        if (a != nullptr && a->GetAnimatorStateInfo(layer, current, info))
            record = ScriptStateInfo { static_cast<std::int32_t>(info.nameID), static_cast<std::int32_t>(info.pathID), info.normalizedTime,
                info.length, static_cast<std::int32_t>(info.tagID), info.loop ? 1 : 0 };
        return record;
    }
    // The current and next queries differ only in the flag: true asks for the state the layer is
    // in, false for the one it is moving to.
    ScriptStateInfo Animator_GetCurrentAnimatorStateInfo(MonoObject* self, int layer) { return StateInfo(self, layer, true); }
    ScriptStateInfo Animator_GetNextAnimatorStateInfo(MonoObject* self, int layer) { return StateInfo(self, layer, false); }
    ScriptTransitionInfo Animator_GetAnimatorTransitionInfo(MonoObject* self, int layer)
    {
        ScriptTransitionInfo record {};
        Animator* a = Self(self);
        Animator::TransitionInfo info;
        // Works like StateInfo: the zeroed record is replaced only after a successful query, so
        // the otherwise unset info is not read on failure.
        if (a != nullptr && a->GetAnimatorTransitionInfo(layer, info))
            record = ScriptTransitionInfo { static_cast<std::int32_t>(info.id), static_cast<std::int32_t>(info.userID), info.normalizedTime };
        return record;
    }
    // Destroyed clips are listed with instance id 0 and their weight.
    MonoArray* ClipState(MonoObject* self, int layer, bool current)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            Animator* a = Self(self);
            if (a == nullptr)
                return nullptr;
            // The clips are gathered natively first, because the managed array needs its final
            // length when it is created.
            std::vector<Animator::ClipInfo> clips;
            a->GetAnimationClipState(layer, current, clips);
            // The class chosen here must describe an element laid out like ScriptClipInfo, since
            // the loop writes through that type. With no clips, the requested length is 0.
            MonoArray* array = CreateScriptingArray(GetCommonScriptingClass(109), clips.size());
            if (array == nullptr)
                return nullptr;
            for (size_t i = 0; i < clips.size(); ++i)
            {
                // Points into the array's own storage, so each record is filled in place without
                // boxing an object per clip.
                ScriptClipInfo* element = GetScriptingArrayElementPtr<ScriptClipInfo>(array, i);
                element->clipInstanceID = clips[i].clip != nullptr ? clips[i].clip->GetInstanceID() : 0;
                element->weight = clips[i].weight;
            }
            return array;
        });
    }
    MonoArray* Animator_GetCurrentAnimationClipState(MonoObject* self, int layer) { return ClipState(self, layer, true); }
    MonoArray* Animator_GetNextAnimationClipState(MonoObject* self, int layer) { return ClipState(self, layer, false); }
    MonoBoolean Animator_IsInTransition(MonoObject* self, int layer)
    {
        Animator* a = Self(self);
        // False covers both a layer that is not in transition and a missing animator, though the
        // latter has also raised.
        return a != nullptr && a->IsInTransition(layer);
    }
    void Animator_CrossFade(MonoObject* self, int stateNameHash, float transitionDuration, int layer, float normalizedTime)
    {
        // The arguments change order on the way: a call with duration 0.25, layer 1 and time 0.5
        // becomes GotoState(1, hash, 0.5, 0.25, 0). Duration and start time are both floats, so a
        // swap would compile unnoticed.
        if (Animator* a = Self(self))
            a->GotoState(layer, static_cast<std::uint32_t>(stateNameHash), normalizedTime, transitionDuration, 0.0f);
    }
    void Animator_Play(MonoObject* self, int stateNameHash, int layer, float normalizedTime)
    {
        // The same request as CrossFade with a transition duration of 0. The state hash is cast
        // back to unsigned without losing bits.
        if (Animator* a = Self(self))
            a->GotoState(layer, static_cast<std::uint32_t>(stateNameHash), normalizedTime, 0.0f, 0.0f);
    }
    // The cast to int keeps all 32 bits, so the result may be negative. The ID functions cast it
    // back: hash 4294967295 becomes -1 in the script and 4294967295 again here. A null name gives
    // 0.
    int Animator_StringToHash(MonoString* name) { return static_cast<int>(Hash(name)); }

    // ------------------------------------------------------------------
    // Recording and playback.

    void Animator_StartPlayback(MonoObject* self)
    {
        if (Animator* a = Self(self))
            a->StartPlayback();
    }
    void Animator_StopPlayback(MonoObject* self)
    {
        if (Animator* a = Self(self))
            a->StopPlayback();
    }
    void Animator_StartRecording(MonoObject* self, int frameCount)
    {
        // The frame count is passed on unchanged, so what 0 or a negative count means is up to the
        // animator's recorder.
        GuardInternalCall([&] {
            if (Animator* a = Self(self))
                a->StartRecording(frameCount);
        });
    }
    void Animator_StopRecording(MonoObject* self)
    {
        if (Animator* a = Self(self))
            a->StopRecording();
    }
    // Neither looks the animator up.
    void Animator_set_recorderStartTime(MonoObject*, float) {}
    void Animator_set_recorderStopTime(MonoObject*, float) {}

    // ------------------------------------------------------------------
    // Parameters. A failed access is silent: setters change nothing and
    // getters read 0 or false.

    void Animator_SetFloatString(MonoObject* self, MonoString* name, float value)
    {
        // The name is hashed only after the animator is found. The name getters below hash first,
        // because the id is an argument to their shared helper.
        if (Animator* a = Self(self))
            a->SetFloat(Hash(name), value);
    }
    void Animator_SetFloatID(MonoObject* self, int id, float value)
    {
        if (Animator* a = Self(self))
            a->SetFloat(static_cast<std::uint32_t>(id), value);
    }
    void Animator_SetFloatStringDamp(MonoObject* self, MonoString* name, float value, float dampTime, float deltaTime)
    {
        // The damped form passes the target value with its damp time and time step. The smoothing
        // belongs to the animator, and nothing is remembered here between calls.
        if (Animator* a = Self(self))
            a->SetFloatDamp(Hash(name), value, dampTime, deltaTime);
    }
    void Animator_SetFloatIDDamp(MonoObject* self, int id, float value, float dampTime, float deltaTime)
    {
        if (Animator* a = Self(self))
            a->SetFloatDamp(static_cast<std::uint32_t>(id), value, dampTime, deltaTime);
    }
    float GetFloatBy(MonoObject* self, std::uint32_t id)
    {
        // The initial 0 is the failure answer: the result of GetFloat is not checked, so an access
        // that writes nothing leaves it in place. A missing animator gives the same 0 after
        // raising.
        float value = 0;
        if (Animator* a = Self(self))
            a->GetFloat(id, value);
        return value;
    }
    float Animator_GetFloatString(MonoObject* self, MonoString* name) { return GetFloatBy(self, Hash(name)); }
    float Animator_GetFloatID(MonoObject* self, int id) { return GetFloatBy(self, static_cast<std::uint32_t>(id)); }
    void Animator_SetBoolString(MonoObject* self, MonoString* name, MonoBoolean value)
    {
        // Any nonzero byte from the managed side becomes true before it reaches the animator.
        if (Animator* a = Self(self))
            a->SetBool(Hash(name), value != 0);
    }
    void Animator_SetBoolID(MonoObject* self, int id, MonoBoolean value)
    {
        if (Animator* a = Self(self))
            a->SetBool(static_cast<std::uint32_t>(id), value != 0);
    }
    MonoBoolean GetBoolBy(MonoObject* self, std::uint32_t id)
    {
        // A false result can mean a parameter that is false or one that could not be read, and a
        // script cannot tell these apart from the value.
        bool value = false;
        if (Animator* a = Self(self))
            a->GetBool(id, value);
        return value;
    }
    MonoBoolean Animator_GetBoolString(MonoObject* self, MonoString* name) { return GetBoolBy(self, Hash(name)); }
    MonoBoolean Animator_GetBoolID(MonoObject* self, int id) { return GetBoolBy(self, static_cast<std::uint32_t>(id)); }
    void Animator_SetIntegerString(MonoObject* self, MonoString* name, int value)
    {
        if (Animator* a = Self(self))
            a->SetInteger(Hash(name), value);
    }
    void Animator_SetIntegerID(MonoObject* self, int id, int value)
    {
        if (Animator* a = Self(self))
            a->SetInteger(static_cast<std::uint32_t>(id), value);
    }
    int GetIntegerBy(MonoObject* self, std::uint32_t id)
    {
        // Follows the float helper, so a failed read is indistinguishable from a stored 0.
        int value = 0;
        if (Animator* a = Self(self))
            a->GetInteger(id, value);
        return value;
    }
    int Animator_GetIntegerString(MonoObject* self, MonoString* name) { return GetIntegerBy(self, Hash(name)); }
    int Animator_GetIntegerID(MonoObject* self, int id) { return GetIntegerBy(self, static_cast<std::uint32_t>(id)); }
    void Animator_SetTriggerString(MonoObject* self, MonoString* name)
    {
        // SetTrigger and ResetTrigger carry no value, only the id, and the name and ID forms end
        // in the same animator method.
        if (Animator* a = Self(self))
            a->SetTrigger(Hash(name));
    }
    void Animator_SetTriggerID(MonoObject* self, int id)
    {
        if (Animator* a = Self(self))
            a->SetTrigger(static_cast<std::uint32_t>(id));
    }
    void Animator_ResetTriggerString(MonoObject* self, MonoString* name)
    {
        if (Animator* a = Self(self))
            a->ResetTrigger(Hash(name));
    }
    void Animator_ResetTriggerID(MonoObject* self, int id)
    {
        if (Animator* a = Self(self))
            a->ResetTrigger(static_cast<std::uint32_t>(id));
    }
    MonoBoolean ControlledBy(MonoObject* self, std::uint32_t id)
    {
        Animator* a = Self(self);
        // The animator's answer is compared with one specific constant, not tested for nonzero, so
        // any other result code reads as false.
        return a != nullptr && a->IsParameterControlledByCurve(id) == Animator::kParameterControlledByCurve;
    }
    MonoBoolean Animator_IsParameterControlledByCurveString(MonoObject* self, MonoString* name) { return ControlledBy(self, Hash(name)); }
    MonoBoolean Animator_IsParameterControlledByCurveID(MonoObject* self, int id) { return ControlledBy(self, static_cast<std::uint32_t>(id)); }

// Builds both halves of an entry from one word: ROW(Play) pairs "NuvraEngine.Animator::Play" with
// Animator_Play. Renaming a function without its managed counterpart breaks the build or the
// binding.
#define ROW(name) NUVRA_BINDING("NuvraEngine.Animator::" #name, Animator_##name)
    // A function defined above is offered to scripts by this table only if it has a row here.
    // Shared helpers such as StateInfo, ClipState and GetFloatBy lack the Animator_ prefix and are
    // reached only through the functions that use them.
    const BindingEntry kBindings[] = {
        ROW(get_isOptimizable), ROW(get_isHuman), ROW(get_hasRootMotion), ROW(get_humanScale), ROW(get_deltaPosition),
        ROW(get_deltaRotation), ROW(INTERNAL_get_rootPosition), ROW(INTERNAL_set_rootPosition), ROW(INTERNAL_get_rootRotation),
        ROW(INTERNAL_set_rootRotation), ROW(get_applyRootMotion), ROW(set_applyRootMotion), ROW(get_updateMode), ROW(set_updateMode),
        ROW(get_hasTransformHierarchy), ROW(get_allowConstantClipSamplingOptimization), ROW(set_allowConstantClipSamplingOptimization),
        ROW(get_gravityWeight), ROW(INTERNAL_get_bodyPosition), ROW(INTERNAL_set_bodyPosition), ROW(INTERNAL_get_bodyRotation),
        ROW(INTERNAL_set_bodyRotation), ROW(get_speed), ROW(set_speed), ROW(get_cullingMode), ROW(set_cullingMode),
        ROW(get_layersAffectMassCenter), ROW(set_layersAffectMassCenter), ROW(get_leftFeetBottomHeight), ROW(get_rightFeetBottomHeight),
        ROW(get_feetPivotActive), ROW(set_feetPivotActive), ROW(get_pivotWeight), ROW(get_pivotPosition), ROW(get_stabilizeFeet),
        ROW(set_stabilizeFeet), ROW(get_logWarnings), ROW(set_logWarnings), ROW(get_fireEvents), ROW(set_fireEvents),
        ROW(get_isInManagerList), ROW(Update), ROW(Rebind), ROW(GetStats), ROW(get_runtimeAnimatorController),
        ROW(set_runtimeAnimatorController), ROW(get_avatar), ROW(set_avatar),
        ROW(GetIKPosition), ROW(GetIKRotation), ROW(INTERNAL_CALL_SetIKPosition), ROW(INTERNAL_CALL_SetIKRotation),
        ROW(GetIKPositionWeight), ROW(SetIKPositionWeight), ROW(GetIKRotationWeight), ROW(SetIKRotationWeight),
        ROW(INTERNAL_CALL_SetLookAtPosition), ROW(SetLookAtWeight), ROW(INTERNAL_CALL_MatchTarget), ROW(InterruptMatchTarget),
        ROW(get_isMatchingTarget), ROW(SetTarget), ROW(get_targetPosition), ROW(get_targetRotation), ROW(IsControlled),
        ROW(IsBoneTransform), ROW(get_avatarRoot), ROW(GetBoneTransform),
        ROW(get_layerCount), ROW(GetLayerName), ROW(GetLayerWeight), ROW(SetLayerWeight), ROW(GetCurrentAnimatorStateInfo),
        ROW(GetNextAnimatorStateInfo), ROW(GetAnimatorTransitionInfo), ROW(GetCurrentAnimationClipState),
        ROW(GetNextAnimationClipState), ROW(IsInTransition), ROW(CrossFade), ROW(Play), ROW(StringToHash),
        ROW(StartPlayback), ROW(StopPlayback), ROW(get_playbackTime), ROW(set_playbackTime), ROW(StartRecording),
        ROW(StopRecording), ROW(get_recorderStartTime), ROW(get_recorderStopTime), ROW(set_recorderStartTime),
        ROW(set_recorderStopTime),
        ROW(SetFloatString), ROW(SetFloatID), ROW(SetFloatStringDamp), ROW(SetFloatIDDamp), ROW(GetFloatString), ROW(GetFloatID),
        ROW(SetBoolString), ROW(SetBoolID), ROW(GetBoolString), ROW(GetBoolID), ROW(SetIntegerString), ROW(SetIntegerID),
        ROW(GetIntegerString), ROW(GetIntegerID), ROW(SetTriggerString), ROW(SetTriggerID), ROW(ResetTriggerString),
        ROW(ResetTriggerID), ROW(IsParameterControlledByCurveString), ROW(IsParameterControlledByCurveID),
    };
#undef ROW
    // Takes the table when it is constructed, during static initialization, so no explicit call is
    // needed in this code. As an inline variable it is one object per qualified name across the
    // program, so the enclosing namespace must have a different name in each bindings file, or the
    // registrars would clash.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
