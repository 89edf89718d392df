// Screen geometry of rect transforms: the point-in-rect test with and without
// a camera's ray left out (no camera: world x and y are pixels), snapping
// points and rects to the pixel grid through the root canvas, the cases that
// return the input unchanged, and the native bodies registered for the
// managed canvas classes.
#include "Runtime/UI/CanvasModule.h"
#include "Runtime/UI/RectTransformScreenGeometry.h"
#include "Tests/Runtime/UI/Support/CanvasTestSupport.h"

#include <set>
#include <string>

namespace
{
using ScreenGeometry = CanvasTest::Fixture;

// Sets the mode while the object is still inactive, so the canvas first becomes active in its
// final mode. It has no parent and is therefore a root, which the snapping functions take as their
// pixel grid.
Canvas* NewRootCanvas(int mode)
{
    RectTransform* rt = CanvasTest::Fixture::NewRect("canvas");
    rt->GetGameObject().Deactivate();
    Canvas* canvas = SceneBuilding::Attach<Canvas>(rt->GetGameObject());
    canvas->SetRenderMode(mode);
    rt->GetGameObject().Activate();
    return canvas;
}
}

TEST_F(ScreenGeometry, PointsInsideOnTheEdgeAndOutside)
{
    // Without a rect transform there is nothing to limit the point, so even one far off the screen
    // counts as inside.
    EXPECT_TRUE(RectangleContainsScreenPoint(Vector2f(-1e6f, 3), nullptr, nullptr));
    RectTransform* rt = NewRect("element");
    rt->SetSizeDelta(Vector2f(20, 10));
    // The pivot is at the centre and there is no parent, so the rectangle covers x from 90 to 110
    // and y from 45 to 55 in world units, which are pixels here.
    rt->SetLocalPosition(Vector3f(100, 50, 0));
    struct Case
    {
        Vector2f point;
        bool inside;
    };
    // Edges belong to the rectangle: the corner (90, 45) and the point at x = 110 are inside. Half
    // a pixel past the right edge, at 110.5, is outside, as is y = 56 above the top at 55.
    const Case cases[] = {{{100, 50}, true}, {{90, 45}, true}, {{110, 52}, true}, {{110.5f, 52}, false}, {{100, 56}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(RectangleContainsScreenPoint(c.point, rt, nullptr), c.inside) << c.point.x << ", " << c.point.y;

    // The corners go round the square in order, since neighbours in the array form its sides. A
    // point on a side has distance 0. (13, 14) lies 3 to the right of and 4 above the corner (10,
    // 10), so its distance is sqrt(9 + 16) = 5.
    const Vector3f corners[4] = {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}};
    EXPECT_EQ(PointToQuadDistance(corners, Vector2f(10, 5)), 0.0f);
    EXPECT_FLOAT_EQ(PointToQuadDistance(corners, Vector2f(13, 14)), 5.0f);
}

TEST_F(ScreenGeometry, SnappingRoundsToWholePixelsUnderTheRootCanvas)
{
    Canvas* canvas = NewRootCanvas(kScreenSpaceOverlay);
    RectTransform* element = NewRect("element", canvas->GetRectTransform());
    element->SetSizeDelta(Vector2f(10.3f, 10.3f));
    // Halves round up, not away from zero: -2.5 becomes -2, where std::round on the local value
    // would give -3.
    const Vector2f snapped = PixelAdjustPoint(Vector2f(3.4f, -2.5f), element, canvas);
    EXPECT_FLOAT_EQ(snapped.x, 3.0f);
    EXPECT_FLOAT_EQ(snapped.y, -2.0f);
    // The element reaches from -5.15 to 5.15 around its pivot. Those edges snap to -5 and 5, which
    // makes the width 10.
    const Rectf rect = PixelAdjustRect(element, canvas);
    EXPECT_FLOAT_EQ(rect.x, -5.0f);
    EXPECT_FLOAT_EQ(rect.width, 10.0f);

    // Left alone: no canvas, a world canvas, a transform scaled to zero.
    EXPECT_FLOAT_EQ(PixelAdjustPoint(Vector2f(3.4f, 0), element, nullptr).x, 3.4f);
    // A zero scale has no inverse, so a snapped pixel could not be brought back into the element's
    // local space. The point is returned as it came.
    element->SetLocalScale(Vector3f(0, 0, 0));
    EXPECT_FLOAT_EQ(PixelAdjustPoint(Vector2f(3.4f, 0), element, canvas).x, 3.4f);
    Canvas* world = NewRootCanvas(kWorldSpace);
    RectTransform* inWorld = NewRect("in world", world->GetRectTransform());
    inWorld->SetSizeDelta(Vector2f(10.3f, 10.3f));
    EXPECT_FLOAT_EQ(PixelAdjustRect(inWorld, world).width, 10.3f);
    // With no rect transform there is no rectangle to hand back unchanged, so the result is an
    // empty one.
    EXPECT_FLOAT_EQ(PixelAdjustRect(nullptr, world).width, 0.0f);
}

TEST_F(ScreenGeometry, TheManagedCanvasClassesReachTheirNativeBodies)
{
    // The names have to match the registered strings letter for letter. Properties appear with
    // get_ or set_, and some calls carry an INTERNAL_ prefix, so renaming a native entry means
    // changing it here as well.
    const char* canvasCalls[] = {"get_renderMode", "set_renderMode", "get_isRootCanvas", "get_worldCamera",
        "set_worldCamera", "INTERNAL_get_pixelRect", "get_scaleFactor", "set_scaleFactor", "get_referencePixelsPerUnit",
        "set_referencePixelsPerUnit", "get_overridePixelPerfect", "set_overridePixelPerfect", "get_pixelPerfect",
        "set_pixelPerfect", "get_planeDistance", "set_planeDistance", "get_renderOrder", "get_overrideSorting",
        "set_overrideSorting", "get_sortingOrder", "set_sortingOrder", "get_sortingLayerID", "set_sortingLayerID",
        "get_sortingLayerName", "set_sortingLayerName", "GetDefaultCanvasMaterial", "GetDefaultCanvasTextMaterial"};
    const char* rendererCalls[] = {"INTERNAL_CALL_SetColor", "GetColor", "GetAlpha", "SetAlpha", "get_isMask",
        "set_isMask", "SetMaterial", "GetMaterial", "SetVerticesInternal", "SetVerticesInternalArray", "Clear",
        "get_relativeDepth", "get_absoluteDepth"};
    const char* utilityCalls[] = {"INTERNAL_CALL_RectangleContainsScreenPoint", "INTERNAL_CALL_PixelAdjustPoint",
        "PixelAdjustRect"};
    std::set<std::string> expected;
    for (const char* name : canvasCalls)
        expected.insert(std::string("NuvraEngine.Canvas::") + name);
    for (const char* name : rendererCalls)
        expected.insert(std::string("NuvraEngine.CanvasRenderer::") + name);
    for (const char* name : utilityCalls)
        expected.insert(std::string("NuvraEngine.RectTransformUtility::") + name);
    // Comparing whole sets catches a difference in either direction, a name that is not registered
    // as well as a registered one that is not listed. The order of the table plays no part.
    std::set<std::string> registered;
    for (int i = 0; i < GetCanvasInternalCallCount(); ++i)
    {
        registered.insert(GetCanvasInternalCallName(i));
        // A registered name alone is not enough, as an entry must also have a body. The name is
        // printed because the index would say little.
        EXPECT_NE(GetCanvasInternalCallFunction(i), nullptr) << GetCanvasInternalCallName(i);
    }
    EXPECT_EQ(registered, expected);
}
