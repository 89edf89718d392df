// Internal calls of NuvraEngine.AnimationCurve: the native float curve
// behind the managed object (its address in the object's first field). Key
// arrays cross as whole 16-byte blocks.
#include "Runtime/Animation/CurveKeyUtilities.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Animation/AnimationCurve.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingGlue.h"

#include <mono/metadata/object.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

// Keys are copied with memcpy between managed arrays and native vectors, so both layouts must
// agree byte for byte. If a native field moves or the struct grows, the build stops here instead
// of curves getting garbled keys.
static_assert(sizeof(Keyframe) == 16 && offsetof(Keyframe, value) == 4 && offsetof(Keyframe, inSlope) == 8 &&
    offsetof(Keyframe, outSlope) == 12);

namespace AnimationCurveBindingsDetail
{
    // The native curve; null with NullReferenceException "GetRef" pending.
    AnimationCurve* Self(MonoObject* self) { return GetNativeStructure<AnimationCurve>(self); }

    // Copies a managed key array into a native vector, giving an empty vector for both a null and
    // an empty array.
    std::vector<Keyframe> KeysOf(MonoArray* keys)
    {
        std::vector<Keyframe> out;
        const size_t count = keys != nullptr ? GetScriptingArrayLength(keys) : 0;
        // An empty array has no element 0 to take the address of, so the copy is skipped.
        if (count != 0)
        {
            out.resize(count);
            // The array stores its structs inline, so one block copy is enough: three keys are 3 *
            // 16 = 48 bytes.
            std::memcpy(out.data(), GetScriptingArrayElementPtr<Keyframe>(keys, 0), count * sizeof(Keyframe));
        }
        return out;
    }

    // Accepts 0 up to count - 1: with three keys, 0 to 2 pass and 3 or -1 fail, and an empty curve
    // refuses every index. On false the script exception has already been raised, so callers just
    // return their fallback value.
    bool CheckIndex(const AnimationCurve& curve, int index, const char* operation)
    {
        if (index >= 0 && index < curve.GetKeyCount())
            return true;
        // The operation name goes in as an argument of a fixed format, so its text is not read as
        // a format string.
        RaiseIndexOutOfRangeException("%s", operation);
        return false;
    }

    void AnimationCurve_Init(MonoObject* self, MonoArray* keys)
    {
        GuardInternalCall([&] {
            // Allocated under kMemDefault, the same label Cleanup must use to delete it.
            AnimationCurve* curve = NUVRA_NEW(AnimationCurve, kMemDefault)();
            // A null array leaves the curve as its constructor made it.
            if (keys != nullptr)
                curve->SetKeys(KeysOf(keys));
            // Stored last, so the managed object first sees the curve with its keys already in
            // place. From here on the managed object owns the curve, until Cleanup frees it.
            SetNativeStructurePointer(self, curve);
        });
    }

    // Runs on the finalizer thread; touches only the curve's own memory.
    void AnimationCurve_Cleanup(MonoObject* self)
    {
        GuardInternalCall([&] {
            // Reads the pointer directly instead of through Self, because a handle without a curve
            // is normal here and must not raise an exception in the finalizer.
            AnimationCurve* curve = static_cast<AnimationCurve*>(ReadNativeStructurePointer(self));
            if (curve == nullptr)
                return;
            // Cleared before the delete, so a repeated Cleanup finds null and returns instead of
            // freeing the curve twice.
            SetNativeStructurePointer(self, nullptr);
            NUVRA_DELETE(curve, kMemDefault);
        });
    }

    float AnimationCurve_Evaluate(MonoObject* self, float time)
    {
        return GuardInternalCall([&]() -> float {
            AnimationCurve* curve = Self(self);
            return curve != nullptr ? curve->Evaluate(time) : 0.0f;
        });
    }

    // Returns a snapshot: editing the array does not touch the curve until it is passed back
    // through SetKeys.
    MonoArray* AnimationCurve_GetKeys(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            AnimationCurve* curve = Self(self);
            if (curve == nullptr)
                return nullptr;
            MonoClass* klass = GetMonoManager().GetEngineClass("Keyframe");
            const int count = curve->GetKeyCount();
            // If the managed Keyframe class cannot be found the result is null, while a curve
            // without keys gives an empty array.
            MonoArray* keys = klass != nullptr ? CreateScriptingArray(klass, count) : nullptr;
            if (keys != nullptr && count != 0)
                std::memcpy(GetScriptingArrayElementPtr<Keyframe>(keys, 0), curve->GetKeys().data(), count * sizeof(Keyframe));
            return keys;
        });
    }

    void AnimationCurve_SetKeys(MonoObject* self, MonoArray* keys)
    {
        GuardInternalCall([&] {
            if (AnimationCurve* curve = Self(self))
            {
                // A null array arrives as an empty key list, not as an error.
                curve->SetKeys(KeysOf(keys));
                // Cached data belongs to the old keys, so it is dropped once the new ones are in.
                curve->InvalidateCache();
            }
        });
    }

    // The key is returned by value. A missing curve or a bad index gives a default Keyframe, with
    // the exception already raised.
    Keyframe AnimationCurve_GetKey_Internal(MonoObject* self, int index)
    {
        return GuardInternalCall([&]() -> Keyframe {
            AnimationCurve* curve = Self(self);
            if (curve == nullptr || !CheckIndex(*curve, index, "GetKey"))
                return Keyframe();
            return curve->GetKey(index);
        });
    }

    int AnimationCurve_get_length(MonoObject* self)
    {
        return GuardInternalCall([&]() -> int {
            AnimationCurve* curve = Self(self);
            return curve != nullptr ? curve->GetKeyCount() : 0;
        });
    }

    // Takes only time and value, so the slopes are left to AddSmoothKey; AddKey_Internal takes a
    // complete key with its slopes. A result of -1 means there was no curve to add to.
    int AnimationCurve_AddKey(MonoObject* self, float time, float value)
    {
        return GuardInternalCall([&]() -> int {
            AnimationCurve* curve = Self(self);
            if (curve == nullptr)
                return -1;
            return CurveKeyUtilities::AddSmoothKey(*curve, time, value);
        });
    }

    int AnimationCurve_AddKey_Internal(MonoObject* self, Keyframe* key)
    {
        return GuardInternalCall([&]() -> int {
            AnimationCurve* curve = Self(self);
            // The key arrives by address, and a null one gives -1 just as a missing curve does.
            return curve != nullptr && key != nullptr ? curve->AddKey(*key) : -1;
        });
    }

    int AnimationCurve_MoveKey(MonoObject* self, int index, Keyframe* key)
    {
        return GuardInternalCall([&]() -> int {
            AnimationCurve* curve = Self(self);
            // The tests run left to right, so the index is checked only once there is a curve to
            // count keys on, and a refused call returns -1 without moving anything.
            if (curve == nullptr || key == nullptr || !CheckIndex(*curve, index, "MoveKey"))
                return -1;
            return CurveKeyUtilities::MoveKey(*curve, index, *key);
        });
    }

    void AnimationCurve_RemoveKey(MonoObject* self, int index)
    {
        GuardInternalCall([&] {
            AnimationCurve* curve = Self(self);
            if (curve == nullptr || !CheckIndex(*curve, index, "RemoveKey"))
                return;
            // The range is half open: index 2 passes 2 and 3, which removes key 2 alone.
            curve->RemoveKeys(index, index + 1);
            curve->InvalidateCache();
        });
    }

    void AnimationCurve_SmoothTangents(MonoObject* self, int index, float weight)
    {
        GuardInternalCall([&] {
            AnimationCurve* curve = Self(self);
            if (curve != nullptr && CheckIndex(*curve, index, "SmoothTangents"))
                CurveKeyUtilities::SmoothTangents(*curve, index, weight);
        });
    }

    // The managed wrap modes are the curve's pre and post infinity settings; the number passes
    // through in both directions without translation or range check.
    int AnimationCurve_get_preWrapMode(MonoObject* self)
    {
        return GuardInternalCall([&]() -> int {
            AnimationCurve* curve = Self(self);
            return curve != nullptr ? curve->GetPreInfinity() : 0;
        });
    }

    void AnimationCurve_set_preWrapMode(MonoObject* self, int mode)
    {
        GuardInternalCall([&] {
            if (AnimationCurve* curve = Self(self))
                curve->SetPreInfinity(mode);
        });
    }

    int AnimationCurve_get_postWrapMode(MonoObject* self)
    {
        return GuardInternalCall([&]() -> int {
            AnimationCurve* curve = Self(self);
            return curve != nullptr ? curve->GetPostInfinity() : 0;
        });
    }

    void AnimationCurve_set_postWrapMode(MonoObject* self, int mode)
    {
        GuardInternalCall([&] {
            if (AnimationCurve* curve = Self(self))
                curve->SetPostInfinity(mode);
        });
    }

    // Rows are written out because two bound names differ from their functions: the
    // AddKey_Internal and MoveKey rows carry an INTERNAL_CALL_ prefix that the C++ names lack.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.AnimationCurve::Init", AnimationCurve_Init),
        NUVRA_BINDING("NuvraEngine.AnimationCurve::Cleanup", AnimationCurve_Cleanup),
        NUVRA_BINDING("NuvraEngine.AnimationCurve::Evaluate", AnimationCurve_Evaluate),
        NUVRA_BINDING("NuvraEngine.AnimationCurve::GetKeys", AnimationCurve_GetKeys),
        NUVRA_BINDING("NuvraEngine.AnimationCurve::SetKeys", AnimationCurve_SetKeys),
        NUVRA_BINDING("NuvraEngine.AnimationCurve::GetKey_Internal", AnimationCurve_GetKey_Internal),
        NUVRA_BINDING("NuvraEngine.AnimationCurve::get_length", AnimationCurve_get_length),
        NUVRA_BINDING("NuvraEngine.AnimationCurve::AddKey", AnimationCurve_AddKey),
        NUVRA_BINDING("NuvraEngine.AnimationCurve::INTERNAL_CALL_AddKey_Internal", AnimationCurve_AddKey_Internal),
        NUVRA_BINDING("NuvraEngine.AnimationCurve::INTERNAL_CALL_MoveKey", AnimationCurve_MoveKey),
        NUVRA_BINDING("NuvraEngine.AnimationCurve::RemoveKey", AnimationCurve_RemoveKey),
        NUVRA_BINDING("NuvraEngine.AnimationCurve::SmoothTangents", AnimationCurve_SmoothTangents),
        NUVRA_BINDING("NuvraEngine.AnimationCurve::get_preWrapMode", AnimationCurve_get_preWrapMode),
        NUVRA_BINDING("NuvraEngine.AnimationCurve::set_preWrapMode", AnimationCurve_set_preWrapMode),
        NUVRA_BINDING("NuvraEngine.AnimationCurve::get_postWrapMode", AnimationCurve_get_postWrapMode),
        NUVRA_BINDING("NuvraEngine.AnimationCurve::set_postWrapMode", AnimationCurve_set_postWrapMode),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
