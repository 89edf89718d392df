// The camera component without a device: its rectangles against the window,
// validity, aspect, consistency repairs, matrices and custom projections,
// the conversions between world, screen and viewport space, its place in
// the scene render manager; and the shared viewport and projection helpers.
#include "Runtime/Core/GameObjects/GameObjectQueries.h"
#include "Runtime/Graphics/Camera/CameraUtil.h"
#include "Runtime/Mono/ScriptRenderHooks.h"
#include "Tests/Runtime/Graphics/Camera/SceneTestSupport.h"

#include <cmath>

// Near and far edges are rounded separately, halves going up, and the size is their difference.
// For x -0.6 and width 10.2 the edges -0.6 and 9.6 become -1 and 10, so the width is 11; rounding
// the width itself would give 10. In the last row the far edge -4 counts as 0, so the width is 0 -
// (-5) = 5.
TEST(CameraUtil, RoundRectToPixelsRoundsTheEdges)
{
    struct Case
    {
        Rectf in;
        RectInt out;
    };
    const Case cases[] = {
        {{-0.6f, 0.4f, 10.2f, 10.2f}, {-1, 0, 11, 11}},
        {{0.5f, 0.5f, 1.0f, 1.0f}, {1, 1, 1, 1}},
        {{0.0f, 0.0f, 640.0f, 960.0f}, {0, 0, 640, 960}},
        // Two halves of 9 pixels stay adjacent.
        {{4.5f, 0.0f, 4.5f, 1.0f}, {5, 0, 4, 1}},
        // A far edge left of the origin gives no negative wrap.
        {{-5.0f, -5.0f, 1.0f, 1.0f}, {-5, -5, 5, 5}},
    };
    for (const Case& c : cases)
    {
        const RectInt r = RoundRectToPixels(c.in);
        EXPECT_EQ(r.x, c.out.x) << c.in.x;
        EXPECT_EQ(r.y, c.out.y) << c.in.x;
        EXPECT_EQ(r.width, c.out.width) << c.in.x;
        EXPECT_EQ(r.height, c.out.height) << c.in.x;
    }
}

TEST(CameraUtil, ProjectAndUnprojectHandleTheirDegenerateCases)
{
    Matrix4x4f projection, view, worldToClip, clipToWorld, cameraToWorld;
    projection.SetPerspective(60.0f, 1.0f, 0.3f, 100.0f);
    // The camera looks along +z in world space but down -z in view space, so the view matrix flips
    // z.
    view.SetScale(Vector3f(1, 1, -1));
    MultiplyMatrices4x4(&projection, &view, &worldToClip);
    InvertMatrix4x4Full(worldToClip, clipToWorld);
    InvertMatrix4x4Full(view, cameraToWorld);
    const RectInt viewport{0, 0, 100, 100};
    // Starts at ones, so that the zeros expected after the failed call show that the function
    // cleared it.
    Vector3f out(1, 1, 1);
    // A point in the camera plane has clip w 0.
    EXPECT_FALSE(CameraProject(Vector3f(3, 2, 0), cameraToWorld, worldToClip, viewport, out));
    EXPECT_EQ(out.x, 0.0f);
    EXPECT_EQ(out.z, 0.0f);
    // The point is on the view axis, so it lands in the middle of the 100 pixel viewport; z
    // returns the distance in front of the camera, not a normalised depth.
    ASSERT_TRUE(CameraProject(Vector3f(0, 0, 5), cameraToWorld, worldToClip, viewport, out));
    EXPECT_FLOAT_EQ(out.x, 50.0f);
    EXPECT_FLOAT_EQ(out.y, 50.0f);
    EXPECT_FLOAT_EQ(out.z, 5.0f);
    // Distance 0 on a perspective camera is the camera position.
    ASSERT_TRUE(CameraUnProject(Vector3f(10, 80, 0), cameraToWorld, clipToWorld, viewport, out));
    EXPECT_NEAR(out.x, 0.0f, 1e-5f);
    EXPECT_NEAR(out.y, 0.0f, 1e-5f);
    EXPECT_NEAR(out.z, 0.0f, 1e-5f);

    // An orthographic camera keeps the screen x and y at every distance.
    projection.SetOrtho(-5, 5, -5, 5, 0.3f, 100.0f);
    // Both matrices derive from the projection, so they have to be rebuilt after it changes.
    MultiplyMatrices4x4(&projection, &view, &worldToClip);
    InvertMatrix4x4Full(worldToClip, clipToWorld);
    Vector3f nearPoint, farPoint;
    ASSERT_TRUE(CameraUnProject(Vector3f(75, 25, 1), cameraToWorld, clipToWorld, viewport, nearPoint));
    ASSERT_TRUE(CameraUnProject(Vector3f(75, 25, 40), cameraToWorld, clipToWorld, viewport, farPoint));
    // Pixel 75 of 100 is halfway from the centre to the right edge, 0.5 * 5 = 2.5; pixel 25 gives
    // -2.5 in the same way.
    EXPECT_NEAR(nearPoint.x, 2.5f, 1e-4f);
    EXPECT_NEAR(nearPoint.y, -2.5f, 1e-4f);
    EXPECT_NEAR(farPoint.x, nearPoint.x, 1e-4f);
    EXPECT_NEAR(farPoint.y, nearPoint.y, 1e-4f);
    EXPECT_NEAR(farPoint.z, 40.0f, 1e-3f);
}

TEST(CameraUtil, ProjectionPlanesPointInwardsInOrder)
{
    Matrix4x4f ortho;
    ortho.SetOrtho(-2, 2, -1, 1, 1, 11);
    Plane planes[6];
    ExtractProjectionPlanes(ortho, planes);
    // Left x >= -2, right x <= 2, bottom y >= -1, top y <= 1, near and far
    // along -z (view space looks down -z).
    const float expected[6][4] = {{1, 0, 0, 2}, {-1, 0, 0, 2}, {0, 1, 0, 1}, {0, -1, 0, 1}, {0, 0, -1, -1}, {0, 0, 1, 11}};
    // A point is inside where dot(normal, p) + distance >= 0. Near at 1 means z <= -1, so the
    // normal is (0, 0, -1) with distance -1; far at 11 means z >= -11, so it is (0, 0, 1) with
    // distance 11.
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_NEAR(planes[i].normal.x, expected[i][0], 1e-5f) << i;
        EXPECT_NEAR(planes[i].normal.y, expected[i][1], 1e-5f) << i;
        EXPECT_NEAR(planes[i].normal.z, expected[i][2], 1e-5f) << i;
        EXPECT_NEAR(planes[i].distance, expected[i][3], 1e-4f) << i;
    }
}

class CameraTest : public SceneTest
{
};

TEST_F(CameraTest, PixelRectsFollowTheWindowAndClipToIt)
{
    Camera* camera = NewCamera(Vector3f(0, 0, 0));
    EXPECT_FLOAT_EQ(camera->GetAspect(), 640.0f / 960.0f) << "the implicit aspect follows the window";
    camera->SetNormalizedViewportRect(Rectf{0.5f, -0.25f, 1.0f, 0.5f});
    // Scaled to the 640 x 960 window, the rectangle spans x 320 to 960 and y -240 to 240. Clipping
    // leaves x 320 to 640 and y 0 to 240.
    const Rectf r = camera->GetPixelRect();
    EXPECT_FLOAT_EQ(r.x, 320.0f);
    EXPECT_FLOAT_EQ(r.y, 0.0f);
    EXPECT_FLOAT_EQ(r.width, 320.0f);
    EXPECT_FLOAT_EQ(r.height, 240.0f);
    EXPECT_TRUE(camera->IsValidToRender());
    // Starts at pixel 960, past the right edge, so clipping leaves no width to render into.
    camera->SetNormalizedViewportRect(Rectf{1.5f, 0.0f, 1.0f, 1.0f});
    EXPECT_FLOAT_EQ(camera->GetPixelRect().width, 0.0f);
    EXPECT_FALSE(camera->IsValidToRender());
    camera->SetNormalizedViewportRect(Rectf{0.0f, 0.0f, 1.0f, 0.0f});
    EXPECT_FLOAT_EQ(camera->GetAspect(), 1.0f) << "a zero height gives aspect 1";

    // A window change reaches cameras with an implicit aspect only.
    camera->SetNormalizedViewportRect(Rectf{0, 0, 1, 1});
    GetSceneRenderManager().SetWindowRect(Rectf{0, 0, 800, 400});
    EXPECT_FLOAT_EQ(camera->GetAspect(), 2.0f);
    // An explicit aspect sticks; an implicit one would return to 640 / 960 with the window change
    // below.
    camera->SetAspect(1.5f);
    GetSceneRenderManager().SetWindowRect(Rectf{0, 0, 640, 960});
    EXPECT_FLOAT_EQ(camera->GetAspect(), 1.5f);
}

TEST_F(CameraTest, ConsistencyKeepsClipPlanesApart)
{
    Camera* camera = NewCamera(Vector3f(0, 0, 0));
    camera->SetNear(0.001f);
    camera->SetFar(0.0f);
    // Near is raised to 0.01, and far, which lies before it, is put 0.01 beyond the repaired near,
    // giving 0.02. Working from the unrepaired 0.001 would give 0.011.
    camera->CheckConsistency();
    EXPECT_FLOAT_EQ(camera->GetNear(), 0.01f);
    EXPECT_FLOAT_EQ(camera->GetFar(), 0.02f);
    camera->SetOrthographic(true);
    camera->SetNear(-2.0f);
    camera->SetFar(-3.0f);
    camera->CheckConsistency();
    EXPECT_FLOAT_EQ(camera->GetNear(), -2.0f) << "orthographic cameras keep a negative near";
    EXPECT_FLOAT_EQ(camera->GetFar(), -1.99f);
    camera->SetRenderingPath(7);
    camera->CheckConsistency();
    EXPECT_EQ(camera->GetRenderingPath(), 2);
}

TEST_F(CameraTest, ObliqueProjectionsLeaveTheNonObliqueOneForOtherNearPlanes)
{
    Camera* camera = NewCamera(Vector3f(0, 0, 0));
    Matrix4x4f straight;
    straight.SetFrustum(-1.0f, 1.0f, 0.5f, -0.5f, 0.3f, 1000.0f);
    camera->SetProjectionMatrix(straight);
    Matrix4x4f oblique = straight;
    // This off-diagonal term makes the matrix oblique. Setting it must not replace the last
    // straight projection, from which the one for another near plane is worked out.
    oblique.Get(2, 0) = 0.25f;
    camera->SetProjectionMatrix(oblique);
    Matrix4x4f atNear;
    camera->CalculateProjectionWithNear(0.6f, atNear);
    // The same angular extent at twice the near distance.
    EXPECT_NEAR(atNear.Get(0, 0), straight.Get(0, 0), 1e-5f);
    EXPECT_NEAR(atNear.Get(1, 1), straight.Get(1, 1), 1e-5f);
    // The oblique term must be gone, as the result comes from straight and not from the matrix set
    // last.
    EXPECT_EQ(atNear.Get(2, 0), 0.0f);
    EXPECT_NEAR(atNear.Get(2, 3), -(2.0f * 1000.0f * 0.6f) / (1000.0f - 0.6f), 1e-4f);
    EXPECT_NEAR(camera->GetProjectionNear(), 0.3f, 1e-6f) << "off-diagonal terms keep the fields";
    camera->SetProjectionMatrix(straight);
    EXPECT_NEAR(camera->GetProjectionFar(), 1000.0f, 0.5f);
}

TEST_F(CameraTest, ConversionsBetweenWorldScreenAndViewportRoundTrip)
{
    Camera* camera = NewCamera(Vector3f(1, 2, -4));
    // The camera sits at z -4 looking along +z, so the point at z 6 is 10 in front of it; being on
    // the axis, it falls on the window's centre, (320, 480).
    const Vector3f centre = camera->WorldToScreenPoint(Vector3f(1, 2, 6));
    EXPECT_NEAR(centre.x, 320.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 480.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    const Vector3f viewport = camera->WorldToViewportPoint(Vector3f(1, 2, 6));
    EXPECT_NEAR(viewport.x, 0.5f, 1e-5f);
    // x and y are pixels and z is the distance from the camera, the same layout WorldToScreenPoint
    // returns, which is why the two undo each other.
    const Vector3f world = camera->ScreenToWorldPoint(Vector3f(100, 700, 7));
    const Vector3f back = camera->WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, 100.0f, 1e-2f);
    EXPECT_NEAR(back.y, 700.0f, 1e-2f);
    EXPECT_NEAR(back.z, 7.0f, 1e-3f);
    Vector3f origin, direction;
    camera->ViewportPointToRay(Vector3f(0.5f, 0.5f, 0), origin, direction);
    EXPECT_NEAR(direction.z, 1.0f, 1e-5f);
    // The ray starts on the near plane, 0.3 ahead of the camera at z -4, not at the camera itself.
    EXPECT_NEAR(origin.z, -4.0f + 0.3f, 1e-4f);

    // Turned half around the y axis it looks down world -z.
    Camera* turned = NewCamera(Vector3f(0, 0, 0), Quaternionf(0, 1, 0, 0));
    // z counts along the direction the camera looks, so a point 3 in front gives 3 and a point
    // behind gives a negative value; the sign tells the two apart.
    EXPECT_NEAR(turned->WorldToScreenPoint(Vector3f(0, 0, -3)).z, 3.0f, 1e-4f);
    EXPECT_LT(turned->WorldToScreenPoint(Vector3f(0, 0, 3)).z, 0.0f) << "behind the camera";
}

// Across the far plane along the bottom of the 640 x 960 window: the
// frustum's width there, 2 far tan(fov / 2) aspect, or 2 size aspect.
TEST_F(CameraTest, FarPlaneWorldWidthIsTheFrustumWidthAtTheFarPlane)
{
    const float aspect = 640.0f / 960.0f;
    // Rows fill in both fov and size, though one of them applies. At 90 degrees the tangent of the
    // half angle is 1, so the second row is 2 * 20 * 2/3, about 26.67; the orthographic widths do
    // not depend on far.
    const struct { bool orthographic; float far, fov, size, expected; } cases[] = {
        {false, 100.0f, 60.0f, 5.0f, 2.0f * 100.0f * std::tan(30.0f * 3.14159265f / 180.0f) * aspect},
        {false, 20.0f, 90.0f, 5.0f, 2.0f * 20.0f * aspect},
        {true, 100.0f, 60.0f, 5.0f, 2.0f * 5.0f * aspect},
        {true, 50.0f, 60.0f, 2.0f, 2.0f * 2.0f * aspect},
    };
    for (const auto& c : cases)
    {
        Camera* camera = NewCamera(Vector3f(1, 2, -4));
        camera->SetOrthographic(c.orthographic);
        camera->SetFar(c.far);
        camera->SetFov(c.fov);
        camera->SetOrthographicSize(c.size);
        EXPECT_NEAR(camera->GetFarPlaneWorldWidth(), c.expected, c.expected * 1e-4f)
            << (c.orthographic ? "orthographic" : "perspective") << " far " << c.far;
        EXPECT_FALSE(camera->GetStereoEnabled());
    }
}

TEST_F(CameraTest, CamerasJoinTheManagerByDepthAndLeaveWhenDisabled)
{
    Camera* late = NewCamera(Vector3f(0, 0, 0));
    late->SetDepth(5);
    Camera* early = NewCamera(Vector3f(0, 0, 0));
    early->SetDepth(-1);
    // A reference, so the later checks see the manager's changes without asking again. The list
    // holds instance ids in order of rising depth.
    const std::vector<int>& cameras = GetSceneRenderManager().GetScreenCameras();
    ASSERT_EQ(cameras.size(), 2u);
    EXPECT_EQ(cameras[0], early->GetInstanceID());
    early->SetDepth(10);
    EXPECT_EQ(cameras[0], late->GetInstanceID()) << "a new depth moves an enabled camera at once";
    early->SetEnabled(false);
    EXPECT_EQ(cameras.size(), 1u);

    // A camera for a display this platform does not have turns itself off.
    Transform* transform = SceneBuilding::NewTransform("display 1", false);
    // Attached to an inactive object, so that the display is set before activation and
    // AwakeFromLoad can act on it.
    Camera* other = SceneBuilding::Attach<Camera>(SceneBuilding::GameObjectOf(transform));
    other->SetTargetDisplay(1);
    SceneBuilding::GameObjectOf(transform).Activate();
    other->AwakeFromLoad(kAwakeCreatedFromCode);
    EXPECT_FALSE(other->GetEnabled());
    EXPECT_EQ(cameras.size(), 1u);
}

// The main camera is the enabled camera of the first active game object
// tagged "MainCamera": a disabled one is passed over, an inactive one is not
// in the tagged list at all.
TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledCameraOfTheMainCameraTag)
{
    constexpr uint16_t kMainCameraTag = 5;
    EXPECT_EQ(FindMainCamera(), nullptr);
    Camera* disabled = NewCamera(Vector3f(0, 0, 0));
    disabled->GetGameObject().SetTag(kMainCameraTag);
    disabled->SetEnabled(false);
    Camera* inactive = NewCamera(Vector3f(0, 0, 0));
    inactive->GetGameObject().SetTag(kMainCameraTag);
    inactive->GetGameObject().Deactivate(kNormalDeactivate);
    Camera* untagged = NewCamera(Vector3f(0, 0, 0));
    // Each of the three fails one condition: disabled, inactive, or enabled but without the tag.
    EXPECT_EQ(FindMainCamera(), nullptr);
    Camera* main = NewCamera(Vector3f(0, 0, 0));
    main->GetGameObject().SetTag(kMainCameraTag);
    EXPECT_EQ(FindMainCamera(), main);
    // This camera was created before main, yet it is tagged later and so joins the list behind it.
    untagged->GetGameObject().SetTag(kMainCameraTag);
    EXPECT_EQ(FindMainCamera(), main) << "the tagged list keeps its order of linking";
}

TEST_F(CameraTest, CullingFindsTheRenderersInViewAndTellsThemWhenThatChanges)
{
    Camera* camera = NewCamera(Vector3f(0, 0, -5));
    LoggingRenderer* inside = NewRenderer("inside");
    LoggingRenderer* behind = NewRenderer("behind");
    LoggingRenderer* otherLayer = NewRenderer("layer");
    for (LoggingRenderer* r : {inside, behind, otherLayer})
        r->SetMaterialCount(1);
    TransformOf(behind).SetPosition(Vector3f(0, 0, -10));
    otherLayer->GetGameObject().SetLayer(5);
    // Clears bit 5 alone, so layer 5 is the one layer this camera skips.
    camera->SetCullingMask(~(1u << 5));
    UpdateAllRenderers();
    CullResults results;
    GetScene().BeginFrameVisibility();
    camera->Cull(results);
    ASSERT_TRUE(results.isValid);
    ASSERT_EQ(results.visibleNodes.size(), 1u);
    EXPECT_EQ(results.visibleNodes[0].renderer, static_cast<BaseRenderer*>(inside));
    EXPECT_EQ(results.visibleNodes[0].worldAABB.extent.x, 0.5f);
    EXPECT_TRUE(inside->IsVisibleInScene());
    EXPECT_FALSE(behind->IsVisibleInScene());

    TransformOf(inside).SetPosition(Vector3f(100, 0, 0));
    TransformOf(behind).SetPosition(Vector3f(0, 0, 0));
    CullResults next;
    GetScene().BeginFrameVisibility();
    camera->Cull(next);
    ASSERT_EQ(next.visibleNodes.size(), 1u);
    EXPECT_EQ(next.visibleNodes[0].renderer, static_cast<BaseRenderer*>(behind));
    // Gaining visibility shows at once, within the cull. Losing it shows at the next
    // BeginFrameVisibility, so one more frame has to start before inside drops out.
    EXPECT_TRUE(behind->IsVisibleInScene());
    // Told at the start of the frame after the one that no longer saw it.
    EXPECT_TRUE(inside->IsVisibleInScene());
    GetScene().BeginFrameVisibility();
    EXPECT_FALSE(inside->IsVisibleInScene()) << "it left the view";

    // A camera that cannot render culls nothing.
    camera->SetNormalizedViewportRect(Rectf{0, 0, 0, 1});
    CullResults none;
    camera->Cull(none);
    EXPECT_FALSE(none.isValid);
}

TEST_F(CameraTest, CopyFromTakesThePlacementAndSettingsButNotHDR)
{
    Camera* source = NewCamera(Vector3f(3, 4, 5), Quaternionf(0, 0.6f, 0, 0.8f));
    source->SetFov(35.0f);
    source->SetClearFlags(3);
    source->SetCullingMask(0x0F);
    source->GetGameObject().SetLayer(7);
    Camera* copy = NewCamera(Vector3f(0, 0, 0));
    copy->CopyFrom(*source);
    EXPECT_EQ(copy->GetFov(), 35.0f);
    EXPECT_EQ(copy->GetClearFlags(), 3);
    EXPECT_EQ(copy->GetCullingMask(), 0x0Fu);
    EXPECT_EQ(copy->GetGameObject().GetLayer(), 7u);
    // The quaternion (0, 0.6, 0, 0.8) turns forward to (2 * 0.6 * 0.8, 0, 1 - 2 * 0.36) = (0.96,
    // 0, 0.28). A point 10 along it from the source's position appears at the window's centre at
    // distance 10 only if position and rotation were both copied.
    const Vector3f p = copy->WorldToScreenPoint(Vector3f(3, 4, 5) + Vector3f(0.96f, 0, 0.28f) * 10.0f);
    EXPECT_NEAR(p.x, 320.0f, 1e-2f) << "it looks where the source looks";
    EXPECT_NEAR(p.z, 10.0f, 1e-3f);
}

TEST_F(CameraTest, ARendererAwokenInactiveIsCulledOnceItsObjectIsActivated)
{
    Camera* camera = NewCamera(Vector3f(0, 0, -5));
    // The renderer awakes while its object is inactive, so joining the scene at awake is not
    // enough: activation has to bring it in.
    LoggingRenderer* renderer = NewRenderer("late", false);
    renderer->SetMaterialCount(1);
    UpdateAllRenderers();
    CullResults before;
    camera->Cull(before);
    EXPECT_TRUE(before.visibleNodes.empty());
    renderer->GetGameObject().Activate();
    UpdateAllRenderers();
    CullResults after;
    camera->Cull(after);
    ASSERT_EQ(after.visibleNodes.size(), 1u);
    EXPECT_EQ(after.visibleNodes[0].renderer, static_cast<BaseRenderer*>(renderer));
}

namespace CameraTestsDetail
{
// The hook lambda below captures nothing, so it reaches the test through these two variables. They
// outlive a test, hence the clear at its start.
std::vector<Behaviour*> g_Called;
BehaviourListNode* g_UnlinkOnFirstCall = nullptr;
}

TEST_F(CameraTest, ScriptsListedForOnRenderObjectAreCalledAfterTheCameraRenders)
{
    using namespace CameraTestsDetail;
    g_Called.clear();
    Light* a = NewLight(kLightPoint, Vector3f(0, 0, 0));
    Light* b = NewLight(kLightPoint, Vector3f(0, 0, 0));
    Light* c = NewLight(kLightPoint, Vector3f(0, 0, 0));
    BehaviourListNode nodeA(a), nodeB(b), nodeC(c);
    ASSERT_NE(g_ScriptRenderHooks.addOnRenderObject, nullptr) << "the manager takes the scripts' nodes";
    for (BehaviourListNode* node : {&nodeA, &nodeB, &nodeC})
        g_ScriptRenderHooks.addOnRenderObject(*node);
    // Saved here and put back at the end, because the hooks are global and later tests would
    // otherwise call the lambda.
    const auto saved = g_ScriptRenderHooks.callOnRenderObject;
    g_ScriptRenderHooks.callOnRenderObject = [](Behaviour& behaviour) {
        // g_Called is empty only during the first call, so this check has to come before the
        // push_back. nodeC goes while the list is being walked; the walk must not visit c, nor
        // lose its place and miss b.
        if (g_Called.empty() && g_UnlinkOnFirstCall != nullptr)
            g_UnlinkOnFirstCall->Unlink();
        g_Called.push_back(&behaviour);
    };
    // The first script takes the third out during its call.
    g_UnlinkOnFirstCall = &nodeC;
    Camera* camera = NewCamera(Vector3f(0, 0, -5));
    CullResults results;
    camera->Cull(results);
    camera->Render(results, kRenderFlagSetTarget);
    EXPECT_EQ(g_Called, (std::vector<Behaviour*>{a, b}));
    g_Called.clear();
    // With no node left to unlink, the second walk checks the list as the first one left it: a and
    // b, in the same order.
    g_UnlinkOnFirstCall = nullptr;
    GetSceneRenderManager().InvokeOnRenderObject();
    EXPECT_EQ(g_Called, (std::vector<Behaviour*>{a, b})) << "the list keeps its order for the next camera";
    g_ScriptRenderHooks.callOnRenderObject = saved;
}
