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
#include "Runtime/Player/Player.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace AnimationBindingCacheTests
{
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
    void SetUp() override
    {
        InitializeRuntimeStatics();
        RegisterAnimationModule();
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
    const std::uint32_t armPath = kinovar::CRC32("Arm");

    struct Case
    {
        const char* name;
        StoredGenericBinding binding;
        int boundType;
        int kind;
    };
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
        GenericBoundCurve bound;
        EXPECT_EQ(cache.BindGeneric(row.binding, *arm, bound), row.boundType);
        EXPECT_EQ(bound.kind, row.kind);
    }

    GenericBoundCurve position;
    ASSERT_EQ(cache.BindGeneric(Binding(armPath, "m_LocalPosition.y", 4), *arm, position), kBoundTypeFloat);
    EXPECT_TRUE(position.SetFloat(0.375f));
    EXPECT_FALSE(position.SetFloat(0.375f));
    EXPECT_EQ(arm->GetLocalPosition().y, 0.375f);
    EXPECT_EQ(position.GetFloat(), 0.375f);

    GenericBoundCurve active;
    ASSERT_EQ(cache.BindGeneric(Binding(armPath, "m_IsActive", 1), *arm, active), kBoundTypeBool);
    active.SetFloat(0.0005f);
    EXPECT_FALSE(SceneBuilding::GameObjectOf(arm).IsSelfActive());
    active.SetFloat(-0.002f);
    EXPECT_TRUE(SceneBuilding::GameObjectOf(arm).IsSelfActive());
    EXPECT_EQ(active.GetFloat(), 1.0f);
    DestroyObjectChecked(&SceneBuilding::GameObjectOf(root));
}

TEST_F(AnimationBindingCacheTest, BoolFieldsStoreZeroOrOne)
{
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
