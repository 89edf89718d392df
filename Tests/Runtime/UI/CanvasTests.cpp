// Canvases, their manager and canvas groups: screen sizing of an overlay
// root, the manager's drawing order and its strict order over mixed modes,
// nesting, pixel perfect inheritance, scale factor bounds, repaired stored
// values, group alphas, and renderers' dirty bits and depths.
#include "Tests/Runtime/UI/Support/CanvasTestSupport.h"

#include <cmath>
#include <limits>

namespace
{
using CanvasComponent = CanvasTest::Fixture;

// Builds the object inactive, so the sorting order and mode are both in place before the canvas
// first becomes active. Activation comes last, which makes the order of calls to this helper the
// arrival order that the sorting test relies on. With no parent given, the canvas is a root.
Canvas* NewCanvas(const char* name, int mode, int order = 0, RectTransform* parent = nullptr)
{
    RectTransform* rt = CanvasTest::Fixture::NewRect(name, parent);
    GameObject& go = rt->GetGameObject();
    go.Deactivate();
    Canvas* canvas = SceneBuilding::Attach<Canvas>(go);
    canvas->SetSortingOrder(order);
    canvas->SetRenderMode(mode);
    go.Activate();
    return canvas;
}
}

TEST_F(CanvasComponent, AnOverlayRootCoversTheScreenAtItsScale)
{
    // A world canvas is not fitted to the screen: it keeps the 100 units a new rect transform
    // starts with.
    Canvas* world = NewCanvas("world", kWorldSpace);
    EXPECT_EQ(world->GetRectTransform()->GetSizeDelta().x, 100.0f);

    Canvas* canvas = NewCanvas("overlay", kScreenSpaceOverlay);
    // The size delta is the screen divided by the scale, 1024 / 2 = 512 and 768 / 2 = 384, so that
    // size times scale covers the screen again. The anchored position is the screen's centre in
    // pixels. The two pairs of numbers agree only because the scale is 2.
    canvas->SetScaleFactor(2.0f);
    RectTransform* rt = canvas->GetRectTransform();
    EXPECT_EQ(rt->GetSizeDelta().x, 512.0f);
    EXPECT_EQ(rt->GetSizeDelta().y, 384.0f);
    EXPECT_EQ(rt->GetLocalScale().x, 2.0f);
    EXPECT_EQ(rt->GetLocalScale().z, 2.0f);
    EXPECT_EQ(rt->GetAnchoredPosition().x, 512.0f);
    EXPECT_EQ(rt->GetAnchoredPosition().y, 384.0f);
    EXPECT_EQ(rt->GetAnchorMin().x, 0.0f);
    EXPECT_EQ(rt->GetAnchorMax().y, 0.0f);

    // Two different lower bounds apply. The setter stops at 0.0001, while the repair in
    // CheckConsistency raises the value further, to 0.001.
    canvas->SetScaleFactor(0.0f);
    EXPECT_EQ(canvas->GetScaleFactor(), 0.0001f);
    canvas->CheckConsistency();
    EXPECT_EQ(canvas->GetScaleFactor(), 0.001f);
}

TEST_F(CanvasComponent, TheManagerDrawsOverlaysBySortingOrderInArrivalOrder)
{
    // Two canvases share order 3 with a lower one created between them. The lower one must move to
    // the front, and the two equal ones must keep the order in which they were activated.
    Canvas* first3 = NewCanvas("a", kScreenSpaceOverlay, 3);
    Canvas* one = NewCanvas("b", kScreenSpaceOverlay, 1);
    Canvas* second3 = NewCanvas("c", kScreenSpaceOverlay, 3);
    EXPECT_EQ(GetCanvasManagerPtr()->GetCanvases(), (std::vector<Canvas*>{one, first3, second3}));
    EXPECT_EQ(one->GetRenderOrder(), 0);

    // A nested canvas without override sorting is not listed on its own.
    Canvas* nested = NewCanvas("nested", kScreenSpaceOverlay, 0, first3->GetRectTransform());
    EXPECT_EQ(nested->GetParentCanvas(), first3);
    EXPECT_EQ(nested->GetRenderOrder(), 3);
    EXPECT_EQ(first3->GetNestedCanvases(), (std::vector<Canvas*>{nested}));
    // Override sorting moves the canvas from its parent's nested list to the manager's own list,
    // so 3 entries become 4. It must never be in both lists.
    nested->SetOverrideSorting(true);
    EXPECT_EQ(GetCanvasManagerPtr()->GetCanvases().size(), 4u);
    EXPECT_TRUE(first3->GetNestedCanvases().empty());
}

TEST_F(CanvasComponent, MixedModesAndNotANumberDistancesSortInAStrictOrder)
{
    std::vector<Canvas*> canvases;
    for (int i = 0; i < 24; ++i)
    {
        // Overlays are every third canvas, and the sorting orders run from 10 down to -13. The
        // canvases are therefore created in the reverse of their sorting order.
        Canvas* c = NewCanvas("c", i % 3 == 0 ? kScreenSpaceOverlay : kWorldSpace, 10 - i);
        // NaN compares false with every number, so a plain distance comparison would call it equal
        // to both 1 and 2 although those differ. That is no strict weak order, which a comparison
        // sort needs to give a defined result.
        c->SetPlaneDistance(i % 4 == 0 ? std::numeric_limits<float>::quiet_NaN() : float(i));
        canvases.push_back(c);
    }
    GetCanvasManagerPtr()->Sort();
    const std::vector<Canvas*>& sorted = GetCanvasManagerPtr()->GetCanvases();
    ASSERT_EQ(sorted.size(), canvases.size());
    // Asks only that no canvas belongs before its predecessor. Requiring each one to be less than
    // the next would wrongly reject ties.
    for (size_t i = 0; i + 1 < sorted.size(); ++i)
        EXPECT_FALSE(CanvasOrderLess(sorted[i + 1], sorted[i])) << i;
    // The mode outweighs the sorting order: the lowest order, -13, belongs to a world canvas (i =
    // 23), yet an overlay has to come first.
    EXPECT_EQ(sorted.front()->GetRenderMode(), kScreenSpaceOverlay);
}

TEST_F(CanvasComponent, PixelPerfectAndScaleComeFromTheRoot)
{
    Canvas* root = NewCanvas("root", kScreenSpaceOverlay);
    Canvas* nested = NewCanvas("nested", kScreenSpaceOverlay, 0, root->GetRectTransform());
    root->SetPixelPerfect(true);
    // Only the root was given pixel perfect. The nested canvas reports true while this flag is on
    // and false once it is off, with the root's setting unchanged throughout.
    nested->SetOverridePixelPerfect(true);
    EXPECT_TRUE(nested->GetPixelPerfect());
    nested->SetOverridePixelPerfect(false);
    EXPECT_FALSE(nested->GetPixelPerfect());
    // Scale factor and reference pixels per unit set on a nested canvas land on the root, which is
    // why both are read back there.
    nested->SetScaleFactor(3.0f);
    EXPECT_EQ(root->GetScaleFactor(), 3.0f);
    nested->SetReferencePixelsPerUnit(50.0f);
    EXPECT_EQ(root->GetReferencePixelsPerUnit(), 50.0f);
    // Sorting layers are not a property of overlay canvases.
    root->SetSortingLayerID(12345);
    EXPECT_EQ(root->GetSortingLayerID(), 0u);
}

TEST_F(CanvasComponent, GroupAlphasMultiplyUpToTheCanvas)
{
    Canvas* canvas = NewCanvas("canvas", kScreenSpaceOverlay);
    RectTransform* outer = NewRect("outer", canvas->GetRectTransform(), {ClassID::CanvasGroup});
    RectTransform* inner = NewRect("inner", outer, {ClassID::CanvasGroup});
    RectTransform* leaf = NewRect("leaf", inner);
    CanvasGroup* outerGroup = Get<CanvasGroup>(outer);
    CanvasGroup* innerGroup = Get<CanvasGroup>(inner);
    outerGroup->SetAlpha(0.5f);
    innerGroup->SetAlpha(0.5f);
    // The walk starts at the leaf and multiplies each group's alpha into the last argument: 1.0 *
    // 0.5 * 0.5 = 0.25.
    EXPECT_EQ(GroupAlphaBetween(leaf, canvas->GetTransformPtr(), 1.0f), 0.25f);
    innerGroup->SetIgnoreParentGroups(true);
    // Ignoring parent groups drops the outer group and also the 0.8 passed in. Only the inner 0.5
    // is left, where multiplying by 0.8 would give 0.4.
    EXPECT_EQ(GroupAlphaBetween(leaf, canvas->GetTransformPtr(), 0.8f), 0.5f);
    innerGroup->SetIgnoreParentGroups(false);
    // A disabled group takes no part, neither with its alpha nor with its ignore flag. The outer
    // group is still reached and gives 1.0 * 0.5.
    innerGroup->SetEnabled(false);
    innerGroup->SetIgnoreParentGroups(true);
    EXPECT_EQ(GroupAlphaBetween(leaf, canvas->GetTransformPtr(), 1.0f), 0.5f);

    // The setter stores values outside 0 to 1 as they are, and the repair clamps them. NaN becomes
    // 1, fully opaque, and not 0.
    outerGroup->SetAlpha(1.5f);
    EXPECT_EQ(outerGroup->GetAlpha(), 1.5f);
    outerGroup->CheckConsistency();
    EXPECT_EQ(outerGroup->GetAlpha(), 1.0f);
    outerGroup->SetAlpha(std::numeric_limits<float>::quiet_NaN());
    outerGroup->CheckConsistency();
    EXPECT_EQ(outerGroup->GetAlpha(), 1.0f);
    outerGroup->SetAlpha(-2.0f);
    outerGroup->CheckConsistency();
    EXPECT_EQ(outerGroup->GetAlpha(), 0.0f);
}

TEST_F(CanvasComponent, RenderersMarkOnlyWhatChangedAndAreSyncedOnce)
{
    Canvas* canvas = NewCanvas("canvas", kScreenSpaceOverlay);
    RectTransform* rt = NewRect("element", canvas->GetRectTransform(), {ClassID::CanvasRenderer});
    CanvasRenderer* renderer = Get<CanvasRenderer>(rt);
    // Both depths are -1 until the canvas has been prepared for the first time.
    EXPECT_EQ(renderer->GetRelativeDepth(), -1);
    EXPECT_EQ(renderer->GetAbsoluteDepth(), -1);
    std::vector<UIVertex> quad;
    CanvasTest::Quad(quad, 0, 0, 10, 10);
    renderer->SetVertices(quad.data(), 4);
    Material* material = NewUIMaterial();
    renderer->SetMaterial(material, nullptr);
    // Prepare hands out the depths, starting at 0, and clears the dirty bits. The checks below
    // start from this synced state.
    canvas->Prepare();
    EXPECT_EQ(renderer->GetRelativeDepth(), 0);
    EXPECT_EQ(renderer->GetAbsoluteDepth(), 0);
    EXPECT_EQ(renderer->GetDirty(), 0);

    // White is the colour the renderer already has, and setting an equal value must not mark it.
    renderer->SetColor(ColorRGBA(1, 1, 1, 1));
    EXPECT_EQ(renderer->GetDirty(), 0);
    const int write = renderer->GetStencilWriteMaterialID();
    renderer->SetMaterial(material, nullptr);
    EXPECT_EQ(renderer->GetStencilWriteMaterialID(), write);
    EXPECT_EQ(renderer->GetDirty(), 0);
    // Two changes before the next Prepare share one dirty bit and leave one entry in the manager's
    // list, not two.
    renderer->SetColor(ColorRGBA(1, 0, 0, 1));
    renderer->SetColor(ColorRGBA(0, 1, 0, 1));
    EXPECT_EQ(renderer->GetDirty(), kDirtyColor);
    EXPECT_EQ(GetCanvasManagerPtr()->TakeNotifiedRenderers(canvas).size(), 1u);

    // Another material remakes both copies; none leaves both at 0.
    renderer->SetMaterial(NewUIMaterial(), nullptr);
    EXPECT_NE(renderer->GetStencilWriteMaterialID(), write);
    // The old copy is looked up by its ID because a kept pointer would dangle. A null result shows
    // that the copy was destroyed and not leaked.
    EXPECT_EQ(PPtr<Material>(write).Dereference(), nullptr);
    renderer->SetMaterial(nullptr, nullptr);
    EXPECT_EQ(renderer->GetStencilWriteMaterialID(), 0);
    EXPECT_EQ(renderer->GetStencilClearMaterialID(), 0);
}

TEST_F(CanvasComponent, AnInactiveRendererKeepsItsChangesAndItsOldBufferStaysReadable)
{
    Canvas* canvas = NewCanvas("canvas", kScreenSpaceOverlay);
    RectTransform* rt = NewRect("element", canvas->GetRectTransform(), {ClassID::CanvasRenderer});
    // A second, active renderer gives the canvas a reason to rebatch while the first one is
    // inactive.
    RectTransform* other = NewRect("other", canvas->GetRectTransform(), {ClassID::CanvasRenderer});
    CanvasRenderer* renderer = Get<CanvasRenderer>(rt);
    std::vector<UIVertex> quads;
    CanvasTest::Quad(quads, 0, 0, 10, 10);
    renderer->SetVertices(quads.data(), 4);
    renderer->SetMaterial(NewUIMaterial(), nullptr);
    Get<CanvasRenderer>(other)->SetVertices(quads.data(), 4);
    Get<CanvasRenderer>(other)->SetMaterial(NewUIMaterial(), nullptr);
    canvas->Prepare();

    rt->GetGameObject().Deactivate();
    // Quad appends to the vector, so it now holds two quads and the count passed on is 8.
    CanvasTest::Quad(quads, 20, 20, 30, 30);
    renderer->SetVertices(quads.data(), 8);
    Get<CanvasRenderer>(other)->SetColor(ColorRGBA(0, 0, 1, 1));
    // The other renderer's change rebatches while this one's item still
    // reads its first buffer (checked under the address sanitizer).
    canvas->Prepare();
    // Tests one bit with a mask, since other bits may be set as well. The new vertices stay
    // pending while the object is inactive.
    EXPECT_NE(renderer->GetDirty() & kDirtyVertices, 0);

    // Clearing withdraws the pending change too, so nothing is left dirty although the object was
    // never activated again.
    renderer->Clear();
    canvas->Prepare();
    EXPECT_EQ(renderer->GetDirty(), 0);
}
