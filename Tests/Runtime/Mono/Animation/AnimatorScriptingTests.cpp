// The animator's scripting surface inside the real managed runtime: the
// records scripts exchange with the engine keep the layouts the engine reads
// and writes; every overload hands the engine the defaults it should, seen
// through recording internal calls put in place of the engine's; and a few
// bodies of the engine's own internal calls answer as scripts rely on.
#include "Runtime/Animation/Animator.h"
#include "Runtime/Animation/Avatar.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Runtime/Mono/ScriptingGlue.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Managers/ManagerTestSetup.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"
#include "Tests/Runtime/Mono/Support/MonoTestRuntime.h"
#include "Tests/Runtime/Mono/Support/ScriptComponentTestSetup.h"

#include <gtest/gtest.h>

#include <cstring>

#include <mono/metadata/class.h>
#include <mono/metadata/loader.h>
#include <mono/metadata/object.h>

#include <cstdio>
#include <map>
#include <string>

// Tests the managed Animator from both ends of its internal calls. For the outgoing side, native
// recorders replace the engine's functions and write each call with its arguments into s_Calls,
// which is compared with one long expected text. For the incoming side, scripts and direct calls
// run against a real Animator component and its native state is read back. A separate test
// compares sizes and field offsets of the exchanged structs with fixed numbers, since such structs
// cross the border as raw memory.
void RecordClassCallbacks_Motion();
void RecordClassCallbacks_AnimationClip();

namespace AnimatorScriptingTestsDetail
{
    using namespace BindingTestSupport;

    // Returns what the lookup finds without checking it; callers assert on null before using the
    // class.
    MonoClass* EngineClass(const char* name) { return GetMonoManager().FindClass(name, "NuvraEngine"); }

    // Hands the component tests the classes that animators, their controllers and avatars need, on
    // top of the common engine classes.
    void RecordClasses()
    {
        RecordManagerTestEngineClasses();
        RecordClassCallbacks_Motion();
        RecordClassCallbacks_AnimationClip();
        RecordClassCallbacks_Avatar();
        RecordClassCallbacks_RuntimeAnimatorController();
        RecordClassCallbacks_AnimatorController();
        RecordClassCallbacks_AnimatorOverrideController();
        RecordClassCallbacks_Animator();
    }

    class AnimatorScriptingTest : public ::testing::Test
    {
    protected:
        // The shared preparation runs for every test, while Animator's class initialization runs
        // once per process and comes after it, when the classes are recorded.
        void SetUp() override
        {
            ASSERT_TRUE(MonoTestRuntime::Get().Started());
            static bool s_Prepared = false;
            PrepareScriptComponentTests(&RecordClasses);
            if (!s_Prepared)
            {
                s_Prepared = true;
                Animator::InitializeClass();
            }
            // Stops a test right here if the managed engine assembly lacks the class, before
            // script calls fail in less obvious ways.
            ASSERT_NE(EngineClass("Animator"), nullptr);
        }
    };

    // ------------------------------------------------------------------
    // Recording internal calls.

    std::string s_Calls;

    // %g keeps the expected text short (0.25, 1) and writes negative infinity as "-inf", which is
    // how a start time left out by the caller shows up in Play and CrossFade.
    std::string Number(float value)
    {
        char text[32];
        std::snprintf(text, sizeof(text), "%g", value);
        return text;
    }
    // A null string becomes the word "null", so that it can be told from an empty one in the
    // record.
    std::string Text(MonoString* text) { return text != nullptr ? ScriptingStringToStdString(text) : "null"; }
    // Ends each call with a space, the last one too, which is why the expected text also ends with
    // one.
    void Record(const std::string& call) { s_Calls += call + " "; }

    // Like the other recorders, it receives the managed object first, as internal calls of
    // instance methods do. Mono calls through a bare pointer, so the parameter types and their
    // order have to match the managed declaration; nothing checks them.
    void Play(MonoObject*, int hash, int layer, float time)
    {
        Record("Play(" + std::to_string(hash) + "," + std::to_string(layer) + "," + Number(time) + ")");
    }
    // The duration stands between hash and layer: a script call with hash 7, duration 0.25 and
    // layer 2 is recorded as "CrossFade(7,0.25,2,-inf)".
    void CrossFade(MonoObject*, int hash, float duration, int layer, float time)
    {
        Record("CrossFade(" + std::to_string(hash) + "," + Number(duration) + "," + std::to_string(layer) + "," + Number(time) + ")");
    }
    // Weight, body, head, eyes, clamp is the order of the arguments; GetLookAtWeight on the
    // animator numbers them differently, with the clamp first.
    void SetLookAtWeight(MonoObject*, float weight, float body, float head, float eyes, float clamp)
    {
        Record("SetLookAtWeight(" + Number(weight) + "," + Number(body) + "," + Number(head) + "," + Number(eyes) + "," + Number(clamp) + ")");
    }
    // Four floats in 16 bytes, laid over the managed MatchTargetWeightMask: its position weights
    // start at 0 and its rotation weight at 12, as the layout test confirms.
    struct Mask
    {
        float x, y, z, rotation;
    };
    // The structs arrive as pointers, valid for the duration of the call, so their values are
    // written out at once. Of the rotation only w is recorded, which is 1 for the identity.
    void MatchTarget(MonoObject*, const Vector3f* position, const Quaternionf* rotation, int target, const Mask* mask, float start, float end)
    {
        Record("MatchTarget(" + Number(position->x) + "," + Number(position->y) + "," + Number(position->z) + "|" + Number(rotation->w) + "|"
            + std::to_string(target) + "|" + Number(mask->x) + "," + Number(mask->y) + "," + Number(mask->z) + "," + Number(mask->rotation)
            + "|" + Number(start) + "," + Number(end) + ")");
    }
    // MonoBoolean is a byte-sized integer; std::to_string promotes it to int and so writes "1" or
    // "0", not a character.
    void InterruptMatchTarget(MonoObject*, MonoBoolean complete) { Record("InterruptMatchTarget(" + std::to_string(complete) + ")"); }
    void SetUpdateMode(MonoObject*, int mode) { Record("set_updateMode(" + std::to_string(mode) + ")"); }
    // The name arrives as text here, while the ID variant gets a number. Recording under different
    // names shows which of the two an overload picked.
    void SetFloatString(MonoObject*, MonoString* name, float value) { Record("SetFloatString(" + Text(name) + "," + Number(value) + ")"); }
    void SetFloatID(MonoObject*, int id, float value) { Record("SetFloatID(" + std::to_string(id) + "," + Number(value) + ")"); }
    // The damping time comes before the delta time, so the values 0.5 and 0.125 in the script
    // would reveal a swap.
    void SetFloatStringDamp(MonoObject*, MonoString* name, float value, float damp, float dt)
    {
        Record("SetFloatStringDamp(" + Text(name) + "," + Number(value) + "," + Number(damp) + "," + Number(dt) + ")");
    }
    void SetFloatIDDamp(MonoObject*, int id, float value, float damp, float dt)
    {
        Record("SetFloatIDDamp(" + std::to_string(id) + "," + Number(value) + "," + Number(damp) + "," + Number(dt) + ")");
    }
    void SetBoolString(MonoObject*, MonoString* name, MonoBoolean value) { Record("SetBoolString(" + Text(name) + "," + std::to_string(value) + ")"); }
    void SetIntegerID(MonoObject*, int id, int value) { Record("SetIntegerID(" + std::to_string(id) + "," + std::to_string(value) + ")"); }
    void SetTriggerString(MonoObject*, MonoString* name) { Record("SetTriggerString(" + Text(name) + ")"); }
    void SetTriggerID(MonoObject*, int id) { Record("SetTriggerID(" + std::to_string(id) + ")"); }
    void ResetTriggerString(MonoObject*, MonoString* name) { Record("ResetTriggerString(" + Text(name) + ")"); }
    void ResetTriggerID(MonoObject*, int id) { Record("ResetTriggerID(" + std::to_string(id) + ")"); }
    // Returns a fixed 0, because the test looks at the request and not at the answer.
    float GetFloatString(MonoObject*, MonoString* name)
    {
        Record("GetFloatString(" + Text(name) + ")");
        return 0;
    }
    int GetIntegerID(MonoObject*, int id)
    {
        Record("GetIntegerID(" + std::to_string(id) + ")");
        return 0;
    }
    // Answers false without asking any animator; again just the call matters.
    MonoBoolean IsParameterControlledByCurveString(MonoObject*, MonoString* name)
    {
        Record("IsParameterControlledByCurveString(" + Text(name) + ")");
        return false;
    }
    // The goal is followed by a bar and the position, so "3|4,5,6" means goal 3 at (4, 5, 6).
    void SetIKPosition(MonoObject*, int goal, const Vector3f* position)
    {
        Record("SetIKPosition(" + std::to_string(goal) + "|" + Number(position->x) + "," + Number(position->y) + "," + Number(position->z) + ")");
    }

    // Swaps in the recorders by name. An Animator call missing from this table keeps the engine's
    // body and leaves no trace in s_Calls, so a newly tested member needs an entry here as well as
    // a recorder.
    void InstallRecorders()
    {
        // The keys leave out the class prefix. Two of them carry INTERNAL_CALL_: the calls that
        // take vectors and other structs by pointer.
        const std::map<std::string, const void*> fakes = {
            { "Play", reinterpret_cast<const void*>(&Play) },
            { "CrossFade", reinterpret_cast<const void*>(&CrossFade) },
            { "SetLookAtWeight", reinterpret_cast<const void*>(&SetLookAtWeight) },
            { "INTERNAL_CALL_MatchTarget", reinterpret_cast<const void*>(&MatchTarget) },
            { "InterruptMatchTarget", reinterpret_cast<const void*>(&InterruptMatchTarget) },
            { "set_updateMode", reinterpret_cast<const void*>(&SetUpdateMode) },
            { "SetFloatString", reinterpret_cast<const void*>(&SetFloatString) },
            { "SetFloatID", reinterpret_cast<const void*>(&SetFloatID) },
            { "SetFloatStringDamp", reinterpret_cast<const void*>(&SetFloatStringDamp) },
            { "SetFloatIDDamp", reinterpret_cast<const void*>(&SetFloatIDDamp) },
            { "SetBoolString", reinterpret_cast<const void*>(&SetBoolString) },
            { "SetIntegerID", reinterpret_cast<const void*>(&SetIntegerID) },
            { "SetTriggerString", reinterpret_cast<const void*>(&SetTriggerString) },
            { "SetTriggerID", reinterpret_cast<const void*>(&SetTriggerID) },
            { "ResetTriggerString", reinterpret_cast<const void*>(&ResetTriggerString) },
            { "ResetTriggerID", reinterpret_cast<const void*>(&ResetTriggerID) },
            { "GetFloatString", reinterpret_cast<const void*>(&GetFloatString) },
            { "GetIntegerID", reinterpret_cast<const void*>(&GetIntegerID) },
            { "IsParameterControlledByCurveString", reinterpret_cast<const void*>(&IsParameterControlledByCurveString) },
            { "INTERNAL_CALL_SetIKPosition", reinterpret_cast<const void*>(&SetIKPosition) },
        };
        // Registration holds for the whole process rather than for one fixture. Mono copies the
        // name, so the temporary string may go away after the call.
        for (const auto& fake : fakes)
            mono_add_internal_call(("NuvraEngine.Animator::" + fake.first).c_str(), fake.second);
    }

    // The engine's own body of an internal call.
    template<class Function>
    Function* EngineCall(const char* name)
    {
        for (const InternalCallEntry& entry : GetRegisteredInternalCalls())
            if (std::strcmp(entry.name, name) == 0)
                return reinterpret_cast<Function*>(const_cast<void*>(entry.function));
        return nullptr;
    }
}

using AnimatorScriptingTestsDetail::AnimatorScriptingTest;

// The records' sizes and field offsets as the runtime lays them out: the
// query records are what the engine fills (the orders of their fields are
// the stored ones), the description records what the avatar builder reads
// (references take 8 bytes on this 64-bit runtime, so the records are larger
// than on a 32-bit one).
TEST_F(AnimatorScriptingTest, RecordsKeepTheLayoutsTheEngineReadsAndWrites)
{
    using namespace AnimatorScriptingTestsDetail;
    struct Field
    {
        const char* name;
        // Counted from the start of the bare value, without the header a boxed object would have.
        size_t offset;
    };
    struct Layout
    {
        const char* managedName;
        size_t size;
        std::vector<Field> fields;
    };
    // Strings and arrays are stored as references, so every size and offset behind one depends on
    // the pointer width.
    const size_t reference = sizeof(void*);
    // With 8-byte references a struct holding one is rounded up to a multiple of 8, which is what
    // the extra 4 stands for: HumanBone has 16 + 44 = 60 bytes and takes 64. In SkeletonBone the
    // position fills 12 bytes and the rotation 16, which puts the scale at 28 past the reference
    // and the flag at 40. HumanLimit holds three 12-byte vectors, then a float at 36 and the flag
    // at 40, for 44 in all.
    const Layout layouts[] = {
        { "AnimatorStateInfo", 24, { { "m_Name", 0 }, { "m_Path", 4 }, { "m_NormalizedTime", 8 }, { "m_Length", 12 }, { "m_Tag", 16 }, { "m_Loop", 20 } } },
        { "AnimatorTransitionInfo", 12, { { "m_Name", 0 }, { "m_UserName", 4 }, { "m_NormalizedTime", 8 } } },
        { "AnimationInfo", 8, { { "m_ClipInstanceID", 0 }, { "m_Weight", 4 } } },
        { "MatchTargetWeightMask", 16, { { "m_PositionWeights", 0 }, { "m_RotationWeight", 12 } } },
        { "HumanLimit", 44, { { "m_Min", 0 }, { "m_Max", 12 }, { "m_Center", 24 }, { "m_AxisLength", 36 }, { "m_UseDefaultValues", 40 } } },
        { "HumanBone", 2 * reference + 44 + (reference == 8 ? 4 : 0), { { "m_BoneName", 0 }, { "m_HumanName", reference }, { "limit", 2 * reference } } },
        { "SkeletonBone", reference + 44 + (reference == 8 ? 4 : 0),
            { { "name", 0 }, { "position", reference }, { "rotation", reference + 12 }, { "scale", reference + 28 }, { "transformModified", reference + 40 } } },
        { "HumanDescription", 2 * reference + 28 + (reference == 8 ? 4 : 0),
            { { "human", 0 }, { "skeleton", reference }, { "m_ArmTwist", 2 * reference }, { "m_FeetSpacing", 2 * reference + 24 } } },
    };
    // These three checks spell out the computed sizes as plain numbers. They go by position in the
    // table, so a row inserted further up shifts the indices.
    EXPECT_EQ(layouts[5].size, reference == 8 ? 64u : 52u);
    EXPECT_EQ(layouts[6].size, reference == 8 ? 56u : 48u);
    EXPECT_EQ(layouts[7].size, reference == 8 ? 48u : 36u);
    for (const Layout& layout : layouts)
    {
        SCOPED_TRACE(layout.managedName);
        MonoClass* klass = EngineClass(layout.managedName);
        ASSERT_NE(klass, nullptr);
        // The size query below is meant for value types; a record turned into a class would no
        // longer be laid out inline, so the test stops here.
        ASSERT_TRUE(mono_class_is_valuetype(klass));
        uint32_t alignment = 0;
        // The alignment has to be passed along but isn't compared; the rounded size already
        // reflects it.
        EXPECT_EQ(static_cast<size_t>(mono_class_value_size(klass, &alignment)), layout.size);
        for (const Field& field : layout.fields)
        {
            MonoClassField* found = mono_class_get_field_from_name(klass, field.name);
            ASSERT_NE(found, nullptr) << field.name;
            // Mono counts field offsets as if the value were boxed, so the object header is taken
            // off first.
            EXPECT_EQ(mono_field_get_offset(found) - sizeof(MonoObject), field.offset) << field.name;
        }
    }
}

// Every overload with defaults, as the engine receives it: names become
// their CRC-32 where the call takes a hash, and pass as text where the
// engine hashes them; the members that do nothing make no call at all.
TEST_F(AnimatorScriptingTest, OverloadsHandTheEngineTheirDefaults)
{
    using namespace AnimatorScriptingTestsDetail;
    // CRC-32 of "Walk", and "" and null giving 0.
    EXPECT_EQ(CallText("AnimatorScriptCalls", "Hashes"), "765711723,0,0");
    // Has to come before the Overloads call, since a managed method that has already run may stay
    // bound to the function it found then.
    InstallRecorders();
    // The record is global and has no reset in the fixture, so it is emptied just before the calls
    // that count.
    s_Calls.clear();
    Call("AnimatorScriptCalls", "Overloads");
    // Left-out arguments show as their defaults: layer -1 and time -inf in Play and CrossFade, and
    // body 0, head 1, eyes 0 and clamp 0.5 in SetLookAtWeight. Each further overload replaces one
    // more of them, from left to right. "Play(765711723,...)" comes from the name "Walk",
    // "Play(7,...)" from a hash given directly.
    const std::string expected =
        "Play(765711723,-1,-inf) Play(765711723,1,-inf) Play(765711723,1,0.5) Play(7,-1,-inf) Play(7,2,-inf) "
        "CrossFade(765711723,0.25,-1,-inf) CrossFade(765711723,0.25,1,-inf) CrossFade(765711723,0.25,1,0.75) CrossFade(7,0.25,-1,-inf) "
        "CrossFade(7,0.25,2,-inf) Play(0,0,0.5) "
        "SetLookAtWeight(0.5,0,1,0,0.5) SetLookAtWeight(0.5,0.25,1,0,0.5) SetLookAtWeight(0.5,0.25,0.75,0,0.5) SetLookAtWeight(0.5,0.25,0.75,0.125,0.5) "
        "MatchTarget(1,2,3|1|4|1,0,1,0.5|0.25,1) InterruptMatchTarget(1) set_updateMode(1) set_updateMode(0) "
        "SetFloatString(Speed,1) SetFloatID(5,1) SetFloatStringDamp(Speed,1,0.5,0.125) SetFloatIDDamp(5,1,0.5,0.125) SetBoolString(Go,1) "
        "SetIntegerID(5,3) SetTriggerString(Go) SetTriggerID(5) ResetTriggerString(Go) ResetTriggerID(5) GetFloatString(Speed) GetIntegerID(5) "
        "IsParameterControlledByCurveString(Speed) SetIKPosition(3|4,5,6) ";
    // One comparison for the whole run, so a missing, additional or reordered call fails it too.
    EXPECT_EQ(s_Calls, expected);
}

// The engine's own bodies: look-at weights scaled by the overall weight but
// the clamp, IsControlled answering even for a destroyed animator that
// raises elsewhere, and an avatar assignment with null or a destroyed
// avatar clearing it.
TEST_F(AnimatorScriptingTest, LookAtWeightsDestroyedAnimatorsAndClearedAvatars)
{
    using namespace AnimatorScriptingTestsDetail;
    // The host stays inactive throughout; setting weights and avatars doesn't need a running
    // animator.
    GameObject* host = SceneBuilding::NewGameObject("Host", false);
    Animator* animator = SceneBuilding::Attach<Animator>(*host);
    MonoObject* managed = GetOrCreateManagedObject(animator);
    ASSERT_NE(managed, nullptr);

    float weight = 0.5f;
    // Invoking a managed method takes objects as they are but value types by address, hence the
    // pointer to the local float.
    Call("AnimatorScriptCalls", "LookAt", { managed, &weight });
    // The script gives just the overall weight of 0.5, so the others have their defaults: body 0
    // and eyes 0 stay 0, and head 1 * 0.5 = 0.5. The clamp remains 0.5; scaled like the rest it
    // would be 0.25.
    EXPECT_EQ(animator->GetLookAtWeight(0), 0.5f);  // clamp
    EXPECT_EQ(animator->GetLookAtWeight(1), 0.0f);  // body
    EXPECT_EQ(animator->GetLookAtWeight(2), 0.5f);  // head
    EXPECT_EQ(animator->GetLookAtWeight(3), 0.0f);  // eyes
    auto* lookAt = EngineCall<void(MonoObject*, float, float, float, float, float)>("NuvraEngine.Animator::SetLookAtWeight");
    ASSERT_NE(lookAt, nullptr);
    // With body, head and eyes all at 1, each must come out as 0.5, which the zero defaults above
    // couldn't show for body and eyes. The clamp is again 0.5 and not 0.25.
    lookAt(managed, 0.5f, 1.0f, 1.0f, 1.0f, 0.5f);
    EXPECT_EQ(animator->GetLookAtWeight(1), 0.5f);
    EXPECT_EQ(animator->GetLookAtWeight(2), 0.5f);
    EXPECT_EQ(animator->GetLookAtWeight(3), 0.5f);
    EXPECT_EQ(animator->GetLookAtWeight(0), 0.5f);

    Avatar* avatar = static_cast<Avatar*>(ProduceObject(ClassID::Avatar, 0, kMemAnimation, kCreateObjectDefault));
    avatar->Reset();
    MonoObject* managedAvatar = GetOrCreateManagedObject(avatar);
    // The answer is "False" while the animator has an avatar after the assignment, and "True" once
    // it has none.
    EXPECT_EQ(CallText("AnimatorScriptCalls", "Avatars", { managed, managedAvatar }), "False");
    EXPECT_EQ(animator->GetAvatar(), avatar);
    // Only the native avatar goes; the managed wrapper remains and is assigned again below, where
    // it has to act like null.
    DestroyObjectChecked(avatar);
    EXPECT_EQ(CallText("AnimatorScriptCalls", "Avatars", { managed, managedAvatar }), "True");
    EXPECT_EQ(animator->GetAvatar(), nullptr);
    // A plain null takes the same path without raising an exception.
    EXPECT_EQ(CallText("AnimatorScriptCalls", "Avatars", { managed, nullptr }), "True");

    DestroyObjectChecked(host);
    // The animator went with its host, but the wrapper is still there to be called. IsControlled
    // answers "False", and the member called after it raises the exception.
    EXPECT_EQ(CallText("AnimatorScriptCalls", "Destroyed", { managed }), "False,NullReferenceException:");
}
