// Rect transforms: the rectangle from anchors, anchored position, size delta
// and pivot under the parent's rectangle; the local position as the pivot
// point; approximate setters; dimension messages only where a rectangle
// changed; re-parenting and the merge of a Transform into a RectTransform
// keeping the world position; the stored form's repair.
#include "Runtime/Core/GameObjects/ComponentRequirement.h"
#include "Runtime/Graphics/Sprites/Sprite.h"
#include "Runtime/Graphics/Sprites/SpriteRenderer.h"
#include "Tests/Runtime/UI/Support/CanvasTestSupport.h"

#include <cmath>
#include <limits>

// Declared by hand, since the sprite fixture below calls these three to register classes that it
// needs beyond those of the canvas fixture.
void RecordClassCallbacks_Renderer();
void RecordClassCallbacks_Sprite();
void RecordClassCallbacks_SpriteRenderer();

namespace
{
using RectTransformTest = CanvasTest::Fixture;

::testing::AssertionResult RectIs(const Rectf& r, float x, float y, float w, float h)
{
    // Compares exactly, without a tolerance. That works because the layouts checked here come out
    // as small whole numbers, which floats hold exactly. Inputs with fractions such as 0.1 would
    // need a near comparison instead.
    if (r.x == x && r.y == y && r.width == w && r.height == h)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}
}

TEST_F(RectTransformTest, TheRectFollowsAnchorsPivotAndTheParentsRect)
{
    RectTransform* root = NewRect("root");
    // The rectangle is relative to the pivot. The default 100 x 100 with a centred pivot therefore
    // starts at -50, -50.
    EXPECT_TRUE(RectIs(root->GetRect(), -50, -50, 100, 100));
    EXPECT_EQ(root->GetLocalPosition().x, 0.0f);
    EXPECT_EQ(root->GetLocalPosition().y, 0.0f);

    // All five layout inputs are given for each case, so no result depends on a default. The first
    // four expected numbers are the rectangle, the last two the local position.
    struct Case
    {
        const char* name;
        Vector2f anchorMin, anchorMax, anchored, size, pivot;
        float rect[4];
        float local[2];
    };
    // Size is the anchor span times the parent's size plus the size delta, so the inset case gives
    // 100 - 20 = 80 by 100 - 40 = 60. The rectangle starts at minus pivot times size, here -40,
    // -30. The local position is measured from the parent's pivot: the corner anchor lies at -50,
    // and an anchored position of 10 gives -40.
    const Case cases[] = {
        {"stretched child fills the parent", {0, 0}, {1, 1}, {5, 7}, {0, 0}, {0.5f, 0.5f}, {-50, -50, 100, 100}, {5, 7}},
        {"centred fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 10}, {0.5f, 0.5f}, {-10, -5, 20, 10}, {0, 0}},
        {"corner anchor, corner pivot", {0, 0}, {0, 0}, {10, 10}, {20, 20}, {0, 0}, {0, 0, 20, 20}, {-40, -40}},
        {"stretched with inset", {0, 0}, {1, 1}, {0, 0}, {-20, -40}, {0.5f, 0.5f}, {-40, -30, 80, 60}, {0, 0}},
    };
    for (const Case& c : cases)
    {
        RectTransform* child = NewRect(c.name, root);
        child->SetAnchorMin(c.anchorMin);
        child->SetAnchorMax(c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.size);
        child->SetAnchoredPosition(c.anchored);
        EXPECT_TRUE(RectIs(child->GetRect(), c.rect[0], c.rect[1], c.rect[2], c.rect[3])) << c.name;
        EXPECT_EQ(child->GetLocalPosition().x, c.local[0]) << c.name;
        EXPECT_EQ(child->GetLocalPosition().y, c.local[1]) << c.name;
    }
}

TEST_F(RectTransformTest, DimensionMessagesGoOnlyWhereARectChanged)
{
    RectTransform* root = NewRect("root", nullptr, {ClassID::CanvasGroup});
    RectTransform* stretched = NewRect("stretched", root, {ClassID::CanvasGroup});
    stretched->SetAnchorMin(Vector2f(0, 0));
    stretched->SetAnchorMax(Vector2f(1, 1));
    stretched->SetSizeDelta(Vector2f(0, 0));
    RectTransform* grandchild = NewRect("grandchild", stretched, {ClassID::CanvasGroup});
    RectTransform* fixed = NewRect("fixed", root, {ClassID::CanvasGroup});
    (void)grandchild;
    (void)fixed;
    // Building the hierarchy changes rectangles too. Clearing the record here leaves only the
    // messages of the next call.
    DimensionMessages().clear();

    // The stretched child's rect changes, the fixed child's and the
    // grandchild's (fixed size) do not.
    root->SetSizeDelta(Vector2f(200, 100));
    // The order is part of the check: the child's message comes before that of the parent whose
    // size was set.
    EXPECT_EQ(DimensionMessages(), (std::vector<std::string>{"stretched", "root"}));

    // The same value, or one within the approximate comparison: nothing.
    DimensionMessages().clear();
    root->SetSizeDelta(Vector2f(200, 100));
    // 200.00001f is not the same float as 200 but the next one above it, so an exact comparison in
    // the setter would send messages here.
    root->SetSizeDelta(Vector2f(200.00001f, 100));
    EXPECT_TRUE(DimensionMessages().empty());
    // The near value is dropped and not stored silently, so the old 200 is still there exactly.
    EXPECT_EQ(root->GetSizeDelta().x, 200.0f);

    // Moving by the local position moves the anchored position along; the
    // rect relative to the pivot stays, so no message.
    stretched->SetLocalPosition(Vector3f(3, 4, 0));
    // Anchors from 0 to 1 and a centred pivot put the reference point at the parent's centre,
    // which is also the parent's pivot. Local and anchored position are therefore the same numbers
    // here.
    EXPECT_EQ(stretched->GetAnchoredPosition().x, 3.0f);
    EXPECT_EQ(stretched->GetAnchoredPosition().y, 4.0f);
    EXPECT_TRUE(RectIs(stretched->GetRect(), -100, -50, 200, 100));
    EXPECT_EQ(stretched->GetLocalPosition().x, 3.0f);
    EXPECT_TRUE(DimensionMessages().empty());
}

TEST_F(RectTransformTest, AZeroRectIsRecomputedOnEveryRead)
{
    RectTransform* root = NewRect("root");
    root->SetSizeDelta(Vector2f(0, 0));
    // The start of the rectangle is -0.5 * 0, a negative zero, which still compares equal to 0.
    EXPECT_TRUE(RectIs(root->GetRect(), 0, 0, 0, 0));
    RectTransform* child = NewRect("child", root);
    child->SetAnchorMin(Vector2f(0, 0));
    child->SetAnchorMax(Vector2f(1, 1));
    child->SetSizeDelta(Vector2f(0, 0));
    // Stretched over an empty parent with no size delta, the child is empty as well: 1 * 0 + 0 =
    // 0.
    EXPECT_TRUE(RectIs(child->GetRect(), 0, 0, 0, 0));
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPositionAndTheSize)
{
    RectTransform* a = NewRect("a");
    a->SetSizeDelta(Vector2f(400, 400));
    RectTransform* b = NewRect("b");
    b->SetSizeDelta(Vector2f(200, 200));
    b->SetLocalPosition(Vector3f(30, -20, 0));
    RectTransform* child = NewRect("child", a);
    child->SetAnchorMin(Vector2f(0, 0));
    child->SetAnchorMax(Vector2f(1, 1));
    // Under a, the child is 400 - 300 = 100 units wide and high.
    child->SetSizeDelta(Vector2f(-300, -300));
    child->SetAnchoredPosition(Vector2f(10, 5));
    // Both are copied before the move, because the same object is read again afterwards.
    const Vector3f world = child->GetPosition();
    const Rectf rect = child->GetRect();
    // The new parent is 200 wide, so an unchanged size delta of -300 would give -100. With the
    // same anchors, keeping 100 takes a size delta of -100. The position must also adapt: b sits
    // at (30, -20), so the world point (10, 5) becomes (-20, 25) relative to it.
    ASSERT_TRUE(child->SetParent(b, kWorldPositionStays));
    EXPECT_NEAR(child->GetPosition().x, world.x, 1e-4f);
    EXPECT_NEAR(child->GetPosition().y, world.y, 1e-4f);
    // The size must match exactly, while the position above may differ by rounding on its way
    // through the parent's transform.
    EXPECT_TRUE(RectIs(child->GetRect(), rect.x, rect.y, rect.width, rect.height));
}

TEST_F(RectTransformTest, AddingARectTransformKeepsOneTransformWithItsWorldPosition)
{
    RectTransform* parent = NewRect("parent");
    parent->SetSizeDelta(Vector2f(300, 200));
    Transform* plain = SceneBuilding::NewTransform("plain");
    plain->SetParent(parent, kLocalPositionStays);
    // The parent sits at the origin, so these are the world coordinates too. The z of 5 matters
    // because anchors and anchored position cover only x and y, and the merge has to carry z over
    // as well.
    plain->SetLocalPosition(Vector3f(12, 34, 5));
    const Vector3f world = plain->GetPosition();
    // The object is held by reference because the add replaces its transform. From there on the
    // transform is fetched from the object again and the old pointer is not used.
    GameObject& go = plain->GetGameObject();
    std::string error;
    Component* added = AddComponentChecked(go, ClassID::RectTransform, nullptr, &error);
    ASSERT_NE(added, nullptr) << error;
    // The new transform must be the first component, at index 0.
    EXPECT_EQ(go.GetComponentClassIDAtIndex(0), ClassID::RectTransform);
    // Counts both class IDs, so a plain Transform left beside the new one would make 2.
    int transforms = 0;
    for (int i = 0; i < go.GetComponentCount(); ++i)
        transforms += go.GetComponentClassIDAtIndex(i) == ClassID::Transform || go.GetComponentClassIDAtIndex(i) == ClassID::RectTransform;
    EXPECT_EQ(transforms, 1);
    Transform* now = go.GetTransformComponent();
    EXPECT_NEAR(now->GetPosition().x, world.x, 1e-4f);
    EXPECT_NEAR(now->GetPosition().y, world.y, 1e-4f);
    EXPECT_NEAR(now->GetPosition().z, world.z, 1e-4f);
}

TEST_F(RectTransformTest, NonFiniteLayoutInputsBecomeZeroOnRepair)
{
    RectTransform* rt = NewRect("broken");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The setters accept NaN and infinity as they are, and CheckConsistency is what replaces them.
    // It works on each component alone: the height of 10 survives beside the infinite width. The
    // pivot's x becomes 0, not the default 0.5.
    rt->SetPivot(Vector2f(nan, 0.5f));
    rt->SetSizeDelta(Vector2f(inf, 10));
    rt->CheckConsistency();
    EXPECT_EQ(rt->GetPivot().x, 0.0f);
    EXPECT_EQ(rt->GetSizeDelta().x, 0.0f);
    EXPECT_EQ(rt->GetSizeDelta().y, 10.0f);
}

namespace
{
// Rect transforms added beside a sprite renderer, with the sprite classes
// registered.
class RectTransformOverSprite : public CanvasTest::Fixture
{
protected:
    // Records the sprite classes before the base setup runs. A fatal assertion only leaves the
    // function it is in, so the wrapper is needed to stop here as well when the base setup fails.
    void SetUp() override
    {
        RecordClassCallbacks_Renderer();
        RecordClassCallbacks_Sprite();
        RecordClassCallbacks_SpriteRenderer();
        ASSERT_NO_FATAL_FAILURE(CanvasTest::Fixture::SetUp());
    }
    // Game objects go first, so no renderer still refers to a sprite when the sprites are
    // destroyed. Sprites are not components and do not go away with a game object. The base
    // teardown has to come last.
    void TearDown() override
    {
        DestroyAllGameObjects();
        std::vector<Object*> sprites;
        // Collects the sprites into a separate vector first, so destroying them does not disturb
        // the search.
        Object::FindAllDerivedObjectPointers(ClassID::Sprite, &sprites, false);
        for (Object* sprite : sprites)
            DestroyObjectNow(sprite);
        CanvasTest::Fixture::TearDown();
    }

    // A plain GameObject with a sprite renderer, or none, that then gets a
    // rect transform added the way scripts and data do.
    RectTransform* AddRectBeside(bool withRenderer, Sprite* sprite)
    {
        Transform* plain = SceneBuilding::NewTransform("element");
        GameObject& go = plain->GetGameObject();
        if (withRenderer)
        {
            SpriteRenderer* renderer = SceneBuilding::Attach<SpriteRenderer>(go);
            renderer->SetSprite(PPtr<Sprite>(sprite));
        }
        std::string error;
        Component* added = AddComponentChecked(go, ClassID::RectTransform, nullptr, &error);
        // A fatal ASSERT is possible only in functions returning void, so this one records the
        // failure and carries on.
        EXPECT_NE(added, nullptr) << error;
        return static_cast<RectTransform*>(go.GetTransformComponent());
    }
};
}

TEST_F(RectTransformOverSprite, AddedBesideASpriteRendererItTakesTheSpritesSizeAndPivot)
{
    // 200 x 100 pixels at 100 pixels a unit, pivot a quarter across and
    // three quarters up.
    Sprite* sprite = static_cast<Sprite*>(ProduceObject(ClassID::Sprite, 0, kMemBaseObject, kCreateObjectDefault));
    sprite->Reset();
    // No texture is passed, as the rectangle, pivot and pixels per unit are enough for the size:
    // 200 / 100 = 2 and 100 / 100 = 1.
    sprite->Initialize(nullptr, Rectf{0, 0, 200, 100}, Vector2f(0.25f, 0.75f), 100.0f, 0, 0, Vector4f(0, 0, 0, 0));

    RectTransform* sized = AddRectBeside(true, sprite);
    // The size is in world units, not pixels, and the pivot is taken over as a fraction of the
    // rectangle.
    EXPECT_NEAR(sized->GetSizeDelta().x, 2.0f, 1e-5f);
    EXPECT_NEAR(sized->GetSizeDelta().y, 1.0f, 1e-5f);
    EXPECT_NEAR(sized->GetPivot().x, 0.25f, 1e-5f);
    EXPECT_NEAR(sized->GetPivot().y, 0.75f, 1e-5f);

    // The renderer's presence alone changes the result: 1 x 1 here, against 100 x 100 without a
    // renderer below.
    RectTransform* empty = AddRectBeside(true, nullptr);
    EXPECT_EQ(empty->GetSizeDelta().x, 1.0f) << "a renderer without a sprite gives a unit square";
    EXPECT_EQ(empty->GetSizeDelta().y, 1.0f);
    EXPECT_EQ(empty->GetPivot().x, 0.5f);

    RectTransform* plain = AddRectBeside(false, nullptr);
    EXPECT_EQ(plain->GetSizeDelta().x, 100.0f) << "no sprite renderer: the defaults";
    EXPECT_EQ(plain->GetSizeDelta().y, 100.0f);
}
