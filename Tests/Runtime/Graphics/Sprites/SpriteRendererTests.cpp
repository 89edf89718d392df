// Sprite renderers drawn by the camera through the render loop on the ES 2.0
// device with the engine's sprite material: one sprite alone, two batched
// into one draw (tinted differently), runs cut at 2048 indices, and what a
// renderer without a sprite or texture does; their colour bytes, bounds and
// animation binding.
#include "Runtime/Graphics/Sprites/SpriteRenderer.h"

#include "Runtime/Core/Animation/AnimationBinding.h"
#include "Runtime/Graphics/Materials/MaterialPropertyBlock.h"
#include "Tests/Runtime/Graphics/Camera/SceneOnDeviceSupport.h"

namespace SpriteRendererTestsDetail
{
using SceneOnDeviceSupport::Rgb;

// Sprites are placed in front of an orthographic camera, one frame is rendered on the device, and
// pixels and draw statistics are read back. The helpers build on each other: MakeSprite gives a
// one-unit square, NewSpriteObject puts a sprite and colour on a new renderer, and At turns a
// world position on the z = 0 plane into a pixel of the frame. Frame statistics accumulate, so
// each test that counts draws resets them just before rendering. The last two tests check renderer
// state and animation binding without drawing.
class SpriteRendererTest : public SceneOnDeviceTest
{
protected:
    void SetUp() override
    {
        RecordClassCallbacks_Sprite();
        RecordClassCallbacks_SpriteRenderer();
        // A fatal failure inside the base set-up only leaves that function. The macro ends this
        // one too, so no camera is made on a fixture that is not ready.
        ASSERT_NO_FATAL_FAILURE(SceneOnDeviceTest::SetUp());
        m_ClassesToDestroy.push_back(ClassID::Sprite);
        // Orthographic, two units high: 64 pixels a unit, the origin at the
        // frame's centre.
        m_Camera = NewCamera(Vector3f(0, 0, -3));
        m_Camera->SetOrthographic(true);
        // The size is half the view's height, so y runs from -1 to 1.
        m_Camera->SetOrthographicSize(1.0f);
        m_Camera->SetClearFlags(2);
        // Black is the colour that the checks beside and below the sprites expect where nothing
        // was drawn.
        m_Camera->SetBackgroundColor(StoredColor{0, 0, 0, 1});
    }
    // The fixture's 4 by 4 texture as a one-unit square sprite.
    Sprite* MakeSprite()
    {
        Sprite* sprite = static_cast<Sprite*>(ProduceObject(ClassID::Sprite, 0, kMemBaseObject, kCreateObjectDefault));
        // Four texels at 4 pixels per unit make one unit, and the centred pivot spreads it half a
        // unit to each side of the object's position.
        sprite->Initialize(m_Texture, Rectf{0, 0, 4, 4}, Vector2f(0.5f, 0.5f), 4.0f, 0, kSpriteMeshFullRect,
            Vector4f(0, 0, 0, 0));
        sprite->AwakeFromLoad(kAwakeCreatedFromCode);
        return sprite;
    }
    // A sprite whose triangle list has `indexCount` indices over its quad.
    Sprite* MakeSpriteWithIndices(uint32_t indexCount)
    {
        Sprite* sprite = MakeSprite();
        std::vector<uint16_t>& indices = sprite->GetRenderData().indices;
        indices.clear();
        // The pattern repeats 0, 1, 2, 1, 2, 3: the second three of each six are shifted down by
        // 2. Any count therefore stays within the quad's four vertices, and only the length of the
        // index list changes.
        for (uint32_t i = 0; i < indexCount; ++i)
            indices.push_back(uint16_t(i % 6 < 3 ? i % 6 : (i % 6) - 2));
        return sprite;
    }
    SpriteRenderer* NewSpriteObject(Sprite* sprite, const Vector3f& position, const StoredColor& color = {1, 1, 1, 1})
    {
        SpriteRenderer* renderer = NewComponent<SpriteRenderer>("sprite", position);
        renderer->SetSprite(PPtr<Sprite>(sprite));
        renderer->SetColor(color);
        return renderer;
    }
    Rgb At(const plat::FrameImage& frame, float x, float y) const
    {
        return PixelAt(frame, *m_Camera, Vector3f(x, y, 0));
    }

    Camera* m_Camera = nullptr;
};
} // namespace SpriteRendererTestsDetail
using namespace SpriteRendererTestsDetail;

TEST_F(SpriteRendererTest, ASpriteIsDrawnAloneWithTheDefaultSpriteMaterial)
{
    // At x = -0.5 the sprite covers x from -1 to 0 and y from -0.5 to 0.5. Each texel is a quarter
    // unit wide, so (-0.9, 0.4) falls in a corner texel, and (0.5, 0) is outside.
    SpriteRenderer* renderer = NewSpriteObject(MakeSprite(), Vector3f(-0.5f, 0, 0));
    // No material was assigned, so the one found here is the renderer's default.
    ASSERT_EQ(renderer->GetMaterialCount(), 1);
    Material* material = renderer->GetMaterial(0);
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetShader()->GetShaderName(), std::string("Sprites/Default"));
    EXPECT_FALSE(renderer->GetCastShadows());

    m_Device->device()->ResetFrameStats();
    const plat::FrameImage frame = RenderOneFrame();
    EXPECT_EQ(m_Device->device()->GetFrameStats().drawCalls, 1);
    // A sprite with nothing to join is drawn directly and does not count as a batch.
    EXPECT_EQ(m_Device->device()->GetFrameStats().batches, 0);
    // Centre texels, a border texel, and nothing right of the sprite.
    ExpectColour(At(frame, -0.5f, 0.0f), Rgb{200, 120, 40}, 0, "centre");
    ExpectColour(At(frame, -0.9f, 0.4f), Rgb{240, 240, 240}, 0, "border");
    ExpectColour(At(frame, 0.5f, 0.0f), Rgb{0, 0, 0}, 0, "beside");
    EXPECT_TRUE(GLTest::MatchesGolden(frame, "sprite-alone", 1));
}

TEST_F(SpriteRendererTest, TwoSpritesOfOneTextureAreBatchedWithTheirOwnColours)
{
    Sprite* sprite = MakeSprite();
    NewSpriteObject(sprite, Vector3f(-0.5f, 0, 0));
    // This sprite covers y from -0.25 to 0.75, which leaves (0.5, -0.5) black. Its different
    // colour must not keep it out of the first sprite's batch.
    NewSpriteObject(sprite, Vector3f(0.5f, 0.25f, 0), StoredColor{0.5f, 1.0f, 1.0f, 1.0f});

    m_Device->device()->ResetFrameStats();
    const plat::FrameImage frame = RenderOneFrame();
    EXPECT_EQ(m_Device->device()->GetFrameStats().batches, 1);
    EXPECT_EQ(m_Device->device()->GetFrameStats().batchedDrawCalls, 2);
    ExpectColour(At(frame, -0.5f, 0.0f), Rgb{200, 120, 40}, 0, "first");
    // The tint halves red: 200 x 128 / 255.
    ExpectColour(At(frame, 0.5f, 0.25f), Rgb{100, 120, 40}, 1, "second, tinted");
    ExpectColour(At(frame, 0.5f, -0.5f), Rgb{0, 0, 0}, 0, "below the second");
    EXPECT_TRUE(GLTest::MatchesGolden(frame, "sprite-batched", 1));
}

TEST_F(SpriteRendererTest, RunsAreCutAt2048Indices)
{
    // Two of 999 fit one batch; one of 3000 is drawn alone; two more after.
    Sprite* small = MakeSpriteWithIndices(999);
    Sprite* large = MakeSpriteWithIndices(3000);
    // Two small sprites make 1998 indices, and adding 3000 would pass 2048, so the run ends there.
    // The large one exceeds the limit by itself but is still drawn, and the last two form a third
    // run. The shared position gives depth nothing to sort by.
    for (Sprite* sprite : {small, small, large, small, small})
        NewSpriteObject(sprite, Vector3f(0, 0, 0));
    m_Device->device()->ResetFrameStats();
    RenderOneFrame();
    EXPECT_EQ(m_Device->device()->GetFrameStats().batches, 3);
    // The large sprite's run of one counts here as well: 2 + 1 + 2.
    EXPECT_EQ(m_Device->device()->GetFrameStats().batchedDrawCalls, 5);
    EXPECT_TRUE(small->HasFence());
}

TEST_F(SpriteRendererTest, WithoutASpriteOrTextureNothingBreaks)
{
    SpriteRenderer* empty = NewComponent<SpriteRenderer>("empty", Vector3f(0, 0, 0));
    // With no sprite to measure, the bounds must collapse to zero size.
    empty->UpdateLocalAABB();
    EXPECT_EQ(empty->GetLocalAABB().extent.x, 0.0f);

    // A sprite without a texture still draws, with texture 0 and no size.
    Sprite* bare = static_cast<Sprite*>(ProduceObject(ClassID::Sprite, 0, kMemBaseObject, kCreateObjectDefault));
    bare->Initialize(nullptr, Rectf{0, 0, 4, 4}, Vector2f(0.5f, 0.5f), 4.0f, 0, kSpriteMeshFullRect, Vector4f(0, 0, 0, 0));
    SpriteRenderer* untextured = NewSpriteObject(bare, Vector3f(0, 0, 0));
    MaterialPropertyBlock block;
    untextured->GetPropertyBlock(block);
    const float* texel = block.GetVector(FastPropertyName::Intern("_MainTex_TexelSize"));
    // A null pointer would mean the property is not in the block at all, which differs from being
    // present with four zeros.
    ASSERT_NE(texel, nullptr);
    EXPECT_EQ(texel[0] + texel[1] + texel[2] + texel[3], 0.0f);
    m_Device->device()->ResetFrameStats();
    RenderOneFrame();
    // Both renderers are in the scene, but the one without a sprite adds no draw call.
    EXPECT_EQ(m_Device->device()->GetFrameStats().drawCalls, 1);
}

TEST_F(SpriteRendererTest, SameSpriteKeepsTheBoundsAndColoursPackToBytes)
{
    Sprite* sprite = MakeSprite();
    SpriteRenderer* renderer = NewSpriteObject(sprite, Vector3f(0, 0, 0));
    // Updating the renderers and asking for the world bounds first clears the refresh left by
    // setting the sprite. Only then can the second SetSprite show that assigning the same sprite
    // does not request another.
    UpdateAllRenderers();
    renderer->GetWorldAABB();
    EXPECT_FALSE(renderer->IsPendingSceneRefresh());
    renderer->SetSprite(PPtr<Sprite>(sprite));
    EXPECT_FALSE(renderer->IsPendingSceneRefresh());

    renderer->SetColor(StoredColor{0.5f, 0.5f, 0.5f, 0.5f});
    // 0.5 x 255 = 127.5 rounds to 128, or 0x80, in each byte.
    EXPECT_EQ(renderer->GetDeviceColor(), 0x80808080u);
    const int saved = GetActiveColorSpace();
    SetActiveColorSpace(1);
    // In colour space 1 the colour channels are converted from gamma to linear: 0.5 becomes about
    // 0.214, and 0.214 x 255 rounds to 55, or 0x37. Alpha, in the top byte, is not converted.
    EXPECT_EQ(renderer->GetDeviceColor(), 0x80373737u);
    // The colour space is global, so it is put back for the tests that follow. The checks between
    // are non-fatal, so a mismatch still reaches this line.
    SetActiveColorSpace(saved);
}

TEST_F(SpriteRendererTest, TheAnimationBindingServesOnlyTheSpriteReference)
{
    IAnimationBinding* binding = GetIAnimationBinding(kSpriteRendererBindingType);
    ASSERT_NE(binding, nullptr);
    GenericBinding generic;
    // A non-zero start shows that the successful call below really writes 0. The two refused calls
    // have the wrong property name, and the right name without the object reference flag.
    generic.attribute = 7;
    EXPECT_FALSE(binding->GenerateBinding("m_Color", true, generic));
    EXPECT_FALSE(binding->GenerateBinding("m_Sprite", false, generic));
    EXPECT_TRUE(binding->GenerateBinding("m_Sprite", true, generic));
    EXPECT_EQ(generic.attribute, 0u);

    Sprite* sprite = MakeSprite();
    SpriteRenderer* renderer = NewComponent<SpriteRenderer>("animated", Vector3f(0, 0, 0));
    BoundCurve bound;
    bound.targetObject = renderer;
    // The sprite travels as an instance ID: it is written through the binding, then read back both
    // from the renderer and through the binding.
    binding->SetPPtrValue(bound, sprite->GetInstanceID());
    EXPECT_EQ(renderer->GetSprite().GetInstanceID(), sprite->GetInstanceID());
    EXPECT_EQ(binding->GetPPtrValue(bound), sprite->GetInstanceID());
    // The binding holds no number to animate, so its float value reads as 0 even with a sprite
    // set.
    EXPECT_EQ(binding->GetFloatValue(bound), 0.0f);
}
