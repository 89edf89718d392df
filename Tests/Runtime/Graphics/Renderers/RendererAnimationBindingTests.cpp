// The renderer's two curve bindings through the binding registry: material
// slots by object curves, and material properties written into the
// renderer's own property block only.
#include "Runtime/Core/Animation/AnimationBinding.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Materials/MaterialPropertyBlock.h"
#include "Tests/Runtime/Graphics/Renderers/RendererTestSupport.h"

// Runs two animation bindings from the registry directly, with no clip or animator. A curve's name
// is parsed by GenerateBinding into a GenericBinding, BindValue ties that to one renderer and
// returns a number for a curve it can drive, and the BoundCurve then carries the writes and reads.
// Parsing sees no renderer, so whether a slot exists is settled only when a value is written.
TEST_F(RendererTest, MaterialPropertyCurvesParseByKindAndComponent)
{
    IAnimationBinding* binding = GetIAnimationBinding(22);
    ASSERT_NE(binding, nullptr);
    // The mask keeps the name in the low 28 bits, since the top four bits of an attribute carry
    // the kind and the component.
    const uint32_t color = uint32_t(FastPropertyName::Intern("_Color")) & 0x0FFFFFFF;
    const uint32_t offset = uint32_t(FastPropertyName::Intern("_Offset")) & 0x0FFFFFFF;
    struct Case
    {
        const char* name;
        bool objectCurve;
        bool parses;
        uint32_t attribute;
    };
    // Bits 30 and 31 hold the kind (0 vector component, 1 colour component, 2 whole value), bits
    // 28 and 29 the component. "_Color.a" is kind 1, component 3, so 0x70000000 | color;
    // "_Offset.y" is kind 0, component 1, so 0x10000000 | offset.
    const Case cases[] = {
        {"material._Color.a", false, true, (1u << 30) | (3u << 28) | color},
        {"material._Color.r", false, true, (1u << 30) | color},
        {"material._Offset.y", false, true, (1u << 28) | offset},
        {"material._Offset", false, true, (2u << 30) | offset},
        {"material._Color.alpha", false, false, 0},
        {"material._Color.q", false, false, 0},
        {"material._Color.a", true, false, 0},
        {"materials._Color", false, false, 0},
    };
    for (const Case& c : cases)
    {
        GenericBinding generic;
        EXPECT_EQ(binding->GenerateBinding(c.name, c.objectCurve, generic), c.parses) << c.name;
        if (c.parses)
            EXPECT_EQ(generic.attribute, c.attribute) << c.name;
    }
}

TEST_F(RendererTest, AnimatedPropertiesGoToTheRenderersBlockAndSlotsPastTheMaterialsAreIgnored)
{
    LoggingRenderer* renderer = NewRenderer("animated");
    renderer->SetMaterialCount(1);
    IAnimationBinding* properties = GetIAnimationBinding(22);
    IAnimationBinding* slots = GetIAnimationBinding(21);
    ASSERT_NE(properties, nullptr);
    ASSERT_NE(slots, nullptr);

    GenericBinding generic;
    ASSERT_TRUE(properties->GenerateBinding("material._Tint.y", false, generic));
    BoundCurve bound{renderer, 0, 22};
    EXPECT_EQ(properties->BindValue(*renderer, generic, bound), 100002);
    const uint32_t before = renderer->GetCustomPropertiesHash();
    properties->SetFloatValue(bound, 0.75f);
    const float* stored = renderer->GetOrCreatePropertyBlock().GetVector(FastPropertyName::Intern("_Tint"));
    ASSERT_NE(stored, nullptr);
    // Only y was written, so the block's new vector must hold zero in x.
    EXPECT_EQ(stored[0], 0.0f);
    EXPECT_EQ(stored[1], 0.75f);
    EXPECT_NE(renderer->GetCustomPropertiesHash(), before);
    EXPECT_EQ(properties->GetFloatValue(bound), 0.75f);

    EXPECT_FALSE(slots->GenerateBinding("m_Materials.Array.data[1]", false, generic)) << "float curve";
    EXPECT_FALSE(slots->GenerateBinding("m_Materials.Array.data[-1]", true, generic));
    // The name parses although the renderer has one material and thus only slot 0; the write below
    // is what gets dropped.
    ASSERT_TRUE(slots->GenerateBinding("m_Materials.Array.data[1]", true, generic));
    BoundCurve slot{renderer, 0, 21};
    EXPECT_EQ(slots->BindValue(*renderer, generic, slot), 21);
    slots->SetPPtrValue(slot, 12345);
    EXPECT_EQ(slots->GetPPtrValue(slot), 0);
    EXPECT_EQ(renderer->GetMaterial(0).GetInstanceID(), 0);
}
