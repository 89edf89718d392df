// Generic bindings resolved against a real hierarchy: component fields by
// the CRC-32 of their dotted paths, a game object's active state, animator
// curves that bind nothing, and the refusals (unknown attributes, custom
// types and class IDs beyond their tables, a reference curve on a float).
#include "Runtime/Animation/AnimationBindingCache.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationModule.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Kinovar/KinovarHash.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Player/Player.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace AnimationBindingCacheTests
{
// Builds a stored binding from readable arguments. The attribute is hashed here, while the path
// must already be a hash, with 0 standing for the root itself. The class ID is narrowed to 16 bits
// and the custom type to 8, so the out-of-range values used below (300 and 30) arrive unchanged
// and reach the table checks as written.
StoredGenericBinding Binding(std::uint32_t path, const char* attribute, int classID, int customType = 0, bool pptr = false)
{
    StoredGenericBinding binding;
    binding.path = path;
    binding.attribute = kinovar::CRC32(attribute);
    binding.classID = static_cast<std::uint16_t>(classID);
    binding.customType = static_cast<std::uint8_t>(customType);
    binding.isPPtrCurve = pptr ? 1 : 0;
    return binding;
}

class AnimationBindingCacheTest : public ::testing::Test
{
protected:
    // Runs before each test of the fixture, so the registrations may be repeated within one
    // process. Classes are registered before their register and initialize callbacks run, and the
    // message identifiers are set up between the two callback passes. There is no matching
    // teardown, so a test that builds a hierarchy destroys it at its end.
    void SetUp() override
    {
        InitializeRuntimeStatics();
        RegisterAnimationModule();
        RegisterLoadingClasses();
        RegisterAllClasses();
        CallRegisterClassCallbacks();
        GameObject::InitializeMessageIdentifiers();
        CallInitializeClassCallbacks();
    }
};

TEST_F(AnimationBindingCacheTest, GenericCurvesBindFieldsAndActiveState)
{
    Transform* root = SceneBuilding::NewTransform("Root");
    Transform* arm = SceneBuilding::NewTransform("Arm");
    arm->SetParent(root);
    AnimationBindingCache& cache = GetAnimationBindingCache();
    // Paths are relative to the root and leave its name out, so the arm is "Arm" and not
    // "Root/Arm".
    const std::uint32_t armPath = kinovar::CRC32("Arm");

    struct Case
    {
        const char* name;
        StoredGenericBinding binding;
        int boundType;
        int kind;
    };
    // Refusal rows differ from an accepted one in as little as possible. The reference curve on a
    // float changes just the isPPtrCurve flag of the first row, and the root's active state
    // changes just the path, from the arm's hash to 0. The animator row is the odd one: it reports
    // a float type but kind 0, so a bound type alone doesn't mean there is a target to write to.
    const Case cases[] = {
        { "a component float", Binding(armPath, "m_LocalPosition.y", 4), kBoundTypeFloat, GenericBoundCurve::kFloatField },
        { "an unknown attribute", Binding(armPath, "m_LocalPosition.q", 4), kBoundTypeNone, 0 },
        { "a reference curve on a float", Binding(armPath, "m_LocalPosition.y", 4, 0, true), kBoundTypeNone, 0 },
        { "the active state below the root", Binding(armPath, "m_IsActive", 1), kBoundTypeBool, GenericBoundCurve::kGameObjectActive },
        { "the root's own active state", Binding(0, "m_IsActive", 1), kBoundTypeNone, 0 },
        { "an animator curve writes nothing", Binding(armPath, "Speed", 95), kBoundTypeFloat, 0 },
        { "a custom type beyond the table", Binding(armPath, "m_Sprite", 212, 30), kBoundTypeNone, 0 },
        { "a custom type without a binding", Binding(armPath, "m_Sprite", 212, 22), kBoundTypeNone, 0 },
        { "a class ID beyond the table", Binding(armPath, "m_Value", 300), kBoundTypeNone, 0 },
        { "a class the object lacks", Binding(armPath, "m_Intensity", 108), kBoundTypeNone, 0 },
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        // A fresh curve for each row, so that a kind left by an earlier successful bind can't pass
        // for the result of this one.
        GenericBoundCurve bound;
        // The arm is passed in every row, even for the root's active state. That refusal therefore
        // has to come from the binding's path and not from the object.
        EXPECT_EQ(cache.BindGeneric(row.binding, *arm, bound), row.boundType);
        EXPECT_EQ(bound.kind, row.kind);
    }

    GenericBoundCurve position;
    ASSERT_EQ(cache.BindGeneric(Binding(armPath, "m_LocalPosition.y", 4), *arm, position), kBoundTypeFloat);
    // SetFloat reports whether the stored value changed: the first write of 0.375 returns true and
    // the repeat returns false. The value has an exact binary form, so the comparisons below need
    // no tolerance.
    EXPECT_TRUE(position.SetFloat(0.375f));
    EXPECT_FALSE(position.SetFloat(0.375f));
    EXPECT_EQ(arm->GetLocalPosition().y, 0.375f);
    EXPECT_EQ(position.GetFloat(), 0.375f);

    GenericBoundCurve active;
    ASSERT_EQ(cache.BindGeneric(Binding(armPath, "m_IsActive", 1), *arm, active), kBoundTypeBool);
    // A float counts as false when its magnitude is close to zero, and the sign doesn't matter.
    // 0.0005 turns the object off, while -0.002 turns it on and reads back as 1 rather than as the
    // value written.
    active.SetFloat(0.0005f);
    EXPECT_FALSE(SceneBuilding::GameObjectOf(arm).IsSelfActive());
    active.SetFloat(-0.002f);
    EXPECT_TRUE(SceneBuilding::GameObjectOf(arm).IsSelfActive());
    EXPECT_EQ(active.GetFloat(), 1.0f);
    DestroyObjectChecked(&SceneBuilding::GameObjectOf(root));
}

TEST_F(AnimationBindingCacheTest, BoolFieldsStoreZeroOrOne)
{
    // The curve is filled in by hand and points at a local byte, so no hierarchy is needed.
    // Starting at 7, which is neither 0 nor 1, makes the first write a change. -0.002 then stores
    // 1, and the final write of 1.0 reports no change because it is compared in its stored form.
    std::uint8_t field = 7;
    GenericBoundCurve bound;
    bound.kind = GenericBoundCurve::kBoolField;
    bound.targetWord = &field;
    EXPECT_TRUE(bound.SetFloat(0.0005f));
    EXPECT_EQ(field, 0);
    EXPECT_TRUE(bound.SetFloat(-0.002f));
    EXPECT_EQ(field, 1);
    EXPECT_FALSE(bound.SetFloat(1.0f));
}
}

#include "Runtime/Animation/LegacyCurveBindings.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"

namespace AnimationBindingCacheTests
{
TEST_F(AnimationBindingCacheTest, LegacyAttributesResolveByName)
{
    Transform* root = SceneBuilding::NewTransform("Root");
    LegacyTypeTreeCache cache;
    struct Case
    {
        const char* name;
        int classID;
        const char* attribute;
        int kind;
        // -1 marks rows that carry no material data; the checks on the packed slot, component and
        // property are skipped for them.
        long slot;
        int component;
        const char* property;
    };
    const Case cases[] = {
        { "whole position", 4, "m_LocalPosition", kLegacyPosition, -1, 0, nullptr },
        { "position x as a plain float", 4, "m_LocalPosition.x", kLegacyFloat, -1, 0, nullptr },
        { "rotation", 4, "m_LocalRotation", kLegacyRotation, -1, 0, nullptr },
        { "no such field", 4, "m_Missing", kLegacyUnbound, -1, 0, nullptr },
        { "active state", 1, "m_IsActive", kLegacyActive, -1, 0, nullptr },
        { "slot and alpha", 21, "[2]._Color.a", kLegacyMaterialComponent, 2, 3, "_Color" },
        { "texture offset y", 21, "_MainTex.offset.y", kLegacyMaterialScaleOffset, 0, 3, "_MainTex" },
        { "texture scale x", 21, "_MainTex.scale.x", kLegacyMaterialScaleOffset, 0, 0, "_MainTex" },
        { "plain float property", 21, "_Glow", kLegacyMaterialFloat, 0, 0, "_Glow" },
        { "r not last", 21, "_Color.rx", kLegacyUnbound, -1, 0, nullptr },
        { "unknown letter", 21, "_Color.q", kLegacyUnbound, -1, 0, nullptr },
        { "negative slot", 21, "[-1]._Color.a", kLegacyUnbound, -1, 0, nullptr },
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        // Class 1 needs the game object; the other rows get the transform. That includes the class
        // 21 rows, so a material attribute has to resolve from its text alone, without a material
        // at hand.
        Object* object = row.classID == 1 ? static_cast<Object*>(&SceneBuilding::GameObjectOf(root)) : static_cast<Object*>(root);
        void* word = nullptr;
        std::uint32_t type = 0;
        EXPECT_EQ(ResolveLegacyBinding(cache, row.classID, *object, row.attribute, word, type), row.kind != kLegacyUnbound);
        EXPECT_EQ(static_cast<int>(type & 0xF), row.kind);
        // For material bindings the pointer-sized word holds the slot number itself, not an
        // address. The type word packs the kind in bits 0 to 3, the low 24 bits of the interned
        // property name in bits 4 to 27 and the component in bits 28 to 31. "[2]._Color.a" gives
        // slot 2 and component 3, and "_MainTex.offset.y" gives component 3 as well, since scale
        // and offset share one numbering from scale x at 0.
        if (row.slot >= 0)
        {
            EXPECT_EQ(reinterpret_cast<std::intptr_t>(word), row.slot);
            EXPECT_EQ(static_cast<int>(type >> 28), row.component);
            EXPECT_EQ((type >> 4) & 0xFFFFFFu, static_cast<std::uint32_t>(FastPropertyName::Intern(row.property)) & 0xFFFFFFu);
        }
    }
    void* word = nullptr;
    std::uint32_t type = 0;
    ASSERT_TRUE(ResolveLegacyBinding(cache, 4, *root, "m_LocalPosition.x", word, type));
    // For a plain float the word is the address of the live field inside the transform, so the
    // binding stays usable only as long as that transform exists.
    EXPECT_EQ(word, &root->GetLocalPosition().x);
    DestroyObjectChecked(&SceneBuilding::GameObjectOf(root));
}

TEST_F(AnimationBindingCacheTest, LegacyPassBindsEveryKeyAtItsIndex)
{
    Transform* root = SceneBuilding::NewTransform("Root");
    Transform* arm = SceneBuilding::NewTransform("Arm");
    Transform* hand = SceneBuilding::NewTransform("Hand");
    arm->SetParent(root);
    hand->SetParent(arm);

    AnimationBindingSet keys;
    auto key = [](const char* path, int classID, const char* attribute, MonoScript* script = nullptr) {
        AnimationBindingKey k;
        k.path = path;
        k.classID = classID;
        k.attribute = attribute;
        k.script = script;
        return k;
    };
    // Insert returns the key's index, and that index later addresses both the bound curves and the
    // array of values.
    EXPECT_EQ(keys.Insert(key("Arm", 4, "m_LocalPosition")), 0);
    EXPECT_EQ(keys.Insert(key("Arm/Hand", 4, "m_LocalRotation")), 1);
    EXPECT_EQ(keys.Insert(key("Arm/Hand", 1, "m_IsActive")), 2);
    EXPECT_EQ(keys.Insert(key("Arm/Missing", 4, "m_LocalScale")), 3);
    EXPECT_EQ(keys.Insert(key("Arm", 4, "m_LocalPosition.y")), 4);
    // The same key again has its index; one differing only in script is new.
    EXPECT_EQ(keys.Insert(key("Arm", 4, "m_LocalPosition")), 0);
    // The script pointer is the root transform cast to another type. It serves as a distinct
    // non-null value that makes this key differ from the next one.
    EXPECT_EQ(keys.Insert(key("Arm", 114, "m_Speed", reinterpret_cast<MonoScript*>(root))), 5);
    EXPECT_EQ(keys.Insert(key("Arm", 114, "m_Speed")), 6);

    std::vector<BoundLegacyCurve> bound;
    std::vector<Transform*> roots;
    int channels = 0;
    BindLegacyCurves(GetLegacyTypeTreeCache(), keys, *root, bound, roots, channels);
    // One entry for each of the seven keys, bound or not. The missing child at index 3 and the
    // script field at index 5 keep their places with a type word of 0; dropping them would shift
    // the later curves away from their values.
    ASSERT_EQ(bound.size(), 7u);
    EXPECT_EQ(bound[0].GetKind(), kLegacyPosition);
    EXPECT_EQ(bound[0].targetInstanceID, arm->GetInstanceID());
    EXPECT_EQ(bound[1].GetKind(), kLegacyRotation);
    EXPECT_EQ(bound[2].GetKind(), kLegacyActive);
    EXPECT_EQ(bound[3].typeWord, 0u);
    EXPECT_EQ(bound[4].GetKind(), kLegacyFloat);
    EXPECT_EQ(bound[5].typeWord, 0u);
    // The hand is covered by the arm, its animated ancestor.
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0], arm);
    // The scale key at index 3 didn't bind, so it adds no further channel bit.
    EXPECT_EQ(channels, 1 | 2);

    // Values are matched to curves by index: 0.0005 at index 2 switches the hand off and 0.625 at
    // index 4 becomes the arm's y. Unbound entries still take up a value.
    WriteLegacyCurves(bound, { 0, 0, 0.0005f, 0, 0.625f, 0, 0 });
    EXPECT_EQ(arm->GetLocalPosition().y, 0.625f);
    EXPECT_FALSE(SceneBuilding::GameObjectOf(hand).IsSelfActive());
    EXPECT_EQ(AnimationBindingKey::ComputeHash("", ""), 4u);
    DestroyObjectChecked(&SceneBuilding::GameObjectOf(root));
}
}
