// Internal calls of NuvraEngine.Avatar, NuvraEngine.HumanTrait and
// NuvraEngine.AvatarBuilder: an avatar's human axes, the human body model's
// tables, and avatars built from a hierarchy and a script's description.
// The description records are read through the managed classes' own field
// offsets, so their native mirrors follow whatever layout the runtime gave
// them (references are 8 bytes on a 64-bit runtime).
#include "Runtime/Animation/Avatar.h"
#include "Runtime/Animation/AvatarBuilder.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Mono/ScriptingGlue.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <cstring>

namespace AvatarBindingsDetail
{
    // Gives the avatar calls one way of resolving their object; each of them still handles null
    // itself.
    Avatar* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<Avatar>(self); }

    // ------------------------------------------------------------------
    // Avatar.

    MonoBoolean Avatar_get_isValid(MonoObject* self)
    {
        Avatar* a = Self(self);
        // The bool result converts to exactly 1 or 0, and a null avatar answers 0 without a call.
        return a != nullptr && a->IsValid();
    }
    MonoBoolean Avatar_get_isHuman(MonoObject* self)
    {
        Avatar* a = Self(self);
        return a != nullptr && a->IsHuman();
    }
    void Avatar_SetMuscleMinMax(MonoObject* self, int muscle, float minimum, float maximum)
    {
        if (Avatar* a = Self(self))
            a->SetMuscleMinMax(muscle, minimum, maximum);
    }
    void Avatar_SetParameter(MonoObject* self, int parameter, float value)
    {
        if (Avatar* a = Self(self))
            a->SetParameter(parameter, value);
    }
    float Avatar_GetAxisLength(MonoObject* self, int bone)
    {
        Avatar* a = Self(self);
        return a != nullptr ? a->GetAxisLength(bone) : 0.0f;
    }
    Quaternionf Avatar_GetPreRotation(MonoObject* self, int bone)
    {
        Avatar* a = Self(self);
        // With no avatar the answer is the identity, which turns nothing; an all-zero quaternion
        // would not be a rotation.
        return a != nullptr ? a->GetPreRotation(bone) : Quaternionf::identity();
    }
    Quaternionf Avatar_GetPostRotation(MonoObject* self, int bone)
    {
        Avatar* a = Self(self);
        return a != nullptr ? a->GetPostRotation(bone) : Quaternionf::identity();
    }
    // The two rotations arrive as addresses, not values, and are read only once the avatar has
    // been found.
    Quaternionf Avatar_INTERNAL_CALL_GetZYPostQ(MonoObject* self, int bone, const Quaternionf* parent, const Quaternionf* rotation)
    {
        Avatar* a = Self(self);
        return a != nullptr ? a->GetZYPostQ(bone, *parent, *rotation) : Quaternionf::identity();
    }
    Quaternionf Avatar_INTERNAL_CALL_GetZYRoll(MonoObject* self, int bone, const Vector3f* muscles)
    {
        Avatar* a = Self(self);
        return a != nullptr ? a->GetZYRoll(bone, *muscles) : Quaternionf::identity();
    }
    Vector3f Avatar_GetLimitSign(MonoObject* self, int bone)
    {
        Avatar* a = Self(self);
        // Ones are the neutral answer for a sign per axis: multiplying by them flips nothing.
        return a != nullptr ? a->GetLimitSign(bone) : Vector3f(1, 1, 1);
    }

    // ------------------------------------------------------------------
    // HumanTrait: the counts are the model's and touch nothing.

    int HumanTrait_get_MuscleCount() { return 92; }
    // Like the muscle count, this is independent of the BoneName list and has to be kept in step
    // with it.
    int HumanTrait_get_BoneCount() { return 54; }
    MonoArray* HumanTrait_get_MuscleName()
    {
        // Builds a new managed array from the native names on each call, so scripts that need it
        // often should keep the result.
        return GuardInternalCall([]() -> MonoArray* { return CreateScriptingStringArray(HumanTrait::MuscleName()); });
    }
    MonoArray* HumanTrait_get_BoneName()
    {
        return GuardInternalCall([]() -> MonoArray* { return CreateScriptingStringArray(HumanTrait::BoneName()); });
    }
    int HumanTrait_MuscleFromBone(int bone, int axis) { return HumanTrait::MuscleFromBone(bone, axis); }
    int HumanTrait_BoneFromMuscle(int muscle) { return HumanTrait::BoneFromMuscle(muscle); }
    MonoBoolean HumanTrait_RequiredBone(int bone) { return HumanTrait::RequiredBone(bone); }
    int HumanTrait_get_RequiredBoneCount() { return HumanTrait::RequiredBoneCount(); }
    // Static on the script side, so the avatar comes as an ordinary argument; it must resolve
    // before HasCollider can take it by reference.
    MonoBoolean HumanTrait_HasCollider(MonoObject* avatar, int bone)
    {
        Avatar* a = ResolveNativeObjectOrThrow<Avatar>(avatar);
        return a != nullptr && HumanTrait::HasCollider(*a, bone);
    }
    float HumanTrait_GetMuscleDefaultMin(int muscle) { return HumanTrait::GetMuscleDefaultMin(muscle); }
    float HumanTrait_GetMuscleDefaultMax(int muscle) { return HumanTrait::GetMuscleDefaultMax(muscle); }

    // ------------------------------------------------------------------
    // AvatarBuilder.

    // Field offsets of a value type's unboxed data.
    struct RecordLayout
    {
        // May be null, in which case every Offset answers -1.
        MonoClass* klass = nullptr;
        int Offset(const char* field) const
        {
            MonoClassField* found = klass != nullptr ? mono_class_get_field_from_name(klass, field) : nullptr;
            // Mono counts a field's offset from the start of the boxed object, header included,
            // but the records here are bare data. With a 16-byte header, a reported offset of 24
            // becomes 8. A field that is not found gives -1, which Read treats as absent.
            return found != nullptr ? static_cast<int>(mono_field_get_offset(found)) - static_cast<int>(sizeof(MonoObject)) : -1;
        }
    };

    // Copies one field out of a record. For an absent field it returns false and leaves out
    // untouched, so whatever the caller put there beforehand serves as the default. T must have
    // the size and layout of the managed field.
    template<class T>
    bool Read(const char* record, int offset, T& out)
    {
        if (offset < 0)
            return false;
        // A byte copy needs no particular alignment and avoids reading the record through a
        // pointer of another type.
        std::memcpy(&out, record + offset, sizeof(T));
        return true;
    }
    std::string ReadString(const char* record, int offset)
    {
        // The record holds a reference, not the characters, so the pointer is read first. An
        // absent field and a null string both end as an empty string.
        MonoString* text = nullptr;
        return Read(record, offset, text) && text != nullptr ? ScriptingStringToStdString(text) : std::string();
    }
    // The elements of a managed array of value types, their stride and class.
    const char* ArrayElements(MonoArray* array, size_t& count, size_t& stride, MonoClass*& elementClass)
    {
        count = array != nullptr ? GetScriptingArrayLength(array) : 0;
        // Leaves stride and elementClass as they were, so callers may use them only when the
        // result is not null.
        if (count == 0)
            return nullptr;
        MonoClass* arrayClass = mono_object_get_class(reinterpret_cast<MonoObject*>(array));
        elementClass = mono_class_get_element_class(arrayClass);
        // The distance from one element to the next as the runtime laid them out, taken from the
        // array's class and not from a native struct's size.
        stride = static_cast<size_t>(mono_array_element_size(arrayClass));
        return static_cast<const char*>(GetScriptingArrayElementPtr(array, 0, stride));
    }

    // Builds the native description from the bare data of the managed struct. Fields are found by
    // name, so a managed field that is renamed without changing the string here is not reported;
    // the native default stays in place.
    HumanDescription ConvertDescription(const char* record, MonoClass* descriptionClass)
    {
        HumanDescription description;
        const RecordLayout layout { descriptionClass };
        MonoArray* human = nullptr;
        MonoArray* skeleton = nullptr;
        // Both arrays are references inside the record; they stay null when the field is absent,
        // and ArrayElements treats null like an empty array.
        Read(record, layout.Offset("human"), human);
        Read(record, layout.Offset("skeleton"), skeleton);
        Read(record, layout.Offset("m_ArmTwist"), description.armTwist);
        Read(record, layout.Offset("m_ForeArmTwist"), description.foreArmTwist);
        Read(record, layout.Offset("m_UpperLegTwist"), description.upperLegTwist);
        Read(record, layout.Offset("m_LegTwist"), description.legTwist);
        Read(record, layout.Offset("m_ArmStretch"), description.armStretch);
        Read(record, layout.Offset("m_LegStretch"), description.legStretch);
        Read(record, layout.Offset("m_FeetSpacing"), description.feetSpacing);

        size_t count = 0, stride = 0;
        MonoClass* elementClass = nullptr;
        if (const char* bones = ArrayElements(human, count, stride, elementClass))
        {
            const RecordLayout bone { elementClass };
            // Offsets are looked up once for the whole array, since every element of a value-type
            // array has the same layout.
            const int limitOffset = bone.Offset("limit");
            MonoClassField* limitField = mono_class_get_field_from_name(elementClass, "limit");
            // The limit is a struct stored inside each bone, so its class comes from the field's
            // type, and its offsets count from the start of the limit, not of the bone.
            const RecordLayout limit { limitField != nullptr ? mono_class_from_mono_type(mono_field_get_type(limitField)) : nullptr };
            const int names[2] = { bone.Offset("m_BoneName"), bone.Offset("m_HumanName") };
            const int minimum = limit.Offset("m_Min"), maximum = limit.Offset("m_Max"), center = limit.Offset("m_Center");
            const int length = limit.Offset("m_AxisLength"), useDefaults = limit.Offset("m_UseDefaultValues");
            // Sized once before the loop, so the reference taken to each entry stays valid and
            // unread fields keep their defaults.
            description.human.resize(count);
            for (size_t i = 0; i < count; ++i)
            {
                // Elements lie back to back: with a stride of 72, bone 2 starts 144 bytes in.
                const char* element = bones + i * stride;
                HumanBoneDescription& out = description.human[i];
                out.boneName = ReadString(element, names[0]);
                out.humanName = ReadString(element, names[1]);
                if (limitOffset >= 0)
                {
                    // The two offsets add up: a limit at 16 with m_Max at 12 inside it is read at
                    // byte 28 of the bone.
                    const char* limitRecord = element + limitOffset;
                    Read(limitRecord, minimum, out.limit.min);
                    Read(limitRecord, maximum, out.limit.max);
                    Read(limitRecord, center, out.limit.center);
                    Read(limitRecord, length, out.limit.axisLength);
                    // Starts at 1 so that an absent field counts as using the defaults. It is read
                    // as four bytes, so the managed field must be that wide.
                    std::int32_t flag = 1;
                    Read(limitRecord, useDefaults, flag);
                    // Only exactly 1 keeps the default limits.
                    out.limit.modified = flag != 1;
                }
            }
        }
        // Reuses the variables of the first array; ArrayElements sets them again before the body
        // runs.
        if (const char* bones = ArrayElements(skeleton, count, stride, elementClass))
        {
            const RecordLayout bone { elementClass };
            const int name = bone.Offset("name"), position = bone.Offset("position"), rotation = bone.Offset("rotation");
            const int scale = bone.Offset("scale"), modified = bone.Offset("transformModified");
            description.skeleton.resize(count);
            for (size_t i = 0; i < count; ++i)
            {
                const char* element = bones + i * stride;
                SkeletonBoneDescription& out = description.skeleton[i];
                out.name = ReadString(element, name);
                Read(element, position, out.position);
                Read(element, rotation, out.rotation);
                Read(element, scale, out.scale);
                // The starting value is the reverse of the limit flag above: an absent field means
                // not modified, and any non-zero value means modified.
                std::int32_t flag = 0;
                Read(element, modified, flag);
                out.modified = flag != 0;
            }
        }
        return description;
    }

    MonoObject* AvatarBuilder_INTERNAL_CALL_BuildHumanAvatar(MonoObject* gameObject, const char* description)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            MonoClass* descriptionClass = GetEngineScriptingClass("HumanDescription");
            // A null record or an unknown class falls back to a default description instead of
            // ending the call. The conversion comes before the game object is resolved.
            const HumanDescription native = description != nullptr && descriptionClass != nullptr
                ? ConvertDescription(description, descriptionClass) : HumanDescription();
            GameObject* go = ResolveNativeObjectOrThrow<GameObject>(gameObject);
            // The builder takes the game object by reference, so null must be turned away here;
            // the script then receives null.
            if (go == nullptr)
                return nullptr;
            return GetOrCreateManagedObject(AvatarBuilder::BuildHumanAvatar(*go, native));
        });
    }
    MonoObject* AvatarBuilder_BuildGenericAvatar(MonoObject* gameObject, MonoString* rootMotionName)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            GameObject* go = ResolveNativeObjectOrThrow<GameObject>(gameObject);
            if (go == nullptr)
                return nullptr;
            // A null name is passed on as an empty string, as the builder takes a std::string.
            const std::string name = rootMotionName != nullptr ? ScriptingStringToStdString(rootMotionName) : std::string();
            return GetOrCreateManagedObject(AvatarBuilder::BuildGenericAvatar(*go, name));
        });
    }

// Makes both the script name and the function name from the same two words: ROW(Avatar,
// GetLimitSign) binds "NuvraEngine.Avatar::GetLimitSign" to Avatar_GetLimitSign. A function that
// breaks this naming pattern does not compile as a row.
#define ROW(owner, name) NUVRA_BINDING("NuvraEngine." #owner "::" #name, owner##_##name)
    const BindingEntry kBindings[] = {
        ROW(Avatar, get_isValid), ROW(Avatar, get_isHuman), ROW(Avatar, SetMuscleMinMax), ROW(Avatar, SetParameter),
        ROW(Avatar, GetAxisLength), ROW(Avatar, GetPreRotation), ROW(Avatar, GetPostRotation), ROW(Avatar, INTERNAL_CALL_GetZYPostQ),
        ROW(Avatar, INTERNAL_CALL_GetZYRoll), ROW(Avatar, GetLimitSign),
        ROW(HumanTrait, get_MuscleCount), ROW(HumanTrait, get_MuscleName), ROW(HumanTrait, get_BoneCount), ROW(HumanTrait, get_BoneName),
        ROW(HumanTrait, MuscleFromBone), ROW(HumanTrait, BoneFromMuscle), ROW(HumanTrait, RequiredBone),
        ROW(HumanTrait, get_RequiredBoneCount), ROW(HumanTrait, HasCollider), ROW(HumanTrait, GetMuscleDefaultMin),
        ROW(HumanTrait, GetMuscleDefaultMax),
        ROW(AvatarBuilder, INTERNAL_CALL_BuildHumanAvatar), ROW(AvatarBuilder, BuildGenericAvatar),
    };
#undef ROW
    // Constructed during static initialisation, which hands the table for all three script classes
    // over in one go.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
