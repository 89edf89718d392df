// Generic curve bindings on the fields of a script of the real managed
// runtime: the script's property table (built once per script class, freed
// when scripts are reloaded), float and bool writes with their thresholds,
// object-reference fields that hold only their own class, and the curves
// that bind nothing.
#include "Runtime/Animation/AnimationBindingCache.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Managers/CallbackList.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Kinovar/KinovarHash.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"
#include "Tests/Runtime/Mono/Support/MonoTestRuntime.h"
#include "Tests/Runtime/Mono/Support/ScriptComponentTestSetup.h"

#include <gtest/gtest.h>

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

namespace ScriptPropertyBindingTestsDetail
{
// Binds curves to fields of a live script instance and checks each result from both sides, through
// the bound curve and through Mono's own field access. SetUp attaches a behaviour running the test
// script to a fresh transform. Tests then describe a field with Binding, hand it to the shared
// binding cache together with that transform, write through the curve they get back, and read the
// managed field with Field. The cache outlives a single test, so tests that count its tables have
// to empty it first.
class ScriptPropertyBindingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The class lookup below needs a running managed runtime. A failed ASSERT in SetUp also
        // keeps the test body from running, so tests can use the three pointers without checking
        // them.
        ASSERT_TRUE(MonoTestRuntime::Get().Started());
        PrepareScriptComponentTests();
        MonoClass* klass = GetMonoManager().FindClass("AnimatedFieldTarget", "NuvraTests");
        ASSERT_NE(klass, nullptr);
        m_Script = CreateMonoScriptFromClass(klass);
        ASSERT_NE(m_Script, nullptr);
        m_Root = SceneBuilding::NewTransform("Target");
        m_Behaviour = SceneBuilding::Attach<MonoBehaviour>(m_Root->GetGameObject());
        m_Behaviour->SetScript(PPtr<MonoScript>(m_Script));
        // The managed instance has to exist once the script is set, because Field reads straight
        // from it.
        ASSERT_NE(m_Behaviour->GetInstance(), nullptr);
    }

    // The field name survives only as its CRC32, so the cache has to find the field by hash. Call
    // this after SetUp, since it dereferences m_Script.
    StoredGenericBinding Binding(const char* attribute, bool reference = false) const
    {
        StoredGenericBinding binding;
        binding.attribute = kinovar::CRC32(attribute);
        binding.classID = ClassID::MonoBehaviour;
        binding.script = PPtr<Object>(m_Script->GetInstanceID());
        binding.isPPtrCurve = reference ? 1 : 0;
        return binding;
    }

    // Mono copies the field's raw bytes into value, so T must match the field's size: a managed
    // bool is read as std::uint8_t, a reference as MonoObject*. The name must exist on the class,
    // as the lookup result is not checked.
    template<class T>
    T Field(const char* name) const
    {
        MonoObject* instance = m_Behaviour->GetInstance();
        T value {};
        mono_field_get_value(instance, mono_class_get_field_from_name(mono_object_get_class(instance), name), &value);
        return value;
    }

    MonoScript* m_Script = nullptr;
    Transform* m_Root = nullptr;
    MonoBehaviour* m_Behaviour = nullptr;
};

TEST_F(ScriptPropertyBindingTest, FloatAndBoolFieldsTakeCurveValues)
{
    AnimationBindingCache& cache = GetAnimationBindingCache();
    GenericBoundCurve speed, lit, offsetY;
    ASSERT_EQ(cache.BindGeneric(Binding("speed"), *m_Root, speed), kBoundTypeFloat);
    EXPECT_EQ(speed.targetObject, m_Behaviour);
    EXPECT_TRUE(speed.SetFloat(4.0f));
    // SetFloat reports whether the stored value changed: the first 4.0 returns true, the repeat
    // false.
    EXPECT_FALSE(speed.SetFloat(4.0f));
    EXPECT_FLOAT_EQ(Field<float>("speed"), 4.0f);
    EXPECT_FLOAT_EQ(speed.GetFloat(), 4.0f);

    // A bool stores 1 only beyond 0.001 either side of 0.
    ASSERT_EQ(cache.BindGeneric(Binding("lit"), *m_Root, lit), kBoundTypeBool);
    // The expected bytes alternate 0, 1, 0, 1, so from the second row on a write that did nothing
    // would fail. The third row sits exactly on the threshold and still stores 0.
    const struct { float value; std::uint8_t stored; } rows[] = { { 0.0005f, 0 }, { -0.002f, 1 }, { 0.001f, 0 }, { 3.0f, 1 } };
    for (const auto& row : rows)
    {
        lit.SetFloat(row.value);
        EXPECT_EQ(Field<std::uint8_t>("lit"), row.stored) << row.value;
    }

    // One float of a stored vector binds by its dotted path.
    ASSERT_EQ(cache.BindGeneric(Binding("offset.y"), *m_Root, offsetY), kBoundTypeFloat);
    offsetY.SetFloat(-2.5f);
    EXPECT_FLOAT_EQ(Field<Vector3f>("offset").y, -2.5f);
    // x staying 0 shows that the write touched one float and not its neighbour.
    EXPECT_FLOAT_EQ(Field<Vector3f>("offset").x, 0.0f);
}

TEST_F(ScriptPropertyBindingTest, ReferenceFieldsHoldOnlyTheirOwnClass)
{
    AnimationBindingCache& cache = GetAnimationBindingCache();
    Transform* other = SceneBuilding::NewTransform("Other");
    GenericBoundCurve follow;
    // The bound type of a reference field is the class it holds.
    ASSERT_EQ(cache.BindGenericPPtr(Binding("follow", true), *m_Root, follow), ClassID::Transform);
    // The same binding passes through the general entry point too, which reports only that it is a
    // reference, not which class.
    EXPECT_EQ(cache.BindGeneric(Binding("follow", true), *m_Root, follow), kBoundTypeObjectReference);
    EXPECT_TRUE(follow.SetObjectReference(other->GetInstanceID()));
    EXPECT_EQ(follow.GetObjectReference(), other->GetInstanceID());
    EXPECT_EQ(ScriptingWrapperGetInstanceID(Field<MonoObject*>("follow")), other->GetInstanceID());
    // A game object is no Transform: the field keeps what it held.
    EXPECT_FALSE(follow.SetObjectReference(other->GetGameObject().GetInstanceID()));
    EXPECT_EQ(follow.GetObjectReference(), other->GetInstanceID());
    // Instance ID 0 stands for no object: it is accepted where the game object was refused, and
    // the managed field becomes null.
    EXPECT_TRUE(follow.SetObjectReference(0));
    EXPECT_EQ(Field<MonoObject*>("follow"), nullptr);

    GenericBoundCurve holder;
    EXPECT_EQ(cache.BindGenericPPtr(Binding("holder", true), *m_Root, holder), ClassID::GameObject);
}

TEST_F(ScriptPropertyBindingTest, CurvesThatFitNoFieldBindNothing)
{
    AnimationBindingCache& cache = GetAnimationBindingCache();
    struct Row
    {
        const char* name;
        StoredGenericBinding binding;
        // Picks the entry point to call; the flag inside the binding is set separately.
        bool reference;
    };
    StoredGenericBinding notAScript = Binding("speed");
    // The ID belongs to a live object of the wrong type, so this row covers a failed type check
    // and not a dangling reference.
    notAScript.script = PPtr<Object>(m_Root->GetInstanceID());
    const Row rows[] = {
        { "reference curve on a float field", Binding("speed", true), true },
        { "float curve on a reference field", Binding("follow"), false },
        { "field that is not stored", Binding("unstored"), false },
        { "no such field", Binding("nowhere"), false },
        { "script reference that is no script", notAScript, false },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        GenericBoundCurve out;
        // Starts from a bound kind, so finding kNotBound afterwards proves that the failed call
        // reset the curve.
        out.kind = GenericBoundCurve::kFloatField;
        const int type = row.reference ? cache.BindGenericPPtr(row.binding, *m_Root, out) : cache.BindGeneric(row.binding, *m_Root, out);
        EXPECT_EQ(type, kBoundTypeNone);
        EXPECT_EQ(out.kind, GenericBoundCurve::kNotBound);
        EXPECT_EQ(out.targetWord, nullptr);
    }
}

// Tables hold managed field offsets: the callbacks run before scripts are
// reloaded free them, and the next binding builds the table again.
TEST_F(ScriptPropertyBindingTest, ReloadingScriptsFreesTheTables)
{
    AnimationBindingCache& cache = GetAnimationBindingCache();
    // Drops tables that earlier tests may have left, otherwise the count of 1 below could be off.
    GetCallbackListTable().Invoke(1);
    GenericBoundCurve speed;
    ASSERT_EQ(cache.BindGeneric(Binding("speed"), *m_Root, speed), kBoundTypeFloat);
    // A second field of the same script reuses its table, so two bindings still count as one.
    ASSERT_EQ(cache.BindGeneric(Binding("lit"), *m_Root, speed), kBoundTypeBool);
    EXPECT_EQ(cache.GetScriptTableCount(), 1u);
    GetCallbackListTable().Invoke(1);
    EXPECT_EQ(cache.GetScriptTableCount(), 0u);
    // The curve was last bound to lit, so it must be bound again before the float write. Only the
    // callbacks ran and the instance was not replaced, so Field can still read it.
    ASSERT_EQ(cache.BindGeneric(Binding("speed"), *m_Root, speed), kBoundTypeFloat);
    speed.SetFloat(7.0f);
    EXPECT_FLOAT_EQ(Field<float>("speed"), 7.0f);
}
}
