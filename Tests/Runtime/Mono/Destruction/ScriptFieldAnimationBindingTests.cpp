// The animation binding of script components' enabled state: registration,
// which curves it accepts, and reading and writing through it.
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptFieldAnimationBinding.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"
#include "Tests/Runtime/Mono/Support/MonoTestRuntime.h"
#include "Tests/Runtime/Mono/Support/ScriptComponentTestSetup.h"

#include <gtest/gtest.h>

TEST(ScriptFieldAnimationBinding, RegisteredOnceAndForgottenAtCleanup)
{
    InitializeMonoBehaviourAnimationBinding();
    IAnimationBinding* binding = GetIAnimationBinding(kMonoBehaviourBindingType);
    ASSERT_NE(binding, nullptr);
    InitializeMonoBehaviourAnimationBinding();
    EXPECT_EQ(GetIAnimationBinding(kMonoBehaviourBindingType), binding);
    CleanupMonoBehaviourAnimationBinding();
    EXPECT_EQ(GetIAnimationBinding(kMonoBehaviourBindingType), nullptr);
    CleanupMonoBehaviourAnimationBinding();
}

TEST(ScriptFieldAnimationBinding, OnlyTheEnabledFloatCurveIsBound)
{
    MonoBehaviourPropertyBinding binding;
    GenericBinding generic;
    EXPECT_TRUE(binding.GenerateBinding("m_Enabled", false, generic));
    EXPECT_FALSE(binding.GenerateBinding("m_Enabled", true, generic)) << "reference curve";
    EXPECT_FALSE(binding.GenerateBinding("m_Speed", false, generic));
    EXPECT_FALSE(binding.GenerateBinding("", false, generic));
}

TEST(ScriptFieldAnimationBinding, CurveValuesSetAndReadTheEnabledState)
{
    ASSERT_TRUE(MonoTestRuntime::Get().Started());
    PrepareScriptComponentTests();
    GameObject* gameObject = SceneBuilding::NewGameObject("Animated", false);
    MonoBehaviour* behaviour = SceneBuilding::Attach<MonoBehaviour>(*gameObject);
    MonoBehaviourPropertyBinding binding;
    BoundCurve bound;
    EXPECT_EQ(binding.BindValue(*behaviour, GenericBinding(), bound), kAnimationBindTypeBool);
    bound.targetObject = behaviour;

    struct Case
    {
        float value;
        bool enabled;
    };
    for (const Case& c : { Case { 0.0005f, false }, Case { -0.5f, true }, Case { 0.0f, false }, Case { -0.0005f, false },
             Case { 1.0f, true }, Case { 0.002f, true } })
    {
        binding.SetFloatValue(bound, c.value);
        EXPECT_EQ(behaviour->GetEnabled(), c.enabled) << c.value;
        EXPECT_EQ(binding.GetFloatValue(bound), c.enabled ? 1.0f : 0.0f) << c.value;
    }
    EXPECT_EQ(binding.GetPPtrValue(bound), 0);
    BoundCurve empty;
    EXPECT_EQ(binding.GetFloatValue(empty), 0.0f);
    binding.SetFloatValue(empty, 1.0f); // no target: nothing happens
    DestroyObjectChecked(gameObject);
}
